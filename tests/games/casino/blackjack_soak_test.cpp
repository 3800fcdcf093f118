// Whole rounds and series of Black Jack and 17 und 4 in the headless harness.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/central.h"
#include "core/envparam.h"
#include "core/panel.h"
#include "core/spiele.h"
#include "core/spielstand.h"
#include "games/casino/blackjack.h"
#include "games/casino/chipanim.h"
#include "games/casino/marken_lage.h"
#include "games/casino/pokerchips.h"
#include "gui/pvl.h"
#include "harness/lib/harness.h"
#include "platform/fileio.h"
#include "platform/rnd.h"
#include "table/glu.h"
#include "table/tischdienste.h"

namespace {

bool chipsRuhen() {
    const auto& h = chipanim::AnimationHandler;
    if (h.anfragen() != 0 || h.fluege() != 0) return false;
    for (int s = 1; s <= pokerchips::kSitze; ++s)
        if (pokerchips::seat(s).removal != 0) return false;
    return true;
}

int kartenImSpiel() {
    int n = harness::anzahl(11) + harness::anzahl(13);
    for (int s = 1; s <= blackjack::anzahl(); ++s) n += harness::anzahl(s);
    return n;
}

// The money of the seats and their boxes never changes once the starting money is out, and no
// card leaves the table; both hold in every frame in which nothing moves.
bool invariante(const TCG& g, std::string& warum, int karten) {
    if (!chipsRuhen() || glu::zugliste.anz != 0) return true;
    const bool ausgezahlt = g.spielliste.runden > 0 || g.phase.nr == 10 || g.phase.nr == 1 || g.phase.nr == 4;
    const int64_t soll = int64_t{blackjack::anzahl()} * g.blackjack.regeln.startGeld;
    if (ausgezahlt && blackjack::tischGeld() != soll) {
        warum = "money " + std::to_string(blackjack::tischGeld()) + " instead of " + std::to_string(soll);
        return false;
    }
    if (kartenImSpiel() != karten) {
        warum = "cards " + std::to_string(kartenImSpiel()) + " instead of " + std::to_string(karten);
        return false;
    }
    return true;
}

struct Serie {
    int spielId;
    int spieler;
    std::array<int, 6> stufen;
    int decks;
};

// Plays `runden` rounds, starting a new series whenever one ends.
void spielen(const Serie& s, uint64_t seed, int runden) {
    harness::Einstellung e;
    e.spielId = s.spielId;
    e.spieler = s.spieler;
    e.seed = seed;
    harness::Lauf lauf(e);
    blackjack::anmelden();
    static std::array<int, 6> stufen;
    stufen = s.stufen;
    central::dienste.staerke = [](int, int seat) { return stufen[static_cast<size_t>(seat - 1)]; };
    const bool kurz = s.spielId == spiele::kSiebzehnUndVier;
    blackjack::Optionen& o = blackjack::optionen[kurz ? 1 : 0];
    o = blackjack::Optionen{};
    o.spieler = s.spieler;
    o.decks = s.decks;
    o.runden = "20 Runden";
    blackjack::automatik = true;
    const int karten = (kurz ? 32 : 52) * s.decks;
    lauf.invariante = [karten](const TCG& g, std::string& warum) { return invariante(g, warum, karten); };
    ASSERT_TRUE(lauf.starten());
    cg.sitzEinstellungen.at(1).staerke = s.stufen[0];
    for (int r = 1; r <= runden; ++r) {
        SCOPED_TRACE(testing::Message() << "round " << r);
        ASSERT_GE(lauf.bis(blackjack::rundeVorbei), 0);
        int32_t summe = 0;
        for (int i = 1; i <= s.spieler; ++i) summe += cg.blackjack.sitz.at(i).betrag;
        ASSERT_EQ(summe, 0) << "the dealer's result is minus the others'";
        const bool ende = blackjack::partieEnde();
        ASSERT_TRUE(lauf.starten(ende ? 0 : 1));
        cg.sitzEinstellungen.at(1).staerke = s.stufen[0];
    }
}

TEST(BlackJackSoak, SeriesAtEveryLevelKeepMoneyAndCards) {
    const Serie serien[] = {
        {spiele::kBlackJack, 4, {3, 3, 3, 3, 3, 3}, 1},
        {spiele::kBlackJack, 6, {0, 1, 2, 3, 0, 1}, 3},
        {spiele::kBlackJack, 2, {1, 2, 2, 2, 2, 2}, 2},
        {spiele::kSiebzehnUndVier, 5, {2, 0, 3, 1, 2, 2}, 1},
        {spiele::kSiebzehnUndVier, 3, {3, 3, 0, 3, 3, 3}, 2},
    };
    for (const auto& s : serien)
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message()
                         << "game " << s.spielId << " seats " << s.spieler << " seed " << seed);
            spielen(s, seed, 45);
            if (testing::Test::HasFatalFailure()) return;
        }
}

