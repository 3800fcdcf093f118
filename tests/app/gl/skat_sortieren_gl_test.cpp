// The Skat sort icons beside the hand in the real program under Xvfb: while the human bids, each
// icon (the four suits as trump, "G" Grand, "N" Null) lays the human's hand out in that game's
// order.
#include <gtest/gtest.h>

#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "table/glu.h"

namespace {

// Value codes 1..8: Sieben, Acht, Neun, Bube, Dame, König, Zehn, Ass.
constexpr int kBube = 4;

// A card's place in the hand for a sort icon, smaller to the front, from the rules: Buben first
// (Kreuz, Pik, Herz, Karo) except in Null; in a suit game that suit's cards next; then the other
// suits Kreuz, Pik, Herz, Karo; inside a suit As, Zehn, König, Dame, Neun, Acht, Sieben, and in
// Null As, König, Dame, Bube, Zehn, Neun, Acht, Sieben.
int platz(int sortierung, const karte& k) {
    static const int farbspiel[9] = {0, 7, 6, 5, -1, 4, 3, 2, 1};  // by value code, 1 = As
    static const int null[9] = {0, 8, 7, 6, 4, 3, 2, 5, 1};
    if (sortierung == 6) return k.f * 10 + null[k.t];
    if (k.t == kBube) return k.f;
    const bool trumpf = sortierung <= 4 && k.f == sortierung;
    return (trumpf ? 10 : 20 + k.f * 10) + farbspiel[k.t];
}

std::string reihe(const TSpieler& s) {
    std::string r;
    for (int i = 1; i <= s.anz; ++i)
        r += std::to_string(s.at(i).c.t) + "/" + std::to_string(s.at(i).c.f) + " ";
    return r;
}

TEST(SkatSortieren, EachSortIconLaysTheHumansHandOutInItsGamesOrder) {
    programm_gl::imSpiel(spiele::kSkat, [](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        programm_gl::laufen(app, 5);
        ASSERT_TRUE(app.dlg(d.sortSkat).Visible) << "the sort icons are not shown while the human bids";
        // Null last but once more Kreuz after it: every order is reached from another one
        for (int sortierung : {6, 5, 1, 2, 3, 4, 6, 1}) {
            SCOPED_TRACE(sortierung);
            app.CreateClickEvent(d.sortSkat, d.sortSkatKnopf[sortierung - 1]);
            programm_gl::laufen(app, 3);
            const TSpieler& s = glu::spieler[0];
            ASSERT_EQ(s.anz, 10);
            for (int i = 1; i < s.anz; ++i)
                EXPECT_LT(platz(sortierung, s.at(i).c), platz(sortierung, s.at(i + 1).c))
                    << "slot " << i << " of " << reihe(s);
        }
    });
}

}  // namespace
