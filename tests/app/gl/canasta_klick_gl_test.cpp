// Canasta played by clicking in the real program under Xvfb: the cards of a first meld are raised
// by clicking them, "!Melden" lights up and lays them; after taking the discard pile its top card
// is laid the same way, and "!Fertig" with one raised card ends the turn.
#include <gtest/gtest.h>

#include <vector>

#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/rummy_shedding/canasta.h"
#include "table/glu.h"

namespace {

// Value codes of the 52-card deck: 5 Dame, 8 Ass; 9 Zwei and 14 Joker are wild, 10 the Drei.
constexpr int kDame = 5, kAss = 8;
constexpr int kZiehen = 81, kMelden = 82, kFertig = 37;

TSpieler& st(int s) { return glu::spieler[s - 1]; }

bool natuerlich(const karte& k) { return k.t != 9 && k.t != 10 && k.t != 14; }

// The human's slots holding value `wert`, raised or not as asked.
std::vector<int> slots(int wert, bool gehoben) {
    std::vector<int> r;
    const TSpieler& h = st(1);
    for (int i = 1; i <= h.anz; ++i)
        if (h.at(i).c.t == wert && glapp::gehoben(h.at(i).bewegung) == gehoben) r.push_back(i);
    return r;
}

// Clicks `n` not yet raised cards of value `wert` in the hand, first the one of suit `farbe`
// (0: any).
void hebe(glapp::Tglapp& app, int wert, int n, int farbe) {
    for (int k = 0; k < n; ++k) {
        const std::vector<int> frei = slots(wert, false);
        ASSERT_FALSE(frei.empty()) << "no card of value " << wert << " left to raise";
        int slot = frei.front();
        for (int i : frei)
            if (k == 0 && st(1).at(i).c.f == farbe) slot = i;
        ASSERT_TRUE(tisch_klick::karteKlicken(app, slot)) << "slot " << slot;
    }
    EXPECT_EQ(static_cast<int>(slots(wert, true).size()), n);
}

// Raises the cards of a meld by clicking them, then lays it with "!Melden".
void meldenPerKlick(glapp::Tglapp& app, int wert, int n, int farbe = 0) {
    const int tisch = st(12).anz, hand = st(1).anz;
    hebe(app, wert, n, farbe);
    ASSERT_TRUE(central::knopfFrei(::cg, kMelden))
        << "\"!Melden\" stays grey for " << n << " cards of " << wert;
    ASSERT_TRUE(tisch_klick::knopfKlicken(app, kMelden));
    ASSERT_TRUE(tisch_klick::bisFrage(app, kMelden))
        << "the meld dialog did not come back, " << tisch_klick::zustand();
    EXPECT_EQ(st(12).anz, tisch + n) << "the meld was not laid";
    EXPECT_EQ(st(1).anz, hand - n);
    EXPECT_TRUE(canasta::hatMeldungWert(1, wert));
}

// Ends the turn: one card raised by a click and "!Fertig"; it goes onto the discard pile.
void fertigPerKlick(glapp::Tglapp& app) {
    ASSERT_TRUE(central::knopfFrei(::cg, kFertig)) << "\"!Fertig\" is withheld";
    const int ablage = st(13).anz;
    int slot = 0;
    for (int i = 1; i <= st(1).anz && !slot; ++i)
        if (natuerlich(st(1).at(i).c)) slot = i;
    ASSERT_NE(slot, 0);
    ASSERT_TRUE(tisch_klick::karteKlicken(app, slot));
    ASSERT_TRUE(tisch_klick::knopfKlicken(app, kFertig));
    ASSERT_TRUE(programm_gl::laufenBis(
        app, [] { return ::cg.aktSpieler != 1 && glu::zugliste.anz == 0; }, 500))
        << "the turn did not end";
    EXPECT_EQ(st(13).anz, ablage + 1);
}

}  // namespace

TEST(CanastaKlick, FirstMeldByClickingItsCardsThenFertig) {
    tisch_klick::gestartet(spiele::kCanasta, [](glapp::Tglapp& app) {
        ASSERT_TRUE(tisch_klick::bisFrage(app, kZiehen));
        // three Asse in the hand: 60 points, above the first meld's minimum of a fresh match
        std::vector<std::pair<int, int>> fest;
        for (int i = 1; i <= 3; ++i) {
            ASSERT_TRUE(tisch_klick::einsetzen(1, i, kAss, fest));
            fest.emplace_back(1, i);
        }
        ASSERT_TRUE(tisch_klick::stapelKlicken(app, 11)) << "the talon could not be clicked";
        ASSERT_TRUE(tisch_klick::bisFrage(app, kMelden)) << tisch_klick::zustand();
        meldenPerKlick(app, kAss, 3);
        fertigPerKlick(app);
    });
}

TEST(CanastaKlick, TheTakenPilesCardIsLaidByClickingThenFertig) {
    tisch_klick::gestartet(spiele::kCanasta, [](glapp::Tglapp& app) {
        ASSERT_TRUE(tisch_klick::bisFrage(app, kZiehen));
        TCanasta& c = ::cg.canasta;
        // An unfrozen pile under a Dame, two Damen and three Asse in the hand: the pile may be
        // taken, and its Dame must be laid.
        std::vector<std::pair<int, int>> fest;
        ASSERT_GE(st(13).anz, 1);
        ASSERT_TRUE(tisch_klick::einsetzen(13, st(13).anz, kDame, fest));
        fest.emplace_back(13, st(13).anz);
        for (int i = 1; i < st(13).anz; ++i)
            if (!natuerlich(st(13).at(i).c)) {
                for (int j = st(11).anz; j >= 1; --j)
                    if (natuerlich(st(11).at(j).c) && st(11).at(j).c.t != kDame) {
                        std::swap(st(11).at(j).c, st(13).at(i).c);
                        break;
                    }
            }
        glu::stapelZuHand(st(11));
        glu::stapelZuHand(st(13));
        for (int i = 1; i <= 5; ++i) {
            ASSERT_TRUE(tisch_klick::einsetzen(1, i, i <= 2 ? kDame : kAss, fest));
            fest.emplace_back(1, i);
        }
        // the turn's start as the game works it out, on the hand and pile now dealt
        c.paarAblage = 1;
        canasta::maxzugMitAblage(1, c.maxzug);
        c.maxzugPunkte = c.maxzug.anz > 0 ? c.maxzug.punkte : 0;
        ASSERT_TRUE(canasta::ablageNehmbar());
        ASSERT_EQ(c.ablageModus, 2) << "the pile should be open to the human";
        // and the question asked again on it, with the pile among the stacks it takes
        central::entscheidungAbfragen(::cg, kZiehen);

        ASSERT_TRUE(tisch_klick::stapelKlicken(app, 13)) << "the discard pile could not be clicked";
        ASSERT_TRUE(tisch_klick::bisFrage(app, kMelden)) << tisch_klick::zustand();
        EXPECT_EQ(st(13).anz, 0) << "the pile did not come into the hand";
        EXPECT_GE(static_cast<int>(slots(kDame, false).size()), 3);
        EXPECT_EQ(c.zwangkarte.t, kDame);
        EXPECT_FALSE(central::knopfFrei(::cg, kFertig)) << "\"!Fertig\" before the Dame is laid";
        // the taken Dame itself with two from the hand
        meldenPerKlick(app, kDame, 3, c.zwangkarte.f);
        EXPECT_EQ(c.zwangkarte.t, 0);
        // 30 points so far: the Asse reach the minimum
        meldenPerKlick(app, kAss, 3);
        fertigPerKlick(app);
    });
}
