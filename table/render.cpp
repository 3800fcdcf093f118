#include "table/render.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstdio>

#include "core/cg.h"
#include "core/envparam.h"
#include "core/gtool.h"
#include "gui/glstate.h"
#include "gui/gltext.h"
#include "table/flaechen.h"
#include "table/glu.h"
#include "table/hintergrund.h"
#include "table/kamera.h"
#include "table/kartenmesh.h"
#include "table/overlays.h"
#include "table/renderstapel.h"
#include "table/szenenbild.h"
#include "table/tischteile.h"

namespace glu {

uint8_t renderPass = 0;
uint8_t shadowFrontPass = 0;
uint8_t coarseCards = 0;
RenderOptions renderOptions;
TableTextures tex;
std::function<void(const std::string&)> renderLog = [](const std::string& s) {
    std::fprintf(stderr, "%s\n", s.c_str());
};
void (*chipDraw)(uint8_t pass) = nullptr;

int FramePlan::scenes() const {
    int k = 0;
    for (int i = 0; i < n; ++i) k += s[i].step == Step::Scene;
    return k;
}

bool mirrorflag() { return envParam.spiegelErlaubt != 0; }

FramePlan frameplan(uint8_t mode, bool mirrorFlag, int reflectionValue, bool noEffects) {
    FramePlan p;
    const auto add = [&](Step st, uint8_t layer = 0, uint8_t kind = 0, bool mask = false) {
        p.s[p.n++] = FrameStep{st, layer, kind, mask};
    };
    const auto scene = [&](uint8_t layer, uint8_t kind, bool mask = false) {
        add(Step::Scene, layer, kind, mask);
    };
    if (mode == 1) {
        scene(2, 7);
        return p;
    }
    bool r = false, s = false;
    if (mode == 2) s = true;
    if (mode == 3) r = mirrorFlag;
    if (mode == 4) {
        s = true;
        r = mirrorFlag;
    }
    if (noEffects) r = s = false;
    if (reflectionValue == 0) r = false;
    p.reflection = r;
    p.shadows = s;

    add(Step::TableDepthFirst);
    add(Step::CardDepthFirst);
    add(Step::DepthMaskOff);
    scene(0, 0);
    scene(0, 1);
    add(Step::DepthMaskOn);
    if (r) {
        add(Step::DepthMaskOff);
        scene(1, 0);
        scene(1, 1);
        add(Step::DepthMaskOn);
        add(Step::TableDepthClear);
        add(Step::BeginMirrorMask);
        scene(1, 7, true);
        add(Step::BeginDrawMirror);
        scene(3, 4);
        scene(2, 4);
        add(Step::EndMirror);
        add(Step::ColorMaskOff);
        scene(1, 6);
        add(Step::ColorMaskOn);
    } else {
        scene(1, 0);
        scene(1, 1);
    }
    scene(2, 2);
    scene(3, 2);
    if (s) {
        add(Step::BeginShadowVolume);
        scene(4, 2);
        add(Step::ShadowBackFaces);
        scene(4, 2);
        add(Step::BeginShadowDarken);
        add(Step::DepthTestOff);
        scene(5, 2);
        add(Step::DepthTestOn);
        add(Step::EndShadow);
    }
    add(Step::DepthLequal);
    scene(7, 2);
    return p;
}

void enablegl(unsigned cap) {
    const auto& o = renderOptions;
    const bool off = (cap == GL_LIGHTING && (o.NoLighting || glstate::gl().NoLighting)) ||
                     (cap == GL_BLEND && (o.NoBlend || glstate::gl().NoBlend)) ||
                     (cap == GL_TEXTURE_2D && o.NoTextures);
    if (off)
        glDisable(cap);
    else
        glEnable(cap);
}

void clearcolor(int grey) {
    const float g = grey / 99.0f;
    glClearColor(g, g, g, 0);
}

void beginmirrormask(bool leer) {
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    if (!leer) glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 0, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
}

void begindrawmirror() {
    glPopAttrib();
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 0, 255);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CLIP_PLANE0);
}

void endmirror() {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CLIP_PLANE0);
}

double shadowPlane[4] = {};
bool shadowPlaneSet = false;
double tableFrame[16] = {};

