#include "games/casino/chipdraw.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "core/cg.h"
#include "core/envparam.h"
#include "core/highscore.h"
#include "games/casino/chipanim.h"
#include "games/casino/chiplayout.h"
#include "games/casino/geldtext.h"
#include "games/casino/pokerchips.h"
#include "gui/gltex.h"
#include "platform/num.h"
#include "table/flaechen.h"
#include "table/kamera.h"
#include "table/kartenmesh.h"
#include "table/overlays.h"
#include "table/render.h"
#include "table/szenenbild.h"
#include "table/treffer.h"

namespace chipdraw {

Texturen texturen;
int qualitaet = 3;
bool flaechenVonOben = true;
bool unterseiten = false;
bool kastenVoll = true;
float (*panelBlende)(int seat) = nullptr;
float (*listeBlende)() = nullptr;

using pokerchips::Pose;

bool texturenLaden(const std::filesystem::path& ordner, bool euro, int detail) {
    bool alle = true;
    auto laden = [&](const char* name, unsigned& ziel) {
        std::error_code ec;
        if (!std::filesystem::exists(ordner / name, ec)) {
            alle = false;
            return;
        }
        // A file loaded before keeps its texture number; the library reloads it with a new context.
        const bool bekannt = gltex::registered(ordner / name) != 0;
        ziel = static_cast<unsigned>(bekannt ? gltex::programTexture(ordner / name, false)
                                             : gltex::ctexLoad(ordner / name, detail));
    };
    texturen.euro = euro;
    laden(euro ? "_echips.jpg" : "chips.jpg", texturen.flaeche);
    laden(euro ? "_echipk.jpg" : "chipk.jpg", texturen.rand);
    laden("chips2.jpg", texturen.markeFlaeche);
    laden("chipk2.jpg", texturen.markeRand);
    return alle;
}

int segmente(int detail, int quality) {
    constexpr int tabelle[4][5] = {
        {8, 12, 22, 30, 40}, {7, 11, 18, 26, 32}, {7, 10, 14, 18, 24}, {6, 8, 10, 12, 16}};
    if (quality < 1 || quality > 5) return 48;
    return tabelle[detail >= 1 && detail <= 3 ? detail : 0][quality - 1];
}

namespace {

using namespace pokerchips;

// The bytes of v appended to a key.
template <class T>
void dazu(std::vector<uint8_t>& k, const T& v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    k.insert(k.end(), p, p + sizeof v);
}

Pose plus(const Pose& a, const Pose& b) {
    return Pose{a.x + b.x, a.y + b.y, a.z + b.z, a.a1 + b.a1, a.a2 + b.a2, a.a3 + b.a3};
}

Pose lerp(const Pose& a, const Pose& b, float t) {
    auto m = [t](float u, float v) { return u + (v - u) * t; };
    return Pose{m(a.x, b.x), m(a.y, b.y), m(a.z, b.z), m(a.a1, b.a1), m(a.a2, b.a2), m(a.a3, b.a3)};
}

// The resting pose of a slot: seat base, the base of its stack's column, its place in the stack.
Pose slotPose(int sitz, int typ, int slot) {
    const ChipSeat& cs = seat(sitz);
    const int spalte = typ == kMarke ? (sitz == kBank ? 3 : 4) : ChipStackColumn(sitz, typ, slot);
    Pose p = plus(cs.base, cs.stacks[typ].base);
    if (slot >= 0 && slot < cs.stacks[typ].count && cs.stacks[typ].entries[slot].zustand != kReserviert)
        return plus(p, cs.stacks[typ].entries[slot].pose);
    return plus(p, chiplayout::chipPose(2, slot, sitz, spalte, false, typ));
}

// A piece that the chip animation moves is drawn on its own (see eintrag); the others rest.
bool fliegt(const ChipEntry& e) {
    return e.zustand == kFliegt && e.flug >= 0 && e.flug < chipanim::AnimationHandler.fluege();
}

bool ruht(const ChipEntry& e) { return e.zustand != kReserviert && e.zustand != kFort && !fliegt(e); }

struct Form {
    float r, h;
};

Form form(int typ) {
    const float s = envParam.labelSkala;
    if (typ == kMarke) return cg.spielId == 9 ? Form{0.13f, 0.01872f} : Form{0.1f, 0.0144f};
    if (ChipsAsEuroCents()) {
        constexpr float r[5] = {0.728f, 0.767f, 0.864f, 0.942f, 0.98f};
        return Form{0.09348f * s * r[typ], 0.0123f * s * chiplayout::euroHoehe(typ)};
    }
    return Form{0.084f * s, 0.015f * s};
}

// A piece's colour at brightness b: the texture's grey, or without textures its kind's colour.
void farbwerte(int typ, float b, float a, float out[4]) {
    constexpr float c[7][3] = {{0.9f, 0.9f, 0.9f}, {0.8f, 0.1f, 0.1f},    {0.1f, 0.3f, 0.8f},
                               {0.1f, 0.6f, 0.2f}, {0.15f, 0.15f, 0.15f}, {1, 1, 1},
                               {0.95f, 0.9f, 0.7f}};
    for (int k = 0; k < 3; ++k) out[k] = texturen.flaeche ? b : c[typ][k] * b;
    out[3] = a;
}

void farbe(int typ, float b, float a) {
    float c[4];
    farbwerte(typ, b, a, c);
    glColor4f(c[0], c[1], c[2], c[3]);
}

// A piece's brightness from its shade, lifted on a dark environment.
float helligkeit(int typ, float shade) {
    const float b = typ == kMarke ? 1.0f : 1 - 0.3f * (1 - shade);
    const float g = envParam.gray > 0 ? static_cast<float>(envParam.gray) : 99.0f;
    return std::min(1.0f, (0.7f + 14 / g) * b);
}

// Point k of a piece's rim of n points at radius r.
void randpunkt(int k, int n, float r, float& x, float& y) {
    const float t = static_cast<float>(k % n) / n * 2 * 3.1406f - 2.7f;
    x = r * std::cos(t);
    y = r * std::sin(t);
}

void tischRahmen() {
    glu::setcamera();
    glTranslatef(0, 0.12f, 0);
    glRotatef(-55, 1, 0, 0);
    glTranslatef(0, 2.4f, 0.2f);
    glTranslatef(-0.1f, -0.7f, 0);
    glTranslatef(-1.62f, 3.15f, -2.57f);
    glTranslatef(1.68f, -2.1f, 0);
}

// The chips' frame and the projection, read once per walk: every piece's own matrix is kept
// here from them, not read back from GL.
double rahmen[16], projektion[16];

void rahmenLesen() {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    tischRahmen();
    glGetDoublev(GL_MODELVIEW_MATRIX, rahmen);
    glGetDoublev(GL_PROJECTION_MATRIX, projektion);
    glPopMatrix();
}

// A piece's place in the chips' frame, its steps taken on `l` (GL's matrix through a glu::Lage,
// or a kept glu::Matrix): as it lies, or (spiegel) its mirror image below the table top, of a
// piece `h` high.
template <class L>
void platz(L& l, const Pose& p, float h, bool spiegel) {
    if (spiegel) {
        l.rotate(-180, 0);
        l.translate(p.x / 502, -p.y / 502, p.z / 502 + h);
        l.rotate(-p.a3, 2);
        l.rotate(-p.a1, 0);
        l.rotate(-p.a2, 1);
    } else {
        l.translate(p.x / 502, p.y / 502, p.z / 502);
        l.rotate(p.a3, 2);
        l.rotate(p.a1, 0);
        l.rotate(p.a2, 1);
    }
}

// A piece's place in the chips' frame (the normal and shadow passes' placement).
glu::Matrix lage(const Pose& p, float h = 0, bool spiegel = false) {
    glu::Matrix c;
    platz(c, p, h, spiegel);
    return c;
}

glu::Matrix imAuge(const Pose& p) {
    glu::Matrix m;
    std::copy(rahmen, rahmen + 16, m.m);
    const glu::Matrix c = lage(p);
    glu::Matrix r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double v = 0;
            for (int k = 0; k < 4; ++k) v += m.m[k * 4 + row] * c.m[col * 4 + k];
            r.m[col * 4 + row] = v;
        }
    return r;
}

// A resting piece's top face, so the shell keeps its panels off the seat's money: a seat's chips
// under the key 100 + seat, each marker as one of its own (100, 200 or 300 + seat for the small
// blind, the button and the big blind), so that what covers it can be told.
void flaecheNotieren(int sitz, const ChipEntry& e, int typ, const Pose& p) {
    const Form f = form(typ);
    if (typ != kMarke) {
        glu::notearea(glu::AreaKind::money, 100 + sitz,
                      glu::projectplane(imAuge(p).m, projektion, -f.r, -f.r, f.r, f.r));
        return;
    }
    // A marker's face is round: the square around it unturned holds it as tightly as any.
    Pose q = p;
    q.a3 = 0;
    glu::notearea(glu::AreaKind::marker, 100 * (1 + std::clamp<int>(e.wert, 0, 2)) + sitz,
                  glu::projectplane(imAuge(q).m, projektion, -f.r, -f.r, f.r, f.r));
}

// The corners of the box around a piece at `p` as the pass draws it, in the chips' frame: the
// piece as it lies, its mirror image in the mirror pass, the top of the box (where its shadow
// volume starts) in the shadow pass. Their count.
int ecken(const Pose& p, int typ, uint8_t pass, float* px, float* py, float* pz) {
    const Form f = form(typ);
    const glu::Matrix c = lage(p, f.h, pass == 3 && kastenVoll);
    const int n = pass == 2 ? 4 : 8;
    for (int i = 0; i < n; ++i) {
        double o[3];
        c.apply(i & 1 ? f.r : -f.r, i & 2 ? f.r : -f.r, i & 4 ? 0 : f.h, o);
        px[i] = static_cast<float>(o[0]);
        py[i] = static_cast<float>(o[1]);
        pz[i] = static_cast<float>(o[2]);
    }
    return n;
}

// In the shadow pass the n corners' shadow volume ends are added after them: the hull of both
// holds every volume cast from inside the corners. The count of points.
int enden(uint8_t pass, float* px, float* py, float* pz, int n) {
    if (pass != 2 || !kastenVoll || n == 0) return n;
    bool flip = false;
    return glu::shadowends(rahmen, px, py, pz, n, false, px + n, py + n, pz + n, flip) >= 0 ? 2 * n : n;
}

// What a piece drawn on its own (in flight, or in the mirror) depends on, for the kept scene to
// tell what changed. Its bytes are hashed: it has no padding.
struct StueckSchluessel {
    double rahmen[16];
    Pose p;
    float r, h, alpha, shade;
    int32_t typ, code, detail, pass;
};
static_assert(sizeof(StueckSchluessel) == 16 * 8 + 6 * 4 + 4 * 4 + 4 * 4);

void stueck(const Pose& p, int typ, int code, uint8_t pass, float alpha, float shade, int detail) {
    const Form f = form(typ);
    // the mirror image fades with the piece's height over the table
    float ma = 1;
    if (pass == 3) {
        const float weg = envParam.ref_weg > 0 ? static_cast<float>(envParam.ref_weg) : 1.0f;
        ma = std::clamp(envParam.reflection / 99.0f * (1 - (p.z / weg) / 2.4f), 0.0f, 1.0f);
        if (ma < 0.01f) return;
    }
    // in a rectangle of a frame drawn in part that it misses, the piece leaves only the state its
    // drawing would
    bool daneben = false;
    if (pass != 1 && (szenenbild::messen || szenenbild::schneidet())) {
        float px[16], py[16], pz[16];
        const int np = enden(pass, px, py, pz, ecken(p, typ, pass, px, py, pz));
        if (szenenbild::messen) {
            StueckSchluessel k;
            std::copy(rahmen, rahmen + 16, k.rahmen);
            k.p = p;
            k.r = f.r;
            k.h = f.h;
            k.alpha = alpha;
            k.shade = shade;
            k.typ = typ;
            k.code = code;
            k.detail = detail;
            k.pass = pass;
            szenenbild::stueck(&k, sizeof k, rahmen, px, py, pz, np);
            return;
        }
        daneben = szenenbild::daneben(rahmen, px, py, pz, np);
    }
    glMatrixMode(GL_MODELVIEW);
    tischRahmen();
    glu::Lage l;
    platz(l, p, f.h, pass == 3);
    const int n = segmente(detail, qualitaet);
    auto punkt = [&](int k, float& x, float& y) { randpunkt(k, n, f.r, x, y); };
    if (pass == 2) {
        // the piece casts the shadow of its upper rim
        float px[48], py[48], pz[48];
        for (int k = 0; k < n; ++k) {
            punkt(k, px[k], py[k]);
            pz[k] = f.h;
        }
        glDepthFunc(GL_LEQUAL);
        if (!daneben) glu::shadowvolume(imAuge(p).m, px, py, pz, n);
        return;
    }
    float a = alpha;
    if (pass == 3) {
        a *= ma;
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else if (pass == 1) {
        glDisable(GL_BLEND);
        glDisable(GL_TEXTURE_2D);
        glColor4f(1, 0, 0, 1);
        if (treffer::aktiv()) treffer::lage(imAuge(p).m);
    } else if (a < 0.9999f) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    if (pass != 1) farbe(typ, helligkeit(typ, shade), a);

    const bool marke = typ == kMarke;
    const unsigned fl = marke ? texturen.markeFlaeche : texturen.flaeche;
    const unsigned rd = marke ? texturen.markeRand : texturen.rand;
    const float w = marke ? 1.0f / 3 : 1.0f / 5;
    // the marker atlas has three equal columns: small blind, dealer, big blind
    const float u0 = marke ? code / 3.0f : (code - 1) / 5.0f;
    const bool tex = pass != 1 && fl != 0;
    for (int seite = 0; seite < 2; ++seite) {
        const float z = seite == 0 ? 0.0f : f.h;
        if (tex) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, fl);
        }
        if (daneben) continue;
        treffer::anfang(GL_TRIANGLE_FAN);
        glTexCoord2f(u0 + 0.5f * w, 0.5f);
        treffer::punkt(0, 0, z);
        for (int j = 0; j <= n; ++j) {
            float x, y;
            punkt(seite == 0 ? n - j : j, x, y);
            glTexCoord2f(u0 + w * (x / f.r + 1) / 2, (y / f.r + 1) / 2);
            treffer::punkt(x, y, z);
        }
        treffer::ende();
    }
    if (tex && rd) glBindTexture(GL_TEXTURE_2D, rd);
    if (!daneben) {
        treffer::anfang(GL_QUAD_STRIP);
        for (int j = 0; j <= n; ++j) {
            float x, y;
            punkt(j, x, y);
            const float u = u0 + w * (0.02f + 0.96f * j / n);
            glTexCoord2f(u, 1);
            treffer::punkt(x, y, f.h);
            glTexCoord2f(u, 0);
            treffer::punkt(x, y, 0);
        }
        treffer::ende();
    }
    if (tex) glDisable(GL_TEXTURE_2D);
}

