// The announcement markers beside the table in the real program under Xvfb, reached by the
// human's own clicks: in Doppelkopf one numbered marker per level each side has announced, in
// Schafkopf the Kontra marker after the human doubles and the bidding icon of a seat that wants to
// play. With KS_SHOTS set to a folder the tables are written there as BMP files to look at, at
// 640 x 480 and 1280 x 720.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/panel.h"
#include "core/spiele.h"
#include "games/schafkopf_doppelkopf/doppelkopf.h"
#include "table/glu.h"

namespace fs = std::filesystem;

namespace {

// How many markers of the column show; `vorn` tells whether they are its first ones.
int gezeigt(glapp::Tglapp& app, int spiel, int spalte, bool& vorn) {
    const int p = central::ids.ipanel;
    std::vector<bool> an;
    for (int e : central::markenSpalte(spiel, spalte))
        an.push_back(app.validElement(p, e) && app.dlg(p).el(e).Visible);
    const int n = static_cast<int>(std::count(an.begin(), an.end(), true));
    vorn = true;
    for (size_t i = 0; i < an.size(); ++i) vorn = vorn && an[i] == (static_cast<int>(i) < n);
    return n;
}

int eigeneStufe() {
    return doppelkopf::istKontra(1) ? ::cg.doppelkopf.z.kontraStufe : ::cg.doppelkopf.z.reStufe;
}

// The markers really draw: the picture with them differs from the one without them in a patch
// the size of the icons they are. `stufe` is the side's level the markers follow: the game's step
// may refresh the panel in the frame of the picture, so the level goes to 0 for that frame.
void gezeichnet(glapp::Tglapp& app, int spiel, int spalte, int32_t& stufe) {
    const int anzahl = std::min<int>(stufe, 5);
    app.Freeze = 1;
    const image::Image mit = programm_gl::aufnahme(app, false);
    const int32_t alt = stufe;
    stufe = 0;
    central::ansageMarken(spiel, spalte, 0);
    const image::Image ohne = programm_gl::aufnahme(app, false);
    stufe = alt;
    central::ansageMarken(spiel, spalte, anzahl);
    app.Freeze = 0;
    // a 50-unit icon in a 600-unit panel column is some 40 pixels square in a 640-pixel window
    EXPECT_GT(programm_gl::unterschiede(mit, ohne), 200 * anzahl)
        << "the markers of column " << spalte << " do not show";
}

void aufnehmen(glapp::Tglapp& app, const std::string& name) {
    const char* ordner = std::getenv("KS_SHOTS");
    if (!ordner) return;
    for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1280, 720}}) {
        app.FormResize(w, h);
        programm_gl::laufen(app, 13);
        app.Freeze = 1;
        image::writeBmp(
            fs::path(ordner) / (name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".bmp"),
            programm_gl::aufnahme(app, false));
        app.Freeze = 0;
    }
    app.FormResize(640, 480);
}

// The human's next question of one of these kinds, every card at rest; 0 when the deal ended first,
// -1 when the human is asked something else. Which questions a deal brings can depend on the
// pace of the frames, so a question nobody here answers ends the wait once it has stood for 50
// frames (two seconds of the program's clock).
int naechsteFrage(glapp::Tglapp& app, std::vector<int> arten) {
    int art = 0;
    int andereBilder = 0;
    programm_gl::laufenBis(
        app,
        [&] {
            if (::cg.phase.nr == 5) return true;
            if (::cg.aktSpieler != 1 || ::cg.antwort.offen != 2 || glu::zugliste.anz != 0 ||
                glapp::aStatus != glapp::asEingabe) {
                andereBilder = 0;
                return false;
            }
            // the game's own kind of question: the dialog's kind adds what the hint topic needs
            for (int a : arten)
                if (::cg.phase.fluss3 == a) art = a;
            if (art != 0) return true;
            if (++andereBilder < 50) return false;
            art = -1;
            return true;
        },
        7500);
    return art;
}

