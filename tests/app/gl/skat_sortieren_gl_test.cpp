// The Skat sort icons beside the hand in the real program under Xvfb: while the human bids, each
// icon (the four suits as trump, "G" Grand, "N" Null) lays the human's hand out in that game's
// order.
#include <gtest/gtest.h>

#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "table/glu.h"

namespace {

// Value codes 1..8: Sieben, Acht, Neun, Bube, Dame, König, Zehn, Ass.
constexpr int kBube = 4;

// A card's place in the hand for a sort icon, smaller to the front, from the rules: Buben first
// (Kreuz, Pik, Herz, Karo) except in Null; in a suit game that suit's cards next; then the other
// suits Kreuz, Pik, Herz, Karo; inside a suit As, Zehn, König, Dame, Neun, Acht, Sieben, and in
// Null As, König, Dame, Bube, Zehn, Neun, Acht, Sieben.
int platz(int sortierung, const karte& k) {
    static const int farbspiel[9] = {0, 7, 6, 5, -1, 4, 3, 2, 1};  // by value code, 1 = As
    static const int null[9] = {0, 8, 7, 6, 4, 3, 2, 5, 1};
    if (sortierung == 6) return k.f * 10 + null[k.t];
    if (k.t == kBube) return k.f;
    const bool trumpf = sortierung <= 4 && k.f == sortierung;
    return (trumpf ? 10 : 20 + k.f * 10) + farbspiel[k.t];
}

std::string reihe(const TSpieler& s) {
    std::string r;
    for (int i = 1; i <= s.anz; ++i)
        r += std::to_string(s.at(i).c.t) + "/" + std::to_string(s.at(i).c.f) + " ";
    return r;
}

TEST(SkatSortieren, EachSortIconLaysTheHumansHandOutInItsGamesOrder) {
    programm_gl::imSpiel(spiele::kSkat, [](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        programm_gl::laufen(app, 5);
        ASSERT_TRUE(app.dlg(d.sortSkat).Visible) << "the sort icons are not shown while the human bids";
        // Null last but once more Kreuz after it: every order is reached from another one
        for (int sortierung : {6, 5, 1, 2, 3, 4, 6, 1}) {
            SCOPED_TRACE(sortierung);
            app.CreateClickEvent(d.sortSkat, d.sortSkatKnopf[sortierung - 1]);
            programm_gl::laufen(app, 3);
            const TSpieler& s = glu::spieler[0];
            ASSERT_EQ(s.anz, 10);
            for (int i = 1; i < s.anz; ++i)
                EXPECT_LT(platz(sortierung, s.at(i).c), platz(sortierung, s.at(i + 1).c))
                    << "slot " << i << " of " << reihe(s);
        }
    });
}

// The human wins the bidding and takes the Skat: questions up to laying away are answered by
// bidding, holding and taking the Skat, as a player does by clicking.
bool bisZumDruecken(glapp::Tglapp& app) {
    for (int frage = 0; frage < 60; ++frage) {
        if (!tisch_klick::bisGefragt(app, tisch_klick::menschGefragt)) return false;
        const int art = ::cg.entscheidung.art;
        if (art == 54) return true;
        const int code = art == 48 ? 41 : art == 49 ? 42 : (art == 50 || art == 60) ? 51 : 0;
        if (code == 0 || !tisch_klick::knopfKlicken(app, code)) return false;
        programm_gl::laufen(app, 5);
    }
    return false;
}

// The window's x of a hand card, found with the table's own pick.
int bildX(glapp::Tglapp& app, int slot) {
    int x = -1, y = -1;
    tisch_klick::suchen(
        app, [slot] { return glu::hover.handCard == slot; }, x, y);
    return x;
}

// While the declarer lays two cards away the hand keeps the order it is shown in: Buben first
// with the Kreuz Bube leftmost, or the order a sort icon chose; a card taken back from the Skat
// goes to its place in that order too.
TEST(SkatSortieren, LayingAwayKeepsTheHandsOrder) {
    tisch_klick::gestartet(spiele::kSkat, [](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        ASSERT_TRUE(bisZumDruecken(app)) << tisch_klick::zustand();
        const TSpieler& s = glu::spieler[0];
        struct Schritt {
            const char* was;
            int sortierIcon;  // 0: none clicked
            int karte;        // the hand card laid on the Skat, 0: none
            bool zurueck;     // the Skat's top card taken back
            int anz;
            int sortierung;  // the order expected (5 Grand, 6 Null)
        };
        const Schritt schritte[] = {
            {"the Skat taken", 0, 0, false, 12, 5},
            {"the leftmost card laid away", 0, 1, false, 11, 5},
            {"taken back", 0, 0, true, 12, 5},
            {"Null order chosen", 6, 0, false, 12, 6},
            {"a card laid away in Null order", 0, 3, false, 11, 6},
            {"taken back in Null order", 0, 0, true, 12, 6},
            {"Grand order chosen, two cards laid away", 5, 12, false, 11, 5},
            {"the second", 0, 11, false, 10, 5},
        };
        for (const Schritt& x : schritte) {
            SCOPED_TRACE(x.was);
            if (x.sortierIcon) {
                app.CreateClickEvent(d.sortSkat, d.sortSkatKnopf[x.sortierIcon - 1]);
                programm_gl::laufen(app, 3);
            }
            if (x.karte) {
                ASSERT_TRUE(tisch_klick::karteKlicken(app, x.karte)) << tisch_klick::zustand();
            }
            if (x.zurueck) {
                ASSERT_TRUE(tisch_klick::stapelKlicken(app, 11)) << tisch_klick::zustand();
            }
            ASSERT_TRUE(tisch_klick::bisGefragt(app, [] {
                return tisch_klick::menschGefragt() &&
                       (::cg.entscheidung.art == 54 || ::cg.entscheidung.art == 53);
            })) << tisch_klick::zustand();
            ASSERT_EQ(s.anz, x.anz) << tisch_klick::zustand();
            for (int i = 1; i < s.anz; ++i)
                EXPECT_LT(platz(x.sortierung, s.at(i).c), platz(x.sortierung, s.at(i + 1).c))
                    << "slot " << i << " of " << reihe(s);
            if (&x == &schritte[0]) {
                programm_gl::bilder(app, "KS_SKAT_BILDER", "druecken");
                // slot 1 is the card the player sees leftmost
                const int links = bildX(app, 1), rechts = bildX(app, s.anz);
                EXPECT_GE(links, 0);
                EXPECT_LT(links, rechts);
            }
        }
    });
}

// What is wrong with the table once every card has landed: the 32 cards each exactly once on
// the three hands, the Skat, the trick and the place beside the table, no card of the hand
// still in flight, the hand `anz` cards in the order of `sortierung`; "" when nothing is.
std::string tischFehler(int anz, int sortierung) {
    std::string f;
    int gesehen[9][5] = {};
    for (int s : {1, 2, 3, 11, 12, 15}) {
        const TSpieler& x = glu::spieler[s - 1];
        for (int i = 1; i <= x.anz; ++i) {
            const karte& k = x.at(i).c;
            if (k.t < 1 || k.t > 8 || k.f < 1 || k.f > 4)
                f += "stack " + std::to_string(s) + " slot " + std::to_string(i) + " holds no card; ";
            else
                ++gesehen[k.t][k.f];
        }
    }
    for (int t = 1; t <= 8; ++t)
        for (int c = 1; c <= 4; ++c)
            if (gesehen[t][c] != 1)
                f += std::to_string(t) + "/" + std::to_string(c) + " lies " + std::to_string(gesehen[t][c]) +
                     " times; ";
    const TSpieler& h = glu::spieler[0];
    if (h.anz != anz) f += "the hand holds " + std::to_string(h.anz) + " cards; ";
    for (int i = 1; i <= h.anz; ++i) {
        const TBewegung& b = h.at(i).bewegung;
        if (b.active && b.kind != 1) f += "slot " + std::to_string(i) + " still flies; ";
        if (i < h.anz && platz(sortierung, h.at(i).c) >= platz(sortierung, h.at(i + 1).c))
            f += "slot " + std::to_string(i) + " out of order; ";
    }
    return f.empty() ? f : f + "hand " + reihe(h);
}

// A sort icon clicked while a card of the human's hand flies, or one that is to land in it: once
// the table is at rest the hand holds every card once, in the order the icon chose (in the deal
// too, whose packets lay the hand out in the Skat order as they come).
TEST(SkatSortieren, AnIconClickedWhileAHandCardFliesSortsTheHandOnceItLands) {
    tisch_klick::gestartet(spiele::kSkat, [](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        const auto icon = [&](int sortierung) {
            ASSERT_TRUE(app.dlg(d.sortSkat).Visible) << tisch_klick::zustand();
            ASSERT_TRUE(tisch_klick::handKarteFliegt())
                << "no card of the hand in flight: " << tisch_klick::zustand();
            app.CreateClickEvent(d.sortSkat, d.sortSkatKnopf[sortierung - 1]);
        };
        {
            SCOPED_TRACE("during the deal");
            // a packet for the human half way: its cards fly and the hand's cards slide apart
            ASSERT_TRUE(programm_gl::laufenBis(
                app,
                [] {
                    return ::cg.phase.nr == 1 && glu::spieler[0].anz >= 3 && tisch_klick::handKarteFliegt();
                },
                3000))
                << tisch_klick::zustand();
            programm_gl::laufen(app, 2);
            icon(6);
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [] { return ::cg.phase.nr != 1; }, 3000))
                << tisch_klick::zustand();
            ASSERT_TRUE(tisch_klick::gelandet(app));
            programm_gl::laufen(app, 3);
            EXPECT_EQ(tischFehler(10, 6), "");
        }
        ASSERT_TRUE(bisZumDruecken(app)) << tisch_klick::zustand();
        EXPECT_EQ(tischFehler(12, 6), "") << "the Skat taken";
        struct Schritt {
            const char* was;
            int karte;  // the hand card laid on the Skat, 0: the Skat's top card taken back
            int icon;   // clicked while that card flies
            int anz;    // the hand's cards after it
        };
        const Schritt schritte[] = {
            {"the leftmost card laid away", 1, 5, 11},
            {"a card taken back", 0, 1, 12},
            {"the third card laid away", 3, 3, 11},
        };
        for (const Schritt& x : schritte) {
            SCOPED_TRACE(x.was);
            if (x.karte) {
                ASSERT_TRUE(tisch_klick::karteKlicken(app, x.karte)) << tisch_klick::zustand();
            } else {
                ASSERT_TRUE(tisch_klick::stapelKlicken(app, 11)) << tisch_klick::zustand();
            }
            icon(x.icon);
            ASSERT_TRUE(tisch_klick::bisGefragt(app, [] {
                return tisch_klick::menschGefragt() &&
                       (::cg.entscheidung.art == 54 || ::cg.entscheidung.art == 53);
            })) << tisch_klick::zustand();
            ASSERT_TRUE(tisch_klick::gelandet(app));
            programm_gl::laufen(app, 3);
            EXPECT_EQ(tischFehler(x.anz, x.icon), "");
        }
    });
}

}  // namespace
