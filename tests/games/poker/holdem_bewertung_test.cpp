#include "games/casino/holdem_bewertung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "games/poker/holdem_karten.h"
#include "games/poker/holdem_schlicht.h"
#include "platform/text.h"

using holdem::HandValue;
using pokertest::handAus;

namespace {

// Ranks: 2 -> 9 .. 9 -> 16, T 17, J 18, Q 19, K 20, A 21.
struct BewertungsFall {
    const char* karten;
    int kategorie;
    std::array<int, 7> keys;
};

TEST(HoldemEvaluator, EdgeCasesGiveTheCategoryAndTieKeys) {
    const BewertungsFall faelle[] = {
        {"", 0, {0, 0, 0, 0, 0, 0, 0}},
        {"Kh", 1, {20, 0, 0, 0, 0, 0, 0}},
        {"Ah 2c 3d 4s 5h", 5, {21, 12, 10, 9, 21, 0, 0}},  // the wheel: As last
        {"2c 3d 4s 5h 6c", 5, {13, 12, 11, 10, 9, 0, 0}},
        {"Ah 2c 3d 4s 5h 6c Kd", 5, {13, 12, 11, 10, 9, 0, 0}},   // six high beats the wheel
        {"9c Tc Jd Qs Ks Kh 2d", 5, {20, 19, 18, 17, 16, 0, 0}},  // the pair does not break it
        {"Ac Ad Kc Kd Qc Qd 2s", 3, {21, 20, 19, 0, 0, 0, 0}},    // three pairs: the third kicks
        {"Ac Ad Kc Kd Kh 2c 2d", 7, {20, 21, 0, 0, 0, 0, 0}},     // kings full of aces
        {"Kc Kd Kh Qc Qd Qh 2s", 7, {20, 19, 0, 0, 0, 0, 0}},     // two threes
        {"Ah Kh 9h 7h 4h 2h", 6, {21, 20, 16, 14, 11, 0, 0}},
        {"Ah Kh 9h 7h 4h 3h 2h", 6, {21, 20, 16, 14, 11, 0, 0}},
        {"Ah Kh Qh Jh Th 9h", 10, {21, 20, 19, 18, 17, 0, 0}},
        {"Ad 2d 3d 4d 5d Kc", 9, {21, 12, 10, 9, 21, 0, 0}},
        {"7c 7d 7h 7s Ac Kd 2s", 8, {14, 0, 21, 0, 0, 0, 0}},
        {"Jc Jd Jh 9s 4c 3d 2s", 4, {18, 0, 16, 11, 0, 0, 0}},
        {"8c 8d Ah Ts 6c 3d 2s", 2, {15, 0, 21, 17, 13, 0, 0}},
        {"Ac Jd 9h 7s 5c 3d 2s", 1, {21, 0, 18, 16, 14, 12, 0}},
        {"Ac Ad 4c 4d Kh", 3, {21, 11, 20, 0, 0, 0, 0}},
        {"9s 9d", 2, {16, 0, 0, 0, 0, 0, 0}},
        {"9c Tc 3d Jc Ad 7c 4c", 6, {18, 17, 16, 14, 11, 0, 0}},  // the flush's suit is not the top card's
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.karten);
        // the fast evaluation and the pattern matcher alike
        for (auto* bewerten : {&holdem::evaluateHand, &holdem::evaluateHandReference}) {
            HandValue v;
            bewerten(handAus(f.karten), false, v);
            EXPECT_EQ(v.category, f.kategorie);
            EXPECT_EQ(v.categoryNumber, f.kategorie);
            for (int i = 0; i < 7; ++i) EXPECT_EQ(v.keys[i], f.keys[i]) << "key " << i + 1;
        }
    }
}

// Evaluated while the test program's static objects start, before main, as a unit's own static
// objects may: the tables must be filled by then, for the rank patterns and the flushes alike.
const BewertungsFall kFrueh[] = {
    {"Ac Ad 4c 4d Kh 7s 2c", 3, {21, 11, 20, 0, 0, 0, 0}},
    {"9c Tc Jd Qs Ks Kh 2d", 5, {20, 19, 18, 17, 16, 0, 0}},
    {"7c 7d 7h 7s Ac Kd 2s", 8, {14, 0, 21, 0, 0, 0, 0}},
    {"Ah Kh 9h 7h 4h 3h 2h", 6, {21, 20, 16, 14, 11, 0, 0}},
};
const std::vector<HandValue> kFruehBewertet = [] {
    std::vector<HandValue> v(std::size(kFrueh));
    for (size_t i = 0; i < v.size(); ++i) holdem::evaluateHand(handAus(kFrueh[i].karten), false, v[i]);
    return v;
}();

