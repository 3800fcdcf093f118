#include "table/treffer.h"

#include <GL/gl.h>

#include <cstring>

namespace treffer {

namespace {

// The pick's working storage, held once: a primitive's points in clip coordinates and the
// records of the runs of names that were hit.
constexpr int kPunkte = 512;
constexpr int kRecords = 64;

struct Zustand {
    bool aktiv = false;
    double p[16] = {};
    double m[16] = {};  // p x model-view
    unsigned kind = 0;
    int n = 0;
    double v[kPunkte][4] = {};
    uint8_t aussen[kPunkte] = {};  // per point the planes it lies outside of, one bit each
    bool cull = false, ccwVorn = true, vornWeg = false, hintenWeg = true;
    uint32_t name = 0;
    bool getroffen = false;
    uint32_t records[kRecords] = {};
    int anz = 0;
} z;

void multipliziere(const double a[16], const double b[16], double out[16]) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += a[k * 4 + r] * b[c * 4 + k];
            out[c * 4 + r] = s;
        }
}

// Distance of a point inside plane i of the view volume (>= 0 inside): w + x, w - x, w + y, ...
double abstand(const double* v, int i) {
    const double s = v[i / 2];
    return i % 2 == 0 ? v[3] + s : v[3] - s;
}

// The part of a polygon inside the view volume (Sutherland-Hodgman, plane by plane); its number
// of points, 0 when nothing is left.
int clippen(double poly[][4], int n) {
    double neu[16][4];
    for (int ebene = 0; ebene < 6 && n > 0; ++ebene) {
        int k = 0;
        for (int i = 0; i < n; ++i) {
            const double* a = poly[i];
            const double* b = poly[(i + 1) % n];
            const double da = abstand(a, ebene), db = abstand(b, ebene);
            if (da >= 0) std::memcpy(neu[k++], a, sizeof(neu[0]));
            if ((da >= 0) != (db >= 0)) {
                const double t = da / (da - db);
                for (int j = 0; j < 4; ++j) neu[k][j] = a[j] + (b[j] - a[j]) * t;
                ++k;
            }
        }
        n = k;
        std::memcpy(poly, neu, sizeof(neu[0]) * static_cast<size_t>(n));
    }
    return n;
}

// Twice the signed area of a clipped polygon on the screen (counter-clockwise positive).
double flaeche(const double poly[][4], int n) {
    double s = 0;
    for (int i = 0; i < n; ++i) {
        const double* a = poly[i];
        const double* b = poly[(i + 1) % n];
        s += a[0] / a[3] * (b[1] / b[3]) - b[0] / b[3] * (a[1] / a[3]);
    }
    return s;
}

// The sides the GL would leave out now, read once a triangle is found inside: the GL state in
// force is what the selection mode obeyed.
void seitenLesen() {
    z.cull = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    if (!z.cull) return;
    GLint modus = GL_BACK, vorn = GL_CCW;
    glGetIntegerv(GL_CULL_FACE_MODE, &modus);
    glGetIntegerv(GL_FRONT_FACE, &vorn);
    z.ccwVorn = vorn == GL_CCW;
    z.vornWeg = modus == GL_FRONT || modus == GL_FRONT_AND_BACK;
    z.hintenWeg = modus == GL_BACK || modus == GL_FRONT_AND_BACK;
}

uint8_t ausserhalb(const double* v) {
    uint8_t bits = 0;
    for (int i = 0; i < 6; ++i)
        if (abstand(v, i) < 0) bits |= static_cast<uint8_t>(1 << i);
    return bits;
}

bool dreieck(int ia, int ib, int ic) {
    // nearly every triangle lies wholly beyond one plane of the one-pixel volume
    if (z.aussen[ia] & z.aussen[ib] & z.aussen[ic]) return false;
    const double *a = z.v[ia], *b = z.v[ib], *c = z.v[ic];
    double poly[16][4];
    std::memcpy(poly[0], a, sizeof(poly[0]));
    std::memcpy(poly[1], b, sizeof(poly[0]));
    std::memcpy(poly[2], c, sizeof(poly[0]));
    const int n = clippen(poly, 3);
    if (n < 3) return false;
    seitenLesen();
    if (!z.cull) return true;
    const double f = flaeche(poly, n);
    // a triangle of no area has no side to show
    if (f == 0) return false;
    const bool vorn = (f > 0) == z.ccwVorn;
    return vorn ? !z.vornWeg : !z.hintenWeg;
}

