// A player may save at any moment, cards in the air included, and load that save: the game goes
// on as it would have. Over the first rounds of every game, seat count and deal style the game is
// saved at every second frame and loaded at every 100th and at frames inside its deals; every save
// must be taken, no consistency message may come, every card of the deck stays once, and a deal
// with loads ends with every stack as the same deal ends without them. The casino games' chips fly
// meanwhile.
#include <gtest/gtest.h>

#include <string>

#include "core/central.h"
#include "core/envparam.h"
#include "core/spiele.h"
#include "core/spielstand.h"
#include "games/casino/chipanim.h"
#include "games/skat_jass_schnapsen/skat_bewertung.h"
#include "games/spielstaende/alle_faelle.h"
#include "games/spielstaende/jede_karte.h"
#include "games/spielstaende/spielstand_ordner.h"
#include "harness/lib/harness.h"
#include "platform/rnd.h"
#include "table/glu.h"

namespace {

using alle_spiele::alleFaelle;
using alle_spiele::Fall;
using alle_spiele::fallName;
using alle_spiele::kGeben;
using spielstand_test::jedeKarteEinmal;
using spielstand_test::meldungen;
using spielstand_test::Ordner;
using spielstand_test::stapelBild;

constexpr int kFrames = 2000;
// Loads fall on every 100th frame, and on every 16th of a deal, another one in each deal.
constexpr int kLadenAlle = 100;

class JederFrame : public testing::TestWithParam<Fall> {};

TEST_P(JederFrame, ASaveMadeAtAnyFrameIsTakenAndItsLoadPlaysOnWithEveryCardOnce) {
    const Fall f = GetParam();
    skat_1::datenOrdner = KS_SOURCE_DIR "/tools/skat/";
    harness::Einstellung e;
    e.spielId = f.id;
    e.spieler = f.spieler;
    e.seed = 7;
    harness::Lauf lauf(e);
    alle_spiele::einrichten(f.id, f.spieler);
    envParam.austeilen = f.austeilen;
    Ordner ordner;
    ASSERT_TRUE(lauf.starten());
    int stehend = 0, geladen = 0, imFlug = 0, chipsImFlug = 0, ruhend = 0, imDeal = 0, deals = 0,
        verglichen = 0;
    // The end of the deal under way as it comes without its loads.
    std::string dealEnde;
    std::string bild;
    for (int frame = 1; frame <= kFrames && !lauf.fehlgeschlagen(); ++frame) {
        ASSERT_TRUE(spielstand_test::frameOderWeiter(lauf, stehend));
        SCOPED_TRACE(testing::Message() << "frame " << frame << ", phase " << int(cg.phase.nr) << "/"
                                        << cg.phase.schritt << ", moves " << glu::zugliste.anz);
        if (imDeal > 0 && cg.phase.nr != kGeben) {
            ++deals;
            if (!dealEnde.empty()) {
                EXPECT_EQ(stapelBild(), dealEnde) << "the end of deal " << deals << " after its loads";
                ++verglichen;
            }
            dealEnde.clear();
        }
        imDeal = cg.phase.nr == kGeben ? imDeal + 1 : 0;
        if (chipanim::AnimationHandler.fluege() > 0) ++chipsImFlug;
        if (glu::zugliste.anz == 0) {
            ++ruhend;
            ASSERT_EQ(jedeKarteEinmal(), "");
        }
        const bool imGebenLaden = imDeal > 0 && (imDeal + 5 * deals) % 16 == 0;
        if (frame % kLadenAlle != 0 && !imGebenLaden) {
            if (frame % 2 != 0) continue;
            // A save is refused when its own load would refuse it, as for a card more often than
            // the deck holds it. The saves between the loads are checked as the save checks them,
            // without the file.
            spielstand::spielBild(cg, bild);
            ASSERT_EQ(spielstand_test::bildPruefen(bild), "");
            continue;
        }
        const std::string code = spielstand::spielCode(cg);
        // After the load the game draws what it drew from here without it: the load itself lays
        // the table out with chance.
        const uint64_t zufall = rnd::state();
        ASSERT_TRUE(spielstand::spielSpeichern(cg, ordner.pfad, "flug", true)) << meldungen();
        if (glu::zugliste.anz > 0) ++imFlug;
        if (imDeal > 0 && dealEnde.empty()) {
            // The deal played on from its first load without it: where every load must bring it.
            for (int i = 0; i < kFrames && cg.phase.nr == kGeben && !lauf.fehlgeschlagen(); ++i) lauf.frame();
            ASSERT_NE(cg.phase.nr, kGeben) << "the deal did not end";
            dealEnde = stapelBild();
        }
        ASSERT_TRUE(spielstand::spielLaden(cg, ordner.pfad, "flug", code)) << meldungen();
        ASSERT_TRUE(central::nachLaden(cg)) << meldungen();
        rnd::setState(zufall);
        ++geladen;
    }
    EXPECT_FALSE(lauf.fehlgeschlagen());
    EXPECT_GE(geladen, kFrames / kLadenAlle);
    // The sweep is of worth only where loads fall on cards in the air and inside deals whose end
    // is compared, and the cards are counted between them.
    EXPECT_GT(imFlug, 0);
    EXPECT_GT(verglichen, 0) << "no deal with a load in it came to its end";
    EXPECT_GT(ruhend, 0);
    if (alle_spiele::mitChips(f.id)) {
        EXPECT_GT(chipsImFlug, 0) << "no chip flew";
    }
}

INSTANTIATE_TEST_SUITE_P(AlleSpiele, JederFrame, testing::ValuesIn(alleFaelle()), fallName);

}  // namespace
