#include "table/kartenmesh.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/cg.h"
#include "core/envparam.h"
#include "gui/glframe.h"
#include "gui/gltext.h"
#include "platform/num.h"
#include "table/flaechen.h"
#include "table/glu.h"
#include "table/kamera.h"
#include "table/overlays.h"
#include "table/render.h"
#include "table/szenenbild.h"
#include "table/tischhooks.h"
#include "table/tischteile.h"
#include "table/treffer.h"

namespace glu {

int32_t pickName = 0;
float mirrorSign = 1.0f;
double savedModelview[16] = {};
bool innerPileShort = true;

void savemodelview() {
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glGetDoublev(GL_MODELVIEW_MATRIX, savedModelview);
    glPopMatrix();
}

bool ismeshpass() { return renderPass != 2; }
bool ismirrorpass() { return renderPass == 3; }

int cornersegments(int detail, bool menuScene, bool coarse, int stack, bool restingTalonBelowTop) {
    int n = detail >= 1 && detail <= 5 ? detail : 4;
    if (menuScene) ++n;
    if (coarse) n = std::min(n, 2);
    if ((stack == 1 || stack == 11) && n > 1) ++n;
    if (restingTalonBelowTop) n = 4;
    return n;
}

int bodyrows(int detail, bool coarse, bool lowest, bool moving) {
    static const int rows[5] = {1, 2, 4, 6, 8};
    int n = detail >= 1 && detail <= 5 ? rows[detail - 1] : 4;
    if (coarse) n = std::min(n, 3);
    if (lowest) n = std::min(n, 2);
    if (!moving) n = 1;
    return n;
}

float cardbend(int mode, float s, float k, bool backSide) {
    if (mode == 1) return -s * s * s * k * k / 400 / 16;
    if (mode == 3) {
        const float z = s * s * k / 100;
        return backSide ? -z : z;
    }
    return 0;
}

Crop facecrop(int gameId, int deckStyle) {
    if (gameId == 5 && deckStyle == 2) return {0.04f, 0.95f};
    if (gameId == 6 && deckStyle == 2) return {0.07f, 0.92f};
    if (gameId == 6 && deckStyle == 3) return {0.04f, 0.95f};
    return {0.05f, 0.94f};
}

float (*cardPulse)(int stack, int slot) = nullptr;

float highlightalpha(float p, bool meldGrid, int phase) {
    if (meldGrid) {
        if (phase == 9 || phase == 10) return 1.0f;
        return p < 0 ? 0.7f : 0.7f + 0.3f * p;
    }
    return p < 0 ? 0.6f : 0.6f + 0.4f * p;
}

float cardshade(float v, float light, float factor) { return 1 - (1.08f - v) * light * factor; }

float vertexshade(float v, float factor, bool poker, bool human, int gray, bool unshaded) {
    if (unshaded) return 1.0f;
    return poker ? pokershade(v, 1.0f, human, gray) : cardshade(v, 1.0f, factor);
}

float shadefactor(int gameId, bool blackJackSeat, bool optionsOn) {
    const bool meld = gameId == 3 || gameId == 4;
    if (!optionsOn) return meld ? 0.15f : 0.25f;
    if (meld) return 0.12f;
    if (gameId == 9 && blackJackSeat) return 0.3f;
    return 0.2f;
}

float mirroralpha(int strength, float v, float fadeBottom, float fadeTop, int gameId, int stack) {
    float a = strength / 99.0f * (fadeBottom * (1 - v) + fadeTop * v);
    if (a < 0) a = 0;
    if (gameId == 9) a = std::min(a, stack == 1 ? 0.08f : 0.4f);
    if (gameId == 7 && stack == 11) a = std::min(a, 0.3f);
    return a;
}

float pokershade(float v, float light, bool human, int gray) {
    const float d = (1.08f - v) * light;
    return 1 - d * d * (human ? 0.3f : 0.22f) / 38 * static_cast<float>(gray - 12);
}

int translucentVariant = 0;

Rgba translucentcolor(float s, float a, int variant) {
    if (a >= 1) return {s, s, s, 1};
    if (variant == 2) {
        const float sharp = std::max(0.0f, 1 - (1 - a) * 1.5f);
        const float c = s * sharp * 0.8f + (s + sharp) * 0.1f;
        return {c, c, c, 1};
    }
    const float c = s * a * 0.8f + (s + a) * 0.1f;
    if (variant == 1) return {c, c, c, c};
    return {c, c, c, a};
}

float trickpileshare(int stack, bool moving, int fromStack, int fromSlot, int toStack, float progress) {
    const float pr = std::clamp(progress, 0.0f, 1.0f);
    if (moving) {
        if (fromStack == 12 && toStack != 12) return 1 - pr;
        if (toStack == 12 && fromStack >= 1 && fromStack <= 4 && fromSlot >= 1 && fromSlot <= 10) return pr;
        return stack == 12 && fromStack == 12 ? 1.0f : 0.0f;
    }
    return stack == 12 ? 1.0f : 0.0f;
}

Size2 trickpilescale(float f, int seat) {
    if (seat == 3) f *= 1.2f;
    const float g = seat == 1 ? 0.8f : 1.0f;
    return {1 + 0.12f * f, 1 + 0.12f * g * f};
}

MixWeights flightmix(int flightCode, float progress) {
    float p = (std::min(1.0f, progress) - 0.2f) / 0.8f;
    if (p < 0) p = 0;
    const float w = std::min(1.0f, 1.5f * p);
    if (flightCode <= 0x807) return {p, p};
    if (flightCode <= 0x100f) return {w, w};
    return {p, w};
}

DealOffset bjdealoffset(bool human, float p, float m) {
    DealOffset d;
    const float q = 1 - p;
    if (human)
        d = {110 * p, 155 * p - (1 - m) * 40 * p, -38.5f * p - (1 - m) * 40 * p, -13 * p};
    else
        d = {-205 * (1 - q * q) * m * m, -63 * p - (1 - m) * 30 * p, 24 * p + (1 - m) * 30 * p, -10.9f * p};
    return d;
}

std::string (*cardLabel)(int stack, int slot) = nullptr;

bool haslabel(int gameId, int stack, int slot, int anz, int pilePos, int firstShown, int seatCount) {
    if (slot < 1 || slot > anz) return false;
    switch (gameId) {
        case 9:
            return stack >= 1 && stack <= seatCount && slot == firstShown;
        case 3:
        case 4:
            return stack == 12 && pilePos == 1;
        case 7:
            return (stack == 7 || stack == 8) && slot == anz;
        case 12:
            return stack >= 7 && stack <= 10 && slot == anz;
        default:
            return false;
    }
}

bool labelgame(int gameId) {
    return gameId == 9 || gameId == 3 || gameId == 4 || gameId == 7 || gameId == 12;
}

float labelscale(int gameId, int stack) {
    // The other seats' piles of won tricks lie far across the table: their labels are drawn
    // twice as large, so that their points can be read.
    return (gameId == 7 || gameId == 12) && stack >= 8 && stack <= 10 ? 2.0f : 1.0f;
}

namespace {

// What one card's mesh needs besides its arguments.
struct Mesh {
    float w = 0, h = 0;  // GL units
    float q = 0.05f;     // depth of a rounded end, share of the height
    float qu = 0;        // the same across the width, share of the width
    int n = 4, rows = 1;
    int bendMode = 0;
    float bendK = 0;
    bool back = false;
    bool textured = false, face = false;
    Crop crop{0, 1};
    float alpha = 1;
    float factor = 0.2f;
    bool poker = false, human = false;
    bool shade = false, mirror = false;
    int mirrorStrength = 0;
    int stack = 0;
    // shadow outline (card frame)
    float px[40], py[40], pz[40];
    int np = 0;
};

float bendAt(const Mesh& m, float u, float v) {
    (void)u;
    return cardbend(m.bendMode, (v - 0.5f) * 2, m.bendK, m.back) / 497.0f * 100;
}

void vertex(Mesh& m, float u, float v) {
    const float z = bendAt(m, u, v);
    if (renderPass == 2) {
        if (m.np < 40) {
            m.px[m.np] = u * m.w;
            m.py[m.np] = v * m.h;
            m.pz[m.np] = z;
            ++m.np;
        }
        return;
    }
    if (m.textured) {
        const float s = m.face ? m.crop.lo + (m.crop.hi - m.crop.lo) * u : u;
        glTexCoord2f(s, m.mirror ? 1 - v : v);
    }
    if (m.mirror) {
        const float a = mirroralpha(m.mirrorStrength, v, 1.0f, 0.2f, cg.spielId, m.stack);
        glColor4f(1, 1, 1, a * m.alpha);
    } else if (m.shade) {
        const float s =
            vertexshade(v, m.factor, m.poker, m.human, envParam.gray, renderOptions.Unshaded != 0);
        const Rgba c = translucentcolor(s, m.alpha, translucentVariant);
        glColor4f(c.r, c.g, c.b, c.a);
    }
    treffer::punkt(u * m.w, v * m.h, z);
}

// A resting card of a face-down pile between its resting bottom card and a resting card on it.
// Under the table top its shadow volume lies within those of the pile's outer cards (the pile
// is straight and thin), so its own may end at the top; above the top it still shades the
// pile's side, which gives the pile its layered edge.
bool innerpilecard(int stack, int slot) {
    if (!innerPileShort || !isfacedownstack(stack) || stack < 1 || stack > kStapel) return false;
    const TSpieler& s = spieler[stack - 1];
    return slot > 1 && slot < s.anz && !s.at(1).bewegung.active && !s.at(slot + 1).bewegung.active;
}

// One rounded end: the lower (dir +1, at v = 0) or upper (dir -1, at v = 1).
void cardcorner(Mesh& m, int dir) {
    const float v0 = dir > 0 ? 0.0f : 1.0f;
    if (renderPass != 2) treffer::anfang(GL_POLYGON);
    // left corner then right corner, walking the outline in one direction
    const auto point = [&](int corner, int i) {
        const float a = static_cast<float>(i) / m.n;
        const float fa = a * a, fb = (1 - a) * (1 - a);
        if (corner == 0)
            vertex(m, fa * m.qu, v0 + dir * fb * m.q);
        else
            vertex(m, 1 - fb * m.qu, v0 + dir * fa * m.q);
    };
    if (dir > 0) {
        for (int i = 0; i <= m.n; ++i) point(0, i);
        for (int i = 0; i <= m.n; ++i) point(1, i);
    } else {
        for (int i = m.n; i >= 0; --i) point(1, i);
        for (int i = m.n; i >= 0; --i) point(0, i);
    }
    if (renderPass != 2) treffer::ende();
}

void cardbody(Mesh& m) {
    if (renderPass == 2) return;
    treffer::anfang(GL_QUAD_STRIP);
    for (int r = 0; r <= m.rows; ++r) {
        const float v = m.q + (1 - 2 * m.q) * r / m.rows;
        vertex(m, 0, v);
        vertex(m, 1, v);
    }
    treffer::ende();
}

void cardmesh(Mesh& m) {
    glNormal3f(0, 0, 1);
    cardcorner(m, +1);
    if (renderPass == 2) {
        // the outline: lower end left to right, up the right edge, upper end, down the left
        cardcorner(m, -1);
        return;
    }
    cardbody(m);
    cardcorner(m, -1);
}

}  // namespace

// The shadow volume of a closed outline in the current model-view frame, extruded away from
// the light; the cards and the casino chips cast theirs through it.
void shadowvolume(const float* px, const float* py, const float* pz, int np) {
    double mv[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    shadowvolume(mv, px, py, pz, np);
}

namespace {

// Whether the part of a shadow volume under the table top is seen only through the opaque top:
// its walls from where they pass the top's plane (or from the outline, where all of that lies
// under the plane) down to their ends `e`, in the frame `mv`, with the top's plane `q` there.
// The top hides a point where the line from the eye to it passes the plane over the top, a
// little inside its edge (so that the pixels along the edge count as off it).
bool hiddenundertop(const double mv[16], const double q[4], const float* px, const float* py, const float* pz,
                    const float* ex, const float* ey, const float* ez, int np) {
    // the eye's height over the top, and the turn of the table's frame undone
    const double auge = shadowPlane[3];
    double inv[9];
    if (auge <= 0 || !invertmatrix3(tableFrame, inv)) return false;
    const auto verdeckt = [&](double x, double y, double z) {
        double v[3];
        for (int r = 0; r < 3; ++r) v[r] = mv[r] * x + mv[4 + r] * y + mv[8 + r] * z + mv[12 + r];
        const double h = shadowPlane[0] * v[0] + shadowPlane[1] * v[1] + shadowPlane[2] * v[2] + auge;
        if (h > 1e-6) return false;
        // where the line from the eye (the origin) passes the plane, in the table's frame
        const double s = auge / (auge - h);
        double w[3];
        for (int r = 0; r < 3; ++r) w[r] = s * v[r] - tableFrame[12 + r];
        return ontabletop(inv[0] * w[0] + inv[3] * w[1] + inv[6] * w[2],
                          inv[1] * w[0] + inv[4] * w[1] + inv[7] * w[2], 0.02);
    };
    // an outline partly under the plane passes it between two of its points as well
    int unter = 0;
    for (int i = 0; i < np; ++i) unter += q[0] * px[i] + q[1] * py[i] + q[2] * pz[i] + q[3] <= 0;
    if (unter != 0 && unter != np) return false;
    for (int i = 0; i < np; ++i) {
        const double hp = q[0] * px[i] + q[1] * py[i] + q[2] * pz[i] + q[3];
        const double he = q[0] * ex[i] + q[1] * ey[i] + q[2] * ez[i] + q[3];
        const double k = hp > 0 && hp > he ? hp / (hp - he) : 0;
        if (!verdeckt(px[i] + k * (ex[i] - px[i]), py[i] + k * (ey[i] - py[i]),
                      pz[i] + k * (ez[i] - pz[i])) ||
            !verdeckt(ex[i], ey[i], ez[i]))
            return false;
    }
    return true;
}

}  // namespace

bool hiddenUnderTopShort = true;

int shadowends(const double mv[16], const float* px, const float* py, const float* pz, int np, bool kurz,
               float* ex, float* ey, float* ez, bool& flip) {
    double inv[9];
    if (np < 3 || !invertmatrix3(mv, inv)) return -1;
    // a light above and to the right of the viewer, as a direction in the piece's frame
    const double lx = -20, ly = -20, lz = -40;
    double d[3];
    for (int r = 0; r < 3; ++r) d[r] = inv[r] * lx + inv[3 + r] * ly + inv[6 + r] * lz;
    const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (len <= 0) return -1;
    for (double& c : d) c /= len;
    // The walls end on a plane a little below the table's lowest edge, closed by a cap there:
    // nothing that writes depth lies beyond it, and every pixel it spares is fill saved.
    // Without the table's plane, or with a light that never reaches it, they run 10 units.
    // A short one ends just under the top, still far enough for the depth test to tell apart.
    constexpr double kFar = 10, kShort = 0.002;
    double q[4] = {0, 0, 0, 0};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) q[j] += shadowPlane[i] * mv[j * 4 + i];
    const double fall = q[0] * d[0] + q[1] * d[1] + q[2] * d[2];
    const bool capped = shadowPlaneSet && fall < -1e-6;
    const auto enden = [&](double below) {
        for (int i = 0; i < np; ++i) {
            double t = kFar;
            if (capped)
                t = std::max(0.0, (-below - (q[0] * px[i] + q[1] * py[i] + q[2] * pz[i] + q[3])) / fall);
            ex[i] = px[i] + static_cast<float>(d[0] * t);
            ey[i] = py[i] + static_cast<float>(d[1] * t);
            ez[i] = pz[i] + static_cast<float>(d[2] * t);
        }
    };
    flip = d[2] <= 0;
    enden(kurz ? kShort : 0.25);
    if (!capped) return 0;
    // Where the top hides all of the volume under it, the depth test turns all of that part
    // away: the walls end just under the top and the cap is left out, with the same stencil.
    if (!hiddenUnderTopShort || !hiddenundertop(mv, q, px, py, pz, ex, ey, ez, np)) return 1;
    if (!kurz) enden(kShort);
    return 2;
}

void shadowvolume(const double mv[16], const float* px, const float* py, const float* pz, int np, bool kurz) {
    if (np > kMaxOutline) np = kMaxOutline;
    float ex[kMaxOutline], ey[kMaxOutline], ez[kMaxOutline];
    bool flip = false;
    const int ends = shadowends(mv, px, py, pz, np, kurz, ex, ey, ez, flip);
    if (ends < 0) return;
    const bool capped = ends == 1;
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    // walls whose winding shows their outside under the volume pass's front face
    glCullFace(shadowFrontPass ? GL_BACK : GL_FRONT);
    glBegin(GL_QUAD_STRIP);
    for (int k = 0; k <= np; ++k) {
        const int i = flip ? (np - k % np) % np : k % np;
        glVertex3f(px[i], py[i], pz[i]);
        glVertex3f(ex[i], ey[i], ez[i]);
    }
    glEnd();
    if (!capped) return;
    // the cap runs the other way round than the walls' upper edge, so it too faces outward
    float cx = 0, cy = 0, cz = 0;
    for (int i = 0; i < np; ++i) {
        cx += ex[i] / np;
        cy += ey[i] / np;
        cz += ez[i] / np;
    }
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(cx, cy, cz);
    for (int k = 0; k <= np; ++k) {
        const int i = flip ? k % np : (np - k % np) % np;
        glVertex3f(ex[i], ey[i], ez[i]);
    }
    glEnd();
}

void mirroracrosstable(Lage& l) {
    // into the table's frame, where the top is z = 0, flip z, and back
    l.translate(0, 0.12f, 0);
    l.rotate(-55, 0);
    l.translate(0, 2.4f, 0.2f);
    l.translate(-1.62f, 3.15f, -2.57f);
    // whatever of a card dips below the top would mirror above it, in front of the cards
    const double below[4] = {0, 0, -1, 0};
    glClipPlane(GL_CLIP_PLANE0, below);
    l.scale(1, 1, -1);
    l.translate(1.62f, -3.15f, 2.57f);
    l.translate(0, -2.4f, -0.2f);
    l.rotate(55, 0);
    l.translate(0, -0.12f, 0);
}

namespace {

// The first card of a Black Jack seat's hand that lies face up (0: none).
int firstShownSlot(int stack) {
    const TSpieler& s = spieler[stack - 1];
    const auto offen = tischhooks::tab().bjKarteOffen;
    for (int i = 1; i <= s.anz && i <= kSlots; ++i)
        if (!offen || offen(stack, i)) return i;
    return 0;
}

// The game's label over the side just drawn, lifted off it: seen from the other side it lies
// behind the card. While the scene is measured, the label is measured instead, as a piece of its
// own: it reaches beyond its card.
void cardlabel(const CardArgs& a, const TKartenSlot& slot, float cardW, float cardH, const Matrix& karte) {
    const int g = cg.spielId;
    if (!cardLabel || !labelgame(g)) return;
    const TSpieler& s = spieler[a.stack - 1];
    const int first = g == 9 ? firstShownSlot(a.stack) : 0;
    if (!haslabel(g, a.stack, a.slot, s.anz, slot.pilePos, first, anzSitze)) return;
    const std::string t = cardLabel(a.stack, a.slot);
    const bool messen = szenenbild::messen;
    if (!messen) szenenbild::merken(szenenbild::Frage::Beschriftung, a.stack, a.slot, szenenbild::antwort(t));
    if (t.empty()) return;
    const float skala = cg.kartenSkala > 0 ? cg.kartenSkala : 1.0f;
    const float k = (skala * 0.5f + 0.5f) * labelscale(g, a.stack);
    glPushMatrix();
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    Lage l;
    l.m = karte;
    // the pictures stand with their top at v = 0, so the text turns with them; on a card that
    // lies turned half round to the viewer (the human's won tricks in Schnapsen) the text would
    // stand on its head, so it goes to the opposite corner the other way round
    if (g != 9 && karte.m[0] > 0) {
        l.translate(0.03f, cardH * 0.55f, 0.006f);
    } else {
        l.translate(cardW - 0.03f, cardH * 0.45f, g == 9 ? 0.02f : 0.006f);
        l.rotate(180, 2);
    }
    if (g == 9 && a.stack == 1) l.rotate(-30, 0);
    l.scale(k, k, k);
    // a pile's label in a small window grows until it reads like the dialogs' text, the near
    // piles' too: tilted and small, theirs no longer read at 640 x 480
    {
        float pixel = 0;
        const float lesbar = readablefactor(kSchrift, pixel);
        if (lesbar > 1) l.scale(lesbar, lesbar, lesbar);
        if (!messen) notetextheight(AreaKind::tableCards, a.stack, pixel);
    }
    const float width = platebreite(t);
    const float alpha = plateColor[3] * 0.9f;
    float px[8], py[8], pz[8];
    labelhull(t, width, px, py, pz);
    if (messen) {
        struct {
            double m[16];
            uint64_t text;
            float width, alpha, farbe[3];
        } schluessel;
        std::memset(&schluessel, 0, sizeof schluessel);
        std::memcpy(schluessel.m, l.m.m, sizeof schluessel.m);
        schluessel.text = szenenbild::antwort(t);
        schluessel.width = width;
        schluessel.alpha = alpha;
        std::memcpy(schluessel.farbe, plateColor, sizeof schluessel.farbe);
        szenenbild::stueck(&schluessel, sizeof schluessel, l.m.m, px, py, pz, 8);
    } else if (!szenenbild::daneben(l.m.m, px, py, pz, 8)) {
        // a small plate like the seats' labels, the text on it
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
        enablegl(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(plateColor[0], plateColor[1], plateColor[2], alpha);
        glPushMatrix();
        glTranslatef(kPlatteX, kPlatteY, kPlatteZ);
        glframe::paintcustomround(static_cast<float>(num::round(width * 497)), kPlatteHoch, alpha);
        glPopMatrix();
        enablegl(GL_TEXTURE_2D);
        glColor4f(1, 1, 1, 1);
        gltext::TextPre();
        gltext::printonly(t, kSchrift, 0, kSchrift);
    }
    glPopAttrib();
    glPopMatrix();
}

void stackPlace(int stack, Pos6& out) {
    out = Pos6{};
    if (!gueltig(stack)) return;
    const TSpieler& s = stack > 0 ? spieler[stack - 1] : spielerZwilling[-stack - 1];
    out = s.gleiten.active ? s.aktPos : s.pos;
}

}  // namespace

namespace {

// What a card side as this pass draws it depends on, for the kept scene to tell what changed.
struct CardKey {
    double mv[16];
    float w, h, q, qu, bendK, alpha, factor, cropLo, cropHi;
    int32_t n, rows, bendMode, mirrorStrength, stack;
    uint32_t texture;
    uint8_t pass, back, textured, face, poker, human, shade, mirror, unlit, kurz;
};

// Points (at most 16) whose screen hull covers all this pass draws of the card in the frame mv:
// its rectangle, as far before and behind it as its bend reaches, and in the shadow pass where
// its volume ends.
int cardhull(const Mesh& m, bool kurz, const double mv[16], float* px, float* py, float* pz) {
    // the largest bend of either kind (see cardbend) over the card's length
    const float bk = std::fabs(m.bendK);
    const float bend = m.bendMode == 0 ? 0.0f : std::max(bk * bk / 6400, bk / 100) * 100 / 497 + 0.001f;
    for (int i = 0; i < 8; ++i) {
        px[i] = i & 1 ? m.w : 0;
        py[i] = i & 2 ? m.h : 0;
        pz[i] = i & 4 ? bend : -bend;
    }
    bool flip = false;
    if (renderPass == 2 && shadowends(mv, px, py, pz, 8, kurz, px + 8, py + 8, pz + 8, flip) >= 0) return 16;
    return 8;
}

// The card's key and its hull (see cardhull), for the kept scene to tell what changed.
void measurecard(const Mesh& m, uint32_t texture, bool unlit, bool kurz, const double mv[16]) {
    CardKey k;
    std::memset(&k, 0, sizeof k);
    std::memcpy(k.mv, mv, sizeof k.mv);
    k.w = m.w;
    k.h = m.h;
    k.q = m.q;
    k.qu = m.qu;
    k.bendK = m.bendK;
    k.alpha = m.alpha;
    k.factor = m.factor;
    k.cropLo = m.crop.lo;
    k.cropHi = m.crop.hi;
    k.n = m.n;
    k.rows = m.rows;
    k.bendMode = m.bendMode;
    k.mirrorStrength = m.mirrorStrength;
    k.stack = m.stack;
    k.texture = texture;
    k.pass = renderPass;
    k.back = m.back;
    k.textured = m.textured;
    k.face = m.face;
    k.poker = m.poker;
    k.human = m.human;
    k.shade = m.shade;
    k.mirror = m.mirror;
    k.unlit = unlit;
    k.kurz = kurz && renderPass == 2;
    float px[16], py[16], pz[16];
    const int np = cardhull(m, kurz, mv, px, py, pz);
    szenenbild::stueck(&k, sizeof k, mv, px, py, pz, np);
}

}  // namespace

void liftoffset(const TBewegung& b, CardArgs& a) {
    if (!b.active || b.kind != 1) return;
    a.x += b.fx;
    a.y += b.fy;
    a.z += b.fz;
    a.a1 += b.fa1;
    a.hubX += b.fx;
    a.hubY += b.fy;
    a.hubZ += b.fz;
    a.hubA1 += b.fa1;
}

namespace {

// A card's slot (none for a free card), whether it flies, and its size in screen units.
struct Platz {
    const TKartenSlot* slot = nullptr;
    bool moving = false;
    float width = 0, height = 0;
};

Platz cardplatz(const CardArgs& a) {
    const float skala = cg.kartenSkala > 0 ? cg.kartenSkala : 1.0f;
    Platz p;
    p.width = a.width * 0.99f * skala;
    p.height = a.height * skala;
    if (a.stack == 14) {
        p.width *= 0.36f;
        p.height *= 0.36f;
    }
    if (a.stack > 0 && a.stack <= kStapel && a.slot >= 1 && a.slot <= kSlots)
        p.slot = &spieler[a.stack - 1].at(a.slot);
    const TKartenSlot* slot = p.slot;
    p.moving = slot && imFlug(slot->bewegung);
    if (cg.spielId == 7 && slot) {
        const TBewegung& b = slot->bewegung;
        const float f = trickpileshare(a.stack, p.moving, b.fromStack, b.fromSlot, b.toStack, b.progress);
        if (f > 0) {
            // a lying card remembers the seat it was dealt to; a flying one belongs to the seat on turn
            const int seat = p.moving ? cg.aktSpieler : slot->dealNr / 50;
            const Size2 k = trickpilescale(f, seat);
            p.width *= k.w;
            p.height *= k.h;
        }
    }
    return p;
}

// The frame the side is drawn in, from the camera (mirrored across the table top in the
// mirror pass) through the stack's place or the flight's mix of two, to the card's corner.
void placecard(Lage& l, const CardArgs& a, const Platz& pl) {
    const float skala = cg.kartenSkala > 0 ? cg.kartenSkala : 1.0f;
    const TKartenSlot* slot = pl.slot;
    const bool moving = pl.moving;
    const float width = pl.width, height = pl.height;
    // a free card (no stack) has the stack position and angles zero
    l.m = setcamera();
    if (renderPass == 3) mirroracrosstable(l);
    l.translate(-1.196f, -0.405f, -2.6f);
    l.translate(0, 0.12f, 0);
    l.rotate(35, 0);
    Pos6 p{};
    if (a.stack != -5) stackPlace(a.stack, p);
    float x = a.x, y = a.y, z = a.z, a1 = a.a1, a2 = a.a2, a3 = a.a3;
    if (moving) {
        const TBewegung& b = slot->bewegung;
        Pos6 src, dst;
        stackPlace(b.fromStack, src);
        stackPlace(b.toStack, dst);
        const MixWeights w = flightmix(b.flightCode, b.progress);
        for (int i = 0; i < 6; ++i) {
            const float k = i < 3 ? w.pos : w.ang;
            p.v[i] = src.v[i] * (1 - k) + dst.v[i] * k;
        }
        x = b.fx;
        y = b.fy;
        z = b.fz;
        a1 = b.fa1;
        a2 = b.fa2;
        a3 = b.fa3;
        if (cg.spielId == 9 && b.fromStack == 11 && b.toStack != 11 && b.toStack != 13) {
            const DealOffset d = bjdealoffset(b.toStack == 1 || b.toStack == -1,
                                              num::clamp(float(b.progress), 0.0f, 1.0f), skala);
            x += d.x;
            y += d.y;
            z += d.z;
            a1 += d.a1;
        }
    }
    l.translate(p.v[0] / 502, -p.v[1] / 502, p.v[2] / 502);
    if (a.stack != -5) {
        l.rotate(p.v[3] - 10, 0);
        l.rotate(p.v[4] + 6, 1);
        l.rotate(p.v[5], 2);
    }
    l.translate((width / 2 + x) / 502, -(height / 2 + y) / 502, z / 502);
    if (moving) {
        // the flight's own turns: a spin in the card's plane, a swing about its lower edge
        const TBewegung& b = slot->bewegung;
        if (b.extraA != 0) l.rotate(b.extraA, 2);
        if (b.extraB != 0) {
            const float edge = 1.3f * height / 2 / 497;
            l.translate(0, -edge, 0);
            l.rotate(b.extraB, 0);
            l.translate(0, edge, 0);
        }
    }
    l.rotate(a3, 2);
    l.rotate(a1, 0);
    l.rotate(a2, 1);
    if (a.sideways) l.rotate(90, 2);
    if (a.backSide) l.rotate(180, 1);
    l.translate(-width / 2 / 497, -height / 2 / 497, 0);
}

}  // namespace

Matrix cardframe(const CardArgs& a) {
    Lage l;
    placecard(l, a, cardplatz(a));
    return l.m;
}

void drawcard(const CardArgs& a) {
    const Platz pl = cardplatz(a);
    const TKartenSlot* slot = pl.slot;
    const bool moving = pl.moving;
    const float width = pl.width, height = pl.height;
    Mesh m;
    m.back = a.backSide;
    m.stack = a.stack;
    m.q = a.corner / 100;
    m.qu = m.q * height / width;
    m.w = width / 497;
    m.h = height / 497;
    const bool menu = a.stack < 0;
    const bool restingTalon = a.stack == 11 && slot && !moving && a.slot < spieler[10].anz;
    m.n = cornersegments(renderOptions.detail, menu, coarseCards != 0, a.stack, restingTalon);
    m.rows =
        bodyrows(renderOptions.detail, coarseCards != 0, renderOptions.LowestDetail != 0, moving || menu);
    m.bendMode = static_cast<int>(a.bend);
    m.bendK = moving ? a.tilt * 10 * (1 - std::fabs(slot->bewegung.progress * 2 - 1)) : 0;
    if (menu) {
        m.bendMode = 3;
        m.bendK = a.bend;
    }

    // texture and colour
    uint32_t t = 0;
    if (pickingFlag || renderPass == 1) {
        glDisable(GL_TEXTURE_2D);
        treffer::name(static_cast<uint32_t>(pickName));
    } else if (renderPass != 2) {
        t = a.texture;
        if (renderPass == 3 && a.backSide && a.stack >= 2 && a.stack <= anzSitze && tex.backAlt &&
            envParam.reflection < 56 && t == tex.back)
            t = tex.backAlt;
        m.textured = t != 0;
        if (m.textured) {
            enablegl(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, t);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        m.face = !a.backSide && t != tex.s0 && t != tex.back && t != tex.backAlt;
        m.crop = facecrop(cg.spielId, envParam.Kartenstil);
        glDisable(GL_BLEND);
        const bool ownMeldHand = (cg.spielId == 3 || cg.spielId == 4) && a.stack == 1;
        if (a.highlight && !ownMeldHand) {
            float p = -1;
            if (cardPulse) p = cardPulse(a.stack, a.slot);
            szenenbild::merken(szenenbild::Frage::Puls, a.stack, a.slot, szenenbild::antwort(p));
            const int ph = cg.phase.nr;
            const bool grid = a.stack == 12 && cg.ablauf.meldModus && (ph == 4 || ph == 9 || ph == 10);
            m.alpha = highlightalpha(p, grid, ph);
            enablegl(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        m.mirror = renderPass == 3;
        m.mirrorStrength = envParam.reflection;
        if (m.mirror) {
            enablegl(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        m.shade = renderPass == 0;
        m.factor = shadefactor(cg.spielId, cg.spielId == 9 && a.stack >= 1 && a.stack <= anzSitze, true);
        m.poker = cg.spielId == 8;
        m.human = a.stack == 1;
        glColor4f(1, 1, 1, m.alpha);
    }
    // A card is two one-sided meshes back to back (the back side turned about y): only the side
    // facing the viewer may be drawn, else the two coplanar sides fight in the depth buffer. The
    // mirror's scale by -1 reverses the winding, so the front face swaps while it is active.
    const bool cullHere = renderPass != 2;
    if (cullHere) {
        glPushAttrib(GL_POLYGON_BIT);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(renderPass == 3 ? GL_CW : GL_CCW);
    }

    // A raised card is noted where it lies at rest too. Placing moves GL's matrix as well: the
    // card's own place is taken after it.
    Lage ruhe;
    const bool gehoben =
        renderPass == 0 && !pickingFlag && (a.hubX != 0 || a.hubY != 0 || a.hubZ != 0 || a.hubA1 != 0);
    if (gehoben) {
        CardArgs r = a;
        r.x -= a.hubX;
        r.y -= a.hubY;
        r.z -= a.hubZ;
        r.a1 -= a.hubA1;
        placecard(ruhe, r, pl);
    }
    Lage l;
    placecard(l, a, pl);

    // stack 14 and the human's Black Jack cards that are not shown face up stay unlit
    const auto offen = tischhooks::tab().bjKarteOffen;
    const bool unlit =
        a.stack == 14 || (cg.spielId == 9 && a.stack == 1 && slot && offen && !offen(1, a.slot));
    const bool kurz = slot && !moving && innerpilecard(a.stack, a.slot);
    if (szenenbild::messen) {
        measurecard(m, t, unlit, kurz, l.m.m);
        if (renderPass == 0 && !pickingFlag && slot) cardlabel(a, *slot, m.w, m.h, l.m);
        if (cullHere) glPopAttrib();
        return;
    }
    // in a rectangle of a frame drawn in part that it misses, the card is only noted
    float hx[16], hy[16], hz[16];
    const bool daneben = szenenbild::schneidet() &&
                         szenenbild::daneben(l.m.m, hx, hy, hz, cardhull(m, kurz, l.m.m, hx, hy, hz));
    if (unlit) glDisable(GL_LIGHTING);
    notecard(a.stack, a.slot, m.w, m.h, l.m.m, gehoben ? ruhe.m.m : nullptr);
    if (treffer::aktiv()) treffer::lage(l.m.m);
    if (!daneben) cardmesh(m);
    if (unlit) enablegl(GL_LIGHTING);
    if (renderPass == 0 && !pickingFlag && slot) cardlabel(a, *slot, m.w, m.h, l.m);
    if (cullHere) glPopAttrib();

    glDepthFunc(GL_LEQUAL);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    if (renderPass == 2 && !daneben) shadowvolume(l.m.m, m.px, m.py, m.pz, m.np, kurz);
    glColor4f(1, 1, 1, 1);
}

}  // namespace glu
