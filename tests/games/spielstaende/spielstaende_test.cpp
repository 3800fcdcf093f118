// Saved games of every game, loaded back: what the games write in any state is taken, a save
// whose game part is damaged or whose game is not the game of its file is refused with the
// running game left as it was, and a load over flying cards keeps every card. A moment whose
// record its own load would refuse is not saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/blockpruefung.h"
#include "core/central.h"
#include "core/envparam.h"
#include "core/spiele.h"
#include "core/spielstand.h"
#include "games/casino/chipanim.h"
#include "games/casino/holdem.h"
#include "games/casino/pokerchips.h"
#include "games/rummy_shedding/maumau.h"
#include "games/skat_jass_schnapsen/skat_bewertung.h"
#include "games/spielstaende/alle_spiele.h"
#include "games/spielstaende/spielstand_ordner.h"
#include "gui/pvl.h"
#include "harness/lib/harness.h"
#include "platform/fileio.h"
#include "platform/msgsink.h"
#include "platform/text.h"
#include "table/glu.h"
#include "table/tischdienste.h"

namespace {

namespace fs = std::filesystem;

using spielstand_test::meldungen;
using spielstand_test::Ordner;
using spielstand_test::ruhig;
using spielstand_test::weiterSpielen;

harness::Einstellung einstellung(const alle_spiele::Spiel& s, uint64_t seed) {
    harness::Einstellung e;
    e.spielId = s.id;
    e.spieler = s.spieler;
    e.seed = seed;
    return e;
}

void vorbereiten(const alle_spiele::Spiel& s) {
    skat_1::datenOrdner = KS_SOURCE_DIR "/tools/skat/";
    alle_spiele::anmelden();
    alle_spiele::vorbereiten(s.id, s.spieler);
}

int kartenAufDemTisch() {
    int n = 0;
    for (int s = 1; s <= 20; ++s) n += harness::anzahl(s);
    return n;
}

std::string lesen(const fs::path& p) {
    std::string s;
    EXPECT_TRUE(fileio::readAll(p, s)) << p;
    return s;
}
void schreiben(const fs::path& p, const std::string& s) {
    ASSERT_TRUE(fileio::writeAll(p, reinterpret_cast<const uint8_t*>(s.data()), s.size())) << p;
}

// The messages so far, taken from the sink.
std::string meldungenLeeren() {
    const std::string alle = meldungen();
    msgsink::clear();
    return alle;
}

// The menu entry of game `id`, with its seats.
alle_spiele::Spiel spielVon(int id) {
    for (const alle_spiele::Spiel& x : alle_spiele::kSpiele)
        if (x.id == id) return x;
    return alle_spiele::Spiel{id, 4};
}

// Game s played from its start to a resting table in the middle of play and saved as "gut": the
// code of the save, empty when it failed.
std::string mitteGespeichert(harness::Lauf& lauf, const alle_spiele::Spiel& s, const Ordner& ordner) {
    vorbereiten(s);
    if (!lauf.starten()) return "";
    weiterSpielen(lauf, 400);
    if (lauf.bis(ruhig) < 0) return "";
    const std::string code = spielstand::spielCode(cg);
    return spielstand::spielSpeichern(cg, ordner.pfad, "gut", true) ? code : "";
}

template <class T>
void setzen(std::string& spiel, size_t cgOffset, T wert) {
    std::memcpy(spiel.data() + cgOffset - spielstand::kBildAnfang, &wert, sizeof wert);
}

// The running game saved as "gut", its dialog file copied to "kaputt" for damaged copies of the
// game file: the save's bytes.
std::string gutGespeichert(const Ordner& ordner, const std::string& code) {
    EXPECT_TRUE(spielstand::spielSpeichern(cg, ordner.pfad, "gut", true));
    const std::string gut = lesen(spielstand::spielDatei(ordner.pfad, "gut", code));
    schreiben(spielstand::dialogDatei(ordner.pfad, "kaputt", code),
              lesen(spielstand::dialogDatei(ordner.pfad, "gut", code)));
    return gut;
}

// A phase and step a save is set to, and the words of its refusal.
struct Schaden {
    uint8_t phase;
    int32_t schritt;
    const char* erwartet;
};

// The save `gut` with its phase and step set as `d` says, loaded as "kaputt": refused in one message
// that holds its words, with the running game, the cards on its table and the file left as they were.
void phaseAbgewiesen(const Ordner& ordner, const std::string& code, const std::string& gut,
                     const Schaden& d) {
    SCOPED_TRACE(testing::Message() << "phase " << int(d.phase) << ", step " << d.schritt);
    std::string spiel = gut;
    setzen(spiel, offsetof(TCG, phase) + offsetof(TPhase, nr), d.phase);
    setzen(spiel, offsetof(TCG, phase) + offsetof(TPhase, schritt), d.schritt);
    const fs::path datei = spielstand::spielDatei(ordner.pfad, "kaputt", code);
    schreiben(datei, spiel);
    const std::vector<uint8_t> vorher(reinterpret_cast<const uint8_t*>(&cg),
                                      reinterpret_cast<const uint8_t*>(&cg) + sizeof(TCG));
    const int karten = kartenAufDemTisch();
    msgsink::clear();
    EXPECT_FALSE(spielstand::spielLaden(cg, ordner.pfad, "kaputt", code));
    EXPECT_EQ(msgsink::recorded().size(), 1u);
    const std::string m = meldungenLeeren();
    EXPECT_EQ(m.rfind("Fehler beim Laden des Spielstands: ", 0), 0u) << m;
    EXPECT_NE(m.find(d.erwartet), std::string::npos) << m;
    EXPECT_NE(m.find("wurde nicht geladen"), std::string::npos) << m;
    EXPECT_EQ(std::memcmp(vorher.data(), &cg, sizeof(TCG)), 0);
    EXPECT_EQ(kartenAufDemTisch(), karten);
    EXPECT_TRUE(lesen(datei) == spiel) << "the refused file was changed";
}

}  // namespace

// Every game's own state must pass its check, in every phase: checked after every frame of
// several rounds, and through a real save file every 40 frames.
TEST(Spielstaende, WhatEveryGameWritesInAnyStateIsTaken) {
    for (const alle_spiele::Spiel& s : alle_spiele::kSpiele) {
        SCOPED_TRACE(testing::Message() << "game " << s.id);
        harness::Lauf lauf(einstellung(s, 5));
        vorbereiten(s);
        Ordner ordner;
        int frame = 0, dateien = 0;
        // Every 40th frame is written and read back; the save of every frame, as a save packs it
        // with each card in the air where it lands, is checked by the sweep of many seeded games.
        lauf.invariante = [&](const TCG& g, std::string& warum) {
            if (++frame % 40 != 0) return true;
            const std::string code = spielstand::spielCode(g);
            if (!spielstand::spielSpeichern(cg, ordner.pfad, "stand", true)) {
                warum = "nicht gespeichert";
                return false;
            }
            ++dateien;
            const std::string datei = lesen(spielstand::spielDatei(ordner.pfad, "stand", code));
            warum = spielstand::dialogPruefen(lesen(spielstand::dialogDatei(ordner.pfad, "stand", code)));
            if (warum.empty()) warum = spielstand_test::bildPruefen(datei);
            return warum.empty();
        };
        ASSERT_TRUE(lauf.starten());
        weiterSpielen(lauf, 4000);
        EXPECT_FALSE(lauf.fehlgeschlagen());
        EXPECT_GE(dateien, 100);
    }
}

// A save made in the middle of play loads, and the game plays on from it.
TEST(Spielstaende, ASaveOfEveryGameLoadsAndPlaysOn) {
    for (const alle_spiele::Spiel& s : alle_spiele::kSpiele) {
        SCOPED_TRACE(testing::Message() << "game " << s.id);
        harness::Lauf lauf(einstellung(s, 9));
        vorbereiten(s);
        Ordner ordner;
        ASSERT_TRUE(lauf.starten());
        weiterSpielen(lauf, 700);
        ASSERT_GE(lauf.bis(ruhig), 0);
        const std::string code = spielstand::spielCode(cg);
        ASSERT_TRUE(spielstand::spielSpeichern(cg, ordner.pfad, "mitte", true));
        weiterSpielen(lauf, 300);
        ASSERT_TRUE(spielstand::spielLaden(cg, ordner.pfad, "mitte", code)) << meldungen();
        ASSERT_TRUE(central::nachLaden(cg));
        weiterSpielen(lauf, 1500);
        EXPECT_FALSE(lauf.fehlgeschlagen());
    }
}

