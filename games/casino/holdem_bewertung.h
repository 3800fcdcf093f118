// Poker hands: the best hand in a list of cards as a comparable value, the comparison of two
// values and the caption name of a value. Pure routines over card lists; the only state read is
// the wording options of the running poker game (German terms, rank-name style).
#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__AVX2__) && defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "core/karten.h"

namespace holdem {

#pragma pack(push, 1)
struct HandValue {
    uint8_t category;  // 1 High Card .. 10 Royal Flush; 0 for an empty list
    hand64 bestFive;   // only filled when asked for
    int32_t categoryNumber;
    int32_t keys[7];  // ranks that break ties, 0 where a category has fewer
};
#pragma pack(pop)

struct HandPattern {
    uint8_t category = 0;
    int32_t needed = 0;
    uint8_t twoGroups = 0;
    int32_t group1 = 0;
    int32_t group2 = 0;
    uint8_t straight = 0;
    uint8_t sameRank = 0;
    uint8_t sameSuit = 0;
    uint8_t aceFirst = 0;
};

enum Kategorie : uint8_t {
    kHighCard = 1,
    kPair = 2,
    kTwoPairs = 3,
    kThreeOfAKind = 4,
    kStraight = 5,
    kFlush = 6,
    kFullHouse = 7,
    kFourOfAKind = 8,
    kStraightFlush = 9,
    kRoyalFlush = 10,
};

// Value codes of the 52-card deck: 1..8 = 7, 8, 9, Bube, Dame, König, 10, As; 9..13 = 2..6.
constexpr int kAs = 8;

// The poker card order (2 -> 9 .. As -> 21, code 14 -> 22), the same for all suits.
int cardRank(const karte& k);
// Fills the shared card order table with the poker order (start and restore of a game).
void PokerCardOrder();
karte rankToCard(int rank);
int nthDistinctRank(const hand64& cards, int n);
int straightPredecessor(int t);
void handPattern(int category, HandPattern& p);

// Rank of each value code 0..14 in poker order (0: no card).
inline constexpr int kPokerRang[15] = {0, 14, 15, 16, 18, 19, 20, 17, 21, 9, 10, 11, 12, 13, 22};

// The evaluation by the pattern matcher alone: the definition of every value, which the fast
// path for up to seven distinct cards must match key for key.
void evaluateHandReference(const hand64& cards, bool wantBestFive, HandValue& result);
// ---- the fast evaluation, one for the game and the computer player ----
// Up to seven distinct cards of the 52-card deck, as indexes 0..51 (rank 0 = 2 .. 12 = As, times 4,
// plus the suit 0..3), are added into a Kartensumme; handKlasse() gives the value of the best five
// as a 16-bit class: the category in the top four bits, then the place of the tie ranks among all
// those of the category, so that a larger class is a better hand and an equal one a split.
// staerke() gives the same value packed: the category times 2^20, then the ranks of evaluateHand's
// tie keys in their order, four bits each (2 = 1 .. As = 13; 0 where the cards run out; a straight
// only by its top card, the 5 for the wheel).
struct Kartensumme {
    uint64_t zaehler = 0;  // rank counts as two base-5 numbers (2..8, 9..As), suit counts in the top nibbles
    uint64_t farben = 0;   // the ranks held in each suit, 16 bits a suit
};

constexpr int kRangSchluesselLo = 78125;  // 5^7: the counts of the ranks 2..8
constexpr int kRangSchluesselHi = 15625;  // 5^6: the counts of the ranks 9..As
constexpr int kRangMuster = 76155;        // rank count patterns of up to seven cards

constexpr int kSiebenMuster = 49205;  // rank count patterns of exactly seven cards
constexpr int kWertKlassen = 9842;    // distinct values of up to seven cards, the empty list's 0 among them
constexpr int kKlassenGrenze = (kRoyalFlush << 12) + 1;  // above the highest class

// A card's part of a Kartensumme: its rank counts, and its bit among the suits' ranks. Both halves
// lie in one 16-byte entry, so that one load and one vector add take a card into the sum of the
// counts and the sum of the bits alike.
struct alignas(16) KartenTeil {
    uint64_t zaehler;
    uint64_t bit;
};

// Built before main, from the values of evaluateHand's definition (a few milliseconds).
struct Staerketabellen {
    // A count pattern's place is basis[high ranks] + dicht[low ranks]: the patterns are laid out by
    // their high ranks, each block holding the low patterns that still fit in seven cards.
    std::array<uint16_t, kRangSchluesselLo> dicht;
    std::array<uint32_t, kRangSchluesselHi> basis;
    // By the place of a count pattern, and by the rank mask of a suit with five or more cards: the
    // 16-bit class, the packed value of staerke(), and what evaluateHand stores, a byte each (the
    // category, then tie keys 1..7). The value comes from the place in one step, not by the class.
    std::array<uint16_t, kRangMuster> klasse;
    std::array<uint16_t, 8192> flushKlasse;
    std::array<uint32_t, kRangMuster> gepackt;
    std::array<uint32_t, 8192> flushGepackt;
    std::array<uint64_t, kRangMuster> eintrag;
    std::array<uint64_t, 8192> flushEintrag;
    // Seven cards alone, by the counts of evaluateHand's sum (anteilZaehler): the record's entry
    // lies at basis7[high ranks] + dicht7[low ranks] in `eintrag7`. Both halves carry their cards'
    // number times 2^20 (basis7 less seven), so that where a rank held five times carried into the
    // next rank's count the place falls outside 0..kSiebenMuster - 1, and one unsigned comparison
    // finds it without a count a rank beside the sum.
    std::array<uint32_t, 1 << 17> dicht7;
    std::array<uint32_t, 1 << 15> basis7;
    std::array<uint64_t, kSiebenMuster> eintrag7;
};
// Filled before the static objects of any unit that includes this header start, so that a read
// needs no first-use test and the tables' address is a constant of the program: in a loop of
// evaluations the test and the pointer were a tenth of the instructions of each.
extern Staerketabellen staerkeTabellen;
struct StaerkeStart {
    StaerkeStart();
};
[[maybe_unused]] static const StaerkeStart staerkeStart;
inline const Staerketabellen& staerketabellen() { return staerkeTabellen; }

constexpr std::array<uint64_t, 52> kKartenZaehler = [] {
    std::array<uint64_t, 52> z{};
    for (int i = 0; i < 52; ++i) {
        const int r = i / 4;
        uint64_t p = 1;
        for (int j = 0; j < (r < 7 ? r : r - 7); ++j) p *= 5;
        z[static_cast<size_t>(i)] = (r < 7 ? p : p << 20) | uint64_t{1} << (48 + 4 * (i % 4));
    }
    return z;
}();

// What evaluateHand sums of a card: its rank counts and suit count, and its rank's count again, a
// nibble a rank, where no count carries into another. A rank held five times (a card held twice)
// shows in its nibble, as a suit of five shows in its count.
struct alignas(16) KartenAnteil {
    // The counts of a Kartensumme laid out for the evaluation: the ranks 2..8 in bits 0..16, the
    // suits in bits 32..47, the ranks 9..As in the top 16-bit word, which one extraction takes.
    uint64_t zaehler;
    uint64_t raenge;  // nibble r: the count of rank r (2 = 0 .. As = 12); nibble 15: cards outside the deck
};
constexpr uint64_t anteilZaehler(uint64_t kartensumme) {
    return (kartensumme & 0x1FFFF) | (kartensumme >> 48) << 32 | (kartensumme >> 20 & 0x3FFF) << 48;
}

// By the card's first two bytes as they lie in memory (value code, suit), for all 65536 of them: a
// card outside the deck counts in nibble 15 alone, so no code or suit needs a test or a mask of
// its own. Made by the compiler: only the few pages that hold the deck's 52 entries are ever read.
extern const std::array<KartenAnteil, 65536> kKartenAnteil;

// The same counts alone, eight bytes a card, which the card's two bytes reach by one scaled load:
// what evaluateHand sums of seven cards, where a rank held five times shows in the tables' place
// instead of a nibble. A card outside the deck counts in bits 20..22, where no card of the deck
// does.
extern const std::array<uint64_t, 65536> kKartenZaehlung;
constexpr uint64_t kAusserhalb = uint64_t{1} << 20;

// Added to the sum of the cards' parts, it carries into a nibble's top bit (kAuffaellig) where a
// suit holds five cards or more, a rank five or more, or a card lies outside the deck.
alignas(16) inline constexpr uint64_t kPruefZusatz[2] = {uint64_t{0x3333} << 32, 0x7003333333333333};
alignas(16) inline constexpr uint64_t kAuffaellig[2] = {uint64_t{0x8888} << 32, 0x8008888888888888};
// the same for seven cards by kKartenZaehlung: a suit of five or more, or a card outside the deck
constexpr uint64_t kSiebenAuffaellig = kAuffaellig[0] | 7 * kAusserhalb;

// What evaluateHand stores for an entry of the tables (without the best five). The record is
// packed and may lie at any address: whole fields by unaligned stores, which a caller's
// compareHandValues can take straight from the registers.
[[gnu::always_inline]] inline void eintragen(const uint64_t* e, HandValue& v) {
    auto* r = reinterpret_cast<unsigned char*>(&v);
    const int16_t keineKarten = 0;
    std::memcpy(r + offsetof(HandValue, bestFive) + offsetof(hand64, anz), &keineKarten, 2);
    // categoryNumber and the seven keys lie together: the entry's eight bytes widened to eight int32
    static_assert(offsetof(HandValue, keys) == offsetof(HandValue, categoryNumber) + 4);
#if defined(__AVX2__) && defined(__x86_64__)
    const __m256i felder = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(e)));
    r[offsetof(HandValue, category)] =
        static_cast<uint8_t>(_mm_extract_epi8(_mm256_castsi256_si128(felder), 0));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(r + offsetof(HandValue, categoryNumber)), felder);
