#include "games/casino/sitzwahl.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/cg.h"
#include "games/casino/holdem.h"

namespace {

class SitzWahl : public testing::Test {
protected:
    void SetUp() override {
        std::memset(static_cast<void*>(&cg), 0, sizeof(TCG));
        cg.spielId = 8;
    }
};

TEST_F(SitzWahl, SpotsByPlayerCount) {
    cg.ablauf.anzSpieler = 6;
    EXPECT_EQ(sitzwahl::PokerSeatUnderCursor({58, 11}, false), 6);
    cg.ablauf.anzSpieler = 5;
    EXPECT_EQ(sitzwahl::PokerSeatUnderCursor({58, 11}, false), 5);
    EXPECT_EQ(sitzwahl::PokerSeatUnderCursor({30, 32}, false), 1);
}

TEST_F(SitzWahl, NothingWithinTheLimitKeepsTheSeatFoundBefore) {
    cg.ablauf.anzSpieler = 2;
    ASSERT_EQ(sitzwahl::PokerSeatUnderCursor({34, 5}, false), 2);
    // (34, 5) + (5, 4): squared distance 41 from seat 2, far from seat 1
    EXPECT_EQ(sitzwahl::PokerSeatUnderCursor({39, 9}, false), 0);
    EXPECT_EQ(sitzwahl::PokerSeatUnderCursor({39, 9}, true), 2);
    EXPECT_EQ(sitzwahl::PokerSeatUnderCursor({38, 9}, false), 2);  // 16 + 16 = 32
}

TEST_F(SitzWahl, OtherGamesMoveTheSpotsAndWidenTheLimit) {
    cg.spielId = 1;  // Skat: seat 2 four to the right and three down
    cg.ablauf.anzSpieler = 3;
    EXPECT_EQ(sitzwahl::PokerSeatUnderCursor({18 + 8, 11}, false), 2);  // 64 <= 75
    EXPECT_EQ(sitzwahl::PokerSeatUnderCursor({64, 5}, false), 0);       // the top right corner
}

TEST_F(SitzWahl, MoneySpotsOfBlackJack) {
    cg.spielId = 9;
    cg.ablauf.anzSpieler = 4;
    EXPECT_EQ(sitzwahl::SeatMoneySpotUnderCursor({32, 7}), 3);
    EXPECT_EQ(sitzwahl::SeatMoneySpotUnderCursor({30, 32}), 0);
    cg.spielId = 8;
    EXPECT_EQ(sitzwahl::SeatMoneySpotUnderCursor({34, 9}), 3);
}

TEST_F(SitzWahl, CursorGrid) {
    const auto g = sitzwahl::cursorGitter(400, 300, 0, 0, 800, 600, 4.0f / 3.0f);
    EXPECT_EQ(g.gx, 32);  // 400 / 800 / 1.25 * 80
    EXPECT_EQ(g.gy, 23);  // 300 / 600 / 1.33 * 60 = 22.56
}

// The pointed poker seat lifts the cards of its best hand: its two hole cards (stack = the seat)
// and the board cards (stack 12) by their places 3..7 in its flags, by its hover panel's fade.
TEST_F(SitzWahl, PokerCardLiftRaisesTheBestHandOfThePointedSeat) {
    cg.ablauf.anzSpieler = 3;
    for (int s = 1; s <= 3; ++s) holdem::sitz(s).zustand = 1;
    const uint8_t beste[7] = {1, 0, 1, 1, 0, 1, 1};  // hole card 1, board cards 1, 2, 4, 5
    std::memcpy(holdem::sitz(1).besteHand, beste, 7);
    std::memcpy(holdem::sitz(2).besteHand, beste, 7);
    static float blende = 0.5f;
    static bool gesperrt = false;
    sitzwahl::hoverBlende = [](int) { return blende; };
    sitzwahl::hubGesperrt = [] { return gesperrt; };
    ASSERT_EQ(sitzwahl::PokerSeatUnderCursor({30, 32}, false), 1);
    struct Case {
        int holder, nr;
        float lift;
    };
    const Case cases[] = {{1, 1, 0.5f},  {1, 2, 0.0f},  {12, 1, 0.5f}, {12, 2, 0.5f}, {12, 3, 0.0f},
                          {12, 4, 0.5f}, {12, 5, 0.5f}, {2, 1, 0.0f},  {1, 0, 0.0f},  {11, 1, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.holder << "/" << c.nr);
        EXPECT_EQ(sitzwahl::PokerCardLift(c.holder, c.nr), c.lift);
    }
    // nothing while the panel is faded out, the score sheet is up or only one seat plays on
    blende = 0.0f;
    EXPECT_EQ(sitzwahl::PokerCardLift(1, 1), 0.0f);
    blende = 0.5f;
    gesperrt = true;
    EXPECT_EQ(sitzwahl::PokerCardLift(1, 1), 0.0f);
    gesperrt = false;
    holdem::sitz(2).zustand = holdem::sitz(3).zustand = 2;
    EXPECT_EQ(sitzwahl::PokerCardLift(1, 1), 0.0f);
    holdem::sitz(2).zustand = holdem::sitz(3).zustand = 1;
    // another seat's hole cards stay down while they are not shown
    ASSERT_EQ(sitzwahl::PokerSeatUnderCursor({14, 8}, false), 2);
    EXPECT_EQ(sitzwahl::PokerCardLift(2, 1), 0.0f);
    EXPECT_EQ(sitzwahl::PokerCardLift(12, 1), 0.0f);
    cg.phase.nr = 5;  // the hand's result: every seat still in it shows its cards
    EXPECT_EQ(sitzwahl::PokerCardLift(2, 1), 0.5f);
    EXPECT_EQ(sitzwahl::PokerCardLift(12, 1), 0.5f);
    sitzwahl::hoverBlende = nullptr;
    sitzwahl::hubGesperrt = nullptr;
}

}  // namespace