// A series that goes on keeps its seats and their money whatever count the page shows by then (a
// series loaded while the page showed another); a new series takes the page's count.
TEST(BlackJackSoak, SeriesGoingOnKeepsItsSeatsANewOneTakesThePages) {
    for (int id : {spiele::kBlackJack, spiele::kSiebzehnUndVier}) {
        SCOPED_TRACE(id);
        harness::Einstellung e;
        e.spielId = id;
        e.spieler = 4;
        e.seed = 5;
        harness::Lauf lauf(e);
        blackjack::anmelden();
        blackjack::Optionen& o = blackjack::optionen[id == spiele::kSiebzehnUndVier ? 1 : 0];
        o = blackjack::Optionen{};
        o.spieler = 4;
        o.startGeld = 1;  // 100 chips a seat
        blackjack::automatik = true;
        ASSERT_TRUE(lauf.starten());
        ASSERT_GE(lauf.bis(blackjack::rundeVorbei), 0);
        o.spieler = 2;
        ASSERT_TRUE(lauf.starten(1));
        EXPECT_EQ(cg.ablauf.anzSpieler, 4);
        EXPECT_EQ(blackjack::tischGeld(), 4 * 100);
        ASSERT_TRUE(lauf.starten(0));
        EXPECT_EQ(cg.ablauf.anzSpieler, 2);
    }
}

// A scripted human at seat 1 that bets the minimum and never draws.
bool stehen(TCG& g) {
    if (g.entscheidung.art == 106) return central::antwort(g, central::kKnopf, 0, g.entscheidung.code(1));
    return central::antwort(g, central::kKnopf, 0, 37);
}

TEST(BlackJackSoak, DealerOutcomesMatchTheExactOneDeckTable) {
    // A one-deck shoe shuffled before every round; the dealer stands on soft 17. The player
    // never draws, so the dealer's cards are as if dealt off a full deck.
    harness::Einstellung e;
    e.spielId = spiele::kBlackJack;
    e.spieler = 2;
    e.seed = 99;
    e.menschAlsComputer = false;
    harness::Lauf lauf(e);
    blackjack::anmelden();
    blackjack::Optionen& o = blackjack::optionen[0];
    o = blackjack::Optionen{};
    o.spieler = 2;
    o.mischen = true;
    o.runden = "Keine Grenze";
    o.startGeld = 3;
    blackjack::automatik = true;
    lauf.antworter = stehen;
    static int dealerKarten = 0;
    static bool dealerNatural = false;
    lauf.invariante = [](const TCG& g, std::string&) {
        if (g.phase.nr == 4 && g.phase.schritt == 10) {
            dealerKarten = harness::anzahl(g.blackjack.dealer);
            dealerNatural = blackjack::BlackJackIsNatural(g.blackjack.dealer);
        }
        return true;
    };
    ASSERT_TRUE(lauf.starten());
    std::array<int, 6> zahl{};  // 17, 18, 19, 20, 21, bust
    int n = 0;
    for (int r = 0; r < 6000; ++r) {
        ASSERT_GE(lauf.bis(blackjack::rundeVorbei), 0);
        ASSERT_GE(dealerKarten, 2);
        if (!dealerNatural) {
            const int w = cg.blackjack.dealerWert;
            ASSERT_GE(w, 17);
            zahl[static_cast<size_t>(w > 21 ? 5 : w - 17)] += 1;
            ++n;
        }
        ASSERT_TRUE(lauf.starten(blackjack::partieEnde() ? 0 : 1));
    }
    const double exakt[6] = {0.1532, 0.1451, 0.1417, 0.1847, 0.0774, 0.2980};
    for (size_t i = 0; i < 6; ++i) {
        const double p = static_cast<double>(zahl[i]) / n;
        const double sd = std::sqrt(exakt[i] * (1 - exakt[i]) / n);
        EXPECT_NEAR(p, exakt[i], 4 * sd) << "outcome " << i;
    }
}

