#include "table/szenenbild.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "core/cg.h"
#include "core/envparam.h"
#include "platform/spur.h"
#include "table/bildpuffer.h"
#include "table/flaechen.h"
#include "table/flugkarten.h"
#include "table/glu.h"
#include "table/k12.h"
#include "table/kartenmesh.h"
#include "table/render.h"
#include "table/renderstapel.h"
#include "table/tischcg.h"

namespace szenenbild {

bool an = true;
bool teilweise = true;
bool messen = false;
bool (*chipStand)(std::vector<uint8_t>& k) = nullptr;
bool (*chipRest)(std::vector<uint8_t>& k) = nullptr;

using hintergrund::Weg;

namespace {

struct Antwort {
    Frage f;
    int a, b;
    uint64_t wert;
};

uint64_t fragen(const Antwort& q) {
    switch (q.f) {
        case Frage::Puls:
            return glu::cardPulse ? antwort(glu::cardPulse(q.a, q.b)) : ~0ull;
        case Frage::Beschriftung:
            return glu::cardLabel ? antwort(glu::cardLabel(q.a, q.b)) : ~0ull;
        case Frage::SitzZustand:
            return glu::pokerSeatState ? glu::pokerSeatState(q.a) : ~0ull;
        case Frage::TalonZu:
            return glu::schnapsenTalonZu ? glu::schnapsenTalonZu() : ~0ull;
        case Frage::PaarKarteOffen:
            return glu::schnapsenPaarKarteOffen ? glu::schnapsenPaarKarteOffen(q.a, q.b) : ~0ull;
    }
    return ~0ull;
}

bool gleicheAntworten(const std::vector<Antwort>& v) {
    for (const Antwort& q : v)
        if (fragen(q) != q.wert) return false;
    return true;
}

// What the scene leaves set for the overlays and whatever is drawn after them.
struct Zustand {
    GLboolean an[20] = {}, tex2d[2] = {}, tiefenMaske = 0, farbMaske[4] = {};
    GLint matrixModus = 0, blend[2] = {}, tiefe = 0, vorne = 0, seite = 0, schattierung = 0, einheit = 0,
          textur[2] = {}, texEnv[2] = {}, alpha = 0, schablone[3] = {}, schablonenOp[3] = {};
    GLfloat farbe[4] = {}, normale[3] = {}, texKoord[4] = {}, alphaRef = 0, modell[16] = {},
            projektion[16] = {};
    uint8_t renderPass = 0, coarseCards = 0, shadowFrontPass = 0;
    float mirrorSign = 1;
    int32_t pickName = 0;
    double savedModelview[16] = {}, shadowPlane[4] = {}, tableFrame[16] = {};
    bool shadowPlaneSet = false;
    glu::ScreenAreas flaechen;
};

const GLenum kSchalter[20] = {
    GL_LIGHTING,    GL_BLEND,           GL_DEPTH_TEST,     GL_CULL_FACE,      GL_FOG,
    GL_LIGHT0,      GL_LIGHT1,          GL_COLOR_MATERIAL, GL_ALPHA_TEST,     GL_STENCIL_TEST,
    GL_CLIP_PLANE0, GL_TEXTURE_GEN_S,   GL_TEXTURE_GEN_T,  GL_NORMALIZE,      GL_POLYGON_OFFSET_FILL,
    GL_LINE_SMOOTH, GL_POLYGON_STIPPLE, GL_COLOR_LOGIC_OP, GL_RESCALE_NORMAL, GL_DITHER};

void lesen(Zustand& z) {
    for (int i = 0; i < 20; ++i) z.an[i] = glIsEnabled(kSchalter[i]);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &z.einheit);
    for (int e = 0; e < 2; ++e) {
        glActiveTexture(GL_TEXTURE0 + e);
        z.tex2d[e] = glIsEnabled(GL_TEXTURE_2D);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &z.textur[e]);
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &z.texEnv[e]);
    }
    glActiveTexture(static_cast<GLenum>(z.einheit));
    glGetBooleanv(GL_DEPTH_WRITEMASK, &z.tiefenMaske);
    glGetBooleanv(GL_COLOR_WRITEMASK, z.farbMaske);
    glGetIntegerv(GL_MATRIX_MODE, &z.matrixModus);
    glGetIntegerv(GL_BLEND_SRC, &z.blend[0]);
    glGetIntegerv(GL_BLEND_DST, &z.blend[1]);
    glGetIntegerv(GL_DEPTH_FUNC, &z.tiefe);
    glGetIntegerv(GL_FRONT_FACE, &z.vorne);
    glGetIntegerv(GL_CULL_FACE_MODE, &z.seite);
    glGetIntegerv(GL_SHADE_MODEL, &z.schattierung);
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &z.alpha);
    glGetFloatv(GL_ALPHA_TEST_REF, &z.alphaRef);
    glGetIntegerv(GL_STENCIL_FUNC, &z.schablone[0]);
    glGetIntegerv(GL_STENCIL_REF, &z.schablone[1]);
    glGetIntegerv(GL_STENCIL_VALUE_MASK, &z.schablone[2]);
    glGetIntegerv(GL_STENCIL_FAIL, &z.schablonenOp[0]);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &z.schablonenOp[1]);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &z.schablonenOp[2]);
    glGetFloatv(GL_CURRENT_COLOR, z.farbe);
    glGetFloatv(GL_CURRENT_NORMAL, z.normale);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, z.texKoord);
    glGetFloatv(GL_MODELVIEW_MATRIX, z.modell);
    glGetFloatv(GL_PROJECTION_MATRIX, z.projektion);
    z.renderPass = glu::renderPass;
    z.coarseCards = glu::coarseCards;
    z.shadowFrontPass = glu::shadowFrontPass;
    z.mirrorSign = glu::mirrorSign;
    z.pickName = glu::pickName;
    std::memcpy(z.savedModelview, glu::savedModelview, sizeof z.savedModelview);
    std::memcpy(z.shadowPlane, glu::shadowPlane, sizeof z.shadowPlane);
    std::memcpy(z.tableFrame, glu::tableFrame, sizeof z.tableFrame);
    z.shadowPlaneSet = glu::shadowPlaneSet;
    z.flaechen = glu::screenAreas;
}