void eintrag(const ChipEntry& e, int sitz, int typ, uint8_t pass) {
    const auto& h = chipanim::AnimationHandler;
    const int code = typ == kMarke ? e.wert : chipTypeToCode(typ);
    const int detail = pass == 1 ? 3 : 0;
    if (pass == 1) treffer::name(static_cast<uint32_t>(chipTypeToCode(typ) + (sitz == 1 ? 10 : 20)));
    if (fliegt(e)) {
        const chipanim::ChipFlight& f = h.flug(e.flug);
        const float p = std::min(1.0f, f.progress);
        const Pose von = slotPose(f.von, f.vonTyp, f.vonSlot);
        const Pose nach = slotPose(f.nach, f.nachTyp, f.nachSlot);
        if (f.kind == 1 || f.kind == 5) {
            Pose m = lerp(von, nach, p);
            m.z += 400 * p * (1 - p);
            if (p < 0.2f)
                m.z += 150 * std::sin(2.5f * 3.14159f * p);
            else if (p > 0.8f)
                m.z += 150 * std::sin(2.5f * 3.14159f * (1 - p));
            else
                m.z += 150;
            if (f.kind == 5) m.a2 -= 360 * p;
            stueck(m, typ, code, pass, 1, e.shade, detail);
        } else if (f.kind == 6) {
            const float a1 = std::max(0.0f, 1 - (von.z / 400 + 1) * p);
            const float a2 = nach.z > 0 ? std::min(1.0f, (400 / nach.z + 1) * p) : (p > 0 ? 1.0f : 0.0f);
            if (a1 > 0 && !(pass == 2 && a1 < 0.6f)) stueck(von, typ, code, pass, a1, e.shade, detail);
            if (a2 > 0 && !(pass == 2 && a2 < 0.6f)) stueck(nach, typ, code, pass, a2, e.shade, detail);
        } else {
            stueck(slotPose(sitz, typ, e.slot), typ, code, pass, 1, e.shade, detail);
        }
        return;
    }
    stueck(slotPose(sitz, typ, e.slot), typ, code, pass, 1, e.shade, detail);
    if (pass == 0 && glu::renderPass == 0 && !glu::pickingFlag)
        flaecheNotieren(sitz, e, typ, slotPose(sitz, typ, e.slot));
}

