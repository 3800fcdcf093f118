/*
 * Runs one game headlessly against the program's global state. The constructor resets every global
 * the core and table engine keep and installs table services whose seat count comes from the run's
 * settings. Each frame calls the shell's frame routine, lets the answerer reply to a pending human
 * decision, advances a manual clock and then checks the run. Failures are collected in the run and
 * also reported to the test framework.
 */
#include "harness/lib/harness.h"

#include <gtest/gtest.h>

#include <time.h>

#include <cmath>
#include <cstring>

#include "app/rahmen.h"
#include "core/central.h"
#include "core/envparam.h"
#include "core/spiele.h"
#include "platform/msgsink.h"
#include "platform/rnd.h"
#include "platform/text.h"
#include "platform/ticks.h"
#include "table/glu.h"
#include "table/gtooldienste.h"
#include "table/k12.h"
#include "table/tischcg.h"
#include "table/tischdienste.h"
#include "table/tischhooks.h"

namespace harness {

namespace {

// Uses this thread's CPU time in milliseconds, so time spent waiting on other threads or processes
// does not count toward a frame.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The seat count the shell would hold; read by central::neuesSpiel.
int g_spieler = 4;

// The seat count is read through a lambda at each call, so the value the constructor stores in
// g_spieler applies to every later game start.
central::Dienste tischDienste() {
    central::Dienste d;
    tischdienste::eintragen(d);
    // The game tools' stack entries, but no name plates: nothing is drawn here.
    gtool::Sitze ohneSchilder;
    gtooldienste::eintragen(d, ohneSchilder);
    d.spielerAnzahl = [] { return g_spieler; };
    return d;
}

}  // namespace

// The clock starts at 100000 ms. msRest holds the fraction of a millisecond that the clock has not
// yet been advanced by.
struct Lauf::Innen {
    ticks::Manual uhr{100000};
    msgsink::Capture meldungen;
    double msRest = 0;
};

int anzahl(int stapel) { return tischdienste::anzahl(stapel); }

Lauf::Lauf(const Einstellung& e) : e_(e), innen_(std::make_unique<Innen>()) {
    std::memset(static_cast<void*>(&cg), 0, sizeof(TCG));
    glu::reset();
    tischcg::reset();
    tischhooks::reset();
    k12 = Tk12Container{};
    envParam = TEnvParam{};
    envParam.kiVerzoegerung = e.computerDelay;
    rnd::seed(e.seed);
    g_spieler = e.spieler;
    central::dienste = tischDienste();
    central::ids = central::PanelIds{};
    central::spielNamenZuruecksetzen();
}

Lauf::~Lauf() { central::dienste = central::Dienste{}; }

bool Lauf::starten(int weiter) {
    const bool ok = central::neuesSpiel(cg, e_.spielId, weiter);
    if (!ok) fehler("das Spiel " + std::to_string(e_.spielId) + " startet nicht");
    // This is applied after the start, because starting a game may set seat 1 back to a human.
    if (e_.menschAlsComputer) cg.stapelListen[1].computer = 1;
    pruefen();
    return ok && !fehlgeschlagen();
}

void Lauf::frame() {
    ++frameNr_;
    // A game that starts its next round itself resets seat 1 to a human.
    if (e_.menschAlsComputer) cg.stapelListen[1].computer = 1;
    // The program's own frame logic; a click of the human comes after it, as in the program.
    rahmen::Takt t;
    t.spiel = true;
    t.fps = e_.fps;
    if (e_.frameZeiten) {
        const double t0 = cpuMs();
        rahmen::ablauf(cg, t);
        const double d = cpuMs() - t0;
        zeiten_.frames += 1;
        zeiten_.summeMs += d;
        if (d > zeiten_.schlimmsteMs) {
            zeiten_.schlimmsteMs = d;
            zeiten_.schlimmsteFrameNr = frameNr_;
        }
    } else {
        rahmen::ablauf(cg, t);
    }
    const int akt = cg.aktSpieler;
    // The seat is checked against 1..20 before it indexes stapelListen. A decision is handed to
    // the answerer only while it is pending (offen 2) and the current seat is not a computer.
    const bool computer = akt >= 1 && akt <= 20 && cg.stapelListen[akt].computer == 1;
    if (antworter && cg.antwort.offen == 2 && !computer) antworter(cg);
    // Whole milliseconds are carried and the remainder is kept. At 50 fps the clock moves 20 ms
    // per frame. At 60 fps it moves 16 or 17 ms, so the total stays within 1 ms of the real
    // elapsed time.
    innen_->msRest += 1000.0 / e_.fps;
    const double ganz = std::floor(innen_->msRest);
    innen_->msRest -= ganz;
    innen_->uhr.advance(static_cast<uint32_t>(ganz));
    pruefen();
}

void Lauf::uhrAnbinden() {
    // The lambda keeps a raw pointer to the clock, so the clock source is valid only while this
    // Lauf exists.
    ticks::Manual* uhr = &innen_->uhr;
    ticks::setSource([uhr] { return uhr->value(); });
}

void Lauf::frames(int n) {
    for (int i = 0; i < n && !fehlgeschlagen(); ++i) frame();
}

// The end condition is tested before each frame, so the result is 0 when it already holds. -1 also
// results when the last frame failed.
int Lauf::bis(const std::function<bool(const TCG&)>& ende) {
    const int start = frameNr_;
    while (!ende(cg)) {
        if (fehlgeschlagen()) return -1;
        if (frameNr_ - start >= e_.maxFrames) {
            fehler("nach " + std::to_string(e_.maxFrames) + " Frames nicht am Ziel");
            return -1;
        }
        frame();
    }
    return fehlgeschlagen() ? -1 : frameNr_ - start;
}

void Lauf::fehler(const std::string& text) {
    // The seed and frame number are prefixed so that a failing run can be replayed. ADD_FAILURE
    // lets the test continue, while fehlgeschlagen stops the frame loops.
    const std::string voll =
        "seed " + std::to_string(e_.seed) + ", frame " + std::to_string(frameNr_) + ": " + text;
    fehler_.push_back(voll);
    ADD_FAILURE() << voll;
}

void Lauf::pruefen() {
    for (const std::string& t : innen_->meldungen.texts()) fehler("Meldung \"" + text::toUtf8(t) + "\"");
    // Clearing the sink makes each message fail the run only once.
    msgsink::clear();
    if (cg.antwort.offen == 2) {
        if (++wartend_ > e_.watchdog) {
            fehler("Entscheidung " + std::to_string(cg.entscheidung.art) + " für Sitz " +
                   std::to_string(cg.aktSpieler) + " seit " + std::to_string(e_.watchdog) +
                   " Frames unbeantwortet");
            // Resetting the counter reports a stuck decision once every watchdog + 1 frames, not
            // in every frame.
            wartend_ = 0;
        }
    } else {
        wartend_ = 0;
    }
    std::string warum;
    if (invariante && !invariante(cg, warum)) fehler("Invariante: " + warum);
}

}  // namespace harness
