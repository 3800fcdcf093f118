// The window and the graphics dialog "Grafik/Sound" in the real program, each test on an X screen
// of its own size (1280 x 720, 1280 x 1024, 800 x 600): the window a fresh start chooses, full
// screen applied, the resolution list, "Zurück" that changes nothing, the move handle.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/xzeiger.h"
#include "app/glapp.h"
#include "gui/bildschirm.h"
#include "platform/sdl/window.h"

namespace {

struct Fenster {
    int x = 0, y = 0, w = 0, h = 0;
};

Fenster fenster() {
    Fenster f;
    window::getBounds(f.x, f.y, f.w, f.h);
    return f;
}

// The program started in a fresh folder on a screen of `breite` x `hoehe`; `schritte` run in the
// main menu's first frame.
void aufBildschirm(int breite, int hoehe, const std::function<void(glapp::Tglapp&)>& schritte,
                   const std::vector<std::string>& args = {"02"},
                   const std::function<void(glapp::Tglapp&)>& vorStart = nullptr) {
    bildschirm::Xvfb x(breite, hoehe);
    if (!x.bereit()) GTEST_SKIP() << x.warum;
    std::string warum;
    bool gelaufen = false;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            gelaufen = true;
            schritte(app);
        },
        warum, {}, {}, args, vorStart);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_TRUE(gelaufen);
}

// The close and minimise icons lie at x 785..807 and y 3..47 of the 800 x 600 picture: on a
// window that lies wholly on the screen they can be reached.
void liegtAufDemBildschirm(const Fenster& f, int breite, int hoehe) {
    EXPECT_GE(f.x, 0);
    EXPECT_GE(f.y, 0);
    EXPECT_LE(f.x + f.w, breite) << f.w << " x " << f.h << " at " << f.x;
    EXPECT_LE(f.y + f.h, hoehe) << f.w << " x " << f.h << " at " << f.y;
}

// "Grafik/Sound" opened the player's way: game menu, "Einstellungen", "Grafik/Sound".
void grafikOeffnen(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    app.CreateClickEvent(d.gameMenue, d.gmEinstellungen);
    app.CreateClickEvent(d.einstellungen, d.einGrafik);
    programm_gl::laufen(app, 8);
    ASSERT_EQ(app.CurrentDialog, app.GraphicsDialog);
}

// A later start: the settings say the first start is over, so the start-up takes "02" as given.
void zweiterStart(glapp::Tglapp& app) { app.SetCaption(app.SettingsDialog, app.Lib.marker, "second"); }

// A fresh start picks the preset's window where the screen offers no full-screen mode for it, and
// never a window larger than the screen.
TEST(FensterGl, FreshStartOnAWideScreenOpensAWindowOfThePresetSizeThatFits) {
    aufBildschirm(1280, 720,
                  [](glapp::Tglapp&) {
                      const Fenster f = fenster();
                      liegtAufDemBildschirm(f, 1280, 720);
                      EXPECT_GT(f.w * f.h, 640 * 480) << f.w << " x " << f.h;
                      EXPECT_FALSE(window::isFullscreen());
                  },
                  {});
}

TEST(FensterGl, FreshStartOnAFiveByFourScreenStaysOnTheScreen) {
    aufBildschirm(1280, 1024,
                  [](glapp::Tglapp& app) {
                      programm_gl::laufen(app, 13);
                      const Fenster f = fenster();
                      liegtAufDemBildschirm(f, 1280, 1024);
                      EXPECT_GT(f.w * f.h, 640 * 480) << f.w << " x " << f.h;
                  },
                  {});
}

TEST(FensterGl, FreshStartOnAnEightHundredScreenFillsIt) {
    aufBildschirm(800, 600,
                  [](glapp::Tglapp&) {
                      const Fenster f = fenster();
                      EXPECT_EQ(f.w, 800);
                      EXPECT_EQ(f.h, 600);
                  },
                  {});
}