void flaechenNotieren(int sitz, int typ, const ChipStack& st) {
    for (int j = 0; j < st.count; ++j) {
        const ChipEntry& e = st.entries[j];
        if (ruht(e)) flaecheNotieren(sitz, e, typ, slotPose(sitz, typ, e.slot));
    }
}

// The shadow of a stack at rest: one volume over the outline that holds the shadows of all its
// pieces' upper rims, cast along the light onto the table (the convex hull of their shadows),
// instead of one volume per piece. False when the light does not fall onto the table.
class StapelSchatten {
public:
    bool anfangen() {
        double inv[9];
        if (!glu::invertmatrix3(rahmen, inv)) return false;
        // the light's direction as the shadow volumes take it, in the chips' frame
        const double lx = -20, ly = -20, lz = -40;
        for (int r = 0; r < 3; ++r) d_[r] = inv[r] * lx + inv[3 + r] * ly + inv[6 + r] * lz;
        n_ = 0;
        return d_[2] < 0;
    }
    void stueck(const Pose& p, int typ) {
        const Form f = form(typ);
        const int n = segmente(0, qualitaet);
        const glu::Matrix c = lage(p);
        for (int k = 0; k < n && n_ < kPunkte; ++k) {
            float x, y;
            randpunkt(k, n, f.r, x, y);
            c.apply(x, y, f.h, p_[n_]);
            ++n_;
        }
    }
    void zeichnen() {
        if (n_ < 3) return;
        // each rim point's shadow on the plane z = 0, then the hull of the shadows, counter-
        // clockwise (the rims' own turn), by the monotone chain
        int* idx = idx_;
        int* hull = hull_;
        double* sx = sx_;
        double* sy = sy_;
        for (int i = 0; i < n_; ++i) {
            const double t = -p_[i][2] / d_[2];
            sx[i] = p_[i][0] + t * d_[0];
            sy[i] = p_[i][1] + t * d_[1];
            idx[i] = i;
        }
        std::sort(idx, idx + n_,
                  [&](int a, int b) { return sx[a] < sx[b] || (sx[a] == sx[b] && sy[a] < sy[b]); });
        const auto links = [&](int o, int a, int b) {
            return (sx[a] - sx[o]) * (sy[b] - sy[o]) - (sy[a] - sy[o]) * (sx[b] - sx[o]) > 0;
        };
        int m = 0;
        for (int k = 0; k < n_; ++k) {
            while (m >= 2 && !links(hull[m - 2], hull[m - 1], idx[k])) --m;
            hull[m++] = idx[k];
        }
        for (int k = n_ - 2, unten = m + 1; k >= 0; --k) {
            while (m >= unten && !links(hull[m - 2], hull[m - 1], idx[k])) --m;
            hull[m++] = idx[k];
        }
        --m;  // the chain ends on its first point
        m = std::min(m, glu::kMaxOutline);
        float px[glu::kMaxOutline], py[glu::kMaxOutline], pz[glu::kMaxOutline];
        for (int i = 0; i < m; ++i) {
            px[i] = static_cast<float>(p_[hull[i]][0]);
            py[i] = static_cast<float>(p_[hull[i]][1]);
            pz[i] = static_cast<float>(p_[hull[i]][2]);
        }
        glMatrixMode(GL_MODELVIEW);
        tischRahmen();
        glDepthFunc(GL_LEQUAL);
        glu::shadowvolume(rahmen, px, py, pz, m);
    }

private:
    static constexpr int kPunkte = 4096;
    double p_[kPunkte][3], sx_[kPunkte], sy_[kPunkte];
    int idx_[kPunkte], hull_[2 * kPunkte];
    double d_[3] = {};
    int n_ = 0;
};

