#include "games/casino/chipanim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "chip_fixture.h"
#include "games/casino/pokerchips.h"

using namespace pokerchips;

namespace {

using ChipMoves = ChipTisch;

// The chip values of the flights in the air, in flight order.
std::vector<int> flugWerte() {
    std::vector<int> v;
    const auto& h = chipanim::AnimationHandler;
    for (int i = 0; i < h.fluege(); ++i) v.push_back(chipValue(h.flug(i).vonTyp));
    return v;
}

// Seat 1's 40: a 25, a 10 and five 1s.
void vierzigAnSitz1() {
    AddChipsToStack(1, 3, 1, -1);
    AddChipsToStack(1, 2, 1, -1);
    AddChipsToStack(1, 0, 5, -1);
}

TEST_F(ChipMoves, AnAmountIsTakenGreedilyFromTheChipsThereAre) {
    vierzigAnSitz1();
    ASSERT_TRUE(chipanim::queueChipMove(1, 9, 37, false, 4, 0));
    EXPECT_FALSE(chipanim::animationStep());
    // split greedily as 25, 10, 1, 1; the queue is taken from its end
    EXPECT_EQ(flugWerte(), (std::vector<int>{1, 1, 10, 25}));
    EXPECT_GT(ruhen(), 0);
    EXPECT_EQ(seatChipTotal(1), 3);
    EXPECT_EQ(seatChipTotal(9), 37);
    EXPECT_TRUE(meldungen.texts().empty());
}

TEST_F(ChipMoves, PayoutsFromTheBankStartWithSmallChips) {
    ASSERT_TRUE(chipanim::queueChipMove(kBank, 2, 100, false, 0, 0));
    chipanim::animationStep();
    std::vector<int> n(5, 0);
    for (int w : flugWerte()) n[chipValueToType(w)] += 1;
    EXPECT_EQ(n, (std::vector<int>{15, 15, 1, 0, 0}));
    ruhen();
    EXPECT_EQ(seatChipTotal(2), 100);
}

TEST_F(ChipMoves, RefusedRequestsAndTheMarker) {
    EXPECT_FALSE(chipanim::queueChipMove(1, 9, 0, true, 0, 0));
    EXPECT_FALSE(chipanim::queueChipMove(1, 9, -5, false, 4, 0));
    EXPECT_EQ(chipanim::AnimationHandler.anfragen(), 0);
    // the marker comes from the bank, which makes one when it has none, and says nothing
    EXPECT_TRUE(chipanim::queueChipMove(kBank, 12, kMarkenWert, true, 0, 0));
    ruhen();
    EXPECT_EQ(seat(12).stacks[kMarke].count, 1);
    EXPECT_TRUE(meldungen.texts().empty());
    // asking a seat for more than it has is reported, and the request stays
    EXPECT_TRUE(chipanim::queueChipMove(3, 9, 5, true, 0, 0));
    EXPECT_EQ(meldungen.texts().size(), 1u);
}

// Poker's markers fly to their new seats hand after hand as the game sends them (the small blind,
// the big blind and the button, the button's first), with two and with three players. After every
// hand each marker rests on the table at its seat's own place or, the second at a seat, a place's
// width (115) beside it: where a flight ends and the marker lies do not drift with the hands.
TEST_F(ChipMoves, MarkersMovedHandAfterHandRestAtTheirSeatsPlaces) {
    cg.spielId = spiele::kPoker;
    for (const int n : {2, 3}) {
        SCOPED_TRACE(testing::Message() << n << " players");
        cg.ablauf.anzSpieler = n;
        leeren();
        chipanim::AnimationHandler.Clear();
        initChipSeat(kBank, false);
        int alt[3] = {kBank, kBank, kBank};  // small blind, button, big blind
        for (int hand = 0; hand < 8; ++hand) {
            SCOPED_TRACE(testing::Message() << "hand " << hand);
            const int sb = 1 + hand % n;
            const int neu[3] = {sb, n == 2 ? sb % n + 1 : (sb + n - 2) % n + 1, sb % n + 1};
            for (const int art : {0, 2, 1})
                if (alt[art] != neu[art])
                    chipanim::queueChipMove(alt[art], neu[art], kMarkenWert, true, 0, 0);
            std::copy(neu, neu + 3, alt);
            ruhen();
            int marken = 0;
            for (int s = 1; s <= n; ++s) {
                const ChipStack& st = seat(s).stacks[kMarke];
                std::vector<Pose> lagen;
                for (int i = 0; i < st.count; ++i)
                    if (st.entries[i].zustand == kRuht) lagen.push_back(st.entries[i].pose);
                marken += static_cast<int>(lagen.size());
                for (const Pose& p : lagen) {
                    EXPECT_FLOAT_EQ(p.z, 0) << "seat " << s;
                    EXPECT_LE(std::hypot(p.x, p.y), 115.5f) << "seat " << s;
                }
                if (lagen.size() == 2) {
                    EXPECT_GE(std::hypot(lagen[0].x - lagen[1].x, lagen[0].y - lagen[1].y), 100)
                        << "seat " << s;
                }
            }
            EXPECT_EQ(marken, 3);
        }
    }
}

TEST_F(ChipMoves, TheChipStartedLastLandsLowest) {
    AddChipsToStack(1, 0, 2, -1);
    chipanim::queueChipMove(1, 9, 1, true, 0, 0);
    chipanim::queueChipMove(1, 9, 1, true, 0, 0);
    chipanim::animationStep();
    ASSERT_EQ(chipanim::AnimationHandler.fluege(), 2);
    // the queue is taken from its end: the second started flight takes slot 0
    EXPECT_EQ(chipanim::AnimationHandler.flug(1).nachSlot, 0);
    EXPECT_EQ(chipanim::AnimationHandler.flug(0).nachSlot, 1);
    ruhen();
    EXPECT_EQ(seat(9).stacks[0].count, 2);
    EXPECT_EQ(seat(1).stacks[0].count, 0);
}

TEST_F(ChipMoves, FlightsTakeTheirTimeAndAStallCountsAsThreeHundredMs) {
    envParam.kartenSpeed = 16;  // chip speed 24: a flight lasts about a third of a second
    AddChipsToStack(1, 1, 1, -1);
    chipanim::queueChipMove(1, 9, 5, true, 0, 0);
    chipanim::animationStep();
    chipanim::AnimationHandler.Frame();
    uhr.advance(100);
    chipanim::AnimationHandler.Frame();
    EXPECT_EQ(chipanim::AnimationHandler.fluege(), 1);
    uhr.advance(60000);  // a long stall moves it by 300 ms only: it lands, and no further
    chipanim::AnimationHandler.Frame();
    EXPECT_EQ(chipanim::AnimationHandler.fluege(), 0);
    EXPECT_EQ(seatChipTotal(9), 5);
}

TEST_F(ChipMoves, TheQueueIsBounded) {
    AddChipsToStack(kBank, 0, 10, -1);
    int angenommen = 0;
    for (int i = 0; i < chipanim::kAnfragenMax + 20; ++i)
        angenommen += chipanim::queueChipMove(1, 2, 5, false, 4, 0) ? 1 : 0;
    EXPECT_EQ(angenommen, chipanim::kAnfragenMax);
}

TEST_F(ChipMoves, AChipForAFullStackKeepsItsMoney) {
    AddChipsToStack(2, 0, kStapelMax, -1);
    AddChipsToStack(1, 0, 1, -1);
    chipanim::queueChipMove(1, 2, 1, true, 0, 0);
    ruhen();
    EXPECT_EQ(seatChipTotal(2), kStapelMax);
    EXPECT_EQ(seatChipTotal(1), 0);
    EXPECT_EQ(seatChipTotal(kBank), 1);  // the bank holds it
}

TEST_F(ChipMoves, AmountsWithoutExactChangeAreChangedByTheBank) {
    AddChipsToStack(3, 3, 1, -1);  // one 25, and 6 to pay
    chipanim::queueChipMove(3, 9, 6, false, 4, 0);
    ruhen();
    EXPECT_EQ(seatChipTotal(9), 6);
    EXPECT_EQ(seatChipTotal(3), 19);
    EXPECT_TRUE(meldungen.texts().empty());
}

TEST_F(ChipMoves, AClickOnTheHoveredStackHoldsTheQueueForThatFrame) {
    AddChipsToStack(1, 1, 3, -1);
    chipanim::AnimationHandler.SetHoverStack(12, false);  // seat 1's 5-chips
    chipanim::queueChipMove(1, 9, 5, true, 0, 0);
    chipanim::AnimationHandler.ClickStack();
    // the click is taken; the move waits, and so does the game's step, for the move still to come
    EXPECT_FALSE(chipanim::animationStep());
    EXPECT_EQ(chipanim::AnimationHandler.anfragen(), 1);
    EXPECT_EQ(cg.antwort.art, 6);
    EXPECT_EQ(cg.antwort.wert1, 1);
    EXPECT_EQ(cg.antwort.wert2, 2);
    // the lifted chip does not hold the game; the next frame starts the move
    EXPECT_FALSE(chipanim::animationStep());
    EXPECT_EQ(chipanim::AnimationHandler.anfragen(), 0);
}

// A click on seat 1's 5-chips while two 1-chips of seat 2 are on their way, as the start money
// lands (phase 2, where a third waits in the queue and would start amid the others) and in play:
// the game's step waits until every chip rests, and then finds the click's answer.
TEST_F(ChipMoves, AClickWhileChipsFlyLetsTheStepWaitUntilTheyRest) {
    auto& h = chipanim::AnimationHandler;
    for (const int phase : {2, 4}) {
        SCOPED_TRACE(testing::Message() << "phase " << phase);
        leeren();
        h.Clear();
        cg.phase.nr = static_cast<uint8_t>(phase);
        cg.antwort.art = 0;
        AddChipsToStack(1, 1, 3, -1);
        AddChipsToStack(2, 0, 3, -1);
        chipanim::queueChipMove(2, 9, 1, true, 0, 0);
        chipanim::queueChipMove(2, 9, 1, true, 0, 0);
        chipanim::animationStep();
        ASSERT_EQ(h.fluege(), 2);
        if (phase == 2) chipanim::queueChipMove(2, 9, 1, true, 0, 0);
        h.SetHoverStack(12, false);
        h.ClickStack();
        EXPECT_FALSE(chipanim::animationStep()) << "the step ran amid the chips";
        EXPECT_GT(ruhen(), 0);
        EXPECT_EQ(seatChipTotal(9), phase == 2 ? 3 : 2);
        EXPECT_EQ(cg.antwort.art, 6);
        EXPECT_EQ(cg.antwort.wert1, 1);
        EXPECT_EQ(cg.antwort.wert2, 2);
    }
}

TEST_F(ChipMoves, TheMoneyBesideASeatCountsTheChipThePointerLifts) {
    // seat 1: three 5-chips and two 1-chips, 17 in all
    AddChipsToStack(1, 1, 3, -1);
    AddChipsToStack(1, 0, 2, -1);
    auto& h = chipanim::AnimationHandler;
    h.Frame();
    h.SetHoverStack(12, false);  // seat 1's 5-chips: the top one rises
    uhr.advance(20);
    h.Frame();
    ASSERT_EQ(h.fluege(), 1);
    // the lifted chip is a look: it rests on its stack and can still be paid
    EXPECT_EQ(chipsAvailable(1, kKeinTyp), 17);
    EXPECT_EQ(chipsAvailable(1, 1), 3);
    EXPECT_EQ(seatMoneyShown(1), 17);
    EXPECT_EQ(seatMoneyShown(2), 0);
    // a chip asked to leave is no longer shown as the seat's
    ASSERT_TRUE(chipanim::queueChipMove(1, 9, 1, true, 0, 0));
    EXPECT_EQ(seatMoneyShown(1), 16);
}

TEST_F(ChipMoves, MovingTheMouseSinksOneChipFromWhereItIs) {
    AddChipsToStack(1, 0, 2, -1);
    AddChipsToStack(1, 1, 2, -1);
    auto& h = chipanim::AnimationHandler;
    h.Frame();  // the handler's clock starts
    h.SetHoverStack(11, false);
    uhr.advance(20);
    h.Frame();
    ASSERT_EQ(h.fluege(), 1);
    const float hoch = h.flug(0).progress;
    ASSERT_GT(hoch, 0.0f);
    h.SetHoverStack(12, false);
    ASSERT_EQ(h.fluege(), 2);
    EXPECT_EQ(h.flug(0).kind, 4);
    EXPECT_FLOAT_EQ(h.flug(0).progress, 1.0f - hoch);
    EXPECT_EQ(h.flug(1).kind, 2);
}

// Whatever the pointer does, the chips move as they would without it: seat 1 pays its one 25-chip
// while the pointer lifts it.
TEST_F(ChipMoves, TheChipThePointerLiftsIsPaidLikeAnyOther) {
    auto& h = chipanim::AnimationHandler;
    h.Frame();
    AddChipsToStack(1, 3, 1, -1);
    h.SetHoverStack(14, false);
    uhr.advance(20);
    h.Frame();
    ASSERT_TRUE(chipanim::queueChipMove(1, 9, 25, false, 4, 0));
    ruhen();
    EXPECT_EQ(seatChipTotal(9), 25);
    EXPECT_EQ(seatChipTotal(1), 0);
    EXPECT_EQ(seatChipTotal(kBank), 0) << "the bank changed a chip the seat had";
    EXPECT_TRUE(meldungen.texts().empty());
}

// A 5-chip lands on seat 1's 5-chips while the pointer holds their top one up and stays there: no
// chip is left held up under the new top, and once the pointer leaves, every chip rests.
TEST_F(ChipMoves, AChipLandingOnTheLiftedOneLeavesNoChipHeldUp) {
    auto& h = chipanim::AnimationHandler;
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            uhr.advance(20);
            h.Frame();
        }
    };
    const auto lifts = [&] {
        int n = 0;
        for (int i = 0; i < h.fluege(); ++i) n += h.flug(i).kind >= 2 && h.flug(i).kind <= 4 ? 1 : 0;
        return n;
    };
    h.Frame();
    AddChipsToStack(1, 1, 3, -1);
    h.SetHoverStack(12, false);
    frames(30);
    ASSERT_TRUE(chipanim::queueChipMove(kBank, 1, 5, true, 0, 0));
    ruhen();
    h.SetHoverStack(12, false);  // the picking reports the stack again
    frames(30);
    EXPECT_EQ(chipsAvailable(1, 1), 4);
    EXPECT_EQ(seatMoneyShown(1), 20);
    EXPECT_EQ(lifts(), 1) << "one stack under the pointer, one lift";
    h.SetHoverStack(0, false);
    frames(30);
    EXPECT_EQ(h.fluege(), 0);
    for (int i = 0; i < seat(1).stacks[1].count; ++i) EXPECT_EQ(seat(1).stacks[1].entries[i].zustand, kRuht);
}

