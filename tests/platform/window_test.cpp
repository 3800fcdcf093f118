#include "platform/sdl/window.h"

#include <gtest/gtest.h>

// The frame period is the display's, rounded up: a frame never comes before the display can
// show it. A rate SDL does not know (0) or one no display has falls back to 60 Hz.
TEST(Window, FramePeriodFromTheRefreshRate) {
    struct Case {
        int hz;
        uint32_t ms;
    };
    const Case cases[] = {
        {60, 17}, {59, 17}, {75, 14}, {120, 9}, {144, 7},  {240, 5},   {30, 34},
        {500, 2}, {0, 17},  {-1, 17}, {29, 17}, {501, 17}, {1000, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hz << " Hz");
        EXPECT_EQ(window::framePeriodMs(c.hz), c.ms);
    }
}
