// The program's message boxes in the real program under Xvfb, reached by the player's clicks sent
// through the X server: a notice wraps its text across the whole box at 640 x 480 and at 1280 x
// 720, a failed load is told under a title of its own though a save's box came just before, and
// errors.txt keeps every message and every line of one on lines of their own. With KS_SHOTS set
// to a folder the boxes are written there as BMP files to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/xeingabe.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "gui/bildschirm.h"
#include "platform/fileio.h"
#include "platform/image.h"
#include "platform/sdl/window.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

// Far more frames than any step takes, even under a software renderer.
constexpr int kFrames = 3000;

// Lit text pixels of the message box's text in the right 40 % of the box: none while the text
// keeps to the left part of a wide box.
int rechtsGeschrieben(glapp::Tglapp& app, const image::Image& bild) {
    const pvl::TPVLDialog& g = app.dlg(app.MsgDialog);
    const int x0 = static_cast<int>((g.X + g.Width * 0.6) * app.ViewWidth / 807);
    const int x1 = static_cast<int>((g.X + g.Width - 15) * app.ViewWidth / 807);
    const int y0 = (g.Y + g.el(app.MsgText).Y) * app.ViewHeight / 607;
    const int y1 = (g.Y + g.el(app.MsgButtons[2]).Y - 4) * app.ViewHeight / 607;
    int n = 0;
    for (int y = y0; y < y1 && y < bild.height; ++y)
        for (int x = x0; x < x1 && x < bild.width; ++x) {
            const uint8_t* p = bild.at(x, bild.height - 1 - y);
            n += p[0] > 170 && p[1] > 170 && p[2] > 170;
        }
    return n;
}

// The frame as the player sees it into $KS_SHOTS when that is set.
void festhalten(const image::Image& bild, const std::string& name) {
    if (const char* ordner = std::getenv("KS_SHOTS"))
        image::writeBmp(fs::path(ordner) / (name + ".bmp"), bild);
}

void lauf(const std::function<void(glapp::Tglapp&)>& imMenue,
          const std::function<void(const fs::path&)>& vorbereiten,
          const std::function<void(const fs::path&)>& danach = {}) {
    bildschirm::Xvfb x(1280, 720);
    if (!x.bereit()) GTEST_SKIP() << x.warum;
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(imMenue, warum, vorbereiten, danach);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

// The default option files the build made, as an installation has them.
void standardDateien(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(fs::path(KS_SOURCE_DIR) / "data" / "settings"))
        if (e.path().filename().string().find("_def.dco") != std::string::npos)
            fs::copy_file(e.path(), dir / "data" / "settings" / e.path().filename());
}

// The start's notice of a damaged high-score file and a halved page state, as wide as its box:
// its lines reach into the right part of the box at both window sizes. Afterwards errors.txt
// holds both messages and each refused file on lines of their own, with no bare carriage return.
TEST(Meldungen, TheStartNoticeWrapsAcrossTheBoxAndErrorsTxtKeepsItsLines) {
    lauf(
        [](glapp::Tglapp& app) {
            ASSERT_TRUE(app.validDialog(app.MsgDialog) && app.dlg(app.MsgDialog).Visible);
            for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1280, 720}}) {
                SCOPED_TRACE(testing::Message() << w << "x" << h);
                app.FormResize(w, h);
                programm_gl::laufen(app, 30);
                const image::Image bild = programm_gl::aufnahme(app, false);
                festhalten(bild, "meldung_start_" + std::to_string(w) + "x" + std::to_string(h));
                EXPECT_GT(rechtsGeschrieben(app, bild), 60) << "the text keeps to the left of the box";
            }
            ASSERT_TRUE(xeingabe::klicken(app, app.MsgDialog, app.MsgButtons[2], true));
            EXPECT_TRUE(programm_gl::laufenBis(
                app, [&] { return !app.dlg(app.MsgDialog).Visible; }, kFrames));
        },
        [](const fs::path& dir) {
            standardDateien(dir);
            ASSERT_TRUE(fileio::writeAll(dir / "data" / "settings" / "hs.dat", std::string("xx")));
            std::string halb;
            ASSERT_TRUE(fileio::readAll(dir / "data" / "settings" / "di_20_def.dco", halb));
            halb.resize(halb.size() / 2);
            ASSERT_TRUE(fileio::writeAll(dir / "data" / "settings" / "di_20.dco", halb));
        },
        [](const fs::path& dir) {
            std::string log;
            ASSERT_TRUE(fileio::readAll(dir / "errors.txt", log));
            for (const char* zeile :
                 {"\r\nFehler beim Lesen der Highscores: data/settings/hs.dat ",
                  "\r\nFehler beim Lesen der Einstellungen:\r\ndata/settings/di_20.dco ist"})
                EXPECT_NE(log.find(text::w(zeile)), std::string::npos) << zeile << "\n" << log;
            for (size_t i = log.find('\r'); i != std::string::npos; i = log.find('\r', i + 1))
                EXPECT_TRUE(i + 1 < log.size() && log[i + 1] == '\n') << "a bare CR at " << i << " of\n"
                                                                      << log;
        });
}