// The deal is played out by the computer seats while the human's cards are clicked for it.
void neuerDeal(glapp::Tglapp& app, int spiel) {
    app.msgboxDrop();
    if (app.validDialog(dialoge::ids().spielliste)) app.InvsbDialog(dialoge::ids().spielliste);
    glapp::spielAktiv = 0;
    app.CreateClickEvent(dialoge::ids().regeln[spiel], 2);
    ASSERT_EQ(glapp::spielAktiv, 1);
}

// The human's bidding question ("Spielen" / "Weiter") in Schafkopf. The bidding does not always
// reach the human: a seat before it may hold a game nobody can outbid, and the deal goes to its
// play. Such a deal is dealt anew, up to seven times.
bool bisBietfrage(glapp::Tglapp& app) {
    for (int deal = 0; deal < 8; ++deal) {
        if (deal > 0) {
            programm_gl::saat = 60 + deal;
            neuerDeal(app, spiele::kSchafkopf);
            if (testing::Test::HasFatalFailure()) return false;
        }
        if (!tisch_klick::bisGefragt(app, tisch_klick::menschGefragt, 7500)) return false;
        if (::cg.entscheidung.art == 93) return true;
    }
    return false;
}

}  // namespace

TEST(AnsageMarken, DoppelkopfShowsOneNumberedMarkerPerLevelOfEachSide) {
    programm_gl::FesterZufall zufall(5);
    tisch_klick::gestartet(
        spiele::kDoppelkopf,
        [](glapp::Tglapp& app) {
            int gemacht = 0;
            for (int deal = 0; deal < 6 && gemacht < 2; ++deal) {
                SCOPED_TRACE(testing::Message() << "seed " << programm_gl::saat);
                if (deal > 0) {
                    programm_gl::saat = 20 + deal;
                    neuerDeal(app, spiele::kDoppelkopf);
                    if (testing::Test::HasFatalFailure()) return;
                }
                ASSERT_TRUE(tisch_klick::bisFrage(app, 66, 7500)) << tisch_klick::zustand();
                ASSERT_TRUE(tisch_klick::knopfKlicken(app, 66)) << "no button \"Gesund\"";
                // before the first card the announcement has its own question, during play it is a
                // button beside the cards; twice: the side's first level, then "Keine 90"
                gemacht = 0;
                while (gemacht < 2) {
                    const int art = naechsteFrage(app, {89, 47});
                    if (art <= 0 || !doppelkopf::ansageErlaubtSitz(1)) break;
                    const int vorher = eigeneStufe();
                    ASSERT_TRUE(tisch_klick::knopfKlicken(app, art == 89 ? 89 : 0)) << tisch_klick::zustand();
                    ASSERT_TRUE(programm_gl::laufenBis(
                        app, [vorher] { return eigeneStufe() > vorher; }, 3000))
                        << tisch_klick::zustand();
                    ++gemacht;
                }
            }
            ASSERT_EQ(gemacht, 2) << "the human never got to announce twice";
            // the human's markers show once the frame after the click has drawn
            const bool kontra = doppelkopf::istKontra(1);
            const int eigene = kontra ? 2 : 1, andere = kontra ? 1 : 2;
            ASSERT_TRUE(programm_gl::laufenBis(
                app,
                [&] {
                    bool vorn = false;
                    return gezeigt(app, spiele::kDoppelkopf, eigene, vorn) >= 2;
                },
                3000));
            const TDoppelkopfZustand& z = ::cg.doppelkopf.z;
            app.Freeze = 1;
            bool vorn = false;
            EXPECT_EQ(gezeigt(app, spiele::kDoppelkopf, 1, vorn), std::min<int>(z.reStufe, 5));
            EXPECT_TRUE(vorn) << "a Re marker shows above a hidden one";
            EXPECT_EQ(gezeigt(app, spiele::kDoppelkopf, 2, vorn), std::min<int>(z.kontraStufe, 5));
            EXPECT_TRUE(vorn) << "a Kontra marker shows above a hidden one";
            EXPECT_GE(kontra ? z.kontraStufe : z.reStufe, 2);
            // each marker shows its own level's number
            const int p = central::ids.ipanel;
            const std::vector<int> spalte = central::markenSpalte(spiele::kDoppelkopf, eigene);
            for (int k = 1; k <= 2; ++k)
                EXPECT_EQ(app.dlg(p).el(spalte[static_cast<size_t>(k - 1)]).Ti, panel::bilder.u[k])
                    << "marker " << k;
            app.Freeze = 0;
            TDoppelkopfZustand& zz = ::cg.doppelkopf.z;
            gezeichnet(app, spiele::kDoppelkopf, eigene, kontra ? zz.kontraStufe : zz.reStufe);
            if ((kontra ? zz.reStufe : zz.kontraStufe) > 0)
                gezeichnet(app, spiele::kDoppelkopf, andere, kontra ? zz.reStufe : zz.kontraStufe);
            aufnehmen(app, "doppelkopf_ansagen");
        },
        {"Re / Kontra", "Keine 90", "Keine 60"});
}

