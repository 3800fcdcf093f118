// The table drawn on a real GL context (Xvfb with Mesa's software renderer), read back.
#include <gtest/gtest.h>

#include "platform/ticks.h"
#include "render_fixture.h"
#include "table/flugkarten.h"
#include "table/kartenmesh.h"
#include "table/renderstapel.h"
#include "table/szenenbild.h"
#include "table/tischteile.h"

using namespace rendertest;

class TableGl : public testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!openWindow(why)) GTEST_SKIP() << why;
        loadPictures();
    }
};

TEST_F(TableGl, ScreenshotOfADealtSkatTable) {
    dealSkat();
    EXPECT_EQ(glu::spieler[0].anz, 10);
    EXPECT_EQ(glu::spieler[10].anz, 2);
    glu::seatOverlay[2].bubble = "18";
    glu::seatOverlay[2].bubbleVisible = true;
    glu::seatOverlay[3].bubble = "?Passe";
    glu::seatOverlay[3].bubbleVisible = true;
    frame(4);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    ASSERT_TRUE(screenshot("table_skat.bmp"));
}

TEST_F(TableGl, ShadowDarkensTheTableBesideTheCardsByTheGreyValue) {
    dealSkat();
    struct Case {
        int gray;
        bool darkens, black;
    };
    const Case cases[] = {{60, true, false}, {99, true, true}, {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gray);
        envParam.gray = c.gray;
        frame(0);
        std::vector<Rgb> plain(W * H);
        for (int y = 0; y < H; y += 4)
            for (int x = 0; x < W; x += 4) plain[y * W + x] = pixel(x, y);
        frame(2);
        int darker = 0, lighter = 0, black = 0;
        for (int y = 0; y < H; y += 4)
            for (int x = 0; x < W; x += 4) {
                const Rgb p = pixel(x, y);
                if (p.sum() + 60 < plain[y * W + x].sum()) ++darker;
                if (p.sum() > plain[y * W + x].sum() + 60) ++lighter;
                if (p.sum() < 6 && plain[y * W + x].sum() > 60) ++black;
            }
        EXPECT_EQ(darker > 50, c.darkens) << darker;
        EXPECT_EQ(black > 50, c.black) << black;
        EXPECT_EQ(lighter, 0);
    }
    envParam.gray = 38;
}

// A shadow falls only on what was drawn with depth (the table, the cards): the volumes are
// closed below the table, so a pixel with nothing in the depth buffer (the room, and the table's
// edge in the mirror frame) never counts as inside one, with and without the mirror.
TEST_F(TableGl, ShadowsFallOnlyOnWhatHoldsDepth) {
    dealSkat();
    for (const uint8_t mode : {uint8_t{2}, uint8_t{4}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        frame(mode);
        const Shadowed s = shadowed();
        EXPECT_GT(s.onDepth, 2000);
        EXPECT_EQ(s.onNothing, 0);
    }
}

// The warm-up at the start draws a whole frame into one pixel and clears it: the picture drawn
// before it stands but for that pixel, which holds the clear colour, and the frame after it is
// the frame drawn without it, with and without the effects.
TEST_F(TableGl, TheWarmUpLeavesThePictureAndTheNextFrameAsTheyWere) {
    dealSkat();
    // (the very first frame of the process may differ from the next in a pixel's level)
    frame(0);
    for (const uint8_t mode : {uint8_t{0}, uint8_t{2}, uint8_t{4}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        frame(mode);
        const std::vector<uint8_t> before = picture();
        glu::warmup(mode);
        glFinish();
        const std::vector<uint8_t> after = picture();
        size_t changed = 0;
        for (size_t i = 3; i < before.size(); ++i) changed += before[i] != after[i];
        EXPECT_EQ(changed, 0u);
        // the bottom left pixel holds the clear colour, the room's grey
        float clear[4] = {};
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(after[c], clear[c] * 255, 1);
        EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GL_FALSE);
        frame(mode);
        EXPECT_TRUE(picture() == before);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    EXPECT_EQ(glu::spieler[0].anz, 10);
}

// A full talon drawn from its top card down gives the picture drawn from the bottom up, in the
// talon places of Skat, Rommé and poker, with and without the effects; fewer of its fragments
// pass the depth test. A highlighted talon is drawn from the bottom up.
TEST_F(TableGl, TheTalonDrawnFromTheTopDownGivesThePictureDrawnFromTheBottomUp) {
    const auto take = [](bool topFirst, uint8_t mode) {
        glu::talonTopFirst = topFirst;
        return shot(mode, samplesPassed);
    };
    frame(0);
    for (const int game : {1, 3, 8})
        for (const uint8_t mode : {uint8_t{0}, uint8_t{4}}) {
            SCOPED_TRACE(testing::Message() << "game " << game << " mode " << static_cast<int>(mode));
            talonTable(game, 32);
            const Shot up = take(false, mode), down = take(true, mode);
            EXPECT_TRUE(down.pixels == up.pixels);
            EXPECT_LT(down.count, up.count);
        }
    // a highlighted talon card is blended over the cards below it: the order stays
    emptyTable();
    cg.spielId = 0;
    TSpieler& talon = glu::spieler[10];
    talon.anz = 20;
    for (int i = 1; i <= 20; ++i) talon.at(i).c = karte{static_cast<uint8_t>(1 + (i - 1) % 8), 1, 0};
    glu::spieler[13].anz = 1;
    glu::setuptablelayout(0);
    const Shot up = take(false, 0), down = take(true, 0);
    EXPECT_TRUE(down.pixels == up.pixels);
    EXPECT_EQ(down.count, up.count);
    glu::talonTopFirst = true;
}

// The inner cards of a face-down pile cast short shadow volumes: the picture and the stencil are
// those of full volumes, in the talon places of Skat, Rommé and poker, with the shadows alone
// and with the mirror, for a pile without inner cards, a full one and one whose top card is
// lifting (the card under it then casts a full volume); the renderer shades fewer fragments
// where the pile has inner cards at rest. (Volumes the table top hides are left as they are
// drawn elsewhere, so that only the pile's rule counts.)
TEST_F(TableGl, APilesInnerCardsShortShadowsGiveThePictureOfFullOnes) {
    glu::hiddenUnderTopShort = false;
    struct Case {
        int game, cards;
        bool lifting;
        uint8_t mode;
        bool fewer;
    };
    // with two cards the pile has no inner card, with 32 it has 30
    const Case cases[] = {{1, 2, false, 2, false}, {1, 32, false, 2, true}, {1, 32, false, 4, true},
                          {3, 32, false, 4, true}, {8, 32, false, 2, true}, {8, 32, false, 4, true},
                          {1, 32, true, 2, true},  {8, 2, false, 4, false}};
    frame(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << ", " << c.cards << " cards"
                                        << (c.lifting ? ", top lifting" : "") << ", mode " << int{c.mode});
        talonTable(c.game, c.cards);
        if (c.lifting) {
            TKartenSlot& oben = glu::spieler[10].at(c.cards);
            oben.bewegung.active = 1;
            oben.bewegung.kind = 1;
            oben.bewegung.progress = 0.5f;
        }
        const AusAn s = ausUndAn(glu::innerPileShort, c.mode);
        EXPECT_TRUE(s.an.pixels == s.aus.pixels);
        EXPECT_TRUE(s.an.stencil == s.aus.stencil);
        if (s.aus.count < 0) continue;  // the context cannot count fragments
        if (c.fewer)
            EXPECT_LT(s.an.count, s.aus.count);
        else
            EXPECT_EQ(s.an.count, s.aus.count);
    }
    glu::hiddenUnderTopShort = true;
}

// A shadow volume whose part under the table top only the opaque top can be seen through ends
// just under the top, without a cap: the picture and the stencil are those of the volumes run
// below the table's edge, on each table shape, with the shadows alone and with the mirror, from
// two cameras, for a dealt table (whose volumes all reach over the table's front edge, or lie
// near it) and a poker talon. The talon's volumes shade fewer fragments on the flat opaque tops
// (the rectangle and the round one); the see-through top, the oval (which sags) and the shaped
// ones keep them all.
TEST_F(TableGl, VolumesTheTopHidesUnderItGiveThePictureOfFullOnes) {
    const TEnvParam saved = envParam;
    struct Case {
        int rund, transparenz;
        bool fewer;
    };
    const Case cases[] = {{0, 0, true}, {1, 0, true}, {2, 40, false}, {3, 0, false}, {0, 40, false}};
    const std::function<void()> tables[] = {dealSkat, [] { talonTable(8, 32); }};
    // the first frames of a fresh context differ from later ones in a pixel
    dealSkat();
    for (const uint8_t mode : {uint8_t{2}, uint8_t{4}}) shot(mode, fragmentsShaded);
    for (const Case& c : cases)
        for (int t = 0; t < 2; ++t)
            for (const uint8_t mode : {uint8_t{2}, uint8_t{4}})
                for (const int kamera : {0, 2}) {
                    SCOPED_TRACE(testing::Message() << "shape " << c.rund << " see-through " << c.transparenz
                                                    << (t == 0 ? " dealt" : " talon") << " mode " << int{mode}
                                                    << " camera " << kamera);
                    tables[t]();
                    envParam.rund = c.rund;
                    envParam.transparenz = c.transparenz;
                    glu::kameraModus = kamera;
                    glu::kameraWinkel = kamera == 0 ? 0.0f : 20.0f;
                    const AusAn s = ausUndAn(glu::hiddenUnderTopShort, mode);
                    EXPECT_TRUE(s.an.pixels == s.aus.pixels);
                    EXPECT_TRUE(s.an.stencil == s.aus.stencil);
                    if (s.aus.count < 0) continue;  // the context cannot count fragments
                    if (c.fewer && t == 1)
                        EXPECT_LT(s.an.count, s.aus.count);
                    else
                        EXPECT_EQ(s.an.count, s.aus.count);
                }
    envParam = saved;
    glu::kameraModus = 0;
    glu::kameraWinkel = 0;
}

// The cards' depth laid before the room and the table gives the picture drawn without it, with
// and without the shadows and the mirror. It is not laid while a card is highlighted (blended
// over the cards below it), nor in a chip game.
TEST_F(TableGl, TheCardsDepthLaidFirstGivesThePictureDrawnWithout) {
    const auto shot = [](bool first, uint8_t mode) {
        glu::cardDepthFirst = first;
        frame(mode);
        return picture();
    };
    dealSkat();
    frame(0);
    const int reflection = envParam.reflection;
    struct Effects {
        uint8_t mode;
        int reflection;
    };
    const Effects effects[] = {{0, 0}, {2, 0}, {4, 0}, {4, 60}};
    for (const auto& e : effects) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << static_cast<int>(e.mode) << " reflection " << e.reflection);
        envParam.reflection = e.reflection;
        const std::vector<uint8_t> without = shot(false, e.mode), with = shot(true, e.mode);
        EXPECT_TRUE(with == without);
    }
    envParam.reflection = reflection;
    EXPECT_TRUE(glu::laycarddepth());
    glu::cardDepthFirst = false;
    EXPECT_FALSE(glu::laycarddepth());
    glu::cardDepthFirst = true;

    struct Case {
        int game;
        bool highlight, laid;
    };
    const Case cases[] = {{0, false, true}, {0, true, false}, {8, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << " highlight " << c.highlight);
        emptyTable();
        cg.spielId = c.game;
        TSpieler& talon = glu::spieler[10];
        talon.anz = 20;
        for (int i = 1; i <= 20; ++i) talon.at(i).c = karte{static_cast<uint8_t>(1 + (i - 1) % 8), 1, 0};
        if (c.highlight) glu::spieler[13].anz = 1;
        glu::setuptablelayout(0);
        const std::vector<uint8_t> without = shot(false, 0), with = shot(true, 0);
        EXPECT_TRUE(with == without);
        EXPECT_EQ(glu::laycarddepth(), c.laid);
    }
}

