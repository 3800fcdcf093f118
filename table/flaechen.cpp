/*
 * Records, frame by frame, where things a player must see land on screen. Rectangles of a model
 * plane go through the current GL matrices, or through given ones, to fractions of the view, and
 * areas of one kind and key merge into one growing rectangle in `screenAreas`. Cards pass through
 * `notecard`, which keeps only resting cards of pass 0 and uses the projection cached by
 * `frameprojection` when one is set. Drawn text heights go to `textHeights`, and
 * `clearscreenareas` empties both stores before a frame's passes.
 */
#include "table/flaechen.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "core/cg.h"
#include "table/glu.h"
#include "table/kamera.h"
#include "table/render.h"

namespace glu {

ScreenAreas screenAreas;

TextHeights textHeights;

void clearscreenareas() {
    screenAreas.n = 0;
    textHeights.n = 0;
}

ViewRect projectplane(float x0, float y0, float x1, float y1) {
    GLdouble mv[16], pr[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    return projectplane(mv, pr, x0, y0, x1, y1);
}

// Each corner (z 0, w 1) goes through `mv`, then `pr`, and is divided by clip w. NDC -1..1 becomes
// 0..1, with y turned so 0 is the top: clip y/w of 1 gives fy 0, and x/w of 0 gives fx 0.5. A
// corner with w not above 0, NaN included, makes the whole result an empty rectangle. `r` starts
// at 1e9 / -1e9 so the first corner sets every edge.
ViewRect projectplane(const double mv[16], const double pr[16], float x0, float y0, float x1, float y1) {
    ViewRect r{1e9f, 1e9f, -1e9f, -1e9f};
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    for (int c = 0; c < 4; ++c) {
        double eye[4], clip[4];
        for (int i = 0; i < 4; ++i) eye[i] = mv[i] * xs[c] + mv[4 + i] * ys[c] + mv[12 + i];
        for (int i = 0; i < 4; ++i)
            clip[i] = pr[i] * eye[0] + pr[4 + i] * eye[1] + pr[8 + i] * eye[2] + pr[12 + i] * eye[3];
        if (!(clip[3] > 0)) return ViewRect{};
        const float fx = static_cast<float>((clip[0] / clip[3] + 1) / 2);
        const float fy = static_cast<float>(1 - (clip[1] / clip[3] + 1) / 2);
        r.left = std::fmin(r.left, fx);
        r.right = std::fmax(r.right, fx);
        r.top = std::fmin(r.top, fy);
        r.bottom = std::fmax(r.bottom, fy);
    }
    return r;
}

void notearea(AreaKind kind, int key, float x0, float y0, float x1, float y1) {
    notearea(kind, key, projectplane(x0, y0, x1, y1));
}

namespace {

void grow(ViewRect& a, const ViewRect& r) {
    a.left = std::fmin(a.left, r.left);
    a.top = std::fmin(a.top, r.top);
    a.right = std::fmax(a.right, r.right);
    a.bottom = std::fmax(a.bottom, r.bottom);
}

// An empty `r` is dropped. A missing rest rectangle falls back to `r`. A kind and key already
// noted grows, and its `piece` keeps the smallest rest height seen. Once `kMax` entries exist, new
// keys are dropped without notice.
void note(AreaKind kind, int key, const ViewRect& r, const ViewRect& rest) {
    if (r.empty()) return;
    const ViewRect& ruhe = rest.empty() ? r : rest;
    for (int i = 0; i < screenAreas.n; ++i) {
        ScreenArea& a = screenAreas.a[i];
        if (a.kind != kind || a.key != key) continue;
        grow(a.r, r);
        grow(a.rest, ruhe);
        a.piece = std::fmin(a.piece, ruhe.bottom - ruhe.top);
        return;
    }
    if (screenAreas.n < ScreenAreas::kMax)
        screenAreas.a[screenAreas.n++] =
            ScreenArea{r, kind, static_cast<int16_t>(key), ruhe, ruhe.bottom - ruhe.top};
}

}  // namespace

void notearea(AreaKind kind, int key, const ViewRect& r) { note(kind, key, r, r); }

// The glyph cell is projected as a sliver 0.001 wide to measure only its height. At a view 768
// high, a cell spanning 0.01 of the view is 7.68 px against a target of 0.02764 x 768 = 21.23 px.
// The factor is then 2.764 and `pixel` 21.23. A zero viewport or a degenerate projection gives 1
// with `pixel` 0.
float readablefactor(float glyphScale, float& pixel) {
    pixel = 0;
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    if (vp[3] <= 0) return 1;
    // a glyph cell is 0.1 x its scale high in the plane it is printed in
    const ViewRect r = projectplane(0, 0, 0.001f, 0.1f * glyphScale);
    if (!(r.bottom > r.top)) return 1;
    const float h = (r.bottom - r.top) * static_cast<float>(vp[3]);
    const float soll = kLesbarAnteil * static_cast<float>(vp[3]);
    if (!(h > 0)) return 1;
    const float k = h < soll ? soll / h : 1.0f;
    pixel = h * k;
    return k;
}

void notetextheight(AreaKind kind, int key, float pixel) {
    // Only passes 0 and 5 are counted, never while picking, and nothing is added once `kMax`
    // heights are stored.
    if (renderPass != 0 && renderPass != 5) return;
    if (pickingFlag || textHeights.n >= TextHeights::kMax) return;
    textHeights.t[textHeights.n++] = TextHeight{kind, static_cast<int16_t>(key), pixel};
}

namespace {
double projektion[16];
bool projektionDa = false;
}  // namespace

// A null pointer clears the flag, so `notecard` goes back to reading the projection from GL.
void frameprojection(const double* pr) {
    projektionDa = pr != nullptr;
    if (pr) std::copy(pr, pr + 16, projektion);
}

void notecard(int stack, int slot, float w, float h, const double* mv, const double* mvRest) {
    if (renderPass != 0 || pickingFlag || stack < 1 || stack > kStapel || slot < 1 || slot > kSlots) return;
    const TKartenSlot& k = spieler[stack - 1].at(slot);
    if (imFlug(k.bewegung)) return;
    AreaKind kind = AreaKind::tableCards;
    if (stack == 1)
        kind = AreaKind::hand;
    else if (stack <= anzSitze)
        kind = AreaKind::seatCards;
    // the meld grid is many small piles with cloth between them: each pile is an area of its own
    int key = stack;
    // In meld mode each pile of stack 12 gets its own key, 1000 plus the slot's `hi`, so the cloth
    // between piles stays free.
    if (stack == 12 && cg.ablauf.meldModus && k.hi >= 1) key = 1000 + k.hi;
    const ViewRect r =
        mv && projektionDa ? projectplane(mv, projektion, 0, 0, w, h) : projectplane(0, 0, w, h);
    ViewRect rest = r;
    if (mvRest) {
        GLdouble pr[16];
        // `pr` is filled from GL only when no frame projection is cached; otherwise the cached one
        // is used.
        if (!projektionDa) glGetDoublev(GL_PROJECTION_MATRIX, pr);
        rest = projectplane(mvRest, projektionDa ? projektion : pr, 0, 0, w, h);
    }
    note(kind, key, r, rest);
}

}  // namespace glu