// A 5:4 window of the whole screen keeps its shape: snapped to 4:3 it grew to 1323 x 992.
TEST(FensterGl, AFiveByFourWindowKeepsItsShapeAndTheScreen) {
    aufBildschirm(
        1280, 1024,
        [](glapp::Tglapp& app) {
            grafikOeffnen(app);
            const int gd = app.GraphicsDialog;
            ASSERT_GE(app.dlg(gd).el(app.Lib.resolutions).LineCount, 1);
            app.SetSelIndex(gd, app.Lib.resolutions, 1);  // 1280 x 1024, the screen's mode
            app.CreateClickEvent(gd, app.Lib.change);
            programm_gl::laufen(app, 20);
            const Fenster f = fenster();
            liegtAufDemBildschirm(f, 1280, 1024);
            EXPECT_EQ(f.w, 1280);
            EXPECT_EQ(f.h, 1024);
        },
        {"02"}, zweiterStart);
}

// The resolution list shows the screen's mode in window mode, and the line "02" chooses is one it
// has.
TEST(FensterGl, ResolutionListShowsTheScreensModeInWindowMode) {
    aufBildschirm(
        800, 600,
        [](glapp::Tglapp& app) {
            grafikOeffnen(app);
            const pvl::TPVLElement& l = app.dlg(app.GraphicsDialog).el(app.Lib.resolutions);
            ASSERT_EQ(l.LineCount, 1);
            EXPECT_EQ(app.GetLine(app.GraphicsDialog, app.Lib.resolutions, 1), "800 x 600");
            EXPECT_FALSE(app.isChecked(app.GraphicsDialog, app.Lib.full));
            EXPECT_EQ(l.SelIndex, 1);
            EXPECT_EQ(l.TopIndex, 0);  // the line is in sight
        },
        {"02"}, zweiterStart);
}

// "Vollbild" ticked lights "Jetzt ändern", which then makes the program full screen.
TEST(FensterGl, FullScreenTickedCanBeApplied) {
    aufBildschirm(
        1280, 720,
        [](glapp::Tglapp& app) {
            grafikOeffnen(app);
            const int gd = app.GraphicsDialog;
            app.CreateClickEvent(gd, app.Lib.full);
            programm_gl::laufen(app, 3);
            ASSERT_TRUE(app.isChecked(gd, app.Lib.full));
            ASSERT_EQ(app.dlg(gd).el(app.Lib.change).Enabled, 1);
            app.CreateClickEvent(gd, app.Lib.change);
            programm_gl::laufen(app, 13);
            EXPECT_TRUE(window::isFullscreen());
            const Fenster f = fenster();
            EXPECT_EQ(f.w, 1280);
            EXPECT_EQ(f.h, 720);
            app.CreateClickEvent(gd, app.Lib.back);
        },
        {"02"}, zweiterStart);
}

// A wide window left through "Zurück" with nothing changed keeps its size, and the picture
// reaches its right edge.
TEST(FensterGl, BackWithNothingChangedKeepsAWideWindow) {
    aufBildschirm(
        1280, 720,
        [](glapp::Tglapp& app) {
            grafikOeffnen(app);
            const int gd = app.GraphicsDialog;
            app.SetSelIndex(gd, app.Lib.resolutions, 1);  // 1280 x 720
            app.CreateClickEvent(gd, app.Lib.change);
            programm_gl::laufen(app, 13);
            Fenster f = fenster();
            ASSERT_EQ(f.w, 1280);
            ASSERT_EQ(f.h, 720);
            app.CreateClickEvent(gd, app.Lib.back);
            programm_gl::laufen(app, 13);
            f = fenster();
            EXPECT_EQ(f.w, 1280);
            EXPECT_EQ(f.h, 720);
            // A black strip down the right side was the picture of a 4:3 window in a wide one.
            const image::Image bild = programm_gl::aufnahme(app, false);
            ASSERT_EQ(bild.width, 1280);
            int hell = 0;
            for (int y = 0; y < bild.height; y += 8) {
                const uint8_t* p = &bild.pixels[(static_cast<size_t>(y) * bild.width + 1270) * 3];
                if (p[0] + p[1] + p[2] > 30) ++hell;
            }
            EXPECT_GT(hell, bild.height / 8 / 4);
        },
        {"02"}, zweiterStart);
}

