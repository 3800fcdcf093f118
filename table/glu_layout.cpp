// Table layout: where every stack stands for the current game and seat count, and where each
// card lies within its stack.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/seams.h"
#include "platform/num.h"
#include "platform/rnd.h"
#include "table/glu_intern.h"

namespace glu {

namespace {

// Draws an integer from the same seeded source as R() and hands it back as a float, so the integer
// jitter below follows the program's seed.
float Rn(int n) { return static_cast<float>(rnd::optik::random(n)); }

// Writes only the three coordinates v[0..2]. The three angles v[3..5] keep whatever the position
// held before, so callers set them separately.
void setPos(Pos6& p, float x, float y, float z) {
    p.v[0] = x;
    p.v[1] = y;
    p.v[2] = z;
}

}  // namespace

// Maps slot 1..N onto u in -1..+1 across the hand and scales it by game, seat and hand size. For
// N=5, slot 1 gives u=-1, slot 3 gives 0 and slot 5 gives +1. The place, angles and draw values of
// the slot then all follow from u.
void fanposition(const TSpieler& s, int slot, TKartenSlot& out, float count) {
    const float N = count;
    const int i = s.id;
    const int g = cg.spielId;
    // A single card would divide by zero here, so it gets u=0 and is then pinned to 0.3 below. The
    // seat-2+ and game-7 factors still scale that 0.3.
    float u = N != 1 ? ((static_cast<float>(slot) - 1) / (N - 1) - 0.5f) * 2 : 0.0f;
    if (g == 1) u *= i == 1 ? 1.1f : 1.4f;
    if (N == 1) u = 0.3f;
    if (N == 3) u *= 0.8f;
    if (N == 2) u *= 0.5f;
    if (i > 1) u *= 0.5f;
    if (g == 7 && i == 1) u *= 0.7f;

    // Game 4 has its own curve and returns early, with a smaller draw2 (3 rather than 6).
    if (g == 4) {
        float w = 1.15f * u;
        // Hands of at most ten cards are drawn in: N=10 keeps the full width, N=4 scales w by 0.7.
        if (N <= 10) w *= N / 20 + 0.5f;
        out.x = 200 * w;
        out.y = -20 * std::cos(0.5f * kPi * w);
        // Depth grows with w and the hand size up to 20 cards. Cards right of centre also get a
        // quadratic rise, so the right side curves toward the viewer.
        out.z = 80 * w * (N <= 20 ? N / 40 + 0.5f : 1.0f) + (w > 0 ? 30 * w * w : 0.0f);
        out.a1 = 3 * w;
        out.a2 = out.a3 = -12 * w;
        out.face = 1;
        out.draw1 = 0.4f;
        out.draw2 = 3.0f;
        return;
    }
    out.a3 = -25 * u;
    out.a2 = -29 * u;
    // The tilt is lopsided: right-hand cards tilt 12 per unit of u, left-hand ones only 5.
    out.a1 = u > 0 ? 12 * u : 5 * u;
    out.x = 120 * u;
    if (g == 8) {
        out.x = 80 * u;
        out.a3 *= 0.6f;
        out.a2 *= 0.6f;
    }
    out.y = -5 * std::cos(0.8f * kPi * u);
    // Depth rises linearly with u, steeper for larger hands. The quadratic bulge below is stronger
    // on the right (60) than on the left (16).
    out.z = -std::cos(0.8f * kPi * u) + (N / 5 + 0.2f) * 25 * u;
    if (u > 0)
        out.z += 60 * u * u;
    else if (u < 0)
        out.z += 16 * u * u;
    out.face = 1;
    out.draw1 = 0.4f;
    out.draw2 = 6.0f;
}

// Sets the seat's whole pose s.pos from the seat id, the seat count and the game, then lays each
// card of the seat with fanposition. Seat 1 gets a fixed pose. The other seats lie on an arc whose
// parameter w comes from grund().
void seatposition(TSpieler& s, uint8_t open, float count) {
    const int i = s.id;
    const int n = anzSitze;
    const int g = cg.spielId;
    Pos6& p = s.pos;
    // Spreads seats 2..n over -1..+1: with n=4, seat 2 gives -1, seat 3 gives 0 and seat 4 gives
    // +1. At n <= 2 it returns 0, which also avoids dividing by zero.
    auto grund = [&]() {
        return n > 2 ? ((static_cast<float>(i) - 2) / (static_cast<float>(n) - 2) - 0.5f) * 2 : 0.0f;
    };
    if (g == 3 || g == 4 || g == 8) {
        if (i == 1) {
            p = Pos6{{630, 30, 80, -20, 3, 3}};
            if (g == 4) setPos(p, 670, 60, 80);
            if (g == 8) {
                // The two hole cards stand high enough that the action buttons along the bottom
                // edge leave their values readable, at 4:3 as at 16:9.
                p.v[0] -= 160;
                p.v[2] -= 20;
            }
        } else if (i >= 2) {
            float w = grund();
            if (g == 8) w = 0.895f * w - 0.025f;
            if (g == 4) w = 0.9f * w - 0.08f + (open ? 0.06f : 0.0f);
            if (g == 3) w = 0.85f * w - 0.06f + (open ? 0.1f : 0.0f);
            // The seat-count factors come after the game offsets. Two seats put the lone opponent
            // at w=0 whatever the game.
            if (n == 2) w = 0;
            if (n == 3) w *= 0.8f;
            if (n == 4) w *= 0.9f;
            p.v[3] = 9;
            // The open shift comes before the yaw is taken from w, so an open hand both turns and
            // moves.
            if (open) w -= 0.13f;
            // Yaw from w: w=0 gives 180, w=1 gives 110.
            p.v[4] = 180 - 70 * w;
            // The 0.98 shrink comes after the yaw, so the place on the arc uses a slightly smaller
            // w than the angle does.
            w *= 0.98f;
            p.v[5] = 0;
            // Seats follow an arc, with x driven by sin(w) and depth by -cos(w). At w=0 this gives
            // x=770 and z=1.3*(-1100)-160=-1590.
            p.v[0] = 1.3f * (1050 * std::sin(w) - 90 * w * w - 300 * w) + 770;
            p.v[2] = 1.3f * (120 * w - 1100 * std::cos(w)) - 160;
            p.v[1] = 155;
        }
    } else {
        const bool dsj = g == 5 || g == 6 || g == 12;
        if (i == 1) {
            p = Pos6{{550, 0, 80, -20, 3, 3}};
            if (g == 7 || g == 10) {
                p.v[1] += 250;
                p.v[2] += 100;
            }
            if (dsj) p.v[0] = 590;
        } else if (i >= 2) {
            float w = 0;
            if (n >= 3) {
                w = 0.98f * grund();
                if (n == 3) w *= 0.8f;
                if (n == 4) w *= 0.9f;
                if (g == 1 && n == 3) w *= 0.8f;
                if (g == 5) w *= 0.9f;
                if (g == 6) w *= 0.94f;
                if (g == 12) w *= 0.9f;
            }
            if (g == 9) w -= 0.12f;
            p.v[3] = 9;
            if (open) w -= 0.13f;
            p.v[4] = 180 - 70 * w;
            // The extra shift for games 5, 6 and 12 comes after the yaw, so it moves only the
            // place, not the angle.
            if (dsj) w -= 0.06f;
            p.v[5] = 0;
            if (g == 1) {
                if (i == 3) p.v[4] += 20;
                if (i == 2) p.v[4] -= 6;
                if (i == 2 || i == 3) p.v[3] = 7;
            }
            const float sinAnteil = (dsj ? 1.1f : 1.0f) * 1050 * std::sin(w);
            // At w=0 this branch gives x=0+720+50=770 and z=-160-1100=-1260.
            p.v[0] = sinAnteil + 720 - 90 * w * w - 300 * w + 50;
            p.v[2] = 120 * w - 160 - 1100 * std::cos(w);
            p.v[1] = 125;
        }
    }
    // Pulls the yaw of the other seats toward about 180, keeping 91% or 82% of the spread. A yaw
    // of 110 becomes 16.65+0.91*110=116.75.
    if (i >= 2 && g != 1) {
        if (g == 0 || g == 2 || g == 3 || g == 4 || g == 8) p.v[4] = 16.65f + 0.91f * p.v[4];
        if (g == 5 || g == 6 || g == 12) p.v[4] = 33.3f + 0.82f * p.v[4];
    }
    // Game 9 hands card placement to the hook and returns. Without a hook its cards are not laid
    // here at all.
    if (g == 9) {
        if (hk().bjStapelLegen) hk().bjStapelLegen(s);
        return;
    }
    // The clamp keeps a damaged count from indexing past the slots; a negative count lays no
    // cards.
    const int anz = num::clamp<int>(s.anz, 0, kSlots);
    for (int k = 1; k <= anz; ++k) fanposition(s, k, s.at(k), count);
}

// Lays slots first..first+count-1, capped at kSlots, for one seat. Kinds other than 6 give the
// stack and its twin st(-seat) the same layout. Kind 6 derives the twin from the stack's current
// placement instead.
void LayoutCardPositions(int seat, int first, int count, int mode, uint8_t kind, int other) {
    (void)other;
    if (seat < 1 || seat > anzSitze || seat > kStapel) return;
    // A count of zero or less makes last fall below first, so the loops do nothing.
    const int last = std::min(first + count - 1, kSlots);
    if (first < 1) return;
    if (kind != 6) {
        for (int side = 0; side < 2; ++side) {
            TSpieler& s = st(side == 0 ? seat : -seat);
            for (int i = first; i <= last; ++i) {
                TKartenSlot& k = s.at(i);
                const float fi = static_cast<float>(i);
                // Mode 1 sets the cards in a straight row, 180 apart: slot 1 at x=-320, slot 2 at
                // x=-140.
                if (mode == 1) {
                    k.a1 = k.a2 = k.a3 = 0;
                    k.x = 180 * fi - 500;
                    k.y = 150;
                    k.z = -97;
                    k.draw1 = k.draw2 = 0;
                    k.face = 0;
                } else {
                    k.draw1 = k.draw2 = 0;
                    k.face = 0;
                    k.a2 = 0;
                    if (seat == 1) {
                        k.a1 = first >= 3 ? -1.3f : -1.0f;
                        k.a3 = 0;
                        // Each later card of seat 1 steps 60 down and 100 right. A range starting
                        // at slot 1 is lifted 20 higher.
                        k.y = 50 - 60 * (fi - 1) + (first == 1 ? 20.0f : 0.0f);
                        // each later card stands in front of the earlier ones: it steps to the
                        // right, so that their value corners show beside it
                        k.x = (R() - 0.5f) * 10 - 280 + 100 * (fi - 1);
                        // Ranges starting at slot 3 or later also climb 1.2 per slot in depth.
                        k.z = 4.5f + (first >= 3 ? 1.2f * fi : 0.0f);
                    } else {
                        k.a1 = first == 1 ? 0.0f : 2.0f;
                        k.a3 = 0;
                        k.y = 120 + 60 * (fi - 1);
                        k.x = (R() - 0.5f) * 40;
                        k.z = 0.3f * fi + 1.0f;
                    }
                }
                // This comes after both branches, so mode 2 turns every card face down (-180)
                // whatever the branch set.
                k.a2 = mode == 2 ? -180.0f : 0.0f;
            }
        }
        return;
    }
    // Kind 6: each twin slot starts as a copy of the stack's slot and is then moved by one of the
    // cases below.
    TSpieler& s = st(seat);
    TSpieler& t = st(-seat);
    for (int i = first; i <= last; ++i) {
        TKartenSlot& z = t.at(i);
        copyplacement(z, s.at(i));
        // When the game-9 hook reports the card open, the twin is lifted and shown with face 0 and
        // draw2 1.5 rather than turned over.
        if (cg.spielId == 9 && hk().bjKarteOffen && hk().bjKarteOffen(seat, i)) {
            if (seat == 1) {
                z.z += 250;
            } else {
                z.a3 += 30;
                z.a1 += 30;
                z.z += 120;
                z.y += 400;
            }
            z.face = 0;
            z.draw2 = 1.5f;
        } else {
            if (cg.blackjack.siebzehnUndVier) {
                // Reverses the order: with anz=3, twin slot 1 takes stack slot 3. Slots past anz
                // give j <= 0, which slotOk rejects, so they keep their copy.
                const int j = s.anz + 1 - i;
                if (slotOk(j)) {
                    const TKartenSlot& q = s.at(j);
                    z.x = q.x;
                    z.y = q.y;
                    z.z = q.z;
                    z.a1 = q.a1;
                    z.a2 = q.a2;
                    z.a3 = q.a3;
                }
            }
            // Every twin not handled above is turned over (a2 plus 180) and raised 120.
            z.a2 += 180;
            z.z += 120;
            z.face = 0;
        }
    }
}

namespace {
// The place seatposition gives a seat, laid on a copy so that the stack and its cards stay put.
Pos6 gelegt(int seat, uint8_t open) {
    // One shared copy serves every call; it is overwritten each time and only its pos is returned.
    static TSpieler kopie;
    kopie = st(seat);
    seatposition(kopie, open, static_cast<float>(kopie.anz));
    return kopie.pos;
}
}  // namespace

// A seat outside 1..kStapel leaves out untouched.
void closedhandposition(int seat, Pos6& out) {
    if (seat < 1 || seat > kStapel) return;
    out = gelegt(seat, 0);
}

void openhandposition(int seat, Pos6& out) {
    if (seat < 1 || seat > kStapel) return;
    TSpieler& s = st(seat);
    out = s.pos;
    // Game 1 works from the seat's current pose with fixed offsets for seats 2 and 3, rather than
    // relaying the seat open.
    if (cg.spielId == 1) {
        if (seat == 2) {
            out.v[0] -= 160;
            out.v[2] += 100;
        }
        if (seat == 3) {
            out.v[0] -= 100;
            out.v[2] -= 100;
        }
        out.v[4] -= 180;
        return;
    }
    out = gelegt(seat, 1);
    out.v[0] -= 120;
    // Measures the yaw from 180 and halves it: a laid yaw of 110 becomes -35.
    out.v[4] = (out.v[4] - 180) / 2;
    if (cg.spielId == 4) out.v[0] += 80;
}

// Starts from slot 1 of the trick stack (12) and places a card around the centre by seat angle u.
// Seat 1 uses u=1.02. Seat 2 uses -(1.5)*kPi/2-0.18, about -2.54.
void throwposition(int seat, int turns, TKartenSlot& out) {
    copyplacement(out, st(12).at(1));
    const int g = cg.spielId;
    const float fs = static_cast<float>(seat);
    const float u = seat == 1 ? 1.02f : -(fs - 0.5f) * kPi / 2 - 0.18f;
    out.x = 12 * std::sin(kPi * u) + 40 * R() - 20;
    out.y = -12 * std::cos(kPi * u) + 40 * R() - 20 - 60 + 100;
    // The listed games keep the copied depth here. All of them but game 9 set it again below.
    if (!(g == 1 || g == 5 || g == 6 || g == 7 || g == 9 || g == 12)) out.z = -120 - 10 * fs;
    out.a1 = out.a2 = 0;
    out.a3 = 180 - 180 * u + 100 * R() + 180 - 70;
    // Subtracts whole turns, so the resting angle is the same modulo 360. A turns value of 1 or
    // less adds nothing.
    if (turns > 1) out.a3 -= 360.0f * static_cast<float>(turns);
    out.face = R() < 0.5f ? 1 : 0;
    out.draw1 = R();
    out.draw2 = R();
    // Like the a3 above, but the jitter runs ±45 around the seat angle instead of 0..100 above it.
    auto stichWinkel = [&]() {
        float a = 180 - 180 * u - 45 + 90 * R() + 180 - 70;
        if (turns > 1) a -= 360.0f * static_cast<float>(turns);
        return a;
    };
    if (g == 5 || g == 6 || g == 7 || g == 12) {
        // Each card already in the trick lies half a unit higher: with stichAnz 2 the new card
        // sits at -96.
        out.z = 0.5f * static_cast<float>(tz.stichAnz) - 97;
        if (seat == 1) out.y -= 10;
        if (seat == 2) {
            out.y -= 90;
            out.x -= 140;
        }
        if (seat == 4) {
            out.y -= 90;
            out.x += 140;
        }
        if (seat == 3) out.y -= 160;
        out.a3 = stichWinkel();
        out.draw1 = out.draw2 = 0;
        // Game 12 spreads the trick 30% wider and keeps only 30% of the rotation.
        if (g == 12) {
            out.x *= 1.3f;
            out.y *= 1.3f;
            out.a3 *= 0.3f;
        }
    }
    if (g == 1) {
        // Skat keeps its own trick: each card thrown lies half a unit above the ones before it.
        const hand* stich = seams::skatStich();
        // With no trick the card lies at -97, as if the trick were empty.
        out.z = 0.5f * static_cast<float>(stich ? stich->anz : 0) - 97;
        if (seat == 1) out.y -= 10;
        if (seat == 2) {
            out.y -= 100;
            out.x -= 120;
        }
        if (seat == 3) {
            out.y -= 100;
            out.x += 120;
        }
        out.a3 = stichWinkel();
        out.draw1 = out.draw2 = 0;
    }
    // The game-7 hook runs last, so it can override any of the above.
    if (g == 7 && hk().schnapsenWurf) hk().schnapsenWurf(seat, out);
}

// Saves up to four trick cards with their place and angles into g.wuerfe. The reset first clears
// entries left from a larger trick.
void keepthrows(TCG& g) {
    const TSpieler& stich = st(12);
    TWuerfe& w = g.wuerfe;
    w = TWuerfe{};
    w.anz = num::clamp<int32_t>(stich.anz, 0, 4);
    for (int i = 1; i <= w.anz; ++i) {
        const TKartenSlot& k = stich.at(i);
        w.w[i - 1] = TWurf{k.c, k.x, k.y, k.z, k.a1, k.a2, k.a3, k.face, {}};
    }
}

bool keptthrow(int slot) {
    const TWuerfe& w = cg.wuerfe;
    TSpieler& stich = st(12);
    // Rejects a slot outside the current trick or the saved count, and a saved count above four.
    if (slot < 1 || slot > stich.anz || w.anz < slot || w.anz > 4) return false;
    const TWurf& k = w.w[slot - 1];
    TKartenSlot& ziel = stich.at(slot);
    // The saved card must match the card now in the slot, by t and f. Otherwise the throw is not
    // restored.
    if (k.k.t != ziel.c.t || k.k.f != ziel.c.f) return false;
    // a damaged file may hold anything here: a place off the table is thrown anew
    for (float v : {k.x, k.y, k.z, k.a1, k.a2, k.a3})
        if (!std::isfinite(v) || std::fabs(v) > 100000.0f) return false;
    ziel.x = k.x;
    ziel.y = k.y;
    ziel.z = k.z;
    ziel.a1 = k.a1;
    ziel.a2 = k.a2;
    ziel.a3 = k.a3;
    ziel.face = k.face;
    // The draw values are not saved, so a restored card always has zero for both.
    ziel.draw1 = ziel.draw2 = 0;
    return true;
}

// Places every table stack for the current game. With full set, it also empties the piles and
// refills stacks 11..16 with random cards. Game 9 never runs full.
void setuptablelayout(uint8_t full) {
    const int g = cg.spielId;
    if (g == 9) full = 0;
    // Offsets come from the hook's settings centred on 50: varz 60 gives dz=20, varx 50 gives
    // dx=0.
    const float dz = static_cast<float>((tischhooks::schale().varz - 50) * 2);
    const float dx = static_cast<float>(tischhooks::schale().varx - 50);
    const float dy = static_cast<float>(tischhooks::schale().vary - 50);

    // Stacks 7..9 are set here for every game but 9. The games listed further down place them
    // again.
    if (g != 9) {
        st(7).id = 7;
        setPos(st(7).pos, -300, 874 + dz, 690);
        st(8).id = 8;
        setPos(st(8).pos, -2200, 574 + dz, -1310);
        st(9).id = 9;
        setPos(st(9).pos, 2800, 574 + dz, -1310);
    }
    anzTischStapel = 6;
    for (int s = 11; s <= 16; ++s) {
        TSpieler& t = st(s);
        t.id = s;
        t.pos = Pos6{{520, 50, -600, -80, -6, 0}};
        if (full) t.anz = kSlots;
        for (int i = 1; i <= kSlots; ++i) {
            TKartenSlot& k = t.at(i);
            if (full) {
                // With ordinary rounding, 0.6..7.6 rounds to the values 1 to 8.
                k.c.t = static_cast<uint8_t>(num::round(R() * 7 + 0.6));
                k.c.f = 2;
                // a new table's piles lie flat, whatever the last game turned them to
                k.a1 = k.a2 = 0;
            }
            const float j = (R() - 0.5f) * 6;
            k.face = R() < 0.5f ? 1 : 0;
            k.draw1 = R();
            k.draw2 = j / 2;
            k.x = k.y = k.z = 0;
            k.a3 = R() - 0.5f - 20;
        }
    }
    // Lays each seat closed, then copies the whole stack to its twin, so the twins start identical
    // to their seats.
    for (int s = 1; s <= std::min<int>(anzSitze, kStapel); ++s) {
        seatposition(st(s), 0, static_cast<float>(st(s).anz));
        st(-s) = st(s);
    }

    TSpieler& talon = st(11);
    if (full) talon.anz = 0;
    setPos(talon.pos, 40, 274 + dz, -310);
    if (g == 2) talon.pos.v[2] += 80;
    if (g == 9) {
        talon.pos.v[2] += 190;
        if (cg.blackjack.deckAnzahl == 3) talon.pos.v[2] += 60;
        talon.pos.v[0] += 70;
        talon.pos.v[5] = -30;
    }
    // the deck count is every game's: a talon of more decks lies denser
    float kz = 2.0f;
    // The talon's slot spacing: slot 10 lies at depth 20 at the default, 18 at 1.8 and 14 at 1.4.
    if (cg.blackjack.deckAnzahl == 3 && !cg.blackjack.siebzehnUndVier)
        kz = 1.4f;
    else if ((cg.blackjack.deckAnzahl == 2 && !cg.blackjack.siebzehnUndVier) ||
             (cg.blackjack.deckAnzahl == 3 && cg.blackjack.siebzehnUndVier))
        kz = 1.8f;
    for (int i = 1; i <= kSlots; ++i) {
        TKartenSlot& k = talon.at(i);
        k.a1 = 180;
        k.a3 = 20;
        k.face = 0;
        k.draw1 = k.draw2 = 0;
        k.z = kz * static_cast<float>(i);
    }

    TSpieler& s15 = st(15);
    if (full) s15.anz = 0;
    setPos(s15.pos, -160, 274 + dz, -470);
    // Yaw and pitch of stack 15 follow the hook's varx and vary: varx 50 gives yaw -5.
    s15.pos.v[4] = dx - 5;
    s15.pos.v[3] = s15.pos.v[3] - 9 + dy;
    if (g == 1 || g == 2) {
        s15.pos.v[3] = -80;
        s15.pos.v[4] = -6;
        s15.pos.v[5] = 0;
        s15.pos.v[2] = -640;
        s15.pos.v[0] = 80;
        if (g == 2) {
            s15.pos.v[0] -= 240;
            s15.pos.v[2] += 90;
        }
    }
    for (int i = 1; i <= kSlots; ++i) {
        TKartenSlot& k = s15.at(i);
        k.a1 = 180;
        k.a3 = 2.0f * static_cast<float>(i) - 60;
        k.z = 2.0f * static_cast<float>(i);
        k.face = 0;
        k.draw1 = k.draw2 = 0;
    }

    TSpieler& s14 = st(14);
    if (full) s14.anz = 0;
    setPos(s14.pos, 264, -125, 140);
    s14.pos.v[4] = -5;
    s14.pos.v[3] = s14.pos.v[3] - 9 + 52;
    // Lays only slots up to anz+20 (at most kSlots); slots beyond that keep their old values.
    for (int i = 1; i <= std::min<int>(s14.anz + 20, kSlots); ++i) {
        TKartenSlot& k = s14.at(i);
        k.y = -50;
        k.z = 300;
        k.a1 = k.a3 = 0;
    }

    TSpieler& mitte = st(12);
    setPos(mitte.pos, 550, 177, -780);
    if (g == 7 || g == 10)
        mitte.pos.v[2] += 200;
    else if (full)
        mitte.anz = 60;
    // All 60 slots get a seat-1 throw placement but keep their cards, stacked one unit apart from
    // -97.
    for (int i = 1; i <= 60; ++i) {
        TKartenSlot wurf = mitte.at(i);
        throwposition(1, 1, wurf);
        TKartenSlot& k = mitte.at(i);
        copyplacementkeepcell(k, wurf);
        k.z = static_cast<float>(i) - 98;
        k.face = 0;
        k.draw1 = k.draw2 = 0;
    }
    // Game 8 sets the first five slots in a row at fixed x values. Every slot is then shifted by
    // 20 in x and 140 in y, so slot 3 ends at x=10.
    if (g == 8) {
        mitte.pos.v[0] += 90;
        mitte.pos.v[2] += 100;
        static const float px[5] = {-370, -190, -10, 170, 350};
        for (int i = 1; i <= 60; ++i) {
            TKartenSlot& k = mitte.at(i);
            k.z = -97;
            k.a1 = k.a2 = 0;
            k.a3 = Rn(4) - 2;
            if (i <= 5) {
                k.x = px[i - 1];
                switch (i) {
                    case 1:
                        k.y = Rn(6) - 5;
                        break;
                    case 2:
                        k.y = -5 - Rn(6);
                        break;
                    case 3:
                        k.y = Rn(6) - 5;
                        break;
                    default:
                        k.y = -5 - Rn(12);
                        break;
                }
            }
            k.y += 140;
            k.x += 20;
        }
    } else if (g == 2) {
        static const float px[4] = {-310, -80, 150, 370};
        for (int i = 1; i <= 60; ++i) {
            TKartenSlot& k = mitte.at(i);
            k.z = -97;
            k.a1 = k.a2 = 0;
            k.a3 = Rn(20) - 10;
            if (i <= 4) {
                k.x = px[i - 1];
                // Odd slots scatter above the row and even slots below it.
                k.y = (i % 2 == 1) ? Rn(20) - 10 : -10 - Rn(20);
            }
        }
    }
    if (full) mitte.anz = 0;

    TSpieler& s16 = st(16);
    // Stack 16 mirrors the centre pile's pose and first ten slots.
    s16.pos = mitte.pos;
    s16.aktPos = mitte.aktPos;
    for (int i = 1; i <= 10; ++i) copyplacement(s16.at(i), mitte.at(i));
    if (full) s16.anz = 0;

    TSpieler& ablage = st(13);
    setPos(ablage.pos, 550, 174, -380);
    // Mau Mau's discard pile lies further up the table, between the seats: just above the human's
    // fanned hand its top cards would hide it.
    if (g == 0) ablage.pos.v[2] = -600;
    if (full) ablage.anz = 0;
    // a pile of fewer than two cards has no spread to divide
    const float teiler = ablage.anz >= 2 ? static_cast<float>(ablage.anz - 1) : 1.0f;
    for (int i = 1; i <= 10; ++i) {
        TKartenSlot& k = ablage.at(i);
        // Spreads the slots by pile size: with anz=5, slot 3 gives u=-0.18. Slot 1 is pinned to
        // 1.02, the seat-1 throw angle.
        float u = -0.18f + kPi * ((static_cast<float>(i) - 1) / teiler - 0.5f) / 2;
        if (i == 1) u = 1.02f;
        k.x = R() * 20 - 10;
        k.y = R() * 20 - 10;
        k.z = static_cast<float>(i) - 100;
        k.a3 = 180 - 180 * u + R() * 40 - 20;
        k.face = R() < 0.5f ? 1 : 0;
        k.draw1 = R();
        k.draw2 = R();
    }

    // Games 8, 3 and 4 move the talon again after its first layout above. Games 3 and 4 also
    // rebuild the discard pile.
    if (g == 8) {
        if (full) talon.anz = 0;
        setPos(talon.pos, 85, 274 + dz, -350);
        for (int i = 1; i <= kSlots; ++i) talon.at(i).a3 = 12;
    }
    if (g == 3 || g == 4) {
        if (full) talon.anz = 0;
        setPos(talon.pos, -18, 274 + dz, -210);
        for (int i = 1; i <= kSlots; ++i) talon.at(i).a3 = 38;
        ablage.pos = Pos6{{212, 274, -240, -80, -6, 0}};
        for (int i = 1; i <= kSlots; ++i) {
            TKartenSlot& k = ablage.at(i);
            clearplacement(k);
            k.x = Rn(20) - 10;
            k.y = Rn(20) - 10;
            // Cards climb two units per slot: slot 1 at depth 1, slot 2 at 3.
            k.z = 2.0f * static_cast<float>(i) - 1;
            k.a1 = k.a2 = 0;
            k.a3 = Rn(20) + 5;
        }
    }
    if (g == 5 || g == 6 || g == 7 || g == 9 || g == 12) {
        for (int s = 7; s <= 10; ++s) {
            TSpieler& t = st(s);
            t.pos.v[3] = -80;
            t.pos.v[4] = -6;
            t.pos.v[5] = 0;
            // Each stack's cards turn with the yaw of seat s-6 (seats 1..4). A yaw of 180 gives
            // 164.4.
            const float a3 = 1.08f * st(s - 6).pos.v[4] - 30;
            for (int i = 1; i <= kSlots; ++i) {
                TKartenSlot& k = t.at(i);
                k.x = k.y = 0;
                k.z = 2.0f * static_cast<float>(i);
                k.a1 = 180;
                k.a2 = 0;
                k.a3 = a3;
            }
            t.id = s;
            t.pos.v[1] = 274;
        }
        TSpieler& s7 = st(7);
        s7.pos.v[0] = -20;
        s7.pos.v[2] = -380;
        s7.pos.v[5] += 55;
        if (g == 9) {
            s7.pos.v[0] += 160;
            s7.pos.v[2] -= 60;
        }
        if (g == 7 || g == 10) {
            s7.pos.v[2] += 200;
            s7.pos.v[0] -= 100;
        }
        // These positions also serve game 9, whose stacks 7..9 were not placed at the top.
        setPos(st(8).pos, 180, 274, -1200);
        setPos(st(9).pos, 780, 274, -1240);
        setPos(st(10).pos, 1100, 274, -820);
    }
    // The game-7 hook runs last, so it can override any stack placed above.
    if (g == 7 && hk().schnapsenLayout) hk().schnapsenLayout();
}

}  // namespace glu
