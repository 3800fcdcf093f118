/*
 * Draws the room and the table top with immediate-mode GL. The room is the view out of the window,
 * a wall with two openings, and the floor. The table takes one of its shapes. drawroomandtable
 * sets up each pass: a textured base pass, a light-map pass blended over it, or a mask pass. It
 * fills a TischTeil with the pass flags, textures and repeat counts. Then, for each part, a frame
 * or setup function sets the matrix and the part's extents in w, and a draw function reads only w.
 * A light map is either blended in its own pass or, where GL allows and the design permits,
 * applied on texture unit 1 during the base pass; tc keeps both units' coordinates in step.
 * ontabletop answers from the same constants whether a point lies on the flat cloth.
 */
#include "table/tischteile.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/cg.h"
#include "core/envparam.h"
#include "gui/glstate.h"
#include "table/kamera.h"
#include "table/render.h"

namespace glu {

// -1 until the first drawroomandtable call asks GL (a context must be current), then 0 or 1 for
// the rest of the run.
int8_t lightMapOnePass = -1;

namespace {

// Detail 1..5 maps to index 0..4; anything else gives -1, and each caller has its own fallback
// count.
int detailIndex(int detail) { return detail >= 1 && detail <= 5 ? detail - 1 : -1; }

// The light map spans a part once where its base texture repeats: its coordinates are the
// base coordinates over the repeats.
void tc(const TischTeil& w, float u, float v) {
    // Mask passes draw untextured, so no coordinates are sent.
    if (w.maskPass) return;
    glTexCoord2f(u, v);
    // With repeatW 4, a base u of 2 gives 0.5 on unit 1. The light map is stretched once over the
    // part while the base tiles four times.
    if (w.lightMapUnit)
        glMultiTexCoord2f(GL_TEXTURE1, u / static_cast<float>(w.repeatW), v / static_cast<float>(w.repeatH));
}

// The second unit multiplies the lit base by its light map twice, as the light-map pass's
// blend (destination x source + source x destination) does; 0 switches it off.
void lightmap(uint32_t t) {
    // Unit 1 is selected only inside this function and unit 0 is restored, so the callers' later
    // binds go to the base unit.
    glActiveTexture(GL_TEXTURE1);
    if (t == 0) {
        glDisable(GL_TEXTURE_2D);
    } else {
        glBindTexture(GL_TEXTURE_2D, t);
        glEnable(GL_TEXTURE_2D);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_PREVIOUS);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_TEXTURE);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
        glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 2.0f);
        // Alpha passes through from the base unit unchanged.
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_REPLACE);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_PREVIOUS);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
    }
    glActiveTexture(GL_TEXTURE0);
}

// The parts the light-map pass never covers (the table's edge) leave the second unit off.
void unitOff(TischTeil& w) {
    // Clearing the flag also stops tc sending unit-1 coordinates for the rest of that part.
    if (!w.lightMapUnit) return;
    lightmap(0);
    w.lightMapUnit = false;
}

// Multitexture and texture_env_combine are core from GL 1.3, so a version of 1.3 or higher is
// enough. An older or unreadable version string needs both extensions listed.
bool askOnePass() {
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    if (v && std::sscanf(v, "%d.%d", &major, &minor) == 2 && (major > 1 || (major == 1 && minor >= 3)))
        return true;
    const auto* e = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return e && std::strstr(e, "GL_ARB_multitexture") && std::strstr(e, "GL_ARB_texture_env_combine");
}

void bind(uint32_t t) { glBindTexture(GL_TEXTURE_2D, t); }

// The camera, a lift, and a 55-degree tilt about x, shared by the window, wall and floor frames;
// tablesetup repeats these steps with its own lift of 0.12.
void roomBase(float windowLift) {
    setcamera();
    glTranslatef(0, windowLift, 0);
    glRotatef(-55, 1, 0, 0);
}

}  // namespace

// Detail 3 gives 68 segments, or 60 with shapeFlag (rundsegmente sets it from aspect flag 1 or 2).
// An unknown detail gives 48.
int roundsegments(int detail, bool shapeFlag) {
    static const int normal[5] = {40, 54, 68, 88, 110};
    static const int shaped[5] = {30, 44, 60, 80, 104};
    const int i = detailIndex(detail);
    if (i < 0) return 48;
    return shapeFlag ? shaped[i] : normal[i];
}

int ovalstrips(int detail) {
    // Detail 1 gives 10 strips along the oval; detail 5 gives 40.
    static const int n[5] = {10, 16, 22, 30, 40};
    const int i = detailIndex(detail);
    // an unknown detail level takes the middle count instead of none
    return i < 0 ? 22 : n[i];
}

