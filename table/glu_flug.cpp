// Flight geometry: where a moving card is in this frame, from its flight code.
#include <algorithm>
#include <cmath>

#include "platform/num.h"
#include "table/glu_intern.h"

namespace glu {

namespace {

float sq(float v) { return v * v; }
// lin gives s at t = 0 and d at t = 1.
float lin(float d, float s, float t) { return d * t + s * (1 - t); }

// The placement given for a slot or stack that does not exist: all fields at their defaults.
const TKartenSlot kOhnePlatz{};

// The placement a flight starts from or heads to, as getcardslot gives it: the slot itself, a
// copy where the meld piles place the card, and no placement at all for a slot that does not
// exist. Read in place, as every flying card needs two of them in every frame.
[[gnu::noinline]] const TKartenSlot& meldPlatz(int stack, int slot, bool ziel, TKartenSlot& kopie) {
    getcardslot(stack, slot, ziel, kopie);
    return kopie;
}
inline const TKartenSlot& platz(int stack, int slot, bool ziel, TKartenSlot& kopie) {
    // An invalid slot or stack flies from or to the default placement rather than reading outside
    // the stacks.
    if (slot < 1 || slot > kSlots || !gueltig(stack)) return kOhnePlatz;
    if (cg.ablauf.meldModus && (stack == 12 || stack == -12)) return meldPlatz(stack, slot, ziel, kopie);
    return st(stack).at(slot);
}

}  // namespace

void flightstep(TBewegung& b, int spi, int slot, int moveKind) {
    int32_t code = b.flightCode;
    bool f6 = false, f5 = false, f4 = false, f2 = false, f3 = false, f1 = false;
    // The code is split into flags by subtracting each flag value from the largest down; the bits
    // left over form the low part. Example: 0x4445 sets f4 and f1 and leaves 5.
    if (code >= 0x10100) {
        code -= 0x10100;
        f6 = true;
    }
    if (code >= 0x8080) {
        code -= 0x8080;
        f5 = true;
    }
    if (code >= 0x4040) {
        code -= 0x4040;
        f4 = true;
    }
    if (code >= 0x2020) {
        code -= 0x2020;
        (cg.spielId == 9 ? f3 : f2) = true;
    }
    // These two flags are removed, and nothing reads them.
    if (code >= 0x1010) code -= 0x1010;
    if (code >= 0x808) code -= 0x808;
    if (code >= 0x400) {
        code -= 0x400;
        f1 = true;
    }
    const int rest = code;

    TKartenSlot kopieS, kopieD;
    // A move within one stack (other than stack 11) lands in the twin's slot, as when a pile
    // shifts up.
    const bool zumZwilling = b.toStack == b.fromStack && b.fromStack != 11;
    const TKartenSlot& S = b.kind == 6 ? st(spi).at(slot) : platz(b.fromStack, b.fromSlot, false, kopieS);
    const TKartenSlot& D =
        b.kind == 6 ? st(-spi).at(slot) : platz(zumZwilling ? -b.toStack : b.toStack, b.toSlot, true, kopieD);

    const float p = b.progress;
    // The card waits for the first 15 percent of progress, then travels linearly. Example:
    // progress 0.575 gives t = 0.5.
    float t = p < 0.15f ? 0.0f : (p - 0.15f) / 0.85f;
    // Kind 17 flies out and back: t reaches 1 at mid-flight and returns to 0.
    if (moveKind == 17) t = 4 * t * (1 - t);
    // the share of the whole turns done; only some flights turn, and this costs a division
    const bool dreht = moveKind == 19 || (rest & 0x1c) != 0;
    const float r = dreht ? num::clamp((p - 0.075f) / 0.85f, 0.0f, 1.0f) : 0.0f;
    // sin(pi p) serves several of the arcs below; worked out once, when the first one needs it
    float sinPiP = 0;
    bool sinPiPDa = false;
    auto sinPi = [&] {
        if (!sinPiPDa) {
            sinPiP = std::sin(kPi * p);
            sinPiPDa = true;
        }
        return sinPiP;
    };
    float A = 0, B = 0;
    float x = lin(D.x, S.x, t), y = lin(D.y, S.y, t), z = lin(D.z, S.z, t);
    if (moveKind == 21) {
        // Kind 21 rises over the first tenth, bulges and falls in the last tenth. At p = 0.5, h =
        // 1.32, which lifts the card by 330 and shifts it by 39.6.
        float h = p < 0.1f ? p * 10 : (p <= 0.9f ? (p - 0.1f) * (0.9f - p) * 2 + 1 : (1 - p) * 10);
        z += 250 * h;
        x -= 30 * h;
    } else if (moveKind == 20) {
        // Kind 20 peaks at t = 0.5 with f = 0.25, a lift of 150.
        float f = t * (1 - t);
        z += 600 * f;
        if (cg.phase.nr == 4) x += 400 * f;
    } else if (moveKind == 19) {
        // Kind 19 reaches the destination height at mid-flight and comes back, drifting 24 per
        // source slot as it turns.
        float f = 4 * t * (1 - t);
        x += 24.0f * static_cast<float>(b.fromSlot) * r;
        z = D.z * f + S.z * (1 - f);
    } else if (moveKind == 18) {
        // Kind 18 travels to the destination and back on every axis.
        float f = 4 * t * (1 - t);
        x = lin(D.x, S.x, f);
        y = lin(D.y, S.y, f);
        z = lin(D.z, S.z, f);
    }
    if (f4 && p < 0.2f) x += 150 * std::sin(5 * kPi * p);
    if (f2 || f3) {
        if (cg.spielId == 7 || cg.spielId == 10)
            z += 850 * p * p * p * sq(sinPi());
        else if (cg.spielId == 1 && b.toSlot == 2)
            z += 540 * sq(sinPi());
        else if (f2)
            z += 500 * sq(sinPi());
        else
            z += 140 * sq(sinPi());
    }
    if (f5) {
        z -= 150 * std::sin(2 * kPi * p);
        x -= 400 * (1 - p) * sq(sinPi());
    }
    if (f6 && p > 0.2f) z -= 150 * std::sin(2.5f * kPi * (p - 0.2f));

    // With f1, the first angle arrives by t = 0.5, twice as fast as the flight.
    float a1 = lin(D.a1, S.a1, f1 ? std::min(2 * t, 1.0f) : t);
    float a2 = lin(D.a2, S.a2, t), a3 = lin(D.a3, S.a3, t);
    if (cg.spielId == 9 && p > 0.12f) a2 -= 160 * (p - 0.12f) * (1 - p);
    if (cg.spielId == 1) {
        if (b.toStack == 11 && (b.fromStack == 2 || b.fromStack == 3)) a3 += 180 * p;
        if (cg.phase.nr == 7 && b.fromStack == 11 && b.toStack == -1 && p < 0.7f)
            x -= 120 * std::sin(kPi * p / 0.7f);
    }

    if (rest & 0x200) {
        // The angles arrive by t of about 0.56. The third angle starts half turned and unwinds by
        // p = 0.5.
        const float w = std::min(1.8f * t, 1.0f);
        a1 = lin(D.a1, S.a1, w);
        a2 = lin(D.a2, S.a2, w);
        a3 = lin(D.a3, S.a3, w);
        if (p < 0.1f)
            a3 += 180;
        else if (p < 0.5f)
            a3 += 180 * (1 - (p - 0.1f) / 0.4f);
        if (p > 0.3f && p < 0.95f && b.fromStack != 16) a2 += 70 * std::sin(kPi * (p - 0.3f) / 0.65f);
        z += 75 * sinPi();
        if (p < 0.7f) z += 75 * std::sin(kPi * p / 0.7f);
        if (p > 0.3f) z -= 60 * std::sin(kPi * (p - 0.3f) / 0.7f);
        if (p > 0.65f) z -= 30 * std::sin(kPi * (p - 0.65f) / 0.35f);
        if (p > 0.4f) x -= 120 * std::sin(kPi * (p - 0.4f) / 0.6f);
        if (p < 0.4f) x -= 0.4f * S.x * std::sin(kPi * p / 0.4f);
        if (p < 0.9f) x -= 0.6f * S.x * std::sin(kPi * p / 0.9f);
        if (b.fromStack == 16) {
            z += 30.0f * static_cast<float>(b.fromSlot) * sinPi();
            if (p < 0.4f) y -= 120 * std::sin(kPi * p / 0.4f);
            if (p > 0.3f) y -= 100 * std::sin(kPi * (p - 0.3f) / 0.7f);
        } else {
            if (p > 0.1f && p < 0.4f)
                y -= 60 * std::sin(kPi / 2 * (p - 0.1f) / 0.3f);
            else if (p >= 0.4f && p <= 0.7f)
                y -= 60;
            else if (p > 0.7f)
                y -= 60 * std::sin(kPi / 2 * (1 - p) / 0.3f);
            if (p <= 0.8f) y -= 120 * std::sin(kPi * p / 0.8f);
        }
        if (cg.spielId == 8 && p > 0.666666f) y -= 120 * std::sin(3 * kPi * (1 - p));
        if (cg.spielId == 2 && b.fromStack == 11 && cg.phase.nr == 4) {
            x -= 400 * sinPi();
            y -= 120 * sinPi();
        }
    }
    if (rest & 0x100) {
        if (6 * p < kPi) {
            z += 50 * std::sin(6 * p);
            x -= 50 * std::sin(6 * p);
        }
        if (p < 0.7f)
            z += 100 * p;
        else if (p <= 0.9f)
            z += std::max(70 - 1400 * (p - 0.7f), -10.0f);
        else
            z += std::min(800 * (p - 0.9f) / 3 - 10, 0.0f);
        // A falls by 800 per unit of progress to -640 at p = 0.8, then climbs back to 0 at p = 1.
        if (p < 0.8f)
            A -= 800 * p;
        else
            A = 3200 * (p - 0.8f) + A - 640;
        const float w = std::min(1.4f * t, 1.0f);
        a1 = lin(D.a1, S.a1, w);
        a2 = lin(D.a2, S.a2, w);
        a3 = lin(D.a3, S.a3, w);
    }
    const bool negativ = (rest & 0x80) != 0;
    if (rest & 0x40) {
        B -= 150 * sinPi();
        if (cg.spielId == 2 && b.toSlot == 4 && p > 0.3f) x -= 0.4f * D.x * std::sin(kPi * (p - 0.3f) / 0.7f);
        if (cg.spielId == 1 && b.fromStack == 1 && b.toStack == 11) {
            if (p > 0.3f) a3 -= 180 * (p - 0.3f) / 0.7f;
            y -= 80 * sinPi();
            if (p < 0.6f) z -= 80 * std::sin(kPi * p / 0.6f);
        }
    }
    if (rest & 0x20) {
        // v climbs with p to 0.15 at p = 0.15 and falls back to 0 at p = 0.85. A therefore peaks
        // at -480, replacing any value set above.
        float v = p < 0.15f ? p : (p <= 0.85f ? (0.15f - p) * 0.15f / 0.7f + 0.15f : 0.0f);
        A = -3200 * v;
    }
    // Each of these adds one full turn about its axis over r.
    if (rest & 0x10) a3 -= 360 * r;
    if (rest & 0x08) a2 += 360 * r;
    if (rest & 0x04) a1 -= 360 * r;
    // Face and tilt: most move kinds set them outright; only the others take them from the
    // flight's start and end and its wobble (the one worked out only where it is kept).
    const bool wobble = (rest & 0x03) != 0;
    const bool eigene = moveKind != 3 && moveKind != 4 && moveKind != 5;
    uint8_t face;
    float tilt1, tilt2;
    // Kind 1 keeps the source's face and first tilt and blends the second tilt.
    if (eigene && moveKind == 1) {
        const float q = num::clamp(p, 0.0f, 1.0f);
        tilt2 = D.draw2 * q + S.draw2 * (1 - q);
        face = S.face;
        tilt1 = S.draw1;
        B = 0;
    } else if (eigene && moveKind != 17 && !wobble) {
        face = D.face;
        tilt1 = D.draw1;
        tilt2 = D.draw2;
    } else {
        // The face comes from the previous frame. The tilts fade from the source's over the first
        // 15 percent and grow into the destination's over the last 15 percent.
        face = b.fface;
        tilt1 = 1.0f;
        tilt2 = 0.0f;
        if (p < 0.15f) {
            face = S.face;
            tilt1 = (0.15f - p) * S.draw1 / 0.15f;
            tilt2 = (0.15f - p) * S.draw2 / 0.15f;
        } else if (p > 0.85f) {
            face = D.face;
            tilt1 = (p - 0.85f) * D.draw1 / 0.15f;
            tilt2 = (p - 0.85f) * D.draw2 / 0.15f;
        }
        if (wobble && p > 0.15f && p < 0.85f) {
            // The wobble swings with an amplitude of 8 times the flight's random value. Flag 0x80
            // reverses it, and flag 0x02 chooses the face shown in flight.
            const float wv = 8 * b.flightRandom * std::sin(kPi * (p - 0.15f) / 0.7f);
            tilt2 += negativ ? -wv : wv;
            tilt1 = 0;
            face = (rest & 0x02) ? 1 : 0;
        }
        if (eigene && moveKind == 17) tilt2 = 20 * p * (1 - p);
    }

    b.fx = x;
    b.fy = y;
    b.fz = z;
    b.fa1 = a1;
    b.fa2 = a2;
    b.fa3 = a3;
    b.extraA = A;
    b.extraB = B;
    b.fface = face;
    b.ftilt1 = tilt1;
    b.ftilt2 = tilt2;
}

bool shufflestep(TBewegung& b, int spi, int slot) {
    // Returns true once the pass is complete. Every frame first clears the offsets, so a finished
    // card rests exactly in its slot.
    b.progress += zeitschritt * b.speed;
    if (b.progress > 1.0f) b.progress = 1.0f;
    b.fx = b.fy = b.fz = 0;
    b.fa1 = b.fa2 = b.fa3 = 0;
    b.extraA = b.extraB = 0;
    const float p = b.progress;
    if (p >= 1.0f) return true;
    // g rises as sine squared from 0 at p = 0.04 to 1 at 0.5, and falls back to 0 at 0.96.
    float g = 0;
    if (p > 0.04f && p <= 0.5f)
        g = sq(std::sin(kPi / 2 * (p - 0.04f) / 0.46f));
    else if (p > 0.5f && p < 0.96f)
        g = sq(std::sin(kPi / 2 * (0.96f - p) / 0.46f));
    const float rho = b.flightRandom;
    // The flight's random value is an angle; the y share is stretched by 1.5.
    const float dx = std::cos(rho), dy = 1.5f * std::sin(rho);
    // At least 1, so the division below never divides by zero.
    const int anz = std::max(1, static_cast<int>(st(spi).anz));
    const float abstand = static_cast<float>(anz - slot);
    float rise = 0, dz = 0, dir = 0;
    // Of each three consecutive slots, one swings one way, one the other, and one rises straight
    // up.
    switch (slot % 3) {
        case 0:
            dir = 1;
            rise = 200;
            dz = 2.0f / 3;
            break;
        case 1:
            dir = -1;
            rise = 10;
            dz = -2.0f / 3;
            break;
        default:
            dir = 0;
            rise = 400;
            dz = 4.0f / 3;
            break;
    }
    b.fx = dir * dx * 220 * g;
    b.fy = dir * dy * 220 * g;
    // Lower cards rise higher. Example: with 10 cards, slot 3 peaks at 200 + 4.67 + 9, about
    // 213.7.
    b.fz = (rise + dz * abstand + 30.0f * static_cast<float>(slot) / static_cast<float>(anz)) * g;
    return false;
}

void liftstep(TBewegung& b, int spi, int slot) {
    const float fps = aktFps;
    // A frame rate that is zero, negative or not a number makes no lift step.
    if (!(fps > 0)) return;
    // Cards on stacks 11..13 lift upward in z; hand cards move in y instead.
    const bool tisch = spi >= 11 && spi <= 13;
    float h = 40;
    if (cg.spielId == 7 && spi == 1 && slot != tischhooks::schale().gehobeneKarte) h = 26;
    switch (b.state) {
        case 0:
            // Rises at 8 per second, in about an eighth of a second, then sways in state 2.
            b.progress += 8 / fps;
            if (b.progress > 0.99999f) {
                b.progress = 1.0f;
                b.state = 2;
            }
            break;
        case 2: {
            b.liftPhase += 5 / fps;
            const float k = tisch ? 2.0f : (cg.spielId == 4 ? 0.5f : 1.0f);
            b.fa1 = -2 * k * std::sin(b.liftPhase) - 0.2f;
            break;
        }
        default: {
            // Any other state eases the angle and tilts back toward 0 by 1/fps each, and lowers
            // the card.
            const float step = 1 / fps;
            auto hin = [step](float v) { return v > step ? v - step : (v < -step ? v + step : 0.0f); };
            b.fa1 = hin(b.fa1);
            b.ftilt1 = hin(b.ftilt1);
            b.ftilt2 = hin(b.ftilt2);
            b.progress -= 8 / fps;
            if (b.progress < 0) b.progress = 0;
            if (b.progress < 0.2f) b.fa1 = 0;
            break;
        }
    }
    if (tisch) {
        b.fz = h * b.progress;
        b.fy = 0;
    } else {
        b.fy = -h * b.progress;
        b.fz = 0;
    }
    // Only state 1 ends the lift: once lowered, the offsets are cleared and the motion stops.
    if (b.state == 1 && b.progress <= 0) {
        b.fx = b.fy = b.fz = 0;
        b.fa1 = 0;
        b.active = 0;
    }
}

}  // namespace glu