// The start money flies from the bank to seat 2 while seat 1 sets 37 of its 40 before it (25, 10,
// 1, 1; three 1-chips stay, the top one lifted by the pointer). Asked at every moment of the
// moves, each seat's money is what it will hold: a chip counts at its destination from the moment
// it is asked for, once, and the lifted chip stays its seat's.
TEST_F(ChipMoves, TheSettledMoneyCountsEveryChipOnItsWayAtItsDestinationOnce) {
    vierzigAnSitz1();
    auto& h = chipanim::AnimationHandler;
    h.Frame();
    ASSERT_TRUE(chipanim::queueChipMove(kBank, 2, 100, false, 0, 0));
    ASSERT_TRUE(chipanim::queueChipMove(1, 9, 37, false, 4, 0));
    h.SetHoverStack(11, false);  // seat 1's 1-chips
    struct Moment {
        const char* was;
        int frames;  // frames of 20 ms run before it
    };
    const Moment momente[] = {
        {"queued", 0}, {"first flights started", 1}, {"in the air", 5}, {"landing", 15}, {"at rest", 2000}};
    bool inDerLuft = false;
    for (const Moment& m : momente) {
        SCOPED_TRACE(m.was);
        if (m.frames == 2000) {
            ruhen();
        } else {
            for (int i = 0; i < m.frames; ++i) {
                chipanim::animationStep();
                uhr.advance(20);
                h.Frame();
            }
        }
        inDerLuft = inDerLuft || h.fluege() > 0;
        EXPECT_EQ(seatChipTotalSettled(1), 3);
        EXPECT_EQ(seatChipTotalSettled(9), 37);
        EXPECT_EQ(seatChipTotalSettled(2), 100);
        EXPECT_EQ(seatChipTotalSettled(3), 0);
    }
    EXPECT_TRUE(inDerLuft) << "no moment caught a chip in the air";
    EXPECT_EQ(seatChipTotal(2), 100);
    EXPECT_EQ(seatChipTotal(9), 37);
}

