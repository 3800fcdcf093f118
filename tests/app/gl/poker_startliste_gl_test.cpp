// A new poker match of six seats in the real program under Xvfb: the player starts it and at once
// opens the game menu's "Spielliste", while the start money still flies from the bank. Every seat
// is on the sheet with its start money, none "Ausgeschieden", then and some frames later while
// chips still fly. With KS_SHOTS set to a folder the sheets are written there at 640 x 480 and
// 1280 x 720.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/casino/chipanim.h"
#include "games/casino/pokerchips.h"
#include "platform/text.h"
#include "platform/vk.h"

// Named: a batch of GL tests is compiled as one file.
namespace poker_startliste {

using tisch_klick::sichtbar;

// The cash cells of the money table, one a seat in the order the sheet lists them.
std::vector<std::string> kasse(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    const int zeilen = app.dlg(d.spielliste).el(d.slHaupt).LineCount;
    auto zelle = [&](int i) { return i <= zeilen ? app.GetLine(d.spielliste, d.slHaupt, i) : std::string(); };
    std::vector<std::string> v;
    // the header, an empty row, then four cells a seat until the closing empty row
    for (int i = 9; i + 3 <= zeilen && !zelle(i).empty(); i += 4) v.push_back(text::toUtf8(zelle(i + 3)));
    return v;
}

// Start money still on its way to some seat: queued or in the air.
bool startGeldUnterwegs() {
    for (int s = 1; s <= ::cg.ablauf.anzSpieler; ++s)
        if (pokerchips::seatChipTotal(s) < ::cg.poker.startGeld) return true;
    return false;
}

struct Fall {
    const char* form;
    int knopf;  // after No Limit's button in the main menu
};

class PokerStartliste : public testing::TestWithParam<Fall> {};

TEST_P(PokerStartliste, EverySeatShowsItsStartMoneyBeforeTheFirstHand) {
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            const programm_gl::FesterZufall zufall(72);
            tisch_klick::pokerStarten(app, d.spielKnoepfe[spiele::kPoker] + GetParam().knopf, 6);
            if (testing::Test::HasFatalFailure()) return;
            // the page's start cash of 500 chip units in euro chips of two cents a unit
            ASSERT_EQ(::cg.poker.startGeld, 500);
            ASSERT_EQ(::cg.poker.waehrung, 1) << "not euro chips";
            const std::vector<std::string> sechsMal(6, "!10,00 €");
            // At once, and again after the player went back to the table for a moment.
            for (const int frames : {2, 20}) {
                SCOPED_TRACE(frames);
                programm_gl::laufen(app, frames);
                ASSERT_TRUE(startGeldUnterwegs()) << "the start money had landed before the menu opened";
                app.KeyDown(vk::Escape);
                app.KeyUp(vk::Escape);
                ASSERT_TRUE(sichtbar(app, d.spielmenue)) << "Esc did not open the game menu";
                app.CreateClickEvent(d.spielmenue, d.smSpielliste);
                ASSERT_TRUE(sichtbar(app, d.spielliste)) << "no score sheet";
                EXPECT_EQ(kasse(app), sechsMal);
                programm_gl::laufen(app, 60);
                EXPECT_EQ(kasse(app), sechsMal) << "60 frames later";
                programm_gl::bilder(
                    app, "KS_SHOTS",
                    std::string("poker_startliste_") + GetParam().form + "_" + std::to_string(frames));
                app.CreateClickEvent(d.spielliste, d.slWeiter);  // "Zurück"
                app.CreateClickEvent(d.spielmenue, 2);
                ASSERT_FALSE(sichtbar(app, d.spielmenue));
            }
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

INSTANTIATE_TEST_SUITE_P(Formen, PokerStartliste, testing::Values(Fall{"PotLimit", 1}, Fall{"SplitLimit", 2}),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.form); });

}  // namespace poker_startliste