// Deals a prepared talon: the cards are taken from its top, the last of the list first.
void talonLegen(std::initializer_list<uint8_t> werte) {
    TSpieler& t = glu::spieler[10];
    int i = t.anz;
    for (uint8_t w : werte) {
        t.at(i).c = karte{w, 1, 0};
        --i;
    }
}

// Two seats, seat 1 the scripted human, seat 2 the dealer (a fresh series always gives it).
std::unique_ptr<harness::Lauf> tisch(int id, const std::function<bool(TCG&)>& a, int einsatzIndex = 1) {
    harness::Einstellung e;
    e.spielId = id;
    e.spieler = 2;
    e.seed = 4;
    e.menschAlsComputer = false;
    auto lauf = std::make_unique<harness::Lauf>(e);
    blackjack::anmelden();
    const bool kurz = id == spiele::kSiebzehnUndVier;
    blackjack::Optionen& o = blackjack::optionen[kurz ? 1 : 0];
    o = blackjack::Optionen{};
    o.spieler = 2;
    o.minEinsatz = einsatzIndex;
    o.zweiteKarte = 1;
    lauf->antworter = a;
    EXPECT_TRUE(lauf->starten());
    return lauf;
}

TEST(BlackJackRound, ANaturalPaysThreeToTwoRoundedDown) {
    // minimum bet 10: the natural wins 15
    auto lauf = tisch(spiele::kBlackJack, stehen, 5);
    // seat 1: As, König; dealer: 9, 8
    talonLegen({8, 6, 3, 2});
    ASSERT_GE(lauf->bis(blackjack::rundeVorbei), 0);
    EXPECT_EQ(+cg.blackjack.sitz.at(1).betrag, 15);
    EXPECT_EQ(+cg.blackjack.sitz.at(2).betrag, -15);
    EXPECT_EQ(pokerchips::seatChipTotal(1), 115);
}

TEST(BlackJackRound, ABustingSeatPaysAtOnce) {
    int gefragt = 0;
    auto lauf = tisch(spiele::kBlackJack, [&](TCG& g) {
        if (g.entscheidung.art == 106) return central::antwort(g, central::kKnopf, 0, g.entscheidung.code(1));
        ++gefragt;
        return central::antwort(g, central::kKnopf, 0, 75);
    });
    // seat 1: 10, 6 draws a König; the dealer 10, 7
    talonLegen({7, 13, 7, 1, 6});
    ASSERT_GE(lauf->bis(blackjack::rundeVorbei), 0);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(+cg.blackjack.sitz.at(1).ergebnis, -1);
    EXPECT_EQ(+cg.blackjack.sitz.at(1).betrag, -2);
    EXPECT_EQ(pokerchips::seatChipTotal(2), 102);
}

// A click on the chips in the frame in which the dealer's rule has made it draw: the dealer is
// never asked as a player is, and draws by the rule all the same.
TEST(BlackJackRound, AChipClickWhileTheDealerDrawsByTheRuleLeavesTheRule) {
    auto lauf = tisch(spiele::kBlackJack, stehen);
    // seat 1 10, 10 stands on 20; the dealer 10, 6 must draw and takes a 4 to 20
    talonLegen({7, 7, 7, 13, 11});
    int gefragt = 0, dealerKarten = 0;
    lauf->invariante = [&](const TCG& g, std::string&) {
        if (g.antwort.offen == 2 && g.aktSpieler == g.blackjack.dealer) ++gefragt;
        dealerKarten = std::max(dealerKarten, harness::anzahl(2));
        return true;
    };
    ASSERT_GE(lauf->bis([](const TCG& g) {
        return g.phase.nr == 4 && g.aktSpieler == g.blackjack.dealer && g.antwort.warten == 3 &&
               g.antwort.art == central::kKnopf && g.antwort.wert2 == 75;
    }),
              0);
    // what a click on the player's chips sends
    ASSERT_TRUE(central::antwort(cg, central::kWeiter, 1, 1));
    ASSERT_GE(lauf->bis(blackjack::rundeVorbei), 0);
    EXPECT_EQ(gefragt, 0) << "the dealer was asked";
    EXPECT_EQ(dealerKarten, 3);
    EXPECT_EQ(+cg.blackjack.dealerWert, 20);
    EXPECT_EQ(+cg.blackjack.sitz.at(1).ergebnis, 0);
}

