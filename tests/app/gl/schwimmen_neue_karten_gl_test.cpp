// Schwimmen's opening in the real program under Xvfb, started through the menus with two seats:
// the computer seat opens, and when it takes "Neue Karten" the talon's three go into its hand
// unseen while its own three go face up onto the table. The table is read at every frame of the
// opening: where each card lies or flies, and whether the table draws it there with its face up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/rummy_shedding/schwimmen.h"
#include "platform/rnd.h"
#include "table/glu.h"

namespace {

// Whether the table draws a card resting on stack s face up: the table, the discard pile and the
// holder beside the table (the talon, the pile it is renewed from and the copy 14 are not), the
// player's hand and a hand laid open.
bool offenGelegt(int s) {
    if (s >= 11) return s == 12 || s == 13 || s == 16;
    return s == 1 || glu::ishandopen(s);
}

// Where card c is shown face up this frame, "" where it is not: resting on such a stack, or
// flying from or to one (the flight turns it between the two).
std::string offenGezeigt(const karte& c) {
    for (int s = 1; s <= 20; ++s)
        for (int i = 1; i <= glu::spieler[s - 1].anz; ++i) {
            const TKartenSlot& k = glu::spieler[s - 1].at(i);
            if (!gleich(k.c, c)) continue;
            const bool fliegt = k.bewegung.active && k.bewegung.kind != 1;
            const int ziel = fliegt ? std::abs(k.bewegung.toStack) : s;
            if (offenGelegt(s) || offenGelegt(ziel))
                return "stack " + std::to_string(s) + (fliegt ? " flying to " + std::to_string(ziel) : "");
        }
    return "";
}

bool haelt(int stack, const std::vector<karte>& karten) {
    const TSpieler& s = glu::spieler[stack - 1];
    if (s.anz != static_cast<int>(karten.size())) return false;
    for (const karte& c : karten) {
        bool da = false;
        for (int i = 1; i <= s.anz; ++i) da = da || (gleich(s.at(i).c, c) && !s.at(i).bewegung.active);
        if (!da) return false;
    }
    return true;
}

std::vector<karte> karten(int stack, int von, int bis) {
    std::vector<karte> v;
    for (int i = von; i <= bis; ++i) v.push_back(glu::spieler[stack - 1].at(i).c);
    return v;
}

TEST(SchwimmenNeueKarten, TheComputerOpenersNewCardsAreNeverShownAndItsOwnLieOpenOnTheTable) {
    programm_gl::FesterZufall zufall(3);
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            const int seite = d.regeln[spiele::kSchwimmen];
            // through the menus as a player goes: the game's button, "Neues Spiel", two seats with
            // seat 2 dealing, "Spiel starten"; the deal of seed 3 has the computer seat take the
            // new cards
            app.CreateClickEvent(d.kartenspiele, d.spielKnoepfe[spiele::kSchwimmen]);
            programm_gl::laufen(app, 8);
            ASSERT_TRUE(tisch_klick::sichtbar(app, d.gameMenue)) << "no game menu";
            app.CreateClickEvent(d.gameMenue, d.gmNeu);
            programm_gl::laufen(app, 8);
            ASSERT_TRUE(tisch_klick::sichtbar(app, seite)) << "no rule page";
            app.SetTopIndex(seite, d.spielerzahlWahl[spiele::kSchwimmen], 1);
            const int geber = programm_gl::waehler(app, seite, "Zufall");
            ASSERT_NE(geber, 0) << "no chooser of the first dealer";
            app.SetTopIndex(seite, geber, 3);  // "Spieler 2"
            // The game shuffles as it starts, before its own seed takes hold: the deal comes from
            // this one.
            rnd::seed(programm_gl::saat);
            app.CreateClickEvent(seite, 2);
            ASSERT_EQ(glapp::spielAktiv, 1) << "the game did not start";
            ASSERT_EQ(::cg.ablauf.anzSpieler, 2);

            ASSERT_TRUE(programm_gl::laufenBis(
                app, [] { return ::cg.phase.nr == 3; }, 3000))
                << "the opener was never asked: " << tisch_klick::zustand();
            ASSERT_EQ(+::cg.aktSpieler, 2);
            ASSERT_EQ(::cg.stapelListen[2].computer, 1);
            const TSpieler& talon = glu::spieler[10];
            const std::vector<karte> alt = karten(2, 1, 3), neu = karten(11, talon.anz - 2, talon.anz);

            // Every frame until the player's first turn is up, or until a 31 ends the round at
            // once and the hands are about to be shown.
            std::vector<std::string> gezeigt;
            int bilder = 0;
            const auto eroeffnet = [&] {
                if (::cg.phase.nr == 5 || (::cg.phase.nr == 4 && ::cg.phase.schritt >= 30)) return true;
                return ::cg.phase.nr == 4 && ::cg.aktSpieler == 1 && glu::zugliste.anz == 0 &&
                       glu::fertigliste.anz == 0;
            };
            while (!eroeffnet()) {
                ASSERT_LT(++bilder, 1500) << "the opening never ended: " << tisch_klick::zustand();
                app.Mainloop(false);
                for (const karte& c : neu) {
                    const std::string wo = offenGezeigt(c);
                    if (!wo.empty())
                        gezeigt.push_back("frame " + std::to_string(bilder) + ": card " + std::to_string(c.t) +
                                          "/" + std::to_string(c.f) + " on " + wo);
                }
            }
            ASSERT_TRUE(haelt(2, neu)) << (haelt(12, neu) ? "the opener kept its cards: "
                                                           : "neither kept nor swapped: ")
                                       << tisch_klick::zustand();
            EXPECT_TRUE(gezeigt.empty()) << "the opener's new cards were shown face up: "
                                         << programm_gl::liste(gezeigt);
            // the opener's own three lie at rest on the table, which shows their faces
            EXPECT_TRUE(haelt(12, alt)) << tisch_klick::zustand();
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

}  // namespace
