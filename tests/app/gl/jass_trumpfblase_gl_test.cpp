// Jass in the real program under Xvfb: the seat that chose the trump keeps its bubble on the
// table for the options' display time, in a new game and in one loaded from the game menu after a
// Mau Mau game. The human pushes the choice on with "Schieben", so a computer seat chooses.
#include <gtest/gtest.h>

#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "core/cg.h"
#include "core/gtool.h"
#include "core/panel.h"
#include "core/spiele.h"
#include "core/spielstand.h"
#include "games/skat_jass_schnapsen/jass.h"
#include "table/glu.h"
#include "table/overlays.h"

namespace {

// The seat's bubble was drawn on the table this frame.
bool blaseGezeigt(int s) { return panel::sitz[s].bubbleVisible && !glu::seatAreas[s].bubble.empty(); }

// Frames until a computer seat has chosen the trump, pushing the human's choice on; the seat that
// chose, 0 when none did.
int bisComputerWaehlt(glapp::Tglapp& app) {
    int waehler = 0;
    for (int n = 0; n < 6000; ++n) {
        if (::cg.phase.nr == jass::kTrumpfWahl) {
            waehler = ::cg.aktSpieler;
            if (tisch_klick::menschGefragt() && !tisch_klick::knopfKlicken(app, jass::kSchieben)) return 0;
        } else if (waehler >= 2 && ::cg.phase.nr == jass::kSpiel) {
            return waehler;
        }
        app.Mainloop(false);
    }
    return 0;
}

TEST(JassTrumpfblase, TheSeatThatChoseTheTrumpKeepsItsBubbleForTheDisplayTime) {
    struct Fall {
        const char* name;
        bool geladen;
    };
    const Fall faelle[] = {{"new game", false}, {"loaded from the game menu", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The deals come from one seed, so the course after the load is the same in every run.
        const programm_gl::FesterZufall zufall(1);
        std::string warum;
        const bool lief = programm_gl::imHauptmenue(
            [&](glapp::Tglapp& app) {
                const dialoge::Ids& d = dialoge::ids();
                app.CreateClickEvent(d.regeln[spiele::kJass], 2);
                ASSERT_EQ(glapp::spielAktiv, 1);
                if (f.geladen) {
                    ASSERT_TRUE(programm_gl::laufenBis(
                        app, [] { return ::cg.antwort.offen == 2; }, 6000));
                    ASSERT_TRUE(spielstand::spielSpeichern(::cg, app.AppDir / "save", "trumpf", true));
                    // a Mau Mau game is played and left, and the Jass loaded from its game menu
                    app.CreateClickEvent(d.iconLayer, d.iconMenue);
                    app.CreateClickEvent(d.spielmenue, d.smBeenden);
                    programm_gl::laufen(app, 5);
                    app.CreateClickEvent(d.regeln[spiele::kMauMau], 2);
                    ASSERT_EQ(::cg.spielId, spiele::kMauMau);
                    ASSERT_TRUE(programm_gl::laufenBis(
                        app, [] { return ::cg.antwort.offen == 2; }, 6000));
                    app.CreateClickEvent(d.iconLayer, d.iconMenue);
                    app.CreateClickEvent(d.spielmenue, d.smBeenden);
                    programm_gl::laufen(app, 5);
                    app.CreateClickEvent(d.kartenspiele, d.spielKnoepfe[spiele::kJass]);
                    app.CreateClickEvent(d.gameMenue, d.gmLaden);
                    ASSERT_TRUE(programm_gl::spielstandLaden(app, "trumpf")) << "the save is not listed";
                    ASSERT_EQ(glapp::spielAktiv, 1);
                    ASSERT_EQ(::cg.spielId, spiele::kJass);
                }
                // display-time level 3: 950 ms, doubled in Jass; a frame moves the clock 80 ms
                ASSERT_EQ(gtool::umgebung.blasenZeit, 1900);
                const int waehler = bisComputerWaehlt(app);
                ASSERT_GE(waehler, 2) << "no computer seat chose the trump";
                int bilder = 0;
                while (bilder < 200 && (blaseGezeigt(waehler) || bilder < 2)) {
                    app.Mainloop(false);
                    bilder += blaseGezeigt(waehler);
                }
                // 1900 ms at 80 ms a frame: the 24th frame sees the time run out
                static_assert(bildtakt::kMsProBild == 80);
                EXPECT_GE(bilder, 22)
                    << "seat " << waehler << "'s trump bubble stood " << bilder << " frames";
            },
            warum);
        if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
        ASSERT_TRUE(lief) << warum;
    }
}

}  // namespace