#elif defined(__SSE2__) && defined(__x86_64__)
    const __m128i null = _mm_setzero_si128();
    const __m128i worte = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(e)), null);
    const __m128i vorne = _mm_unpacklo_epi16(worte, null), hinten = _mm_unpackhi_epi16(worte, null);
    r[offsetof(HandValue, category)] = static_cast<uint8_t>(_mm_cvtsi128_si32(vorne));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(r + offsetof(HandValue, categoryNumber)), vorne);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(r + offsetof(HandValue, categoryNumber) + 16), hinten);
#else
    r[offsetof(HandValue, category)] = static_cast<uint8_t>(*e);
    int32_t felder[8];
    for (int j = 0; j < 8; ++j) felder[j] = static_cast<int32_t>(*e >> (8 * j) & 0xFF);
    std::memcpy(r + offsetof(HandValue, categoryNumber), felder, sizeof felder);
#endif
}

// The value of cards of which a suit holds five or more, by the sum of their counts with
// kPruefZusatz (anteilZaehler's layout): false where a card is held twice or lies outside the deck
// (counted in bits 20..22). Out of line, so that the common path keeps one way to its record.
bool flushWert(const hand64& c, uint64_t zaehler, HandValue& v);

// By card index: the bit is found by a load rather than by shifts, the most of the work of a card.
constexpr std::array<KartenTeil, 52> kKartenTeile = [] {
    std::array<KartenTeil, 52> x{};
    for (size_t i = 0; i < 52; ++i) x[i] = {kKartenZaehler[i], uint64_t{1} << (16 * (i & 3) + (i >> 2))};
    return x;
}();

