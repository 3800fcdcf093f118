// The check before any window opens: a program folder whose data or library pictures are
// missing is named, with the way to make them again, and the program folder is found beside a
// data folder that lacks the pictures.
#include "app/startpruefung.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fileio.h"

namespace fs = std::filesystem;

namespace {

class Startpruefung : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ks_startpruefung_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // A copy of the pictures the build drew, for the folders that should hold them.
    bool bilderKopieren(const fs::path& ziel) {
        const fs::path gemacht = fs::path(KS_SOURCE_DIR) / "data" / "pavlune";
        std::error_code ec;
        if (!fs::exists(gemacht / "font.bmp", ec)) return false;
        fs::create_directories(ziel);
        fs::copy(gemacht, ziel, fs::copy_options::recursive, ec);
        return !ec;
    }
    fs::path dir;
};

TEST_F(Startpruefung, NamesWhatIsMissingOfTheDataAndHowItIsMade) {
    const fs::path daten = dir / "data", bilder = daten / "pavlune";
    const std::string neu = "Bitte ./run.sh aufrufen oder das Programm bauen.";
    const std::string zeichnet = "). Der Build zeichnet die Bilder der Oberfläche hinein: " + neu;
    const std::string ohneData =
        "Der Ordner data fehlt (" + daten.string() + "). Der Build legt ihn an: " + neu;
    const std::string ohnePavlune = "Der Ordner data/pavlune fehlt (" + bilder.string() + zeichnet;
    const std::string leer = "Der Ordner data/pavlune ist leer (" + bilder.string() + zeichnet;
    const auto fehlen = [&](const std::string& namen) {
        return "Im Ordner " + bilder.string() + " fehlen Bilder der Oberfläche: " + namen +
               ". Der Build zeichnet sie: " + neu;
    };
    struct Case {
        const char* was;
        bool data, pavlune, bilder;
        std::vector<const char*> weg;        // removed from the copied pictures
        std::vector<const char*> sonstiges;  // written into data/pavlune
        std::string meldung;
    };
    const Case cases[] = {
        {"kein data", false, false, false, {}, {}, ohneData},
        {"kein pavlune", true, false, false, {}, {}, ohnePavlune},
        {"pavlune leer", true, true, false, {}, {}, leer},
        // the build's stamp and the library's settings file are no pictures
        {"nur Stempel und Einstellungen", true, true, false, {}, {".gui_data.stamp", "pvlopt.dco"}, leer},
        {"zwei fehlen", true, true, true, {"fonta.bmp", "load1.jpg"}, {}, fehlen("fonta.bmp, load1.jpg")},
        {"ohne Rahmen", true, true, true, {"border.bmp"}, {}, fehlen("border.bmp")},
        // the library does without the two logos
        {"ohne Logos", true, true, true, {"logo.bmp", "logoa.bmp", "logo2.bmp", "logo2a.bmp"}, {}, ""},
        {"vollständig", true, true, true, {}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        fs::remove_all(daten);
        if (c.data) fs::create_directories(daten / "settings");
        if (c.pavlune) fs::create_directories(bilder);
        if (c.bilder && !bilderKopieren(bilder)) GTEST_SKIP() << "data/pavlune has not been made";
        for (const char* f : c.weg) ASSERT_TRUE(fs::remove(bilder / f)) << f;
        for (const char* f : c.sonstiges) ASSERT_TRUE(fileio::writeAll(bilder / f, "x"));
        EXPECT_EQ(startpruefung::datenFehlen(dir), c.meldung);
    }
}

// The program started from its build folder finds its data above, also when the data lacks
// the library's pictures: the check then names the missing data/pavlune, not data.
TEST_F(Startpruefung, FindsTheProgramFolderBesideDataWithoutThePictures) {
    const fs::path bau = dir / "build", programm = bau / "kartenspiele";
    fs::create_directories(bau);
    const fs::path vorher = fs::current_path();
    fs::current_path(bau);
    struct Case {
        const char* was;
        const char* anlegen;  // below dir, "" for nothing
        fs::path ordner;
    };
    const Case cases[] = {
        {"mit Bildern", "data/pavlune", dir},
        {"data ohne pavlune", "data", dir},
        {"ohne data", "", bau},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        fs::remove_all(dir / "data");
        if (*c.anlegen) fs::create_directories(dir / c.anlegen);
        EXPECT_EQ(startpruefung::programmOrdner(programm.c_str()), c.ordner);
    }
    fs::current_path(vorher);
}

}  // namespace