void setzen(const Zustand& z) {
    for (int i = 0; i < 20; ++i) z.an[i] ? glEnable(kSchalter[i]) : glDisable(kSchalter[i]);
    for (int e = 0; e < 2; ++e) {
        glActiveTexture(GL_TEXTURE0 + e);
        z.tex2d[e] ? glEnable(GL_TEXTURE_2D) : glDisable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(z.textur[e]));
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, z.texEnv[e]);
    }
    glActiveTexture(static_cast<GLenum>(z.einheit));
    glDepthMask(z.tiefenMaske);
    glColorMask(z.farbMaske[0], z.farbMaske[1], z.farbMaske[2], z.farbMaske[3]);
    glBlendFunc(static_cast<GLenum>(z.blend[0]), static_cast<GLenum>(z.blend[1]));
    glDepthFunc(static_cast<GLenum>(z.tiefe));
    glFrontFace(static_cast<GLenum>(z.vorne));
    glCullFace(static_cast<GLenum>(z.seite));
    glShadeModel(static_cast<GLenum>(z.schattierung));
    glAlphaFunc(static_cast<GLenum>(z.alpha), z.alphaRef);
    glStencilFunc(static_cast<GLenum>(z.schablone[0]), z.schablone[1], static_cast<GLuint>(z.schablone[2]));
    glStencilOp(static_cast<GLenum>(z.schablonenOp[0]), static_cast<GLenum>(z.schablonenOp[1]),
                static_cast<GLenum>(z.schablonenOp[2]));
    glColor4fv(z.farbe);
    glNormal3fv(z.normale);
    glTexCoord4fv(z.texKoord);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(z.projektion);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(z.modell);
    glMatrixMode(static_cast<GLenum>(z.matrixModus));
    glu::renderPass = z.renderPass;
    glu::coarseCards = z.coarseCards;
    glu::shadowFrontPass = z.shadowFrontPass;
    glu::mirrorSign = z.mirrorSign;
    glu::pickName = z.pickName;
    std::memcpy(glu::savedModelview, z.savedModelview, sizeof z.savedModelview);
    std::memcpy(glu::shadowPlane, z.shadowPlane, sizeof z.shadowPlane);
    std::memcpy(glu::tableFrame, z.tableFrame, sizeof z.tableFrame);
    glu::shadowPlaneSet = z.shadowPlaneSet;
    glu::screenAreas = z.flaechen;
}

