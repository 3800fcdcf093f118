// The check of a game's part of a loaded record. Every game declares its block as one table of
// fields (name, place, size, what it may hold) and its phases with their steps; one routine walks
// the table and the relations between fields that the game adds. A test walks every table and
// fails where the declared fields leave a byte of the block uncovered, so a field added to a block
// later cannot go unchecked.
//
// A Befund keeps the first fault found as a short German text; once it has one, every further
// check answers false and adds nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/cg.h"
#include "core/chipsave.h"

namespace blockpruefung {

class Befund {
public:
    // v lies in lo..hi; `was` names the value in the text ("Startsitz 7").
    bool zahl(int64_t v, int64_t lo, int64_t hi, const std::string& was);
    // A card of a deck whose value codes go up to tMax: value 0..tMax and suit 0..4 (0/0 is an
    // empty place, which the table engine clears away).
    bool karte(const ::karte& k, int tMax, const std::string& was);
    // A card list with 0..max cards, each one as karte() takes it.
    bool hand(const ::hand& h, int max, int tMax, const std::string& was);
    bool hand64(const ::hand64& h, int max, int tMax, const std::string& was);
    // Cards of a deck that has each card once: none of them twice (empty places aside).
    bool einmal(const ::karte* k, int n, const std::string& was);
    // v lies in lo..hi where the record's phase needs it there (a declarer chosen, a seat that has
    // set its bet): the refusal names the phase beside the value ("Alleinspieler 0 in Phase 7").
    bool zahlInPhase(int64_t v, int64_t lo, int64_t hi, const std::string& was, const TCG& g);
    // A fault the game states itself.
    bool fehler(const std::string& text);
    // The first fault, empty when none was found.
    const std::string& text() const { return text_; }
    bool ok() const { return text_.empty(); }

private:
    std::string text_;
};

// ---------------------------------------------------------------------------------------------
// Field tables

// What a field may hold.
enum class Art : uint8_t {
    Frei,      // reserved bytes nothing reads
    Beliebig,  // every value is safe: totals, options shown as they are, the computer's ratings
    Zahl,      // lo..hi
    Werte,     // one of a list of values
    Sitz,      // lo..the record's seat count (lo 0: no seat)
    Karten,    // a card, a hand or a hand64: value codes 0..hi, suits 0..4, counts within the list
    Text,      // a short string whose length fits its room
    Satz,      // a record with a table of its own
};

// The element type of a field, taken from its declaration.
enum class Typ : uint8_t { I8, U8, I16, U16, I32, U32, F32, Karte, Hand, Hand64, Text, Satz };

struct Tabelle;

struct Regel {
    Art art = Art::Frei;
    int64_t lo = 0, hi = 0;
    const Tabelle* satz = nullptr;
    const char* was = nullptr;       // the name in the message; the field's own name when empty
    bool einmal = false;             // Karten: no card twice in the list
    int anzMax = 0;                  // Karten: at most this many cards (0: as many as the list holds)
    const int32_t* werte = nullptr;  // Werte
    size_t anzWerte = 0;
    int32_t zaehler = -1;  // an array whose used length is the int32 at this offset of its record
};
constexpr Regel frei() { return {Art::Frei}; }
constexpr Regel beliebig() { return {Art::Beliebig}; }
constexpr Regel zahl(int64_t lo, int64_t hi, const char* was = nullptr) {
    return {Art::Zahl, lo, hi, nullptr, was};
}
constexpr Regel schalter(const char* was = nullptr) { return zahl(0, 1, was); }
constexpr Regel sitz(int lo, const char* was = nullptr) { return {Art::Sitz, lo, 0, nullptr, was}; }
constexpr Regel karten(int tMax, const char* was = nullptr) { return {Art::Karten, 0, tMax, nullptr, was}; }
constexpr Regel kartenEinmal(int tMax, const char* was = nullptr) {
    return {Art::Karten, 0, tMax, nullptr, was, true};
}
// A list that holds at most anzMax cards (a trick).
constexpr Regel kartenBis(int tMax, int anzMax, const char* was = nullptr) {
    Regel r{Art::Karten, 0, tMax, nullptr, was};
    r.anzMax = anzMax;
    return r;
}
// The cards of the rule come from a deck that has each card once.
constexpr Regel einmal(Regel r) {
    r.einmal = true;
    return r;
}
template <size_t N>
constexpr Regel werte(const int32_t (&liste)[N], const char* was = nullptr) {
    Regel r{Art::Werte, 0, 0, nullptr, was};
    r.werte = liste;
    r.anzWerte = N;
    return r;
}
// An array of which only the first n elements are in use, n the int32 at offset `zaehler` of the
// same record (the entries behind are left over and never read).
constexpr Regel gezaehlt(size_t zaehler, Regel r) {
    r.zaehler = static_cast<int32_t>(zaehler);
    return r;
}
constexpr Regel kurztext(const char* was = nullptr) { return {Art::Text, 0, 0, nullptr, was}; }
constexpr Regel satz(const Tabelle& t, const char* was = nullptr) { return {Art::Satz, 0, 0, &t, was}; }

struct Feld {
    const char* name;  // as declared in the record
    uint32_t offset, groesse, elementGroesse;
    Typ typ;
    int textRaum;  // Text: the room of the short string
    Regel regel;
};

struct Tabelle {
    const char* name;  // the record type
    uint32_t groesse;
    const Feld* felder;
    size_t anzahl;
};

template <class T>
struct Element {
    using Typ = T;
};
template <class T, size_t N>
struct Element<T[N]> {
    using Typ = typename Element<T>::Typ;
};
template <class T, int N>
struct Element<Feld1<T, N>> {
    using Typ = typename Element<T>::Typ;
};
template <class T, int N>
struct Element<FeldLose1<T, N>> {
    using Typ = typename Element<T>::Typ;
};

template <class T>
struct IstText : std::false_type {};
template <int N>
struct IstText<ShortString<N>> : std::true_type {
    static constexpr int raum = N;
};

template <class E>
constexpr Typ typVon() {
    if constexpr (std::is_same_v<E, int8_t>)
        return Typ::I8;
    else if constexpr (std::is_same_v<E, uint8_t>)
        return Typ::U8;
    else if constexpr (std::is_same_v<E, int16_t>)
        return Typ::I16;
    else if constexpr (std::is_same_v<E, uint16_t>)
        return Typ::U16;
    else if constexpr (std::is_same_v<E, int32_t>)
        return Typ::I32;
    else if constexpr (std::is_same_v<E, uint32_t>)
        return Typ::U32;
    else if constexpr (std::is_same_v<E, float>)
        return Typ::F32;
    else if constexpr (std::is_same_v<E, ::karte>)
        return Typ::Karte;
    else if constexpr (std::is_same_v<E, ::hand>)
        return Typ::Hand;
    else if constexpr (std::is_same_v<E, ::hand64>)
        return Typ::Hand64;
    else if constexpr (IstText<E>::value)
        return Typ::Text;
    else
        return Typ::Satz;
}

template <class M>
constexpr Feld feld(const char* name, size_t offset, Regel r) {
    using E = typename Element<M>::Typ;
    int raum = 0;
    if constexpr (IstText<E>::value) raum = IstText<E>::raum;
    return Feld{name, static_cast<uint32_t>(offset), sizeof(M), sizeof(E), typVon<E>(), raum, r};
}

template <size_t N>
constexpr Tabelle tabelle(const char* name, size_t groesse, const Feld (&felder)[N]) {
    return Tabelle{name, static_cast<uint32_t>(groesse), felder, N};
}

// A field of record T, its type and place taken from the declaration: BP_FELD(TJass, trumpf, ...).
#define BP_FELD(T, m, regel) \
    ::blockpruefung::feld<decltype(static_cast<T*>(nullptr)->m)>(#m, offsetof(T, m), regel)

// ---------------------------------------------------------------------------------------------
// A game's block

// Step numbers `von..bis` that phase `phase` of a game's flow sets.
struct Schritte {
    int phase, von, bis;
};
// The values a flow dword (cg.phase.fluss1..3) may hold; all of them where the game's flow only
// compares it.
struct Bereich {
    int32_t von = INT32_MIN, bis = INT32_MAX;
};

// ---------------------------------------------------------------------------------------------
// The table's stacks

// What a game lets one stack (holder 1..20 of cg.stapelListen) hold in the record's phase.
struct Stapelregel {
    // At most this many cards; -1: a stack the game never deals to, where cards an earlier game
    // left may still lie (cards of any of the program's decks, not counted for this game's).
    int max = 0;
    // Empty places (0/0) among its cards: the table leaves them while cards are on their way.
    bool leer = false;
    // Shows a copy of a card that lies elsewhere too (the card last played to the middle).
    bool kopie = false;
    // The top slots whose count a deal has raised before the card arrives: they are empty or
    // still show a card of an earlier round, which lies elsewhere now, and are not counted.
    int unterwegs = 0;
    // The limit is the phase's: a refusal names the phase, the field a damaged file most likely
    // got wrong.
    bool nachPhase = false;
};
constexpr Stapelregel bis(int max, bool leer = false) { return {max, leer}; }
constexpr Stapelregel inPhase(Stapelregel r) {
    r.nachPhase = true;
    return r;
}
constexpr Stapelregel kopie() { return {1, false, true}; }
constexpr Stapelregel fremd() { return {-1}; }

// A stack the deal gives to: nothing before the deal's first cards, in the game's start (phase 0)
// and its deal (phase 1) at step 0, which a deal that counts its steps leaves as it gives them;
// r from then on. A load of such a record would deal again over the cards.
Stapelregel gegeben(const TCG& g, Stapelregel r);
// A stack only play fills (a trick, a trick pile): nothing in the start and the deal (phases 0
// and 1), whose talon still holds what play would have laid there; r after them.
Stapelregel nachDemGeben(const TCG& g, Stapelregel r);

// A game's deck and what each stack may hold of it.
struct Tisch {
    // How often the deck holds card k: 0 for a code that is not one of its cards.
    int (*deck)(const TCG& g, const ::karte& k);
    Stapelregel (*stapel)(const TCG& g, int s);
    // The most cards the deal (phase 1) has given the seats' hands by the record's step, in the
    // record's deal style (g.ablaufEinstellung 1: all at once). The deal goes on from that step:
    // hands that hold more would be dealt to again from a talon those cards have left.
    int (*ausgeteilt)(const TCG& g);
};
// A deal of `karten` cards a step for `schritte` steps, at the record's step: a deal all at once
// leaves its step at 0 until every hand is given and then sets it to its last step or beyond.
int proSchritt(const TCG& g, int karten, int schritte);
// The copies of k in a deck of value codes tVon..tBis in the four suits, each card `kopien` times.
int deckKarte(const ::karte& k, int tVon, int tBis, int kopien);
// The cards of the deck: the sum over every code.
int deckGroesse(const TCG& g, const Tisch& t);
// A stack the game does not deal to. A game that clears every stack at its start leaves it
// empty; one that clears only its own (the seats, the table piles 11..16) may find cards of an
// earlier game on the trick piles 7..10, the seats beyond its own and 17..20.
Stapelregel unbenutzt(const TCG& g, int s, bool alleGeleert);

// The stacks of a meld game: a hand takes the discard pile or the Jokers it frees from melds, so
// only the deck bounds it, as it bounds the talon (11), the melds (12) and the discard pile (13);
// cards laid from a hand leave empty places until the rest closes up, which only a save made
// while a card flies from or to that hand can show. The game clears every stack.
// The start lays every card on the talon and the deal (phase 1) gives from there: before its first
// step no hand and no meld holds a card, and the discard pile is opened after it.
Stapelregel meldStapel(const TCG& g, int s, const Tisch& t);

// Every stack: its count within what the game lets it hold, in the deal the seats' hands
// together within what its steps have given, its cards 1..count cards of the deck (of any deck of
// the program where the game does not deal to it), and across the stacks each card of the deck
// exactly as often as the deck holds it (a card on its way counted once).
void stapel(Befund& b, const TCG& g, const Tisch& t);

// What a game's record may hold in the common part.
struct Rahmen {
    int spielerMin, spielerMax;  // seats at the table
    int phaseMax;                // phase numbers 0..phaseMax
    int amZugMax;                // the seat on turn 0..amZugMax (a holder where the game lets one be)
    int geberMin = -1;           // the dealer seat geberMin..seat count; -1: the game has no dealer seat
    const Schritte* schritte = nullptr;  // the steps of every phase; none: steps not checked
    size_t anzSchritte = 0;
    Bereich fluss[3] = {};  // cg.phase.fluss1..3
    const Tisch* tisch = nullptr;  // the deck and the stacks
};

// A count the flow raises by one per turn or step of a round and clears with the round: no round
// comes near it, and raising it can never overflow.
constexpr int32_t kZaehlerMax = 1000000;

struct Block {
    Rahmen rahmen;
    size_t offset;           // the block's place in the central record
    const Tabelle* tabelle;  // its fields
    // Relations between fields, checked once every field lies in its range; may be empty.
    void (*beziehungen)(Befund& b, const TCG& g) = nullptr;
    // The chip record that follows the record in a save, against the block: a casino game's
    // stacks, markers and stakes. Empty for a game without chips.
    void (*chips)(Befund& b, const TCG& g, const ChipSaveRecord& r) = nullptr;
};

// The checks every game shares: seat count, phase and step, the flow dwords, the seat on turn and
// the dealer, the human's handed-over cards and the known-cards lists of the computer players.
void gemeinsam(Befund& b, const TCG& g, const Rahmen& r);
// The fields of `t` in the bytes at `basis` (a record inside g).
void felder(Befund& b, const TCG& g, const uint8_t* basis, const Tabelle& t, const std::string& pfad = "");
// The common part, every field of the game's block, the table's stacks (their deck is read from
// the block's options, so they come after its fields), the block's relations and, given a chip
// record, the game's chips: the first fault or empty.
std::string pruefen(const TCG& g, const Block& block, const ChipSaveRecord* chips = nullptr);

// The layout of a table: its fields in order cover the record's bytes exactly, each field's rule
// fits its type, and so do the tables of its records. The first fault or empty.
std::string layoutFehler(const Tabelle& t);

}  // namespace blockpruefung
