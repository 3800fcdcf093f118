// A new "Texturdetail" in the middle of a Black Jack round in the real program under Xvfb: the
// chips on the table come from the new picture folder and stay in the round's currency.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/glapp.h"
#include "core/spiele.h"
#include "games/casino/chipdraw.h"
#include "gui/gltex.h"

namespace fs = std::filesystem;

namespace {

// The chooser's arrow that steps to the next line.
int pfeilWeiter(glapp::Tglapp& app, int d, int chooser) {
    const pvl::TPVLElement& c = app.dlg(d).el(chooser);
    for (int i = 1; i <= c.ChildCount; ++i) {
        const int k = c.child(i);
        if (app.validElement(d, k) && app.dlg(d).el(k).Kind == pvl::ekArrow && app.dlg(d).el(k).Checked)
            return k;
    }
    return 0;
}

TEST(ChipsDetailGl, TextureDetailChangedInABlackJackRoundKeepsTheEuroChips) {
    programm_gl::imSpiel(spiele::kBlackJack, [](glapp::Tglapp& app) {
        const fs::path bilder = fs::current_path() / "data" / "bilder";
        const int vorher = app.Options.TextureDetail;
        ASSERT_TRUE(chipdraw::texturen.euro) << "the round's currency is the euro";
        ASSERT_EQ(chipdraw::texturen.flaeche,
                  static_cast<unsigned>(gltex::registered(bilder / std::to_string(vorher) / "_echips.jpg")));

        const dialoge::Ids& d = dialoge::ids();
        app.CreateClickEvent(d.iconLayer, d.iconMenue);
        programm_gl::laufen(app, 200);
        app.CreateClickEvent(d.spielmenue, d.smEinstellungen);
        app.CreateClickEvent(d.einstellungen, d.einGrafik);
        programm_gl::laufen(app, 200);
        const int gd = app.GraphicsDialog;
        ASSERT_EQ(app.CurrentDialog, gd);
        const int pfeil = pfeilWeiter(app, gd, app.Lib.texture);
        ASSERT_NE(pfeil, 0);
        app.CreateClickEvent(gd, pfeil);
        app.CreateClickEvent(gd, app.Lib.back);
        programm_gl::laufen(app, 300);

        const int nachher = app.Options.TextureDetail;
        ASSERT_NE(nachher, vorher);
        EXPECT_TRUE(chipdraw::texturen.euro);
        const int euro = gltex::registered(bilder / std::to_string(nachher) / "_echips.jpg");
        ASSERT_NE(euro, 0);
        EXPECT_EQ(chipdraw::texturen.flaeche, static_cast<unsigned>(euro));
        EXPECT_EQ(chipdraw::texturen.rand,
                  static_cast<unsigned>(gltex::registered(bilder / std::to_string(nachher) / "_echipk.jpg")));
    });
}

}  // namespace
