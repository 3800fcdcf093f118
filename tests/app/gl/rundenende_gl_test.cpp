// The end of a round in the real program under Xvfb, played by clicking. Schwimmen: the human
// knocks, the other seats have their last turns. Mau Mau: the human plays a card that fits, else
// draws, until a seat has gone out. Then every seat's closing words ("27 Punkte", "Gewinner")
// stand in its bubble on the table before the result box opens, and the box waits until those
// bubbles' time has run out; in Schwimmen the values stay drawn beside the open hands under it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/cg.h"
#include "core/panel.h"
#include "core/spiele.h"
#include "games/rummy_shedding/maumau.h"
#include "platform/text.h"
#include "platform/ticks.h"
#include "table/glu.h"
#include "table/overlays.h"

namespace {

bool endetAufPunkte(const std::string& t) {
    const std::string ende = " Punkte";
    return t.size() > ende.size() && t.compare(t.size() - ende.size(), ende.size(), ende) == 0;
}

// The seat's bubble shows its closing words and the label pass drew it this frame.
bool schlusswort(int s) {
    const panel::Sitz& p = panel::sitz[s];
    if (!p.bubbleVisible || glu::seatAreas[s].bubble.empty()) return false;
    return endetAufPunkte(p.bubble) || (::cg.spielId == spiele::kMauMau && p.bubble == "?Gewinner");
}

bool alleSchlussworte(int n) {
    for (int s = 1; s <= n; ++s)
        if (!schlusswort(s)) return false;
    return true;
}

bool blaseOffen() {
    for (int s = 0; s <= 10; ++s)
        if (::cg.sprechblasen.zustand[s] != 0) return true;
    return false;
}

// Schwimmen: "Klopfen" at the human's first turn, "Schieben" when another seat has knocked first.
void schwimmenZug(glapp::Tglapp& app) {
    ASSERT_TRUE(tisch_klick::knopfKlicken(app, 71) || tisch_klick::knopfKlicken(app, 72))
        << "neither \"Klopfen\" nor \"Schieben\" to click";
}

// Mau Mau: a wished suit, a card that fits, "Weiter" after drawing, or a card from the talon.
void maumauZug(glapp::Tglapp& app) {
    const int art = ::cg.entscheidung.art;
    if (art == 33) {
        for (int farbe = 1; farbe <= 4; ++farbe)
            if (tisch_klick::knopfKlicken(app, farbe)) return;
        FAIL() << "no suit to wish";
    }
    const TSpieler& hand = glu::spieler[0];
    for (int i = 1; i <= hand.anz; ++i)
        if (::cg.entscheidung.kartenSpiel && maumau::spielbar(hand.at(i))) {
            ASSERT_TRUE(tisch_klick::karteKlicken(app, i)) << "card " << i << " could not be clicked";
            return;
        }
    for (int code : {37, 31, 32})
        if (tisch_klick::knopfKlicken(app, code)) return;
    ASSERT_TRUE(tisch_klick::stapelKlicken(app, 11)) << "the talon could not be clicked";
}

// What a taken click changes: the question, the seat asked, or the cards in a hand or on a pile.
// On a slow machine a drawn card may land and the next question come within the frames after the
// click, so the human being asked again says nothing about the click.
std::vector<int> stand() {
    std::vector<int> s{::cg.entscheidung.art, ::cg.aktSpieler};
    for (const TSpieler& st : glu::spieler) s.push_back(st.anz);
    return s;
}

struct Fall {
    int spiel;
    const char* name;
    void (*zug)(glapp::Tglapp&);
    bool bleibenUnterDerBox;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class RundenEnde : public testing::TestWithParam<Fall> {};

TEST_P(RundenEnde, ClosingWordsStandBeforeTheResultBox) {
    const Fall f = GetParam();
    tisch_klick::gestartet(f.spiel, [&f](glapp::Tglapp& app) {
        const int n = ::cg.ablauf.anzSpieler;
        ASSERT_GE(n, 2);

        // The frames up to the box, as the player sees them: the closing words must stand on the
        // table in a drawn frame before the box, and the box must wait for their time.
        int framesMitWorten = 0, zuege = 0;
        bool boxBeiOffenerBlase = false;
        uint32_t blasenEnde = 0;
        const auto ende = [&] {
            if (alleSchlussworte(n) && !tisch_klick::sichtbar(app, app.MsgDialog)) {
                ++framesMitWorten;
                const TBlasenSlot b = ::cg.sprechblasen.slot[1];
                blasenEnde = b.start + b.dauer;
            }
            if (!tisch_klick::sichtbar(app, app.MsgDialog)) return false;
            boxBeiOffenerBlase = blaseOffen();
            return true;
        };
        while (true) {
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [&] { return ende() || tisch_klick::menschGefragt(); }, 4500))
                << tisch_klick::zustand();
            if (tisch_klick::sichtbar(app, app.MsgDialog)) break;
            ASSERT_LT(++zuege, 200) << "the round does not end: " << tisch_klick::zustand();
            const std::vector<int> vorher = stand();
            f.zug(app);
            if (testing::Test::HasFatalFailure()) return;
            // the click is taken before the next question is looked for
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [&] { return ende() || !tisch_klick::menschGefragt() || stand() != vorher; }, 3000))
                << "the click was not taken: " << tisch_klick::zustand();
        }
        const uint32_t boxZeit = ticks::now();
        EXPECT_GE(framesMitWorten, 1) << "the box opened before the closing words were drawn";
        EXPECT_FALSE(boxBeiOffenerBlase) << "the box opened while a bubble's time was still running";
        // the box came after the words' own time had run out (a later box only adds to it)
        EXPECT_GE(static_cast<int32_t>(boxZeit - blasenEnde), 0);

        if (!f.bleibenUnterDerBox) return;
        programm_gl::laufen(app, 25);
        ASSERT_TRUE(tisch_klick::sichtbar(app, app.MsgDialog));
        for (int s = 1; s <= n; ++s) {
            SCOPED_TRACE(testing::Message() << "seat " << s);
            EXPECT_TRUE(panel::sitz[s].bubbleVisible);
            EXPECT_TRUE(endetAufPunkte(panel::sitz[s].bubble)) << text::toUtf8(panel::sitz[s].bubble);
            if (s != 1) {
                EXPECT_TRUE(glu::ishandopen(s));
                EXPECT_FALSE(glu::seatAreas[s].bubble.empty()) << "not drawn under the box";
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Spiele, RundenEnde,
                         testing::Values(Fall{spiele::kSchwimmen, "Schwimmen", schwimmenZug, true},
                                         Fall{spiele::kMauMau, "MauMau", maumauZug, false}),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
