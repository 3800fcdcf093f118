#include "games/rummy_shedding/romme_regeln.h"

#include <cstring>

#include "core/gtool.h"
#include "platform/msgsink.h"
#include "platform/text.h"

namespace romme {

namespace {

bool gueltigeKarte(const karte& c) { return c.t >= 1 && c.t <= 14 && c.f >= 1 && c.f <= 4; }

int jokerAnzahl(const hand& m) {
    int n = 0;
    for (int i = 1; i <= m.anz; ++i) n += istJoker(m.at(i)) ? 1 : 0;
    return n;
}

bool doppelteKarte(const hand& m) {
    for (int i = 1; i <= m.anz; ++i)
        for (int j = i + 1; j <= m.anz; ++j)
            if (!istJoker(m.at(i)) && m.at(i).t == m.at(j).t && m.at(i).f == m.at(j).f) return true;
    return false;
}

bool gleicheFarbe(const hand& m) {
    int f = 0;
    for (int i = 1; i <= m.anz; ++i) {
        if (istJoker(m.at(i))) continue;
        if (f == 0) f = m.at(i).f;
        if (m.at(i).f != f) return false;
    }
    return true;
}

// Ascending by meld key, stable.
void nachSchluessel(hand& h) {
    for (int i = 2; i <= h.anz; ++i)
        for (int j = i; j >= 2 && meldSchluessel(h.at(j - 1)) > meldSchluessel(h.at(j)); --j) {
            const karte x = h.at(j);
            h.at(j) = h.at(j - 1);
            h.at(j - 1) = x;
        }
}

// The card points of a meld as it lies; an Ass in front of a 2 is the low Ass and counts 1.
int summe(const hand& m, bool roh, const Regeln& r) {
    int s = 0;
    for (int i = 1; i <= m.anz; ++i) {
        const karte& c = m.at(i);
        if (!roh && i == 1 && c.t == kAss && m.anz >= 2 && m.at(2).t == kZwei)
            s += 1;
        else
            s += kartenWert(c, r);
    }
    return s;
}

}  // namespace

void schluesselTabellen(bool nachWert) {
    for (int f = 1; f <= 4; ++f)
        for (int t = 1; t <= 14; ++t) {
            const int key = meldSchluessel(karte{static_cast<uint8_t>(t), static_cast<uint8_t>(f), 0});
            Kartenwerte0[f - 1][t - 1] = key;
            Kartenwerte[f - 1][t - 1] = !nachWert || t == kJoker ? key : (4 - f) + 4 * (rang(t) - 1);
        }
}

int kartenWert(const karte& c, const Regeln& r) {
    switch (c.t) {
        case kAss:
            return 11;
        case 4:
        case 5:
        case 6:
        case 7:
            return 10;
        case 1:
        case 2:
        case 3:
            return c.t + 6;
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
            return c.t - 7;
        case kJoker:
            return r.jokerWert;
        default:
            return 0;
    }
}

namespace {

[[gnu::noinline, gnu::cold]] int ungueltigeKarten() {
    msgsink::error(text::w("error: no valid cards at romme.getdif"));
    return 0;
}

// The run distance of two cards known to be valid: getdif without its check.
inline int abstand(const karte& a, const karte& b, bool first, const Regeln& r) {
    int d = meldSchluessel(b) - meldSchluessel(a);
    if (a.t == kAss && b.t == kZwei && (first || r.ecke)) d = 1;
    if (a.t == kAss && b.t == kDrei && (first || r.ecke)) d = 2;
    if (a.t == kKoenig && b.t == kZwei && r.ecke) d = 2;
    return d;
}

}  // namespace

int getdif(const karte& a, const karte& b, bool first, const Regeln& r) {
    if (!gueltigeKarte(a) || !gueltigeKarte(b)) return ungueltigeKarten();
    return abstand(a, b, first, r);
}

namespace {

// The run test over a distance routine: the checked one reports a card that is not valid, the
// quick one serves melds whose cards are all known to be valid.
template <typename Abstand>
inline bool reihe(const hand& m, const Regeln& r, Abstand dif) {
    const int n = m.anz;
    for (int i = 1; i <= n - 1; ++i) {
        const bool first = i == 1;
        const karte& a = m.at(i);
        const karte& b = m.at(i + 1);
        int d = dif(a, b, first, r);
        if (!istJoker(a) && istJoker(b)) {
            // a closing Joker after the Ass would be the 2 across the corner; the key distance
            // to the Joker must not decide it (it is 1 from the Kreuz Ass)
            if (i + 1 == n)
                d = a.t != kAss || r.ecke ? 1 : 0;
            else
                d = dif(a, m.at(i + 2), first, r);
        }
        // a run may not start with a Joker in front of a 2
        if (istJoker(a)) d = i > 1 || b.t != kZwei ? 1 : d;
        if (d != 1 && d != 2) return false;
        if (d == 2 && !istJoker(b)) return false;
    }
    return true;
}

bool reiheGeprueft(const hand& m, const Regeln& r) {
    return reihe(m, r, [](const karte& a, const karte& b, bool first, const Regeln& x) {
        return getdif(a, b, first, x);
    });
}

bool reiheSauber(const hand& m, const Regeln& r) {
    return reihe(m, r, [](const karte& a, const karte& b, bool first, const Regeln& x) {
        return abstand(a, b, first, x);
    });
}

// isset card by card, for a meld that holds a card outside the deck's suits and values.
bool issetEinzeln(const hand& m, bool hatMeldung, bool vorAuslageAblehnen, bool ohneMinimum,
                  const Regeln& r) {
    if (m.anz < 3 || jokerAnzahl(m) >= 2) return false;
    if (!hatMeldung && !ohneMinimum) {
        if (vorAuslageAblehnen || meldungPunkte(m, false, false, r) < r.mindestpunkte) return false;
    }
    if (doppelteKarte(m) && !r.doppelteFarben) return false;
    if (gleicheFarbe(m) && reiheGueltig(m, r)) return true;
    return satzGueltig(m, r);
}

}  // namespace

bool satzGueltig(const hand& m, const Regeln& r) {
    int wert = 0;
    for (int i = 1; i <= m.anz; ++i) {
        if (istJoker(m.at(i))) continue;
        if (wert == 0) wert = m.at(i).t;
        if (m.at(i).t != wert) return false;
    }
    return m.anz < 5 || r.doppelteFarben;
}

bool reiheGueltig(const hand& m, const Regeln& r) {
    const int n = m.anz;
    if (n < 2) return true;
    if (n >= 100) {
        msgsink::show("getdif.outofrange error");
        return false;
    }
    bool gueltig = true;
    for (int i = 1; i <= n; ++i) gueltig = gueltig && gueltigeKarte(m.at(i));
    return gueltig ? reiheSauber(m, r) : reiheGeprueft(m, r);
}

namespace {

// A meld of 1..16 cards of the deck's values (Joker included) and suits as a key: one byte per
// card, its value and suit, and zeros behind the last card.
struct Schluessel {
    uint64_t a = 0, b = 0;
};

// The key byte of each card by (suit << 4 | value), 0 for a card outside the deck's values
// (Joker included) and suits.
struct SchluesselBytes {
    uint8_t b[256] = {};
    constexpr SchluesselBytes() {
        for (int f = 1; f <= 4; ++f)
            for (int t = 1; t <= 14; ++t) b[f << 4 | t] = static_cast<uint8_t>(t | (f - 1) << 4);
    }
};
constexpr SchluesselBytes kSchluesselBytes;

bool schluesselBilden(const hand& m, Schluessel& k) {
    const int n = m.anz;
    if (n < 1 || n > 16) return false;
    uint8_t bytes[16] = {};
    unsigned fremd = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned t = m.k[i].t, f = m.k[i].f;
        const uint8_t byte = kSchluesselBytes.b[(f & 15u) << 4 | (t & 15u)];
        fremd |= ((t | f) >> 4) | (byte == 0 ? 1u : 0u);
        bytes[i] = byte;
    }
    std::memcpy(&k.a, bytes, 8);
    std::memcpy(&k.b, bytes + 8, 8);
    return fremd == 0;
}

// isset without the first-meld minimum, for a meld whose cards all lie in the deck's values and
// suits. One pass over the cards: the Jokers, the suits and the values of the natural cards as
// bit sets, and a card that is there twice, found in a bit set of values per suit.
bool ohneMinimumGueltig(const hand& m, const Regeln& r) {
    const int n = m.anz;
    int joker = 0;
    unsigned farben = 0, werte = 0;
    uint16_t gesehen[4] = {};
    bool doppelt = false;
    for (int i = 1; i <= n; ++i) {
        const karte& c = m.at(i);
        if (istJoker(c)) {
            ++joker;
            continue;
        }
        const unsigned bit = 1u << (c.t & 15u), f = c.f & 3u;
        farben |= 1u << f;
        werte |= bit;
        doppelt = doppelt || (gesehen[f] & bit) != 0;
        gesehen[f] = static_cast<uint16_t>(gesehen[f] | bit);
    }
    if (n < 3 || joker >= 2) return false;
    if (doppelt && !r.doppelteFarben) return false;
    // all natural cards of one suit: a run?
    if ((farben & (farben - 1)) == 0 && reiheSauber(m, r)) return true;
    return (werte & (werte - 1)) == 0 && (n < 5 || r.doppelteFarben);
}

int punkteZaehlen(const hand& m0, bool amPlatz, bool roh, const Regeln& r) {
    hand m;
    kartenKopieren(m, m0);
    const int n = m.anz;
    bool jokerGefunden = false;
    int jokerPos = 0;
    if (!roh) {
        int modus = 1;
        for (int i = 2; i <= n; ++i) {
            const karte& a = m.at(i - 1);
            const karte& b = m.at(i);
            if (istJoker(a) || istJoker(b)) continue;
            if (istNachfolger(a.t, b.t)) modus = 1;
            if (istNachfolger(b.t, a.t)) modus = 2;
        }
        if (n >= 3 && (m.at(2).t == m.at(1).t || m.at(2).t == m.at(3).t)) modus = 0;
        if (n == 3 && r.ecke && m.at(1).t != m.at(2).t && m.at(2).t != m.at(3).t) modus = 1;
        int letzteFarbe = 0, satzWert = 0;
        for (int i = 1; i <= n; ++i)
            if (!istJoker(m.at(i))) {
                letzteFarbe = m.at(i).f;
                satzWert = m.at(i).t;
            }
        for (int i = 1; i <= n; ++i) {
            if (!istJoker(m.at(i))) continue;
            jokerGefunden = true;
            if (jokerPos == 0) jokerPos = i;
            karte& j = m.at(i);
            j.f = static_cast<uint8_t>(letzteFarbe);
            int wert = 0;
            if (modus == 0) {
                wert = satzWert;
                for (int f = 4; f >= 1; --f) {
                    bool frei = true;
                    for (int k = 1; k <= n; ++k)
                        if (m.at(k).t == satzWert && m.at(k).f == f) frei = false;
                    if (frei) {
                        j.f = static_cast<uint8_t>(f);
                        break;
                    }
                }
            } else {
                const bool auf = modus == 1;
                if (i > 1) wert = auf ? nachfolger(m.at(i - 1).t) : vorgaenger(m.at(i - 1).t);
                if (i < n && !istJoker(m.at(i + 1)))
                    wert = auf ? vorgaenger(m.at(i + 1).t) : nachfolger(m.at(i + 1).t);
            }
            // a Joker between two Jokers stands for nothing it could be named after
            j.t = static_cast<uint8_t>(wert == 0 ? kJoker : wert);
        }
    }
    if (!amPlatz && jokerGefunden && n >= 3 && jokerAnzahl(m0) == 1) {
        hand ohne;
        kartenKopieren(ohne, m0);
        entfernen(ohne, jokerPos);
        eckeDrehen(ohne, r);
        const int farbe = m0.at(jokerPos == 1 ? 2 : 1).f;
        int punkte = summe(m, false, r);
        hand unten;
        kartenKopieren(unten, ohne);
        einfuegen(unten, 1,
                  karte{static_cast<uint8_t>(vorgaenger(ohne.at(1).t)), static_cast<uint8_t>(farbe), 0});
        if (unten.at(1).t != 0 && isset(unten, true, false, true, r)) {
            const int p = meldungPunkte(unten, false, false, r);
            if (p > punkte) {
                kartenKopieren(m, unten);
                punkte = p;
            }
        }
        hand oben;
        kartenKopieren(oben, ohne);
        einfuegen(
            oben, oben.anz + 1,
            karte{static_cast<uint8_t>(nachfolger(ohne.at(ohne.anz).t)), static_cast<uint8_t>(farbe), 0});
        if (oben.at(oben.anz).t != 0 && isset(oben, true, false, true, r)) {
            const int p = meldungPunkte(oben, false, false, r);
            if (p > punkte) kartenKopieren(m, oben);
        }
    }
    return summe(m, roh, r);
}

// The answers of isset and meldungPunkte remembered by the meld's cards. The computer player's
// search asks about the same melds at every node and again in each search of a turn, and the
// checks of whole-game runs ask about every meld on the table after every frame. Both answers
// depend on the cards and the rules alone, so a remembered answer is the answer; new rules
// forget everything. Fixed storage, one place per hash: a newer meld takes the place.
class Merkzettel {
public:
    struct Platz {
        uint64_t a = 0, b = 0;
        int32_t punkte = 0;
        bool hatPunkte = false, hatGueltig = false, gueltig = false;
    };

