// Mouse and keyboard input as a player's devices give it, sent through the X server's test
// extension: the program reads it from its window like any other, through SDL and the platform's
// key translation, modifier keys and all.
#pragma once
#include "app/gl/programm_gl.h"
#include "app/glapp.h"
#include "platform/sdl/window.h"

namespace xeingabe {

// Moves the pointer to (x, y) of the desktop; false when there is no display.
bool zeigen(int x, int y);
// Presses (unten) or releases the left mouse button where the pointer is.
bool maustaste(bool unten);
// Turns the mouse wheel by `rasten` notches where the pointer is: away from the player for a
// positive count, towards him for a negative one.
bool rad(int rasten);
// Presses or releases the key of an X key name ("Control_L", "a", "BackSpace"); false when the
// keyboard has no such key.
bool taste(const char* name, bool unten);
// Gives the window under the pointer the keyboard focus, as a window manager does on a click:
// under Xvfb there is none.
bool fokus();

// The pointer onto element `e` of dialog `d` until a frame has seen it there; `eingeblendet`:
// until then also `d` is the current dialog and has faded in, so nothing under it takes the
// pointer's input.
inline bool zeigeAuf(glapp::Tglapp& app, int d, int e, bool eingeblendet = false) {
    int l = 0, t = 0, w = 0, h = 0;
    window::getBounds(l, t, w, h);
    const pvlhost::Point p = programm_gl::mitte(app, d, e);
    const auto da = [&] {
        return app.dlg(d).el(e).MouseState == 1 &&
               (!eingeblendet || (app.CurrentDialog == d && app.dlg(d).Fade.State == 0));
    };
    return zeigen(l + p.x, t + p.y) && programm_gl::laufenBis(app, da, 3000);
}

// A click on element `e` of dialog `d`, pressed and released where a frame saw the pointer.
inline bool klicken(glapp::Tglapp& app, int d, int e, bool eingeblendet = false) {
    return zeigeAuf(app, d, e, eingeblendet) && maustaste(true) && maustaste(false);
}

}  // namespace xeingabe
