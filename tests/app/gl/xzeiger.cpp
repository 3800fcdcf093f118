#include "app/gl/xzeiger.h"

// Alone in this file: Xlib's macros (None, Bool, Status) would break the program's headers.
#include <X11/Xlib.h>

namespace xzeiger {

bool warpen(int x, int y) {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return false;
    XWarpPointer(dpy, 0, DefaultRootWindow(dpy), 0, 0, 0, 0, x, y);
    XSync(dpy, False);
    XCloseDisplay(dpy);
    return true;
}

}  // namespace xzeiger