int shapedsegments(int detail) {
    // The same counts as the shaped row of roundsegments.
    static const int n[5] = {30, 44, 60, 80, 104};
    const int i = detailIndex(detail);
    return i < 0 ? 48 : n[i];
}

// Gives one edge of the oval at t in 0..1 along its length: k 0 is the edge nearer y0, k 1 the
// other. At t 0.5, q is 1. There the k 0 edge has a 0 and s 0.2, giving y0 + 0.06·height. The k 1
// edge has a 1 and s 0.8, giving y0 + (0.27 + 0.24 + 0.6)·height = y0 + 1.11·height.
float ovaledge(int k, float t, float y0, float height) {
    float a, s;
    const float q = std::sin((0.5f * t + 0.25f) * 3.14159f);
    if (k == 0) {
        a = t < 0.3f ? 0.3f - t : t > 0.7f ? t - 0.7f : 0.0f;
        s = 1.2f - q * q;
    } else {
        a = 1.0f;
        if (t < 0.08f) a -= 0.08f - t;
        if (t > 0.92f) a -= t - 0.92f;
        s = -0.2f + q * q;
    }
    return y0 + height * (0.27f * k + 0.3f * s + 0.6f * a);
}

// drawtableoval lowers z by this at each x. At x 0 it is 0.00625; at x = π/2 it is (0.0125 -
// 0.0125)/2 = 0.
float ovalsag(float x) { return (0.0125f - std::sin(x) / 80) / 2; }

float cushionshade(float h, float u, float t) {
    float g = 8 * h;
    if (t < 0.5f && u > 0.55f) g += (1 - u) * (u - 0.55f) * (u - 0.55f) * 30;
    if (t > 0.5f && u < 0.45f) g += (0.45f - u) * (0.45f - u) * u * 30;
    return g;
}

float tablescale(uint8_t flag) { return blackjackzoom(flag); }

// x0 and width follow the zoom, so the window pane moves and widens with it.
void windowframe(TischTeil& w) {
    roomBase(0.12f);
    glTranslatef(w.ox - 3.72f - 1.71362f, 6.25978f + 4.05f + 1.5f, -8.7f + 6.43f - 3.28638f);
    w.x0 = -2.6f + 0.45f * zoomoffset();
    w.y0 = 3.05f;
    w.width = 3.2f * zoomfactor();
    w.z = -1.52f;
    w.depth = 0.2f;
    w.height = 2.85f;
}

void drawwindowview(TischTeil& w) {
    // Both panes stand upright in the plane y0, from z - depth up to z - depth + height.
    const float zb = w.z - w.depth, zt = zb + w.height;
    for (int q = 0; q < 2; ++q) {
        // The second pane starts 1.9 widths to the right and takes u from 0.3, so it shows a
        // shifted part of the same picture.
        const float x = w.x0 + (q ? 1.9f * w.width : 0);
        const float u0 = q ? 0.3f : 0.0f, u1 = u0 + 0.7f * w.repeatW;
        glBegin(GL_QUADS);
        tc(w, u0, 0);
        glVertex3f(x, w.y0, zb);
        tc(w, u1, 0);
        glVertex3f(x + w.width, w.y0, zb);
        tc(w, u1, static_cast<float>(w.repeatH));
        glVertex3f(x + w.width, w.y0, zt);
        tc(w, u0, static_cast<float>(w.repeatH));
        glVertex3f(x, w.y0, zt);
        glEnd();
    }
}

void wallframe(TischTeil& w) {
    roomBase(0.1f);
    glTranslatef(w.ox - 3.72f, 4.05f + 1.5f, -8.7f + 6.43f);
    glRotatef(8, 0, 0, 1);
    w.x0 = -2.6f + 0.3f * zoomoffset();
    w.y0 = 0.05f + 2.5f;
    w.width = (5.4f + 3.3f + 0.5f) * zoomfactor();
    w.z = -1.52f;
    w.depth = 0.2f;
    w.height = 1.8f;
}