// A piece as measured: a digest of its key and its box on the screen.
struct Stueck {
    uint64_t schluessel = 0;
    Kasten box{};
    bool operator==(const Stueck& o) const { return schluessel == o.schluessel; }
};

struct Bild {
    bildpuffer::Puffer puffer;
    bool da = false, kaputt = false;
    std::vector<uint8_t> stand, behalten;       // this frame's and the picture's
    std::vector<Antwort> antworten, behaltene;  // this frame's and the picture's
    Zustand zustand;
    Weg zuletzt = Weg::Zeichnen;
    // all but the cards, this frame's and the picture's
    std::vector<uint8_t> rest, restBehalten;
    // the cards measured this frame, and those of the picture
    std::vector<Stueck> stuecke, stueckeBehalten;
    double projektion[16] = {};
    GLint sicht[4] = {};
    bool teil = false;
    std::vector<Kasten> rechtecke;
};
Bild bild;

// Copied with memcpy: a frame appends megabytes here (the game record, every stack), and the
// sanitizers' memmove, which an insert of a range calls, copies byte by byte.
template <class T>
void dazu(std::vector<uint8_t>& k, const T& v) {
    const size_t n = k.size();
    k.resize(n + sizeof(T));
    std::memcpy(k.data() + n, &v, sizeof(T));
}

// What the scene is drawn from besides the room (which the kept room holds) and its cards and
// chips (which their measure holds), appended to `k`: the design values, the switches that choose
// how cards and chips are drawn. The pointer's hover is not among them: the scene shows it only
// through the lifts it starts, which move cards and chips.
bool rest(uint8_t mode, std::vector<uint8_t>& k) {
    dazu(k, mode);
    dazu(k, cg.spielId);
    dazu(k, glu::labelgame(cg.spielId));
    dazu(k, glu::anzSitze);
    dazu(k, glu::anzTischStapel);
    dazu(k, glu::bjEroeffnung);
    dazu(k, envParam);
    dazu(k, glu::translucentVariant);
    dazu(k, glu::talonTopFirst);
    dazu(k, glu::cardDepthFirst);
    dazu(k, glu::innerPileShort);
    dazu(k, glu::sceneFrozen);
    // the hooks themselves: a frame records only the questions it asked, and one without a hook
    // asks none
    dazu(k, glu::cardLabel);
    dazu(k, glu::cardPulse);
    dazu(k, glu::pokerSeatState);
    dazu(k, glu::schnapsenTalonZu);
    dazu(k, glu::schnapsenPaarKarteOffen);
    return !glu::chipDraw || (chipRest && chipRest(k));
}

// Everything the scene is drawn from besides the room's own state: the game record, the stacks
// and their cards, the table's stand-in values, the chips, and the rest. False while cards or
// chips move.
bool stand(uint8_t mode, std::vector<uint8_t>& k) {
    k.clear();
    if (glu::zugliste.anz != 0) return false;
    dazu(k, cg);
    dazu(k, glu::spieler);
    dazu(k, glu::spielerZwilling);
    dazu(k, k12);
    dazu(k, tischcg::tz);
    return rest(mode, k) && (!glu::chipDraw || (chipStand && chipStand(k)));
}

