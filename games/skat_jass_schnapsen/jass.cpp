// The Jass phase machine: one step per frame while nothing is pending. Every choice, the human's
// click and the computer seat's alike, arrives as the stored action of central::antwort and is
// checked against the rules before it counts.
#include "games/skat_jass_schnapsen/jass.h"

#include <algorithm>

#include "core/blockpruefung.h"
#include "core/central.h"
#include "core/entscheidung.h"
#include "core/gtool.h"
#include "core/panel.h"
#include "platform/rnd.h"
#include "platform/text.h"
#include "table/glu.h"
#include "table/tischhooks.h"

namespace jass {

namespace {

// Sub-states of cg.antwort.warten.
enum Zustand : uint8_t { kBeantwortet = 3, kFragen = 4, kEingesammelt = 5, kStichVoll = 6, kImFlug = 8 };

constexpr uint8_t kNichts = 7;      // stored-action kind: nothing stored
constexpr int kWeisVergleich = 77;  // phase mode while the Weis are compared and shown
constexpr int kRundeVorbei = 99;    // sub-step: the round ends

// The result of the last finished round: rundeBeenden fills it and letztesErgebnis hands it out
// until the next round ends.
TGameResult g_ergebnis;

// Stack numbers are 1-based: 1..4 are the seats, 7..10 the seats' trick piles (seat + 6), 11 the
// talon and 12 the trick.
TSpieler& st(int stack) { return glu::spieler[stack - 1]; }
int anz(int stack) { return st(stack).anz; }

// The stored action is cleared before asking, so an answer left from an earlier question can never
// count for this one; fluss3 keeps the question kind, which nehmen reports as `frage`.
void fragen(TCG& g, int art) {
    g.antwort.art = kNichts;
    g.phase.fluss3 = art;
    central::entscheidungAbfragen(g, art);
}

struct Aktion {
    int art = kNichts;
    int wert = 0;
    int frage = 0;
};
// Reads and clears in one go: a second call in the same frame returns kind kNichts.
Aktion nehmen(TCG& g) {
    Aktion a;
    a.art = g.antwort.art;
    a.wert = g.antwort.wert2;
    a.frage = g.phase.fluss3;
    g.antwort.art = kNichts;
    return a;
}

// A suit trump gives its suit 1..4; Obenabe, Undenufe, the Slalom kinds and no trump give 0.
int trumpfFarbe() { return cg.jass.trumpf >= 1 && cg.jass.trumpf <= 4 ? cg.jass.trumpf : 0; }

// The ranking also depends on the trick count, so it can differ from trick to trick; it is read
// fresh each time it is needed.
Ordnung aktuelleOrdnung() { return stichOrdnung(cg.jass.trumpf, cg.jass.stichZahl); }

// Copies the 4 x 14 rank values into the engine's main table, or into Kartenwerte0 when `zweite`
// is set.
void ordnungSchreiben(const Ordnung& o, bool zweite) {
    for (int f = 0; f < 4; ++f)
        for (int t = 0; t < 14; ++t) (zweite ? ::Kartenwerte0 : ::Kartenwerte)[f][t] = o.w[f][t];
}

// The human's hand sorted strongest first in the order o.
void menschSortieren(const Ordnung& o) {
    // The slots are turned into a hand, sorted and written back; the stable sort keeps cards of
    // equal value in their previous order, and the clamp keeps the sort within kHandMax.
    TSpieler& s = st(1);
    glu::stapelZuHand(s);
    std::stable_sort(s.hand.k, s.hand.k + std::clamp<int>(s.hand.anz, 0, kHandMax),
                     [&](const karte& a, const karte& b) { return o.wert(a) > o.wert(b); });
    glu::handZuStapel(s);
}

Ordnung ordnungFuer(int code) {
    // Only the two Undenufe kinds rank bottom-up, and only codes 1..4 name a trump suit.
    const bool unten = code == kUndenufe || code == kSlalomUndenufe;
    return ordnung(unten, code >= 1 && code <= 4 ? code : 0);
}

// The playable cards of the seat on turn into cg.jass.spielbareKarten.
void spielbareBerechnen() {
    // Without a seat 1..4 on turn, the stored hand and legal cards stay as they were;
    // spielbarHook, passtAufHook and the answer check in spielen all read these two fields.
    const int seat = cg.aktSpieler;
    if (seat < 1 || seat > 4) return;
    cg.jass.handAmZug = stapelHand(seat);
    legaleKarten(cg.jass.handAmZug, cg.jass.stich, cg.jass.trumpf, aktuelleOrdnung(),
                 cg.jass.spielbareKarten);
}

// ---------------------------------------------------------------------------------------------
// Deal

void nachDemGeben(TCG& g) {
    // Both deal paths leave aktSpieler on the dealer: 12 single steps go round three times, and
    // the fast deal never moves it. The Vorhand is therefore the seat one back from the dealer
    // (dealer 2 gives Vorhand 1), and play also moves backwards from there.
    g.phase.nr = kTrumpfWahl;
    g.phase.schritt = 0;
    g.antwort.warten = kFragen;
    g.aktSpieler = sitzZurueck(g.aktSpieler, 1);
    g.jass.vorhand = g.aktSpieler;
    // Until trump is chosen, the human's hand is sorted in the plain top-down order without trump.
    menschSortieren(ordnung(false, 0));
}

void geben(TCG& g) {
    // Fast deal: step 0 gives all four packets of nine at once, each 0.25 s after the one before,
    // from the seat after the dealer in the deal direction. Step 12 marks them as sent, and the
    // next frame finishes the deal.
    if (central::schnellGeben(g)) {
        if (g.phase.schritt == 0) {
            g.phase.schritt = 12;
            const int m = anz(11);
            int seat = g.aktSpieler;
            for (int i = 0; i < 4; ++i) {
                seat = central::gegenUhr(g) ? sitzZurueck(seat, 1) : sitzVor(seat, 1);
                glu::dealcards(seat, 9, 9 * i, 0, 11, 0.25f * static_cast<float>(i));
            }
            // With a full talon of m = 36, the wait is on talon slot 1, the last card to leave.
            central::bewegungAbwarten(cg, 11, m + 1 - 36);
            return;
        }
        nachDemGeben(g);
        return;
    }
    // The packet deal gives three cards per step over 12 steps, 36 cards in all, and ends on the
    // frame after the twelfth.
    if (g.phase.schritt >= 12) {
        nachDemGeben(g);
        return;
    }
    g.aktSpieler = central::gegenUhr(g) ? sitzZurueck(g.aktSpieler, 1) : sitzVor(g.aktSpieler, 1);
    ++g.phase.schritt;
    const int m = anz(11);
    // A talon with fewer than three cards still uses up the step, but no card moves.
    if (m < 3) return;
    glu::dealcards(g.aktSpieler, 3, 0, 0, 11, 0);
    central::bewegungAbwarten(cg, 11, m + 1 - 3);
}

// ---------------------------------------------------------------------------------------------
// Trump choice

bool trumpfErlaubt(int code) {
    // Suits are always allowed, and the other kinds only when their option is on. The plain
    // kSlalom code is never accepted here: trumpfWahl answers it with question 112 before this
    // check.
    if (code >= 1 && code <= 4) return true;
    if (code == kObenabe) return cg.jass.obenabe != 0;
    if (code == kUndenufe) return cg.jass.undenufe != 0;
    return (code == kSlalomObenabe || code == kSlalomUndenufe) && cg.jass.slalom != 0;
}

void trumpfWahl(TCG& g) {
    // Question 110 asks the Vorhand at step 0. Question 111 asks the partner after a push.
    if (g.antwort.warten == kFragen) {
        if (g.phase.schritt == 0) {
            // The hands are copied before any card is played: the Weis search works on these
            // copies, and each shown Weis is later removed from them.
            for (int s = 1; s <= 4; ++s) g.jass.handKopien.at(s) = stapelHand(s);
            fragen(g, 110);
        } else {
            fragen(g, 111);
        }
        return;
    }
    const Aktion a = nehmen(g);
    const int seat = g.aktSpieler;
    // Anything but a button, such as a card click, is not an answer to the trump question, so the
    // question is asked again.
    if (a.art != central::kKnopf) {
        g.antwort.warten = kFragen;
        return;
    }
    if (a.wert == kSlalom && g.jass.slalom) {
        fragen(g, 112);
        return;
    }
    if (a.wert == kSchieben && g.phase.schritt == 0) {
        // The partner chooses; it cannot push back, and the Vorhand still leads.
        sagen("Schiebt", seat);
        g.aktSpieler = partner(seat);
        g.phase.schritt = 1;
        g.antwort.warten = kFragen;
        return;
    }
    // A kind whose option is off is refused, and the same seat is asked again at the same step.
    if (!trumpfErlaubt(a.wert)) {
        g.antwort.warten = kFragen;
        return;
    }
    gtool::sagen(spieltypName(a.wert), seat, 0, false);
    trumpfSetzen(a.wert);
    g.phase.nr = kSpiel;
    g.phase.schritt = 1;
    g.phase.fluss1 = 0;
    g.antwort.warten = kFragen;
    // The new trick starts empty at position 1, led by the Vorhand even when the partner chose
    // after a push.
    g.jass.stichPosition = 1;
    g.jass.stich = hand{};
    g.aktSpieler = g.jass.vorhand;
}

// ---------------------------------------------------------------------------------------------
// Weis: announcing in the first trick, comparing after its fourth card, showing

void ansagen(TCG& g, int seat, int wert) {
    // Records the seat's Weis and counts how many seats are tied at the highest value.
    TJass& j = g.jass;
    j.angesagterWeis.at(seat) = wert;
    // For example, announcements of 50, 100 and 100 give count 1 with highest 50, then count 1
    // with highest 100, then count 2. The first announcement above 0 always sets the count to 1.
    if (wert > j.hoechsterWeis)
        j.weisGleichAnzahl = 1;
    else if (wert == j.hoechsterWeis)
        j.weisGleichAnzahl += 1;
    j.hoechsterWeis = std::max(j.hoechsterWeis, wert);
    sagen(std::to_string(wert), seat);
    // weisHand receives the cards of the announced Weis, found in the seat's copy of its dealt
    // hand.
    weisSuchen(j.handKopien.at(seat), wert, j.trumpf, j.weisHand.at(seat));
}

bool angeboten(int wert) {
    // A value counts only if one of the at most 8 offered buttons carries it.
    for (int i = 0; i < cg.jass.weisAnzahl && i < 8; ++i)
        if (cg.jass.weisEintraege[i].wert == wert) return true;
    return false;
}

// The announcement order of a seat: the Vorhand is 1, each later seat holding a Weis one more.
int ansagePosition(int seat) {
    // The loop walks in play order from the Vorhand and counts each seat on the way that holds a
    // Weis, including the target seat itself. For example, with Vorhand 2 and seat 4 asked, the
    // path is 2, 1, 4; if seats 1 and 4 hold a Weis, the result is 3.
    int pos = 1;
    int s = cg.jass.vorhand;
    for (int i = 0; i < 4 && s != seat; ++i) {
        s = sitzZurueck(s, 1);
        if (cg.jass.weisHand.at(s).anz > 0) ++pos;
    }
    return pos;
}

std::string vergleichText(int seat, int art) {
    const hand& w = cg.jass.weisHand.at(seat);
    // A set of four cards whose values match is shown by its full show text, not by the generic
    // Weis name.
    const bool vierling = w.anz == 4 && w.at(1).t == w.at(4).t && w.at(1).t == w.at(2).t;
    std::string name = vierling ? weisZeigeText(w) : weisName(w.anz);
    std::string wert;
    switch (art) {
        case 1:
            return name;
        case 2:
        // Kind 2 ranks the highest card bottom-up in an Undenufe game, while kind 3 always ranks
        // it top-down; kind 4 names the announcement order.
        case 3: {
            const bool unten = cg.jass.trumpf == kUndenufe || cg.jass.trumpf == kSlalomUndenufe;
            const karte k = hoechsteKarte(w, ordnung(art == 2 && unten, 0));
            gtool::wertName(k.t, wert);
            return name + " mit " + text::toUtf8(wert);
        }
        case 4:
            return "Als " + std::to_string(ansagePosition(seat)) + ". angesagt";
        default:
            return name;
    }
}

void weisVergleichen(TCG& g) {
    TJass& j = g.jass;
    // Runs once at the start of a comparison; on later frames weisSchritt is above 0 and the drop
    // is skipped.
    if (j.weisSchritt == 0) {
        // Only the seats at the highest value take part: a lower announcement must never win the
        // comparison of a later kind.
        for (int s = 1; s <= 4; ++s)
            if (j.angesagterWeis.at(s) != j.hoechsterWeis) {
                j.angesagterWeis.at(s) = 0;
                j.weisVergleich.at(s) = 0;
            }
    }
    // With no tie, the lowest-numbered seat at the highest value wins without any comparison.
    if (j.weisGleichAnzahl <= 1) {
        for (int s = 1; s <= 4 && j.weisSieger == 0; ++s)
            if (j.angesagterWeis.at(s) == j.hoechsterWeis && j.hoechsterWeis > 0) j.weisSieger = s;
        if (j.weisSieger == 0) {
            j.weisSchritt = 99;  // nothing announced after all: on with the trick
            return;
        }
        g.aktSpieler = j.weisSieger;
        j.weisSchritt = 10;
        return;
    }
    // Each frame compares one kind: weisSchritt 0 gives kind 1, and so on. Kind 5 draws a random
    // key 0..99 for each seat, which can tie again.
    const int art = j.weisSchritt + 1;
    int groesster = -1;
    int s = j.vorhand;
    // The loop goes from the Vorhand in play order, so the remarks are spoken in the order the
    // seats announced.
    for (int i = 0; i < 4; ++i, s = sitzZurueck(s, 1)) {
        if (j.angesagterWeis.at(s) == 0) continue;
        const int v =
            art == 5 ? rnd::random(100) : weisSchluessel(j.weisHand.at(s), art, j.trumpf, ansagePosition(s));
        j.weisVergleich.at(s) = v;
        groesster = std::max(groesster, v);
        sagen(vergleichText(s, art), s);
    }
    // Every seat below the best key of this kind drops out, and the tie count falls with it.
    for (int x = 1; x <= 4; ++x)
        if (j.angesagterWeis.at(x) != 0 && j.weisVergleich.at(x) < groesster) {
            j.angesagterWeis.at(x) = 0;
            j.weisVergleich.at(x) = 0;
            j.weisGleichAnzahl -= 1;
        }
    // While two or more seats stay tied, the next frame tries the next kind, up to kind 6.
    if (j.weisGleichAnzahl >= 2 && art < 6) {
        j.weisSchritt += 1;
        return;
    }
    // After kind 6 with a tie still standing, the highest-numbered remaining seat wins; after a
    // deciding kind, it is the only seat left.
    int letzter = 0;
    for (int x = 1; x <= 4; ++x)
        if (j.angesagterWeis.at(x) != 0) letzter = x;
    j.weisGleichAnzahl = 1;
    j.weisSieger = letzter;
    g.aktSpieler = letzter;
    sagen("Hat Vorrang", letzter);
    j.weisSchritt = 10;
}

void weisPhase(TCG& g) {
    TJass& j = g.jass;
    const int seat = g.aktSpieler;
    // Steps below 10 are the comparison; from 10 on, the winner and then its partner show their
    // Weis.
    if (j.weisSchritt < 10) {
        weisVergleichen(g);
        return;
    }
    switch (j.weisSchritt) {
        case 10: {
            // The shown cards are removed from the seat's hand copy, so the same cards cannot be
            // offered again at step 30.
            sagen(weisZeigeText(j.weisHand.at(seat)), seat);
            hand& kopie = j.handKopien.at(seat);
            const hand& w = j.weisHand.at(seat);
            hand rest{};
            for (int i = 1; i <= kopie.anz; ++i)
                if (!enthalten(w, kopie.at(i))) rest.at(++rest.anz) = kopie.at(i);
            kopie = rest;
            j.weisSchritt = 20;
            return;
        }
        case 20:
            sagen("+" + std::to_string(j.angesagterWeis.at(seat)) + " Punkte", seat);
            // The points go to weisOffen, the open Weis, rather than to weisPunkte.
            j.weisOffen.at(seat) += j.angesagterWeis.at(seat);
            j.weisSchritt = 30;
            return;
        case 30:
            // With the highest reset to 0, weisAngebot offers every further Weis of the seat.
            // Because fluss1 is kWeisVergleich here, the buttons list the cards instead of the
            // value.
            j.hoechsterWeis = 0;
            weisAngebot();
            if (j.weisAnzahl == 0) {
                j.weisSchritt = 98;
                return;
            }
            j.weisSchritt = 31;
            fragen(g, 114);
            return;
        case 31: {
            const Aktion a = nehmen(g);
            // Button 0 ends this seat's showing. An offered value shows again from step 10, and
            // any other answer offers again.
            if (a.art == central::kKnopf && a.wert == 0) {
                j.weisSchritt = 98;
            } else if (a.art == central::kKnopf && angeboten(a.wert)) {
                j.angesagterWeis.at(seat) = a.wert;
                weisSuchen(j.handKopien.at(seat), a.wert, j.trumpf, j.weisHand.at(seat));
                j.weisSchritt = 10;
            } else {
                j.weisSchritt = 30;
            }
            return;
        }
        case 98:
            // The winner hands over to its partner, who may show Weis too. When the partner
            // reaches 98 it is not the winner, so the phase ends.
            if (seat == j.weisSieger) {
                g.aktSpieler = partner(seat);
                j.weisSchritt = 30;
            } else {
                j.weisSchritt = 99;
            }
            return;
        default:
            // With the tie count back at 0, kStichVoll no longer enters the comparison and goes on
            // to stichEnde.
            j.weisGleichAnzahl = 0;
            j.weisAnzahl = 0;
            g.phase.fluss1 = 0;
            g.antwort.warten = kStichVoll;  // on with the end of the first trick
            return;
    }
}

// ---------------------------------------------------------------------------------------------
// Tricks

void karteSpielen(TCG& g, int seat, int slot) {
    TJass& j = g.jass;
    const karte k = st(seat).at(slot).c;
    j.gespielteKarte = k;
    // Stöck is checked while the played card is still in the hand, against the other card of the
    // pair.
    stoeckPruefen(seat, k);
    // The ranking of the next trick goes into the second table.
    ordnungSchreiben(stichOrdnung(j.trumpf, j.stichZahl + 1), true);
    j.kartenHoehe = 0.5f * static_cast<float>(j.stichPosition);
    const int neu = glu::playcard(seat, slot, 12, 0);
    if (neu >= 1) central::bewegungAbwarten(cg, seat, neu);
    g.phase.schritt = 3;
    g.antwort.warten = kImFlug;
    // The seat is stored in the card's nr field: stichBeste names the winner from it, and
    // spielLaden places the thrown cards by it.
    karte mitSitz = k;
    mitSitz.nr = static_cast<uint16_t>(seat);
    if (j.stich.anz < kHandMax) j.stich.at(++j.stich.anz) = mitSitz;
}

void stichEnde(TCG& g) {
    TJass& j = g.jass;
    // stichBeste returns the best card of the trick; its nr, clamped to 1..4, is the winner.
    const int gewinner = std::clamp<int>(stichBeste(j.stich, j.trumpf, aktuelleOrdnung()).nr, 1, 4);
    j.stichGewinner = gewinner;
    g.aktSpieler = gewinner;
    // When stichEndeBuchen returns true, the round ends at once; otherwise the trick's cards are
    // collected first.
    if (stichEndeBuchen())
        g.phase.schritt = kRundeVorbei;
    else
        g.antwort.warten = kEingesammelt;
}

void rundeBeenden(TCG& g) {
    g_ergebnis = rundenErgebnis();
    g.antwort.art = kNichts;
    // The table may start the next round itself (the developer's unattended run): the end phase
    // is set before, never over the new round's start.
    g.phase.nr = kEnde;
    spielliste::punkteTabelle(g, g_ergebnis, false);
}

void spielen(TCG& g) {
    TJass& j = g.jass;
    // While the Weis are compared and shown, this step belongs to weisPhase alone.
    if (g.phase.fluss1 == kWeisVergleich) {
        weisPhase(g);
        return;
    }
    if (g.phase.schritt == kRundeVorbei) {
        rundeBeenden(g);
        return;
    }
    const int seat = g.aktSpieler;
    switch (g.antwort.warten) {
        case kFragen:
            // Each time a seat is asked, the current ranking goes into the main table and the
            // legal cards are computed fresh. Only the first trick offers Weis, with question 113;
            // the others use question 47.
            slalomReihenfolge(false);
            spielbareBerechnen();
            if (j.stichZahl == 0) {
                weisAngebot();
                fragen(g, 113);
            } else {
                fragen(g, 47);
            }
            g.phase.schritt = 2;
            return;
        case kBeantwortet: {
            const Aktion a = nehmen(g);
            // A Weis button counts only in the first trick, as an answer to question 113 or 115,
            // and only with an offered value above 0; the same seat is then asked for its card.
            if (a.art == central::kKnopf && (a.frage == 113 || a.frage == 115) && j.stichZahl == 0 &&
                angeboten(a.wert) && a.wert > 0) {
                ansagen(g, seat, a.wert);
                fragen(g, 47);
                return;
            }
            const int slot = a.art == central::kKarte ? a.wert : 0;
            // A card counts only if its slot is within the seat's stack and the card is among the
            // legal cards computed when the seat was asked.
            if (slot >= 1 && slot <= anz(seat) && enthalten(j.spielbareKarten, st(seat).at(slot).c)) {
                karteSpielen(g, seat, slot);
                return;
            }
            // Not a card of this trick: the seat is asked again (and a Weis already announced stays).
            g.antwort.warten = kFragen;
            // With a Weis already announced, question 47 is asked at once, so no second Weis offer
            // appears.
            if (j.angesagterWeis.at(seat) != 0) {
                spielbareBerechnen();
                fragen(g, 47);
            }
            return;
        }
        case kImFlug:
            // After the fourth card, the trick is full; otherwise the next seat back in play order
            // is asked.
            if (j.stichPosition >= 4) {
                panel::text(seat, "");  // the trick is full: the last seat's words go
                g.antwort.warten = kStichVoll;
                return;
            }
            g.aktSpieler = sitzZurueck(seat, 1);
            j.stichPosition += 1;
            g.antwort.warten = kFragen;
            g.phase.schritt = 1;
            return;
        case kStichVoll:
            // In the first trick, any announced Weis is compared before the trick is booked; the
            // comparison's last step returns here.
            if (j.weisGleichAnzahl > 0 && j.stichZahl == 0) {
                j.weisSchritt = 0;
                g.phase.schritt = 0;
                g.phase.fluss1 = kWeisVergleich;
                return;
            }
            stichEnde(g);
            return;
        case kEingesammelt:
        default: {
            // The top card of the trick moves to the winner's pile (winner + 6), one card per
            // frame until the trick is empty.
            if (anz(12) > 0) {
                const int slot = anz(12);
                if (glu::movecardrecord(12, slot, j.stichGewinner + 6, anz(j.stichGewinner + 6) + 1, 1, 2, 14,
                                        0, 0))
                    cg.bewegungWarten.aktiv = 1;
                return;
            }
            // The next trick begins at position 1, led by the winner, who is already on turn since
            // stichEnde.
            j.stichZahl += 1;
            j.stich = hand{};
            j.stichPosition = 1;
            g.antwort.warten = kFragen;
            g.phase.schritt = 1;
            // Four empty hands mean the last trick has just been collected.
            if (anz(1) == 0 && anz(2) == 0 && anz(3) == 0 && anz(4) == 0) {
                // The ninth trick: its 5 points come without a further goal test.
                j.letzterStich = j.stichGewinner;
                j.letzterStichBonus.at(j.stichGewinner) += 5;
                g.phase.schritt = kRundeVorbei;
            }
            return;
        }
    }
}

}  // namespace

// The UTF-8 text is converted with text::w before gtool::sagen speaks it.
void sagen(const std::string& utf8, int seat) { gtool::sagen(text::w(utf8), seat, 0, false); }

// ---------------------------------------------------------------------------------------------

hand stapelHand(int stack) {
    // Empty slots (value 0) are skipped, and at most kHandMax cards are taken.
    hand h{};
    const TSpieler& s = st(stack);
    for (int i = 1; i <= s.anz && i <= kHandMax; ++i)
        if (s.at(i).c.t != 0) h.at(++h.anz) = s.at(i).c;
    return h;
}

void stoeckPruefen(int seat, const karte& k) {
    // Applies only with the Stöck option on, to a queen or king of suit 1..4 played from seat
    // 1..4.
    if (!cg.jass.mitStoecken || (k.t != kDame && k.t != kKoenig) || k.f < 1 || k.f > 4 || seat < 1 ||
        seat > 4)
        return;
    const karte anderer{static_cast<uint8_t>(k.t == kDame ? kKoenig : kDame), k.f, 0};
    int32_t& status = cg.jass.stoeckStatus[seat - 1][k.f - 1];
    // Playing one card of the pair while the other is still held sets the status to 1. Playing the
    // second later, with status 1, books 20 open points once and sets status 2. The status is kept
    // per seat and per suit.
    if (enthalten(stapelHand(seat), anderer)) {
        status = 1;
    } else if (status == 1) {
        cg.jass.stoeckOffen.at(seat) = 20;
        status = 2;
        sagen("Stöck", seat);
    }
}

std::string stapelPunkteText(int stack) {
    // Stacks outside 1..20 give an empty text.
    if (stack < 1 || stack > 20) return "";
    return text::fromInt(handPunkte(stapelHand(stack), cg.jass.trumpf));
}

int sitzZurueck(int seat, int n) {
    // Seat -1 stands for the seat on turn. Each step goes back one seat and wraps 1 to 4, so
    // sitzZurueck(1, 2) is 3; the clamp also keeps a result 1..4 when n is 0.
    int s = seat == -1 ? cg.aktSpieler : seat;
    for (int i = 0; i < n; ++i) s = s <= 1 ? 4 : s - 1;
    return std::clamp(s, 1, 4);
}

int sitzVor(int seat, int n) {
    // Goes forward and wraps 4 to 1, so sitzVor(3, 2) is 1.
    int s = seat == -1 ? cg.aktSpieler : seat;
    for (int i = 0; i < n; ++i) s = s >= 4 ? 1 : s + 1;
    return std::clamp(s, 1, 4);
}

// The partner sits two seats on (1 with 3, 2 with 4), matching team 1 for seats 1 and 3 and team 2
// for seats 2 and 4.
int partner(int seat) { return sitzVor(seat, 2); }
int team(int seat) { return seat == 1 || seat == 3 ? 1 : 2; }

void kartenwerteSetzen(bool undenufe, bool zweiteTabelle, bool ohneTrumpf) {
    ordnungSchreiben(ordnung(undenufe, ohneTrumpf ? 0 : trumpfFarbe()), zweiteTabelle);
}

void slalomReihenfolge(bool zweiteTabelle) { ordnungSchreiben(aktuelleOrdnung(), zweiteTabelle); }

void trumpfSetzen(int code) {
    // Plain Slalom is stored as Slalom Obenabe.
    cg.jass.trumpf = code == kSlalom ? kSlalomObenabe : code;
    ordnungSchreiben(ordnungFuer(cg.jass.trumpf), false);
    menschSortieren(ordnungFuer(cg.jass.trumpf));
}

void vorschau(int code) {
    // Only the order of the human's hand follows the hovered button; the trump stays unchosen.
    menschSortieren(ordnungFuer(code == kSlalom ? kSlalomObenabe : code));
}

void weisAngebot() {
    TJass& j = cg.jass;
    j.weisAnzahl = 0;
    const int seat = cg.aktSpieler;
    if (!j.mitWeisen || seat < 1 || seat > 4) return;
    // Offers are made from the highest value down. Values below the highest announced so far are
    // skipped, so an announcement can only match or beat it, and at most 8 offers are made.
    for (int wert : {200, 150, 100, 50, 20}) {
        if (wert < j.hoechsterWeis || j.weisAnzahl >= 8) continue;
        hand w;
        weisSuchen(j.handKopien.at(seat), wert, j.trumpf, w);
        if (w.anz == 0) continue;
        std::string t = "!";
        if (cg.phase.fluss1 == kWeisVergleich) {
            for (int i = 1; i <= w.anz; ++i) {
                std::string k;
                gtool::kartenKuerzel(w.at(i), k);
                t += (i > 1 ? "," : "") + k;
            }
        } else {
            t += std::to_string(wert);
        }
        // Each offer is "!" followed by the value, or by the cards while the Weis are being shown.
        j.weisEintraege[j.weisAnzahl].text = t;
        j.weisEintraege[j.weisAnzahl].wert = wert;
        ++j.weisAnzahl;
    }
}

std::string weisZeigeText(const hand& w) {
    if (w.anz == 4 && w.at(1).t == w.at(2).t && w.at(2).t == w.at(3).t && w.at(3).t == w.at(4).t) {
        switch (w.at(1).t) {
            case kBube:
                return "Vier Buben";
            case kNeun:
                return "Vier Neunen";
            case kZehn:
                return "Vier Zehner";
            case kAss:
                return "Vier Asse";
            case kKoenig:
                return "Vier Könige";
            case kDame:
                return "Vier Damen";
            case kSechs:
                return "Vier Sechser";
            default:
                break;
        }
    }
    std::string t = weisName(w.anz);
    for (int i = 1; i <= w.anz; ++i) {
        std::string k;
        gtool::kartenKuerzel(w.at(i), k);
        t += " " + text::toUtf8(k);
    }
    return t;
}

std::string spieltypName(int code) {
    if (code >= 1 && code <= 4) {
        // Suit names come from the dialog's farbName when it is set and gives a non-empty name,
        // and from gtool otherwise.
        const std::string f = entscheidung::fragen.farbName ? entscheidung::fragen.farbName(code) : "";
        return f.empty() ? gtool::farbName(code) : f;
    }
    switch (code) {
        case kObenabe:
            return "Obenabe";
        case kUndenufe:
            return "Undenufe";
        case kSlalom:
            return "Slalom";
        case kSlalomObenabe:
            return "Slalom Obenabe";
        case kSlalomUndenufe:
            return "Slalom Undenufe";
        default:
            return "";
    }
}

bool rundeVorbei(const TCG& g) { return g.spielId == spiele::kJass && g.phase.nr == kEnde; }
const TGameResult& letztesErgebnis() { return g_ergebnis; }

void neuesSpiel(bool frisch) {
    // The options are read only for a fresh series. A following deal keeps them and moves the
    // dealer.
    if (frisch) optionenLesen();
    central::neuesSpielAllgemein(cg);
    // Stacks 1..20 and their twins are emptied before the deck is laid, so no card from the last
    // round remains.
    for (int s = 1; s <= 20; ++s) glu::spieler[s - 1].anz = 0;
    for (int s = 1; s <= 20; ++s) glu::spielerZwilling[s - 1].anz = 0;
    cg.ablauf.anzSpieler = 4;
    TJass& j = cg.jass;
    for (int s = 1; s <= 4; ++s) {
        j.stichPunkte.at(s) = j.weisPunkte.at(s) = j.stoeckPunkte.at(s) = 0;
        j.weisOffen.at(s) = j.stoeckOffen.at(s) = j.letzterStichBonus.at(s) = 0;
        j.angesagterWeis.at(s) = j.weisVergleich.at(s) = 0;
        j.weisHand.at(s) = hand{};
        j.handKopien.at(s) = hand{};
        for (int f = 0; f < 4; ++f) j.stoeckStatus[s - 1][f] = 0;
    }
    for (int t = 1; t <= 2; ++t) j.teamNotizen.at(t) = TJassNotizen{};
    j.hoechsterWeis = 0;
    j.weisGleichAnzahl = 0;
    j.weisSchritt = 0;
    j.weisSieger = 0;
    j.weisAnzahl = 0;
    j.trumpf = kKeinTrumpf;
    j.stichZahl = 0;
    j.stichPosition = 1;
    j.stichGewinner = 0;
    j.letzterStich = 0;
    j.stich = hand{};
    j.spielbareKarten = hand{};
    j.handAmZug = hand{};
    ordnungSchreiben(ordnung(false, 0), false);
    // The deck: nine values in each suit onto the talon, shuffled.
    TSpieler& talon = st(11);
    int n = 0;
    // Four suits times nine values give the 36 cards the deal needs (12 steps of three).
    for (uint8_t f = 1; f <= 4; ++f)
        for (uint8_t t : {1, 2, 3, 4, 5, 6, 7, 8, 13}) glu::karteEinlegen(talon.at(++n), karte{t, f, 0});
    talon.anz = n;
    gtool::stapelMischen(11);
    if (frisch)
        cg.geber = j.ersterGeber >= 1 && j.ersterGeber <= 4 ? j.ersterGeber : 1 + rnd::random(4);
    else
        cg.geber = sitzZurueck(std::clamp<int>(cg.geber, 1, 4), 1);
    cg.aktSpieler = cg.geber;
    cg.phase.schritt = 0;
    cg.phase.fluss1 = 0;
    cg.phase.fluss2 = 0;
    cg.phase.fluss3 = 0;
    cg.antwort.art = kNichts;
    cg.antwort.warten = 0;
}

void spielSchritt(TCG& g) {
    // kStart only switches to the deal; kEnde and unknown phases do nothing, and the display is
    // refreshed every frame either way.
    switch (g.phase.nr) {
        case kStart:
            g.phase.nr = kGeben;
            g.phase.schritt = 0;
            g.phase.fluss1 = 0;
            break;
        case kGeben:
            geben(g);
            break;
        case kTrumpfWahl:
            trumpfWahl(g);
            break;
        case kSpiel:
            spielen(g);
            break;
        default:
            break;
    }
    anzeigeAktualisieren();
}

namespace {

// Takes the card out of whichever stack holds it and lays it on top of the target, at once.
void karteUmlegen(const karte& k, int ziel) {
    // Only the seats, the trick piles, the talon and the trick are searched; a card found nowhere
    // moves nothing.
    for (int s : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12}) {
        if (s == ziel) continue;
        TSpieler& x = st(s);
        for (int i = 1; i <= x.anz; ++i) {
            if (!gleich(x.at(i).c, k)) continue;
            const TKartenSlot slot = x.at(i);
            // The slots above the card move down one place, so the stack stays without gaps. The
            // moved card keeps its slot data but loses any movement.
            for (int j = i; j < x.anz; ++j) x.at(j) = x.at(j + 1);
            x.anz -= 1;
            TSpieler& z = st(ziel);
            z.anz += 1;
            z.at(z.anz) = slot;
            z.at(z.anz).bewegung = TBewegung{};
            return;
        }
    }
}

}  // namespace

