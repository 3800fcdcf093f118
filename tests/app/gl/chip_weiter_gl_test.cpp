// The pointer on the player's own chips while "Weiter" starts the next round, in the real program
// under Xvfb at 640 x 480: the chip it lifts is a look. Round after round in Black Jack, 17 und 4
// and poker the money beside the player is what the score sheet left him, the seats' money is all
// the money of the table, and the game is saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/casino/chipanim.h"
#include "games/casino/pokerchips.h"
#include "table/glu.h"

// Named: a batch of GL tests is compiled as one file.
namespace chip_weiter {

constexpr int kFrames = 6000;
// The answer codes of the bet button and of "Keine Karte".
constexpr int kSetzen = 0, kKeineKarte = 37;

using tisch_klick::sichtbar;

bool eigeneChips(int pick) { return pick >= 11 && pick <= 15; }

bool chipsRuhen() {
    const auto& h = chipanim::AnimationHandler;
    for (int i = 0; i < h.fluege(); ++i)
        if (h.flug(i).kind < 2 || h.flug(i).kind > 4) return false;
    return h.anfragen() == 0;
}

// The player's chip stack under the pointer is lifted.
bool gehoben() {
    const auto& h = chipanim::AnimationHandler;
    for (int i = 0; i < h.fluege(); ++i)
        if (h.flug(i).kind >= 2 && h.flug(i).kind <= 4 && h.flug(i).von == 1) return true;
    return false;
}

// The money the seats' labels show, the bank's aside.
int64_t tischGeld() {
    int64_t summe = 0;
    for (int s = 1; s <= pokerchips::kSitze; ++s)
        if (s != pokerchips::kBank) summe += pokerchips::seatMoneyShown(s);
    return summe;
}

int64_t startGeld() {
    const TCG& g = ::cg;
    return int64_t{g.ablauf.anzSpieler} *
           (g.spielId == spiele::kPoker ? g.poker.startGeld : g.blackjack.regeln.startGeld);
}

// The player's next question with every chip at rest.
bool gefragt() { return tisch_klick::menschGefragt() && chipsRuhen(); }

// A Black Jack round from its bet question: the bet set, no card drawn, to the round's end.
void bjRunde(glapp::Tglapp& app) {
    ASSERT_TRUE(tisch_klick::knopfKlicken(app, kSetzen)) << tisch_klick::zustand();
    for (int frage = 0; frage < 10; ++frage) {
        ASSERT_TRUE(programm_gl::laufenBis(
            app, [&] { return tisch_klick::dealEnde(app) || (gefragt() && ::cg.entscheidung.art == 107); },
            kFrames))
            << "neither the card question nor the round's end: " << tisch_klick::zustand();
        if (tisch_klick::dealEnde(app)) return;
        ASSERT_TRUE(tisch_klick::knopfKlicken(app, kKeineKarte)) << tisch_klick::zustand();
        programm_gl::laufen(app, 3);
    }
    FAIL() << "the round never ended";
}

// Esc -> "Speichern" -> the name -> OK: the save's confirmation must come.
void speichern(glapp::Tglapp& app, const std::string& name) {
    std::vector<std::string> texte;
    {
        const programm_gl::BoxenBeantworten boxen(app, &texte);
        tisch_klick::speichernOeffnen(app, name);
        if (testing::Test::HasFatalFailure()) return;
        app.CreateClickEvent(dialoge::ids().speichern, dialoge::ids().speichernOk);
        programm_gl::laufen(app, 3);
    }
    ASSERT_EQ(programm_gl::liste(texte), "Spielstand \"" + name + "\" wurde gespeichert.");
    tisch_klick::speichernSchliessen(app);
}

// Rounds of the game under way, the pointer resting on the player's chips from his first question
// on: the chip it lifts stays up through the round's end, while the score sheet is shown, and
// "Weiter" is clicked with the pointer still there; three frames on the chip is clicked. At the
// next question the player has what he had at the sheet (in poker, where the blinds are set by
// then, the table holds all its money), and the game is saved.
void runden(glapp::Tglapp& app, bool poker, int anzahl) {
    const dialoge::Ids& d = dialoge::ids();
    int x = 0, y = 0;
    ASSERT_TRUE(programm_gl::laufenBis(app, gefragt, kFrames)) << tisch_klick::zustand();
    for (int runde = 1; runde <= anzahl; ++runde) {
        SCOPED_TRACE(testing::Message() << "round " << runde);
        ASSERT_TRUE(tisch_klick::suchen(
            app, [] { return eigeneChips(glu::hover.chipName); }, x, y))
            << "no chip stack of the player found";
        programm_gl::zeiger = pvlhost::Point{x, y};
        if (poker)
            tisch_klick::pokerBisZumErgebnis(app);
        else
            bjRunde(app);
        if (testing::Test::HasFatalFailure()) return;
        for (int k = 0; k < 4 && !sichtbar(app, d.spielliste); ++k) {
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [&] { return tisch_klick::dealEnde(app); }, kFrames));
            if (sichtbar(app, d.spielliste)) break;
            tisch_klick::dealWeiter(app);
            programm_gl::laufen(app, 8);
        }
        ASSERT_TRUE(sichtbar(app, d.spielliste)) << "no score sheet: " << tisch_klick::zustand();
        ASSERT_EQ(app.GetCaption(d.spielliste, d.slWeiter, false), "Weiter") << "the match ended";
        ASSERT_TRUE(programm_gl::laufenBis(app, chipsRuhen, kFrames));
        const int32_t geld = pokerchips::seatMoneyShown(1);
        const bool hoch = gehoben();
        tisch_klick::dealWeiter(app);
        programm_gl::laufen(app, 3);
        app.FormMouseDown(x, y);
        app.FormMouseUp(x, y);
        ASSERT_TRUE(programm_gl::laufenBis(app, gefragt, kFrames))
            << "no question in the next round: " << tisch_klick::zustand();
        EXPECT_TRUE(hoch) << "no chip of the player was lifted at the score sheet";
        if (!poker) {
            EXPECT_EQ(pokerchips::seatMoneyShown(1), geld) << "the player's money";
        }
        EXPECT_EQ(tischGeld(), startGeld()) << "the money at the table";
        programm_gl::zeiger = pvlhost::Point{1, 1};
        programm_gl::laufen(app, 3);
        speichern(app, "chips" + std::to_string(::cg.spielId) + "_" + std::to_string(runde));
        if (testing::Test::HasFatalFailure()) return;
    }
}

// One program: two rounds of Black Jack, two of 17 und 4, each left through the game menu, then two
// hands of poker.
TEST(ChipWeiter, EveryCasinoGameKeepsTheLiftedChip) {
    const programm_gl::FesterZufall zufall(5);
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            app.FormResize(640, 480);
            for (const int spiel : {spiele::kBlackJack, spiele::kSiebzehnUndVier}) {
                SCOPED_TRACE(testing::Message() << "game " << spiel);
                app.CreateClickEvent(d.regeln[spiel], 2);
                ASSERT_EQ(glapp::spielAktiv, 1) << "the game did not start";
                runden(app, false, 2);
                if (testing::Test::HasFatalFailure()) return;
                tisch_klick::spielBeenden(app);
                if (testing::Test::HasFatalFailure()) return;
            }
            SCOPED_TRACE("poker");
            tisch_klick::pokerStarten(app, d.spielKnoepfe[spiele::kPoker], 2);
            if (testing::Test::HasFatalFailure()) return;
            runden(app, true, 2);
            programm_gl::zeiger.reset();
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

}  // namespace chip_weiter