// The boxes of the cards that are not in the longest run the two lists have in common, in
// order: a card that changed, came or went, or was drawn before another it was drawn after.
void geaendert(const std::vector<Stueck>& a, const std::vector<Stueck>& b, std::vector<Kasten>& r) {
    r.clear();
    size_t vorn = 0, hinten = 0;
    while (vorn < a.size() && vorn < b.size() && a[vorn] == b[vorn]) ++vorn;
    while (hinten + vorn < a.size() && hinten + vorn < b.size() &&
           a[a.size() - 1 - hinten] == b[b.size() - 1 - hinten])
        ++hinten;
    const size_t n = a.size() - vorn - hinten, m = b.size() - vorn - hinten;
    // kept from frame to frame: a deal changes a few hundred card sides at once
    static std::vector<uint8_t> inA, inB;
    static std::vector<uint16_t> l;
    inA.assign(n, 0);
    inB.assign(m, 0);
    if (n > 0 && m > 0) {
        // lengths of the common runs of the tails
        l.assign((n + 1) * (m + 1), 0);
        const auto at = [&](size_t i, size_t j) -> uint16_t& { return l[i * (m + 1) + j]; };
        for (size_t i = n; i-- > 0;)
            for (size_t j = m; j-- > 0;)
                at(i, j) = a[vorn + i] == b[vorn + j] ? static_cast<uint16_t>(at(i + 1, j + 1) + 1)
                                                      : std::max(at(i + 1, j), at(i, j + 1));
        for (size_t i = 0, j = 0; i < n && j < m;) {
            if (a[vorn + i] == b[vorn + j]) {
                inA[i++] = inB[j++] = 1;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    const auto dazu = [&](const Stueck& s) {
        if (s.box[2] > s.box[0] && s.box[3] > s.box[1]) r.push_back(s.box);
    };
    for (size_t i = 0; i < n; ++i)
        if (!inA[i]) dazu(a[vorn + i]);
    for (size_t j = 0; j < m; ++j)
        if (!inB[j]) dazu(b[vorn + j]);
}

constexpr int kRechtecke = 4;

long flaeche(const Kasten& k) { return static_cast<long>(k[2] - k[0]) * (k[3] - k[1]); }

Kasten vereint(const Kasten& a, const Kasten& b) {
    return {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])};
}

}  // namespace

// The greedy merge takes the pair whose union adds the least area (the first such pair in the
// list) until no pair is worth it. A deal or a pot's collection changes hundreds of pieces at
// once: each box keeps the partner after it that it merges with best, so a merge recomputes
// only the rows it touches instead of every pair.
void zusammenfassen(std::vector<Kasten>& k) {
    const size_t n = k.size();
    if (n < 2) return;
    std::vector<uint8_t> da(n, 1);
    std::vector<size_t> partner(n, n);
    std::vector<long> kosten(n, 0);
    // the area the union adds (less than none where they overlap); a rectangle more costs a pass
    // over the frame's steps, about what some ten thousand pixels of fill cost
    const auto mehr = [&](size_t i, size_t j) {
        return flaeche(vereint(k[i], k[j])) - flaeche(k[i]) - flaeche(k[j]);
    };
    const auto zeile = [&](size_t i) {
        partner[i] = n;
        for (size_t j = i + 1; j < n; ++j) {
            if (!da[j]) continue;
            const long m = mehr(i, j);
            if (partner[i] == n || m < kosten[i]) {
                partner[i] = j;
                kosten[i] = m;
            }
        }
    };
    for (size_t i = 0; i < n; ++i) zeile(i);
    for (size_t uebrig = n; uebrig > 1; --uebrig) {
        size_t bi = n;
        for (size_t i = 0; i < n; ++i)
            if (da[i] && partner[i] != n && (bi == n || kosten[i] < kosten[bi])) bi = i;
        const size_t bj = partner[bi];
        if (kosten[bi] > 10000 && uebrig <= static_cast<size_t>(kRechtecke)) break;
        k[bi] = vereint(k[bi], k[bj]);
        da[bj] = 0;
        for (size_t i = 0; i < n; ++i) {
            if (!da[i]) continue;
            if (i == bi || partner[i] == bi || partner[i] == bj) {
                zeile(i);
            } else if (i < bi) {
                const long m = mehr(i, bi);
                if (m < kosten[i] || (m == kosten[i] && bi < partner[i])) {
                    partner[i] = bi;
                    kosten[i] = m;
                }
            }
        }
    }
    size_t w = 0;
    for (size_t i = 0; i < n; ++i)
        if (da[i]) k[w++] = k[i];
    k.resize(w);
}

