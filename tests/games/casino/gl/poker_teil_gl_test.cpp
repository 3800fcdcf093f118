// A poker table with its chip stacks drawn in part while cards move: every frame equals the one
// drawn in full (a real GL context under Xvfb with Mesa's software renderer, read back).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/cg.h"
#include "games/casino/chipanim.h"
#include "games/casino/chipdraw.h"
#include "games/casino/pokerchips.h"
#include "table/gl/render_fixture.h"
#include "table/glu.h"
#include "table/hintergrund.h"
#include "table/kartenmesh.h"
#include "table/szenenbild.h"
#include "table/tischhooks.h"

using namespace rendertest;

namespace {

// Three poker seats dealt their cards (the Skat deal's, which poker draws without labels, so its
// frames may be drawn in part), each seat's chips in several stacks, the blinds' bets and the pot.
void pokerTisch() {
    dealSkat();
    cg.spielId = 8;
    cg.ablauf.anzSpieler = 3;
    pokerchips::leeren();
    chipanim::AnimationHandler.Clear();
    for (int s : {1, 2, 3, pokerchips::kBank, pokerchips::kPot}) pokerchips::initChipSeat(s, false);
    for (int s = 1; s <= 3; ++s)
        for (int typ = 0; typ < 5; ++typ) pokerchips::AddChipsToStack(s, typ, 4 + 3 * typ + s, -1);
    for (int typ = 0; typ < 3; ++typ) pokerchips::AddChipsToStack(pokerchips::kPot, typ, 6, -1);
    pokerchips::abgangEntfernen();
    glu::setuptablelayout(0);
    // the table's motion steps the chips' flights
    tischhooks::tab().chipSchritt = chipanim::tischSchritt;
    glu::chipDraw = chipdraw::DrawChips;
    szenenbild::chipStand = chipdraw::stand;
    szenenbild::chipRest = chipdraw::rest;
}

class PokerGl : public testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!openWindow(why)) GTEST_SKIP() << why;
        loadPictures();
        chipdraw::texturenLaden(std::filesystem::path(KS_SOURCE_DIR) / "data" / "bilder" / "1", false, 1);
    }
    void TearDown() override {
        glu::chipDraw = nullptr;
        szenenbild::chipStand = nullptr;
        szenenbild::chipRest = nullptr;
        chipdraw::kastenVoll = true;
        envParam.rund = 0;
    }
};

struct Motion {
    const char* what;
    std::function<void()> anstossen;
    int frames;
};
struct Case {
    int rund;  // the table's shape
    uint8_t mode;
    bool kastenVoll;
    bool gleich;  // every frame and its stencil equal those drawn in full
};

// Each case's motions drawn in full and in part, from the poker table: none drawn in full where
// drawn in part, most in part, the chips landed by the end, and the pictures and stencils of the
// frames the same where the case says so (and some other where it does not). The box only
// decides what a frame drawn in part leaves out, so a case that follows one of the same table and
// mode compares with the frames that one drew in full.
void imTeilWieGanz(const std::vector<Motion>& motions, const std::vector<Case>& cases) {
    // once through first: the first frames in a fresh context differ from later ones in a pixel
    bewegteFrames(0, motions[0].anstossen, 2, false, pokerTisch);
    std::vector<Bewegung> volle;
    const Case* vorige = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "table " << c.rund << " mode " << static_cast<int>(c.mode)
                                        << " full box " << c.kastenVoll);
        envParam.rund = c.rund;
        chipdraw::kastenVoll = c.kastenVoll;
        if (!vorige || vorige->rund != c.rund || vorige->mode != c.mode) volle.clear();
        vorige = &c;
        bool alleGleich = true;
        for (size_t i = 0; i < motions.size(); ++i) {
            const Motion& m = motions[i];
            SCOPED_TRACE(m.what);
            if (volle.size() == i) {
                volle.push_back(bewegteFrames(c.mode, m.anstossen, m.frames, false, pokerTisch));
                EXPECT_EQ(volle[i].teile, 0);
                EXPECT_GE(volle[i].ganz, m.frames / 2);
            }
            const Bewegung& voll = volle[i];
            const Bewegung teil = bewegteFrames(c.mode, m.anstossen, m.frames, true, pokerTisch);
            EXPECT_EQ(teil.ganz, 0);
            EXPECT_GE(teil.teile, m.frames / 2);
            EXPECT_EQ(chipanim::AnimationHandler.fluege(), 0);
            EXPECT_FALSE(voll.bilder.front() == voll.bilder.back());
            for (size_t f = 0; f < static_cast<size_t>(m.frames); ++f) {
                const bool bild = teil.bilder[f] == voll.bilder[f];
                const bool schablone = teil.schablonen[f] == voll.schablonen[f];
                if (c.gleich) {
                    EXPECT_TRUE(bild) << "frame " << f + 1;
                    EXPECT_TRUE(schablone) << "stencil of frame " << f + 1;
                }
                alleGleich = alleGleich && bild && schablone;
            }
        }
        EXPECT_EQ(alleGleich, c.gleich);
    }
}