// The cards are distinct: their bits add up to what they give ORed, so one add takes both halves.
inline void dazu(Kartensumme& s, int index) {
#if defined(__SSE2__) && defined(__x86_64__)
    static_assert(offsetof(Kartensumme, farben) == offsetof(Kartensumme, zaehler) + 8);
    auto* summe = reinterpret_cast<__m128i*>(&s);
    const auto* k = reinterpret_cast<const __m128i*>(&kKartenTeile[static_cast<size_t>(index)]);
    _mm_storeu_si128(summe, _mm_add_epi64(_mm_loadu_si128(summe), _mm_load_si128(k)));
#else
    const KartenTeil& k = kKartenTeile[static_cast<size_t>(index)];
    s.zaehler += k.zaehler;
    s.farben += k.bit;
#endif
}

// The place of the cards' rank count pattern in `klasse`.
inline uint32_t musterPlatz(uint64_t zaehler, const Staerketabellen& t) {
    return t.basis[(zaehler >> 20) & 0x3FFF] + t.dicht[zaehler & 0x1FFFF];
}

// The rank mask of the suit that holds five or more of the cards (the place in `flushKlasse`), -1
// when no suit does.
inline int flushMaske(uint64_t zaehler, uint64_t farben) {
    // a suit count of five or more carries into the nibble's top bit
    const auto voll = static_cast<unsigned>(((zaehler >> 48) + 0x3333u) & 0x8888u);
    return voll ? static_cast<int>((farben >> ((std::countr_zero(voll) >> 2) * 16)) & 0x1FFF) : -1;
}

// The class of the ranks alone: right for any cards in which no suit holds five.
inline uint16_t rangKlasse(uint64_t zaehler, const Staerketabellen& t) {
    return t.klasse[musterPlatz(zaehler, t)];
}

inline uint16_t handKlasse(uint64_t zaehler, uint64_t farben, const Staerketabellen& t) {
    const int f = flushMaske(zaehler, farben);
    return f >= 0 ? t.flushKlasse[static_cast<size_t>(f)] : rangKlasse(zaehler, t);
}
inline uint16_t handKlasse(const Kartensumme& s, const Staerketabellen& t) {
    return handKlasse(s.zaehler, s.farben, t);
}

