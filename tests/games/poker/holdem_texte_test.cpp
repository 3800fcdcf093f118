// The texts and measures around the hands: seat captions, the pot announcement, the limit line,
// the series counter and the aggression measure, on a table set up by hand.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>

#include "core/cg.h"
#include "games/casino/holdem.h"
#include "games/casino/holdem_zaehler.h"
#include "games/casino/pokerchips.h"
#include "games/poker/holdem_karten.h"
#include "platform/text.h"
#include "table/glu.h"

using namespace holdem;

namespace {

// Each test starts from four seats, Anna to Dora, all in the hand with 100 chips, big blind 10,
// start money 100 and German texts; SetUp first wipes the global cg, the chip stacks and glu, so
// nothing from an earlier test carries over.
struct Tisch : testing::Test {
    void SetUp() override {
        // cg is a global shared by all tests, so it is zeroed byte by byte before the fields below
        // are set.
        std::memset(static_cast<void*>(&cg), 0, sizeof cg);
        pokerchips::leeren();
        glu::reset();
        automatik = false;
        cg.spielId = 8;
        cg.ablauf.anzSpieler = 4;
        cg.poker.bigBlind = 10;
        cg.poker.startGeld = 100;
        cg.poker.deutsch = 1;
        cg.poker.handNameOption = 2;
        const char* namen[] = {"Anna", "Bert", "Carl", "Dora"};
        for (int s = 1; s <= 4; ++s) {
            cg.spieler.at(s).name = namen[s - 1];
            sitz(s).zustand = 1;
            geben(s, 100);
        }
    }
    // Adds chips to stack 0 of seat s; the tests give a seat its money only this way.
    static void geben(int s, int chips) { pokerchips::AddChipsToStack(s, 0, chips, -1); }
    // The caption as UTF-8, so it compares with the literals.
    static std::string titel(int s) { return text::toUtf8(sitz(s).titel.str()); }
};

TEST_F(Tisch, CaptionsFollowTheSeatsActions) {
    struct Fall {
        int aktion;
        const char* blase;
        bool deutsch;
        const char* titel;
    };
    // Amounts show letzterBetrag 5 times 10, hence "50 €"; a fold (7) is captioned "Passt" only
    // for the bubble "Ich passe", while "leer" or an empty bubble give no caption, and actions 10
    // and 11 give none either.
    const Fall faelle[] = {
        {1, "", true, "Geht mit"},
        {1, "", false, "Called"},
        {3, "", true, "Weiter"},
        {2, "", true, "Alles gesetzt"},
        {7, "Ich passe", true, "Passt"},
        {7, "leer", true, ""},
        {7, "", true, ""},
        {4, "", true, "Erhöht um 50 €"},
        {5, "", false, "Bet 50 €"},
        {11, "", true, ""},
        {10, "", true, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.aktion << " " << f.blase);
        cg.poker.deutsch = f.deutsch;
        sitz(2).aktion = static_cast<uint8_t>(f.aktion);
        // Action 7 is paired with the folded state 2, every other action with 1.
        sitz(2).zustand = f.aktion == 7 ? 2 : 1;
        sitz(2).blase.assign(f.blase);
        sitz(2).letzterBetrag = 5;
        sitz(2).gesetzt = 7;
        PokerSeatCaptions();
        EXPECT_EQ(titel(2), f.titel);
    }
}

TEST_F(Tisch, TheLastSeatInTheHandWins) {
    // With seats 2 to 4 folded, seat 1 is the only one left; the captions call it the winner and
    // set its action to 9.
    for (int s = 2; s <= 4; ++s) sitz(s).zustand = 2;
    PokerSeatCaptions();
    EXPECT_EQ(titel(1), "Gewinnt");
    EXPECT_EQ(sitz(1).aktion, 9);
}

TEST_F(Tisch, ShowdownCaptionsNameTheHandOrTheElimination) {
    const char* karten[] = {"Kc Kd", "2c 7h"};
    for (int s = 1; s <= 2; ++s) {
        const hand64 h = pokertest::handAus(karten[s - 1]);
        // glu::spieler holds seat s's hole cards at index s - 1 and the board at kBoard - 1, with
        // cards counted from 1.
        TSpieler& st = glu::spieler[s - 1];
        st.anz = 2;
        for (int i = 1; i <= 2; ++i) st.at(i).c = h.at(i);
        sitz(s).aktion = 8;
    }
    // Kings plus the board's fives give "Zwei Paare (K,5)" for seat 1.
    const hand64 b = pokertest::handAus("5h 5s 9d Jc Qh");
    glu::spieler[kBoard - 1].anz = 5;
    for (int i = 1; i <= 5; ++i) glu::spieler[kBoard - 1].at(i).c = b.at(i);
    sitz(3).zustand = sitz(4).zustand = 2;
    pokerchips::leeren();
    geben(1, 100);
    geben(2, 3);  // below the big blind, and it won nothing
    PokerSeatCaptions();
    EXPECT_EQ(titel(1), "Zwei Paare (K,5)");
    EXPECT_EQ(titel(2), "Ausgeschieden");
}

TEST_F(Tisch, AnnouncementListsMainPotSidePotAndTheEliminated) {
    // seat 2 wins the main pot, seat 4 a side pot, seat 3 is out of chips, seat 1 folded
    pokerchips::leeren();
    geben(1, 100);
    geben(2, 150);
    geben(3, 0);
    geben(4, 40);
    sitz(1).zustand = 2;
    // gewinn is in chips, so 50 shows as 500 € and 20 as 200 €; seat 3 with 0 chips is named as
    // eliminated, the folded seat 1 is not named.
    sitz(2).gewinnt = 1, sitz(2).potNummer = 1, sitz(2).gewinn = 50;
    sitz(4).gewinnt = 1, sitz(4).potNummer = 2, sitz(4).gewinn = 20;
    std::string t;
    announcePotWinners(t);
    EXPECT_EQ(text::toUtf8(t), "Pot geht an: Bert (500 €)\rSidepot: Dora (200 €). Carl ist ausgeschieden.");
    // a seat that wins main and side pot is listed once, in the main list, with its total
    sitz(4).gewinnt = 0, sitz(4).gewinn = 0;
    sitz(2).gewinn = 70;
    // Seat 3 now holds 20 chips, so the sentence on the eliminated disappears.
    geben(3, 20);
    announcePotWinners(t);
    EXPECT_EQ(text::toUtf8(t), "Pot geht an: Bert (700 €)");
}

TEST_F(Tisch, MatchEndGivesTheSeriesPoints) {
    PokerCounter = TPokerCounter{};  // no points left from another series of this process
    PokerCounter.Init();
    EXPECT_EQ(PokerCounter.matches, 1);
    EXPECT_EQ(PokerCounter.rounds, 1);
    pokerchips::leeren();
    geben(1, 150);
    geben(2, 5);  // seats 2 and 3 are out in the same hand and share place 3
    geben(3, 5);
    geben(4, 9);  // out earlier
    sitz(4).zustand = 0;
    sitz(4).platz = 4;
    cg.poker.intervall = 100000;
    // Seats 2 and 3 fall below the big blind of 10 in this call and are given the same place, 2;
    // seat 4 keeps its earlier place 4.
    PokerRemoveBrokeSeats(true);
    EXPECT_EQ(sitz(2).platz, 2);
    EXPECT_EQ(sitz(3).platz, 2);
    EXPECT_TRUE(PokerCheckMatchEnd());
    // The winner gets 4, each of the two sharing place 2 gets 2, and seat 4 gets 0.
    EXPECT_EQ(PokerCounter.points[0], 4);
    EXPECT_EQ(PokerCounter.points[1], 2);
    EXPECT_EQ(PokerCounter.points[2], 2);
    EXPECT_EQ(PokerCounter.points[3], 0);
    cg.spielliste.runden = 12;
    std::string t;
    // The limit text takes the 12 rounds from cg.spielliste and the leader's 4 points.
    PokerLimitText(t);
    EXPECT_EQ(t, "12 Runden gespielt, 4 max. Punkten erreicht");
    EXPECT_EQ(PokerCounter.StatText(),
              "1 Matches, 1 Runden\n\rSpieler 1: 4 Punkte\n\rSpieler 2: 2 Punkte"
              "\n\rSpieler 3: 2 Punkte\n\rSpieler 4: 0 Punkte");
    // Nineteen NextMatch calls after the first match: SeriesOver stays false before each of them
    // and turns true after the last.
    for (int m = 2; m <= 20; ++m) {
        EXPECT_FALSE(PokerCounter.SeriesOver());
        PokerCounter.NextMatch();
    }
    EXPECT_TRUE(PokerCounter.SeriesOver());
    // Init starts a new series: the match count returns to 1 and the points to 0.
    PokerCounter.Init();
    EXPECT_EQ(PokerCounter.matches, 1);
    EXPECT_EQ(PokerCounter.points[0], 0);
    // the factor of an As on the river, of a 2 before the turn
    EXPECT_FLOAT_EQ(PokerCounter.rankFactor(4, 8), 1.49f);
    EXPECT_FLOAT_EQ(PokerCounter.rankFactor(2, 9), 0.62f);
}

TEST_F(Tisch, AggressionMeasuresTheHumansAllIns) {
    // Only three players: seat 4 is out of the match.
    cg.ablauf.anzSpieler = 3;
    sitz(4).zustand = 0;
    // a human who folds: 180 while fewer than two entries count, then 0
    sitz(1).zustand = 2;
    cg.spielliste.runden = 0;
    updateAggression();
    EXPECT_EQ(cg.poker.aggression, 180);
    cg.spielliste.runden = 1;
    updateAggression();
    EXPECT_EQ(cg.poker.aggression, 0);
    // an all-in counts 100: 100 / 50 over two entries, times 100 and three players
    sitz(1).zustand = 1;
    sitz(1).allIn = 1;
    updateAggression();
    // The first history entry holds this hand's 100 for the all-in at seat 1.
    EXPECT_EQ(cg.poker.aggressionVerlauf[0], 100);
    EXPECT_EQ(cg.poker.aggression, 300);
}

}  // namespace