// The resting pieces of a stack in the normal pass as two draws, their faces and then their
// rims, each piece's fans and strip placed here from its own matrix: the same primitives as
// one piece at a time, without a matrix, texture and colour change per piece. A resting
// piece's underside faces away from the viewer, and its own top face and rim cover all of it:
// it is left out (see unterseiten). Sized once for the fullest stack at the finest quality.
class StapelBild {
public:
    void anfangen(int typ, const float normale[3]) {
        typ_ = typ;
        std::copy(normale, normale + 3, normale_);
        nf_ = nr_ = faecher_ = stuecke_ = 0;
    }
    bool leer() const { return stuecke_ == 0; }
    void stueck(const Pose& p, int code, float shade) {
        const int n = segmente(0, qualitaet);
        if (stuecke_ >= kStuecke || n > kSegmente) return;
        const Form f = form(typ_);
        const glu::Matrix c = lage(p);
        float rgba[4];
        farbwerte(typ_, helligkeit(typ_, shade), 1, rgba);
        // the normal the piece's own matrix would give the current normal
        double nn[3];
        for (int r = 0; r < 3; ++r)
            nn[r] = c.m[r] * normale_[0] + c.m[4 + r] * normale_[1] + c.m[8 + r] * normale_[2];
        const bool marke = typ_ == kMarke;
        const float w = marke ? 1.0f / 3 : 1.0f / 5;
        const float u0 = marke ? code / 3.0f : (code - 1) / 5.0f;
        const auto punkt = [&](int k, float& x, float& y) { randpunkt(k, n, f.r, x, y); };
        const auto ecke = [&](Puffer& pf, int& i, float x, float y, float z, float u, float v) {
            double o[3];
            c.apply(x, y, z, o);
            float* q = &pf.v[i * kFloats];
            q[0] = static_cast<float>(o[0]);
            q[1] = static_cast<float>(o[1]);
            q[2] = static_cast<float>(o[2]);
            q[3] = u;
            q[4] = v;
            for (int k = 0; k < 4; ++k) q[5 + k] = rgba[k];
            for (int k = 0; k < 3; ++k) q[9 + k] = static_cast<float>(nn[k]);
            ++i;
        };
        for (int seite = unterseiten ? 0 : 1; seite < 2; ++seite) {
            const float z = seite == 0 ? 0.0f : f.h;
            flaechen_.first[faecher_] = nf_;
            flaechen_.count[faecher_++] = n + 2;
            ecke(flaechen_, nf_, 0, 0, z, u0 + 0.5f * w, 0.5f);
            for (int j = 0; j <= n; ++j) {
                float x, y;
                punkt(seite == 0 ? n - j : j, x, y);
                ecke(flaechen_, nf_, x, y, z, u0 + w * (x / f.r + 1) / 2, (y / f.r + 1) / 2);
            }
        }
        raender_.first[stuecke_] = nr_;
        raender_.count[stuecke_] = 2 * (n + 1);
        for (int j = 0; j <= n; ++j) {
            float x, y;
            punkt(j, x, y);
            const float u = u0 + w * (0.02f + 0.96f * j / n);
            ecke(raender_, nr_, x, y, f.h, u, 1);
            ecke(raender_, nr_, x, y, 0, u, 0);
        }
        ++stuecke_;
    }
    void zeichnen() {
        if (stuecke_ == 0) return;
        const bool marke = typ_ == kMarke;
        const unsigned fl = marke ? texturen.markeFlaeche : texturen.flaeche;
        const unsigned rd = marke ? texturen.markeRand : texturen.rand;
        glMatrixMode(GL_MODELVIEW);
        tischRahmen();
        glDisable(GL_BLEND);
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        const auto zeiger = [](const Puffer& pf) {
            const GLsizei schritt = kFloats * sizeof(float);
            glVertexPointer(3, GL_FLOAT, schritt, &pf.v[0]);
            glTexCoordPointer(2, GL_FLOAT, schritt, &pf.v[3]);
            glColorPointer(4, GL_FLOAT, schritt, &pf.v[5]);
            glNormalPointer(GL_FLOAT, schritt, &pf.v[9]);
        };
        if (fl) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, fl);
        }
        zeiger(flaechen_);
        // Nothing here is blended, the undersides face away and the rims come after all faces:
        // drawn from the top piece down, the faces give the same picture.
        if (flaechenVonOben) {
            std::reverse(flaechen_.first, flaechen_.first + faecher_);
            std::reverse(flaechen_.count, flaechen_.count + faecher_);
        }
        glMultiDrawArrays(GL_TRIANGLE_FAN, flaechen_.first, flaechen_.count, faecher_);
        if (fl && rd) glBindTexture(GL_TEXTURE_2D, rd);
        zeiger(raender_);
        glMultiDrawArrays(GL_QUAD_STRIP, raender_.first, raender_.count, stuecke_);
        if (fl) glDisable(GL_TEXTURE_2D);
        glPopClientAttrib();
        // the last piece's colour stays current, as after drawing one at a time
        const float* q = &raender_.v[(nr_ - 1) * kFloats];
        glColor4f(q[5], q[6], q[7], q[8]);
        stuecke_ = nf_ = nr_ = faecher_ = 0;
    }

