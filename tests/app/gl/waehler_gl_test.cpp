// The rule pages' choosers in the real program under Xvfb, opened by the player's clicks sent
// through the X server: each shown line stands between its chooser's arrows at 640 x 480 and at
// 1280 x 720 (the blinds of Pot Limit Poker, Schafkopf's "Solo, Wenz und Geier Spielwert", Skat's
// difficulty and computer), two choosers' arrows keep apart, and the arrows of Mau Mau's
// "Farbe wählen" card stop at the chooser's ends in both directions. With KS_SHOTS set to a
// folder the pages are written there as BMP files to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/xeingabe.h"
#include "core/spiele.h"
#include "gui/bildschirm.h"
#include "platform/image.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFrames = 3000;

void lauf(const std::function<void(glapp::Tglapp&)>& imMenue) {
    bildschirm::Xvfb x(1280, 720);
    if (!x.bereit()) GTEST_SKIP() << x.warum;
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(imMenue, warum, programm_gl::wieInstalliert);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

// The game's rule page opened from the main menu by clicks, on its tab `seite` (1 "Allgemein",
// 2 "Regeln").
void seiteOeffnen(glapp::Tglapp& app, int knopf, int spiel, int seite) {
    const dialoge::Ids& d = dialoge::ids();
    ASSERT_TRUE(xeingabe::klicken(app, d.kartenspiele, knopf, true));
    ASSERT_TRUE(xeingabe::klicken(app, d.gameMenue, d.gmNeu, true));
    const int tab = seite == 1 ? d.allgemeinKnoepfe[spiel] : d.regelnKnoepfe[spiel];
    ASSERT_TRUE(xeingabe::klicken(app, d.regeln[spiel], tab, true));
    ASSERT_TRUE(programm_gl::laufenBis(
        app, [&] { return app.dlg(d.regeln[spiel]).el(d.regelContainer[spiel]).PageIndex == seite; },
        kFrames));
    programm_gl::laufen(app, 20);
}

// Back from the rule page to the main menu, by clicks.
void zurueck(glapp::Tglapp& app, int spiel) {
    const dialoge::Ids& d = dialoge::ids();
    ASSERT_TRUE(xeingabe::klicken(app, d.regeln[spiel], d.zurueckKnoepfe[spiel], true));
    ASSERT_TRUE(xeingabe::klicken(app, d.gameMenue, 2, true));
    ASSERT_TRUE(programm_gl::laufenBis(
        app, [&] { return app.CurrentDialog == d.kartenspiele; }, kFrames));
}

using programm_gl::waehler;

// The pixels that chooser w's shown line adds to the window (looked for from beyond its arrows,
// where the page hides the moving scene) lie between the inner edges of its arrows, clear of
// both; the frame is kept in $KS_SHOTS as `name`.
void zwischenDenPfeilen(glapp::Tglapp& app, int d, int w, const std::string& name) {
    SCOPED_TRACE(app.GetLine(d, w, app.dlg(d).el(w).TopIndex));
    const pvl::TPVLDialog& g = app.dlg(d);
    const pvl::TPVLElement& el = g.el(w);
    ASSERT_EQ(el.ChildCount, 3);
    const image::Image mit = programm_gl::aufnahme(app, false);
    if (const char* ordner = std::getenv("KS_SHOTS"))
        image::writeBmp(fs::path(ordner) / (name + ".bmp"), mit);
    app.SetVisibleAbsolute(d, el.child(3), false);
    const image::Image ohne = programm_gl::aufnahme(app, false);
    app.SetVisibleAbsolute(d, el.child(3), true);
    const double sx = app.ViewWidth / 807.0, sy = app.ViewHeight / 607.0;
    // the arrows' quads stand 2 units right of their elements
    const pvl::TPVLElement &links = g.el(el.child(1)), &rechts = g.el(el.child(2));
    const double innen0 = (g.X + links.X + 2 + links.Width) * sx, innen1 = (g.X + rechts.X + 2) * sx;
    int tinte = 0, lo = mit.width, hi = 0;
    for (int y = static_cast<int>((g.Y + el.Y - 10) * sy); y < static_cast<int>((g.Y + el.Y + 35) * sy); ++y)
        for (int x = static_cast<int>(innen0 - 40 * sx); x < static_cast<int>(innen1 + 40 * sx); ++x) {
            const uint8_t *a = mit.at(x, mit.height - 1 - y), *b = ohne.at(x, ohne.height - 1 - y);
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 60) continue;
            ++tinte;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    EXPECT_GT(tinte, 20) << "no line drawn";
    EXPECT_GE(lo, innen0 + 2) << "the line runs under the left arrow";
    EXPECT_LE(hi, innen1 - 2) << "the line runs under the right arrow";
}

// Each chooser's line between its arrows, on the page as it is at 640 x 480 and at 1280 x 720.
void beiBeidenGroessen(glapp::Tglapp& app, const std::function<void(const std::string&)>& pruefen) {
    for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        app.FormResize(w, h);
        programm_gl::laufen(app, 20);
        pruefen("_" + std::to_string(w) + "x" + std::to_string(h));
    }
    app.FormResize(640, 480);
    programm_gl::laufen(app, 20);
}

