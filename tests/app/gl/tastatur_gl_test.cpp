// The keyboard in the real program under Xvfb, its keys and pointer sent through the X server as
// a player's devices send them: Tab and Enter in a game's menu act on the menu's entries, the
// window's icons take no keyboard focus (Enter there would end the program), the notice after a
// high-score list is deleted is answered by its Enter, and Esc on the main menu still ends the
// program. KS_BILDER_TASTATUR names a folder for pictures of the game menu after Tab and of the
// page that Enter opened from it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/xeingabe.h"
#include "core/cg.h"
#include "core/highscore.h"
#include "core/spiele.h"
#include "gui/bildschirm.h"
#include "platform/sdl/window.h"
#include "platform/text.h"

// Named: the program tests are built in batches, and the helpers' names are common ones.
namespace tastatur_gl {

// Far more frames than any step takes, even under a software renderer.
constexpr int kFrames = 3000;

bool senden(const char* name) { return xeingabe::taste(name, true) && xeingabe::taste(name, false); }

// The pointer to the window's left edge, where no dialog lies at any window size: a pointer
// resting on an entry would take the focus with it and show a second mark.
bool zeigerBeiseite() {
    int l = 0, t = 0, w = 0, h = 0;
    window::getBounds(l, t, w, h);
    return xeingabe::zeigen(l + 3, t + h / 2);
}

bool offen(glapp::Tglapp& app, int d) {
    return programm_gl::laufenBis(
        app, [&] { return app.CurrentDialog == d && app.dlg(d).Fade.State == 0; }, kFrames);
}

// `schritte` in the real program's main menu, installed with its default options, on a screen that
// holds a 1280 x 720 window; skipped where there is no display or no data.
void imProgramm(const std::function<void(glapp::Tglapp&)>& schritte) {
    bildschirm::Xvfb x(1280, 800);
    if (!x.bereit()) GTEST_SKIP() << x.warum;
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(schritte, warum, programm_gl::wieInstalliert);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

// Tab in a game's menu marks its first entry, "Neues Spiel", and Enter opens that game's rule
// page; the program runs on. Each game's menu is opened from the main menu with the mouse.
TEST(Tastatur, TabThenEnterInAGamesMenuOpensItsFirstEntry) {
    struct Fall {
        const char* name;
        int spiel;  // the game id whose rule page "Neues Spiel" opens
        int knopf;  // its button in the main menu, counted from the game's entry
    };
    const Fall faelle[] = {
        {"Canasta", spiele::kCanasta, 0},
        {"Skat", spiele::kSkat, 0},
        {"Split Limit Poker", spiele::kPoker, 2},
        {"17 und 4", spiele::kSiebzehnUndVier, 0},
    };
    imProgramm([&](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        bool bilder = true;
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.name);
            ASSERT_TRUE(xeingabe::klicken(app, d.kartenspiele, d.spielKnoepfe[f.spiel] + f.knopf, true));
            ASSERT_TRUE(offen(app, d.gameMenue)) << "the game's menu did not open";
            ASSERT_TRUE(zeigerBeiseite());
            programm_gl::laufen(app, 2);
            ASSERT_TRUE(xeingabe::fokus());

            const auto fokus = [&] { return std::pair{app.KbdFocusDialog, app.KbdFocusElement}; };
            const auto vorher = fokus();
            ASSERT_TRUE(senden("Tab"));
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [&] { return fokus() != vorher; }, kFrames))
                << "Tab moved nothing";
            EXPECT_EQ(app.KbdFocusOn, 1);
            EXPECT_EQ(fokus(), (std::pair{d.gameMenue, d.gmNeu}))
                << "Tab marked another place than \"Neues Spiel\"";
            if (bilder) programm_gl::bilder(app, "KS_BILDER_TASTATUR", "tastatur_spielmenue_tab");

            ASSERT_TRUE(senden("Return"));
            const int seite = d.regeln[f.spiel];
            programm_gl::laufenBis(
                app, [&] { return app.AppState == 3 || app.CurrentDialog == seite; }, kFrames);
            ASSERT_NE(app.AppState, 3) << "Enter ended the program";
            ASSERT_TRUE(offen(app, seite)) << "Enter did not open the rule page";
            if (bilder) programm_gl::bilder(app, "KS_BILDER_TASTATUR", "tastatur_spielmenue_enter");
            if (bilder) {
                app.FormResize(640, 480);
                programm_gl::laufen(app, 13);
                bilder = false;
            }

            ASSERT_TRUE(xeingabe::klicken(app, seite, d.zurueckKnoepfe[f.spiel], true));
            ASSERT_TRUE(offen(app, d.gameMenue));
            ASSERT_TRUE(xeingabe::klicken(app, d.gameMenue, d.gmZurueck, true));
            ASSERT_TRUE(offen(app, d.kartenspiele));
        }
    });
}

