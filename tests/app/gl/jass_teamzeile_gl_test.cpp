// Jass in the real program under Xvfb: the teams' points at the top of the table and the name
// plate and speech bubble of the partner across the table stand clear of each other, at 640 x 480
// and at 16:9, with the longest bubbles the top seat says. With KS_SHOTS set to a folder the frames
// are written there as BMP files to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/sichtflaechen.h"
#include "core/cg.h"
#include "core/gtool.h"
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
