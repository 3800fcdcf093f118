/*
 * Runs fixed cases through the GL window helpers and compares whole results. filterModes turns a
 * raw mode list into the usable one, and TFullScreen looks up and switches modes on that filtered
 * list. viewAspect and planViewport pick an aspect and viewport sizes from a five-flag shape
 * array. checksize steps down through a mode list until a window fits.
 */
#include "gui/glwin.h"

#include <gtest/gtest.h>

using glwin::Mode;

TEST(GlWin, ModeListKeepsUsableDistinctModes) {
    const std::vector<Mode> raw = {{640, 480, 8}, {800, 600, 16}, {800, 600, 16}, {5000, 3000, 32}};
    // Only 800x600x16 survives. The 640x480x8 mode, the second copy of 800x600x16 and 5000x3000
    // are all dropped.
    EXPECT_EQ(glwin::filterModes(raw), (std::vector<Mode>{{800, 600, 16}}));
    const std::vector<Mode> more = {{1024, 768, 32},  {511, 400, 32}, {1024, 768, 32},
                                    {1280, 1024, 24}, {0, 0, 32},     {1024, 768, 16}};
    // Duplicates go, as do 511x400 and 0x0. The 24-bit 1280x1024 comes back at 32 bits, first-seen
    // order is kept, and 1024x768 at 16 bits stays as a mode of its own.
    EXPECT_EQ(glwin::filterModes(more),
              (std::vector<Mode>{{1024, 768, 32}, {1280, 1024, 32}, {1024, 768, 16}}));
    // A screen of 24 bits offers its modes at the true-colour depth.
    EXPECT_EQ(glwin::filterModes({{1280, 720, 24}, {800, 600, 24}}),
              (std::vector<Mode>{{1280, 720, 32}, {800, 600, 32}}));
    glwin::TFullScreen fs;
    fs.Modes = glwin::filterModes(more);
    // IndexOf counts from 0, so 1024x768x16 in third place gives 2. An absent mode also gives 0,
    // the same as the first entry.
    EXPECT_EQ(fs.IndexOf(1024, 768, 16), 2);
    EXPECT_EQ(fs.IndexOf(1, 1, 1), 0);
    EXPECT_TRUE(fs.Contains(glwin::TFullScreen::MakeMode(1024, 768, 32)));
    EXPECT_FALSE(fs.Switch({640, 480, 32}, false));  // not in the list: no change
    EXPECT_EQ(fs.Active, 0);
}

TEST(GlWin, ViewAspectByShape) {
    struct Case {
        uint8_t flags[5];
        int w, h;
        double aspect;
    };
    const Case cases[] = {
        {{0, 0, 0, 1, 0}, 1280, 1024, 4.0 / 3.0}, {{0, 0, 0, 0, 1}, 1024, 600, 1024.0 / 600},
        {{0, 0, 0, 0, 1}, 2560, 1080, 1.85},      {{0, 1, 0, 0, 0}, 1920, 1080, 1920.0 / 1080},
        {{0, 0, 1, 0, 0}, 1680, 1050, 1.6},       {{1, 0, 0, 0, 0}, 800, 600, 4.0 / 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_DOUBLE_EQ(glwin::viewAspect(c.flags, c.w, c.h), c.aspect);
    }
}

TEST(GlWin, ChecksizeStepsDownAndStopsAtTheSmallestMode) {
    const std::vector<Mode> modes = {{640, 480, 32}, {800, 600, 32}, {1024, 768, 32}, {1280, 1024, 32}};
    int left = 100, top = 50, index = 3;
    // A 1024-high window over an 800 limit steps from index 3 down to index 2 (768) and is moved
    // to 0,0.
    EXPECT_EQ(glwin::checksize(1024, left, top, 800, modes, index), 768);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    // Moving to the corner is enough.
    left = 10, top = 100, index = 1;
    EXPECT_EQ(glwin::checksize(600, left, top, 650, modes, index), 600);
    EXPECT_EQ(index, 1);
    // Even the smallest mode is too tall: stop at index 0 instead of looping.
    left = top = 0, index = 2;
    EXPECT_EQ(glwin::checksize(768, left, top, 300, modes, index), 480);
    EXPECT_EQ(index, 0);
}

TEST(GlWin, ViewportPlanByShape) {
    struct Case {
        uint8_t flags[5];
        int w, h, screenH;
        bool normal;
        double aspect;
        int viewW, glW, glH;
    };
    const Case cases[] = {
        {{0, 0, 0, 1, 0}, 1280, 1024, 1024, false, 4.0 / 3.0, 1280, 1280, 1024},  // 5:4 full screen
        {{0, 0, 0, 1, 0}, 1280, 1024, 1024, true, 4.0 / 3.0, 1365, 1280, 1024},
        {{0, 0, 0, 0, 1}, 1024, 600, 768, true, 1024.0 / 600, 1024, 1024, 600},
        {{1, 0, 0, 0, 0}, 800, 900, 768, true, 4.0 / 3.0, 1024, 1024, 768},  // held to the screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        // With normal set, viewWidth is the used height times the aspect, truncated: 1024 x 4/3
        // gives 1365. Without normal, viewWidth is the width. A height over the screen is held to
        // screenH, so 800x900 on a 768 screen plans a 1024x768 GL area.
        const auto p = glwin::planViewport(c.w, c.h, c.screenH, c.flags, c.normal);
        EXPECT_DOUBLE_EQ(p.aspect, c.aspect);
        EXPECT_EQ(p.viewWidth, c.viewW);
        EXPECT_EQ(p.glWidth, c.glW);
        EXPECT_EQ(p.glHeight, c.glH);
    }
}