private:
    static constexpr int kStuecke = kStapelMax, kSegmente = 48;
    static constexpr int kFloats = 12;  // position, texture, colour, normal
    struct Puffer {
        float v[kStuecke * 2 * (kSegmente + 2) * kFloats];
        GLint first[2 * kStuecke];
        GLsizei count[2 * kStuecke];
    };
    Puffer flaechen_, raender_;
    float normale_[3] = {0, 0, 1};
    int typ_ = 0, nf_ = 0, nr_ = 0, faecher_ = 0, stuecke_ = 0;
};

// Points whose hull on the screen covers all a pass draws of a stack's resting pieces: each one's
// box, their mirror images in the mirror pass, and in the shadow pass their volume down to where
// it ends. Their count, 0 for a stack with none at rest.
int stapelHuelle(int sitz, int typ, const ChipStack& st, uint8_t pass, float*& px, float*& py, float*& pz) {
    static float x[2 * 8 * kStapelMax], y[2 * 8 * kStapelMax], z[2 * 8 * kStapelMax];
    px = x;
    py = y;
    pz = z;
    int n = 0;
    for (int j = 0; j < st.count; ++j)
        if (ruht(st.entries[j]))
            n += ecken(slotPose(sitz, typ, st.entries[j].slot), typ, pass, x + n, y + n, z + n);
    return enden(pass, x, y, z, n);
}

