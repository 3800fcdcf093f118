/*
 * Checks the placement rules of the table layout: where seats sit by game and seat count, how a
 * hand fans, where talon, middle and discard pile lie, how Black Jack rows and trick throws are
 * placed, and how a save keeps and restores the trick's card places. Each test sets the game in
 * cg.spielId and the seat count in glu::anzSitze, fills stacks through the fixture's st and legen,
 * then calls one glu layout function and reads the resulting positions back from the slots or the
 * Pos6 it wrote. Loops that need a fresh table call glu::reset or overwrite the state they check
 * at the start of each round.
 */
#include <cmath>

#include "tisch_fixture.h"

using Layout = Tisch;

// With two seats, seat 2 gets the angle w = 0. That gives x = 720 + 50 = 770 and z = -160 - 1100 =
// -1260. The casino and meld games 3, 4 and 8 scale only the 1050 sin w and -1100 cos w terms by
// 1.3, so x stays 770 and z becomes -1430 - 160 = -1590.
TEST_F(Layout, TwoSeatsSitStraightAcross) {
    for (int game : {0, 1, 2, 3, 4, 8}) {
        SCOPED_TRACE(game);
        cg.spielId = static_cast<uint8_t>(game);
        glu::anzSitze = 2;
        st(2).id = 2;
        glu::seatposition(st(2), 0, 0);
        const float w = 0;
        if (game == 3 || game == 4 || game == 8) {
            EXPECT_FLOAT_EQ(+st(2).pos.v[0], 1.3f * (1050 * std::sin(w)) + 770);
            EXPECT_FLOAT_EQ(+st(2).pos.v[2], 1.3f * (-1100.0f) - 160);
        } else {
            EXPECT_FLOAT_EQ(+st(2).pos.v[0], 720 + 50);
            EXPECT_FLOAT_EQ(+st(2).pos.v[2], -160 - 1100.0f);
        }
    }
}

// A hand of one card does not sit at the centre: it lies at x = 120 × 0.3 = 36, tilted by -25 ×
// 0.3 = -7.5, face up and with draw2 set to 6. In a hand of five, x = 120u runs from -120 to 120.
TEST_F(Layout, FanOfOneCardIsOffCentre) {
    st(1).id = 1;
    TKartenSlot k{};
    glu::fanposition(st(1), 1, k, 1);
    EXPECT_FLOAT_EQ(+k.x, 120 * 0.3f);
    EXPECT_FLOAT_EQ(+k.a3, -25 * 0.3f);
    EXPECT_EQ(+k.face, 1);
    EXPECT_FLOAT_EQ(+k.draw2, 6.0f);
    glu::fanposition(st(1), 1, k, 5);  // first of five: u = -1
    EXPECT_FLOAT_EQ(+k.x, -120);
    // The last of five cards has u = 1, which gives x = 120.
    glu::fanposition(st(1), 5, k, 5);
    EXPECT_FLOAT_EQ(+k.x, 120);
}

// In Black Jack (game 9), seatposition with a third argument of 1 does not fan the hand. The x of
// 55 stays as it was, and the hook bjStapelLegen runs exactly once in place of the fan.
TEST_F(Layout, BlackJackGetsNoFan) {
    cg.spielId = 9;
    // The counter is static because a lambda without captures can still reach a static local, and
    // only a lambda without captures converts to a plain function pointer.
    static int gerufen = 0;
    // The counter is set to zero on every run, since a static keeps its value across repeated runs
    // of the test.
    gerufen = 0;
    tischhooks::tab().bjStapelLegen = [](TSpieler&) { ++gerufen; };
    legen(2, 1, 1);
    st(2).id = 2;
    st(2).at(1).x = 55;
    glu::seatposition(st(2), 0, 1);
    EXPECT_FLOAT_EQ(+st(2).at(1).x, 55);
    EXPECT_EQ(gerufen, 1);
}

// setuptablelayout(0) rearranges the table without clearing it. Every seat and table stack keeps
// its count and its cards, and the slot fields hi and pilePos survive. The layout also sets the
// number of table stacks, and copies seat 2 into its twin -2.
TEST_F(Layout, LayoutWithoutFullKeepsCardsAndCounts) {
    for (int s : {1, 2, 11, 12, 13, 14, 15, 16}) {
        legen(s, 3, 2, 77);
        legen(s, 4, 2, 78);
    }
    st(12).at(1).hi = 5;
    st(12).at(1).pilePos = 2;
    glu::setuptablelayout(0);
    for (int s : {1, 2, 11, 12, 13, 14, 15, 16}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(+st(s).anz, 2);
        EXPECT_EQ(+st(s).at(2).c.nr, 78);
    }
    EXPECT_EQ(+st(12).at(1).hi, 5);
    EXPECT_EQ(+st(12).at(1).pilePos, 2);
    // There are six table stacks, numbered 11 to 16.
    EXPECT_EQ(glu::anzTischStapel, 6);
    EXPECT_EQ(+st(-2).anz, 2);  // a seat is copied into its twin
    EXPECT_FLOAT_EQ(+st(-2).pos.v[0], +st(2).pos.v[0]);
}