// The light maps laid on a second texture unit give the picture of the light-map pass: in
// every table shape, see-through or not, with and without the mirror, only the rounding of the
// multiplication differs (a level or two), but for a seam of a few pixels at the wall's foot,
// where the light-map pass also darkened the floor's far edge with the wall's light map.
TEST_F(TableGl, LightMapsInOnePassGiveTheTwoPassPicture) {
    dealSkat();
    const TEnvParam saved = envParam;
    struct Case {
        int rund, transparenz;
        uint8_t mode;
    };
    const Case cases[] = {{0, 0, 0}, {0, 0, 4}, {1, 0, 0}, {2, 0, 4}, {3, 0, 0}, {0, 40, 0}, {1, 40, 4}};
    const auto shot = [](int8_t onePass, uint8_t mode) {
        glu::lightMapOnePass = onePass;
        frame(mode);
        return picture();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.rund << " see-through " << c.transparenz << " mode "
                                        << static_cast<int>(c.mode));
        envParam.rund = c.rund;
        envParam.transparenz = c.transparenz;
        const std::vector<uint8_t> two = shot(0, c.mode), one = shot(1, c.mode);
        int rounding = 0, more = 0;
        for (size_t i = 0; i < two.size(); ++i) {
            const int d = std::abs(two[i] - one[i]);
            rounding += d >= 1 && d <= 2;
            more += d > 2;
        }
        EXPECT_LE(more, W * H * 3 / 1000) << rounding;
        GLint unit1 = 0;
        glActiveTexture(GL_TEXTURE1);
        unit1 = glIsEnabled(GL_TEXTURE_2D);
        glActiveTexture(GL_TEXTURE0);
        EXPECT_EQ(unit1, GL_FALSE);
    }
    envParam = saved;
    glu::lightMapOnePass = -1;
}