namespace {

TEST_F(Tisch, SeatOrderPassesOverSeatsOutOfTheMatchAndAllIns) {
    struct Fall {
        const char* name;
        int phase, von;
        bool vor, inHand, strikt;
        int schritte, ergebnis;
    };
    // seat 2 is out of the match, seat 3 folded, seat 4 all in; seats 1 and 4 are in the hand
    const Fall faelle[] = {
        {"positions: the next seat in the match", 1, 1, true, false, true, 1, 3},
        {"positions: the previous seat in the match", 1, 3, false, false, true, 1, 1},
        {"dealing: every seat in turn", 1, 1, true, false, false, 1, 2},
        {"betting: the next seat still to act", 4, 1, true, true, false, 1, 1},
        {"betting: two steps of the match", 4, 4, true, false, false, 2, 3},
        {"backwards in the hand, all-ins count", 4, 1, false, true, false, 1, 4},
    };
    sitz(2).zustand = 0;
    sitz(3).zustand = 2;
    sitz(4).allIn = 1;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // nextSeat and previousSeat start from cg.aktSpieler and treat seats by cg.phase.nr: from
        // seat 1 the strict step skips the out seat 2, dealing takes it, and in betting the folded
        // seat 3 and the all-in seat 4 leave only seat 1 to act.
        cg.phase.nr = static_cast<uint8_t>(f.phase);
        cg.aktSpieler = f.von;
        const int s =
            f.vor ? nextSeat(f.schritte, f.inHand, f.strikt) : previousSeat(f.schritte, f.inHand, f.strikt);
        EXPECT_EQ(s, f.ergebnis);
    }
    // once every seat in the hand is all in, they are all taken in turn
    sitz(1).allIn = 1;
    cg.phase.nr = 4;
    cg.aktSpieler = 1;
    // From seat 1 the next seat in the hand is the all-in seat 4.
    EXPECT_EQ(nextSeat(1, true, false), 4);
}

