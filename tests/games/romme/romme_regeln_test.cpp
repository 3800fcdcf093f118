// The meld rules: which melds are valid, what they count, the circular value order and the
// order a raised selection is laid in. Expected values are counted by hand from the rules.
#include "games/rummy_shedding/romme_regeln.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "platform/msgsink.h"
#include "romme_karten.h"

namespace {

using namespace romme;

using namespace rommetest;

hand auslage(std::initializer_list<karte> karten) {
    hand h{};
    for (const karte& k : karten) h.at(++h.anz) = k;
    return h;
}

Regeln regeln(bool ecke = false, bool doppelt = false, int minimum = 0, int jokerWert = 20) {
    Regeln r;
    r.ecke = ecke;
    r.doppelteFarben = doppelt;
    r.mindestpunkte = minimum;
    r.jokerWert = jokerWert;
    return r;
}

TEST(RommeOrder, ValuesFollowInACircle) {
    struct Case {
        uint8_t t;
        int next;
        int prev;
    };
    const Case cases[] = {{K, A, D},   {A, Z2, K},   {S10, B, S9}, {S9, S10, S8}, {Z2, Z3, A},
                          {B, D, S10}, {S7, S8, Z6}, {Z6, S7, Z5}, {0, 0, 0},     {J, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.t));
        EXPECT_EQ(nachfolger(c.t), c.next);
        EXPECT_EQ(vorgaenger(c.t), c.prev);
    }
    EXPECT_TRUE(istNachfolger(K, A));
    EXPECT_FALSE(istNachfolger(A, K));
}

TEST(RommeOrder, CardPointsAndRunDistance) {
    const Regeln r = regeln(false, false, 0, 25);
    struct Case {
        uint8_t t;
        int punkte;
    };
    for (const Case c : {Case{A, 11}, Case{S10, 10}, Case{B, 10}, Case{D, 10}, Case{K, 10}, Case{S9, 9},
                         Case{S7, 7}, Case{Z2, 2}, Case{Z6, 6}, Case{J, 25}, Case{0, 0}})
        EXPECT_EQ(kartenWert(kr(c.t), r), c.punkte) << static_cast<int>(c.t);
    // the Ass goes before the 2 only at the start of a run or across the corner
    EXPECT_EQ(getdif(kr(A), kr(Z2), true, r), 1);
    EXPECT_EQ(getdif(kr(A), kr(Z3), true, r), 2);
    EXPECT_EQ(getdif(kr(A), kr(Z2), false, r), -12);
    EXPECT_EQ(getdif(kr(A), kr(Z2), false, regeln(true)), 1);
    EXPECT_EQ(getdif(kr(K), kr(Z2), false, regeln(true)), 2);
    EXPECT_EQ(getdif(kr(D), kr(K), false, r), 1);
    msgsink::Capture meldungen;
    EXPECT_EQ(getdif(karte{0, 1, 0}, kr(Z2), false, r), 0);
    EXPECT_TRUE(meldungen.contains("no valid cards at romme.getdif"));
}