// The room and the table laid from the picture kept of them give the frame drawn in full: in
// every table shape, see-through or not, with each effect, from every camera and on Black
// Jack's larger table. A picture is kept in the second of two frames drawn from the same state
// and laid from the third on; a shaped table, whose depth only its own pass lays, takes one
// only in the mirror's frames.
TEST_F(TableGl, TheRoomAndTableLaidFromTheirKeptPictureGiveTheFrameDrawnInFull) {
    using hintergrund::Weg;
    dealSkat();
    const TEnvParam saved = envParam;
    struct Case {
        int rund, transparenz, reflection;
        uint8_t mode;
        int kamera;
        bool laid;
        int game = 1;
    };
    const Case cases[] = {
        {0, 0, 30, 0, 0, true},  {0, 0, 30, 2, 0, true}, {0, 0, 30, 3, 0, true},   {0, 0, 30, 4, 0, true},
        {0, 0, 0, 4, 0, true},   {1, 0, 45, 4, 1, true}, {1, 0, 45, 2, 2, true},   {2, 40, 25, 0, 3, true},
        {2, 40, 25, 4, 0, true}, {2, 40, 0, 2, 0, true}, {3, 0, 20, 0, 0, false},  {3, 0, 20, 2, 1, false},
        {3, 0, 20, 4, 0, true},  {5, 0, 20, 3, 3, true}, {1, 0, 0, 2, 0, true, 9}, {0, 0, 30, 4, 0, true, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "shape " << c.rund << " see-through " << c.transparenz << " reflection "
                     << c.reflection << " mode " << static_cast<int>(c.mode) << " camera " << c.kamera
                     << " game " << c.game);
        cg.spielId = c.game;
        envParam.rund = c.rund;
        envParam.transparenz = c.transparenz;
        envParam.reflection = c.reflection;
        glu::kameraModus = c.kamera;
        glu::kameraWinkel = c.kamera == 0 ? 0.0f : 20.0f;
        frame(c.mode);
        hintergrund::vergessen();
        frame(c.mode);
        EXPECT_EQ(hintergrund::zuletzt(), Weg::Zeichnen);
        const std::vector<uint8_t> drawn = picture();
        frame(c.mode);
        EXPECT_EQ(hintergrund::zuletzt(), c.laid ? Weg::Aufnehmen : Weg::Zeichnen);
        EXPECT_TRUE(picture() == drawn);
        for (int f = 0; f < 2; ++f) {
            frame(c.mode);
            EXPECT_EQ(hintergrund::zuletzt(), c.laid ? Weg::Legen : Weg::Zeichnen);
            EXPECT_TRUE(picture() == drawn);
        }
    }
    envParam = saved;
    cg.spielId = 1;
    glu::kameraModus = 0;
    glu::kameraWinkel = 0;
}

// A laid picture gives way to the frame drawn in full as soon as anything the room and the
// table are drawn from changes: the camera, the table's design values, its texture (another
// one, or new pixels in the same), the clear colour, the viewport.
TEST_F(TableGl, AChangeToWhatTheRoomIsDrawnFromDrawsItAgain) {
    using hintergrund::Weg;
    dealSkat();
    const TEnvParam saved = envParam;
    const uint32_t tisch = glu::tex.tisch;
    GLuint eigene = 0;
    glGenTextures(1, &eigene);
    const auto einfarbig = [eigene](uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> px(16 * 16 * 3);
        for (size_t i = 0; i < px.size(); i += 3) {
            px[i] = r;
            px[i + 1] = g;
            px[i + 2] = b;
        }
        glBindTexture(GL_TEXTURE_2D, eigene);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        gltex::uploadLevels(16, 16, 3, px.data());
    };
    struct Change {
        const char* what;
        std::function<void()> before, apply, undo;
        bool seen;  // the change shows in the picture
    };
    const auto nothing = [] {};
    const Change changes[] = {
        {"camera", nothing,
         [] {
             glu::kameraModus = 3;
             glu::kameraWinkel = 10;
         },
         [] {
             glu::kameraModus = 0;
             glu::kameraWinkel = 0;
         },
         true},
        {"design value", nothing, [] { envParam.kbreite += 4; },
         [saved] { envParam.kbreite = saved.kbreite; }, true},
        {"texture", nothing, [eigene] { glu::tex.tisch = eigene; }, [tisch] { glu::tex.tisch = tisch; },
         true},
        {"texture pixels", [eigene] { glu::tex.tisch = eigene; }, [einfarbig] { einfarbig(200, 40, 40); },
         [tisch, einfarbig] {
             glu::tex.tisch = tisch;
             einfarbig(40, 200, 40);
         },
         true},
        // the room may cover the whole view
        {"clear colour", nothing, [] { glClearColor(0.5f, 0.1f, 0.1f, 0); },
         [saved] { glu::clearcolor(saved.gray); }, false},
        {"viewport", nothing, [] { glViewport(0, 0, W / 2, H / 2); }, [] { glViewport(0, 0, W, H); }, true},
    };
    einfarbig(40, 200, 40);
    for (const uint8_t mode : {uint8_t{0}, uint8_t{4}})
        for (const auto& c : changes) {
            SCOPED_TRACE(testing::Message() << c.what << " mode " << static_cast<int>(mode));
            c.before();
            // (the very first frame settles what the room is drawn with)
            for (int f = 0; f < 4; ++f) frame(mode);
            ASSERT_EQ(hintergrund::zuletzt(), Weg::Legen);
            const std::vector<uint8_t> before = picture();
            c.apply();
            frame(mode);
            EXPECT_EQ(hintergrund::zuletzt(), Weg::Zeichnen);
            const std::vector<uint8_t> after = picture();
            if (c.seen) {
                EXPECT_FALSE(after == before);
            }
            hintergrund::vergessen();
            frame(mode);
            EXPECT_TRUE(picture() == after);
            c.undo();
        }
    glDeleteTextures(1, &eigene);
    envParam = saved;
}

// The picture of the frame with the scene drawn in full, whatever was kept.
std::vector<uint8_t> drawnInFull(uint8_t mode) {
    szenenbild::an = false;
    frame(mode);
    szenenbild::an = true;
    return picture();
}

// The whole scene laid from its kept picture gives the frame drawn in full, to the byte: with
// each effect, from every camera, in each table shape, see-through or not. The room's picture is
// kept in the second frame and laid from the third; the scene's, which needs the room laid,
// is kept in the third and laid from the fourth on. A shaped table, whose room is laid only in
// the mirror's frames, keeps its scene without a mirror too, once the room is drawn a second time
// from the same state: in the second frame, laid from the third.
TEST_F(TableGl, TheSceneLaidFromItsKeptPictureGivesTheFrameDrawnInFull) {
    using hintergrund::Weg;
    dealSkat();
    const TEnvParam saved = envParam;
    struct Case {
        int rund, transparenz, reflection;
        uint8_t mode;
        int kamera;
        bool raumGelegt;
    };
    const Case cases[] = {
        {0, 0, 30, 0, 0, true},  {0, 0, 30, 2, 0, true},  {0, 0, 30, 3, 0, true}, {0, 0, 30, 4, 0, true},
        {0, 0, 30, 4, 1, true},  {1, 0, 45, 4, 2, true},  {1, 0, 45, 2, 3, true}, {2, 40, 25, 4, 0, true},
        {2, 40, 25, 0, 1, true}, {3, 0, 20, 2, 0, false}, {3, 0, 20, 4, 0, true},
    };
    const Weg kept[6] = {Weg::Zeichnen, Weg::Aufnehmen, Weg::Legen, Weg::Legen, Weg::Legen, Weg::Legen};
    const Weg ohneRaum[6] = {Weg::Zeichnen, Weg::Aufnehmen, Weg::Legen, Weg::Legen, Weg::Legen, Weg::Legen};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "shape " << c.rund << " see-through " << c.transparenz << " reflection "
                     << c.reflection << " mode " << static_cast<int>(c.mode) << " camera " << c.kamera);
        envParam.rund = c.rund;
        envParam.transparenz = c.transparenz;
        envParam.reflection = c.reflection;
        glu::kameraModus = c.kamera;
        glu::kameraWinkel = c.kamera == 0 ? 0.0f : 20.0f;
        // the frame as it stands while the room is laid, its scene drawn
        for (int f = 0; f < 2; ++f) frame(c.mode);
        const std::vector<uint8_t> drawn = drawnInFull(c.mode);
        hintergrund::vergessen();
        szenenbild::vergessen();
        for (int f = 0; f < 6; ++f) {
            SCOPED_TRACE(f + 1);
            frame(c.mode);
            EXPECT_EQ(szenenbild::zuletzt(), c.raumGelegt ? kept[f] : ohneRaum[f]);
            if (f >= 2) {
                EXPECT_TRUE(picture() == drawn);
            }
        }
    }
    envParam = saved;
    glu::kameraModus = 0;
    glu::kameraWinkel = 0;
}