// The direction of play a save's deal started with comes back with it, whatever the settings
// say at the load; a save from before the record kept it (0 there) takes the settings' value,
// and keeps it when the settings change again.
TEST(Spielstaende, ASaveGoesOnInTheDirectionItsDealStartedWith) {
    const alle_spiele::Spiel s = spielVon(spiele::kBlackJack);
    struct Fall {
        int16_t gespeichert;  // the copy in the file
        int seite;            // the settings' direction at the load
        int16_t geladen;
    };
    const Fall faelle[] = {{1, 2, 1}, {2, 1, 2}, {0, 2, 2}, {0, 1, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "saved " << f.gespeichert << ", settings " << f.seite);
        harness::Lauf lauf(einstellung(s, 2));
        Ordner ordner;
        const std::string code = mitteGespeichert(lauf, s, ordner);
        ASSERT_FALSE(code.empty()) << meldungen();
        std::string spiel = lesen(spielstand::spielDatei(ordner.pfad, "gut", code));
        setzen(spiel, offsetof(TCG, richtungEinstellung), f.gespeichert);
        schreiben(spielstand::spielDatei(ordner.pfad, "alt", code), spiel);
        schreiben(spielstand::dialogDatei(ordner.pfad, "alt", code),
                  lesen(spielstand::dialogDatei(ordner.pfad, "gut", code)));
        envParam.spielrichtung = f.seite;
        ASSERT_TRUE(spielstand::spielLaden(cg, ordner.pfad, "alt", code)) << meldungen();
        ASSERT_TRUE(central::nachLaden(cg));
        EXPECT_EQ(cg.richtungEinstellung, f.geladen);
        envParam.spielrichtung = f.seite == 2 ? 1 : 2;
        weiterSpielen(lauf, 600);
        EXPECT_FALSE(lauf.fehlgeschlagen());
        EXPECT_TRUE(spielstand::spielSpeichern(cg, ordner.pfad, "weiter", true)) << meldungen();
    }
}

