/*
 * Filters the platform's display modes, tracks whether the window is fullscreen, sizes the
 * viewport and sets up fixed-function OpenGL state. TFullScreen::Create fills Modes through
 * filterModes, and Switch accepts only a mode from that list. Restore undoes a switch only while
 * Active is set. planViewport takes its aspect from viewAspect, and viewport applies a plan's size
 * to the projection. setupState expects a current GL context and calls Gamelight, which loads the
 * Light0 and Light1 tables.
 */
#include "gui/glwin.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

#include "platform/num.h"

namespace glwin {

std::vector<Mode> filterModes(std::vector<Mode> modes) {
    std::vector<Mode> out;
    for (Mode m : modes) {
        // Keeps widths from 512 to 4000 only.
        if (m.width == 0 || m.width > 4000 || m.width < 512) continue;
        // A 24-bit screen has 8 bits a channel, as the 32-bit context the program draws with:
        // left out, such a screen offered no mode at all.
        if (m.bits == 24) m.bits = 32;
        if (m.bits != 16 && m.bits != 32) continue;
        // Only a repeat of the mode just kept is dropped. For example, a 24-bit 1024x768 entry
        // right after a 32-bit 1024x768 one becomes a duplicate once its depth is mapped to 32.
        if (!out.empty() && out.back() == m) continue;
        out.push_back(m);
    }
    return out;
}

void TFullScreen::Create() {
    Active = 0;
    // Count mirrors the filtered list, not the platform's full list.
    Modes = filterModes(window::displayModes());
    Count = static_cast<int32_t>(Modes.size());
}

bool TFullScreen::Switch(const Mode& m, bool hideCursor) {
    // A mode not in Modes is refused with a beep before any switch is tried.
    if (!Contains(m)) {
        window::beep();
        return false;
    }
    if (!window::setFullscreen(m)) {
        // A failed switch leaves the state as windowed.
        Active = 0;
        return false;
    }
    Active = 1;
    if (hideCursor) window::showCursor(false);
    return true;
}

void TFullScreen::Restore() {
    // Without an active fullscreen switch there is nothing to undo, and the cursor is left as it
    // is.
    if (!Active) return;
    window::setWindowed();
    window::showCursor(true);
    Active = 0;
}

int TFullScreen::IndexOf(int width, int height, int bits) const {
    for (int i = 0; i < static_cast<int>(Modes.size()); ++i)
        if (Modes[i] == Mode{width, height, bits}) return i;
    return 0;
}

bool TFullScreen::Contains(const Mode& m) const {
    return std::find(Modes.begin(), Modes.end(), m) != Modes.end();
}

double viewAspect(const uint8_t flags[5], int width, int height) {
    // A zero or negative height gives the 4:3 default and avoids a division by zero.
    if (height <= 0) return 4.0 / 3.0;
    const double ratio = static_cast<double>(width) / height;
    // flags[4] wins over the others. A 1920x1080 screen keeps 1.777, while 2560x1080 (2.37) is
    // held to 1.85.
    if (flags[4]) return std::clamp(ratio, 1.33, 1.85);
    if (flags[1]) return ratio;
    if (flags[2]) return 1.6;
    return 4.0 / 3.0;
}

ViewportPlan planViewport(int width, int height, int screenHeight, const uint8_t flags[5], bool normalState) {
    ViewportPlan p;
    // The height is clipped to the screen before the aspect is taken from it.
    height = std::min(height, screenHeight);
    p.aspect = viewAspect(flags, width, height);
    // In the normal state the width follows the aspect, for example 768 * 4/3 = 1024.
    if (normalState) width = num::round(height * p.aspect);
    p.viewWidth = width;
    p.viewHeight = height;
    // flags[3] gives GL a 5:4 width (768 rows make 960) after the view size is stored, so view and
    // GL widths can differ.
    if (flags[3]) width = num::round(height * 5.0 / 4.0);
    p.glWidth = width;
    p.glHeight = height;
    return p;
}

int checksize(int h, int& left, int& top, int screenHeight, const std::vector<Mode>& modes, int& resIndex) {
    // Each pass first moves the window to 0,0. If it still doesn't fit, it steps resIndex down one
    // mode and takes that mode's height. It stops at index 0 even if the height still exceeds the
    // screen.
    while (top + h > screenHeight) {
        left = top = 0;
        if (top + h <= screenHeight) break;
        if (resIndex <= 0 || modes.empty()) break;
        // The clamp keeps an index past the end of the list inside it.
        resIndex = std::min(resIndex - 1, static_cast<int>(modes.size()) - 1);
        h = modes[resIndex].height;
    }
    return h;
}

// Rows in the order light() reads them: position, diffuse, specular, ambient, spot direction.
float Light0[5][4] = {
    {0.6f, 3.2f, 15.0f, 1.0f}, {0.85f, 0.85f, 0.85f, 0.85f}, {0.85f, 0.85f, 0.85f, 0.85f},
    {0.2f, 0.2f, 0.2f, 0.2f},  {0.0f, -0.15f, -1.0f, 0.0f},
};
// Zero diffuse and specular, so this light only adds ambient.
float Light1[5][4] = {
    {0.6f, 3.2f, 15.0f, 1.0f},   {0, 0, 0, 0}, {0, 0, 0, 0}, {0.2f, 0.2f, 0.2f, 0.2f},
    {0.0f, -0.15f, -1.0f, 0.0f},
};

namespace {

void light(GLenum l, float (&t)[5][4]) {
    glLightfv(l, GL_POSITION, t[0]);
    glLightfv(l, GL_DIFFUSE, t[1]);
    glLightfv(l, GL_SPECULAR, t[2]);
    glLightfv(l, GL_AMBIENT, t[3]);
    glLightfv(l, GL_SPOT_DIRECTION, t[4]);
    glLightf(l, GL_SPOT_EXPONENT, 128);
    glLightf(l, GL_SPOT_CUTOFF, 60);
}

}  // namespace

// Must run with a current context, and in setupState it runs after the LIGHT0 defaults, so these
// tables are the values in effect.
void Gamelight() {
    light(GL_LIGHT0, Light0);
    light(GL_LIGHT1, Light1);
}

void setupState() {
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    const float pos[4] = {-2, 4, 0, 1}, one[4] = {1, 1, 1, 0.5f}, amb[4] = {0.1f, 0.1f, 0.1f, 0.1f};
    glLightfv(GL_LIGHT0, GL_POSITION, pos);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, one);
    glLightfv(GL_LIGHT0, GL_SPECULAR, one);
    glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
    glShadeModel(GL_SMOOTH);
    Gamelight();
    glDepthFunc(GL_LEQUAL);
    // Lets texture rows of any byte width upload without row padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // This blend function takes effect whenever blending is turned on later.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_FOG);
    // Linear fog from 12 to 40 units ends inside the far plane of 50 set in viewport.
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 12.0f);
    glFogf(GL_FOG_END, 40.0f);
}

void viewport(int x, int y, int width, int height, double aspect, int fovBase) {
    glViewport(x, y, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // fovBase is scaled by 3/4, so 60 gives a vertical angle of 45 degrees.
    gluPerspective(fovBase / 4.0 * 3.0, aspect, 1.0, 50.0);
    glMatrixMode(GL_MODELVIEW);
}

void setupView() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Camera at (0,50,20) looking at (0,10,-30), with +Y up.
    gluLookAt(0, 50, 20, 0, 10, -30, 0, 1, 0);
}

}  // namespace glwin