// Whether all a pass draws of a stack's resting pieces misses the rectangle of a frame drawn in
// part that is being drawn; its pieces in flight look to their own boxes.
bool stapelDaneben(int sitz, int typ, const ChipStack& st, uint8_t pass) {
    if ((pass != 0 && pass != 2 && pass != 3) || glu::pickingFlag || !szenenbild::schneidet()) return false;
    float *px, *py, *pz;
    const int n = stapelHuelle(sitz, typ, st, pass, px, py, pz);
    return n == 0 || szenenbild::daneben(rahmen, px, py, pz, n);
}

// A stack's resting pieces as the pass draws them, measured for the kept scene (see
// szenenbild::stueck): keyed by each piece's state, place, value and shade, in order, since a
// piece in flight splits the stack's draws where it lies.
void stapelMessen(int sitz, int typ, const ChipStack& st, uint8_t pass) {
    float *px, *py, *pz;
    const int n = stapelHuelle(sitz, typ, st, pass, px, py, pz);
    if (n == 0) return;
    static std::vector<uint8_t> k;
    k.clear();
    const Form f = form(typ);
    dazu(k, rahmen);
    dazu(k, pass);
    dazu(k, sitz);
    dazu(k, typ);
    dazu(k, f);
    for (int j = 0; j < st.count; ++j) {
        const ChipEntry& e = st.entries[j];
        const uint8_t art = ruht(e) ? 1 : fliegt(e) ? 2 : 0;
        dazu(k, art);
        if (art != 1) continue;
        dazu(k, slotPose(sitz, typ, e.slot));
        dazu(k, e.wert);
        dazu(k, e.shade);
    }
    szenenbild::stueck(k.data(), k.size(), rahmen, px, py, pz, n);
}

