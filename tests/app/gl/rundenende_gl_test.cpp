// The end of a Schwimmen round in the real program under Xvfb, played by clicking: the human
// knocks, the other seats have their last turns, and every seat's value stands in its bubble on
// the table before the result box opens; the box waits until those bubbles' time has run out, and
// the values stay drawn beside the open hands while the box is up.
#include <gtest/gtest.h>

#include <string>

#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/cg.h"
#include "core/panel.h"
#include "core/spiele.h"
#include "platform/ticks.h"
#include "table/glu.h"
#include "table/overlays.h"

namespace {

bool sichtbar(glapp::Tglapp& app, int d) { return app.validDialog(d) && app.dlg(d).Visible; }

bool endetAufPunkte(const std::string& t) {
    const std::string ende = " Punkte";
    return t.size() > ende.size() && t.compare(t.size() - ende.size(), ende.size(), ende) == 0;
}

// Every seat's bubble shows its value ("?27 Punkte") and the label pass drew it this frame.
bool werteGezeigt(int n) {
    for (int s = 1; s <= n; ++s) {
        const panel::Sitz& p = panel::sitz[s];
        if (!p.bubbleVisible || !endetAufPunkte(p.bubble) || glu::seatAreas[s].bubble.empty()) return false;
    }
    return true;
}

bool blaseOffen() {
    for (int s = 0; s <= 10; ++s)
        if (::cg.sprechblasen.zustand[s] != 0) return true;
    return false;
}

}  // namespace

TEST(RundenEnde, SchwimmenValuesStandBeforeTheResultBoxAndStayUnderIt) {
    tisch_klick::gestartet(spiele::kSchwimmen, [](glapp::Tglapp& app) {
        const int n = ::cg.ablauf.anzSpieler;
        ASSERT_GE(n, 2);
        // a deal that gives a seat 31 ends with "Knack" before the human is asked
        const auto klopfFrage = [] {
            return ::cg.aktSpieler == 1 && ::cg.antwort.offen == 2 && tisch_klick::knopf(71) != 0 &&
                   glu::zugliste.anz == 0 && glapp::aStatus == glapp::asEingabe;
        };
        ASSERT_TRUE(programm_gl::laufenBis(
            app, [&] { return klopfFrage() || ::cg.phase.schritt >= 30; }, 120000))
            << tisch_klick::zustand();
        if (klopfFrage()) {
            ASSERT_TRUE(tisch_klick::knopfKlicken(app, 71)) << "no \"Klopfen\" to click";
        }

        // The frames from the knock to the box, as the player sees them: the values must stand on
        // the table in a drawn frame before the box, and the box must wait for their time.
        int framesMitWerten = 0;
        bool boxVorWerten = false;
        bool boxBeiOffenerBlase = false;
        uint32_t blasenEnde = 0;
        const bool box = programm_gl::laufenBis(
            app,
            [&] {
                if (werteGezeigt(n) && !sichtbar(app, app.MsgDialog)) {
                    ++framesMitWerten;
                    const TBlasenSlot& b = ::cg.sprechblasen.slot[1];
                    blasenEnde = b.start + b.dauer;
                }
                if (!sichtbar(app, app.MsgDialog)) return false;
                boxVorWerten = framesMitWerten == 0;
                boxBeiOffenerBlase = blaseOffen();
                return true;
            },
            180000);
        ASSERT_TRUE(box) << "the round never reached its result box: " << tisch_klick::zustand();
        const uint32_t boxZeit = ticks::now();
        EXPECT_FALSE(boxVorWerten) << "the box opened before the values were drawn";
        EXPECT_GE(framesMitWerten, 1);
        EXPECT_FALSE(boxBeiOffenerBlase) << "the box opened while a bubble's time was still running";
        // the box came after the values' own time had run out (a later box only adds to it)
        EXPECT_GE(static_cast<int32_t>(boxZeit - blasenEnde), 0);

        // the values stay beside the open hands while the box is up
        programm_gl::laufen(app, 1000);
        ASSERT_TRUE(sichtbar(app, app.MsgDialog));
        for (int s = 1; s <= n; ++s) {
            SCOPED_TRACE(testing::Message() << "seat " << s);
            EXPECT_TRUE(panel::sitz[s].bubbleVisible);
            EXPECT_TRUE(endetAufPunkte(panel::sitz[s].bubble)) << panel::sitz[s].bubble;
            if (s != 1) {
                EXPECT_TRUE(glu::ishandopen(s));
                EXPECT_FALSE(glu::seatAreas[s].bubble.empty()) << "not drawn under the box";
            }
        }
    });
}
