// The program's start-up from the form's creation to the first frame of the main menu, with
// the card cache warm and cold (a real window under Xvfb; skipped without a display), a game's
// first frames, the memory the program holds after minutes of play and while it waits at a
// decision, what the frames of a game played at its own pace cost, and one frame of the shell's
// routine without drawing while 50 cards fly.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/glapp.h"
#include "app/programmordner.h"
#include "bench/stapel_fixture.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/envparam.h"
#include "core/spiele.h"
#include "gui/glform.h"
#include "gui/glpaint.h"
#include "gui/pvlhost.h"
#include "gui/sdlhost.h"
#include "platform/rnd.h"
#include "platform/sdl/window.h"
#include "platform/ticks.h"
#include "table/glu.h"
#include "table/szenenbild.h"

namespace fs = std::filesystem;

namespace {

fs::path programmOrdner() {
    static const fs::path dir = testordner::programmOrdner("ks_shell_bench");
    return dir;
}

// Where the benchmark puts the pointer, in window pixels; unset: where the display's pointer is.
std::optional<pvlhost::Point> zeiger;

// Xvfb has no window manager to give the window the focus, and an inactive program draws one
// frame in fifty: the benchmark's window counts as active, as on a desktop. Its frames keep the
// display's pace as the program's do; KS_TAKT=0 draws as fast as the renderer can, the figure to
// compare with.
class AktiverHost : public sdlhost::SdlHost {
public:
    AktiverHost() {
        const char* takt = std::getenv("KS_TAKT");
        paceFrames(!takt || std::string(takt) != "0");
    }
    bool active() override { return true; }
    void present() override {
        ++presents;
        SdlHost::present();
        if (beiPresent) beiPresent();
    }
    pvlhost::Point cursor() override {
        if (!zeiger) return SdlHost::cursor();
        const pvlhost::Rect w = window();
        return {w.left + zeiger->x, w.top + zeiger->y};
    }
    int presents = 0;
    // called once a frame is on the screen (the renderer has drawn all of it)
    std::function<void()> beiPresent;
};

// CPU time of the whole process in ms, the renderer's threads included.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The CPU time at which the table's drawing of the current frame began (the target links with
// --wrap for glu::drawwithreflection), 0 before the first.
double tischAb = 0;

// The milliseconds the environment's variable `name` gives in seconds, `sonst` seconds unless set.
uint32_t sekundenMs(const char* name, uint32_t sonst) {
    const char* env = std::getenv(name);
    return (env ? static_cast<uint32_t>(std::atoi(env)) : sonst) * 1000u;
}

// A message box that shows (a deal's result, a round's end) is closed with its first button.
void meldungSchliessen(glapp::Tglapp& app, const std::function<void(int, int)>& klick) {
    if (!app.InMsgBox) return;
    for (int b = 0; b < 3; ++b)
        if (app.isVisible(app.MsgDialog, app.MsgButtons[b])) {
            klick(app.MsgDialog, app.MsgButtons[b]);
            return;
        }
}

// The window made 1280 x 720, and its new shape copied into the drawing state as the dialogs'
// painter copies it in its next frame: a player starts a game from a menu already painted at the
// window's size, so its first frame is drawn at that shape.
void breitesFenster(glapp::Tglapp& app) {
    app.FormResize(1280, 720);
    glpaint::syncState(app);
}

// A game started as a player starts it: its button in the main menu, "Neues Spiel" in its menu,
// then its rule page's start.
void spielStarten(int spiel, const std::function<void(int, int)>& klick) {
    const dialoge::Ids& d = dialoge::ids();
    klick(d.kartenspiele, d.spielKnoepfe[spiel]);
    klick(d.gameMenue, d.gmNeu);
    klick(d.regeln[spiel], 2);
}

// Resident memory of the process in MB, from /proc.
double rssMb() {
    std::ifstream f("/proc/self/status");
    std::string zeile;
    while (std::getline(f, zeile))
        if (zeile.rfind("VmRSS:", 0) == 0) return std::atof(zeile.c_str() + 6) / 1024.0;
    return 0;
}

// Heap in use in MB, the GL driver's texture memory among it.
double heapMb() {
    const struct mallinfo2 m = mallinfo2();
    return (m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// One start: creation, the library's start with the preset that skips the first-start test,
// every start-up stage, frames until the main menu has drawn once (and then for `bleibenMs`
// more), then `imMenue` (when given) and the shut-down. `menueCpu` gets the process's CPU time
// from the creation to the menu's first frame.
void einStart(uint32_t bleibenMs = 0, double* menueCpu = nullptr,
              const std::function<void(glapp::Tglapp&)>& imMenue = nullptr) {
    const double cpu0 = cpuMs();
    const fs::path dir = programmOrdner();
    fs::current_path(dir);
    AktiverHost host;
    glapp::Tglapp app(host, dir, "Kartenspiele");
    host.attach(&app);
    glform::install(app, host, dir / "data" / "pavlune");
    app.FormCreate();
    const auto weiter = app.OnEvent;
    uint32_t menue = 0;
    bool gelaufen = false;
    app.OnEvent = [&](int code, int arg) {
        weiter(code, arg);
        if (code != pvl::peFrame || glapp::spielAktiv != 0 || app.CurrentDialog == 0 || gelaufen) return;
        if (menue == 0) {
            menue = ticks::now() | 1;
            if (menueCpu) *menueCpu = cpuMs() - cpu0;
        }
        if (ticks::since(menue) < bleibenMs) return;
        gelaufen = true;
        if (imMenue) {
            app.TestStart = -1;
            imMenue(app);
            glapp::spielAktiv = 0;
        }
        app.closeme();
    };
    app.paintgoon({"02"});
    app.Destroy();
    glform::uninstall();
    host.attach(nullptr);
    glapp::glapp = nullptr;
}

// A start in a process of its own, as the player starts the program: the display's connection,
// the renderer and its first drawing made afresh. Gives the CPU time of the whole child process
// up to the menu's first frame, or -1 without a display.
double startImKind(uint32_t bleibenMs) {
    int rohr[2];
    if (pipe(rohr) != 0) return -1;
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        double c = -1;
        if (window::init()) {
            const double vorher = cpuMs();
            einStart(bleibenMs, &c);
            c += vorher;
            window::shutdown();
        }
        if (write(rohr[1], &c, sizeof c) != static_cast<ssize_t>(sizeof c)) _exit(1);
        _exit(0);
    }
    close(rohr[1]);
    double c = -1;
    if (read(rohr[0], &c, sizeof c) != static_cast<ssize_t>(sizeof c)) c = -1;
    close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    return c;
}

// Registered first so that no window of this process exists yet when a child is forked.
void BM_StartToMenuNewProcess(benchmark::State& state) {
    const bool kalt = state.range(0) != 0;
    // The first start fills the cache and passes the first start's frame-rate test; the folder
    // is made here, once, for every child to find.
    programmOrdner();
    if (startImKind(2500) < 0) {
        state.SkipWithError("no display");
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        if (kalt) fs::remove_all(programmOrdner() / "cache" / "kartenspiele");
        cpu += startImKind(0);
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToMenuNewProcess)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void start(benchmark::State& state, bool kalt) {
    if (!window::init()) {
        state.SkipWithError("no display");
        return;
    }
    // The first start fills the cache and stays until the frame-rate test of a first start is
    // over: only then is the next start a player's everyday one, without the graphics test and
    // its second loading of every texture.
    einStart(2500);
    double cpu = 0;
    for (auto _ : state) {
        if (kalt) {
            state.PauseTiming();
            fs::remove_all(programmOrdner() / "cache" / "kartenspiele");
            state.ResumeTiming();
        }
        double c = 0;
        einStart(0, &c);
        cpu += c;
    }
    // CPU time to the menu of the whole process, all its threads.
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    window::shutdown();
}
void BM_StartToMenuWarmCache(benchmark::State& state) { start(state, false); }
void BM_StartToMenuColdCache(benchmark::State& state) { start(state, true); }
BENCHMARK(BM_StartToMenuWarmCache)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartToMenuColdCache)->Unit(benchmark::kMillisecond)->Iterations(5);

// From the main menu into a game: the start button of the game's rule page and the frames until
// the table has drawn once. The CPU time is what the player waits for; the game's own textures
// are made in these frames when the game is the first of its kind. The menu stands for a second
// first, as it does before a player has chosen a game and pressed its start button: its own first
// frames are the menu's, not the game's. The window is 1024 x 768 whatever size the first start's
// graphics test chose. Counter `frames`: the frames it took (1 when the table is drawn in the
// frame that takes the click).
void BM_FirstGameFrame(benchmark::State& state) {
    if (!window::init()) {
        state.SkipWithError("no display");
        return;
    }
    const int spiel = static_cast<int>(state.range(0));
    einStart(2500);
    double cpu = 0, worst = 0;
    int frames = 0;
    for (auto _ : state) {
        einStart(1000, nullptr, [&](glapp::Tglapp& app) {
            app.FormResize(1024, 768);
            for (int k = 0; k < 10; ++k) app.Mainloop(false);
            // counts the frames that drew the table
            const auto tischFrames = cg.ablauf.schrittZaehler;
            const double c0 = cpuMs();
            app.CreateClickEvent(dialoge::ids().regeln[spiel], 2);
            for (int k = 0; k < 50 && cg.ablauf.schrittZaehler == tischFrames; ++k) {
                app.Mainloop(false);
                ++frames;
            }
            const double c = cpuMs() - c0;
            cpu += c;
            worst = std::max(worst, c);
        });
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["worst_cpu_ms"] = worst;
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    window::shutdown();
}
BENCHMARK(BM_FirstGameFrame)
    ->Arg(spiele::kSkat)
    ->Arg(spiele::kPoker)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The memory the program holds after minutes of play: the games of the list one after another
// in one run, each for KS_SPIELSEKUNDEN seconds (120 unless set) of the computer playing every
// seat at full pace, drawn as the player sees it. Counters: resident memory and heap after each
// game, in MB.
void BM_MemoryAfterPlay(benchmark::State& state, std::vector<int> spiele) {
    if (!window::init()) {
        state.SkipWithError("no display");
        return;
    }
    const uint32_t ms = sekundenMs("KS_SPIELSEKUNDEN", 120);
    for (auto _ : state) {
        einStart(0, nullptr, [&](glapp::Tglapp& app) {
            state.counters["rss_menu"] = rssMb();
            for (size_t i = 0; i < spiele.size(); ++i) {
                const dialoge::Ids& d = dialoge::ids();
                if (i > 0) {
                    app.CreateClickEvent(d.iconLayer, d.iconMenue);
                    app.CreateClickEvent(d.spielmenue, d.smBeenden);
                    for (int k = 0; k < 20; ++k) app.Mainloop(false);
                }
                app.CreateClickEvent(d.regeln[spiele[i]], 2);
                // developer switches: the computer plays seat 1 at full pace and the score table
                // goes on by itself
                const uint32_t t0 = ticks::now();
                while (ticks::since(t0) < ms) {
                    app.Options.RenderFlags[10 - 2] = 1;
                    app.Options.RenderFlags[11 - 2] = 1;
                    envParam.kiVerzoegerung = 0;
                    envParam.zweiteVerzoegerung = 0;
                    app.Mainloop(false);
                    meldungSchliessen(
                        app, [&](int dialog, int element) { app.CreateClickEvent(dialog, element); });
                }
                app.Options.RenderFlags[10 - 2] = 0;
                app.Options.RenderFlags[11 - 2] = 0;
                malloc_trim(0);
                const std::string n = std::to_string(i + 1);
                state.counters["rss_" + n] = rssMb();
                state.counters["heap_" + n] = heapMb();
            }
        });
    }
    window::shutdown();
}
BENCHMARK_CAPTURE(BM_MemoryAfterPlay, Poker, std::vector<int>{spiele::kPoker})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_MemoryAfterPlay, Skat, std::vector<int>{spiele::kSkat})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_MemoryAfterPlay, PokerThenSkat, std::vector<int>{spiele::kPoker, spiele::kSkat})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
// A long session that switches games: KS_SPIELSEKUNDEN=450 plays half an hour.
BENCHMARK_CAPTURE(BM_MemoryAfterPlay, FourGames,
                  std::vector<int>{spiele::kSiebzehnUndVier, spiele::kSkat, spiele::kPoker, spiele::kCanasta})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// The program waiting for the player at a decision, as a player leaves it to think: the game
// is started from its rule page and its questions before the first card or pile to click are
// answered (the bet in the chip games is the decision), then the program runs its frames for
// KS_WARTESEKUNDEN seconds (60 unless set) with the pointer resting on the table, and as long
// again with the pointer moving over it. Counters: resident memory at the decision, after the
// first minute and at the end of each half (MB), the CPU the process took per second of each
// half (ms per s: 1000 is one core; resting is the figure of a waiting program), the frames it
// drew per second, and whether a button had the keyboard's focus (its highlight pulses, and a
// pulse is drawn in every frame).
void BM_WaitingAtADecision(benchmark::State& state) {
    if (!window::init()) {
        state.SkipWithError("no display");
        return;
    }
    const int spiel = static_cast<int>(state.range(0));
    const uint32_t ms = sekundenMs("KS_WARTESEKUNDEN", 60);
    for (auto _ : state) {
        einStart(0, nullptr, [&](glapp::Tglapp& app) {
            breitesFenster(app);
            const dialoge::Ids& d = dialoge::ids();
            // pressed with the mouse, as a player does: a press ends the keyboard's focus
            const auto klick = [&](int dialog, int element) {
                app.KbdFocusOn = 0;
                app.CreateClickEvent(dialog, element);
            };
            // the same deals in every run (KS_MISCHUNG picks others)
            const char* mischung = std::getenv("KS_MISCHUNG");
            rnd::seed(mischung ? static_cast<uint64_t>(std::atoll(mischung)) : 1);
            spielStarten(spiel, klick);
            const bool chips =
                spiel == spiele::kPoker || spiel == spiele::kBlackJack || spiel == spiele::kSiebzehnUndVier;
            bool bereit = false;
            for (int frage = 0; frage < 40 && !bereit; ++frage) {
                const auto gefragt = [] {
                    return cg.aktSpieler == 1 && cg.antwort.offen == 2 && glu::zugliste.anz == 0 &&
                           glapp::aStatus == glapp::asEingabe;
                };
                // passes at a still picture wait for the clock: bounded in time as well
                const uint32_t seit = ticks::now();
                for (int k = 0; k < 40000 && !gefragt() && ticks::since(seit) < 120000; ++k) {
                    // a deal's result (a Skat passed in) is read and closed, and the next deal
                    // dealt
                    meldungSchliessen(app, klick);
                    app.Mainloop(false);
                }
                if (!gefragt()) break;
                const TEntscheidung& e = cg.entscheidung;
                bereit = chips || e.kartenSpiel != 0 || e.stapelKlick != 0;
                if (bereit) break;
                const int n = e.knopfAnzahl >= 1 && e.knopfAnzahl <= 8 ? e.knopfAnzahl : 1;
                int knopf = 1;
                for (int i = 1; i <= n; ++i) {
                    const std::string t = e.texte[i].str();
                    if (t.find("Passe") != std::string::npos || t.find("passe") != std::string::npos ||
                        t.find("Weiter") != std::string::npos)
                        knopf = i;
                }
                klick(d.ingame, central::ids.reihe[n][knopf]);
                for (int k = 0; k < 20; ++k) app.Mainloop(false);
            }
            if (!bereit) {
                state.SkipWithError("the human was never asked");
                return;
            }
            const auto laufen = [&](bool bewegt, const char* name) {
                const uint32_t t0 = ticks::now();
                const double c0 = cpuMs();
                bool minute = false;
                const int gemalt0 = static_cast<AktiverHost&>(app.Host).presents;
                while (ticks::since(t0) < ms) {
                    // resting on the table's left edge, off every card and pile (a card under the
                    // pointer rises and sways, which is drawn), or circling the hand and the middle
                    zeiger = pvlhost::Point{40, 420};
                    if (bewegt) {
                        // a turn in a second, as a hand moves, however many passes the loop makes
                        const double a = ticks::since(t0) * (2 * M_PI / 1000.0);
                        zeiger = pvlhost::Point{640 + static_cast<int>(400 * std::cos(a)),
                                                500 + static_cast<int>(180 * std::sin(a))};
                    }
                    app.Mainloop(false);
                    if (!minute && ticks::since(t0) >= 60000) {
                        minute = true;
                        state.counters[std::string("rss_1min_") + name] = rssMb();
                    }
                }
                state.counters[std::string("cpu_ms_per_s_") + name] =
                    (cpuMs() - c0) / (ticks::since(t0) / 1000.0);
                state.counters[std::string("rss_end_") + name] = rssMb();
                const int gemalt = static_cast<AktiverHost&>(app.Host).presents - gemalt0;
                state.counters[std::string("frames_per_s_") + name] = gemalt / (ticks::since(t0) / 1000.0);
                state.counters[std::string("keyboard_focus_") + name] = app.KbdFocusOn;
            };
            state.counters["rss_decision"] = rssMb();
            laufen(false, "resting");
            laufen(true, "moving");
            zeiger.reset();
        });
    }
    window::shutdown();
}
BENCHMARK(BM_WaitingAtADecision)
    ->Arg(spiele::kSiebzehnUndVier)
    ->Arg(spiele::kSkat)
    ->Arg(spiele::kPoker)
    ->Arg(spiele::kCanasta)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// The frames the program draws while a game is played at its own pace, with shadows and
// reflection, at 1280 x 720: the computer plays every seat, the player's too, for
// KS_SPIELSEKUNDEN seconds (60 unless set), with its usual pauses; the pointer rests. A frame's
// cost is the CPU time from the table's drawing to the frame on the screen, the renderer's
// threads included (the game's own step before it is not drawing). Counters: the frames drawn
// and how many of them drew the scene in full, drew it in part or laid it; the median, 99th
// percentile and largest cost in ms; the frames over 16.7 ms, in all and among those drawn in
// part.
void BM_FramesWhilePlaying(benchmark::State& state) {
    if (!window::init()) {
        state.SkipWithError("no display");
        return;
    }
    const int spiel = static_cast<int>(state.range(0));
    const uint32_t ms = sekundenMs("KS_SPIELSEKUNDEN", 60);
    for (auto _ : state) {
        einStart(0, nullptr, [&](glapp::Tglapp& app) {
            breitesFenster(app);
            app.Options.ShadowsOn = true;
            app.Options.ReflectionOn = true;
            rnd::seed(1);
            const auto klick = [&](int dialog, int element) { app.CreateClickEvent(dialog, element); };
            spielStarten(spiel, klick);
            struct Frame {
                double ms;
                hintergrund::Weg weg;
                bool teil;
            };
            std::vector<Frame> frames;
            auto& host = static_cast<AktiverHost&>(app.Host);
            tischAb = 0;
            host.beiPresent = [&] {
                if (tischAb == 0) return;
                int r[4][4];
                const hintergrund::Weg weg = szenenbild::zuletzt();
                frames.push_back({cpuMs() - tischAb, weg,
                                  weg == hintergrund::Weg::Aufnehmen && szenenbild::teil(r, 4) > 0});
                tischAb = 0;
            };
            // the pointer rests on the table's left edge, off every card and pile, as in
            // BM_WaitingAtADecision: a card under it would rise and sway all along
            zeiger = pvlhost::Point{40, 420};
            const uint32_t t0 = ticks::now();
            while (ticks::since(t0) < ms) {
                // developer switch: the computer plays seat 1 as well
                app.Options.RenderFlags[10 - 2] = 1;
                app.Mainloop(false);
                meldungSchliessen(app, klick);
            }
            app.Options.RenderFlags[10 - 2] = 0;
            host.beiPresent = nullptr;
            zeiger.reset();
            std::vector<double> alle;
            int ganz = 0, teil = 0, gelegt = 0, teilLang = 0;
            for (const Frame& f : frames) {
                alle.push_back(f.ms);
                if (f.weg == hintergrund::Weg::Legen)
                    ++gelegt;
                else if (f.teil)
                    ++teil, teilLang += f.ms > 16.7;
                else
                    ++ganz;
            }
            std::sort(alle.begin(), alle.end());
            const auto anteil = [&](double q) {
                return alle.empty() ? 0.0 : alle[static_cast<size_t>(q * (alle.size() - 1))];
            };
            state.counters["frames"] = static_cast<double>(alle.size());
            state.counters["in_full"] = ganz;
            state.counters["in_part"] = teil;
            state.counters["laid"] = gelegt;
            state.counters["cpu_ms_p50"] = anteil(0.5);
            state.counters["cpu_ms_p99"] = anteil(0.99);
            state.counters["cpu_ms_max"] = anteil(1.0);
            state.counters["over_16_7"] = static_cast<double>(
                std::count_if(alle.begin(), alle.end(), [](double v) { return v > 16.7; }));
            state.counters["in_part_over_16_7"] = teilLang;
        });
    }
    window::shutdown();
}
BENCHMARK(BM_FramesWhilePlaying)
    ->Arg(spiele::kSkat)
    ->Arg(spiele::kPoker)
    ->Arg(spiele::kDoppelkopf)
    ->Arg(spiele::kCanasta)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// One frame of the shell in a game, without a window: panels, moves, the step, motion, the
// pick schedule and the hover, with every stack full and 50 cards in flight.
void BM_FrameWithoutDrawing(benchmark::State& state) {
    pvlhost::FakeHost host;
    glapp::Tglapp app(host, programmOrdner());
    app.FormCreate();
    app.event(pvl::peStartup, -1);
    glapp::spielAktiv = 1;
    app.Fps = 60;
    rnd::seed(1);
    benchstapel::fuellen();
    int frames = 0;
    for (auto _ : state) {
        if (++frames == 400) {
            state.PauseTiming();
            benchstapel::fuellen();
            frames = 0;
            state.ResumeTiming();
        }
        app.main(false);
        benchmark::DoNotOptimize(glu::zugliste.anz);
    }
    glapp::spielAktiv = 0;
}
BENCHMARK(BM_FrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace

// The table's drawing of a frame, timed from its start (see tischAb).
extern "C" void __real__ZN3glu18drawwithreflectionEhb(uint8_t mode, bool test);
extern "C" void __wrap__ZN3glu18drawwithreflectionEhb(uint8_t mode, bool test) {
    tischAb = cpuMs();
    __real__ZN3glu18drawwithreflectionEhb(mode, test);
}