// A game saved from the game's menu confirms itself under "Speichern"; a damaged save then loaded
// from the game menu is refused in a box of its own title, "Laden", whose text runs across it.
TEST(Meldungen, AFailedLoadAfterASaveIsToldUnderItsOwnTitle) {
    lauf(
        [](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            app.FormResize(1280, 720);
            programm_gl::laufen(app, 13);
            ASSERT_TRUE(xeingabe::klicken(app, d.kartenspiele, d.spielKnoepfe[spiele::kMauMau], true));
            ASSERT_TRUE(xeingabe::klicken(app, d.gameMenue, d.gmNeu, true));
            ASSERT_TRUE(xeingabe::klicken(app, d.regeln[spiele::kMauMau], 2, true));
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [] { return glapp::spielAktiv == 1; }, kFrames))
                << "the game did not start";
            programm_gl::laufen(app, 40);

            // In a game the window's close icon opens the game's menu; "Speichern" is on it.
            ASSERT_TRUE(xeingabe::klicken(app, app.TopPanel, programm_gl::schliessKreuz(app)));
            ASSERT_TRUE(xeingabe::klicken(app, d.spielmenue, d.smSpeichern, true));
            {
                xeingabe::ModaleBox box(app, kFrames);
                ASSERT_TRUE(xeingabe::klicken(app, d.speichern, d.speichernOk, true));
                ASSERT_TRUE(box.beantwortet()) << "the save never confirmed itself";
                EXPECT_EQ(box.titel, "Speichern");
            }

            // Out of the game to its menu, and the damaged save loaded from the list.
            ASSERT_TRUE(xeingabe::klicken(app, d.speichern, 2, true));  // "Zurück"
            ASSERT_TRUE(xeingabe::klicken(app, d.spielmenue, d.smBeenden, true));
            ASSERT_TRUE(xeingabe::klicken(app, d.gameMenue, d.gmLaden, true));
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [&] { return app.CurrentDialog == d.laden && app.dlg(d.laden).Fade.State == 0; },
                kFrames))
                << "\"Spiel laden\" opened no dialog";
            const pvl::TPVLElement& liste = app.dlg(d.laden).el(d.ladenListe);
            int zeile = 0;
            for (int z = 1; z <= liste.LineCount; ++z)
                if (app.GetLine(d.laden, d.ladenListe, z) == "kaputt") zeile = z;
            ASSERT_NE(zeile, 0) << "the damaged save is not in the list";
            ASSERT_TRUE(xeingabe::zeileKlicken(app, d.laden, d.ladenListe, zeile));
            xeingabe::ModaleBox box(app, kFrames);
            ASSERT_TRUE(xeingabe::klicken(app, d.laden, d.ladenOk));
            ASSERT_TRUE(box.beantwortet()) << "the refused load told nothing";
            EXPECT_EQ(box.titel, "Laden");
            EXPECT_EQ(box.text.rfind("Fehler beim Laden des Spielstands: ", 0), 0u) << box.text;
            EXPECT_EQ(glapp::spielAktiv, 0) << "the damaged save was loaded";
            festhalten(box.bild, "meldung_laden_1280x720");
            EXPECT_GT(rechtsGeschrieben(app, box.bild), 60) << "the text keeps to the left of the box";
        },
        [](const fs::path& dir) {
            standardDateien(dir);
            fs::create_directories(dir / "save");
            ASSERT_TRUE(fileio::writeAll(dir / "save" / "kaputt.mau", std::string("x")));
            ASSERT_TRUE(fileio::writeAll(dir / "save" / "kaputt._mau", std::string("x")));
        });
}

}  // namespace
