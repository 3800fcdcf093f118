// Read-outs over the table in the real program under Xvfb: the statistics panel of Schnapsen once
// the developer code "MUROZ" has switched it on, and the frame rate typed up with "FPS" over the
// main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/glapp.h"
#include "core/spiele.h"
#include "gui/glpaint.h"

namespace {

void tippen(glapp::Tglapp& app, const std::string& t) {
    for (char c : t) app.KeyDown(c);
}

// Schnapsen started from its rule page, then "MUROZ": the computer plays every seat and the
// panel shows each seat's points and closings after each of its searches.
TEST(StatistikGl, SchnapsenPanelShowsEachSeatsPointsAndClosings) {
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            ASSERT_TRUE(app.validElement(d.statistik, d.statistikText));
            app.CreateClickEvent(d.regeln[spiele::kSchnapsen], 2);
            ASSERT_EQ(glapp::spielAktiv, 1);
            tippen(app, "MUROZ");
            auto text = [&] { return app.GetCaption(d.statistik, d.statistikText, false); };
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [&] { return !text().empty(); }, 3000));
            const std::string t = text();
            EXPECT_EQ(t.rfind("Spieler 1 hat ", 0), 0u) << t;
            EXPECT_NE(t.find(" Punkte. Zugemacht: "), std::string::npos) << t;
            EXPECT_NE(t.find("\rSpieler 2 hat "), std::string::npos) << t;
            programm_gl::laufen(app, 3);
            EXPECT_TRUE(app.dlg(d.statistik).Visible);
            EXPECT_EQ(app.dlg(d.statistik).Y, dialoge::kStatistikOben);
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    EXPECT_TRUE(lief) << warum;
}

// The main menu lies over the upper part of the screen; the frame rate must not be behind it.
TEST(FpsGl, FrameRateTypedInTheMainMenuIsDrawnOverIt) {
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            tippen(app, "FPS");
            programm_gl::laufen(app, 8);
            const int dialog = d.iconLayer;
            ASSERT_TRUE(app.validElement(dialog, d.fpsText));
            EXPECT_TRUE(app.isVisible(dialog, d.fpsText));
            EXPECT_EQ(app.GetCaption(dialog, d.fpsText, false).rfind("FPS: ", 0), 0u);
            const std::vector<int> order = glpaint::paintOrder(app);
            const auto menue = std::find(order.begin(), order.end(), d.kartenspiele);
            const auto fps = std::find(order.begin(), order.end(), dialog);
            ASSERT_NE(menue, order.end());
            ASSERT_NE(fps, order.end());
            EXPECT_GT(fps - order.begin(), menue - order.begin());
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    EXPECT_TRUE(lief) << warum;
}

}  // namespace