// Damaged saves: each is refused with its fault named, and the running game is not touched.
TEST(Spielstaende, DamagedSavesAreRefusedAndTheRunningGameStays) {
    struct Fall {
        int spiel;  // the game that wrote the save
        size_t offset;
        int32_t wert;
        int bytes;             // 1, 2 or 4
        const char* erwartet;  // in the message
    };
    const size_t sn = offsetof(TCG, schnapsen), dk = offsetof(TCG, doppelkopf) + offsetof(TDoppelkopf, z);
    const size_t sk = offsetof(TCG, schafkopf);
    const Fall faelle[] = {
        // The seat that leads the first trick picks a stack far outside the table.
        {spiele::kSechsundsechzig, sn + offsetof(TSchnapsen, startSitz), 7, 4,
         "Sechsundsechzig ist beschädigt (Startsitz 7)"},
        // A negative count lets the computer player write before the list.
        {spiele::kSchwimmen, offsetof(TCG, bekannteKarten) + 2 * sizeof(hand) + offsetof(hand, anz), -5, 2,
         "(bekannte Karten 3: Kartenzahl -5)"},
        // The game-id byte names another game than the file's.
        {spiele::kCanasta, offsetof(TCG, spielId), spiele::kSkat, 1, "enthält ein anderes Spiel (Skat)"},
        {spiele::kCanasta, offsetof(TCG, spielId), spiele::kPoker, 1, "enthält ein anderes Spiel"},
        {spiele::kSkat, offsetof(TCG, spielId), spiele::kJass, 1, "enthält ein anderes Spiel (Jass)"},
        {spiele::kMauMau, offsetof(TCG, maumau) + offsetof(TMaumau, wunschFarbe), 9, 4, "(Wunschfarbe 9)"},
        {spiele::kSkat, offsetof(TCG, skat) + offsetof(TSkat, spiel) + offsetof(TSkatSpiel, alleinspieler), 4,
         4, "(Alleinspieler 4)"},
        {spiele::kSchwimmen, offsetof(TCG, stapelListen) + sizeof(TStapelListe), 20, 1,
         "(Stapel 1: Karte 20/"},
        {spiele::kRomme, offsetof(TCG, romme) + offsetof(TRomme, saetze), 0, 4, "(Kartenspiele 0)"},
        {spiele::kCanasta, offsetof(TCG, canasta) + offsetof(TCanasta, maxzug), 31, 4, "(bester Zug 31)"},
        {spiele::kDoppelkopf, dk + offsetof(TDoppelkopfZustand, stichAnz), 9, 4, "(Stichkarten 9)"},
        {spiele::kSchafkopf, sk + offsetof(TSchafkopf, spiel), 12, 1, "(Spiel 12)"},
        {spiele::kSchnapsen, sn + offsetof(TSchnapsen, sperrSitz), 3, 4,
         "Schnapsen ist beschädigt (Sperrsitz 3)"},
        {spiele::kPoker, offsetof(TCG, poker) + offsetof(TPoker, dealer), 9, 4, "(Dealer 9)"},
        {spiele::kBlackJack,
         offsetof(TCG, blackjack) + offsetof(TBlackjack, ki) + offsetof(TBlackjackKI, index), -1, 4,
         "(gesehene Karten -1)"},
        {spiele::kSiebzehnUndVier, offsetof(TCG, aktSpieler), 9, 4,
         "17 und 4 ist beschädigt (Spieler am Zug 9)"},
        {spiele::kJass, offsetof(TCG, jass) + offsetof(TJass, trumpf), 20, 4, "(Trumpf 20)"},
        {spiele::kMauMau, offsetof(TCG, ablauf) + offsetof(TAblauf, anzSpieler), 1, 4, "(Spielerzahl 1)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "game " << f.spiel << " at +" << f.offset);
        const alle_spiele::Spiel s = spielVon(f.spiel);
        harness::Lauf lauf(einstellung(s, 3));
        Ordner ordner;
        const std::string code = mitteGespeichert(lauf, s, ordner);
        ASSERT_FALSE(code.empty());
        std::string spiel = lesen(spielstand::spielDatei(ordner.pfad, "gut", code));
        if (f.bytes == 1) setzen(spiel, f.offset, static_cast<uint8_t>(f.wert));
        if (f.bytes == 2) setzen(spiel, f.offset, static_cast<int16_t>(f.wert));
        if (f.bytes == 4) setzen(spiel, f.offset, f.wert);
        schreiben(spielstand::spielDatei(ordner.pfad, "kaputt", code), spiel);
        schreiben(spielstand::dialogDatei(ordner.pfad, "kaputt", code),
                  lesen(spielstand::dialogDatei(ordner.pfad, "gut", code)));

        weiterSpielen(lauf, 50);
        const std::vector<uint8_t> vorher(reinterpret_cast<const uint8_t*>(&cg),
                                          reinterpret_cast<const uint8_t*>(&cg) + sizeof(TCG));
        const int karten = kartenAufDemTisch();
        EXPECT_FALSE(spielstand::spielLaden(cg, ordner.pfad, "kaputt", code));
        ASSERT_EQ(msgsink::recorded().size(), 1u);
        const std::string meldung = msgsink::recorded().front();
        msgsink::clear();
        EXPECT_EQ(meldung.rfind(text::w("Fehler beim Laden des Spielstands: "), 0), 0u)
            << text::toUtf8(meldung);
        EXPECT_NE(meldung.find(text::w(f.erwartet)), std::string::npos) << text::toUtf8(meldung);
        EXPECT_EQ(std::memcmp(vorher.data(), &cg, sizeof(TCG)), 0);
        EXPECT_EQ(kartenAufDemTisch(), karten);
        // The same save undamaged loads.
        EXPECT_TRUE(spielstand::spielLaden(cg, ordner.pfad, "gut", code));
    }
}

// A Schwimmen save made at a seat's question, with a phase that comes before the cards it holds:
// the deal would give the dealt hands three more, and the opener's choice would lay its three
// cards over the table's, leaving an empty place that every card laid later is compared with.
// Each is refused with the stack and its phase named and nothing applied; the save undamaged
// loads and plays on.
TEST(Spielstaende, ASchwimmenSaveWhosePhaseComesBeforeItsDealtCardsIsRefused) {
    const alle_spiele::Spiel s = spielVon(spiele::kSchwimmen);
    harness::Lauf lauf(einstellung(s, 5));
    vorbereiten(s);
    Ordner ordner;
    ASSERT_TRUE(lauf.starten());
    ASSERT_GE(lauf.bis([](const TCG& g) {
        return g.phase.nr == 4 && g.phase.schritt == 1 && g.antwort.offen == 2 && ruhig(g);
    }),
              0);
    // Four hands of three, three cards on the table, the other 17 of the 32 on the talon.
    for (int sitz = 1; sitz <= 4; ++sitz) ASSERT_EQ(harness::anzahl(sitz), 3);
    ASSERT_EQ(harness::anzahl(schwimmen::kTisch), 3);
    ASSERT_EQ(harness::anzahl(schwimmen::kTalon), 17);
    const std::string code = spielstand::spielCode(cg);
    const std::string gut = gutGespeichert(ordner, code);

    const Schaden faelle[] = {
        // The start and the deal's first step: nothing is dealt yet.
        {0, 1, "Schwimmen ist beschädigt (Stapel 1 in Phase 0: Kartenzahl 3)"},
        {1, 0, "Schwimmen ist beschädigt (Stapel 1 in Phase 1: Kartenzahl 3)"},
        // The deal after its first seat, and the opener's choice: the table is not laid yet.
        {1, 1, "Schwimmen ist beschädigt (Stapel 12 in Phase 1: Kartenzahl 3)"},
        {3, 0, "Schwimmen ist beschädigt (Stapel 12 in Phase 3: Kartenzahl 3)"},
    };
    for (const Schaden& d : faelle) {
        weiterSpielen(lauf, 50);
        phaseAbgewiesen(ordner, code, gut, d);
    }

    ASSERT_TRUE(spielstand::spielLaden(cg, ordner.pfad, "gut", code)) << meldungenLeeren();
    ASSERT_TRUE(central::nachLaden(cg));
    const int amZug = cg.aktSpieler;
    weiterSpielen(lauf, 1000, [amZug](const TCG& g) { return g.phase.nr != 4 || g.aktSpieler != amZug; });
    EXPECT_TRUE(cg.phase.nr != 4 || cg.aktSpieler != amZug) << "the loaded game stands still";
    weiterSpielen(lauf, 500);
    EXPECT_FALSE(lauf.fehlgeschlagen());
}

// A save of every game made with its hands dealt (Jass's at a round's end, every card on the
// trick piles), its phase set back to the start or to the deal's first step: a load would deal
// again over the dealt cards, or from a talon they left. Each is refused naming the stack and the
// phase, with the running game and the file untouched; the save undamaged loads and plays on.
TEST(Spielstaende, ASaveOfEveryGameWhosePhaseComesBeforeItsDealtCardsIsRefused) {
    struct Fall {
        int spiel;
        uint8_t phase;  // the phase of the save, the first after the deal (Jass: the round's end)
        int hand;       // the cards of seat 1 then: a whole hand as dealt
        std::vector<std::pair<int, int>> stapel;  // further stacks the moment shows: stack, cards
        std::vector<Schaden> schaeden;
    };
    const Fall faelle[] = {
        // Five cards a hand; the first card turned up lies alone on the discard pile, which the
        // deal's first steps find empty: a hand may hold its five while it is dealt.
        {spiele::kMauMau,
         4,
         5,
         {{2, 5}, {3, 5}, {4, 5}, {11, 11}, {13, 1}},
         {{0, 0, "Mau Mau ist beschädigt (Stapel 1 in Phase 0: Kartenzahl 5)"},
          {1, 0, "Mau Mau ist beschädigt (Stapel 13 in Phase 1: Kartenzahl 1)"}}},
        // The bidding: ten cards a hand, the Skat's two on the talon.
        {spiele::kSkat,
         6,
         10,
         {{2, 10}, {3, 10}, {11, 2}},
         {{0, 0, "Skat ist beschädigt (Stapel 1 in Phase 0: Kartenzahl 10)"},
          {1, 0, "Skat ist beschädigt (Stapel 1 in Phase 1: Kartenzahl 10)"}}},
        {spiele::kSchwimmen,
         4,
         3,
         {{11, 17}, {12, 3}},
         {{0, 0, "Schwimmen ist beschädigt (Stapel 1 in Phase 0: Kartenzahl 3)"},
          {1, 0, "Schwimmen ist beschädigt (Stapel 1 in Phase 1: Kartenzahl 3)"}}},
        // Thirteen cards a hand of three, the discard pile opened from the two sets' 110 cards.
        {spiele::kRomme,
         4,
         13,
         {{2, 13}, {3, 13}, {11, 70}, {13, 1}},
         {{0, 0, "Rommé ist beschädigt (Stapel 1 in Phase 0: Kartenzahl 13)"},
          {1, 0, "Rommé ist beschädigt (Stapel 1 in Phase 1: Kartenzahl 13)"}}},
        // Eleven cards a hand of four, red threes laid out and made up from the talon.
        {spiele::kCanasta,
         4,
         11,
         {{2, 11}, {3, 11}, {4, 11}, {13, 1}},
         {{0, 0, "Canasta ist beschädigt (Stapel 1 in Phase 0: Kartenzahl 11)"},
          {1, 0, "Canasta ist beschädigt (Stapel 1 in Phase 1: Kartenzahl 11)"}}},
        // The reservations: twelve cards a hand of the 48.
        {spiele::kDoppelkopf,
         3,
         12,
         {{2, 12}, {3, 12}, {4, 12}},
         {{0, 0, "Doppelkopf ist beschädigt (Stapel 1 in Phase 0: Kartenzahl 12)"},
          {1, 0, "Doppelkopf ist beschädigt (Stapel 1 in Phase 1: Kartenzahl 12)"}}},
        // The bidding: eight cards a hand of the 32.
        {spiele::kSchafkopf,
         3,
         8,
         {{2, 8}, {3, 8}, {4, 8}},
         {{0, 0, "Schafkopf ist beschädigt (Stapel 1 in Phase 0: Kartenzahl 8)"},
          {1, 0, "Schafkopf ist beschädigt (Stapel 1 in Phase 1: Kartenzahl 8)"}}},
        // Five cards a hand, the trump card open.
        {spiele::kSchnapsen,
         4,
         5,
         {{2, 5}, {11, 9}, {13, 1}},
         {{0, 0, "Schnapsen ist beschädigt (Stapel 1 in Phase 0: Kartenzahl 5)"},
          {1, 0, "Schnapsen ist beschädigt (Stapel 1 in Phase 1: Kartenzahl 5)"}}},
        // Two cards a hand; the start money and the blinds come before them.
        {spiele::kPoker,
         4,
         2,
         {{2, 2}, {3, 2}, {4, 2}, {11, 44}},
         {{0, 0, "Texas Hold`em Poker ist beschädigt (Stapel 1 in Phase 0: Kartenzahl 2)"},
          {1, 0, "Texas Hold`em Poker ist beschädigt (Stapel 1 in Phase 1: Kartenzahl 2)"}}},
        // Two cards a player; the bets and the shuffle come before them.
        {spiele::kBlackJack,
         4,
         2,
         {{2, 2}, {3, 2}, {4, 2}, {11, 44}},
         {{0, 0, "Black Jack ist beschädigt (Stapel 1 in Phase 0: Kartenzahl 2)"},
          {1, 0, "Black Jack ist beschädigt (Stapel 1 in Phase 1: Kartenzahl 2)"}}},
        // Six cards a hand, the trump card open.
        {spiele::kSechsundsechzig,
         4,
         6,
         {{2, 6}, {11, 11}, {13, 1}},
         {{0, 0, "Sechsundsechzig ist beschädigt (Stapel 1 in Phase 0: Kartenzahl 6)"},
          {1, 0, "Sechsundsechzig ist beschädigt (Stapel 1 in Phase 1: Kartenzahl 6)"}}},
        // The dealer (seat 4) has one card.
        {spiele::kSiebzehnUndVier,
         4,
         2,
         {{2, 2}, {3, 2}, {4, 1}, {11, 25}},
         {{0, 0, "17 und 4 ist beschädigt (Stapel 1 in Phase 0: Kartenzahl 2)"},
          {1, 0, "17 und 4 ist beschädigt (Stapel 1 in Phase 1: Kartenzahl 2)"}}},
        // The round's end: the hands played out, the 36 cards on the trick piles. Phase 0 at step
        // 99 is the damage reported, which dealt from the empty talon four times.
        {spiele::kJass,
         5,
         0,
         {{2, 0}, {3, 0}, {4, 0}, {7, 12}, {8, 20}, {9, 0}, {10, 4}, {11, 0}},
         {{0, 99, "Jass ist beschädigt (Stapel 7 in Phase 0: Kartenzahl 12)"},
          {1, 0, "Jass ist beschädigt (Stapel 7 in Phase 1: Kartenzahl 12)"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "game " << f.spiel);
        const alle_spiele::Spiel s = spielVon(f.spiel);
        harness::Lauf lauf(einstellung(s, 5));
        vorbereiten(s);
        Ordner ordner;
        ASSERT_TRUE(lauf.starten());
        ASSERT_GE(lauf.bis([&f](const TCG& g) {
            return g.phase.nr == f.phase && harness::anzahl(1) == f.hand && ruhig(g);
        }),
                  0);
        for (const auto& [stapel, karten] : f.stapel) {
            SCOPED_TRACE(testing::Message() << "stack " << stapel);
            ASSERT_EQ(harness::anzahl(stapel), karten);
        }
        const std::string code = spielstand::spielCode(cg);
        const std::string gut = gutGespeichert(ordner, code);
        for (const Schaden& d : f.schaeden) phaseAbgewiesen(ordner, code, gut, d);

        ASSERT_TRUE(spielstand::spielLaden(cg, ordner.pfad, "gut", code)) << meldungenLeeren();
        ASSERT_TRUE(central::nachLaden(cg));
        int geladen[21];
        for (int x = 1; x <= 20; ++x) geladen[x] = harness::anzahl(x);
        auto weiter = [&geladen](const TCG&) {
            for (int x = 1; x <= 20; ++x)
                if (harness::anzahl(x) != geladen[x]) return true;
            return false;
        };
        weiterSpielen(lauf, 1500, weiter);
        EXPECT_TRUE(weiter(cg)) << "the loaded game stands still";
        weiterSpielen(lauf, 300);
        EXPECT_FALSE(lauf.fehlgeschlagen());
    }
}

// A save of a game whose phase is set forward past what its record holds: a phase that needs a
// declarer, a trump or a game chosen, a deal that would give cards the hands already hold, seats
// settled or without a bet in a round not yet played. Each load went on and broke the table (the
// declarer's seat 0 took the Skat, a deal waited for cards of an emptied talon, chips were moved
// from an empty area); each is refused naming the field and the phase, with the running game and
// the file untouched, and the save undamaged loads.
// A deal's step set back before the cards the hands hold (a save of play set to the deal's first
// step, or a deal's save to its step 0) dealt again onto them from a talon that lacks them, or
// stood still: the first hand beyond what the steps give is named with the phase and the step.
// The deal goes all at once (the settings' default): its step 1 gives no more than the first
// step of a deal card by card.
TEST(Spielstaende, ASaveOfEveryGameWhosePhaseGoesPastWhatItsRecordHoldsIsRefused) {
    struct Fall {
        int spiel;
        std::function<bool(const TCG&)> moment;  // of the save, at rest
        std::vector<int> aufDenTalon;            // stacks whose cards the save lays on the talon
        std::vector<Schaden> schaeden;
        bool ruht = true;  // false: the moment is one of cards in the air, which never rests
    };
    const Fall faelle[] = {
        // The bidding: nobody has the game yet.
        {spiele::kSkat,
         [](const TCG& g) { return g.phase.nr == skat::kReizen; },
         {},
         {{skat::kAnsage, 0, "Skat ist beschädigt (Alleinspieler 0 in Phase 7)"},
          {skat::kStiche, 0, "Skat ist beschädigt (Alleinspieler 0 in Phase 4)"},
          // Ten cards a hand; the first step gives three.
          {1, 1, "Skat ist beschädigt (Stapel 1 in Phase 1, Schritt 1: Kartenzahl 10)"}}},
        // The trump choice, no trump chosen.
        {spiele::kJass,
         [](const TCG& g) { return g.phase.nr == jass::kTrumpfWahl; },
         {},
         {{jass::kSpiel, 1, "Jass ist beschädigt (Trumpf -1 in Phase 4)"},
          // Nine cards a hand; the first step gives three.
          {1, 1, "Jass ist beschädigt (Stapel 1 in Phase 1, Schritt 1: Kartenzahl 9)"}}},
        // The bidding, no game chosen.
        {spiele::kSchafkopf,
         [](const TCG& g) { return g.phase.nr == 3; },
         {},
         {{4, 1, "Schafkopf ist beschädigt (Spiel 0 in Phase 4)"}}},
        // Play at the human's question, eight cards a hand: the deal's first step gives four, and
        // the question waited in the deal for ever.
        {spiele::kSchafkopf,
         [](const TCG& g) { return g.phase.nr == 4 && g.phase.schritt == 2 && g.antwort.offen == 2; },
         {},
         {{1, 1, "Schafkopf ist beschädigt (Stapel 1 in Phase 1, Schritt 1: Kartenzahl 8)"}}},
        // A seat's question with the discard pile laid on the talon (the pile a seat took whole
        // is empty too): the deal after its first seat would give the next seat 13 more.
        {spiele::kRomme,
         [](const TCG& g) { return g.phase.nr == 4 && g.antwort.offen == 2; },
         {13},
         {{1, 1, "Rommé ist beschädigt (Stapel 2 in Phase 1, Schritt 1: Kartenzahl 13)"}}},
        // The round's end: every seat but the dealer settled, its bet paid out.
        {spiele::kBlackJack,
         [](const TCG& g) { return alle_spiele::rundeVorbei(g); },
         {},
         {{1, 0, "Black Jack ist beschädigt (Spieler 1: Zustand 2 in Phase 1)"},
          {1, 1, "Black Jack ist beschädigt (Spieler 1: Zustand 2 in Phase 1)"}}},
        {spiele::kSiebzehnUndVier,
         [](const TCG& g) { return alle_spiele::rundeVorbei(g); },
         {},
         {{1, 0, "17 und 4 ist beschädigt (Spieler 1: Zustand 2 in Phase 1)"},
          {1, 1, "17 und 4 ist beschädigt (Spieler 1: Zustand 2 in Phase 1)"}}},
        // The reservations, no card on the trick: judging it read a winner from beyond the trick.
        {spiele::kDoppelkopf,
         [](const TCG& g) { return g.phase.nr == 3; },
         {},
         {{4, 555, "Doppelkopf ist beschädigt (Stichkarten 0 in Phase 4)"},
          {4, 4, "Doppelkopf ist beschädigt (Stichkarten 0 in Phase 4)"},
          // Twelve cards a hand; the first step gives three.
          {1, 1, "Doppelkopf ist beschädigt (Stapel 1 in Phase 1, Schritt 1: Kartenzahl 12)"}}},
        // The deal before its first seat and the opener's choice before the table is laid: the
        // choice and the turns waited for ever.
        {spiele::kSchwimmen,
         [](const TCG& g) { return g.phase.nr == 1 && g.phase.schritt == 0; },
         {},
         {{3, 0, "Schwimmen ist beschädigt (Stapel 1: Kartenzahl 0 in Phase 3)"},
          {4, 0, "Schwimmen ist beschädigt (Stapel 12: Kartenzahl 0 in Phase 4)"}}},
        {spiele::kSchwimmen,
         [](const TCG& g) { return g.phase.nr == 3; },
         {},
         {{4, 0, "Schwimmen ist beschädigt (Stapel 12: Kartenzahl 0 in Phase 4)"},
          {4, 1, "Schwimmen ist beschädigt (Stapel 12: Kartenzahl 0 in Phase 4)"},
          // Three cards a hand, the table not laid: the deal gave the seats after the first three
          // more.
          {1, 1, "Schwimmen ist beschädigt (Stapel 2 in Phase 1, Schritt 1: Kartenzahl 3)"}}},
        // A trick about to be led, judged: the winner was read from beyond the empty trick.
        {spiele::kSchafkopf,
         [](const TCG& g) { return g.phase.nr == 4 && g.schafkopf.z.stichAnz == 0; },
         {},
         {{4, 555, "Schafkopf ist beschädigt (Stichkarten 0 in Phase 4)"},
          {4, 4, "Schafkopf ist beschädigt (Stichkarten 0 in Phase 4)"}}},
        // The deal, its hands half given and no trump turned up: play and the count went on with
        // no trump and short hands.
        {spiele::kSchnapsen,
         [](const TCG& g) { return g.phase.nr == 1 && g.phase.schritt >= 1; },
         {},
         {{4, 0, "Schnapsen ist beschädigt (Trumpf 0 in Phase 4)"},
          {5, 0, "Schnapsen ist beschädigt (Trumpf 0 in Phase 5)"}}},
        {spiele::kSechsundsechzig,
         [](const TCG& g) { return g.phase.nr == 1 && g.phase.schritt >= 1; },
         {},
         {{4, 0, "Sechsundsechzig ist beschädigt (Trumpf 0 in Phase 4)"},
          {5, 1, "Sechsundsechzig ist beschädigt (Trumpf 0 in Phase 5)"}}},
        // Play's first trick, the hands as dealt: all at once the deal's first step gives one
        // seat its hand.
        {spiele::kSchnapsen,
         [](const TCG& g) { return g.phase.nr == 4 && harness::anzahl(7) + harness::anzahl(8) == 0; },
         {},
         {{1, 1, "Schnapsen ist beschädigt (Stapel 2 in Phase 1, Schritt 1: Kartenzahl 5)"}}},
        {spiele::kSechsundsechzig,
         [](const TCG& g) { return g.phase.nr == 4 && harness::anzahl(7) + harness::anzahl(8) == 0; },
         {},
         {{1, 1, "Sechsundsechzig ist beschädigt (Stapel 2 in Phase 1, Schritt 1: Kartenzahl 6)"}}},
        // Play with the talon open, a hand laid on the talon: the seat drew no more and the deal
        // ended at once.
        {spiele::kSchnapsen,
         [](const TCG& g) { return g.phase.nr == 4 && !g.schnapsen.talon.streng; },
         {1},
         {{4, 0, "Schnapsen ist beschädigt (Stapel 1: Kartenzahl 0 in Phase 4)"}}},
        // The deal before its first card is turned up: play went on without one.
        {spiele::kMauMau,
         [](const TCG& g) { return g.phase.nr == 1 && g.stapelListen[maumau::kAblage].anz == 0; },
         {},
         {{4, 0, "Mau Mau ist beschädigt (Stapel 13: Kartenzahl 0 in Phase 4)"},
          {4, 1, "Mau Mau ist beschädigt (Stapel 13: Kartenzahl 0 in Phase 4)"}}},
        // Play, every seat still holding cards: the round was booked for a seat on turn.
        {spiele::kMauMau,
         [](const TCG& g) { return g.phase.nr == 4 && g.phase.schritt == 0; },
         {},
         {{5, 99, "Mau Mau ist beschädigt (Sieger 0 in Phase 5)"},
          {4, 99, "Mau Mau ist beschädigt (Sieger 0 in Phase 4)"}}},
        // The deal's five cards a hand on their way, no card turned up yet: step 0 dealt again
        // from the talon, found two cards of five, then none, and stood still.
        {spiele::kMauMau,
         [](const TCG& g) { return g.phase.nr == 1 && g.phase.schritt == 1; },
         {},
         {{1, 0, "Mau Mau ist beschädigt (Stapel 1 in Phase 1, Schritt 0: Kartenzahl 5)"}},
         false},
        // The first discard card turned up: the draw and the discard waited for an answer to a
        // question never asked.
        {spiele::kCanasta,
         [](const TCG& g) { return g.phase.nr == 3; },
         {},
         {{4, 1, "Canasta ist beschädigt (offene Frage 0 in Phase 4)"},
          {4, 6, "Canasta ist beschädigt (offene Frage 0 in Phase 4)"}}},
        // Play at the human's question, eleven cards in the first hands (the discard pile empty):
        // the deal's first step gives one hand, and the question waited in the deal for ever.
        {spiele::kCanasta,
         [](const TCG& g) { return g.phase.nr == 4 && g.phase.schritt == 3 && g.antwort.offen == 2; },
         {},
         {{1, 1, "Canasta ist beschädigt (Stapel 2 in Phase 1, Schritt 1: Kartenzahl 11)"}}},
        // The hand's opening: the betting had no sub-state to run on and stood still.
        {spiele::kPoker,
         [](const TCG& g) { return g.phase.nr == 1; },
         {},
         {{4, 0, "Texas Hold`em Poker ist beschädigt (Unterzustand 0 in Phase 4)"},
          {4, 1, "Texas Hold`em Poker ist beschädigt (Unterzustand 0 in Phase 4)"}}},
        // The betting before the flop, two cards a hand: the deal's first step gives one seat.
        {spiele::kPoker,
         [](const TCG& g) { return g.phase.nr == 4 && harness::anzahl(holdem::kBoard) == 0; },
         {},
         {{1, 1, "Texas Hold`em Poker ist beschädigt (Stapel 2 in Phase 1, Schritt 1: Kartenzahl 2)"}}},
        // Play, the human's two cards dealt. All at once the deal's step stays 0 until it gives
        // every card, so at step 1 it gave them all again.
        {spiele::kBlackJack,
         [](const TCG& g) { return g.phase.nr == 4 && harness::anzahl(1) == 2; },
         {},
         {{1, 1, "Black Jack ist beschädigt (Stapel 1 in Phase 1, Schritt 1: Kartenzahl 2)"}}},
        {spiele::kSiebzehnUndVier,
         [](const TCG& g) { return g.phase.nr == 4 && harness::anzahl(1) == 2; },
         {},
         {{1, 1, "17 und 4 ist beschädigt (Stapel 1 in Phase 1, Schritt 1: Kartenzahl 2)"}}},
    };
    const size_t listen = offsetof(TCG, stapelListen) - spielstand::kBildAnfang;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "game " << f.spiel);
        const alle_spiele::Spiel s = spielVon(f.spiel);
        harness::Lauf lauf(einstellung(s, 9));
        vorbereiten(s);
        Ordner ordner;
        ASSERT_TRUE(lauf.starten());
        ASSERT_GE(lauf.bis([&f](const TCG& g) { return f.moment(g) && (ruhig(g) || !f.ruht); }), 0);
        const std::string code = spielstand::spielCode(cg);
        std::string gut = gutGespeichert(ordner, code);
        for (int von : f.aufDenTalon) {
            TStapelListe q, t;
            std::memcpy(static_cast<void*>(&q), gut.data() + listen + sizeof(TStapelListe) * von, sizeof q);
            std::memcpy(static_cast<void*>(&t), gut.data() + listen + sizeof(TStapelListe) * 11, sizeof t);
            for (int i = 0; i < q.anz; ++i) t.k[t.anz + i] = q.k[i];
            t.anz += q.anz;
            q.anz = 0;
            std::memcpy(gut.data() + listen + sizeof(TStapelListe) * von, &q, sizeof q);
            std::memcpy(gut.data() + listen + sizeof(TStapelListe) * 11, &t, sizeof t);
        }
        for (const Schaden& d : f.schaeden) phaseAbgewiesen(ordner, code, gut, d);
        EXPECT_TRUE(spielstand::spielLaden(cg, ordner.pfad, "gut", code)) << meldungenLeeren();
    }
}

// A load while cards are flying: the moves under way belong to the game being left, so the loaded
// table keeps exactly the cards of the save, over the same game and over another one.
TEST(Spielstaende, LoadOverFlyingCardsKeepsEveryCard) {
    struct Fall {
        int gespeichert;  // the game of the save
        int laufend;      // the game running when it is loaded
    };
    const Fall faelle[] = {
        {spiele::kPoker, spiele::kPoker},
        {spiele::kPoker, spiele::kRomme},
        {spiele::kBlackJack, spiele::kBlackJack},
        {spiele::kBlackJack, spiele::kMauMau},
        {spiele::kSiebzehnUndVier, spiele::kSiebzehnUndVier},
        {spiele::kSiebzehnUndVier, spiele::kSkat},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "game " << f.gespeichert << " over " << f.laufend);
        Ordner ordner;
        std::string code;
        int gespeichert = 0;
        {
            harness::Lauf lauf(einstellung(spielVon(f.gespeichert), 4));
            vorbereiten(spielVon(f.gespeichert));
            ASSERT_TRUE(lauf.starten());
            weiterSpielen(lauf, 500);
            ASSERT_GE(lauf.bis([](const TCG& g) { return ruhig(g) && kartenAufDemTisch() > 0; }), 0);
            code = spielstand::spielCode(cg);
            gespeichert = kartenAufDemTisch();
            ASSERT_GT(gespeichert, 0);
            ASSERT_TRUE(spielstand::spielSpeichern(cg, ordner.pfad, "ruhig", true));
        }
        harness::Lauf lauf(einstellung(spielVon(f.laufend), 6));
        vorbereiten(spielVon(f.laufend));
        ASSERT_TRUE(lauf.starten());
        ASSERT_GE(lauf.bis([](const TCG&) { return glu::zugliste.anz >= 2; }), 0);
        ASSERT_TRUE(spielstand::spielLaden(cg, ordner.pfad, "ruhig", code));
        ASSERT_TRUE(central::nachLaden(cg));
        EXPECT_EQ(kartenAufDemTisch(), gespeichert);
        ASSERT_GE(lauf.bis(ruhig), 0);
        EXPECT_EQ(kartenAufDemTisch(), gespeichert);
    }
}

