// The seeds of the saved-games fuzz target and the damaged saves it found. The seeds load a save
// of every game in every phase it goes through; each damaged save is refused with its fault named.
// With KS_KORPUS_SCHREIBEN=1 in the environment the test writes the files it expects into
// tests/fuzz/corpus/spielstaende (the way the corpus is made); without it, it checks them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/blockpruefung.h"
#include "fuzz/spielstaende_eingabe.h"
#include "games/skat_jass_schnapsen/skat_bewertung.h"
#include "platform/msgsink.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;
namespace se = spielstaende_eingabe;

const fs::path kKorpus = fs::path(KS_SOURCE_DIR) / "tests/fuzz/corpus/spielstaende";

// A save folder of this process (ctest runs test programs side by side).
struct KorpusOrdner {
    fs::path pfad = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                    ("korpus_test_" + std::to_string(getpid()));
    KorpusOrdner() {
        fs::create_directories(pfad);
        skat_1::datenOrdner = KS_SOURCE_DIR "/tools/skat/";
    }
    ~KorpusOrdner() {
        std::error_code ec;
        fs::remove_all(pfad, ec);
        spielstand::anbindung = spielstand::Anbindung{};
    }
};

int index(int id) {
    for (int i = 0; i < se::kSpiele; ++i)
        if (alle_spiele::kSpiele[i].id == id) return i;
    return -1;
}

// The committed file holds `inhalt`; written instead when the corpus is being made.
void datei(const std::string& name, const std::string& inhalt) {
    const fs::path p = kKorpus / name;
    if (std::getenv("KS_KORPUS_SCHREIBEN")) {
        ASSERT_TRUE(fileio::writeAll(p, reinterpret_cast<const uint8_t*>(inhalt.data()), inhalt.size())) << p;
        return;
    }
    std::string da;
    ASSERT_TRUE(fileio::readAll(p, da)) << p << " is missing: make the corpus with KS_KORPUS_SCHREIBEN=1";
    EXPECT_EQ(da, inhalt) << p;
}

// Loads the input as the fuzz target does, over a running game of its kind: the message of the
// refusal, or empty when the save was taken.
std::string laden(const std::string& eingabe, const KorpusOrdner& o) {
    const auto* data = reinterpret_cast<const uint8_t*>(eingabe.data());
    const int i = (data[0] >> 1) % se::kSpiele;
    const se::Stand& st = se::stand(i, (data[0] >> 1) / se::kSpiele, o.pfad);
    std::string spiel = st.spiel;
    se::patchen(spiel, alle_spiele::kSpiele[i].id, data + 1, eingabe.size() - 1);
    EXPECT_TRUE(fileio::writeAll(spielstand::spielDatei(o.pfad, "Fuzz", st.code),
                                 reinterpret_cast<const uint8_t*>(spiel.data()), spiel.size()));
    EXPECT_TRUE(fileio::writeAll(spielstand::dialogDatei(o.pfad, "Fuzz", st.code),
                                 reinterpret_cast<const uint8_t*>(st.dialog.data()), st.dialog.size()));
    auto lauf = se::starten(alle_spiele::kSpiele[i]);
    lauf->frames(20);
    msgsink::clear();
    const bool geladen = spielstand::spielLaden(cg, o.pfad, "Fuzz", st.code);
    std::string meldung = msgsink::recorded().empty() ? "" : msgsink::recorded().front();
    msgsink::clear();
    if (geladen) {
        EXPECT_TRUE(central::nachLaden(cg));
    }
    return geladen ? "" : meldung;
}

template <class T>
std::string setzen(int id, size_t offset, T wert) {
    return se::patch(id, offset, &wert, sizeof wert);
}

}  // namespace

// One seed per game and phase: the save our writer made at the first frame of each phase loads.
TEST(SpielstaendeKorpus, EveryGameInEveryPhaseIsASeedThatLoads) {
    KorpusOrdner o;
    for (int i = 0; i < se::kSpiele; ++i) {
        const alle_spiele::Spiel& s = alle_spiele::kSpiele[i];
        SCOPED_TRACE(testing::Message() << "game " << s.id);
        const std::vector<se::Stand>& st = se::staende(i, o.pfad);
        ASSERT_GE(st.size(), 4u);  // the start, the deal, play and the booked round at least
        std::set<int> phasen;
        for (size_t v = 0; v < st.size(); ++v) {
            const int phase =
                static_cast<uint8_t>(st[v].spiel[offsetof(TCG, phase) - spielstand::kBildAnfang]);
            if (v >= 1) {
                EXPECT_TRUE(phasen.insert(phase).second) << "phase " << phase << " twice";
            }
            const std::string eingabe(1, static_cast<char>(se::kopf(i, static_cast<int>(v), true)));
            // The save made in the middle of play keeps the name of the game's first seed.
            const std::string name = st[v].code + (v == 0 ? "" : "_phase" + std::to_string(phase));
            datei(name, eingabe);
            EXPECT_EQ(laden(eingabe, o), "") << name;
        }
    }
}

