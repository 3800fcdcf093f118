#include "gui/gltex.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "gui/glstate.h"
#include "platform/fileio.h"
#include "platform/image.h"
#include "platform/msgsink.h"

namespace fs = std::filesystem;

namespace {

image::Image solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    image::Image img;
    img.width = w;
    img.height = h;
    img.channels = 3;
    img.pixels.resize(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < img.pixels.size(); i += 3)
        img.pixels[i] = r, img.pixels[i + 1] = g, img.pixels[i + 2] = b;
    return img;
}

class TexFiles : public testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("ks_gltex_" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST(GlTex, MaskNamesAndFilters) {
    EXPECT_EQ(gltex::maskOf("data/pavlune/font.bmp"), fs::path("data/pavlune/fonta.bmp"));
    EXPECT_EQ(gltex::maskOf("cards.jpg"), fs::path("cardsa.bmp"));
    struct Case {
        int detail;
        bool ok;
        int minF, magF;
    };
    // The magnification filter is never a mipmap filter.
    const Case cases[] = {{1, true, GL_NEAREST, GL_NEAREST},
                          {2, true, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST},
                          {3, true, GL_LINEAR, GL_LINEAR},
                          {4, true, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR},
                          {0, false, 0, 0},
                          {5, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        int mi = 0, ma = 0;
        EXPECT_EQ(gltex::filterFor(c.detail, mi, ma), c.ok);
        if (c.ok) {
            EXPECT_EQ(mi, c.minF);
            EXPECT_EQ(ma, c.magF);
        }
    }
}

TEST_F(TexFiles, AlphaFromMaskBlueOrFromTheRedKey) {
    // A JPEG texture with a mask beside it: alpha is the mask's blue byte.
    ASSERT_TRUE(image::writeJpeg(dir / "cards.jpg", solid(4, 2, 10, 200, 30), 95));
    image::Image mask = solid(4, 2, 0, 0, 0);
    mask.at(1, 0)[2] = 77;  // blue
    mask.at(2, 1)[0] = 99;  // red is not read
    ASSERT_TRUE(image::writeBmp(dir / "cardsa.bmp", mask));
    std::string maskBytes;
    ASSERT_TRUE(fileio::readAll(dir / "cardsa.bmp", maskBytes));
    gltex::TTexture t;
    ASSERT_TRUE(t.load(dir / "cards.jpg", 5, true));
    ASSERT_EQ(t.RGBA.size(), 4u * 2 * 4);
    EXPECT_TRUE(t.RGB.empty());
    EXPECT_EQ(t.RGBA[(0 * 4 + 1) * 4 + 3], 77);
    EXPECT_EQ(t.RGBA[(1 * 4 + 2) * 4 + 3], 0);
    // The mask file is never written back.
    std::string after;
    ASSERT_TRUE(fileio::readAll(dir / "cardsa.bmp", after));
    EXPECT_EQ(after, maskBytes);

    // Without a mask, pure red is transparent and (255, 0, 1) stays opaque.
    image::Image keyed = solid(2, 1, 255, 0, 0);
    keyed.at(1, 0)[2] = 1;
    ASSERT_TRUE(image::writeBmp(dir / "font.bmp", keyed));
    ASSERT_TRUE(t.load(dir / "font.bmp", 6, true));
    ASSERT_EQ(t.RGBA.size(), 8u);
    EXPECT_EQ(t.RGBA[3], 0);
    EXPECT_EQ(t.RGBA[7], 255);
    EXPECT_EQ(t.RGBA[4], 255);
}

TEST_F(TexFiles, TgaColoursAndMissingFiles) {
    std::string tga(18, '\0');
    tga[2] = 2;
    tga[12] = 1;
    tga[14] = 1;
    tga[16] = 24;
    tga += std::string("\x0A\x14\x1E", 3);
    ASSERT_TRUE(fileio::writeAll(dir / "t.tga", tga));
    gltex::TTexture t;
    ASSERT_TRUE(t.load(dir / "t.tga", 1, true));  // alpha asked: a TGA gives colour only
    ASSERT_EQ(t.RGB.size(), 3u);
    EXPECT_EQ(t.RGB[0], 30);
    EXPECT_EQ(t.RGB[1], 20);
    EXPECT_EQ(t.RGB[2], 10);

    auto& g = glstate::gl();
    std::string fatal;
    g.fatal = [&](const std::string& m) { fatal = m; };
    EXPECT_FALSE(t.load(dir / "none.bmp", 1, false));
    EXPECT_NE(fatal.find("none.bmp not found"), std::string::npos);
    fatal.clear();
    ASSERT_TRUE(fileio::writeAll(dir / "bad.tga", std::string(18, '\x07')));
    EXPECT_FALSE(t.load(dir / "bad.tga", 1, false));
    EXPECT_NE(fatal.find(" - unrecognized format"), std::string::npos);
    g.fatal = nullptr;

    // A damaged bitmap is reported and gives an empty texture; the program goes on.
    msgsink::Capture cap;
    ASSERT_TRUE(fileio::writeAll(dir / "bad.bmp", std::string("BMxx")));
    EXPECT_FALSE(t.load(dir / "bad.bmp", 1, false));
    EXPECT_TRUE(cap.contains("Error: cannot open/write "));
    EXPECT_EQ(t.Width, 0);
}

// The smaller texture levels: each texel from the 2 x 2 block at twice its place, the mean
// rounded half up, or the brightest; a side of 1 stays 1, a last odd column is left out.
TEST(GlTex, HalvingAveragesOrKeepsTheBrightestOfEachBlock) {
    struct Case {
        const char* what;
        int w, h, channels;
        std::vector<uint8_t> src, mean, brightest;
    };
    const Case cases[] = {
        {"2 x 2 to one", 2, 2, 1, {10, 20, 30, 41}, {25}, {41}},
        {"odd width: the third column is left out", 3, 2, 1, {1, 2, 100, 3, 4, 100}, {3}, {4}},
        {"one column: pairs of rows, halfway means up", 1, 4, 1, {0, 7, 255, 8}, {4, 132}, {7, 255}},
        {"one texel stays", 1, 1, 1, {77}, {77}, {77}},
        {"channels apart, a halfway mean rounds up", 2, 1, 4,
         {10, 20, 30, 40, 11, 21, 31, 41}, {11, 21, 31, 41}, {11, 21, 31, 41}},
        {"two rows of two RGB texels", 2, 2, 3,
         {0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0, 0}, {64, 64, 64}, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gltex::halve(c.src.data(), c.w, c.h, c.channels, false), c.mean);
        EXPECT_EQ(gltex::halve(c.src.data(), c.w, c.h, c.channels, true), c.brightest);
    }
}

// The loading screen shows a step that clears it, the first one, a full bar, and a changed bar
// once a frame's time has passed since the last one shown; the clock may wrap in between.
TEST(GlTex, LoadingStepsShownAtMostOnceAFrame) {
    struct Case {
        const char* what;
        bool clear;
        int fill;
        uint32_t now, lastAt;
        int lastFill;
        bool shown;
    };
    const Case cases[] = {
        {"the first step", false, 0, 5000, 0, -1, true},
        {"a clearing step at once, the bar unchanged", true, 60, 5000, 5000, 60, true},
        {"the same bar much later", false, 60, 9000, 5000, 60, false},
        {"a longer bar 39 ms later", false, 63, 5039, 5000, 60, false},
        {"a longer bar 40 ms later", false, 63, 5040, 5000, 60, true},
        {"the full bar at once", false, 300, 5001, 5000, 297, true},
        {"48 ms across the clock's wrap", false, 63, 0x20u, 0xFFFFFFF0u, 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gltex::loadingStepShown(c.clear, c.fill, c.now, c.lastAt, c.lastFill), c.shown);
    }
}

// Texture sides go to the power of two nearest below, or up from three quarters of the next.
TEST(GlTex, SidesScaledToAPowerOfTwo) {
    const int cases[][2] = {{1, 1},     {2, 2},     {3, 4},     {5, 4},     {6, 8},      {96, 128},
                            {95, 64},   {128, 128}, {178, 128}, {290, 256}, {356, 256},  {580, 512},
                            {767, 512}, {768, 1024}, {1280, 1024}};
    for (const auto& c : cases) EXPECT_EQ(gltex::powerOfTwoSide(c[0]), c[1]) << c[0];
}

// Scaling averages the source texels under each new one; enlarging repeats them.
TEST(GlTex, ScalingAveragesTheCoveredTexels) {
    struct Case {
        const char* what;
        int w, h, channels, toW, toH;
        std::vector<uint8_t> src, out;
    };
    const Case cases[] = {
        {"pairs", 4, 1, 1, 2, 1, {0, 10, 100, 201}, {5, 151}},
        {"three to two: the second takes two", 3, 1, 1, 2, 1, {9, 20, 41}, {9, 31}},
        {"two to four", 2, 1, 1, 4, 1, {7, 70}, {7, 7, 70, 70}},
        {"three rows to two, RGB apart", 1, 3, 3, 1, 2, {0, 0, 0, 10, 20, 30, 30, 40, 51}, {0, 0, 0, 20, 30, 41}},
        {"the same size", 2, 2, 1, 2, 2, {1, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gltex::scaleBox(c.src.data(), c.w, c.h, c.channels, c.toW, c.toH), c.out);
    }
}

}  // namespace