// A full layout (argument 1) empties the table stacks 11 to 16, while the seats keep their cards.
TEST_F(Layout, FullLayoutEmptiesTheTableStacks) {
    legen(11, 1, 1);
    legen(2, 1, 1);
    glu::setuptablelayout(1);
    for (int s : {11, 12, 13, 14, 15, 16}) EXPECT_EQ(+st(s).anz, 0) << s;
    EXPECT_EQ(+st(2).anz, 1);
}

TEST_F(Layout, ANewTableLaysItsPilesFlatWhateverTheLastGameTurned) {
    // Black Jack turns the discard pile's places over like the talon's; the next game's table
    // must not inherit that (a load of it would not).
    cg.spielId = 9;
    // These are the turned angles Black Jack leaves on the discard pile and the middle; the game
    // is then switched to 10 before the full layout is run.
    for (int i = 1; i <= 3; ++i) {
        st(13).at(i).a1 = 180;
        st(12).at(i).a2 = -180;
    }
    cg.spielId = 10;
    glu::setuptablelayout(1);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(+st(13).at(i).a1, 0);
        EXPECT_FLOAT_EQ(+st(12).at(i).a2, 0);
    }
}

// The check covers slots 1 to 10, including slots above the pile's count. None of them may get a
// NaN or infinite angle when the pile holds no card, one card or two cards.
TEST_F(Layout, DiscardPileOfFewCardsGetsFiniteAngles) {
    for (int n : {0, 1, 2}) {
        SCOPED_TRACE(n);
        // The reset drops the cards of the previous round, so each round starts with exactly n
        // cards.
        glu::reset();
        glu::anzSitze = 2;
        for (int i = 0; i < n; ++i) legen(13, 1, 1);
        glu::setuptablelayout(0);
        for (int i = 1; i <= 10; ++i) EXPECT_TRUE(std::isfinite(st(13).at(i).a3)) << i;
    }
}

TEST_F(Layout, GamePositionsOfTalonAndMiddle) {
    struct Case {
        int game;
        float talonX, talonZ, middleZ;
    };
    // Games differ by only a few numbers. Game 2 brings the talon's z to -230, game 7 brings the
    // middle's z to -580, and game 8 moves the talon to x = 85. Stack 16 always takes the middle's
    // z.
    const Case cases[] = {{0, 40, -310, -780},
                          {2, 40, -230, -780},
                          {7, 40, -310, -580},
                          {8, 85, -350, -680},
                          {3, -18, -210, -780}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        cg.spielId = static_cast<uint8_t>(c.game);
        glu::setuptablelayout(1);
        EXPECT_FLOAT_EQ(+st(11).pos.v[0], c.talonX);
        EXPECT_FLOAT_EQ(+st(11).pos.v[2], c.talonZ);
        EXPECT_FLOAT_EQ(+st(12).pos.v[2], c.middleZ);
        EXPECT_FLOAT_EQ(+st(16).pos.v[2], +st(12).pos.v[2]);
    }
}

// The talon's card spacing follows the deck count of whatever game runs, not only Black Jack.
TEST_F(Layout, TalonSpacingFollowsTheDeckCount) {
    struct Case {
        int game, decks;
        uint8_t kurz;
        float spacing;
    };
    // Slot 10 lies at 10 × spacing. One deck gives 2.0, two give 1.8 and three give 1.4. In Black
    // Jack, siebzehnUndVier = 1 widens the spacing by one step: three decks give 1.8 and two give
    // 2.0.
    const Case cases[] = {{3, 2, 0, 1.8f}, {4, 3, 0, 1.4f}, {1, 1, 0, 2.0f},
                          {9, 3, 0, 1.4f}, {9, 3, 1, 1.8f}, {9, 2, 1, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.game << " " << c.decks << " " << int{c.kurz});
        cg.spielId = static_cast<uint8_t>(c.game);
        cg.blackjack.deckAnzahl = c.decks;
        cg.blackjack.siebzehnUndVier = c.kurz;
        glu::setuptablelayout(0);
        EXPECT_FLOAT_EQ(+st(11).at(10).z, 10 * c.spacing);
    }
}

