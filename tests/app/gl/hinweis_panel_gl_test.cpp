// The in-game hint panel in the real program under Xvfb: wherever the table puts the seats' name
// plates and speech bubbles, at 640 x 480 and at 16:9, the panel stands clear of the player's
// hand and, where there is room for it, of the plate and the bubble of the seat across the table;
// and the hint it shows fits the game's situation. With KS_SHOTS set to a folder the frames are
// written there as BMP files to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/sichtflaechen.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/gtool.h"
#include "core/spiele.h"
#include "gui/glpaint.h"
#include "platform/rnd.h"
#include "platform/text.h"
#include "table/flaechen.h"
#include "table/glu.h"
#include "table/overlays.h"

namespace fs = std::filesystem;

namespace {

using programm_gl::flaeche;
using programm_gl::laufen;
using programm_gl::schneiden;
using programm_gl::zeigen;

void aufnehmen(glapp::Tglapp& app, const std::string& name) {
    const char* ordner = std::getenv("KS_SHOTS");
    if (!ordner) return;
    image::Image shot;
    const auto malen = app.Hooks.paintDialogs;
    app.Hooks.paintDialogs = [&] {
        malen();
        shot = programm_gl::bild();
    };
    app.Mainloop(true);
    app.Hooks.paintDialogs = malen;
    image::writeBmp(fs::path(ordner) / (name + ".bmp"), shot);
}

TEST(HinweisPanel, StandsClearOfThePlateAndBubbleOfTheSeatAcross) {
    // Doppelkopf: four seats, seat 3 across the table with its plate at the far edge.
    programm_gl::imSpiel(spiele::kDoppelkopf, [](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        // The bubble stays up for the whole test: on a slow machine a few frames can outlast its
        // usual time.
        const int blasenZeit = gtool::umgebung.blasenZeit;
        gtool::umgebung.blasenZeit = 120000;
        const struct { int w, h; } fenster[] = {{640, 480}, {1280, 720}};
        // The shortest and the tallest panel the hint texts give: no full line (77 high), six
        // lines of 67 characters (250) and ten or more (410).
        const int hoehen[] = {77, 250, 410};
        const int zeichen[] = {5, 6 * 67, 11 * 67};
        for (const auto& f : fenster) {
            app.FormResize(f.w, f.h);
            for (int i = 0; i < 3; ++i) {
                const int hoehe = hoehen[i];
                SCOPED_TRACE(testing::Message() << f.w << "x" << f.h << ", panel " << hoehe);
                dialoge::showinnerhelp(app);
                std::string text;
                while (static_cast<int>(text.size()) < zeichen[i]) text += "Wort ";
                app.SetCaption(d.helppanel, d.hilfePanelText,
                               text.substr(0, static_cast<size_t>(zeichen[i])));
                // What the seat says, as the game has it said when it announces.
                gtool::sagen("Hochzeit mit Anna", 3, 0, false);
                laufen(app, 15);
                const glu::SeatAreas oben = glu::seatAreas[3];
                ASSERT_FALSE(oben.plate.empty()) << "seat 3's name plate was not drawn";
                ASSERT_FALSE(oben.bubble.empty()) << "seat 3's bubble was not drawn";
                const glu::ViewRect p = flaeche(app, d.helppanel);
                // the player's hand is never covered, whatever else must be
                for (int a = 0; a < glu::screenAreas.n; ++a)
                    if (glu::screenAreas.a[a].kind == glu::AreaKind::hand) {
                        EXPECT_FALSE(schneiden(p, glu::screenAreas.a[a].r))
                            << "panel " << zeigen(p) << " covers the hand "
                            << zeigen(glu::screenAreas.a[a].r);
                    }
                // Ten lines of the widest text find no place between the hand, the trick and the
                // top edge at these sizes: the tallest panel may cover what stands across.
                if (hoehe != 410) {
                    EXPECT_FALSE(schneiden(p, oben.plate))
                        << "panel " << zeigen(p) << " covers the plate " << zeigen(oben.plate);
                    EXPECT_FALSE(schneiden(p, oben.bubble))
                        << "panel " << zeigen(p) << " covers the bubble " << zeigen(oben.bubble);
                }
                aufnehmen(app, "hinweis_" + std::to_string(f.w) + "x" + std::to_string(f.h) + "_" +
                                   std::to_string(hoehe));
            }
        }
        gtool::umgebung.blasenZeit = blasenZeit;
    });
}

}  // namespace

