// Canasta rules: cards, points, melds, canastas, teams, the minimum of the first meld, the right
// to take the discard pile and the splitting of hands into melds.
#include <algorithm>
#include <cstring>

#include "core/gtool.h"
#include "core/spiele.h"
#include "games/rummy_shedding/canasta.h"
#include "table/glu.h"
#include "table/k12.h"

namespace canasta {

namespace {

int wildAnzahl(const hand& h) {
    int w = 0;
    for (int i = 1; i <= h.anz; ++i) w += istWild(h.at(i)) ? 1 : 0;
    return w;
}
// Stacks are one-based here, so stack 13 is glu::spieler[12], the same record ablageOben reads.
int stapelAnz(int stack) { return glu::spieler[stack - 1].anz; }

}  // namespace

bool istWild(const karte& k) { return k.t == kZwei || k.t == kJoker; }
bool istRoteDrei(const karte& k) { return k.t == kDrei && (k.f == 3 || k.f == 4); }
bool istSchwarzeDrei(const karte& k) { return k.t == kDrei && (k.f == 1 || k.f == 2); }
// A top card of this kind makes ablageNehmbar refuse the pile outright.
bool sperrKarte(const karte& k) { return istWild(k) || istSchwarzeDrei(k); }

// Each key is rang*5+f; f stays in 1..4, so keys never collide and the four suits of a value sort
// together. Example: value 1, suit 2 gives 14*5+2 = 72; value 9, suit 1 gives 9*5+1 = 46.
void sortWerte() {
    // rank by value code 1..14: 7 8 9 Bube Dame König 10 Ass, then Zwei..Sechs, Joker
    static const int rang[15] = {0, 14, 15, 16, 18, 19, 20, 17, 21, 9, 10, 11, 12, 13, 22};
    for (int f = 1; f <= 4; ++f)
        for (int t = 1; t <= 14; ++t) Kartenwerte[f - 1][t - 1] = rang[t] * 5 + f;
}

// Red threes are checked before the switch and score 0 as cards; their worth comes only from the
// bonuses in meldungWertung.
int kartePunkte(const karte& k) {
    if (k.t == kJoker) return cg.canasta.jokerWert;
    if (istRoteDrei(k)) return 0;
    switch (k.t) {
        case kZwei:
        case 8:  // Ass
            return 20;
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            return 10;
        case 1:
        case 10:
        case 11:
        case 12:
        case 13:
            return 5;
        default:
            return 0;
    }
}

int kartenPunkte(const hand& h) {
    int s = 0;
    for (int i = 1; i <= h.anz; ++i) s += kartePunkte(h.at(i));
    return s;
}

bool teamSpiel() { return cg.canasta.teamSpiel != 0; }

// Without team play, or for a seat outside 1..6, each seat is its own team.
int team(int seat) {
    if (teamSpiel() && seat >= 1 && seat <= 6) return cg.canasta.teamId.at(seat);
    return seat;
}

bool gleichePartei(int a, int b) {
    if (cg.spielId == spiele::kCanasta && teamSpiel() && a >= 1 && a <= 6 && b >= 1 && b <= 6)
        return cg.canasta.teamId.at(a) == cg.canasta.teamId.at(b);
    return a == b;
}

// A seat of -1 means the current player; the count is clamped to at least 1. With 4 players, seat
// 4 wraps to 1.
int naechsterSitz(int seat) {
    if (seat == -1) seat = cg.aktSpieler;
    const int n = cg.ablauf.anzSpieler < 1 ? 1 : cg.ablauf.anzSpieler;
    return seat >= n ? 1 : seat + 1;
}

// Mirror of naechsterSitz: with 4 players, seat 1 wraps to 4.
int vorigerSitz(int seat) {
    if (seat == -1) seat = cg.aktSpieler;
    const int n = cg.ablauf.anzSpieler < 1 ? 1 : cg.ablauf.anzSpieler;
    return seat <= 1 ? n : seat - 1;
}

// Returns 0 for an empty or all-wild hand.
int ersterNaturWert(const hand& h) {
    for (int i = 1; i <= h.anz; ++i)
        if (!istWild(h.at(i))) return h.at(i).t;
    return 0;
}

namespace {

// A card set in one pass, as the move builders ask it for every card they try: its wild cards,
// the value of its first natural card (0 for none), and whether gleicheWerte holds.
struct Satz {
    int wild = 0, erster = 0;
    bool gleich = true;
};

Satz lesen(const hand& h) {
    Satz s;
    bool natur = false, eineWert = true;
    for (int i = 1; i <= h.anz; ++i) {
        const karte& k = h.at(i);
        if (istWild(k)) {
            ++s.wild;
        } else if (!natur) {
            s.erster = k.t;
            natur = true;
        } else if (k.t != s.erster) {
            eineWert = false;
        }
    }
    // With wild canastas on and at least half the cards wild, the set counts as one value only if
    // every card is wild. Example: 7, 7, Zwei, Joker gives 2*2 >= 4 and 2 != 4, so gleich is
    // false; otherwise all naturals must match the first.
    s.gleich = cg.canasta.wildeCanastas && h.anz > 0 && 2 * s.wild >= h.anz ? s.wild == h.anz : eineWert;
    return s;
}

}  // namespace

bool gleicheWerte(const hand& h) { return lesen(h).gleich; }

// Four shapes pass: a mixed meld, a run of red threes (even a single card), three or more black
// threes with no wild, and an all-wild canasta when that option is on.
bool ismeldung(const hand& h) {
    const int n = h.anz;
    if (n < 1) return false;
    const auto [w, t, gleich] = lesen(h);
    // Mixed meld: at least 3 cards, fewer wild than natural, at most 3 wild, not threes. Example:
    // 7, 7, Zwei gives w=1, n=3, 2 < 3, so it passes.
    if (2 * w < n && n >= 3 && w <= 3 && t != kDrei && gleich) return true;
    if (w == 0 && istRoteDrei(h.at(1)) && istRoteDrei(h.at(n)) && gleich) return true;
    if (w == 0 && n >= 3 && istSchwarzeDrei(h.at(1)) && istSchwarzeDrei(h.at(2)) &&
        istSchwarzeDrei(h.at(n)) && gleich)
        return true;
    // a wild canasta never takes threes, which may only be laid among themselves
    return cg.canasta.wildeCanastas && gleich && w >= 3 && t != kDrei;
}

// An all-wild meld is keyed as kJoker whether it holds jokers or twos, so hatMeldungWert treats
// both kinds alike.
int meldWert(const hand& h) {
    if (!ismeldung(h)) return 0;
    const int t = ersterNaturWert(h);
    if (t == 0 && cg.canasta.wildeCanastas) return kJoker;
    return t;
}

bool istCanasta(const hand& h) { return h.anz >= 7 && ismeldung(h); }

// art picks the part: 0 everything, 1 card points, 2 red three bonus, 3 canasta bonus. A red three
// pile pays bonusRote3 per card below 4 cards and bonus4Rote3 once from 4 on, and never adds card
// points.
int meldungWertung(const hand& h, int art) {
    if (h.anz < 1) return 0;
    int s = 0;
    if (istRoteDrei(h.at(1))) {
        if (art == 0 || art == 2) {
            if (h.anz < 4) {
                for (int i = 1; i <= h.anz; ++i) s += istRoteDrei(h.at(i)) ? cg.canasta.bonusRote3 : 0;
            } else {
                s += cg.canasta.bonus4Rote3;
            }
        }
    } else if (art == 0 || art == 1) {
        s += kartenPunkte(h);
    }
    // The canasta bonus tier follows the wild count: all wild, none, or mixed.
    if ((art == 0 || art == 3) && istCanasta(h)) {
        const int w = wildAnzahl(h);
        if (w == h.anz)
            s += cg.canasta.bonusWild;
        else if (w == 0)
            s += cg.canasta.bonusEcht;
        else
            s += cg.canasta.bonusUnecht;
    }
    return s;
}

// Only art 4 asks for it; ausgemachtVon 0 means nobody went out, and the same team shares the
// bonus.
int fertigBonus(int seat, int art) {
    if (art != 4) return 0;
    const int von = cg.canasta.ausgemachtVon;
    if (von == 0) return 0;
    const bool ja = seat == von || (teamSpiel() && team(seat) == team(von));
    if (!ja) return 0;
    return cg.canasta.handAusgemacht ? cg.canasta.bonusHandFertig : cg.canasta.bonusFertig;
}

// The threshold follows the party's total. Example: 1499 gives 50, -1 gives 15.
int mindestpunkteFuer(int32_t gesamt) {
    if (gesamt >= 3000) return 120;
    if (gesamt >= 1500) return 90;
    if (gesamt >= 0) return 50;
    return 15;
}

// ---------------------------------------------------------------------------------------------

namespace {

// What a TischStill keeps of each pile (-1 not yet worked out), and of each seat the piles of
// its party (count -1: not yet listed).
struct StillerTisch {
    // Number of open TischStill objects; 0 turns every cache off.
    int offen = 0;
    int8_t wert[kPiles + 1] = {};
    int8_t canasta[kPiles + 1] = {};
    // Indexed by seat 1..6; index 0 is unused.
    int8_t listenAnz[7] = {};
    uint8_t listen[7][kPiles] = {};
};
StillerTisch g_still;

// The piles of the seat's party in meldungen's order, their number; `platz` holds them when no
// TischStill keeps them.
int parteiStapel(int seat, const uint8_t*& p, uint8_t (&platz)[kPiles]) {
    // Without an open TischStill, or for a seat outside 1..6, the list is rebuilt into the
    // caller's buffer on every call; `p` then points into that buffer and is valid only while it
    // lives.
    if (g_still.offen == 0 || seat < 1 || seat > 6) {
        p = platz;
        return k12.meldStapel(seat, teamSpiel(), platz);
    }
    int8_t& n = g_still.listenAnz[seat];
    if (n < 0) n = static_cast<int8_t>(k12.meldStapel(seat, teamSpiel(), g_still.listen[seat]));
    p = g_still.listen[seat];
    return n;
}

}  // namespace

void meldungen(int seat, hand& piles) {
    // only the tags of 1..anz are read: the rest of the record stays as it is
    uint8_t platz[kPiles];
    const uint8_t* p = nullptr;
    const int n = parteiStapel(seat, p, platz);
    // Each pile number goes into the card's third field, which callers read back as `nr`.
    piles.anz = static_cast<int16_t>(n);
    for (int i = 0; i < n; ++i) piles.k[i] = karte{0, 0, p[i]};
}

hand stapelKarten(int pile) {
    // what is read of a pile is its cards, count and owner, never the rest of the record
    hand h;
    k12.stapelKarten(pile, h);
    return h;
}

namespace {

// The pile's cards into the one working record of these questions.
const hand& stapelLesen(int pile) {
    // Static: each call overwrites the record, so a returned reference is valid only until the
    // next call.
    static hand h;
    k12.stapelKarten(pile, h);
    return h;
}

int stapelMeldWert(int pile) {
    if (g_still.offen == 0 || pile < 1 || pile > kPiles) return meldWert(stapelLesen(pile));
    int8_t& w = g_still.wert[pile];
    if (w < 0) w = static_cast<int8_t>(meldWert(stapelLesen(pile)));
    return w;
}

}  // namespace

TischStill::TischStill() {
    // Only the first of nested TischStill objects resets the caches; later ones share what is
    // already kept.
    if (g_still.offen++ > 0) return;
    std::memset(g_still.wert, -1, sizeof(g_still.wert));
    std::memset(g_still.canasta, -1, sizeof(g_still.canasta));
    std::memset(g_still.listenAnz, -1, sizeof(g_still.listenAnz));
}

TischStill::~TischStill() { --g_still.offen; }

bool stapelIstCanasta(int pile) {
    if (g_still.offen == 0 || pile < 1 || pile > kPiles) return istCanasta(stapelLesen(pile));
    int8_t& c = g_still.canasta[pile];
    if (c < 0) c = istCanasta(stapelLesen(pile)) ? 1 : 0;
    return c != 0;
}

// Stops at the first canasta found. The cache entry is written even without team play, where
// team(seat) is the seat itself.
bool hatCanasta(int seat) {
    uint8_t platz[kPiles];
    const uint8_t* p = nullptr;
    const int n = parteiStapel(seat, p, platz);
    bool ja = false;
    for (int i = 0; i < n && !ja; ++i) ja = stapelIstCanasta(p[i]);
    const int t = team(seat);
    if (t >= 1 && t <= 6) cg.canasta.hatCanastaCache.at(t) = ja ? 1 : 0;
    return ja;
}

bool teamHatMeldungWert(int seat, int wert) { return meldungMitWert(seat, wert) != 0; }

// Threes are excluded, so auslegbar never refuses a threes meld for repeating a value.
bool hatMeldungWert(int seat, int wert) { return wert != kDrei && teamHatMeldungWert(seat, wert); }

// Returns the last matching pile number, or 0 when no party pile has that value.
int meldungMitWert(int seat, int wert) {
    uint8_t platz[kPiles];
    const uint8_t* p = nullptr;
    const int n = parteiStapel(seat, p, platz);
    int gefunden = 0;
    for (int i = 0; i < n; ++i)
        if (stapelMeldWert(p[i]) == wert) gefunden = p[i];
    return gefunden;
}

bool nochNichtAusgelegt(int seat) {
    const int t = team(seat);
    // Seats outside 1..6 count as not yet having laid out.
    return t < 1 || t > 6 || cg.canasta.ausgelegt.at(t) == 0;
}

bool zweiGleiche(int stack, int wert) {
    const TSpieler& s = glu::spieler[stack - 1];
    int n = 0;
    for (int i = 1; i <= s.anz; ++i) n += s.at(i).c.t == wert ? 1 : 0;
    return n >= 2;
}

karte ablageOben() {
    TSpieler& s = glu::spieler[12];
    glu::stapelZuHand(s);
    // Returns the last card after glu::stapelZuHand, or a zero card (t == 0) when the pile is
    // empty.
    return s.anz > 0 ? s.at(s.anz).c : karte{};
}

// ---------------------------------------------------------------------------------------------

bool ablageVerwendbar(int seat, const karte& x, int darunter) {
    // darunter is the number of cards under the top that come with it.
    if (x.t == 0 || stapelAnz(13) == 0 || seat < 1) return false;
    const int h = stapelAnz(seat);
    const bool canasta = hatCanasta(seat);
    // Cards left after playing k from hand and receiving those below: at least 2, or 1 with a
    // canasta. Example: h=3, darunter=0, k=2 gives r=1, so a canasta is needed.
    const auto behaelt = [&](int k) {
        const int r = h - k + (darunter > 0 ? darunter : 0);
        return r >= 2 || (r == 1 && canasta);
    };
    TSpieler& s = glu::spieler[seat - 1];
    glu::stapelZuHand(s);
    const int gleiche = wertAnzahl(s.hand, x.t);
    if (gleiche >= 2 && behaelt(2)) return true;
    // One natural plus a wild also makes a new meld with the taken card.
    if (gleiche == 1 && wildAnzahl(s.hand) >= 1 && behaelt(2)) return true;
    hand p;
    meldungen(seat, p);
    // Otherwise the card may extend one of the party's existing melds.
    for (int i = 1; i <= p.anz; ++i) {
        hand m = stapelKarten(p.at(i).nr);
        dazu(m, x);
        if (!ismeldung(m)) continue;
        const int rest = h + darunter - 1;
        if (rest >= 1 || (rest == 0 && (canasta || istCanasta(m)))) return true;
    }
    return false;
}

bool ablageNehmbar() {
    TCanasta& c = cg.canasta;
    const int seat = cg.aktSpieler;
    const TSpieler& a = glu::spieler[12];
    bool wild = false;
    for (int i = 1; i <= a.anz; ++i) wild = wild || istWild(a.at(i).c);
    // Any wild card in the pile, or the always-frozen option, freezes it.
    c.eingefroren = (wild || c.immerEingefroren) ? 1 : 0;
    c.ablageModus = 0;
    c.ablageGenommen = 0;
    const karte oben = ablageOben();
    if (oben.t == 0 || sperrKarte(oben)) return false;
    // Mode 1 (frozen): only the points reachable with the pile decide. Mode 2: before the first
    // meld, the minimum must be reachable and the card usable. Mode 3: after it, usability alone
    // decides.
    if (c.eingefroren) {
        if (c.maxMitAblage >= c.mindestpunkte) {
            c.ablageModus = 1;
            c.ablageKarte = oben;
            return true;
        }
        return false;
    }
    if (nochNichtAusgelegt(seat)) {
        if (c.maxzugPunkte >= c.mindestpunkte && ablageVerwendbar(seat, oben, a.anz - 1)) {
            c.ablageModus = 2;
            c.ablageKarte = oben;
            return true;
        }
        return false;
    }
    if (ablageVerwendbar(seat, oben, a.anz - 1)) {
        c.ablageModus = 3;
        c.ablageKarte = oben;
        return true;
    }
    return false;
}

bool auslegbar(const hand& s, int seat) {
    // Seat 0 means the current player.
    if (seat == 0) seat = cg.aktSpieler;
    if (!ismeldung(s)) return false;
    const int rest = stapelAnz(seat) - s.anz;
    // A black three meld is allowed only when exactly one card would remain.
    if (istSchwarzeDrei(s.at(1)) && rest != 1) return false;
    if (rest < 1) return false;
    if (hatMeldungWert(seat, meldWert(s))) return false;
    // the last card may be kept only with a canasta; a meld that is one itself brings it along
    if (rest == 1 && !hatCanasta(seat) && !istCanasta(s)) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------

namespace {
// Takes the first n cards of value t (or of the wild kind t) in hand order.
void nehmen(const hand& h, int t, int n, hand& out) {
    // Stops once n cards are taken or the hand ends; fewer are taken if the hand holds fewer.
    for (int i = 1; i <= h.anz && n > 0; ++i)
        if (h.at(i).t == t) {
            dazu(out, h.at(i));
            --n;
        }
}
}  // namespace

// Three cards: naturals first, then jokers, then twos fill up. Example: one 9, one joker, two twos
// for value 9 gives 1, 1 and 1.
void kleinsteMeldung(const hand& h, int wert, hand& out) {
    leer(out);
    const int natur = std::min(3, wertAnzahl(h, wert));
    int joker = std::min(3 - natur, wertAnzahl(h, kJoker));
    int zwei = std::min(3 - natur - joker, wertAnzahl(h, kZwei));
    // For a wild value the wild fillers are dropped, so the meld is up to three cards of that
    // exact kind.
    if (wert == kJoker || wert == kZwei) joker = zwei = 0;
    // cards are taken in hand order once the numbers of each kind are fixed
    int n = natur, j = joker, z = zwei;
    for (int i = 1; i <= h.anz; ++i) {
        const karte& k = h.at(i);
        if (k.t == wert && n > 0) {
            dazu(out, k);
            --n;
        } else if (k.t == kJoker && j > 0) {
            dazu(out, k);
            --j;
        } else if (k.t == kZwei && z > 0) {
            dazu(out, k);
            --z;
        }
    }
}

// All naturals of the value, then jokers before twos until 7 cards are reached; a wild value takes
// no naturals, so up to 7 wild cards.
void canastaMeldung(const hand& h, int wert, hand& out) {
    leer(out);
    if (!(wert == kZwei || wert == kJoker)) nehmen(h, wert, kHandMax, out);
    const int fehlt = std::max(0, 7 - out.anz);
    const int j = std::min(fehlt, wertAnzahl(h, kJoker));
    const int z = std::min(fehlt - j, wertAnzahl(h, kZwei));
    hand wild;
    leer(wild);
    int jj = j, zz = z;
    for (int i = 1; i <= h.anz; ++i) {
        if (h.at(i).t == kJoker && jj > 0) {
            dazu(wild, h.at(i));
            --jj;
        } else if (h.at(i).t == kZwei && zz > 0) {
            dazu(wild, h.at(i));
            --zz;
        }
    }
    for (int i = 1; i <= wild.anz; ++i) dazu(out, wild.at(i));
}

// Picks a card of hand b that brings meld a toward a canasta, or a zero card when none helps.
karte canastaErgaenzung(const hand& a, const hand& b) {
    const int v = meldWert(a);
    const int wildB = wildAnzahl(b);
    bool moeglich = false;
    if ((v == kZwei || v == kJoker) && cg.canasta.wildeCanastas) {
        moeglich = wildB + a.anz >= 7;
    } else if (v != 0) {
        bool rot = false;
        for (int i = 1; i <= a.anz; ++i) rot = rot || istRoteDrei(a.at(i));
        const int naturB = wertAnzahl(b, v);
        const int naturA = wertAnzahl(a, v);
        // A natural meld needs no red three, at least 4 naturals between meld and hand, and enough
        // cards overall to reach 7.
        moeglich = !rot && naturA + naturB >= 4 && wildB + a.anz + naturB >= 7;
    }
    if (!moeglich) return karte{};
    // A natural of the value is preferred, scanning from the hand's end; all-wild melds carry
    // kJoker and so skip this loop.
    for (int i = b.anz; i >= 1; --i)
        if (b.at(i).t == v && !istWild(b.at(i))) return b.at(i);
    // A meld of 7 or more takes no more wild cards here.
    if (a.anz >= 7) return karte{};
    for (int i = b.anz; i >= 1; --i)
        if (b.at(i).t == kJoker) return b.at(i);
    for (int i = b.anz; i >= 1; --i)
        if (b.at(i).t == kZwei) return b.at(i);
    return karte{};
}

}  // namespace canasta
