// The computer player at the table in the headless harness: seats of every level play whole
// hands with legal answers only and the chips kept, estimates spread over frames leave the
// question pending without moving the table, and with learning on the store fills and is
// written to its file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/central.h"
#include "core/spiele.h"
#include "games/casino/holdem.h"
#include "games/casino/holdem_ki.h"
#include "games/casino/holdem_preflop.h"
#include "harness/lib/harness.h"

namespace {

namespace fs = std::filesystem;
using namespace holdem;

int stufe(int, int seat) {
    static constexpr int kStufen[7] = {0, 3, 1, 2, 3, 1, 2};
    return kStufen[std::clamp(seat, 0, 6)];
}

int offenGeblieben = 0;   // ticks after which the seat's question was still open
int tischBewegt = 0;      // ticks that left it open but changed the pot or the bets

void zaehlenderTick() {
    const int32_t pot = cg.poker.pot, einsatz = cg.poker.einsatz;
    const int s = cg.aktSpieler;
    kiTick();
    if (cg.antwort.offen == 2 && cg.aktSpieler == s) {
        ++offenGeblieben;
        if (cg.poker.pot != pot || cg.poker.einsatz != einsatz) ++tischBewegt;
    }
}

TEST(HoldemKiSpiel, EveryLevelPlaysLegallyInSlicesAndLearns) {
    loadPreflopTable(KS_SOURCE_DIR);
    const fs::path ordner = fs::temp_directory_path() / ("holdem_ki_spiel_" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    ki::brainDatei = ordner / "brain.txt";
    ki::Clusterer& store = ki::clusterer();
    store.ClearStore();
    store.learn = true;
    store.mode = 1;
    // a frame rate so high that half a frame is two milliseconds, and a clock on which every run
    // of an estimate takes one: however fast the machine, flop estimates need slices
    ki::bildRate = [] { return 250.0f; };
    static uint64_t uhr = 0;
    ki::schaetzUhrNs = [] { return uhr += 1000000; };
    offenGeblieben = tischBewegt = 0;

    for (int variante : {kNoLimit, kPotLimit, kSplitLimit}) {
        SCOPED_TRACE(testing::Message() << "variant " << variante);
        harness::Einstellung e;
        e.spielId = spiele::kPoker;
        e.spieler = 6;
        e.seed = 5 + static_cast<uint64_t>(variante);
        e.maxFrames = 400000;
        harness::Lauf lauf(e);
        holdem::anmelden();
        spiele::Eintrag eintrag = *spiele::eintrag(spiele::kPoker);
        eintrag.kiTick = zaehlenderTick;
        spiele::anmelden(spiele::kPoker, eintrag);
        central::dienste.staerke = stufe;
        optionen = Optionen{};
        optionen.spieler = 5;
        automatik = true;
        abgelehnt = 0;
        cg.poker.potLimit = variante == kPotLimit;
        cg.poker.splitLimit = variante == kSplitLimit;
        int64_t geld = 0;
        lauf.invariante = [&geld](const TCG& g, std::string& warum) {
            if (g.phase.nr != 4 || !chipsInRuhe()) return true;
            if (geld == 0) geld = tischGeld();
            if (tischGeld() == geld) return true;
            warum = "money on the table " + std::to_string(tischGeld()) + " instead of " + std::to_string(geld);
            return false;
        };
        ASSERT_TRUE(lauf.starten(0));
        cg.sitzEinstellungen.at(1).staerke = 3;
        for (int hand = 0; hand < 4; ++hand) {
            ASSERT_GE(lauf.bis(handVorbei), 0);
            if (partieVorbei()) break;
            ASSERT_TRUE(lauf.starten(1));
        }
        EXPECT_EQ(abgelehnt, 0);
        central::dienste.staerke = nullptr;
    }
    ki::bildRate = nullptr;
    ki::schaetzUhrNs = nullptr;
    EXPECT_GT(offenGeblieben, 0) << "no estimate ran in slices";
    EXPECT_EQ(tischBewegt, 0);
    // the winners' situations were learned and written
    EXPECT_GT(store.lernAnz(), 0);
    EXPECT_EQ(store.laufAnz(), 0);
    ASSERT_TRUE(fs::exists(ki::brainDatei));
    EXPECT_EQ(fs::file_size(ki::brainDatei), ki::kBrainBytes);
    ki::Clusterer gelesen;
    std::string fehler;
    ASSERT_TRUE(gelesen.loadClusters(ki::brainDatei, fehler)) << fehler;
    EXPECT_EQ(gelesen.lernAnz(), store.lernAnz());
    for (int i = 0; i < gelesen.lernAnz(); ++i) {
        const ki::PokerSituation& s = gelesen.gelernt(i);
        EXPECT_TRUE(s.seat >= 1 && s.seat <= 6) << i;
        EXPECT_TRUE(s.label == -2 || s.label == -1 || (s.label >= 1 && s.label <= 100)) << s.label;
        EXPECT_TRUE(s.street == 10 || s.street == 13 || s.street == 14 || s.street == 16) << int(s.street);
    }
    store.learn = false;
    store.mode = 0;
    store.ClearStore();
    ki::brainDatei.clear();
    fs::remove_all(ordner);
}

// The table of a match with the rule page's defaults but for the seats and the blinds, at its
// first decision; false when the match did not get there.
bool anDerErstenEntscheidung(harness::Lauf& lauf, int spieler, int blinds) {
    holdem::anmelden();
    optionen = Optionen{};
    optionen.spieler = spieler - 1;
    optionen.blinds = blinds;
    automatik = true;
    return lauf.starten(0) &&
           lauf.bis([](const TCG& g) { return g.phase.nr == 4 && g.antwort.offen == 2; }) >= 0;
}
harness::Einstellung pokerMit(int spieler) {
    harness::Einstellung e;
    e.spielId = spiele::kPoker;
    e.spieler = spieler;
    e.seed = 3;
    return e;
}

TEST(HoldemKiSpiel, TheTableStakeIsTheStartCashOfASeat) {
    // the rule page's default of 2000 euros start cash is 200 chips, whatever the number of seats
    for (int spieler : {2, 6}) {
        harness::Lauf lauf(pokerMit(spieler));
        ASSERT_TRUE(anDerErstenEntscheidung(lauf, spieler, 1));
        EXPECT_EQ(tischFuer(cg.aktSpieler).tischEinsatz, 200) << spieler << " seats";
    }
}

TEST(HoldemKiSpiel, TheTableStakeGrowsWithTheBlinds) {
    // 200 chips of start cash at the first big blind; with the big blind doubled n times the
    // stake is 200 x 2^n, so a quarter of it stays 25 big blinds whatever the blinds' start
    struct Fall {
        int blindsOption;  // 1: big blind 2, 2: big blind 4
        int32_t bigBlind, einsatz;
    } faelle[] = {{1, 2, 200}, {1, 4, 400}, {1, 32, 3200}, {2, 4, 200}, {2, 16, 800}};
    for (const Fall& f : faelle) {
        harness::Lauf lauf(pokerMit(3));
        ASSERT_TRUE(anDerErstenEntscheidung(lauf, 3, f.blindsOption));
        cg.poker.bigBlind = f.bigBlind;
        EXPECT_EQ(tischFuer(cg.aktSpieler).tischEinsatz, f.einsatz) << f.blindsOption << "/" << f.bigBlind;
    }
}

}  // namespace