TEST(BlackJackRound, ADoubledSeatGetsExactlyOneCard) {
    auto lauf = tisch(spiele::kBlackJack, [](TCG& g) {
        if (g.entscheidung.art == 106) return central::antwort(g, central::kKnopf, 0, g.entscheidung.code(1));
        if (g.entscheidung.code(1) == 109) return central::antwort(g, central::kKnopf, 0, 109);
        ADD_FAILURE() << "asked again after doubling";
        return central::antwort(g, central::kKnopf, 0, 37);
    });
    // seat 1: 5, 6 doubles and gets a 10 (21); the dealer 10, 8 stands
    talonLegen({12, 13, 7, 2, 7});
    ASSERT_GE(lauf->bis(blackjack::rundeVorbei), 0);
    EXPECT_EQ(+cg.blackjack.sitz.at(1).verdoppelt, 1);
    EXPECT_EQ(+cg.blackjack.sitz.at(1).betrag, 4);
    EXPECT_EQ(pokerchips::seatChipTotal(1), 104);
}

TEST(BlackJackRound, SeventeenAndFourTiesLoseAndTheDealerStartsWithOneCard) {
    auto lauf = tisch(spiele::kSiebzehnUndVier, [](TCG& g) {
        if (g.entscheidung.art == 106) return central::antwort(g, central::kKnopf, 0, g.entscheidung.code(1));
        if (g.aktSpieler == 1) return central::antwort(g, central::kKnopf, 0, 37);
        return false;
    });
    // seat 1: 10, 7; the dealer 10 and then a 7: 17 against 17
    talonLegen({7, 1, 7, 1});
    ASSERT_GE(lauf->bis([](const TCG& g) { return g.phase.nr == 4; }), 0);
    EXPECT_EQ(harness::anzahl(2), 1);
    EXPECT_EQ(harness::anzahl(1), 2);
    ASSERT_GE(lauf->bis(blackjack::rundeVorbei), 0);
    EXPECT_EQ(+cg.blackjack.dealerWert, 17);
    EXPECT_EQ(+cg.blackjack.sitz.at(1).ergebnis, -1);
    EXPECT_EQ(+cg.blackjack.sitz.at(1).betrag, -1);
}

using Karten = std::vector<std::pair<int, int>>;

// The cards of one stack, slot 1 first.
Karten kartenVon(int stapel) {
    Karten k;
    const TSpieler& s = glu::spieler[stapel - 1];
    for (int i = 1; i <= s.anz; ++i) k.emplace_back(s.at(i).c.t, s.at(i).c.f);
    return k;
}

