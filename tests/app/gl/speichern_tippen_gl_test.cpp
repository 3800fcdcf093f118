// Typing a name into "Speichern" in the real program under Xvfb with the player's mouse and
// keyboard, sent through the X server: the name field is cleared the way a player clears any
// field (Ctrl+A, then Backspace), a new name is typed, and the game is saved under exactly the
// name the field shows. The field with its selection is left as speichern_auswahl.bmp.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/xeingabe.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "gui/bildschirm.h"
#include "platform/image.h"
#include "platform/sdl/window.h"
#include "platform/vk.h"

namespace fs = std::filesystem;

namespace {

// Far more frames than any step takes, even under a software renderer.
constexpr int kFrames = 3000;

// A key pressed and released, with `halten` held down around it; true once a frame has taken it
// (the library notes every key code it is given).
bool tippen(glapp::Tglapp& app, const char* name, int code, const char* halten = nullptr) {
    app.TypedKeys.clear();
    const bool gesendet = (!halten || xeingabe::taste(halten, true)) && xeingabe::taste(name, true) &&
                          xeingabe::taste(name, false) && (!halten || xeingabe::taste(halten, false));
    return gesendet &&
           programm_gl::laufenBis(
               app, [&] { return app.TypedKeys.find(static_cast<char>(code)) != std::string::npos; },
               kFrames);
}

int schliessKreuz(glapp::Tglapp& app) {
    for (int e = 1; e <= app.dlg(app.TopPanel).ElementCount; ++e)
        if (app.dlg(app.TopPanel).el(e).SubKind == pvl::skCloseIcon) return e;
    return 0;
}

// The names of the game's saves in the program folder, the automatic ones left out.
std::set<std::string> gespeichert(const fs::path& ordner) {
    std::set<std::string> namen;
    std::error_code ec;
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec))
        if (it->path().extension() == ".shk" && it->path().stem().string().rfind("autosave", 0) != 0)
            namen.insert(it->path().stem().string());
    return namen;
}

TEST(SpeichernTippen, CtrlABackspaceAndANewNameSaveUnderTheNameShown) {
    bildschirm::Xvfb x(640, 480);
    if (!x.bereit()) GTEST_SKIP() << x.warum;
    const fs::path bilder = fs::current_path();
    std::string warum, meldung;
    std::set<std::string> namen;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            app.CreateClickEvent(d.kartenspiele, d.spielKnoepfe[spiele::kSchafkopf]);
            app.CreateClickEvent(d.gameMenue, d.gmNeu);
            app.CreateClickEvent(d.regeln[spiele::kSchafkopf], 2);
            ASSERT_EQ(glapp::spielAktiv, 1) << "the game did not start";
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [] { return ::cg.entscheidung.inBenutzung != 0; }, kFrames))
                << "the deal never reached the human's question";

            // In a game the window's close icon opens the game menu; "Speichern" is on it.
            ASSERT_TRUE(xeingabe::klicken(app, app.TopPanel, schliessKreuz(app)));
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [&] { return app.CurrentDialog == d.spielmenue; }, kFrames))
                << "the close icon opened no game menu";
            ASSERT_TRUE(xeingabe::klicken(app, d.spielmenue, d.smSpeichern));
            // Until the game menu has faded out under it, so the picture shows the dialog alone.
            ASSERT_TRUE(programm_gl::laufenBis(
                app,
                [&] {
                    return app.CurrentDialog == d.speichern && app.dlg(d.speichern).Fade.State == 0 &&
                           app.dlg(d.spielmenue).Fade.State == 0;
                },
                kFrames))
                << "\"Speichern\" opened no dialog";
            const int s = d.speichern, feld = d.speichernName;
            ASSERT_EQ(app.GetCaption(s, feld, false), "Spiel");

            ASSERT_TRUE(xeingabe::klicken(app, s, feld));
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [&] { return app.dlg(s).el(feld).Active != 0; }, kFrames))
                << "the click did not reach the name field";
            ASSERT_TRUE(xeingabe::fokus());
            ASSERT_TRUE(tippen(app, "a", 'A', "Control_L"));
            EXPECT_EQ(app.selection(s, feld), std::make_pair(0, 5));
            image::writeBmp(bilder / "speichern_auswahl.bmp", programm_gl::aufnahme(app, false));
            ASSERT_TRUE(tippen(app, "BackSpace", vk::Back));
            for (const auto& [name, code] : {std::pair{"s", 'S'}, {"h", 'H'}, {"k", 'K'}, {"1", '1'}})
                ASSERT_TRUE(tippen(app, name, code));
            // What the field holds, and the part of it that it shows.
            const pvl::TPVLElement& f = app.dlg(s).el(feld);
            EXPECT_EQ(app.GetCaption(s, feld, false), "shk1");
            EXPECT_EQ(app.GetCaption(s, feld, false)
                          .substr(static_cast<size_t>(f.TopIndex), static_cast<size_t>(f.TextLimit)),
                      "shk1");

            // The save confirms itself in a message box; its OK is clicked as the player clicks it,
            // from the frames that its wait draws.
            const auto malen = app.Hooks.paintDialogs;
            int schritt = 0, frames = 0;
            app.Hooks.paintDialogs = [&] {
                malen();
                if (!app.InMsgBox || schritt == 2) return;
                const int ok = app.MsgButtons[2];
                if (++frames == kFrames) {
                    ADD_FAILURE() << "the click on the message box's OK was lost";
                    app.CreateClickEvent(app.MsgDialog, ok);
                    schritt = 2;
                } else if (schritt == 0) {
                    meldung = app.GetCaption(app.MsgDialog, app.MsgText, false);
                    int l = 0, t = 0, w = 0, h = 0;
                    window::getBounds(l, t, w, h);
                    const pvlhost::Point p = programm_gl::mitte(app, app.MsgDialog, ok);
                    xeingabe::zeigen(l + p.x, t + p.y);
                    schritt = 1;
                } else if (app.dlg(app.MsgDialog).el(ok).MouseState == 1) {
                    xeingabe::maustaste(true);
                    xeingabe::maustaste(false);
                    schritt = 2;
                }
            };
            const bool bestaetigt = xeingabe::klicken(app, s, d.speichernOk) &&
                                    programm_gl::laufenBis(
                                        app, [&] { return schritt == 2 && !app.InMsgBox; }, kFrames);
            app.Hooks.paintDialogs = malen;
            ASSERT_TRUE(bestaetigt) << "the save never confirmed itself";
            namen = gespeichert(app.AppDir / "save");
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_EQ(namen, std::set<std::string>{"shk1"});
    EXPECT_EQ(meldung, "Spielstand \"shk1\" wurde gespeichert.");
}

}  // namespace