Weg waehlen(bool moeglich, uint8_t mode, const std::function<void()>& vermessen) {
    bild.antworten.clear();
    bild.teil = false;
    if (!an || !moeglich || bild.kaputt) {
        bild.da = false;
        return bild.zuletzt = Weg::Zeichnen;
    }
    // the chips' upkeep, which their pass does first, may change their stacks
    if (glu::chipDraw) glu::chipDraw(6);
    const bool steht = stand(mode, bild.stand);
    if (steht && bild.da && bild.stand == bild.behalten && gleicheAntworten(bild.behaltene))
        return bild.zuletzt = Weg::Legen;
    bild.rest.clear();
    if (!rest(mode, bild.rest)) return bild.zuletzt = Weg::Zeichnen;
    glGetIntegerv(GL_VIEWPORT, bild.sicht);
    glGetDoublev(GL_PROJECTION_MATRIX, bild.projektion);
    bild.stuecke.clear();
    messen = true;
    vermessen();
    messen = false;
    if (bild.da && bild.rest == bild.restBehalten) {
        std::vector<Kasten>& r = bild.rechtecke;
        geaendert(bild.stueckeBehalten, bild.stuecke, r);
        if (r.empty()) {
            // nothing drawn changed: the picture stands for this state too
            if (steht)
                bild.behalten.swap(bild.stand);  // the next frame measures its own
            else
                bild.behalten.clear();
            return bild.zuletzt = Weg::Legen;
        }
        zusammenfassen(r);
        // rectangles of most of the screen cost their copies on top of a whole frame's drawing
        long summe = 0;
        for (const Kasten& k : r) summe += flaeche(k);
        bild.teil = teilweise && static_cast<double>(summe) <= 0.6 * bild.sicht[2] * bild.sicht[3];
    }
    if (!steht) bild.stand.clear();
    return bild.zuletzt = Weg::Aufnehmen;
}

namespace {

// The box on the screen (x0, y0, x1, y1, the ends excluded) that covers the hull of the points
// in the frame `mv`; the whole view where a point lies at or behind the eye.
Kasten kasten(const double mv[16], const float* px, const float* py, const float* pz, int np) {
    const GLint* v = bild.sicht;
    const int ganz[4] = {v[0], v[1], v[0] + v[2], v[1] + v[3]};
    double lo[2] = {1e30, 1e30}, hi[2] = {-1e30, -1e30};
    const double* p = bild.projektion;
    bool vorn = true;
    for (int i = 0; i < np && vorn; ++i) {
        const double e[4] = {mv[0] * px[i] + mv[4] * py[i] + mv[8] * pz[i] + mv[12],
                             mv[1] * px[i] + mv[5] * py[i] + mv[9] * pz[i] + mv[13],
                             mv[2] * px[i] + mv[6] * py[i] + mv[10] * pz[i] + mv[14],
                             mv[3] * px[i] + mv[7] * py[i] + mv[11] * pz[i] + mv[15]};
        double c[4];
        for (int k = 0; k < 4; ++k) c[k] = p[k] * e[0] + p[4 + k] * e[1] + p[8 + k] * e[2] + p[12 + k] * e[3];
        // a point at or behind the eye has no place on the screen: the piece may be anywhere
        vorn = c[3] > 1e-6;
        if (!vorn) break;
        for (int k = 0; k < 2; ++k) {
            const double f = v[k] + (c[k] / c[3] + 1) / 2 * v[k + 2];
            lo[k] = std::min(lo[k], f);
            hi[k] = std::max(hi[k], f);
        }
    }
    Kasten box{ganz[0], ganz[1], ganz[2], ganz[3]};
    if (vorn && np > 0) {
        // two pixels' margin for the rasteriser's rounding of edges and the rows a line may take
        for (int k = 0; k < 2; ++k) {
            box[k] = std::max(ganz[k], static_cast<int>(std::max(-1e9, std::floor(lo[k]))) - 2);
            box[k + 2] = std::min(ganz[k + 2], static_cast<int>(std::min(1e9, std::ceil(hi[k]))) + 2);
        }
    }
    return box;
}

// The rectangle of a frame drawn in part that its steps draw now (x0, y0, x1, y1).
bool schnittAn = false;
Kasten schnitt{};

}  // namespace

