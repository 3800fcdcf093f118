// The program: the main form on its window, the start, the frame loop until it closes, the
// shut-down.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/glapp.h"
#include "app/startpruefung.h"
#include "gui/glform.h"
#include "gui/sdlhost.h"
#include "platform/sdl/window.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const fs::path ordner = startpruefung::programmOrdner(argc > 0 ? argv[0] : "kartenspiele");
    std::error_code ec;
    fs::current_path(ordner, ec);
    if (const std::string fehlt = startpruefung::datenFehlen(ordner); !fehlt.empty()) {
        std::fprintf(stderr, "Kartenspiele: %s\n", fehlt.c_str());
        return 1;
    }
    if (!window::init()) {
        std::fprintf(stderr, "Kartenspiele: Kein Bildschirm: %s\n", window::lastError().c_str());
        return 1;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    {
        sdlhost::SdlHost host;
        // No faster than the display shows. The first start's graphics test counts the frames
        // it presents itself, outside the loop, and is not held back.
        host.paceFrames(true);
        // The application title is the window caption.
        glapp::Tglapp app(host, ordner, "Kartenspiele");
        host.attach(&app);
        glform::install(app, host, ordner / "data" / "pavlune");
        app.FormCreate();
        app.paintgoon(args);
        app.Destroy();
        glform::uninstall();
        host.attach(nullptr);
        glapp::glapp = nullptr;
    }
    window::shutdown();
    return 0;
}