inline int klassenKategorie(unsigned klasse) { return static_cast<int>(klasse >> 12); }

inline uint32_t staerke(const Kartensumme& s, const Staerketabellen& t) {
    const int f = flushMaske(s.zaehler, s.farben);
    return f >= 0 ? t.flushGepackt[static_cast<size_t>(f)] : t.gepackt[musterPlatz(s.zaehler, t)];
}

inline int staerkeKategorie(uint32_t w) { return static_cast<int>(w >> 20); }

// ---- evaluateHand's fast path: inline, so that a caller's evaluations overlap ----

// nimm(i) for the places i = n - 1 .. 0 of up to seven cards, without a loop's count.
template <class F>
[[gnu::always_inline]] inline void jedeKarte(int n, F nimm) {
    switch (n) {
        case 7:
            nimm(6);
            [[fallthrough]];
        case 6:
            nimm(5);
            [[fallthrough]];
        case 5:
            nimm(4);
            [[fallthrough]];
        case 4:
            nimm(3);
            [[fallthrough]];
        case 3:
            nimm(2);
            [[fallthrough]];
        case 2:
            nimm(1);
            [[fallthrough]];
        default:
            nimm(0);
    }
}

// The value of up to seven cards of the 52-card deck (the common case of play) without the best
// five; false for anything else, which the matcher evaluates. Where no suit holds five cards the
// matcher reads the ranks alone, so a card held twice needs no test of its own: only a rank held
// five times, which its count cannot hold, goes to the matcher.
[[gnu::always_inline]] inline bool evaluateFast(const hand64& c, HandValue& v) {
    const Staerketabellen& t = staerketabellen();
    const int n = c.anz;
    const auto* p = reinterpret_cast<const unsigned char*>(c.k);
    auto kartenCode = [&](int i) {
        uint16_t x;  // value code in the low byte, suit in the high one
        std::memcpy(&x, p + 4 * i, 2);
        return x;
    };
    if (n == 7) [[likely]] {  // a player's two cards and the board: the case that counts
        // a load and an add a card
        auto z = [&](int i) { return kKartenZaehlung[kartenCode(i)]; };
        const uint64_t zaehler = ((z(0) + z(1)) + (z(2) + z(3))) + ((z(4) + z(5)) + (z(6) + kPruefZusatz[0]));
        if (zaehler & kSiebenAuffaellig) [[unlikely]]
            return flushWert(c, zaehler, v);
        const uint32_t platz = t.basis7[zaehler >> 48] + t.dicht7[zaehler & 0x1FFFF];
        if (platz >= kSiebenMuster) [[unlikely]]  // a rank held five times: the matcher's
            return false;
        eintragen(&t.eintrag7[platz], v);
        return true;
    }
    // fewer cards: the counts and a count a rank beside them, sixteen bytes a card
    if (n < 1 || n > 6) return false;
#if defined(__SSE2__) && defined(__x86_64__)
    __m128i summe = _mm_load_si128(reinterpret_cast<const __m128i*>(kPruefZusatz));
    auto nimm = [&](int i) {
        summe = _mm_add_epi64(
            summe, _mm_load_si128(reinterpret_cast<const __m128i*>(&kKartenAnteil[kartenCode(i)])));
    };
#else
    uint64_t zaehler = kPruefZusatz[0], raenge = kPruefZusatz[1];
    auto nimm = [&](int i) {
        zaehler += kKartenAnteil[kartenCode(i)].zaehler;
        raenge += kKartenAnteil[kartenCode(i)].raenge;
    };
#endif
    jedeKarte(n, nimm);
#if defined(__SSE2__) && defined(__x86_64__)
    const auto zaehler = static_cast<uint64_t>(_mm_cvtsi128_si64(summe));
    const __m128i auffaellig = _mm_load_si128(reinterpret_cast<const __m128i*>(kAuffaellig));
#if defined(__SSE4_1__)
    const bool selten = !_mm_testz_si128(summe, auffaellig);
#else
    const bool selten =
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(summe, auffaellig), _mm_setzero_si128())) != 0xFFFF;
#endif
#else
    const bool selten = ((zaehler & kAuffaellig[0]) | (raenge & kAuffaellig[1])) != 0;
#endif
    if (selten) [[unlikely]] {  // one test for what the most hands never hold
#if defined(__SSE2__) && defined(__x86_64__)
        const auto raenge = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(summe, summe)));