    // The place of the meld, emptied for it when another meld held it.
    Platz& platz(const Schluessel& k, const Regeln& r) {
        if (r != r_) {
            for (Platz& p : plaetze_) p = Platz{};
            r_ = r;
        }
        const uint64_t h = k.a * 0x9E3779B97F4A7C15ull ^ k.b * 0xC2B2AE3D27D4EB4Full;
        Platz& p = plaetze_[h >> (64 - kBits)];
        if (p.a != k.a || p.b != k.b) {
            p = Platz{};
            p.a = k.a;
            p.b = k.b;
        }
        return p;
    }

private:
    static constexpr int kBits = 12;
    Platz plaetze_[1 << kBits];  // an empty place has key 0, which no meld has
    Regeln r_;
};

Merkzettel g_merk;

// The answers, looked up or worked out and remembered. A place is fetched again after the work:
// working out a meld's points asks about other melds, which may take the same place.
bool gueltigMerken(const hand& m, const Schluessel& k, const Regeln& r) {
    const Merkzettel::Platz& p = g_merk.platz(k, r);
    if (p.hatGueltig) return p.gueltig;
    const bool g = ohneMinimumGueltig(m, r);
    Merkzettel::Platz& q = g_merk.platz(k, r);
    q.hatGueltig = true;
    q.gueltig = g;
    return g;
}

int punkteMerken(const hand& m, const Schluessel& k, const Regeln& r) {
    const Merkzettel::Platz& p = g_merk.platz(k, r);
    if (p.hatPunkte) return p.punkte;
    const int punkte = punkteZaehlen(m, false, false, r);
    Merkzettel::Platz& q = g_merk.platz(k, r);
    q.hatPunkte = true;
    q.punkte = punkte;
    return punkte;
}

}  // namespace

