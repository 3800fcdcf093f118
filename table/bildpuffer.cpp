#include "table/bildpuffer.h"

#include <GL/glext.h>

#include "gui/gltex.h"
#include "platform/sdl/window.h"

namespace bildpuffer {

namespace {

// The framebuffer calls, from the context (none: no picture is kept).
struct Aufrufe {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLISFRAMEBUFFERPROC isFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
    bool geladen = false, da = false;
};
Aufrufe gl;

bool laden() {
    if (gl.geladen) return gl.da;
    gl.geladen = true;
    const auto holen = [](auto& fn, const char* name) { return window::proc(fn, name); };
    gl.da = holen(gl.genFramebuffers, "glGenFramebuffers") &&
            holen(gl.bindFramebuffer, "glBindFramebuffer") && holen(gl.isFramebuffer, "glIsFramebuffer") &&
            holen(gl.framebufferTexture2D, "glFramebufferTexture2D") &&
            holen(gl.checkFramebufferStatus, "glCheckFramebufferStatus") &&
            holen(gl.blitFramebuffer, "glBlitFramebuffer");
    return gl.da;
}

}  // namespace

bool anlegen(Puffer& p, const GLint vp[4], bool mitTiefe) {
    if (!laden()) return false;
    // a new context knows none of the names made in the last one (and may have handed them out)
    if (p.fbo && !gl.isFramebuffer(p.fbo)) p.fbo = 0;
    if (p.fbo && p.vp[2] == vp[2] && p.vp[3] == vp[3]) return true;
    if (!p.fbo) {
        gl.genFramebuffers(1, &p.fbo);
        p.farbe = gltex::freshName();
        p.tiefe = mitTiefe ? gltex::freshName() : 0;
    }
    GLint alt = 0, altTex = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &alt);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &altTex);
    // The colours are kept in a window's pixel layout (blue, green, red, alpha in memory): the
    // context picks a texture's layout after the pixels it is handed, where the internal format
    // leaves it the choice. Between two buffers of one layout a blit is a copy of memory on the
    // software renderer; between two it is a quad drawn through a shader, a screen of fragments
    // at every lay.
    glBindTexture(GL_TEXTURE_2D, p.farbe);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, vp[2], vp[3], 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    if (p.tiefe) {
        glBindTexture(GL_TEXTURE_2D, p.tiefe);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, vp[2], vp[3], 0, GL_DEPTH_STENCIL,
                     GL_UNSIGNED_INT_24_8, nullptr);
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(altTex));
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, p.fbo);
    gl.framebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, p.farbe, 0);
    if (p.tiefe)
        gl.framebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, p.tiefe, 0);
    const bool ok = gl.checkFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(alt));
    for (int i = 0; i < 4; ++i) p.vp[i] = vp[i];
    return ok;
}

// Fails where the context cannot blit between the two, e.g. a window whose depth and stencil
// are not the packed 24 and 8 bits the picture keeps.
// The picture is kept upside down: a window's rows lie top first, and a blit that turns the rows
// over on the way is a plain copy of memory on the software renderer, where one that keeps them
// is a quad drawn through a shader, several milliseconds a buffer at 1024 x 768.
bool kopieren(const Puffer& p, GLuint fenster, bool insBild, GLenum lesePuffer, GLbitfield was,
              const int* r) {
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_PIXEL_MODE_BIT |
                 GL_SCISSOR_BIT);
    GLint lesen = 0, schreiben = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &lesen);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &schreiben);
    while (glGetError() != GL_NO_ERROR) {
    }
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(~0u);
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, insBild ? fenster : p.fbo);
    glReadBuffer(insBild ? lesePuffer : GL_COLOR_ATTACHMENT0);
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, insBild ? p.fbo : fenster);
    const GLint* v = p.vp;
    const GLint ganz[4] = {v[0], v[1], v[0] + v[2], v[1] + v[3]};
    const GLint* w = r ? r : ganz;
    // the same rectangle in the picture, turned over
    const GLint f[4] = {w[0], w[1], w[2], w[3]},
                b[4] = {w[0] - v[0], v[3] - (w[1] - v[1]), w[2] - v[0], v[3] - (w[3] - v[1])};
    const GLint* q = insBild ? f : b;
    const GLint* z = insBild ? b : f;
    gl.blitFramebuffer(q[0], q[1], q[2], q[3], z[0], z[1], z[2], z[3], was, GL_NEAREST);
    const bool ok = glGetError() == GL_NO_ERROR;
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(lesen));
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(schreiben));
    glPopAttrib();
    return ok;
}

}  // namespace bildpuffer
