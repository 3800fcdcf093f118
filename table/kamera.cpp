/*
 * Builds the table's camera and projection, keeps a CPU copy of the model-view steps, and runs the
 * mouse pick pass. Each Lage step goes both to GL's current matrix and to its Matrix m, so a
 * caller can read back a piece's placement without querying GL. setcamera resets the model-view
 * matrix and builds the camera through a Lage. setprojection and pickobject load the same
 * perspective: 3/4 of fieldOfView, the window layer's aspect with a 4:3 fallback, near 1, far 50.
 * pickobject narrows that projection to the pixel under the mouse, draws the scene with
 * pickingFlag set, then loads the plain projection again.
 */
#include "table/kamera.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>

#include "core/cg.h"
#include "gui/glstate.h"
#include "table/glu.h"
#include "table/render.h"
#include "table/tischhooks.h"
#include "table/treffer.h"

namespace glu {

// With the default 47, the vertical angle handed to gluPerspective is 47 * 0.75 = 35.25 degrees.
int32_t fieldOfView = 47;
int32_t kameraModus = 0;
float kameraWinkel = 0;
bool pickingFlag = false;
char pickText[64] = {};

namespace {

bool is16x9() { return glstate::gl().AspectFlags[1] != 0; }
bool is16x10() {
    const auto& g = glstate::gl();
    // A 1024 x 600 view counts as 16:10 even when its aspect flag is clear.
    return g.AspectFlags[2] != 0 || (g.ViewWidth == 1024 && g.ViewHeight == 600);
}

}  // namespace

// The 16:9 test comes first, so it wins when both aspect flags are set.
float zoomoffset() { return is16x9() ? -2.0f : is16x10() ? -1.0f : 0.0f; }
float zoomfactor() { return is16x9() ? 1.16f : is16x10() ? 1.08f : 1.0f; }
float blackjackzoom(uint8_t flag) {
    if (cg.spielId != 9) return 1.0f;
    // Only for game 9: a nonzero flag gives 1.16 * 1.04 = 1.2064, otherwise 1.16.
    return flag ? 1.16f * 1.04f : 1.16f;
}

double safeaspect(int width, int height) {
    if (width <= 0 || height <= 0) return 4.0 / 3.0;
    return static_cast<double>(width) / height;
}

void perspective(float fovy, float aspect, float znear, float zfar) {
    gluPerspective(static_cast<double>(fovy), static_cast<double>(aspect), static_cast<double>(znear),
                   static_cast<double>(zfar));
}

namespace {
float viewAspect() {
    const double a = glstate::gl().ViewAspect;
    // A zero, negative, NaN or infinite aspect falls back to 4:3 instead of reaching
    // gluPerspective.
    return static_cast<float>(a > 0 && std::isfinite(a) ? a : 4.0 / 3.0);
}
}  // namespace

void setprojection() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    perspective(fieldOfView * 0.75f, viewAspect(), 1.0f, 50.0f);
    glMatrixMode(GL_MODELVIEW);
}

Matrix setcamera() {
    glLoadIdentity();
    Lage l;
    // The steps before the kameraWinkel turn are undone in reverse order after it, so the net
    // effect is a turn about the pivot alone. Any mode other than 1 to 3 leaves the identity.
    if (kameraModus == 1 || kameraModus == 2) {
        // the view turns about a pivot on the tilted table plane
        if (kameraModus == 2) l.translate(0, 0, -3.0f);
        l.translate(0, 0.12f, 0);
        l.rotate(-55, 0);
        l.translate(0, 2.4f, 0.2f);
        l.translate(-1.62f, 3.15f, -2.57f);
        l.translate(1.68f, -2.1f, 0);
        l.rotate(kameraWinkel, 2);
        l.translate(-1.68f, 2.1f, 0);
        l.translate(1.62f, -3.15f, 2.57f);
        l.translate(0, -2.4f, -0.2f);
        l.rotate(55, 0);
        l.translate(0, -0.12f, 0);
    } else if (kameraModus == 3) {
        l.rotate(kameraWinkel, 2);
    }
    return l.m;
}

void Lage::translate(float x, float y, float z) {
    glTranslatef(x, y, z);
    m.translate(x, y, z);
}

void Lage::rotate(float degrees, int axis) {
    glRotatef(degrees, axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f);
    m.rotate(degrees, axis);
}

