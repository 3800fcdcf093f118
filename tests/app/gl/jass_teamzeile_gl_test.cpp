// Jass in the real program under Xvfb: the teams' points at the top of the table and the name
// plate and speech bubble of the partner across the table stand clear of each other, at 640 x 480
// and at 16:9, with the longest bubbles the top seat says; and the box at the match's end tells how
// it ended. With KS_SHOTS set to a folder the frames are written there as BMP files to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/sichtflaechen.h"
#include "app/gl/tisch_klick.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/gtool.h"
#include "core/highscore.h"
#include "core/spiele.h"
#include "gui/glpaint.h"
#include "platform/text.h"
#include "table/glu.h"
#include "table/overlays.h"

namespace fs = std::filesystem;

namespace {

using programm_gl::flaeche;
using programm_gl::laufen;
using programm_gl::schneiden;
using programm_gl::zeigen;

void teamzeileAufnehmen(glapp::Tglapp& app, const std::string& name) {
    const char* ordner = std::getenv("KS_SHOTS");
    if (!ordner) return;
    const image::Image shot = programm_gl::aufnahme(app, false);
    image::writeBmp(fs::path(ordner) / (name + ".bmp"), shot);
}

TEST(JassTeamzeile, TeamPointsAndTheTopSeatsBubbleStandClearOfEachOther) {
    std::string warum;
    bool gespielt = false;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            // the human is asked: to choose the trump or to play a card, as the deal has it
            app.CreateClickEvent(d.regeln[spiele::kJass], 2);
            ASSERT_EQ(glapp::spielAktiv, 1);
            app.InvsbDialog(d.kartenspiele);
            app.InvsbDialog(d.gameMenue);
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [] { return ::cg.aktSpieler == 1 && ::cg.antwort.offen == 2; }, 7500))
                << "the human was never asked";
            gespielt = true;
            const int blasenZeit = gtool::umgebung.blasenZeit;
            gtool::umgebung.blasenZeit = 120000;
            const struct { int w, h; } fenster[] = {{640, 480}, {1280, 720}, {800, 600}};
            // what the partner says: its trump after Schieben, a Stöck, a long Weis
            const char* saetze[] = {"Kreuz", "+20 Punkte", "Undenufe", "Dreiblatt"};
            for (const auto& f : fenster) {
                app.FormResize(f.w, f.h);
                for (int i = 0; i < 4; ++i) {
                    const char* satz = saetze[i];
                    SCOPED_TRACE(testing::Message() << f.w << "x" << f.h << ", " << satz);
                    gtool::sagen(text::w(satz), 3, 0, false);
                    laufen(app, 15);
                    ASSERT_TRUE(app.dlg(d.textpanel).Visible) << "the team points are not shown";
                    const glu::SeatAreas oben = glu::seatAreas[3];
                    ASSERT_FALSE(oben.bubble.empty()) << "seat 3's bubble was not drawn";
                    const glu::ViewRect p = flaeche(app, d.textpanel);
                    EXPECT_FALSE(schneiden(p, oben.plate))
                        << "team line " << zeigen(p) << " covers the plate " << zeigen(oben.plate);
                    EXPECT_FALSE(schneiden(p, oben.bubble))
                        << "team line " << zeigen(p) << " covers the bubble " << zeigen(oben.bubble);
                    // the bubble stays whole inside the view
                    EXPECT_GE(oben.bubble.top, 0.0f) << zeigen(oben.bubble);
                    EXPECT_GE(oben.bubble.left, 0.0f) << zeigen(oben.bubble);
                    EXPECT_LE(oben.bubble.right, 1.0f) << zeigen(oben.bubble);
                    teamzeileAufnehmen(app, "jass_" + std::to_string(f.w) + "x" + std::to_string(f.h) + "_" +
                                                std::to_string(i));
                }
            }
            gtool::umgebung.blasenZeit = blasenZeit;
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_TRUE(gespielt);
}

}  // namespace