// A casino save loaded while the running game's chips are queued or in the air: those belong to
// the game left, so the loaded seats hold exactly the saved chips, nothing flies, and the loaded
// game goes on from them.
TEST(Spielstaende, LoadOverFlyingChipsKeepsTheSavedChipsAndPlaysOn) {
    auto chipsUnterwegs = [](const TCG&) {
        return chipanim::AnimationHandler.fluege() > 0 || chipanim::AnimationHandler.anfragen() > 0;
    };
    for (int id : {spiele::kBlackJack, spiele::kSiebzehnUndVier, spiele::kPoker}) {
        SCOPED_TRACE(testing::Message() << "game " << id);
        const alle_spiele::Spiel s = spielVon(id);
        Ordner ordner;
        std::string code;
        {
            harness::Lauf lauf(einstellung(s, 4));
            code = mitteGespeichert(lauf, s, ordner);
            ASSERT_FALSE(code.empty());
        }
        const std::string datei = lesen(spielstand::spielDatei(ordner.pfad, "gut", code));
        ChipSaveRecord chips;
        std::memcpy(static_cast<void*>(&chips), datei.data() + spielstand::kBildGroesse, sizeof chips);
        harness::Lauf lauf(einstellung(s, 6));
        vorbereiten(s);
        ASSERT_TRUE(lauf.starten());
        weiterSpielen(lauf, 3000, chipsUnterwegs);
        ASSERT_TRUE(chipsUnterwegs(cg));
        msgsink::clear();
        ASSERT_TRUE(spielstand::spielLaden(cg, ordner.pfad, "gut", code)) << meldungen();
        ASSERT_TRUE(central::nachLaden(cg));
        EXPECT_EQ(chipanim::AnimationHandler.fluege(), 0);
        EXPECT_EQ(chipanim::AnimationHandler.anfragen(), 0);
        for (int sitz = 1; sitz <= 16; ++sitz) {
            const ChipSaveSitz& r = chips.at(sitz);
            const int32_t geld =
                r.anzahl[0] + 5 * r.anzahl[1] + 10 * r.anzahl[2] + 25 * r.anzahl[3] + 100 * r.anzahl[4];
            EXPECT_EQ(pokerchips::seatChipTotal(sitz), geld) << "chip seat " << sitz;
        }
        const int phase = cg.phase.nr, schritt = cg.phase.schritt, amZug = cg.aktSpieler;
        auto weiter = [&](const TCG& g) {
            return g.phase.nr != phase || g.phase.schritt != schritt || g.aktSpieler != amZug;
        };
        weiterSpielen(lauf, 1000, weiter);
        EXPECT_TRUE(weiter(cg)) << "the loaded game stands still";
        weiterSpielen(lauf, 300);
        EXPECT_EQ(meldungen(), "");
        msgsink::clear();
    }
}

