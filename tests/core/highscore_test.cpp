/*
 * Checks the highscore module. Its block holds tables, levels 1..3 and places 1..20, each place
 * with points, a name, a place byte and an empty flag. eintragen ranks a score into the block.
 * zuruecksetzen refills lists with "Leer". Further functions turn match results into texts.
 * highscoreLaden and highscoreSpeichern move the block to and from data/settings/hs.dat, a
 * 94080-byte image equal to the block's raw bytes. A file that is refused, wholly or one list at a
 * time by pruefen, is moved aside to hs.dat.damaged-N, reported through msgsink, and never
 * overwritten with empty tables. The file tests run in the folder set up by
 * files_test::ProgramFolder.
 */
#include "core/highscore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/envparam.h"
#include "core/spiele.h"
#include "files_tempdir.h"
#include "platform/fileio.h"
#include "platform/msgsink.h"

namespace {

// Zeroes every byte, padding included, so that two blocks built the same way compare equal through
// bytes().
std::unique_ptr<THighscore> zeroBlock() {
    auto hs = std::make_unique<THighscore>();
    std::memset(static_cast<void*>(hs.get()), 0, sizeof(THighscore));
    return hs;
}

// The block's raw image. Tests compare it with itself to prove nothing changed, and with hs.dat to
// prove what was written.
std::string bytes(const THighscore& hs) { return std::string(reinterpret_cast<const char*>(&hs), sizeof hs); }

using HighscoreFile = files_test::ProgramFolder;

}  // namespace

// Places 1..10 hold 900 down to 0. A new 600 ties with alt4 at place 4 and is put above it. alt4
// to alt9 move down one place each with their place byte renumbered, and alt10 falls off the end.
TEST(HighscoreEntry, EqualScoreRanksAboveTheOldEntry) {
    auto hs = zeroBlock();
    for (int p = 1; p <= 10; ++p) {
        hs->at(1, 2, p).punkte = 1000 - 100 * p;  // 900, 800, ..., 0
        hs->at(1, 2, p).name = "alt" + std::to_string(p);
        hs->at(1, 2, p).platz = static_cast<uint8_t>(p);
    }
    hs->at(1, 2, 11).name = "elf";
    EXPECT_EQ(highscore::eintragen(*hs, 1, 2, 600, "neu"), 4);
    EXPECT_EQ(hs->at(1, 2, 4).name.str(), "neu");
    EXPECT_EQ(hs->at(1, 2, 4).punkte, 600);
    EXPECT_EQ(hs->at(1, 2, 4).leer, 0);
    EXPECT_EQ(hs->at(1, 2, 5).name.str(), "alt4");
    EXPECT_EQ(hs->at(1, 2, 5).platz, 5);
    EXPECT_EQ(hs->at(1, 2, 10).name.str(), "alt9");  // alt10 is gone
    EXPECT_EQ(hs->at(1, 2, 10).platz, 10);
    EXPECT_EQ(hs->at(1, 2, 11).name.str(), "elf");  // places 11..20 never move
    EXPECT_EQ(highscore::platzText(4), "Sie haben den 4. Platz in der Highscoreliste erreicht.");
}

// A score of 0 or below never enters, since empty places also hold 0. Table 14, table -1, level 0
// and level 4 are out of range, while table 13 at level 3 is taken. The block changes exactly when
// a place is returned.
TEST(HighscoreEntry, WhatIsNeverEntered) {
    struct Case {
        int table;
        int level;
        int32_t score;
        int place;
    };
    const Case cases[] = {{0, 1, 0, 0},   {0, 1, -5, 0}, {0, 1, 1, 1},  {14, 1, 50, 0},
                          {-1, 1, 50, 0}, {0, 0, 50, 0}, {0, 4, 50, 0}, {13, 3, 50, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << "/" << c.level << "/" << c.score);
        auto hs = zeroBlock();  // empty places hold score 0: 0 must still not enter
        const std::string before = bytes(*hs);
        EXPECT_EQ(highscore::eintragen(*hs, c.table, c.level, c.score, "X"), c.place);
        EXPECT_EQ(bytes(*hs) == before, c.place == 0);
    }
    // A full list better than the score: place 11 is never given.
    auto hs = zeroBlock();
    // Ten scores of 100 fill the list. 99 would land at place 11 and is refused; 100 ranks above
    // the equal scores at place 1.
    for (int p = 1; p <= 10; ++p) hs->at(2, 1, p).punkte = 100;
    EXPECT_EQ(highscore::eintragen(*hs, 2, 1, 99, "X"), 0);
    EXPECT_EQ(highscore::eintragen(*hs, 2, 1, 100, "X"), 1);
}