bool isset(const hand& m, bool hatMeldung, bool vorAuslageAblehnen, bool ohneMinimum, const Regeln& r) {
    if (m.anz < 3) return false;
    // before its first meld a seat may not lay off at all, whatever the cards
    if (!hatMeldung && !ohneMinimum && vorAuslageAblehnen) return false;
    Schluessel k;
    if (!schluesselBilden(m, k)) return issetEinzeln(m, hatMeldung, vorAuslageAblehnen, ohneMinimum, r);
    // the rule checks are pure, so asking the minimum last gives the same answer
    if (!gueltigMerken(m, k, r)) return false;
    return hatMeldung || ohneMinimum || punkteMerken(m, k, r) >= r.mindestpunkte;
}

int meldungPunkte(const hand& m, bool amPlatz, bool roh, const Regeln& r) {
    Schluessel k;
    if (amPlatz || roh || !schluesselBilden(m, k)) return punkteZaehlen(m, amPlatz, roh, r);
    return punkteMerken(m, k, r);
}

void eckeDrehen(hand& m, const Regeln& r) {
    nachSchluessel(m);
    if (m.anz < 2 || !r.ecke) return;
    for (int i = 1; i < m.anz; ++i) {
        const int a = m.at(i).t, b = m.at(i + 1).t;
        if (b != nachfolger(a) && b != a) {
            hand g;
            g.anz = m.anz;
            int k = 0;
            for (int x = i + 1; x <= m.anz; ++x) g.at(++k) = m.at(x);
            for (int x = 1; x <= i; ++x) g.at(++k) = m.at(x);
            kartenKopieren(m, g);
            return;
        }
    }
}

