// Poker after a trick game in the real program under Xvfb: the player plays Schnapsen by clicking
// its cards until a trick lies on a won-trick pile (stacks 7 and 8), leaves it through the game
// menu, and starts No Limit Poker from the main menu. At poker's first question the won-trick
// piles 7..10 are empty, and the table draws only the seats' cards, the deck and the board.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "table/glu.h"
#include "table/render.h"
#include "table/renderstapel.h"

// Named: a batch of GL tests is compiled as one file.
namespace poker_nach_stichspiel {

constexpr int kFrames = 3000;

bool kartenFrage() { return tisch_klick::menschGefragt() && ::cg.entscheidung.kartenSpiel != 0; }

int stichKarten() {
    int n = 0;
    for (int s = 7; s <= 10; ++s) n += glu::spieler[s - 1].anz;
    return n;
}

// The human clicks a card it may play at each of its turns until a trick lies on a won-trick
// pile and every card is at rest.
void spielenBisZumStich(glapp::Tglapp& app) {
    for (int zug = 0; zug < 10; ++zug) {
        // the two cards of a trick go to the winner's pile one after the other
        const auto gewonnen = [] { return stichKarten() >= 2 && glu::zugliste.anz == 0; };
        ASSERT_TRUE(programm_gl::laufenBis(
            app, [&] { return kartenFrage() || gewonnen(); }, kFrames))
            << "neither a card asked for nor a trick won: " << tisch_klick::zustand();
        if (gewonnen()) return;
        const int slot = tisch_klick::ersteErlaubteKarte();
        ASSERT_GT(slot, 0) << "no card may be played";
        ASSERT_TRUE(tisch_klick::karteKlicken(app, slot)) << "card " << slot << " could not be clicked";
        ASSERT_TRUE(programm_gl::laufenBis(
            app, [] { return !kartenFrage(); }, kFrames))
            << "the click was not taken";
    }
    FAIL() << "no trick was won";
}

// The game menu's "Spiel beenden", then "Zurück" to the main menu.
void verlassen(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    tisch_klick::spielBeenden(app);
    if (::testing::Test::HasFatalFailure()) return;
    app.CreateClickEvent(d.gameMenue, d.gmZurueck);
    ASSERT_TRUE(tisch_klick::sichtbar(app, d.kartenspiele));
}

// The game's button in the main menu, "Neues Spiel", "Spiel starten" on its rule page.
void starten(glapp::Tglapp& app, int spiel) {
    const dialoge::Ids& d = dialoge::ids();
    app.CreateClickEvent(d.kartenspiele, d.spielKnoepfe[spiel]);
    ASSERT_TRUE(tisch_klick::sichtbar(app, d.gameMenue));
    app.CreateClickEvent(d.gameMenue, d.gmNeu);
    ASSERT_TRUE(tisch_klick::sichtbar(app, d.regeln[spiel])) << "no rule page";
    app.CreateClickEvent(d.regeln[spiel], 2);
    ASSERT_EQ(glapp::spielAktiv, 1) << "the game did not start";
}

// The stacks whose cards the table's normal pass draws.
std::set<int> gezeichneteStapel() {
    const uint8_t pass = glu::renderPass;
    glu::renderPass = 0;
    static glu::DrawList liste;
    glu::collectstacks(liste);
    glu::renderPass = pass;
    std::set<int> s;
    for (int i = 0; i < liste.n; ++i) s.insert(liste.r[i].stack);
    return s;
}

TEST(PokerNachStichspiel, TheWonTricksOfSchnapsenAreGoneWhenPokerStarts) {
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            programm_gl::FesterZufall zufall(7);
            starten(app, spiele::kSchnapsen);
            if (testing::Test::HasFatalFailure()) return;
            spielenBisZumStich(app);
            if (testing::Test::HasFatalFailure()) return;
            ASSERT_EQ(stichKarten(), 2);
            verlassen(app);
            if (testing::Test::HasFatalFailure()) return;

            starten(app, spiele::kPoker);
            if (testing::Test::HasFatalFailure()) return;
            ASSERT_EQ(::cg.spielId, spiele::kPoker);
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [] { return ::cg.antwort.offen == 2 && glu::zugliste.anz == 0; }, kFrames))
                << "no seat was ever asked: " << tisch_klick::zustand();
            for (int s = 7; s <= 10; ++s) {
                SCOPED_TRACE(testing::Message() << "stack " << s);
                EXPECT_EQ(glu::spieler[s - 1].anz, 0);
                EXPECT_EQ(glu::spielerZwilling[s - 1].anz, 0);
            }
            const int n = ::cg.ablauf.anzSpieler;
            int karten = 0;
            for (int s : gezeichneteStapel()) {
                const bool poker = (s >= 1 && s <= n) || s == 11 || s == 12;
                EXPECT_TRUE(poker) << "cards of stack " << s << " drawn";
                if (poker) karten += glu::spieler[s - 1].anz;
            }
            EXPECT_EQ(karten, 52) << "the deck, the seats' and the board's cards";
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

}  // namespace poker_nach_stichspiel