TEST(HoldemEvaluator, HandsEvaluatedBeforeMainGetTheirValues) {
    for (size_t i = 0; i < std::size(kFrueh); ++i) {
        const BewertungsFall& f = kFrueh[i];
        SCOPED_TRACE(f.karten);
        EXPECT_EQ(kFruehBewertet[i].category, f.kategorie);
        EXPECT_EQ(kFruehBewertet[i].categoryNumber, f.kategorie);
        for (int k = 0; k < 7; ++k) EXPECT_EQ(kFruehBewertet[i].keys[k], f.keys[k]) << "key " << k + 1;
    }
}

TEST(HoldemEvaluator, BestFiveTakesThePatternThenTheHighestRest) {
    struct B {
        const char* karten;
        const char* beste;
    };
    const B faelle[] = {
        {"Ac Ad Kc Kd Kh 2c 2d", "Kc Kd Kh Ac Ad"},
        {"Ah 2c 3d 4s 5h Kd Kc", "5h 4s 3d 2c Ah"},
        {"8c 8d Ah Ts 6c 3d 2s", "8c 8d Ah Ts 6c"},
        {"Ah Kh 9h 7h 4h 3h 2h", "Ah Kh 9h 7h 4h"},
    };
    for (const auto& f : faelle) {
        HandValue v;
        holdem::evaluateHand(handAus(f.karten), true, v);
        EXPECT_EQ(pokertest::text(v.bestFive), f.beste) << f.karten;
    }
}

TEST(HoldemEvaluator, ComparisonOrdersHandsAndFindsSplits) {
    struct C {
        const char* a;
        const char* b;
        int ergebnis;
    };
    const C faelle[] = {
        {"2c 3d 4s 5h 6c", "Ah 2c 3d 4s 5h", 1},              // six high over the wheel
        {"Ah 2c 3d 4s 5h", "Kc Kd Ah Qs 9c", 1},              // the wheel still beats a pair
        {"Ac Kd Qh Js 9c", "Ad Kh Qs Jc 9d", 0},              // a split
        {"Ah Kh 9h 7h 4h 2h", "Ah Kh 9h 7h 4h 3h 2h", 0},     // sixth and seventh card do not count
        {"Ac Ad Kc Kd Qc Qd 2s", "Ah As Kh Ks Jc Td 9d", 1},  // third pair kicks
        {"Kc Kd Kh Ac Ad", "Kc Kd Kh Qc Qd", 1},
        {"Th Jh Qh Kh Ah", "9d Td Jd Qd Kd", 1},
        {"7c 7d 7h 7s 2c", "7c 7d 7h 7s 3c", 2},
        {"8c 8d Ah Ts 6c", "8h 8s Ad Tc 5c", 1},
        {"Ac Jd 9h 7s 5c", "Ac Jd 9h 7s 4c", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + " / " + f.b);
        EXPECT_EQ(holdem::compareHands(handAus(f.a), handAus(f.b)), f.ergebnis);
        const int umgekehrt = f.ergebnis == 0 ? 0 : 3 - f.ergebnis;
        EXPECT_EQ(holdem::compareHands(handAus(f.b), handAus(f.a)), umgekehrt);
    }
}