// Resetting table 8 with a Poker level clears only that level. pokerStufe(false, true) selects
// level 3 here. The "Leer" placeholders get the empty flag 1 and place bytes up to 20. Level 0
// clears a whole table, and table -1 clears every table.
TEST(HighscoreReset, OneGameLeavesTheRestPokerOnlyOneLevel) {
    auto hs = zeroBlock();
    highscore::eintragen(*hs, 3, 1, 77, "Romme");
    highscore::eintragen(*hs, 8, 1, 11, "P1");
    highscore::eintragen(*hs, 8, 3, 33, "P3");
    highscore::zuruecksetzen(*hs, 8, highscore::pokerStufe(false, true));
    EXPECT_EQ(hs->at(8, 3, 1).name.str(), "Leer");
    EXPECT_EQ(hs->at(8, 3, 1).leer, 1);
    EXPECT_EQ(hs->at(8, 3, 20).platz, 20);
    EXPECT_EQ(hs->at(8, 1, 1).name.str(), "P1");
    EXPECT_EQ(hs->at(3, 1, 1).name.str(), "Romme");

    highscore::zuruecksetzen(*hs, 3, 0);
    EXPECT_EQ(hs->at(3, 1, 1).name.str(), "Leer");
    EXPECT_EQ(hs->at(8, 1, 1).name.str(), "P1");
    highscore::zuruecksetzen(*hs, -1, 0);
    for (int g = 0; g < kHighscoreTabellen; ++g) EXPECT_EQ(hs->at(g, 3, 7).name.str(), "Leer");
    EXPECT_EQ(highscore::pokerStufe(false, false), 1);
    EXPECT_EQ(highscore::pokerStufe(true, false), 2);
    EXPECT_EQ(highscore::resetFrage("Skat"),
              text::w("Soll die Skat Highscoreliste wirklich gelöscht werden?"));
}

