// The pick's clip test: a triangle in clip coordinates counts when a part of it lies in the
// view volume -w <= x, y, z <= w, as the GL's selection counted a hit.
#include "table/treffer.h"

#include <gtest/gtest.h>

namespace {

struct P {
    double x, y, z, w;
};

TEST(Treffer, ATriangleCountsWhenAPartOfItLiesInTheVolume) {
    struct Fall {
        const char* name;
        P a, b, c;
        bool drin;
    };
    const Fall faelle[] = {
        {"wholly inside", {-0.5, -0.5, 0, 1}, {0.5, -0.5, 0, 1}, {0, 0.5, 0, 1}, true},
        {"covers the volume, every corner outside", {-10, -10, 0, 1}, {10, -10, 0, 1}, {0, 10, 0, 1}, true},
        {"wholly right of it", {2, -1, 0, 1}, {3, -1, 0, 1}, {2.5, 1, 0, 1}, false},
        // corners above, to the right and above right: the edge x + y = 2.2 passes the volume's
        // corner (1, 1) by, the edge x + y = 1.8 cuts it
        {"beside a corner", {0.6, 1.6, 0, 1}, {1.6, 0.6, 0, 1}, {3, 3, 0, 1}, false},
        {"cutting a corner", {0.4, 1.4, 0, 1}, {1.4, 0.4, 0, 1}, {3, 3, 0, 1}, true},
        {"beyond the far plane", {-0.5, -0.5, 2, 1}, {0.5, -0.5, 2, 1}, {0, 0.5, 2, 1}, false},
        {"through the far plane", {-0.5, -0.5, 0.5, 1}, {0.5, -0.5, 2, 1}, {0, 0.5, 2, 1}, true},
        // w scales the volume: (1.5, 0) lies inside at w = 2, outside at w = 1
        {"inside by its w", {1.5, 0, 0, 2}, {1.6, 0, 0, 2}, {1.5, 0.1, 0, 2}, true},
        {"outside by its w", {1.5, 0, 0, 1}, {1.6, 0, 0, 1}, {1.5, 0.1, 0, 1}, false},
        {"behind the eye", {0, 0, 0, -1}, {0.1, 0, 0, -1}, {0, 0.1, 0, -1}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const double a[4] = {f.a.x, f.a.y, f.a.z, f.a.w};
        const double b[4] = {f.b.x, f.b.y, f.b.z, f.b.w};
        const double c[4] = {f.c.x, f.c.y, f.c.z, f.c.w};
        EXPECT_EQ(treffer::imVolumen(a, b, c), f.drin);
    }
}

}  // namespace
