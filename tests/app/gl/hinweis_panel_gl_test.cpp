// The in-game hint panel in the real program under Xvfb: wherever the table puts the seats' name
// plates and speech bubbles, at 640 x 480 and at 16:9, the panel stands clear of the player's
// hand and, where there is room for it, of the plate and the bubble of the seat across the table. With
// KS_SHOTS set to a folder the frames are written there as BMP files to look at.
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
#include "table/flaechen.h"
#include "table/overlays.h"

namespace fs = std::filesystem;

namespace {

using programm_gl::flaeche;
using programm_gl::laufen;
using programm_gl::schneiden;
using programm_gl::zeigen;

void aufnehmen(glapp::Tglapp& app, const std::string& name) {
    const char* ordner = std::getenv("KS_SHOTS");
    if (!ordner) return;
    image::Image shot;
    const auto malen = app.Hooks.paintDialogs;
    app.Hooks.paintDialogs = [&] {
        malen();
        shot = programm_gl::bild();
    };
    app.Mainloop(true);
    app.Hooks.paintDialogs = malen;
    image::writeBmp(fs::path(ordner) / (name + ".bmp"), shot);
}

TEST(HinweisPanel, StandsClearOfThePlateAndBubbleOfTheSeatAcross) {
    // Doppelkopf: four seats, seat 3 across the table with its plate at the far edge.
    programm_gl::imSpiel(spiele::kDoppelkopf, [](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        // The bubble stays up for the whole test: on a slow machine a few frames can outlast its
        // usual time.
        const int blasenZeit = gtool::umgebung.blasenZeit;
        gtool::umgebung.blasenZeit = 120000;
        const struct { int w, h; } fenster[] = {{640, 480}, {1280, 720}};
        // The shortest and the tallest panel the hint texts give: no full line (77 high), six
        // lines of 67 characters (250) and ten or more (410).
        const int hoehen[] = {77, 250, 410};
        const int zeichen[] = {5, 6 * 67, 11 * 67};
        for (const auto& f : fenster) {
            app.FormResize(f.w, f.h);
            for (int i = 0; i < 3; ++i) {
                const int hoehe = hoehen[i];
                SCOPED_TRACE(testing::Message() << f.w << "x" << f.h << ", panel " << hoehe);
                dialoge::showinnerhelp(app);
                std::string text;
                while (static_cast<int>(text.size()) < zeichen[i]) text += "Wort ";
                app.SetCaption(d.helppanel, d.hilfePanelText,
                               text.substr(0, static_cast<size_t>(zeichen[i])));
                // What the seat says, as the game has it said when it announces.
                gtool::sagen("Hochzeit mit Anna", 3, 0, false);
                laufen(app, 15);
                const glu::SeatAreas oben = glu::seatAreas[3];
                ASSERT_FALSE(oben.plate.empty()) << "seat 3's name plate was not drawn";
                ASSERT_FALSE(oben.bubble.empty()) << "seat 3's bubble was not drawn";
                const glu::ViewRect p = flaeche(app, d.helppanel);
                // the player's hand is never covered, whatever else must be
                for (int a = 0; a < glu::screenAreas.n; ++a)
                    if (glu::screenAreas.a[a].kind == glu::AreaKind::hand) {
                        EXPECT_FALSE(schneiden(p, glu::screenAreas.a[a].r))
                            << "panel " << zeigen(p) << " covers the hand "
                            << zeigen(glu::screenAreas.a[a].r);
                    }
                // Ten lines of the widest text find no place between the hand, the trick and the
                // top edge at these sizes: the tallest panel may cover what stands across.
                if (hoehe != 410) {
                    EXPECT_FALSE(schneiden(p, oben.plate))
                        << "panel " << zeigen(p) << " covers the plate " << zeigen(oben.plate);
                    EXPECT_FALSE(schneiden(p, oben.bubble))
                        << "panel " << zeigen(p) << " covers the bubble " << zeigen(oben.bubble);
                }
                aufnehmen(app, "hinweis_" + std::to_string(f.w) + "x" + std::to_string(f.h) + "_" +
                                   std::to_string(hoehe));
            }
        }
        gtool::umgebung.blasenZeit = blasenZeit;
    });
}

}  // namespace

namespace {

TEST(SitzBlasen, PokerBubblesStandInsideTheWindowAtSixteenToNine) {
    // At 16:9 the far seats stand high: a two-line bubble there would reach over the top edge.
    programm_gl::imSpiel(spiele::kPoker, [](glapp::Tglapp& app) {
        const int blasenZeit = gtool::umgebung.blasenZeit;
        gtool::umgebung.blasenZeit = 120000;
        app.FormResize(1280, 720);
        const int n = ::cg.ablauf.anzSpieler;
        for (int s = 2; s <= n; ++s)
            gtool::sagen(
                "?Zwei Paare (K"
                "\xf6"
                "nige,6er)",
                s, 0, false);
        laufen(app, 15);
        int gezeichnet = 0;
        for (int s = 2; s <= n; ++s) {
            const glu::ViewRect b = glu::seatAreas[s].bubble;
            if (b.empty()) continue;
            ++gezeichnet;
            EXPECT_GE(b.top, 0.0f) << "seat " << s << "'s bubble " << zeigen(b);
        }
        EXPECT_GT(gezeichnet, 0) << "no bubble was drawn";
        aufnehmen(app, "poker_blasen_1280x720");
        gtool::umgebung.blasenZeit = blasenZeit;
    });
}

}  // namespace