TEST(BlackJackRound, CollectedCardsLieBesideTheTalonAndThenGoUnderIt) {
    auto lauf = tisch(spiele::kBlackJack, stehen);
    // What the discard pile holds each time a seat's cards have landed on it.
    struct Ablage {
        Karten karten;
        std::vector<float> hoehe;
        bool wieTalon = true;
        Pos6 pos;
    };
    static std::vector<Ablage> ablagen;
    static std::array<Karten, 3> hand;
    static Karten talonVorher;
    ablagen.clear();
    talonVorher.clear();
    lauf->invariante = [](const TCG&, std::string&) {
        if (glu::zugliste.anz != 0) return true;
        for (int s = 1; s <= 2; ++s)
            if (harness::anzahl(s) > 0) hand[static_cast<size_t>(s)] = kartenVon(s);
        const TSpieler& a = glu::spieler[12];
        if (a.anz == 0) return true;
        if (talonVorher.empty()) talonVorher = kartenVon(11);
        Ablage x;
        x.karten = kartenVon(13);
        x.pos = a.pos;
        for (int i = 1; i <= a.anz; ++i) {
            const TKartenSlot& k = a.at(i);
            x.hoehe.push_back(k.z);
            x.wieTalon = x.wieTalon && k.a1 == 180 && k.a3 == 20 && k.face == 0;
        }
        if (ablagen.empty() || ablagen.back().karten != x.karten) ablagen.push_back(x);
        return true;
    };
    ASSERT_GE(lauf->bis(blackjack::rundeVorbei), 0);
    ASSERT_EQ(cg.blackjack.dealer, 2);
    ASSERT_EQ(ablagen.size(), 2u) << "seat 1's cards, then the dealer's";

    Pos6 neben = glu::spieler[10].pos;
    neben.v[1] -= 380;
    // seat 1 stood on its two cards; the dealer may have drawn
    const auto& s1 = hand[1];
    const auto& d = hand[2];
    ASSERT_EQ(s1.size(), 2u);
    ASSERT_GE(d.size(), 2u);
    struct Fall {
        const Karten* karten;
        std::vector<float> hoehe;
    };
    std::vector<float> dealerHoehe = {0.3f, 0.65f, 1.0f, 1.35f, 1.7f, 2.05f};
    dealerHoehe.resize(d.size());
    const Fall faelle[] = {{&s1, {2.3f, 2.65f}}, {&d, dealerHoehe}};
    for (size_t f = 0; f < 2; ++f) {
        SCOPED_TRACE(testing::Message() << "collect " << f + 1);
        const Ablage& a = ablagen[f];
        // the last card first
        const Karten umgekehrt(faelle[f].karten->rbegin(), faelle[f].karten->rend());
        EXPECT_EQ(a.karten, umgekehrt);
        ASSERT_EQ(a.hoehe.size(), faelle[f].hoehe.size());
        for (size_t i = 0; i < a.hoehe.size(); ++i) EXPECT_NEAR(a.hoehe[i], faelle[f].hoehe[i], 1e-5) << "card " << i + 1;
        EXPECT_TRUE(a.wieTalon);
        for (int k = 0; k < 6; ++k) {
            // copies: the packed record's floats may lie unaligned
            const float ist = a.pos.v[k], soll = neben.v[k];
            EXPECT_EQ(ist, soll) << "coordinate " << k;
        }
    }

    // The talon holds the whole deck again: the dealer's cards at the bottom, then seat 1's, each
    // last card first, then the talon as it lay before the collect.
    Karten soll(d.rbegin(), d.rend());
    soll.insert(soll.end(), s1.rbegin(), s1.rend());
    soll.insert(soll.end(), talonVorher.begin(), talonVorher.end());
    EXPECT_EQ(kartenVon(11), soll);
    EXPECT_EQ(harness::anzahl(11), 52);
    EXPECT_EQ(harness::anzahl(13), 0);
    auto alle = kartenVon(11);
    std::sort(alle.begin(), alle.end());
    EXPECT_EQ(std::unique(alle.begin(), alle.end()), alle.end()) << "every card once";
    EXPECT_EQ(+cg.blackjack.einsammeln, 0);
    EXPECT_EQ(+cg.blackjack.unterTalon, 0);
    EXPECT_EQ(+cg.blackjack.gesammelt, static_cast<int32_t>(s1.size() + d.size()));
}

