// The Doppelkopf phase machine: one step per frame while nothing is pending. Every choice, the
// human's click and the computer seat's alike, arrives as the stored action of central::antwort
// and is checked against what the open question offered.
#include "games/schafkopf_doppelkopf/doppelkopf.h"

#include <algorithm>

#include "core/blockpruefung.h"
#include "core/central.h"
#include "core/entscheidung.h"
#include "core/panel.h"
#include "core/seams.h"
#include "core/spiele.h"
#include "games/schafkopf_doppelkopf/doppelkopf_ki.h"
#include "games/schafkopf_doppelkopf/sd_anzeige.h"
#include "games/schafkopf_doppelkopf/sd_tisch.h"
#include "platform/rnd.h"
#include "platform/text.h"
#include "table/glu.h"
#include "table/tischhooks.h"

namespace doppelkopf {

namespace {

using sd::naechster;

// Phase numbers stored in g.phase.nr. Their numeric order is not the flow order: spielSchritt runs
// kStart, kGeben, kVorbehalt, kAufloesung, kAnsagen, kStiche and then sd::kPhaseEnde, so kAnsagen
// (8) comes before kStiche (4).
enum Phase : uint8_t { kStart = 0, kGeben = 1, kVorbehalt = 3, kStiche = 4, kAufloesung = 7, kAnsagen = 8 };

// The last deal's settlement. spielEnde writes it, and letztesErgebnis, abrechnungText and
// dealPruefen read it until the next deal ends.
TGameResult g_ergebnis;

TDoppelkopfZustand& Z() { return cg.doppelkopf.z; }
TDoppelkopfOptionen& O() { return cg.doppelkopf.optionen; }
// Seats run 1..4 and the array index is seat - 1, so callers must pass a seat in that range.
TDoppelkopfSitz& sitz(int seat) { return Z().sitz[seat - 1]; }

// Copies the twelve cards the seat was dealt, as stored by nachDemGeben, not its current hand.
// Party questions therefore still count a Kreuz-Dame after it has been played.
std::vector<karte> gegeben(int seat) {
    return std::vector<karte>(Z().gegeben[seat - 1], Z().gegeben[seat - 1] + 12);
}

bool istKreuzDame(const karte& k) { return k.t == kDame && k.f == kKreuz; }

// Yields 0, 1 or 2. Two means the seat may marry (darfHeiraten) and, outside a Hochzeit, plays a
// silent solo.
int kreuzDamen(const std::vector<karte>& h) {
    return static_cast<int>(std::count_if(h.begin(), h.end(), istKreuzDame));
}

// One flag per announcement level in the order optionSetzen names them (Re, Keine90, Keine60,
// Keine30, Schwarz). naechsteAnsage uses them to skip levels that are switched off.
std::array<bool, 5> stufenErlaubt() {
    std::array<bool, 5> r{};
    for (int i = 0; i < 5; ++i) r[static_cast<size_t>(i)] = O().stufen[i] != 0;
    return r;
}


// Pushes the current trump order's ranks into the shared card values. It must follow every change
// of soloTyp, or trick winners and sorting would still use the old order.
void trumpfSetzen() { sd::kartenwerteSetzen(ordnung().rang); }

// ---------------------------------------------------------------------------------------------
// Party views

bool soloLaeuft() { return Z().soloTyp != kNormal; }

// Inference runs only for a normal game. In any other spielTyp the sides are already fixed by the
// solo.
void folgern(TParteiSicht& v) {
    if (v.spielTyp == 0) sd::folgern(v);  // a solo leaves nothing to infer
}

// Writes the code into every view, the public one at index 0 and the four seat views alike. In a
// solo, every seat other than this one and the soloist is also marked 11.
void sichtSetzen(int seat, int code) {
    for (TParteiSicht& v : Z().sichten) {
        v.code[seat - 1] = v.code2[seat - 1] = code;
        if (soloLaeuft())
            for (int s = 1; s <= 4; ++s)
                if (s != seat && s != Z().solist) v.code[s - 1] = v.code2[s - 1] = 11;
    }
}

// Rebuilds the public view from scratch. A seat's side is open (9) unless it is the soloist or
// Hochzeit seat (10); in a solo, all other seats get 11.
void oeffentlichBauen() {
    TParteiSicht& v = Z().sichten[0];
    v = TParteiSicht{};
    for (int s = 1; s <= 4; ++s) {
        int c = 9;
        if (soloLaeuft())
            c = s == Z().solist ? 10 : 11;
        else if (Z().hochzeit == s)
            c = 10;
        v.code[s - 1] = v.code2[s - 1] = c;
    }
    v.spielTyp = Z().soloTyp;
    folgern(v);
}

// ---------------------------------------------------------------------------------------------
// Deal

void nachDemGeben(TCG& g) {
    // The dealt hands are stored before any card leaves them, because gegeben() relies on them for
    // the whole deal.
    for (int s = 1; s <= 4; ++s) sd::gegebenMerken(s, Z().gegeben[s - 1], 12);
    sd::sortieren(1, ordnung());
    // Resets all flow counters so vorbehalt starts the first lap at its first seat with no
    // question open.
    g.phase.nr = kVorbehalt;
    g.phase.schritt = 0;
    g.phase.fluss1 = 0;
    g.phase.fluss2 = 0;
    // Gives each seat a view that also holds what its own hand tells it.
    parteiEreignis(1, 0);
}

void geben(TCG& g) {
    // Called once per frame. The flow leaves kGeben only on the frame where sd::geben reports the
    // deal complete.
    if (sd::geben(g, 12, 3)) nachDemGeben(g);
}

// ---------------------------------------------------------------------------------------------
// Reservations: a first lap "Gesund" or "Vorbehalt", a second lap asking each reserving seat
// for a solo or (holding both Kreuz-Damen) a Hochzeit.

void spielBeginnt(TCG& g);

// Two laps of at most four questions each, one question per frame. fluss1 is the lap, fluss2 marks
// an open question, and schritt counts the seats already handled. The answer is taken on a later
// frame than the question.
void vorbehalt(TCG& g) {
    const sd::Aktion a = sd::nehmen(g);
    const int seat = g.aktSpieler;
    // A missing, wrong or unoffered answer asks the same question again and does not advance, so
    // the seat stays on turn until it answers validly.
    if (g.phase.fluss2 == 1) {
        const int art = g.phase.fluss1 == 0 ? 66 : 84;
        if (a.art != central::kKnopf || !sd::angeboten(g, a.wert)) {
            sd::fragen(g, art);
            return;
        }
        g.phase.fluss2 = 0;
        if (g.phase.fluss1 == 0) {
            // In the first lap, any offered answer other than 66 counts as a reservation.
            sitz(seat).vorbehalt = a.wert != 66;
            sd::sagen(a.wert == 66 ? "Gesund" : "Vorbehalt", seat, a.wert == 66 ? 13 : 1);
        } else {
            // A second-lap answer that is neither 86 nor 87 leaves both flags cleared, so the seat
            // claims nothing.
            sitz(seat).soloVorbehalt = a.wert == 86;
            sitz(seat).hochzeitVorbehalt = a.wert == 87;
        }
        ++g.phase.schritt;
        return;
    }
    // After four seats, the first lap hands over to the second. The second lap ends the phase and
    // lets aufloesung decide.
    if (g.phase.schritt >= 4) {
        if (g.phase.fluss1 == 0) {
            g.phase.fluss1 = 1;
            g.phase.schritt = 0;
        } else {
            g.phase.nr = kAufloesung;
            g.phase.schritt = 0;
            return;
        }
    }
    // schritt + 1 is passed so the asking starts one past the dealer.
    const int s = naechster(g.geber, g.phase.schritt + 1);
    // In the second lap, seats that said Gesund are skipped, costing one frame each.
    if (g.phase.fluss1 == 1 && !sitz(s).vorbehalt) {
        ++g.phase.schritt;
        return;
    }
    g.aktSpieler = s;
    // Computed from the asked seat's dealt hand, so the question dialog offers a Hochzeit only to
    // a seat holding both Kreuz-Damen.
    Z().darfHeiraten = kreuzDamen(gegeben(s)) == 2;
    g.phase.fluss2 = 1;
    // Clears the seat's previous flags before the question, so a repeated ask cannot leave an old
    // solo or Hochzeit claim standing.
    if (g.phase.fluss1 == 1) sitz(s).soloVorbehalt = sitz(s).hochzeitVorbehalt = 0;
    sd::fragen(g, g.phase.fluss1 == 0 ? 66 : 84);
}

// Step 0 decides what the reservations lead to, step 2 takes the solo type, and step 3 starts the
// game on the next frame. The answer is taken every frame, even in steps that ignore it.
void aufloesung(TCG& g) {
    const sd::Aktion a = sd::nehmen(g);
    switch (g.phase.schritt) {
        case 0:
            // Solos are checked first, seat by seat from the dealer's left. The first soloist
            // found wins and returns at once, so a solo always overrides any Hochzeit reservation.
            for (int i = 1; i <= 4; ++i) {
                const int s = naechster(g.geber, i);
                if (sitz(s).soloVorbehalt) {
                    Z().solist = s;
                    g.aktSpieler = s;
                    g.phase.schritt = 2;
                    sd::fragen(g, 88);
                    return;
                }
            }
            for (int i = 1; i <= 4; ++i) {
                const int s = naechster(g.geber, i);
                // A Hochzeit needs the reservation and both Kreuz-Damen in the dealt hand. soloTyp
                // stays normal, so soloLaeuft() remains false while solist names the marrying
                // seat.
                if (sitz(s).hochzeitVorbehalt && kreuzDamen(gegeben(s)) == 2) {
                    Z().hochzeit = s;
                    Z().solist = s;
                    g.aktSpieler = s;
                    // every other seat's side is open again until the partner is found
                    parteiEreignis(1, 0);
                    parteiEreignis(5, s);
                    sd::sagen("Hochzeit mit 1. fremden Stich", s, 1);
                    // This break leaves only the for loop, so the code still goes on to step 3.
                    break;
                }
            }
            g.phase.schritt = 3;
            return;
        case 2:
            // Only offered buttons 1..8 are valid solo types. Anything else asks question 88
            // again.
            if (a.art != central::kKnopf || !sd::angeboten(g, a.wert) || a.wert < 1 || a.wert > 8) {
                sd::fragen(g, 88);
                return;
            }
            Z().soloTyp = a.wert;
            trumpfSetzen();
            sd::sortieren(1, ordnung());
            // After the trump order changes, every view is rebuilt, since the solo now fixes the
            // sides.
            parteiEreignis(1, 0);
            sd::sagen(text::toUtf8(soloName(a.wert)), Z().solist, 100);
            g.phase.schritt = 3;
            return;
        default:
            spielBeginnt(g);
            return;
    }
}

// The leader defaults to the dealer's neighbour. In a solo, soloAnzug 1 lets the soloist lead and
// 3 the soloist's neighbour; 2 keeps the default.
void spielBeginnt(TCG& g) {
    int vorhand = naechster(g.geber);
    if (soloLaeuft()) {
        if (O().soloAnzug == 1) vorhand = Z().solist;
        if (O().soloAnzug == 3) vorhand = naechster(Z().solist);
    }
    Z().anspieler = vorhand;
    Z().stichNr = 1;
    Z().stichKarte = 1;
    Z().stichAnz = 0;
    trumpfSetzen();
    g.aktSpieler = vorhand;
    // The announcement round comes before the first trick. ansagenVorher later moves on to kStiche
    // with schritt 1.
    g.phase.nr = kAnsagen;
    g.phase.schritt = 0;
    g.phase.fluss2 = 0;
}

// ---------------------------------------------------------------------------------------------
// Announcements

void ansagen(int seat) {
    // Raises the seat's own side's level to the next allowed one. Event 4 or 5 then marks the
    // announcer as Kontra (11) or Re (10) in every view, so an announcement reveals the side.
    const bool kontra = istKontra(seat);
    int32_t& stufe = kontra ? Z().kontraStufe : Z().reStufe;
    stufe = naechsteAnsage(stufe, stufenErlaubt());
    parteiEreignis(kontra ? 4 : 5, seat);
    if (soloLaeuft()) sd::kommentar(true, seat == Z().solist ? 6 : 5, seat, stufe);
    sd::sagen(ansageText(kontra, stufe), seat, 1);
}

// Before the first card every seat from the leader on may announce, and after an announcement
// it is asked again for the next level.
void ansagenVorher(TCG& g) {
    // schritt counts seats from the leader (schritt 0 is the leader itself). Z().fragen counts
    // every announcement question asked in the deal.
    const sd::Aktion a = sd::nehmen(g);
    const int seat = g.aktSpieler;
    if (g.phase.fluss2 == 1) {
        if (a.art != central::kKnopf || !sd::angeboten(g, a.wert)) {
            sd::fragen(g, 89);
            return;
        }
        g.phase.fluss2 = 0;
        // Announcing leaves schritt unchanged. The next frame asks the same seat again, now for
        // the following level, until it declines or may not announce.
        if (a.wert == 89) {
            ansagen(seat);
            return;  // the same seat again
        }
        sd::sagen("Keine Ansage", seat, 1);
        ++g.phase.schritt;
        return;
    }
    const int s = naechster(Z().anspieler, g.phase.schritt);
    // After all four seats, the tricks start with the leader on turn and sub-step 1.
    if (g.phase.schritt >= 4) {
        g.aktSpieler = Z().anspieler;
        g.phase.nr = kStiche;
        g.phase.schritt = 1;
        return;
    }
    // A seat that may not announce is skipped without a question.
    if (!ansageErlaubtSitz(s)) {
        ++g.phase.schritt;
        return;
    }
    g.aktSpieler = s;
    g.phase.fluss2 = 1;
    Z().fragen += 1;
    sd::fragen(g, 89);
}

// ---------------------------------------------------------------------------------------------
// Tricks

std::vector<karte> stichListe() { return std::vector<karte>(Z().stich, Z().stich + Z().stichAnz); }

// Whether the trick brought a special point.
bool sonderpunkte(int sieger) {
    // A solo scores no special points, so nothing is recorded.
    if (soloLaeuft()) return false;
    bool sonder = false;
    TDoppelkopfSitz& w = sitz(sieger);
    const auto st = stichListe();
    // sd::anz(sieger) == 0 means the winner's hand is empty, i.e. this is the last trick. The
    // card's nr is the seat that played it, stored when it was laid, so only the winner's own
    // Kreuz-Bube counts.
    if (O().karlchen && sd::anz(sieger) == 0)
        for (const karte& k : st)
            if (k.nr == sieger && k.t == kBube && k.f == kKreuz) {
                w.karlchen = 1;
                sonder = true;
            }
    // Any trick worth 40 or more points counts, and doppelkopfAnz keeps how many such tricks the
    // seat took.
    if (O().doppelkopf && augenSumme(st) >= 40) {
        sonder = true;
        w.doppelkopf = 1;
        w.doppelkopfAnz += 1;
    }
    // Each Karo-As laid by another seat is recorded with its owner. A winner keeps at most two, in
    // fuchs1 and fuchs2, and a third in one trick is flagged but not stored.
    if (O().fuchs)
        for (const karte& k : st)
            if (k.nr != sieger && k.t == kAs && k.f == kKaro) {
                // whose side the victim is on is judged at the settlement by the true parties
                sonder = true;
                if (!w.fuchs1) {
                    w.fuchs1 = 1;
                    w.fuchs1Opfer = k.nr;
                } else if (!w.fuchs2) {
                    w.fuchs2 = 1;
                    w.fuchs2Opfer = k.nr;
                }
            }
    return sonder;
}

// Only works while a Hochzeit is open and during tricks 1 to 3. The first of these tricks won by
// another seat names the partner (event 6). If the Hochzeit seat wins all three itself, event 7
// turns its game into a silent Karo solo.
void hochzeitPruefen(int sieger) {
    if (!hochzeitOffen() || Z().stichNr > 3) return;
    if (sieger != Z().hochzeit) {
        parteiEreignis(6, sieger);
        sd::sagen("Hochzeit mit " + text::toUtf8(sd::name(Z().hochzeit)), sieger, 23);
    } else if (Z().stichNr == 3) {
        parteiEreignis(7, sieger);
    }
}

void spielEnde(TCG& g);

// Sub-steps: 1 checks for the end and asks for a card, 2 takes and lays it, 555 clears the last
// player's panel text, 4 decides and scores the trick, and 5 collects the cards. Each sub-step
// runs on its own frame.
void stiche(TCG& g) {
    switch (g.phase.schritt) {
        case 1: {
            bool leer = true;
            // The deal ends only when all four hands are empty, checked before any new question is
            // asked.
            for (int s = 1; s <= 4; ++s) leer = leer && sd::anz(s) == 0;
            if (leer) {
                spielEnde(g);
                return;
            }
            g.phase.schritt = 2;
            Z().fragen += 1;
            sd::fragen(g, 47);
            return;
        }
        case 2: {
            const sd::Aktion a = sd::nehmen(g);
            const int seat = g.aktSpieler;
            // Button 0 during the card question is an announcement. The same seat is then asked
            // for a card again, and the answer does not count as its card.
            if (a.art == central::kKnopf && a.wert == 0 && ansageErlaubtSitz(seat)) {
                ansagen(seat);
                sd::fragen(g, 47);
                return;
            }
            // Only a card answer naming a hand slot from 1 to the hand size gives a slot. Anything
            // else becomes 0 and leads to a repeated question.
            const int slot = a.art == central::kKarte && a.wert >= 1 && a.wert <= sd::anz(seat) ? a.wert : 0;
            const auto erlaubt = spielbareKarten();
            const karte k = slot ? sd::st(seat).at(slot).c : karte{};
            if (!slot ||
                std::none_of(erlaubt.begin(), erlaubt.end(), [&](const karte& x) { return gleich(x, k); })) {
                sd::fragen(g, 47);
                return;
            }
            // The first card of each trick makes its player the leader. After the first trick this
            // is the previous winner, whom sub-step 4 put on turn.
            if (Z().stichAnz == 0) Z().anspieler = seat;
            Z().stich[Z().stichAnz++] = karte{k.t, k.f, static_cast<uint16_t>(seat)};
            Z().stichKarte += 1;
            sd::ausspielen(seat, slot, Z().stichAnz);
            if (istKreuzDame(k)) sitz(seat).kreuzDamen += 1;
            // Laying a Kreuz-Dame outside a solo reveals the seat as Re in every view.
            parteiEreignis(2, seat);
            // Both Kreuz-Damen in one hand without a Hochzeit: the seat has played alone all along.
            if (istKreuzDame(k) && sitz(seat).kreuzDamen == 2 && !soloLaeuft() && Z().hochzeit == 0)
                parteiEreignis(7, seat);
            if (Z().stichAnz < 4) {
                g.aktSpieler = naechster(seat);
                g.phase.schritt = 1;
            } else {
                // The fourth card does not score the trick yet. Sub-step 555 runs first, then 4.
                g.phase.schritt = 555;
            }
            return;
        }
        case 555:
            panel::text(g.aktSpieler, "");
            g.phase.schritt = 4;
            return;
        case 4: {
            const auto st = stichListe();
            // stichSieger returns the position of the winning card in the trick. The winner is
            // that card's stored seat, not the position itself.
            const int sieger = st[static_cast<size_t>(stichSieger(ordnung(), st, O().zweiteDulle != 0))].nr;
            g.aktSpieler = sieger;
            const bool sonder = sonderpunkte(sieger);
            const int gegner = sd::gegenueber(Z().sichten[0], sieger);
            // One draw: a special trick lets the opponent speak at 0.5 or more, an ordinary
            // one the winner.
            const bool oben = rnd::optik::uniform() >= 0.5;
            if (sonder)
                sd::kommentar(true, oben ? 2 : 1, oben ? gegner : sieger, 0);
            else if (oben)
                sd::kommentar(true, 3, sieger, augenSumme(st));
            else
                sd::kommentar(true, 4, gegner, augenSumme(st));
            hochzeitPruefen(sieger);
            parteiEreignis(8, 0);
            // Each seat's won cards go to stack seat + 6 (7..10). spielEnde and dealPruefen count
            // them there.
            sd::stichEinsammeln(sieger + 6);
            g.phase.schritt = 5;
            return;
        }
        case 5: {
            // cards still on the trick pile (a game loaded while they flew) follow now
            if (sd::anz(sd::kStich) > 0) {
                sd::stichEinsammeln(g.aktSpieler + 6);
                return;
            }
            // The counters are reset only after the pile is empty, so stichNr counts finished
            // tricks plus one.
            Z().stichAnz = 0;
            Z().stichKarte = 1;
            Z().stichNr += 1;
            g.phase.schritt = 1;
            return;
        }
        default:
            g.phase.schritt = 1;
            return;
    }
}

// ---------------------------------------------------------------------------------------------
// End of a deal

std::array<bool, 5> wahreParteien() {
    std::array<bool, 5> re{};
    for (int s = 1; s <= 4; ++s) {
        if (soloLaeuft())
            re[static_cast<size_t>(s)] = s == Z().solist;
        else if (Z().hochzeit)
            re[static_cast<size_t>(s)] = s == Z().hochzeit || s == Z().partner;
        else
            re[static_cast<size_t>(s)] = kreuzDamen(gegeben(s)) > 0;
    }
    return re;
}

Statistik g_statistik;

// Each seat's won points are added to its true side. For example, Re seats 1 and 3 with 70 and 55
// give reAugen 125, and Kontra has the other 115.
void spielEnde(TCG& g) {
    Abrechnung a;
    a.re = wahreParteien();
    a.solist = soloLaeuft() ? Z().solist : 0;
    a.soloTyp = Z().soloTyp;
    a.reStufe = Z().reStufe;
    a.kontraStufe = Z().kontraStufe;
    for (int s = 1; s <= 4; ++s) {
        const int p = augenSumme(sd::karten(s + 6));
        (a.re[static_cast<size_t>(s)] ? a.reAugen : a.kontraAugen) += p;
        a.namen[static_cast<size_t>(s)] = sd::name(s);
        const TDoppelkopfSitz& x = sitz(s);
        Sonderpunkte& sp = a.sonder[static_cast<size_t>(s)];
        // A Fuchs victim is passed only if its flag is set. 0 means none, and the settlement
        // judges the victim's side.
        sp.fuchsOpfer[0] = x.fuchs1 ? x.fuchs1Opfer : 0;
        sp.fuchsOpfer[1] = x.fuchs2 ? x.fuchs2Opfer : 0;
        sp.doppelkopf = x.doppelkopfAnz;
        sp.karlchen = x.karlchen != 0;
    }
    g_ergebnis = abrechnen(a);
    if (a.solist != 0) {
        // A solo carries no special points, so the soloist's amount is negative only when lost;
        // a draw leaves the soloist among the winners.
        const bool gewonnen = g_ergebnis.at(a.solist) >= 0;
        Statistik& st = g_statistik;
        // Only solos are counted in the statistics, by kind: suit solos, Fleischlos, and all other
        // solo types.
        if (a.soloTyp >= 1 && a.soloTyp <= kKaroSolo)  // suit solos 1..4
            ++(gewonnen ? st.farbsoloGewonnen : st.farbsoloVerloren);
        else if (a.soloTyp == kFleischlos)
            ++(gewonnen ? st.fleischlosGewonnen : st.fleischlosVerloren);
        else
            ++(gewonnen ? st.andereGewonnen : st.andereVerloren);
    }
    Z().ende = 1;
    g.antwort.art = sd::kNichts;
    // booked first: an unattended developer run starts the next deal inside the score table
    g.phase.nr = sd::kPhaseEnde;
    spielliste::punkteTabelle(g, g_ergebnis, false);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

const Ordnung& ordnung() {
    // built once per game: the flow and the table ask for it many times a frame
    static Ordnung o = trumpfOrdnung(kNormal);
    // The cache is rebuilt whenever soloTyp differs from the type it was built for. This includes
    // the switch to a Karo solo by event 7 and a new deal's reset to normal.
    static int typ = kNormal;
    if (Z().soloTyp != typ) {
        typ = Z().soloTyp;
        o = trumpfOrdnung(typ);
    }
    return o;
}

std::vector<karte> spielbareKarten() {
    const int seat = cg.aktSpieler;
    // Legal cards exist only for a seat 1..4 on turn. They follow the seat's current hand and the
    // trick so far.
    if (seat < 1 || seat > 4) return {};
    return doppelkopf::spielbareKarten(ordnung(), sd::karten(seat), stichListe());
}

// The Hochzeit is open from its declaration until a partner is found. It also closes when event 7
// turns it into a solo.
bool hochzeitOffen() { return Z().hochzeit != 0 && Z().partner == 0 && !soloLaeuft(); }

bool istKontra(int seat) {
    if (seat < 1 || seat > 4) return false;
    if (soloLaeuft()) return seat != Z().solist;
    // Outside a solo, a seat dealt a Kreuz-Dame is never Kontra. Any other seat is Kontra unless
    // the public view marks it Re (10), as it does for a Hochzeit seat or its found partner.
    if (kreuzDamen(gegeben(seat)) > 0) return false;
    return Z().sichten[0].code[seat - 1] != 10;
}

// The level the seat's side would reach with its next announcement, given the levels already made
// and those switched off.
int naechsteAnsageSitz(int seat) {
    return naechsteAnsage(istKontra(seat) ? Z().kontraStufe : Z().reStufe, stufenErlaubt());
}

bool ansageErlaubtSitz(int seat) {
    if (seat < 1 || seat > 4) return false;
    // Once the partner is known, the card count the partner had when found is passed. Before that,
    // 0 is passed.
    return ansageErlaubt(naechsteAnsageSitz(seat), sd::anz(seat), hochzeitOffen(),
                         Z().geklaert ? Z().partnerKarten : 0);
}

// Events: 0 shares the public view with all seats; 1 adds each seat's own knowledge; 2 a card
// laid; 4 and 5 announcements; 6 a Hochzeit partner found; 7 a silent solo; 8 a finished trick.
// Seat events with wert outside 1..4 are ignored.
void parteiEreignis(int ereignis, int wert) {
    const bool sitzOk = wert >= 1 && wert <= 4;
    switch (ereignis) {
        case 0:
            oeffentlichBauen();
            for (int v = 1; v <= 4; ++v) Z().sichten[v] = Z().sichten[0];
            break;
        case 1:
            oeffentlichBauen();
            for (int v = 1; v <= 4; ++v) {
                TParteiSicht& s = Z().sichten[v];
                s = Z().sichten[0];
                // A seat's view changes only while its own side is still open publicly. A
                // Kreuz-Dame holder knows it is Re, and any other seat knows it is Kontra unless
                // an open Hochzeit could still take it as partner.
                if (s.code[v - 1] == 9) {
                    if (kreuzDamen(gegeben(v)) > 0)
                        s.code[v - 1] = s.code2[v - 1] = 10;
                    else if (!hochzeitOffen())
                        s.code[v - 1] = s.code2[v - 1] = 11;
                }
                folgern(s);
            }
            break;
        case 2:
            if (sitzOk && !soloLaeuft() && Z().stichAnz >= 1 && istKreuzDame(Z().stich[Z().stichAnz - 1]))
                sichtSetzen(wert, 10);
            break;
        case 4:
            if (sitzOk) sichtSetzen(wert, 11);
            break;
        case 5:
            if (sitzOk) sichtSetzen(wert, 10);
            break;
        case 6:
            if (sitzOk) {
                // The partner's hand size at the moment it is found is kept for ansageErlaubt.
                Z().partner = wert;
                Z().geklaert = 1;
                Z().partnerKarten = sd::anz(wert);
                sitz(wert).hochzeitPartei = 1;
                sitz(Z().hochzeit).hochzeitPartei = 1;
                sichtSetzen(wert, 10);
            }
            break;
        case 7:
            if (sitzOk) {
                // The seat now plays alone under Karo-solo trumps. stilles records that nobody
                // declared this solo.
                Z().soloTyp = kKaroSolo;
                Z().solist = wert;
                Z().stilles = 1;
                trumpfSetzen();
                sichtSetzen(wert, 4);
            }
            break;
        case 8:
            // After each trick, every view infers again from what it now knows.
            for (TParteiSicht& v : Z().sichten) folgern(v);
            break;
        default:
            break;
    }
}

int parteiCode(int seat, int sicht) {
    return sd::parteiCode(Z().sichten, seat, sicht, "doppelkopf.parteievt");
}

bool dealVorbei(const TCG& g) { return g.spielId == spiele::kDoppelkopf && g.phase.nr == sd::kPhaseEnde; }
const Statistik& statistik() { return g_statistik; }

const TGameResult& letztesErgebnis() { return g_ergebnis; }
void abrechnungText(const TGameResult& r, std::string& text) { text = r.text2; }
// The match ends on the round or point limit from the options.
bool partieEnde() { return sd::partieEnde(O().runden, O().punkte); }
void limitText(std::string& text) { text = sd::limitText(O().runden, O().punkte); }
void highscoreText(std::string& text) { text = sd::highscoreText(spiele::kDoppelkopf); }

// Stays null until the shell sets it. neuesSpiel then skips reading the rule page.
void (*optionenLesen)() = nullptr;

// These defaults give 10 rounds, so runden 0 can mark options that were never set, as optionSetzen
// and neuesSpiel check. Runden is clamped to at least 1, so a set value is never 0.
void optionenStandard() {
    TDoppelkopfOptionen& o = O();
    o = TDoppelkopfOptionen{};
    o.runden = 10;
    o.geber = 1;
    o.fuchs = o.doppelkopf = o.karlchen = 1;
    o.soloAnzug = 2;
    o.zweiteDulle = 1;
    for (uint8_t& s : o.stufen) s = 1;
}

bool optionSetzen(const std::string& name, int wert) {
    // Defaults are filled in before the first change, so later defaults cannot overwrite an option
    // set here.
    if (O().runden == 0) optionenStandard();
    TDoppelkopfOptionen& o = O();
    const uint8_t an = wert != 0;
    struct Schalter {
        const char* name;
        uint8_t* feld;
    };
    const Schalter schalter[] = {{"Fuchs", &o.fuchs},
                                 {"Doppelkopf", &o.doppelkopf},
                                 {"Karlchen", &o.karlchen},
                                 {"BubenDamensolo", &o.bubenDamenSolo},
                                 {"ZweiteDulle", &o.zweiteDulle},
                                 {"Re", &o.stufen[0]},
                                 {"Keine90", &o.stufen[1]},
                                 {"Keine60", &o.stufen[2]},
                                 {"Keine30", &o.stufen[3]},
                                 {"Schwarz", &o.stufen[4]}};
    for (const auto& s : schalter)
        if (name == s.name) {
            *s.feld = an;
            return true;
        }
    // Numbers are clamped, not refused: Runden 500 becomes 200, a negative Punkte becomes 0, and
    // SoloAnzug 7 becomes 3. An unknown name returns false.
    if (name == "Runden") {
        o.runden = std::clamp(wert, 1, 200);
    } else if (name == "Punkte") {
        o.punkte = std::max(wert, 0);
    } else if (name == "SoloAnzug") {
        o.soloAnzug = std::clamp(wert, 1, 3);
    } else {
        return false;
    }
    return true;
}

void neuesSpiel(bool frisch) {
    if (O().runden == 0) optionenStandard();
    if (frisch && optionenLesen) optionenLesen();
    // A fresh start resets the solo statistics. A following deal keeps counting.
    if (frisch) g_statistik = Statistik{};
    // The state is reset before trumpfSetzen, so the trump order is built for a normal game.
    Z() = TDoppelkopfZustand{};
    Z().stichKarte = 1;
    trumpfSetzen();
    sd::dealBeginnen(frisch, O().geber, kartenSatz());
    parteiEreignis(0, 0);
    anzeigeAktualisieren();
}

// One phase step per frame, after which the display is refreshed, even when the step only waited
// for an answer.
void spielSchritt(TCG& g) {
    switch (g.phase.nr) {
        case kStart:
            g.phase.nr = kGeben;
            g.phase.schritt = 0;
            g.phase.fluss1 = 0;
            g.phase.fluss2 = 0;
            break;
        case kGeben:
            geben(g);
            break;
        case kVorbehalt:
            vorbehalt(g);
            break;
        case kAufloesung:
            aufloesung(g);
            break;
        case kAnsagen:
            ansagenVorher(g);
            break;
        case kStiche:
            stiche(g);
            break;
        default:
            break;
    }
    anzeigeAktualisieren();
}

namespace felder {

// The steps each phase of the flow sets. Phase 0 never reads its step; the deal counts its packets
// (100: all at once); reservations, their resolution and the announcements go round the table;
// the tricks run in sub-steps 1..5 (555: the deal is decided), and the booking keeps that step.
constexpr blockpruefung::Schritte kSchritte[] = {
    {kStart, INT32_MIN, INT32_MAX},
    {kGeben, 0, 48},
    {kGeben, 100, 100},
    {kVorbehalt, 0, 4},
    {kAufloesung, 0, 3},
    {kAnsagen, 0, 4},
    {kStiche, 0, 5},
    {kStiche, 555, 555},
    {sd::kPhaseEnde, 0, 5},
    {sd::kPhaseEnde, 555, 555},
};

using namespace blockpruefung;
using blockpruefung::sitz;

// Per-seat flags and counts with their allowed ranges. kreuzDamen is at most 2, and doppelkopfAnz
// is at most one per trick of a twelve-card hand.
constexpr Feld kSitzFelder[] = {
    BP_FELD(TDoppelkopfSitz, soloVorbehalt, schalter()),
    BP_FELD(TDoppelkopfSitz, hochzeitVorbehalt, schalter()),
    BP_FELD(TDoppelkopfSitz, hochzeitPartei, schalter()),
    BP_FELD(TDoppelkopfSitz, vorbehalt, schalter()),
    BP_FELD(TDoppelkopfSitz, kreuzDamen, zahl(0, 2, "Kreuz-Damen")),
    BP_FELD(TDoppelkopfSitz, doppelkopf, schalter()),
    BP_FELD(TDoppelkopfSitz, karlchen, schalter()),
    BP_FELD(TDoppelkopfSitz, fuchs1, schalter()),
    BP_FELD(TDoppelkopfSitz, fuchs2, schalter()),
    BP_FELD(TDoppelkopfSitz, fuchs1Opfer, sitz(0, "Fuchs")),
    BP_FELD(TDoppelkopfSitz, fuchs2Opfer, sitz(0, "Fuchs")),
    BP_FELD(TDoppelkopfSitz, doppelkopfAnz, zahl(0, 12, "Doppelkopf")),
};
constexpr Tabelle kSitzTabelle = tabelle("TDoppelkopfSitz", sizeof(TDoppelkopfSitz), kSitzFelder);

// The computer seat's rating of its hand: numbers it compares only.
constexpr Feld kKiWahlFelder[] = {
    BP_FELD(TDoppelkopfKiWahl, klasse, beliebig()),
    BP_FELD(TDoppelkopfKiWahl, stufenGegner, beliebig()),
    BP_FELD(TDoppelkopfKiWahl, stufenSolo, beliebig()),
    BP_FELD(TDoppelkopfKiWahl, soloWunsch, beliebig()),
    BP_FELD(TDoppelkopfKiWahl, sonderkarten, beliebig()),
    BP_FELD(TDoppelkopfKiWahl, asse, beliebig()),
    BP_FELD(TDoppelkopfKiWahl, frei, beliebig()),
    BP_FELD(TDoppelkopfKiWahl, blank, beliebig()),
    BP_FELD(TDoppelkopfKiWahl, truempfe, beliebig()),
    BP_FELD(TDoppelkopfKiWahl, summe, beliebig()),
    BP_FELD(TDoppelkopfKiWahl, trumpfStaerke, beliebig()),
    BP_FELD(TDoppelkopfKiWahl, seitenStaerke, beliebig()),
    BP_FELD(TDoppelkopfKiWahl, fehlstufen, beliebig()),
};
constexpr Tabelle kKiWahlTabelle = tabelle("TDoppelkopfKiWahl", sizeof(TDoppelkopfKiWahl), kKiWahlFelder);

#define F(m, regel) BP_FELD(TDoppelkopfZustand, m, regel)
constexpr Feld kZustandFelder[] = {
    F(soloTyp, zahl(0, 8, "Solo")),
    F(solist, sitz(0, "Solist")),
    F(hochzeit, sitz(0, "Hochzeit")),
    F(partner, sitz(0, "Partner")),
    F(geklaert, schalter()),
    F(stilles, schalter()),
    F(darfHeiraten, schalter()),
    F(ende, schalter()),
    F(partnerKarten, zahl(0, 12, "Partnerkarten")),
    F(stichKarte, zahl(0, 5, "Stichkarte")),
    F(stichNr, zahl(0, 13, "Stich")),
    F(anspieler, sitz(0, "Anspieler")),
    F(stich, karten(8, "Stich")),
    F(stichAnz, zahl(0, 4, "Stichkarten")),
    F(reStufe, zahl(0, 5, "Re-Ansage")),
    F(kontraStufe, zahl(0, 5, "Kontra-Ansage")),
    F(fragen, zahl(0, kZaehlerMax, "Fragen")),
    F(sitz, satz(kSitzTabelle, "Spieler")),
    F(gegeben, karten(8, "Blatt")),
    F(sichten, satz(sd::kParteiSicht, "Sicht")),
    F(kiWahl, satz(kKiWahlTabelle, "Wahl")),
    F(wissen, satz(sd::kKartenWissen, "Wissen")),
};
#undef F
constexpr Tabelle kZustandTabelle = tabelle("TDoppelkopfZustand", sizeof(TDoppelkopfZustand), kZustandFelder);

// Options: limits the flow compares and list positions it clamps; check boxes.
#define F(m, regel) BP_FELD(TDoppelkopfOptionen, m, regel)
constexpr Feld kOptionenFelder[] = {
    F(runden, beliebig()),
    F(punkte, beliebig()),
    F(geber, beliebig()),
    F(fuchs, schalter()),
    F(doppelkopf, schalter()),
    F(karlchen, schalter()),
    F(frei, frei()),
    F(soloAnzug, beliebig()),
    F(bubenDamenSolo, schalter()),
    F(zweiteDulle, schalter()),
    F(stufen, schalter()),
};
#undef F
constexpr Tabelle kOptionenTabelle =
    tabelle("TDoppelkopfOptionen", sizeof(TDoppelkopfOptionen), kOptionenFelder);

constexpr Feld kFelder[] = {
    BP_FELD(TDoppelkopf, spiegel, karten(8, "Karten")),
    BP_FELD(TDoppelkopf, z, satz(kZustandTabelle)),
    BP_FELD(TDoppelkopf, bereich1, frei()),
    BP_FELD(TDoppelkopf, optionen, satz(kOptionenTabelle)),
    BP_FELD(TDoppelkopf, bereichOptionen, frei()),
};
constexpr Tabelle kTabelle = tabelle("TDoppelkopf", sizeof(TDoppelkopf), kFelder);

// The card set is built on the first call and then kept. The result is the card's place in that
// set.
int deck(const TCG&, const karte& k) {
    static const std::vector<karte> satz = kartenSatz();
    return sd::imSatz(satz, k);
}
// Twelve cards a hand of the 48.
Stapelregel stapel(const TCG& g, int s) { return sd::stapelRegel(g, s, 12, 48); }
// Three cards to a seat a step.
int ausgeteilt(const TCG& g) { return proSchritt(g, 3, 16); }
constexpr Tisch kTischregel = {deck, stapel, ausgeteilt};

// The extra check ties the trick cards to stichAnz.
void beziehungen(Befund& b, const TCG& g) { sd::stichPruefen(b, g, g.doppelkopf.z.stichAnz); }

// Exactly four seats. phaseMax is kAnsagen, the largest value of Phase, and offsetof places this
// game's block inside TCG.
const Block kBlock = {{.spielerMin = 4,
                       .spielerMax = 4,
                       .phaseMax = kAnsagen,
                       .amZugMax = 4,
                       .geberMin = 1,
                       .schritte = kSchritte,
                       .anzSchritte = std::size(kSchritte),
                       // The reservation round (0, 1); a question is open (0, 1); the question.
                       .fluss = {{0, 1}, {0, 1}, {}},
                       .tisch = &kTischregel},
                      offsetof(TCG, doppelkopf),
                      &kTabelle,
                      beziehungen};

}  // namespace felder

// After loading, the trick table is restored, trump ranks are set for the loaded solo type, and
// the open question is asked again, so the flow waits for the same answer as before.
void spielLaden() {
    sd::tischLaden(Z().stich, Z().stichAnz);
    trumpfSetzen();
    sd::frageWiederholen(cg);
    anzeigeAktualisieren();
}

// While seat 1 chooses a solo (question 88), the hand is sorted by the candidate's trump order as
// a preview. soloTyp does not change until the choice is taken.
void vorschau(int art, int code) {
    if (art != 88 || cg.aktSpieler != 1 || cg.phase.nr != kAufloesung || code < 1 || code > kBubenDamen) return;
    sd::sortieren(1, trumpfOrdnung(code));
}

bool spielbar(const TKartenSlot& slot) {
    // Cards are clickable only in the trick phase, and only the ones the rules allow.
    if (cg.phase.nr != kStiche) return false;
    return sd::enthalten(spielbareKarten(), slot.c);
}

// A card follows the lead only during the tricks. The third argument is not used.
bool passtAuf(const karte& card, const karte& lead, int) {
    return cg.phase.nr == kStiche && bedient(ordnung(), card, lead);
}

// ---------------------------------------------------------------------------------------------
// Computer seats and whole-game runs

namespace {

void antworten(bool zufall) {
    const int seat = cg.aktSpieler;
    // karten is true only while the card question 47 is open in the trick phase.
    const bool karten = cg.phase.fluss3 == 47 && cg.phase.nr == kStiche;
    // now and then an announcement, when the seat may make one
    if (karten && zufall && ansageErlaubtSitz(seat) && rnd::random(8) == 0) {
        central::antwort(cg, central::kKnopf, 0, 0);
        return;
    }
    // a plain seat does not announce: the last button of an announcement question says no
    if (!zufall && cg.phase.fluss3 == 89 && cg.entscheidung.mitKnoepfen && cg.entscheidung.knopfAnzahl >= 1) {
        central::antwort(cg, central::kKnopf, 0, cg.entscheidung.code(cg.entscheidung.knopfAnzahl));
        return;
    }
    sd::antworten(zufall, karten, spielbareKarten());
}

}  // namespace

// A seat of level 0 (the yardstick of whole-game runs) picks uniformly among its legal answers;
// the others ask the computer player, and a question it leaves open gets the plain answer.
void kiTick() {
    if (sd::zufallsStufe(cg.aktSpieler)) {
        antworten(true);
        return;
    }
    doppelkopfki::kiTick();
    // When the computer player gave no answer, the plain seat's answer is used, so the flow never
    // waits on a computer seat.
    if (cg.antwort.art == sd::kNichts) antworten(false);
}
void zufallsAntwort() { antworten(true); }

// The check runs after every frame of a whole-game run: the deck is built once.
bool kartenErhalten(std::string& warum) {
    static const std::vector<karte> satz = kartenSatz();
    return sd::kartenErhalten(satz, warum);
}

// Adds the points in every hand, won-card stack, the talon and the trick pile. The 48 cards hold
// 240 points in all, so a lost or doubled card changes the sum.
bool dealPruefen(const int32_t kontoVorher[5], std::string& warum) {
    int alle = 0;
    for (int s : {1, 2, 3, 4, 7, 8, 9, 10, sd::kTalon, sd::kStich}) alle += augenSumme(sd::karten(s));
    return sd::dealPruefen(g_ergebnis, alle, 240, kontoVorher, warum);
}

namespace {

bool spielbarHook(const TKartenSlot& s) { return spielbar(s); }
bool istTrumpfHook(const karte& k) { return istTrumpf(ordnung(), k); }

// The facts a question dialog shows: whether an announcement is offered and its wording, whether a
// Hochzeit may be chosen, whether the seat leads, and the solo names.
entscheidung::DoppelkopfLage lage(int seat) {
    entscheidung::DoppelkopfLage l;
    l.ansageErlaubt = ansageErlaubtSitz(seat);
    l.ansageText = ansageText(istKontra(seat), naechsteAnsageSitz(seat));
    l.kreuzDamen = Z().darfHeiraten != 0;
    l.fuehrt = Z().stichAnz == 0;
    l.bubenDamenSolo = O().bubenDamenSolo != 0;
    l.soloWort5 = soloWort(kBubensolo, false);
    l.soloWort6 = soloWort(kDamensolo, false);
    l.soloWort8Kurz = soloWort(kBubenDamen, true);
    return l;
}

}  // namespace

// Registers the flow, computer player, checks and table hooks under the Doppelkopf game id. The
// shell then calls them by that id.
void anmelden() {
    spiele::Eintrag e;
    e.spielSchritt = spielSchritt;
    e.kiTick = kiTick;
    e.nachZug = doppelkopfki::nachZug;
    e.neuesSpiel = neuesSpiel;
    e.block = &felder::kBlock;
    e.spielLaden = spielLaden;
    e.highscoreText = highscoreText;
    e.partieEnde = partieEnde;
    e.limitText = limitText;
    e.abrechnungText = abrechnungText;
    spiele::anmelden(spiele::kDoppelkopf, e);
    tischhooks::Tabelle& t = tischhooks::tab();
    t.spielbar[spiele::kDoppelkopf] = spielbarHook;
    t.passtAuf[spiele::kDoppelkopf] = passtAuf;
    seams::spiele.doppelkopfIstTrumpf = istTrumpfHook;
    entscheidung::fragen.doppelkopf = lage;
    entscheidung::fragen.handVon = glu::handVonSitz;
    sd::markenAnmelden();
}

}  // namespace doppelkopf
