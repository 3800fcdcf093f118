// No Limit Poker saved at once and loaded again in the real program under Xvfb, every step the
// player's click or key sent through the X server: "No Limit Poker", "Neues Spiel", "Spiel
// starten", at once Esc, "Speichern" as "nl0", "Spiel beenden", "Spiel laden", "nl0". The bank
// still holds the three markers when the game is saved; after the load it holds them again, each
// with its kind, and the first hand lays the small blind, the dealer button and the big blind at
// their seats. With KS_BILDER_MARKEN set to a folder the table is left there at 640 x 480 and
// 1280 x 720 as the markers land at the seats.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/gl/xeingabe.h"
#include "app/glapp.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/casino/chipanim.h"
#include "games/casino/marken_lage.h"
#include "games/casino/pokerchips.h"
#include "gui/bildschirm.h"

// Named: a batch of GL tests is compiled as one file.
namespace poker_marken_laden {

constexpr int kFrames = 6000;

using marken_lage::Marken;
using marken_lage::marken;

bool chipsRuhen() {
    return chipanim::AnimationHandler.fluege() == 0 && chipanim::AnimationHandler.anfragen() == 0;
}

// The tester's path, with the seat count the page shows (0) or `sitze` chosen with the arrow of
// its "Spielerzahl" first.
void nachLaden(int sitze) {
    // a display of its own: the pointer the clicks move is the display's one
    bildschirm::Xvfb x(1280, 1024);
    if (!x.bereit()) GTEST_SKIP() << x.warum;
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [sitze](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            const programm_gl::FesterZufall zufall(72);
            const auto oben = [&](int dialog) {
                return programm_gl::laufenBis(
                    app, [&] { return app.CurrentDialog == dialog && app.dlg(dialog).Fade.State == 0; },
                    kFrames);
            };
            const Marken bank = {{{pokerchips::kBank}, {pokerchips::kBank}, {pokerchips::kBank}}};
            const int seite = d.regeln[spiele::kPoker];

            ASSERT_TRUE(xeingabe::klicken(app, d.kartenspiele, d.spielKnoepfe[spiele::kPoker], true));
            ASSERT_TRUE(xeingabe::klicken(app, d.gameMenue, d.gmNeu, true));
            ASSERT_TRUE(oben(seite)) << "no rule page";
            if (sitze > 0) {
                // the chooser's lines "2 Spieler" .. "6 Spieler" count from 1
                const int gewollt = sitze - 1;
                const pvl::TPVLElement& w = app.dlg(seite).el(d.spielerzahlWahl[spiele::kPoker]);
                for (int k = 0; k < 5 && w.TopIndex != gewollt; ++k) {
                    const int vorher = w.TopIndex;
                    ASSERT_TRUE(
                        xeingabe::klicken(app, seite, w.TopIndex < gewollt ? w.child(2) : w.child(1)));
                    ASSERT_TRUE(programm_gl::laufenBis(
                        app, [&] { return w.TopIndex != vorher; }, kFrames))
                        << "the arrow did not move the seat count";
                }
                ASSERT_EQ(w.TopIndex, gewollt);
            }
            ASSERT_TRUE(xeingabe::klicken(app, seite, 2, true));
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [] { return glapp::spielAktiv == 1; }, kFrames))
                << "the game did not start";
            ASSERT_EQ(::cg.spielId, spiele::kPoker);
            ASSERT_EQ(::cg.poker.potLimit + ::cg.poker.splitLimit, 0) << "not No Limit";
            const int n = ::cg.ablauf.anzSpieler;
            if (sitze > 0) {
                ASSERT_EQ(n, sitze);
            }

            // At once: Esc opens the game's menu while the markers are still with the bank.
            ASSERT_TRUE(xeingabe::fokus()) << "the window did not get the keyboard";
            ASSERT_TRUE(xeingabe::taste("Escape", true) && xeingabe::taste("Escape", false));
            ASSERT_TRUE(oben(d.spielmenue)) << "Esc opened no game menu";
            ASSERT_EQ(marken(), bank) << "the markers had left the bank before the save";
            ASSERT_EQ(::cg.poker.pot, 0);
            ASSERT_TRUE(xeingabe::klicken(app, d.spielmenue, d.smSpeichern, true));
            ASSERT_TRUE(oben(d.speichern)) << "\"Speichern\" opened no dialog";
            app.SetCaption(d.speichern, d.speichernName, "nl0");
            {
                xeingabe::ModaleBox box(app, kFrames);
                ASSERT_TRUE(xeingabe::klicken(app, d.speichern, d.speichernOk, true));
                ASSERT_TRUE(box.beantwortet()) << "the save never confirmed itself";
                EXPECT_EQ(box.text, "Spielstand \"nl0\" wurde gespeichert.");
            }

            // "Spiel beenden", then "Spiel laden" and "nl0" from the list.
            ASSERT_TRUE(xeingabe::klicken(app, d.speichern, 2, true));  // "Zurück"
            ASSERT_TRUE(xeingabe::klicken(app, d.spielmenue, d.smBeenden, true));
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [] { return glapp::spielAktiv == 0; }, kFrames));
            ASSERT_TRUE(xeingabe::klicken(app, d.gameMenue, d.gmLaden, true));
            ASSERT_TRUE(oben(d.laden)) << "\"Spiel laden\" opened no dialog";
            int zeile = 0;
            for (int z = 1; z <= app.dlg(d.laden).el(d.ladenListe).LineCount; ++z)
                if (app.GetLine(d.laden, d.ladenListe, z) == "nl0") zeile = z;
            ASSERT_NE(zeile, 0) << "the save is not in the list";
            ASSERT_TRUE(xeingabe::zeileKlicken(app, d.laden, d.ladenListe, zeile));
            ASSERT_TRUE(xeingabe::klicken(app, d.laden, d.ladenOk, true));
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [] { return glapp::spielAktiv == 1; }, kFrames))
                << "the save did not load";
            EXPECT_EQ(::cg.ablauf.anzSpieler, n);
            EXPECT_EQ(marken(), bank) << "the bank's markers after the load";

            // The first hand of a match after the start: the small blind is seat 1, the big blind
            // seat 2, the button the seat before the small blind, the last one (with two seats the
            // big blind's). The pictures are taken as the markers have landed: once the hole cards
            // are dealt, the computer seats' cards stand in front of their markers.
            const Marken erwartet = {{{1}, {n}, {2}}};
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [&] { return marken() == erwartet || ::cg.antwort.offen == 2; }, kFrames))
                << tisch_klick::zustand();
            EXPECT_EQ(marken(), erwartet) << "the markers as they have landed";
            programm_gl::bilder(app, "KS_BILDER_MARKEN", "poker_marken_nach_laden_" + std::to_string(n));
            ASSERT_TRUE(tisch_klick::bisGefragt(
                app, [] { return ::cg.antwort.offen == 2 && chipsRuhen(); }, kFrames))
                << tisch_klick::zustand();
            EXPECT_EQ(marken(), erwartet) << "the markers at the first question";
            EXPECT_EQ(::cg.poker.sbSitz, 1);
            EXPECT_EQ(::cg.poker.dealer, n);
            EXPECT_EQ(::cg.poker.bbSitz, 2);
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

TEST(PokerMarkenLaden, AfterALoadEachMarkerShowsWhatItIs) { nachLaden(0); }

// Four seats: each marker at a seat of its own, all three in sight.
TEST(PokerMarkenLaden, AfterALoadEachOfFourSeatsMarkersShowsWhatItIs) { nachLaden(4); }

}  // namespace poker_marken_laden