void stueck(const void* schluessel, size_t n, const double mv[16], const float* px, const float* py,
            const float* pz, int np) {
    Stueck s;
    spur::Spur h;
    h.add(schluessel, n);
    s.schluessel = h.h;
    s.box = kasten(mv, px, py, pz, np);
    bild.stuecke.push_back(s);
}

void schneiden(const int* r) {
    schnittAn = r != nullptr;
    if (r) schnitt = {r[0], r[1], r[0] + r[2], r[1] + r[3]};
}

bool schneidet() { return schnittAn; }

bool daneben(const double mv[16], const float* px, const float* py, const float* pz, int np) {
    if (!schnittAn) return false;
    const Kasten b = kasten(mv, px, py, pz, np);
    return b[2] <= schnitt[0] || b[0] >= schnitt[2] || b[3] <= schnitt[1] || b[1] >= schnitt[3];
}

int teil(int r[][4], int n) {
    if (!bild.teil) return 0;
    int k = 0;
    for (const Kasten& w : bild.rechtecke) {
        if (k == n) break;
        r[k][0] = w[0];
        r[k][1] = w[1];
        r[k][2] = w[2] - w[0];
        r[k][3] = w[3] - w[1];
        ++k;
    }
    return k;
}

bool unterlegen() {
    GLint fb = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &fb);
    if (bildpuffer::kopieren(bild.puffer, static_cast<GLuint>(fb), false, 0,
                             GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT))
        return true;
    bild.kaputt = true;
    bild.da = false;
    bild.teil = false;
    return false;
}

Weg auslassen() { return bild.zuletzt = Weg::Zeichnen; }

Weg zuletzt() { return bild.zuletzt; }

void aufnehmen() {
    GLint vp[4], ziel = GL_BACK, fb = 0;
    glGetIntegerv(GL_VIEWPORT, vp);
    glGetIntegerv(GL_DRAW_BUFFER, &ziel);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &fb);
    // a frame drawn in part changed the picture only in its rectangles
    const size_t n = bild.teil ? bild.rechtecke.size() : 1;
    bool ok = bildpuffer::anlegen(bild.puffer, vp, true);
    for (size_t i = 0; i < n && ok; ++i) {
        const int* r = bild.teil ? bild.rechtecke[i].data() : nullptr;
        ok = bildpuffer::kopieren(bild.puffer, static_cast<GLuint>(fb), true, static_cast<GLenum>(ziel),
                                  GL_COLOR_BUFFER_BIT, r) &&
             bildpuffer::kopieren(bild.puffer, static_cast<GLuint>(fb), true, static_cast<GLenum>(ziel),
                                  GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, r) &&
             // Where a context's blit takes the depth as a number on the way, it may come back a
             // unit off in its last bit: the frame goes on with the depth the frames that lay the
             // picture get. On the software renderer both ways are copies of rows.
             bildpuffer::kopieren(bild.puffer, static_cast<GLuint>(fb), false, 0,
                                  GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, r);
    }
    if (!ok) {
        bild.kaputt = true;
        bild.da = false;
        return;
    }
    lesen(bild.zustand);
    bild.behalten.swap(bild.stand);  // the next frame measures its own
    bild.behaltene = bild.antworten;
    bild.restBehalten = bild.rest;
    bild.stueckeBehalten = bild.stuecke;
    bild.da = true;
}

bool legen() {
    GLint fb = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &fb);
    if (!bildpuffer::kopieren(bild.puffer, static_cast<GLuint>(fb), false, 0,
                              GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT)) {
        bild.kaputt = true;
        bild.da = false;
        bild.zuletzt = Weg::Zeichnen;
        return false;
    }
    setzen(bild.zustand);
    return true;
}

void vergessen() {
    bild.da = false;
    bild.behalten.clear();
    bild.stueckeBehalten.clear();
}

void merken(Frage f, int a, int b, uint64_t wert) {
    if (bild.zuletzt != Weg::Legen) bild.antworten.push_back(Antwort{f, a, b, wert});
}

uint64_t antwort(float v) {
    uint32_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

uint64_t antwort(const std::string& text) {
    // FNV-1a
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

}  // namespace szenenbild