// The triangles of the primitive just ended, split as the GL's vertex pipeline splits them.
bool getroffen() {
    const int n = z.n;
    switch (z.kind) {
        case GL_TRIANGLES:
            for (int i = 0; i + 2 < n; i += 3)
                if (dreieck(i, i + 1, i + 2)) return true;
            return false;
        case GL_TRIANGLE_STRIP:
            for (int i = 0; i + 2 < n; ++i)
                if (i % 2 == 0 ? dreieck(i, i + 1, i + 2) : dreieck(i + 1, i, i + 2)) return true;
            return false;
        case GL_TRIANGLE_FAN:
        case GL_POLYGON:
            for (int i = 1; i + 1 < n; ++i)
                if (dreieck(0, i, i + 1)) return true;
            return false;
        case GL_QUADS:
            for (int i = 0; i + 3 < n; i += 4)
                if (dreieck(i, i + 1, i + 3) || dreieck(i + 1, i + 2, i + 3)) return true;
            return false;
        case GL_QUAD_STRIP:
            for (int i = 0; i + 3 < n; i += 2)
                if (dreieck(i, i + 1, i + 2) || dreieck(i + 1, i + 3, i + 2)) return true;
            return false;
        default:
            return false;
    }
}

void aufschreiben() {
    if (z.getroffen && z.anz < kRecords) z.records[z.anz++] = z.name;
    z.getroffen = false;
}

}  // namespace

bool imVolumen(const double a[4], const double b[4], const double c[4]) {
    double poly[16][4];
    std::memcpy(poly[0], a, sizeof(poly[0]));
    std::memcpy(poly[1], b, sizeof(poly[0]));
    std::memcpy(poly[2], c, sizeof(poly[0]));
    return clippen(poly, 3) >= 3;
}

void beginnen(const double p[16]) {
    std::memcpy(z.p, p, sizeof(z.p));
    std::memcpy(z.m, p, sizeof(z.m));
    z.aktiv = true;
    z.name = 0;
    z.getroffen = false;
    z.anz = 0;
    z.n = 0;
}

bool aktiv() { return z.aktiv; }

void name(uint32_t n) {
    if (!z.aktiv) {
        glLoadName(n);
        return;
    }
    aufschreiben();
    z.name = n;
}

void lage(const double mv[16]) { multipliziere(z.p, mv, z.m); }

void anfang(unsigned kind) {
    if (!z.aktiv) {
        glBegin(kind);
        return;
    }
    z.kind = kind;
    z.n = 0;
}

void punkt(float x, float y, float zz) {
    if (!z.aktiv) {
        glVertex3f(x, y, zz);
        return;
    }
    if (z.n >= kPunkte) return;
    double* v = z.v[z.n];
    for (int r = 0; r < 4; ++r) v[r] = z.m[r] * x + z.m[4 + r] * y + z.m[8 + r] * zz + z.m[12 + r];
    z.aussen[z.n++] = ausserhalb(v);
}

void ende() {
    if (!z.aktiv) {
        glEnd();
        return;
    }
    if (!z.getroffen && getroffen()) z.getroffen = true;
    z.n = 0;
}

int beenden(uint32_t* buffer, int words) {
    aufschreiben();
    z.aktiv = false;
    int w = 0;
    for (int i = 0; i < z.anz; ++i) {
        const uint32_t record[4] = {1, 0, 0, z.records[i]};
        for (uint32_t v : record) {
            if (w < words) buffer[w] = v;
            ++w;
        }
    }
    return w > words ? -1 : z.anz;
}

}  // namespace treffer