// Laying the kept scene, or the kept room and table under a scene drawn anew, copies the
// picture into the frame: the renderer shades no fragment of it, where a picture kept in a
// layout other than the window's, or laid as a textured quad, costs a whole screen of fragments
// in every such frame.
TEST_F(TableGl, ALaidPictureIsCopiedNotShaded) {
    dealSkat();
    for (const uint8_t mode : {uint8_t{0}, uint8_t{4}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        hintergrund::vergessen();
        szenenbild::vergessen();
        for (int f = 0; f < 4; ++f) frame(mode);
        const long n = countQuery(kFragmentShaderInvocations, [&] { frame(mode); });
        if (n < 0) GTEST_SKIP() << "the context cannot count shaded fragments";
        ASSERT_EQ(szenenbild::zuletzt(), hintergrund::Weg::Legen);
        EXPECT_LT(n, W * H / 10);
        // the scene drawn, the room and the table laid
        szenenbild::an = false;
        frame(mode);
        szenenbild::an = true;
        ASSERT_EQ(hintergrund::zuletzt(), hintergrund::Weg::Legen);
        EXPECT_EQ(countQuery(kFragmentShaderInvocations, [] { hintergrund::legen(); }), 0);
    }
}

// A laid scene gives way as soon as anything drawn on the table changes: a card, the cards' label
// hook's answer, a chip hook without a state of its chips, the frame's effects. A change of cards
// or of a label alone is drawn only where they lie; another game's table and the effects draw the
// scene in full; all keep the new picture, but for chips that cannot say their state and a frame
// whose room is new. The card under the pointer is drawn as before until the lift it starts
// moves it, and leaves the picture laid. A change that leaves
// every card as drawn (a face-down card's face, a lift not yet under way) leaves the picture laid. The frame
// is always the one drawn in full.
TEST_F(TableGl, AChangeOnTheTableDrawsTheSceneAgain) {
    using hintergrund::Weg;
    static std::string beschriftung;
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool seen;  // the change shows in the picture
        Weg weg;
        bool teil;  // drawn only where cards changed
    };
    const Change changes[] = {
        {"a hand card", [] { std::swap(glu::spieler[0].at(1).c, glu::spieler[0].at(10).c); }, true,
         Weg::Aufnehmen, true},
        {"a talon card", [] { glu::spieler[10].at(1).c.t = glu::spieler[10].at(1).c.t % 8 + 1; }, false,
         Weg::Legen, false},
        {"the card under the pointer", [] { glu::hover.handCard = 4; }, false, Weg::Legen, false},
        {"a card lifting",
         [] {
             glu::spieler[0].at(5).bewegung.active = 1;
             glu::spieler[0].at(5).bewegung.kind = 1;
             glu::spieler[0].at(5).bewegung.progress = 0.5f;
         },
         false, Weg::Legen, false},
        {"the label hook's answer",
         [] {
             cg.spielId = 9;
             glu::cardLabel = [](int, int) { return beschriftung; };
         },
         false, Weg::Zeichnen, false},
        {"a chip hook without state", [] { glu::chipDraw = [](uint8_t) {}; }, false, Weg::Zeichnen, false},
    };
    for (const uint8_t mode : {uint8_t{0}, uint8_t{4}})
        for (const auto& c : changes) {
            SCOPED_TRACE(testing::Message() << c.what << " mode " << static_cast<int>(mode));
            dealSkat();
            beschriftung = "A";
            glu::cardLabel = nullptr;
            glu::chipDraw = nullptr;
            for (int f = 0; f < 6; ++f) frame(mode);
            ASSERT_EQ(szenenbild::zuletzt(), Weg::Legen);
            const std::vector<uint8_t> before = picture();
            c.apply();
            frame(mode);
            EXPECT_EQ(szenenbild::zuletzt(), c.weg);
            int r[4][4];
            EXPECT_EQ((szenenbild::teil(r, 4) > 0), c.teil);
            const std::vector<uint8_t> after = picture();
            if (c.seen) {
                EXPECT_FALSE(after == before);
            }
            EXPECT_TRUE(drawnInFull(mode) == after);
            // the label hook gives another answer to the same question: drawn again only where
            // the labels lie, and laid from the next frame
            if (glu::cardLabel) {
                for (int f = 0; f < 4; ++f) frame(mode);
                ASSERT_EQ(szenenbild::zuletzt(), Weg::Legen);
                beschriftung = "B";
                frame(mode);
                EXPECT_EQ(szenenbild::zuletzt(), Weg::Aufnehmen);
                EXPECT_TRUE((szenenbild::teil(r, 4) > 0));
                const std::vector<uint8_t> mitB = picture();
                frame(mode);
                EXPECT_EQ(szenenbild::zuletzt(), Weg::Legen);
                EXPECT_TRUE(drawnInFull(mode) == mitB);
            }
        }
    glu::cardLabel = nullptr;
    glu::chipDraw = nullptr;
    // the same table in another frame mode (shadows and mirror on or off) is another scene
    dealSkat();
    for (int f = 0; f < 6; ++f) frame(0);
    ASSERT_EQ(szenenbild::zuletzt(), Weg::Legen);
    for (const uint8_t mode : {uint8_t{4}, uint8_t{0}}) {
        frame(mode);
        EXPECT_EQ(szenenbild::zuletzt(), Weg::Aufnehmen);
        int r[4][4];
        EXPECT_FALSE((szenenbild::teil(r, 4) > 0));
        EXPECT_TRUE(picture() == drawnInFull(mode));
    }
}