// A frame drawn in part leaves out, in each of its rectangles, the card sides and chip stacks
// whose boxes miss it: the frames equal those drawn in full while cards fly over and beside the
// stacks, in each effect. A stack's box that held only its pieces as they lie, not their shadow
// volume or their mirror image, would leave a shadow or an image out where a rectangle cuts it:
// with the shadows or the mirror some frame then differs.
TEST_F(PokerGl, AFrameDrawnInPartLeavesOutOnlyWhatMissesItsRectangles) {
    const auto oben = [](int stapel) { return glu::spieler[stapel - 1].anz; };
    const std::vector<Motion> motions = {
        {"a talon card flying to a seat's hand over its chips",
         [oben] { ASSERT_TRUE(glu::movecard(11, oben(11), 2, oben(2) + 1, 0, 2, 0, 0, 0, 0)); }, 16},
        {"a talon card flying to the other seat's hand",
         [oben] { ASSERT_TRUE(glu::movecard(11, oben(11), 3, oben(3) + 1, 0, 2, 0, 0, 0, 0)); }, 16},
        {"a hand card played to the middle",
         [] { ASSERT_TRUE(glu::movecard(1, 3, 12, 1, 0, 2, 0, 0, 0, 0)); }, 14},
        {"a hand card raised and swaying", [] { glu::liftcard(glu::spieler[0].at(5).bewegung, 1, 1, 5); },
         10},
        // beside the seat's own stacks, under their shadows
        {"the hand's last card raised and swaying",
         [] { glu::liftcard(glu::spieler[0].at(10).bewegung, 1, 1, 10); }, 10},
    };
    imTeilWieGanz(motions, {
                               {0, 0, true, true},
                               {0, 2, true, true},
                               {0, 2, false, false},
                               {0, 3, true, true},
                               {0, 3, false, false},
                               {0, 4, true, true},
                           });
}

// Chips in flight are measured as pieces of their own, each stack's resting chips and each
// seat's money label as one: a frame in which chips fly, land or leave, and a label's sum
// changes, is drawn in part, and equals the frame drawn in full in every pixel and in the stencil
// its shadows leave, on tables of two shapes and in each effect. A flying chip's box that held
// only the chip as it flies, not its shadow volume or its mirror image, would leave a shadow or
// an image out where a rectangle cuts it: with the shadows and the mirror some frame then differs.
TEST_F(PokerGl, FramesInWhichChipsFlyAreDrawnInPartWithThePictureDrawnInFull) {
    using namespace pokerchips;
    const auto fliegen = [] {
        chipanim::animationStep();
        ASSERT_GT(chipanim::AnimationHandler.fluege(), 0);
    };
    const std::vector<Motion> motions = {
        {"a bet flying from the human's stack to the pot",
         [fliegen] {
             ASSERT_TRUE(chipanim::queueChipMove(1, kPot, chipValue(2), true, 0, 0));
             fliegen();
         },
         14},
        {"the pot's chips flying to a seat at once",
         [fliegen] {
             for (int typ = 0; typ < 3; ++typ)
                 for (int k = 0; k < 6; ++k)
                     ASSERT_TRUE(chipanim::queueChipMove(kPot, 2, chipValue(typ), true, 0, 0));
             fliegen();
         },
         14},
        // a move to the bank fades the chip out at its seat and in at the bank, blended
        {"a seat's chip fading over to the bank",
         [fliegen] {
             ASSERT_TRUE(chipanim::queueChipMove(3, kBank, chipValue(1), true, 0, 0));
             fliegen();
         },
         20},
    };
    imTeilWieGanz(motions, {
                               {0, 0, true, true},
                               {0, 2, true, true},
                               {0, 3, true, true},
                               {0, 4, true, true},
                               {0, 4, false, false},
                               {1, 0, true, true},
                               {1, 4, true, true},
                               {2, 4, true, true},
                           });
}

// The chip stacks' shadow volumes, which the table top hides under it, end just under the top:
// the picture and the stencil are those of volumes run below the table's edge, with the shadows
// alone and with the mirror, and the renderer shades fewer fragments.
TEST_F(PokerGl, ChipShadowsTheTopHidesEndUnderItWithThePictureOfFullOnes) {
    frame(0);
    for (const uint8_t mode : {uint8_t{2}, uint8_t{4}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        pokerTisch();
        const AusAn s = ausUndAn(glu::hiddenUnderTopShort, mode);
        EXPECT_TRUE(s.an.pixels == s.aus.pixels);
        EXPECT_TRUE(s.an.stencil == s.aus.stencil);
        if (s.aus.count >= 0) {
            EXPECT_LT(s.an.count, s.aus.count);
        }
    }
}

}  // namespace