namespace felder {

// The steps each phase of the flow sets. Phase 0 never reads its step; the deal counts up to 12
// packets; the trump choice asks the Vorhand (0) and, after a push, the partner (1).
constexpr blockpruefung::Schritte kSchritte[] = {
    {kStart, INT32_MIN, INT32_MAX},
    {kGeben, 0, 12},
    {kTrumpfWahl, 0, 1},
    {kSpiel, 0, 3},
    {kSpiel, kRundeVorbei, kRundeVorbei},
    {kEnde, kRundeVorbei, kRundeVorbei},
};

using namespace blockpruefung;
// The values the trump field may hold; kKeinTrumpf stands for a trump not yet chosen.
constexpr int32_t kTruempfe[] = {kKeinTrumpf,    0, 1, 2, 3, 4, kObenabe, kUndenufe, kSlalom, kSlalomObenabe,
                                 kSlalomUndenufe};
// The comparison of equal Weis runs kinds 1..5, then shows (10, 20), offers further Weis (30, 31),
// hands over to the partner (98) and ends (99).
constexpr int32_t kWeisSchritte[] = {0, 1, 2, 3, 4, 5, 10, 20, 30, 31, 98, 99};

constexpr Feld kWeisEintrag[] = {
    BP_FELD(TJassWeisEintrag, text, kurztext("Weis-Text")),
    BP_FELD(TJassWeisEintrag, wert, beliebig()),
};
constexpr Tabelle kWeisEintragTabelle = tabelle("TJassWeisEintrag", sizeof(TJassWeisEintrag), kWeisEintrag);
constexpr Feld kNotizen[] = {
    BP_FELD(TJassNotizen, anzahl, zahl(0, 3, "Notizen")),
    BP_FELD(TJassNotizen, text, kurztext("Notiz")),
};
constexpr Tabelle kNotizenTabelle = tabelle("TJassNotizen", sizeof(TJassNotizen), kNotizen);

#define F(m, regel) BP_FELD(TJass, m, regel)
// The checks each TJass field must pass when the game state is tested or loaded.
constexpr Feld kFelder[] = {
    F(rundenLimit, beliebig()),
    F(punkteLimit, beliebig()),
    F(ersterGeber, beliebig()),
    F(mitWeisen, schalter()),
    F(mitStoecken, schalter()),
    F(obenabe, schalter()),
    F(undenufe, schalter()),
    F(slalom, schalter()),
    F(frei1, frei()),
    F(reihenfolge, zahl(1, 3, "Reihenfolge")),
    F(trumpf, werte(kTruempfe, "Trumpf")),
    F(vorhand, sitz(0, "Vorhand")),
    F(stichPosition, zahl(1, 4, "Stichposition")),
    F(stichZahl, zahl(0, 9, "Stichzahl")),
    F(stichGewinner, sitz(0, "Stichgewinner")),
    F(letzterStich, sitz(0, "letzter Stich")),
    F(gespielteKarte, karten(kSechs, "gespielte Karte")),
    F(kartenHoehe, beliebig()),
    // A round's points and Weis values: each raised a few times per round, never near overflow.
    F(angesagterWeis, zahl(0, kZaehlerMax, "Weis")),
    F(weisVergleich, beliebig()),
    F(weisOffen, zahl(0, kZaehlerMax, "offener Weis")),
    F(stoeckOffen, zahl(0, kZaehlerMax, "offene Stöck")),
    F(stichPunkte, zahl(0, kZaehlerMax, "Stichpunkte")),
    F(weisPunkte, zahl(0, kZaehlerMax, "Weispunkte")),
    F(stoeckPunkte, zahl(0, kZaehlerMax, "Stöckpunkte")),
    F(letzterStichBonus, zahl(0, kZaehlerMax, "Bonus letzter Stich")),
    F(stoeckStatus, zahl(0, 2, "Stöck")),
    F(hoechsterWeis, zahl(0, kZaehlerMax, "höchster Weis")),
    F(weisGleichAnzahl, zahl(0, 4, "gleiche Weis")),
    F(weisSieger, sitz(0, "Weis-Sieger")),
    F(weisSchritt, werte(kWeisSchritte, "Weis-Schritt")),
    F(weisAnzahl, zahl(0, 8, "Weis")),
    F(spielbareKarten, einmal(karten(kSechs, "spielbare Karten"))),
    F(handAmZug, einmal(karten(kSechs, "Hand am Zug"))),
    F(stich, einmal(kartenBis(kSechs, 4, "Stich"))),
    F(handKopien, einmal(karten(kSechs, "Blatt"))),
    F(weisHand, einmal(karten(kSechs, "Weis"))),
    F(weisEintraege, satz(kWeisEintragTabelle, "Weis-Knopf")),
    F(teamNotizen, satz(kNotizenTabelle, "Notizen")),
    F(bereich, frei()),
};
#undef F
// The TJass table is checked at the jass offset of TCG, as kBlock declares.
constexpr Tabelle kTabelle = tabelle("TJass", sizeof(TJass), kFelder);

void beziehungen(Befund& b, const TCG& g) {
    const TJass& j = g.jass;
    // The seats tied at the highest Weis are seats that announced one: the comparison hands the
    // turn to the last of them.
    int angesagt = 0;
    // The tie count may not exceed the number of seats that announced a Weis.
    for (int s = 1; s <= 4; ++s) angesagt += j.angesagterWeis.at(s) != 0;
    b.zahl(j.weisGleichAnzahl, 0, angesagt, "gleiche Weis");
    // Play starts once the trump is chosen, and the round's count needs it to the end.
    if ((g.phase.nr == kSpiel || g.phase.nr == kEnde) && j.trumpf == kKeinTrumpf)
        b.zahlInPhase(j.trumpf, 0, kSlalomUndenufe, "Trumpf", g);
}

// Each card of the deck is present once.
int deck(const TCG&, const karte& k) { return imDeck(k) ? 1 : 0; }
// Nine cards a hand, four to a trick; a seat's trick pile may take every card.
// The start lays all 36 cards on the talon and the deal gives from there: before its first step
// no hand holds a card, and until play no card lies on a trick or a trick pile. A load of the
// deal lays the hands back on the talon, but what lies elsewhere would be missing from it.
Stapelregel stapel(const TCG& g, int s) {
    // A hand holds up to 9 cards. The trick piles and the trick are tied to the state after the
    // deal.
    if (s >= 1 && s <= 4) return gegeben(g, bis(9));
    if (s >= 7 && s <= 10) return nachDemGeben(g, bis(36));
    if (s == 11) return bis(36);
    if (s == 12) return nachDemGeben(g, bis(4));
    // Stack 14 is declared a copy, and every other stack is unused.
    if (s == 14) return kopie();
    return unbenutzt(g, s, true);
}
// Three cards to a seat a step, twelve steps.
int ausgeteilt(const TCG& g) { return proSchritt(g, 3, 12); }
constexpr Tisch kTischregel = {deck, stapel, ausgeteilt};

// Four seats exactly; the only flow value besides 0 is the Weis comparison.
const Block kBlock = {{.spielerMin = 4,
                       .spielerMax = 4,
                       .phaseMax = kTrumpfWahl,
                       .amZugMax = 4,
                       .geberMin = 1,
                       .schritte = kSchritte,
                       .anzSchritte = std::size(kSchritte),
                       // 0, or the comparison of the Weis.
                       .fluss = {{0, kWeisVergleich}, {}, {}},
                       .tisch = &kTischregel},
                      offsetof(TCG, jass),
                      &kTabelle,
                      beziehungen};

}  // namespace felder