// While cards move and all else stands, the kept scene is laid and drawn again only where the
// moving cards were and are (with their shadows and mirror images): every frame equals, to the
// byte, the one drawn in full, in each effect, at two viewports (one off the window's corner).
// Boxes that left out a card's shadow or its mirror image, or its bend, would leave the old
// card's shadow or image standing in the picture; in a game that labels its cards, a box that
// left out the part of a label beyond its card would leave the old label standing there.
TEST_F(TableGl, AFrameDrawnOnlyWhereCardsMovedGivesTheFrameDrawnInFull) {
    struct Motion {
        const char* what;
        std::function<void()> anstossen;
        int frames;
        std::function<void()> tisch = dealSkat;
    };
    // a pile of two where the trick goes, labelled on its top card with five points a card, in
    // large letters as the far piles' labels are (so they reach well beyond the card)
    const auto beschriftet = [] {
        dealSkat();
        cg.spielId = 12;
        TSpieler& stapel = glu::spieler[7];
        stapel.pos = glu::spieler[12].pos;
        stapel.aktPos = glu::spieler[12].aktPos;
        stapel.anz = 2;
        for (int i = 1; i <= 2; ++i) stapel.at(i) = glu::spieler[10].at(i);
        glu::cardLabel = [](int stack, int) {
            return stack == 8 ? std::to_string(glu::spieler[7].anz * 5) : std::string();
        };
    };
    const Motion motions[] = {
        {"a talon card flying to the trick",
         [] { ASSERT_TRUE(glu::movecard(11, 2, 13, 1, 0, 2, 0, 0, 0, 0)); }, 14},
        {"a hand card raised and swaying", [] { glu::liftcard(glu::spieler[0].at(5).bewegung, 1, 1, 5); },
         10},
        {"a hand card played onto the table",
         [] { ASSERT_TRUE(glu::movecard(1, 3, 12, 1, 0, 2, 0, 0, 0, 0)); }, 14},
        // apart on the screen: drawn in rectangles of their own
        {"a hand card swaying while a talon card flies",
         [] {
             glu::liftcard(glu::spieler[0].at(9).bewegung, 1, 1, 9);
             ASSERT_TRUE(glu::movecard(11, 2, 13, 1, 0, 2, 0, 0, 0, 0));
         },
         14},
        // the label goes to the card that lands, with another number
        {"a talon card flying onto a labelled pile",
         [] { ASSERT_TRUE(glu::movecard(11, 2, 8, glu::spieler[7].anz + 1, 0, 2, 0, 0, 0, 0)); }, 26,
         beschriftet},
    };
    struct Size {
        int x, y, w, h;
    };
    const Size sizes[] = {{0, 0, W, H}, {40, 30, 640, 360}};
    auto& g = glstate::gl();
    // once through first: the first frames in a fresh context differ from later ones in a pixel
    bewegteFrames(0, motions[0].anstossen, 2, false);
    int mehrere = 0;
    for (const Size& sz : sizes)
        for (const uint8_t mode : {uint8_t{0}, uint8_t{2}, uint8_t{3}, uint8_t{4}})
            for (const Motion& m : motions) {
                SCOPED_TRACE(testing::Message() << m.what << " mode " << static_cast<int>(mode)
                                                << " viewport " << sz.w << "x" << sz.h);
                glViewport(sz.x, sz.y, sz.w, sz.h);
                g.ViewWidth = sz.w;
                g.ViewHeight = sz.h;
                g.ViewAspect = static_cast<double>(sz.w) / sz.h;
                const Bewegung voll = bewegteFrames(mode, m.anstossen, m.frames, false, m.tisch);
                const Bewegung teil = bewegteFrames(mode, m.anstossen, m.frames, true, m.tisch);
                EXPECT_EQ(voll.teile, 0);
                EXPECT_GE(voll.ganz, m.frames / 2);
                // none drawn in full; laid while the move waits for its start
                EXPECT_EQ(teil.ganz, 0);
                EXPECT_GE(teil.teile, m.frames / 2);
                mehrere += teil.mehrere;
                EXPECT_FALSE(voll.bilder.front() == voll.bilder.back());
                for (size_t f = 0; f < static_cast<size_t>(m.frames); ++f) {
                    SCOPED_TRACE(f + 1);
                    EXPECT_TRUE(teil.bilder[f] == voll.bilder[f]);
                    EXPECT_TRUE(teil.schablonen[f] == voll.schablonen[f]);
                }
            }
    // the frames drawn in several rectangles are among them
    EXPECT_GT(mehrere, 0);
    glu::cardLabel = nullptr;
    glViewport(0, 0, W, H);
    g.ViewWidth = W;
    g.ViewHeight = H;
    g.ViewAspect = 4.0 / 3.0;
}