// textBreite is a replaceable hook. Swapping it for the string length makes widths predictable,
// and it is restored at the end so later tests measure with the real one.
TEST(HighscoreNames, FittedNamesEndInAPointWithoutABlankBeforeIt) {
    auto saved = highscore::textBreite;
    highscore::textBreite = [](const std::string& s) {
        return static_cast<double>(s.size());
    };  // 11.5 units a char
    const std::array<std::string, 6> names = {"Ich", "Maximilian Hubertus", "Hans Peter", "Anna", "", "Bo"};
    struct Case {
        int player;
        bool fit;
        bool narrow;
        const char* override;
        bool poker;
        const char* name;
    };
    // Player 1 maps to names[0]. A seat past the list becomes "Spieler 7". A nonempty override
    // replaces the name. Fitting cuts the name and ends it with "." after dropping a trailing
    // blank: "Maximilia." has 10 characters, and "Hans ." becomes "Hans.".
    const Case cases[] = {
        {1, true, false, "", false, "Ich"},
        {2, false, false, "", false, "Maximilian Hubertus"},
        {2, true, false, "", false, "Maximilia."},  // 125 / 11.5: at most 10 characters
        {3, true, true, "", false, "Hans."},        // 70 / 11.5: "Hans ." loses its blank
        {2, true, false, "", true, "Maximilia."},   // Poker: 120
        {7, false, false, "", false, "Spieler 7"},
        {4, false, false, "Dealer", false, "Dealer"},
        {4, true, false, "Ein sehr langer Ersatzname", false, "Ein sehr."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(highscore::spielerName(names, c.player, c.fit, c.narrow, c.override, c.poker), c.name);
    }
    highscore::textBreite = saved;
}

// gewinner returns the 1-based seats holding the highest value, all of them on a tie, and nothing
// for no seats. In the Rommé text the totals in konto decide, because summe is all zero: -40 beats
// -120 and -300.
TEST(HighscoreResult, WinnerSearchStartsFromTheFirstSeat) {
    struct Case {
        std::vector<int32_t> v;
        std::vector<int> w;
    };
    const Case cases[] = {{{-50, -20, -300}, {2}}, {{-5, -5}, {1, 2}}, {{0, 3, 3, 1}, {2, 3}}, {{}, {}}};
    for (const auto& c : cases) EXPECT_EQ(highscore::gewinner(c.v), c.w);

    highscore::Ergebnis e;
    e.spielId = 3;  // Rommé compares the totals
    e.namen = {"Ich", "Anna", "Otto"};
    e.konto = {-120, -40, -300};
    e.summe = {0, 0, 0};
    EXPECT_EQ(highscore::spielergebnisText(e),
              text::w("Anna gewinnt das Spiel mit einem Punktestand von -40.\r\rPunktestände: "
                      "\rIch: -120 Punkte\rAnna: -40 Punkte\rOtto: -300 Punkte"));
}

// The match-end box says how the match ended and shows the totals the score list shows: a Jass
// team's total stands at both its seats (konto), the second set holds each seat's lead over the
// others (here -48 / +48) and is no total. A 0 result is written out.
TEST(HighscoreResult, MatchEndTextsSayHowTheMatchEndedAndShowTheListsTotals) {
    // Team names join seats 1 and 3, and seats 2 and 4. With no goal reached the text counts
    // rounds ("Runde" for one) and names the team with more in konto, or a draw. With a goal it
    // names the team that reached it. Games that count gains write a sign on nonzero values only.
    struct Case {
        const char* fall;
        int spielId;
        std::vector<std::string> namen;
        std::vector<int32_t> konto, summe;
        int32_t limit, runden;
        std::string text;
    };
    const std::vector<std::string> vier = {"Klaus", "Ich", "Hanna", "Otto"};
    const Case cases[] = {
        {"Jass, limit 1000, two rounds played",
         spiele::kJass,
         vier,
         {210, 234, 210, 234},
         {-48, 48, -48, 48},
         1000,
         2,
         "Nach 2 Runden haben Ich und Otto mehr Punkte und gewinnen die Partie.\r\rGesamtpunkte: "
         "\rKlaus und Hanna: 210 Punkte\rIch und Otto: 234 Punkte"},
        {"Jass without a limit, one round",
         spiele::kJass,
         vier,
         {157, 0, 157, 0},
         {314, -314, 314, -314},
         0,
         1,
         "Nach 1 Runde haben Klaus und Hanna mehr Punkte und gewinnen die Partie.\r\rGesamtpunkte: "
         "\rKlaus und Hanna: 157 Punkte\rIch und Otto: 0 Punkte"},
        {"Jass without a limit, level",
         spiele::kJass,
         vier,
         {300, 300, 300, 300},
         {0, 0, 0, 0},
         0,
         3,
         "Nach 3 Runden haben beide Teams gleich viele Punkte. Die Partie endet unentschieden.\r\r"
         "Gesamtpunkte: \rKlaus und Hanna: 300 Punkte\rIch und Otto: 300 Punkte"},
        {"Jass, limit reached by team 1",
         spiele::kJass,
         vier,
         {1012, 870, 1012, 870},
         {284, -284, 284, -284},
         1000,
         7,
         "Klaus und Hanna haben zuerst 1000 Punkte erreicht und gewinnen die Partie.\r\rGesamtpunkte: "
         "\rKlaus und Hanna: 1012 Punkte\rIch und Otto: 870 Punkte"},
        {"Jass, limit reached by team 2 on the last round of the count",
         spiele::kJass,
         vier,
         {990, 1003, 990, 1003},
         {-26, 26, -26, 26},
         1000,
         12,
         "Ich und Otto haben zuerst 1000 Punkte erreicht und gewinnen die Partie.\r\rGesamtpunkte: "
         "\rKlaus und Hanna: 990 Punkte\rIch und Otto: 1003 Punkte"},
        // both teams over the goal in one booking with equal points: the round gave it to team 2
        {"Jass, both at the limit with equal points",
         spiele::kJass,
         vier,
         {1020, 1020, 1020, 1020},
         {0, 0, 0, 0},
         1000,
         9,
         "Ich und Otto haben zuerst 1000 Punkte erreicht und gewinnen die Partie.\r\rGesamtpunkte: "
         "\rKlaus und Hanna: 1020 Punkte\rIch und Otto: 1020 Punkte"},
        {"Schwimmen, a seat at 0",
         spiele::kSchwimmen,
         {"Ich", "Wiebke", "Otto"},
         {0, 0, 0},
         {2, 0, -2},
         0,
         4,
         "Ich gewinnt das Spiel mit einem Gewinn von +2.\r\rGewinn / Verlust: "
         "\rIch: +2 Punkte\rWiebke: 0 Punkte\rOtto: -2 Punkte"},
        {"Mau Mau, everybody at 0",
         spiele::kMauMau,
         {"Ich", "Anna"},
         {0, 0},
         {0, 0},
         0,
         1,
         "Ich und Anna gewinnen das Spiel mit einem Gewinn von 0.\r\rGewinn / Verlust: "
         "\rIch: 0 Punkte\rAnna: 0 Punkte"},
        {"Rommé, the best total 0",
         spiele::kRomme,
         {"Ich", "Anna", "Otto"},
         {0, -20, -45},
         {0, 0, 0},
         0,
         3,
         "Ich gewinnt das Spiel mit einem Punktestand von 0.\r\rPunktestände: "
         "\rIch: 0 Punkte\rAnna: -20 Punkte\rOtto: -45 Punkte"},
    };
    // Only the fields the cases vary are set; the rest of Ergebnis keeps its defaults.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fall);
        highscore::Ergebnis e;
        e.spielId = c.spielId;
        e.namen = c.namen;
        e.konto = c.konto;
        e.summe = c.summe;
        e.jassLimit = c.limit;
        e.runden = c.runden;
        EXPECT_EQ(highscore::spielergebnisText(e), text::w(c.text));
    }
}

