/*
 * Tests the core's central module: answers to an open question, the per-frame game step and what
 * holds it, move completion, the decision record, starting and loading games, and the panels laid
 * out through the GUI library. A fake game whose callbacks only bump counters in the global `z` is
 * registered through `spiele::anmelden`, so each test reads what the core asked of it. The
 * `Central` fixture zeroes the global record `cg` and resets the services, ids, questions,
 * registry, names and `envParam` before and after each test; tests install hooks as captureless
 * lambdas over static variables. `Panels` adds a fake host and an application whose dialog and
 * element ids are written into `central::ids`.
 */
#include "core/central.h"
#include "core/panel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/entscheidung.h"
#include "core/envparam.h"
#include "core/gtool.h"
#include "core/seams.h"
#include "core/spiele.h"
#include "core/spielstand.h"
#include "gui/pvl.h"
#include "platform/msgsink.h"
#include "platform/rnd.h"
#include "platform/text.h"
#include "platform/ticks.h"

namespace {

// A game that only counts what the core asks of it.
struct Zaehler {
    // Call counts, one per callback of the fake game: step, computer tick, new game, load and
    // after-move.
    int schritte = 0, ki = 0, neu = 0, laden = 0, nachZug = 0;
    // The flag last passed to `neuesSpiel`: true when the core started a new match (third argument
    // 0), false for the next game of a match.
    bool frisch = false;
    // The kind last passed to `nachZug`; -1 until the first call.
    int letzteArt = -1;
};
// Global so the captureless callbacks can reach it; `SetUp` resets it before every test.
Zaehler z;

// Builds a game entry whose callbacks only count; `nachZug` is filled only on request, and entries
// without it are still accepted by `anmelden` in the tests below.
spiele::Eintrag fakeSpiel(bool mitNachZug) {
    // Starts from a default entry, so every callback left unset here stays empty.
    spiele::Eintrag e;
    e.spielSchritt = [](TCG&) { ++z.schritte; };
    e.kiTick = [] { ++z.ki; };
    e.neuesSpiel = [](bool frisch) {
        ++z.neu;
        z.frisch = frisch;
    };
    e.spielLaden = [] { ++z.laden; };
    // Only `laufend` asks for it, and `AntwortAcceptanceMatrix` counts these calls to see which
    // answers reach the game.
    if (mitNachZug)
        e.nachZug = [](int art, int, int) {
            ++z.nachZug;
            z.letzteArt = art;
        };
    return e;
}

// Each test starts from a zeroed record, an empty registry, default services and names, no
// computer delay and a fixed random seed.
class Central : public testing::Test {
protected:
    void SetUp() override {
        // Zeroes the global record byte by byte; afterwards no seat is marked as computer and no
        // question is open.
        std::memset(static_cast<void*>(&cg), 0, sizeof(TCG));
        z = Zaehler{};
        central::dienste = central::Dienste{};
        central::ids = central::PanelIds{};
        entscheidung::fragen = entscheidung::Fragen{};
        // Unregisters every id so no game of an earlier test stays registered.
        for (int id = 0; id < spiele::kAnzahl; ++id) spiele::abmelden(id);
        central::spielNamenZuruecksetzen();
        envParam = TEnvParam{};
        // Computer seats act without waiting unless a test sets a delay, as `ComputerDelay` does
        // with 2000.
        envParam.kiVerzoegerung = 0;
        // A fixed seed makes random draws, such as opponent names, repeat from run to run.
        rnd::seed(7);
    }
    // Resets the same globals afterwards, so later suites find no hooks or registrations of these
    // tests.
    void TearDown() override {
        for (int id = 0; id < spiele::kAnzahl; ++id) spiele::abmelden(id);
        central::dienste = central::Dienste{};
        central::ids = central::PanelIds{};
        central::spielNamenZuruecksetzen();
        envParam = TEnvParam{};
    }
    // A game in its trick phase whose question is open.
    void laufend(int id) {
        ASSERT_TRUE(spiele::anmelden(id, fakeSpiel(true)));
        cg.spielId = static_cast<uint8_t>(id);
        cg.ablauf.anzSpieler = 4;
        // Seat 1 is not marked as computer, so questions asked now are the human's.
        cg.aktSpieler = 1;
    }
    // Collects the messages the core sends; `msgsink::clear` empties it between cases.
    msgsink::Capture meldungen;
    // The manual clock the tests set and advance, starting at 100000 ms.
    ticks::Manual uhr{100000};
};

// ---- the action entry ----

TEST_F(Central, AntwortAcceptanceMatrix) {
    // Each case sets which clicks the open question allows and asks whether an answer of that kind
    // is taken.
    laufend(spiele::kSchwimmen);
    struct Case {
        int art;
        uint8_t piles, cards;
        bool accepted;
    };
    // Kind 0 needs card play allowed, kind 3 needs a pile click allowed, kinds 2, 4 and 6 need
    // neither, and 5, 7 and -1 are refused even with both allowed.
    const Case cases[] = {
        {0, 0, 0, false}, {0, 1, 0, false}, {0, 0, 1, true},   {3, 0, 1, false},
        {3, 1, 0, true},  {2, 0, 0, true},  {4, 0, 0, true},   {6, 0, 0, true},
        {5, 1, 1, false}, {7, 1, 1, false}, {-1, 1, 1, false},
    };
    // The sentinels 99 and -7 show that a refused answer leaves the record untouched.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << c.art << " piles " << int(c.piles) << " cards " << int(c.cards));
        cg.entscheidung.stapelKlick = c.piles;
        cg.entscheidung.kartenSpiel = c.cards;
        // Without buttons no button code is checked, so only the kind and the permissions decide.
        cg.entscheidung.mitKnoepfen = 0;
        cg.antwort.offen = 2;
        cg.antwort.art = 99;
        cg.antwort.wert1 = cg.antwort.wert2 = -7;
        z.nachZug = 0;
        // Example: {0, 0, 1} stores kind 0, values 12 and 3, closes the question (`offen` 0) and
        // calls the game's `nachZug` once.
        EXPECT_EQ(central::antwort(cg, c.art, 12, 3), c.accepted);
        EXPECT_EQ(cg.antwort.offen, c.accepted ? 0 : 2);
        EXPECT_EQ(cg.antwort.art, c.accepted ? c.art : 99);
        EXPECT_EQ(cg.antwort.wert1, c.accepted ? 12 : -7);
        EXPECT_EQ(cg.antwort.wert2, c.accepted ? 3 : -7);
        EXPECT_EQ(z.nachZug, c.accepted ? 1 : 0);
    }
}

// An answer of kind `kAuswahl` with a hand only copies the hand into `gespielteHand`; the question
// stays open and the game is not told.
TEST_F(Central, AntwortKindOneOnlyStoresTheHand) {
    laufend(spiele::kRomme);
    hand h{};
    h.anz = 2;
    // A card's first field is `t`, which the check below reads back.
    h.at(1) = karte{3, 2, 0};
    h.at(2) = karte{4, 1, 0};
    cg.antwort.offen = 2;
    cg.entscheidung.stapelKlick = cg.entscheidung.kartenSpiel = 0;
    central::antwort(cg, central::kAuswahl, 5, 5, &h);
    EXPECT_EQ(cg.gespielteHand.anz, 2);
    EXPECT_EQ(cg.gespielteHand.at(2).t, 4);
    EXPECT_EQ(cg.antwort.offen, 2);
    EXPECT_EQ(z.nachZug, 0);
}

// A computer seat pressing a code the open question does not offer is refused.
TEST_F(Central, AntwortRefusesCodeNotOffered) {
    // Seat 2 on turn, not marked as computer.
    laufend(spiele::kSkat);
    cg.aktSpieler = 2;
    central::entscheidungAbfragen(cg, 50);  // "Skat nehmen" 51, "Handspiel" 45
    // Codes the open question does not offer are refused and leave it open.
    for (int code : {0, 43, 52, -1}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(central::antwort(cg, central::kKnopf, 0, code));
        EXPECT_EQ(cg.antwort.offen, 2);
    }
    // A code the question offers is taken, closes the question and is stored in `wert2`, the
    // answer's third argument.
    EXPECT_TRUE(central::antwort(cg, central::kKnopf, 0, 45));
    EXPECT_EQ(cg.antwort.offen, 0);
    EXPECT_EQ(cg.antwort.wert2, 45);
    // A question without buttons lets announcements through.
    central::entscheidungsDialog(cg, 58);
    EXPECT_TRUE(central::antwort(cg, central::kKnopf, 0, 99));
}