// In Black Jack, seat 1's slots 1 and 2 get the rows y = 70 and y = 10, and twin -1 copies slot
// 2's y. Slot 1 is also turned to a2 = -180. Seat 2's slot 3 lands at y = 240 and is not turned.
TEST_F(Layout, BlackJackRowsInStackAndTwin) {
    cg.spielId = 9;
    glu::anzSitze = 3;
    glu::LayoutCardPositions(1, 1, 2, 2, 0, 0);
    EXPECT_FLOAT_EQ(+st(1).at(1).y, 70);
    EXPECT_FLOAT_EQ(+st(1).at(2).y, 10);
    EXPECT_FLOAT_EQ(+st(-1).at(2).y, 10);
    EXPECT_FLOAT_EQ(+st(1).at(1).a2, -180);
    glu::LayoutCardPositions(2, 3, 1, 3, 0, 0);
    EXPECT_FLOAT_EQ(+st(2).at(3).y, 240);
    EXPECT_FLOAT_EQ(+st(2).at(3).a2, 0);
    glu::LayoutCardPositions(5, 1, 1, 3, 0, 0);  // beyond the seats in use: nothing
    EXPECT_FLOAT_EQ(+st(5).at(1).y, 0);
}

TEST_F(Layout, ThrowPositionOfTrickGames) {
    cg.spielId = 5;
    tischcg::tz.stichAnz = 2;
    TKartenSlot k{};
    glu::throwposition(3, 1, k);
    // The throw rises by 0.5 for each trick already taken: with stichAnz = 2 the throw sits at z =
    // -96. It has neither draw1 nor a1.
    EXPECT_FLOAT_EQ(+k.z, 0.5f * 2 - 97);
    EXPECT_EQ(+k.draw1, 0);
    EXPECT_EQ(+k.a1, 0);
}

// In Skat, the open hand lies 160 to the left of the seat (x = 500 - 160 = 340), at z = 100, with
// v[4] = -170 while the seat has v[4] = 10.
TEST_F(Layout, OpenHandPositionOfSkat) {
    cg.spielId = 1;
    st(2).pos = Pos6{{500, 0, 0, 0, 10, 0}};
    Pos6 p{};
    glu::openhandposition(2, p);
    EXPECT_FLOAT_EQ(+p.v[0], 340);
    EXPECT_FLOAT_EQ(+p.v[2], 100);
    EXPECT_FLOAT_EQ(+p.v[4], -170);
}

// Seats 2..n of three to six players, the expected places worked out by hand from the layout
// formulas (angle w from the seat's share of the arc, then x = 1050 sin w + 720 - 90 w^2 -
// 300 w + 50 and z = 120 w - 160 - 1100 cos w, the casino and meld games scaled by 1.3).
TEST_F(Layout, SeatsOfThreeToSixPlayers) {
    struct Case {
        int game, seats, seat;
        bool open;
        float x, z, a2;
    };
    const Case cases[] = {
        {0, 3, 3, false, 1220.904f, -844.824f, 130.509f},  {0, 4, 2, false, 153.975f, -965.009f, 236.633f},
        {0, 5, 3, false, 521.464f, -1241.029f, 201.259f},  {0, 6, 6, false, 1261.586f, -655.125f, 118.024f},
        {1, 3, 2, false, 306.532f, -1125.905f, 217.904f},  {1, 3, 3, false, 1162.660f, -975.377f, 156.096f},
        {3, 4, 2, false, 25.971f, -1278.808f, 232.620f},   {3, 6, 4, true, 683.251f, -1598.201f, 186.183f},
        {4, 5, 5, false, 1363.649f, -1027.230f, 128.216f}, {8, 6, 6, false, 1380.272f, -967.974f, 125.031f},
        {5, 4, 4, false, 1274.898f, -888.842f, 135.336f},  {6, 4, 3, false, 718.418f, -1265.221f, 180.900f},
        {12, 4, 2, false, 89.913f, -985.292f, 226.464f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << ", " << c.seats << " seats, seat " << c.seat);
        cg.spielId = static_cast<uint8_t>(c.game);
        glu::anzSitze = c.seats;
        st(c.seat).id = c.seat;
        st(c.seat).anz = 0;
        // The open flag is seatposition's second argument. Only the six-seat case of game 3 sets
        // it.
        glu::seatposition(st(c.seat), c.open ? 1 : 0, 0);
        // The expected values are rounded to three decimals, so positions are allowed 0.05 of
        // slack and the angle a2 is allowed 0.01.
        EXPECT_NEAR(st(c.seat).pos.v[0], c.x, 0.05f);
        EXPECT_NEAR(st(c.seat).pos.v[2], c.z, 0.05f);
        EXPECT_NEAR(st(c.seat).pos.v[4], c.a2, 0.01f);
    }
}