// Chooser w of page d between its arrows at 4:3 and at 16:9.
void waehlerBeiBeidenGroessen(glapp::Tglapp& app, int d, int w, const std::string& name) {
    beiBeidenGroessen(app, [&](const std::string& g) { zwischenDenPfeilen(app, d, w, name + g); });
}

TEST(Waehler, TheRulePagesLinesStandBetweenTheirArrows) {
    lauf([](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        app.FormResize(640, 480);
        programm_gl::laufen(app, 20);

        // Pot Limit Poker: the button after No Limit's; the blinds in euros, the widest in dollars.
        const int poker = d.regeln[spiele::kPoker];
        seiteOeffnen(app, d.spielKnoepfe[spiele::kPoker] + 1, spiele::kPoker, 2);
        const int blinds = waehler(app, poker, " (B), ");
        ASSERT_NE(blinds, 0);
        waehlerBeiBeidenGroessen(app, poker, blinds, "waehler_blinds");
        const pvl::TPVLElement& b = app.dlg(poker).el(blinds);
        ASSERT_TRUE(xeingabe::klicken(app, poker, b.child(2)));
        ASSERT_TRUE(xeingabe::klicken(app, poker, b.child(2)));
        ASSERT_TRUE(programm_gl::laufenBis(
            app, [&] { return b.TopIndex == 3; }, kFrames));
        waehlerBeiBeidenGroessen(app, poker, blinds, "waehler_blinds3");
        zurueck(app, spiele::kPoker);

        // Schafkopf: "Solo, Wenz und Geier Spielwert" in its narrow chooser.
        const int schafkopf = d.regeln[spiele::kSchafkopf];
        seiteOeffnen(app, d.spielKnoepfe[spiele::kSchafkopf], spiele::kSchafkopf, 2);
        const int wert = waehler(app, schafkopf, "2 Punkte");
        ASSERT_NE(wert, 0);
        waehlerBeiBeidenGroessen(app, schafkopf, wert, "waehler_spielwert");
        zurueck(app, spiele::kSchafkopf);

        // Skat: the difficulty and the computer's character, one above the other, arrows apart.
        const int skat = d.regeln[spiele::kSkat];
        seiteOeffnen(app, d.spielKnoepfe[spiele::kSkat], spiele::kSkat, 1);
        const pvl::TPVLDialog& s = app.dlg(skat);
        const pvl::TPVLElement &oben = s.el(s.el(d.schwierigkeitsWahl[spiele::kSkat]).child(1)),
                               &unten = s.el(s.el(d.skatCharakter).child(1));
        EXPECT_GE(unten.Y - (oben.Y + oben.Height), 3) << "the arrows touch";
        beiBeidenGroessen(app, [&](const std::string& g) {
            zwischenDenPfeilen(app, skat, d.schwierigkeitsWahl[spiele::kSkat], "waehler_skat" + g);
            zwischenDenPfeilen(app, skat, d.skatCharakter, "waehler_skat" + g);
        });
        zurueck(app, spiele::kSkat);
    });
}

// The "Farbe wählen" card's arrows, clicked as the player clicks them on the standard rules
// (7 draws two, 8 skips, 9 turns, the As plays again, the Bube chooses the suit; lines 1..8 are
// 7, 8, 9, Bube, Dame, König, 10, As, line 9 "Keine"): a card that has a role is passed over in
// the direction of the click, and where none is left that way the chooser stays, at either end,
// as every chooser's arrow stops at its first and last line.
TEST(Waehler, TheWishCardsArrowsStopAtBothEnds) {
    lauf([](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        const int seite = d.regeln[spiele::kMauMau];
        seiteOeffnen(app, d.spielKnoepfe[spiele::kMauMau], spiele::kMauMau, 2);
        const int wahl = d.maumauSonder[4];
        const pvl::TPVLElement& w = app.dlg(seite).el(wahl);
        ASSERT_EQ(w.TopIndex, 4);
        struct Klick {
            bool rechts;
            int zeile;
            const char* text;
        };
        const Klick klicks[] = {
            {false, 4, "Bube"},  // 9, 8 and 7 have their roles: nothing below the Bube
            {true, 5, "Dame"},  {true, 6, "K\u00f6nig"},
            {true, 7, "10"},    {true, 9, "Keine"},  // the As plays again: on to "Keine"
            {true, 9, "Keine"},                      // the last line
            {false, 7, "10"},                        // back past the As
        };
        int n = 0;
        for (const Klick& k : klicks) {
            SCOPED_TRACE(testing::Message() << "click " << ++n << (k.rechts ? " right" : " left"));
            app.ClickedElement = 0;
            const int pfeil = k.rechts ? w.child(2) : w.child(1);
            ASSERT_TRUE(xeingabe::klicken(app, seite, pfeil));
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [&] { return app.ClickedDialog == seite && app.ClickedElement == pfeil; }, kFrames));
            EXPECT_EQ(w.TopIndex, k.zeile);
            EXPECT_EQ(app.GetCaption(seite, wahl, false), text::w(k.text));
        }
    });
}

}  // namespace