#endif
        return (raenge & kAuffaellig[1]) == 0 && flushWert(c, zaehler, v);
    }
    eintragen(&t.eintrag[t.basis[zaehler >> 48] + t.dicht[zaehler & 0x1FFFF]], v);
    return true;
}

[[gnu::always_inline]] inline void evaluateHand(const hand64& cards, bool wantBestFive, HandValue& result) {
    if (!wantBestFive && evaluateFast(cards, result)) return;
    evaluateHandReference(cards, wantBestFive, result);
}

// 1: a is better, 2: b is better, 0: equal. Without a branch: in a loop of evaluations and
// comparisons a branch on the records waits for their table loads, and a mispredicted one (a
// straight, a split) threw away the evaluations begun behind it.
inline int compareHandValues(const HandValue& a, const HandValue& b) {
    // straights are ranked from the second key on: it puts 5-4-3-2-As below 6-5-4-3-2; with
    // unequal categories the category decides before
    const auto ca = static_cast<uint32_t>(a.categoryNumber);
    constexpr uint32_t kStrassen = 1u << kStraight | 1u << kStraightFlush | 1u << kRoyalFlush;
    const uint32_t strasse = kStrassen >> (ca < 31u ? ca : 31u) & 1u;
#if defined(__SSE2__) && defined(__x86_64__)
    // The category and the seven keys side by side, all at once: where a is greater and where b
    // is, each place's two answers side by side in a mask, so that its lowest bit is the first
    // place that differs and says which way.
    static_assert(offsetof(HandValue, keys) == offsetof(HandValue, categoryNumber) + 4);
    const auto* pa = reinterpret_cast<const unsigned char*>(&a) + offsetof(HandValue, categoryNumber);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b) + offsetof(HandValue, categoryNumber);
#if defined(__AVX2__)
    const __m256i wa = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pa));
    const __m256i wb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pb));
    // four bits a place: two for a greater, two for b greater
    const auto seiten = static_cast<uint32_t>(_mm256_movemask_epi8(
        _mm256_blend_epi16(_mm256_cmpgt_epi32(wa, wb), _mm256_cmpgt_epi32(wb, wa), 0xAA)));
    // by the lowest bit: 1 at 4i, 2 at 4i + 2, 0 at bit 32 (none differs)
    constexpr uint64_t kAntwort = 0x99999999u;
    constexpr int kKeine = 32;
    const uint64_t zaehlt = (uint64_t{seiten} | uint64_t{1} << kKeine) & ~uint64_t{strasse * 0xF0u};
#else
    const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pa));
    const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pa + 16));
    const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pb));
    const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pb + 16));
    // the places as eight 16-bit lanes, a greater in the low byte, b greater in the high one:
    // two bits a place
    const __m128i besser = _mm_packs_epi32(_mm_cmpgt_epi32(a0, b0), _mm_cmpgt_epi32(a1, b1));
    const __m128i schlechter = _mm_packs_epi32(_mm_cmpgt_epi32(b0, a0), _mm_cmpgt_epi32(b1, a1));
    const auto seiten = static_cast<uint32_t>(
        _mm_movemask_epi8(_mm_or_si128(_mm_srli_epi16(besser, 8), _mm_slli_epi16(schlechter, 8))));
    // by the lowest bit: 1 at 2i, 2 at 2i + 1, 0 at bit 18 (none differs)
    constexpr uint64_t kAntwort = 0x15555u;
    constexpr int kKeine = 18;
    const uint64_t zaehlt = (uint64_t{seiten} | uint64_t{1} << kKeine) & ~uint64_t{strasse * 0xCu};
#endif
    return static_cast<int>(kAntwort >> std::countr_zero(zaehlt) & 3u);
#else
    const int32_t cb = b.categoryNumber;
    if (a.categoryNumber != cb) return a.categoryNumber > cb ? 1 : 2;
    for (int i = strasse ? 1 : 0; i < 7; ++i) {
        const int32_t x = a.keys[i], y = b.keys[i];
        if (x != y) return x > y ? 1 : 2;
    }
    return 0;
#endif
}
int compareHands(const hand64& a, const hand64& b);

// The caption text; wording from the running game's options unless given.
void handName(const HandValue& v, std::string& text);
void handName(const HandValue& v, std::string& text, bool deutsch, int nameOption);

// Small helpers of the card lists.
void leeren(hand64& h);
void anhaengen(hand64& h, const karte& k);
// The sorted copy, highest rank first (stable for equal ranks).
void sortiert(const hand64& in, hand64& out);

}  // namespace holdem