// Game 1 ranks on summe, so both +30 seats are named and C's -60 is listed. Poker reads its result
// from summe[0], and with fewer than six seats the level line gives way to the note that such
// games are not entered. Black Jack builds its text from the bj fields.
TEST(HighscoreResult, TextsByGame) {
    highscore::Ergebnis other;
    other.spielId = 1;
    other.namen = {"Ich", "B", "C"};
    other.konto = {0, 0, 0};
    other.summe = {30, 30, -60};
    EXPECT_EQ(highscore::spielergebnisText(other),
              "Ich und B gewinnen das Spiel mit einem Gewinn von +30.\r\rGewinn / Verlust: "
              "\rIch: +30 Punkte\rB: +30 Punkte\rC: -60 Punkte");

    highscore::Ergebnis poker;
    poker.spielId = 8;
    poker.namen = {"Ich", "B", "C", "D", "E", "F"};
    poker.konto = {0, 0, 0, 0, 0, 0};
    poker.summe = {50000 + 2000 + 512, 0, 0, 0, 0, 0};
    EXPECT_EQ(highscore::spielergebnisText(poker),
              "Sie erreichen den 2. Platz nach 12 Spielen.\r\rGewerteter Schwierigkeitsgrad: Normal");
    poker.namen.resize(4);
    poker.konto.resize(4);
    poker.summe.resize(4);
    poker.summe[0] = 60000 + 3000 + 499;  // place 1 after one game
    EXPECT_EQ(highscore::spielergebnisText(poker),
              "Sie erreichen den 1. Platz nach 1 Spiel.\r\rSpiele mit weniger als 6 Spielern werden nicht in "
              "die Highscoreliste aufgenommen.");

    highscore::Ergebnis bj;
    bj.spielId = 9;
    bj.namen = {"Ich", "B"};
    bj.konto = {0, 0};
    bj.summe = {0, 0};
    bj.bjPlatz = 1;
    bj.bjGeld = 120;
    bj.bjStartGeld = 100;
    bj.bjMinStufe = 1;
    EXPECT_EQ(
        highscore::spielergebnisText(bj),
        text::w(
            "Sie erreichen 200 Punkte und den 1. Platz mit 120.\r\rGewerteter Schwierigkeitsgrad: Anfänger"));
}

// With no file yet, loading writes the block as it is, keeping the entry already made in memory.
// It writes 94080 bytes, which is 14 × 6720, and sends no message. A second load into a zero block
// reads back the same bytes.
TEST_F(HighscoreFile, FreshInstallWritesTheBlockAndReadsItBack) {
    auto hs = zeroBlock();
    highscore::eintragen(*hs, 5, 1, 42, "Ich");
    msgsink::Capture cap;
    ASSERT_TRUE(highscore::highscoreLaden(*hs));
    EXPECT_EQ(std::filesystem::file_size("data/settings/hs.dat"), 94080u);
    EXPECT_TRUE(cap.texts().empty());
    EXPECT_EQ(hs->at(5, 1, 1).punkte, 42);

    auto other = zeroBlock();
    ASSERT_TRUE(highscore::highscoreLaden(*other));
    EXPECT_EQ(bytes(*other), bytes(*hs));
}

// highscoreEintragen looks the game up in the spiele registry and returns "" for an unregistered
// id or an entry without a routine. abmelden keeps this registration out of later tests.
TEST(HighscoreEntry, DispatchByGameId) {
    spiele::Eintrag e;
    e.spielSchritt = [](TCG&) {};
    e.kiTick = [] {};
    e.neuesSpiel = [](bool) {};
    e.spielLaden = [] {};
    e.highscoreText = [](std::string& t) { t = "Platz"; };
    ASSERT_TRUE(spiele::anmelden(9, e));
    auto rec = std::make_unique<TCG>();
    rec->spielId = 9;
    EXPECT_EQ(highscore::highscoreEintragen(*rec), "Platz");
    rec->spielId = 13;  // no such game
    EXPECT_EQ(highscore::highscoreEintragen(*rec), "");
    rec->spielId = 2;  // a game without an entry routine
    EXPECT_EQ(highscore::highscoreEintragen(*rec), "");
    spiele::abmelden(9);
}

