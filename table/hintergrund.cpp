#include "table/hintergrund.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>
#include <vector>

#include "core/cg.h"
#include "core/envparam.h"
#include "gui/glstate.h"
#include "gui/gltex.h"
#include "table/bildpuffer.h"
#include "table/kamera.h"
#include "table/render.h"
#include "table/tischteile.h"

namespace hintergrund {

namespace {

// Everything the room and the table are drawn from, as bytes.
struct Schluessel {
    std::vector<uint8_t> b;
    template <class T>
    void add(const T& v) {
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        b.insert(b.end(), p, p + sizeof(T));
    }
};

struct Bild {
    bildpuffer::Puffer puffer;
    bool da = false;
    GLint vp[4] = {};
    std::vector<uint8_t> schluessel;  // what the kept picture was drawn from
    std::vector<uint8_t> letzter;     // what the last frame was drawn from
    Weg zuletzt = Weg::Zeichnen;
};
Bild bild;

// The context's major version: a picture the size of the viewport needs textures of any size
// (2.0), the framebuffer objects whose binding the key holds came with 3.0.
int glMajor() {
    static int major = -1;
    if (major < 0) {
        const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        if (!v || std::sscanf(v, "%d", &major) != 1) major = 0;
    }
    return major;
}

bool schluessel(const double pr[16], Schluessel& k, GLint vp[4]) {
    GLint modus = 0, groesste = 0;
    glGetIntegerv(GL_RENDER_MODE, &modus);
    glGetIntegerv(GL_VIEWPORT, vp);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &groesste);
    if (modus != GL_RENDER || glIsEnabled(GL_SCISSOR_TEST) || vp[0] < 0 || vp[1] < 0 || vp[2] <= 0 ||
        vp[3] <= 0 || vp[2] > groesste || vp[3] > groesste)
        return false;
    GLfloat klar[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, klar);
    GLint ziel[2] = {};
    glGetIntegerv(GL_DRAW_BUFFER, &ziel[0]);
    if (glMajor() >= 3) glGetIntegerv(0x8CA6, &ziel[1]);  // GL_FRAMEBUFFER_BINDING
    for (int i = 0; i < 16; ++i) k.add(pr[i]);
    for (int i = 0; i < 4; ++i) k.add(vp[i]);
    k.add(klar);
    k.add(ziel);
    // what the frame leaves on for the room and the table (they set the rest themselves)
    const GLenum an[] = {GL_FOG, GL_LIGHT0, GL_LIGHT1, GL_COLOR_MATERIAL};
    for (GLenum e : an) k.add(glIsEnabled(e));
    k.add(gltex::stand());
    k.add(glu::kameraModus);
    k.add(glu::kameraWinkel);
    k.add(glu::tex);
    k.add(glu::renderOptions);
    k.add(glu::lightMapOnePass);
    k.add(cg.spielId);
    const auto& e = envParam;
    const int32_t werte[] = {e.umgebung, e.rund,    e.reflection, e.ref_weg, e.tbreite,
                             e.thoehe,   e.kbreite, e.bbreite,    e.bhoehe,  e.wbreite,
                             e.whoehe,   e.wlight,  e.blight,     e.gray,    e.transparenz};
    k.add(werte);
    const auto& g = glstate::gl();
    k.add(g.AspectFlags);
    k.add(g.ViewWidth);
    k.add(g.ViewHeight);
    k.add(g.NoLighting);
    k.add(g.NoBlend);
    return true;
}

Weg weg(const double pr[16]) {
    Schluessel k;
    GLint vp[4];
    if (glMajor() < 2 || !schluessel(pr, k, vp)) return Weg::Zeichnen;
    if (bild.da && k.b == bild.schluessel) return Weg::Legen;
    if (k.b == bild.letzter) {
        bild.schluessel = k.b;
        for (int i = 0; i < 4; ++i) bild.vp[i] = vp[i];
        return Weg::Aufnehmen;
    }
    bild.letzter = std::move(k.b);
    return Weg::Zeichnen;
}

}  // namespace

Weg waehlen(const double pr[16], bool moeglich) {
    bild.zuletzt = moeglich ? weg(pr) : Weg::Zeichnen;
    return bild.zuletzt;
}

bool wieZuletzt(const double pr[16]) {
    Schluessel k;
    GLint vp[4];
    bild.zuletzt = Weg::Zeichnen;
    if (!schluessel(pr, k, vp)) {
        bild.letzter.clear();
        return false;
    }
    const bool gleich = k.b == bild.letzter;
    // (assigned, not replaced: the key is kept from frame to frame)
    bild.letzter = k.b;
    return gleich;
}

Weg zuletzt() { return bild.zuletzt; }

void aufnehmen() {
    // read from where the frame draws
    GLint ziel = GL_BACK, fb = 0;
    glGetIntegerv(GL_DRAW_BUFFER, &ziel);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &fb);
    // a copy the context could not hold leaves the frames drawing the room themselves
    bild.da = bildpuffer::anlegen(bild.puffer, bild.vp, false) &&
              bildpuffer::kopieren(bild.puffer, static_cast<GLuint>(fb), true, static_cast<GLenum>(ziel),
                                   GL_COLOR_BUFFER_BIT);
}

void legen() {
    GLint fb = 0, schere[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &fb);
    // a frame drawn in part lays it only inside the rectangle it draws
    const bool teil = glIsEnabled(GL_SCISSOR_TEST);
    if (teil) glGetIntegerv(GL_SCISSOR_BOX, schere);
    const int r[4] = {schere[0], schere[1], schere[0] + schere[2], schere[1] + schere[3]};
    if (!bildpuffer::kopieren(bild.puffer, static_cast<GLuint>(fb), false, 0, GL_COLOR_BUFFER_BIT,
                              teil ? r : nullptr))
        vergessen();
}

void vergessen() {
    bild.da = false;
    bild.schluessel.clear();
    bild.letzter.clear();
}

}  // namespace hintergrund