TEST(HoldemEvaluator, ComparisonTakesTheFirstDifferingPlaceOfTheRecord) {
    // Records made by hand: the category, then the seven keys; one place changed at a time, and
    // a later place changed the other way as well, which must not count.
    using holdem::kRoyalFlush, holdem::kStraight, holdem::kStraightFlush, holdem::kFlush, holdem::kTwoPairs;
    struct C {
        int kategorie;
        int platz;  // 0: the category, 1..7: the key
        int um;
        int ergebnis;
    };
    const C faelle[] = {
        {kTwoPairs, 0, +1, 1},
        {kTwoPairs, 0, -1, 2},
        {kTwoPairs, 1, +1, 1},
        {kTwoPairs, 1, -1, 2},
        {kTwoPairs, 2, -3, 2},
        {kTwoPairs, 3, +2, 1},
        {kTwoPairs, 4, +1, 1},
        {kTwoPairs, 5, -1, 2},
        {kTwoPairs, 6, +4, 1},
        {kTwoPairs, 7, +1, 1},
        {kTwoPairs, 7, -1, 2},
        // a straight's first key does not count: equal from the second key on is a split
        {kStraight, 1, +5, 0},
        {kStraightFlush, 1, -5, 0},
        {kRoyalFlush, 1, +1, 0},
        {kStraight, 2, +1, 1},
        {kStraightFlush, 7, -1, 2},
        {kStraight, 0, -1, 2},
        {kFlush, 1, +1, 1},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(testing::Message() << c.kategorie << " place " << c.platz << " by " << c.um);
        HandValue a{}, b{};
        a.category = static_cast<uint8_t>(c.kategorie);
        a.categoryNumber = c.kategorie;
        const int32_t keys[7] = {15, 12, 20, 11, 10, 9, 9};
        std::copy(keys, keys + 7, a.keys);
        b = a;
        int32_t* feld[8] = {&b.categoryNumber, &b.keys[0], &b.keys[1], &b.keys[2],
                            &b.keys[3],        &b.keys[4], &b.keys[5], &b.keys[6]};
        *feld[c.platz] -= c.um;  // b differs from a by the opposite
        if (c.platz < 7 && c.ergebnis != 0) *feld[c.platz + 1] += 3 * c.um;  // the next place the other way
        EXPECT_EQ(holdem::compareHandValues(a, b), c.ergebnis);
        EXPECT_EQ(holdem::compareHandValues(b, a), c.ergebnis == 0 ? 0 : 3 - c.ergebnis);
        EXPECT_EQ(holdem::compareHandValues(a, a), 0);
    }
}

TEST(HoldemEvaluator, NamesFollowTheWordingOptions) {
    struct N {
        const char* karten;
        bool deutsch;
        int option;
        const char* name;
    };
    const N faelle[] = {
        {"Kc Kd 5h 5s 2c", true, 2, "Zwei Paare (K,5)"},
        {"Kc Kd 9h 5s 2c", false, 2, "Pair (K)"},
        {"Ac Ad Ah Tc Td", true, 3, "?Full House (Asse,10er)"},
        {"6c 6d 6h Tc Td", false, 3, "?Full House (6es,10s)"},
        {"Ah 2c 3d 4s 5h", true, 3, "?Straße (5)"},
        {"Ah 2c 3d 4s 5h", false, 2, "Straight (5)"},
        {"Ac Jd 9h 7s 5c", true, 0, "Höchste Karte"},
        {"Tc Td Th 5s 2c", true, 2, "Drilling (10)"},
        {"Qc Qd Qh Qs 2c", false, 3, "?Four Of A Kind (Queens)"},
        {"Th Jh Qh Kh Ah", true, 2, "Royal Flush (A)"},
    };
    for (const auto& f : faelle) {
        HandValue v;
        holdem::evaluateHand(handAus(f.karten), false, v);
        std::string t;
        holdem::handName(v, t, f.deutsch, f.option);
        EXPECT_EQ(text::toUtf8(t), f.name) << f.karten;
    }
}

TEST(HoldemEvaluator, StraightPredecessorWalksDownAndWrapsToTheAce) {
    // 2 3 4 5 6 7 8 9 10 J Q K A as value codes
    const int folge[] = {9, 10, 11, 12, 13, 1, 2, 3, 7, 4, 5, 6, 8};
    for (int i = 1; i < 13; ++i) EXPECT_EQ(holdem::straightPredecessor(folge[i]), folge[i - 1]);
    EXPECT_EQ(holdem::straightPredecessor(9), 8);
    EXPECT_EQ(holdem::straightPredecessor(14), 0);
    EXPECT_EQ(holdem::straightPredecessor(0), 0);
}

// Calls f with the card indexes 0..51 (rank 2 .. As times 4, plus the suit 0..3) of every hand of
// five cards.
template <class F>
void jedeFuenfKarten(F&& f) {
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        const int idx[5] = {a, b, c, d, e};
                        f(idx);
                    }
}