// eintragenText writes the whole block as soon as an entry is made. A score that does not enter
// writes nothing, not even a first file.
TEST_F(HighscoreFile, AnEntryIsWrittenAtOnce) {
    auto hs = zeroBlock();
    EXPECT_EQ(highscore::eintragenText(*hs, 2, 1, 0, "Ich"), "");
    EXPECT_FALSE(std::filesystem::exists("data/settings/hs.dat"));
    EXPECT_EQ(highscore::eintragenText(*hs, 2, 1, 55, "Ich"),
              "Sie haben den 1. Platz in der Highscoreliste erreicht.");
    std::string file;
    ASSERT_TRUE(fileio::readAll("data/settings/hs.dat", file));
    EXPECT_EQ(file, bytes(*hs));
}

// Empty, short, one byte short, one byte over and oversized files are all refused. Memory keeps
// what it held. Exactly one message starts with "Fehler" and names the kept file. n counts the
// files set aside, since each refusal takes the next free damaged number. hs.dat itself is gone
// afterwards.
TEST_F(HighscoreFile, DamagedFileIsReportedKeptAsideAndMemoryKept) {
    auto hs = zeroBlock();
    highscore::eintragen(*hs, 0, 1, 9, "Ich");
    const std::string before = bytes(*hs);
    struct Case {
        size_t size;
    };
    const Case cases[] = {{0}, {100}, {94079}, {94081}, {200000}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string junk(c.size, '\x5A');
        ASSERT_TRUE(fileio::writeAll("data/settings/hs.dat", junk));
        msgsink::Capture cap;
        EXPECT_FALSE(highscore::highscoreLaden(*hs));
        EXPECT_EQ(bytes(*hs), before);
        ASSERT_EQ(cap.texts().size(), 1u);
        EXPECT_EQ(cap.texts()[0].rfind("Fehler", 0), 0u);
        // The damaged file is kept for the player under a name no earlier one has, and named.
        const std::string kept = "hs.dat.damaged-" + std::to_string(++n);
        EXPECT_NE(cap.texts()[0].find("data/settings/" + kept), std::string::npos);
        std::string still;
        ASSERT_TRUE(fileio::readAll("data/settings/" + kept, still));
        EXPECT_EQ(still, junk);
        EXPECT_FALSE(std::filesystem::exists("data/settings/hs.dat"));
        // and the error log has it
        std::string log;
        ASSERT_TRUE(fileio::readAll("errors.txt", log));
        EXPECT_NE(log.find(cap.texts()[0]), std::string::npos);
    }
}

// After a refused load, saving without a new entry leaves hs.dat absent, so empty tables do not
// stand in for the player's file. The first real entry writes hs.dat, and damaged-1 keeps the
// refused bytes.
TEST_F(HighscoreFile, RefusedFileIsNotReplacedByEmptyTablesUntilAnEntry) {
    // The player's file with one entry, then one byte added to it.
    auto mine = zeroBlock();
    highscore::zuruecksetzen(*mine, -1, 0);
    highscore::eintragen(*mine, 0, 1, 120, "Anna");
    ASSERT_TRUE(highscore::highscoreSpeichern(*mine));
    ASSERT_TRUE(fileio::append("data/settings/hs.dat", "x"));
    const std::string damaged = bytes(*mine) + "x";

    // The next start: a fresh record, the file refused.
    auto hs = zeroBlock();
    msgsink::Capture cap;
    EXPECT_FALSE(highscore::highscoreLaden(*hs));
    // "Ende" without a new entry writes nothing.
    EXPECT_TRUE(highscore::highscoreSpeichern(*hs));
    EXPECT_FALSE(std::filesystem::exists("data/settings/hs.dat"));
    // A new entry is written, and the kept file stays as it was.
    EXPECT_EQ(highscore::eintragenText(*hs, 1, 2, 30, "Ben"),
              "Sie haben den 1. Platz in der Highscoreliste erreicht.");
    std::string file, kept;
    ASSERT_TRUE(fileio::readAll("data/settings/hs.dat", file));
    EXPECT_EQ(file, bytes(*hs));
    ASSERT_TRUE(fileio::readAll("data/settings/hs.dat.damaged-1", kept));
    EXPECT_EQ(kept, damaged);

    // Damaged again: kept beside the first one, never over it.
    ASSERT_TRUE(fileio::writeAll("data/settings/hs.dat", std::string()));
    // The second refusal goes to damaged-2, so damaged-1 is still the first damaged file byte for
    // byte.
    EXPECT_FALSE(highscore::highscoreLaden(*hs));
    ASSERT_TRUE(fileio::readAll("data/settings/hs.dat.damaged-1", kept));
    EXPECT_EQ(kept, damaged);
    EXPECT_TRUE(std::filesystem::exists("data/settings/hs.dat.damaged-2"));
}

