// The whole program under Xvfb: it starts (first-start test skipped by the preset "2"), reaches
// the main menu over the flying cards, ends with status 0 on a close request, and logs every
// shut-down step with its "OK"; a second start does the same with the saved states. The program
// runs on its own clock, so every wait here is bounded by the frames its window shows, as the X
// server's damage reports count them, never by the time it takes.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/programmordner.h"
#include "platform/fileio.h"
#include "platform/image.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// The XTest extension's input and the Damage extension's reports, declared here: their headers
// are not always installed, their libraries are.
extern "C" {
int XTestFakeMotionEvent(Display* dpy, int screen, int x, int y, unsigned long delay);
int XTestFakeButtonEvent(Display* dpy, unsigned int button, int press, unsigned long delay);
Bool XDamageQueryExtension(Display* dpy, int* eventBase, int* errorBase);
XID XDamageCreate(Display* dpy, Drawable drawable, int level);
void XDamageSubtract(Display* dpy, XID damage, XID repair, XID parts);
void XDamageDestroy(Display* dpy, XID damage);
}

namespace fs = std::filesystem;

namespace {

// The process that owns a window, as the window says (0 when it does not).
long besitzer(Display* dpy, Window w) {
    const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", True);
    if (pidAtom == 0) return 0;
    Atom typ = 0;
    int format = 0;
    unsigned long n = 0, rest = 0;
    unsigned char* daten = nullptr;
    long pid = 0;
    if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &typ, &format, &n, &rest, &daten) ==
            Success &&
        daten && n == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(daten));
    if (daten) XFree(daten);
    return pid;
}

// The program's window: other tests draw windows of the same name on the same display, so the
// window must belong to the process this test started.
Window suchen(Display* dpy, Window w, pid_t pid) {
    char* name = nullptr;
    if (XFetchName(dpy, w, &name) && name) {
        const bool treffer = std::string(name) == "Kartenspiele" && besitzer(dpy, w) == pid;
        XFree(name);
        XWindowAttributes a;
        if (treffer && XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable) return w;
    }
    Window root = 0, parent = 0, *kinder = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &kinder, &n)) return 0;
    Window r = 0;
    for (unsigned i = 0; i < n && !r; ++i) r = suchen(dpy, kinder[i], pid);
    if (kinder) XFree(kinder);
    return r;
}

// Xlib's default handler ends the process on any error, e.g. a window that changes while it is
// read: here an error only spoils that one picture.
int xFehler(Display*, XErrorEvent*) { return 0; }

// Where the program's window lies on the root window; false when it is not wholly on screen.
bool lage(Display* dpy, pid_t pid, int& rx, int& ry, XWindowAttributes& a) {
    const Window root = DefaultRootWindow(dpy);
    const Window w = suchen(dpy, root, pid);
    if (!w) return false;
    if (!XGetWindowAttributes(dpy, w, &a) || a.width <= 0 || a.height <= 0) return false;
    Window kind = 0;
    if (!XTranslateCoordinates(dpy, w, root, 0, 0, &rx, &ry, &kind)) return false;
    XWindowAttributes r;
    XGetWindowAttributes(dpy, root, &r);
    return rx >= 0 && ry >= 0 && rx + a.width <= r.width && ry + a.height <= r.height;
}

// The program's window as a picture (rows bottom-up, RGB), empty when there is none. It is read
// from the root window, which is always viewable.
image::Image bild(Display* dpy, pid_t pid) {
    image::Image img;
    int rx = 0, ry = 0;
    XWindowAttributes a;
    if (!lage(dpy, pid, rx, ry, a)) return img;
    const Window root = DefaultRootWindow(dpy);
    XImage* x = XGetImage(dpy, root, rx, ry, a.width, a.height, AllPlanes, ZPixmap);
    XSync(dpy, False);
    if (!x) return img;
    img.width = a.width;
    img.height = a.height;
    img.channels = 3;
    img.pixels.resize(static_cast<size_t>(a.width) * a.height * 3);
    // The server's usual 32-bit pixels are read from the rows as they lie; a picture is taken at
    // every frame while the test waits, and asking Xlib for each pixel took most of its time.
    const bool direkt = x->bits_per_pixel == 32 && x->byte_order == LSBFirst && x->red_mask == 0xFF0000 &&
                        x->green_mask == 0xFF00 && x->blue_mask == 0xFF;
    for (int y = 0; y < a.height; ++y) {
        const auto* zeile =
            reinterpret_cast<const uint8_t*>(x->data) + static_cast<size_t>(y) * x->bytes_per_line;
        for (int xx = 0; xx < a.width; ++xx) {
            uint8_t* d = img.at(xx, a.height - 1 - y);
            if (direkt) {
                const uint8_t* q = zeile + 4 * xx;  // blue, green, red, unused
                d[0] = q[2];
                d[1] = q[1];
                d[2] = q[0];
                continue;
            }
            const unsigned long p = XGetPixel(x, xx, y);
            d[0] = static_cast<uint8_t>((p >> 16) & 0xFF);
            d[1] = static_cast<uint8_t>((p >> 8) & 0xFF);
            d[2] = static_cast<uint8_t>(p & 0xFF);
        }
    }
    XDestroyImage(x);
    return img;
}