// Values outside the 16-bit range are stored saturated at 32767 or -32768, and the core reports it
// in a message naming `central.antwort`; the range limits themselves pass silently.
TEST_F(Central, AntwortClampsValuesOutside16BitsAndSaysSo) {
    laufend(spiele::kPoker);
    struct Case {
        int w1, w2;
        int16_t s1, s2;
        bool meldung;
    };
    // Example: 100000 is stored as 32767 and -40000 as -32768, each with the message.
    const Case cases[] = {{32767, -32768, 32767, -32768, false},
                          {32768, 0, 32767, 0, true},
                          {0, -40000, 0, -32768, true},
                          {100000, 2, 32767, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w1 << "/" << c.w2);
        // Cleared per case so `contains` sees only this case's message.
        msgsink::clear();
        EXPECT_TRUE(central::antwort(cg, central::kStich, c.w1, c.w2));
        EXPECT_EQ(cg.antwort.wert1, c.s1);
        EXPECT_EQ(cg.antwort.wert2, c.s2);
        EXPECT_EQ(meldungen.contains("central.antwort"), c.meldung);
    }
}

// ---- the game step ----

TEST_F(Central, StepGateEachBlockerHoldsTheStep) {
    // Each blocker alone holds the game's step; `chipsAsked` also shows their order: state 2,
    // pause and queued speech stop the step before the chip animation is asked, the rest after it.
    laufend(spiele::kMauMau);
    // Static so the captureless hooks and case setters below can read and change them.
    static bool zustand2, pause, chipsBusy;
    static int sprache, chipsGefragt;
    // The game state hook reports 2 only while the case sets it, 1 otherwise.
    central::dienste.spielZustand = [] { return static_cast<uint8_t>(zustand2 ? 2 : 1); };
    central::dienste.pause = [] { return pause; };
    central::dienste.chipsFertig = [] {
        ++chipsGefragt;
        return !chipsBusy;
    };
    // Queued speech: a nonzero count holds the step.
    seams::ton.sprachQueue = [](int) { return sprache; };
    struct Case {
        const char* name;
        void (*setzen)();
        bool chipsAsked;  // the chip animation advances only behind the first three tests
    };
    const Case cases[] = {
        {"none", [] {}, true},
        {"game state 2", [] { zustand2 = true; }, false},
        {"pause", [] { pause = true; }, false},
        {"speech", [] { sprache = 3; }, false},
        {"chips", [] { chipsBusy = true; }, true},
        {"pending", [] { cg.antwort.offen = 2; }, true},
        {"bubble",
         [] {
             // A bubble in state 3 that started now and lasts 5000 ms is still open when the step
             // runs.
             cg.sprechblasen.zustand[3] = 3;
             cg.sprechblasen.slot[3].start = ticks::now();
             cg.sprechblasen.slot[3].dauer = 5000;
         },
         true},
        {"move", [] { cg.bewegungWarten.aktiv = 1; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every blocker is cleared before each case, so only the case's own one is in force.
        zustand2 = pause = chipsBusy = false;
        sprache = chipsGefragt = 0;
        cg.antwort.offen = 0;
        cg.sprechblasen = TSprechblasen{};
        cg.bewegungWarten.aktiv = 0;
        c.setzen();
        const int vorher = z.schritte;
        central::spielSchritt(cg);
        // Only the case with no blocker runs the game's step, and exactly once.
        EXPECT_EQ(z.schritte - vorher, std::string(c.name) == "none" ? 1 : 0);
        EXPECT_EQ(chipsGefragt > 0, c.chipsAsked);
    }
    // `seams::ton` is global and not reset by the fixture, so the test restores it.
    seams::ton = seams::Ton{};
}

// Without a shell hook a seat's words show in the bubble beside its cards, and the step closes
// the bubble once its time has run out; a bubble said with the flag stays.
TEST_F(Central, SpokenBubbleShowsBesideTheSeatUntilItsTimeRunsOut) {
    // Seat 2's bubble without the flag and seat 3's with it, both said at 10000 ms with a bubble
    // time of 1000 ms.
    laufend(spiele::kJass);
    // The panel is global; cleared so no seat shows anything from an earlier test.
    panel::leeren();
    gtool::umgebung.blasenZeit = 1000;
    uhr.set(10000);
    gtool::sagen("Weiter", 2, 0, false);
    gtool::sagen("Bleibt", 3, 0, true);
    EXPECT_TRUE(panel::sitz[2].bubbleVisible);
    // The panel shows the words with a `?` in front.
    EXPECT_EQ(panel::sitz[2].bubble, "?Weiter");
    // At 10000 ms no time has passed yet, so the step keeps the bubble.
    central::spielSchritt(cg);
    EXPECT_TRUE(panel::sitz[2].bubbleVisible);
    // 1001 ms after it was said, past the 1000 ms bubble time.
    uhr.set(11001);
    central::spielSchritt(cg);
    EXPECT_FALSE(panel::sitz[2].bubbleVisible);
    EXPECT_TRUE(panel::sitz[3].bubbleVisible);
    EXPECT_EQ(panel::sitz[3].bubble, "?Bleibt");
    // Leaves the global panel empty for the tests after this one.
    panel::leeren();
}

// The turn marker stands at one seat at a time; status icons of other seats stay.
TEST(Panel, TurnMarkerMovesAndLeavesStatusIcons) {
    // Image 7 serves as the turn marker and 9 as a status icon, placed at seat 3 before the marker
    // moves.
    panel::leeren();
    panel::bilder.dran = 7;
    panel::bilder.klopf = 9;
    panel::icon(3, panel::bilder.klopf);
    // Moving the marker from seat 1 to seat 2 hides it at seat 1 and leaves seat 3's icon.
    panel::amZug(1);
    panel::amZug(2);
    EXPECT_FALSE(panel::sitz[1].iconVisible);
    EXPECT_TRUE(panel::sitz[2].iconVisible);
    EXPECT_EQ(panel::sitz[2].icon, 7);
    EXPECT_EQ(panel::sitz[3].icon, 9);
    // Seat 0 takes the marker off seat 2 and again leaves seat 3's icon.
    panel::amZug(0);
    EXPECT_FALSE(panel::sitz[2].iconVisible);
    EXPECT_TRUE(panel::sitz[3].iconVisible);
    // Hiding the icons also hides the status icon at seat 3.
    panel::iconsVerbergen();
    EXPECT_FALSE(panel::sitz[3].iconVisible);
    // The image ids are global; restored for the tests after this one.
    panel::bilder = panel::Bilder{};
}

// Ids 10 and 11, which stand for variants of games 7 and 9 (see `VariantIdsStartTheirBaseGame`),
// and the ids 13 and 255 never reach a game step.
TEST_F(Central, StepRunsOnlyForRunningGames) {
    for (int id : {10, 11, 13, 255}) {
        SCOPED_TRACE(id);
        cg.spielId = static_cast<uint8_t>(id);
        central::spielSchritt(cg);
    }
    // The id is valid but nothing is registered for it, so no step runs either.
    cg.spielId = spiele::kSkat;  // not registered: nothing pretends to play
    central::spielSchritt(cg);
    EXPECT_EQ(z.schritte, 0);
    laufend(spiele::kJass);
    central::spielSchritt(cg);
    EXPECT_EQ(z.schritte, 1);
    // The step records the frame's time; the computer delay is measured from it.
    EXPECT_EQ(cg.schrittZeit.tick, ticks::now());
}

// The computer seat acts in the first frame in which the delay has passed since the last step;
// a sped-up poker table reaches it sooner.
TEST_F(Central, ComputerDelay) {
    // A computer seat waits `kiVerzoegerung` after the last step; when the poker speed hook
    // reports a factor the wait is shorter.
    struct Case {
        int id;
        float faktor;  // 0: no speed-up
        uint32_t ersterZug;
    };
    const Case cases[] = {
        {spiele::kSchafkopf, 0, 2000}, {spiele::kPoker, 2.8f, 715}, {spiele::kPoker, 0, 2000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.faktor);
        // Starts each case from the zeroed record, the empty registry and no delay before
        // `laufend` registers the game again.
        SetUp();
        laufend(c.id);
        // Static so the captureless speed hook reads the current case's factor.
        static float faktor;
        faktor = c.faktor;
        envParam.kiVerzoegerung = 2000;
        central::dienste.pokerTempo = [](float& f) {
            f = faktor;
            return faktor > 0;
        };
        cg.aktSpieler = 2;
        // Seat 2 on turn is marked as computer, so it acts only through the computer tick.
        cg.stapelListen[2].computer = 1;
        // With no question open both steps run the game, so the second one sets the last step time
        // to the current frame.
        central::spielSchritt(cg);
        central::spielSchritt(cg);  // the last step ran now, and a frame measured it
        ASSERT_EQ(z.schritte, 2);
        cg.antwort.offen = 2;  // what the step's question does
        uint32_t vergangen = 0;
        // One frame per millisecond, up to 5000, until the computer tick has run.
        while (z.ki == 0 && vergangen < 5000) {
            uhr.advance(1);
            ++vergangen;
            central::spielSchritt(cg);
        }
        // The time is measured in one frame and acted on in the next.
        EXPECT_EQ(vergangen, c.ersterZug + 1);
    }
}

// A computer seat with an open question gets one computer tick wrapped by packing; unpacking
// follows in every game but Skat.
TEST_F(Central, ComputerTurnPacksAndUnpacksExceptInSkat) {
    static int gepackt, entpackt;
    for (int id : {spiele::kSkat, spiele::kDoppelkopf}) {
        SCOPED_TRACE(id);
        SetUp();
        laufend(id);
        gepackt = entpackt = 0;
        // Static counters so the captureless hooks can count.
        central::dienste.packen = [] { ++gepackt; };
        central::dienste.entpacken = [] { ++entpackt; };
        cg.aktSpieler = 3;
        cg.stapelListen[3].computer = 1;
        // The open question is what makes the step hand over to the computer seat.
        cg.antwort.offen = 2;
        central::spielSchritt(cg);
        EXPECT_EQ(z.ki, 1);
        EXPECT_EQ(gepackt, 1);
        EXPECT_EQ(entpackt, id == spiele::kSkat ? 0 : 1);
        // The human seat on turn is never played by the computer.
        cg.aktSpieler = 1;
        central::spielSchritt(cg);
        EXPECT_EQ(z.ki, 1);
    }
}

// Stopwatch 4 times the packing, 3 the computer turn, 2 the game's step, each around its work.
TEST_F(Central, StopwatchesTimePackingComputerTurnAndStep) {
    // Each hook appends a mark to this trace, so the order of calls shows which stopwatch wraps
    // which work.
    static std::string spur;
    spur.clear();
    // Registered without `nachZug`; only the step and the computer tick are replaced, to write to
    // the trace.
    spiele::Eintrag e = fakeSpiel(false);
    e.spielSchritt = [](TCG&) { spur += "S "; };
    e.kiTick = [] { spur += "K "; };
    ASSERT_TRUE(spiele::anmelden(spiele::kDoppelkopf, e));
    cg.spielId = spiele::kDoppelkopf;
    cg.ablauf.anzSpieler = 4;
    central::dienste.stoppuhrStart = [](int nr) { spur += "+" + std::to_string(nr) + " "; };
    central::dienste.stoppuhrStopp = [](int nr) { spur += "-" + std::to_string(nr) + " "; };
    central::dienste.packen = [] { spur += "P "; };
    central::dienste.entpacken = [] { spur += "E "; };
    struct Case {
        int seat;
        uint8_t offen;
        const char* spur;
    };
    // Unpacking falls outside every stopwatch; with no question open the game's step runs inside
    // watch 2; a human seat with an open question runs nothing at all.
    const Case cases[] = {{3, 2, "+4 P -4 +3 K -3 E "}, {3, 0, "+2 S -2 "}, {1, 2, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seat << "/" << int(c.offen));
        spur.clear();
        cg.aktSpieler = c.seat;
        // Only seat 3 is a computer; cases move the turn between it and seat 1.
        cg.stapelListen[3].computer = 1;
        cg.antwort.offen = c.offen;
        central::spielSchritt(cg);
        EXPECT_EQ(spur, c.spur);
    }
}

// A bubble whose time has run out stays open while its seat still speaks, and the step waits for
// it; once the speech ends the bubble closes and the step runs in the same frame.
TEST_F(Central, BubblesCloseAfterTheirTimeAndSpeech) {
    laufend(spiele::kSchwimmen);
    static int spricht;
    // Only seat 2 speaks, so only its bubble can be held by speech.
    seams::ton.sprachQueue = [](int seat) { return seat == 2 ? spricht : 0; };
    cg.sprechblasen.zustand[2] = 3;
    cg.sprechblasen.slot[2].start = ticks::now();
    cg.sprechblasen.slot[2].dauer = 1000;
    spricht = 3;
    // 1001 ms later the bubble's 1000 ms have run out.
    uhr.advance(1001);
    central::spielSchritt(cg);
    // The `aktiv` value below equals the bubble's state, 3, while it is held.
    EXPECT_EQ(cg.sprechblasen.zustand[2], 3);  // still speaking
    EXPECT_EQ(cg.sprechblasen.aktiv, 3);
    EXPECT_EQ(z.schritte, 0);
    spricht = 0;
    central::spielSchritt(cg);
    EXPECT_EQ(cg.sprechblasen.zustand[2], 0);
    EXPECT_EQ(cg.sprechblasen.aktiv, 0);
    EXPECT_EQ(z.schritte, 1);
    seams::ton = seams::Ton{};
}

// ---- move completion ----

std::vector<karte> stapel;

// The core waits for holder 12 with tag 4; a completion with another tag or from another holder
// changes nothing and the step stays held.
TEST_F(Central, MoveCompletionNeedsTheAwaitedTag) {
    laufend(spiele::kMauMau);
    // Slots 2 and 3 hold all-zero cards, the empty slots the completion removes.
    stapel = {karte{1, 1, 0}, karte{0, 0, 0}, karte{0, 0, 0}, karte{3, 2, 0}};
    // The hooks show the vector as one pile with slots counted from 1.
    central::dienste.stapelAnzahl = [](int) { return static_cast<int>(stapel.size()); };
    central::dienste.stapelKarte = [](int, int slot) { return stapel[static_cast<size_t>(slot - 1)]; };
    central::dienste.stapelKarteEntfernen = [](int, int slot) { stapel.erase(stapel.begin() + (slot - 1)); };
    cg.bewegungWarten.aktiv = 1;
    cg.bewegungWarten.halter = 12;
    cg.bewegungWarten.marke = 4;
    // Right holder, wrong tag: ignored.
    central::bewegungFertig(cg, 12, 0, 3);
    // Right tag, wrong holder: ignored.
    central::bewegungFertig(cg, 11, 0, 4);
    EXPECT_EQ(cg.bewegungWarten.aktiv, 1);
    EXPECT_EQ(stapel.size(), 4u);
    central::spielSchritt(cg);
    EXPECT_EQ(z.schritte, 0);
    // The awaited completion clears the wait and removes both empty slots, so the card from slot
    // 4, with `t` 3, moves to slot 2.
    central::bewegungFertig(cg, 12, 0, 4);
    EXPECT_EQ(cg.bewegungWarten.aktiv, 0);
    EXPECT_EQ(cg.bewegungWarten.halter, 0);
    EXPECT_EQ(cg.bewegungWarten.marke, 0);
    ASSERT_EQ(stapel.size(), 2u);  // both emptied slots, side by side, are gone
    EXPECT_EQ(stapel[1].t, 3);
    central::spielSchritt(cg);
    EXPECT_EQ(z.schritte, 1);
}

// ---- decision state in the record ----

TEST_F(Central, KindWithoutRowKeepsButtonsAndKind) {
    // Question 33 sets four buttons and no clicks; question 0 then allows pile and card clicks but
    // keeps the four buttons, the kind and the captions of question 33.
    laufend(spiele::kMauMau);
    // Static so the captureless `maumauSetzen` hook can store its arguments.
    static int32_t zieh, rolle;
    entscheidung::fragen.maumauSetzen = [](int32_t n, int32_t r) {
        zieh = n;
        rolle = r;
    };
    central::entscheidungsDialog(cg, 33);
    EXPECT_EQ(cg.entscheidung.knopfAnzahl, 4);
    EXPECT_EQ(cg.entscheidung.stapelKlick, 0);
    EXPECT_EQ(cg.entscheidung.kartenSpiel, 0);
    // Sentinels: the zeros read below show the hook was called with them by question 0.
    zieh = rolle = 9;
    central::entscheidungsDialog(cg, 0);
    EXPECT_EQ(cg.entscheidung.stapelKlick, 1);
    EXPECT_EQ(cg.entscheidung.kartenSpiel, 1);
    EXPECT_EQ(cg.entscheidung.mitKnoepfen, 0);
    // Pile 11 is the pile that may be clicked.
    EXPECT_EQ(cg.entscheidung.klickStapel1, 11);
    EXPECT_EQ(cg.entscheidung.knopfAnzahl, 4);
    EXPECT_EQ(cg.entscheidung.art, 33);
    EXPECT_EQ(cg.entscheidung.texte[1].str(), "! Kreuz");
    EXPECT_EQ(zieh, 0);
    EXPECT_EQ(rolle, 0);
    // A row without buttons keeps the captions but shows none.
    central::entscheidungsDialog(cg, 80);
    EXPECT_EQ(cg.entscheidung.mitKnoepfen, 0);
    EXPECT_EQ(cg.entscheidung.art, 80);
    EXPECT_EQ(cg.entscheidung.code(1), 1);
}

// Poker question 98 fills four buttons with their codes and empties the message line; question 102
// leaves one button, the pot winner's text as message and the other captions empty.
TEST_F(Central, ButtonsMessageLineAndCodesInTheRecord) {
    laufend(spiele::kPoker);
    // Static because the captureless `poker` hook returns it by value.
    static entscheidung::PokerLage lage;
    lage.label[0] = "Setzen ";
    lage.label[2] = "Weiter ";
    lage.label[3] = "Passen";
    lage.label[4] = "Alles setzen";
    // The raise text is 90 characters long, the only text above the record's 80.
    lage.erhoehung = std::string(90, 'x');
    lage.potGewinner = "Anna gewinnt 40";
    entscheidung::fragen.poker = [](int) { return lage; };
    central::entscheidungsDialog(cg, 98);
    const TEntscheidung& st = cg.entscheidung;
    EXPECT_EQ(st.mitKnoepfen, 1);
    EXPECT_EQ(st.knopfAnzahl, 4);
    EXPECT_EQ(st.texte[0].size(), 0);
    // A caption built with the 90-character raise text keeps only 80.
    EXPECT_EQ(st.texte[3].size(), 80);  // cut to the record's 80 characters
    const int16_t codes[] = {43, 42, 100, 101};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(st.code(k), codes[k - 1]);
    EXPECT_EQ(st.art, 98);
    central::entscheidungsDialog(cg, 102);
    EXPECT_EQ(st.knopfAnzahl, 1);
    EXPECT_EQ(st.texte[0].str(), "Anna gewinnt 40");
    EXPECT_EQ(st.texte[2].size(), 0);
}

// The common start reads card size, dealing and direction from the options into the round, clears
// the round's leftover state and fills in seat 1's name, voices and seat strengths.
TEST_F(Central, CommonStartClearsTheRound) {
    laufend(spiele::kRomme);
    envParam.kartenGroesse = 1;
    envParam.austeilen = 2;
    envParam.spielrichtung = 2;
    // Gives seat 1's name; the strength hook gives 1 to seat 2 and 2 to every other seat it is
    // asked about.
    central::dienste.menschName = [](int) { return std::string("Hanna"); };
    central::dienste.staerke = [](int, int seat) { return seat == 2 ? 1 : 2; };
    // Known-card entries at 2, 9 and 16 are cleared by the start, the one at 5 is not.
    cg.bekannteKarten.at(2).anz = 3;
    cg.bekannteKarten.at(9).anz = 3;
    cg.bekannteKarten.at(16).anz = 3;
    cg.bekannteKarten.at(5).anz = 3;  // seat 5 does not play
    cg.entscheidung.stapelKlick = 1;
    cg.entscheidung.art = 79;
    cg.ablauf.meldModus = 1;
    cg.bewegungWarten.aktiv = 1;
    cg.phase.fluss3 = 4;
    cg.spieler.at(1).stimme = 9;
    central::neuesSpielAllgemein(cg);
    // Card size 1 gives a scale of 0.8.
    EXPECT_FLOAT_EQ(cg.kartenSkala, 0.8f);
    EXPECT_EQ(cg.ablaufEinstellung, 2);
    EXPECT_EQ(cg.richtungEinstellung, 2);
    // The round goes by the values it started with when the settings page changes them.
    envParam.austeilen = 1;
    envParam.spielrichtung = 1;
    // Dealing 2 at the start makes `schnellGeben` false and direction 2 makes `gegenUhr` true,
    // though the options now say 1.
    EXPECT_FALSE(central::schnellGeben(cg));
    EXPECT_TRUE(central::gegenUhr(cg));
    EXPECT_EQ(cg.bekannteKarten.at(2).anz, 0);
    EXPECT_EQ(cg.bekannteKarten.at(9).anz, 0);
    EXPECT_EQ(cg.bekannteKarten.at(16).anz, 0);
    EXPECT_EQ(cg.bekannteKarten.at(5).anz, 3);
    EXPECT_EQ(cg.entscheidung.stapelKlick, 0);
    EXPECT_EQ(cg.entscheidung.art, 0);
    EXPECT_EQ(cg.ablauf.meldModus, 0);
    EXPECT_EQ(cg.bewegungWarten.aktiv, 0);
    EXPECT_EQ(cg.phase.fluss3, 0);
    EXPECT_EQ(cg.spieler.at(1).name.str(), "Hanna");
    // Voice 9 of seat 1 becomes 4.
    EXPECT_EQ(cg.spieler.at(1).stimme, 4);
    // Seat 1 gets 3 although the hook would say 2; seats 2 and 4 take the hook's values.
    EXPECT_EQ(cg.sitzEinstellungen.at(1).staerke, 3);
    EXPECT_EQ(cg.sitzEinstellungen.at(2).staerke, 1);
    EXPECT_EQ(cg.sitzEinstellungen.at(4).staerke, 2);
}

// Restoring a table writes the display name and code of the shared entry from the record's flags:
// entry 7 for Schnapsen, 9 for Black Jack, 8 for Poker.
TEST_F(Central, RestoreNamesTheVariantAndPokerForm) {
    struct Case {
        int id;
        uint8_t flag, pot, split;
        int eintrag;
        const char* anzeige;
        const char* code;
    };
    // With both poker flags set the split-limit form wins over pot limit.
    const Case cases[] = {{spiele::kSchnapsen, 1, 0, 0, 7, "Sechsundsechzig", "66_"},
                          {spiele::kBlackJack, 1, 0, 0, 9, "17 und 4", "174"},
                          {spiele::kPoker, 0, 0, 0, 8, "No Limit Poker", "nlp"},
                          {spiele::kPoker, 0, 1, 0, 8, "Pot Limit Poker", "plp"},
                          {spiele::kPoker, 0, 1, 1, 8, "Split Limit Poker", "slp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case starts from the default names, so only this restore can have changed the
        // entries.
        central::spielNamenZuruecksetzen();
        cg.spielId = static_cast<uint8_t>(c.id);
        cg.schnapsen.sechsundsechzig = c.flag;
        cg.blackjack.siebzehnUndVier = c.flag;
        cg.poker.potLimit = c.pot;
        cg.poker.splitLimit = c.split;
        central::tischWiederherstellen(cg);
        EXPECT_EQ(central::spielNamen.anzeige[c.eintrag], c.anzeige);
        EXPECT_EQ(central::spielNamen.code[c.eintrag], c.code);
    }
}

// A loaded game reads its hints, rules and caption from its own entries and saves under its own
// code, whatever the game before it left in the entries that variants share: Sechsundsechzig's
// over Schnapsen's, 17 und 4's over Black Jack's, another poker form's.
TEST_F(Central, LoadedGameTakesItsOwnNamesBeforeItsHintsWhateverRanBefore) {
    static std::string hinweise;  // the folder the hints were read from
    // Records the folder in the base id's entry at the moment the hints load, so the test sees
    // whether the names were right before the hints were read.
    central::dienste.hinweiseLaden = [](bool) { hinweise = central::spielNamen.ordner[cg.spielId]; };
    // Registered without `nachZug`; only the load is replaced.
    spiele::Eintrag e = fakeSpiel(false);
    // every game's restore begins with the core's
    e.spielLaden = [] { central::tischWiederherstellen(cg); };
    for (int id = 0; id < spiele::kAnzahl; ++id)
        if (spiele::basisId(id) == id) {
            ASSERT_TRUE(spiele::anmelden(id, e));
        }

    // A game as the menu starts it: its id, and for Poker its form (0 no, 1 pot, 2 split limit).
    struct Spiel {
        // The form follows the menu: 0 no limit, 1 pot limit, 2 split limit.
        int id, form;
    };
    struct Case {
        Spiel vorher, geladen;
        const char* ordner;
        std::string anzeige;
        const char* code;
    };
    // Example: after Sechsundsechzig (menu id 10) has written its names into entry 7, loading
    // Schnapsen (7) must still read its hints from "schnapsen" and save as "snp".
    const Case cases[] = {
        {{10, 0}, {7, 0}, "schnapsen", "Schnapsen", "snp"},
        {{7, 0}, {10, 0}, "66", "Sechsundsechzig", "66_"},
        {{11, 0}, {9, 0}, "blackjack", "Black Jack", "bjk"},
        {{9, 0}, {11, 0}, "17und4", "17 und 4", "174"},
        {{10, 0}, {11, 0}, "17und4", "17 und 4", "174"},
        {{8, 0}, {8, 1}, "plpoker", "Pot Limit Poker", "plp"},
        {{8, 1}, {8, 2}, "slpoker", "Split Limit Poker", "slp"},
        {{8, 2}, {8, 0}, "nlpoker", "No Limit Poker", "nlp"},
        {{6, 0}, {5, 0}, "doppelkopf", "Doppelkopf", "dok"},
        {{5, 0}, {6, 0}, "schafkopf", "Schafkopf", "shk"},
        {{0, 0}, {2, 0}, "schwimmen", "Schwimmen", "swi"},
        {{2, 0}, {0, 0}, "maumau", "Mau Mau", "mau"},
        {{3, 0}, {4, 0}, "canasta", "Canasta", "can"},
        {{4, 0}, {3, 0}, "romme", text::w("Rommé"), "rom"},
        {{1, 0}, {12, 0}, "jass", "Jass", "jas"},
        {{12, 0}, {1, 0}, "skat", "Skat", "ska"},
    };
    // Sets at most one of the two poker flags, by the form.
    auto form = [](int f) {
        cg.poker.potLimit = f == 1 ? 1 : 0;
        cg.poker.splitLimit = f == 2 ? 1 : 0;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vorher.id << "/" << c.vorher.form << " then " << c.code);
        central::spielNamenZuruecksetzen();
        // Zeroed so nothing of the previous case is left in the record.
        std::memset(static_cast<void*>(&cg), 0, sizeof(TCG));
        // the game before, as the menu chose it and started it
        form(c.vorher.form);
        // For Poker the form's names are entered before the start, as the menu does.
        if (c.vorher.id == spiele::kPoker) central::pokerNamenEintragen(cg);
        // Third argument 0: started as a new match.
        ASSERT_TRUE(central::neuesSpiel(cg, c.vorher.id, 0));

        // the record of the save, read over it
        std::memset(static_cast<void*>(&cg), 0, sizeof(TCG));
        // A variant's save holds its base id as game and the menu id beside it; for example menu
        // id 10 is saved with base 7.
        const int basis = spiele::basisId(c.geladen.id);
        cg.spielId = static_cast<uint8_t>(basis);
        cg.spielIdMenue = static_cast<uint8_t>(c.geladen.id);
        // The variant flags are set only for the two variant ids.
        cg.schnapsen.sechsundsechzig = c.geladen.id == spiele::kSechsundsechzig ? 1 : 0;
        cg.blackjack.siebzehnUndVier = c.geladen.id == spiele::kSiebzehnUndVier ? 1 : 0;
        form(c.geladen.form);
        // Two players, so the load finds a table to restore.
        cg.ablauf.anzSpieler = 2;
        hinweise.clear();
        // The load calls the registered `spielLaden`, which runs the core's restore first; its
        // result is read through the hint hook and the entries.
        ASSERT_TRUE(central::nachLaden(cg));

        EXPECT_EQ(hinweise, c.ordner) << "hints";
        // the help dialog's rules and the game menu's caption go by the id the game was started as
        EXPECT_EQ(central::spielNamen.ordner[c.geladen.id], c.ordner) << "rules";
        EXPECT_EQ(central::spielNamen.anzeige[c.geladen.id], c.anzeige);
        EXPECT_EQ(spielstand::spielCode(cg), c.code);
    }
}

TEST_F(Central, LoadRestoresOnlyAGameThatCanRun) {
    // Ids no game can run under are refused with a message.
    for (int id : {10, 11, 13, 200}) {
        SCOPED_TRACE(id);
        msgsink::clear();
        cg.spielId = static_cast<uint8_t>(id);
        EXPECT_FALSE(central::nachLaden(cg));
        EXPECT_FALSE(meldungen.texts().empty());
    }
    cg.spielId = spiele::kJass;
    // Jass is a known id but nothing is registered for it, so the load is refused without calling
    // the game.
    EXPECT_FALSE(central::nachLaden(cg));  // not built
    EXPECT_EQ(z.laden, 0);
    laufend(spiele::kJass);
    // The loaded record's options choice goes back to the options.
    cg.optionenWahl = 3;
    // A 120-character name comes back to the options cut to 100, and voice 0 comes back as 4.
    cg.spieler.at(2).name = std::string(120, 'n');
    cg.spieler.at(2).stimme = 0;
    EXPECT_TRUE(central::nachLaden(cg));
    EXPECT_EQ(z.laden, 1);
    EXPECT_EQ(envParam.optionenWahl, 3);
    EXPECT_EQ(envParam.namen[2].str().size(), 100u);
    EXPECT_EQ(envParam.stimmen[2], 4);
}

// ---- game start ----

TEST_F(Central, VariantIdsStartTheirBaseGame) {
    // Only the two base games are registered; starting a variant id runs its base game.
    ASSERT_TRUE(spiele::anmelden(spiele::kSchnapsen, fakeSpiel(false)));
    ASSERT_TRUE(spiele::anmelden(spiele::kBlackJack, fakeSpiel(false)));
    struct Case {
        int id, basis;
        uint8_t flag66, flag174;
        const char* name7;
        const char* name9;
    };
    // Starting 10 sets base 7 with the Sechsundsechzig flag and its name in entry 7; starting 7
    // again clears the flag and the name returns to Schnapsen; 11 and 9 do the same for entry 9.
    const Case cases[] = {{10, 7, 1, 0, "Sechsundsechzig", "Black Jack"},
                          {7, 7, 0, 0, "Schnapsen", "Black Jack"},
                          {11, 9, 0, 1, "Schnapsen", "17 und 4"},
                          {9, 9, 0, 0, "Schnapsen", "Black Jack"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(central::neuesSpiel(cg, c.id, 0));
        EXPECT_EQ(cg.spielId, c.basis);
        EXPECT_EQ(cg.spielIdMenue, c.id);
        EXPECT_EQ(cg.schnapsen.sechsundsechzig, c.flag66);
        EXPECT_EQ(cg.blackjack.siebzehnUndVier, c.flag174);
        EXPECT_EQ(central::spielNamen.anzeige[7], c.name7);
        EXPECT_EQ(central::spielNamen.anzeige[9], c.name9);
        // Each start with third argument 0 tells the game it is a new match.
        EXPECT_TRUE(z.frisch);
    }
    // After the last case entry 7 holds the Schnapsen code again.
    EXPECT_EQ(central::spielNamen.code[7], "snp");
}

TEST_F(Central, AbsentGameSaysSoAndChangesNothing) {
    // The record before the start attempt, which must come out unchanged.
    cg.spielId = spiele::kMauMau;
    cg.konto[1] = 77;
    // Doppelkopf is not registered, so the start is refused with a message naming it.
    EXPECT_FALSE(central::neuesSpiel(cg, spiele::kDoppelkopf, 0));
    EXPECT_TRUE(meldungen.contains("Doppelkopf"));
    EXPECT_EQ(cg.spielId, spiele::kMauMau);
    EXPECT_EQ(cg.konto[1], 77);
    EXPECT_EQ(z.neu, 0);
    // A half-filled table is never registered.
    spiele::Eintrag halb = fakeSpiel(false);
    halb.kiTick = nullptr;
    // An entry without a computer tick is refused.
    EXPECT_FALSE(spiele::anmelden(spiele::kDoppelkopf, halb));
    // A variant id is refused even with a full entry.
    EXPECT_FALSE(spiele::anmelden(spiele::kSechsundsechzig, fakeSpiel(false)));
}

TEST_F(Central, NewMatchResetsAccountsNextGameKeepsThem) {
    // Rommé starts a match with 0 in every account, Poker with 150 and Schnapsen with the Bummerl
    // hook's 7.
    ASSERT_TRUE(spiele::anmelden(spiele::kPoker, fakeSpiel(false)));
    ASSERT_TRUE(spiele::anmelden(spiele::kSchnapsen, fakeSpiel(false)));
    ASSERT_TRUE(spiele::anmelden(spiele::kRomme, fakeSpiel(false)));
    // The page's chooser shows three players.
    central::dienste.spielerAnzahl = [] { return 3; };
    central::dienste.schnapsenBummerl = [] { return int32_t{7}; };
    struct Case {
        int id;
        int32_t start;
    };
    // Each case first starts the next game (1), which keeps accounts and rounds, then a new match
    // (0), which resets them.
    for (const Case c : {Case{spiele::kRomme, 0}, Case{spiele::kPoker, 150}, Case{spiele::kSchnapsen, 7}}) {
        SCOPED_TRACE(c.id);
        cg.konto[1] = cg.konto[3] = 99;
        cg.spielliste.runden = 5;
        // Leftovers a start clears either way: an open question, a move wait and bubbles.
        cg.antwort.offen = 2;
        cg.bewegungWarten.aktiv = 1;
        cg.sprechblasen.zustand[0] = cg.sprechblasen.zustand[4] = 3;
        EXPECT_TRUE(central::neuesSpiel(cg, c.id, 1));
        EXPECT_FALSE(z.frisch);
        EXPECT_EQ(cg.konto[1], 99);
        EXPECT_EQ(cg.spielliste.runden, 5);
        EXPECT_EQ(cg.antwort.offen, 0);
        EXPECT_EQ(cg.bewegungWarten.aktiv, 0);
        // Bubble slot 4 is cleared, slot 0 keeps its state.
        EXPECT_EQ(cg.sprechblasen.zustand[0], 3);  // slot 0 keeps its state
        EXPECT_EQ(cg.sprechblasen.zustand[4], 0);
        EXPECT_TRUE(central::neuesSpiel(cg, c.id, 0));
        EXPECT_EQ(cg.konto[1], c.start);
        EXPECT_EQ(cg.konto[3], c.start);
        EXPECT_EQ(cg.spielliste.runden, 0);
        // After a new match seat 1 is not a computer and seat 8 is.
        EXPECT_EQ(cg.stapelListen[1].computer, 0);
        EXPECT_EQ(cg.stapelListen[8].computer, 1);
    }
}

// The next game of a match keeps the match's seats, whatever the page's chooser shows by then (a
// match loaded while it showed another count); only a new match takes the page's.
TEST_F(Central, NextGameKeepsTheMatchsSeatsANewMatchTakesThePages) {
    ASSERT_TRUE(spiele::anmelden(spiele::kSchwimmen, fakeSpiel(false)));
    // The page's chooser shows two seats while the match has four.
    central::dienste.spielerAnzahl = [] { return 2; };
    cg.ablauf.anzSpieler = 4;
    EXPECT_TRUE(central::neuesSpiel(cg, spiele::kSchwimmen, 1));
    EXPECT_EQ(cg.ablauf.anzSpieler, 4);
    EXPECT_TRUE(central::neuesSpiel(cg, spiele::kSchwimmen, 0));
    EXPECT_EQ(cg.ablauf.anzSpieler, 2);
}

// The text before the first space, or the whole text if it has none.
std::string ersterName(const std::string& s) { return s.substr(0, s.find(' ')); }

// Opponents' first names are drawn to avoid the first names of earlier seats; when no different
// name can be drawn, the last draw is kept.
TEST_F(Central, OpponentNamesAvoidEarlierFirstNames) {
    ASSERT_TRUE(spiele::anmelden(spiele::kSkat, fakeSpiel(false)));
    central::dienste.spielerAnzahl = [] { return 3; };
    // Every slot of the name list says Anna, slot 40 Bert; with one name to draw from only Anna
    // comes up.
    for (auto& n : gtool::umgebung.gegnerNamen) n = "Anna";
    gtool::umgebung.gegnerNamen[40] = "Bert";
    // Seat 1's first name differs from Anna only in case.
    cg.spieler.at(1).name = "anna maria";
    // Every draw clashes with seat 1: after 21 draws the last one is kept.
    gtool::umgebung.gegnerAnzahl = 1;
    EXPECT_TRUE(central::neuesSpiel(cg, spiele::kSkat, 0));
    EXPECT_EQ(cg.spieler.at(2).name.str(), "Anna");
    // With two names to draw from, seat 3 never keeps the first name of seat 2.
    cg.spieler.at(1).name = "Zoe";
    gtool::umgebung.gegnerNamen[0] = "Bert";
    gtool::umgebung.gegnerNamen[1] = "Carl Otto";
    gtool::umgebung.gegnerAnzahl = 2;
    // Five draws, so a clash between seats 2 and 3 would likely show.
    for (int runde = 0; runde < 5; ++runde) {
        EXPECT_TRUE(central::neuesSpiel(cg, spiele::kSkat, 0));
        EXPECT_NE(ersterName(cg.spieler.at(2).name.str()), ersterName(cg.spieler.at(3).name.str()));
    }
    // The name list is global; restored for the tests after this one.
    gtool::umgebung = gtool::Umgebung{};
}

// ---- with the GUI library ----

class Panels : public Central {
protected:
    // Builds an application on a fake host in a temporary folder named by the process id, then
    // creates the dialogs and elements whose ids the core reads from `central::ids`.
    void SetUp() override {
        Central::SetUp();
        dir = std::filesystem::temp_directory_path() / ("central_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        host = std::make_unique<pvlhost::FakeHost>();
        app = std::make_unique<pvl::TPVLApplication>(*host, dir);
        auto& ids = central::ids;
        // The decision dialog; the rows, chips and text line created next are read from it, the 25
        // tab buttons from `ipanel`.
        ids.ingame = app->CreateCustomDialog(290, 560, 0, 0, false, "#ingamedialog", 0, 0, "", 1.0f);
        ids.textZeile = app->CreateObject(pvl::ekLabel, -210, 0, "");
        int x = 0;
        // Rows 1 to 6 have their own buttons, n in row n; each button gets its own x by steps of
        // 10.
        for (int n = 1; n <= 6; ++n)
            for (int k = 1; k <= n; ++k)
                ids.reihe[n][k] = app->CreateCustomObject(pvl::ekButton, x += 10, 0, "!", 100, 30, 0, 1);
        // Rows 7 and 8 share their first seven buttons.
        for (int k = 1; k <= 7; ++k)
            ids.reihe[7][k] = ids.reihe[8][k] =
                app->CreateCustomObject(pvl::ekButton, x += 10, 0, "!", 100, 30, 0, 1);
        // The one button of row 8 not shared with row 7.
        ids.reihe[8][8] = app->CreateCustomObject(pvl::ekButton, 0, 0, "!", 100, 30, 0, 1);
        // `knopfVon` and `knopfBis` are the first and the last button created for the rows.
        ids.knopfVon = ids.reihe[1][1];
        ids.knopfBis = ids.reihe[8][8];
        for (int& c : ids.chip) c = app->CreateCustomObject(pvl::ekButton, 0, 0, "!", 80, 30, 0, 1);
        ids.ipanel = app->CreateCustomDialog(0, 0, 800, 600, false, "#ipanel", 0, 0, "", 1.0f);
        for (int i = 1; i <= 25; ++i) ids.tab[i] = app->CreateObject(pvl::ekButton, 0, 0, "!");
        // Points the core at this application; `TearDown` clears it before the application is
        // destroyed.
        central::dienste.app = app.get();
        msgsink::clear();
    }
    void TearDown() override {
        central::dienste.app = nullptr;
        app.reset();
        // Removes the temporary folder, then resets what `Central` resets.
        std::filesystem::remove_all(dir);
        Central::TearDown();
    }
    // True when element `e` of dialog `d` is visible.
    bool zu(int d, int e) { return app->dlg(d).el(e).Visible != 0; }
    std::filesystem::path dir;
    std::unique_ptr<pvlhost::FakeHost> host;
    std::unique_ptr<pvl::TPVLApplication> app;
};

// Every answer count shows its own row with captions 1..n; nothing of another row stays.
TEST_F(Panels, RowForEachAnswerCount) {
    // For 1 to 8 buttons, exactly the buttons of that row are shown, in order, with their
    // captions, and `knopfCode` maps each one to its position.
    laufend(spiele::kJass);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        TEntscheidung& st = cg.entscheidung;
        st.mitKnoepfen = 1;
        st.knopfAnzahl = n;
        st.art = 110;
        // Captions for all eight positions, so a button of a longer row shown by mistake would be
        // counted.
        for (int k = 1; k <= 8; ++k) st.texte[k] = "!K" + std::to_string(k);
        central::dialogAnordnen(cg, false, false);
        EXPECT_TRUE(app->dlg(central::ids.ingame).Visible);
        int sichtbar = 0;
        for (int e = 1; e <= app->dlg(central::ids.ingame).ElementCount; ++e)
            sichtbar += zu(central::ids.ingame, e);
        // The message line stays hidden since the record's message text is empty.
        EXPECT_EQ(sichtbar, n);
        for (int k = 1; k <= n; ++k) {
            const int e = central::ids.reihe[n][k];
            EXPECT_TRUE(zu(central::ids.ingame, e));
            EXPECT_EQ(app->GetCaption(central::ids.ingame, e, false), "!K" + std::to_string(k));
            int pos = 0, code = 0;
            EXPECT_TRUE(central::knopfCode(cg, e, pos, code));
            EXPECT_EQ(pos, k);
        }
        // Hidden after each count, so the next layout starts from a hidden dialog.
        app->InvsbDialog(central::ids.ingame);
    }
}

TEST_F(Panels, ComputerSeatShowsNothingAndCopiesTheState) {
    // A question for a computer seat opens nothing; the core waits for seat 3, clears the last
    // value and copies the decision state byte for byte into its copy.
    laufend(spiele::kDoppelkopf);
    cg.aktSpieler = 3;
    cg.stapelListen[3].computer = 1;
    // A leftover value the question must clear.
    cg.antwort.wert2 = 55;
    central::entscheidungAbfragen(cg, 89);
    EXPECT_FALSE(app->dlg(central::ids.ingame).Visible);
    EXPECT_EQ(cg.antwort.offen, 2);
    EXPECT_EQ(cg.antwort.warten, 3);
    EXPECT_EQ(cg.antwort.wert2, 0);
    EXPECT_EQ(cg.folgeHalter, 3);
    EXPECT_EQ(std::memcmp(&cg.entscheidungKopie, &cg.entscheidung, sizeof(TEntscheidung)), 0);
}

TEST_F(Panels, RelayoutOfHiddenDialogChangesNothing) {
    laufend(spiele::kRomme);
    // With the relayout flag a hidden dialog stays exactly as it was, checked as raw bytes.
    pvl::TPVLDialog vorher = app->dlg(central::ids.ingame);
    central::dialogAnordnen(cg, false, true);
    EXPECT_EQ(std::memcmp(&vorher, &app->dlg(central::ids.ingame), sizeof(pvl::TPVLDialog)), 0);
    central::dialogAnordnen(cg, false, false);
    // Without the flag the dialog is laid out, here at x 330.
    EXPECT_EQ(app->dlg(central::ids.ingame).X, 330);
}

TEST_F(Panels, HumanQuestionIsShownAndAnswerHidesIt) {
    // The human's question 79 shows the dialog; pressing code 79 answers it and hides the dialog
    // again.
    laufend(spiele::kCanasta);
    central::entscheidungAbfragen(cg, 79);
    EXPECT_TRUE(app->dlg(central::ids.ingame).Visible);
    EXPECT_TRUE(central::antwort(cg, central::kKnopf, 0, 79));
    EXPECT_FALSE(app->dlg(central::ids.ingame).Visible);
    // Mau Mau's "Weiter" keeps the pile permission of the question before it.
    cg.spielId = spiele::kMauMau;
    // Question 35 keeps the pile click of the question before it: allowed after 78, not after 37,
    // and the kind stays 37.
    central::entscheidungAbfragen(cg, 78);
    central::entscheidungsDialog(cg, 35);
    EXPECT_EQ(cg.entscheidung.stapelKlick, 1);
    central::entscheidungAbfragen(cg, 37);
    central::entscheidungsDialog(cg, 35);
    EXPECT_EQ(cg.entscheidung.stapelKlick, 0);
    EXPECT_EQ(cg.entscheidung.art, 37);
}

// A window relayout while a question with buttons is open moves the dialog and leaves its
// buttons, captions and message line shown.
TEST_F(Panels, RelayoutKeepsTheButtonsOfAnOpenQuestion) {
    laufend(spiele::kDoppelkopf);
    TEntscheidung& st = cg.entscheidung;
    st.mitKnoepfen = 1;
    st.knopfAnzahl = 3;
    st.art = 110;
    st.texte[0] = "Ansagen?";
    for (int k = 1; k <= 3; ++k) st.texte[k] = "!K" + std::to_string(k);
    // The first layout shows the dialog with three buttons and a message line.
    central::dialogAnordnen(cg, false, false);
    const int d = central::ids.ingame;
    ASSERT_TRUE(app->dlg(d).Visible);
    // Moved away so the relayout has to set the position again.
    app->dlg(d).X = 5;  // moved away: the relayout puts it back
    central::dialogAnordnen(cg, false, true);
    EXPECT_TRUE(app->dlg(d).Visible);
    // The relayout puts the dialog at x 320.
    EXPECT_EQ(app->dlg(d).X, 320);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(zu(d, central::ids.reihe[3][k]));
        EXPECT_EQ(app->GetCaption(d, central::ids.reihe[3][k], false), "!K" + std::to_string(k));
    }
    EXPECT_TRUE(zu(d, central::ids.textZeile));
}

// The decision dialog's in-use byte follows the dialog: set when a question with buttons is laid
// out for the human, cleared by the answer; a computer's question or a relayout leave it.
TEST_F(Panels, InUseByteFollowsTheDecisionDialog) {
    // The in-use byte is set by the human's question, kept by a relayout, cleared by the answer
    // and not set by a computer seat's question.
    laufend(spiele::kCanasta);
    cg.entscheidung.inBenutzung = 0;
    central::entscheidungAbfragen(cg, 79);
    EXPECT_EQ(cg.entscheidung.inBenutzung, 1);
    central::dialogAnordnen(cg, false, true);
    EXPECT_EQ(cg.entscheidung.inBenutzung, 1);
    EXPECT_TRUE(central::antwort(cg, central::kKnopf, 0, 79));
    EXPECT_EQ(cg.entscheidung.inBenutzung, 0);
    // Seat 2 on turn, marked as computer.
    cg.aktSpieler = 2;
    cg.stapelListen[2].computer = 1;
    central::entscheidungAbfragen(cg, 79);
    EXPECT_EQ(cg.entscheidung.inBenutzung, 0);
}

TEST_F(Panels, SchafkopfLongCaptionsShrinkOnNarrowButtons) {
    // One long caption on a single button: the narrower the button, the smaller its text scale.
    laufend(spiele::kSchafkopf);
    struct Case {
        int breite;
        float skala;
    };
    // A width of 100 gives scale 0.79, 104 gives 0.92, and at 120 the caption keeps 1.0.
    for (const Case c : {Case{100, 0.79f}, Case{104, 0.92f}, Case{120, 1.0f}}) {
        SCOPED_TRACE(c.breite);
        const int e = central::ids.reihe[1][1];
        app->dlg(central::ids.ingame).el(e).Width = c.breite;
        cg.entscheidung.mitKnoepfen = 1;
        cg.entscheidung.knopfAnzahl = 1;
        cg.entscheidung.texte[1] = "!Wenz-Tout12";
        central::dialogAnordnen(cg, false, false);
        EXPECT_FLOAT_EQ(app->dlg(central::ids.ingame).el(e).Scale, c.skala);
    }
}

TEST_F(Panels, HintButtonOnlyForTheHumanWithATopic) {
    // The hint button shows only for seat 1 with hints off and a question that has a hint topic;
    // with hints on the hint is shown at once.
    laufend(spiele::kSkat);
    // The hint dialog and button reuse the panel dialog and its tab 21.
    central::ids.hinweisDialog = central::ids.ipanel;
    central::ids.hinweisKnopf = central::ids.tab[21];
    central::ids.helpPanel = app->CreateCustomDialog(0, 0, 100, 100, false, "#helppanel", 0, 0, "", 1.0f);
    // The help text starts as "alt", so clearing it can be seen.
    central::ids.helpText = app->CreateObject(pvl::ekLabel, 0, 0, "alt");
    static int gezeigt;
    gezeigt = 0;
    // Only question 50 has a hint topic.
    central::dienste.hinweisThema = [](int nr) { return nr == 50; };
    central::dienste.hinweisZeigen = [] { ++gezeigt; };
    struct Case {
        int seat, art;
        bool auto_;
        bool knopf;
        int gezeigt;
    };
    // Seat 1 and question 50 show the button; with hints on the hint appears once; seat 2 or
    // question 44 show neither.
    const Case cases[] = {
        {1, 50, false, true, 0}, {1, 50, true, false, 1}, {2, 50, false, false, 0}, {1, 44, false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seat << " " << c.art << " " << c.auto_);
        gezeigt = 0;
        // Each case starts from the opposite of what it expects, so the button has to change.
        app->SetVisible(central::ids.ipanel, central::ids.hinweisKnopf, !c.knopf);
        envParam.hinweiseAn = c.auto_ ? 1 : 0;
        cg.aktSpieler = c.seat;
        central::entscheidungsDialog(cg, c.art);
        if (!c.auto_) {
            EXPECT_EQ(zu(central::ids.ipanel, central::ids.hinweisKnopf), c.knopf);
        }
        EXPECT_EQ(gezeigt, c.gezeigt);
        // Where neither button nor hint shows, the help text is emptied.
        if (!c.knopf && !c.auto_) {
            EXPECT_EQ(app->GetCaption(central::ids.helpPanel, central::ids.helpText, false), "");
        }
    }
}

TEST_F(Panels, PokerPermissionsEnableButtonsTwoToFour) {
    // The permission hook refuses button 3, so of the four buttons only it is disabled.
    laufend(spiele::kPoker);
    central::dienste.pokerErlaubt = [](int, int knopf) { return knopf != 3; };
    cg.entscheidung.mitKnoepfen = 1;
    cg.entscheidung.knopfAnzahl = 4;
    cg.entscheidung.art = 98;
    central::dialogAnordnen(cg, false, false);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(app->dlg(central::ids.ingame).el(central::ids.reihe[4][k]).Enabled != 0, k != 3);
    }
    // With four buttons the dialog is placed at y 546 with height 53.
    EXPECT_EQ(app->dlg(central::ids.ingame).Y, 546);
    EXPECT_EQ(app->dlg(central::ids.ingame).Height, 53);
}

TEST_F(Panels, QuestionLeftWithoutButtonsShowsNoStaleButton) {
    // A Schafkopf question that ends without buttons must not leave the buttons of the question
    // before it mapped to codes.
    laufend(spiele::kSchafkopf);
    // Static because the captureless `schafkopf` hook returns it by value.
    static entscheidung::SchafkopfLage lage;
    lage.eigenerTyp = 8;  // a Rufspiel, and no suit to call
    entscheidung::fragen.schafkopf = [](int) { return lage; };
    // The seat's hand holds one card.
    entscheidung::fragen.handVon = [](int, hand& h) {
        h.anz = 1;
        h.at(1) = karte{4, 3, 0};
    };
    central::entscheidungAbfragen(cg, 44);  // an earlier question with two buttons
    // Hidden before the next question, so only that question can show it.
    app->InvsbDialog(central::ids.ingame);
    central::entscheidungAbfragen(cg, 91);
    EXPECT_EQ(cg.entscheidung.mitKnoepfen, 0);
    EXPECT_FALSE(app->dlg(central::ids.ingame).Visible);
    int pos = 0, code = 0;
    // Row 2's first button no longer maps to a code.
    EXPECT_FALSE(central::knopfCode(cg, central::ids.reihe[2][1], pos, code));
}

// An 8-card hand shows card buttons 1..8 (the legal ones) and hides 9..19.
TEST_F(Panels, CardButtonsOfAnEightCardHand) {
    // Eight cards on pile 1; the odd slots are legal.
    laufend(spiele::kSkat);
    central::dienste.stapelAnzahl = [](int s) { return s == 1 ? 8 : 0; };
    central::dienste.karteLegal = [](int slot) { return slot % 2 == 1; };
    central::entscheidungsDialog(cg, 58);
    central::panelFreigeben(cg);
    for (int i = 1; i <= 19; ++i) {
        SCOPED_TRACE(i);
        // Only the legal buttons 1, 3, 5 and 7 show, and 9 to 19 stay hidden.
        EXPECT_EQ(zu(central::ids.ipanel, central::ids.tab[i]), i <= 8 && i % 2 == 1);
        if (i <= 8) {
            // Buttons 1 to 8 are all enabled, the hidden ones too.
            EXPECT_TRUE(app->dlg(central::ids.ipanel).el(central::ids.tab[i]).Enabled);
        }
    }
    // No card to play: every button shown and disabled.
    central::entscheidungsDialog(cg, 50);
    central::panelFreigeben(cg);
    for (int i = 1; i <= 19; ++i) {
        EXPECT_TRUE(zu(central::ids.ipanel, central::ids.tab[i]));
        EXPECT_FALSE(app->dlg(central::ids.ipanel).el(central::ids.tab[i]).Enabled);
    }
}

TEST_F(Panels, StockZoneOnlyWhenTheStockMayBeClickedAndHoldsCards) {
    // The stock zone, tab 20, shows only for the human's question 78 while the stock, pile 11,
    // holds cards; tab 21 stays hidden in every case.
    laufend(spiele::kRomme);
    // Static so the captureless pile hook reads the current case's stock size.
    static int talon;
    central::dienste.stapelAnzahl = [](int s) { return s == 11 ? talon : 0; };
    struct Case {
        int seat, art, talon;
        bool zone;
    };
    const Case cases[] = {
        {1, 78, 5, true}, {1, 78, 0, false}, {2, 78, 5, false}, {1, 80, 5, false}, {1, 75, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seat << " " << c.art << " " << c.talon);
        cg.aktSpieler = c.seat;
        talon = c.talon;
        central::entscheidungsDialog(cg, c.art);
        central::panelFreigeben(cg);
        EXPECT_EQ(zu(central::ids.ipanel, central::ids.tab[20]), c.zone);
        EXPECT_FALSE(zu(central::ids.ipanel, central::ids.tab[21]));
    }
}

// The human's question sets the keyboard's start element (the first card button) and the
// keyboard flag; a relayout, fast mode or a computer seat on turn leave both alone.
TEST_F(Panels, HumanQuestionSetsTheKeyboardStart) {
    // The keyboard start goes to the panel's first card button and the keyboard flag is set to 1
    // only on a first layout of the human's question outside fast mode.
    laufend(spiele::kSkat);
    static int startDialog, startElement, flag;
    static bool schnell;
    central::dienste.tastaturStart = [](int d, int e) {
        startDialog = d;
        startElement = e;
    };
    central::dienste.tastaturFlag = [](uint8_t v) { flag = v; };
    central::dienste.schnellModus = [] { return schnell; };
    // Seat 3 is a computer, for the last case.
    cg.stapelListen[3].computer = 1;
    struct Case {
        int seat;
        bool fast, relayout, gesetzt;
    };
    const Case cases[] = {
        {1, false, false, true}, {1, false, true, false}, {1, true, false, false}, {3, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seat << " " << c.fast << " " << c.relayout);
        // Cleared per case, so a value set in an earlier case cannot pass for this one.
        startDialog = startElement = flag = 0;
        schnell = c.fast;
        cg.aktSpieler = c.seat;
        // Question 58 first, then the layout under test.
        central::entscheidungsDialog(cg, 58);
        app->ShowDialog(central::ids.ingame);  // a relayout only moves a dialog that is shown
        central::dialogAnordnen(cg, false, c.relayout);
        EXPECT_EQ(startDialog, c.gesetzt ? central::ids.ipanel : 0);
        EXPECT_EQ(startElement, c.gesetzt ? central::ids.tab[1] : 0);
        EXPECT_EQ(flag, c.gesetzt ? 1 : 0);
    }
}

// In keyboard mode every legal card asks for the focus, the last one last; the focus then goes
// to the first card button that is shown and enabled, and only when a request is set.
TEST_F(Panels, LegalCardsRequestTheKeyboardFocus) {
    // In keyboard mode each legal card asks for the focus in slot order; the focus goes to the
    // first shown and enabled card only while a request is reported.
    laufend(spiele::kSkat);
    // Static so the captureless hooks can record requests and report the case's flag.
    static std::vector<int> anfragen;
    static bool angefragt;
    central::dienste.stapelAnzahl = [](int s) { return s == 1 ? 8 : 0; };
    // Slots 3 and 6 are the legal cards.
    central::dienste.karteLegal = [](int slot) { return slot == 3 || slot == 6; };
    central::dienste.fokusAnfrage = [](int d, int e) {
        EXPECT_EQ(d, central::ids.ipanel);
        anfragen.push_back(e);
    };
    central::dienste.fokusAngefragt = [] { return angefragt; };
    // The panel is shown, so its buttons can take the focus.
    app->ShowDialog(central::ids.ipanel);
    // No button fades: hidden means hidden for the focus search.
    for (int i = 1; i <= 25; ++i)
        app->dlg(central::ids.ipanel).el(central::ids.tab[i]).Fade = pvl::TPVLFade{};
    central::entscheidungsDialog(cg, 58);
    struct Case {
        bool tastatur, angefragt;
        std::vector<int> anfragen;
        int fokus;
    };
    const auto& t = central::ids.tab;
    // Keyboard mode with a request: both cards ask and the focus lands on card 3; without keyboard
    // mode no card asks, yet a reported request still moves the focus there; with no request the
    // focus stays unset.
    const Case cases[] = {
        {true, true, {t[3], t[6]}, t[3]}, {false, true, {}, t[3]}, {true, false, {t[3], t[6]}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tastatur << " " << c.angefragt);
        anfragen.clear();
        angefragt = c.angefragt;
        app->KbdFocusOn = c.tastatur;
        // Cleared per case, so a focus set in an earlier case cannot pass.
        app->KbdFocusElement = app->KbdFocusDialog = 0;
        central::panelFreigeben(cg);
        EXPECT_EQ(anfragen, c.anfragen);
        EXPECT_EQ(app->KbdFocusElement, c.fokus);
    }
}

}  // namespace
