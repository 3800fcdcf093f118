// The Skat computer player's card play: the cards it cannot see are dealt into two guessed
// hands, then the lead rules (suit games and Grand, or Null and Ramsch) or the following rules
// choose the card. All comparisons go through the rules core; in Null and Ramsch those compare
// rank numbers, so that "beating" there means staying under.
#include <algorithm>

#include "core/gtool.h"
#include "games/skat_jass_schnapsen/skat_ki.h"
#include "games/skat_jass_schnapsen/skat_regeln.h"
#include "platform/num.h"
#include "platform/rnd.h"
#include "table/glu.h"

namespace skatki {

using namespace skat_1;

// Card points are looked up in augen by value code minus one; any code outside 1..8, the empty
// card included, scores 0.
int punkteVon(const karte& k) { return k.t >= 1 && k.t <= 8 ? augen[k.t - 1] : 0; }

namespace {

// The group number for the trumps, passed beside the suits 1..4 to teilVon and the count helpers.
// It lies outside 1..4, so it can never be mistaken for a suit.
constexpr int kTrumpfe = 6;

// A real card has value code 1..8 and suit 1..4. The empty karte{} fails this test, so the file
// uses it as "is there a card".
bool da(const karte& k) { return k.t >= 1 && k.t <= 8 && k.f >= 1 && k.f <= 4; }

// Seats run 1..3 in a circle. Example: seat 3, n 1 gives (3-1+1)%3+1 = 1.
int sitzNach(int seat, int n) { return (seat - 1 + n) % 3 + 1; }

// The suit group of a card for following: its suit, or the trumps.
int gruppe(const karte& k) { return istTrumpf(k) ? kTrumpfe : k.f; }

// The cards of group g (a suit, or kTrumpfe), returned by value from farbKarten.
hand teilVon(const hand& h, int g) {
    hand r;
    farbKarten(h, g, r);
    return r;
}

// The cards of h that follow the led card of the current trick; the whole hand when none does or
// the trick is empty (mitAllen), or nothing then (without).
hand folgeKarten(const hand& h, bool mitAllen) {
    // The current trick; its first card decides what must be followed.
    const hand& s = stich();
    // An empty trick means the seat leads, so every card is allowed.
    if (s.anz < 1) return mitAllen ? h : hand{};
    // The group is taken through gruppe, so a led trump Bube asks for trumps and not for its
    // printed suit.
    hand r = teilVon(h, gruppe(s.at(1)));
    // A seat that cannot follow may play any card.
    if (r.anz == 0 && mitAllen) return h;
    return r;
}

// wahrs is a percentage chance. With wahrs 70 this is true when rnd::uniform()*100 falls below 70;
// with wahrs 0 it is never true.
bool wahrsTest(const Lage& l) { return l.wahrs > rnd::uniform() * 100.0; }

bool traegtKarte(const hand& h, const karte& k) { return da(k) && enthaeltKarte(h, k); }

// Whether a seat of the other party (by the real hands) holds the card.
bool gegnerHat(const Lage& l, const karte& k) {
    // A defender's only opponent is the declarer; the declarer (partner 0) faces both other seats.
    if (l.partner != 0) return traegtKarte(l.real[l.allein], k);
    return traegtKarte(l.real[l.next], k) || traegtKarte(l.real[l.zweit], k);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Neighbours

namespace {

// The value code one rank step from t (schritt +1 or -1 in rank numbers), passing over the Bube
// where it is a trump; 0 past the end of the order.
int rangNachbar(int t, int schritt, bool bubeAuslassen) {
    // An out-of-range code has no neighbour.
    if (t < 1 || t > 8) return 0;
    // Walks rank numbers through Rangtabelle and maps each back to a value code with RangInvers.
    // Where the Bube is a trump it is not part of its suit, so it is stepped over.
    for (int rg = Rangtabelle[t] + schritt; rg >= 1 && rg <= 8; rg += schritt) {
        const int x = RangInvers[rg];
        if (!(x == kBube && bubeAuslassen)) return x;
    }
    return 0;
}

// A plain card's neighbour in its suit, one step stronger or weaker; itself at the end. In Null
// and Ramsch a lower rank number is the stronger card, elsewhere a higher one.
karte farbNachbar(const karte& k, bool staerker) {
    // In Null and Ramsch a lower rank number is stronger, so the step direction flips. Example:
    // "stronger" in Null steps -1.
    const int typ = cg.skat.sk.typ;
    const bool umgekehrt = typ == kNull || typ == kRamsch;
    // Only in Null is the Bube a plain card in its suit; in Ramsch it stays a trump and is
    // skipped.
    const int t = rangNachbar(k.t, staerker != umgekehrt ? 1 : -1, typ != kNull);
    karte r = k;
    // At the end of the suit the card stays unchanged, which callers detect with gleich.
    if (t != 0) r.t = static_cast<uint8_t>(t);
    return r;
}

}  // namespace

karte naechstHoehere(const karte& k) {
    // Non-cards come back unchanged.
    if (!da(k)) return k;
    if (!istTrumpf(k)) return farbNachbar(k, true);
    karte r = k;
    // Buben rank by suit, with the lower suit number stronger: Bube of suit 2 goes up to suit 1,
    // and suit 1 returns itself as the top.
    if (k.t == kBube) {
        if (k.f > 1) r.f = static_cast<uint8_t>(k.f - 1);
        return r;
    }
    // the plain trumps go up by rank, past the As to the lowest Bube
    const int t = rangNachbar(k.t, 1, true);
    // Above the highest plain trump the order continues with the lowest Bube, suit 4.
    if (t == 0) return karteBilden(kBube, 4);
    r.t = static_cast<uint8_t>(t);
    return r;
}

karte naechstNiedrigere(const karte& k) {
    if (!da(k)) return k;
    if (!istTrumpf(k)) return farbNachbar(k, false);
    const int typ = cg.skat.sk.typ;
    karte r = k;
    if (k.t == kBube) {
        if (k.f < 4) {
            r.f = static_cast<uint8_t>(k.f + 1);
            return r;
        }
        // Below Bube 4 in a suit game comes the trump suit's card of value code 8, the card
        // naechstHoehere climbs past to reach this Bube.
        if (typ >= 1 && typ <= 4) return karteBilden(8, typ);
        return k;  // Grand and Ramsch: the Karo Bube is the lowest trump
    }
    r.t = static_cast<uint8_t>(rangNachbar(k.t, -1, true));  // below the trump 7: 0, a card nobody holds
    return r;
}

// ---------------------------------------------------------------------------------------------
// The working values and the guessed hands

int trumpfAnteil(int n, int reizwert) {
    // An empty pool gives nothing.
    if (n <= 0) return 0;
    int k = 0;
    // A higher bid gives the declarer fewer of the pool's trumps. Example: 5 trumps at bid 18 give
    // round(5/2.5) = 2; 4 trumps give 2 at bid 18 but 1 above 24.
    if (n <= 3) k = 1;
    if (reizwert > 24) {
        if (n == 4) k = 1;
        if (n > 4) k = static_cast<int>(num::round(n / 3.0));
    } else {
        if (n == 4) k = 2;
        if (n > 4) k = static_cast<int>(num::round(n / 2.5));
    }
    // The declarer never gets the whole pool. Example: a single unknown trump gives k 1, capped to
    // 0.
    if (k >= n) k = n - 1;
    return std::max(k, 0);
}

void lageAufbauen(int seat, Lage& l, bool mitRaten) {
    // The reset clears everything an earlier call left behind, such as guessed hands and forecast
    // cards.
    l = Lage{};
    l.seat = seat;
    l.next = sitzNach(seat, 1);
    l.zweit = sitzNach(seat, 2);
    // Clamped so the declarer number always indexes real[] and geraten[] inside 1..3.
    l.allein = std::clamp<int>(cg.skat.sk.alleinspieler, 1, 3);
    // The partner is whichever of the two seats after this one is not the declarer.
    if (seat != l.allein) l.partner = l.next != l.allein ? l.next : l.zweit;
    for (int s = 1; s <= 3; ++s) {
        const TSpieler& x = glu::spieler[s - 1];
        // The real hands are rebuilt from the table's players; seat s is spieler[s-1].
        for (int i = 1; i <= x.anz; ++i) handaddk(l.real[s], x.at(i).c);
    }
    l.eigene = l.real[seat];
    l.erlaubt = folgeKarten(l.eigene, true);
    const TSkatCharakter& ch = cg.sitzEinstellungen.at(seat).skat;
    l.wahrs = ch.wahrs;
    if (!mitRaten) return;
    bool anteil = true;
    // With a chance of wafe percent the defender skips giving the declarer a trump share; wafe 0
    // never skips.
    if (ch.wafe != 0 && ch.wafe >= rnd::uniform() * 100.0) anteil = false;
    raten(l, anteil);
}

void raten(Lage& l, bool mitAnteil) {
    hand pool;
    // The pool holds the cards unbekannteKarten reports from this seat's view, dealt below into
    // the guessed hands.
    unbekannteKarten(l.seat, l.real[l.next], l.real[l.zweit], pool);
    // All four guessed hands are cleared, so a hand not filled below stays empty.
    for (hand& g : l.geraten) g = hand{};
    // Only a defender in a suit game or Grand first hands the declarer trumpfAnteil random trumps.
    // These lie in geraten[allein], which is next or zweit.
    if (mitAnteil && !nullOderRamsch() && l.partner != 0) {
        hand trumpfe = teilVon(pool, kTrumpfe);
        const int k = trumpfAnteil(trumpfe.anz, cg.skat.spiel.reizwert);
        for (int i = 0; i < k; ++i) {
            const karte t = zufallsKarte(trumpfe);
            handaddk(l.geraten[l.allein], t);
            karteAlleEntfernen(pool, t);
        }
    }
    // After shuffling, each suit is dealt in pairs, one card to next and one to zweit, so both get
    // equal shares; an odd card stays in the pool.
    mischen(pool);
    for (int f = 1; f <= 4; ++f) {
        for (;;) {
            hand teil = teilVon(pool, f);
            if (teil.anz < 2) break;
            handaddk(l.geraten[l.next], teil.at(1));
            handaddk(l.geraten[l.zweit], teil.at(2));
            karteAlleEntfernen(pool, teil.at(1));
            karteAlleEntfernen(pool, teil.at(2));
        }
    }
    // The leftovers go to the smaller guessed hand, with a coin flip on ties. Example: sizes 3 and
    // 4 send the card to next. Trumps handed out earlier count in these sizes.
    for (int i = 1; i <= pool.anz; ++i) {
        const int a = l.geraten[l.next].anz, b = l.geraten[l.zweit].anz;
        const bool zuNext = a < b || (a == b && rnd::uniform() < 0.5);
        handaddk(l.geraten[zuNext ? l.next : l.zweit], pool.at(i));
    }
    // In an open game a defender sees the declarer. With cg.skat.spiel.rum set, both other seats
    // use their real hands. Otherwise declarer and partner use their real hands, and the Skat is
    // counted into the partner's hand.
    if (cg.skat.spiel.stufe == kOffen && l.partner != 0) {
        if (cg.skat.spiel.rum) {
            l.geraten[l.next] = l.real[l.next];
            l.geraten[l.zweit] = l.real[l.zweit];
        } else {
            l.geraten[l.allein] = l.real[l.allein];
            l.geraten[l.partner] = l.real[l.partner];
            handAnhaengen(l.geraten[l.partner], skatKopie());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Leading in a suit game or Grand

karte vorhand(Lage& l) {
    const hand& own = l.eigene;
    // With the wahrs chance the lead is planned on the guessed hands, otherwise on the real ones.
    const bool geraten = wahrsTest(l);
    const hand& h1 = geraten ? l.geraten[l.next] : l.real[l.next];
    const hand& h2 = geraten ? l.geraten[l.zweit] : l.real[l.zweit];
    karte best{};
    int prio = 0;
    // True when neither other seat, as seen, holds a trump.
    const bool keineTrumpfe = farbAnzahlOhneTrumpf(h1, kTrumpfe) == 0 && farbAnzahlOhneTrumpf(h2, kTrumpfe) == 0;
    // Rounds 1..4 look at the suits and round 5 at the trumps; a group the seat lacks is skipped.
    for (int i = 1; i <= 5; ++i) {
        int s = i;
        if (i <= 4 && farbAnzahl(own, i) == 0) continue;
        if (i == 5) {
            if (farbAnzahlOhneTrumpf(own, kTrumpfe) == 0) continue;
            s = kTrumpfe;
        }
        const hand o = teilVon(own, s), n1 = teilVon(h1, s), n2 = teilVon(h2, s);
        if (o.anz == 0) continue;
        const karte top = hoechsteKarte(o);
        // Void groups give an empty card, which the count checks below never compare.
        const karte top1 = n1.anz ? hoechsteKarte(n1) : karte{};
        const karte top2 = n2.anz ? hoechsteKarte(n2) : karte{};
        const bool trumpf = istTrumpf(top);
        // Rule A: nobody else holds the suit.
        if (n1.anz == 0 && n2.anz == 0 && !trumpf && prio < 20) {
            best = top;
            prio = 20;
        }
        // Rule B: the top trump beats every other trump, with at least as many trumps.
        if (trumpf && o.anz >= n1.anz && o.anz >= n2.anz && (n1.anz == 0 || sticht(top, top1)) &&
            (n2.anz == 0 || sticht(top, top2)) && (n1.anz > 0 || n2.anz > 0 || o.anz == own.anz)) {
            best = top;
            prio = 20;
        }
        // Rules C and D: the top card stands against both other seats' cards of the suit.
        bool steht = (n1.anz == 0 || winsu2(top, top1)) && (n2.anz == 0 || winsu2(top, top2));
        // A standing Bube is led only while some other seat still holds a trump for it to draw.
        if (steht && top.t == kBube) steht = (n1.anz > 0 && istTrumpf(top1)) || (n2.anz > 0 && istTrumpf(top2));
        if (steht && prio < 10) {
            best = top;
            prio = 10;
        }
        // Priorities: rules A and B give 20 and C gives 10; D gives 30 when no trumps are out.
        // Each check lets the first group reaching a level keep it.
        if (steht && prio < 30 && keineTrumpfe) {
            best = top;
            prio = 30;
        }
    }
    // When no rule picked a card, the smallest card is led; a trump Bube gives way to the lowest
    // card unless that has value code 7 or 8.
    if (!da(best)) {
        best = kleinsteKarte(own);
        if (best.t == kBube && istTrumpf(best)) {
            const karte n = niedrigsteKarte(own);
            if (n.t != 7 && n.t != 8) best = n;
        }
    }
    // The declarer leading a Bube leads the lowest of its run down through the played cards.
    if (l.partner == 0 && best.t == kBube && istTrumpf(best)) {
        karte x = best;
        for (int n = 0; n < 32; ++n) {
            const karte y = naechstNiedrigere(x);
            if (!da(y) || gleich(y, x)) break;
            if (!enthaeltKarte(own, y) && !enthaeltKarte(alleGespielt(), y)) break;
            x = y;
        }
        if (enthaeltKarte(own, x)) best = x;
    }
    // Now and then an As stays back behind a low card of its suit.
    if (rnd::uniform() < 0.5 && best.t == 8 && !istTrumpf(best)) {
        const int f = best.f;
        if (farbAnzahlOhneTrumpf(h1, f) > 1 && farbAnzahlOhneTrumpf(h2, f) > 1) {
            const karte tief = kleinsteKarte(teilVon(own, f));
            if (tief.t >= 1 && tief.t <= 3) best = tief;
        }
    }
    return best;
}

// ---------------------------------------------------------------------------------------------
// Leading in Null and Ramsch

karte nullAnspiel(Lage& l, const hand& handNext, const hand& handZweit) {
    // Only legal cards are candidates.
    const hand& own = l.erlaubt;
    karte r{};
    // For the declarer, a card becomes a candidate once for each seat where winsu holds against
    // that seat's highest card of the group, so it can appear twice.
    if (l.partner == 0) {
        hand kand{};  // a hand record is not emptied by its declaration
        for (int i = 1; i <= own.anz; ++i) {
            const karte c = own.at(i);
            for (const hand* h : {&handNext, &handZweit}) {
                const hand teil = teilVon(*h, gruppe(c));
                if (teil.anz > 0 && winsu(c, hoechsteKarte(teil))) handaddk(kand, c);
            }
        }
        // The default is the last candidate; later matches below overwrite it.
        if (kand.anz > 0) r = kand.at(kand.anz);
        for (int i = 1; i <= kand.anz; ++i) {
            const karte c = kand.at(i);
            const karte up = naechstHoehere(c), down = naechstNiedrigere(c);
            // A candidate wins if the seat holds its upper neighbour, or its lower one when its
            // value code is at most 3. Comparing value codes rules out the end-of-suit case, where
            // the neighbour is the card itself.
            if ((enthaeltKarte(l.eigene, up) && up.t != c.t) ||
                (enthaeltKarte(l.eigene, down) && down.t != c.t && c.t <= 3))
                r = c;
        }
        // Cards of value code 1 or 2 that are alone in their suit, or one of two with a neighbour
        // held, override all earlier picks.
        for (int i = 1; i <= kand.anz; ++i) {
            const karte c = kand.at(i);
            if (c.t > 2) continue;
            const int n = farbAnzahlOhneTrumpf(l.eigene, c.f);
            const bool nachbar =
                enthaeltKarte(l.eigene, naechstHoehere(c)) || enthaeltKarte(l.eigene, naechstNiedrigere(c));
            if (n == 1 || (n == 2 && nachbar)) r = c;
        }
        // Stays empty without a candidate; spielta then falls back.
        return r;
    }
    const hand& partnerHand = l.real[l.partner];
    const hand& alleinHand = l.real[l.allein];
    for (int i = 1; i <= own.anz; ++i) {
        const karte c = own.at(i);
        // x stands for the party's card in the trick: the partner's highest of the group when c
        // passes winsu against it, else c.
        karte x = c;
        const hand p = teilVon(partnerHand, gruppe(c));
        if (p.anz > 0 && winsu(c, hoechsteKarte(p))) x = hoechsteKarte(p);
        const hand a = teilVon(alleinHand, gruppe(c));
        // c is picked when winsu(the declarer's highest of the group, x) is false; the last such
        // legal card is kept.
        if (a.anz > 0 && !winsu(hoechsteKarte(a), x)) r = c;
    }
    return r;
}

// ---------------------------------------------------------------------------------------------
// The second seat's forecast of the third card

void vorhersage(Lage& l) {
    // Next's legal answers to the single led card, guessed or real by the wahrs chance.
    hand a = wahrsTest(l) ? folgeKarten(l.geraten[l.next], true) : folgeKarten(l.real[l.next], true);
    // Kept for the trick value in mithint; an empty set gives the empty card.
    l.naechsteNiedrigste = kleinsteKarte(a);
    // a is empty only for an empty hand; next's real trumps then stand in.
    if (a.anz == 0) a = teilVon(l.real[l.next], kTrumpfe);
    l.gewinner = l.angespielt;
    l.zweiterPlatz = true;
    l.zweite = karte{};
    if (a.anz == 0) return;  // nothing to forecast: the led card stays alone
    hand w, v;
    // w gets next's cards that beat the led card, v those that do not.
    winhand(a, l.angespielt, w);
    loosehand(a, l.angespielt, v);
    karte f = a.at(1);
    // In Null and Ramsch next plays its lowest card of w, which then wins the trick, or else its
    // lowest loser.
    if (nullOderRamsch()) {
        if (w.anz > 0) {
            f = niedrigsteKarte(w);
            l.gewinner = f;
        } else {
            f = niedrigsteKarte(v);
        }
    } else if (w.anz > 0) {
        f = hoechsteKarte(w);
        // Here the third seat is this seat's partner and the declarer led. A card of 10 or more
        // points is taken with the cheapest winner; otherwise the forecast lets it pass.
        if (l.next == l.partner) {
            if (punkteVon(l.angespielt) >= 10)
                f = niedrigsteKarte(w);
            else
                f = v.anz > 0 ? niedrigsteKarte(v) : niedrigsteKarte(w);
        }
        // The winner changes only when the forecast card actually beats the led card, which may
        // not hold on the partner's path.
        if (sticht(f, l.angespielt)) l.gewinner = f;
    }
    l.zweite = f;
}

// ---------------------------------------------------------------------------------------------
// Choice within a set

karte abwurfKarte(const Lage& l, const hand& h) {
    // Each candidate is scored by how many cards loosehand2 returns from the other party's real
    // hands. The lowest score wins, and ties go to the lower value code.
    karte best{};
    int bestZahl = 0;
    for (int i = 1; i <= h.anz; ++i) {
        const karte c = h.at(i);
        int zahl = 0;
        hand r;
        if (l.partner == 0) {
            loosehand2(l.real[l.next], c, r);
            zahl = r.anz;
            loosehand2(l.real[l.zweit], c, r);
            zahl += r.anz;
        } else {
            loosehand2(l.real[l.allein], c, r);
            zahl = r.anz;
        }
        if (!da(best) || zahl < bestZahl || (zahl == bestZahl && c.t < best.t)) {
            best = c;
            bestZahl = zahl;
        } else if (best.t == 8 && c.t == 7 && zahl == bestZahl + 1) {
            best = c;
            bestZahl = zahl;
        }
    }
    return best;
}

karte stechKarte(const Lage& l, const hand& h) {
    // An empty set gives the empty card.
    if (h.anz == 0) return karte{};
    karte c = hoechsteAugenKarte(h);
    // A plain trick answered with plain cards: if both others still hold cards of the suit that
    // beat the seat's next highest, and the set carries at most 20 points, the lowest card goes
    // instead.
    if (da(l.gewinner) && !istTrumpf(l.gewinner) && !istTrumpf(h.at(1))) {
        const int f = l.gewinner.f;
        hand a = teilVon(h, f);
        karteAlleEntfernen(a, c);
        const hand b = teilVon(l.real[l.next], f), d = teilVon(l.real[l.zweit], f);
        if (a.anz > 0 && b.anz > 0 && d.anz > 0) {
            const karte topA = hoechsteKarte(a);
            if (sticht(hoechsteKarte(b), topA) && sticht(hoechsteKarte(d), topA) && augenSumme(h) <= 20)
                c = niedrigsteKarte(h);
        }
    }
    // Trumps are answered from the bottom.
    if (istTrumpf(h.at(1))) c = niedrigsteKarte(h);
    // Climb over the cards that are gone or safe with the partner while the next one up is ours
    // and worth as much.
    for (int runde = 0; runde < 32; ++runde) {
        karte x = naechstHoehere(c);
        if (gleich(x, c)) break;
        for (int n = 0; n < 32; ++n) {
            const bool weg = enthaeltKarte(gewonnenAllein(), x) || enthaeltKarte(gewonnenGegner(), x) ||
                             (l.partnerGewinnt && enthaeltKarte(stich(), x)) ||
                             (l.partner != 0 && enthaeltKarte(l.real[l.partner], x));
            if (!weg) break;
            const karte y = naechstHoehere(x);
            if (gleich(y, x)) break;
            x = y;
        }
        if (enthaeltKarte(h, x) && punkteVon(x) >= punkteVon(c))
            c = x;
        else
            break;
    }
    return c;
}

// ---------------------------------------------------------------------------------------------
// Following

karte mithint(Lage& l) {
    // Null and Ramsch have their own rule. The second seat plays its highest card of the led
    // group; the third beats the current winner with billigsterStecher; a void seat sheds its
    // lowest card.
    if (nullOderRamsch()) {
        const hand farbe = folgeKarten(l.eigene, false);
        karte gew = l.angespielt;
        // The third seat measures against the second card when winsu(led card, second card) holds.
        if (!l.zweiterPlatz && da(l.zweite) && winsu(l.angespielt, l.zweite)) gew = l.zweite;
        if (farbe.anz > 0) return l.zweiterPlatz ? hoechsteKarte(farbe) : billigsterStecher(farbe, gew);
        return niedrigsteKarte(l.eigene);
    }

    const bool allein = l.partner == 0;
    // Whether the partner holds the trick.
    l.partnerGewinnt = false;
    if (!allein) {
        // With the wahrs chance the guessed hands, plus cards the others already put in the trick,
        // decide whether the partner holds the winning card.
        if (wahrsTest(l)) {
            hand g1 = l.geraten[l.next], g2 = l.geraten[l.zweit];
            if (!l.zweiterPlatz && da(stichKarten().at(l.next))) handaddk(g1, stichKarten().at(l.next));
            if (da(stichKarten().at(l.zweit))) handaddk(g2, stichKarten().at(l.zweit));
            l.partnerGewinnt = (l.partner == l.next && enthaeltKarte(g1, l.gewinner)) ||
                               (l.partner == l.zweit && enthaeltKarte(g2, l.gewinner));
        } else {
            l.partnerGewinnt = enthaeltKarte(gegebeneHand(l.partner), l.gewinner);
            // When the partner led and the forecast has next beating it, the partner is taken as
            // losing.
            if (l.zweiterPlatz && l.partner == l.zweit && !gleich(l.gewinner, l.angespielt))
                l.partnerGewinnt = false;
        }
    }
    hand w, v;
    kartenPruefen(l.gewinner, "spielta.mithint.wink");
    // w holds the legal cards that beat the current winner, v the rest; taking needs a winner and
    // a partner who does not hold the trick.
    winhand(l.erlaubt, l.gewinner, w);
    loosehand(l.erlaubt, l.gewinner, v);
    bool stechen = w.anz > 0 && !l.partnerGewinnt;

    // An As stays back while a König or Zehn of its suit can still come behind it.
    if (w.anz >= 2) {
        int asIndex = 0;
        for (int i = 1; i <= w.anz; ++i)
            if (w.at(i).t == 8) asIndex = i;
        if (asIndex > 0 && !istTrumpf(w.at(asIndex))) {
            const karte as = w.at(asIndex);
            bool wartet = false;
            for (int s : {l.next, l.zweit}) {
                if (s == l.partner) continue;
                wartet = wartet || enthaeltKarte(l.real[s], karteBilden(7, as.f)) ||
                         enthaeltKarte(l.real[s], karteBilden(6, as.f));
            }
            if (wartet) {
                karteAlleEntfernen(w, as);
                karteAlleEntfernen(l.erlaubt, as);
            }
        }
    }

    // A trick worth little is not bought with a trump.
    if (stechen && istTrumpf(hoechsteAugenKarte(w))) {
        // Trick value: as second seat, the led card plus next's lowest forecast card; as third,
        // the two cards played. Example: 4 + 2 = 6 is under 7, so no trump is spent when a loser
        // worth under 4 is at hand.
        const int wert = l.zweiterPlatz ? punkteVon(l.angespielt) + punkteVon(l.naechsteNiedrigste)
                                        : punkteVon(l.angespielt) + punkteVon(l.zweite);
        if (wert < 7 && v.anz > 0 && punkteVon(abwurfKarte(l, v)) < 4) stechen = false;
    }
    // This can undo the decision above. With no loser in danger from the other party's real hands
    // the seat takes anyway, and also when winners are at least as many as losers and the cheapest
    // loser is worth 2 or more.
    if (!stechen && !l.partnerGewinnt) {
        bool gefaehrdet = false;
        for (int i = 1; i <= v.anz && !gefaehrdet; ++i) {
            hand r;
            if (allein) {
                winhand(l.real[l.next], v.at(i), r);
                gefaehrdet = r.anz > 0;
                winhand(l.real[l.zweit], v.at(i), r);
                gefaehrdet = gefaehrdet || r.anz > 0;
            } else {
                winhand(l.real[l.allein], v.at(i), r);
                gefaehrdet = r.anz > 0;
            }
        }
        stechen = !gefaehrdet || (w.anz >= v.anz && punkteVon(abwurfKarte(l, v)) >= 2);
    }
    const int stufe = cg.skat.spiel.stufe;
    // A declarer with Schneider or Schwarz announced, or playing open, always tries to take.
    if (allein && (stufe == kSchneiderAngesagt || stufe == kSchwarzAngesagt || stufe == kOffen)) stechen = true;
    // A declarer void in a plain led suit takes once the defenders hold 45 or more points, if it
    // is second or a Bube or higher lies in the trick.
    if (allein && w.anz > 0 && farbAnzahlOhneTrumpf(l.eigene, l.angespielt.f) == 0 && !istTrumpf(l.angespielt) &&
        augenSumme(gewonnenGegner()) >= 45 &&
        (l.zweiterPlatz || l.angespielt.t >= kBube || (da(l.zweite) && l.zweite.t >= kBube)))
        stechen = true;
    const int andere = augenSumme(allein ? gewonnenGegner() : gewonnenAllein());
    // Example: the other party holds 52 and the trick shows 4 + 4, making 60, so the seat takes.
    if (andere + punkteVon(l.angespielt) + punkteVon(l.zweite) >= 60) stechen = true;
    // Without losers the seat must take; without winners it cannot.
    if (!stechen && v.anz == 0) stechen = true;
    if (stechen && w.anz == 0) stechen = false;

    karte r{};
    if (stechen) {
        r = hoechsteAugenKarte(w);
        hand x;
        // If no guessed card of the others beats the highest-point winner, stechKarte may choose a
        // cheaper card that still wins.
        winhand(l.geraten[l.next], r, x);
        int schlagen = x.anz;
        winhand(l.geraten[l.zweit], r, x);
        schlagen += x.anz;
        if (schlagen == 0) r = stechKarte(l, w);
    } else if (l.partnerGewinnt) {
        // The partner wins, so the most points go on the trick. A trump stays back through
        // stechKarte when the declarer's beaters plus one are fewer than the seat's trumps.
        r = hoechsteAugenKarte(v);
        if (istTrumpf(r)) {
            hand x;
            winhand(l.real[l.allein], r, x);
            if (x.anz + 1 < farbAnzahlOhneTrumpf(l.eigene, kTrumpfe)) r = stechKarte(l, v);
        }
    } else {
        // A trump Bube discard gives way to the lowest loser unless that has value code 7 or 8.
        r = abwurfKarte(l, v);
        if (r.t == kBube && istTrumpf(r)) {
            const karte n = niedrigsteKarte(v);
            if (n.t != 7 && n.t != 8) r = n;
        }
        const hand farbe = teilVon(v, r.f);
        const bool hoch = enthaeltKarte(farbe, karteBilden(7, r.f)) || enthaeltKarte(farbe, karteBilden(6, r.f));
        const bool andereFarben = teilVon(l.erlaubt, r.f).anz < l.erlaubt.anz;
        // A doubleton with value code 7 or 6, facing the other party's 8 or 7 of that suit, is
        // kept when another suit offers a discard worth under 4.
        if (!istTrumpf(r) && farbe.anz == 2 && hoch && andereFarben &&
            (gegnerHat(l, karteBilden(8, r.f)) || gegnerHat(l, karteBilden(7, r.f)))) {
            hand ohne = l.erlaubt;
            ohneFarbe(ohne, r.f);
            const karte d = abwurfKarte(l, ohne);
            if (da(d) && punkteVon(d) < 4) r = d;
        }
    }
    if (!enthaeltKarte(l.eigene, r)) ::kiLog("FALSCHE KARTE GESPIELT!");
    return r;
}

// ---------------------------------------------------------------------------------------------

karte spielta(int seat) {
    Lage l;
    lageAufbauen(seat, l, true);
    const TSkatCharakter& ch = cg.sitzEinstellungen.at(seat).skat;
    // With a chance of krafe percent, the second seat simply plays its highest legal card.
    const bool kraft = ch.krafe > rnd::uniform() * 100.0;
    const hand& s = stich();
    if (s.anz == 0) {
        // Leading: the guessed hands are checked for emptiness and only logged.
        if (l.geraten[l.next].anz == 0 || l.geraten[l.zweit].anz == 0) ::kiLog("UBEKANZ1/2=0");
        if (!nullOderRamsch()) return vorhand(l);
        const bool geraten = wahrsTest(l);
        karte r = nullAnspiel(l, geraten ? l.geraten[l.next] : l.real[l.next],
                              geraten ? l.geraten[l.zweit] : l.real[l.zweit]);
        // A defender without a Null pick leads the card with the largest rank number among the
        // highest cards of its suits.
        if (!da(r) && l.partner != 0) {
            for (int f = 1; f <= 4; ++f) {
                const hand teil = teilVon(l.eigene, f);
                if (teil.anz == 0) continue;
                const karte c = hoechsteKarte(teil);
                if (da(c) && (!da(r) || Rangtabelle[c.t] > Rangtabelle[r.t])) r = c;
            }
        }
        // The last fallback is the highest legal card, so the lead is never empty while cards
        // remain.
        if (!da(r)) r = hoechsteKarte(l.erlaubt);
        return r;
    }
    l.angespielt = s.at(1);
    // As second seat, the third card is forecast before choosing.
    if (s.anz == 1) {
        kartenPruefen(l.angespielt, "spielta(noch=1).wink");
        vorhersage(l);
        if (kraft) return hoechsteKarte(l.erlaubt);
        return mithint(l);
    }
    l.zweite = s.at(2);
    // As third seat both cards are known; the winner is whichever card sticht decides.
    l.gewinner = sticht(l.zweite, l.angespielt) ? l.zweite : l.angespielt;
    l.zweiterPlatz = false;
    return mithint(l);
}

}  // namespace skatki