// The frames the program's window shows: each report of the Damage extension's non-empty level is
// drawing on the window since the last one was taken back, so the count never runs ahead of the
// frames however slowly this test looks.
class Bilder {
public:
    Bilder(Display* dpy, Window w) : dpy_(dpy) {
        int fehler = 0;
        // level 3: one report while the window holds drawing not yet taken back
        if (XDamageQueryExtension(dpy, &basis_, &fehler)) damage_ = XDamageCreate(dpy, w, 3);
        XSync(dpy, False);
    }
    ~Bilder() {
        if (damage_) XDamageDestroy(dpy_, damage_);
        XSync(dpy_, False);
    }
    Bilder(const Bilder&) = delete;
    Bilder& operator=(const Bilder&) = delete;
    bool da() const { return damage_ != 0; }
    // The frames shown since the last call, waiting a moment for the next one when none came.
    int neue() {
        if (!XPending(dpy_)) {
            pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
            poll(&p, 1, 50);
        }
        int n = 0;
        while (XPending(dpy_)) {
            XEvent e;
            XNextEvent(dpy_, &e);
            if (e.type == basis_) ++n;  // XDamageNotify
        }
        if (n > 0) XDamageSubtract(dpy_, damage_, 0, 0);
        return n;
    }

private:
    Display* dpy_;
    int basis_ = 0;
    XID damage_ = 0;
};

// Waits a moment without a verdict: the pace of a loop that looks for a process or a window.
void moment() {
    pollfd p{-1, 0, 0};
    poll(&p, 0, 50);
}

// The main menu is up: its panel (virtual x 300..520, y 80..460 of 800 x 600) is blue with
// white text on it.
bool menueDa(const image::Image& img) {
    if (img.empty()) return false;
    long rot = 0, blau = 0, hell = 0, n = 0;
    for (int vy = 80; vy < 460; vy += 3)
        for (int vx = 300; vx < 520; vx += 3) {
            const int x = vx * img.width / 800, y = img.height - 1 - vy * img.height / 600;
            const uint8_t* p = img.at(x, y);
            rot += p[0];
            blau += p[2];
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++hell;
            ++n;
        }
    return n > 0 && blau > rot + 20 * n && hell > 20;
}

class Programm : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        dpy = XOpenDisplay(nullptr);
        if (!dpy) GTEST_SKIP() << "no display";
        XSetErrorHandler(xFehler);
        const fs::path daten = fs::path(KS_SOURCE_DIR) / "data";
        if (!fs::exists(daten / "pavlune" / "font.bmp") || !fs::exists(daten / "bilder"))
            GTEST_SKIP() << "data/ has not been made";
        dir = testordner::programmOrdner("ks_programm");
    }
    void TearDown() override {
        if (dpy) XCloseDisplay(dpy);
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }

    pid_t starten() {
        const pid_t pid = fork();
        if (pid == 0) {
            // The program goes with the test, whatever ends the test.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (chdir(dir.c_str()) != 0) _exit(120);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execl(KS_PROGRAM, KS_PROGRAM, "02", static_cast<char*>(nullptr));
            _exit(121);
        }
        return pid;
    }
    // The program's window once it is wholly on screen, 0 when the program ended first. Loading
    // before it shows draws nothing to count: only CTest's timeout ends a start that never shows.
    Window fenster(pid_t pid) {
        for (;;) {
            int rx = 0, ry = 0;
            XWindowAttributes a;
            if (lage(dpy, pid, rx, ry, a)) return suchen(dpy, DefaultRootWindow(dpy), pid);
            if (waitpid(pid, nullptr, WNOHANG) == pid) return 0;
            moment();
        }
    }
    // Waits for the main menu, at most 3000 frames after the window showed; the last picture taken
    // goes to `zuletzt`.
    bool aufMenueWarten(pid_t pid, image::Image& zuletzt) {
        const Window w = fenster(pid);
        if (!w) return false;
        Bilder bilder(dpy, w);
        if (!bilder.da()) return false;
        for (int n = 0; n < 3000; n += bilder.neue()) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) return false;  // ended on its own
            zuletzt = bild(dpy, pid);
            if (menueDa(zuletzt)) return true;
        }
        return false;
    }
    // Whether the program ends within `grenze` frames of its window, its wait status in `status`.
    bool endetBinnen(pid_t pid, Bilder& bilder, int grenze, int& status) {
        for (int n = 0; n < grenze; n += bilder.neue())
            if (waitpid(pid, &status, WNOHANG) == pid) return true;
        return waitpid(pid, &status, WNOHANG) == pid;
    }
    int beenden(pid_t pid) {
        const Window w = suchen(dpy, DefaultRootWindow(dpy), pid);
        std::optional<Bilder> bilder;
        if (w) bilder.emplace(dpy, w);
        kill(pid, SIGTERM);  // SDL turns it into the window's close request
        int status = 0;
        // Without its window the program draws nothing more to count: it is waited for as it is.
        if (bilder ? endetBinnen(pid, *bilder, 300, status) : waitpid(pid, &status, 0) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -2;
    }
    std::string log() {
        std::string s;
        fileio::readAll(dir / "proto2.txt", s);
        return s;
    }

    Display* dpy = nullptr;
    fs::path dir;
};

