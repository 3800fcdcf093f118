// A program that waits costs nothing: in the real program under Xvfb, at a human decision with
// the pointer resting, the loop's passes draw no frame once the picture has settled; a pointer
// moved onto the talon is drawn in the very next pass, its top card rises and the click on it is
// answered; the menu's flying cards and a deal are drawn in every pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/casino/chipanim.h"
#include "platform/sdl/window.h"
#include "platform/ticks.h"
#include "table/glu.h"

namespace {

// Counts the frames drawn: the dialog painter runs once in each.
struct Bilder {
    glapp::Tglapp& app;
    std::function<void()> malen;
    int n = 0;
    explicit Bilder(glapp::Tglapp& a) : app(a), malen(a.Hooks.paintDialogs) {
        app.Hooks.paintDialogs = [this] {
            malen();
            ++n;
        };
    }
    ~Bilder() { app.Hooks.paintDialogs = malen; }
    // The frames drawn in `passes` passes of the loop.
    int in(int passes) {
        const int vorher = n;
        programm_gl::laufen(app, passes);
        return n - vorher;
    }
};

// Where the pointer rests: on the table, over no card, pile, chip or dialog (a dialog element
// under the pointer pulses, and a hovered card sways).
pvlhost::Point ruhe(glapp::Tglapp& app) {
    int w = 0, h = 0;
    window::clientSize(w, h);
    for (int y = h / 2; y < h; y += 8)
        for (int x = w / 4; x < 3 * w / 4; x += 8) {
            glu::pickobject(x, y);
            if (glu::hover.handCard != 0 || glu::hover.tableStack != 0 || glu::hover.chipName != 0) continue;
            app.pointAt(x, y);
            if (!app.OverGui) return {x, y};
        }
    ADD_FAILURE() << "no place on the table is free";
    return {0, 0};
}

bool gehoben(int stack) {
    for (int i = 1; i <= glu::spieler[stack - 1].anz; ++i) {
        const TBewegung& b = glu::spieler[stack - 1].at(i).bewegung;
        if (b.active && b.kind == 1) return true;
    }
    return false;
}

// Passes until the picture has stood still for six seconds of the game's clock: the question's
// dialog has faded in, its hint has come, every card rests. A pass that draws nothing is cheap.
bool beruhigt(glapp::Tglapp& app) {
    return programm_gl::laufenBis(
        app, [&] { return app.StillFrames >= 150; }, 1500);
}

// A test's steps in game `spiel` once the human is asked. The game starts from its rule page with
// the main menu closed, as the player leaves it: a menu left current over the table keeps its
// frames coming.
void imSpiel(int spiel, const std::function<void(glapp::Tglapp&)>& schritte) {
    std::string warum;
    bool gespielt = false;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            app.HideDialog(d.kartenspiele);
            app.CreateClickEvent(d.regeln[spiel], 2);
            ASSERT_EQ(glapp::spielAktiv, 1) << "the game did not start";
            ASSERT_TRUE(tisch_klick::bisGefragt(app, tisch_klick::menschGefragt)) << tisch_klick::zustand();
            gespielt = true;
            schritte(app);
            programm_gl::zeiger.reset();
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_TRUE(gespielt);
}

}  // namespace

TEST(Stillstand, AtADecisionWithThePointerRestingFramesStopUntilThePointerMoves) {
    const struct {
        const char* name;
        int spiel;
    } faelle[] = {{"Skat", spiele::kSkat}, {"Poker", spiele::kPoker}, {"Canasta", spiele::kCanasta}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        imSpiel(f.spiel, [](glapp::Tglapp& app) {
            Bilder bilder(app);
            const pvlhost::Point ort = ruhe(app);
            programm_gl::zeiger = ort;
            ASSERT_TRUE(beruhigt(app)) << "the picture never stood still";
            const uint32_t vorher = ticks::now();
            // 100 passes drew 100 frames while the program waited; now at most one fade of 300 ms
            // (Skat's bidding fades one of its elements in and out every few seconds)
            EXPECT_LE(bilder.in(100), 10);
            // the game's clock went on through the passes that drew nothing, a frame's 80 ms a pass
            EXPECT_GE(ticks::elapsed(vorher, ticks::now()), 8000u);
            EXPECT_TRUE(tisch_klick::menschGefragt()) << tisch_klick::zustand();
            // one pixel of the pointer is drawn in the next pass, and then it stands again
            programm_gl::zeiger = pvlhost::Point{ort.x + 1, ort.y};
            EXPECT_EQ(bilder.in(1), 1);
            EXPECT_TRUE(beruhigt(app));
            // a window's message is drawn in the next pass too
            app.Redraw = 1;
            EXPECT_EQ(bilder.in(1), 1);
        });
    }
}

