// A new "Texturdetail" in the middle of a Black Jack round in the real program under Xvfb: the
// chips on the table come from the new picture folder and stay in the round's currency: coins for
// euro cents, plain chips for euros.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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

// Starts Black Jack with the currency chooser on `waehrung` and runs `schritte` at the first bet.
void mitWaehrung(int waehrung, const std::function<void(glapp::Tglapp&)>& schritte) {
    std::string warum;
    bool gespielt = false;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            app.SetTopIndex(d.regeln[spiele::kBlackJack], d.regelOptionen[spiele::kBlackJack][2], waehrung);
            ASSERT_TRUE(programm_gl::bisZurFrage(app, spiele::kBlackJack));
            gespielt = true;
            schritte(app);
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_TRUE(gespielt);
}

TEST(ChipsDetailGl, TextureDetailChangedInABlackJackRoundKeepsTheCurrencysChips) {
    // Only the euro-cent currency (1) plays with coins; euro chips (2) are the plain chips.
    struct Fall {
        int waehrung;
        bool muenzen;
    };
    for (const Fall f : {Fall{1, true}, Fall{2, false}}) {
        SCOPED_TRACE(f.waehrung);
        mitWaehrung(f.waehrung, [&](glapp::Tglapp& app) {
            const fs::path bilder = fs::current_path() / "data" / "bilder";
            const char* flaeche = f.muenzen ? "_echips.jpg" : "chips.jpg";
            const char* rand = f.muenzen ? "_echipk.jpg" : "chipk.jpg";
            const int vorher = app.Options.TextureDetail;
            ASSERT_EQ(chipdraw::texturen.euro, f.muenzen);
            ASSERT_EQ(chipdraw::texturen.flaeche,
                      static_cast<unsigned>(gltex::registered(bilder / std::to_string(vorher) / flaeche)));

            const dialoge::Ids& d = dialoge::ids();
            app.CreateClickEvent(d.iconLayer, d.iconMenue);
            programm_gl::laufen(app, 5);
            app.CreateClickEvent(d.spielmenue, d.smEinstellungen);
            app.CreateClickEvent(d.einstellungen, d.einGrafik);
            programm_gl::laufen(app, 5);
            const int gd = app.GraphicsDialog;
            ASSERT_EQ(app.CurrentDialog, gd);
            const int pfeil = pfeilWeiter(app, gd, app.Lib.texture);
            ASSERT_NE(pfeil, 0);
            app.CreateClickEvent(gd, pfeil);
            app.CreateClickEvent(gd, app.Lib.back);
            programm_gl::laufen(app, 8);

            const int nachher = app.Options.TextureDetail;
            ASSERT_NE(nachher, vorher);
            EXPECT_EQ(chipdraw::texturen.euro, f.muenzen);
            const int neu = gltex::registered(bilder / std::to_string(nachher) / flaeche);
            ASSERT_NE(neu, 0);
            EXPECT_EQ(chipdraw::texturen.flaeche, static_cast<unsigned>(neu));
            EXPECT_EQ(chipdraw::texturen.rand,
                      static_cast<unsigned>(gltex::registered(bilder / std::to_string(nachher) / rand)));
        });
    }
}

}  // namespace