void auswahlOrdnen(hand& m, const Regeln& r) {
    nachSchluessel(m);
    hand joker;
    std::memset(static_cast<void*>(&joker), 0, sizeof(joker));
    hand k = m;
    k.anz = 0;
    int asse = 0;
    for (int i = 1; i <= m.anz; ++i) {
        if (istJoker(m.at(i))) {
            joker.at(++joker.anz) = m.at(i);
        } else {
            k.at(++k.anz) = m.at(i);
            asse += m.at(i).t == kAss ? 1 : 0;
        }
    }
    if (joker.anz >= 2 || k.anz == 0) return;
    auto hat = [&](int t) {
        for (int i = 1; i <= k.anz; ++i)
            if (k.at(i).t == t) return true;
        return false;
    };
    if (asse == 1 && (hat(kZwei) || hat(kDrei))) {
        for (int i = 1; i <= k.anz; ++i)
            if (k.at(i).t == kAss) {
                const karte a = k.at(i);
                entfernen(k, i);
                einfuegen(k, 1, a);
                break;
            }
    }
    if (r.ecke) {
        int zahl = 0;
        if ((hat(kZwei) || hat(kDrei)) && (hat(kKoenig) || hat(kDame)))
            zahl = (hat(kKoenig) ? 1 : 0) + (hat(kAss) ? 1 : 0) + (hat(kZwei) ? 1 : 0);
        if (zahl > 0 && zahl >= 3 - joker.anz) {
            int start = k.anz;
            for (int i = 1; i < k.anz; ++i)
                if (getdif(k.at(i), k.at(i + 1), i == 1, r) > joker.anz + 1) {
                    start = i + 1;
                    break;
                }
            hand g = k;
            int n = 0;
            for (int x = start; x <= k.anz; ++x) g.at(++n) = k.at(x);
            for (int x = 1; x < start; ++x) g.at(++n) = k.at(x);
            k = g;
        }
    }
    if (joker.anz == 1) {
        int pos = k.anz + 1;
        for (int i = 1; i < k.anz; ++i)
            if (getdif(k.at(i), k.at(i + 1), i == 1, r) == 2) {
                pos = i + 1;
                break;
            }
        einfuegen(k, pos, joker.at(1));
        // no card may follow the high Ass unless runs go across the corner: there the Joker
        // stands below the run's lowest card (J D K A, the Joker as the Bube)
        if (pos == k.anz && !reiheGueltig(k, r)) {
            hand vorn = k;
            entfernen(vorn, pos);
            einfuegen(vorn, 1, joker.at(1));
            if (gleicheFarbe(vorn) && reiheGueltig(vorn, r)) k = vorn;
        }
    }
    m = k;
}

}  // namespace romme