TEST(AnsageMarken, SchafkopfShowsTheKontraMarkerAfterTheHumanDoubles) {
    programm_gl::FesterZufall zufall(5);
    tisch_klick::gestartet(spiele::kSchafkopf,
                           [](glapp::Tglapp& app) {
                               bool gedoppelt = false;
                               for (int deal = 0; deal < 12 && !gedoppelt; ++deal) {
                                   SCOPED_TRACE(testing::Message() << "seed " << programm_gl::saat);
                                   if (deal > 0) {
                                       programm_gl::saat = 40 + deal;
                                       neuerDeal(app, spiele::kSchafkopf);
                                       if (testing::Test::HasFatalFailure()) return;
                                   }
                                   // the human passes and waits for a computer seat's game to double
                                   ASSERT_TRUE(bisBietfrage(app)) << tisch_klick::zustand();
                                   ASSERT_TRUE(tisch_klick::knopfKlicken(app, 37)) << "no button \"Weiter\"";
                                   if (naechsteFrage(app, {44, 47}) != 44) continue;
                                   ASSERT_TRUE(tisch_klick::knopfKlicken(app, 1)) << "no button \"Kontra\"";
                                   gedoppelt = true;
                               }
                               ASSERT_TRUE(gedoppelt) << "no deal let the human double";
                               ASSERT_TRUE(programm_gl::laufenBis(
                                   app,
                                   [&] {
                                       bool vorn = false;
                                       return gezeigt(app, spiele::kSchafkopf, 1, vorn) >= 1;
                                   },
                                   3000));
                               app.Freeze = 1;
                               bool vorn = false;
                               const int kontra = ::cg.schafkopf.z.kontra;
                               EXPECT_EQ(gezeigt(app, spiele::kSchafkopf, 1, vorn), kontra);
                               EXPECT_TRUE(vorn);
                               EXPECT_GE(kontra, 1);
                               app.Freeze = 0;
                               gezeichnet(app, spiele::kSchafkopf, 1, ::cg.schafkopf.z.kontra);
                               aufnehmen(app, "schafkopf_kontra");
                           },
                           {"Kontra", "Re"});
}

TEST(AnsageMarken, SchafkopfShowsTheBiddingIconOfTheHumanWhoWantsToPlay) {
    programm_gl::FesterZufall zufall(5);
    tisch_klick::gestartet(spiele::kSchafkopf, [](glapp::Tglapp& app) {
        ASSERT_TRUE(bisBietfrage(app)) << tisch_klick::zustand();
        ASSERT_TRUE(tisch_klick::knopfKlicken(app, 93)) << "no button \"Spielen\"";
        // still bidding until the human names the game
        ASSERT_GT(naechsteFrage(app, {97, 92}), 0) << tisch_klick::zustand();
        EXPECT_EQ(panel::sitz[1].icon, panel::bilder.u[0]);
        app.Freeze = 1;
        const image::Image mit = programm_gl::aufnahme(app, false);
        // the game's step may refresh the icon in the frame of the picture: it finds no picture
        const int32_t bild = panel::bilder.u[0];
        panel::bilder.u[0] = 0;
        panel::icon(1, 0);
        const image::Image ohne = programm_gl::aufnahme(app, false);
        panel::bilder.u[0] = bild;
        app.Freeze = 0;
        EXPECT_GT(programm_gl::unterschiede(mit, ohne), 200) << "the bidding icon does not show";
        aufnehmen(app, "schafkopf_bieten");
    });
}
