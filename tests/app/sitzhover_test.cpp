// The seat under the mouse in the real program: a game started from its rule page, the mouse
// moved over a seat, and the panels the frames show for it read back.
#include "app/sitzhover.h"

#include <gtest/gtest.h>

#include "app/dialoge.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/casino/chipdraw.h"
#include "programm_fixture.h"

namespace {

using SitzHover = ProgrammOhneBild;

// Window pixels of a point of the seat grid in an 800 x 600 window of 4:3: the grid has 64
// columns over the width (800 / 1.25 / 80 = 12.5 pixels each) and a row every 13.3 pixels.
void zeigeAuf(pvlhost::FakeHost& host, int gx, int gy) {
    host.moveCursor(static_cast<int>(gx * 12.5 + 0.5), static_cast<int>(gy * 13.3 + 0.5));
}

bool starten(glapp::Tglapp& app, int spiel) {
    app.CreateClickEvent(dialoge::ids().regeln[spiel], 2);
    for (int i = 0; i < 4000 && ::cg.entscheidung.inBenutzung == 0; ++i) app.Mainloop(false);
    return glapp::spielAktiv == 1;
}

// A fade runs 300 ms; 40 frames of 16 ms see it through.
void frames(glapp::Tglapp& app, int n = 40) {
    for (int i = 0; i < n; ++i) app.Mainloop(false);
}

bool sichtbar(glapp::Tglapp& app, int element) {
    return glapp::elementBlende(app, central::ids.ipanel, element) > 0;
}

// Where seat 2's money lies and where seat 2 sits on the grid, by game and seat count (the
// tables of the seat finder, copied by hand).
struct Punkt {
    int x, y;
};
Punkt geldSitz2(int spiel, int n) {
    const Punkt bj[] = {{31, 7}, {16, 9}, {10, 11}, {8, 12}, {6, 12}};
    const Punkt poker[] = {{34, 9}, {16, 13}, {14, 14}, {12, 15}, {12, 15}};
    return (spiel == spiele::kBlackJack ? bj : poker)[n - 2];
}
Punkt sitz2(int n) {
    const Punkt p[] = {{34, 5}, {14, 8}, {11, 10}, {9, 10}, {9, 10}};
    return p[n - 2];
}

TEST_F(SitzHover, PointingAtASeatsChipsShowsItsMoneyInTheChipGames) {
    host.setWindow({0, 0, 800, 600});
    app->ViewAspect = 4.0 / 3.0;
    for (int spiel : {spiele::kPoker, spiele::kBlackJack}) {
        SCOPED_TRACE(spiel);
        ASSERT_TRUE(starten(*app, spiel));
        const int n = ::cg.ablauf.anzSpieler;
        ASSERT_GE(n, 2);
        // the cursor far from every seat: no money shows
        zeigeAuf(host, 62, 40);
        frames(*app);
        for (int s = 2; s <= n; ++s) EXPECT_EQ(chipdraw::panelBlende(s), 0.0f) << s;
        const Punkt g = geldSitz2(spiel, n);
        zeigeAuf(host, g.x, g.y);
        frames(*app);
        EXPECT_GT(chipdraw::panelBlende(2), 0.9f) << "seat 2's money did not show";
        for (int s = 3; s <= n; ++s) EXPECT_EQ(chipdraw::panelBlende(s), 0.0f) << s;
        // moving on takes it away again
        zeigeAuf(host, 62, 40);
        frames(*app);
        EXPECT_EQ(chipdraw::panelBlende(2), 0.0f);
        // the seat itself: its hover panel, which lifts its cards in Poker
        const Punkt p = sitz2(n);
        zeigeAuf(host, p.x, p.y);
        frames(*app);
        // Poker's hover panels are the table's entries seat + 14, Black Jack's the seats' own
        const auto hover = [&](int s) {
            return spiel == spiele::kPoker ? central::ids.tab[s + 14] : central::ids.sitzPanel[s];
        };
        EXPECT_TRUE(sichtbar(*app, hover(2))) << "seat 2's hover panel did not show";
        EXPECT_FALSE(sichtbar(*app, hover(1)));
        glapp::spielAktiv = 0;
    }
}

TEST_F(SitzHover, EveryGameShowsTheHoverPanelOfThePointedSeat) {
    host.setWindow({0, 0, 800, 600});
    app->ViewAspect = 4.0 / 3.0;
    for (int spiel : {spiele::kSkat, spiele::kDoppelkopf, spiele::kMauMau}) {
        SCOPED_TRACE(spiel);
        ASSERT_TRUE(starten(*app, spiel));
        const int n = ::cg.ablauf.anzSpieler;
        ASSERT_GE(n, 2);
        // the spots of the other games lie three rows lower, Skat's seat 2 four columns right
        Punkt p = sitz2(n);
        p.y += 3;
        if (spiel == spiele::kSkat) p.x += 4;
        zeigeAuf(host, p.x, p.y);
        frames(*app);
        EXPECT_TRUE(sichtbar(*app, central::ids.sitzPanel[2])) << "seat 2's hover panel did not show";
        for (int s = 1; s <= n; ++s) {
            if (s != 2) {
                EXPECT_FALSE(sichtbar(*app, central::ids.sitzPanel[s])) << s;
            }
        }
        zeigeAuf(host, 30, 35);  // the human's own seat
        frames(*app);
        EXPECT_TRUE(sichtbar(*app, central::ids.sitzPanel[1]));
        EXPECT_FALSE(sichtbar(*app, central::ids.sitzPanel[2]));
        glapp::spielAktiv = 0;
    }
}

}  // namespace
