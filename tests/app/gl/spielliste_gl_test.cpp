// The score sheet in the real program under Xvfb, opened as the player opens it (the menu icon,
// then "Spielliste"), after rounds with the longest round lines and money labels the games
// write: at 640 x 480 and 1280 x 720 no cell of either table is drawn cut short. With KS_SHOTS
// set to a folder the frames are written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "core/cg.h"
#include "core/highscore.h"
#include "core/spiele.h"
#include "core/spielliste.h"
#include "gui/glpaint.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

struct Spiel {
    int id;
    std::vector<const char*> zeilen;  // round lines, UTF-8; "%" stands for seat 2's name
};

// The cells of the score sheet drawn cut short over a few frames, as "element/line: text".
std::vector<std::string> geschnitten(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    std::vector<std::string> out;
    for (int n = 0; n < 20; ++n) {
        app.Mainloop(true);
        for (int i = 0; i < glpaint::gridCuts.n; ++i) {
            const glpaint::GridCut& c = glpaint::gridCuts.c[i];
            if (c.dialog != d.spielliste) continue;
            const std::string s = std::to_string(c.element) + "/" + std::to_string(c.n) + ": " +
                                  app.GetLine(c.dialog, c.element, c.n);
            if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
        }
    }
    return out;
}

class Spielliste : public testing::TestWithParam<Spiel> {};

TEST_P(Spielliste, LongestRoundLinesAndMoneyLabelsAreDrawnWhole) {
    const Spiel sp = GetParam();
    std::string warum;
    bool gespielt = false;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            // The trick games ask through the decision record, the others through the answer record.
            app.CreateClickEvent(dialoge::ids().regeln[sp.id], 2);
            ASSERT_TRUE(glapp::spielAktiv == 1 && programm_gl::laufenBis(
                                                      app,
                                                      [] {
                                                          return ::cg.entscheidung.inBenutzung != 0 ||
                                                                 (::cg.aktSpieler == 1 &&
                                                                  ::cg.antwort.offen == 2);
                                                      },
                                                      3000))
                << "the deal never reached the human";
            gespielt = true;
            // money labels: Skat's longest divisor, Schafkopf at a two-digit rate
            ::cg.skat.optionen.umGeld = 1;
            ::cg.skat.optionen.geldProPunkt = 1;
            ::cg.schafkopf.optionen.centProPunkt = 50;
            const int n = ::cg.ablauf.anzSpieler;
            const std::string name2 = highscore::spielerName(::cg, 2, false);
            int runde = 0;
            for (const char* z : sp.zeilen) {
                std::string zeile = text::w(z);
                if (const size_t p = zeile.find('%'); p != std::string::npos) zeile.replace(p, 1, name2);
                TGameResult r;
                for (int s = 1; s <= n; ++s) r.at(s) = (s == 2 ? 3 : -1) * (1000 + 37 * ++runde);
                r.text1 = zeile;
                spielliste::eintragen(::cg.spielliste, r, sp.id, n);
            }
            const dialoge::Ids& d = dialoge::ids();
            app.CreateClickEvent(d.iconLayer, d.iconMenue);
            app.CreateClickEvent(d.spielmenue, d.smSpielliste);
            ASSERT_TRUE(programm_gl::laufenBis(
                app,
                [&] { return app.CurrentDialog == d.spielliste && app.dlg(d.spielliste).Fade.Alpha >= 1; },
                3000))
                << "the score sheet never came up";
            const struct { int w, h; } fenster[] = {{640, 480}, {1280, 720}};
            for (const auto& f : fenster) {
                SCOPED_TRACE(testing::Message() << f.w << "x" << f.h);
                app.FormResize(f.w, f.h);
                programm_gl::laufen(app, 13);  // the sheet laid out for the new shape
                const std::vector<std::string> cut = geschnitten(app);
                for (const std::string& c : cut) ADD_FAILURE() << "cut short: " << c;
                if (const char* ordner = std::getenv("KS_SHOTS"))
                    image::writeBmp(
                        fs::path(ordner) / ("spielliste" + std::to_string(sp.id) + "_" + std::to_string(f.w) +
                                            "x" + std::to_string(f.h) + ".bmp"),
                        programm_gl::aufnahme(app, false));
            }
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_TRUE(gespielt);
}

// The longest lines each game writes for a round (its settlement chains at their fullest).
INSTANTIATE_TEST_SUITE_P(
    Spiele, Spielliste,
    testing::Values(
        Spiel{spiele::kDoppelkopf,
              {"Gewonnen 1 - Gegen die Alten 2 - Keine 90 gespielt 3 - Re gesagt 5 - Keine 90 gesagt 6 - "
               "Kontra gesagt 8 - Keine 60 gesagt 10 - Fuchs 11 - Fuchs (-) 12 - Doppelkopf 2x 14 - "
               "Karlchen 15",
               "Unentschieden 0"}},
        Spiel{spiele::kSchafkopf,
              {"Farbwenz (gewonnen) 50 - Schwarz 70 - Laufende 78 - Tout 156 - Kontra 312 - Re 624",
               "Kein Spiel"}},
        Spiel{spiele::kSkat, {"Schieberamsch 120", "Null Hand Offen 59", "Grand 264 Rekontra", "Überreizt"}},
        Spiel{spiele::kRomme, {"% gewinnt mit Rommé Hand (Punkte zählen doppelt).", "% gewinnt."}},
        Spiel{spiele::kMauMau, {"% gewinnt"}}),
    [](const testing::TestParamInfo<Spiel>& i) { return "Spiel" + std::to_string(i.param.id); });

}  // namespace