TEST(HoldemEvaluator, AllFiveCardHandsCountAndOrderAsKnown) {
    // value code of rank 2..14 (2 .. As)
    const uint8_t code[15] = {0, 0, 9, 10, 11, 12, 13, 1, 2, 3, 7, 4, 5, 6, 8};
    // Every hand of one plain rank must get the same value; the 7,462 plain ranks, in order,
    // must get strictly rising values.
    std::unordered_map<uint32_t, HandValue> wert;
    wert.reserve(8000);
    int64_t anzahl[11] = {};
    int abweichend = 0;
    hand64 h{};
    h.anz = 5;
    jedeFuenfKarten([&](const int* idx) {
        int r[5], f[5];
        for (int i = 0; i < 5; ++i) {
            r[i] = idx[i] / 4 + 2, f[i] = idx[i] % 4;
            h.k[i] = karte{code[r[i]], static_cast<uint8_t>(f[i] + 1), 0};
        }
        HandValue v;
        holdem::evaluateHand(h, false, v);
        ++anzahl[v.category];
        const auto [it, neu] = wert.try_emplace(pokertest::schlicht(r, f), v);
        if (!neu && holdem::compareHandValues(it->second, v) != 0 && ++abweichend == 1)
            ADD_FAILURE() << "equal hands differ at " << pokertest::text(h);
    });
    EXPECT_EQ(abweichend, 0);
    EXPECT_EQ(wert.size(), 7462u);
    std::vector<std::pair<uint32_t, HandValue>> folge(wert.begin(), wert.end());
    std::sort(folge.begin(), folge.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (size_t i = 1; i < folge.size(); ++i)
        ASSERT_EQ(holdem::compareHandValues(folge[i].second, folge[i - 1].second), 1)
            << "order differs at plain rank " << folge[i].first;
    EXPECT_EQ(anzahl[9] + anzahl[10], 40);
    EXPECT_EQ(anzahl[10], 4);
    EXPECT_EQ(anzahl[8], 624);
    EXPECT_EQ(anzahl[7], 3744);
    EXPECT_EQ(anzahl[6], 5108);
    EXPECT_EQ(anzahl[5], 10200);
    EXPECT_EQ(anzahl[4], 54912);
    EXPECT_EQ(anzahl[3], 123552);
    EXPECT_EQ(anzahl[2], 1098240);
    EXPECT_EQ(anzahl[1], 1302540);
}

}  // namespace

namespace {

TEST(HoldemEvaluator, FastValuesEqualThePatternMatcherOnRandomHands) {
    // every length 1..7, random distinct cards of the 52-card deck; plus lists with a repeated
    // card, which must fall back to the matcher and give its value
    uint64_t z = 12345;
    auto zufall = [&z](int n) {
        z = z * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((z >> 33) % static_cast<uint64_t>(n));
    };
    for (int runde = 0; runde < 70000; ++runde) {
        const int n = runde % 7 + 1;
        bool genommen[52] = {};
        hand64 h{};
        while (h.anz < n) {
            const int c = zufall(52);
            if (genommen[c] && runde % 50 != 0) continue;
            genommen[c] = true;
            h.at(++h.anz) = karte{static_cast<uint8_t>(c / 4 + 1), static_cast<uint8_t>(c % 4 + 1), 0};
        }
        HandValue a, b;
        holdem::evaluateHand(h, false, a);
        holdem::evaluateHandReference(h, false, b);
        ASSERT_EQ(a.category, b.category) << pokertest::text(h);
        ASSERT_EQ(a.categoryNumber, b.categoryNumber) << pokertest::text(h);
        for (int i = 0; i < 7; ++i) ASSERT_EQ(a.keys[i], b.keys[i]) << pokertest::text(h) << " key " << i + 1;
    }
}

}  // namespace

