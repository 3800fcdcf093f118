// The Rommé sort icons beside the hand in the real program under Xvfb, clicked while a card flies
// into the human's hand.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "table/glu.h"

namespace {

using Karten = std::map<std::pair<int, int>, int>;  // (value code, suit) -> how often

// Every card on the seats, the talon, the melds and the discard pile.
Karten alleKarten() {
    Karten k;
    for (int s = 1; s <= 13; ++s) {
        if (s > ::cg.ablauf.anzSpieler && s < 11) continue;
        const TSpieler& x = glu::spieler[s - 1];
        for (int i = 1; i <= x.anz; ++i) ++k[{x.at(i).c.t, x.at(i).c.f}];
    }
    return k;
}

// A card's place in the hand sorted by value, smaller to the front: the 2s first, then up to the
// As, inside a value Karo, Herz, Pik, Kreuz; the Jokers (value code 14) last, in any order among
// themselves. Value codes 9..13 are 2..6, then 1..8 are 7, 8, 9, Bube, Dame, König, 10, As.
int nachWert(int t, int f) {
    static const int rang[15] = {0, 5, 6, 7, 9, 10, 11, 8, 12, 0, 1, 2, 3, 4, 99};
    return t == 14 ? rang[t] * 4 : rang[t] * 4 + (4 - f);
}

// What is wrong once every card has landed: a card gained or lost since `vorher`, a card of the
// hand still in flight, the hand out of value order; "" when nothing is.
std::string tischFehler(const Karten& vorher) {
    std::string f;
    if (alleKarten() != vorher) f += "the cards on the table changed; ";
    const TSpieler& h = glu::spieler[0];
    if (h.anz < 13) f += "the hand holds " + std::to_string(h.anz) + " cards; ";
    std::string reihe;
    for (int i = 1; i <= h.anz; ++i) {
        const karte& k = h.at(i).c;
        reihe += std::to_string(k.t) + "/" + std::to_string(k.f) + " ";
        if (h.at(i).bewegung.active && h.at(i).bewegung.kind != 1)
            f += "slot " + std::to_string(i) + " flies; ";
        if (k.t < 1 || k.t > 14 || k.f < 1 || k.f > 4) f += "slot " + std::to_string(i) + " holds no card; ";
        if (i < h.anz && nachWert(k.t, k.f) > nachWert(h.at(i + 1).c.t, h.at(i + 1).c.f))
            f += "slot " + std::to_string(i) + " out of order; ";
    }
    return f.empty() ? f : f + "hand " + reihe;
}

// "Hand nach Wert sortieren" clicked while the deal's cards fly into the hand and while a card
// drawn from the talon flies in: once the table is at rest the hand holds its cards once each,
// sorted by value.
TEST(RommeSortieren, AnIconClickedWhileACardFliesIntoTheHandSortsItOnceItLands) {
    tisch_klick::gestartet(spiele::kRomme, [](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        const Karten vorher = alleKarten();
        ASSERT_GE(glu::spieler[10].anz, 55) << "the deck is not on the talon";
        const auto wertIcon = [&] {
            ASSERT_TRUE(app.dlg(d.sortRomme).Visible) << tisch_klick::zustand();
            ASSERT_TRUE(tisch_klick::handKarteFliegt())
                << "no card of the hand in flight: " << tisch_klick::zustand();
            app.CreateClickEvent(d.sortRomme, d.sortRommeKnopf[1]);
        };
        {
            SCOPED_TRACE("during the deal");
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [] { return tisch_klick::handKarteFliegt(); }, 3000))
                << tisch_klick::zustand();
            programm_gl::laufen(app, 2);
            wertIcon();
            ASSERT_TRUE(tisch_klick::bisGefragt(app, tisch_klick::menschGefragt)) << tisch_klick::zustand();
            ASSERT_TRUE(tisch_klick::gelandet(app));
            EXPECT_EQ(tischFehler(vorher), "");
        }
        {
            SCOPED_TRACE("a card drawn from the talon");
            // back to the suits, so the draw's click has an order to change
            app.CreateClickEvent(d.sortRomme, d.sortRommeKnopf[0]);
            programm_gl::laufen(app, 3);
            const int anz = glu::spieler[0].anz;
            ASSERT_TRUE(tisch_klick::stapelKlicken(app, 11)) << tisch_klick::zustand();
            wertIcon();
            ASSERT_TRUE(tisch_klick::bisGefragt(app, tisch_klick::menschGefragt)) << tisch_klick::zustand();
            ASSERT_TRUE(tisch_klick::gelandet(app));
            EXPECT_EQ(glu::spieler[0].anz, anz + 1);
            EXPECT_EQ(tischFehler(vorher), "");
        }
    });
}

}  // namespace
