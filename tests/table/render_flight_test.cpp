// The flying cards of the menu scene: arming, staggered start, motion and recycling.
#include <gtest/gtest.h>

#include "platform/rnd.h"
#include "platform/ticks.h"
#include "table/flugkarten.h"
#include "table/render.h"

namespace {

class Flight : public testing::Test {
protected:
    // The manual clock starts every test at 5000; the chance test below moves it with set().
    ticks::Manual uhr{5000};
    void SetUp() override {
        glu::tex = glu::TableTextures{};
        for (int f = 1; f <= 4; ++f)
            for (int t = 1; t <= 14; ++t) glu::tex.face[f][t] = static_cast<uint32_t>(100 * f + t);
        glu::sceneFrozen = false;
    }
};

TEST_F(Flight, FacesAreNeverOfSuitFourOrAboveValueSix) {
    glu::TFlugKarte k{};
    rnd::seed(3);
    for (int i = 0; i < 2000; ++i) {
        k.nr = 1 + i % 10;
        glu::armflyingcard(k);
        // This decodes the picture armflyingcard chose, using the SetUp encoding.
        const int suit = static_cast<int>(k.texture / 100), value = static_cast<int>(k.texture % 100);
        ASSERT_GE(suit, 1);
        ASSERT_LE(suit, 3);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 6);
        ASSERT_GE(k.wobble, 0);
        ASSERT_LE(k.wobble, 10);
        ASSERT_FLOAT_EQ(k.y, 1800);
        ASSERT_FLOAT_EQ(k.vy, -1500);
        // The depth grows with the card number: nr 1 gives -1825 and nr 10 gives -250.
        ASSERT_FLOAT_EQ(k.z, k.nr * 175.0f - 2000);
    }
}

TEST_F(Flight, StartStaggersTheCardsRising) {
    glu::startflyingcards();
    for (int i = 1; i <= glu::kFlugKarten; ++i) {
        const glu::TFlugKarte& k = glu::flugKarten[i - 1];
        SCOPED_TRACE(i);
        EXPECT_EQ(k.nr, i);
        EXPECT_EQ(k.rising, 1);
        // The cards start lower the higher their number: card 1 gets y ≈ 833.3 and vy ≈ -250 -
        // 166.7 = -416.7.
        EXPECT_FLOAT_EQ(k.y, i * 1000.0f / 3 + 500);
        EXPECT_FLOAT_EQ(k.vy, -1500.0f / 6 - k.y / 5);
    }
}

TEST_F(Flight, FrameRateZeroAndAFrozenSceneMoveNothing) {
    glu::startflyingcards();
    const glu::TFlugKarte before = glu::flugKarten[4];
    glu::stepflyingcards(0);
    EXPECT_FLOAT_EQ(glu::flugKarten[4].y, before.y);
    glu::sceneFrozen = true;
    glu::stepflyingcards(60);
    EXPECT_FLOAT_EQ(glu::flugKarten[4].y, before.y);
    EXPECT_FLOAT_EQ(glu::flugKarten[4].a1, before.a1);
    glu::sceneFrozen = false;
    glu::stepflyingcards(60);
    EXPECT_LT(glu::flugKarten[4].y, before.y);  // rising: up the screen
}

TEST_F(Flight, CardsFallBackAndAreThrownAgain) {
    glu::startflyingcards();
    bool rearmed = false;
    // The loop allows at most 3600 frames at 60 fps and stops early once any card is re-armed.
    for (int f = 0; f < 60 * 60 && !rearmed; ++f) {
        glu::stepflyingcards(60);
        for (const auto& k : glu::flugKarten) {
            // The card may pass 2600 by at most one frame's step of 1500 / 60 * 0.8 = 20, plus 1
            // for rounding.
            ASSERT_LE(k.y, 2600 + 1500.0f / 60 * 0.8f + 1);
            ASSERT_GE(k.y, -800 - 1500.0f / 60 * 0.8f * 4);
            // Only a card reset to the armed values y 1800 and vy -1500 counts as thrown again.
            if (k.y == 1800 && k.vy == -1500) rearmed = true;
        }
    }
    EXPECT_TRUE(rearmed);
}

// The menu starts the game's chance afresh from the clock: the first deal after it depends on
// when the menu came, not on a chance the program started with; its flights never draw from it.
TEST_F(Flight, TheMenuStartsTheGamesChanceFromTheClockAndItsFlightsLeaveIt) {
    const auto nachMenue = [this](uint32_t t) {
        uhr.set(t);
        // The fixed seed 99 would give every run the same state, so any difference in z must come
        // from the clock at startflyingcards.
        rnd::seed(99);
        glu::startflyingcards();
        const uint64_t z = rnd::state();
        for (int f = 0; f < 200; ++f) glu::stepflyingcards(60);
        EXPECT_EQ(rnd::state(), z) << "the flights drew the game's chance";
        return z;
    };
    // The runs a and c share clock 5000 and must match, while b at 5040 must differ.
    const uint64_t a = nachMenue(5000), b = nachMenue(5040), c = nachMenue(5000);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, c);
}

}  // namespace