// The matrix of a seat's label, beside its chips.
void placeSeatLabel(int sitz, bool gehoben, bool gegner) {
    const int n = num::clamp<int>(cg.ablauf.anzSpieler, 1, 6);
    const ChipSeat& cs = seat(sitz);
    float x = cs.base.x - 90, y = cs.base.y - 175, z = cs.base.z;
    if (sitz >= 1 && sitz <= n) {
        x -= 60;
        y -= 10;
        if (sitz == 1 && cs.stacks[2].count > 66) x += 55;
    }
    if (sitz >= 2 && sitz <= n) {
        const float a = static_cast<float>(sitz - 1) / n, b = static_cast<float>(sitz) / n;
        if (a < 0.35f) x += 20;
        if (b >= 0.55f) y -= (b - 0.55f) / 0.45f * 55 + 20;
    }
    if (cg.spielId == 9) {
        if (sitz == 1) {
            x -= 50;
        } else {
            y -= 0.16f * x + 20;
            x += 100;
            z += 30;
        }
    }
    if (gehoben) z += 100;
    glu::setcamera();
    glTranslatef(0, 0.12f, 0);
    glRotatef(-55, 1, 0, 0);
    glTranslatef(0, 2.4f, 0.2f);
    glTranslatef(-0.1f, -0.7f, 0.02f);
    const int m = cs.stacks[kMarke].count;
    glTranslatef(-1.62f, 3.15f, (sitz != 1 && sitz != 7 && sitz != 8 && m > 1) ? -2.58f + 0.02f * m : -2.56f);
    glTranslatef(1.68f, -2.1f, 0);
    glTranslatef(x / 502, y / 502, z / 502);
    if (sitz >= 2 && sitz <= n && x < 400) glTranslatef(0.05f * (400 - x) / 497, -0.1f * (400 - x) / 497, 0);
    // a seat whose hand is not shown keeps its label lower (Black Jack never shows one)
    if (gegner) glTranslatef(0, -0.11f * (150 - x) / 502, 0);
}

// A seat's label drawn (see glu::drawseatlabel), or while the scene is measured its piece:
// keyed by its place, text and fade, its box around the plate and the text in the label's frame.
void schild(int sitz, bool gegner, const std::string& text, float blende) {
    placeSeatLabel(sitz, false, gegner);
    if (!szenenbild::messen) {
        if (gegner) glDisable(GL_DEPTH_TEST);
        glu::drawseatlabel(text, sitz, false, blende);
        if (gegner) glEnable(GL_DEPTH_TEST);
        return;
    }
    static std::vector<uint8_t> k;
    k.clear();
    double mv[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    dazu(k, mv);
    dazu(k, sitz);
    dazu(k, gegner);
    dazu(k, blende);
    k.insert(k.end(), text.begin(), text.end());
    const glu::Schild s = glu::seatlabelframe(text, sitz, false, false);
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    float px[8], py[8], pz[8];
    glu::labelhull(s.text, s.breite, px, py, pz);
    szenenbild::stueck(k.data(), k.size(), mv, px, py, pz, 8);
}

void labels(int sitz) {
    const int n = num::clamp<int>(cg.ablauf.anzSpieler, 1, 6);
    const int32_t m = seatMoneyShown(sitz);
    if (sitz == 1 || sitz == kPot) {
        if (m > 0) schild(sitz, false, geldtext::formatMoney(m), 1.0f);
        return;
    }
    if (sitz < 2 || sitz > n || !pokerchips::imSpiel(sitz)) return;
    const float panel = panelBlende ? panelBlende(sitz) : 0.0f;
    const float liste = listeBlende ? listeBlende() : 0.0f;
    if (panel <= 0 && liste <= 0) return;
    const std::string name = highscore::spielerName(cg, sitz, true);
    if (panel > 0)
        schild(sitz, true, "!" + name + ": " + geldtext::formatMoney(m), std::max(panel, liste));
    else
        schild(sitz, true, "!" + name, liste);
}

}  // namespace

