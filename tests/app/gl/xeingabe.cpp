#include "app/gl/xeingabe.h"

// Alone in this file: Xlib's macros (None, Bool, Status) would break the program's headers.
#include <X11/Xlib.h>

// The XTest extension's input, declared here: its header is not always installed, its library is.
extern "C" {
int XTestFakeMotionEvent(Display* dpy, int screen, int x, int y, unsigned long delay);
int XTestFakeButtonEvent(Display* dpy, unsigned int button, int press, unsigned long delay);
int XTestFakeKeyEvent(Display* dpy, unsigned int keycode, int press, unsigned long delay);
}

namespace xeingabe {

namespace {

template <class F>
bool mitDisplay(F f) {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return false;
    const bool ok = f(dpy);
    XSync(dpy, False);
    XCloseDisplay(dpy);
    return ok;
}

}  // namespace

bool zeigen(int x, int y) {
    return mitDisplay([&](Display* dpy) { return XTestFakeMotionEvent(dpy, -1, x, y, 0) != 0; });
}

bool maustaste(bool unten) {
    return mitDisplay([&](Display* dpy) { return XTestFakeButtonEvent(dpy, 1, unten ? 1 : 0, 0) != 0; });
}

bool rad(int rasten) {
    // The X server gives each notch as a press and release of button 4 (away) or 5 (towards).
    return mitDisplay([&](Display* dpy) {
        const unsigned knopf = rasten > 0 ? 4 : 5;
        bool ok = true;
        for (int i = 0; i < (rasten > 0 ? rasten : -rasten); ++i)
            ok = ok && XTestFakeButtonEvent(dpy, knopf, 1, 0) != 0 &&
                 XTestFakeButtonEvent(dpy, knopf, 0, 0) != 0;
        return ok;
    });
}

bool taste(const char* name, bool unten) {
    return mitDisplay([&](Display* dpy) {
        const KeySym sym = XStringToKeysym(name);
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy, sym);
        return code != 0 && XTestFakeKeyEvent(dpy, code, unten ? 1 : 0, 0) != 0;
    });
}

bool fokus() {
    return mitDisplay([](Display* dpy) {
        Window root = 0, kind = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned int maske = 0;
        if (!XQueryPointer(dpy, DefaultRootWindow(dpy), &root, &kind, &rx, &ry, &wx, &wy, &maske) || !kind)
            return false;
        XSetInputFocus(dpy, kind, RevertToParent, CurrentTime);
        return true;
    });
}

}  // namespace xeingabe
