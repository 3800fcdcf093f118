// "Austeilen" and "Richtung" changed on the display page while a deal runs, in the real program
// under Xvfb, by the player's clicks: Esc -> "Einstellungen" -> "Anzeige" -> the chooser's arrow ->
// "Zurück" on each page. The running deal goes on as it began, with every hand full and a game
// record that saves.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/casino/chipanim.h"
#include "games/skat_jass_schnapsen/skat.h"
#include "platform/text.h"
#include "platform/vk.h"
#include "table/glu.h"

// Named: a batch of GL tests is compiled as one file, and other tests have cases of their own.
namespace anzeige_im_spiel {

// Far more frames than a deal with its shuffle takes.
constexpr int kFrames = 3000;

using tisch_klick::sichtbar;

// Chooser `wahl` of dialog `d` moved with its arrows until it shows `zeile`.
void waehlen(glapp::Tglapp& app, int d, int wahl, const std::string& zeile) {
    const pvl::TPVLElement& w = app.dlg(d).el(wahl);
    int ziel = 0;
    for (int z = 1; z <= w.LineCount; ++z)
        if (app.GetLine(d, wahl, z) == text::w(zeile)) ziel = z;
    ASSERT_NE(ziel, 0) << "no line " << zeile;
    for (int i = 0; i < w.LineCount && w.TopIndex != ziel; ++i)
        app.CreateClickEvent(d, w.child(w.TopIndex < ziel ? 2 : 1));  // the arrows back and on
    ASSERT_EQ(app.GetCaption(d, wahl, false), text::w(zeile));
}

// From the dialog `menue` that shows it, "Einstellungen" -> "Anzeige", chooser `wahl` set to
// `zeile`, then "Zurück" on the display page and on the settings page.
void anzeigeWaehlen(glapp::Tglapp& app, int menue, int einstellungen, int wahl, const std::string& zeile) {
    const dialoge::Ids& d = dialoge::ids();
    app.CreateClickEvent(menue, einstellungen);
    ASSERT_TRUE(sichtbar(app, d.einstellungen)) << "no settings page";
    app.CreateClickEvent(d.einstellungen, d.einAnzeige);
    ASSERT_TRUE(sichtbar(app, d.anzeige)) << "no display page";
    waehlen(app, d.anzeige, wahl, zeile);
    if (testing::Test::HasFatalFailure()) return;
    app.CreateClickEvent(d.anzeige, 2);
    app.CreateClickEvent(d.einstellungen, 2);
    ASSERT_FALSE(sichtbar(app, d.einstellungen));
    ASSERT_TRUE(sichtbar(app, menue));
}

// At the table: Esc, the display page's chooser `wahl` set to `zeile`, and back to the table
// through the game menu's "Zurück".
void imSpielWaehlen(glapp::Tglapp& app, int wahl, const std::string& zeile) {
    const dialoge::Ids& d = dialoge::ids();
    app.KeyDown(vk::Escape);
    app.KeyUp(vk::Escape);
    ASSERT_TRUE(sichtbar(app, d.spielmenue)) << "Esc did not open the game menu";
    anzeigeWaehlen(app, d.spielmenue, d.smEinstellungen, wahl, zeile);
    if (testing::Test::HasFatalFailure()) return;
    app.CreateClickEvent(d.spielmenue, d.smZurueck);
    ASSERT_FALSE(sichtbar(app, d.spielmenue));
    ASSERT_EQ(glapp::spielAktiv, 1);
}

// Game `spiel` from the main menu in a 640 x 480 window, with the display page's chooser `wahl`
// set to `zeile` in the game's menu first: "Neues Spiel", `sitze` on the rule page where it has a
// "Spielerzahl", "Spiel starten".
void starten(glapp::Tglapp& app, int spiel, int wahl, const std::string& zeile,
             const std::string& sitze = "") {
    const dialoge::Ids& d = dialoge::ids();
    app.FormResize(640, 480);
    app.CreateClickEvent(d.kartenspiele, d.spielKnoepfe[spiel]);
    ASSERT_TRUE(sichtbar(app, d.gameMenue));
    anzeigeWaehlen(app, d.gameMenue, d.gmEinstellungen, wahl, zeile);
    if (testing::Test::HasFatalFailure()) return;
    app.CreateClickEvent(d.gameMenue, d.gmNeu);
    ASSERT_TRUE(sichtbar(app, d.regeln[spiel])) << "no rule page";
    if (!sitze.empty()) waehlen(app, d.regeln[spiel], d.spielerzahlWahl[spiel], sitze);
    if (testing::Test::HasFatalFailure()) return;
    app.CreateClickEvent(d.regeln[spiel], 2);
    ASSERT_EQ(glapp::spielAktiv, 1) << "the game did not start";
}

// Esc -> "Speichern" -> `name` -> "OK"; the texts of the boxes the save showed, each answered.
std::vector<std::string> speichern(glapp::Tglapp& app, const std::string& name) {
    std::vector<std::string> boxen;
    tisch_klick::speichernOeffnen(app, name);
    if (testing::Test::HasFatalFailure()) return boxen;
    {
        const programm_gl::BoxenBeantworten antworten(app, &boxen);
        app.CreateClickEvent(dialoge::ids().speichern, dialoge::ids().speichernOk);
        EXPECT_TRUE(programm_gl::laufenBis(
            app, [&] { return !app.InMsgBox; }, kFrames));
    }
    tisch_klick::speichernSchliessen(app);
    return boxen;
}

// The cards each of stacks `stapel` holds, as "a b c".
std::string karten(std::initializer_list<int> stapel) {
    std::string t;
    for (int s : stapel) t += (t.empty() ? "" : " ") + std::to_string(glu::spieler[s - 1].anz);
    return t;
}

// No card and no chip is moving or waiting to move.
bool ruhig() {
    const chipanim::tAnimationHandler& h = chipanim::AnimationHandler;
    return glu::zugliste.anz == 0 && glu::fertigliste.anz == 0 && h.fluege() == 0 && h.anfragen() == 0;
}

void lauf(const std::function<void(glapp::Tglapp&)>& schritte) {
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const programm_gl::FesterZufall zufall(5);
            schritte(app);
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

// Skat dealt packet by packet; after the first packet has landed the player switches to "Alle auf
// einmal". The deal ends as it began: ten cards to each seat and two in the Skat, the bidding asks
// the human, and the game saves.
TEST(AnzeigeImSpiel, AusteilenChangedDuringTheDealLeavesThatDealWhole) {
    lauf([](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        starten(app, spiele::kSkat, d.austeilen, "Einzeln");
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(programm_gl::laufenBis(
            app,
            [] {
                return ::cg.phase.nr == skat::kGeben &&
                       glu::spieler[0].anz + glu::spieler[1].anz + glu::spieler[2].anz >= 3;
            },
            kFrames))
            << "no packet was dealt: " << tisch_klick::zustand();
        ASSERT_LT(glu::spieler[0].anz + glu::spieler[1].anz + glu::spieler[2].anz, 30) << "the deal was over";

        imSpielWaehlen(app, d.austeilen, "Alle auf einmal");
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(programm_gl::laufenBis(
            app, [] { return ::cg.phase.nr != skat::kGeben && ruhig(); }, kFrames))
            << "the deal did not end: " << tisch_klick::zustand();
        // the three hands, the talon with the Skat, the place beside the table
        EXPECT_EQ(karten({1, 2, 3, 11, 15}), "10 10 10 2 0");

        ASSERT_TRUE(programm_gl::laufenBis(
            app, [&] { return tisch_klick::menschGefragt() || tisch_klick::dealEnde(app); }, kFrames))
            << tisch_klick::zustand();
        EXPECT_FALSE(tisch_klick::dealEnde(app)) << "the deal ended before the human was asked";
        EXPECT_EQ(::cg.phase.nr, skat::kReizen);
        EXPECT_EQ(speichern(app, "geben"),
                  std::vector<std::string>{"Spielstand \"geben\" wurde gespeichert."});
    });
}

// Black Jack at four seats; at the human's bet the player switches to "Gegen Uhrzeiger", then
// bets. Every seat bets and gets its two cards in the order the round began with, and the game
// saves.
TEST(AnzeigeImSpiel, RichtungChangedAtTheBetLeavesThatRoundWhole) {
    lauf([](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        starten(app, spiele::kBlackJack, d.richtung, "Uhrzeigersinn", "4 Spieler");
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(::cg.ablauf.anzSpieler, 4);
        ASSERT_TRUE(tisch_klick::bisFrage(app, 106, kFrames)) << "no bet asked: " << tisch_klick::zustand();

        imSpielWaehlen(app, d.richtung, "Gegen Uhrzeiger");
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(tisch_klick::knopfKlicken(app, 0)) << "no bet button";
        ASSERT_TRUE(programm_gl::laufenBis(
            app,
            [] {
                return ruhig() && glu::spieler[0].anz >= 2 && glu::spieler[1].anz >= 2 &&
                       glu::spieler[2].anz >= 2 && glu::spieler[3].anz >= 2;
            },
            kFrames))
            << "the deal did not end: " << karten({1, 2, 3, 4}) << ", " << tisch_klick::zustand();
        EXPECT_EQ(karten({1, 2, 3, 4}), "2 2 2 2");
        EXPECT_EQ(speichern(app, "setzen"),
                  std::vector<std::string>{"Spielstand \"setzen\" wurde gespeichert."});
    });
}

}  // namespace anzeige_im_spiel
