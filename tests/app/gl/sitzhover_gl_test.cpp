// Pointing at a seat in the real program with the pointer warped by another X client, as input
// tools and some remote desktops move it, and never a click. Each case runs on an X screen of its
// own size, with the window where a player may have put it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/gl/programm_gl.h"
#include "app/gl/xzeiger.h"
#include "app/glapp.h"
#include "app/sitzhover.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/casino/chipdraw.h"
#include "gui/bildschirm.h"
#include "platform/sdl/window.h"

// Its own namespace: its case record shares a name with another GL test's, and a batch of GL
// tests is compiled as one file.
namespace sitzhover {
namespace {

struct Punkt {
    int x, y;
};

// Window pixels worked out by hand from the seat grid: 64 columns over the width of a 4:3
// picture, a row every 1.33 x height / 60 pixels; a 16:9 picture keeps the 4:3 table in its
// middle, its columns three quarters as wide. The default seat counts of a fresh start: two in
// Poker and in Black Jack, three in Skat.
struct HoverFall {
    const char* name;
    int schirmB, schirmH;   // the X screen
    int links, oben, b, h;  // the window
    double aspekt;          // the picture's shape
    Punkt pokerGeld2;       // Poker, seat 2's money spot (34, 9)
    Punkt bjGeld2;          // Black Jack, seat 2's money spot (31, 7)
    Punkt skatSitz2;        // Skat, seat 2's spot (14, 8) moved to (18, 11)
};

// 640 x 480: 10 pixels a column, 10.64 a row. 800 x 600: 12.5 and 13.3. 1280 x 720 at 16:9:
// x = 640 + (20 gx - 640) x 3/4, 15.96 pixels a row.
const HoverFall faelle[] = {
    {"SmallScreen", 640, 480, 0, 0, 640, 480, 4.0 / 3.0, {340, 96}, {310, 74}, {180, 117}},
    {"WideScreenMovedWindow", 1280, 720, 240, 60, 800, 600, 4.0 / 3.0, {425, 120}, {388, 93}, {225, 146}},
    {"WideScreenWideWindow", 1280, 720, 0, 0, 1280, 720, 16.0 / 9.0, {670, 144}, {625, 112}, {430, 176}},
};

// Warps the pointer to (x, y) of the window's picture.
bool zeigeAuf(Punkt p) {
    int l = 0, t = 0, w = 0, h = 0;
    window::getBounds(l, t, w, h);
    return xzeiger::warpen(l + p.x, t + p.y);
}

float geld(int seat) { return chipdraw::panelBlende ? chipdraw::panelBlende(seat) : 0.0f; }
float sitzPanel(glapp::Tglapp& app, int seat) {
    return glapp::elementBlende(app, central::ids.ipanel, central::ids.sitzPanel[seat]);
}

void PrintTo(const HoverFall& f, std::ostream* os) { *os << f.name; }

class SitzHoverGl : public ::testing::TestWithParam<HoverFall> {};

// The panel of the seat pointed at shows without a click, and goes when the pointer moves on.
TEST_P(SitzHoverGl, PointerMovedWithoutAClickShowsThePointedSeatsPanels) {
    const HoverFall& f = GetParam();
    bildschirm::Xvfb x(f.schirmB, f.schirmH);
    if (!x.bereit()) GTEST_SKIP() << x.warum;
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            window::setBounds(f.links, f.oben, f.b, f.h);
            ASSERT_TRUE(programm_gl::laufenBis(
                app,
                [&] {
                    int l = 0, t = 0, w = 0, h = 0;
                    window::getBounds(l, t, w, h);
                    return l == f.links && t == f.oben && w == f.b && h == f.h;
                },
                3000));
            programm_gl::laufen(app, 8);
            ASSERT_NEAR(app.ViewAspect, f.aspekt, 1e-9);
            // far from every seat and money spot: the right edge, two thirds down
            const Punkt weg{f.b - 20, f.h * 2 / 3};
            const auto zeigen = [&](Punkt p, auto sichtbar) {
                if (!zeigeAuf(p)) {
                    ADD_FAILURE() << "no display to warp the pointer on";
                    return false;
                }
                const bool da = programm_gl::laufenBis(app, sichtbar, 3000);
                EXPECT_TRUE(da) << "pointer at " << p.x << ", " << p.y << "; the program saw it at "
                                << app.MouseX << ", " << app.MouseY;
                return da;
            };

            for (const int spiel : {spiele::kPoker, spiele::kBlackJack}) {
                SCOPED_TRACE(spiel == spiele::kPoker ? "Poker" : "Black Jack");
                ASSERT_TRUE(programm_gl::bisZurFrage(app, spiel));
                ASSERT_EQ(::cg.ablauf.anzSpieler, 2);
                zeigen(weg, [] { return geld(2) == 0.0f; });
                const Punkt spot = spiel == spiele::kPoker ? f.pokerGeld2 : f.bjGeld2;
                zeigen(spot, [] { return geld(2) > 0.9f; });
                zeigen(weg, [] { return geld(2) == 0.0f; });
                glapp::spielAktiv = 0;
            }

            SCOPED_TRACE("Skat");
            ASSERT_TRUE(programm_gl::bisZurFrage(app, spiele::kSkat));
            ASSERT_EQ(::cg.ablauf.anzSpieler, 3);
            if (zeigen(f.skatSitz2, [&] { return sitzPanel(app, 2) > 0.9f; })) {
                EXPECT_EQ(sitzPanel(app, 1), 0.0f);
                EXPECT_EQ(sitzPanel(app, 3), 0.0f);
            }
            zeigen(weg, [&] { return sitzPanel(app, 2) == 0.0f; });
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

INSTANTIATE_TEST_SUITE_P(Sizes, SitzHoverGl, ::testing::ValuesIn(faelle),
                         [](const ::testing::TestParamInfo<HoverFall>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sitzhover
