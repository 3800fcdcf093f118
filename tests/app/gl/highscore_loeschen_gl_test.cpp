// "Löschen" in a game's high-score list, clicked in the real program under Xvfb through the X
// server: the question opens on "Nein", so the Enter a player gives it, as he closes every other
// box, keeps the list on the screen and in hs.dat. The open question is left as
// highscore_frage.bmp.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/xeingabe.h"
#include "core/cg.h"
#include "core/highscore.h"
#include "core/spiele.h"
#include "gui/bildschirm.h"
#include "platform/fileio.h"
#include "platform/image.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

// Far more frames than any step takes, even under a software renderer.
constexpr int kFrames = 3000;

TEST(HighscoreLoeschen, EnterOnTheQuestionKeepsTheList) {
    bildschirm::Xvfb x(640, 480);
    if (!x.bereit()) GTEST_SKIP() << x.warum;
    const fs::path bilder = fs::current_path();
    std::string warum, vorher, nachher, frage;
    int fokus = 0, neinKnopf = 0;
    bool gemeldet = false;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            // One result on Black Jack's first list, in memory and in hs.dat.
            ASSERT_EQ(highscore::eintragen(::cg.highscore, spiele::kBlackJack, 1, 4711, "Tastentest"), 1);
            ASSERT_TRUE(highscore::highscoreSpeichern(::cg));
            ASSERT_TRUE(fileio::readAll(app.AppDir / "data" / "settings" / "hs.dat", vorher));

            ASSERT_TRUE(xeingabe::klicken(app, d.kartenspiele, d.spielKnoepfe[spiele::kBlackJack], true));
            ASSERT_TRUE(xeingabe::klicken(app, d.gameMenue, d.gmHighscore, true));
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [&] { return app.CurrentDialog == d.highscore && app.dlg(d.highscore).Fade.State == 0; },
                kFrames))
                << "\"Highscore\" opened no list";
            ASSERT_TRUE(programm_gl::highscoreZeigt(app, "Tastentest"));
            ASSERT_TRUE(xeingabe::fokus());

            // The question waits in frames of its own: it is looked at and answered from them,
            // with Enter once it has faded in. A yes says what it did in a further box.
            const auto malen = app.Hooks.paintDialogs;
            int schritt = 0, frames = 0;
            app.Hooks.paintDialogs = [&] {
                malen();
                if (!app.InMsgBox || schritt == 2) return;
                const int nein = app.MsgButtons[1], ok = app.MsgButtons[2];
                if (++frames == kFrames) {
                    ADD_FAILURE() << "the question was never answered";
                    app.CreateClickEvent(app.MsgDialog, app.isVisible(app.MsgDialog, ok) ? ok : nein);
                } else if (schritt == 0 && app.CurrentDialog == app.MsgDialog &&
                           app.dlg(app.MsgDialog).Fade.State == 0) {
                    frage = app.GetCaption(app.MsgDialog, app.MsgText, false);
                    neinKnopf = nein;
                    if (app.KbdFocusOn && app.KbdFocusDialog == app.MsgDialog) fokus = app.KbdFocusElement;
                    image::writeBmp(bilder / "highscore_frage.bmp", programm_gl::bild());
                    xeingabe::taste("Return", true);
                    xeingabe::taste("Return", false);
                    schritt = 1;
                } else if (schritt == 1 && app.isVisible(app.MsgDialog, ok)) {
                    gemeldet = true;
                    app.CreateClickEvent(app.MsgDialog, ok);
                    schritt = 2;
                }
            };
            const bool beantwortet = xeingabe::klicken(app, d.highscore, d.hsLoeschen) &&
                                     programm_gl::laufenBis(
                                         app, [&] { return schritt >= 1 && !app.InMsgBox; }, kFrames);
            app.Hooks.paintDialogs = malen;
            ASSERT_TRUE(beantwortet) << "\"Löschen\" asked nothing";
            programm_gl::laufen(app, 2);
            EXPECT_EQ(app.CurrentDialog, d.highscore);
            EXPECT_TRUE(programm_gl::highscoreZeigt(app, "Tastentest")) << "the list shown was emptied";
            EXPECT_EQ(::cg.highscore.at(spiele::kBlackJack, 1, 1).punkte, 4711);
        },
        warum, {},
        [&](const fs::path& dir) { fileio::readAll(dir / "data" / "settings" / "hs.dat", nachher); });
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_EQ(frage, text::w("Soll die Black Jack Highscoreliste wirklich gelöscht werden?"));
    EXPECT_EQ(fokus, neinKnopf) << "the question opened on another answer than \"Nein\"";
    EXPECT_FALSE(gemeldet) << "Enter deleted the list";
    EXPECT_EQ(nachher.size(), vorher.size());
    EXPECT_TRUE(nachher == vorher) << "hs.dat changed";
}

}  // namespace