namespace {

// The frame of one window opening over the column at xl, 10 vertices.
void windowFrameStrip(const TischTeil& w, float xl) {
    // Pairs of outer and inner corners on a unit square, the inner ones inset by 0.08. The first
    // pair is repeated to close the strip into a ring around the opening.
    static const float pts[10][2] = {{0, 0}, {0.08f, 0.08f}, {1, 0}, {0.92f, 0.08f}, {1, 1}, {0.92f, 0.92f},
                                     {0, 1}, {0.08f, 0.92f}, {0, 0}, {0.08f, 0.08f}};
    const float foot = w.z - w.depth;
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i < 10; ++i) {
        const float a = pts[i][0], b = pts[i][1];
        tc(w, (a + b) / 2, i % 2 ? 1.0f : 0.0f);
        // Each opening is one seventh of the wall wide and 1.28 tall. It starts 0.32 of the wall's
        // height above the foot, where the shortened opening column ends. The strip lies 0.01 off
        // the wall's plane.
        glVertex3f(xl + a * w.width / 7, w.y0 - 0.01f, foot + 0.32f * w.height + (1 - b) * 1.28f);
    }
    glEnd();
}

}  // namespace

// Seven equal columns, with columns 1 and 4 as the openings. A mask pass draws only one quad over
// the whole wall. Outside the light-map pass, the opening columns stop at 0.32 of the height, and
// a frame is drawn above them.
void drawwall(TischTeil& w) {
    const float foot = w.z - w.depth;
    // Only the start of each opening column moves by 0.002, and the column before it ends at that
    // same x, so the columns still meet.
    const auto colX = [&](int i) { return w.x0 + w.width * i / 7 + ((i == 1 || i == 4) ? 0.002f : 0.0f); };
    if (w.maskPass) {
        glBegin(GL_QUADS);
        glVertex3f(w.x0, w.y0, foot);
        glVertex3f(w.x0 + w.width, w.y0, foot);
        glVertex3f(w.x0 + w.width, w.y0, foot + w.height);
        glVertex3f(w.x0, w.y0, foot + w.height);
        glEnd();
        return;
    }
    const bool windows = !w.lightMapPass;
    for (int i = 0; i < 7; ++i) {
        const bool opening = i == 1 || i == 4;
        // With the light map on the second unit, its own pass is left with the columns of the
        // openings: the view and the frames there take the wall's light map as before.
        if (w.openingsOnly && !opening) continue;
        // For an opening, unit 1 is switched off and its flag cleared, so tc sends one set of
        // coordinates. Both are restored after the column for the columns that follow.
        if (w.lightMapUnit && opening) lightmap(0);
        const float f = windows && opening ? 0.32f : 1.0f;
        const bool unit = w.lightMapUnit;
        w.lightMapUnit = unit && !opening;
        glBegin(GL_QUADS);
        tc(w, w.repeatW * i / 7.0f, 0);
        glVertex3f(colX(i), w.y0, foot);
        tc(w, w.repeatW * (i + 1) / 7.0f, 0);
        glVertex3f(colX(i + 1), w.y0, foot);
        tc(w, w.repeatW * (i + 1) / 7.0f, w.repeatH * f);
        glVertex3f(colX(i + 1), w.y0, foot + w.height * f);
        tc(w, w.repeatW * i / 7.0f, w.repeatH * f);
        glVertex3f(colX(i), w.y0, foot + w.height * f);
        glEnd();
        if (windows && opening) {
            // The frame is drawn with the table edge texture, and then the wall texture is bound
            // again for the next column.
            bind(tex.tischk2 ? tex.tischk2 : tex.tischk);
            windowFrameStrip(w, colX(i));
            bind(w.texture);
        }
        w.lightMapUnit = unit;
        if (w.lightMapUnit && opening) lightmap(tex.wandlm);
    }
}

// Same matrix as wallframe. The height is negative (-7.125 times the zoom factor), so the floor
// extends from y0 toward -y.
void floorframe(TischTeil& w) {
    roomBase(0.1f);
    glTranslatef(w.ox - 3.72f, 4.05f + 1.5f, -8.7f + 6.43f);
    glRotatef(8, 0, 0, 1);
    w.x0 = -2.6f + 0.3f * zoomoffset();
    w.width = (5.4f + 3.3f + 0.5f) * zoomfactor();
    w.y0 = 2.55f;
    w.z = 0.5f - 2.0f;
    w.depth = 0.2f;
    w.height = (-3.625f - 3.5f) * zoomfactor();
    if (!w.maskPass) bind(w.texture);
    // The light-map pass multiplies the floor's light map into the colour already drawn.
    if (w.lightMapPass) glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
}