void spielLaden() {
    // Pending movements are dropped first, so every card is placed from the stored state alone.
    glu::bewegungenVerwerfen();
    // A card still flying when the game was saved lies where the flow has booked it, at the end of
    // its flight: a deal goes on from its saved step.
    if (cg.phase.nr == kSpiel)
        for (int i = 1; i <= cg.jass.stich.anz; ++i) {
            bool liegt = false;
            // A trick card missing from stack 12 is taken from wherever it lies and laid on top
            // there.
            for (int j = 1; j <= anz(12); ++j) liegt = liegt || gleich(st(12).at(j).c, cg.jass.stich.at(i));
            if (!liegt) karteUmlegen(cg.jass.stich.at(i), 12);
        }
    central::tischWiederherstellen(cg);
    cg.ablauf.anzSpieler = 4;
    // The main ranking is rebuilt: top-down without trump, then the current trick's ranking once
    // trump is chosen.
    ordnungSchreiben(ordnung(false, 0), false);
    if (cg.jass.trumpf != kKeinTrumpf) slalomReihenfolge(false);
    for (int i = 1; i <= cg.jass.stich.anz && i <= anz(12); ++i) {
        if (glu::keptthrow(i)) continue;
        const int seat = std::clamp<int>(cg.jass.stich.at(i).nr, 1, 4);
        glu::throwposition(seat, 1, st(12).at(i));
        // Each thrown card lies half a unit above the one before: card 1 at -96.5, card 4 at -95.
        st(12).at(i).z = static_cast<float>(i) * 0.5f - 97.0f;
    }
    if (cg.phase.nr == kSpiel) spielbareBerechnen();
    for (int s = 1; s <= 4; ++s) {
        int32_t& k = cg.sitzEinstellungen.at(s).staerke;
        // A seat strength outside 1..6 is set to 4.
        if (k < 1 || k > 6) k = 4;
    }
    anzeigeAktualisieren();
}

