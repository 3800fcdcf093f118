// The mouse wheel over a chooser in the real program under Xvfb, with the player's mouse sent
// through the X server: the Mau Mau rule page is opened by clicks from the main menu, and the
// wheel turned over the "Farbe wählen" card's chooser. Each notch must show the chooser's new
// line and keep the page as a click on the chooser's arrow keeps it: the wish-on-wish box names
// the card, and a card that already has a role is passed over in the direction of the turn.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/xeingabe.h"
#include "core/spiele.h"
#include "gui/bildschirm.h"
#include "platform/sdl/window.h"
#include "platform/text.h"

namespace {

TEST(Mausrad, EachNotchOverAChooserShowsItsLineAndKeepsThePageAsAnArrowDoes) {
    bildschirm::Xvfb x(640, 480);
    if (!x.bereit()) GTEST_SKIP() << x.warum;
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            const int seite = d.regeln[spiele::kMauMau];
            ASSERT_TRUE(xeingabe::klicken(app, d.kartenspiele, d.spielKnoepfe[spiele::kMauMau], true));
            ASSERT_TRUE(xeingabe::klicken(app, d.gameMenue, d.gmNeu, true));
            ASSERT_TRUE(xeingabe::klicken(app, seite, d.regelnKnoepfe[spiele::kMauMau], true))
                << "no rule page with its \"Regeln\" tab";

            // The standard rules: 7 draws two, 8 skips, 9 turns, the As plays again, the Bube
            // chooses the suit (lines 1..8 are 7, 8, 9, Bube, Dame, König, 10, As; 9 "Keine").
            const int wahl = d.maumauSonder[4], box = d.regelOptionen[spiele::kMauMau][13];
            const pvl::TPVLElement& w = app.dlg(seite).el(wahl);
            ASSERT_EQ(w.TopIndex, 4);
            ASSERT_EQ(app.GetCaption(seite, wahl, false), "Bube");
            ASSERT_EQ(w.ChildCount, 3);
            ASSERT_TRUE(xeingabe::zeigeAuf(app, seite, w.child(3), true))
                << "the pointer never rested on the chooser's text";

            struct Rast {
                int rasten, zeile;
                const char* text;
                const char* kasten;
                bool kastenFrei;
            };
            const Rast rasten[] = {
                {1, 5, "Dame", "Dame darf auf Dame gelegt werden", true},
                {-1, 4, "Bube", "Bube darf auf Bube gelegt werden", true},
                // 9, 8 and 7 have their roles: turned down, the choice stays at the Bube, as an
                // arrow stops at a chooser's first line.
                {-1, 4, "Bube", "Bube darf auf Bube gelegt werden", true},
                {1, 5, "Dame", "Dame darf auf Dame gelegt werden", true},
            };
            for (const Rast& r : rasten) {
                SCOPED_TRACE(testing::Message() << r.rasten << " -> " << r.text);
                // The wheel's events come with the next frame's messages; the chooser is read
                // once the notch has reached it (a click on an arrow, or a new line), or after
                // far more frames than a notch takes.
                const int vorher = w.TopIndex;
                app.ClickedElement = 0;
                const auto genommen = [&] {
                    const bool pfeil = app.ClickedDialog == seite &&
                                       (app.ClickedElement == w.child(1) || app.ClickedElement == w.child(2));
                    return pfeil || w.TopIndex != vorher;
                };
                ASSERT_TRUE(xeingabe::rad(r.rasten));
                programm_gl::laufenBis(app, genommen, 200);
                EXPECT_EQ(w.TopIndex, r.zeile);
                EXPECT_EQ(app.GetCaption(seite, wahl, false), text::w(r.text));
                EXPECT_EQ(app.GetCaption(seite, box, false), text::w(r.kasten));
                EXPECT_EQ(app.isEnabled(seite, box), r.kastenFrei);
            }
        },
        warum, programm_gl::wieInstalliert);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

}  // namespace