namespace {

// The table's frame is the card mirror's frame: its top is z = 0.
void tableplane() {
    glPushMatrix();
    setcamera();
    glTranslatef(0, 0.12f, 0);
    glRotatef(-55, 1, 0, 0);
    glTranslatef(0, 2.4f, 0.2f);
    glTranslatef(-1.62f, 3.15f, -2.57f);
    double* t = tableFrame;
    double inv[9];
    glGetDoublev(GL_MODELVIEW_MATRIX, t);
    glPopMatrix();
    shadowPlaneSet = invertmatrix3(t, inv);
    if (!shadowPlaneSet) return;
    // the third row of the frame's inverse gives a point's height over the top
    for (int c = 0; c < 3; ++c) shadowPlane[c] = inv[c * 3 + 2];
    shadowPlane[3] = -(shadowPlane[0] * t[12] + shadowPlane[1] * t[13] + shadowPlane[2] * t[14]);
}

}  // namespace

void beginshadowvolume() {
    tableplane();
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
    glDepthMask(GL_FALSE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glClear(GL_STENCIL_BUFFER_BIT);
    glFrontFace(GL_CW);
    enablegl(GL_CULL_FACE);
    enablegl(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 0, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    shadowFrontPass = 1;
}

void shadowbackfaces() {
    glStencilFunc(GL_ALWAYS, 0, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    shadowFrontPass = 0;
}

void beginshadowdarken() {
    glPopAttrib();
    glDepthFunc(GL_EQUAL);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 0, 255);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_LIGHT0);
}

void endshadow() {
    enablegl(GL_LIGHT0);
    glDisable(GL_STENCIL_TEST);
}

namespace {

// The rectangle of the plane z = 0 of the current frame that the view sees, grown to hold
// [x0, x1] x [y0, y1]: the corners of the viewport are cast onto the plane. The screen quad is
// meant to fill the screen, and its design sizes fall short on wide and free shapes with our
// camera.
void coverView(float& x0, float& x1, float& y0, float& y1) {
    GLdouble model[16], proj[16];
    GLint view[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, proj);
    glGetIntegerv(GL_VIEWPORT, view);
    float lo[2] = {std::min(x0, x1), std::min(y0, y1)}, hi[2] = {std::max(x0, x1), std::max(y0, y1)};
    for (int corner = 0; corner < 4; ++corner) {
        const double wx = view[0] + (corner & 1 ? view[2] : 0), wy = view[1] + (corner & 2 ? view[3] : 0);
        GLdouble n[3], f[3];
        if (!gluUnProject(wx, wy, 0.0, model, proj, view, &n[0], &n[1], &n[2]) ||
            !gluUnProject(wx, wy, 1.0, model, proj, view, &f[0], &f[1], &f[2]) || n[2] == f[2])
            return;  // a frame the view cannot see into: keep the design sizes
        const double t = n[2] / (n[2] - f[2]);
        if (t < 0) return;  // the plane lies behind the viewer along this corner
        for (int k = 0; k < 2; ++k) {
            // A sliver beyond the corner, so rounding never leaves the edge pixels out.
            const auto v = static_cast<float>(n[k] + t * (f[k] - n[k]));
            lo[k] = std::min(lo[k], v - 0.01f);
            hi[k] = std::max(hi[k], v + 0.01f);
        }
    }
    // The quad keeps its orientation (its height is negative in its frame).
    const bool xUp = x0 <= x1, yUp = y0 <= y1;
    x0 = xUp ? lo[0] : hi[0];
    x1 = xUp ? hi[0] : lo[0];
    y0 = yUp ? lo[1] : hi[1];
    y1 = yUp ? hi[1] : lo[1];
}

void backdropQuad(float left, float bottom, float width, float height, uint8_t kind, float shadowAlpha) {
    if (kind == 0) {
        glDisable(GL_LIGHTING);
        enablegl(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, tex.backdrop);
        glColor4f(1, 1, 1, 1);
    } else {
        enablegl(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
        glColor4f(0, 0, 0, shadowAlpha);
    }
    // the quad's height is negative in its frame, so it winds the other way: draw either side
    const GLboolean culling = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_CULL_FACE);
    float x0 = left, x1 = left + width, y0 = bottom, y1 = bottom + height;
    coverView(x0, x1, y0, y1);
    glBegin(GL_TRIANGLE_FAN);
    glTexCoord2f(0.5f, 0.5f);
    glVertex3f((x0 + x1) / 2, (y0 + y1) / 2, 0);
    glTexCoord2f(0, 0);
    glVertex3f(x0, y0, 0);
    glTexCoord2f(1, 0);
    glVertex3f(x1, y0, 0);
    glTexCoord2f(1, 1);
    glVertex3f(x1, y1, 0);
    glTexCoord2f(0, 1);
    glVertex3f(x0, y1, 0);
    glTexCoord2f(0, 0);
    glVertex3f(x0, y0, 0);
    glEnd();
    if (culling) glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    enablegl(GL_LIGHTING);
}

void backdropFrame() {
    glTranslatef(-0.44f, -3.6f, -2.6f);
    glTranslatef(0, 2.4f, 0.2f);
    glTranslatef(-1.62f, 3.15f, -2.57f);
}

}  // namespace

void drawbackdrop(uint8_t kind) {
    setcamera();
    backdropFrame();
    float width = 0.908f * 4.62f;
    const float height = 1.2f * -3.625f;
    float left = -0.006f * 4.62f;
    width *= glstate::linRatMultiplication(1.0f, 1.3f, 1.35f);
    left += glstate::linRatMultiplication(0, 0.12f, 0.126f) * width;
    backdropQuad(left, 0.02f, width, height, kind, envParam.gray / 99.0f);
}

void drawbackdropflat(uint8_t kind) {
    glLoadIdentity();
    backdropFrame();
    float width = 1.4f * 4.62f;
    const float height = 1.8f * -3.625f;
    float left = -0.2f * width;
    float bottom = 0.02f - 0.2f * height;
    const auto& f = glstate::gl().AspectFlags;
    if (f[1] || f[2] || f[4]) {
        width *= 2;
        left -= 0.36f * width;
        bottom -= 0.1f * height;
    }
    backdropQuad(left, bottom, width, height, kind,
                 renderOptions.SoftShadows ? 0.05f : envParam.gray / 99.0f);
}

namespace {

bool chipGame() { return cg.spielId == 8 || cg.spielId == 9; }

// While the warm-up draws (see warmup): no seat overlays, and a face and a back in place of the
// stacks' cards.
bool warming = false;

void warmupcards() {
    if (!warming) return;
    CardArgs a;
    a.texture = tex.face[1][1];
    drawcard(a);
    a.backSide = true;
    a.texture = tex.back;
    drawcard(a);
}

// The cards' depth before the room and the table (see laycarddepth); the warm-up lays its face
// and back instead.
void laycards() {
    if (!warming) {
        laycarddepth();
        return;
    }
    const uint8_t pass = renderPass;
    renderPass = 1;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    warmupcards();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    renderPass = pass;
}

void drawchips() {
    if (chipDraw && (renderPass == 0 || renderPass == 1 || renderPass == 2 || renderPass == 3))
        chipDraw(renderPass);
}

}  // namespace

void drawscene(uint8_t layer, uint8_t kind, bool maskOnly, bool test) {
    const auto& o = renderOptions;
    if (test) {
        setcamera();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        std::string rest;
        gltext::bprintit("1234567890", 0, 1.0f, 10, 10, 0, 0, 0, 1.0f, 0, 0, "", rest);
        return;
    }
    switch (layer) {
        case 3:
            if (!chipGame()) return;
            if (kind == 2) renderPass = 0;
            if (kind == 4) renderPass = 3;
            drawchips();
            return;
        case 7: {
            if (warming) return;
            renderPass = 5;
            if (kind == 4) renderPass = 3;
            if (renderPass == 5) clearseatareas();
            const int seats = anzSitze;
            const bool obenauf = markersontop(cg.spielId);
            for (int seat = 1; seat <= seats && seat <= 10; ++seat) {
                if (!obenauf) drawseatmarkers(seat, 0);
                gtool::sitzNameZeigen(seat);
                drawseatbubble(seat);
                if (obenauf) drawseatmarkers(seat, 0);
            }
            glEnable(GL_DEPTH_TEST);
            return;
        }
        case 5: {
            // The soft shadow is drawn into an auxiliary buffer and blurred; our GL has no
            // such buffer, so the hard shadow is drawn instead (said once in the log).
            static bool softLogged = false;
            if (o.gameOnTable && o.SoftShadows && !softLogged) {
                softLogged = true;
                renderLog("Soft shadows off: no auxiliary buffer, hard shadows drawn");
            }
            drawbackdrop(kind);
            return;
        }
        case 2:
            if (kind == 4) {
                coarseCards = o.LowDetailShadows;
                renderPass = 3;
            } else if (kind == 2) {
                coarseCards = 0;
                renderPass = 0;
            } else if (kind == 6 || kind == 7) {
                coarseCards = 1;
                renderPass = 1;
            } else {
                return;
            }
            drawstacks(0);
            warmupcards();
            // Chips carry pick names too: in the pick pass they are drawn with the stacks.
            if (pickingFlag && chipGame()) drawchips();
            return;
        case 4:
            coarseCards = o.LowDetailShadows;
            renderPass = 2;
            drawstacks(0);
            warmupcards();
            if (chipGame()) drawchips();
            return;
        case 0:
        case 1:
            drawroomandtable(layer, kind, maskOnly);
            return;
        default:
            return;
    }
}

namespace {

// The table shapes whose mask pass covers just what their base pass covers: the rectangle, the
// round and the oval table.
bool simpletable() { return envParam.rund >= 0 && envParam.rund <= 2; }

// The table's depth, laid before the room when the table hides what lies under it: the room's
// pixels there fail the depth test instead of being textured and then overdrawn. With the room
// and the table laid as a kept picture a see-through table lays it too, in place of its own
// pass; its edge goes with the top, as that pass lays the edge's depth as well.
bool laytabledepth(bool seeThrough) {
    if (!simpletable() || (envParam.transparenz != 0 && !seeThrough)) return false;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    drawroomandtable(1, 6, false, true);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    return true;
}

// The cards and chips each of their passes of the frame would draw, measured instead of drawn
// (see szenenbild::stueck), with the table's plane their shadows end on.
void measurecards(const FramePlan& p) {
    tableplane();
    const uint8_t pass = renderPass, coarse = coarseCards;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const auto measure = [](uint8_t rp, uint8_t c) {
        renderPass = rp;
        coarseCards = c;
        drawstacks(0);
        if (chipGame()) drawchips();
    };
    measure(0, 0);
    if (p.shadows) measure(2, renderOptions.LowDetailShadows);
    if (p.reflection) measure(3, renderOptions.LowDetailShadows);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    renderPass = pass;
    coarseCards = coarse;
}

// The kept room and table, and the state their own passes leave behind.
void laybackground() {
    hintergrund::legen();
    setcamera();
    glColor4f(1, 1, 1, 1);
    glDisable(GL_BLEND);
    enablegl(GL_LIGHTING);
    enablegl(GL_DEPTH_TEST);
}

}  // namespace

void drawwithreflection(uint8_t mode, bool test) {
    clearscreenareas();
    double pr[16];
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    frameprojection(pr);
    bool tableDepth = false;
    const FramePlan p = frameplan(mode, mirrorflag(), envParam.reflection, renderOptions.NoEffects != 0);
    // The room and the table as a kept picture, where the depth they leave can be had without
    // them: none in the mirror's frames (it is cleared before the mirror), else the table top's.
    using hintergrund::Weg;
    const bool bilder = !test && !warming && mode != 1;
    const bool keep = bilder && (p.reflection || simpletable());
    const Weg weg = hintergrund::waehlen(pr, keep);
    // The whole scene as a kept picture while the view stands still and nothing on the table
    // moves: the overlays from the depth test on are drawn over it. A room that cannot be kept
    // (a shaped table without the mirror) is drawn in every frame the scene is drawn, in part
    // too; the scene's picture holds while all it is drawn from stands as in the last frame.
    // The frame that keeps the room keeps the scene as well: the room stood since the frame
    // before, and the picture of it the next frames lay is this frame's. Frames that keep no
    // picture (the pick, the warm-up, a test frame) leave the scene's be.
    const bool raumSteht =
        weg == Weg::Legen || weg == Weg::Aufnehmen || (bilder && !keep && hintergrund::wieZuletzt(pr));
    // (that frame draws the room whole, as its picture is read from the screen: so the scene too)
    if (weg == Weg::Aufnehmen) szenenbild::vergessen();
    const Weg szene =
        bilder ? szenenbild::waehlen(raumSteht, mode, [&] { measurecards(p); }) : szenenbild::auslassen();
    bool gelegt = szene == Weg::Legen && szenenbild::legen();
    // Where only cards changed, the kept scene is laid and the frame drawn over it where they
    // were and are, from those rectangles cleared as the frame began: every step works pixel by
    // pixel, so there it gives the frame drawn in full, and nothing that moved reaches beyond.
    int r[4][4];
    const int teile = szene == Weg::Aufnehmen ? szenenbild::teil(r, 4) : 0;
    const bool teil = teile > 0 && szenenbild::unterlegen();
    const auto step = [&](const FrameStep& f) {
        switch (f.step) {
            case Step::Scene:
                if (weg == Weg::Legen && f.layer <= 1 && (f.kind == 0 || f.kind == 1)) {
                    if (f.layer == 0 && f.kind == 0) laybackground();
                    break;
                }
                drawscene(f.layer, f.kind, f.maskOnly, test);
                if (weg == Weg::Aufnehmen && f.layer == 1 && f.kind == 1) hintergrund::aufnehmen();
                break;
            case Step::DepthMaskOff:
                glDepthMask(GL_FALSE);
                break;
            case Step::DepthMaskOn:
                glDepthMask(GL_TRUE);
                break;
            case Step::ColorMaskOff:
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                break;
            case Step::ColorMaskOn:
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                break;
            case Step::BeginMirrorMask:
                beginmirrormask(teil);
                break;
            case Step::BeginDrawMirror:
                begindrawmirror();
                break;
            case Step::EndMirror:
                endmirror();
                break;
            case Step::BeginShadowVolume:
                beginshadowvolume();
                break;
            case Step::ShadowBackFaces:
                shadowbackfaces();
                break;
            case Step::BeginShadowDarken:
                beginshadowdarken();
                break;
            case Step::DepthTestOff:
                glDisable(GL_DEPTH_TEST);
                break;
            case Step::DepthTestOn:
                glEnable(GL_DEPTH_TEST);
                break;
            case Step::EndShadow:
                endshadow();
                break;
            case Step::DepthLequal:
                glDepthFunc(GL_LEQUAL);
                break;
            case Step::TableDepthFirst:
                // A picture to keep is drawn onto the empty depth; a laid one needs the table's
                // depth only where no mirror clears it again.
                if (weg == Weg::Aufnehmen || (weg == Weg::Legen && p.reflection)) break;
                tableDepth = !test && laytabledepth(weg == Weg::Legen);
                break;
            case Step::TableDepthClear:
                // The stencil goes with it, as the mirror's mask clears it next anyway: on a
                // packed depth and stencil buffer a clear of both is a plain fill, one that keeps
                // the stencil has to read and mask every pixel.
                if (tableDepth) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
                break;
            case Step::CardDepthFirst:
                if (tableDepth) laycards();
                break;
        }
    };
    const auto schritte = [&](int von, int bis) {
        for (int i = von; i < bis; ++i) {
            const FrameStep& f = p.s[i];
            if (f.step == Step::DepthLequal) {
                if (teil) glDisable(GL_SCISSOR_TEST);
                if (szene == Weg::Aufnehmen) szenenbild::aufnehmen();
                gelegt = false;
            }
            if (!gelegt) step(f);
        }
    };
    int start = 0;
    if (teil) {
        while (start < p.n && p.s[start].step != Step::DepthLequal) ++start;
        for (int k = 0; k < teile; ++k) {
            // each rectangle's pass starts from the state the frame started with; the last one's
            // state is the frame's
            const bool letzte = k + 1 == teile;
            const uint8_t pass = renderPass, coarse = coarseCards, front = shadowFrontPass;
            const float sign = mirrorSign;
            if (!letzte) {
                glPushAttrib(GL_ALL_ATTRIB_BITS);
                glMatrixMode(GL_PROJECTION);
                glPushMatrix();
                glMatrixMode(GL_MODELVIEW);
                glPushMatrix();
            }
            glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glDepthMask(GL_TRUE);
            glStencilMask(~0u);
            glEnable(GL_SCISSOR_TEST);
            glScissor(r[k][0], r[k][1], r[k][2], r[k][3]);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            glPopAttrib();
            glEnable(GL_SCISSOR_TEST);
            szenenbild::schneiden(r[k]);
            schritte(0, start);
            szenenbild::schneiden(nullptr);
            if (!letzte) {
                glMatrixMode(GL_PROJECTION);
                glPopMatrix();
                glMatrixMode(GL_MODELVIEW);
                glPopMatrix();
                glPopAttrib();
                renderPass = pass;
                coarseCards = coarse;
                shadowFrontPass = front;
                mirrorSign = sign;
            }
        }
    }
    schritte(start, p.n);
    frameprojection(nullptr);
}

uint8_t framemode(bool shadows, bool reflection) {
    return shadows && reflection ? 4 : reflection ? 3 : shadows ? 2 : 0;
}

void warmup(uint8_t mode) {
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp[0], vp[1], 1, 1);
    warming = true;
    drawwithreflection(mode, false);
    warming = false;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace glu
