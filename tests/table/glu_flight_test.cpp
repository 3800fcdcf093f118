#include "tisch_fixture.h"

using CardFlight = Tisch;

// Face and tilts of a flying card by move kind and flight code. The card leaves face down with
// tilts 3 and 6 and heads for a face-up place with tilts 9 and 12. At speed 10 and 50 frames a
// second a frame advances the flight by 0.02; the checks are at p = 0.04, 0.5 and 0.96.
TEST_F(CardFlight, FaceAndTiltFollowTheMoveKind) {
    struct Shown {
        int face;
        float tilt1, tilt2;
    };
    struct Case {
        const char* what;
        uint8_t kind;
        int32_t code;
        Shown start, mid, end;
    };
    const Case cases[] = {
        // the destination's face and tilts throughout
        {"plain", 15, 0, {1, 9, 12}, {1, 9, 12}, {1, 9, 12}},
        // a card moving up in its hand keeps its own face and first tilt; the second goes over:
        // 6 + 6p
        {"re-slot", 1, 0, {0, 3, 6.24f}, {0, 3, 9}, {0, 3, 11.76f}},
        // a dealt card fades its tilts out over the first 0.15 and in over the last 0.15:
        // (0.15 - 0.04) / 0.15 x 3 = 2.2 and x 6 = 4.4; (0.96 - 0.85) / 0.15 x 9 = 6.6 and x 12 = 8.8;
        // in between it shows what it showed last with the tilts 1 and 0
        {"deal", 3, 0, {0, 2.2f, 4.4f}, {0, 1, 0}, {1, 6.6f, 8.8f}},
        // as the deal, the second tilt a bump 20 p (1 - p): 0.768 at both ends and 5 in the middle
        {"bump", 17, 0, {0, 2.2f, 0.768f}, {0, 1, 5}, {1, 6.6f, 0.768f}},
        // a wobbling card: as the deal at the ends; in the middle 8 x random x sin(pi (p - 0.15) / 0.7)
        // = 8 x 0.5 x 1 to one side or the other, face up for code 2, the first tilt 0
        {"wobble", 15, 0x03, {0, 2.2f, 4.4f}, {1, 0, 4}, {1, 6.6f, 8.8f}},
        {"wobble to the other side", 15, 0x81, {0, 2.2f, 4.4f}, {0, 0, -4}, {1, 6.6f, 8.8f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        neuerTisch();
        TKartenSlot& von = st(13).at(1);
        von.face = 0;
        von.draw1 = 3;
        von.draw2 = 6;
        TKartenSlot& nach = st(12).at(1);
        nach.face = 1;
        nach.draw1 = 9;
        nach.draw2 = 12;
        ASSERT_TRUE(glu::movecard(13, 1, 12, 1, 0, 2, c.kind, 0, 0, 0));
        TBewegung& b = st(13).at(1).bewegung;
        b.flightCode = c.code;
        b.flightRandom = 0.5f;
        auto pruefen = [&](const char* wo, const Shown& s) {
            SCOPED_TRACE(wo);
            EXPECT_EQ(+b.fface, s.face);
            EXPECT_NEAR(+b.ftilt1, s.tilt1, 1e-3);
            EXPECT_NEAR(+b.ftilt2, s.tilt2, 1e-3);
        };
        frames(3, 50);
        pruefen("start", c.start);
        frames(23, 50);
        pruefen("middle", c.mid);
        frames(23, 50);
        pruefen("end", c.end);
    }
}

// The arcs that share sin(pi p): the high arc of code 0x2020 lifts the card by 500 sin^2(pi p)
// and code 0x40 swings it by -150 sin(pi p), each as if the other were not there.
TEST_F(CardFlight, ArcAndSwingTogether) {
    struct Case {
        int32_t code;
        float z04, b04, z05, b05;  // height and swing at p = 0.04 and p = 0.5
    };
    // sin(0.04 pi) = 0.125333: 500 x 0.015708 = 7.854 and -150 x 0.125333 = -18.800
    const Case cases[] = {
        {0x2020, 7.854f, 0, 500, 0}, {0x40, 0, -18.8f, 0, -150}, {0x2060, 7.854f, -18.8f, 500, -150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code);
        neuerTisch();
        ASSERT_TRUE(glu::movecard(13, 1, 12, 1, 1, 2, 15, 0, 0, 0));
        TBewegung& b = st(13).at(1).bewegung;
        b.flightCode = c.code;
        frames(3, 50);
        EXPECT_NEAR(+b.fz, c.z04, 2e-3);
        EXPECT_NEAR(+b.extraB, c.b04, 2e-3);
        frames(23, 50);
        EXPECT_NEAR(+b.fz, c.z05, 2e-3);
        EXPECT_NEAR(+b.extraB, c.b05, 2e-3);
    }
}