namespace {

void gleichWieMatcher(const hand64& h) {
    HandValue a, b;
    holdem::evaluateHand(h, false, a);
    holdem::evaluateHandReference(h, false, b);
    ASSERT_EQ(a.category, b.category) << pokertest::text(h);
    ASSERT_EQ(a.categoryNumber, b.categoryNumber) << pokertest::text(h);
    for (int i = 0; i < 7; ++i) ASSERT_EQ(a.keys[i], b.keys[i]) << pokertest::text(h) << " key " << i + 1;
}

// Calls f with each count pattern of the 13 ranks (0..4 cards a rank, 1..7 cards) once, its cards
// spread over the suits so that none holds five; then with every suit mask of five to seven ranks.
// Gives the number of count patterns; stops at a fatal failure.
template <class F>
int jedesMuster(F&& f) {
    const uint8_t code[13] = {9, 10, 11, 12, 13, 1, 2, 3, 7, 4, 5, 6, 8};  // 2 .. As
    int muster = 0;
    int anzahl[13] = {};
    auto pruefen = [&] {
        hand64 h{};
        for (int rang = 0; rang < 13; ++rang)
            for (int j = 0; j < anzahl[rang]; ++j) {
                const auto farbe = static_cast<uint8_t>(h.anz % 4 + 1);  // card by card round the suits
                h.at(++h.anz) = karte{code[rang], farbe, 0};
            }
        ++muster;
        f(h);
    };
    // all patterns with ranks from `rang` on still to fill and `frei` cards left
    auto fuellen = [&](auto&& selbst, int rang, int frei) -> void {
        if (rang == 13) {
            if (frei < 7) pruefen();
            return;
        }
        for (int a = 0; a <= std::min(4, frei) && !testing::Test::HasFatalFailure(); ++a) {
            anzahl[rang] = a;
            selbst(selbst, rang + 1, frei - a);
        }
        anzahl[rang] = 0;
    };
    fuellen(fuellen, 0, 7);
    for (uint8_t suit = 1; suit <= 4 && !testing::Test::HasFatalFailure(); ++suit)
        for (unsigned maske = 0; maske < 8192; ++maske) {
            if (std::popcount(maske) < 5 || std::popcount(maske) > 7) continue;
            hand64 h{};
            for (int rang = 0; rang < 13; ++rang)
                if (maske >> rang & 1u) h.at(++h.anz) = karte{code[rang], suit, 0};
            f(h);
            if (testing::Test::HasFatalFailure()) break;
        }
    return muster;
}

TEST(HoldemEvaluator, EveryRankPatternOfUpToSevenCardsGivesTheMatchersValue) {
    const int muster = jedesMuster(gleichWieMatcher);
    if (HasFatalFailure()) return;
    EXPECT_EQ(muster, 76154);  // the count patterns of one to seven cards
}

TEST(HoldemEvaluator, ListsOutsideTheDeckOfFiftyTwoGiveTheMatchersValue) {
    // A joker (code 14), an empty card, suits 0 and 5, a value code above the table, a repeated
    // card, eight cards.
    const std::vector<std::vector<karte>> faelle = {
        {{14, 1, 0}, {8, 1, 0}, {8, 2, 0}, {6, 3, 0}, {5, 4, 0}},
        {{0, 0, 0}, {8, 1, 0}, {8, 2, 0}},
        {{8, 0, 0}, {8, 1, 0}, {8, 2, 0}, {8, 3, 0}},
        {{8, 5, 0}, {6, 5, 0}, {5, 5, 0}, {4, 5, 0}, {7, 5, 0}},
        {{24, 1, 0}, {8, 2, 0}, {6, 3, 0}},
        {{8, 1, 0}, {8, 1, 0}, {6, 1, 0}, {5, 1, 0}, {4, 1, 0}},
        {{8, 1, 0}, {6, 1, 0}, {5, 1, 0}, {4, 1, 0}, {7, 1, 0}, {3, 2, 0}, {2, 3, 0}, {1, 4, 0}},
        // suits and value codes whose low bits look like a card of the deck: 9 and 17 as suit 1,
        // 12 as suit 4, 15 as a code, 200 (low bits 8, the As) with a card number beside it
        {{8, 9, 0}, {6, 9, 0}, {5, 9, 0}, {4, 9, 0}, {7, 9, 0}},
        {{8, 17, 0}, {8, 1, 0}, {6, 2, 0}},
        {{8, 12, 0}, {6, 4, 0}, {5, 4, 0}, {4, 4, 0}, {7, 4, 0}},
        {{15, 1, 0}, {8, 1, 0}, {8, 2, 0}},
        {{200, 2, 7}, {8, 1, 0}, {8, 3, 0}},
    };
    for (const auto& f : faelle) {
        hand64 h{};
        for (const karte& k : f) h.at(++h.anz) = k;
        gleichWieMatcher(h);
    }
}

}  // namespace

