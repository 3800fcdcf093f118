// A form on the real window under Xvfb for the GL tests of the dialog painter and the
// program's dialogs: the library images in a folder of the test's own, the painter with a hook
// after it, an 800 x 600 window, and the frame read back.
#pragma once
#include <GL/gl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "gui/bildtakt.h"
#include "gui/glform.h"
#include "gui/glpaint.h"
#include "platform/image.h"
#include "platform/sdl/window.h"
#include "tools/pavlune/pavlune.h"

namespace glfenster {

constexpr int W = 800, H = 600;

// The real window, with the pointer and the focus scripted: Xvfb has neither a user nor a
// window manager. Its clock moves by the frames shown.
class TestHost : public bildtakt::TaktHost {
public:
    pvlhost::Point cursor() override {
        const pvlhost::Rect r = window();
        return {r.left + px, r.top + py};
    }
    bool active() override { return true; }
    int px = 799, py = 599;
};

// The library images into `ziel`: those the build drew into data/pavlune, copied, or drawn here
// where the data has not been made. Drawing them takes a second under the sanitizers, and every
// process of these tests needs them.
inline bool bibliotheksbilder(const std::filesystem::path& ziel) {
    namespace fs = std::filesystem;
    const fs::path gemacht = fs::path(KS_SOURCE_DIR) / "data" / "pavlune";
    std::error_code ec;
    if (fs::exists(gemacht / ".gui_data.stamp", ec)) {
        fs::create_directories(ziel, ec);
        fs::copy(gemacht, ziel, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        if (!ec) return true;
    }
    return pavlune::writeAll(ziel);
}

// Opens the window for a new form of type App in a fresh folder named after `name`; empty on
// success, else why not. `afterPaint` runs after every painting of the dialogs.
template <class App>
std::string oeffnen(const std::string& name, std::filesystem::path& dir, TestHost*& host, App*& app,
                    std::function<void()>& afterPaint) {
    if (!window::init()) return "no display: " + window::lastError();
    dir = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    if (!bibliotheksbilder(dir / "pavlune")) return "could not draw the library images";
    host = new TestHost;
    app = new App(*host, dir, "kartenspiele");
    glform::install(*app, *host, dir / "pavlune");
    App* a = app;
    std::function<void()>* nach = &afterPaint;
    app->Hooks.paintDialogs = [a, nach] {
        glpaint::DialogPaint(*a);
        if (*nach) (*nach)();
    };
    app->Options.WindowWidth = W;
    app->Options.WindowHeight = H;
    app->SetCaption(app->SettingsDialog, app->Lib.winWidth, "800");
    app->SetCaption(app->SettingsDialog, app->Lib.winHeight, "600");
    if (app->Hooks.initWindow(W, H) < 16) return "no GL context: " + window::lastError();
    return "";
}

template <class App>
void schliessen(const std::filesystem::path& dir, TestHost*& host, App*& app) {
    if (app) {
        app->Destroy();
        glform::uninstall();
        delete app;
        app = nullptr;
    }
    delete host;
    host = nullptr;
    window::shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The frame as drawn so far (rows bottom-up, RGB), width x height from the lower left corner.
inline image::Image grab(int width = W, int height = H) {
    image::Image img;
    img.width = width;
    img.height = height;
    img.channels = 3;
    img.pixels.resize(static_cast<size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, img.pixels.data());
    return img;
}

}  // namespace glfenster
