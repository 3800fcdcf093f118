// A picture of the frame's viewport kept in a framebuffer object: its colours, and where asked
// its depth and stencil, copied in and laid back by blits. On the software renderer those are
// copies of memory, as the picture keeps a window's pixel layout and lies upside down.
#pragma once
#include <GL/gl.h>

namespace bildpuffer {

struct Puffer {
    GLuint fbo = 0, farbe = 0, tiefe = 0;
    GLint vp[4] = {};
};

// Makes the picture the size of the viewport `vp`, with a packed depth and stencil where
// `mitTiefe`; true where it is there (kept from the last call where the size is the same).
bool anlegen(Puffer& p, const GLint vp[4], bool mitTiefe);
// The buffers `was` between the viewport and the picture (`insBild`: into it) of the frame's
// framebuffer `fenster`, read from `lesePuffer`; only the rectangle `r` (x0, y0, x1, y1 in the
// window) where one is given. False where the context cannot.
bool kopieren(const Puffer& p, GLuint fenster, bool insBild, GLenum lesePuffer, GLbitfield was,
              const int* r = nullptr);

}  // namespace bildpuffer