namespace {

TEST(HoldemEvaluator, SevenCardsWithOneOutsideTheDeckAtAnyPlaceGiveTheMatchersValue) {
    // Each of the seven places in turn takes a card that the deck of 52 does not hold. The first
    // hand is a plain ace high: a value code of 24 or 200 shares its low bits with the As, and
    // read as one it would make a pair of aces. The second is a club flush: a Dame of suit 9
    // shares its low bits with the Qc and would make or change the flush. Then a club held twice.
    struct F {
        const char* karten;
        std::vector<karte> fremde;
    };
    const F faelle[] = {
        {"As Kd Qh 9s 7c 5c 2d", {{24, 3, 0}, {200, 4, 0}, {0, 1, 0}, {14, 2, 0}, {8, 0, 0}, {8, 5, 0}}},
        {"Ac Kc 9c 7c 2c 3h 5s", {{5, 9, 0}}},
    };
    for (const auto& f : faelle)
        for (int platz = 1; platz <= 7; ++platz)
            for (const karte& k : f.fremde) {
                hand64 h = handAus(f.karten);
                h.at(platz) = k;
                SCOPED_TRACE(testing::Message() << "place " << platz << ": " << +k.t << "/" << +k.f);
                gleichWieMatcher(h);
                if (HasFatalFailure()) return;
            }
    for (int platz = 1; platz <= 7; ++platz) {
        hand64 h = handAus("Ac Kc 9c 7c 2c 3h 5s");
        h.at(platz) = h.at(platz == 1 ? 2 : 1);
        SCOPED_TRACE(testing::Message() << "club twice at place " << platz);
        gleichWieMatcher(h);
        if (HasFatalFailure()) return;
    }
}

TEST(HoldemEvaluator, CardsHeldTwiceGiveTheMatchersValue) {
    // Without a suit of five the ranks alone decide, a card held twice among them. A rank held five
    // times or more, or a suit of five with a card held twice, is the matcher's: five aces are four
    // with an ace to kick, two clubs alike count twice in the flush.
    const BewertungsFall faelle[] = {
        {"Ah Ah Kd Qc Jc Tc 2s", 5, {21, 20, 19, 18, 17, 0, 0}},
        {"Kh Kh 9d 7c 5s 3h 2d", 2, {20, 0, 16, 14, 12, 0, 0}},
        {"Ah Ah Ad Ac As Kd 2c", 8, {21, 0, 21, 0, 0, 0, 0}},
        {"2c 2c 2d 2h 2s 3d 4h", 8, {9, 0, 11, 0, 0, 0, 0}},
        {"8c 8c 8d 8h 8s Kd Qd", 8, {15, 0, 20, 0, 0, 0, 0}},  // 8: the top of the low ranks' counts
        {"Kh Kh Kd Kc Ks Ks Ks", 8, {20, 0, 20, 0, 0, 0, 0}},
        // five of a rank whose count carries onto the next rank's: seven cards that would read as
        // three, a pair of 8s or of 6s, a pair of queens, two queens and a king
        {"7c 7c 7d 7h 7s 8d 3h", 8, {14, 0, 15, 0, 0, 0, 0}},
        {"5c 5c 5d 5h 5s Kd 9h", 8, {12, 0, 20, 0, 0, 0, 0}},
        {"Jc Jc Jd Jh Js 4d 2h", 8, {18, 0, 18, 0, 0, 0, 0}},
        {"Qc Qc Qd Qh Qs Qs 3d", 8, {19, 0, 19, 0, 0, 0, 0}},
        {"Ac Ac Kc 9c 7c 3h 5s", 6, {21, 20, 20, 16, 14, 0, 0}},
        {"2c 2c 3c 5c 6c 9d Jh", 6, {13, 12, 10, 9, 9, 0, 0}},  // the twice-held 2 carries onto the 3
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.karten);
        HandValue v;
        holdem::evaluateHand(handAus(f.karten), false, v);
        EXPECT_EQ(v.category, f.kategorie);
        EXPECT_EQ(v.categoryNumber, f.kategorie);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(v.keys[i], f.keys[i]) << "key " << i + 1;
        gleichWieMatcher(handAus(f.karten));
    }
}

TEST(HoldemEvaluator, TheFastPathLeavesEveryByteOfTheRecordAsTheMatcherDoes) {
    // the parts of the record that neither fills keep what they held
    const char* const faelle[] = {"Kh",
                                  "9s 9d",
                                  "Ac Ad 4c 4d Kh",
                                  "Jc Jd Jh 9s 4c 3d",
                                  "Ah 2c 3d 4s 5h 6c Kd",
                                  "Ah Kh 9h 7h 4h 3h 2h",
                                  "7c 7d 7h 7s Ac Kd 2s",
                                  "Ac Jd 9h 7s 5c 3d 2s"};
    for (const char* k : faelle) {
        HandValue a, b;
        std::memset(&a, 0xA5, sizeof a);
        std::memset(&b, 0xA5, sizeof b);
        holdem::evaluateHand(handAus(k), false, a);
        holdem::evaluateHandReference(handAus(k), false, b);
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << k;
    }
}

}  // namespace