TEST(Stillstand, ThePointerRestingOnTheChipsHoldsTheirTopChipUpAndFramesStop) {
    imSpiel(spiele::kSiebzehnUndVier, [](glapp::Tglapp& app) {
        ASSERT_TRUE(tisch_klick::bisFrage(app, 106)) << tisch_klick::zustand();
        const auto& h = chipanim::AnimationHandler;
        // the player's stacks carry the pick ids 11..15, the bank's 21..25
        for (int zehner : {10, 20}) {
            SCOPED_TRACE(testing::Message() << "stacks " << zehner + 1 << ".." << zehner + 5);
            const auto aufStapel = [zehner](int id) { return id > zehner && id <= zehner + 5; };
            int x = 0, y = 0;
            ASSERT_TRUE(tisch_klick::suchen(
                app, [&] { return aufStapel(glu::hover.chipName); }, x, y));
            programm_gl::zeiger = pvlhost::Point{x, y};
            const auto gehalten = [&] {
                for (int i = 0; i < h.fluege(); ++i)
                    if (h.flug(i).kind == 3) return aufStapel(h.hover());
                return false;
            };
            ASSERT_TRUE(programm_gl::laufenBis(app, gehalten, 100)) << "no chip was held up";
            Bilder bilder(app);
            ASSERT_TRUE(beruhigt(app)) << "the picture never stood still with a chip held up";
            EXPECT_LE(bilder.in(100), 10);
            EXPECT_TRUE(gehalten());
            EXPECT_TRUE(tisch_klick::menschGefragt()) << tisch_klick::zustand();
        }
    });
}

TEST(Stillstand, ThePointerOnTheTalonRaisesItsTopCardAtOnceAndItsClickDraws) {
    imSpiel(spiele::kCanasta, [](glapp::Tglapp& app) {
        ASSERT_TRUE(tisch_klick::bisFrage(app, 81)) << tisch_klick::zustand();
        int x = 0, y = 0;
        ASSERT_TRUE(tisch_klick::suchen(
            app, [] { return glu::hover.tableStack == 11; }, x, y));
        Bilder bilder(app);
        programm_gl::zeiger = ruhe(app);
        ASSERT_TRUE(beruhigt(app)) << "the picture never stood still";
        ASSERT_EQ(bilder.in(10), 0);
        ASSERT_FALSE(gehoben(11));
        programm_gl::zeiger = pvlhost::Point{x, y};
        // the pass that sees the pointer draws, and picks the talon
        EXPECT_EQ(bilder.in(1), 1);
        EXPECT_EQ(glapp::zeigerStapel, 11);
        EXPECT_TRUE(programm_gl::laufenBis(
            app, [] { return gehoben(11); }, 3))
            << "the talon's card did not rise";
        // rising, then swaying where it is raised: every pass draws
        EXPECT_EQ(bilder.in(20), 20);
        const int hand = glu::spieler[0].anz;
        ASSERT_TRUE(tisch_klick::klicken(app, x, y, [] { return glapp::zeigerStapel == 11; }));
        EXPECT_TRUE(programm_gl::laufenBis(
            app, [&] { return glu::spieler[0].anz > hand; }, 300))
            << "the talon's card never came to the hand, " << tisch_klick::zustand();
    });
}

TEST(Stillstand, TheMenusFlyingCardsAndADealDrawEveryPass) {
    std::string warum;
    int menue = -1, geben = -1;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            Bilder bilder(app);
            menue = bilder.in(50);
            app.CreateClickEvent(dialoge::ids().regeln[spiele::kSkat], 2);
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [] { return glu::zugliste.anz != 0; }, 200));
            geben = 0;
            for (int n = 0; n < 20 && glu::zugliste.anz != 0; ++n) geben += bilder.in(1) == 1 ? 0 : 1;
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_EQ(menue, 50);
    EXPECT_EQ(geben, 0) << "passes of the deal that drew nothing";
}