// Saves made while chips fly (the casino games) or while a card is on its way out of or into a
// Rommé hand, which then shows an empty place: each loads over the running game, and the game
// plays on from it without a message of its consistency checks.
TEST(Spielstaende, SavesMadeWhileChipsOrCardsFlyLoadAndPlayOn) {
    auto chipsFliegen = [](const TCG&) {
        const chipanim::tAnimationHandler& h = chipanim::AnimationHandler;
        for (int i = 0; i < h.fluege(); ++i)
            if (h.flug(i).kind == 1 || h.flug(i).kind == 5 || h.flug(i).kind == 6) return true;
        return false;
    };
    auto handMitLuecke = [](const TCG& g) {
        if (glu::zugliste.anz == 0) return false;
        for (int s = 1; s <= g.ablauf.anzSpieler; ++s)
            for (int i = 1; i <= glu::spieler[s - 1].anz; ++i)
                if (glu::spieler[s - 1].at(i).c.t == 0 && glu::spieler[s - 1].at(i).c.f == 0) return true;
        return false;
    };
    struct Fall {
        int spiel;
        std::function<bool(const TCG&)> imFlug;
    };
    const Fall faelle[] = {{spiele::kPoker, chipsFliegen},
                           {spiele::kBlackJack, chipsFliegen},
                           {spiele::kSiebzehnUndVier, chipsFliegen},
                           {spiele::kRomme, handMitLuecke}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "game " << f.spiel);
        const alle_spiele::Spiel s = spielVon(f.spiel);
        harness::Lauf lauf(einstellung(s, 12));
        vorbereiten(s);
        Ordner ordner;
        ASSERT_TRUE(lauf.starten());
        int geladen = 0;
        for (int versuch = 0; versuch < 8 && geladen < 4 && !lauf.fehlgeschlagen(); ++versuch) {
            // Apart from the last load, so that each save is of another moment of play.
            weiterSpielen(lauf, 60);
            weiterSpielen(lauf, 3000, f.imFlug);
            if (!f.imFlug(cg)) continue;
            const std::string code = spielstand::spielCode(cg);
            msgsink::clear();
            ASSERT_TRUE(spielstand::spielSpeichern(cg, ordner.pfad, "flug", true));
            ASSERT_TRUE(spielstand::spielLaden(cg, ordner.pfad, "flug", code)) << meldungen();
            ASSERT_TRUE(central::nachLaden(cg));
            weiterSpielen(lauf, 300);
            EXPECT_EQ(meldungen(), "");
            msgsink::clear();
            ++geladen;
        }
        EXPECT_FALSE(lauf.fehlgeschlagen());
        EXPECT_EQ(geladen, 4);
    }
}

