// The table's drawing cost under Xvfb with Mesa's software renderer: four scenes (Skat dealt and a
// six-seat poker hand with its chips, each without effects and with shadows and reflection),
// CPU time of the whole process per frame (the renderer's threads included), mean and 99th
// percentile, and the draw batches (glBegin), vertices and matrix/state reads per frame.
//
//   build/tischszene_bench [--size 1024x768] [--frames 60] [--repeat 3] [--shots DIR] [--zwei 1]
//                          [--bild 0] [--szene 0] [--fragmente 1] [--flug 1|2] [--beschriftet 1]
//
// Five frames settle each scene first: the textures and lists, then the kept picture of the
// room and the table, then the kept picture of the whole scene, which the measured frames lay as
// long as nothing changes.
// --zwei 1 draws the light maps in their own pass, as on a context without a second texture unit.
// --bild 0 draws the room and the table in every frame, as when the view or the window changes.
// --szene 0 draws the scene in every frame, as in the first frame after the table's design, its
// effects or the game changed.
// --flug 1 keeps something on the table moving through the table's own motion: a card flies
// from one stack to another and back, frame by frame, and a card of the human's hand stands
// raised and sways. The kept scene is then drawn only where they were and are.
// --flug 2 keeps chips flying in the poker scenes through the chip animation's own calls: a chip
// of the human's goes to the pot and back, one at a time, its clock a frame's time a frame.
// --beschriftet 1 plays the Skat table as a game that labels its cards: a pile of two beside the
// trick, with its points on its top card.
// --fragmente 1 counts instead of timing: the fragments the renderer shades (its fragment shader
// invocations, whether or not they pass the tests) and the primitives it is given, in one frame.
// Unlike the time these do not change with the machine's load, so two builds compare on them
// while other work runs beside.
// --shots writes one BMP per scene (skat_0, skat_4, poker_0, poker_4) into DIR instead of
// timing, for comparing pictures between two builds (scripts/bilder_vergleichen.py).
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/spiele.h"
#include "games/casino/chipanim.h"
#include "games/casino/chipdraw.h"
#include "games/casino/holdem.h"
#include "games/casino/holdem_preflop.h"
#include "games/casino/pokerchips.h"
#include "harness/lib/harness.h"
#include "platform/ticks.h"
#include "table/gl/render_fixture.h"
#include "table/glu.h"
#include "table/hintergrund.h"
#include "table/kartenmesh.h"
#include "table/szenenbild.h"
#include "table/tischteile.h"

// Every GL call the counts need passes here (the target links with --wrap for these names).
namespace {
long batches = 0, vertices = 0, reads = 0;
}  // namespace

extern "C" {
void __real_glBegin(GLenum mode);
void __real_glVertex2f(GLfloat x, GLfloat y);
void __real_glVertex3f(GLfloat x, GLfloat y, GLfloat z);
void __real_glGetDoublev(GLenum p, GLdouble* v);
void __real_glGetFloatv(GLenum p, GLfloat* v);
void __real_glGetIntegerv(GLenum p, GLint* v);
void __real_glDrawArrays(GLenum mode, GLint first, GLsizei count);
void __real_glCallList(GLuint list);
void __real_glMultiDrawArrays(GLenum mode, const GLint* first, const GLsizei* count, GLsizei n);

void __wrap_glBegin(GLenum mode) {
    ++batches;
    __real_glBegin(mode);
}
void __wrap_glVertex2f(GLfloat x, GLfloat y) {
    ++vertices;
    __real_glVertex2f(x, y);
}
void __wrap_glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    ++vertices;
    __real_glVertex3f(x, y, z);
}
void __wrap_glGetDoublev(GLenum p, GLdouble* v) {
    ++reads;
    __real_glGetDoublev(p, v);
}
void __wrap_glGetFloatv(GLenum p, GLfloat* v) {
    ++reads;
    __real_glGetFloatv(p, v);
}
void __wrap_glGetIntegerv(GLenum p, GLint* v) {
    ++reads;
    __real_glGetIntegerv(p, v);
}
void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ++batches;
    vertices += count;
    __real_glDrawArrays(mode, first, count);
}
void __wrap_glMultiDrawArrays(GLenum mode, const GLint* first, const GLsizei* count, GLsizei n) {
    ++batches;
    for (GLsizei i = 0; i < n; ++i) vertices += count[i];
    __real_glMultiDrawArrays(mode, first, count, n);
}
// A list's own batches and vertices were counted once, when it was compiled.
void __wrap_glCallList(GLuint list) {
    ++batches;
    __real_glCallList(list);
}
}