TEST_F(Programm, StartsToTheMainMenuAndEndsCleanlyTwice) {
    for (int lauf = 1; lauf <= 2; ++lauf) {
        SCOPED_TRACE(testing::Message() << "start " << lauf);
        const pid_t pid = starten();
        ASSERT_GT(pid, 0);
        image::Image img;
        const bool menue = aufMenueWarten(pid, img);
        if (!img.empty()) image::writeBmp("app_menu_" + std::to_string(lauf) + ".bmp", img);
        EXPECT_TRUE(menue) << "the main menu never showed";
        EXPECT_EQ(beenden(pid), 0);
        const std::string l = log();
        size_t pos = 0;
        for (const char* s : {"SAVEALL", "SAVESETTZ", "K12_FREE", "HC_FREE,IHC_FREE", "CG_FREE", "SNDFREE",
                              "SCODEFREE", "POKC_FREE"}) {
            const std::string zeile = std::string("unit1.onclose(-5).") + s + "\r\nOK\r\n";
            const size_t p = l.find(zeile, pos);
            EXPECT_NE(p, std::string::npos) << s << " missing in\n" << l;
            if (p != std::string::npos) pos = p + zeile.size();
        }
        EXPECT_NE(l.find(">OK_INHERITED"), std::string::npos);
        bool dco = false;
        for (const auto& e : fs::directory_iterator(dir / "data" / "settings"))
            // The default files were there from the start; a saved state is a file of its own.
            dco = dco || (e.path().extension() == ".dco" &&
                          e.path().stem().string().find("_def") == std::string::npos);
        EXPECT_TRUE(dco) << "no dialog state was saved";
        EXPECT_FALSE(fs::exists(dir / "errors.txt"));
    }
    // The card faces went to the cache folder, not into the data that the build made.
    EXPECT_TRUE(fs::exists(dir / "cache" / "kartenspiele" / "kb11.tmp"));
}

TEST_F(Programm, AQuickClickCountsWhereItHappens) {
    // The pointer jumps onto "Ende" and clicks at once: move, press and release reach the program
    // together, before any frame saw the pointer there. The click ends the program.
    const pid_t pid = starten();
    ASSERT_GT(pid, 0);
    image::Image img;
    ASSERT_TRUE(aufMenueWarten(pid, img)) << "the main menu never showed";
    int rx = 0, ry = 0;
    XWindowAttributes a;
    ASSERT_TRUE(lage(dpy, pid, rx, ry, a));
    Bilder bilder(dpy, suchen(dpy, DefaultRootWindow(dpy), pid));
    ASSERT_TRUE(bilder.da()) << "no damage reports from the X server";
    XTestFakeMotionEvent(dpy, -1, rx + 5, ry + 5, 0);
    XSync(dpy, False);
    // the program's frames see the pointer beside the menu first
    for (int n = 0; n < 10; n += bilder.neue()) {
    }
    // "Ende": virtual (340..450, 522..560) of 807 x 607 over the window.
    XTestFakeMotionEvent(dpy, -1, rx + 395 * a.width / 807, ry + 541 * a.height / 607, 0);
    XTestFakeButtonEvent(dpy, 1, 1, 0);
    XTestFakeButtonEvent(dpy, 1, 0, 0);
    XSync(dpy, False);
    int status = 0;
    const bool geendet = endetBinnen(pid, bilder, 300, status);
    EXPECT_TRUE(geendet) << "the click on \"Ende\" was lost";
    if (geendet)
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    else
        beenden(pid);
}

}  // namespace
