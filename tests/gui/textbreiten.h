// Glyph widths for the text tests that need no font: as the loader would measure them,
// simplified: every character 50, a few distinct.
#pragma once

#include <gtest/gtest.h>

#include "gui/glstate.h"

namespace gui_test {

// With these widths an "a" is half a font unit, 5.75 virtual units at scale 1, and a blank 0.3.
class TextWidths : public testing::Test {
protected:
    void SetUp() override {
        auto& g = glstate::gl();
        saved_ = g;
        for (int c = 1; c <= 250; ++c) g.GlyphWidths[c] = 50;
        g.GlyphWidths[static_cast<uint8_t>('o')] = 60;
        g.GlyphWidths[static_cast<uint8_t>('u')] = 55;
        g.GlyphWidths[static_cast<uint8_t>('X')] = 70;
        g.GlyphWidths[static_cast<uint8_t>(' ')] = 30;
        g.TextWidthFactor = 1.0f;
        for (auto& f : g.AspectFlags) f = 0;
        g.ViewWidth = 807;
        g.ViewHeight = 607;
        g.MouseX = g.MouseY = 0;
    }
    void TearDown() override { glstate::gl() = saved_; }

private:
    glstate::State saved_;
};

}  // namespace gui_test
