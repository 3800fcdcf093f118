/*
 * Checks a game's block of a loaded record and keeps the first fault as a German text in a Befund.
 * pruefen runs the shared checks (gemeinsam), walks the block's field table (felder, element and
 * liste, recursing into nested record tables), checks the table's stacks (stapel), and finally
 * runs the game's relations and chip checks. Every Befund method returns false and keeps the
 * earlier text once a fault is held, so later checks cost little and change nothing. layoutFehler
 * is separate: it checks that a table's fields cover its record's bytes exactly and that each rule
 * fits its field's type.
 */
#include "core/blockpruefung.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

#include "platform/text.h"

namespace blockpruefung {

// An earlier fault is never overwritten. Example: v 7, lo 1, hi 4, was "Startsitz" stores
// "Startsitz 7".
bool Befund::zahl(int64_t v, int64_t lo, int64_t hi, const std::string& was) {
    if (!ok()) return false;
    if (v >= lo && v <= hi) return true;
    text_ = was + " " + text::fromInt(v);
    return false;
}

// Same test as zahl; only the message differs, naming g.phase.nr after the value.
bool Befund::zahlInPhase(int64_t v, int64_t lo, int64_t hi, const std::string& was, const TCG& g) {
    if (!ok()) return false;
    if (v >= lo && v <= hi) return true;
    text_ = was + " " + text::fromInt(v) + " in Phase " + text::fromInt(g.phase.nr);
    return false;
}

// Only the upper bounds are tested, so value 0 and suit 0 pass, and with them the empty place 0/0.
bool Befund::karte(const ::karte& k, int tMax, const std::string& was) {
    if (!ok()) return false;
    if (k.t <= tMax && k.f <= 4) return true;
    text_ = was + ": Karte " + text::fromInt(k.t) + "/" + text::fromInt(k.f);
    return false;
}

namespace {
// Shared by hand and hand64. The count is checked before any card is read, so at(i) is only called
// for 1-based indices up to a sound anz.
template <class H>
bool karten(Befund& b, const H& h, int max, int tMax, const std::string& was) {
    if (!b.zahl(h.anz, 0, max, was + ": Kartenzahl")) return false;
    for (int i = 1; i <= h.anz; ++i)
        if (!b.karte(h.at(i), tMax, was)) return false;
    return true;
}
}  // namespace

bool Befund::hand(const ::hand& h, int max, int tMax, const std::string& was) {
    return karten(*this, h, max, tMax, was);
}
bool Befund::hand64(const ::hand64& h, int max, int tMax, const std::string& was) {
    return karten(*this, h, max, tMax, was);
}

// The 256×5 table covers value codes 0..255 and suits 0..4. Cards of value 0 or suit above 4 are
// skipped before indexing, so empty places never count as repeats.
bool Befund::einmal(const ::karte* k, int n, const std::string& was) {
    if (!ok()) return false;
    bool gesehen[256][5] = {};
    for (int i = 0; i < n; ++i) {
        if (k[i].t == 0 || k[i].f > 4) continue;
        if (gesehen[k[i].t][k[i].f])
            return fehler(was + ": Karte " + text::fromInt(k[i].t) + "/" + text::fromInt(k[i].f) +
                          " doppelt");
        gesehen[k[i].t][k[i].f] = true;
    }
    return true;
}

// Always returns false, so a caller can write `return b.fehler(...)`.
bool Befund::fehler(const std::string& text) {
    if (ok()) text_ = text;
    return false;
}

// Example: tVon 6, tBis 14, kopien 2 gives 2 for card 10/3 and 0 for 5/3 or for any card of suit
// 0.
int deckKarte(const ::karte& k, int tVon, int tBis, int kopien) {
    return k.t >= tVon && k.t <= tBis && k.f >= 1 && k.f <= 4 ? kopien : 0;
}

namespace {
// Every deck of the program has value codes below 16 and suits 1..4.
constexpr int kWerteMax = 16;
// A card of any of the program's decks, or an empty place.
bool irgendeineKarte(const ::karte& k) {
    // Bounded by code 14 rather than kWerteMax. A card of value 0 with a suit 1..4 also passes
    // here.
    return (k.t == 0 && k.f == 0) || (k.t <= 14 && k.f >= 1 && k.f <= 4);
}
}  // namespace

// Asks t.deck for every value 1..15 in suits 1..4; codes with value or suit 0 are never counted.
// Example: a deck built with deckKarte(k, 6, 14, 2) gives 9 values × 4 suits × 2 = 72.
int deckGroesse(const TCG& g, const Tisch& t) {
    int n = 0;
    for (int w = 1; w < kWerteMax; ++w)
        for (int f = 1; f <= 4; ++f)
            n += t.deck(g, ::karte{static_cast<uint8_t>(w), static_cast<uint8_t>(f), 0});
    return n;
}

Stapelregel gegeben(const TCG& g, Stapelregel r) {
    // Before the deal the stack must be empty; inPhase makes a refusal name the phase.
    const bool vorGeben = g.phase.nr == 0 || (g.phase.nr == 1 && g.phase.schritt == 0);
    return vorGeben ? inPhase(bis(0)) : r;
}
// Unlike gegeben, the whole of phase 1 counts as before play, whatever its step.
Stapelregel nachDemGeben(const TCG& g, Stapelregel r) { return g.phase.nr <= 1 ? inPhase(bis(0)) : r; }

// The step is clamped to 0..schritte. Example: karten 3, schritte 4 gives 12 at step 6 and 0 at
// step -1.
int proSchritt(const TCG& g, int karten, int schritte) {
    return karten * std::clamp(g.phase.schritt, 0, schritte);
}

// Own stacks get the default rule (max 0: empty). Other stacks may hold foreign cards unless
// alleGeleert.
Stapelregel unbenutzt(const TCG& g, int s, bool alleGeleert) {
    const bool eigen = (s >= 1 && s <= g.ablauf.anzSpieler) || (s >= 11 && s <= 16);
    return alleGeleert || eigen ? Stapelregel{} : fremd();
}

namespace {
// The save shows a card on its way into or out of hand s: the game waits for a move of that
// hand, a card dealt to it or the rest of it closing up behind a card laid.
bool handImFlug(const TCG& g, int s) { return g.bewegungWarten.aktiv != 0 && g.bewegungWarten.halter == s; }
}  // namespace

// Seat numbers are tested first, so a seat count up to 10 never reaches the table-pile cases.
// Empty places are allowed in a hand only while a card flies to or from it. Every stack not listed
// falls to unbenutzt with alleGeleert true and so must be empty.
Stapelregel meldStapel(const TCG& g, int s, const Tisch& t) {
    const int alle = deckGroesse(g, t);
    if (s >= 1 && s <= g.ablauf.anzSpieler) return gegeben(g, bis(alle, handImFlug(g, s)));
    if (s == 12) return gegeben(g, bis(alle));
    if (s == 13) return nachDemGeben(g, bis(alle));
    if (s == 11) return bis(alle);
    if (s == 14) return kopie();
    return unbenutzt(g, s, true);
}

void stapel(Befund& b, const TCG& g, const Tisch& t) {
    if (!b.ok()) return;
    int zahl[kWerteMax][5] = {};
    auto name = [](int s) { return "Stapel " + text::fromInt(s); };
    auto karteText = [](const ::karte& k) {
        return "Karte " + text::fromInt(k.t) + "/" + text::fromInt(k.f);
    };
    // The counts come first: a card is read only from a list whose count is sound.
    Stapelregel regel[21];
    for (int s = 1; s <= 20; ++s) {
        regel[s] = t.stapel(g, s);
        const int32_t n = g.stapelListen[s].anz;
        // A foreign stack (max -1) is bounded only by kHandMax; any other limit is capped at
        // kHandMax too.
        const int max = regel[s].max < 0 ? kHandMax : std::min(regel[s].max, kHandMax);
        const std::string phase = regel[s].nachPhase ? " in Phase " + text::fromInt(g.phase.nr) : "";
        if (!b.zahl(n, 0, max, name(s) + phase + ": Kartenzahl")) return;
    }
    // Every game deals in its phase 1.
    if (g.phase.nr == 1 && t.ausgeteilt) {
        // The sum runs seat by seat, and the fault names the first seat at which it passes
        // erlaubt. Example: erlaubt 10 with hands of 4, 4 and 3 cards fails at seat 3, where the
        // sum is 11.
        const int erlaubt = t.ausgeteilt(g);
        int summe = 0;
        for (int s = 1; s <= g.ablauf.anzSpieler; ++s) {
            summe += g.stapelListen[s].anz;
            if (summe > erlaubt) {
                b.fehler(name(s) + " in Phase 1, Schritt " + text::fromInt(g.phase.schritt) +
                         ": Kartenzahl " + text::fromInt(g.stapelListen[s].anz));
                return;
            }
        }
    }
    for (int s = 1; s <= 20; ++s) {
        const TStapelListe& l = g.stapelListen[s];
        for (int i = 1; i <= l.anz; ++i) {
            const ::karte& k = l.k[i - 1];
            const bool leer = k.t == 0 && k.f == 0;
            // The last `unterwegs` slots. Example: anz 5, unterwegs 2 marks slots 4 and 5.
            const bool wartet = i > l.anz - regel[s].unterwegs;
            // A foreign stack takes a card of any deck. An empty place is allowed where the rule
            // allows empty places or the slot still waits for its card. Any other card needs a
            // code below kWerteMax that the deck holds, which also keeps the later zahl[k.t]
            // indexing within bounds.
            const bool gut = regel[s].max < 0 ? irgendeineKarte(k)
                             : leer           ? regel[s].leer || wartet
                                              : k.t < kWerteMax && t.deck(g, k) > 0;
            if (!gut) {
                b.fehler(name(s) + ": " + karteText(k));
                return;
            }
        }
    }
    for (int s = 1; s <= 20; ++s) {
        const Stapelregel& r = regel[s];
        // Foreign cards do not belong to this deck, and a copy stack repeats a card that is
        // counted where it lies.
        if (r.max < 0 || r.kopie) continue;
        const TStapelListe& l = g.stapelListen[s];
        // A card on its way lies where it comes from: the slot that waits for it is not counted.
        for (int i = 1; i <= l.anz - r.unterwegs; ++i) {
            const ::karte& k = l.k[i - 1];
            if (k.t == 0) continue;
            // A card is reported as soon as its running count across the stacks passes the deck's
            // copies.
            if (++zahl[k.t][k.f] > t.deck(g, k)) {
                b.fehler(name(s) + ": " + karteText(k) + " " + text::fromInt(zahl[k.t][k.f]) +
                         "-mal, das Spiel hat sie " + text::fromInt(t.deck(g, k)) + "-mal");
                return;
            }
        }
    }
    // A save books a card in the air where it lands, so every card of the deck lies on a stack as
    // often as the deck has it. Only a slot still waiting for its card stands for one: it holds the
    // card, or is empty or shows one of an earlier round that is counted elsewhere.
    int warten = 0;
    for (int s = 1; s <= 20; ++s) {
        const Stapelregel& r = regel[s];
        if (r.max < 0 || r.kopie) continue;
        const TStapelListe& l = g.stapelListen[s];
        // Only the waiting top slots, never below slot 1.
        for (int i = std::max(1, l.anz - r.unterwegs + 1); i <= l.anz; ++i) {
            const ::karte& k = l.k[i - 1];
            // A waiting slot's card counts only while the deck still lacks a copy of it; otherwise
            // the slot is counted as one unknown card.
            if (k.t != 0 && zahl[k.t][k.f] < t.deck(g, k))
                ++zahl[k.t][k.f];
            else
                ++warten;
        }
    }
    // Each missing copy must be covered by a waiting slot. Example: the deck has 2 of 7/1, 1 is
    // counted and warten is 1, so the copy is covered and warten drops to 0.
    for (uint8_t w = 1; w < kWerteMax; ++w)
        for (uint8_t f = 1; f <= 4; ++f) {
            const ::karte k{w, f, 0};
            const int fehlt = t.deck(g, k) - zahl[w][f];
            if (fehlt <= 0) continue;
            if (fehlt <= warten) {
                warten -= fehlt;
                continue;
            }
            b.fehler(karteText(k) + " " + text::fromInt(zahl[w][f]) +
                     "-mal auf den Stapeln, das Spiel hat sie " + text::fromInt(t.deck(g, k)) + "-mal");
            return;
        }
}

// The checks run in sequence without early returns; once one fails, the rest do nothing, so the
// first fault in this order is the one reported.
void gemeinsam(Befund& b, const TCG& g, const Rahmen& r) {
    b.zahl(g.ablauf.anzSpieler, r.spielerMin, r.spielerMax, "Spielerzahl");
    b.zahl(g.phase.nr, 0, r.phaseMax, "Phase");
    if (b.ok() && r.schritte) {
        bool bekannt = false;
        // The step is known if any listed entry for the current phase contains it.
        for (size_t i = 0; i < r.anzSchritte && !bekannt; ++i) {
            const Schritte& s = r.schritte[i];
            bekannt = s.phase == g.phase.nr && g.phase.schritt >= s.von && g.phase.schritt <= s.bis;
        }
        if (!bekannt)
            b.fehler("Schritt " + text::fromInt(g.phase.schritt) + " in Phase " + text::fromInt(g.phase.nr));
    }
    const int32_t fluss[3] = {g.phase.fluss1, g.phase.fluss2, g.phase.fluss3};
    for (int i = 0; i < 3; ++i)
        b.zahl(fluss[i], r.fluss[i].von, r.fluss[i].bis, "Ablaufwert " + text::fromInt(i + 1));
    b.zahl(g.aktSpieler, 0, r.amZugMax, "Spieler am Zug");
    // A geberMin of -1 skips the check; the upper bound is the seat count.
    if (r.geberMin >= 0) b.zahl(g.geber, r.geberMin, g.ablauf.anzSpieler, "Geber");
    b.hand(g.gespielteHand, kHandMax, 14, "gegebene Karten");
    // Every game's computer players may read these; only their counts bound the reads.
    for (int i = 1; i <= 20; ++i)
        b.hand(g.bekannteKarten.at(i), kHandMax, 14, "bekannte Karten " + text::fromInt(i));
}

namespace {

// memcpy reads from a byte position that may not be aligned, in host byte order. F32 and every
// non-integer type give 0; layoutFehler lets only integer types carry Zahl, Sitz or Werte.
int64_t ganzzahl(const uint8_t* p, Typ typ) {
    switch (typ) {
        case Typ::I8:
            return static_cast<int8_t>(*p);
        case Typ::U8:
            return *p;
        case Typ::I16: {
            int16_t v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        case Typ::U16: {
            uint16_t v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        case Typ::I32: {
            int32_t v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        case Typ::U32: {
            uint32_t v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        default:
            return 0;
    }
}

bool ganz(Typ t) {
    return t == Typ::I8 || t == Typ::U8 || t == Typ::I16 || t == Typ::U16 || t == Typ::I32 || t == Typ::U32;
}

// The name of element e (of n) of field f in the record named by pfad, for a message.
std::string name(const Feld& f, const std::string& pfad, uint32_t e, uint32_t n) {
    // A field labelled "" is named by the record it lies in.
    std::string s = pfad + (f.regel.was ? text::w(f.regel.was) : std::string(f.name));
    // For an empty label the name is the path without its trailing ": ". Example: pfad "Spieler: "
    // gives "Spieler".
    if (f.regel.was && !*f.regel.was && s.size() >= 2) s.resize(s.size() - 2);
    // Arrays get a 1-based element number.
    return n > 1 ? s + " " + text::fromInt(e + 1) : s;
}

// A card list at p (a hand or a hand64): its count within the list's room and anzMax, its cards
// of the deck, and none twice where the rule says so. The names are made only for a fault.
template <class H>
void liste(Befund& b, const uint8_t* p, const Feld& f, const std::string& pfad, uint32_t e, uint32_t n) {
    const Regel& r = f.regel;
    int16_t anz;
    // The count is read through its offset within H; the cards start at p.
    std::memcpy(&anz, p + offsetof(H, anz), sizeof anz);
    // With no anzMax the limit is the capacity of the list's card array.
    const int max = r.anzMax ? r.anzMax : static_cast<int>(sizeof(H::k) / sizeof(::karte));
    if (anz < 0 || anz > max) {
        // The range test above is done by hand, so this call only builds the message and the names
        // cost nothing on sound input.
        b.zahl(anz, 0, max, name(f, pfad, e, n) + ": Kartenzahl");
        return;
    }
    ::karte k[sizeof(H::k) / sizeof(::karte)];
    // Only anz cards are copied, and only after anz is known to be within the array.
    std::memcpy(static_cast<void*>(k), p, sizeof(::karte) * static_cast<size_t>(anz));
    for (int i = 0; i < anz; ++i)
        if (k[i].t > r.hi || k[i].f > 4) {
            b.karte(k[i], static_cast<int>(r.hi), name(f, pfad, e, n));
            return;
        }
    // The first repeat found is handed to b.einmal, which scans again and writes the message.
    if (r.einmal) {
        bool gesehen[256][5] = {};
        for (int i = 0; i < anz; ++i) {
            if (k[i].t == 0) continue;
            if (gesehen[k[i].t][k[i].f]) {
                b.einmal(k, anz, name(f, pfad, e, n));
                return;
            }
            gesehen[k[i].t][k[i].f] = true;
        }
    }
}

void element(Befund& b, const TCG& g, const uint8_t* p, const Feld& f, const std::string& pfad, uint32_t e,
             uint32_t n) {
    const Regel& r = f.regel;
    switch (r.art) {
        case Art::Frei:
        case Art::Beliebig:
            return;
        case Art::Zahl:
        case Art::Sitz: {
            const int64_t v = ganzzahl(p, f.typ);
            // A Sitz field's upper bound is the record's seat count, not r.hi.
            const int64_t hi = r.art == Art::Sitz ? g.ablauf.anzSpieler : r.hi;
            if (v < r.lo || v > hi) b.zahl(v, r.lo, hi, name(f, pfad, e, n));
            return;
        }
        case Art::Werte: {
            const int64_t v = ganzzahl(p, f.typ);
            for (size_t i = 0; i < r.anzWerte; ++i)
                if (r.werte[i] == v) return;
            b.fehler(name(f, pfad, e, n) + " " + text::fromInt(v));
            return;
        }
        case Art::Karten:
            // layoutFehler allows Karten only on karte, hand or hand64, so any other type here is
            // a hand64.
            if (f.typ == Typ::Karte) {
                ::karte k;
                std::memcpy(&k, p, sizeof k);
                if (k.t > r.hi || k.f > 4) b.karte(k, static_cast<int>(r.hi), name(f, pfad, e, n));
            } else if (f.typ == Typ::Hand) {
                liste<::hand>(b, p, f, pfad, e, n);
            } else {
                liste<::hand64>(b, p, f, pfad, e, n);
            }
            return;
        case Art::Text:
            // The first byte of a short string is its length, bounded by the string's room.
            if (*p > f.textRaum) b.zahl(*p, 0, f.textRaum, name(f, pfad, e, n) + text::w(": Textlänge"));
            return;
        case Art::Satz: {
            // A single record named by nothing of its own adds nothing to its fields' names.
            const bool stumm = !r.was && n == 1;
            // Nested fields are checked against the sub-record's own table, their names prefixed
            // with this element's name and ": ".
            felder(b, g, p, *r.satz, stumm ? pfad : name(f, pfad, e, n) + ": ");
            return;
        }
    }
}

}  // namespace

// The counter offset is relative to the record's start (basis), not to the field. A negative count
// means no element, and a count above n is cut to n. Example: n 8 with count 3 checks 3 elements;
// count 12 checks all 8. Names still number elements out of n.
void felder(Befund& b, const TCG& g, const uint8_t* basis, const Tabelle& t, const std::string& pfad) {
    for (size_t i = 0; i < t.anzahl && b.ok(); ++i) {
        const Feld& f = t.felder[i];
        const uint32_t n = f.groesse / f.elementGroesse;
        uint32_t genutzt = n;
        if (f.regel.zaehler >= 0) {
            int32_t z;
            std::memcpy(&z, basis + f.regel.zaehler, sizeof z);
            genutzt = z < 0 ? 0 : std::min<uint32_t>(n, static_cast<uint32_t>(z));
        }
        for (uint32_t e = 0; e < genutzt && b.ok(); ++e)
            element(b, g, basis + f.offset + e * f.elementGroesse, f, pfad, e, n);
    }
}

std::string pruefen(const TCG& g, const Block& block, const ChipSaveRecord* chips) {
    Befund b;
    gemeinsam(b, g, block.rahmen);
    // block.offset is the block's byte offset from the start of g.
    felder(b, g, reinterpret_cast<const uint8_t*>(&g) + block.offset, *block.tabelle);
    if (block.rahmen.tisch) stapel(b, g, *block.rahmen.tisch);
    // Relations run only when every field and stack has passed, so they may rely on values within
    // range.
    if (b.ok() && block.beziehungen) block.beziehungen(b, g);
    if (b.ok() && chips && block.chips) block.chips(b, g, *chips);
    return b.text();
}

// Fields must be listed in ascending offset order; bis is the end of the previous field. Example:
// a field at 0 of size 4 followed by one at 6 returns "bytes 4..5 have no field before" the
// second.
std::string layoutFehler(const Tabelle& t) {
    const std::string satz = t.name;
    uint32_t bis = 0;
    for (size_t i = 0; i < t.anzahl; ++i) {
        const Feld& f = t.felder[i];
        const std::string feld = satz + "::" + f.name;
        if (f.offset > bis)
            return satz + ": bytes " + std::to_string(bis) + ".." + std::to_string(f.offset - 1) +
                   " have no field before " + f.name;
        if (f.offset < bis) return feld + " overlaps the field before it";
        if (f.elementGroesse == 0 || f.groesse % f.elementGroesse != 0) return feld + ": size";
        bis = f.offset + f.groesse;
        const Regel& r = f.regel;
        switch (r.art) {
            case Art::Frei:
            case Art::Beliebig:
                break;
            case Art::Zahl:
                if (!ganz(f.typ) || r.lo > r.hi) return feld + ": a range needs an integer and lo <= hi";
                break;
            case Art::Sitz:
                if (!ganz(f.typ)) return feld + ": a seat is an integer";
                break;
            case Art::Werte:
                if (!ganz(f.typ) || r.anzWerte == 0) return feld + ": a list of values needs an integer";
                break;
            case Art::Karten:
                if (f.typ != Typ::Karte && f.typ != Typ::Hand && f.typ != Typ::Hand64)
                    return feld + ": cards need karte, hand or hand64";
                if (r.einmal && f.typ == Typ::Karte) return feld + ": a single card cannot repeat";
                break;
            case Art::Text:
                if (f.typ != Typ::Text) return feld + ": a text needs a short string";
                break;
            case Art::Satz:
                if (f.typ != Typ::Satz || !r.satz || r.satz->groesse != f.elementGroesse)
                    return feld + ": its table is not of its record";
                if (std::string inner = layoutFehler(*r.satz); !inner.empty()) return inner;
                break;
        }
        // The counter is an int32, so its 4 bytes must lie inside the record.
        if (r.zaehler >= 0 && (static_cast<uint32_t>(r.zaehler) + 4 > t.groesse))
            return feld + ": its count lies outside the record";
        // A record's bytes are never taken as a whole: its fields are declared one by one too.
        if (f.typ == Typ::Satz && r.art != Art::Satz) return feld + ": a record needs its own table";
    }
    // Catches bytes after the last field. An empty result means the layout passed.
    if (bis != t.groesse)
        return satz + ": bytes " + std::to_string(bis) + ".." + std::to_string(t.groesse - 1) +
               " have no field";
    return "";
}

}  // namespace blockpruefung