TEST_F(Tisch, PanelShowsPotAndBetInTheChosenCurrency) {
    anmelden();  // the registration tells the chips the currency option
    struct Fall {
        int waehrung;
        int32_t pot, einsatz;
        const char* potText;
        const char* einsatzText;
    };
    // a chip unit is 10 money units, or 2 cents with the euro coins
    const Fall faelle[] = {
        {2, 0, 0, "Pot: 0 €", "Einsatz: 0 €"},          {2, 35, 10, "Pot: 350 €", "Einsatz: 100 €"},
        {3, 35, 10, "Pot: 350 $", "Einsatz: 100 $"},    {1, 35, 10, "Pot: 70 ct", "Einsatz: 20 ct"},
        {1, 150, 51, "Pot: 3,00 €", "Einsatz: 1,02 €"},
    };
    // Static so the lambda can write them without a capture; the hook receives the panel's pot and
    // bet texts during PokerSeatCaptions.
    static std::string pot, einsatz;
    panelTexte = [](const std::string& p, const std::string& e) {
        pot = text::toUtf8(p);
        einsatz = text::toUtf8(e);
    };
    // With the euro coins (waehrung 1), 35 and 10 chips make 70 and 20 cents and stay in ct, while
    // 150 and 51 chips make 300 and 102 cents and show as euros; € and $ multiply by 10.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.potText);
        cg.poker.waehrung = f.waehrung;
        cg.poker.pot = f.pot;
        cg.poker.einsatz = f.einsatz;
        // "?" keeps a value left from the previous case from passing when the hook writes nothing.
        pot = einsatz = "?";
        PokerSeatCaptions();
        EXPECT_EQ(pot, f.potText);
        EXPECT_EQ(einsatz, f.einsatzText);
        // PokerPotText must give the same pot text as the panel.
        EXPECT_EQ(text::toUtf8(PokerPotText()), f.potText);
    }
    // Clears the hook so later tests do not write into these strings.
    panelTexte = nullptr;
}