TEST(BlackJackRound, ALoadDuringTheCollectKeepsEveryCard) {
    const auto ordner = std::filesystem::temp_directory_path() / ("bj_collect_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(ordner);
    static pvl::TPVLDialog panel{};
    tischdienste::anbinden(spielstand::anbindung);
    spielstand::anbindung.ipanel = [] { return &panel; };
    // saved while cards fly onto the discard pile, while the pile waits for the talon, while the
    // pile flies onto the talon, and before the cards on the talon go under it
    const std::function<bool(const TCG&)> momente[] = {
        [](const TCG&) { return glu::zugliste.anz > 0 && glu::zugliste.at(1).kind == 16; },
        [](const TCG& g) { return g.blackjack.einsammeln == 1 && glu::zugliste.anz == 0 && harness::anzahl(13) > 0; },
        [](const TCG&) { return glu::zugliste.anz > 0 && glu::zugliste.at(1).kind == 15; },
        [](const TCG& g) { return g.blackjack.unterTalon > 0 && glu::zugliste.anz == 0; },
    };
    int m = 0;
    for (const auto& moment : momente) {
        SCOPED_TRACE(testing::Message() << "moment " << ++m);
        auto lauf = tisch(spiele::kBlackJack, stehen);
        ASSERT_GE(lauf->bis(moment), 0);
        ASSERT_TRUE(spielstand::spielSpeichern(cg, ordner, "einsammeln", true));
        ASSERT_TRUE(spielstand::spielLaden(cg, ordner, "einsammeln", "bjk"));
        ASSERT_TRUE(central::nachLaden(cg));
        ASSERT_GE(lauf->bis(blackjack::rundeVorbei), 0);
        ASSERT_TRUE(lauf->starten(1));
        // the next round is dealt from a talon that lacks no card
        ASSERT_GE(lauf->bis([](const TCG& g) { return g.phase.nr == 4; }), 0);
        Karten alle = kartenVon(11);
        for (int s : {1, 2, 13})
            for (const auto& k : kartenVon(s)) alle.push_back(k);
        std::sort(alle.begin(), alle.end());
        EXPECT_EQ(alle.size(), 52u);
        EXPECT_EQ(std::unique(alle.begin(), alle.end()), alle.end()) << "every card once";
    }
    spielstand::anbindung = spielstand::Anbindung{};
    std::filesystem::remove_all(ordner);
}

// The dealer's one marker, in the area before the dealer, comes back from a save as the dealer
// button in Black Jack and in 17 und 4, also from a save written while that marker carried the
// small blind's code 0.
TEST(BlackJackRound, AfterALoadTheDealersMarkerIsTheDealerButton) {
    const auto ordner =
        std::filesystem::temp_directory_path() / ("bj_marken_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(ordner);
    static pvl::TPVLDialog panel{};
    // seat 2 deals a fresh series: its marker lies in the area before it, chip seat 10
    const marken_lage::Marken knopf = {{{}, {10}, {}}};
    for (int id : {spiele::kBlackJack, spiele::kSiebzehnUndVier})
        for (int code : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "game " << id << ", saved code " << code);
            auto lauf = tisch(id, stehen);
            tischdienste::anbinden(spielstand::anbindung);
            spielstand::anbindung.ipanel = [] { return &panel; };
            ASSERT_GE(lauf->bis([&knopf](const TCG& g) {
                return g.phase.nr == 4 && chipanim::AnimationHandler.fluege() == 0 &&
                       marken_lage::marken() == knopf;
            }),
                      0);
            ASSERT_EQ(cg.blackjack.dealer, 2);
            const std::string art = spielstand::spielCode(cg);
            ASSERT_TRUE(spielstand::spielSpeichern(cg, ordner, "marke", true));
            const auto datei = spielstand::spielDatei(ordner, "marke", art);
            std::string bytes;
            ASSERT_TRUE(fileio::readAll(datei, bytes));
            ASSERT_EQ(bytes.size(), spielstand::kSpielGroesse);
            const size_t stelle = spielstand::kBildGroesse + offsetof(ChipSaveRecord, sitz) +
                                  9 * sizeof(ChipSaveSitz) + offsetof(ChipSaveSitz, marke1);
            ASSERT_EQ(bytes[stelle], 1) << "the saved code of the dealer's marker";
            bytes[stelle] = static_cast<char>(code);
            ASSERT_TRUE(fileio::writeAll(datei, bytes));
            pokerchips::leeren();
            ASSERT_TRUE(spielstand::spielLaden(cg, ordner, "marke", art));
            ASSERT_TRUE(central::nachLaden(cg));
            EXPECT_EQ(marken_lage::marken(), knopf);
            spielstand::anbindung = spielstand::Anbindung{};
        }
    std::filesystem::remove_all(ordner);
}

TEST(BlackJackRound, ASaveInTheMiddleOfARoundGoesOnAlike) {
    const auto ordner = std::filesystem::temp_directory_path() / ("bj_save_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(ordner);
    static pvl::TPVLDialog panel{};
    harness::Einstellung e;
    e.spielId = spiele::kBlackJack;
    e.spieler = 4;
    e.seed = 21;
    harness::Lauf lauf(e);
    blackjack::anmelden();
    tischdienste::anbinden(spielstand::anbindung);
    spielstand::anbindung.ipanel = [] { return &panel; };
    blackjack::optionen[0] = blackjack::Optionen{};
    blackjack::automatik = true;
    ASSERT_TRUE(lauf.starten());
    for (int r = 0; r < 2; ++r) {
        ASSERT_GE(lauf.bis(blackjack::rundeVorbei), 0);
        ASSERT_TRUE(lauf.starten(1));
    }
    // a question open in the play, nothing on the move
    ASSERT_GE(lauf.bis([](const TCG& g) {
        return g.phase.nr == 4 && g.antwort.offen == 2 && glu::zugliste.anz == 0 && glu::fertigliste.anz == 0;
    }),
              0);
    ASSERT_TRUE(spielstand::spielSpeichern(cg, ordner, "mitte", true));
    const uint64_t zufall = rnd::state();
    auto ergebnis = [] {
        std::array<int64_t, 8> v{};
        for (int s = 1; s <= 4; ++s) v[static_cast<size_t>(s - 1)] = pokerchips::seatChipTotal(s);
        for (int s = 1; s <= 4; ++s) v[static_cast<size_t>(s + 3)] = cg.blackjack.sitz.at(s).betrag;
        return v;
    };
    ASSERT_GE(lauf.bis(blackjack::rundeVorbei), 0);
    const auto weiter = ergebnis();

    ASSERT_TRUE(spielstand::spielLaden(cg, ordner, "mitte", "bjk"));
    ASSERT_TRUE(central::nachLaden(cg));
    rnd::setState(zufall);
    ASSERT_GE(lauf.bis(blackjack::rundeVorbei), 0);
    EXPECT_EQ(ergebnis(), weiter);
    spielstand::anbindung = spielstand::Anbindung{};
    std::filesystem::remove_all(ordner);
}

// The turn marker stands beside the seat on turn alone, in every frame of a round and in either
// direction of play: the seat that has just played loses it, whichever side of the seat on turn
// it sits.
TEST(BlackJackRound, OnlyTheSeatOnTurnShowsTheTurnMarkerInBothDirections) {
    struct Fall {
        int spiel;
        int16_t richtung;  // 1 clockwise, 2 against the clock
    };
    const Fall faelle[] = {
        {spiele::kBlackJack, 1},
        {spiele::kBlackJack, 2},
        {spiele::kSiebzehnUndVier, 1},
        {spiele::kSiebzehnUndVier, 2},
    };
    constexpr int32_t kDran = 300;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "game " << f.spiel << ", direction " << f.richtung);
        harness::Einstellung e;
        e.spielId = f.spiel;
        e.spieler = 4;
        e.seed = 3;
        harness::Lauf lauf(e);
        blackjack::anmelden();
        blackjack::Optionen& o = blackjack::optionen[f.spiel == spiele::kSiebzehnUndVier ? 1 : 0];
        o = blackjack::Optionen{};
        o.spieler = 4;
        blackjack::automatik = true;
        envParam.spielrichtung = f.richtung;
        panel::leeren();
        panel::bilder.dran = kDran;
        // the seats seen with the marker, and the frames in which one showed it
        bool gesehen[7] = {};
        int mitMarke = 0;
        lauf.invariante = [&](const TCG& g, std::string& warum) {
            for (int s = 1; s <= 4; ++s) {
                if (!panel::sitz[s].iconVisible || panel::sitz[s].icon != kDran) continue;
                if (s != g.aktSpieler) {
                    warum = "seat " + std::to_string(s) + " shows the turn marker while seat " +
                            std::to_string(g.aktSpieler) + " is on turn";
                    return false;
                }
                gesehen[s] = true;
                ++mitMarke;
            }
            return true;
        };
        ASSERT_TRUE(lauf.starten());
        ASSERT_EQ(cg.richtungEinstellung, f.richtung);
        for (int r = 0; r < 3; ++r) {
            ASSERT_GE(lauf.bis(blackjack::rundeVorbei), 0);
            ASSERT_TRUE(lauf.starten(1));
        }
        // every seat, the dealer too, had its turn with the marker
        EXPECT_EQ(std::count(gesehen + 1, gesehen + 5, true), 4);
        EXPECT_GT(mitMarke, 0);
        panel::bilder = panel::Bilder{};
        panel::leeren();
        envParam.spielrichtung = 1;
    }
}

}  // namespace