// The search field of the help stays inside its frame on a wide window.
TEST(FensterGl, HelpSearchFieldStaysInsideItsFrameOnAWideWindow) {
    aufBildschirm(
        1280, 720,
        [](glapp::Tglapp& app) {
            grafikOeffnen(app);
            const int gd = app.GraphicsDialog;
            app.SetSelIndex(gd, app.Lib.resolutions, 1);  // 1280 x 720
            app.CreateClickEvent(gd, app.Lib.change);
            app.CreateClickEvent(gd, app.Lib.back);
            programm_gl::laufen(app, 13);
            ASSERT_TRUE(app.Is16x9());
            const dialoge::Ids& d = dialoge::ids();
            app.CreateClickEvent(d.gameMenue, d.gmHilfe);
            app.CreateClickEvent(d.hilfe, d.hilfeSucheTab);
            programm_gl::laufen(app, 8);
            ASSERT_EQ(app.CurrentDialog, d.hilfe);
            const pvl::TPVLElement& rahmen = app.dlg(d.hilfe).el(d.hilfeContainer);
            const pvl::TPVLElement& feld = app.dlg(d.hilfe).el(d.hilfeSuche);
            EXPECT_GT(feld.X, rahmen.X);
            EXPECT_LT(feld.X + feld.Width, rahmen.X + rahmen.Width);
        },
        {"02"}, zweiterStart);
}

// The move handle carries the window as far as the pointer moves, and no further while the
// pointer rests: the pointer moved by SDL's own warp, and by another client's warp, which SDL's
// desktop position does not follow and the window's own pointer messages must tell.
TEST(FensterGl, MoveHandleFollowsThePointerAndStops) {
    aufBildschirm(
        1280, 720,
        [](glapp::Tglapp& app) {
            struct Zug {
                const char* wie;
                bool vonAussen;
                int dx;  // another client's pointer stays inside the window: the handle is at its right edge
            };
            const Zug zuege[] = {{"SDL's warp", false, 10}, {"another client's warp", true, -10}};
            for (const Zug& z : zuege) {
                SCOPED_TRACE(z.wie);
                const auto warpen = [&](int x, int y) {
                    if (z.vonAussen)
                        ASSERT_TRUE(xzeiger::warpen(x, y));
                    else
                        SDL_WarpMouseGlobal(x, y);
                };
                window::setBounds(100, 50, 800, 600);
                programm_gl::laufen(app, 8);
                const Fenster vorher = fenster();
                ASSERT_EQ(vorher.x, 100);
                // The "+" icon at (785, 47) of the picture, 22 x 22: its middle.
                const int gx = vorher.x + (796 * vorher.w) / 800, gy = vorher.y + (58 * vorher.h) / 600;
                warpen(gx, gy);
                programm_gl::laufen(app, 5);
                SDL_Event e{};
                e.type = SDL_MOUSEBUTTONDOWN;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.state = SDL_PRESSED;
                e.button.x = gx - vorher.x;
                e.button.y = gy - vorher.y;
                SDL_PushEvent(&e);
                programm_gl::laufen(app, 5);
                warpen(gx + z.dx, gy);
                programm_gl::laufen(app, 38);
                const Fenster nachher = fenster();
                EXPECT_EQ(nachher.x, vorher.x + z.dx);
                EXPECT_EQ(nachher.y, vorher.y);
                e.type = SDL_MOUSEBUTTONUP;
                e.button.state = SDL_RELEASED;
                e.button.x = gx + z.dx - nachher.x;
                SDL_PushEvent(&e);
                programm_gl::laufen(app, 5);
            }
        },
        {"02"}, zweiterStart);
}

}  // namespace
