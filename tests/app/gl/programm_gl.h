// The whole program on a real window under Xvfb, in a folder of its own whose data is the data
// the build made: started as the user starts it ("02": no first-start test), it runs a test's
// steps in the first frame that shows the main menu and then ends. Its clock moves by the frames
// it shows (bildtakt), so every wait here is a number of frames.
#pragma once
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/dialoge.h"
#include "app/glapp.h"
#include "app/programmordner.h"
#include "app/ton.h"
#include "core/central.h"
#include "core/cg.h"
#include "gui/bildtakt.h"
#include "gui/glform.h"
#include "platform/image.h"
#include "platform/rnd.h"
#include "platform/sdl/window.h"
#include "platform/text.h"
#include "sound/mixer.h"

namespace programm_gl {

// Where a test puts the pointer, in window pixels; unset: where the display's pointer is.
inline std::optional<pvlhost::Point> zeiger;

// The middle of element `e` of dialog `d` in window pixels, where a click through the display
// hits it. Caption buttons are drawn and hit swayed to the left by their height on the screen.
inline pvlhost::Point mitte(glapp::Tglapp& app, int d, int e) {
    const pvl::TPVLDialog& g = app.dlg(d);
    const pvl::TPVLElement& el = g.el(e);
    double x = g.X + el.X + el.Width / 2.0;
    if (el.Kind == pvl::ekImage && el.SubKind == pvl::skCaptionButton)
        x += 10 - std::lround(36 * std::sin((el.Y + g.Y) / 600.0 * 3.14159265358979));
    const double y = g.Y + el.Y + el.Height / 2.0;
    return {static_cast<int>(std::lround(x / 807 * app.ViewWidth)),
            static_cast<int>(std::lround(y / 607 * app.ViewHeight))};
}

// The window's close icon on the library's top panel; in a game it opens the game's menu.
inline int schliessKreuz(glapp::Tglapp& app) {
    for (int e = 1; e <= app.dlg(app.TopPanel).ElementCount; ++e)
        if (app.dlg(app.TopPanel).el(e).SubKind == pvl::skCloseIcon) return e;
    return 0;
}

// The seed a new game's chance starts from while a FesterZufall lives; a test may change it
// between games.
inline uint64_t saat = 0;
inline bool festerZufall = false;
inline void saatNehmen() { rnd::seed(saat); }
// While it lives, each new game reseeds chance from `saat` instead of the clock, so a test
// plays the same deals in every run; then the program's own reseeding is back. Made before the
// program, it holds in it too: the form's creation puts the clock's reseeding in its place.
class FesterZufall {
public:
    explicit FesterZufall(uint64_t s) : alt_(central::dienste.zufallNeu) {
        saat = s;
        festerZufall = true;
        central::dienste.zufallNeu = saatNehmen;
    }
    ~FesterZufall() {
        festerZufall = false;
        central::dienste.zufallNeu = alt_;
    }
    FesterZufall(const FesterZufall&) = delete;
    FesterZufall& operator=(const FesterZufall&) = delete;

private:
    void (*alt_)();
};

// Xvfb gives no window the focus; an inactive program would draw one frame in fifty. The sound
// plays on the frames' clock: a spoken bid that the game waits for ends after the frames its
// length takes, whether the passes draw or stand still.
class AktiverHost : public bildtakt::TaktHost {
public:
    AktiverHost() { ton::imTakt = true; }
    ~AktiverHost() override { ton::imTakt = false; }
    bool active() override { return true; }
    void present() override {
        TaktHost::present();
        mischen();
    }
    void waitMessage(uint32_t longestMs) override {
        TaktHost::waitMessage(longestMs);
        mischen();
    }
    pvlhost::Point cursor() override {
        if (!zeiger) return SdlHost::cursor();
        const pvlhost::Rect w = window();
        return {w.left + zeiger->x, w.top + zeiger->y};
    }

private:
    void mischen() {
        puffer_.resize(static_cast<size_t>(mixer::kRate) * frameMs / 1000 * 2);
        mixer::mischen(puffer_.data(), static_cast<int>(puffer_.size() / 2));
    }
    std::vector<int16_t> puffer_;
};

// The program folder `dir` as installed: the rule pages start from their default option files.
inline void wieInstalliert(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    for (const auto& e : fs::directory_iterator(fs::path(KS_SOURCE_DIR) / "data" / "settings"))
        if (e.path().stem().string().ends_with("_def"))
            fs::copy_file(e.path(), dir / "data" / "settings" / e.path().filename());
}

// Runs `imMenue` once in the main menu's first frame; false with the reason when there is no
// display or no data, or when the menu never came. `vorbereiten` may change the program folder
// before the start, `danach` looks at it after the program has ended; `vorStart` runs on the
// created form before its start (`args`).
inline bool imHauptmenue(const std::function<void(glapp::Tglapp&)>& imMenue, std::string& warum,
                         const std::function<void(const std::filesystem::path&)>& vorbereiten = {},
                         const std::function<void(const std::filesystem::path&)>& danach = {},
                         const std::vector<std::string>& args = {"02"},
                         const std::function<void(glapp::Tglapp&)>& vorStart = nullptr) {
    namespace fs = std::filesystem;
    const fs::path daten = fs::path(KS_SOURCE_DIR) / "data";
    if (!fs::exists(daten / "bilder" / "1" / "kb1.dat")) {
        warum = "data/ has not been made";
        return false;
    }
    if (!window::init()) {
        warum = "no display";
        return false;
    }
    // a folder left by an earlier process of the same number is made anew
    const fs::path dir = testordner::programmOrdner("ks_programm_gl");
    if (vorbereiten) vorbereiten(dir);
    const fs::path vorher = fs::current_path();
    fs::current_path(dir);
    bool gelaufen = false;
    {
        AktiverHost host;
        glapp::Tglapp app(host, dir, "Kartenspiele");
        host.attach(&app);
        glform::install(app, host, dir / "data" / "pavlune");
        app.FormCreate();
        if (festerZufall) central::dienste.zufallNeu = saatNehmen;
        const auto weiter = app.OnEvent;
        app.OnEvent = [&](int code, int arg) {
            weiter(code, arg);
            if (code != pvl::peFrame || glapp::spielAktiv != 0 || app.CurrentDialog == 0 || gelaufen) return;
            gelaufen = true;
            // A test's frames are slow under a software renderer: the frame-rate test of the
            // first seconds would stop them with its warning.
            app.TestStart = -1;
            imMenue(app);
            // A game the test left running would turn the close request into its menu.
            glapp::spielAktiv = 0;
            app.closeme();
        };
        if (vorStart) vorStart(app);
        app.paintgoon(args);
        app.Destroy();
        glform::uninstall();
        host.attach(nullptr);
    }
    window::shutdown();
    fs::current_path(vorher);
    if (danach) danach(dir);
    std::error_code ec;
    fs::remove_all(dir, ec);
    unsetenv("XDG_CACHE_HOME");
    unsetenv("XDG_CONFIG_HOME");
    if (!gelaufen) warum = "the main menu never drew";
    return gelaufen;
}

// The first chooser of page d whose first line holds `teil`; 0 when there is none.
inline int waehler(glapp::Tglapp& app, int d, const std::string& teil) {
    for (int e = 1; e <= app.dlg(d).ElementCount; ++e)
        if (app.dlg(d).el(e).Kind == pvl::ekChooser &&
            app.GetLine(d, e, 1).find(text::w(teil)) != std::string::npos)
            return e;
    return 0;
}

// Runs frames of the outer loop until `fertig` holds, at most `bilder` frames.
template <class F>
bool laufenBis(glapp::Tglapp& app, F fertig, int bilder) {
    for (int n = 0; !fertig(); ++n) {
        if (n >= bilder) return false;
        app.Mainloop(false);
    }
    return true;
}

// Runs `bilder` frames of the outer loop.
inline void laufen(glapp::Tglapp& app, int bilder) {
    for (int n = 0; n < bilder; ++n) app.Mainloop(false);
}

// Starts game `spiel` from its rule page and deals until the human is asked; false when the game
// did not start or the question never came.
inline bool bisZurFrage(glapp::Tglapp& app, int spiel) {
    app.CreateClickEvent(dialoge::ids().regeln[spiel], 2);
    return glapp::spielAktiv == 1 && laufenBis(
                                         app, [] { return ::cg.entscheidung.inBenutzung != 0; }, 3000);
}

// A test's steps in game `spiel` once it has reached the human's first question; skipped where
// there is no display or no data.
inline void imSpiel(int spiel, const std::function<void(glapp::Tglapp&)>& schritte) {
    std::string warum;
    bool gespielt = false;
    const bool lief = imHauptmenue(
        [&](glapp::Tglapp& app) {
            ASSERT_TRUE(bisZurFrage(app, spiel)) << "the deal never reached the human's question";
            gespielt = true;
            schritte(app);
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_TRUE(gespielt);
}

// The first button the message box shows, clicked; false when it shows none.
inline bool boxKnopfKlicken(glapp::Tglapp& app) {
    for (int i = 0; i < 3; ++i)
        if (app.isVisible(app.MsgDialog, app.MsgButtons[i])) {
            app.CreateClickEvent(app.MsgDialog, app.MsgButtons[i]);
            return true;
        }
    return false;
}

// While it lives, a message box (a save's confirmation, the high-score congratulation) is
// answered as the player would, in the frame that paints it; with `texte` each answered box's text
// is added there.
class BoxenBeantworten {
public:
    explicit BoxenBeantworten(glapp::Tglapp& a, std::vector<std::string>* texte = nullptr)
        : app_(a), malen_(a.Hooks.paintDialogs) {
        app_.Hooks.paintDialogs = [this, texte] {
            malen_();
            if (!app_.InMsgBox) return;
            const std::string t = app_.GetCaption(app_.MsgDialog, app_.MsgText, false);
            if (boxKnopfKlicken(app_) && texte) texte->push_back(t);
        };
    }
    ~BoxenBeantworten() { app_.Hooks.paintDialogs = malen_; }
    BoxenBeantworten(const BoxenBeantworten&) = delete;
    BoxenBeantworten& operator=(const BoxenBeantworten&) = delete;

private:
    glapp::Tglapp& app_;
    std::function<void()> malen_;
};

// Picks the save `name` in the load dialog the player has opened and loads it with "OK"; false
// when the list does not hold it.
inline bool spielstandLaden(glapp::Tglapp& app, const std::string& name) {
    const dialoge::Ids& i = dialoge::ids();
    int zeile = 0;
    for (int z = 1; z <= app.dlg(i.laden).el(i.ladenListe).LineCount; ++z)
        if (app.GetLine(i.laden, i.ladenListe, z) == name) zeile = z;
    if (zeile == 0) return false;
    app.SetSelIndex(i.laden, i.ladenListe, zeile);
    app.CreateClickEvent(i.laden, i.ladenOk);
    return true;
}

// The window's picture as drawn so far (rows bottom-up, RGB).
inline image::Image bild() {
    int w = 0, h = 0;
    window::clientSize(w, h);
    image::Image img;
    img.width = w;
    img.height = h;
    img.channels = 3;
    img.pixels.resize(static_cast<size_t>(w) * h * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, img.pixels.data());
    return img;
}

// One frame's picture read right after the dialogs are painted; with `leer` the screen is
// cleared to black just before they are.
inline image::Image aufnahme(glapp::Tglapp& app, bool leer) {
    image::Image shot;
    const auto malen = app.Hooks.paintDialogs;
    app.Hooks.paintDialogs = [&] {
        if (leer) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        malen();
        shot = bild();
    };
    app.Redraw = 1;  // drawn even where the picture stands still
    app.Mainloop(true);
    app.Hooks.paintDialogs = malen;
    return shot;
}

// Whether the high-score dialog's list shows a line `name`.
inline bool highscoreZeigt(glapp::Tglapp& app, const std::string& name) {
    const dialoge::Ids& d = dialoge::ids();
    for (int z = 1; z <= app.dlg(d.highscore).el(d.hsListe).LineCount; ++z)
        if (app.GetLine(d.highscore, d.hsListe, z) == name) return true;
    return false;
}

// What a test found amiss, as one line ("" when nothing).
inline std::string liste(const std::vector<std::string>& v) {
    std::string t;
    for (const std::string& s : v) t += (t.empty() ? "" : ", ") + s;
    return t;
}

// The pixels of two pictures of the same size whose colours differ clearly.
inline int unterschiede(const image::Image& a, const image::Image& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const uint8_t *p = a.at(x, y), *q = b.at(x, y);
            n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 48;
        }
    return n;
}

// Pictures for a person to look at, at 640 x 480 and 1280 x 720, into the folder that the
// environment variable `ordnerVariable` names (none when it is unset).
inline void bilder(glapp::Tglapp& app, const char* ordnerVariable, const std::string& name) {
    const char* ordner = std::getenv(ordnerVariable);
    if (!ordner) return;
    for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1280, 720}}) {
        app.FormResize(w, h);
        laufen(app, 13);
        image::writeBmp(std::filesystem::path(ordner) /
                            (name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".bmp"),
                        bild());
    }
}

}  // namespace programm_gl
