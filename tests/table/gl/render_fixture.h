// A window with a GL context for the table drawing tests and the render benchmark: the card and environment
// pictures of data/bilder when they exist, the library font, and a dealt Skat table.
#pragma once
#include <GL/gl.h>
#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cg.h"
#include "core/envparam.h"
#include "core/gtool.h"
#include "gui/glstate.h"
#include "gui/gltex.h"
#include "gui/glwin.h"
#include "platform/image.h"
#include "platform/rnd.h"
#include "platform/sdl/window.h"
#include "platform/text.h"
#include "platform/ticks.h"
#include "table/glu.h"
#include "table/hintergrund.h"
#include "table/kamera.h"
#include "table/overlays.h"
#include "table/render.h"
#include "table/szenenbild.h"
#include "table/tischbilder.h"
#include "table/tischcg.h"
#include "table/tischhooks.h"

namespace rendertest {

constexpr int W = 800, H = 600;

// Opens the window once per program; false (with the reason) when there is no display.
inline bool openWindow(std::string& why) {
    static int state = 0;  // 0 not tried, 1 ready, 2 failed
    static std::string reason;
    if (state == 0) {
        state = 2;
        if (!window::init()) {
            reason = "no display: " + window::lastError();
        } else if (!window::open("Kartenspiele", 0, 0, W, H)) {
            reason = "no window: " + window::lastError();
        } else if (!window::createContext()) {
            reason = "no GL context: " + window::lastError();
        } else {
            window::show();
            glwin::setupState();
            glViewport(0, 0, W, H);
            auto& g = glstate::gl();
            g.ViewWidth = W;
            g.ViewHeight = H;
            g.ViewAspect = 4.0 / 3.0;
            g.DialogColor = {0.16f, 0.22f, 0.5f, 0.85f};
            g.FrameColorLower = {0.08f, 0.1f, 0.3f, 0.85f};
            g.FrameColorEnd = {0.3f, 0.4f, 0.8f, 0.85f};
            const std::filesystem::path pav = std::filesystem::path(KS_SOURCE_DIR) / "data" / "pavlune";
            if (std::filesystem::exists(pav / "font.bmp")) {
                g.fatal = [](const std::string&) {};
                gltex::LoadText(pav);
            }
            state = 1;
        }
    }
    why = reason;
    return state == 1;
}

// The pictures of data/bilder; false when they are not there (the tests then draw untextured).
inline bool loadPictures() {
    const std::filesystem::path bilder = std::filesystem::path(KS_SOURCE_DIR) / "data" / "bilder";
    static int state = 0;
    if (state == 0) {
        std::string err;
        const bool cards = tischbilder::loadcards(bilder, 1, 1, 1);
        const bool env = tischbilder::loadenvironment(bilder, 1, 1, err);
        state = cards && env ? 1 : 2;
    }
    return state == 1;
}

// An empty table in Skat with three seats.
inline void emptyTable() {
    glu::reset();
    tischcg::reset();
    tischhooks::reset();
    std::memset(static_cast<void*>(&cg), 0, sizeof(cg));
    cg.spielId = 1;
    cg.ablauf.anzSpieler = 3;
    cg.kartenSkala = 0.96f;
    cg.aktSpieler = 1;
    glu::anzSitze = 3;
    glu::anzTischStapel = 6;
    glu::renderOptions = glu::RenderOptions{};
    glu::kameraModus = 0;
    for (auto& o : glu::seatOverlay) o = glu::SeatOverlay{};
    rnd::seed(11);
    glu::setuptablelayout(0);
}

// A Skat deal: ten cards to each of the three seats, the two cards of the Skat left on the
// talon, everything at rest.
inline void dealSkat() {
    emptyTable();
    envParam.namen[1] = text::w("Du");
    envParam.namen[2] = text::w("Anna");
    envParam.namen[3] = text::w("Bernd");
    gtool::sitze.namensschild = glu::drawseatname;
    TSpieler& talon = glu::spieler[10];
    talon.anz = 32;
    int n = 0;
    for (uint8_t f = 1; f <= 4; ++f)
        for (uint8_t t = 1; t <= 8; ++t) talon.at(++n).c = karte{t, f, 0};
    for (int i = 32; i > 1; --i) std::swap(talon.at(i).c, talon.at(1 + rnd::random(i)).c);
    envParam.kartenSpeed = 1000;
    for (int seat = 1; seat <= 3; ++seat) {
        glu::dealcards(seat, 10, 0, 0, 11, 0);
        for (int f = 0; f < 20000 && glu::zugliste.anz > 0; ++f) glu::stepanimation(glu::FrameTime{60});
    }
    glu::setuptablelayout(0);
}

inline void clearFrame() {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// One frame of the table in the mode, into the back buffer.
inline void frame(uint8_t mode) {
    clearFrame();
    glu::setprojection();
    glu::drawwithreflection(mode, false);
    glFinish();
}

struct Rgb {
    int r = 0, g = 0, b = 0;
    int sum() const { return r + g + b; }
};
// Pixel at (x, y) with y from the top.
inline Rgb pixel(int x, int y) {
    uint8_t p[4] = {};
    glReadBuffer(GL_BACK);
    glReadPixels(x, H - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return Rgb{p[0], p[1], p[2]};
}

// The whole back buffer into p, RGB rows from the bottom.
inline void readPicture(std::vector<uint8_t>& p) {
    p.resize(static_cast<size_t>(W) * H * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, p.data());
}
inline std::vector<uint8_t> picture() {
    std::vector<uint8_t> p;
    readPicture(p);
    return p;
}

// The count of a query target (GL_SAMPLES_PASSED, a pipeline statistic) over one call of draw;
// -1 when the context has no queries or not this target.
inline long countQuery(GLenum target, const std::function<void()>& draw) {
    using GenQueries = void (*)(GLsizei, GLuint*);
    using QueryMark = void (*)(GLenum, GLuint);
    using EndQuery = void (*)(GLenum);
    using QueryResult = void (*)(GLuint, GLenum, GLuint*);
    static const auto gen = reinterpret_cast<GenQueries>(SDL_GL_GetProcAddress("glGenQueries"));
    static const auto begin = reinterpret_cast<QueryMark>(SDL_GL_GetProcAddress("glBeginQuery"));
    static const auto end = reinterpret_cast<EndQuery>(SDL_GL_GetProcAddress("glEndQuery"));
    static const auto result = reinterpret_cast<QueryResult>(SDL_GL_GetProcAddress("glGetQueryObjectuiv"));
    static const auto drop = reinterpret_cast<GenQueries>(SDL_GL_GetProcAddress("glDeleteQueries"));
    if (!gen || !begin || !end || !result || !drop) return -1;
    // a query keeps the target it was first used with: a new one each time
    GLuint query = 0;
    gen(1, &query);
    while (glGetError() != GL_NO_ERROR) {
    }
    begin(target, query);
    long n = -1;
    if (glGetError() == GL_NO_ERROR) {
        draw();
        end(target);
        GLuint k = 0;
        result(query, GL_QUERY_RESULT, &k);
        n = static_cast<long>(k);
    }
    drop(1, &query);
    return n;
}

// The samples that pass the depth test while draw runs (an occlusion query); -1 when the context
// has no queries. The room and the table are drawn, not laid as a kept picture, so that two
// counts differ only by what the caller changed.
inline long samplesPassed(const std::function<void()>& draw) {
    hintergrund::vergessen();
    return countQuery(GL_SAMPLES_PASSED, draw);
}

// The fragments the renderer shades while draw runs, whether or not they pass the tests (its
// fragment shader invocations); -1 when the context cannot count them. As for samplesPassed, the
// room and the table are drawn.
constexpr GLenum kFragmentShaderInvocations = 0x82F4;
inline long fragmentsShaded(const std::function<void()>& draw) {
    hintergrund::vergessen();
    return countQuery(kFragmentShaderInvocations, draw);
}

// The whole stencil buffer into p, rows from the bottom.
inline void readStencil(std::vector<uint8_t>& p) {
    p.resize(static_cast<size_t>(W) * H);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, W, H, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, p.data());
}
inline std::vector<uint8_t> stencilPicture() {
    std::vector<uint8_t> p;
    readStencil(p);
    return p;
}

// A frame in the mode as the caller set up its drawing: its picture, its stencil and a count of
// its work (samplesPassed or fragmentsShaded), for comparing two ways of drawing it.
struct Shot {
    std::vector<uint8_t> pixels, stencil;
    long count = 0;
};
inline Shot shot(uint8_t mode, long (*count)(const std::function<void()>&)) {
    Shot s;
    s.count = count([mode] { frame(mode); });
    s.pixels = picture();
    s.stencil = stencilPicture();
    return s;
}

// The frame in the mode with a renderer's switch off, then on (where it stays).
struct AusAn {
    Shot aus, an;
};
inline AusAn ausUndAn(bool& schalter, uint8_t mode) {
    AusAn a;
    schalter = false;
    a.aus = shot(mode, fragmentsShaded);
    schalter = true;
    a.an = shot(mode, fragmentsShaded);
    return a;
}

// An empty table of the game with a talon of n cards at rest, all suits in order.
inline void talonTable(int game, int n) {
    emptyTable();
    cg.spielId = game;
    TSpieler& talon = glu::spieler[10];
    talon.anz = n;
    for (int i = 1; i <= n; ++i)
        talon.at(i).c =
            karte{static_cast<uint8_t>(1 + (i - 1) % 8), static_cast<uint8_t>(1 + (i - 1) / 8), 0};
    glu::setuptablelayout(0);
}

// The pixels inside a shadow volume after a frame with shadows, from the stencil and depth
// buffers: those on something that holds depth, and those where nothing was drawn.
struct Shadowed {
    int onDepth = 0, onNothing = 0;
};
inline Shadowed shadowed() {
    std::vector<uint8_t> stencil(static_cast<size_t>(W) * H);
    std::vector<float> depth(static_cast<size_t>(W) * H);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, W, H, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, stencil.data());
    glReadPixels(0, 0, W, H, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    Shadowed s;
    for (size_t i = 0; i < stencil.size(); ++i)
        if (stencil[i] != 0) ++(depth[i] < 1.0f ? s.onDepth : s.onNothing);
    return s;
}

inline bool screenshot(const std::filesystem::path& file) {
    image::Image img;
    img.width = W;
    img.height = H;
    img.channels = 3;
    img.pixels.resize(static_cast<size_t>(W) * H * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, img.pixels.data());
    return image::writeBmp(file, img);
}

// A 64-bit digest of a picture's bytes: two pictures with equal digests are taken as equal.
inline size_t digest(const std::vector<uint8_t>& bytes) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The frames of a motion, each drawn after one step of the table's motion, from the same table
// (`tisch` lays it out) and the same kept scene: where `teilweise` the frames in which cards
// changed are drawn in part, else in full; how many were drawn each way. Each frame's picture
// and stencil are kept as digests, read through one buffer: a fresh megabyte and a half a frame
// cost, under the sanitizers, a third of the drawing's time in mapping, zeroing and unmapping.
struct Bewegung {
    std::vector<size_t> bilder, schablonen;  // each frame's picture and stencil, as digests
    int teile = 0, ganz = 0;                 // frames drawn in part, in full
    int mehrere = 0;                         // drawn in more than one rectangle
};
inline Bewegung bewegteFrames(uint8_t mode, const std::function<void()>& anstossen, int frames,
                              bool teilweise, const std::function<void()>& tisch = dealSkat) {
    // the motion's clock goes a frame's time a frame, the same in both runs
    static uint32_t uhr = 0;
    uhr = 0;
    ticks::setSource([] { return uhr; });
    tisch();
    // a flight over some twenty frames
    envParam.kartenSpeed = 30;
    hintergrund::vergessen();
    szenenbild::vergessen();
    // The scene kept and laid as the motion begins, in both runs. It is kept once more after
    // frames that laid it: a frame drawn after laid ones differs from one drawn before any in a
    // pixel or two (by one in a colour), and the frames compared are all drawn after laid ones.
    for (int f = 0; f < 6; ++f) frame(mode);
    szenenbild::vergessen();
    for (int f = 0; f < 3; ++f) frame(mode);
    szenenbild::teilweise = teilweise;
    anstossen();
    Bewegung b;
    std::vector<uint8_t> puffer;
    for (int f = 0; f < frames; ++f) {
        uhr += 17;
        glu::stepanimation(glu::FrameTime{60});
        frame(mode);
        int r[4][4];
        const int n = szenenbild::teil(r, 4);
        b.teile += n > 0;
        b.mehrere += n > 1;
        b.ganz += szenenbild::zuletzt() != hintergrund::Weg::Legen && n == 0;
        readPicture(puffer);
        b.bilder.push_back(digest(puffer));
        readStencil(puffer);
        b.schablonen.push_back(digest(puffer));
    }
    szenenbild::teilweise = true;
    ticks::resetSource();
    return b;
}

}  // namespace rendertest
