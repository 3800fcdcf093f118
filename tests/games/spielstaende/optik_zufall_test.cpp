// A seed deals the same cards and the computer seats decide alike however many frames the machine
// draws: the flights, the shuffle show and the flying cards draw from a chance of their own. Every game is played twice from one seed, once with extra look draws between its frames as
// a fast machine makes them, and goes through the same cards on every stack in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cg.h"
#include "games/spielstaende/alle_spiele.h"
#include "games/spielstaende/spielstand_ordner.h"
#include "harness/lib/harness.h"
#include "table/flugkarten.h"
#include "table/glu.h"

namespace {

constexpr int kOptikFrames = 15000;
const std::string kRundeVorbei = "the round is over";

// What the players see of the game's course: every stack's cards whenever one changes, and the
// end of every round.
std::vector<std::string> optikVerlauf(const alle_spiele::Spiel& s, bool mitOptik) {
    skat_1::datenOrdner = KS_SOURCE_DIR "/tools/skat/";
    harness::Einstellung e;
    e.spielId = s.id;
    e.spieler = s.spieler;
    e.seed = 7;
    harness::Lauf lauf(e);
    const spielstand_test::Ordner ordner;  // binds the stacks' packing that the picture reads
    // registered once the run is made, as the program does: the casino games' chips fly
    alle_spiele::einrichten(s.id, s.spieler);
    std::vector<std::string> v;
    if (!lauf.starten()) return v;
    int stehend = 0;
    bool vorbei = false;
    for (int frame = 1; frame <= kOptikFrames && !lauf.fehlgeschlagen(); ++frame) {
        if (mitOptik) {
            // Flights started and frames of the flying cards, more of them on some frames than on
            // others.
            for (int i = 0; i <= frame % 3; ++i) glu::flugcode(7, 0, 1, 12, 0);
            glu::stepflyingcards(frame % 2 != 0 ? 30.0f : 144.0f);
        }
        if (!spielstand_test::frameOderWeiter(lauf, stehend)) break;
        if (alle_spiele::rundeVorbei(cg) && !vorbei) v.push_back(kRundeVorbei);
        vorbei = alle_spiele::rundeVorbei(cg);
        std::string bild = spielstand_test::stapelBild();
        if (v.empty() || v.back() != bild) v.push_back(std::move(bild));
    }
    EXPECT_FALSE(lauf.fehlgeschlagen());
    return v;
}

TEST(OptikZufall, ExtraLookDrawsBetweenFramesChangeNoDealAndNoDecision) {
    for (const alle_spiele::Spiel& s : alle_spiele::kSpiele) {
        SCOPED_TRACE(testing::Message() << "game " << s.id);
        const std::vector<std::string> ohne = optikVerlauf(s, false), mit = optikVerlauf(s, true);
        ASSERT_GE(std::count(ohne.begin(), ohne.end(), kRundeVorbei), 3) << "too little play to compare";
        for (size_t i = 0; i < std::min(ohne.size(), mit.size()); ++i) ASSERT_EQ(ohne[i], mit[i]) << "change " << i;
        EXPECT_EQ(ohne.size(), mit.size());
    }
}

}  // namespace
