// Mau Mau loaded in the real program under Xvfb: the discard pile lies where a new game lays it,
// up the table between the seats, not behind the human's hand, and stays there when the table is
// laid out again.
#include <gtest/gtest.h>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "core/spielstand.h"
#include "table/glu.h"

namespace {

Pos6 ablage() { return glu::spieler[12].pos; }

bool amZug() { return ::cg.aktSpieler == 1 && ::cg.antwort.offen == 2 && glu::zugliste.anz == 0; }

}  // namespace

TEST(MauMauLaden, TheDiscardPileLiesWhereANewGameLaysIt) {
    tisch_klick::gestartet(spiele::kMauMau, [](glapp::Tglapp& app) {
        ASSERT_TRUE(programm_gl::laufenBis(app, amZug, 1500)) << tisch_klick::zustand();
        const Pos6 neu = ablage();
        ASSERT_TRUE(spielstand::spielSpeichern(::cg, app.AppDir / "save", "maumau", true));

        // loaded over the running game from the game menu, as the player loads it
        const dialoge::Ids& i = dialoge::ids();
        app.CreateClickEvent(i.iconLayer, i.iconMenue);
        app.CreateClickEvent(i.spielmenue, 2);
        dialoge::showladen(app);
        ASSERT_TRUE(programm_gl::spielstandLaden(app, "maumau")) << "the save is not in the list";
        programm_gl::laufen(app, 13);
        for (int k = 0; k < 6; ++k)
            EXPECT_FLOAT_EQ(ablage().v[k], neu.v[k]) << "after loading, coordinate " << k;

        // and once more after the table was laid out anew
        glu::setuptablelayout(0);
        programm_gl::laufen(app, 5);
        for (int k = 0; k < 6; ++k)
            EXPECT_FLOAT_EQ(ablage().v[k], neu.v[k]) << "after a new layout, coordinate " << k;
    });
}
