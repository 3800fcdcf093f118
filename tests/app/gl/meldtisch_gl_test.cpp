// The table of Mau Mau, Schwimmen, Rommé and Canasta in the real program under Xvfb while the
// human is asked, at 640 x 480, 800 x 600 and 1280 x 720 (in Rommé and Canasta after drawing,
// with two cards raised by clicking; in Canasta after a first meld): the message line left of the
// decision buttons lies clear of them and is drawn whole, also with the longest lines these games
// put there; each seat's turn marker lies clear of every name plate, bubble and card the player
// must see (the human's raised ones too); every meld pile lies inside the window. With KS_SHOTS
// set to a folder the frames are written there. The trick games whose seats show the turn marker
// are held to the same at their first question.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/sichtflaechen.h"
#include "app/gl/tisch_klick.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/panel.h"
#include "core/spiele.h"
#include "gui/glpaint.h"
#include "table/flaechen.h"
#include "table/k12.h"
#include "table/overlays.h"

namespace fs = std::filesystem;

// Named: a batch of GL tests is compiled as one file, and other tests have helpers of their own.
namespace meldtisch {

using programm_gl::art;
using programm_gl::schneiden;
using programm_gl::zeigen;

struct Spiel {
    int id;
    int ziehen, auslegen;  // the draw question and the lay-out question; 0: the first question
};

void schuss(glapp::Tglapp& app, const std::string& name) {
    if (const char* ordner = std::getenv("KS_SHOTS"))
        image::writeBmp(fs::path(ordner) / (name + ".bmp"), programm_gl::aufnahme(app, false));
}

// `bilder` frames drawn while the game stands still, as while a box waits.
void stillstehen(glapp::Tglapp& app, int bilder) {
    for (int n = 0; n < bilder; ++n) app.Mainloop(true);
}

// The message line beside the buttons: its plate clear of every shown button, its text whole.
void zeilePruefen(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    const pvl::TPVLDialog& ig = app.dlg(d.ingame);
    int zeilen = 0;
    for (int i = 0; i < glpaint::linePlates.n; ++i) {
        const glpaint::LinePlate& p = glpaint::linePlates.p[i];
        if (p.dialog != d.ingame) continue;
        ++zeilen;
        const std::string text = app.GetCaption(d.ingame, p.element, false);
        EXPECT_FALSE(p.cut) << "\"" << text << "\" is cut short";
        // on the screen: a plate beyond its left edge is cut off there
        EXPECT_GE(p.x0, 0) << "\"" << text << "\" runs off the screen";
        for (int e = 1; e <= ig.ElementCount && e <= pvl::MaxElements; ++e) {
            const pvl::TPVLElement& el = ig.el(e);
            if (el.Kind != pvl::ekButton || !el.Visible) continue;
            const float x0 = ig.X + el.X, y0 = ig.Y + el.Y, x1 = x0 + el.Width, y1 = y0 + el.Height;
            EXPECT_FALSE(p.x0 < x1 && x0 < p.x1 && p.y0 < y1 && y0 < p.y1)
                << "the plate of \"" << text << "\" (" << p.x0 << ".." << p.x1 << ") covers \""
                << app.GetCaption(d.ingame, e, false) << "\" (" << x0 << ".." << x1 << ")";
        }
    }
    const int z = central::ids.textZeile;
    if (ig.Visible && app.isVisible(d.ingame, z) && app.GetCaption(d.ingame, z, false).size() > 4) {
        EXPECT_GT(zeilen, 0) << "the message line was not drawn";
    }
}

// Seat s's turn marker alone: clear of every plate, bubble and card the player must see; only a
// computer seat's own upright cards may lie under its marker.
void markePruefen(glapp::Tglapp& app, int s) {
    panel::iconsVerbergen();
    panel::icon(s, panel::bilder.dran);
    stillstehen(app, 8);
    glu::ViewRect marke{};
    for (int i = 0; i < glu::screenAreas.n; ++i)
        if (glu::screenAreas.a[i].kind == glu::AreaKind::marker && glu::screenAreas.a[i].key == s)
            marke = glu::screenAreas.a[i].r;
    ASSERT_FALSE(marke.empty()) << "seat " << s << "'s marker was not drawn";
    EXPECT_TRUE(marke.left >= 0 && marke.top >= 0 && marke.right <= 1 && marke.bottom <= 1)
        << "seat " << s << "'s marker " << zeigen(marke) << " runs off the window";
    for (int i = 0; i < glu::screenAreas.n; ++i) {
        const glu::ScreenArea& a = glu::screenAreas.a[i];
        if (a.kind == glu::AreaKind::marker || a.kind == glu::AreaKind::seatCards) continue;
        EXPECT_FALSE(schneiden(marke, a.r)) << "seat " << s << "'s marker " << zeigen(marke) << " covers "
                                            << art(a.kind) << " " << a.key << " at " << zeigen(a.r);
    }
    for (int t = 1; t <= 10; ++t) {
        EXPECT_FALSE(schneiden(marke, glu::seatAreas[t].plate))
            << "seat " << s << "'s marker " << zeigen(marke) << " covers seat " << t << "'s name plate "
            << zeigen(glu::seatAreas[t].plate);
        EXPECT_FALSE(schneiden(marke, glu::seatAreas[t].bubble))
            << "seat " << s << "'s marker " << zeigen(marke) << " covers seat " << t << "'s bubble "
            << zeigen(glu::seatAreas[t].bubble);
    }
}

class MeldTisch : public testing::TestWithParam<Spiel> {};

TEST_P(MeldTisch, NothingCoversWhatThePlayerMustSee) {
    const Spiel sp = GetParam();
    tisch_klick::gestartet(sp.id, [sp](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        app.InvsbDialog(d.kartenspiele);
        app.InvsbDialog(d.gameMenue);
        if (sp.ziehen) {
            ASSERT_TRUE(tisch_klick::bisFrage(app, sp.ziehen)) << tisch_klick::zustand();
            // in Canasta three Asse in the hand (60 points, above a fresh match's minimum)
            // become the human's first pile, which lies at the far left of its side
            constexpr int kAss = 8;
            std::vector<std::pair<int, int>> fest;
            for (int i = 1; sp.id == spiele::kCanasta && i <= 3; ++i) {
                ASSERT_TRUE(tisch_klick::einsetzen(1, i, kAss, fest));
                fest.emplace_back(1, i);
            }
            ASSERT_TRUE(tisch_klick::stapelKlicken(app, 11)) << "the talon could not be clicked";
            ASSERT_TRUE(tisch_klick::bisFrage(app, sp.auslegen)) << tisch_klick::zustand();
            if (sp.id == spiele::kCanasta) {
                // red threes of the deal already lie out as a pile of their own
                const int vorher = k12.d.anz1;
                for (int k = 0; k < 3; ++k) {
                    int slot = 0;
                    for (int i = 1; i <= glu::spieler[0].anz && !slot; ++i)
                        if (glu::spieler[0].at(i).c.t == kAss &&
                            !glapp::gehoben(glu::spieler[0].at(i).bewegung))
                            slot = i;
                    ASSERT_NE(slot, 0);
                    ASSERT_TRUE(tisch_klick::karteKlicken(app, slot));
                }
                ASSERT_TRUE(tisch_klick::knopfKlicken(app, sp.auslegen));
                ASSERT_TRUE(tisch_klick::bisFrage(app, sp.auslegen)) << tisch_klick::zustand();
                ASSERT_EQ(k12.d.anz1, vorher + 1) << "the Asse were not laid";
            }
            // the two cards at the hand's left end raised
            ASSERT_TRUE(tisch_klick::karteKlicken(app, 1));
            ASSERT_TRUE(tisch_klick::karteKlicken(app, 2));
        } else {
            ASSERT_TRUE(tisch_klick::bisGefragt(app, tisch_klick::menschGefragt)) << tisch_klick::zustand();
        }
        app.Freeze = 1;
        const struct { int w, h; } fenster[] = {{640, 480}, {800, 600}, {1280, 720}};
        for (const auto& f : fenster) {
            SCOPED_TRACE(testing::Message() << f.w << "x" << f.h);
            app.FormResize(f.w, f.h);
            stillstehen(app, 15);
            const std::string name =
                "meld_spiel" + std::to_string(sp.id) + "_" + std::to_string(f.w) + "x" + std::to_string(f.h);
            schuss(app, name);
            zeilePruefen(app);
            // the longest lines these games put there: a first meld above its minimum, and
            // below it with the taken pile's card still to lay
            const int z = central::ids.textZeile;
            for (const char* lang :
                 {"!41 von 40 Mindestpunktzahl", "!30 von 50 Mindestpunktzahl - Bitte Herz As legen"}) {
                if (sp.id != spiele::kRomme && sp.id != spiele::kCanasta) break;
                SCOPED_TRACE(lang);
                app.SetCaption(d.ingame, z, lang);
                central::textZeileLegen(::cg);
                stillstehen(app, 8);
                zeilePruefen(app);
                schuss(app, name + "_lang" + std::to_string(std::string(lang).size()));
            }
            // every meld pile whole inside the window
            for (int i = 0; i < glu::screenAreas.n; ++i) {
                const glu::ScreenArea& a = glu::screenAreas.a[i];
                if (a.kind != glu::AreaKind::tableCards || (a.key != 12 && a.key < 1000)) continue;
                EXPECT_TRUE(a.r.left >= 0 && a.r.right <= 1)
                    << "pile " << a.key << " at " << zeigen(a.r) << " runs off the window";
            }
            for (int s = 1; s <= ::cg.ablauf.anzSpieler; ++s) {
                SCOPED_TRACE(testing::Message() << "seat " << s);
                markePruefen(app, s);
                schuss(app, name + "_sitz" + std::to_string(s));
            }
        }
        app.Freeze = 0;
    });
}

INSTANTIATE_TEST_SUITE_P(MeldUndAblegespiele, MeldTisch,
                         testing::Values(Spiel{spiele::kMauMau, 0, 0}, Spiel{spiele::kSchwimmen, 0, 0},
                                         Spiel{spiele::kRomme, 78, 79}, Spiel{spiele::kCanasta, 81, 82}),
                         [](const testing::TestParamInfo<Spiel>& i) {
                             return "Spiel" + std::to_string(i.param.id);
                         });

}  // namespace meldtisch

namespace meldtisch {

INSTANTIATE_TEST_SUITE_P(Stichspiele, MeldTisch,
                         testing::Values(Spiel{spiele::kSkat, 0, 0}, Spiel{spiele::kDoppelkopf, 0, 0},
                                         Spiel{spiele::kSchnapsen, 0, 0}, Spiel{spiele::kJass, 0, 0}),
                         [](const testing::TestParamInfo<Spiel>& i) {
                             return "Spiel" + std::to_string(i.param.id);
                         });

}  // namespace meldtisch
