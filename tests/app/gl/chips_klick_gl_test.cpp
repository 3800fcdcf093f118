// A click on the chips while Black Jack or 17 und 4 asks, in the real program under Xvfb at
// 800 x 600: the player's own chips and the bank's answer no question of the round, so the
// question stays open with its buttons, and the round goes on when one of them is pressed.
#include <gtest/gtest.h>

#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/casino/chipanim.h"
#include "table/glu.h"

// Named: a batch of GL tests is compiled as one file, and other tests have cases of their own.
namespace chips_klick {

constexpr int kFrames = 3000;
// The answer codes of the bet button and of "Keine Karte".
constexpr int kSetzen = 0, kKeineKarte = 37;

// A chip stack of chip seat `sitz` (1 the player, 7 the bank) by its pick id.
bool stapelVon(int sitz, int pick) {
    return sitz == 1 ? pick >= 11 && pick <= 15 : pick >= 21 && pick <= 25;
}

// A click on a chip stack of `sitz` where the table's own pick finds one; false when none is drawn.
bool chipsKlicken(glapp::Tglapp& app, int sitz) {
    int x = 0, y = 0;
    if (!tisch_klick::suchen(
            app, [sitz] { return stapelVon(sitz, glu::hover.chipName); }, x, y))
        return false;
    return tisch_klick::klicken(app, x, y, [sitz] { return stapelVon(sitz, chipanim::AnimationHandler.hover()); });
}

// Question `art` open for the player with the button that answers `code` shown and enabled.
bool offen(int art, int code) {
    return tisch_klick::menschGefragt() && ::cg.entscheidung.art == art && tisch_klick::knopf(code) != 0 &&
           central::knopfFrei(::cg, code);
}

// Clicks the player's chips and then the bank's at question `art`: after each the question is
// there again with its button `code`.
void chipsBeiFrage(glapp::Tglapp& app, int art, int code) {
    for (int sitz : {1, 7}) {
        SCOPED_TRACE(testing::Message() << "chips of chip seat " << sitz << " at question " << art);
        ASSERT_TRUE(chipsKlicken(app, sitz)) << "no chip stack found, " << tisch_klick::zustand();
        EXPECT_TRUE(programm_gl::laufenBis(
            app, [&] { return offen(art, code); }, 200))
            << "the question did not stay open: " << tisch_klick::zustand();
    }
}

void spielen(int spiel) {
    tisch_klick::gestartet(
        spiel,
        [](glapp::Tglapp& app) {
            app.FormResize(800, 600);
            ASSERT_TRUE(tisch_klick::bisFrage(app, 106, kFrames)) << "no bet asked: " << tisch_klick::zustand();
            chipsBeiFrage(app, 106, kSetzen);
            if (testing::Test::HasFatalFailure()) return;
            ASSERT_TRUE(tisch_klick::knopfKlicken(app, kSetzen)) << tisch_klick::zustand();
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [&] { return offen(107, kKeineKarte) || tisch_klick::dealEnde(app); }, kFrames))
                << "the round did not go on after the bet: " << tisch_klick::zustand();
            ASSERT_FALSE(tisch_klick::dealEnde(app)) << "the round ended before the player's card question";
            chipsBeiFrage(app, 107, kKeineKarte);
            if (testing::Test::HasFatalFailure()) return;
            ASSERT_TRUE(tisch_klick::knopfKlicken(app, kKeineKarte)) << tisch_klick::zustand();
            EXPECT_TRUE(programm_gl::laufenBis(
                app, [&] { return tisch_klick::dealEnde(app); }, kFrames))
                << "the round did not end after \"Keine Karte\": " << tisch_klick::zustand();
        });
}

TEST(ChipsKlick, BlackJackKeepsItsQuestionsOpen) {
    const programm_gl::FesterZufall zufall(5);
    spielen(spiele::kBlackJack);
}

TEST(ChipsKlick, SiebzehnUndVierKeepsItsQuestionsOpen) {
    const programm_gl::FesterZufall zufall(5);
    spielen(spiele::kSiebzehnUndVier);
}

}  // namespace chips_klick
