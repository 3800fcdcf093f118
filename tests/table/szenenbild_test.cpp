// The rectangles a frame drawn in part is drawn in: the boxes of what changed, merged while a
// union adds little area, at most four of them.
#include "table/szenenbild.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using szenenbild::Kasten;

long flaeche(const Kasten& k) { return static_cast<long>(k[2] - k[0]) * (k[3] - k[1]); }

Kasten vereint(const Kasten& a, const Kasten& b) {
    return {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])};
}

// The plain greedy merge, every pair at every step: the first pair with the least added area
// becomes one while that area is at most 10000 pixels or more than four boxes remain.
void greedy(std::vector<Kasten>& k) {
    while (k.size() > 1) {
        size_t bi = 0, bj = 1;
        long best = flaeche(vereint(k[0], k[1])) - flaeche(k[0]) - flaeche(k[1]);
        for (size_t i = 0; i < k.size(); ++i)
            for (size_t j = i + 1; j < k.size(); ++j) {
                const long mehr = flaeche(vereint(k[i], k[j])) - flaeche(k[i]) - flaeche(k[j]);
                if (mehr < best) {
                    best = mehr;
                    bi = i;
                    bj = j;
                }
            }
        if (best > 10000 && k.size() <= 4) break;
        k[bi] = vereint(k[bi], k[bj]);
        k.erase(k.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

TEST(Szenenbild, BoxesBecomeOneWhereTheirUnionAddsLittleAndAtMostFourRemain) {
    struct Fall {
        const char* name;
        std::vector<Kasten> boxen, rechtecke;
    };
    const Fall faelle[] = {
        {"two small boxes far apart stay apart",
         {{0, 0, 10, 10}, {500, 500, 510, 510}},
         {{0, 0, 10, 10}, {500, 500, 510, 510}}},
        // the union of two halves adds nothing
        {"two halves of one rectangle", {{0, 0, 100, 100}, {100, 0, 200, 100}}, {{0, 0, 200, 100}}},
        {"a box inside another", {{40, 40, 60, 60}, {0, 0, 300, 300}}, {{0, 0, 300, 300}}},
        // 100 x 100, 50 apart: the union of 250 x 100 adds 25000 - 2 * 10000 = 5000, merged
        {"two near boxes", {{0, 0, 100, 100}, {150, 0, 250, 100}}, {{0, 0, 250, 100}}},
        // 110 apart: the union adds 310 * 100 - 20000 = 11000, kept apart
        {"two boxes just too far apart",
         {{0, 0, 100, 100}, {210, 0, 310, 100}},
         {{0, 0, 100, 100}, {210, 0, 310, 100}}},
        // six boxes 10 x 10 in a row 2000 apart: each neighbour's union adds 19900. Five must
        // become four: the first pair with the least (the first two, then that one and the
        // third, as ties go to the first pair in the list) merges, twice.
        {"six boxes in a row become four",
         {{0, 0, 10, 10},
          {2000, 0, 2010, 10},
          {4000, 0, 4010, 10},
          {6000, 0, 6010, 10},
          {8000, 0, 8010, 10},
          {10000, 0, 10010, 10}},
         {{0, 0, 4010, 10}, {6000, 0, 6010, 10}, {8000, 0, 8010, 10}, {10000, 0, 10010, 10}}},
    };
    for (const Fall& f : faelle) {
        std::vector<Kasten> k = f.boxen;
        szenenbild::zusammenfassen(k);
        EXPECT_EQ(k, f.rechtecke) << f.name;
    }
}

// A pot's collection or a deal changes hundreds of pieces in one frame: the merge that keeps
// each box's best partner must give the rectangles of the plain greedy merge, box for box.
TEST(Szenenbild, ManyBoxesGiveTheRectanglesOfThePlainGreedyMerge) {
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 300; ++runde) {
        const int n = runde < 298 ? 2 + runde % 60 : 300 + runde;
        // clustered boxes of a screen: chips of a few stacks, cards of a few hands
        const int haufen = 1 + runde % 7;
        std::vector<Kasten> k;
        for (int i = 0; i < n; ++i) {
            const int h = static_cast<int>(zufall() % haufen);
            const int x = 150 * h + static_cast<int>(zufall() % (runde % 3 == 0 ? 1280 : 120));
            const int y = 90 * h + static_cast<int>(zufall() % (runde % 2 == 0 ? 720 : 80));
            const int w = 1 + static_cast<int>(zufall() % 60), hoch = 1 + static_cast<int>(zufall() % 60);
            k.push_back({x, y, x + w, y + hoch});
        }
        std::vector<Kasten> erwartet = k;
        greedy(erwartet);
        std::vector<Kasten> r = k;
        szenenbild::zusammenfassen(r);
        ASSERT_EQ(r, erwartet) << "round " << runde << ", " << n << " boxes";
        ASSERT_LE(r.size(), 4u);
        for (const Kasten& b : k) {
            bool drin = false;
            for (const Kasten& q : r)
                drin = drin || (q[0] <= b[0] && q[1] <= b[1] && b[2] <= q[2] && b[3] <= q[3]);
            ASSERT_TRUE(drin) << "round " << runde;
        }
    }
}

}  // namespace
