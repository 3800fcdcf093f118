// Typing a name into "Speichern" in the real program under Xvfb with the player's mouse and
// keyboard, sent through the X server: the name field is cleared the way a player clears any
// field (Ctrl+A, then Backspace), a new name is typed, and the game is saved under exactly the
// name the field shows. The field with its selection is left as speichern_auswahl.bmp. Key codes
// typed into the field are its text and nothing else.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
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

// A key pressed and released through the display, with `halten` held down around it.
bool senden(const char* name, const char* halten = nullptr) {
    return (!halten || xeingabe::taste(halten, true)) && xeingabe::taste(name, true) &&
           xeingabe::taste(name, false) && (!halten || xeingabe::taste(halten, false));
}

// A key typed into field `e` of dialog `d`; true once a frame has taken it, which changes the
// field's text or its selection.
bool tippen(glapp::Tglapp& app, int d, int e, const char* name, const char* halten = nullptr) {
    const auto stand = [&] {
        const auto [von, bis] = app.selection(d, e);
        return app.GetCaption(d, e, false) + "|" + std::to_string(von) + "," + std::to_string(bis);
    };
    const std::string vorher = stand();
    return senden(name, halten) && programm_gl::laufenBis(
                                       app, [&] { return stand() != vorher; }, kFrames);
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

// Schafkopf started from its rule page up to the human's first question, then the game menu
// from the window's close icon and "Speichern" on it, clicked through the display, and the name
// field clicked, the window holding the keyboard. Empty, or the step that never came.
std::string namensfeldOeffnen(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    const int s = d.speichern, feld = d.speichernName;
    app.CreateClickEvent(d.kartenspiele, d.spielKnoepfe[spiele::kSchafkopf]);
    app.CreateClickEvent(d.gameMenue, d.gmNeu);
    app.CreateClickEvent(d.regeln[spiele::kSchafkopf], 2);
    if (glapp::spielAktiv != 1) return "the game did not start";
    if (!programm_gl::laufenBis(
            app, [] { return ::cg.entscheidung.inBenutzung != 0; }, kFrames))
        return "the deal never reached the human's question";
    // In a game the window's close icon opens the game menu; "Speichern" is on it.
    if (!xeingabe::klicken(app, app.TopPanel, programm_gl::schliessKreuz(app)) ||
        !programm_gl::laufenBis(
            app, [&] { return app.CurrentDialog == d.spielmenue; }, kFrames))
        return "the close icon opened no game menu";
    // Until the game menu has faded out under it, so the picture shows the dialog alone.
    if (!xeingabe::klicken(app, d.spielmenue, d.smSpeichern) ||
        !programm_gl::laufenBis(
            app,
            [&] {
                return app.CurrentDialog == s && app.dlg(s).Fade.State == 0 &&
                       app.dlg(d.spielmenue).Fade.State == 0;
            },
            kFrames))
        return "\"Speichern\" opened no dialog";
    if (app.GetCaption(s, feld, false) != "Spiel") return "the name field did not offer \"Spiel\"";
    if (!xeingabe::klicken(app, s, feld) ||
        !programm_gl::laufenBis(
            app, [&] { return app.dlg(s).el(feld).Active != 0; }, kFrames))
        return "the click did not reach the name field";
    return xeingabe::fokus() ? "" : "the window did not get the keyboard";
}

// `schritte` in the real program at 640 x 480 with the name field open and clicked, given the
// save dialog and the field; skipped where there is no display or no data.
void imNamensfeld(const std::function<void(glapp::Tglapp&, int, int)>& schritte) {
    bildschirm::Xvfb x(640, 480);
    if (!x.bereit()) GTEST_SKIP() << x.warum;
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const std::string fehlt = namensfeldOeffnen(app);
            ASSERT_EQ(fehlt, "");
            schritte(app, dialoge::ids().speichern, dialoge::ids().speichernName);
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

TEST(SpeichernTippen, CtrlABackspaceAndANewNameSaveUnderTheNameShown) {
    const fs::path bilder = fs::current_path();
    std::string meldung;
    std::set<std::string> namen;
    imNamensfeld([&](glapp::Tglapp& app, int s, int feld) {
        const dialoge::Ids& d = dialoge::ids();
        ASSERT_TRUE(tippen(app, s, feld, "a", "Control_L"));
        EXPECT_EQ(app.selection(s, feld), std::make_pair(0, 5));
        image::writeBmp(bilder / "speichern_auswahl.bmp", programm_gl::aufnahme(app, false));
        ASSERT_TRUE(tippen(app, s, feld, "BackSpace"));
        for (const char* name : {"s", "h", "k", "1"}) ASSERT_TRUE(tippen(app, s, feld, name));
        // What the field holds, and the part of it that it shows.
        const pvl::TPVLElement& f = app.dlg(s).el(feld);
        EXPECT_EQ(app.GetCaption(s, feld, false), "shk1");
        EXPECT_EQ(app.GetCaption(s, feld, false)
                      .substr(static_cast<size_t>(f.TopIndex), static_cast<size_t>(f.TextLimit)),
                  "shk1");

        // The save confirms itself in a message box; its OK is clicked as the player clicks it,
        // from the frames that its wait draws.
        xeingabe::ModaleBox box(app, kFrames);
        const bool bestaetigt = xeingabe::klicken(app, s, d.speichernOk) && box.beantwortet();
        meldung = box.text;
        ASSERT_TRUE(bestaetigt) << "the save never confirmed itself";
        namen = gespeichert(app.AppDir / "save");
    });
    if (IsSkipped() || HasFatalFailure()) return;
    EXPECT_EQ(namen, std::set<std::string>{"shk1"});
    EXPECT_EQ(meldung, "Spielstand \"shk1\" wurde gespeichert.");
}

// "fps" and "kwedl" typed into the name field, the codes for the frame rate and for the developer
// mode, are only its text; so are, in developer mode, Space and Shift with digits and letters,
// which on the table freeze the picture and flip the drawing switches. Back on the table, the
// codes act as before.
TEST(SpeichernTippen, KeyCodesTypedIntoTheNameFieldAreOnlyItsText) {
    imNamensfeld([](glapp::Tglapp& app, int s, int feld) {
        const dialoge::Ids& d = dialoge::ids();
        // The program's frame rate over the table and the library's own.
        const auto fpsGezeigt = [&] {
            return std::pair{app.isVisible(d.iconLayer, d.fpsText),
                             app.isVisible(app.TopPanel, app.FpsLabel)};
        };
        ASSERT_TRUE(tippen(app, s, feld, "a", "Control_L"));
        for (const char* name : {"x", "f", "p", "s", "k", "w", "e", "d", "l"})
            ASSERT_TRUE(tippen(app, s, feld, name)) << name;
        programm_gl::laufen(app, 2);
        EXPECT_EQ(app.GetCaption(s, feld, false), "xfpskwedl");
        EXPECT_FALSE(glapp::fpsAnzeige);
        EXPECT_EQ(app.Options.ShowFps, 0);
        EXPECT_EQ(fpsGezeigt(), std::pair(false, false));
        EXPECT_EQ(app.DevMode, 0);

        app.DevMode = 1;
        const bool statistik = app.dlg(d.statistik).Visible != 0;
        ASSERT_TRUE(tippen(app, s, feld, "space"));
        for (const char* name : {"1", "3", "7", "q", "w", "s", "d", "y"})
            ASSERT_TRUE(tippen(app, s, feld, name, "Shift_L")) << name;
        programm_gl::laufen(app, 2);
        EXPECT_EQ(app.GetCaption(s, feld, false), "xfpskwedl !#'QWSDY");
        EXPECT_EQ(app.Freeze, 0);
        EXPECT_EQ(app.Options.ShowFps, 0);
        for (int f = 2; f <= 12; ++f) EXPECT_EQ(app.Options.RenderFlags[f - 2], 0) << "drawing switch " << f;
        EXPECT_EQ(app.DebugRotation, 0);
        EXPECT_EQ(app.dlg(d.statistik).Visible != 0, statistik);
        app.DevMode = 0;

        // Back to the table through the close icons of the save dialog and the game menu.
        ASSERT_TRUE(xeingabe::klicken(app, s, 2));
        ASSERT_TRUE(programm_gl::laufenBis(
            app, [&] { return app.CurrentDialog == d.spielmenue; }, kFrames));
        ASSERT_TRUE(xeingabe::klicken(app, d.spielmenue, d.smZurueck));
        ASSERT_TRUE(programm_gl::laufenBis(
            app, [&] { return !app.dlg(d.spielmenue).Visible && glapp::spielAktiv == 1; }, kFrames));
        for (const char* name : {"f", "p", "s", "k", "w", "e", "d", "l"}) ASSERT_TRUE(senden(name)) << name;
        EXPECT_TRUE(programm_gl::laufenBis(
            app, [&] { return app.DevMode == 1 && fpsGezeigt() == std::pair(true, true); }, kFrames))
            << "the codes typed on the table did nothing";
        EXPECT_TRUE(glapp::fpsAnzeige);
        EXPECT_EQ(app.Options.ShowFps, 1);
        EXPECT_EQ(app.GetCaption(s, feld, false), "xfpskwedl !#'QWSDY");
        // The switches are the program's for the rest of its run.
        glapp::fpsAnzeige = false;
    });
}

}  // namespace