TEST_F(Tisch, OptionListTextsFollowTheCurrency) {
    anmelden();
    cg.spielId = 3;  // the page is also changed while another game runs
    struct Fall {
        int waehrung;
        std::array<const char*, 3> start, blinds;
    };
    const Fall faelle[] = {
        {2,
         {"1000 €", "2000 €", "5000 €"},
         {"20 € (B), 10 € (S)", "40 € (B), 20 € (S)", "100 € (B), 50 € (S)"}},
        {3,
         {"1000 $", "2000 $", "5000 $"},
         {"20 $ (B), 10 $ (S)", "40 $ (B), 20 $ (S)", "100 $ (B), 50 $ (S)"}},
        {1,
         {"2,00 €", "4,00 €", "10,00 €"},
         {"4 ct (B), 2 ct (S)", "8 ct (B), 4 ct (S)", "20 ct (B), 10 ct (S)"}},
    };
    // Start money of 100, 200 and 500 chips and blinds of 2/1, 4/2 and 10/5 chips scale by 10 in €
    // and $ and by 2 cents with the euro coins, so 100 chips read "2,00 €".
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.waehrung);
        const auto start = PokerStartCashTexts(f.waehrung);
        const auto blinds = PokerBlindsTexts(f.waehrung);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(text::toUtf8(start[i]), f.start[i]);
            EXPECT_EQ(text::toUtf8(blinds[i]), f.blinds[i]);
        }
        // Producing the texts also sets cg.poker.waehrung to the given currency, while cg.spielId
        // stays 3.
        EXPECT_EQ(cg.poker.waehrung, f.waehrung);
        EXPECT_EQ(cg.spielId, 3);
    }
    // true names the rank in German in the example, false in English.
    EXPECT_EQ(text::toUtf8(PokerAbbreviationCaption(true)),
              "Abkürzungen verwenden (z.B. \"Paar K\" statt \"Paar König\")");
    EXPECT_EQ(text::toUtf8(PokerAbbreviationCaption(false)),
              "Abkürzungen verwenden (z.B. \"Paar K\" statt \"Pair King\")");
}