// A block as play leaves it: "Leer" everywhere, a few results on top.
std::unique_ptr<THighscore> played() {
    // Two scores of 300 in table 1 show the later entry ranking above the earlier. Dora's score is
    // the largest int32_t, and a valid block must hold it.
    auto hs = zeroBlock();
    highscore::zuruecksetzen(*hs, -1, 0);
    highscore::eintragen(*hs, 1, 1, 300, "Anna");
    highscore::eintragen(*hs, 1, 1, 300, text::w("Jörg"));
    highscore::eintragen(*hs, 1, 1, 12, "Ben (Endstand 3 : 1 Punkte)");
    highscore::eintragen(*hs, 7, 3, 200, "Cem");
    highscore::eintragen(*hs, 8, 2, 2147483647, "Dora");
    return hs;
}

// pruefen returns an empty string for a block it accepts, or else its reason, which the failure
// message prints. A zeroed block counts as a fresh record. The refused cases show its rules: no
// negative or rising points, nothing past place 10, place bytes matching positions, flags 0 or 1
// with placeholders at 0 points, names within their field and free of control codes, Schnapsen at
// most 200, and nothing in table 13.
TEST(HighscoreCheck, TablesPlayCanLeaveAreTakenOthersRefused) {
    struct Case {
        const char* what;
        std::function<void(THighscore&)> change;
        bool taken;
    };
    const Case cases[] = {
        {"as played", [](THighscore&) {}, true},
        {"fresh record, all zeros", [](THighscore& h) { std::memset(static_cast<void*>(&h), 0, sizeof h); },
         true},
        {"fresh record with entries moved down",
         [](THighscore& h) {
             std::memset(static_cast<void*>(&h), 0, sizeof h);
             highscore::eintragen(h, 0, 1, 5, "A");
             highscore::eintragen(h, 0, 1, 7, "B");
         },
         true},
        {"negative points", [](THighscore& h) { h.at(1, 1, 4).punkte = -50; }, false},
        {"points rise", [](THighscore& h) { h.at(1, 1, 3).punkte = 301; }, false},
        {"result beyond place 10",
         [](THighscore& h) {
             h.at(2, 1, 11) = h.at(1, 1, 3);
             h.at(2, 1, 11).platz = 11;
         },
         false},
        {"place byte wrong", [](THighscore& h) { h.at(1, 1, 2).platz = 5; }, false},
        {"placeholder flag 2", [](THighscore& h) { h.at(3, 2, 7).leer = 2; }, false},
        {"placeholder with points", [](THighscore& h) { h.at(3, 2, 1).punkte = 10; }, false},
        {"name longer than its field", [](THighscore& h) { h.at(1, 1, 1).name.len = 101; }, false},
        {"control code in a name", [](THighscore& h) { h.at(1, 1, 1).name.chars[1] = '\n'; }, false},
        {"Schnapsen beyond 200 Bummerl", [](THighscore& h) { h.at(7, 3, 1).punkte = 201; }, false},
        {"a result in the spare table",
         [](THighscore& h) {
             h.at(13, 1, 1).punkte = 1;
             h.at(13, 1, 1).leer = 0;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto hs = played();
        c.change(*hs);
        EXPECT_EQ(highscore::pruefen(*hs).empty(), c.taken) << highscore::pruefen(*hs);
    }
}

// A linear congruential sequence fills a file of exactly the right size, so it must be refused by
// its content and not by its length. Memory stays all zero, and the one message says the file "ist
// beschädigt".
TEST_F(HighscoreFile, RandomContentOfTheRightSizeIsRefusedAndKeptAside) {
    std::string junk(sizeof(THighscore), '\0');
    uint32_t x = 12345;
    for (auto& ch : junk) {
        x = x * 1103515245u + 12345u;
        ch = static_cast<char>(x >> 24);
    }
    ASSERT_TRUE(fileio::writeAll("data/settings/hs.dat", junk));
    auto hs = zeroBlock();
    msgsink::Capture cap;
    EXPECT_FALSE(highscore::highscoreLaden(*hs));
    EXPECT_EQ(bytes(*hs), bytes(*zeroBlock()));
    ASSERT_EQ(cap.texts().size(), 1u);
    EXPECT_NE(cap.texts()[0].find(text::w("ist beschädigt")), std::string::npos);
    std::string kept;
    ASSERT_TRUE(fileio::readAll("data/settings/hs.dat.damaged-1", kept));
    EXPECT_EQ(kept, junk);
}

// Only the list holding the bad byte is refused, reported as 1 of 42 (14 tables × 3 levels). The
// other lists load from the file, and table 1 level 1 keeps what memory held, here all zeros.
TEST_F(HighscoreFile, OneDamagedListIsSetAsideAndTheOthersAreKept) {
    // The player's file as play leaves it; then the place byte of Skat's first list, place 2,
    // becomes 5: byte 1 x 6720 + 0 x 2240 + 1 x 112 = 6832.
    auto mine = played();
    ASSERT_TRUE(highscore::highscoreSpeichern(*mine));
    std::string damaged = bytes(*mine);
    damaged[6832] = 5;
    struct Case {
        const char* what;
        bool movable;  // the damaged file can be kept aside
    };
    const Case cases[] = {{"kept aside", true}, {"cannot be moved", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the folder gives each case the same start, so its damaged file is numbered 1
        // again.
        std::filesystem::remove_all("data/settings");
        ASSERT_TRUE(fileio::writeAll("data/settings/hs.dat", damaged));
        // The beforeSetAside hook returning false makes moving the file fail. It is cleared right
        // after the load, before any ASSERT can end the test and leave it set for later tests.
        if (!c.movable) fileio::beforeSetAside = [](const std::filesystem::path&) { return false; };
        auto hs = zeroBlock();
        msgsink::Capture cap;
        EXPECT_FALSE(highscore::highscoreLaden(*hs));
        fileio::beforeSetAside = nullptr;
        ASSERT_EQ(cap.texts().size(), 1u);
        EXPECT_NE(cap.texts()[0].find("In data/settings/hs.dat ist 1 Liste von 42"), std::string::npos)
            << cap.texts()[0];
        // The other lists came from the file, the damaged one is as memory held it.
        EXPECT_EQ(hs->at(7, 3, 1).name.str(), "Cem");
        EXPECT_EQ(hs->at(8, 2, 1).punkte, 2147483647);
        EXPECT_EQ(hs->at(2, 1, 1).name.str(), "Leer");
        for (int p = 1; p <= 20; ++p) EXPECT_EQ(hs->at(1, 1, p).punkte, 0) << p;
        EXPECT_EQ(hs->at(1, 1, 1).name.size(), 0);
        std::string file;
        if (c.movable) {
            // kept whole, and the taken lists are in hs.dat for the next start
            std::string kept;
            ASSERT_TRUE(fileio::readAll("data/settings/hs.dat.damaged-1", kept));
            EXPECT_EQ(kept, damaged);
            ASSERT_TRUE(fileio::readAll("data/settings/hs.dat", file));
            EXPECT_EQ(file, bytes(*hs));
        } else {
            // never written over, not even by an entry
            highscore::eintragenText(*hs, 0, 1, 50, "Ich");
            EXPECT_FALSE(highscore::highscoreSpeichern(*hs));
            ASSERT_TRUE(fileio::readAll("data/settings/hs.dat", file));
            EXPECT_EQ(file, damaged);
        }
    }
}

// A sparse 2 GiB file is refused by its size, which the message gives against 94080. Memory is
// unchanged. A child process that has exited and been reaped gives a pid no running writer holds,
// so the temporary file named after it counts as stale and loading removes it.
TEST_F(HighscoreFile, HugeFileIsRefusedByItsSizeAndStaleTemporariesGo) {
    auto hs = zeroBlock();
    const std::string before = bytes(*hs);
    ASSERT_TRUE(fileio::writeAll("data/settings/hs.dat", std::string("x")));
    std::filesystem::resize_file("data/settings/hs.dat", 2147483648u);  // sparse: costs no disk
    // Left by a writer that is gone: a child that has exited and been reaped.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    const std::string stale = "data/settings/hs.dat.tmp" + std::to_string(child);
    ASSERT_TRUE(fileio::writeAll(stale, std::string("half")));
    msgsink::Capture cap;
    EXPECT_FALSE(highscore::highscoreLaden(*hs));
    ASSERT_EQ(cap.texts().size(), 1u);
    EXPECT_NE(cap.texts()[0].find("hat 2147483648 statt 94080 Bytes"), std::string::npos);
    EXPECT_EQ(bytes(*hs), before);
    EXPECT_FALSE(std::filesystem::exists(stale));
}

// A folder at the file's path makes both saving and loading fail while memory keeps its bytes. The
// write error is the first of the two messages, and loading then moves the folder aside whole as
// damaged-1.
TEST_F(HighscoreFile, UnwritableFileIsReported) {
    // A folder where the file should be: neither writing nor reading can succeed.
    std::filesystem::create_directories("data/settings/hs.dat/x");
    auto hs = zeroBlock();
    highscore::eintragen(*hs, 0, 1, 9, "Ich");
    const std::string before = bytes(*hs);
    msgsink::Capture cap;
    EXPECT_FALSE(highscore::highscoreSpeichern(*hs));
    EXPECT_FALSE(highscore::highscoreLaden(*hs));
    EXPECT_EQ(bytes(*hs), before);
    ASSERT_EQ(cap.texts().size(), 2u);
    EXPECT_EQ(cap.texts()[0],
              text::w("Fehler beim Schreiben der Highscores: data/settings/hs.dat wurde nicht "
                      "geändert (an ihrer Stelle steht ein gleichnamiger Ordner; entfernen "
                      "oder benennen Sie ihn um)."));
    // The folder is moved aside whole, as a damaged file would be.
    EXPECT_TRUE(std::filesystem::is_directory("data/settings/hs.dat.damaged-1/x"));
}

// spielergebnis on the record takes names from envParam.namen[1..] and totals from
// spielliste.konto. In Canasta, -90 beats -700. envParam is reset afterwards so later tests see
// its defaults.
TEST(HighscoreRecord, ResultBoxAndResetOnTheRecord) {
    auto rec = std::make_unique<TCG>();
    for (int s = 1; s <= 6; ++s) envParam.namen[s] = "S" + std::to_string(s);
    rec->spielId = 4;  // Canasta: every total below -1 still has a winner
    rec->ablauf.anzSpieler = 2;
    rec->spielliste.konto[1] = -700;
    rec->spielliste.konto[2] = -90;
    {
        msgsink::Capture cap;
        highscore::spielergebnis(*rec);
        ASSERT_EQ(cap.texts().size(), 1u);
        EXPECT_EQ(cap.texts()[0].rfind("S2 gewinnt das Spiel mit einem Punktestand von -90.", 0), 0u);
    }
    envParam = TEnvParam{};

    rec->spielId = 8;
    rec->poker.potLimit = 1;
    for (int l = 1; l <= 3; ++l) highscore::eintragen(rec->highscore, 8, l, 10, "P");
    highscore::eintragen(rec->highscore, 1, 2, 10, "Skat");
    // With potLimit 1, resetting this game clears Poker level 2 alone and leaves levels 1 and 3
    // and Skat. Resetting with false clears every table, down to table 13 place 20.
    highscore::highscoreReset(*rec, true);
    EXPECT_EQ(rec->highscore.at(8, 2, 1).name.str(), "Leer");
    EXPECT_EQ(rec->highscore.at(8, 1, 1).name.str(), "P");
    EXPECT_EQ(rec->highscore.at(8, 3, 1).name.str(), "P");
    EXPECT_EQ(rec->highscore.at(1, 2, 1).name.str(), "Skat");
    highscore::highscoreReset(*rec, false);
    EXPECT_EQ(rec->highscore.at(1, 2, 1).name.str(), "Leer");
    EXPECT_EQ(rec->highscore.at(13, 3, 20).leer, 1);
}

TEST(HighscoreRecord, VariantsKeepTheirOwnListsWhileTheyRunAsTheirBaseGame) {
    // The record's id, the menu's id, the variant flags left by the last match, and the list that
    // the game chosen in the menu shows and clears.
    struct Case {
        uint8_t spielId, menue;
        bool flag66, flag174;
        int tabelle;
    };
    const Case cases[] = {
        {9, 11, true, true, 11},    // 17 und 4 chosen or running: it runs as Black Jack
        {7, 10, true, false, 10},   // Sechsundsechzig: it runs as Schnapsen
        {9, 11, false, false, 11},  // chosen after a Black Jack match: its flag is not set yet
        {9, 9, false, true, 9},     // Black Jack chosen after a 17 und 4 match
        {7, 7, true, false, 7},     // Schnapsen chosen after a Sechsundsechzig match
        {8, 8, false, false, 8},   {12, 12, false, false, 12},
        {9, 10, false, false, 9},  // a menu id of another game names no list of this one
        {3, 200, false, false, 3},
    };
    // Every table gets an "X" at level 1, so the one list that tabelle picks and highscoreReset
    // clears is the only one that reads "Leer" afterwards.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << +c.spielId << "/" << +c.menue);
        auto rec = std::make_unique<TCG>();
        rec->spielId = c.spielId;
        rec->spielIdMenue = c.menue;
        rec->schnapsen.sechsundsechzig = c.flag66;
        rec->blackjack.siebzehnUndVier = c.flag174;
        for (int g = 0; g < kHighscoreTabellen; ++g) highscore::eintragen(rec->highscore, g, 1, 10, "X");
        EXPECT_EQ(highscore::tabelle(*rec), c.tabelle);
        highscore::highscoreReset(*rec, true);
        for (int g = 0; g < kHighscoreTabellen; ++g)
            EXPECT_EQ(rec->highscore.at(g, 1, 1).name.str(), g == c.tabelle ? "Leer" : "X") << "table " << g;
    }
}