void drawfloor(TischTeil& w) {
    const float zz = w.z - w.depth;
    const float x1 = w.x0 + w.width, y1 = w.y0 + w.height;
    const float rw = static_cast<float>(w.repeatW), rh = static_cast<float>(w.repeatH);
    // A fan around the centre that closes on its first corner: four triangles meeting in the
    // middle, with the texture repeated rw x rh times.
    glBegin(GL_TRIANGLE_FAN);
    tc(w, rw / 2, rh / 2);
    glVertex3f((w.x0 + x1) / 2, (w.y0 + y1) / 2, zz);
    tc(w, 0, 0);
    glVertex3f(w.x0, w.y0, zz);
    tc(w, rw, 0);
    glVertex3f(x1, w.y0, zz);
    tc(w, rw, rh);
    glVertex3f(x1, y1, zz);
    tc(w, 0, rh);
    glVertex3f(w.x0, y1, zz);
    tc(w, 0, 0);
    glVertex3f(w.x0, w.y0, zz);
    glEnd();
}

namespace {

// The table's size, as tablesetup gives it to the shapes.
constexpr float kTischY0 = 0.02f, kTischBreite = 3.3f, kTischHoehe = -3.625f;

// The rectangular top as drawtablerect draws it: its corners before its turn and shift.
struct Platte {
    float x0, y0, x1, y1;
};
// The top starts 0.16 below y0 and is 1.065 times as wide and 0.935 times as tall. With the
// table's constants it spans x 0..3.5145 and y -0.14 down to -3.529.
Platte rechteckplatte(float x0, float y0, float breite, float hoehe) {
    const float y = y0 - 0.16f;
    return {x0, y, x0 + breite * 1.065f, y + hoehe * 0.935f};
}

// The round top's centre and radius (before a Black Jack table's shift), and its outline's points.
constexpr float kRundX = 1.68f, kRundY = -2.1f;
float rundradius() { return 1.8f * tablescale(0); }
// Aspect flag 1 or 2 selects the lower, shaped count.
int rundsegmente() {
    const auto& f = glstate::gl().AspectFlags;
    return roundsegments(renderOptions.detail, f[1] || f[2]);
}

}  // namespace

// Whether (x, y) in the table's frame lies on the flat top at least rand inside its edge. A
// see-through table always gives false. Because heights are negative, a rectangular top's y test
// runs v <= y0 - rand and v >= y1 + rand.
bool ontabletop(double x, double y, double rand) {
    if (envParam.transparenz != 0) return false;
    // tablesetup's shift for Black Jack comes before every shape's own steps
    if (cg.spielId == 9) {
        x += 0.08;
        y -= 0.12;
    }
    constexpr double pi = 3.14159265358979;
    switch (envParam.rund) {
        case 0: {
            // back through drawtablerect's turn by 3 degrees and its shift
            const double a = -3 * pi / 180;
            // drawtablerect maps a point p to R(3°)·(p - 0.2). Turning back by -3 degrees and
            // adding 0.2 undoes that.
            const double u = std::cos(a) * x - std::sin(a) * y + 0.2,
                         v = std::sin(a) * x + std::cos(a) * y + 0.2;
            const Platte p = rechteckplatte(0, kTischY0, kTischBreite, kTischHoehe);
            return u >= p.x0 + rand && u <= p.x1 - rand && v <= p.y0 - rand && v >= p.y1 + rand;
        }
        case 1: {
            // Undoes the Black Jack shift of 0.06 that drawtableround applies.
            if (cg.spielId == 9) x -= 0.06;
            // past its first third the fan takes every other point: a side spans two steps there
            const int n = rundsegmente();
            if (n < 6) return false;
            // The inscribed radius of a side spanning two steps bounds the polygon. With n 48 that
            // is r·cos 7.5° ≈ 0.991·r. A rand at least that large gives false.
            const double innen = rundradius() * std::cos(2 * pi / n) - rand;
            const double dx = x - kRundX, dy = y - kRundY;
            return innen > 0 && dx * dx + dy * dy <= innen * innen;
        }
        default:
            // the oval sags below its plane, the shaped tables' cloth and rail lie apart
            return false;
    }
}