// The table's stacks of a real save of every game, damaged: a count beyond what a stack may hold,
// a negative count, a card of another deck, a card more often than the deck holds it and a card on
// no stack are each refused with the fault named and nothing played; the save undamaged loads.
TEST(Spielstaende, DamagedStacksOfEveryGameAreRefused) {
    struct Fall {
        int spiel;
        int handMax;   // cards a hand may hold in play, by the game's rules and its deck
        uint8_t t, f;  // a card the game's deck does not hold
        int kopien;    // how often the deck holds each card (the default options)
    };
    const Fall faelle[] = {
        {spiele::kMauMau, 32, 9, 1, 1},           // a hand may draw the whole 32-card deck
        {spiele::kSkat, 12, 9, 1, 1},             // ten cards and the Skat
        {spiele::kSchwimmen, 4, 9, 1, 1},         // three cards and one being swapped
        {spiele::kRomme, 110, 14, 4, 2},          // two sets of 52 cards and three Jokers
        {spiele::kCanasta, 108, 14, 3, 2},        // two sets of 52 cards and two Jokers
        {spiele::kDoppelkopf, 12, 1, 1, 2},       // Neun to Ass twice: no Sieben
        {spiele::kSchafkopf, 8, 9, 1, 1},         // 32 cards, eight a hand
        {spiele::kSchnapsen, 6, 3, 1, 1},         // Bube to Ass: no Neun; five and the trump card
        {spiele::kPoker, 2, 14, 1, 1},            // 52 cards, two a hand
        {spiele::kBlackJack, 22, 14, 1, 1},       // 21 cards of one, and the one that breaks it
        {spiele::kSechsundsechzig, 7, 2, 1, 1},   // Neun to Ass: no Acht; six and the trump card
        {spiele::kSiebzehnUndVier, 22, 9, 1, 1},  // 32 cards
        {spiele::kJass, 9, 9, 1, 1},              // Sechs to Ass: codes 9..12 are not Jass's
    };
    const size_t listen = offsetof(TCG, stapelListen);
    auto anzahl = [&](const std::string& spiel, int s) {
        int32_t n;
        std::memcpy(&n,
                    spiel.data() + listen + sizeof(TStapelListe) * s + offsetof(TStapelListe, anz) -
                        spielstand::kBildAnfang,
                    sizeof n);
        return n;
    };
    auto karteAt = [&](int s, int i) { return listen + sizeof(TStapelListe) * s + sizeof(karte) * (i - 1); };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "game " << f.spiel);
        const alle_spiele::Spiel s = spielVon(f.spiel);
        harness::Lauf lauf(einstellung(s, 4));
        Ordner ordner;
        const std::string code = mitteGespeichert(lauf, s, ordner);
        ASSERT_FALSE(code.empty());
        ASSERT_NE(cg.phase.nr, 1);  // not in a deal, which gives fewer cards
        const std::string gut = lesen(spielstand::spielDatei(ordner.pfad, "gut", code));
        schreiben(spielstand::dialogDatei(ordner.pfad, "kaputt", code),
                  lesen(spielstand::dialogDatei(ordner.pfad, "gut", code)));

        // A seat with two cards at least, and the stack other than it with the most cards.
        int sitz = 0, ziel = 0;
        for (int x = 1; x <= s.spieler && !sitz; ++x)
            if (anzahl(gut, x) >= 2) sitz = x;
        ASSERT_NE(sitz, 0);
        for (int x = 1; x <= 20; ++x)
            if (x != sitz && x != 14 && (!ziel || anzahl(gut, x) > anzahl(gut, ziel))) ziel = x;
        karte c;
        std::memcpy(&c, gut.data() + karteAt(sitz, 1) - spielstand::kBildAnfang, sizeof c);
        // The card once more in as many places of the other stack as the deck holds it.
        std::string doppelt = gut;
        for (int i = 1, n = 0; i < anzahl(gut, ziel) && n < f.kopien; ++i) {
            karte k;
            std::memcpy(&k, gut.data() + karteAt(ziel, i) - spielstand::kBildAnfang, sizeof k);
            if (k.t == c.t && k.f == c.f) continue;
            setzen(doppelt, karteAt(ziel, i), karte{c.t, c.f, k.nr});
            ++n;
        }
        const size_t anz = listen + sizeof(TStapelListe) * sitz + offsetof(TStapelListe, anz);
        // The other stack's top card on no stack.
        const size_t zielAnz = listen + sizeof(TStapelListe) * ziel + offsetof(TStapelListe, anz);
        karte oben;
        std::memcpy(&oben, gut.data() + karteAt(ziel, anzahl(gut, ziel)) - spielstand::kBildAnfang,
                    sizeof oben);
        std::string fehlt = gut;
        setzen(fehlt, zielAnz, int32_t{anzahl(gut, ziel) - 1});
        // One card more in the seat's hand: a copy of the other stack's first card on a new top slot.
        // A save at rest has no card on its way that the slot could wait for.
        karte erste;
        std::memcpy(&erste, gut.data() + karteAt(ziel, 1) - spielstand::kBildAnfang, sizeof erste);
        std::string mehr = gut;
        setzen(mehr, anz, int32_t{anzahl(gut, sitz) + 1});
        setzen(mehr, karteAt(sitz, anzahl(gut, sitz) + 1), karte{erste.t, erste.f, 0});
        std::string zuViele = gut, negativ = gut, fremd = gut;
        setzen(zuViele, anz, int32_t{f.handMax + 1});
        setzen(negativ, anz, int32_t{-1});
        setzen(fremd, karteAt(sitz, 1), karte{f.t, f.f, 0});
        const std::string st = "Stapel " + std::to_string(sitz);
        const std::string kc = "Karte " + std::to_string(c.t) + "/" + std::to_string(c.f) + " ";
        struct Schaden {
            const std::string& spiel;
            std::vector<std::string> erwartet;
            // and one of these, where the check may find the fault in either of two ways
            std::vector<std::string> einesVon = {};
        };
        const std::string mehrKarte = "Karte " + std::to_string(erste.t) + "/" + std::to_string(erste.f) + " ";
        const Schaden schaeden[] = {
            {zuViele, {"ist beschädigt (" + st + ": Kartenzahl " + std::to_string(f.handMax + 1) + ")"}},
            {negativ, {st + " hat -1 Karten."}},
            {fremd,
             {"ist beschädigt (" + st + ": Karte " + std::to_string(f.t) + "/" + std::to_string(f.f) + ")"}},
            {doppelt, {kc, "das Spiel hat sie " + std::to_string(f.kopien) + "-mal)"}},
            {fehlt,
             {"ist beschädigt (Karte " + std::to_string(oben.t) + "/" + std::to_string(oben.f) + " " +
              std::to_string(f.kopien - 1) + "-mal auf den Stapeln, das Spiel hat sie " +
              std::to_string(f.kopien) + "-mal)"}},
            // the hand over what it may hold, or the copy once too often
            {mehr,
             {"ist beschädigt (Stapel "},
             {st + " in Phase " + std::to_string(cg.phase.nr) + ": Kartenzahl " +
                  std::to_string(anzahl(gut, sitz) + 1),
              st + ": Kartenzahl " + std::to_string(anzahl(gut, sitz) + 1),
              mehrKarte + std::to_string(f.kopien + 1) + "-mal, das Spiel hat sie " + std::to_string(f.kopien) +
                  "-mal)"}},
        };
        weiterSpielen(lauf, 50);
        for (const Schaden& d : schaeden) {
            SCOPED_TRACE(d.erwartet.front());
            schreiben(spielstand::spielDatei(ordner.pfad, "kaputt", code), d.spiel);
            const std::vector<uint8_t> vorher(reinterpret_cast<const uint8_t*>(&cg),
                                              reinterpret_cast<const uint8_t*>(&cg) + sizeof(TCG));
            EXPECT_FALSE(spielstand::spielLaden(cg, ordner.pfad, "kaputt", code));
            ASSERT_EQ(msgsink::recorded().size(), 1u);
            const std::string meldung = text::toUtf8(msgsink::recorded().front());
            msgsink::clear();
            EXPECT_EQ(meldung.rfind("Fehler beim Laden des Spielstands: ", 0), 0u) << meldung;
            for (const std::string& e : d.erwartet) EXPECT_NE(meldung.find(e), std::string::npos) << meldung;
            if (!d.einesVon.empty()) {
                EXPECT_TRUE(std::any_of(d.einesVon.begin(), d.einesVon.end(),
                                        [&](const std::string& e) { return meldung.find(e) != std::string::npos; }))
                    << meldung;
            }
            EXPECT_EQ(std::memcmp(vorher.data(), &cg, sizeof(TCG)), 0);
            EXPECT_EQ(lesen(spielstand::spielDatei(ordner.pfad, "kaputt", code)), d.spiel);
        }
        EXPECT_TRUE(spielstand::spielLaden(cg, ordner.pfad, "gut", code)) << meldungen();
        EXPECT_TRUE(msgsink::recorded().empty()) << meldungen();
    }
}

