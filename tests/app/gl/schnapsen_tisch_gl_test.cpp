// Schnapsen in the real program under Xvfb, played by the human's answers: the two cards of a
// trick lie side by side and straight, and the computer's announced pair lies face up before its
// card is played and is hidden once it is. With KS_SHOTS set to a folder the trick and the open
// pair are written there at 640 x 480 and 1280 x 720.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/skat_jass_schnapsen/schnapsen.h"
#include "platform/rnd.h"
#include "table/glu.h"

namespace fs = std::filesystem;

namespace {

TSpieler& st(int stack) { return glu::spieler[stack - 1]; }

void aufnehmen(glapp::Tglapp& app, const std::string& name) {
    const char* ordner = std::getenv("KS_SHOTS");
    if (!ordner) return;
    for (const auto& f : {std::pair{1280, 720}, std::pair{640, 480}}) {
        app.FormResize(f.first, f.second);
        const image::Image shot = programm_gl::aufnahme(app, false);
        image::writeBmp(fs::path(ordner) /
                            (name + "_" + std::to_string(f.first) + "x" + std::to_string(f.second) + ".bmp"),
                        shot);
    }
}

// The human plays the first card it may play.
void menschSpielt() {
    if (::cg.aktSpieler != 1 || ::cg.antwort.offen != 2) return;
    for (int i = 1; i <= st(1).anz; ++i)
        if (schnapsen::spielbar(st(1).at(i))) {
            central::antwort(::cg, central::kKarte, 0, i);
            return;
        }
}

int offeneKarten() {
    int n = 0;
    for (int i = 1; i <= st(2).anz; ++i) n += schnapsen::paarKarteOffen(2, i) ? 1 : 0;
    return n;
}

TEST(SchnapsenTisch, TrickCardsSideBySideAndTheComputersPairOpenUntilItsCardIsPlayed) {
    std::string warum;
    int stiche = 0, paare = 0;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            programm_gl::FesterZufall zufall(3);
            // deals until the computer has announced a pair
            for (int deal = 0; deal < 12 && paare == 0; ++deal, ++programm_gl::saat) {
                SCOPED_TRACE(testing::Message() << "seed " << programm_gl::saat);
                // The game shuffles as it starts, before its own seed takes hold: the deal comes
                // from this one.
                rnd::seed(programm_gl::saat);
                app.CreateClickEvent(d.regeln[spiele::kSchnapsen], 2);
                ASSERT_EQ(glapp::spielAktiv, 1);
                app.InvsbDialog(d.kartenspiele);
                app.InvsbDialog(d.gameMenue);
                int angesagt = ::cg.schnapsen.angesagt.at(2);
                const bool fertig = programm_gl::laufenBis(
                    app,
                    [&] {
                        menschSpielt();
                        if (::cg.phase.nr == 5 || ::cg.schnapsen.dealAus) return true;
                        const bool ruhe = glu::zugliste.anz == 0 && ::cg.bewegungWarten.aktiv == 0;
                        if (st(12).anz == 2 && ruhe) {
                            const TKartenSlot &a = st(12).at(1), &b = st(12).at(2);
                            EXPECT_GE(b.x - a.x, 80.0f) << "the trick's cards cover each other";
                            EXPECT_EQ(a.a3, 0.0f);
                            EXPECT_EQ(b.a3, 0.0f);
                            if (stiche++ == 0) aufnehmen(app, "schnapsen_stich");
                        }
                        if (::cg.schnapsen.angesagt.at(2) == angesagt) return false;
                        angesagt = ::cg.schnapsen.angesagt.at(2);
                        if (::cg.schnapsen.dealAus) return true;  // 66 by the announcement
                        // The pair is open and its card still in the hand for the game's next
                        // steps, until the card lands on the trick.
                        EXPECT_EQ(offeneKarten(), 2);
                        const int stich = st(12).anz;
                        if (paare++ == 0) aufnehmen(app, "schnapsen_paar");
                        int schritte = 0;
                        const int schrittVorher = ::cg.phase.schritt;  // rises as a card is played
                        programm_gl::laufenBis(
                            app,
                            [&] {
                                if (::cg.phase.schritt != schrittVorher) return true;
                                EXPECT_EQ(offeneKarten(), 2)
                                    << "the pair was hidden before its card was played";
                                EXPECT_EQ(st(12).anz, stich);
                                ++schritte;
                                return false;
                            },
                            1500);
                        EXPECT_GE(schritte, 2);
                        EXPECT_EQ(offeneKarten(), 0) << "the pair stays open after its card was played";
                        return false;
                    },
                    1500);
                ASSERT_TRUE(fertig) << "the deal never ended: phase " << +::cg.phase.nr << " seat "
                                    << +::cg.aktSpieler << " offen " << +::cg.antwort.offen << " warten "
                                    << +::cg.antwort.warten << " frage " << +::cg.entscheidung.inBenutzung
                                    << " moves " << glu::zugliste.anz << " wait "
                                    << +::cg.bewegungWarten.aktiv << " trick " << st(12).anz << " hand "
                                    << st(1).anz;
                app.msgboxDrop();
                if (app.validDialog(d.spielliste)) app.InvsbDialog(d.spielliste);
                glapp::spielAktiv = 0;
            }
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_GT(stiche, 0);
    EXPECT_GT(paare, 0) << "the computer never announced a pair";
}

}  // namespace