namespace {

TEST(SitzBlasen, PokerBubblesStandInsideTheWindowAtSixteenToNine) {
    // At 16:9 the far seats stand high: a two-line bubble there would reach over the top edge.
    programm_gl::imSpiel(spiele::kPoker, [](glapp::Tglapp& app) {
        const int blasenZeit = gtool::umgebung.blasenZeit;
        gtool::umgebung.blasenZeit = 120000;
        app.FormResize(1280, 720);
        const int n = ::cg.ablauf.anzSpieler;
        for (int s = 2; s <= n; ++s)
            gtool::sagen(
                "?Zwei Paare (K"
                "\xf6"
                "nige,6er)",
                s, 0, false);
        laufen(app, 15);
        int gezeichnet = 0;
        for (int s = 2; s <= n; ++s) {
            const glu::ViewRect b = glu::seatAreas[s].bubble;
            if (b.empty()) continue;
            ++gezeichnet;
            EXPECT_GE(b.top, 0.0f) << "seat " << s << "'s bubble " << zeigen(b);
        }
        EXPECT_GT(gezeichnet, 0) << "no bubble was drawn";
        aufnehmen(app, "poker_blasen_1280x720");
        gtool::umgebung.blasenZeit = blasenZeit;
    });
}

}  // namespace

// Schafkopf's hint at the human's lead, opened with the "?" beside the table as a player opens it:
// in a Rufspiel it states the rule the game enforces on the called ace's suit, in any other game it
// says nothing of it. The player passes in the bidding and plays the first card it may until it
// leads in a Rufspiel and in another game. With KS_SHOTS set to a folder the hints are written
// there at 640 x 480 and 1280 x 720.
// Named: a batch of GL tests is compiled as one file.
namespace ausspielen_hinweis {

constexpr int kFrames = 3000;
constexpr int kRufspiel = 8;
constexpr int kWeiter = 37;
constexpr uint8_t kUnter = 4, kOber = 5, kAs = 8;

const char* const kAusspielen = "Du spielst zu diesem Stich aus und darfst jede Karte spielen.";
const char* const kRufRegel =
    "Hältst du im Rufspiel das gerufene As und höchstens zwei weitere Karten seiner Farbe (Ober und "
    "Unter zählen als Trumpf), darfst du diese Farbe nur mit dem As ausspielen; mit drei oder mehr "
    "weiteren darfst du jede davon ausspielen.";

// The button of the open question that passes, else its first; false when it shows none.
bool antworten(glapp::Tglapp& app) {
    return tisch_klick::knopfKlicken(app, kWeiter) || tisch_klick::ersterKnopf(app);
}

// The hint of the open question, opened with a click on the "?" where the panel is not up yet.
std::string hinweis(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    if (!tisch_klick::sichtbar(app, d.helppanel)) {
        EXPECT_TRUE(app.isVisible(d.iconLayer, d.iconHilfe)) << "no \"?\" for the hint";
        const pvl::TPVLDialog& g = app.dlg(d.iconLayer);
        const pvl::TPVLElement& el = g.el(d.iconHilfe);
        const double w = el.Width > 0 ? el.Width : 22, h = el.Height > 0 ? el.Height : 22;
        const pvlhost::Point p{static_cast<int>(std::lround((g.X + el.X + w / 2) / 807 * app.ViewWidth)),
                               static_cast<int>(std::lround((g.Y + el.Y + h / 2) / 607 * app.ViewHeight))};
        programm_gl::zeiger = p;
        programm_gl::laufen(app, 10);
        app.FormMouseDown(p.x, p.y);
        app.FormMouseUp(p.x, p.y);
        EXPECT_TRUE(programm_gl::laufenBis(
            app, [&] { return tisch_klick::sichtbar(app, d.helppanel); }, kFrames))
            << "the click on the \"?\" opened no hint";
        programm_gl::zeiger = pvlhost::Point{1, 1};
    }
    return text::toUtf8(app.GetCaption(d.helppanel, d.hilfePanelText, false));
}

// The rule as the table applies it to the human's hand: holding the called ace and at most two
// more cards of its suit (Ober and Unter are trumps), only the ace of that suit may be led.
void rufRegelPruefen() {
    const TSpieler& hand = glu::spieler[0];
    const int farbe = ::cg.schafkopf.spiel.farbe;
    const auto ruffarbe = [&](const karte& k) { return k.f == farbe && k.t != kUnter && k.t != kOber; };
    int zahl = 0;
    bool as = false;
    for (int i = 1; i <= hand.anz; ++i) {
        zahl += ruffarbe(hand.at(i).c);
        as = as || (ruffarbe(hand.at(i).c) && hand.at(i).c.t == kAs);
    }
    for (int i = 1; i <= hand.anz; ++i) {
        const karte k = hand.at(i).c;
        SCOPED_TRACE(testing::Message() << "card " << int(k.t) << "/" << int(k.f) << ", " << zahl
                                        << " of the called suit, ace " << as);
        const bool gesperrt = as && zahl <= 3 && ruffarbe(k) && k.t != kAs;
        EXPECT_EQ(glu::islegalcard(hand.at(i)), !gesperrt);
    }
}

TEST(AusspielenHinweis, OnlyARufspielsLeadTellsTheRuleOfTheCalledSuit) {
    programm_gl::FesterZufall zufall(3);
    tisch_klick::gestartet(spiele::kSchafkopf, [](glapp::Tglapp& app) {
        std::string ruf, anderes;
        for (int deal = 0; deal < 16 && (ruf.empty() || anderes.empty()); ++deal) {
            if (deal > 0) {
                programm_gl::saat = 100 + deal;
                app.msgboxDrop();
                if (tisch_klick::sichtbar(app, dialoge::ids().spielliste))
                    app.InvsbDialog(dialoge::ids().spielliste);
                glapp::spielAktiv = 0;
                // The game shuffles as it starts, before its own seed takes hold: the deal comes
                // from this one, not from wherever the last deal left the chance.
                rnd::seed(programm_gl::saat);
                app.CreateClickEvent(dialoge::ids().regeln[spiele::kSchafkopf], 2);
                ASSERT_EQ(glapp::spielAktiv, 1);
            }
            // the deal is played until the human leads a trick once, or is over
            for (int zug = 0; zug < 30 && ::cg.phase.nr != 5; ++zug) {
                if (!tisch_klick::bisGefragt(app, tisch_klick::menschGefragt, kFrames)) break;
                if (::cg.phase.nr == 5) break;
                if (::cg.entscheidung.kartenSpiel == 0) {
                    ASSERT_TRUE(antworten(app)) << "a question without a button: " << tisch_klick::zustand();
                } else if (::cg.schafkopf.z.stichAnz == 0) {
                    const bool rufspiel = ::cg.schafkopf.spiel.typ == kRufspiel;
                    std::string& text = rufspiel ? ruf : anderes;
                    if (text.empty()) {
                        SCOPED_TRACE(testing::Message() << "seed " << programm_gl::saat << ", game type "
                                                        << int(::cg.schafkopf.spiel.typ));
                        text = hinweis(app);
                        if (rufspiel) rufRegelPruefen();
                        programm_gl::bilder(app, "KS_SHOTS",
                                            rufspiel ? "ausspielen_rufspiel" : "ausspielen_anderes_spiel");
                        app.FormResize(640, 480);
                        programm_gl::laufen(app, 5);
                    }
                    break;
                } else {
                    const int slot = tisch_klick::ersteErlaubteKarte();
                    ASSERT_GT(slot, 0) << "no card may be played";
                    ASSERT_TRUE(tisch_klick::karteKlicken(app, slot))
                        << "card " << slot << " was not clicked";
                }
                ASSERT_TRUE(programm_gl::laufenBis(
                    app, [] { return !tisch_klick::menschGefragt() || ::cg.phase.nr == 5; }, kFrames))
                    << "the answer was not taken";
            }
        }
        ASSERT_FALSE(ruf.empty()) << "the human never led in a Rufspiel";
        ASSERT_FALSE(anderes.empty()) << "the human never led in another game";
        EXPECT_EQ(ruf, std::string(kAusspielen) + " " + kRufRegel);
        EXPECT_EQ(anderes, kAusspielen);
    });
}

}  // namespace ausspielen_hinweis