// The damaged saves the fuzz target found, each loaded over a running game: refused with its fault
// named.
TEST(SpielstaendeKorpus, TheDamagedSavesFoundAreRefusedWithTheirFaultNamed) {
    const size_t phase = offsetof(TCG, phase);
    const size_t schwimmen = offsetof(TCG, schwimmen), jass = offsetof(TCG, jass),
                 poker = offsetof(TCG, poker);
    auto weisLeer = [&] {
        std::string p;
        for (int s = 1; s <= 4; ++s)
            p += setzen(spiele::kJass, jass + offsetof(TJass, angesagterWeis) + 4 * (s - 1), int32_t{0});
        return p;
    };
    struct Fall {
        const char* datei;
        int spiel;
        std::string patches;
        const char* erwartet;
        int stand = 0;  // which of our writer's saves of the game is patched
    };
    const size_t listen = offsetof(TCG, stapelListen);
    auto anzahl = [&](int s) { return listen + sizeof(TStapelListe) * s + offsetof(TStapelListe, anz); };
    // The chip record follows the image where the high-score block lies in the record: chip seat
    // s's count of type t (0..4 the values 1, 5, 10, 25, 100; 6 the markers) and its first marker.
    const size_t chipSatz = offsetof(TCG, highscore);
    auto chips = [&](int s, int t) {
        return chipSatz + sizeof(ChipSaveSitz) * (s - 1) + sizeof(int16_t) * t;
    };
    auto marke = [&](int s) {
        return chipSatz + sizeof(ChipSaveSitz) * (s - 1) + offsetof(ChipSaveSitz, marke1);
    };
    const size_t pokerSitz = poker + offsetof(TPoker, sitz);
    const Fall faelle[] = {
        // A deal that goes on at a negative step took its seat from before the seat list.
        {"swi_schritt_negativ", spiele::kSchwimmen,
         setzen(spiele::kSchwimmen, phase + offsetof(TPhase, nr), uint8_t{1}) +
             setzen(spiele::kSchwimmen, phase + offsetof(TPhase, schritt), int32_t{-1}),
         "Schwimmen ist beschädigt (Schritt -1 in Phase 1)"},
        {"swi_schieben", spiele::kSchwimmen,
         setzen(spiele::kSchwimmen, schwimmen + offsetof(TSchwimmen, schiebenInFolge), int32_t{-7}),
         "(Schieben in Folge -7)"},
        // The table was laid out around a dealer beyond the seats.
        {"rom_geber", spiele::kRomme, setzen(spiele::kRomme, offsetof(TCG, geber), int32_t{5}), "(Geber 5)"},
        // A tie of Weis with nobody who announced one hands the turn to seat 0.
        {"jas_weis_ohne_ansage", spiele::kJass,
         weisLeer() + setzen(spiele::kJass, jass + offsetof(TJass, weisGleichAnzahl), int32_t{2}),
         "(gleiche Weis 2)"},
        {"jas_weis_zu_viele", spiele::kJass,
         setzen(spiele::kJass, jass + offsetof(TJass, weisGleichAnzahl), int32_t{1000}),
         "(gleiche Weis 1000)"},
        // One more raise and the count overflows.
        {"pok_erhoehungen", spiele::kPoker,
         setzen(spiele::kPoker, poker + offsetof(TPoker, erhoehungenRunde), int32_t{INT32_MAX}),
         "(Erhöhungen 2147483647)"},
        // The human's hand of two cards counted as 127: the hand's value compared the empty places
        // behind its cards at every step.
        {"bjk_hand_127", spiele::kBlackJack, setzen(spiele::kBlackJack, anzahl(1), int32_t{127}),
         "Black Jack ist beschädigt (Stapel 1: Kartenzahl 127)", 5},
        {"174_hand_127", spiele::kSiebzehnUndVier, setzen(spiele::kSiebzehnUndVier, anzahl(1), int32_t{127}),
         "17 und 4 ist beschädigt (Stapel 1: Kartenzahl 127)", 0},
        // A talon card without a suit: dealt, it sent the computer's trick search to suit -1.
        {"jas_karte_ohne_farbe", spiele::kJass,
         setzen(spiele::kJass, listen + sizeof(TStapelListe) * 11, uint8_t{6}) +
             setzen(spiele::kJass, listen + sizeof(TStapelListe) * 11 + 1, uint8_t{0}),
         "Jass ist beschädigt (Stapel 11: Karte 6/0)", 1},
        // The chips against the game. 17 und 4 in the middle of a round: seat 4 has set its one
        // chip, which the damage takes from the area before it (chip seat 12); at the settlement
        // the game asked that empty area for it.
        {"174_einsatz_ohne_chips", spiele::kSiebzehnUndVier,
         setzen(spiele::kSiebzehnUndVier, chips(12, 0), int16_t{0}),
         "17 und 4 ist beschädigt (Spieler 4: Einsatz 1, Chips im Einsatzfeld 0)", 0},
        // Black Jack while the dealer (seat 3) plays: the four seats' 400 start money lie at the
        // seats and in two areas; seat 1 holds 13 chips of 1, the dealer's marker lies before it.
        {"bjk_stapel_voll", spiele::kBlackJack, setzen(spiele::kBlackJack, chips(1, 0), int16_t{170}),
         "Black Jack ist beschädigt (Chips Platz 1 Wert 1: Anzahl 170)", 0},
        {"bjk_stapel_negativ", spiele::kBlackJack, setzen(spiele::kBlackJack, chips(1, 1), int16_t{-1}),
         "(Chips Platz 1 Wert 5: Anzahl -1)", 0},
        {"bjk_marke_code", spiele::kBlackJack, setzen(spiele::kBlackJack, marke(11), int8_t{7}),
         "(Chips Platz 11: Marke 7)", 0},
        {"bjk_zwei_marken", spiele::kBlackJack, setzen(spiele::kBlackJack, chips(7, 6), int16_t{1}),
         "(Marken 2 statt 1)", 0},
        {"bjk_fremder_platz", spiele::kBlackJack, setzen(spiele::kBlackJack, chips(13, 0), int16_t{1}),
         "(Chips Platz 13: Geld 1)", 0},
        {"bjk_geld", spiele::kBlackJack, setzen(spiele::kBlackJack, chips(1, 0), int16_t{14}),
         "(Geld am Tisch 401 statt 400)", 0},
        // Poker at the first frame of a deal (4 seats of 200, blinds 1 and 2 to come): a big blind
        // beyond the 800 at the table is the bet every seat would be asked to meet.
        {"pok_big_blind", spiele::kPoker,
         setzen(spiele::kPoker, poker + offsetof(TPoker, bigBlind), int32_t{40962}),
         "Texas Hold`em Poker ist beschädigt (Big Blind 40962)", 3},
        // The first betting round: seat 1 has set the small blind 1, seat 2 the big blind 2, the pot
        // holds their 3.
        {"pok_gesetzt", spiele::kPoker,
         setzen(spiele::kPoker, pokerSitz + offsetof(TPokerSitz, gesetzt), int32_t{3}),
         "(Spieler 1: gesetzt 3 bei Einsatz 2)", 4},
        {"pok_pot", spiele::kPoker, setzen(spiele::kPoker, poker + offsetof(TPoker, pot), int32_t{4}),
         "(Pot 4, Chips im Pot 3)", 4},
        {"pok_geld", spiele::kPoker, setzen(spiele::kPoker, chips(3, 0), int16_t{16}),
         "(Geld am Tisch 801 statt 800)", 4},
        // A computer's hand with an empty place where no card flies (Rommé at the human's question):
        // its meld search met a card of no value.
        {"rom_leere_stelle", spiele::kRomme,
         setzen(spiele::kRomme, listen + sizeof(TStapelListe) * 2, uint8_t{0}) +
             setzen(spiele::kRomme, listen + sizeof(TStapelListe) * 2 + 1, uint8_t{0}),
         "Rommé ist beschädigt (Stapel 2: Karte 0/0)", 0},
    };
    KorpusOrdner o;
    // The saves the stack faults were found in: the human holds two cards, the talon the deck.
    // The int32 at `offset` of the central record in one of our writer's saves of a game.
    auto feld = [&](int spiel, int stand, size_t offset) {
        int32_t n;
        std::memcpy(&n,
                    se::stand(index(spiel), stand, o.pfad).spiel.data() + offset - spielstand::kBildAnfang,
                    sizeof n);
        return n;
    };
    EXPECT_EQ(feld(spiele::kBlackJack, 5, anzahl(1)), 2);
    EXPECT_EQ(feld(spiele::kSiebzehnUndVier, 0, anzahl(1)), 2);
    EXPECT_EQ(feld(spiele::kJass, 1, anzahl(11)), 36);
    // The saves the chip and hand faults were made in, as the comments above describe them.
    const size_t bjSitz = offsetof(TCG, blackjack) + offsetof(TBlackjack, sitz);
    EXPECT_EQ(feld(spiele::kSiebzehnUndVier, 0,
                   bjSitz + 3 * sizeof(TBlackjackSitz) + offsetof(TBlackjackSitz, einsatz)),
              1);
    EXPECT_EQ(feld(spiele::kBlackJack, 0, offsetof(TCG, blackjack) + offsetof(TBlackjack, dealer)), 3);
    EXPECT_EQ(feld(spiele::kPoker, 3, phase) & 0xff, 1);
    EXPECT_EQ(feld(spiele::kPoker, 4, poker + offsetof(TPoker, einsatz)), 2);
    EXPECT_EQ(feld(spiele::kRomme, 0, offsetof(TCG, bewegungWarten)) & 0xff, 0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const std::string eingabe =
            std::string(1, static_cast<char>(se::kopf(index(f.spiel), f.stand, true))) + f.patches;
        datei(f.datei, eingabe);
        const std::string meldung = laden(eingabe, o);
        EXPECT_EQ(meldung.rfind(text::w("Fehler beim Laden des Spielstands: "), 0), 0u)
            << text::toUtf8(meldung);
        EXPECT_NE(meldung.find(text::w(f.erwartet)), std::string::npos) << text::toUtf8(meldung);
    }
}
