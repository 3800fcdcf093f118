// Mouse and keyboard input as a player's devices give it, sent through the X server's test
// extension: the program reads it from its window like any other, through SDL and the platform's
// key translation, modifier keys and all.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/gl/programm_gl.h"
#include "app/glapp.h"
#include "platform/image.h"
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

// A click on line `zeile` of list `e` of dialog `d`, in the middle of the line where it shows;
// true once the list has selected it.
inline bool zeileKlicken(glapp::Tglapp& app, int d, int e, int zeile) {
    const pvl::TPVLDialog& g = app.dlg(d);
    const pvl::TPVLElement& liste = g.el(e);
    const double vx = g.X + liste.X + liste.Width / 2.0;
    const double vy = g.Y + liste.Y + 5 + (zeile - 1 - liste.TopIndex + 0.5) * liste.LineHeight;
    int l = 0, t = 0, w = 0, h = 0;
    window::getBounds(l, t, w, h);
    return zeigen(l + static_cast<int>(vx / 807 * app.ViewWidth),
                  t + static_cast<int>(vy / 607 * app.ViewHeight)) &&
           programm_gl::laufenBis(
               app, [&] { return liste.MouseState == 1; }, 3000) &&
           maustaste(true) && maustaste(false) &&
           programm_gl::laufenBis(
               app, [&] { return liste.SelIndex == zeile; }, 3000);
}

// A modal box (a save's confirmation, a refused load) answered as the player answers it, from
// the frames its wait draws: once it has faded in, its title, text and picture are noted, the
// pointer goes onto its OK and the button goes down and up there. A click lost for `grenze`
// frames fails the test.
struct ModaleBox {
    glapp::Tglapp& app;
    int grenze;
    std::function<void()> malen;
    int schritt = 0, frames = 0;
    std::string titel, text;
    image::Image bild;
    ModaleBox(glapp::Tglapp& a, int bilder) : app(a), grenze(bilder), malen(a.Hooks.paintDialogs) {
        app.Hooks.paintDialogs = [this] {
            malen();
            if (!app.InMsgBox || schritt == 2) return;
            const int ok = app.MsgButtons[2];
            if (++frames == grenze) {
                ADD_FAILURE() << "the click on the message box's OK was lost";
                app.CreateClickEvent(app.MsgDialog, ok);
                schritt = 2;
            } else if (schritt == 0 && app.dlg(app.MsgDialog).Fade.State == 0) {
                titel = app.GetCaption(app.MsgDialog, 1, false);
                text = app.GetCaption(app.MsgDialog, app.MsgText, false);
                bild = programm_gl::bild();
                int l = 0, t = 0, w = 0, h = 0;
                window::getBounds(l, t, w, h);
                const pvlhost::Point p = programm_gl::mitte(app, app.MsgDialog, ok);
                zeigen(l + p.x, t + p.y);
                schritt = 1;
            } else if (schritt == 1 && app.dlg(app.MsgDialog).el(ok).MouseState == 1) {
                maustaste(true);
                maustaste(false);
                schritt = 2;
            }
        };
    }
    ~ModaleBox() { app.Hooks.paintDialogs = malen; }
    ModaleBox(const ModaleBox&) = delete;
    ModaleBox& operator=(const ModaleBox&) = delete;
    // Until the box has been answered and is gone.
    bool beantwortet() {
        return programm_gl::laufenBis(app, [&] { return schritt == 2 && !app.InMsgBox; }, grenze);
    }
};

}  // namespace xeingabe