TEST_F(Tisch, TheLastCheckedPresetBoxSetsTheLists) {
    struct Fall {
        std::array<bool, 3> boxen;
        bool gewaehlt;
        int waehrung, blinds, variante;
    };
    // The box checked last decides: two checked boxes give the same lists as the later one alone;
    // no checked box returns false and v is not read.
    const Fall faelle[] = {
        {{false, false, false}, false, 0, 0, 0}, {{true, false, false}, true, 2, 1, 3},
        {{false, true, false}, true, 1, 1, 2},   {{false, false, true}, true, 3, 2, 1},
        {{true, true, false}, true, 1, 1, 2},    {{true, false, true}, true, 3, 2, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.boxen[0] << f.boxen[1] << f.boxen[2]);
        const bool b[3] = {f.boxen[0], f.boxen[1], f.boxen[2]};
        Vorwahl v{0, 0, 0, 0, 0, 0};
        ASSERT_EQ(PokerPreset(b, v), f.gewaehlt);
        if (!f.gewaehlt) continue;
        // Every chosen preset sets the same player count, start money and interval; only currency,
        // blinds and variant depend on the box.
        EXPECT_EQ(v.spieler, 5);
        EXPECT_EQ(v.startGeld, 2);
        EXPECT_EQ(v.intervall, 3);
        EXPECT_EQ(v.waehrung, f.waehrung);
        EXPECT_EQ(v.blinds, f.blinds);
        EXPECT_EQ(v.variante, f.variante);
    }
}

TEST_F(Tisch, OnlyTheFirstPresetsSettingsMatchIt) {
    // Puts back the settings of the first preset, which PokerMatchesFirstPreset must accept.
    auto erstes = [] {
        cg.poker.splitLimit = cg.poker.potLimit = 0;
        cg.ablauf.anzSpieler = 6;
        cg.poker.waehrung = 2;
        cg.poker.intervall = 10;
        cg.poker.bigBlindStart = 2;
        cg.poker.startGeld = 200;
    };
    erstes();
    EXPECT_TRUE(PokerMatchesFirstPreset());
    const std::function<void()> abweichungen[] = {
        [] { cg.poker.potLimit = 1; },    [] { cg.poker.splitLimit = 1; }, [] { cg.ablauf.anzSpieler = 5; },
        [] { cg.poker.waehrung = 1; },    [] { cg.poker.intervall = 7; },  [] { cg.poker.bigBlindStart = 4; },
        [] { cg.poker.startGeld = 500; },
    };
    for (size_t i = 0; i < std::size(abweichungen); ++i) {
        SCOPED_TRACE(i);
        // The settings are reset before each deviation, so exactly one setting differs at a time.
        erstes();
        abweichungen[i]();
        EXPECT_FALSE(PokerMatchesFirstPreset());
    }
}

TEST_F(Tisch, EveryBettingTickFirstTakesDepartedChipsOutOfTheStacks) {
    // seat 2: three 1-chips of which the middle one has left; seat 3's lower marker has left too
    pokerchips::leeren();
    pokerchips::AddChipsToStack(2, 0, 3, -1);
    pokerchips::AddChipsToStack(3, pokerchips::kMarke, 2, -1);
    // Marks the middle chip as departed and raises the seat's removal flag.
    pokerchips::seat(2).stacks[0].entries[1].zustand = pokerchips::kFort;
    pokerchips::seat(2).removal = 1;
    pokerchips::seat(3).stacks[pokerchips::kMarke].entries[0].zustand = pokerchips::kFort;
    pokerchips::seat(3).removal = 1;
    cg.phase.nr = 4;
    cg.antwort.warten = 6;  // the hand is being handed on: nothing else happens in the tick
    cg.phase.schritt = 0;
    pokerStep(cg);
    // Seat 2's departed chip is gone: two entries remain, renumbered to slots 0 and 1 and at rest,
    // and the removal flag is cleared.
    const pokerchips::ChipStack& st = pokerchips::seat(2).stacks[0];
    EXPECT_EQ(st.count, 2);
    EXPECT_EQ(pokerchips::seatChipTotal(2), 2);
    EXPECT_EQ(pokerchips::seat(2).removal, 0);
    for (int i = 0; i < st.count; ++i) {
        EXPECT_EQ(st.entries[i].slot, i);
        EXPECT_EQ(st.entries[i].zustand, pokerchips::kRuht);
    }
    // a marker away from the bank keeps its slot, reserved
    EXPECT_EQ(pokerchips::seat(3).stacks[pokerchips::kMarke].count, 2);
    // The departed marker entry stays in the stack as kReserviert, so the count remains 2.
    EXPECT_EQ(pokerchips::seat(3).stacks[pokerchips::kMarke].entries[0].zustand, pokerchips::kReserviert);
    EXPECT_EQ(pokerchips::seat(3).removal, 0);
}

}  // namespace
