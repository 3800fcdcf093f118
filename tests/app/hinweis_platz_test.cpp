// Where the in-game hint panel stands and how large it is: clear of everything the player must
// see, nearest to its home at the top centre; narrower, then with smaller text, where the full
// panel finds no such place; and as the last resort over far cards before plates, plates before
// bubbles, bubbles before chips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialoge.h"

namespace {

using dialoge::Hindernis;
using dialoge::HinweisPlatz;

HinweisPlatz platz(int x, int y, int breite, int hoehe, int zeichen, float skala) {
    HinweisPlatz p;
    p.x = x;
    p.y = y;
    p.breite = breite;
    p.hoehe = hoehe;
    p.zeichen = zeichen;
    p.skala = skala;
    return p;
}

TEST(HinweisPlatz, ClearOfEverythingNearestHomeNarrowerSmallerThenLeastCovered) {
    const std::string kurz = "Kurz.";                   // no full line: 77 high
    const std::string lang(200, 'a');                   // 200 / 67 = 2 lines at full width (130 high)
    const Hindernis schildOben{{380, 40, 420, 90}, 2};  // the plate of the seat across
    const Hindernis hand{{200, 400, 600, 600}, 0};
    // a column of the table's cards the full panel and the 460 panel cannot pass
    const Hindernis saeule{{300, 0, 340, 600}, 0};
    // everything below y 100 must stay visible; above, a plate on the left and far cards on
    // the right leave a gap of 248 (144..396 with the room kept), narrower than any panel
    const Hindernis unten{{0, 100, 800, 600}, 0};
    const Hindernis schildLinks{{100, 10, 140, 40}, 2};
    const Hindernis karten{{380, 10, 700, 60}, 1};
    // a bubble in the middle of the band above the hand
    const Hindernis blase{{300, 20, 500, 60}, 3};
    // the band above the hand shut by a seat's chips on the left and a bubble on the right
    const Hindernis chipsLinks{{0, 0, 400, 96}, 4};
    const Hindernis blaseRechts{{400, 0, 800, 96}, 3};

    HinweisPlatz voll = platz(122, 20, 556, 77, 73, 1.0f);
    HinweisPlatz schmal = platz(344, 20, 380, 77, 50, 1.0f);
    struct Case {
        const char* name;
        std::string text;
        std::vector<Hindernis> hin;
        double f;
        HinweisPlatz jetzt;
        HinweisPlatz soll;
    };
    const Case cases[] = {
        {"nothing on the table: home", kurz, {}, 1.0, voll, voll},
        // x 122..678 stays; 4 units below the plate's bottom at 90
        {"under the plate across", kurz, {schildOben, hand}, 1.0, voll, platz(122, 94, 556, 77, 73, 1.0f)},
        {"a long text is higher", lang, {}, 1.0, voll, platz(122, 20, 556, 130, 73, 1.0f)},
        // the full panel (x 6..238) and the 460 one (x 6..334) always reach over the column;
        // 380 wide it stands right of it at 344 (home 210), 73 x 380 / 556 = 50 characters a line
        {"narrower beside a column", kurz, {saeule}, 1.0, voll, schmal},
        // 70 x 380 / 556 = 48 characters: 200 / 45 = 4 lines, 190 high
        {"narrower text wraps into more lines",
         lang,
         {saeule},
         1.0,
         voll,
         platz(344, 20, 380, 190, 50, 1.0f)},
        // no size fits: the smallest (250 wide, text 0.85: 65 high, 73 x 250 / 556 / 0.85 = 39
        // characters) right of the plate at 144 and as high as the band allows (96 - 65 = 31)
        // covers the least of the far cards (18 of their 328 units) and no plate
        {"last resort: far cards before plates",
         kurz,
         {unten, schildLinks, karten},
         1.0,
         voll,
         platz(144, 31, 250, 65, 39, 0.85f)},
        // only the smallest panel passes the bubble without reaching down to the hand: left of
        // it at 296 - 250 = 46 (as far from home at 275 as right of it at 504, the first wins)
        {"the hand before the bubble: smallest beside it",
         kurz,
         {unten, blase},
         1.0,
         voll,
         platz(46, 20, 250, 65, 39, 0.85f)},
        // every panel must cover one of them: the smallest covers least (250 x 65 of the 408 x 104
        // with the room kept), right of the chips at 404 rather than left of the bubble at 146,
        // which is as far from home at 275
        {"the chips before the bubble",
         kurz,
         {unten, chipsLinks, blaseRechts},
         1.0,
         voll,
         platz(404, 20, 250, 65, 39, 0.85f)},
        // 16:9: 556 x 0.75 = 417 wide, centred at 400 - 208.5
        {"wide screen", kurz, {}, 0.75, voll, platz(192, 20, 417, 77, 73, 1.0f)},
        {"stays where it is",
         kurz,
         {},
         1.0,
         platz(122, 300, 556, 77, 73, 1.0f),
         platz(122, 300, 556, 77, 73, 1.0f)},
        {"leaves the plate it covers",
         kurz,
         {schildOben},
         1.0,
         platz(122, 30, 556, 77, 73, 1.0f),
         platz(122, 94, 556, 77, 73, 1.0f)},
        {"grows back once there is room", kurz, {}, 1.0, schmal, voll},
        // the table's cards at x 6..122.6, y 110..300.6: the panel standing at 122, 300 covers
        // their corner by 0.6 x 0.6 (4.6 x 4.6 with the room kept, 21 of their 24,745 units); its
        // home above them is clear
        {"leaves the corner of the cards it covers",
         kurz,
         {{{6, 110, 122.6f, 300.6f}, 0}},
         1.0,
         platz(122, 300, 556, 77, 73, 1.0f),
         voll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HinweisPlatz p = dialoge::hinweisPlatz(c.text, c.hin, c.f, c.jetzt);
        EXPECT_EQ(p.x, c.soll.x);
        EXPECT_EQ(p.y, c.soll.y);
        EXPECT_EQ(p.breite, c.soll.breite);
        EXPECT_EQ(p.hoehe, c.soll.hoehe);
        EXPECT_EQ(p.zeichen, c.soll.zeichen);
        EXPECT_FLOAT_EQ(p.skala, c.soll.skala);
    }
}

TEST(HinweisPlatz, NeverOverTheHandWhileAnythingElseCanBeCovered) {
    // The band above the hand is shut by a bubble, a plate and far cards from edge to edge: the
    // panel covers them, never a unit of the hand below y 100 (96 with the room kept), however
    // much larger the hand is than what the panel covers instead.
    const dialoge::Hindernis hand{{0, 100, 800, 600}, 0};
    const struct {
        const char* name;
        dialoge::Hindernis band;
    } cases[] = {
        {"bubble", {{0, 0, 800, 96}, 3}},
        {"plate", {{0, 0, 800, 96}, 2}},
        {"far cards", {{0, 0, 800, 96}, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HinweisPlatz p = dialoge::hinweisPlatz("Kurz.", {hand, c.band}, 1.0, HinweisPlatz{});
        EXPECT_LE(p.y + p.hoehe, 96) << p.y << " + " << p.hoehe;
    }
}

}  // namespace