TEST(RommeMelds, RunsSetsAndJokers) {
    struct Case {
        const char* name;
        hand m;
        bool ohne;     // plain rules
        bool ecke;     // "Um die Ecke legen erlauben"
        bool doppelt;  // "Doppelte Farben in Sätzen erlauben"
    };
    const Case cases[] = {
        {"2 3 4", auslage({kr(Z2), kr(Z3), kr(Z4)}), true, true, true},
        {"A 2 3", auslage({kr(A), kr(Z2), kr(Z3)}), true, true, true},
        {"D K A", auslage({kr(D), kr(K), kr(A)}), true, true, true},
        {"K A 2", auslage({kr(K), kr(A), kr(Z2)}), false, true, false},
        {"2 4 3", auslage({kr(Z2), kr(Z4), kr(Z3)}), false, false, false},
        {"2 3 4 of two suits", auslage({kr(Z2), he(Z3), kr(Z4)}), false, false, false},
        {"J 2 3", auslage({joker, kr(Z2), kr(Z3)}), false, false, false},
        {"J 3 4", auslage({joker, kr(Z3), kr(Z4)}), true, true, true},
        {"2 3 J", auslage({kr(Z2), kr(Z3), joker}), true, true, true},
        {"5 J 7", auslage({kr(Z5), joker, kr(S7)}), true, true, true},
        {"5 J J 8", auslage({kr(Z5), joker, joker, kr(S8)}), false, false, false},
        {"A J 3", auslage({kr(A), joker, kr(Z3)}), true, true, true},
        {"K A J of Kreuz", auslage({kr(K), kr(A), joker}), false, true, false},
        {"K A J of Karo", auslage({karte{K, kKaro, 0}, karte{A, kKaro, 0}, joker}), false, true, false},
        {"7 7 7", auslage({kr(S7), karte{S7, kPik, 0}, he(S7)}), true, true, true},
        {"7 7 7 with a suit twice", auslage({kr(S7), kr(S7), he(S7)}), false, false, true},
        {"7 7 7 7 J", auslage({kr(S7), karte{S7, kPik, 0}, he(S7), karte{S7, kKaro, 0}, joker}), false, false,
         true},
        {"7 7 J", auslage({kr(S7), he(S7), joker}), true, true, true},
        {"two cards", auslage({kr(Z2), kr(Z3)}), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isset(c.m, true, false, false, regeln()), c.ohne);
        EXPECT_EQ(isset(c.m, true, false, false, regeln(true)), c.ecke);
        EXPECT_EQ(isset(c.m, true, false, false, regeln(false, true)), c.doppelt);
    }
}

TEST(RommeMelds, FirstMeldMustReachTheMinimumByItself) {
    const Regeln r = regeln(false, false, 40);
    const hand dreissig = auslage({he(S10), he(B), he(D)});
    const hand vierzig = auslage({he(S10), he(B), he(D), he(K)});
    const hand neun = auslage({he(Z2), he(Z3), he(Z4)});
    EXPECT_FALSE(isset(dreissig, false, false, false, r));
    EXPECT_TRUE(isset(vierzig, false, false, false, r));
    EXPECT_FALSE(isset(neun, false, false, false, r));
    EXPECT_TRUE(isset(neun, true, false, false, r));
    EXPECT_TRUE(isset(neun, false, false, true, r));
    // a seat without a meld on the table may not lay off at all
    EXPECT_FALSE(isset(vierzig, false, true, false, r));
}

TEST(RommeMelds, PointsCountTheJokerAsTheBestCard) {
    struct Case {
        const char* name;
        hand m;
        int punkte;
        int roh;
    };
    const Case cases[] = {
        {"A 2 3: the low Ass counts 1", auslage({kr(A), kr(Z2), kr(Z3)}), 6, 16},
        {"D K A", auslage({kr(D), kr(K), kr(A)}), 31, 31},
        {"J D K: the high end D K A", auslage({joker, kr(D), kr(K)}), 31, 40},
        {"D K A J: the low end B D K A", auslage({kr(D), kr(K), kr(A), joker}), 41, 51},
        {"2 3 J: the 4", auslage({kr(Z2), kr(Z3), joker}), 9, 25},
        {"5 J 7: the 6 in its place", auslage({kr(Z5), joker, kr(S7)}), 18, 32},
        {"7 7 J: a third 7", auslage({kr(S7), he(S7), joker}), 21, 34},
        {"6 7 8", auslage({kr(Z6), kr(S7), kr(S8)}), 21, 21},
        {"6 7 8 9", auslage({kr(Z6), kr(S7), kr(S8), kr(S9)}), 30, 30},
    };
    const Regeln r = regeln();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(meldungPunkte(c.m, false, false, r), c.punkte);
        EXPECT_EQ(meldungPunkte(c.m, false, true, r), c.roh);
    }
    // in its place the Joker in front of D K stands for the Bube
    EXPECT_EQ(meldungPunkte(auslage({joker, kr(D), kr(K)}), true, false, r), 30);
    // "Joker zählt" 25 counts only for the raw points
    const hand mitJoker = auslage({kr(Z5), joker, kr(S7)});
    EXPECT_EQ(meldungPunkte(mitJoker, false, true, regeln(false, false, 0, 25)), 37);
    EXPECT_EQ(meldungPunkte(mitJoker, false, false, regeln(false, false, 0, 25)), 18);
}