// A trick's cards go back to the places a save kept; a save that kept none (an older program's,
// zeros there) or a place for another card, or one no table holds, leaves the card to be thrown
// anew.
TEST_F(Layout, LoadedTrickCardsLieWhereTheSaveKeptThem) {
    cg.spielId = 5;
    st(12).anz = 3;
    st(12).at(1).c = karte{8, 2, 1};
    st(12).at(2).c = karte{6, 2, 2};
    st(12).at(3).c = karte{1, 4, 3};
    // The untouched slot is kept so each case can start from it, and so a refusal can be checked
    // byte for byte, including the slot's motion record.
    const TKartenSlot alt = st(12).at(2);
    TWuerfe gespeichert{};
    gespeichert.anz = 3;
    // w is zero-based while slots are one-based, so w[1] holds the place of slot 2, the card
    // karte{6, 2, 2}.
    gespeichert.w[1] = TWurf{karte{6, 2, 2}, 153.0f, -51.5f, -96.0f, 0, 0, 1335.25f, 1, {}};
    struct Case {
        const char* was;
        void (*aendern)(TWuerfe&);
        bool gelegt;
    };
    const Case cases[] = {
        {"kept", [](TWuerfe&) {}, true},
        {"an older save", [](TWuerfe& w) { w = TWuerfe{}; }, false},
        {"fewer cards kept", [](TWuerfe& w) { w.anz = 1; }, false},
        {"a count no trick has", [](TWuerfe& w) { w.anz = 5; }, false},
        {"another card", [](TWuerfe& w) { w.w[1].k.f = 3; }, false},
        {"no number", [](TWuerfe& w) { w.w[1].x = std::nanf(""); }, false},
        {"off every table", [](TWuerfe& w) { w.w[1].a3 = 1e30f; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        st(12).at(2) = alt;
        // Every case starts from the full save and changes exactly one thing in it.
        cg.wuerfe = gespeichert;
        c.aendern(cg.wuerfe);
        EXPECT_EQ(glu::keptthrow(2), c.gelegt);
        const TKartenSlot& k = st(12).at(2);
        if (c.gelegt) {
            EXPECT_EQ(k.x, 153.0f);
            EXPECT_EQ(k.y, -51.5f);
            EXPECT_EQ(k.z, -96.0f);
            EXPECT_EQ(k.a3, 1335.25f);
            EXPECT_EQ(+k.face, 1);
        } else {
            // On a refusal, keptthrow must leave every byte of the slot as it was.
            EXPECT_EQ(std::memcmp(&k, &alt, sizeof k), 0) << "the card was moved";
        }
    }
    // Slot 4 lies above the trick's three cards, so it has no kept place.
    EXPECT_FALSE(glu::keptthrow(4)) << "a slot above the trick";
}

// A save keeps the places of the trick's cards as they lie, and no more than a trick's four.
TEST_F(Layout, ASaveKeepsThePlacesOfTheTricksCards) {
    cg.spielId = 6;
    st(12).anz = 2;
    st(12).at(1).c = karte{3, 1, 4};
    st(12).at(1).x = -21.25f;
    st(12).at(1).a3 = 296.5f;
    st(12).at(2).c = karte{5, 4, 1};
    st(12).at(2).y = -190.5f;
    st(12).at(2).z = -96.0f;
    TCG& g = cg;
    // Slot k is copied into w[k - 1] together with the card, so the save can later be matched card
    // by card.
    glu::keepthrows(g);
    EXPECT_EQ(g.wuerfe.anz, 2);
    EXPECT_EQ(+g.wuerfe.w[0].k.t, 3);
    EXPECT_EQ(g.wuerfe.w[0].x, -21.25f);
    EXPECT_EQ(g.wuerfe.w[0].a3, 296.5f);
    EXPECT_EQ(+g.wuerfe.w[1].k.f, 4);
    EXPECT_EQ(g.wuerfe.w[1].y, -190.5f);
    EXPECT_EQ(g.wuerfe.w[1].z, -96.0f);
    st(12).anz = 12;  // a meld game's middle
    glu::keepthrows(g);
    // With 12 cards in the middle, the save still keeps only four places.
    EXPECT_EQ(g.wuerfe.anz, 4);
}