// A shaped table's top cannot lay its depth, so without the mirror its room is drawn in every
// frame; the scene over it is kept all the same: laid while nothing moves, drawn only where
// cards move, each frame the one drawn in full.
TEST_F(TableGl, OnARoomDrawnInEveryFrameTheSceneIsStillKeptAndDrawnInPart) {
    const TEnvParam saved = envParam;
    const auto geformt = [] {
        dealSkat();
        envParam.rund = 3;
    };
    const auto flug = [] { ASSERT_TRUE(glu::movecard(11, 2, 13, 1, 0, 2, 0, 0, 0, 0)); };
    for (const uint8_t mode : {uint8_t{0}, uint8_t{2}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const Bewegung voll = bewegteFrames(mode, flug, 14, false, geformt);
        const Bewegung teil = bewegteFrames(mode, flug, 14, true, geformt);
        EXPECT_EQ(hintergrund::zuletzt(), hintergrund::Weg::Zeichnen);
        EXPECT_EQ(teil.ganz, 0);
        EXPECT_GE(teil.teile, 7);
        EXPECT_FALSE(voll.bilder.front() == voll.bilder.back());
        for (size_t f = 0; f < voll.bilder.size(); ++f) {
            SCOPED_TRACE(f + 1);
            EXPECT_TRUE(teil.bilder[f] == voll.bilder[f]);
        }
        // at rest again: laid, as drawn in full
        for (int f = 0; f < 3; ++f) frame(mode);
        EXPECT_EQ(szenenbild::zuletzt(), hintergrund::Weg::Legen);
        const std::vector<uint8_t> gelegt = picture();
        EXPECT_TRUE(drawnInFull(mode) == gelegt);
    }
    envParam = saved;
}

// The floor shows through a see-through table: a changed floor changes many more pixels under
// such a table than under an opaque one, which hides it (and need not have it drawn there).
TEST_F(TableGl, TheFloorShowsThroughASeeThroughTableOnly) {
    dealSkat();
    const TEnvParam saved = envParam;
    const uint32_t boden = glu::tex.boden;
    const auto changed = [boden](int transparenz, uint8_t mode) {
        envParam.transparenz = transparenz;
        glu::tex.boden = boden;
        frame(mode);
        std::vector<Rgb> with(W * H);
        for (int y = 0; y < H; y += 4)
            for (int x = 0; x < W; x += 4) with[y * W + x] = pixel(x, y);
        glu::tex.boden = 0;
        frame(mode);
        int n = 0;
        for (int y = 0; y < H; y += 4)
            for (int x = 0; x < W; x += 4) n += std::abs(pixel(x, y).sum() - with[y * W + x].sum()) > 30;
        return n;
    };
    for (const uint8_t mode : {uint8_t{0}, uint8_t{4}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const int opaque = changed(0, mode), seeThrough = changed(40, mode);
        EXPECT_GT(opaque, 100);
        EXPECT_GT(seeThrough, opaque + 2000);
    }
    glu::tex.boden = boden;
    envParam = saved;
}

TEST_F(TableGl, TestFrameClearsAndPrintsButDrawsNoGeometry) {
    dealSkat();
    glu::clearcolor(38);
    frame(0);
    const Rgb card = pixel(640, 500);
    clearFrame();
    glu::setprojection();
    glu::drawwithreflection(4, true);
    const Rgb p = pixel(640, 500);
    EXPECT_GT(card.sum(), 600);       // the hand's white card in a real frame
    EXPECT_NEAR(p.sum(), 3 * 97, 6);  // only the clear grey where it lay
    EXPECT_NEAR(pixel(400, 300).sum(), 3 * 97, 6);
}

namespace {

// The human may play a card and click the talon.
void humanTurn() {
    cg.aktSpieler = 1;
    cg.stapelListen[1].computer = 0;
    tischhooks::schale().tischModus = 1;
    cg.entscheidung.kartenSpiel = 1;
    cg.entscheidung.stapelKlick = 1;
    cg.entscheidung.klickStapel1 = 11;
}

}  // namespace

TEST_F(TableGl, PickFindsTheHandCardAndTheTalonUnderTheMouse) {
    dealSkat();
    humanTurn();
    frame(4);
    glu::hover = glu::Hover{};
    glu::pickobject(600, 560);  // the right-most card of the hand, face up at the bottom
    EXPECT_EQ(glu::hover.handCard, 10);
    EXPECT_EQ(glu::hover.tableStack, 0);
    glu::pickobject(120, 450);  // the talon at the left
    EXPECT_EQ(glu::hover.tableStack, 11);
    EXPECT_EQ(glu::hover.tableSlot, 2);
    EXPECT_EQ(glu::hover.handCard, 0);
    glu::pickobject(400, 300);  // bare cloth
    EXPECT_EQ(glu::hover.tableStack, 0);
    EXPECT_EQ(glu::hover.prevTableStack, 11);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

namespace {
karte nurSpielbar;
bool nurDieseKarte(const TKartenSlot& k) { return k.c.t == nurSpielbar.t && k.c.f == nurSpielbar.f; }
}  // namespace

TEST_F(TableGl, PickTakesTheTopmostCardEvenWhenItMayNotBePlayed) {
    // Pointing at the visible part of a card that may not be played once picked the legal card
    // lying partly beneath it, and the click played that one.
    dealSkat();
    humanTurn();
    TSpieler& hand = glu::spieler[0];
    ASSERT_EQ(hand.anz, 10);
    frame(4);
    // The left edge of the top card: from there on, card 9 lies beneath card 10.
    int x = 0;
    for (int px = 480; px < 640 && x == 0; ++px) {
        glu::pickobject(px, 560);
        if (glu::hover.handCard == 10) x = px + 3;
    }
    ASSERT_GT(x, 0);
    hand.anz = 9;
    glu::pickobject(x, 560);
    ASSERT_EQ(glu::hover.handCard, 9) << "card 9 does not lie under the point";
    hand.anz = 10;
    nurSpielbar = hand.at(9).c;
    tischhooks::tab().spielbar[1] = nurDieseKarte;
    glu::pickobject(x, 560);
    EXPECT_EQ(glu::hover.handCard, 10);
    ASSERT_FALSE(glu::islegalcard(hand.at(10)));  // so the shell refuses the pick
    // With nothing to play, the hand is not picked at all.
    cg.entscheidung.kartenSpiel = 0;
    glu::pickobject(x, 560);
    EXPECT_EQ(glu::hover.handCard, 0);
    tischhooks::tab().spielbar[1] = nullptr;
}

TEST_F(TableGl, NothingIsPickedOnAComputerTurnOrWithoutInput) {
    dealSkat();
    struct Case {
        const char* name;
        int akt;
        uint8_t computer, modus;
    };
    const Case cases[] = {{"computer on turn", 2, 1, 1}, {"table mode 2 after a card move", 1, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        humanTurn();
        cg.aktSpieler = c.akt;
        cg.stapelListen[c.akt].computer = c.computer;
        tischhooks::schale().tischModus = c.modus;
        glu::hover = glu::Hover{};
        glu::hover.handCard = 3;  // kept: no pass runs
        glu::pickobject(600, 560);
        EXPECT_EQ(glu::hover.handCard, 3);
        EXPECT_FALSE(glu::pickingFlag);
    }
}

TEST_F(TableGl, NoGlErrorInAnyModeOrOption) {
    dealSkat();
    humanTurn();
    glu::seatOverlay[2].bubble = text::w("?Ich passe, und das ist auch gut so, liebe Freunde");
    glu::seatOverlay[2].bubbleVisible = true;
    glu::seatOverlay[3].bubble = text::w("18");
    glu::seatOverlay[3].bubbleVisible = true;
    struct Case {
        const char* name;
        int rund;
        uint8_t low, soft, noEffects;
        int transparenz;
    };
    const Case cases[] = {{"rect", 0, 0, 0, 0, 0},
                          {"round, translucent", 1, 0, 0, 0, 30},
                          {"oval, low detail", 2, 1, 0, 0, 0},
                          {"shaped 3, soft shadows", 3, 0, 1, 0, 0},
                          {"shaped 5", 5, 0, 0, 0, 20},
                          {"shaped 6, no effects", 6, 0, 0, 1, 0}};
    for (const auto& c : cases) {
        envParam.rund = c.rund;
        envParam.transparenz = c.transparenz;
        glu::renderOptions.LowDetailShadows = c.low;
        glu::renderOptions.LowestDetail = c.low;
        glu::renderOptions.SoftShadows = c.soft;
        glu::renderOptions.NoEffects = c.noEffects;
        for (int mode = 0; mode <= 4; ++mode) {
            SCOPED_TRACE(testing::Message() << c.name << ", mode " << mode);
            frame(static_cast<uint8_t>(mode));
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        }
        glu::pickobject(600, 560);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    clearFrame();
    glu::drawwithreflection(4, true);  // the start-up test frame: text only
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    envParam.rund = 0;
    envParam.transparenz = 0;
}

TEST_F(TableGl, AnUnknownTableShapeDrawsTheRoomButNoTable) {
    emptyTable();
    const auto centre = [](int rund) {
        envParam.rund = rund;
        frame(0);
        return pixel(400, 330);
    };
    const Rgb table = centre(0), none = centre(7), negative = centre(-1), above = centre(12);
    envParam.rund = 0;
    EXPECT_GT(std::abs(table.sum() - none.sum()) + std::abs(table.r - none.r) + std::abs(table.b - none.b),
              30);
    EXPECT_EQ(none.sum(), negative.sum());
    EXPECT_EQ(none.sum(), above.sum());
}

TEST_F(TableGl, MenuSceneDrawsTheFlyingCards) {
    emptyTable();
    glu::startflyingcards();
    glClearColor(0, 0, 0, 0);
    int lit = 0;
    for (int f = 0; f < 30; ++f) {
        clearFrame();
        glu::drawframe(30);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    for (int y = 0; y < H; y += 8)
        for (int x = 0; x < W; x += 8) lit += pixel(x, y).sum() > 60;
    EXPECT_GT(lit, 50);  // some card is on the screen
    screenshot("menu_scene.bmp");
    glu::setprojection();
}

namespace {

uint32_t solidTexture(uint8_t r, uint8_t g, uint8_t b) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    const uint8_t px[4 * 4] = {r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    return t;
}

}  // namespace

// Face and back of a free card are drawn as the flying cards draw them (face, then back, both
// at one place): only the side turned to the viewer may show, flat or arched.
TEST_F(TableGl, AFreeCardShowsOnlyTheSideTurnedToTheViewer) {
    emptyTable();
    glu::startflyingcards();
    const uint32_t red = solidTexture(230, 20, 20), blue = solidTexture(20, 20, 230);
    struct Case {
        float turn, bend;
        bool faceSeen;
    };
    const Case cases[] = {{0, 0, true}, {180, 0, false}, {0, 20, true}, {180, 20, false}, {30, 10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turn << "/" << c.bend);
        clearFrame();
        glu::renderPass = 0;
        glu::CardArgs a;
        a.x = 380;
        a.y = 900;
        a.z = -1000;
        a.width = 200;
        a.height = 350;
        a.corner = 7;
        a.bend = c.bend;
        a.tilt = 0.5f;
        a.a2 = c.turn;
        a.texture = red;
        glu::drawcard(a);
        a.texture = blue;
        a.backSide = true;
        glu::drawcard(a);
        glFinish();
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));  // as the base state has it
        int reds = 0, blues = 0;
        for (int y = 0; y < H; y += 2)
            for (int x = 0; x < W; x += 2) {
                const Rgb p = pixel(x, y);
                reds += p.r > 2 * p.b + 30;
                blues += p.b > 2 * p.r + 30;
            }
        EXPECT_GT(c.faceSeen ? reds : blues, 500);
        EXPECT_EQ(c.faceSeen ? blues : reds, 0);
    }
    const GLuint names[2] = {red, blue};
    glDeleteTextures(2, names);
    glu::setprojection();
}

// The display option for unshaded cards lifts the darkening toward a card's lower end: the
// same card draws brighter, and most where it was darkest.
TEST_F(TableGl, UnshadedCardsDrawBrighter) {
    emptyTable();
    glu::startflyingcards();
    const uint32_t grey = solidTexture(200, 200, 200);
    const auto draw = [&](uint8_t unshaded) {
        glu::renderOptions.Unshaded = unshaded;
        clearFrame();
        glu::renderPass = 0;
        glu::CardArgs a;
        a.x = 380;
        a.y = 900;
        a.z = -1000;
        a.width = 200;
        a.height = 350;
        a.texture = grey;
        glu::drawcard(a);
        glFinish();
        std::vector<int> rows;
        for (int y = 0; y < H; y += 2) {
            int sum = 0;
            for (int x = 0; x < W; x += 2) sum += pixel(x, y).sum();
            rows.push_back(sum);
        }
        return rows;
    };
    const std::vector<int> shaded = draw(0), plain = draw(1);
    glu::renderOptions.Unshaded = 0;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    int brighter = 0, darker = 0;
    for (size_t i = 0; i < shaded.size(); ++i) {
        brighter += plain[i] > shaded[i] + 50;
        darker += plain[i] + 50 < shaded[i];
    }
    EXPECT_GT(brighter, 20);
    EXPECT_EQ(darker, 0);
    const GLuint name = grey;
    glDeleteTextures(1, &name);
    glu::setprojection();
}

// A game's label stands on its card: Jass writes on the top card of a pile beside the table.
TEST_F(TableGl, AGamesLabelIsWrittenOnItsCard) {
    dealSkat();
    cg.spielId = 12;
    // a pile of three on stack 7, where the Skat lies
    glu::spieler[6].pos = glu::spieler[10].pos;
    glu::spieler[6].aktPos = glu::spieler[10].aktPos;
    glu::spieler[6].anz = 3;
    for (int i = 1; i <= 3; ++i) glu::spieler[6].at(i) = glu::spieler[10].at(1);
    glu::spieler[10].anz = 0;
    frame(0);
    std::vector<Rgb> plain(W * H);
    for (int y = 0; y < H; y += 2)
        for (int x = 0; x < W; x += 2) plain[y * W + x] = pixel(x, y);
    glu::cardLabel = [](int stack, int slot) { return std::string(stack == 7 && slot == 3 ? "157" : ""); };
    frame(0);
    glu::cardLabel = nullptr;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    int changed = 0;
    for (int y = 0; y < H; y += 2)
        for (int x = 0; x < W; x += 2) changed += std::abs(pixel(x, y).sum() - plain[y * W + x].sum()) > 30;
    EXPECT_GT(changed, 20);
    screenshot("table_label.bmp");
}

// A label reads from left to right however its pile lies: on a pile turned half round it sits
// where it sits on the straight pile, seen from the viewer, rather than standing on its head in
// the opposite corner.
TEST_F(TableGl, ALabelOnAPileTurnedHalfRoundStaysUpright) {
    dealSkat();
    cg.spielId = 12;
    const Pos6 skatPos = glu::spieler[10].pos;
    const TKartenSlot karte = glu::spieler[10].at(1);
    glu::spieler[10].anz = 0;
    struct Schwerpunkt {
        double x = 0, y = 0;
        int n = 0;
        int links = 1 << 30, rechts = -1, oben = 1 << 30, unten = -1;
    };
    // the changed pixels between two pictures: their middle and their extent
    auto unterschied = [&](const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
        Schwerpunkt p;
        for (int y = 0; y < H; y += 2)
            for (int x = 0; x < W; x += 2)
                if (std::abs(a[y * W + x].sum() - b[y * W + x].sum()) > 30) {
                    p.x += x;
                    p.y += y;
                    ++p.n;
                    p.links = std::min(p.links, x), p.rechts = std::max(p.rechts, x);
                    p.oben = std::min(p.oben, y), p.unten = std::max(p.unten, y);
                }
        if (p.n > 0) p.x /= p.n, p.y /= p.n;
        return p;
    };
    auto bild = [&] {
        frame(0);
        std::vector<Rgb> v(W * H);
        for (int y = 0; y < H; y += 2)
            for (int x = 0; x < W; x += 2) v[y * W + x] = pixel(x, y);
        return v;
    };
    // where the label lies against the card's middle, for the pile turned by `drehung`; `karteGross`
    // gets the card's width and height on the screen
    std::pair<double, double> karteGross{0, 0};
    auto labelLage = [&](float drehung) {
        TSpieler& stapel = glu::spieler[6];
        stapel.pos = skatPos;
        stapel.pos.v[5] += drehung;
        stapel.aktPos = stapel.pos;
        stapel.anz = 0;
        const std::vector<Rgb> leer = bild();
        stapel.anz = 1;
        stapel.at(1) = karte;
        const std::vector<Rgb> ohne = bild();
        glu::cardLabel = [](int stack, int slot) {
            return std::string(stack == 7 && slot == 1 ? "88888" : "");
        };
        const std::vector<Rgb> mit = bild();
        glu::cardLabel = nullptr;
        const Schwerpunkt k = unterschied(leer, ohne), l = unterschied(ohne, mit);
        EXPECT_GT(k.n, 20);
        EXPECT_GT(l.n, 5);
        karteGross = {double(k.rechts - k.links), double(k.unten - k.oben)};
        return std::pair<double, double>{l.x - k.x, l.y - k.y};
    };
    const auto gerade = labelLage(0);
    const auto gross = karteGross;
    const auto gedreht = labelLage(180);
    // The same end of the card, not the opposite one: the label grows to stay readable, and the
    // turned pile lies elsewhere in the perspective, so the two places agree to a part of the card.
    EXPECT_NEAR(gedreht.first, gerade.first, gross.first / 6);
    EXPECT_NEAR(gedreht.second, gerade.second, gross.second / 6);
    EXPECT_GT(std::abs(gerade.second), gross.second / 10) << "the label lies across the card's middle";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The mirror image shows the side of a card that faces the table top: under a computer's hand
// (its backs toward the viewer) the table turns bluish. The mirror's flip reverses the winding,
// so with the wrong front face that side would be culled and no image drawn.
TEST_F(TableGl, TheMirrorShowsTheSideFacingTheTable) {
    dealSkat();
    const int before = envParam.reflection;
    envParam.reflection = 99;
    const auto bluish = [](uint8_t mode) {
        frame(mode);
        int n = 0;
        for (int y = 200; y < 300; ++y)
            for (int x = 120; x < 700; ++x) {
                const Rgb p = pixel(x, y);
                n += p.b > p.r;  // the wood is red-brown
            }
        return n;
    };
    const int plain = bluish(0), mirrored = bluish(3);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_GT(mirrored, plain + 1000);
    envParam.reflection = before;
}

namespace {

// A window shape emulated in the 800 x 600 window: the viewport, the aspect and the shape flag
// the library would set for it.
struct Shape {
    const char* name;
    int w, h;
    int flag;  // 0 4:3, 1 16:9, 2 16:10, 4 free
};
const Shape kShapes[] = {
    {"4:3", 800, 600, 0}, {"16:10", 800, 500, 2}, {"16:9", 800, 450, 1}, {"1024x600", 800, 469, 4}};

void useShape(const Shape& s) {
    auto& g = glstate::gl();
    for (auto& f : g.AspectFlags) f = 0;
    g.AspectFlags[s.flag] = 1;
    g.ViewAspect = static_cast<double>(s.w) / s.h;
    glViewport(0, 0, s.w, s.h);
    glu::setprojection();
}

void restoreShape() { useShape(kShapes[0]); }

// Pixels of the viewport (window rows from the bottom) darker than `limit` in all channels.
int darkCount(const Shape& s, int limit, int step, int* total) {
    std::vector<uint8_t> px(static_cast<size_t>(s.w) * s.h * 4);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, s.w, s.h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    int dark = 0;
    *total = 0;
    for (int y = 0; y < s.h; y += step)
        for (int x = 0; x < s.w; x += step) {
            const uint8_t* p = &px[(static_cast<size_t>(y) * s.w + x) * 4];
            ++*total;
            dark += p[0] < limit && p[1] < limit && p[2] < limit;
        }
    // The four corner pixels always count.
    for (int cy : {0, s.h - 1})
        for (int cx : {0, s.w - 1}) {
            const uint8_t* p = &px[(static_cast<size_t>(cy) * s.w + cx) * 4];
            EXPECT_TRUE(p[0] < limit && p[1] < limit && p[2] < limit) << "corner " << cx << "," << cy;
        }
    return dark;
}

}  // namespace

// The darkening quad of the shadow pass darkens every pixel whose stencil is set: with the
// stencil set everywhere and grey 99, the whole view turns black in every window shape, for
// the table frame's quad and for the flat one.
TEST_F(TableGl, ShadowDarkeningCoversTheWholeViewInEveryShape) {
    dealSkat();
    envParam.gray = 99;
    for (const Shape& s : kShapes) {
        for (bool flat : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + (flat ? " flat" : ""));
            useShape(s);
            glClearColor(1, 1, 1, 1);
            glClearStencil(1);
            clearFrame();
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_NOTEQUAL, 0, 255);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            glDisable(GL_DEPTH_TEST);
            if (flat)
                glu::drawbackdropflat(2);
            else
                glu::drawbackdrop(2);
            glEnable(GL_DEPTH_TEST);
            glDisable(GL_STENCIL_TEST);
            glFinish();
            int total = 0;
            EXPECT_EQ(darkCount(s, 8, 4, &total), total);
        }
    }
    glClearStencil(0);
    glClearColor(0, 0, 0, 0);
    envParam.gray = 38;
    restoreShape();
}

// The menu backdrop is centred on the screen in every shape: with a picture of four coloured
// quadrants, the pixels just beside the screen's middle show the four colours in their places.
TEST_F(TableGl, MenuBackdropIsCentredInEveryShape) {
    emptyTable();
    GLuint quadrants = 0;
    glGenTextures(1, &quadrants);
    glBindTexture(GL_TEXTURE_2D, quadrants);
    // Rows bottom-up: blue, white below; red, green above.
    const uint8_t px[2 * 2 * 3] = {0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255, 0};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, px);
    const uint32_t saved = glu::tex.backdrop;
    glu::tex.backdrop = quadrants;  // a small GL name: once taken for a tile of the library image
    glu::startflyingcards();
    auto& g = glstate::gl();
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        useShape(s);
        g.ViewWidth = s.w;
        g.ViewHeight = s.h;
        glClearColor(0, 0, 0, 0);
        clearFrame();
        glu::drawframe(0);
        glFinish();
        struct Probe {
            int dx, dy;  // from the middle, window rows upwards
            int r, g, b;
        };
        // Beside the middle, clear of the flying cards that rise through it: the two halves meet
        // within 8 pixels of the middle column and 12 of the middle row.
        const Probe probes[] = {{-8, 100, 255, 0, 0}, {8, 100, 0, 255, 0},    {-100, 12, 255, 0, 0},
                                {100, 12, 0, 255, 0}, {-100, -12, 0, 0, 255}, {100, -12, 255, 255, 255}};
        for (const auto& p : probes) {
            uint8_t c[4] = {};
            glReadPixels(s.w / 2 + p.dx, s.h / 2 + p.dy, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, c);
            EXPECT_NEAR(c[0], p.r, 40) << p.dx << "," << p.dy;
            EXPECT_NEAR(c[1], p.g, 40) << p.dx << "," << p.dy;
            EXPECT_NEAR(c[2], p.b, 40) << p.dx << "," << p.dy;
        }
        if (s.flag == 1) screenshot("menu_scene_16x9.bmp");
    }
    g.ViewWidth = W;
    g.ViewHeight = H;
    glu::tex.backdrop = saved;
    glDeleteTextures(1, &quadrants);
    restoreShape();
}

TEST_F(TableGl, ScreenshotOfADealtTableAt16x9WithShadows) {
    dealSkat();
    useShape(kShapes[2]);
    frame(4);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    ASSERT_TRUE(screenshot("table_skat_16x9.bmp"));
    restoreShape();
}
