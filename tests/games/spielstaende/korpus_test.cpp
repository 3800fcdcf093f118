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
    };
    KorpusOrdner o;
    // The saves the stack faults were found in: the human holds two cards, the talon the deck.
    auto gespeichert = [&](int spiel, int stand, int s) {
        int32_t n;
        std::memcpy(&n,
                    se::stand(index(spiel), stand, o.pfad).spiel.data() + anzahl(s) - spielstand::kBildAnfang,
                    sizeof n);
        return n;
    };
    EXPECT_EQ(gespeichert(spiele::kBlackJack, 5, 1), 2);
    EXPECT_EQ(gespeichert(spiele::kSiebzehnUndVier, 0, 1), 2);
    EXPECT_EQ(gespeichert(spiele::kJass, 1, 11), 36);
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