namespace {

// Card index 0..51 (rank 2..As times 4, plus the suit 0..3) as the game's card.
karte karteVonIndex(int c) {
    static const uint8_t code[13] = {9, 10, 11, 12, 13, 1, 2, 3, 7, 4, 5, 6, 8};  // 2 .. As
    return karte{code[c / 4], static_cast<uint8_t>(c % 4 + 1), 0};
}

unsigned klasseVon(const int* idx, int n) {
    holdem::Kartensumme s;
    for (int i = 0; i < n; ++i) holdem::dazu(s, idx[i]);
    return holdem::handKlasse(s, holdem::staerketabellen());
}

TEST(HoldemEvaluator, ClassesOrderEveryFiveCardHandAsTheRecordDoes) {
    // Every hand of one class must get an equal record, and the classes in rising order must get
    // strictly rising records: then a compare of two classes is the compare of the records.
    std::vector<HandValue> nachKlasse(holdem::kKlassenGrenze);
    std::vector<uint8_t> gesehen(holdem::kKlassenGrenze);
    int abweichend = 0;
    hand64 h{};
    h.anz = 5;
    jedeFuenfKarten([&](const int* idx) {
        for (int i = 0; i < 5; ++i) h.k[i] = karteVonIndex(idx[i]);
        const unsigned k = klasseVon(idx, 5);
        HandValue v;
        holdem::evaluateHand(h, false, v);
        if (static_cast<int>(k >> 12) != v.category && ++abweichend == 1)
            ADD_FAILURE() << "category of the class differs at " << pokertest::text(h);
        if (!gesehen[k]) {
            gesehen[k] = 1;
            nachKlasse[k] = v;
        } else if (holdem::compareHandValues(nachKlasse[k], v) != 0 && ++abweichend == 1) {
            ADD_FAILURE() << "one class, two values at " << pokertest::text(h);
        }
    });
    EXPECT_EQ(abweichend, 0);
    // the distinct five-card hands of each category, counted by hand: High Card C(13,5) - 10,
    // Pair 13 C(12,3), Two Pairs C(13,2) 11, Three Of A Kind 13 C(12,2), 10 straights, Flush as
    // High Card, Full House and Four Of A Kind 13 x 12, 9 straight flushes, one royal flush
    const int erwartet[11] = {0, 1277, 2860, 858, 858, 10, 1277, 156, 156, 9, 1};
    int proKategorie[11] = {};
    const HandValue* vorher = nullptr;
    for (size_t k = 0; k < nachKlasse.size(); ++k) {
        if (!gesehen[k]) continue;
        ++proKategorie[k >> 12];
        if (vorher) {
            ASSERT_EQ(holdem::compareHandValues(nachKlasse[k], *vorher), 1) << "order differs at class " << k;
        }
        vorher = &nachKlasse[k];
    }
    for (int kat = 1; kat <= 10; ++kat) EXPECT_EQ(proKategorie[kat], erwartet[kat]) << "category " << kat;
}

TEST(HoldemEvaluator, EveryRankPatternAndFlushGetsAClassInTheOrderOfTheRecords) {
    // The card-index path, summed card by card, on every count pattern and every suit of five to
    // seven cards: the class and the packed value name the record's category, one class never holds
    // two records, and the classes in rising order hold strictly rising records.
    const holdem::Staerketabellen& t = holdem::staerketabellen();
    std::vector<HandValue> nachKlasse(holdem::kKlassenGrenze);
    std::vector<uint8_t> gesehen(holdem::kKlassenGrenze);
    jedesMuster([&](const hand64& h) {
        holdem::Kartensumme s;
        for (int i = 1; i <= h.anz; ++i)
            holdem::dazu(s, (holdem::kPokerRang[h.at(i).t] - 9) * 4 + h.at(i).f - 1);
        HandValue v;
        holdem::evaluateHandReference(h, false, v);
        const unsigned k = holdem::handKlasse(s, t);
        ASSERT_EQ(holdem::klassenKategorie(k), v.category) << pokertest::text(h);
        ASSERT_EQ(holdem::staerkeKategorie(holdem::staerke(s, t)), v.category) << pokertest::text(h);
        if (!gesehen[k]) {
            gesehen[k] = 1;
            nachKlasse[k] = v;
        } else {
            ASSERT_EQ(holdem::compareHandValues(nachKlasse[k], v), 0)
                << "one class, two values at " << pokertest::text(h);
        }
    });
    if (HasFatalFailure()) return;
    const HandValue* vorher = nullptr;
    for (size_t k = 0; k < nachKlasse.size(); ++k) {
        if (!gesehen[k]) continue;
        if (vorher) {
            ASSERT_EQ(holdem::compareHandValues(nachKlasse[k], *vorher), 1) << "order differs at class " << k;
        }
        vorher = &nachKlasse[k];
    }
}

TEST(HoldemEvaluator, ClassesCompareRandomHandsOfUpToSevenCardsAsTheRecords) {
    // hands of one to seven cards, the most of seven; each against the one before
    uint64_t z = 4711;
    auto zufall = [&z](int n) {
        z = z * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((z >> 33) % static_cast<uint64_t>(n));
    };
    HandValue vorherWert{};
    unsigned vorher = 0;
    for (int runde = 0; runde < 200000; ++runde) {
        const int n = runde % 4 == 0 ? 1 + zufall(6) : 7;
        bool genommen[52] = {};
        int idx[7];
        hand64 h{};
        for (int i = 0; i < n; ++i) {
            do idx[i] = zufall(52);
            while (genommen[idx[i]]);
            genommen[idx[i]] = true;
            h.at(++h.anz) = karteVonIndex(idx[i]);
        }
        HandValue v;
        holdem::evaluateHandReference(h, false, v);
        const unsigned k = klasseVon(idx, n);
        ASSERT_EQ(static_cast<int>(k >> 12), v.category) << pokertest::text(h);
        const int c = holdem::compareHandValues(v, vorherWert);
        ASSERT_EQ(c == 1, k > vorher) << pokertest::text(h);
        ASSERT_EQ(c == 0, k == vorher) << pokertest::text(h);
        vorherWert = v;
        vorher = k;
    }
}

}  // namespace

