// The ranges every game declares for its block are those its flow really sets: the save our writer
// would make at every frame of many seeded games of every game passes the checks of a load.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/spiele.h"
#include "core/spielstand.h"
#include "games/casino/chipanim.h"
#include "games/skat_jass_schnapsen/skat_bewertung.h"
#include "games/spielstaende/alle_spiele.h"
#include "games/spielstaende/spielstand_ordner.h"
#include "gui/pvl.h"
#include "harness/lib/harness.h"
#include "table/glu.h"
#include "table/tischdienste.h"

namespace {

class JederStand : public testing::TestWithParam<alle_spiele::Spiel> {};

// Each of the twelve seeds (11 to 22) runs up to 2500 frames, and every frame the harness checks
// its invariant; the binding is reset at the end so later tests in the process start without this
// panel.
TEST_P(JederStand, EveryFrameOfManySeededGamesSavesWhatALoadTakes) {
    const alle_spiele::Spiel s = GetParam();
    skat_1::datenOrdner = KS_SOURCE_DIR "/tools/skat/";
    tischdienste::anbinden(spielstand::anbindung);
    // Static so that the captureless lambda below can return its address, and the pointer stays
    // valid after this body ends.
    static pvl::TPVLDialog panel{};
    spielstand::anbindung.ipanel = [] { return &panel; };
    int gepruefte = 0, chipsImFlug = 0;
    std::string bild;
    for (uint64_t seed = 11; seed <= 22; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        harness::Einstellung e;
        e.spielId = s.id;
        e.spieler = s.spieler;
        e.seed = seed;
        harness::Lauf lauf(e);
        alle_spiele::einrichten(s.id, s.spieler);
        // Builds the save image our writer would make and checks it as a load would; a non-empty
        // reason fails the run at this frame.
        lauf.invariante = [&](const TCG&, std::string& warum) {
            ++gepruefte;
            if (chipanim::AnimationHandler.fluege() > 0) ++chipsImFlug;
            spielstand::spielBild(cg, bild);
            warum = spielstand_test::bildPruefen(bild);
            return warum.empty();
        };
        ASSERT_TRUE(lauf.starten());
        int stehend = 0;
        for (int i = 0; i < 2500 && !lauf.fehlgeschlagen(); ++i) {
            lauf.frame();
            // Counts consecutive frames with the round over and no move in flight; any other frame
            // resets it to 0.
            stehend = alle_spiele::rundeVorbei(cg) && glu::zugliste.anz == 0 ? stehend + 1 : 0;
            if (stehend > 50) {
                const spiele::Eintrag* en = spiele::eintrag(cg.spielId);
                // After 50 such frames the run restarts: 0 when the entry's partieEnde reports the
                // game over, 1 otherwise or when there is none.
                ASSERT_TRUE(lauf.starten(en && en->partieEnde && en->partieEnde() ? 0 : 1));
                stehend = 0;
            }
        }
        EXPECT_FALSE(lauf.fehlgeschlagen());
    }
    // 12 seeds times 2500 frames: one check at least per frame.
    EXPECT_GE(gepruefte, 12 * 2500);
    if (alle_spiele::mitChips(s.id)) {
        EXPECT_GT(chipsImFlug, 0) << "no chip flew";
    }
    spielstand::anbindung = spielstand::Anbindung{};
}

// Instances are named "Spiel" plus the game id, e.g. Spiel7.
INSTANTIATE_TEST_SUITE_P(AlleSpiele, JederStand, testing::ValuesIn(alle_spiele::kSpiele),
                         [](const testing::TestParamInfo<alle_spiele::Spiel>& i) {
                             return "Spiel" + std::to_string(i.param.id);
                         });

}  // namespace