namespace {

int breite = 1024, hoehe = 768;
// the primitives a draw hands the renderer (a pipeline statistic)
constexpr GLenum kPrimitives = 0x82F6;

bool fenster() {
    if (!window::init() || !window::open("Kartenspiele", 0, 0, breite, hoehe) || !window::createContext()) {
        std::fprintf(stderr, "no display or GL context: %s\n", window::lastError().c_str());
        return false;
    }
    window::show();
    glwin::setupState();
    glViewport(0, 0, breite, hoehe);
    auto& g = glstate::gl();
    g.ViewWidth = breite;
    g.ViewHeight = hoehe;
    g.ViewAspect = static_cast<double>(breite) / hoehe;
    const std::filesystem::path pav = std::filesystem::path(KS_SOURCE_DIR) / "data" / "pavlune";
    if (std::filesystem::exists(pav / "font.bmp")) {
        g.fatal = [](const std::string&) {};
        gltex::LoadText(pav);
    }
    return true;
}

bool umgebung(int env) {
    std::string err;
    const std::filesystem::path bilder = std::filesystem::path(KS_SOURCE_DIR) / "data" / "bilder";
    if (!tischbilder::loadenvironment(bilder, 1, env, err)) {
        std::fprintf(stderr, "environment %d: %s\n", env, err.c_str());
        return false;
    }
    return true;
}

// A six-seat hand of Hold'em after the flop: blinds and bets in front of the seats, the pot,
// every chip at rest.
std::unique_ptr<harness::Lauf> pokerLauf;
bool pokerTisch() {
    harness::Einstellung e;
    e.spielId = spiele::kPoker;
    e.spieler = 6;
    e.seed = 7;
    e.maxFrames = 200000;
    pokerLauf = std::make_unique<harness::Lauf>(e);
    holdem::anmelden();
    holdem::optionen = holdem::Optionen{};
    holdem::optionen.spieler = 5;
    holdem::automatik = true;
    holdem::loadPreflopTable(KS_SOURCE_DIR);
    if (!pokerLauf->starten()) return false;
    const bool da = pokerLauf->bis([](const TCG& g) {
        return g.phase.nr == 4 && harness::anzahl(holdem::kBoard) >= 3 &&
               chipanim::AnimationHandler.fluege() == 0 && glu::zugliste.anz == 0;
    }) >= 0;
    if (!da) return false;
    const auto bilder = std::filesystem::path(KS_SOURCE_DIR) / "data" / "bilder" / "1";
    chipdraw::texturenLaden(bilder, false, 1);
    glu::chipDraw = chipdraw::DrawChips;
    szenenbild::chipStand = chipdraw::stand;
    szenenbild::chipRest = chipdraw::rest;
    glu::renderOptions = glu::RenderOptions{};
    glu::kameraModus = 0;
    glu::setuptablelayout(0);
    return true;
}

bool beschriftet = false;
bool skatTisch() {
    rendertest::dealSkat();
    glu::chipDraw = nullptr;
    if (beschriftet) {
        cg.spielId = 12;
        TSpieler& stapel = glu::spieler[7];
        stapel.pos = glu::spieler[12].pos;
        stapel.aktPos = glu::spieler[12].aktPos;
        stapel.pos.v[0] += 250;
        stapel.aktPos.v[0] += 250;
        stapel.anz = 2;
        for (int i = 1; i <= 2; ++i) stapel.at(i) = glu::spieler[10].at(i);
        glu::cardLabel = [](int stack, int) {
            return stack == 8 ? std::to_string(glu::spieler[7].anz * 5) : std::string();
        };
    }
    return true;
}

// The next step of the motion --flug 1 keeps up: a card set flying where none flies, the
// human's middle hand card raised, then one frame of the table's motion.
void bewegen() {
    const auto oben = [](int stapel) { return glu::spieler[stapel - 1].anz; };
    // a flight over some twenty frames (the deal's own speed lands a card in one)
    envParam.kartenSpeed = 30;
    if (glu::zugliste.anz == 0) {
        static bool hin = true;
        const int von = hin ? 11 : 13, nach = hin ? 13 : 11;
        if (oben(von) > 0) glu::movecard(von, oben(von), nach, oben(nach) + 1, 0, 2, 0, 0, 0, 0);
        hin = !hin;
    }
    const int mitte = (oben(1) + 1) / 2;
    if (mitte >= 1) {
        TBewegung& b = glu::spieler[0].at(mitte).bewegung;
        if (!b.active) glu::liftcard(b, 1, 1, mitte);
    }
    glu::stepanimation(glu::FrameTime{60});
}

// The next step of the motion --flug 2 keeps up: where no chip flies, one of the human's goes to
// the pot, or one of the pot's comes back, then one frame of the chips' motion.
uint32_t chipUhr = 0;
void chipsBewegen() {
    using namespace pokerchips;
    auto& h = chipanim::AnimationHandler;
    if (h.fluege() == 0 && h.anfragen() == 0) {
        static bool hin = true;
        const int von = hin ? 1 : kPot, nach = hin ? kPot : 1;
        for (int typ = 0; typ < 5; ++typ)
            if (chipsAvailable(von, typ) > 0) {
                chipanim::queueChipMove(von, nach, chipValue(typ), true, 0, 0);
                break;
            }
        hin = !hin;
    }
    h.animationStep();
    // the chips' motion runs on a clock of its own (the game's setup left the harness's), the
    // same in every run
    chipUhr += 17;
    ticks::setSource([] { return chipUhr; });
    h.Frame();
}

void optionen(uint8_t modus) {
    glu::renderOptions.ShadowsOn = modus == 4;
    glu::renderOptions.ReflectionOn = modus == 4;
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Szene {
    const char* name;
    bool poker;
    uint8_t modus;
};
const Szene szenen[] = {
    {"skat_0", false, 0}, {"skat_4", false, 4}, {"poker_0", true, 0}, {"poker_4", true, 4}};

// A step of the motion `flug` names (0: none); the Skat table has no chips to fly.
void bewegen(const Szene& s, int flug) {
    if (flug == 1) bewegen();
    if (flug == 2 && s.poker) chipsBewegen();
}

// The two scenes of a game share one table.
bool aufbauen(const Szene& s) {
    static int zuletzt = -1;
    if (zuletzt == static_cast<int>(s.poker)) return true;
    zuletzt = s.poker;
    // the game's start takes the program's environment values: the pictures' own come after it
    return (s.poker ? pokerTisch() : skatTisch()) && umgebung(1);
}

bool bild(const std::filesystem::path& datei) {
    image::Image img;
    img.width = breite;
    img.height = hoehe;
    img.channels = 3;
    img.pixels.resize(static_cast<size_t>(breite) * hoehe * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, breite, hoehe, GL_RGB, GL_UNSIGNED_BYTE, img.pixels.data());
    return image::writeBmp(datei, img);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 60, repeat = 3;
    bool mitBild = true, fragmente = false;
    int flug = 0;
    std::string shots;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--size" && std::sscanf(v.c_str(), "%dx%d", &breite, &hoehe) == 2) continue;
        if (a == "--frames")
            frames = std::max(1, std::atoi(v.c_str()));
        else if (a == "--repeat")
            repeat = std::max(1, std::atoi(v.c_str()));
        else if (a == "--zwei")
            glu::lightMapOnePass = static_cast<int8_t>(v != "1");
        else if (a == "--bild")
            mitBild = v != "0";
        else if (a == "--szene")
            szenenbild::an = v != "0";
        else if (a == "--flug")
            flug = std::atoi(v.c_str());
        else if (a == "--beschriftet")
            beschriftet = v != "0";
        else if (a == "--fragmente")
            fragmente = v != "0";
        else if (a == "--shots")
            shots = v;
        else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (!fenster()) return 1;
    rendertest::loadPictures();
    if (fragmente)
        std::printf("%-8s %10s %10s   (%dx%d, one frame)\n", "scene", "fragments", "primitives", breite,
                    hoehe);
    else if (shots.empty())
        std::printf("%-8s %9s %9s %8s %9s %6s   (%dx%d, %d frames x %d)\n", "scene", "cpu_ms", "p99_ms",
                    "batches", "vertices", "reads", breite, hoehe, frames, repeat);
    for (const Szene& s : szenen) {
        if (!aufbauen(s)) {
            std::fprintf(stderr, "%s: the scene could not be set up\n", s.name);
            return 1;
        }
        optionen(s.modus);
        const auto zeichnen = [&] {
            if (!mitBild) hintergrund::vergessen();
            rendertest::clearFrame();
            glu::setprojection();
            glu::drawwithreflection(s.modus, false);
            glFinish();
        };
        for (int f = 0; f < 5; ++f) {
            bewegen(s, flug);
            zeichnen();
        }
        if (!shots.empty()) {
            std::filesystem::create_directories(shots);
            if (!bild(std::filesystem::path(shots) / (std::string(s.name) + ".bmp"))) return 1;
            continue;
        }
        if (fragmente) {
            // (with --flug a frame of the motion)
            const auto einer = [&] {
                bewegen(s, flug);
                zeichnen();
            };
            const long f = rendertest::countQuery(rendertest::kFragmentShaderInvocations, einer);
            const long p = rendertest::countQuery(kPrimitives, einer);
            std::printf("%-8s %10ld %10ld\n", s.name, f, p);
            continue;
        }
        std::vector<double> ms;
        batches = vertices = reads = 0;
        for (int r = 0; r < repeat; ++r)
            for (int f = 0; f < frames; ++f) {
                // the motion's own step is not the drawing's cost
                bewegen(s, flug);
                const double t0 = cpuMs();
                zeichnen();
                ms.push_back(cpuMs() - t0);
            }
        const double n = static_cast<double>(ms.size());
        double sum = 0;
        for (double m : ms) sum += m;
        std::sort(ms.begin(), ms.end());
        const double p99 = ms[std::min(ms.size() - 1, static_cast<size_t>(0.99 * n))];
        std::printf("%-8s %9.2f %9.2f %8.0f %9.0f %6.0f\n", s.name, sum / n, p99, batches / n, vertices / n,
                    reads / n);
        std::fflush(stdout);
    }
    return 0;
}