// ---------------------------------------------------------------------------------------------
// Hooks of the table engine and the decision dialogs

namespace {

bool spielbarHook(const TKartenSlot& slot) {
    // Outside play no card is clickable; in play, only the cards among the legal cards computed
    // for the seat on turn are.
    if (cg.phase.nr != kSpiel) return false;
    return enthalten(cg.jass.spielbareKarten, slot.c);
}

bool passtAufHook(const karte& k, const karte& aus, int) {
    if (cg.phase.nr != kSpiel) return false;
    hand stich = cg.jass.stich;
    // On an empty trick, a given lead card `aus` is treated as the card led.
    if (stich.anz == 0 && aus.t != 0) stich.at(++stich.anz) = aus;
    return regelPruefen(k, cg.jass.handAmZug, stich, cg.jass.trumpf, aktuelleOrdnung());
}

entscheidung::JassLage lage(int) {
    // The dialog's view: which extra trump kinds are allowed, and up to 8 Weis buttons with their
    // texts and values.
    entscheidung::JassLage l;
    l.obenabe = cg.jass.obenabe != 0;
    l.undenufe = cg.jass.undenufe != 0;
    l.slalom = cg.jass.slalom != 0;
    l.weisAnzahl = std::clamp<int>(cg.jass.weisAnzahl, 0, 8);
    for (int i = 0; i < l.weisAnzahl; ++i) {
        l.weisText[i] = cg.jass.weisEintraege[i].text.str();
        l.weisCode[i] = cg.jass.weisEintraege[i].wert;
    }
    return l;
}

}  // namespace

void anmelden() {
    // Registers the flow, the computer seat's tick, the new-deal, load and text functions, and the
    // field tables, and installs the table hooks and dialog callbacks for Jass.
    spiele::Eintrag e;
    e.spielSchritt = spielSchritt;
    e.kiTick = jasski::kiTick;
    e.neuesSpiel = neuesSpiel;
    e.block = &felder::kBlock;
    e.spielLaden = spielLaden;
    e.highscoreText = highscoreText;
    e.partieEnde = partieEnde;
    e.limitText = limitText;
    e.abrechnungText = abrechnungText;
    spiele::anmelden(spiele::kJass, e);
    tischhooks::Tabelle& t = tischhooks::tab();
    t.spielbar[spiele::kJass] = spielbarHook;
    t.passtAuf[spiele::kJass] = passtAufHook;
    entscheidung::fragen.jass = lage;
    entscheidung::fragen.handVon = glu::handVonSitz;
}

}  // namespace jass
