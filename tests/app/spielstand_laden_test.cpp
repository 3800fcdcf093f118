// A saved game loaded into the program through the load dialog, whatever wrote it: a record
// written without the program's table (a test run of the headless harness) names no seats, may
// let a computer play seat 1 and holds an empty table panel, and the program still lays out every
// seat, the human at seat 1, and keeps its panel.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/dialoge.h"
#include "app/glapp.h"
#include "app/klick.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/envparam.h"
#include "core/spiele.h"
#include "core/spielstand.h"
#include "platform/fileio.h"
#include "platform/msgsink.h"
#include "platform/text.h"
#include "programm_fixture.h"

namespace fs = std::filesystem;

namespace {

using Laden = ProgrammOhneBild;

TEST_F(Laden, ASaveWithoutTheProgramsTableSeatsEveryPlayerAndKeepsThePanel) {
    const dialoge::Ids& d = dialoge::ids();
    const int p = central::ids.ipanel;
    const int elemente = app->dlg(p).ElementCount;
    ASSERT_GT(elemente, 30);
    fs::create_directories(dir / "save");
    for (int id : {spiele::kMauMau, spiele::kRomme}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(central::neuesSpiel(cg, id, 0));
        const int n = cg.ablauf.anzSpieler;
        ASSERT_GE(n, 2);
        // the harness's writer: no names drawn, no panel but an empty record
        for (int s = 1; s <= 6; ++s) cg.spieler.at(s).name = "";
        cg.stapelListen[1].computer = 1;
        auto leer = std::make_unique<pvl::TPVLDialog>();
        std::memset(static_cast<void*>(leer.get()), 0, sizeof(pvl::TPVLDialog));
        const auto echt = spielstand::anbindung.ipanel;
        spielstand::anbindung.ipanel = [&leer] { return leer.get(); };
        ASSERT_TRUE(spielstand::spielSpeichern(cg, dir / "save", "harness", true));
        spielstand::anbindung.ipanel = echt;
        for (int s = 1; s <= 6; ++s) envParam.namen[s] = "";

        dialoge::showladen(*app);
        ASSERT_EQ(app->GetLine(d.laden, d.ladenListe, 1), "harness");
        app->SetSelIndex(d.laden, d.ladenListe, 1);
        dialoge::klick(*app, d.laden, d.ladenOk);
        ASSERT_EQ(glapp::spielAktiv, 1) << "the load was refused";

        for (int s = 2; s <= n; ++s) {
            EXPECT_FALSE(cg.spieler.at(s).name.str().empty()) << "seat " << s;
            EXPECT_FALSE(envParam.namen[s].str().empty()) << "seat " << s << " has no name plate";
        }
        EXPECT_EQ(envParam.namen[1].str(), central::dienste.menschName(cg.spielIdMenue));
        EXPECT_EQ(+cg.stapelListen[1].computer, 0) << "the human's seat is played by the program";
        // the live panel keeps every element, its marker row shown as at a new game
        EXPECT_EQ(app->dlg(p).ElementCount, elemente);
        for (int s = 1; s <= n; ++s) EXPECT_TRUE(app->validElement(p, central::ids.zugMarke[s])) << s;
        for (int i = 1; i <= 25; ++i) EXPECT_TRUE(app->isVisible(p, central::ids.tab[i])) << "marker " << i;
        glapp::spielAktiv = 0;
        fs::remove(dir / "save" / ("harness." + spielstand::spielCode(cg)));
        fs::remove(dir / "save" / ("harness._" + spielstand::spielCode(cg)));
    }
}

// Damaged saves picked in the load dialog: each is refused with its fault in the message, and the
// running game goes on as it was.
TEST_F(Laden, ADamagedSavePickedInTheLoadDialogIsRefusedWithItsFaultAndTheGameStays) {
    const dialoge::Ids& d = dialoge::ids();
    fs::create_directories(dir / "save");
    struct Fall {
        int spiel;
        int phase;  // the phase the save is put in, -1: as saved
        size_t offset;
        int32_t wert;
        const char* erwartet;
    };
    const size_t schritt = offsetof(TCG, phase) + offsetof(TPhase, schritt);
    const Fall faelle[] = {
        // the deal at a step before its first seat
        {spiele::kSchwimmen, 1, schritt, -1, "Schwimmen ist beschädigt (Schritt -1 in Phase 1)"},
        {spiele::kSchwimmen, -1, offsetof(TCG, schwimmen) + offsetof(TSchwimmen, schiebenInFolge), 40,
         "(Schieben in Folge 40)"},
        {spiele::kRomme, -1, offsetof(TCG, geber), 6, "Rommé ist beschädigt (Geber 6)"},
        {spiele::kJass, -1, offsetof(TCG, jass) + offsetof(TJass, weisGleichAnzahl), 3, "(gleiche Weis 3)"},
        // the chip record after the image: the bank's stack of 1-chips beyond a stack's 169 slots
        {spiele::kBlackJack, -1, offsetof(TCG, highscore) + sizeof(ChipSaveSitz) * 6, 170,
         "Black Jack ist beschädigt (Chips Platz 7 Wert 1: Anzahl 170)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        ASSERT_TRUE(central::neuesSpiel(cg, f.spiel, 0));
        const std::string code = spielstand::spielCode(cg);
        ASSERT_TRUE(spielstand::spielSpeichern(cg, dir / "save", "kaputt", true));
        std::string spiel;
        ASSERT_TRUE(fileio::readAll(spielstand::spielDatei(dir / "save", "kaputt", code), spiel));
        std::memcpy(spiel.data() + f.offset - spielstand::kBildAnfang, &f.wert, sizeof f.wert);
        if (f.phase >= 0) spiel[offsetof(TCG, phase) - spielstand::kBildAnfang] = static_cast<char>(f.phase);
        ASSERT_TRUE(fileio::writeAll(spielstand::spielDatei(dir / "save", "kaputt", code),
                                     reinterpret_cast<const uint8_t*>(spiel.data()), spiel.size()));
        glapp::spielAktiv = 0;
        auto vorher = std::make_unique<TCG>();
        std::memcpy(static_cast<void*>(vorher.get()), &cg, sizeof(TCG));

        msgsink::Capture meldungen;
        dialoge::showladen(*app);
        ASSERT_EQ(app->GetLine(d.laden, d.ladenListe, 1), "kaputt");
        app->SetSelIndex(d.laden, d.ladenListe, 1);
        dialoge::klick(*app, d.laden, d.ladenOk);
        EXPECT_EQ(glapp::spielAktiv, 0) << "the damaged save was loaded";
        EXPECT_TRUE(meldungen.contains(text::w(f.erwartet)))
            << (meldungen.texts().empty() ? "no message" : text::toUtf8(meldungen.texts().front()));
        // the message names the save and tells the player what to do
        EXPECT_TRUE(meldungen.contains("save/kaputt." + code +
                                       text::w(" bleibt unverändert und wurde nicht geladen. "
                                               "Wähle einen anderen Spielstand")));
        EXPECT_EQ(std::memcmp(vorher.get(), &cg, sizeof(TCG)), 0) << "the running game was changed";
        fs::remove(spielstand::spielDatei(dir / "save", "kaputt", code));
        fs::remove(spielstand::dialogDatei(dir / "save", "kaputt", code));
    }
}

}  // namespace