void Lage::scale(float x, float y, float z) {
    glScalef(x, y, z);
    m.scale(x, y, z);
}

// Scaling the first three columns equals m := m x S, the same order glScalef uses.
void Matrix::scale(double x, double y, double z) {
    for (int r = 0; r < 4; ++r) {
        m[r] *= x;
        m[4 + r] *= y;
        m[8 + r] *= z;
    }
}

void rotatebymatrix(const double m[16], double out[3], float x, float y, float z) {
    for (int r = 0; r < 3; ++r) out[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z;
}

void Matrix::translate(double x, double y, double z) {
    // Only the translation column changes, by m times (x, y, z, 0). For example, an identity
    // followed by translate(1, 2, 3) gives m[12..14] = 1, 2, 3.
    for (int r = 0; r < 4; ++r) m[12 + r] += m[r] * x + m[4 + r] * y + m[8 + r] * z;
}

void Matrix::rotate(double degrees, int axis) {
    const double a = degrees * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    // the two columns the turn mixes: y and z about x, z and x about y, x and y about z
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    for (int r = 0; r < 4; ++r) {
        const double u = m[i * 4 + r], v = m[j * 4 + r];
        // About z (axis 2), i = 0 and j = 1, so the x and y columns mix as they would under a
        // right-multiplied glRotatef.
        m[i * 4 + r] = u * c + v * s;
        m[j * 4 + r] = v * c - u * s;
    }
}

void Matrix::apply(double x, double y, double z, double out[3]) const {
    for (int r = 0; r < 3; ++r) out[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
}

bool invertmatrix3(const double m[16], double out[9]) {
    // a(r, c) of the column-major 4 x 4
    const auto a = [&](int r, int c) { return m[c * 4 + r]; };
    const double c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    const double c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
    const double c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    const double det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    if (det == 0 || !std::isfinite(det)) {
        // Indices 0, 4 and 8 are the diagonal of the column-major 3 x 3.
        for (int i = 0; i < 9; ++i) out[i] = (i % 4 == 0) ? 1.0 : 0.0;
        return false;
    }
    double inv[3][3];  // inv[r][c]
    inv[0][0] = c00;
    inv[1][0] = c01;
    inv[2][0] = c02;
    inv[0][1] = a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2);
    inv[1][1] = a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0);
    inv[2][1] = a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1);
    inv[0][2] = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
    inv[1][2] = a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2);
    inv[2][2] = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv[r][c] / det;
    return true;
}

bool pickallowed() {
    const int akt = cg.aktSpieler;
    // Only seats 1 to 20 are checked for computer control.
    if (akt >= 1 && akt <= 20 && cg.stapelListen[akt].computer != 0) return false;
    if (tischhooks::schale().tischModus != 1) return false;
    // the first three answer bytes of the decision: pile click, card play, the third kind
    return cg.entscheidung.stapelKlick != 0 || cg.entscheidung.kartenSpiel != 0 ||
           cg.entscheidung.inBenutzung != 0;
}

void pickobject(int x, int y) {
    pickingFlag = true;
    if (pickallowed()) {
        GLint vp[4];
        glGetIntegerv(GL_VIEWPORT, vp);
        clearcolor(0);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        GLint pv[4] = {vp[0], 0, vp[2], vp[3]};
        // GL counts window rows from the bottom, so a click at y = 10 in a 600-pixel viewport
        // picks row 590.
        gluPickMatrix(x, vp[3] - y, 1.0, 1.0, pv);
        perspective(fieldOfView * 0.75f, viewAspect(), 1.0f, 50.0f);
        double p[16];
        glGetDoublev(GL_PROJECTION_MATRIX, p);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        treffer::beginnen(p);
        drawwithreflection(1, false);
        uint32_t buffer[100] = {};
        const int hits = treffer::beenden(buffer, 100);
        const int best = pickdecode(buffer, 100, hits);
        std::snprintf(pickText, sizeof(pickText), "%d hits, name %d", hits, best);
    }
    // This reset runs whether or not a pick ran, so the pick matrix never stays on the projection
    // stack.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    perspective(fieldOfView * 0.75f, viewAspect(), 1.0f, 50.0f);
    glMatrixMode(GL_MODELVIEW);
    pickingFlag = false;
}

}  // namespace glu
