// A player may save at any moment, cards in the air included, and load that save: the game goes
// on as it would have. Over the first rounds of every game, seat count and deal style the game is
// saved at every second frame and loaded at every 50th of its first 1,500, then plays on; every
// save must be taken, no consistency message may come, and every card of the deck stays once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/envparam.h"
#include "core/spiele.h"
#include "core/spielstand.h"
#include "games/skat_jass_schnapsen/skat_bewertung.h"
#include "games/spielstaende/alle_spiele.h"
#include "games/spielstaende/jede_karte.h"
#include "games/spielstaende/spielstand_ordner.h"
#include "harness/lib/harness.h"
#include "table/glu.h"

namespace {

using spielstand_test::jedeKarteEinmal;
using spielstand_test::meldungen;
using spielstand_test::Ordner;

struct Fall {
    int id;
    int spieler;
    int austeilen;  // 1 all cards at once, 2 one by one
};
void PrintTo(const Fall& f, std::ostream* os) {
    *os << "game " << f.id << ", " << f.spieler << " seats, deal style " << f.austeilen;
}

// Every game with every seat count its rule page offers, each dealt in both styles of the
// settings ("Alle auf einmal", "Einzeln").
std::vector<Fall> alleFaelle() {
    std::vector<Fall> f;
    const int mitWahl[] = {spiele::kMauMau, spiele::kSchwimmen, spiele::kRomme,          spiele::kCanasta,
                           spiele::kPoker,  spiele::kBlackJack, spiele::kSiebzehnUndVier};
    for (const alle_spiele::Spiel& s : alle_spiele::kSpiele) {
        bool wahl = false;
        for (int id : mitWahl) wahl = wahl || id == s.id;
        for (int n = wahl ? 2 : s.spieler; n <= (wahl ? 6 : s.spieler); ++n)
            for (int stil = 1; stil <= 2; ++stil) f.push_back({s.id, n, stil});
    }
    return f;
}

// A load during a deal may deal again from its start (Skat's does): the last 500 frames play on
// without a load, so that every deal is played through and its saves are checked.
constexpr int kLetzteLadung = 1500;

class JederFrame : public testing::TestWithParam<Fall> {};

TEST_P(JederFrame, ASaveMadeAtAnyFrameIsTakenAndItsLoadPlaysOnWithEveryCardOnce) {
    const Fall f = GetParam();
    skat_1::datenOrdner = KS_SOURCE_DIR "/tools/skat/";
    alle_spiele::anmelden();
    harness::Einstellung e;
    e.spielId = f.id;
    e.spieler = f.spieler;
    e.seed = 7;
    harness::Lauf lauf(e);
    alle_spiele::vorbereiten(f.id, f.spieler);
    envParam.austeilen = f.austeilen;
    Ordner ordner;
    ASSERT_TRUE(lauf.starten());
    int stehend = 0, geladen = 0, imFlug = 0, ruhend = 0;
    std::string bild;
    for (int frame = 1; frame <= kLetzteLadung + 500 && !lauf.fehlgeschlagen(); ++frame) {
        ASSERT_TRUE(spielstand_test::frameOderWeiter(lauf, stehend));
        SCOPED_TRACE(testing::Message() << "frame " << frame << ", phase " << int(cg.phase.nr) << "/"
                                        << cg.phase.schritt << ", moves " << glu::zugliste.anz);
        if (glu::zugliste.anz == 0) {
            ++ruhend;
            ASSERT_EQ(jedeKarteEinmal(), "");
        }
        if (frame % 2 != 0) continue;
        // A save is refused when its own load would refuse it, as for a card more often than the
        // deck holds it. The saves between the loads are checked as the save checks them, without
        // the file.
        if (frame % 50 != 0 || frame > kLetzteLadung) {
            spielstand::spielBild(cg, bild);
            ASSERT_EQ(spielstand_test::bildPruefen(bild), "");
            continue;
        }
        const std::string code = spielstand::spielCode(cg);
        ASSERT_TRUE(spielstand::spielSpeichern(cg, ordner.pfad, "flug", true)) << meldungen();
        if (glu::zugliste.anz > 0) ++imFlug;
        ASSERT_TRUE(spielstand::spielLaden(cg, ordner.pfad, "flug", code)) << meldungen();
        ASSERT_TRUE(central::nachLaden(cg)) << meldungen();
        ++geladen;
    }
    EXPECT_FALSE(lauf.fehlgeschlagen());
    EXPECT_EQ(geladen, kLetzteLadung / 50);
    // The sweep is of worth only where loads fall on cards in the air, and the cards are counted
    // between them.
    EXPECT_GT(imFlug, 0);
    EXPECT_GT(ruhend, 0);
}

INSTANTIATE_TEST_SUITE_P(AlleSpiele, JederFrame, testing::ValuesIn(alleFaelle()),
                         [](const testing::TestParamInfo<Fall>& i) {
                             return "Spiel" + std::to_string(i.param.id) + "_" +
                                    std::to_string(i.param.spieler) + "Sitze_Geben" +
                                    std::to_string(i.param.austeilen);
                         });

}  // namespace