TEST(RommeMelds, RaisedCardsAreLaidInRunOrder) {
    struct Case {
        const char* name;
        hand raised;
        hand laid;
        bool ecke;
    };
    const Case cases[] = {
        {"Ass low", auslage({kr(Z3), kr(A), kr(Z2)}), auslage({kr(A), kr(Z2), kr(Z3)}), false},
        {"Joker in the gap", auslage({joker, kr(S7), kr(Z5)}), auslage({kr(Z5), joker, kr(S7)}), false},
        {"Joker at the end", auslage({joker, kr(Z3), kr(Z2)}), auslage({kr(Z2), kr(Z3), joker}), false},
        {"across the corner", auslage({kr(Z2), kr(K), kr(A)}), auslage({kr(K), kr(A), kr(Z2)}), true},
        {"a set keeps its suits in key order", auslage({kr(S7), joker, he(S7)}),
         auslage({he(S7), kr(S7), joker}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hand h = c.raised;
        auswahlOrdnen(h, regeln(c.ecke));
        ASSERT_EQ(static_cast<int>(h.anz), static_cast<int>(c.laid.anz));
        for (int i = 1; i <= h.anz; ++i) {
            EXPECT_EQ(h.at(i).t, c.laid.at(i).t) << i;
            EXPECT_EQ(h.at(i).f, c.laid.at(i).f) << i;
        }
        EXPECT_TRUE(isset(h, true, false, false, regeln(c.ecke)));
    }
}

// A selection that is a run in some order is laid as that run, whichever order the cards were
// raised in: a Joker fills the gap, else it closes the run, else (nothing follows the Ass without
// the corner option) it stands below the lowest card. The points are the laid run's, its Joker
// counted as the better end card. An empty `laid` marks a selection that is no meld in any order.
TEST(RommeMelds, ASelectionThatIsARunInSomeOrderIsLaidAsThatRun) {
    struct Case {
        const char* name;
        hand raised;
        bool ecke;
        hand laid;
        int punkte;
    };
    const karte dKaro{D, kKaro, 0}, kKaroK{K, kKaro, 0}, aKaro{A, kKaro, 0};
    const Case cases[] = {
        // Bube (Joker) + Dame + König + Ass = 10 + 10 + 10 + 11
        {"J D K A", auslage({aKaro, joker, kKaroK, dKaro}), false, auslage({joker, dKaro, kKaroK, aKaro}),
         41},
        // across the corner the Joker may be the 2, and still counts as the Bube
        {"J D K A across the corner", auslage({joker, dKaro, kKaroK, aKaro}), true,
         auslage({dKaro, kKaroK, aKaro, joker}), 41},
        // Dame (Joker) + König + Ass
        {"J K A", auslage({kr(A), kr(K), joker}), false, auslage({joker, kr(K), kr(A)}), 31},
        // K A J with the Joker as the 2 is 23; as the Dame in front it is 31
        {"J K A across the corner", auslage({kr(A), kr(K), joker}), true, auslage({kr(K), kr(A), joker}), 31},
        {"D J A: the König in the gap", auslage({kr(A), joker, kr(D)}), false, auslage({kr(D), joker, kr(A)}),
         31},
        {"D J A across the corner", auslage({kr(A), kr(D), joker}), true, auslage({kr(D), joker, kr(A)}), 31},
        // the Dame (30) beats the 9 (29)
        {"10 B J", auslage({joker, he(B), he(S10)}), false, auslage({he(S10), he(B), joker}), 30},
        // the low Ass: 1 + 2 + 3
        {"A 2 J", auslage({joker, pi(Z2), pi(A)}), false, auslage({pi(A), pi(Z2), joker}), 6},
        // across the corner the Joker may be the König in front: 10 + 11 + 2
        {"A 2 J across the corner", auslage({joker, pi(Z2), pi(A)}), true, auslage({pi(A), pi(Z2), joker}),
         23},
        {"A J 3", auslage({kr(Z3), joker, kr(A)}), false, auslage({kr(A), joker, kr(Z3)}), 6},
        // 10 + 11 + 2 + 3 with the Joker as the 3; as the Dame in front 10 + 10 + 11 + 2
        {"K A 2 J across the corner", auslage({joker, kr(Z2), kr(A), kr(K)}), true,
         auslage({kr(K), kr(A), kr(Z2), joker}), 33},
        {"K A 2 J", auslage({joker, kr(Z2), kr(A), kr(K)}), false, auslage({}), 0},
        {"two Jokers", auslage({joker, kr(D), joker, kr(K)}), false, auslage({}), 0},
        {"two Jokers across the corner", auslage({joker, kr(D), joker, kr(K)}), true, auslage({}), 0},
        {"5 J 8", auslage({kr(Z5), joker, kr(S8)}), false, auslage({}), 0},
        {"2 3 5", auslage({kr(Z5), kr(Z3), kr(Z2)}), true, auslage({}), 0},
        {"7 8 J of two suits", auslage({kr(S7), he(S8), joker}), false, auslage({}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << (c.ecke ? ", corner" : ""));
        const Regeln r = regeln(c.ecke);
        hand h = c.raised;
        auswahlOrdnen(h, r);
        const bool lauf = c.laid.anz > 0;
        EXPECT_EQ(isset(h, true, false, false, r), lauf);
        if (!lauf) continue;
        ASSERT_EQ(static_cast<int>(h.anz), static_cast<int>(c.laid.anz));
        for (int i = 1; i <= h.anz; ++i) {
            EXPECT_EQ(h.at(i).t, c.laid.at(i).t) << i;
            EXPECT_EQ(h.at(i).f, c.laid.at(i).f) << i;
        }
        EXPECT_EQ(meldungPunkte(h, false, false, r), c.punkte);
    }
    // as a first meld J D K A reaches 40 points, D K A alone (31) does not
    hand erste = auslage({aKaro, joker, kKaroK, dKaro});
    auswahlOrdnen(erste, regeln(false, false, 40));
    EXPECT_TRUE(isset(erste, false, false, false, regeln(false, false, 40)));
    EXPECT_FALSE(isset(auslage({dKaro, kKaroK, aKaro}), false, false, false, regeln(false, false, 40)));
}

// Every selection of two to five cards of one suit, with or without a Joker, under both corner
// settings: when some order of its cards is a run, the laid order is one.
TEST(RommeMelds, EveryOneSuitSelectionThatIsARunInSomeOrderIsLaidAsOne) {
    int laeufe = 0;
    for (const bool ecke : {false, true}) {
        const Regeln r = regeln(ecke);
        for (unsigned werte = 1; werte < (1u << 13); ++werte) {
            const int n = __builtin_popcount(werte);
            if (n < 2 || n > 5) continue;
            for (const bool mitJoker : {false, true}) {
                if (n + (mitJoker ? 1 : 0) < 3) continue;
                hand h = auslage({});
                for (int v = 0; v < 13; ++v)
                    if (werte & (1u << v)) h.at(++h.anz) = karte{static_cast<uint8_t>(v + 1), kHerz, 0};
                if (mitJoker) h.at(++h.anz) = joker;
                // every order of the cards, from the sorted one on
                hand p = h;
                int idx[6];
                for (int i = 0; i < p.anz; ++i) idx[i] = i + 1;
                bool irgendwie = false;
                do {
                    for (int i = 0; i < h.anz; ++i) p.at(i + 1) = h.at(idx[i]);
                    irgendwie = isset(p, true, false, false, r);
                } while (!irgendwie && std::next_permutation(idx, idx + h.anz));
                if (!irgendwie) continue;
                ++laeufe;
                hand gelegt = h;
                auswahlOrdnen(gelegt, r);
                EXPECT_TRUE(isset(gelegt, true, false, false, r))
                    << "values " << werte << (mitJoker ? " and a Joker" : "") << (ecke ? ", corner" : "");
            }
        }
    }
    // Counted by hand. Plain rules, values in a line from the low Ass to the high Ass: runs of
    // 3, 4, 5 cards 12 + 11 + 10; with a Joker, n = 2..5 cards in a row (15 - n ways) or with one
    // inner gap ((n - 1) x (14 - n) ways): 25 + 34 + 41 + 46. Across the corner every value starts
    // one: 3 x 13, and 13 + 13 (n - 1) with a Joker: 26 + 39 + 52 + 65.
    EXPECT_EQ(laeufe, 33 + 146 + 39 + 182);
}

// The meld answers are remembered by the cards; asked again, under other rules or with cards in
// another order, a meld gets the answer of the rules as they are now.
TEST(RommeMelds, AnswersFollowTheRulesAndTheCardsAsAskedNow) {
    const hand ueberEcke = auslage({kr(K), kr(A), kr(Z2)});
    const hand dreissig = auslage({he(S10), he(B), he(D)});
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde);
        EXPECT_FALSE(isset(ueberEcke, true, false, false, regeln()));
        EXPECT_TRUE(isset(ueberEcke, true, false, false, regeln(true)));
        // 10 + 10 + 10 points: below a minimum of 40, enough for 30
        EXPECT_FALSE(isset(dreissig, false, false, false, regeln(false, false, 40)));
        EXPECT_TRUE(isset(dreissig, false, false, false, regeln(false, false, 30)));
        EXPECT_TRUE(isset(auslage({kr(Z2), kr(Z3), kr(Z4)}), true, false, false, regeln()));
        EXPECT_FALSE(isset(auslage({kr(Z2), kr(Z4), kr(Z3)}), true, false, false, regeln()));
        // the Joker stands for the 4 (2 + 3 + 4) or for the 6 between 5 and 7 (5 + 6 + 7)
        EXPECT_EQ(meldungPunkte(auslage({kr(Z2), kr(Z3), joker}), false, false, regeln()), 9);
        EXPECT_EQ(meldungPunkte(auslage({kr(Z5), joker, kr(S7)}), false, false, regeln()), 18);
    }
}

// Cards without a suit make no run: they are reported, not taken for cards of the fourth suit.
// Melds longer than any run are told apart by every card, the seventeenth too.
TEST(RommeMelds, CardsOutsideTheDeckAndLongMeldsAreJudgedCardByCard) {
    const Regeln r = regeln();
    const hand ohneFarbe = auslage({karte{Z2, 0, 0}, karte{Z3, 0, 0}, karte{Z4, 0, 0}});
    const hand karo = auslage({karte{Z2, kKaro, 0}, karte{Z3, kKaro, 0}, karte{Z4, kKaro, 0}});
    EXPECT_TRUE(isset(karo, true, false, false, r));
    {
        msgsink::Capture meldungen;
        EXPECT_FALSE(isset(ohneFarbe, true, false, false, r));
        EXPECT_TRUE(meldungen.contains("no valid cards at romme.getdif"));
    }
    // sixteen 7s and a seventeenth card: a set with suits twice only when that card is a 7 too
    hand sieben = auslage({});
    for (int i = 0; i < 16; ++i) sieben.at(++sieben.anz) = karte{S7, static_cast<uint8_t>(1 + i % 4), 0};
    hand mitSieben = sieben, mitAcht = sieben;
    mitSieben.at(++mitSieben.anz) = kr(S7);
    mitAcht.at(++mitAcht.anz) = kr(S8);
    const Regeln doppelt = regeln(false, true);
    EXPECT_TRUE(isset(mitSieben, true, false, false, doppelt));
    EXPECT_FALSE(isset(mitAcht, true, false, false, doppelt));
    EXPECT_TRUE(isset(mitSieben, true, false, false, doppelt));
    EXPECT_EQ(meldungPunkte(mitSieben, false, false, r), 17 * 7);
    EXPECT_EQ(meldungPunkte(mitAcht, false, false, r), 16 * 7 + 8);
}

}  // namespace