// Sets the table's matrix and extents. The Black Jack shift comes last here, and ontabletop undoes
// it first.
void tablesetup(TischTeil& w) {
    setcamera();
    glTranslatef(0, 0.12f, 0);
    glRotatef(-55, 1, 0, 0);
    glTranslatef(0, 2.4f, 0.2f);
    glTranslatef(0.05f + w.ox - 3.72f, 1.65f + 1.5f, -9.0f + 6.43f);
    w.x0 = 0;
    w.y0 = kTischY0;
    w.width = kTischBreite;
    w.height = kTischHoehe;
    w.z = 0;
    w.segments = 3;
    if (!w.lightMapPass && !w.maskPass && envParam.transparenz > 0) {
        enablegl(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Alpha is 1 - transparenz/99: 33 gives about 0.67, and 99 makes the top fully clear.
        // Blending is set only in drawing passes.
        glColor4f(1, 1, 1, 1 - envParam.transparenz / 99.0f);
    }
    if (cg.spielId == 9) glTranslatef(-0.08f, 0.12f, 0);
}

void drawtablerect(TischTeil& w) {
    const Platte p = rechteckplatte(w.x0, w.y0, w.width, w.height);
    const float y0 = p.y0, x1 = p.x1, y1 = p.y1;
    glRotatef(3, 0, 0, 1);
    glTranslatef(-0.2f, -0.2f, 0);
    const float rw = static_cast<float>(w.repeatW), rh = static_cast<float>(w.repeatH);
    // A fan around the centre, closing on the first corner.
    glBegin(GL_TRIANGLE_FAN);
    tc(w, rw / 2, rh / 2);
    glVertex3f((w.x0 + x1) / 2, (y0 + y1) / 2, w.z);
    tc(w, 0, 0);
    glVertex3f(w.x0, y0, w.z);
    tc(w, 0, rh);
    glVertex3f(w.x0, y1, w.z);
    tc(w, rw, rh);
    glVertex3f(x1, y1, w.z);
    tc(w, rw, 0);
    glVertex3f(x1, y0, w.z);
    tc(w, 0, 0);
    glVertex3f(w.x0, y0, w.z);
    glEnd();
    // One upright quad 0.2 deep along the y1 side only, with its texture repeated kbreite times
    // across. It is drawn unless maskOnly, and in a mask pass only with maskEdge. unitOff first
    // keeps the light map off it.
    if (w.edgeTexture != 0 && !w.maskOnly && (!w.maskPass || w.maskEdge)) {
        unitOff(w);
        if (!w.maskPass) bind(w.edgeTexture);
        const float kb = static_cast<float>(envParam.kbreite);
        glBegin(GL_QUADS);
        tc(w, 0, 0);
        glVertex3f(w.x0, y1, w.z - 0.2f);
        tc(w, kb, 0);
        glVertex3f(x1, y1, w.z - 0.2f);
        tc(w, kb, 1);
        glVertex3f(x1, y1, w.z);
        tc(w, 0, 1);
        glVertex3f(w.x0, y1, w.z);
        glEnd();
    }
}

void drawtableround(TischTeil& w) {
    const int n = rundsegmente();
    const float r = rundradius();
    const float cx = kRundX, cy = kRundY;
    if (cg.spielId == 9) glTranslatef(0.06f, 0, 0);
    const float rw = static_cast<float>(w.repeatW), rh = static_cast<float>(w.repeatH);
    const int tr = envParam.transparenz;
    const bool fade = tr > 10 && !w.maskPass && !w.lightMapPass;
    glBegin(GL_TRIANGLE_FAN);
    tc(w, 0.48f * rw, 0.48f * rh);
    glVertex3f(cx, cy, w.z);
    for (int i = 0; i <= n; ++i) {
        // Past the first third, only even points are used. With n 48 that is 0..16, then 18, 20,
        // …, 48; i = n reuses point 0 to close the fan.
        if (i % 2 != 0 && i > n / 3) continue;
        const int k = i == n ? 0 : i;
        const float a = 2 * 3.1406f * k / n - 2.7f;
        // With transparency above 10, alpha changes around the rim. With tr 60 it is 1 - 0.4/2 =
        // 0.8 where sin a is 1, and 1 - 0.4/0.4 = 0 where sin a is -1.
        if (fade) glColor4f(1, 1, 1, 1 - (tr / 150.0f) / (1.2f + 0.8f * std::sin(a)));
        tc(w, rw * 0.96f * (std::cos(a) + 1) / 2, rh * (std::sin(a) + 1) / 2);
        glVertex3f(cx + r * std::cos(a), cy + r * std::sin(a), w.z);
    }
    glEnd();
    if (w.edgeTexture != 0 && !w.maskOnly && (!w.maskPass || w.maskEdge)) {
        unitOff(w);
        if (!w.maskPass) bind(w.edgeTexture);
        // A see-through table gets a shallower rim (0.06 instead of 0.18) and alpha 1 - tr/198.
        const float drop = tr > 10 ? 0.06f : 0.18f;
        if (tr > 10) glColor4f(1, 1, 1, 1 - tr / 198.0f);
        glBegin(GL_QUAD_STRIP);
        // Only i up to n/2.8 gets a rim: with n 48, that is i 0..17, starting from angle -2.7.
        for (int i = 0; i <= n && i <= n / 2.8f; ++i) {
            const float a = 2 * 3.1406f * i / n - 2.7f;
            const float u = static_cast<float>(envParam.kbreite) * i / n;
            const float x = cx + r * std::cos(a), y = cy + r * std::sin(a);
            tc(w, u, 0.01f);
            glVertex3f(x, y, w.z);
            tc(w, u, 0.99f);
            glVertex3f(x, y, w.z - drop);
        }
        glEnd();
    }
}

void drawtableoval(TischTeil& w) {
    glRotatef(7, 0, 0, 1);
    glTranslatef(-1.3f, -1.12f, 0);
    glRotatef(30, 0, 0, 1);
    if (cg.spielId == 9) glTranslatef(-0.25f, 0.2f, 0);
    const float s = tablescale(1);
    const float width = w.width * s, height = w.height * s;
    const int n = ovalstrips(renderOptions.detail);
    const float y0 = -0.15f;
    const float rw = static_cast<float>(w.repeatW), rh = static_cast<float>(w.repeatH);
    // n strips along the length. Each strip is a fan of four corners around its middle. The
    // corners come from ovaledge at t0 and t1 and are lowered by ovalsag at their x.
    for (int i = 0; i < n; ++i) {
        const float t0 = static_cast<float>(i) / n, t1 = static_cast<float>(i + 1) / n;
        const float xa = 1.06f * t0 * width, xb = 1.06f * t1 * width;
        const float na = ovaledge(0, t0, y0, height), nb = ovaledge(0, t1, y0, height);
        const float fa = ovaledge(1, t0, y0, height), fb = ovaledge(1, t1, y0, height);
        const float za = w.z - ovalsag(xa), zb = w.z - ovalsag(xb);
        glBegin(GL_TRIANGLE_FAN);
        tc(w, rw * (t0 + t1) / 2, rh / 2);
        glVertex3f((xa + xb) / 2, (na + nb + fa + fb) / 4, (za + zb) / 2);
        tc(w, rw * t0, 0);
        glVertex3f(xa, na, za);
        tc(w, rw * t1, 0);
        glVertex3f(xb, nb, zb);
        tc(w, rw * t1, rh);
        glVertex3f(xb, fb, zb);
        tc(w, rw * t0, rh);
        glVertex3f(xa, fa, za);
        tc(w, rw * t0, 0);
        glVertex3f(xa, na, za);
        glEnd();
    }
}

namespace {

// Outline point i of n of the shaped tables (unit size).
void contour(int i, int n, float& px, float& py, float& t) {
    // t runs 0..1, and the last point repeats the first. The outline is a circle of radius 0.8
    // that starts at -1.4 radians; the callers scale it.
    const int k = i == n ? 0 : i;
    t = static_cast<float>(k) / n;
    px = 0.8f * std::cos(6.2812f * t - 1.4f);
    py = 0.8f * std::sin(6.2812f * t - 1.4f);
}

// Between 20% and 80% of the outline only even points are kept. With n 30 that is 0..6, the even
// points 8..22, and 24..30.
bool contourUsed(int i, int n) { return i % 2 == 0 || i <= 0.2f * n || i >= 0.8f * n; }

}  // namespace

// Shapes 3..6 share one outline, turned -18 degrees about the table's middle. There are three
// layers: the inner cloth fan, the rail between the inner ring and the full radius, and the
// cushion, built from m rings. A flat mask draws the cloth only for shape 4, the rail only for
// shapes 3 and 5, and never the cushion.
void drawtableshaped(TischTeil& w) {
    const int shape = envParam.rund;
    glTranslatef(w.width / 2, w.height / 2, 0);
    glRotatef(-18, 0, 0, 1);
    glTranslatef(-w.width / 2, -w.height / 2, 0);
    glTranslatef(-0.256651f, 0, 0);
    if (cg.spielId == 9) glTranslatef(0.07f, 0, 0);
    const float cx = 1.97f, cy = -2.1f;
    const int n = shapedsegments(renderOptions.detail);
    // With n 60 the cushion has 60/16 + 3 = 6 rings.
    const int m = n / 16 + 3;
    float radius = 2.16f * tablescale(1);
    if (cg.spielId == 3 || cg.spielId == 4) radius *= 1.05f;
    const float rw = static_cast<float>(w.repeatW), rh = static_cast<float>(w.repeatH);
    float px, py, t;

    // inner cloth
    if (!(w.flatMask && shape != 4)) {
        float factor = 0.88f, sx = 1, sy = 1;
        // In the light-map pass and for shape 6, the cloth reaches the full outline. Otherwise it
        // is drawn at 0.65 of the radius, 1.19 times wider in x, with the second top texture.
        if (!(w.lightMapPass || shape == 6)) {
            if (!w.maskPass && tex.tisch2) bind(tex.tisch2);
            factor = shape == 4 ? 0.2f : 2.4f;
            sx = 0.65f * 1.19f;
            sy = 0.65f;
            if (shape == 5) glColor4f(1, 1, 1, 1);
        }
        glBegin(GL_TRIANGLE_FAN);
        tc(w, rw * 0.96f * 0.5f * factor, rh * 0.5f * factor);
        glVertex3f(cx, cy, w.z);
        for (int i = 0; i <= n; ++i) {
            if (!contourUsed(i, n)) continue;
            contour(i, n, px, py, t);
            tc(w, rw * 0.96f * (px * sx + 1) / 2 * factor, rh * (py * sy + 1) / 2 * factor);
            glVertex3f(cx + px * sx * radius, cy + py * sy * radius, w.z);
        }
        glEnd();
    }
    // rail
    if (!w.lightMapPass && shape != 6 && !(w.flatMask && shape != 3 && shape != 5)) {
        float factor = 1;
        if (!w.maskPass) bind(tex.tisch);
        if (shape == 5) {
            factor = 0.2f;
            glColor4f(1, 1, 1, 1 - envParam.transparenz / 99.0f);
        }
        if (shape == 4) glColor4f(1, 1, 1, 1);
        glBegin(GL_TRIANGLE_STRIP);
        for (int i = 0; i <= n; ++i) {
            if (!contourUsed(i, n)) continue;
            contour(i, n, px, py, t);
            // The rail's inner ring lies at 0.7735 of the outline in x and 0.65 in y.
            const float ix = 0.85f * 1.4f * 0.65f * px, iy = 0.65f * py;
            tc(w, rw * (ix + 1) / 2 * factor, rh * (iy + 1) / 2 * factor);
            glVertex3f(cx + ix * radius, cy + iy * radius, w.z);
            tc(w, rw * (px + 1) / 2 * factor, rh * (py + 1) / 2 * factor);
            glVertex3f(cx + px * radius, cy + py * radius, w.z);
        }
        glEnd();
    }
    // cushion
    if (!w.flatMask) {
        if (!w.maskPass) {
            if (tex.tisch3) bind(tex.tisch3);
            enablegl(GL_LIGHTING);
        }
        for (int j = 0; j < m; ++j) {
            const float s0 = 0.15f * j / m, s1 = 0.15f * (j + 1) / m;
            const auto ringH = [&](int jj) {
                // Height goes as a sine over the rings, 0 at both ends. Above 0.07 it is
                // flattened: a raw 0.1 becomes 0.07 + 0.3·0.03 = 0.079.
                float h = 0.1f * std::sin(3.141f * jj / m);
                if (h > 0.07f) h = 0.07f + 0.3f * (h - 0.07f);
                return h;
            };
            const float h0 = ringH(j), h1 = ringH(j + 1);
            glBegin(GL_TRIANGLE_STRIP);
            for (int i = 0; i <= n; ++i) {
                if (!contourUsed(i, n)) continue;
                contour(i, n, px, py, t);
                for (int side = 0; side < 2; ++side) {
                    const float s = side ? s1 : s0, h = side ? h1 : h0;
                    const float u = static_cast<float>(side ? j + 1 : j) / m;
                    if (!w.maskPass) {
                        // Grey 0.55 plus cushionshade, clamped to 1.
                        const float g = std::fmin(1.0f, 0.55f + cushionshade(h, u, t));
                        glColor4f(g, g, g, 1);
                    }
                    tc(w, rw * 6 * t, rh * 6 * s);
                    // Rings spread outward from the outline as s grows to 0.15, 1.4 times as fast
                    // in y.
                    glVertex3f(cx + (s + 1) * px * radius, cy + (1.4f * s + 1) * py * radius, w.z + h);
                }
            }
            glEnd();
        }
        if (!w.maskPass) glColor4f(1, 1, 1, 1);
    }
}

// layer 0 is the room and layer 1 the table. kind 0 is the base pass, 1 the light-map pass, 6 a
// mask and 7 a flat mask; any other kind draws nothing. done resets colour, blend, lighting and
// depth test on every path that draws.
void drawroomandtable(uint8_t layer, uint8_t kind, bool maskOnly, bool edge) {
    setcamera();
    if (kind == 1 || layer == 0) glDisable(GL_LIGHTING);
    // the parts are seen from either side (the mirror flips them); the caller's culling returns
    const GLboolean culling = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_CULL_FACE);
    const auto done = [culling] {
        if (culling) glEnable(GL_CULL_FACE);
        glColor4f(1, 1, 1, 1);
        glDisable(GL_BLEND);
        enablegl(GL_LIGHTING);
        enablegl(GL_DEPTH_TEST);
    };
    TischTeil w;
    w.maskOnly = maskOnly;
    w.lightMapPass = kind == 1;
    w.maskPass = kind == 6 || kind == 7;
    w.flatMask = kind == 7;
    w.maskEdge = edge;
    if (lightMapOnePass < 0) lightMapOnePass = askOnePass() ? 1 : 0;
    // One pass needs the light maps and textures on; a see-through table blends its base with
    // the floor before the light map multiplies both, which only two passes can do; the shaped
    // tables' light map reaches over their rail and raised cushion.
    // The light map's coordinates are the base's over its repeats, so none may be 0.
    const auto& e = envParam;
    const bool onePass = lightMapOnePass == 1 && !renderOptions.NoTextures && (kind == 0 || kind == 1) &&
                         (layer == 0 ? tex.wandlm != 0 && tex.bodenlm != 0 && e.wbreite != 0 &&
                                           e.whoehe != 0 && e.bbreite != 0 && e.bhoehe != 0
                                     : tex.tischlm != 0 && e.transparenz == 0 && e.rund >= 0 && e.rund <= 2 &&
                                           e.tbreite != 0 && e.thoehe != 0);
    // The base pass already applied the table's light map on unit 1, so this pass has nothing left
    // to draw. The room's pass still draws the openings, where unit 1 was off.
    if (onePass && kind == 1 && layer == 1) {
        done();
        return;
    }
    w.lightMapUnit = onePass && kind == 0;
    w.openingsOnly = onePass && kind == 1;
    if (kind == 1) {
        enablegl(GL_TEXTURE_2D);
        enablegl(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
        glColor4f(1, 1, 1, 1);
        // The light-map pass multiplies over what the base pass drew, without a depth test.
        glDisable(GL_DEPTH_TEST);
    } else if (kind == 0) {
        enablegl(GL_TEXTURE_2D);
        glColor4f(1, 1, 1, 1);
        glDisable(GL_BLEND);
    } else if (w.maskPass) {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glDisable(GL_LIGHTING);
        glColor4f(1, 1, 1, 1);
    } else {
        if (culling) glEnable(GL_CULL_FACE);
        return;
    }
    const auto repeats = [&](int rw, int rh) {
        // In the light-map pass the map spans each part once.
        w.repeatW = w.lightMapPass ? 1 : rw;
        w.repeatH = w.lightMapPass ? 1 : rh;
    };
    // The flag is saved because the window view clears it, and the wall and floor must get it
    // back.
    const bool unit = w.lightMapUnit;
    if (layer == 0) {
        if (kind != 1) {
            windowframe(w);
            repeats(1, 1);
            w.texture = tex.out;
            if (!w.maskPass) bind(w.texture);
            w.lightMapUnit = false;
            drawwindowview(w);
            w.lightMapUnit = unit;
        }
        wallframe(w);
        repeats(envParam.wbreite, envParam.whoehe);
        w.texture = w.lightMapPass ? tex.wandlm : tex.wand;
        if (!w.maskPass) bind(w.texture);
        if (unit) lightmap(tex.wandlm);
        drawwall(w);
        if (!w.openingsOnly) {
            repeats(envParam.bbreite, envParam.bhoehe);
            w.texture = w.lightMapPass ? tex.bodenlm : tex.boden;
            if (unit) lightmap(tex.bodenlm);
            floorframe(w);
            drawfloor(w);
        }
    } else if (layer == 1) {
        repeats(envParam.tbreite, envParam.thoehe);
        w.texture = w.lightMapPass ? tex.tischlm : tex.tisch;
        w.edgeTexture = w.lightMapPass ? 0 : tex.tischk;
        tablesetup(w);
        if (!w.maskPass) bind(w.texture);
        if (unit) lightmap(tex.tischlm);
        switch (envParam.rund) {
            case 0:
                drawtablerect(w);
                break;
            case 1:
                drawtableround(w);
                break;
            case 2:
                drawtableoval(w);
                break;
            case 3:
            case 4:
            case 5:
            case 6:
                drawtableshaped(w);
                break;
            default:
                break;  // no table top for an unknown shape
        }
    }
    // Unit 1 is switched off before the state is reset, so later drawing is single-textured.
    if (unit) lightmap(0);
    done();
}

}  // namespace glu