// A Black Jack or 17 und 4 hand with one card more, a copy of a card another stack holds, in the
// play and at the round's result: no card is on its way then, so the copy is counted and refused.
TEST(Spielstaende, ACasinoHandWithACardAddedIsRefusedInPlayAndAtTheResult) {
    struct Fall {
        int spiel;
        uint8_t phase;    // 4: the play; 5: the score sheet of the settled round
        int32_t schritt;  // 1: a seat plays; 100: the round is settled
    };
    const Fall faelle[] = {
        {spiele::kBlackJack, 4, 1},
        {spiele::kBlackJack, 5, 100},
        {spiele::kSiebzehnUndVier, 4, 1},
        {spiele::kSiebzehnUndVier, 5, 100},
    };
    const size_t listen = offsetof(TCG, stapelListen);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "game " << f.spiel << ", step " << f.schritt);
        const alle_spiele::Spiel s = spielVon(f.spiel);
        harness::Lauf lauf(einstellung(s, 5));
        Ordner ordner;
        vorbereiten(s);
        ASSERT_TRUE(lauf.starten());
        weiterSpielen(lauf, 20000, [&](const TCG& g) {
            return g.phase.nr == f.phase && g.phase.schritt == f.schritt && ruhig(g) && g.stapelListen[1].anz >= 2;
        });
        ASSERT_TRUE(cg.phase.nr == f.phase && cg.phase.schritt == f.schritt && ruhig(cg)) << meldungen();
        const std::string code = spielstand::spielCode(cg);
        const std::string gut = gutGespeichert(ordner, code);
        // a card of the first other stack that holds one
        int quelle = 2;
        while (quelle <= 20 && (quelle == 14 || cg.stapelListen[quelle].anz == 0)) ++quelle;
        ASSERT_LE(quelle, 20);
        const karte k = cg.stapelListen[quelle].k[0];
        const int32_t n = cg.stapelListen[1].anz;
        std::string kaputt = gut;
        setzen(kaputt, listen + offsetof(TStapelListe, anz) + sizeof(TStapelListe), int32_t{n + 1});
        setzen(kaputt, listen + sizeof(TStapelListe) + sizeof(karte) * n, karte{k.t, k.f, 0});
        schreiben(spielstand::spielDatei(ordner.pfad, "kaputt", code), kaputt);
        const std::vector<uint8_t> vorher(reinterpret_cast<const uint8_t*>(&cg),
                                          reinterpret_cast<const uint8_t*>(&cg) + sizeof(TCG));
        EXPECT_FALSE(spielstand::spielLaden(cg, ordner.pfad, "kaputt", code));
        const std::string erwartet = "ist beschädigt (Stapel " + std::to_string(quelle) + ": Karte " +
                                     std::to_string(k.t) + "/" + std::to_string(k.f) +
                                     " 2-mal, das Spiel hat sie 1-mal)";
        const std::string meldung = meldungenLeeren();
        EXPECT_NE(meldung.find(erwartet), std::string::npos) << meldung;
        EXPECT_EQ(std::memcmp(vorher.data(), &cg, sizeof(TCG)), 0);
        EXPECT_EQ(lesen(spielstand::spielDatei(ordner.pfad, "kaputt", code)), kaputt);
        EXPECT_TRUE(spielstand::spielLaden(cg, ordner.pfad, "gut", code)) << meldungen();
    }
}

// The deck a game's check holds each card to is the deck it deals: at its start, before the deal,
// the table holds every card of it exactly as often as the check says, as many cards as its rules
// count.
TEST(Spielstaende, EveryGamesCheckedDeckIsTheDeckItDeals) {
    struct Fall {
        int spiel;
        int karten;  // the deck by the game's rules, with the default options
    };
    const Fall faelle[] = {
        {spiele::kMauMau, 32},
        {spiele::kSkat, 32},
        {spiele::kSchwimmen, 32},
        {spiele::kRomme, 2 * 55},    // two sets of 52 and three Jokers
        {spiele::kCanasta, 2 * 54},  // two sets of 52 and two Jokers
        {spiele::kDoppelkopf, 48},   // Neun to Ass twice
        {spiele::kSchafkopf, 32},
        {spiele::kSchnapsen, 20},
        {spiele::kPoker, 52},
        {spiele::kBlackJack, 52},
        {spiele::kSechsundsechzig, 24},
        {spiele::kSiebzehnUndVier, 32},
        {spiele::kJass, 36},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "game " << f.spiel);
        const alle_spiele::Spiel s = spielVon(f.spiel);
        harness::Lauf lauf(einstellung(s, 2));
        vorbereiten(s);
        ASSERT_TRUE(lauf.starten());
        tischdienste::packen();
        const blockpruefung::Tisch* t = spiele::eintrag(f.spiel)->block->rahmen.tisch;
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(blockpruefung::deckGroesse(cg, *t), f.karten);
        int liegt[16][5] = {};
        for (int x = 1; x <= 20; ++x)
            for (int i = 1; i <= cg.stapelListen[x].anz; ++i) {
                const karte& k = cg.stapelListen[x].k[i - 1];
                ASSERT_LT(k.t, 16);
                ASSERT_LE(k.f, 4);
                ++liegt[k.t][k.f];
            }
        for (uint8_t w = 0; w < 16; ++w)
            for (uint8_t fa = 1; fa <= 4; ++fa) {
                EXPECT_EQ(liegt[w][fa], t->deck(cg, karte{w, fa, 0})) << int(w) << "/" << int(fa);
            }
    }
}

