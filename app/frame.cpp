// One frame of the program: panels, finished card moves, the game step, card motion, the pick
// of the card under the mouse, the hover lift and the table with its shadow and reflection
// passes as the options and the measured speed allow.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "app/dialoge.h"
#include "app/entwickler.h"
#include "app/glapp.h"
#include "app/rahmen.h"
#include "app/sitzhover.h"
#include "app/spielanbindung.h"
#include "app/ton.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/gtool.h"
#include "core/panel.h"
#include "core/spiele.h"
#include "core/statunit.h"
#include "games/casino/chipanim.h"
#include "games/casino/chipdraw.h"
#include "games/casino/pokerchips.h"
#include "gui/glstate.h"
#include "platform/spur.h"
#include "platform/ticks.h"
#include "table/flugkarten.h"
#include "table/glu.h"
#include "table/k12.h"
#include "table/kamera.h"
#include "table/render.h"
#include "table/tischcg.h"
#include "table/tischhooks.h"

namespace glapp {

void (*spielProFrame)() = nullptr;

// The frame's own values: the previous pick, the slow-frame counter and the developer line.
int32_t zeigerKarteAlt = 0, zeigerStapelAlt = 0, zeigerStapelKarteAlt = 0;
int langsameFrames = 0;
std::string statusZeile;

namespace {

int32_t zeigerPileAlt = 0;  // the meld pile raised as a whole, 0 none

rahmen::Maus letzteMaus;
uint64_t letzterPickStand = 0;

// What the pick sees besides the pointer: the question, the keyboard's focus and the dialog
// over the table, the camera and the view, the cards and the chips. While anything moves it
// changes every frame (the frame counter goes in), so a pick follows the motion; a still table
// keeps it, and the pick is not made again.
uint64_t pickStand(const Tglapp& a) {
    spur::Spur f;
    f.add(a.KbdFocusOn);
    f.add(a.KbdFocusDialog);
    f.add(a.KbdFocusElement);
    f.add(a.OverGui);
    f.add(a.CurrentDialog);
    f.add(cg.antwort.offen);
    f.add(cg.entscheidung);
    f.add(cg.aktSpieler);
    f.add(glu::kameraModus);
    f.add(glu::kameraWinkel);
    const auto& g = glstate::gl();
    f.add(g.ViewWidth);
    f.add(g.ViewHeight);
    const bool bewegt = glu::zugliste.anz != 0 || chipanim::AnimationHandler.unterwegs() != 0;
    if (bewegt) f.add(cg.ablauf.schrittZaehler);
    for (const auto* stapel : {glu::spieler, glu::spielerZwilling})
        for (int i = 0; i < kStapel; ++i) {
            const TSpieler& s = stapel[i];
            f.add(s.anz);
            f.add(s.aktPos);
            f.add(s.k, sizeof(TKartenSlot) * static_cast<size_t>(std::clamp<int32_t>(s.anz, 0, kSlots)));
        }
    if (pokerchips::IsChipGame())
        for (const pokerchips::ChipSeat& sitz : pokerchips::ChipStacks)
            for (const pokerchips::ChipStack& st : sitz.stacks) {
                f.add(st.count);
                f.add(st.entries, sizeof(pokerchips::ChipEntry) * static_cast<size_t>(std::clamp<int32_t>(
                                                                      st.count, 0, pokerchips::kStapelMax)));
            }
    return f.h;
}

// Whether anything on the table moves by itself: cards in flight, lifting, swaying or gliding,
// chips in flight, a meld block laid, the menu's flying cards.
bool tischBewegt() {
    if (spielAktiv == 0 || glu::zugliste.anz != 0 || chipanim::AnimationHandler.unterwegs() != 0 || k12.d.aktiv)
        return true;
    for (const auto* stapel : {glu::spieler, glu::spielerZwilling})
        for (int i = 0; i < kStapel; ++i) {
            const TSpieler& s = stapel[i];
            if (s.gleiten.active) return true;
            for (int k = 1; k <= std::clamp<int32_t>(s.anz, 0, kSlots); ++k)
                if (s.at(k).bewegung.active) return true;
        }
    return false;
}

}  // namespace

bool tischStand(const Tglapp& a, uint64_t& stand) {
    if (tischBewegt() || a.Options.RenderFlags[11 - 2] != 0) return false;
    spur::Spur f;
    f.add(pickStand(a));
    // The whole game record (bubbles, panels, phase, the waits of the game step) but the values
    // that move every pass whatever is drawn: the frame routine's counters and the game step's
    // clock. In the record's order.
    const auto* g = reinterpret_cast<const uint8_t*>(&cg);
    const struct {
        const void* feld;
        size_t laenge;
    } laufend[] = {{&cg.ablauf.schrittZaehler, sizeof cg.ablauf.schrittZaehler + sizeof cg.ablauf.rahmenWert},
                   {&cg.schrittZeit.tick, sizeof cg.schrittZeit.tick + sizeof cg.schrittZeit.seit}};
    size_t von = 0;
    for (const auto& l : laufend) {
        const auto bis = static_cast<size_t>(static_cast<const uint8_t*>(l.feld) - g);
        f.add(g + von, bis - von);
        von = bis + l.laenge;
    }
    f.add(g + von, sizeof cg - von);
    for (const auto* stapel : {glu::spieler, glu::spielerZwilling})
        for (int i = 0; i < kStapel; ++i) {
            const auto* s = reinterpret_cast<const uint8_t*>(&stapel[i]);
            const size_t kopf = offsetof(TSpieler, anz);
            f.add(s + kopf, sizeof(TSpieler) - kopf);
        }
    for (const panel::Sitz& p : panel::sitz) {
        f.add(p.bubble);
        f.add(p.bubbleVisible);
        f.add(p.bubbleFade);
        f.add(p.icon);
        f.add(p.iconVisible);
        f.add(p.iconFade);
    }
    f.add(k12.d);
    // the table's turning angle moves every frame but is drawn only in the chip games, which stop it
    f.add(tischcg::tz.phase2);
    f.add(tischcg::tz.stichAnz);
    if (pokerchips::IsChipGame()) f.add(tischcg::tz.tischWinkel);
    f.add(glu::fieldOfView);
    f.add(glu::anzSitze);
    f.add(glu::anzTischStapel);
    f.add(spielAktiv);
    f.add(zeigerKarte);
    f.add(zeigerStapel);
    f.add(zeigerStapelKarte);
    f.add(langsameFrames > 2);
    f.add(a.Options.ShadowsOn);
    f.add(a.Options.ReflectionOn);
    stand = f.h;
    return true;
}

namespace {

// Render debug flags of the library that the shell reads.
bool autoplay(const Tglapp& a) { return a.Options.RenderFlags[10 - 2] != 0; }
bool infoPanel(const Tglapp& a) { return a.Options.RenderFlags[8 - 2] != 0; }

// The developer status text in the lines of the developer panel, one line each; what does not
// fit goes into the last one.
void statusZeigen(Tglapp& a) {
    const dialoge::Ids& d = dialoge::ids();
    if (!a.validDialog(d.infopanel)) return;
    std::string zeilen[5];
    int n = 0;
    for (size_t i = 0; i <= statusZeile.size();) {
        const size_t ende = std::min(statusZeile.find("\n\r", i), statusZeile.size());
        std::string& z = zeilen[std::min(n, 4)];
        z += (z.empty() ? "" : "  ") + statusZeile.substr(i, ende - i);
        ++n;
        i = ende + 2;
    }
    for (int k = 0; k < 5; ++k)
        if (a.validElement(d.infopanel, d.debugTexte[k]))
            a.SetCaption(d.infopanel, d.debugTexte[k], zeilen[k]);
}

}  // namespace

void panelsZeigen(Tglapp& a) {
    const dialoge::Ids& d = dialoge::ids();
    if (a.validDialog(d.infopanel)) a.VsbDialog(d.infopanel, infoPanel(a) ? 1 : 0);
    if (a.validDialog(d.statistik)) a.VsbDialog(d.statistik, statunit::anzeige() && spielAktiv != 0 ? 1 : 0);
    if (a.validElement(d.iconLayer, d.fpsText)) {
        a.SetVisibleAbsolute(d.iconLayer, d.fpsText, fpsAnzeige);
        if (fpsAnzeige)
            a.SetCaption(d.iconLayer, d.fpsText, "FPS: " + std::to_string(static_cast<int>(a.Fps)));
    }
    if (a.validElement(d.iconLayer, d.iconMenue))
        a.SetVisibleAbsolute(d.iconLayer, d.iconMenue, spielAktiv != 0);
    const bool imSpiel = spielAktiv == 1 || spielAktiv == 2;
    const int phase = cg.phase.nr;
    if (a.validDialog(d.sortSkat))
        a.VsbDialog(
            d.sortSkat,
            imSpiel && cg.spielId == spiele::kSkat && (phase == 1 || phase == 6 || phase == 7) ? 1 : 0);
    if (a.validDialog(d.sortRomme)) a.VsbDialog(d.sortRomme, imSpiel && cg.spielId == spiele::kRomme ? 1 : 0);
    // Pot and stake stand beside the table while a hand is played and while its result shows.
    if (a.validDialog(d.pokerpanel))
        a.VsbDialog(d.pokerpanel, imSpiel && cg.spielId == spiele::kPoker ? 1 : 0);
    if (a.validElement(d.textpanel, d.textZeile)) {
        const bool zeile =
            imSpiel && cg.spielId == spiele::kJass && !a.GetCaption(d.textpanel, d.textZeile, false).empty();
        if ((a.dlg(d.textpanel).Visible != 0) != zeile) a.VsbDialog(d.textpanel, zeile ? 1 : 0);
    }
}

namespace {

void paarVorschau(TSpieler& hand) {
    // Pointing at a Dame or König of a pair raises its partner as well; every other raised card
    // but the pointed one goes down.
    int partner = 0;
    if (zeigerKarte >= 1 && zeigerKarte <= hand.anz && glu::islegalcard(hand.at(zeigerKarte)) &&
        tischhooks::tab().schnapsenPaarPruefen) {
        tischhooks::tab().schnapsenPaarPruefen(1, 0);
        partner = cg.schnapsen.anzeige.partner;
    }
    for (int i = 1; i <= hand.anz; ++i) {
        if (i == zeigerKarte) continue;
        TBewegung& b = hand.at(i).bewegung;
        if (i == partner && !gehoben(b)) glu::liftcard(b, 1, 1, i);
        if (i != partner && gehoben(b) && i != zeigerKarteAlt) glu::liftcard(b, 0, 1, i);
    }
}

bool pileAllowed(int stack) {
    const TEntscheidung& e = cg.entscheidung;
    return stack != 0 && (stack == e.klickStapel1 || stack == e.klickStapel2);
}

}  // namespace

namespace {

// The hand card the last pick of a frame found under the mouse, and where. Raising that card can
// move it off the resting pointer, which then lies on the strip of its neighbour that the rise
// uncovered: a press there still means the raised card the player sees.
struct {
    int x = -1000, y = -1000, karte = 0;
} rahmenPick;

}  // namespace

// The card, pile or chip stack under the window point (x, y); a press picks at its own point.
void pick(Tglapp& a, int x, int y, bool maus) {
    int karte = 0;
    const bool schnapsen = cg.spielId == spiele::kSchnapsen || cg.spielId == spiele::kSechsundsechzig;
    const dialoge::Ids& d = dialoge::ids();
    bool keiner = spielAktiv == 2;
    if (spielAktiv == 1 && a.CurrentDialog != 0 && a.CurrentDialog == d.spielliste &&
        a.validDialog(d.spielliste) && a.dlg(d.spielliste).Visible)
        keiner = true;
    if (schnapsen && (a.OverGui || cg.antwort.offen != 2)) keiner = true;
    if (!keiner) {
        if (mitGL()) glu::pickobject(x, y);
        chipanim::AnimationHandler.SetHoverStack(glu::hover.chipName, false);
        karte = glu::hover.handCard;
        if (!maus) {
            rahmenPick = {x, y, karte};
        } else if (const TSpieler* s1 = glu::stapel(1, "Tglapp.main");
                   s1 && rahmenPick.karte != karte && rahmenPick.karte >= 1 && rahmenPick.karte <= s1->anz &&
                   std::abs(x - rahmenPick.x) <= 2 && std::abs(y - rahmenPick.y) <= 2 &&
                   !cg.entscheidung.mehrfachWahl && gehoben(s1->at(rahmenPick.karte).bewegung)) {
            karte = rahmenPick.karte;
        }
        zeigerStapel = glu::hover.tableStack;
        zeigerStapelKarte = glu::hover.tableSlot;
        if (!cg.entscheidung.stapelKlick) zeigerStapelKarte = 0;
        if (cg.spielId != spiele::kRomme && cg.spielId != spiele::kCanasta) {
            // The library drops its keyboard mode only after it has reported the press: until
            // then the focused card button would stand in for the card pressed.
            const uint8_t tastatur = a.KbdFocusOn;
            if (maus) a.KbdFocusOn = 0;
            tastaturZeiger(a, karte);
            a.KbdFocusOn = tastatur;
        }
    }
    zeigerKarte = karte;
}

void tastaturZeiger(Tglapp& a, int& karte) {
    const int panel = central::ids.ipanel;
    const bool tastatur = a.KbdFocusOn && panel != 0 && a.KbdFocusDialog == panel;
    // The position 1..25 of the focused element in the panel's table, 0 for none.
    int platz = 0;
    for (int k = 1; k <= 25 && tastatur; ++k)
        if (central::ids.tab[k] != 0 && central::ids.tab[k] == a.KbdFocusElement) platz = k;
    const int talon = glu::stapel(11, "Tglapp.main") ? glu::stapel(11, "Tglapp.main")->anz : 0;
    const int mitte = glu::stapel(12, "Tglapp.main") ? glu::stapel(12, "Tglapp.main")->anz : 0;
    if (zeigerStapelKarte == 0 && platz == 20) zeigerStapelKarte = talon;
    const TSpieler* s1 = glu::stapel(1, "Tglapp.main");
    if (s1 && karte > s1->anz) karte = 0;
    if (s1 && karte > 0 && !glu::islegalcard(s1->at(karte))) karte = 0;
    if (platz >= 1 && platz <= 19) {
        karte = platz;
    } else if (platz == 20) {
        karte = 0;
        if (talon > 0) zeigerStapel = 11, zeigerStapelKarte = talon;
    } else if (platz >= 21) {
        karte = 0;
        if (mitte > 0) zeigerStapel = 12, zeigerStapelKarte = platz - 21;
    }
}

void Tglapp::main(bool modal) {
    panelsZeigen(*this);
    ton::schritt();
    rahmen::Takt t;
    t.modal = modal;
    t.spiel = spielAktiv != 0;
    t.schnell = Options.RenderFlags[11 - 2] != 0;
    t.eingefroren = Freeze != 0;
    t.fps = Fps;
    rahmen::ablauf(cg, t);
    // after the game step: a deal's own last sort comes before the player's
    dialoge::sortierungNachholen();
    if (cg.ablauf.schrittZaehler % 5 == 0 && cg.spielId != spiele::kPoker) gtool::sitzPanelZeigen();

    if (spielAktiv == 0) {
        if (mitGL() && Drawing) glu::drawframe(Fps);
        return;
    }
    cg.stapelListen[1].computer = autoplay(*this) ? 1 : 0;

    const pvlhost::Point c = Host.cursor();
    const rahmen::Maus jetzt{c.x / 2, c.y / 2};
    cg.ablauf.rahmenWert = jetzt.x + jetzt.y * 65536;
    if (rahmen::pickFaellig(jetzt, letzteMaus, pickStand(*this), letzterPickStand)) {
        const pvlhost::Rect w = Host.window();
        pick(*this, c.x - w.left, c.y - w.top);
    }

    if (infoPanel(*this)) {
        if (glstate::gl().ColorBits < 32)
            statusZeile = "No 32 Bit: Shad/Refl off";
        else if (langsameFrames > 2)
            statusZeile = "Too slow: Shad/Refl off";
        else
            statusZeile = std::to_string(glu::zugliste.anz);
        if (const std::string z = entwickler::statusZaehler(cg.spielId); !z.empty())
            statusZeile += "\n\r" + z;
        statusZeile += "\n\rFPS: " + std::to_string(static_cast<int>(Fps));
        statusZeile += "\n\raStatus: ";
        statusZeile += aStatus == asEingabe ? "asEingabe" : aStatus == asAnimation ? "asAnimation" : "asNone";
        SetTes(statusZeile);
        statusZeigen(*this);
    }

    if (cg.spielId != spiele::kPoker) checkupdownmoves(modal);
    chipPanelsZeigen(*this, mausGitter(*this));
    if (spielProFrame) spielProFrame();

    const uint32_t zeichenTick = ticks::now();
    cg.ablauf.schrittZaehler += 1;
    if (mitGL() && !t.schnell && Drawing) {
        const bool aus = langsameFrames > 2;
        const bool schatten = Options.ShadowsOn && !aus, spiegel = Options.ReflectionOn && !aus;
        glu::drawwithreflection(glu::framemode(schatten, spiegel), false);
        // the decision bar keeps off the hand just drawn, the hint panel clear of the plates and
        // bubbles and of the bar
        dialoge::placedecisionbar(*this);
        dialoge::placeinnerhelp(*this);
    } else if (cg.spielId == spiele::kPoker || cg.spielId == spiele::kBlackJack) {
        // The chips' upkeep still runs when the table is not drawn.
        chipdraw::DrawChips(6);
    }
    if (Drawing) langsameFrames = rahmen::langsam(langsameFrames, ticks::elapsed(zeichenTick, ticks::now()));
}

void Tglapp::checkupdownmoves(bool) {
    TSpieler* s1 = glu::stapel(1, "Tglapp.checkupdownmoves");
    if (!s1) return;
    if (aStatus != asEingabe) {
        zeigerKarte = 0;
        zeigerKarteAlt = 0;
        // Cards the hover raised go down; a meld selection stays up.
        if (!cg.entscheidung.mehrfachWahl)
            for (int i = 1; i <= s1->anz; ++i) {
                TBewegung& b = s1->at(i).bewegung;
                if (gehoben(b)) glu::liftcard(b, 0, 1, i);
            }
        return;
    }
    // The top cards of the talon and the discard pile follow the pointer.
    if (zeigerStapel != zeigerStapelAlt) {
        if ((zeigerStapel == 11 || zeigerStapel == 13) && pileAllowed(zeigerStapel)) {
            TSpieler* s = glu::stapel(zeigerStapel, "Tglapp.checkupdownmoves");
            if (s && zeigerStapelKarte >= 1 && zeigerStapelKarte <= s->anz) {
                TBewegung& b = s->at(zeigerStapelKarte).bewegung;
                if (!gehoben(b)) ton::effekt(15, zeigerStapel, zeigerStapelKarte);
                glu::liftcard(b, 1, zeigerStapel, zeigerStapelKarte);
            }
        }
        if ((zeigerStapelAlt == 11 || zeigerStapelAlt == 13) && pileAllowed(zeigerStapelAlt)) {
            TSpieler* s = glu::stapel(zeigerStapelAlt, "Tglapp.checkupdownmoves");
            if (s && s->anz > 0 && zeigerStapelKarteAlt >= 1 && zeigerStapelKarteAlt <= s->anz)
                glu::liftcard(s->at(zeigerStapelKarteAlt).bewegung, 0, zeigerStapelAlt, zeigerStapelKarteAlt);
        }
    }
    // The meld area: whole piles where the game asks for it, else single cards.
    if (pileAllowed(12) && cg.ablauf.meldStapelHover) {
        TSpieler* s = glu::stapel(12, "Tglapp.checkupdownmoves");
        const int neu = s && zeigerStapel == 12 && zeigerStapelKarte >= 1 && zeigerStapelKarte <= s->anz
                            ? s->at(zeigerStapelKarte).hi
                            : 0;
        // The pile left goes down wherever the pointer went: off the table or onto the talon.
        if (s && neu != zeigerPileAlt) {
            bool erste = true;
            for (int i = 1; i <= s->anz; ++i) {
                TBewegung& b = s->at(i).bewegung;
                if (zeigerPileAlt != 0 && s->at(i).hi == zeigerPileAlt && gehoben(b))
                    glu::liftcard(b, 0, 12, i);
                if (neu == 0 || s->at(i).hi != neu) continue;
                if (erste && !gehoben(b)) ton::effekt(13, 12, i);
                erste = false;
                glu::liftcard(b, 1, 12, i);
            }
            zeigerPileAlt = neu;
        }
    } else if (pileAllowed(12)) {
        TSpieler* s = glu::stapel(12, "Tglapp.checkupdownmoves");
        if (s && zeigerStapel == 12 && zeigerStapelKarte != zeigerStapelKarteAlt) {
            if (zeigerStapelKarte >= 1 && zeigerStapelKarte <= s->anz) {
                TBewegung& b = s->at(zeigerStapelKarte).bewegung;
                if (!gehoben(b)) ton::effekt(13, 12, zeigerStapelKarte);
                glu::liftcard(b, 1, 12, zeigerStapelKarte);
            }
            if (zeigerStapelKarteAlt >= 1 && zeigerStapelKarteAlt <= s->anz)
                glu::liftcard(s->at(zeigerStapelKarteAlt).bewegung, 0, 12, zeigerStapelKarteAlt);
        }
    }
    zeigerStapelAlt = zeigerStapel;
    zeigerStapelKarteAlt = zeigerStapelKarte;
    // The hand: the card under the pointer rises if the game allows it, the one left sinks.
    if (!cg.entscheidung.mehrfachWahl) {
        if (zeigerKarteAlt != zeigerKarte && zeigerKarteAlt >= 1 && zeigerKarteAlt <= s1->anz)
            glu::liftcard(s1->at(zeigerKarteAlt).bewegung, 0, 1, zeigerKarteAlt);
        if (zeigerKarte >= 1 && zeigerKarte <= s1->anz && glu::islegalcard(s1->at(zeigerKarte))) {
            TBewegung& b = s1->at(zeigerKarte).bewegung;
            const bool neu = !gehoben(b);
            schale.gehobeneKarte = zeigerKarte;
            glu::liftcard(b, 1, 1, zeigerKarte);
            if (neu && zeigerKarte != zeigerKarteAlt) ton::effekt(15, 1, zeigerKarte);
        }
        if (cg.spielId == spiele::kSchnapsen) paarVorschau(*s1);
    }
    zeigerKarteAlt = zeigerKarte;
}

void Tglapp::onestep() { glu::stepanimation(glu::FrameTime{Fps}); }

}  // namespace glapp
