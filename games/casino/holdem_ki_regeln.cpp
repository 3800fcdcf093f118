// The computer player's rules: the strength classes before the flop and on the later streets,
// the decision by level with the advice of the learning store, and the rules every decision
// ends with (limits, pot commitment, short stacks).
#include <algorithm>
#include <cmath>

#include "core/gtool.h"
#include "games/casino/holdem_ki.h"
#include "platform/num.h"

namespace holdem::ki {

// Rounds the shifted chance and keeps it within 0..100, so one offset applied to both chances
// cannot leave the percent range; for example, p = 97.4 and n = 5 round to 102 and give 100.
double blur(double p, int n) { return std::clamp<double>(num::round(p + n), 0, 100); }

namespace {

// The amount is in big blinds; the final rules turn it into chips before the decision leaves the
// computer player.
void erhoehen(PokerDecision& d, int32_t bbs) {
    d.kind = kErhoehen;
    d.unit = kBigBlinds;
    d.amount = bbs;
}
void mitgehen(PokerDecision& d) {
    d.kind = kMitgehen;
    d.unit = kOhne;
    d.amount = 0;
}
// Used for kinds that carry no amount, such as all-in or fold.
void setzen(PokerDecision& d, uint8_t kind) {
    d.kind = kind;
    d.unit = kOhne;
    d.amount = 0;
}

// Class to decision; limits[i] is the largest minimum raise (in big blinds) at which class 5 - i
// still raises (no limit on the later streets).
void klasseZuEntscheidung(const Tisch& t, int c, bool mitGrenzen, PokerDecision& d) {
    const int32_t bb = std::max(1, t.bigBlind);
    const int m = t.minErhoehungBB();
    struct Stufe {
        int klasse, grenze, groesse;
    };
    // Tiers are tried from the strongest down. A class uses the first tier it reaches whose limit
    // the minimum raise m does not exceed, and it raises max(m, groesse) big blinds. For example,
    // class 4 with m = 3 before the flop skips tier 5 and raises max(3, 4) = 4; if the seat cannot
    // pay that, tier 3 is tried with max(3, 2) = 3.
    static constexpr Stufe kStufen[] = {{5, 20, 10}, {4, 8, 4}, {3, 4, 2}, {2, 2, 1}};
    if (c >= 6) {
        setzen(d, kAllesRein);
        return;
    }
    for (const Stufe& s : kStufen) {
        if (c < s.klasse || (mitGrenzen && m > s.grenze)) continue;
        const int32_t x = std::max(m, s.groesse);
        // The chip amount stops at INT32_MAX so that a large big blind times the tier size cannot
        // overflow int32.
        if (t.kannZahlen(int64_t{x} * bb > INT32_MAX ? INT32_MAX : x * bb)) {
            erhoehen(d, x);
            return;
        }
    }
    // On the later streets a seat that cannot cover the call folds: only class 6 goes in with all
    // it has. Before the flop a raise soon costs a short stack all it has once the blinds rise,
    // and a hand worth a call calls with what the seat has.
    if (c >= 1 && t.kannZahlen(0)) {
        mitgehen(d);
        return;
    }
    if (c >= 1 && mitGrenzen && t.chips > 0) {
        setzen(d, kAllesRein);
        return;
    }
    // When what the seat has set equals einsatz, the seat calls rather than folds.
    if (t.gesetzt == t.einsatz) {
        mitgehen(d);
        return;
    }
    setzen(d, kPassen);
}

}  // namespace

// Maps b to a bonus by falling thresholds. Values from 8 to 9 and values below 4 both give 0; for
// example, b = 7 gives -5.
int talkBonus(int32_t b) {
    if (b >= 30) return 10;
    if (b >= 25) return 8;
    if (b >= 20) return 5;
    if (b >= 10) return 2;
    if (b >= 8) return 0;
    if (b >= 6) return -5;
    if (b >= 4) return -10;
    return 0;
}

// ---- before the flop ----

void preflopRules(const Tisch& t, double e1, double e2, const Zufall& z, PokerDecision& d) {
    const int32_t bb = std::max(1, t.bigBlind);
    double p1 = std::clamp(e1 * 100, 0.0, 100.0), p2 = std::clamp(e2 * 100, 0.0, 100.0);
    if (t.level == 2) {
        // random(18) gives 0..17, so level 2 shifts both chances by the same n, which lies in
        // -10..7.
        const int n = z.random(18) - 10;
        p1 = blur(p1, n);
        p2 = blur(p2, n);
    } else if (t.level == 1) {
        // Level 1 draws an offset in -33..22 in 60% of the cases, and always subtracts 4 more.
        int n = z.draw() < 0.6 ? z.random(56) - 33 : 0;
        n -= 4;
        p1 = blur(p1, n);
        p2 = blur(p2, n);
    } else {
        int n = -6 + t.aggressionOffset;
        if (!t.splitLimit) p1 = blur(p1, n);
        n = -7 + (t.splitLimit ? 0 : t.aggressionOffset);
        // The second chance is capped at the first, so p2 never exceeds p1 at the other levels.
        p2 = std::max(0.0, std::min(p1, blur(p2, n)));
    }
    const double p = (p1 + p2) / 2;
    const double f = t.level == 1 ? 0.45 : 1.1;
    // o raises or lowers every opening threshold below by a share: +2% or +8% at level 3 depending
    // on the seat, and -8% at level 1.
    const double o = t.level == 3 ? (t.seat == 1 || t.seat == 5 ? 0.02 : 0.08) : t.level == 1 ? -0.08 : 0.0;
    const double anteil = num::round(t.position * 100.0 / std::max(1, t.spieler));
    const bool erhoeht = t.erhoehungenRunde > 0;
    int c = 0;
    // With no raise and no all-in this round, the seat opens with class 1 by position share and
    // seats in play. For example, with a share of 40, five seats in and o = 0.08, it needs p >=
    // 34.56 or p1 >= 45.36.
    if (!erhoeht && !t.allInHand) {
        if (anteil < 70 && t.imSpiel > 2) {
            if (anteil < 50 && t.imSpiel > 3)
                c = p >= 32 * (1 + o) || p1 >= 42 * (1 + o) ? 1 : 0;
            else
                c = p1 >= 29 * (1 + o) || (p1 >= 19 * (1 + o) && t.ersterBlind) ? 1 : 0;
        } else {
            c = p >= 22 * (1 + o) ? 1 : 0;
        }
    } else if (p2 >= 48 || p1 >= 50 || (p1 >= 45 && t.zuZahlen() <= bb) ||
               // or the seat's chance against the seats in the hand pays for the call
               callMarge(p1 / 100, t.pot, t.zuZahlen()) >= 0) {
        c = 1;
        // Going all in is chosen only when calling already takes all the seat's chips, and then
        // only with p1 >= 50 against a single all-in seat, or with p1 >= 60.
        if (t.allInHand && t.chips <= t.zuZahlen() && ((p1 >= 50 && t.allInSitze == 1) || p1 >= 60)) c = 6;
    }
    // the strength ladder
    const int k = 3 * t.andereErhoeht - 2;
    int reihe = 0;
    if (p >= k + 75 || (p >= k + 70 && p1 >= k + 80)) reihe = 1;
    else if (p >= k + 70 || (p >= k + 64 && p1 >= k + 75)) reihe = 2;
    else if (p >= k + 60 || (p >= k + 53 && p1 >= k + 65)) reihe = 3;
    else if (p >= k + 48 || (p >= k + 43 && p1 >= k + 56)) reihe = 4;
    else if (p >= k + 40 || (p >= k + 35 && p1 >= k + 52)) reihe = 5;
    // Within a row, each entry draws anew, and the first draw below chance times fr sets the
    // class. A {0, 0} entry ends the row, so the class from the opening step stands.
    if (reihe > 0) {
        struct Zug {
            double chance;
            int klasse;
        };
        static constexpr Zug kErste[5][4] = {{{0.15, 4}, {0.21, 2}, {0.32, 2}, {0.43, 1}},
                                             {{0.05, 4}, {0.2, 3}, {0.3, 2}, {0.4, 1}},
                                             {{0.1, 5}, {0.2, 4}, {0.3, 3}, {0, 0}},
                                             {{0.18, 6}, {0.2, 5}, {0.3, 4}, {0, 0}},
                                             {{0.1, 5}, {0.2, 4}, {0, 0}, {0, 0}}};
        static constexpr Zug kZweite[5][4] = {{{0.15, 6}, {0.21, 4}, {0.32, 3}, {0.43, 2}},
                                              {{0.05, 6}, {0.2, 4}, {0.3, 3}, {0.4, 2}},
                                              {{0.1, 4}, {0.2, 3}, {0.3, 2}, {0, 0}},
                                              {{0.1, 4}, {0.15, 3}, {0.3, 2}, {0, 0}},
                                              {{0.1, 3}, {0.2, 2}, {0, 0}, {0, 0}}};
        // An unraised round always uses the first table; a raised one uses it only when the draw
        // exceeds 0.7, that is in 30% of cases.
        const bool erste = !erhoeht || z.draw() > 0.7;
        double fr = f;
        if (erste && erhoeht && reihe >= 3) {
            static constexpr double kEin[3] = {0.5, 0.3, 0.2}, kMehr[3] = {0.2, 0.1, 0.0};
            // With more than one raise, row 5 gets factor 0, and since draw() is never negative
            // that row can then never raise.
            fr = (t.erhoehungenRunde == 1 ? kEin : kMehr)[reihe - 3];
        }
        const auto& zeile = (erste ? kErste : kZweite)[reihe - 1];
        for (const Zug& zug : zeile) {
            if (zug.klasse == 0) break;
            if (z.draw() < zug.chance * fr) {
                c = zug.klasse;
                break;
            }
        }
    }
    c = std::min(c, 6);
    // At level 1, 30% of the classes above 1 fall back to a call.
    if (t.level == 1 && c > 1 && z.draw() < 0.3) c = 1;
    klasseZuEntscheidung(t, c, true, d);
}

// ---- the later streets without advice ----

void ruleDecision(const Tisch& t, double e1, double e2, const Zufall& z, PokerDecision& d) {
    const int32_t bb = std::max(1, t.bigBlind);
    const double p1 = std::clamp(e1 * 100, 0.0, 100.0), p2 = std::clamp(e2 * 100, 0.0, 100.0);
    const double calm = ruhe(t);
    const double p = mischung(calm, p1, p2);
    int c;
    if (t.strasse == 5) {
        // Sets the class by thresholds, then adjusts it by draws. Above class 1, there is a 12%
        // drop, then +2 in 90% of cases, else +1 in 80% of the rest. At class 1 or below, +1 in
        // 90% of cases. For example, p = 70 gives class 3, which can end anywhere from 2 to 5.
        c = p >= 90 ? 6 : p >= 84 ? 5 : p >= 75 ? 4 : p >= 68 ? 3 : p >= 60 ? 2 : p >= 50 ? 1 : 0;
        if (c > 1) {
            if (z.draw() < 0.12) --c;
            if (z.draw() < 0.9) c += 2;
            else if (z.draw() < 0.8) c += 1;
        } else if (z.draw() < 0.9) {
            ++c;
        }
    } else {
        c = p >= 95 ? 6 : p >= 90 ? 5 : p >= 80 ? 4 : p >= 72 ? 3 : p >= 65 ? 2 : p >= 50 ? 1 : 0;
        // A cheap call sets the class to 1 outright, also over a higher class from the thresholds.
        if (t.andereErhoeht == 0) {
            if (p >= 30 && t.zuZahlen() <= bb) c = 1;
            if (p >= 40 && t.zuZahlen() <= 2 * bb) c = 1;
        }
        if (c > 1) {
            if (t.strasse == 3) {
                // The chance of dropping to class 1 falls with p; for example, p = 80 gives 1 -
                // 0.48 = 52%, and the next draw lowers the class again with chance 44%.
                if (z.draw() < 1 - 0.6 * p / 100) c = 1;
                if (z.draw() < 1 - 0.7 * p / 100) c -= 1;
            }
            if (calm >= 70 && p >= 60) {
                for (int plus : {3, 2, 1})
                    if (z.draw() < 0.8) c += plus;
            } else if (calm >= 50 && p >= 40) {
                for (int plus : {2, 1})
                    if (z.draw() < 0.8) c += plus;
            } else if (calm >= 30 && p >= 20) {
                if (z.draw() < 0.8) c += 1;
            }
        }
        if (c > 1 && z.draw() < 0.1) c -= 1;
        // In 30% of cases the class becomes 1 whatever it was, class 0 included.
        if (z.draw() < 0.3) c = 1;
    }
    c = std::clamp(c, 0, 6);
    if (gtool::kiLogAn)
        kiLog("\n\rNr" + std::to_string(t.seat) + " - G:" + std::to_string(c) + ", Win:" + tausendstel(p * 10));
    klasseZuEntscheidung(t, c, false, d);
}

// ---- the final rules ----

void commonFinalRules(const Tisch& t, const PokerSituation& s, PokerDecision& d) {
    const int32_t bb = std::max(1, t.bigBlind);
    const int32_t zu = t.zuZahlen();
    // The bytes hold 255 for 100%, so dividing by 2.55 gives percents. b1 stays in byte units, so
    // b1 < 49 means about 19%.
    const double p0 = s.win / 2.55, p1 = s.winFirst / 2.55, p2 = s.winSecond / 2.55;
    const int b1 = s.winFirst;
    const int32_t v = s.value;
    const bool spaeter = t.strasse > 1;
    if (t.andereAllIn && d.kind == kErhoehen) mitgehen(d);
    if (spaeter && d.kind == kPassen) {
        const int k = 3 * t.andereErhoeht - 4 + t.erhoehungenRunde;
        // The fold stands only if every value tier agrees. k lifts the thresholds with raisers;
        // for example, with no raisers and no raises this round, k = -4, and for v >= 0 the last
        // tier keeps the fold only when p0 < 7 and (p0 < 4 or b1 < 25).
        const bool bleibt = p0 < 44 + k && (p0 < 36 + k || b1 < 49) &&
                            (v < -10 * bb || (p0 < 40 + k && (p0 < 32 + k || b1 < 46))) &&
                            (v < -4 * bb || (p0 < 36 + k && (p0 < 30 + k || b1 < 43))) &&
                            (v < -2 * bb || (p0 < 22 + k && (p0 < 18 + k || b1 < 36))) &&
                            (v < -bb || (p0 < 18 + k && (p0 < 15 + k || b1 < 28))) &&
                            (v < 0 || (p0 < 11 + k && (p0 < 8 + k || b1 < 25)));
        if (!bleibt && t.kannZahlen(0)) mitgehen(d);
    }
    if (spaeter && d.kind == kPassen && (p0 >= 70 || p2 >= 60) && t.kannZahlen(0)) mitgehen(d);
    if (d.kind == kErhoehen && d.unit == kBigBlinds) {
        // Converts big blinds to chips, stopping at INT32_MAX instead of overflowing.
        d.amount = static_cast<int32_t>(std::min<int64_t>(int64_t{d.amount} * bb, INT32_MAX));
        d.unit = kChips;
    }
    if (d.kind == kAllesRein && !t.allInErlaubt) {
        if (t.kannErhoehen) {
            d.kind = kErhoehen;
            d.unit = kChips;
            d.amount = t.maxErhoehung;
        } else {
            mitgehen(d);
        }
    }
    if (d.kind == kErhoehen && d.unit == kChips) d.amount = std::min(d.amount, t.maxErhoehung);
    if (t.splitLimit && d.kind == kErhoehen && !t.kannErhoehen) mitgehen(d);
    // This is the pot-commitment fold. The call is rounded down to whole big blinds and added to
    // what the seat has set; if that sum is at least a quarter of tischEinsatz, the seat folds
    // with a weak chance. For example, with bb 100, zu 350 and gesetzt 100, (300 + 100) × 4 =
    // 1600, which is at least a tischEinsatz of 1500.
    if (v <= bb && (int64_t{zu / bb} * bb + t.gesetzt) * 4 >= t.tischEinsatz && zu > 2 * bb &&
        (d.kind == kErhoehen || d.kind == kMitgehen) && (p0 <= 48 || p1 <= 68))
        setzen(d, kPassen);
    // rest counts the chips left after the action, and a fold or all-in leaves all the chips. So
    // even a fold turns into all-in when fewer than one big blind (or, on every teiler-th count,
    // two) would remain.
    int64_t rest = t.chips;
    if (d.kind == kMitgehen) rest = int64_t{t.chips} - zu;
    if (d.kind == kErhoehen) rest = int64_t{t.chips} - zu - (d.unit == kChips ? d.amount : 0);
    if (t.allInErlaubt && ((rest > 0 && rest < bb) ||
                           (rest > 0 && rest < 2 * bb && t.teiler > 0 && (t.ablaufZaehler + 1) % t.teiler == 0)))
        setzen(d, kAllesRein);
}

// ---- the decision ----

void decideAction(const Tisch& t, const Schaetzung& e, Clusterer& store, const Zufall& z, PokerDecision& d) {
    // The decision is reset first, so no field of an earlier decision survives into this one.
    d = PokerDecision{};
    const int32_t bb = std::max(1, t.bigBlind);
    if (t.strasse <= 1) {
        preflopRules(t, e.erste, e.zweite, z, d);
        // The situation is computed after the preflop rules, so it takes its draws from z after
        // theirs; a fixed random source repeats a decision only in this order.
        const PokerSituation s = computeBringSetSums(t, e.erste, e.zweite, z);
        const double p = s.win / 2.55;
        const int32_t v = s.value;
        if (t.erhoehungenRunde > 0 && d.kind == kPassen && t.kannZahlen(0) &&
            ((v >= 1 && p >= 48) || (v >= bb && p >= 38) || (v >= 2 * bb && p >= 28)))
            mitgehen(d);
        commonFinalRules(t, s, d);
        return;
    }
    const PokerSituation s = computeBringSetSums(t, e.erste, e.zweite, z);
    if (gtool::kiLogAn)
        kiLog("\n\rNr" + std::to_string(t.seat) + " - E:" + tausendstel(s.value) + ", Win:" + tausendstel(s.win * 10));
    int advice = store.nearestAdvice(s, t.seat, t.level, z);
    if (t.level == 1 && advice > 1 && z.draw() < 0.8)
        advice = advice == 100 ? 4 + z.random(8) : static_cast<int>(num::round(advice * 0.5));
    const int rat = advice;
    // -10 is the label that computeBringSetSums gives the situation; here it sends the decision to
    // the rules, using the exact chances.
    if (advice == -10) {
        ruleDecision(t, e.ersteExakt, e.zweiteExakt, z, d);
        commonFinalRules(t, s, d);
        return;
    }
    const int32_t v = s.value;
    double f = 0;
    if (v >= -bb) f = t.strasse == 3 ? 0.6 : t.strasse == 5 ? 0.75 : 1.0;
    if (v > -bb) {
        if (2 * v > -bb) {
            if (v < 0) f *= 0.6;
            else if (v >= bb) f *= 1.15;
        } else {
            f *= 0.5;
        }
    } else {
        f *= 0.35;
    }
    // The next step replaces f by 0.85 whenever 2v < bb, so the street factor survives only for v
    // >= bb / 2. For example, when strasse is 5 and v = bb, f = 0.75 × 1.15 = 0.8625.
    if (2 * v < bb) f = 0.85;
    if (!t.splitLimit) {
        const int r = t.erhoehungenRunde;
        f -= r >= 7 ? 0.44 : r == 6 ? 0.32 : r == 5 ? 0.2 : r == 4 ? 0.12 : r == 3 ? 0.06 : 0.0;
    }
    const double p0 = s.win / 2.55, p1 = s.winFirst / 2.55;
    struct Reihe {
        double a, b, c, chance;
        int plus, spanne;
    };
    static constexpr Reihe kReihen[] = {{68, 62, 76, 0.7, 8, 21},
                                        {63, 56, 72, 0.6, 4, 21},
                                        {58, 50, 65, 0.52, 2, 21},
                                        {40, 32, 58, 0.46, 1, 13},
                                        {28, 22, 50, 0.36, 1, 9}};
    // Only the first row whose chance conditions hold is tried, and a failed draw still ends the
    // loop.
    for (const Reihe& r : kReihen) {
        if (!(p0 >= r.a || (p0 >= r.b && p1 >= r.c))) continue;
        if (z.draw() < r.chance * f) advice += r.plus + z.random(r.spanne);
        break;
    }
    // Both tests are in byte units: 42 is about 16.5% and 52 about 20.4%.
    if (s.win > 42 && s.winFirst > 52 && advice > 0) {
        const double g = (t.strasse == 3 ? 0.75 : 1.0) * (t.strasse == 7 ? 1.25 : 1.0);
        const double c = (bb <= 200 ? 0.3 : 0.2) * g;
        if (z.draw() < c) advice *= 2;
        else if (z.draw() < c) advice += 1 + z.random(6);
        else if (z.draw() < c) advice += z.random(5);
    }
    // What strength and chance add to the store's advice stops at the largest raise that the
    // seat's chance pays for when called once in this pot; the store's own advice stands.
    if (advice > rat && advice > 0) {
        PokerSituation gesamt = s;
        gesamt.label = static_cast<int16_t>(std::min(advice, 100));
        const int grenze = soundLabel(gesamt);
        // Only the part added on top of the store's advice is cut: a limit below 1 falls back to
        // rat.
        if (grenze < gesamt.label) advice = std::max(rat, grenze >= 1 ? grenze : rat);
    }
    const int m = t.minErhoehungBB();
    // A seat that cannot pay the call goes all in, unless the advice is -2 or lower and the value
    // is negative.
    if (!t.kannZahlen(0) && (advice > -2 || v >= 0)) advice = 100;
    if (t.level == 1 && advice > 0 && z.draw() < 0.4) advice = -1;
    const int32_t zu = t.zuZahlen();
    if (advice == 100) {
        setzen(d, kAllesRein);
    } else {
        // Any raise is at least the minimum raise in big blinds.
        const int32_t betrag = std::max(m, advice);
        if (advice >= 0 && t.kannZahlen(static_cast<int32_t>(std::min<int64_t>(int64_t{betrag} * bb, INT32_MAX)))) {
            erhoehen(d, betrag);
        } else if (advice == -1 && t.kannZahlen(0)) {
            mitgehen(d);
        } else if (t.gesetzt == t.einsatz) {
            mitgehen(d);
        } else {
            setzen(d, kPassen);
        }
        int64_t rest = t.chips;
        if (d.kind == kErhoehen) rest = int64_t{t.chips} - zu - int64_t{d.amount} * bb;
        else if (d.kind == kMitgehen) rest = int64_t{t.chips} - zu;
        // A leftover below one big blind turns the action into all-in; a fold counts all the
        // seat's chips as left.
        if (rest < bb) setzen(d, kAllesRein);
    }
    commonFinalRules(t, s, d);
}

}  // namespace holdem::ki