bool rest(std::vector<uint8_t>& k) {
    // a hook of a test's own draws its own chips
    if (glu::chipDraw != DrawChips) return false;
    if (!IsChipGame()) return true;
    dazu(k, texturen);
    dazu(k, qualitaet);
    dazu(k, flaechenVonOben);
    dazu(k, unterseiten);
    return true;
}

bool stand(std::vector<uint8_t>& k) {
    if (glu::chipDraw != DrawChips) return false;
    if (!IsChipGame()) return true;
    if (chipanim::AnimationHandler.unterwegs() != 0) return false;
    dazu(k, ChipStacks);
    // what the seats' money labels show, and how far their panels have faded in
    for (int s = 1; s < kSitze; ++s) {
        dazu(k, seatMoneyShown(s));
        dazu(k, pokerchips::imSpiel(s));
        dazu(k, panelBlende ? panelBlende(s) : 0.0f);
        const std::string name = highscore::spielerName(cg, s, true);
        k.insert(k.end(), name.begin(), name.end());
        k.push_back(0);
    }
    dazu(k, listeBlende ? listeBlende() : 0.0f);
    return true;
}

void DrawChips(uint8_t pass) {
    if (!IsChipGame()) return;
    abgangEntfernen();
    // the upkeep pass draws nothing
    if (pass > 3) return;
    const int n = num::clamp<int>(cg.ablauf.anzSpieler, 1, 6);
    int reihe[16];
    int k = 0;
    reihe[k++] = kBank;
    reihe[k++] = kPot;
    if (cg.spielId == 9)
        for (int s = 9; s <= 8 + n; ++s) reihe[k++] = s;
    for (int s = 1; s <= n; ++s) reihe[k++] = s;
    glPushMatrix();
    rahmenLesen();
    static StapelSchatten schatten;
    static StapelBild bild;
    const bool stapelSchatten = pass == 2 && schatten.anfangen();
    const bool stapelBild = pass == 0 && !glu::pickingFlag;
    float normale[4] = {0, 0, 1, 0};
    if (stapelBild) glGetFloatv(GL_CURRENT_NORMAL, normale);
    for (int i = 0; i < k; ++i) {
        const int sitz = reihe[i];
        for (int typ : {kMarke, 4, 3, 2, 1, 0}) {
            if (pass == 1 && typ == kMarke) continue;
            const ChipStack& st = seat(sitz).stacks[typ];
            if (szenenbild::messen) {
                // the resting pieces as one, each piece in flight on its own (eintrag measures it)
                stapelMessen(sitz, typ, st, pass);
                for (int j = 0; j < st.count; ++j)
                    if (fliegt(st.entries[j])) eintrag(st.entries[j], sitz, typ, pass);
                continue;
            }
            const bool daneben = stapelDaneben(sitz, typ, st, pass);
            if (daneben) {
                // what the stack's drawing would have left behind, and its pieces' screen areas
                if (pass == 2) glDepthFunc(GL_LEQUAL);
                if (pass == 0 && glu::renderPass == 0) flaechenNotieren(sitz, typ, st);
            } else {
                if (stapelSchatten) schatten.anfangen();
                if (stapelBild) bild.anfangen(typ, normale);
            }
            for (int j = 0; j < st.count; ++j) {
                const ChipEntry& e = st.entries[j];
                if (e.zustand == kReserviert || e.zustand == kFort) continue;
                const bool fliegend = fliegt(e);
                if (daneben && !fliegend) continue;
                if (stapelSchatten && !fliegend) {
                    schatten.stueck(slotPose(sitz, typ, e.slot), typ);
                } else if (stapelBild && !fliegend) {
                    const Pose p = slotPose(sitz, typ, e.slot);
                    bild.stueck(p, typ == kMarke ? e.wert : chipTypeToCode(typ), e.shade);
                    if (glu::renderPass == 0) flaecheNotieren(sitz, e, typ, p);
                } else {
                    // a piece in flight keeps its place in the order: the pieces before it first
                    if (stapelBild) bild.zeichnen();
                    eintrag(e, sitz, typ, pass);
                }
            }
            if (daneben) continue;
            if (stapelSchatten) schatten.zeichnen();
            if (stapelBild) bild.zeichnen();
        }
        if (glu::renderPass == 0 && pass == 0) labels(sitz);
    }
    glPopMatrix();
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
}

}  // namespace chipdraw
