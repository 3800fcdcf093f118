// The computer seat's answers to the decision dialogs of a deal, its Kontra thresholds and the
// two cards it lays away.
#include <string>
#include <vector>

#include "games/skat/ki_fixture.h"
#include "games/skat_jass_schnapsen/skat.h"

namespace {

using namespace skat_1;
using skattest::H;
using skattest::K;

// Fixture for the computer seat's dialog answers; antwort drives one dialog through
// central::entscheidungAbfragen and skatki::kiTick, and the tests read the result back from
// cg.antwort.
class SkatKiEntscheidung : public skattest::KiTisch {
protected:
    // Opens the dialog for the seat and lets the computer answer; the answer code, or 9999 when
    // nothing was answered.
    int antwort(int seat, int art) {
        // The dialog is asked of whichever seat is current, so the seat must be set before it is
        // opened.
        cg.aktSpieler = seat;
        central::entscheidungAbfragen(cg, art);
        // The answer kind is set to 7 before the tick, so an answer left by an earlier call is not
        // read back as this one's.
        cg.antwort.art = 7;
        skatki::kiTick();
        // Only a button answer counts; wert2 carries the button's code, and any other answer kind
        // yields 9999.
        return cg.antwort.art == central::kKnopf ? cg.antwort.wert2 : 9999;
    }
};

// One dialog case: the evaluation fields go into seat 2's Bewertung, ramsch and angeboten into the
// game record, and the seat's answer must equal code.
struct DialogFall {
    const char* name;
    int art;
    int spielTyp, punkte, hoechstgebot, nullArt;
    bool hand, schneider, schwarz, offen, ramsch;
    int angeboten;  // the value asked in dialogs 48 and 49
    int code;       // the expected answer
};

TEST_F(SkatKiEntscheidung, AnswersEachDialogByItsCodes) {
    // The evaluation's hoechstgebot acts as the seat's bidding limit: with 20, an offered 20 gives
    // 41 in dialog 48 and 42 in dialog 49, while 22 gives 43 in both; a limit of 0 passes even at
    // 18.
    const std::vector<DialogFall> faelle = {
        // bidding: a limit equal to the offered value bids or holds, one list value higher passes
        {"bid at the limit", 48, 1, 100, 20, 0, false, false, false, false, false, 20, 41},
        {"pass above the limit", 48, 1, 100, 20, 0, false, false, false, false, false, 22, 43},
        {"hold at the limit", 49, 1, 100, 20, 0, false, false, false, false, false, 20, 42},
        {"pass holding above", 49, 1, 100, 20, 0, false, false, false, false, false, 22, 43},
        {"no limit passes", 48, 1, 40, 0, 0, false, false, false, false, false, 18, 43},
        // Grand Hand before a Ramsch: 139 stays "Gesund", 140 announces it
        {"139 is Gesund", 66, kGrand, 139, 0, 0, true, false, false, false, true, 0, 66},
        {"140 is Grand Hand", 66, kGrand, 140, 0, 0, true, false, false, false, true, 0, 84},
        {"140 without Hand", 66, kGrand, 140, 0, 0, false, false, false, false, true, 0, 66},
        {"140 for a suit game", 66, 2, 140, 0, 0, true, false, false, false, true, 0, 66},
        // the Skat: Rum from 124 on, Hand by the evaluation, a Null Hand, a Null Ouvert with Skat
        {"Rum at 124", 60, 1, 124, 36, 0, false, false, false, false, false, 0, 46},
        {"no Rum at 123", 60, 1, 123, 36, 0, false, false, false, false, false, 0, 51},
        {"Hand at 123", 60, 1, 123, 36, 0, true, false, false, false, false, 0, 45},
        {"Rum beats Hand", 60, 1, 170, 72, 0, true, false, false, false, false, 0, 46},
        {"no Rum button", 50, 1, 130, 36, 0, false, false, false, false, false, 0, 51},
        {"Null Hand", 50, kNull, 60, 35, 1, true, false, false, false, false, 0, 45},
        {"Null Ouvert takes the Skat", 50, kNull, 60, 46, 2, false, false, false, true, false, 0, 51},
        // Schieberamsch: a weak hand or a Null hand pushes the Skat on
        {"push at 90", 67, 1, 90, 0, 0, false, false, false, false, true, 0, 45},
        {"take at 91", 67, 1, 91, 0, 0, false, false, false, false, true, 0, 51},
        {"push a Null hand", 67, kNull, 120, 0, 0, false, false, false, false, true, 0, 45},
        // game type and level
        {"Herz", 55, 3, 100, 30, 0, false, false, false, false, false, 0, 3},
        {"Grand", 55, kGrand, 100, 48, 0, false, false, false, false, false, 0, 11},
        {"Null", 55, kNull, 60, 23, 0, false, false, false, false, false, 0, 10},
        {"level normal", 56, 1, 100, 24, 0, false, false, false, false, false, 0, 1},
        {"level Schneider", 56, 1, 150, 24, 0, false, true, false, false, false, 0, 2},
        {"level Schwarz", 56, 1, 150, 24, 0, false, true, true, false, false, 0, 3},
        {"level Offen", 56, 1, 150, 24, 0, false, true, true, true, false, 0, 4},
        {"Null plain", 57, kNull, 60, 23, 0, false, false, false, false, false, 0, 1},
        {"Null Ouvert", 57, kNull, 60, 46, 2, false, false, false, true, false, 0, 4},
        {"Null Ouvert by its type", 57, kNull, 60, 59, 2, true, false, false, false, false, 0, 4},
        {"a Schwarz flag never asks Null for button 3", 57, kNull, 60, 23, 0, false, true, true, false, false,
         0, 1},
        // Spitze and Jungfrau
        {"no Spitze", 59, 1, 150, 24, 0, false, false, false, false, false, 0, 62},
        {"Jungfrau with a Null hand", 68, kNull, 60, 0, 1, false, false, false, false, true, 0, 68},
        {"no Jungfrau otherwise", 68, 1, 60, 0, 0, false, false, false, false, true, 0, 0},
        {"no Jungfrau for a plain Null", 68, kNull, 60, 0, 0, false, false, false, false, true, 0, 0},
    };
    // Every row reuses seat 2 and the same game record, so each field a row relies on is written
    // anew at the top of the loop.
    for (const DialogFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bewertung& b = bewertung(2);
        // The evaluation is reset to its defaults first, so no field set by an earlier row leaks
        // into this one.
        b = Bewertung{};
        b.spielTyp = static_cast<int16_t>(f.spielTyp);
        b.punkte = static_cast<int16_t>(f.punkte);
        b.hoechstgebot = static_cast<int16_t>(f.hoechstgebot);
        b.nullArt = static_cast<int16_t>(f.nullArt);
        b.hand = f.hand;
        b.schneiderAnsagen = f.schneider;
        b.schwarzAnsagen = f.schwarz;
        b.offen = f.offen;
        cg.skat.spiel.ramsch = f.ramsch;
        cg.skat.spiel.reizwertAktuell = static_cast<int16_t>(f.angeboten);
        // The bidding position walks up from 1 until its list value reaches the offered value, and
        // it stops at reizAnzahl even if no value does.
        cg.skat.reizPos = 1;
        while (reizwert(cg.skat.reizPos) < f.angeboten && cg.skat.reizPos < cg.skat.reizAnzahl)
            ++cg.skat.reizPos;
        EXPECT_EQ(antwort(2, f.art), f.code);
        // the reasoning stays with the player: the game record keeps its Hand, level and Rum
        EXPECT_EQ(cg.skat.spiel.hand, 0);
        EXPECT_EQ(cg.skat.spiel.stufe, 0);
        EXPECT_EQ(cg.skat.spiel.rum, 0);
    }
}

// Calls kontraEntscheidung directly, without a dialog, to pin each threshold one point on either
// side.
TEST_F(SkatKiEntscheidung, KontraAndItsAnswersByThreshold) {
    struct Fall {
        const char* name;
        // kontra is the doubling already reached (0 none, 1 Kontra, 2 Re, 3 Sup), and kont is the
        // character value handed to charakter.
        int typ, kontra, kont;
        bool hand;
        int stufe;
        int eigenTyp, eigenPunkte;  // the deciding seat's own evaluation
        int allein;                 // the declarer's evaluation score
        bool erwartet;
    };
    // Read pairwise, the rows set the thresholds: with kont 0, Kontra needs a declarer score below
    // 95, but kont 70 moves that to 114 and the Re limit from 115 down to 92.
    const std::vector<Fall> faelle = {
        {"Kontra below 95", 1, 0, 0, false, 0, 0, 0, 94, true},
        {"no Kontra at 95", 1, 0, 0, false, 0, 0, 0, 95, false},
        {"kont 70: below 114", 1, 0, 70, false, 0, 0, 0, 113, true},
        {"kont 70: not at 114", 1, 0, 70, false, 0, 0, 0, 114, false},
        {"kont 30: 95 x 0.8 = 76", 1, 0, 30, false, 0, 0, 0, 76, false},
        {"against a Hand game 105", 1, 0, 0, true, 0, 0, 0, 104, true},
        {"against a Hand game not at 105", 1, 0, 0, true, 0, 0, 0, 105, false},
        {"own stronger suit game adds 20", 1, 0, 0, false, 0, 2, 120, 114, true},
        {"own weaker suit game adds nothing", 1, 0, 0, false, 0, 2, 100, 114, false},
        {"own Null hand adds nothing", 1, 0, 0, false, 0, kNull, 200, 114, false},
        {"against Offen 135", kGrand, 0, 0, false, 5, 0, 0, 134, true},
        {"an announced Schneider adds nothing", 1, 0, 0, false, kSchneiderAngesagt, 0, 0, 95, false},
        {"an announced Schwarz adds nothing", 1, 0, 0, false, kSchwarzAngesagt, 0, 0, 95, false},
        {"Re in an open game above 156", kGrand, 1, 0, false, 5, 0, 0, 157, true},
        {"no Re in an open game at 156", kGrand, 1, 0, false, 5, 0, 0, 156, false},
        {"Sup below 75", 1, 2, 0, false, 0, 0, 0, 74, true},
        {"no Sup at 75", 1, 2, 0, false, 0, 0, 0, 75, false},
        {"Re above 115", 1, 1, 0, false, 0, 0, 0, 116, true},
        {"no Re at 115", 1, 1, 0, false, 0, 0, 0, 115, false},
        {"kont 70: Re above 92", 1, 1, 70, false, 0, 0, 0, 93, true},
        {"kont 70: no Re at 92", 1, 1, 70, false, 0, 0, 0, 92, false},
        {"Hirsch in a Hand game above 146", 1, 3, 0, true, 0, 0, 0, 147, true},
        {"no Hirsch at 146", 1, 3, 0, true, 0, 0, 0, 146, false},
        {"never against Null", kNull, 0, 0, false, 0, 0, 0, 10, false},
        {"never in Ramsch", kRamsch, 0, 0, false, 0, 0, 0, 10, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Seat 1 is the declarer in every row, and stufe carries the announced level, such as 5
        // for the open-game rows.
        spiel(f.typ, 1, f.stufe);
        cg.skat.spiel.kontra = static_cast<uint8_t>(f.kontra);
        cg.skat.spiel.hand = f.hand;
        // The declarer's score is what both sides' decisions are measured against.
        bewertung(1).punkte = static_cast<int16_t>(f.allein);
        // eigenTyp and eigenPunkte only reach seat 2, so they matter only in rows that seat 2
        // decides.
        bewertung(2).spielTyp = static_cast<int16_t>(f.eigenTyp);
        bewertung(2).punkte = static_cast<int16_t>(f.eigenPunkte);
        // Odd levels go to seat 1: a row with kontra 1 asks the declarer for Re, while kontra 0 or
        // 2 asks seat 2 for Kontra or Sup.
        const int seat = f.kontra % 2 == 1 ? 1 : 2;  // the declarer answers Re and Hirsch
        if (seat == 1) {
            // When the declarer decides, its own evaluation is made a suit game holding the row's
            // score.
            bewertung(1).spielTyp = 1;
            bewertung(1).punkte = static_cast<int16_t>(f.allein);
        }
        // Only the last character argument varies; rows with kont 0 show the base thresholds.
        charakter(seat, 0, 0, 0, f.kont);
        EXPECT_EQ(skatki::kontraEntscheidung(seat), f.erwartet);
    }
}

// Ties the dialog codes to the thresholds above: 90 lies below the Kontra limit of 95, so seat 2
// presses button 1.
TEST_F(SkatKiEntscheidung, KontraDialogsPressTheFirstButtonToDouble) {
    spiel(1, 1);
    bewertung(1).punkte = 90;
    EXPECT_EQ(antwort(2, 44), 1);
    cg.skat.spiel.kontra = 1;
    // At 90 the declarer stays at or below the Re limit of 115 and answers -1; at 130 it presses
    // 2.
    EXPECT_EQ(antwort(1, 63), -1);
    bewertung(1).punkte = 130;
    EXPECT_EQ(antwort(1, 63), 2);
    cg.skat.spiel.kontra = 2;
    // At level 2, seat 2 answers the Sup dialog, and the declarer's 130 is not below 75, so the
    // answer is -1.
    EXPECT_EQ(antwort(2, 64), -1);
}

TEST_F(SkatKiEntscheidung, LaysAwayShortSuitsOrTheWeakestCards) {
    struct Fall {
        const char* name;
        int typ;
        hand h;
        karte erste, zweite;
        // Defaults to false, so only the Ramsch row has to name it.
        bool schieberamsch = false;
    };
    const std::vector<Fall> faelle = {
        {"two singletons without As go", 1,
         H({K(4, 1), K(4, 2), K(4, 3), K(4, 4), K(8, 1), K(7, 1), K(6, 1), K(3, 1), K(6, 2), K(3, 3), K(8, 4),
            K(7, 4)}),
         K(6, 2), K(3, 3)},
        {"one suit of two cards goes whole", 1,
         H({K(4, 1), K(4, 2), K(8, 1), K(7, 1), K(6, 1), K(8, 2), K(7, 2), K(8, 3), K(1, 3), K(2, 3), K(6, 4),
            K(3, 4)}),
         K(6, 4), K(3, 4)},
        {"a single plain card: the lowest trump fills in", 1,
         H({K(4, 1), K(4, 2), K(4, 3), K(4, 4), K(8, 1), K(7, 1), K(6, 1), K(5, 1), K(3, 1), K(2, 1), K(1, 1),
            K(1, 3)}),
         K(1, 3), K(1, 1)},
        {"a suit with a Zehn goes after one without", kGrand,
         H({K(4, 1), K(4, 2), K(8, 1), K(7, 1), K(6, 1), K(8, 2), K(7, 2), K(6, 2), K(7, 3), K(3, 3), K(6, 4),
            K(2, 4)}),
         K(6, 4), K(2, 4)},
        {"Schieberamsch keeps the Buben and pushes the Asse", kRamsch,
         H({K(4, 1), K(4, 2), K(4, 3), K(4, 4), K(8, 1), K(7, 1), K(8, 2), K(7, 2), K(8, 3), K(7, 3), K(8, 4),
            K(7, 4)}),
         K(8, 1), K(8, 2), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Seat 2 declares, and its evaluation is given the same type, since the cards laid away
        // depend on that type.
        spiel(f.typ, 2);
        cg.skat.spiel.schieberamsch = f.schieberamsch;
        bewertung(2).spielTyp = static_cast<int16_t>(f.typ);
        // The outputs start zeroed, and a failed check prints each card's t and f fields.
        karte a{}, b{};
        skatki::drueckKarten(f.h, 2, a, b);
        EXPECT_TRUE(gleich(a, f.erste)) << int(a.t) << "/" << int(a.f);
        EXPECT_TRUE(gleich(b, f.zweite)) << int(b.t) << "/" << int(b.f);
    }
}

// In a Null game the two cards listed in the evaluation's nullDrueckKarten are laid away, in that
// order.
TEST_F(SkatKiEntscheidung, NullLaysAwayTheEvaluationsDangerousCards) {
    spiel(kNull, 2);
    Bewertung& b = bewertung(2);
    b.spielTyp = kNull;
    b.nullDrueckKarten[0] = K(8, 3);
    b.nullDrueckKarten[1] = K(6, 4);
    // nullDrueckAnzahl tells drueckKarten how many listed cards are valid; both entries are used
    // here.
    b.nullDrueckAnzahl = 2;
    const hand h = H({K(1, 1), K(2, 1), K(3, 1), K(1, 2), K(3, 2), K(4, 2), K(1, 3), K(2, 3), K(8, 3),
                      K(1, 4), K(3, 4), K(6, 4)});
    karte x{}, y{};
    skatki::drueckKarten(h, 2, x, y);
    EXPECT_TRUE(gleich(x, K(8, 3)));
    EXPECT_TRUE(gleich(y, K(6, 4)));
}

// Dialog 54 is answered one card at a time with a kKarte answer whose wert2 is the card's current
// slot in the hand.
TEST_F(SkatKiEntscheidung, LayingAwaySendsTheCardsRealSlot) {
    spiel(1, 2);
    bewertung(2).spielTyp = 1;
    // twelve cards: the Pik König in slot 9, the Herz 9 in slot 11 are the two singletons
    legen(2, H({K(4, 1), K(4, 2), K(4, 3), K(4, 4), K(8, 1), K(7, 1), K(6, 1), K(3, 1), K(6, 2), K(8, 4),
                K(3, 3), K(7, 4)}));
    cg.aktSpieler = 2;
    central::entscheidungAbfragen(cg, 54);
    cg.antwort.art = 7;
    skatki::kiTick();
    EXPECT_EQ(cg.antwort.art, central::kKarte);
    // The first singleton sits in slot 9.
    EXPECT_EQ(cg.antwort.wert2, 9);
    // the first card lies in the Skat now: the second goes next, from its slot
    TSpieler& s = glu::spieler[1];
    // Entry 10 takes the card laid away first, with a count of one.
    glu::spieler[10].anz = 1;
    glu::spieler[10].at(1).c = s.at(9).c;
    // Slots after 9 move down by one; with anz at 12 this reads up to slot 12, and the count then
    // drops to 11.
    for (int i = 9; i < s.anz; ++i) s.at(i) = s.at(i + 1);
    s.anz -= 1;
    // Reset as in antwort, so the second tick's answer is not confused with the first.
    cg.antwort.art = 7;
    skatki::kiTick();
    // The second singleton was in slot 11 and has moved down to 10, so the answer follows the
    // card's new slot.
    EXPECT_EQ(cg.antwort.wert2, 10);
    // the hand is as it was laid
    EXPECT_TRUE(gleich(s.at(1).c, K(4, 1)));
}

}  // namespace
