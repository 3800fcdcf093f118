// The learning store the program brings: what a winner's situation teaches is bounded by its win
// chance, and on the flops where seats used to push their stacks in with nothing the default
// level now keeps its chips.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "games/casino/holdem_ki.h"
#include "holdem_karten.h"

namespace brainstest {
namespace {

using namespace holdem::ki;

PokerSituation gewonnen(uint8_t win, int16_t pot, int16_t toCall, int16_t label) {
    PokerSituation s;
    s.win = s.winFirst = s.winSecond = win;
    s.pot = pot;
    s.toCall = toCall;
    s.street = 13;
    s.seat = 2;
    s.label = label;
    return s;
}

TEST(HoldemKiLernen, AWinnersLabelIsBoundedByItsChance) {
    // p = win byte / 255; pot and the amount owed in big blinds. A call is worth
    // p (pot + owed) - owed; a raise r pays when called once while p (pot + owed + 2 r) >= owed + r,
    // so the largest is (p (pot + owed) - owed) / (1 - 2 p).
    struct Fall {
        const char* was;
        uint8_t win;
        int16_t pot, toCall, label, gelernt;
    } faelle[] = {
        {"a check stays", 20, 4, 0, -2, -2},
        {"a call the pot pays for", 102, 10, 5, -1, -1},          // 0.4 x 15 - 5 = 1
        {"a call it does not pay for: fold", 51, 10, 5, -1, -2},  // 0.2 x 15 - 5 = -2
        {"all-in at an even chance stays", 128, 4, 0, 100, 100},  // p = 0.502
        {"all-in with queen high: check", 38, 3, 0, 100, -2},     // 0.149 x 3 / 0.702 = 0.64
        {"all-in at 39 %: raise 18", 100, 10, 0, 100, 18},        // (20/51 x 10) / (11/51) = 18.2
        {"a raise within the bound stays", 100, 10, 0, 12, 12},
        {"a raise beyond it shrinks", 100, 10, 0, 30, 18},
        {"a raise only the call pays for: call", 64, 9, 3, 8, -1},  // 0.251 x 12 - 3 = 0.012
        {"all-in facing a bet it does not pay for: fold", 51, 10, 5, 100, -2},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(soundLabel(gewonnen(f.win, f.pot, f.toCall, f.label)), f.gelernt) << f.was;

    // the winner's records are learned with the bounded label, the running ones stay as they were
    Clusterer c;
    c.learn = true;
    c.mode = 1;
    c.addSituation(gewonnen(38, 3, 0, 100));
    c.addSituation(gewonnen(128, 4, 0, 100));
    ASSERT_TRUE(c.learnFromWinner(2, true));
    ASSERT_EQ(c.lernAnz(), 2);
    EXPECT_EQ(c.gelernt(0).label, -2);
    EXPECT_EQ(c.gelernt(0).win, 38);
    EXPECT_EQ(c.gelernt(1).label, 100);
}

// The flops of the reports, at the default level ("Normal") with six seats in the match, big
// blind 2 chips (20 euros): over many draws of its level's noise the seat never goes all in and
// never bets more than a quarter of its chips, where it used to bet nearly all of them.
TEST(HoldemKiLernen, TheProgramsStoreNoLongerStakesTheStackOnNothing) {
    const std::filesystem::path brain = std::filesystem::path(KS_SOURCE_DIR) / "data" / "brain.txt";
    Clusterer store;
    std::string fehler;
    if (!store.loadClusters(brain, fehler)) GTEST_SKIP() << "data/brain.txt " << fehler;
    struct Fall {
        const char* was;
        const char *hole, *flop;
        int32_t pot, chips;
        int imSpiel;
    } faelle[] = {
        // 70 euros in the pot, 980 in front of the seat, which used to bet 940 of them
        {"queen high on a paired board", "Qc 9d", "6d 6s Kh", 7, 98, 3},
        // 50 euros in the pot: the gutshot used to bet 600
        {"a gutshot under an As", "Tc 6d", "9h As 8c", 5, 150, 2},
    };
    for (const Fall& f : faelle) {
        const hand64 hole = pokertest::handAus(f.hole), flop = pokertest::handAus(f.flop);
        const Schaetzung e = schaetzen(hole.at(1), hole.at(2), flop, f.imSpiel, 6, nullptr);
        Tisch t;
        t.seat = 3;
        t.level = 2;
        t.strasse = 3;
        t.bigBlind = 2;
        t.einsatz = t.gesetzt = 2;  // everybody in called the big blind, nobody has bet yet
        t.pot = f.pot;
        t.chips = f.chips;
        t.minErhoehung = 2;
        t.imSpiel = f.imSpiel;
        t.inPartie = t.spieler = 6;
        t.position = 3;
        t.tischEinsatz = 200;
        std::mt19937 gen(7);
        const Zufall z{[&gen] { return std::uniform_real_distribution<double>(0, 1)(gen); }};
        int stapel = 0;
        for (int i = 0; i < 2000; ++i) {
            PokerDecision d;
            decideAction(t, e, store, z, d);
            const int64_t einsatz = d.kind == kAllesRein ? t.chips : d.kind == kErhoehen ? d.amount : 0;
            stapel += d.kind == kAllesRein || 4 * einsatz > t.chips;
        }
        EXPECT_EQ(stapel, 0) << f.was;
    }
}

}  // namespace
}  // namespace brainstest