namespace {

TEST(HoldemEvaluator, EverySevenCardHandGetsTheCategoryCountedByHand) {
    // All 133,784,560 hands of seven cards, summed card by card as the computer player does. The
    // counts of each category follow from the deck: a Royal Flush is a suit's top five and any 2
    // of the 47 other cards, 4 C(47,2) = 4,324; a lower Straight Flush must miss the card above
    // its top, 36 C(46,2) = 37,260; Four Of A Kind 13 C(48,3) = 224,848; the others by the same
    // kind of count. Then the distinct values seven cards can make in each category, e.g. 10
    // straights, 156 full houses, every one of the 1,277 flushes of five distinct ranks.
    const int64_t erwartet[11] = {0,       23294460, 58627800, 31433400, 6461620, 6180020,
                                  4047644, 3473184,  224848,   37260,    4324};
    const int erwartetWerte[11] = {0, 407, 1470, 763, 575, 10, 1277, 156, 156, 9, 1};
    const holdem::Staerketabellen& t = holdem::staerketabellen();
    std::vector<uint8_t> gesehen(holdem::kKlassenGrenze);
    int64_t anzahl[11] = {};
    int64_t nachStaerke[16] = {};  // the category of the packed value, counted apart
    holdem::Kartensumme s[8];
    for (int a = 0; a < 52; ++a) {
        s[1] = s[0], holdem::dazu(s[1], a);
        for (int b = a + 1; b < 52; ++b) {
            s[2] = s[1], holdem::dazu(s[2], b);
            for (int c = b + 1; c < 52; ++c) {
                s[3] = s[2], holdem::dazu(s[3], c);
                for (int d = c + 1; d < 52; ++d) {
                    s[4] = s[3], holdem::dazu(s[4], d);
                    for (int e = d + 1; e < 52; ++e) {
                        s[5] = s[4], holdem::dazu(s[5], e);
                        for (int f = e + 1; f < 52; ++f) {
                            s[6] = s[5], holdem::dazu(s[6], f);
                            for (int g = f + 1; g < 52; ++g) {
                                s[7] = s[6], holdem::dazu(s[7], g);
                                const unsigned k = holdem::handKlasse(s[7], t);
                                ++anzahl[k >> 12];
                                gesehen[k] = 1;
                                ++nachStaerke[holdem::staerkeKategorie(holdem::staerke(s[7], t))];
                            }
                        }
                    }
                }
            }
        }
    }
    int werte[11] = {};
    for (size_t k = 0; k < gesehen.size(); ++k) werte[k >> 12] += gesehen[k];
    for (int kat = 0; kat <= 10; ++kat) {
        SCOPED_TRACE(testing::Message() << "category " << kat);
        EXPECT_EQ(anzahl[kat], erwartet[kat]);
        EXPECT_EQ(nachStaerke[kat], erwartet[kat]);
        EXPECT_EQ(werte[kat], erwartetWerte[kat]);
    }
}

}  // namespace