// Canasta's list deleted with the keys: "Löschen" asks, Left and Enter answer "Ja", and the
// notice that the list was deleted waits for its OK. The pointer meanwhile passes over the window's
// icons, as a player's does on its way to the corner; Enter still answers the notice alone, and
// the program runs on with the emptied list.
TEST(Tastatur, EnterOnTheDeletionNoticeAnswersItAndTheProgramRunsOn) {
    std::string frage, notiz;
    int schritt = 0;
    imProgramm([&](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        ASSERT_EQ(highscore::eintragen(::cg.highscore, spiele::kCanasta, 1, 4711, "Tastentest"), 1);
        ASSERT_TRUE(xeingabe::klicken(app, d.kartenspiele, d.spielKnoepfe[spiele::kCanasta], true));
        ASSERT_TRUE(offen(app, d.gameMenue));
        ASSERT_TRUE(xeingabe::klicken(app, d.gameMenue, d.gmHighscore, true));
        ASSERT_TRUE(offen(app, d.highscore)) << "\"Highscore\" opened no list";
        ASSERT_TRUE(programm_gl::highscoreZeigt(app, "Tastentest"));
        ASSERT_TRUE(xeingabe::fokus());

        // Both boxes wait in frames of their own: the steps run from them.
        int l = 0, t = 0, w = 0, h = 0;
        window::getBounds(l, t, w, h);
        const int kreuz = programm_gl::schliessKreuz(app);
        const pvlhost::Point k = programm_gl::mitte(app, app.TopPanel, kreuz);
        const auto malen = app.Hooks.paintDialogs;
        int frames = 0;
        app.Hooks.paintDialogs = [&] {
            malen();
            if (!app.InMsgBox || schritt == 6) return;
            const int m = app.MsgDialog, ja = app.MsgButtons[0], ok = app.MsgButtons[2];
            const bool da = app.CurrentDialog == m && app.dlg(m).Fade.State == 0;
            if (++frames == kFrames) {
                ADD_FAILURE() << "the boxes were never answered (step " << schritt << ")";
                programm_gl::boxKnopfKlicken(app);
                schritt = 6;
            } else if (schritt == 0 && da && !app.isVisible(m, ok)) {
                frage = app.GetCaption(m, app.MsgText, false);
                senden("Left");
                schritt = 1;
            } else if (schritt == 1 && app.KbdFocusDialog == m && app.KbdFocusElement == ja) {
                senden("Return");
                schritt = 2;
            } else if (schritt == 2 && da && app.isVisible(m, ok)) {
                notiz = app.GetCaption(m, app.MsgText, false);
                xeingabe::zeigen(l + k.x, t + k.y);
                schritt = 3;
            } else if (schritt == 3 && app.dlg(app.TopPanel).el(kreuz).MouseState == 1) {
                zeigerBeiseite();
                schritt = 4;
            } else if (schritt == 4 && !app.OverGui) {
                senden("Return");
                schritt = 5;
            }
        };
        const bool geloescht = xeingabe::klicken(app, d.highscore, d.hsLoeschen) &&
                               programm_gl::laufenBis(
                                   app, [&] { return schritt >= 5 && !app.InMsgBox; }, kFrames);
        app.Hooks.paintDialogs = malen;
        ASSERT_NE(app.AppState, 3) << "Enter on the notice ended the program";
        ASSERT_TRUE(geloescht) << "the list was not deleted with the keys (step " << schritt << ")";
        programm_gl::laufen(app, 2);
        EXPECT_NE(app.AppState, 3);
        EXPECT_EQ(app.CurrentDialog, d.highscore);
        EXPECT_FALSE(programm_gl::highscoreZeigt(app, "Tastentest"))
            << "the list shown kept the deleted entry";
        EXPECT_EQ(::cg.highscore.at(spiele::kCanasta, 1, 1).punkte, 0);
    });
    EXPECT_EQ(frage, text::w("Soll die Canasta Highscoreliste wirklich gelöscht werden?"));
    EXPECT_EQ(notiz, text::w("Die Canasta Highscoreliste wurde gelöscht."));
}

// Esc on the main menu ends the program, whatever Tab marked there before.
TEST(Tastatur, EscOnTheMainMenuEndsTheProgram) {
    imProgramm([&](glapp::Tglapp& app) {
        ASSERT_TRUE(zeigerBeiseite());
        programm_gl::laufen(app, 2);
        ASSERT_TRUE(xeingabe::fokus());
        ASSERT_TRUE(senden("Tab"));
        programm_gl::laufen(app, 3);
        ASSERT_NE(app.AppState, 3);
        ASSERT_TRUE(senden("Escape"));
        EXPECT_TRUE(programm_gl::laufenBis(
            app, [&] { return app.AppState == 3; }, kFrames))
            << "Esc on the main menu left the program running";
    });
}

}  // namespace tastatur_gl