// A Jass match of two rounds towards 1000 points, set on the rule page and played by clicks: the
// round count ends it, and the result box after "Ende" says so and shows the totals of the score
// list's last row, not the teams' difference. With KS_SHOTS set the box is written there.
namespace jass_partieende {

constexpr int kFrames = 3000;

// The chooser of the rule page whose lines hold `zeile`, moved with its right arrow until it shows
// that line.
void waehlen(glapp::Tglapp& app, int seite, const std::string& zeile) {
    for (int e = 1; e <= app.dlg(seite).ElementCount; ++e) {
        const pvl::TPVLElement& w = app.dlg(seite).el(e);
        if (w.Kind != pvl::ekChooser) continue;
        bool hat = false;
        for (int z = 1; z <= w.LineCount; ++z) hat = hat || app.GetLine(seite, e, z) == zeile;
        if (!hat) continue;
        for (int k = 0; k <= w.LineCount && app.GetLine(seite, e, w.TopIndex) != zeile; ++k)
            app.CreateClickEvent(seite, w.child(2));
        ASSERT_EQ(app.GetLine(seite, e, w.TopIndex), zeile);
        return;
    }
    FAIL() << "no chooser offers " << zeile;
}

TEST(JassPartieEnde, TheResultBoxSaysTheRoundCountEndedTheMatchAndShowsTheListsTotals) {
    const programm_gl::FesterZufall zufall(4);
    std::string warum, box;
    bool gespielt = false;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            app.CreateClickEvent(d.kartenspiele, d.spielKnoepfe[spiele::kJass]);
            programm_gl::laufen(app, 8);
            app.CreateClickEvent(d.gameMenue, d.gmNeu);
            programm_gl::laufen(app, 8);
            const int seite = d.regeln[spiele::kJass];
            ASSERT_TRUE(tisch_klick::sichtbar(app, seite));
            waehlen(app, seite, "2 Runden");
            waehlen(app, seite, "1000 Punkte");
            if (testing::Test::HasFatalFailure()) return;
            app.CreateClickEvent(seite, 2);
            ASSERT_EQ(glapp::spielAktiv, 1) << "the game did not start";
            gespielt = true;
            // both rounds played: the human answers with the first button and plays the first card
            // it may; each round's box and score sheet go on with "Weiter"
            const auto ende = [&] {
                return tisch_klick::sichtbar(app, d.spielliste) &&
                       app.GetCaption(d.spielliste, d.slWeiter, false) == "Ende";
            };
            for (int zug = 0; zug < 200 && !ende(); ++zug) {
                ASSERT_TRUE(programm_gl::laufenBis(
                    app, [&] { return ende() || tisch_klick::dealEnde(app) || tisch_klick::menschGefragt(); },
                    kFrames))
                    << tisch_klick::zustand();
                if (ende()) break;
                if (tisch_klick::dealEnde(app)) {
                    tisch_klick::dealWeiter(app);
                    programm_gl::laufen(app, 8);
                    continue;
                }
                if (::cg.entscheidung.kartenSpiel == 0) {
                    ASSERT_TRUE(tisch_klick::ersterKnopf(app))
                        << "a question without a button: " << tisch_klick::zustand();
                } else {
                    const int slot = tisch_klick::ersteErlaubteKarte();
                    ASSERT_GT(slot, 0) << "no card may be played";
                    ASSERT_TRUE(tisch_klick::karteKlicken(app, slot))
                        << "card " << slot << " was not clicked";
                }
                programm_gl::laufenBis(
                    app, [] { return !tisch_klick::menschGefragt(); }, kFrames);
            }
            ASSERT_TRUE(ende()) << "the match did not end after two rounds: " << tisch_klick::zustand();
            ASSERT_EQ(::cg.spielliste.runden, 2);
            // the score list's last row: "!", team 1's total, team 2's total, "Gesamtpunkte"
            const int n = app.dlg(d.spielliste).el(d.slHaupt).LineCount;
            ASSERT_EQ(app.GetLine(d.spielliste, d.slHaupt, n), "Gesamtpunkte");
            const std::string p1 = app.GetLine(d.spielliste, d.slHaupt, n - 2).substr(1);
            const std::string p2 = app.GetLine(d.spielliste, d.slHaupt, n - 1).substr(1);
            const int a = std::stoi(p1), b = std::stoi(p2);
            EXPECT_EQ(app.GetCaption(d.spielliste, d.slInfo, false),
                      "2 Runden gespielt, " + (a > b ? p1 : p2) + " von 1000 Punkten erreicht");
            std::string namen[5];
            for (int s = 1; s <= 4; ++s) namen[s] = highscore::spielerName(::cg, s, false);
            const int sieger = a > b ? 1 : 2;
            const std::string wie =
                a == b
                    ? "beide Teams gleich viele Punkte. Die Partie endet unentschieden."
                    : namen[sieger] + " und " + namen[sieger + 2] + " mehr Punkte und gewinnen die Partie.";
            const std::string erwartet = "Nach 2 Runden haben " + wie + "\r\rGesamtpunkte: \r" + namen[1] +
                                         " und " + namen[3] + ": " + p1 + " Punkte\r" + namen[2] + " und " +
                                         namen[4] + ": " + p2 + " Punkte";
            // "Ende": the result box is read and answered in the frames of its wait, as are the
            // boxes after it; with KS_SHOTS set it is first kept at both sizes
            const char* ordner = std::getenv("KS_SHOTS");
            const std::pair<int, int> groessen[] = {{640, 480}, {1280, 720}};
            int bild = ordner ? 0 : 2, bilder = 0;
            const auto malen = app.Hooks.paintDialogs;
            app.Hooks.paintDialogs = [&] {
                malen();
                if (!app.InMsgBox) return;
                // a box at rest is drawn again only when asked to
                app.Redraw = 1;
                if (app.dlg(app.MsgDialog).Fade.State != 0) return;
                if (app.GetCaption(app.MsgDialog, 1, false) == "Spielergebnis") {
                    box = app.GetCaption(app.MsgDialog, app.MsgText, false);
                    if (bild < 2) {
                        const auto [w, h] = groessen[bild];
                        if (bilder == 0) app.FormResize(w, h);
                        if (++bilder < 13) return;
                        image::writeBmp(fs::path(ordner) / ("jass_partieende_" + std::to_string(w) + "x" +
                                                            std::to_string(h) + ".bmp"),
                                        programm_gl::bild());
                        bilder = 0;
                        if (++bild < 2) return;
                    }
                }
                programm_gl::boxKnopfKlicken(app);
            };
            app.CreateClickEvent(d.spielliste, d.slWeiter);
            app.Hooks.paintDialogs = malen;
            EXPECT_EQ(box, erwartet);
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_TRUE(gespielt);
}

}  // namespace jass_partieende
