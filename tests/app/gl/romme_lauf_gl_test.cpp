// Rommé in the real program under Xvfb: a run raised with its Joker below Dame, König and Ass is
// counted, offered and laid as that run. With KS_BILDER_ROMME set to a folder the laid run is
// pictured there.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "platform/rnd.h"
#include "table/glu.h"
#include "table/k12.h"

namespace {

constexpr int kDame = 5, kKoenig = 6, kAss = 8, kJoker = 14, kKaro = 4;
constexpr int kZiehen = 78, kAuslegen = 79;

// The first slot of the human's hand that holds the card and is not raised, 0 for none.
int slot(int wert, int farbe) {
    const TSpieler& h = glu::spieler[0];
    for (int i = 1; i <= h.anz; ++i)
        if (h.at(i).c.t == wert && (farbe == 0 || h.at(i).c.f == farbe) && !glapp::gehoben(h.at(i).bewegung))
            return i;
    return 0;
}

std::string mindestZeile(glapp::Tglapp& app) {
    return app.GetCaption(dialoge::ids().ingame, central::ids.textZeile, false);
}

// Default rules (first meld from 40 points, no "Um die Ecke legen"): Dame, König and Ass of Karo
// count 31 and may not be laid; with the Joker they are Bube (Joker), Dame, König, Ass: 41.
TEST(RommeLauf, AJokerRaisedWithDameKoenigAssIsLaidBelowThemAndCountsAsTheBube) {
    // The deal is shuffled from the chance the start finds, before the game reseeds it for its
    // play: both come from seed 1634, found once by starting the game from seeds 1, 2, ... until
    // the human was dealt Dame, König and Ass of Karo and a Joker.
    std::optional<programm_gl::FesterZufall> zufall;
    const auto saat = [&] {
        zufall.emplace(1634);
        rnd::seed(1634);
    };
    tisch_klick::gestartet(
        spiele::kRomme,
        [](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            app.InvsbDialog(d.kartenspiele);
            app.InvsbDialog(d.gameMenue);
            ASSERT_TRUE(tisch_klick::bisFrage(app, kZiehen)) << tisch_klick::zustand();
            ASSERT_NE(slot(kDame, kKaro), 0);
            ASSERT_NE(slot(kKoenig, kKaro), 0);
            ASSERT_NE(slot(kAss, kKaro), 0);
            ASSERT_NE(slot(kJoker, 0), 0);
            ASSERT_TRUE(tisch_klick::stapelKlicken(app, 11)) << "the talon could not be clicked";
            ASSERT_TRUE(tisch_klick::bisFrage(app, kAuslegen)) << tisch_klick::zustand();
            // the first meld's counter beside the buttons
            for (int wert : {kDame, kKoenig, kAss})
                ASSERT_TRUE(tisch_klick::karteKlicken(app, slot(wert, kKaro)));
            EXPECT_EQ(mindestZeile(app), "!31 von 40 Mindestpunktzahl");
            EXPECT_FALSE(central::knopfFrei(::cg, kAuslegen)) << "31 points may not be laid first";
            ASSERT_TRUE(tisch_klick::karteKlicken(app, slot(kJoker, 0)));
            EXPECT_EQ(mindestZeile(app), "!41 von 40 Mindestpunktzahl");
            ASSERT_TRUE(tisch_klick::knopfKlicken(app, kAuslegen)) << "\"Auslegen\" is not offered";
            ASSERT_TRUE(tisch_klick::bisFrage(app, kAuslegen)) << tisch_klick::zustand();
            ASSERT_TRUE(tisch_klick::gelandet(app));
            ASSERT_EQ(k12.d.anz1, 1) << "the run was not laid";
            hand lauf;
            k12.stapelZuHand(1, lauf);
            const struct {
                int t, f;
            } erwartet[] = {{kJoker, 0}, {kDame, kKaro}, {kKoenig, kKaro}, {kAss, kKaro}};
            ASSERT_EQ(static_cast<int>(lauf.anz), 4);
            for (int i = 1; i <= 4; ++i) {
                EXPECT_EQ(lauf.at(i).t, erwartet[i - 1].t) << "place " << i;
                if (erwartet[i - 1].f) {
                    EXPECT_EQ(lauf.at(i).f, erwartet[i - 1].f) << "place " << i;
                }
            }
            // once the seat has a meld the counter is gone
            EXPECT_FALSE(app.isVisible(d.ingame, central::ids.textZeile));
            programm_gl::bilder(app, "KS_BILDER_ROMME", "romme_joker_dame_koenig_ass");
        },
        {}, saat);
}

}  // namespace