// The records the program wrote before its fixes, in a match that was just started after one of
// more seats and in a loaded match that went on with the rule page's seats: each save is refused
// whole, with the load's reason, and an older save of the name is kept byte for byte.
TEST(Spielstaende, ASaveItsOwnLoadWouldRefuseIsNotWrittenAndAnOlderOneStays) {
    struct Fall {
        int spiel, spieler;
        void (*verderben)();  // the state of the faulty version
        const char* grund;    // the load's words
    };
    const Fall faelle[] = {
        // A 2-seat match started after a 4-seat one kept its first seat after the big blind.
        {spiele::kPoker, 2, [] { cg.poker.ersterNachBB = 4; }, "ist beschädigt (erster Spieler 4)."},
        // A 4-seat match went on with the page's 2 seats, the dealer among them: seats 3 and 4
        // still hold their money.
        {spiele::kSiebzehnUndVier, 4,
         [] {
             cg.ablauf.anzSpieler = 2;
             cg.blackjack.dealer = 2;
         },
         "der Spielstand von 17 und 4 ist beschädigt (Chips Platz 3: Geld"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "game " << f.spiel);
        const alle_spiele::Spiel s{f.spiel, f.spieler};
        harness::Lauf lauf(einstellung(s, 7));
        vorbereiten(s);
        Ordner ordner;
        ASSERT_TRUE(lauf.starten());
        if (f.spiel != spiele::kPoker) {
            ASSERT_GE(lauf.bis([](const TCG& g) { return g.antwort.offen == 2; }), 0);
        }
        ASSERT_GE(lauf.bis(ruhig), 0);
        const std::string code = spielstand::spielCode(cg);
        // A file's bytes, empty while there is none.
        const auto inhalt = [](const fs::path& p) { return fs::exists(p) ? lesen(p) : std::string(); };
        for (const bool aelter : {false, true}) {
            SCOPED_TRACE(aelter ? "over an older save" : "under a new name");
            const std::string name = aelter ? "alt" : "neu";
            if (aelter) {
                ASSERT_TRUE(spielstand::spielSpeichern(cg, ordner.pfad, name, true));
            }
            const std::string spielVorher = inhalt(spielstand::spielDatei(ordner.pfad, name, code));
            const std::string dialogVorher = inhalt(spielstand::dialogDatei(ordner.pfad, name, code));
            const auto gesund = std::make_unique<TCG>(cg);
            f.verderben();
            msgsink::clear();
            EXPECT_FALSE(spielstand::spielSpeichern(cg, ordner.pfad, name, false));
            const std::string m = meldungenLeeren();
            EXPECT_EQ(
                m.rfind("Fehler beim Speichern: dieser Moment des Spiels kann nicht gespeichert werden", 0),
                0u)
                << m;
            EXPECT_NE(m.find(f.grund), std::string::npos) << m;
            EXPECT_EQ(m.find("wurde gespeichert"), std::string::npos) << m;
            EXPECT_EQ(m.find("bleibt erhalten") != std::string::npos, aelter) << m;
            EXPECT_EQ(inhalt(spielstand::spielDatei(ordner.pfad, name, code)), spielVorher);
            EXPECT_EQ(inhalt(spielstand::dialogDatei(ordner.pfad, name, code)), dialogVorher);
            EXPECT_EQ(fs::exists(spielstand::spielDatei(ordner.pfad, name, code)), aelter);
            cg = *gesund;
        }
        // The sound state is saved and loads.
        EXPECT_TRUE(spielstand::spielSpeichern(cg, ordner.pfad, "neu", true)) << meldungenLeeren();
        EXPECT_TRUE(spielstand::spielLaden(cg, ordner.pfad, "neu", code)) << meldungenLeeren();
    }
}

// An earlier version saved a 2-seat poker match at its start with the positions of the 4-seat
// match before it. With the markers still at the bank those positions are read only to find the
// first small blind, where a seat beyond the table counts as none: the save loads with them as
// none and plays the hand the same save made now plays. The same values at any other moment, or
// a seat no table has, are damage and are refused.
TEST(Spielstaende, APokerMatchSavedAtItsStartWithTheLastTablesPositionsLoadsAndPlaysOn) {
    const size_t p = offsetof(TCG, poker);
    const alle_spiele::Spiel s{spiele::kPoker, 2};
    harness::Lauf lauf(einstellung(s, 7));
    vorbereiten(s);
    Ordner ordner;
    ASSERT_TRUE(lauf.starten());
    ASSERT_EQ(pokerchips::seat(pokerchips::kBank).stacks[pokerchips::kMarke].count, 3);
    ASSERT_TRUE(spielstand::spielSpeichern(cg, ordner.pfad, "anfang", true));
    const std::string code = spielstand::spielCode(cg);
    std::string spiel = lesen(spielstand::spielDatei(ordner.pfad, "anfang", code));
    const std::string dialog = lesen(spielstand::dialogDatei(ordner.pfad, "anfang", code));
    const auto paar = [&](const std::string& name, const std::string& bytes) {
        schreiben(spielstand::spielDatei(ordner.pfad, name, code), bytes);
        schreiben(spielstand::dialogDatei(ordner.pfad, name, code), dialog);
    };
    std::string alt = spiel;
    setzen<int32_t>(alt, p + offsetof(TPoker, ersterNachBB), 4);
    setzen<int32_t>(alt, p + offsetof(TPoker, sbSitz), 3);
    setzen<int32_t>(alt, p + offsetof(TPoker, bbSitz), 4);
    setzen<int32_t>(alt, p + offsetof(TPoker, dealer), 2);
    paar("alt", alt);

    // The blinds of the first hand, from the save as the present version writes it and from the
    // earlier version's.
    const auto ersteBlinds = [&](const std::string& name, int erwartetDealer) {
        SCOPED_TRACE(name);
        msgsink::clear();
        ASSERT_TRUE(spielstand::spielLaden(cg, ordner.pfad, name, code)) << meldungenLeeren();
        ASSERT_TRUE(central::nachLaden(cg));
        EXPECT_EQ(cg.poker.ersterNachBB, 0);
        EXPECT_EQ(cg.poker.sbSitz, 0);
        EXPECT_EQ(cg.poker.bbSitz, 0);
        EXPECT_EQ(cg.poker.dealer, erwartetDealer);
        ASSERT_GE(lauf.bis([](const TCG& g) {
            return g.poker.sitz.at(1).smallBlind || g.poker.sitz.at(2).smallBlind;
        }),
                  0);
        // Two seats: the small blind is the seat after the last, seat 1; seat 2 posts the big
        // blind and, heads-up, deals.
        EXPECT_EQ(cg.poker.sbSitz, 1);
        EXPECT_EQ(cg.poker.dealer, 2);
        EXPECT_EQ(cg.poker.bbSitz, 2);
        EXPECT_EQ(cg.poker.ersterNachBB, 1);
        const std::string jetzt = spielstand::spielCode(cg);  // the poker form's, after a load
        EXPECT_TRUE(spielstand::spielSpeichern(cg, ordner.pfad, "weiter", true)) << meldungenLeeren();
        EXPECT_TRUE(spielstand::spielLaden(cg, ordner.pfad, "weiter", jetzt)) << meldungenLeeren();
    };
    ersteBlinds("anfang", 0);
    ersteBlinds("alt", 2);

    // Damage: a seat beyond every table, or the last table's seat once a hand was played.
    std::string ausserhalb = spiel;
    setzen<int32_t>(ausserhalb, p + offsetof(TPoker, ersterNachBB), 7);
    paar("ausserhalb", ausserhalb);
    std::string gespielt = alt;
    setzen<int32_t>(gespielt, offsetof(TCG, spielliste) + offsetof(TSpielliste, runden), 1);
    paar("gespielt", gespielt);
    for (const char* name : {"ausserhalb", "gespielt"}) {
        SCOPED_TRACE(name);
        msgsink::clear();
        EXPECT_FALSE(spielstand::spielLaden(cg, ordner.pfad, name, code));
        const std::string m = meldungenLeeren();
        EXPECT_NE(m.find(std::string("(erster Spieler ") + (name[0] == 'a' ? "7" : "4") + ")"),
                  std::string::npos)
            << m;
    }
}
