/*
 * Finds which seat the mouse points at: the cursor is mapped onto an 80 x 60 grid, and each seat's
 * spot counts as hit when its squared distance to the grid point stays within a threshold.
 * PokerSeatUnderCursor stores the last seat it found in `gemerkt`, and PokerCardLift reads that
 * stored seat. A card therefore only rises for the seat that the most recent lookup found.
 */
#include "games/casino/sitzwahl.h"

#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/casino/holdem.h"
#include "games/casino/pokerchips.h"
#include "platform/num.h"

namespace sitzwahl {

namespace {

struct Punkt {
    int x, y;
};

// Seat spots of seats 2..6 by player count 2..6; seat 1 is always at (30, 32).
constexpr Punkt kSitze[5][5] = {{{34, 5}},
                                {{14, 8}, {53, 9}},
                                {{11, 10}, {34, 5}, {56, 10}},
                                {{9, 10}, {26, 5}, {42, 5}, {58, 11}},
                                {{9, 10}, {21, 6}, {34, 4}, {46, 6}, {58, 11}}};
// Money spots used when the game id is 9; every other id uses kGeldPoker.
constexpr Punkt kGeldBj[5][5] = {{{31, 7}},
                                 {{16, 9}, {48, 9}},
                                 {{10, 11}, {32, 7}, {53, 11}},
                                 {{8, 12}, {24, 8}, {39, 7}, {56, 12}},
                                 {{6, 12}, {19, 9}, {32, 7}, {44, 8}, {58, 12}}};
constexpr Punkt kGeldPoker[5][5] = {{{34, 9}},
                                    {{16, 13}, {51, 14}},
                                    {{14, 14}, {34, 9}, {52, 15}},
                                    {{12, 15}, {26, 10}, {41, 10}, {54, 16}},
                                    {{12, 15}, {23, 10}, {34, 9}, {44, 11}, {54, 16}}};

// The last seat found, 0 until one is found; a lookup that finds nothing leaves it unchanged.
int gemerkt = 0;

// Squared distance with no root, so a threshold of 40 means a radius of about 6.3 grid points.
int abstand(Punkt p, const Gitter& g) { return (p.x - g.gx) * (p.x - g.gx) + (p.y - g.gy) * (p.y - g.gy); }

int spieler() { return num::clamp<int>(cg.ablauf.anzSpieler, 1, 6); }

}  // namespace

Gitter cursorGitter(int cx, int cy, int l, int t, int w, int h, float a) {
    Gitter g;
    // A window of zero size yields the point (0, 0).
    if (w <= 0 || h <= 0) return g;
    // The horizontal offset from the window centre is scaled by a * 0.75 and then shifted back;
    // for example w = 800, l = 0, a = 1 and cx = 400 give 400 / 800 / 1.25 * 80 = 32.
    const double x = ((cx - w / 2.0) * a * 0.75 + w / 2.0 - l) / w / 1.25 * 80;
    const double y = static_cast<double>(cy - t) / h / 1.33 * 60;
    g.gx = static_cast<int>(num::round(x));
    g.gy = static_cast<int>(num::round(y));
    return g;
}

int PokerSeatUnderCursor(const Gitter& g, bool useCached, bool (*imSpiel)(int seat)) {
    if (useCached) return gemerkt;
    const int n = spieler();
    const int id = cg.spielId;
    const bool chips = pokerchips::IsChipGame();
    int gefunden = 0;
    // Without chips, a point in the top-right corner hits no seat and keeps the stored seat.
    if (!chips && g.gx >= 62 && g.gy < 9) return 0;
    int grenze = 40;
    if (!chips) {
        if ((id == 0 || id == 2) && n >= 5)
            grenze = 45;
        else
            grenze = n < 6 ? 75 : 60;
    }
    for (int s = 1; s <= n; ++s) {
        if (imSpiel && !imSpiel(s)) continue;
        // With one player only seat 1 is looked at.
        Punkt p = s == 1 ? Punkt{30, 32} : (n >= 2 ? kSitze[n - 2][s - 2] : Punkt{30, 32});
        if (!chips) {
            p.y += (id == 3 || id == 4) ? -1 : 3;
            if (id == 1) p.x += s == 2 ? 4 : -4;
        }
        // Later seats overwrite earlier ones, so where spots overlap the highest-numbered seat
        // wins.
        if (abstand(p, g) <= grenze) gefunden = s;
    }
    if (gefunden) gemerkt = gefunden;
    return gefunden;
}

int SeatMoneySpotUnderCursor(const Gitter& g) {
    const int n = spieler();
    // Seat 1 has no money spot, so a single player never hits one.
    if (n < 2) return 0;
    const auto& tabelle = cg.spielId == 9 ? kGeldBj : kGeldPoker;
    int gefunden = 0;
    for (int s = 2; s <= n; ++s)
        if (abstand(tabelle[n - 2][s - 2], g) <= 40) gefunden = s;
    return gefunden;
}

float (*hoverBlende)(int seat) = nullptr;
bool (*hubGesperrt)() = nullptr;

float PokerCardLift(int holder, int cardNo) {
    // The seat comes from the last PokerSeatUnderCursor call, not from the current cursor.
    const int s = gemerkt;
    if (cg.spielId != spiele::kPoker || s < 1 || s > spieler()) return 0.0f;
    const float blende = hoverBlende ? hoverBlende(s) : 0.0f;
    // Written as !(blende > 0), which also treats a NaN fade as no lift.
    if (!(blende > 0)) return 0.0f;
    if (s != 1 && !holdem::PokerRevealAtShowdown(s)) return 0.0f;
    if ((hubGesperrt && hubGesperrt()) || holdem::PokerCountSeatsInHand() < 2) return 0.0f;
    if (central::dienste.spielZustand && central::dienste.spielZustand() == 2) return 0.0f;
    int position = 0;  // 1..7 in the seat's best-hand flags: its two hole cards, then the board
    if (holder == s && cardNo >= 1 && cardNo <= 7)
        position = cardNo;
    else if (holder == holdem::kBoard && cardNo >= 1 && cardNo <= 5)
        position = cardNo + 2;
    if (position == 0 || !holdem::sitz(s).besteHand[position - 1]) return 0.0f;
    return blende;
}

}  // namespace sitzwahl