// A save amid the chips: the record holds every chip where it comes to rest, queued moves carried
// out, while the running table's chips fly on and its queue waits as before; they come to rest
// where the record has them.
TEST_F(ChipMoves, ASaveTakesTheChipsWhereTheyComeToRestAndLeavesThemOnTheirWay) {
    vierzigAnSitz1();
    auto& h = chipanim::AnimationHandler;
    h.Frame();
    ASSERT_TRUE(chipanim::queueChipMove(1, 9, 37, false, 4, 0));
    chipanim::animationStep();
    // waits until the 25, 10, 1 and 1 have landed
    ASSERT_TRUE(chipanim::queueChipMove(1, 10, 2, false, 4, 0));
    // Of seat 1's 40: one 1-chip stays; before it the 25, the 10 and two 1s; before seat 2 two 1s.
    ChipSaveRecord soll{};
    soll.at(1).anzahl[0] = 1;
    soll.at(9).anzahl[0] = 2;
    soll.at(9).anzahl[2] = 1;
    soll.at(9).anzahl[3] = 1;
    soll.at(10).anzahl[0] = 2;
    // Saved with the four chips in the air, and again once they have landed and left their
    // places empty behind them, before the next frame clears those.
    for (const bool gelandet : {false, true}) {
        SCOPED_TRACE(gelandet ? "landed" : "in the air");
        for (int i = 0; i < 500 && gelandet && seatChipTotal(9) < 37; ++i) {
            chipanim::animationStep();
            uhr.advance(20);
            h.Frame();
        }
        const int fluege = h.fluege(), bei9 = seatChipTotal(9), bei1 = seatChipTotal(1);
        const uint64_t zufall = rnd::state();
        ChipSaveRecord r;
        chipanim::sichern(r);
        EXPECT_EQ(std::memcmp(&r, &soll, sizeof r), 0);
        EXPECT_EQ(h.fluege(), fluege);
        EXPECT_EQ(h.anfragen(), 1);
        EXPECT_EQ(seatChipTotal(9), bei9);
        EXPECT_EQ(seatChipTotal(1), bei1);
        EXPECT_EQ(rnd::state(), zufall);
    }
    EXPECT_EQ(h.fluege(), 0);
    EXPECT_LT(ruhen(), 2000) << "the chips did not come to rest";
    ChipSaveRecord danach;
    SaveChipCounts(danach);
    EXPECT_EQ(std::memcmp(&danach, &soll, sizeof danach), 0);
    EXPECT_TRUE(meldungen.texts().empty());
}

}  // namespace
