// The "?" icon beside the table in the real program under Xvfb, clicked as a player clicks it
// while the decision buttons of a question stand under the hand: the hint opens, and the buttons
// are still painted and still take the player's click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/rummy_shedding/schwimmen.h"
#include "gui/glpaint.h"

namespace {

// The middle of element `e` of dialog `d` in window pixels: the dialogs' 807 x 607 units span
// the view.
pvlhost::Point mitte(glapp::Tglapp& app, int d, int e) {
    const pvl::TPVLDialog& g = app.dlg(d);
    const pvl::TPVLElement& el = g.el(e);
    const double w = el.Width > 0 ? el.Width : 22, h = el.Height > 0 ? el.Height : 22;
    return {static_cast<int>(std::lround((g.X + el.X + w / 2) / 807 * app.ViewWidth)),
            static_cast<int>(std::lround((g.Y + el.Y + h / 2) / 607 * app.ViewHeight))};
}

void klicken(glapp::Tglapp& app, pvlhost::Point p) {
    programm_gl::zeiger = p;
    programm_gl::laufen(app, 10);
    app.FormMouseDown(p.x, p.y);
    app.FormMouseUp(p.x, p.y);
}

bool gemalt(glapp::Tglapp& app, int d) {
    const std::vector<int> o = glpaint::paintOrder(app);
    return std::find(o.begin(), o.end(), d) != o.end();
}

TEST(HinweisKnopf, TheDecisionButtonsStayAndAnswerWhileTheHintIsOpen) {
    // The same deal every run.
    programm_gl::FesterZufall zufall(7);
    std::string warum;
    bool gespielt = false;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            // through the menus as a player goes: the game's button, "Neues Spiel", "Spiel starten"
            app.CreateClickEvent(d.kartenspiele, d.spielKnoepfe[spiele::kSchwimmen]);
            programm_gl::laufen(app, 8);
            app.CreateClickEvent(d.gameMenue, d.gmNeu);
            programm_gl::laufen(app, 8);
            app.CreateClickEvent(d.regeln[spiele::kSchwimmen], 2);
            ASSERT_EQ(glapp::spielAktiv, 1) << "the game did not start";
            gespielt = true;
            const auto gefragt = [&] {
                return ::cg.aktSpieler == 1 && ::cg.antwort.offen == 2 && ::cg.entscheidung.inBenutzung &&
                       tisch_klick::knopf(schwimmen::kSchieben) != 0 &&
                       app.isVisible(d.iconLayer, d.iconHilfe);
            };
            // The dealer is asked first whether to keep the hand dealt: then it takes the new cards.
            const auto geberFrage = [] {
                return ::cg.aktSpieler == 1 && ::cg.antwort.offen == 2 &&
                       ::cg.entscheidung.art == schwimmen::kNeueKarten &&
                       tisch_klick::knopf(schwimmen::kNeueKarten) != 0;
            };
            for (int frage = 0; frage < 6 && !gefragt(); ++frage) {
                tisch_klick::bisGefragt(app, [&] { return gefragt() || geberFrage(); });
                if (!gefragt() && geberFrage()) {
                    tisch_klick::knopfKlicken(app, schwimmen::kNeueKarten);
                    programm_gl::laufen(app, 8);
                }
            }
            ASSERT_TRUE(gefragt()) << "the human was never asked: " << tisch_klick::zustand();
            const int schieben = tisch_klick::knopf(schwimmen::kSchieben);
            ASSERT_TRUE(gemalt(app, d.ingame) && app.isVisible(d.ingame, schieben))
                << "the buttons were not up before the hint";
            const pvlhost::Point fragezeichen = mitte(app, d.iconLayer, d.iconHilfe);
            klicken(app, fragezeichen);
            programm_gl::laufen(app, 25);
            ASSERT_TRUE(app.dlg(d.helppanel).Visible)
                << "the click at " << fragezeichen.x << ", " << fragezeichen.y << " opened no hint";
            EXPECT_TRUE(gemalt(app, d.ingame)) << "the buttons are no longer painted under the open hint";
            ASSERT_EQ(::cg.antwort.offen, 2) << "the click on the icon answered: " << tisch_klick::zustand();
            klicken(app, mitte(app, d.ingame, schieben));
            EXPECT_TRUE(::cg.antwort.art == central::kKnopf && ::cg.antwort.wert2 == schwimmen::kSchieben)
                << "the click on \"Schieben\" did not answer: " << tisch_klick::zustand();
            programm_gl::zeiger.reset();
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_TRUE(gespielt);
}

}  // namespace
