/*
 * Checks the Hold'em rule functions with table-driven cases. splitPot divides chips into main and
 * side pots using hand values from evaluateHand. freiheit and erlaubt decide what a seat may do
 * under each betting variant, nextBigBlind raises the blind on an interval, and
 * formatHighscoreEntry turns a score into text. Pot cases build seats from S through teilen, and
 * betting cases build a Lage through lageMit, so each expectation follows from a few plain numbers
 * per case.
 */
#include "games/casino/holdem_regeln.h"

#include <gtest/gtest.h>

#include <array>

#include "games/poker/holdem_karten.h"
#include "platform/text.h"

using namespace holdem;

namespace {

// A seat in the pot: state, set and its seven cards (empty for a folded seat).
struct S {
    // 1 marks a seat still contending and 2 a folded one, as the cases use them; teilen narrows
    // the value to uint8_t.
    int zustand;
    // Chips the seat put in over the hand; the sum over all seats is the pot that the shares must
    // add up to.
    int gesetzt;
    const char* karten;
};

// Copies the seats into the fixed arrays splitPot works on, with each hand value written by
// evaluateHand, and returns the shares as a std::array indexed by seat; sitze may hold at most
// kSitze entries.
std::array<PotAnteil, kSitze> teilen(const std::vector<S>& sitze) {
    PotSitz in[kSitze];
    for (size_t i = 0; i < sitze.size(); ++i) {
        in[i].zustand = static_cast<uint8_t>(sitze[i].zustand);
        in[i].gesetzt = sitze[i].gesetzt;
        evaluateHand(pokertest::handAus(sitze[i].karten), false, in[i].wert);
    }
    PotAnteil a[kSitze];
    splitPot(in, a);
    std::array<PotAnteil, kSitze> r;
    for (int i = 0; i < kSitze; ++i) r[static_cast<size_t>(i)] = a[i];
    return r;
}

// Every hand shares this board, so two pairs of aces tie exactly, aces beat kings and kings beat
// queens.
const char* const kBoardKarten = "2c 7d 9h Js 4c";
std::string mit(const char* hole) { return std::string(hole) + " " + kBoardKarten; }

TEST(HoldemPot, SharesAndSidePotsAsTheRulesGive) {
    const std::string paarA = mit("Ah Ad"), paarA2 = mit("As Ac"), paarA3 = mit("Ah As"),
                      paarK = mit("Kh Kd"), paarQ = mit("Qh Qd");
    // Two low cards that pair nothing on the board, so this seat holds only high card.
    const std::string nichts = mit("3h 5d");
    struct Fall {
        const char* name;
        std::vector<S> sitze;
        std::array<int, 4> betrag;
        std::array<int, 4> pot;
    };
    // Worked trace of "folded money": seat 1 is all in for 20, so the main pot takes 20 from each
    // of the three seats, 60, for seat 1; seat 2's other 80 and seat 3's other 20 form the side
    // pot of 100 for seat 2.
    const Fall faelle[] = {
        {"even split", {{1, 50, paarA.c_str()}, {1, 50, paarA2.c_str()}}, {50, 50, 0, 0}, {1, 1, 0, 0}},
        // 101 chips: 50.5 each; the odd chip goes to the later winner
        {"odd split",
         {{1, 50, paarA.c_str()}, {1, 50, paarA2.c_str()}, {2, 1, ""}},
         {50, 51, 0, 0},
         {1, 1, 0, 0}},
        // the short all-in wins 3 x 30, the side pot of 2 x 70 goes to the better of the others
        {"short all-in",
         {{1, 30, paarA.c_str()}, {1, 100, paarK.c_str()}, {1, 100, paarQ.c_str()}},
         {90, 140, 0, 0},
         {1, 2, 0, 0}},
        // the folded seat's 40 pays 20 into the main pot and 20 into the side pot
        {"folded money",
         {{1, 20, paarA.c_str()}, {1, 100, paarK.c_str()}, {2, 40, ""}},
         {60, 100, 0, 0},
         {1, 2, 0, 0}},
        // money of a folded seat above every contender's set stays in the last pot
        {"folded above all",
         {{1, 50, paarA.c_str()}, {1, 50, paarK.c_str()}, {2, 100, ""}},
         {200, 0, 0, 0},
         {1, 0, 0, 0}},
        // a third of 100 each: 33, 33 and the three thirds together for the last
        {"three-way split",
         {{1, 33, paarA.c_str()}, {1, 33, paarA2.c_str()}, {1, 33, paarA3.c_str()}, {2, 1, ""}},
         {33, 33, 34, 0},
         {1, 1, 1, 0}},
        {"all others folded", {{2, 2, ""}, {1, 4, nichts.c_str()}, {2, 10, ""}}, {0, 16, 0, 0}, {0, 1, 0, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto a = teilen(f.sitze);
        int summe = 0, pot = 0;
        for (size_t i = 0; i < f.sitze.size(); ++i) {
            EXPECT_EQ(a[i].betrag, f.betrag[i]) << "seat " << i + 1;
            EXPECT_EQ(a[i].potNummer, f.pot[i]) << "seat " << i + 1;
            // The win flag must be set exactly when the share is positive.
            EXPECT_EQ(a[i].gewinnt, f.betrag[i] > 0) << "seat " << i + 1;
            summe += a[i].betrag;
            pot += f.sitze[i].gesetzt;
        }
        // No chip may vanish or appear in the split: the shares add up to all that was set, folded
        // money included.
        EXPECT_EQ(summe, pot);
    }
}

TEST(HoldemPot, EverySplitOfUpToSixAddsUpToThePot) {
    // k equal winners and a folded seat with r chips: nothing is lost to rounding
    const char* gleich[] = {"Ah Ad", "As Ac", "Ah As", "Ad Ac", "Ah Ac", "Ad As"};
    // k winners each set 17 and a folded seat adds r, so the pot is 17k + r; with k = 3 and r = 5
    // it is 56, each winner gets at least 56 / 3 = 18, and the 2 left over must still be handed
    // out.
    for (int k = 2; k <= 5; ++k)
        for (int r = 1; r <= 7; ++r) {
            std::vector<std::string> karten;
            std::vector<S> sitze;
            for (int i = 0; i < k; ++i) karten.push_back(mit(gleich[i]));
            // sitze keeps c_str() pointers, so this loop runs only after karten holds all k
            // strings; a later push_back on karten could move them and leave those pointers
            // dangling.
            for (int i = 0; i < k; ++i) sitze.push_back({1, 17, karten[static_cast<size_t>(i)].c_str()});
            sitze.push_back({2, r, ""});
            const auto a = teilen(sitze);
            int summe = 0;
            for (int i = 0; i < k; ++i) {
                summe += a[static_cast<size_t>(i)].betrag;
                // nobody gets less than the whole chips of an equal share
                EXPECT_GE(a[static_cast<size_t>(i)].betrag, (17 * k + r) / k) << k << "/" << r;
            }
            EXPECT_EQ(summe, 17 * k + r) << k << "/" << r;
        }
}

// Argument order is variant, chips, amount already set, bet to match, minimum raise, limit step,
// pot, raises this round, preflop flag.
Lage lageMit(int variante, int32_t chips, int32_t gesetzt, int32_t einsatz, int32_t minE, int32_t stufe,
             int32_t pot, int raises, bool preflop) {
    Lage l;
    l.variante = variante;
    l.chips = chips;
    l.gesetzt = gesetzt;
    l.einsatz = einsatz;
    l.minErhoehung = minE;
    l.limitStufe = stufe;
    l.pot = pot;
    l.erhoehungenRunde = raises;
    l.preflop = preflop;
    return l;
}

TEST(HoldemBetting, TheSeatsFreedomByVariant) {
    struct Fall {
        const char* name;
        Lage l;
        bool mitgehen, erhoehen, allIn;
        int32_t maxE;
    };
    // In split limit the cases stop raising at three raises preflop, allow a third on the flop and
    // stop at four on the turn; maxErhoehung then equals the limit step, 2 or 4, while no limit
    // reports 1000000.
    const Fall faelle[] = {
        {"no limit, deep", lageMit(kNoLimit, 200, 2, 2, 2, 2, 3, 0, true), true, true, true, 1000000},
        {"no limit, short of the call", lageMit(kNoLimit, 5, 0, 10, 2, 2, 13, 0, true), false, false, true,
         1000000},
        {"no limit, call but no raise", lageMit(kNoLimit, 11, 0, 10, 2, 2, 13, 1, false), true, false, true,
         1000000},
        // pot limit: all in only when the chips fit into the call plus the pot
        {"pot limit, too rich for all in", lageMit(kPotLimit, 200, 0, 4, 2, 2, 6, 1, true), true, true, false,
         6},
        {"pot limit, all in fits", lageMit(kPotLimit, 9, 0, 4, 2, 2, 6, 1, true), true, true, true, 6},
        {"split limit, third raise preflop", lageMit(kSplitLimit, 200, 2, 8, 2, 2, 20, 3, true), true, false,
         false, 2},
        {"split limit, third raise on the flop", lageMit(kSplitLimit, 200, 2, 8, 2, 2, 20, 3, false), true,
         true, false, 2},
        {"split limit, fourth raise on the turn", lageMit(kSplitLimit, 200, 0, 16, 4, 4, 40, 4, false), true,
         false, false, 4},
        {"split limit, short seat may still go all in", lageMit(kSplitLimit, 1, 0, 8, 2, 2, 20, 4, false),
         false, false, true, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Freiheit r = freiheit(f.l);
        EXPECT_EQ(r.kannMitgehen, f.mitgehen);
        EXPECT_EQ(r.kannErhoehen, f.erhoehen);
        EXPECT_EQ(r.allInErlaubt, f.allIn);
        EXPECT_EQ(r.maxErhoehung, f.maxE);
    }
}

TEST(HoldemBetting, LegalAnswersFollowTheFreedom) {
    // nothing to call: check, raise 2..197 (the raise that spends everything is the all-in)
    const Lage frei = lageMit(kNoLimit, 200, 2, 2, 2, 2, 4, 0, false);
    EXPECT_TRUE(erlaubt(frei, {kCheck, 0}));
    EXPECT_FALSE(erlaubt(frei, {kCall, 0}));
    EXPECT_TRUE(erlaubt(frei, {kRaise, 2}));
    EXPECT_TRUE(erlaubt(frei, {kRaise, 199}));
    EXPECT_FALSE(erlaubt(frei, {kRaise, 200}));
    // 1 lies below the minimum raise of 2 set in frei.
    EXPECT_FALSE(erlaubt(frei, {kRaise, 1}));
    EXPECT_TRUE(erlaubt(frei, {kAllIn, 0}));
    EXPECT_TRUE(erlaubt(frei, {kFold, 0}));
    // facing a bet the seat cannot cover: fold or all in
    const Lage kurz = lageMit(kNoLimit, 5, 0, 10, 2, 2, 13, 0, false);
    EXPECT_FALSE(erlaubt(kurz, {kCheck, 0}));
    EXPECT_FALSE(erlaubt(kurz, {kCall, 0}));
    EXPECT_FALSE(erlaubt(kurz, {kRaise, 2}));
    EXPECT_TRUE(erlaubt(kurz, {kAllIn, 0}));
    // split limit: the raise is exactly the step
    const Lage split = lageMit(kSplitLimit, 200, 0, 4, 4, 4, 10, 1, false);
    EXPECT_TRUE(erlaubt(split, {kRaise, 4}));
    EXPECT_FALSE(erlaubt(split, {kRaise, 5}));
    EXPECT_FALSE(erlaubt(split, {kRaise, 8}));
}

TEST(HoldemBetting, BigBlindRisesAsTheIntervalSays) {
    struct Fall {
        int32_t bb, start, haende, intervall;
        bool zwei;
        int32_t neu;
    };
    // The cases expect a doubling at each completed interval (7 hands with interval 7 turn 2 into
    // 4, 6 hands do not), none when zwei is false, and with start money 100 the steps 64, 114,
    // 164, rising by 50 once doubling would pass 100.
    const Fall faelle[] = {
        {2, 100, 7, 7, true, 4},           {2, 100, 6, 7, true, 2},       {32, 100, 14, 7, true, 64},
        {64, 100, 21, 7, true, 114},       {114, 100, 28, 7, true, 164},  {2, 100, 7, 7, false, 2},
        {2, 100, 100000, 100000, true, 4}, {2, 100, 50, 100000, true, 2}, {10, 500, 30, 10, true, 20},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(nextBigBlind(f.bb, f.start, f.haende, f.intervall, f.zwei), f.neu)
            << f.bb << " after " << f.haende << " hands";
}

TEST(HoldemTexts, HighscoreEntryReadsPlaceHandsAndLevel) {
    struct Fall {
        int32_t score;
        const char* text;
    };
    // Scores of zero or below give "-"; the case for one hand checks the singular "Spiel".
    const Fall faelle[] = {
        {0, "-"},
        {-5, "-"},
        {60000 + 3000 + 500 - 42, "1. Platz nach 42 Spielen (Profi)"},
        {60000 + 1000 + 500 - 1, "1. Platz nach 1 Spiel (Anfänger)"},
        {40000 + 2000 + 500 + 17, "3. Platz nach 17 Spielen (Normal)"},
    };
    for (const auto& f : faelle) {
        std::string t;
        formatHighscoreEntry(f.score, t);
        // The result goes through text::toUtf8 before it is compared with the UTF-8 literals, some
        // of which hold umlauts.
        EXPECT_EQ(text::toUtf8(t), f.text) << f.score;
    }
}

}  // namespace
