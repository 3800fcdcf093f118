/*
 * Exercises spielstand's saving and loading of a game as a pair of files: a game file holding the
 * central record's image followed by a chip record, and a dialog file holding the panel's raw
 * bytes. The code under test reaches the rest of the program only through the hook table
 * anbindung, which the fixture clears around each test and whose ipanel hook returns the fixture's
 * current panel. Records and dialogs are filled with seeded noise, and only the checked fields get
 * sound values, so whole-image comparisons notice lost or changed bytes. Tests set time with
 * ticks::Manual, capture messages with msgsink::Capture, and damage files on disk by offset.
 */
#include "core/spielstand.h"

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "files_tempdir.h"
#include "platform/fileio.h"
#include "platform/msgsink.h"
#include "platform/text.h"
#include "platform/ticks.h"

namespace {

namespace fs = std::filesystem;
using spielstand::anbindung;

// Fills n bytes with a repeatable stream from a linear congruential step. Only the top byte of the
// state is kept each time. The same seed always gives the same bytes, and different seeds give
// records that differ almost everywhere.
void fill(void* p, size_t n, uint32_t seed) {
    auto* b = static_cast<uint8_t*>(p);
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        b[i] = static_cast<uint8_t>(seed >> 24);
    }
}

// A central record full of noise whose checked fields hold sound values.
std::unique_ptr<TCG> noisyRecord(uint32_t seed, uint8_t spielId) {
    // The noise covers every field and any padding first. The assignments after it give only the
    // fields the loader checks values it accepts, for example three seats and list counts 1 to 20,
    // so a saved copy of this record loads again.
    auto rec = std::make_unique<TCG>();
    fill(rec.get(), sizeof(TCG), seed);
    rec->spielId = spielId;
    rec->ablauf.anzSpieler = 3;
    // Lists 1 to 20 get a count equal to their index. The damage test later overwrites list 1 with
    // -1 and list 20 with 167 to show that such counts are refused.
    for (int h = 1; h <= 20; ++h) rec->stapelListen[h].anz = h;
    rec->spielliste.runden = 5;
    rec->phase.nr = 4;
    // A step began at tick 10000 and 25 ticks have passed, so the save's last frame is tick 10025.
    // A clock set to that tick makes loading shift no tick at all.
    rec->schrittZeit.tick = 10000;
    rec->schrittZeit.seit = 25;
    return rec;
}

std::unique_ptr<pvl::TPVLDialog> noisyDialog(uint32_t seed) {
    auto d = std::make_unique<pvl::TPVLDialog>();
    fill(d.get(), sizeof(pvl::TPVLDialog), seed);
    // A count of 12 is accepted on load; the "126 elements" and negative-count cases overwrite
    // exactly this field.
    d->ElementCount = 12;
    for (int i = 1; i <= pvl::MaxElements; ++i) {
        pvl::TPVLElement& e = d->el(i);
        e.Kind = static_cast<uint8_t>(i % 20);
        // PaintCall is zeroed here so its bytes are known; the companion test fills it with 0xAB
        // and 0x5C to tell the live painter bytes from the saved ones.
        std::memset(e.PaintCall, 0, sizeof e.PaintCall);
        // Sizes, factors and counts as a live dialog has them; the rest stays noise.
        e.Width = 100 + i;
        e.Height = 20 + i;
        e.ElemOrigX = i;
        e.ElemOrigWidth = 100 + i;
        e.Scale = 1.0f;
        e.Angle = 0.0f;
        e.AnimSpeed = 0.5f;
        e.Fade.Alpha = 1.0f;
        e.ChildCount = static_cast<int8_t>(i % 4);
    }
    for (float& c : d->Colors) c = 0.5f;
    d->Fade.Alpha = 1.0f;
    d->OrigX = 10;
    d->OrigWidth = 400;
    return d;
}

// The record's first 4 bytes are not saved, so the comparable image starts at offset 4 and runs
// kBildGroesse bytes. That is the part of the game file that comes before the chip record.
std::string image(const TCG& rec) {
    return std::string(reinterpret_cast<const char*>(&rec) + 4, spielstand::kBildGroesse);
}
std::string hsBytes(const TCG& rec) {
    return std::string(reinterpret_cast<const char*>(&rec.highscore), sizeof rec.highscore);
}
std::string bytesOf(const pvl::TPVLDialog& d) {
    return std::string(reinterpret_cast<const char*>(&d), sizeof d);
}

// A failed read is reported as a test failure, but the string is still returned as readAll left
// it, so later comparisons fail instead of crashing.
std::string readBack(const fs::path& p) {
    std::string s;
    EXPECT_TRUE(fileio::readAll(p, s));
    return s;
}

// Each test starts with every hook in anbindung empty except ipanel. ipanel reads the panel field
// when it is called, so a test that replaces panel changes the dialog that saving and loading use.
class SavedGames : public files_test::ProgramFolder {
protected:
    void SetUp() override {
        files_test::ProgramFolder::SetUp();
        panel = noisyDialog(7);
        // Clearing first means no hook from an earlier test, which may capture that test's locals
        // by reference, can still be called.
        anbindung = {};
        anbindung.ipanel = [this] { return panel.get(); };
    }
    void TearDown() override {
        // Cleared again before the base TearDown so no hook outlives the locals it captures.
        anbindung = {};
        files_test::ProgramFolder::TearDown();
    }
    std::unique_ptr<pvl::TPVLDialog> panel;
};

TEST_F(SavedGames, RoundTripGivesTheSameImageAndLeavesTheHighScores) {
    auto saved = noisyRecord(1, 1);
    // The clock stands at the save's last frame, tick + seit, so the saved ticks come back
    // unchanged and the images compare equal.
    ticks::Manual clock(saved->schrittZeit.tick + 25);  // the same moment: no tick moves
    ChipSaveRecord chipsOut;
    // Noise in every byte of the chip record lets the memcmp below check that each byte survives
    // the round trip.
    fill(&chipsOut, sizeof chipsOut, 3);
    anbindung.chipsSichern = [&](ChipSaveRecord& r) { r = chipsOut; };
    anbindung.tischModus = [] { return uint8_t{2}; };
    // Snapshot of the dialog as it is written; element 5's X is compared against it after the
    // load.
    const std::string panelSaved = bytesOf(*panel);

    msgsink::Capture cap;
    ASSERT_TRUE(spielstand::spielSpeichern(*saved, "save", "Runde 1", true));
    // 194028 bytes is 193772 image bytes plus the 256-byte chip record. 36184 is the dialog file's
    // fixed size, and the load checks both sizes.
    EXPECT_EQ(fs::file_size("save/Runde 1.ska"), 194028u);
    EXPECT_EQ(fs::file_size("save/Runde 1._ska"), 36184u);
    // The save asks tischModus and writes the answer into the record itself. The load hands it
    // back through setzeTischModus, checked below.
    EXPECT_EQ(saved->ablauf.tischModus, 2);

    // A different seed and game id 4 mean every compared byte and the game id must come from the
    // file.
    auto loaded = noisyRecord(99, 4);
    const std::string hs = hsBytes(*loaded);
    // A fresh panel with other noise receives the loaded dialog through ipanel. liveSlot is read
    // from it first, because string slots belong to the running program.
    panel = noisyDialog(8);
    const int32_t liveSlot = panel->el(3).FirstSlot;
    ChipSaveRecord chipsIn{};
    uint8_t modus = 0;
    anbindung.chipsLaden = [&](const ChipSaveRecord& r) { chipsIn = r; };
    anbindung.setzeTischModus = [&](uint8_t m) { modus = m; };
    ASSERT_TRUE(spielstand::spielLaden(*loaded, "save", "Runde 1", "ska"));
    EXPECT_TRUE(cap.texts().empty());
    EXPECT_EQ(image(*loaded), image(*saved));
    // The target's high-score block keeps its own bytes: the load does not write it.
    EXPECT_EQ(hsBytes(*loaded), hs);
    EXPECT_EQ(std::memcmp(&chipsIn, &chipsOut, sizeof chipsIn), 0);
    EXPECT_EQ(modus, 2);
    EXPECT_EQ(panel->el(3).FirstSlot, liveSlot);  // this run's string slots stay
    EXPECT_EQ(panel->ElementCount, 12);
    EXPECT_EQ(panel->el(5).X, reinterpret_cast<const pvl::TPVLDialog*>(panelSaved.data())->el(5).X);
}

TEST_F(SavedGames, SkatSaveLoadedDuringAnotherGameRestoresTheSkatHands) {
    // Stand-in for the Skat unit's own variables and its mirror routines.
    static hand skatHands[5];
    static uint8_t skatFlag;
    // The mirror hooks receive a game id and act only for id 1. The load below runs while game 0
    // is active, so it must pass the file's id, not the running game's, to spiegelLaden.
    anbindung.spiegelSichern = [](int id, TCG& g) {
        if (id != 1) return;
        for (int i = 0; i < 5; ++i) g.skat.spiegel1[i] = skatHands[i];
        g.skat.spiegelFlag = skatFlag;
    };
    anbindung.spiegelLaden = [](int id, const TCG& g) {
        if (id != 1) return;
        for (int i = 0; i < 5; ++i) skatHands[i] = g.skat.spiegel1[i];
        skatFlag = g.skat.spiegelFlag;
    };
    ticks::Manual clock(0);
    auto rec = noisyRecord(5, 1);
    // The hands and flag are set before saving and overwritten before loading, so equality after
    // the load can only come from the file.
    fill(skatHands, sizeof skatHands, 11);
    skatFlag = 1;
    const std::string handsSaved(reinterpret_cast<const char*>(skatHands), sizeof skatHands);
    ASSERT_TRUE(spielstand::spielSpeichern(*rec, "save", "Skat", true));

    // Now Mau Mau runs and the Skat unit's variables hold something else.
    auto running = noisyRecord(6, 0);
    fill(skatHands, sizeof skatHands, 12);
    skatFlag = 0;
    ASSERT_TRUE(spielstand::spielLaden(*running, "save", "Skat", "ska"));
    EXPECT_EQ(running->spielId, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(skatHands), sizeof skatHands), handsSaved);
    EXPECT_EQ(skatFlag, 1);
}

TEST_F(SavedGames, DamagedPairsAreRefusedAndNothingChanges) {
    ticks::Manual clock(0);
    auto good = noisyRecord(1, 1);
    ASSERT_TRUE(spielstand::spielSpeichern(*good, "save", "Gut", true));
    const std::string spiel = readBack("save/Gut.ska");
    const std::string dialog = readBack("save/Gut._ska");

    // Takes an offset in the central record and subtracts 4 for the unsaved header; for example
    // spielId at record offset 4 lands at file byte 0. The string is taken by value, so each case
    // damages its own copy.
    auto at = [](std::string s, size_t cgOffset, const void* v, size_t n) {
        std::memcpy(s.data() + cgOffset - 4, v, n);
        return s;
    };
    // The dialog file is the raw dialog, so offsets apply without a shift.
    auto dlgAt = [](std::string s, size_t off, const void* v, size_t n) {
        std::memcpy(s.data() + off, v, n);
        return s;
    };
    const uint8_t id10 = 10, id13 = 13;
    const int32_t zero = 0, seven = 7, minus1 = -1, n167 = 167;
    const int16_t c126 = 126, cMinus = -1;
    const uint8_t kind20 = 20;
    // Offset of list 20's count. Index 20 is the last list noisyRecord fills, and list1 below is
    // index 1.
    const size_t list20 =
        offsetof(TCG, stapelListen) + 20 * sizeof(TStapelListe) + offsetof(TStapelListe, anz);
    const size_t list1 = offsetof(TCG, stapelListen) + sizeof(TStapelListe) + offsetof(TStapelListe, anz);
    const size_t spieler = offsetof(TCG, ablauf) + offsetof(TAblauf, anzSpieler);
    const size_t count = offsetof(pvl::TPVLDialog, ElementCount);
    // Eleven elements past the first is element 12, the last one counted by ElementCount 12.
    // noisyDialog gives kinds 0 to 19, so 20 is outside that range.
    const size_t kind12 = offsetof(pvl::TPVLDialog, Elements) + 11 * sizeof(pvl::TPVLElement);

    struct Case {
        const char* what;
        std::string spiel;
        std::string dialog;
        bool writeDialog;
    };
    const Case cases[] = {
        {"short game file", spiel.substr(0, 194027), dialog, true},
        {"long game file", spiel + "x", dialog, true},
        {"empty game file", "", dialog, true},
        {"game id 10", at(spiel, offsetof(TCG, spielId), &id10, 1), dialog, true},
        {"game id 13", at(spiel, offsetof(TCG, spielId), &id13, 1), dialog, true},
        {"no seats", at(spiel, spieler, &zero, 4), dialog, true},
        {"seven seats", at(spiel, spieler, &seven, 4), dialog, true},
        {"list of 167", at(spiel, list20, &n167, 4), dialog, true},
        {"negative list", at(spiel, list1, &minus1, 4), dialog, true},
        {"negative rounds", at(spiel, offsetof(TCG, spielliste), &minus1, 4), dialog, true},
        {"short dialog", spiel, dialog.substr(1), true},
        {"126 elements", spiel, dlgAt(dialog, count, &c126, 2), true},
        {"negative element count", spiel, dlgAt(dialog, count, &cMinus, 2), true},
        {"unknown element kind", spiel, dlgAt(dialog, kind12, &kind20, 1), true},
        {"no dialog file", spiel, dialog, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, so no file left from an earlier case can complete
        // the pair.
        fs::remove_all("save");
        ASSERT_TRUE(fileio::writeAll("save/Kaputt.ska", c.spiel));
        if (c.writeDialog) {
            ASSERT_TRUE(fileio::writeAll("save/Kaputt._ska", c.dialog));
        }
        auto rec = noisyRecord(42, 0);
        // The record and panel must stay byte-identical, and neither stapelEntpacken nor
        // chipsLaden may run. So every check has to finish before anything is written.
        const std::string before = std::string(reinterpret_cast<const char*>(rec.get()), sizeof(TCG));
        const std::string panelBefore = bytesOf(*panel);
        bool touched = false;
        anbindung.stapelEntpacken = [&](const TCG&) { touched = true; };
        anbindung.chipsLaden = [&](const ChipSaveRecord&) { touched = true; };
        msgsink::Capture cap;
        EXPECT_FALSE(spielstand::spielLaden(*rec, "save", "Kaputt", "ska"));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(rec.get()), sizeof(TCG)), before);
        EXPECT_EQ(bytesOf(*panel), panelBefore);
        EXPECT_FALSE(touched);
        ASSERT_EQ(cap.texts().size(), 1u);
        // rfind at position 0 matches only at the start: the single message must begin with
        // "Fehler".
        EXPECT_EQ(cap.texts()[0].rfind("Fehler", 0), 0u);
    }
    fs::remove_all("save");
    // With the folder removed, even the good save is refused, because its game file is missing.
    EXPECT_FALSE(spielstand::spielLaden(*good, "save", "Gut", "ska"));  // no game file at all
}

// A load that fails is told under "Laden", whatever box came before it (a save's "Speichern"):
// a missing save, an invalid name and a damaged pair.
TEST_F(SavedGames, AFailedLoadIsToldUnderATitleOfItsOwn) {
    msgsink::Capture cap;
    std::vector<std::string> titel;
    // The handler records only titles. So each case must produce exactly one box, titled "Laden",
    // whether the file is missing, the name is refused or the one-byte files are too short.
    msgsink::setHandler([&](msgsink::Kind, const std::string&, const std::string& t) { titel.push_back(t); });
    auto rec = noisyRecord(5, 0);
    ASSERT_TRUE(spielstand::spielSpeichern(*rec, "save", "Gut", true));
    ASSERT_TRUE(fileio::writeAll("save/Kaputt.mau", std::string("x")));
    ASSERT_TRUE(fileio::writeAll("save/Kaputt._mau", std::string("x")));
    struct Case {
        const char* name;
        const char* code;
    };
    const Case cases[] = {{"Fehlt", "mau"}, {"../weg", "mau"}, {"Kaputt", "mau"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        titel.clear();
        EXPECT_FALSE(spielstand::spielLaden(*rec, "save", c.name, c.code));
        EXPECT_EQ(titel, std::vector<std::string>{"Laden"});
    }
}

TEST_F(SavedGames, OnlySafeNamesReachAPath) {
    struct Case {
        std::string name;
        bool ok;
    };
    const Case cases[] = {{"Spiel 1", true},
                          {"autosave3", true},
                          {"\xDC"
                           "bung (2)",
                           true},
                          {"a-b_c", true},
                          {"", false},
                          {"..", false},
                          {"../etc", false},
                          {"a/b", false},
                          {"a\\b", false},
                          {"x.y", false},
                          {" vorne", false},
                          {std::string(41, 'a'), false},
                          {std::string(40, 'a'), true},
                          {"a:b", false},
                          {"a\nb", false},
                          {std::string("a\0b", 3), false},
                          {"\xD7", false}};
    ticks::Manual clock(0);
    auto rec = noisyRecord(1, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spielstand::nameGueltig(c.name), c.ok);
        // Each refused name must fail both save and load with one message each. Neither may create
        // "save", nor, through "../etc", a folder beside it; both are checked after the loop.
        if (c.ok) continue;
        msgsink::Capture cap;
        EXPECT_FALSE(spielstand::spielSpeichern(*rec, "save", c.name, true));
        EXPECT_FALSE(spielstand::spielLaden(*rec, "save", c.name, "swi"));
        EXPECT_EQ(cap.texts().size(), 2u);
    }
    EXPECT_FALSE(fs::exists("save"));
    EXPECT_FALSE(fs::exists("etc"));
}

TEST_F(SavedGames, FailedSaveLeavesTheOldPair) {
    ticks::Manual clock(0);
    auto rec = noisyRecord(1, 3);
    ASSERT_TRUE(spielstand::spielSpeichern(*rec, "save", "Alt", true));
    const std::string oldSpiel = readBack("save/Alt.rom");
    const std::string oldDialog = readBack("save/Alt._rom");

    // The game file's temporary file cannot be created: neither file may change.
    fs::create_directories("save/Alt.rom.tmp" + std::to_string(getpid()));
    auto other = noisyRecord(2, 3);
    panel = noisyDialog(9);
    msgsink::Capture cap;
    EXPECT_FALSE(spielstand::spielSpeichern(*other, "save", "Alt", true));
    EXPECT_TRUE(cap.contains("Fehler"));
    EXPECT_EQ(readBack("save/Alt.rom"), oldSpiel);
    EXPECT_EQ(readBack("save/Alt._rom"), oldDialog);
}

// The folder "save" made read-only for as long as it lives. The tests run as root, whom no mode
// stops; this thread's file-system user becomes "nobody" meanwhile, so the kernel checks the modes
// as it does for a player (Linux keeps that user per thread; its other rights stay root's).
class NurLesbar {
public:
    NurLesbar() {
        // "nobody" must reach the folder through the test's own one
        fs::permissions(".", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
        fs::permissions("save", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        // setfsuid returns the previous file-system user, which the destructor puts back.
        alt_ = setfsuid(65534);
        // where neither holds, the folder is still writable and the test cannot show anything
        const bool offen = fileio::writeAll("save/probe", "x");
        std::error_code ec;
        fs::remove("save/probe", ec);
        // Only a failed probe write shows that the modes bind; tests skip otherwise.
        wirkt = !offen;
    }
    ~NurLesbar() {
        // The user is restored before the mode change so root sets owner_all again, which lets the
        // folder be removed afterwards.
        setfsuid(static_cast<uid_t>(alt_));
        fs::permissions("save", fs::perms::owner_all);
    }
    NurLesbar(const NurLesbar&) = delete;
    NurLesbar& operator=(const NurLesbar&) = delete;
    bool wirkt = false;

private:
    int alt_ = 0;
};

// A save that cannot be written names the system's reason, and tells of an older save only where
// one of that name is there and stays, byte for byte.
TEST_F(SavedGames, AnUnwritableFolderNamesTheReasonAndAnOlderSaveOnlyWhereOneIsKept) {
    ticks::Manual clock(0);
    auto rec = noisyRecord(1, 3);
    ASSERT_TRUE(spielstand::spielSpeichern(*rec, "save", "Alt", true));
    const std::string altesSpiel = readBack("save/Alt.rom");
    const std::string alterDialog = readBack("save/Alt._rom");
    auto neu = noisyRecord(2, 3);
    panel = noisyDialog(9);
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"Alt",
         "Fehler beim Speichern: der Spielstand \"Alt\" konnte nicht geschrieben werden (Keine "
         "Berechtigung); der ältere Stand bleibt erhalten."},
        {"Neu",
         "Fehler beim Speichern: der Spielstand \"Neu\" konnte nicht geschrieben werden (Keine "
         "Berechtigung)."},
    };
    {
        NurLesbar schutz;
        // Skipped where the probe could still write, for example where switching the file-system
        // user has no effect.
        if (!schutz.wirkt) GTEST_SKIP() << "the folder stays writable here";
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            msgsink::Capture cap;
            EXPECT_FALSE(spielstand::spielSpeichern(*neu, "save", c.name, true));
            ASSERT_EQ(cap.texts().size(), 1u);
            // Both messages quote the system's reason. Only "Alt", where a save of that name
            // exists, adds that the older save remains.
            EXPECT_EQ(cap.texts()[0], text::w(c.text));
        }
    }
    // Once the guard has gone, the old pair is compared byte for byte, and the listing shows that
    // no temporary file was left.
    EXPECT_EQ(readBack("save/Alt.rom"), altesSpiel);
    EXPECT_EQ(readBack("save/Alt._rom"), alterDialog);
    std::vector<std::string> dateien;
    for (const auto& e : fs::directory_iterator("save")) dateien.push_back(e.path().filename().string());
    std::sort(dateien.begin(), dateien.end());
    EXPECT_EQ(dateien, (std::vector<std::string>{"Alt._rom", "Alt.rom"}));
}

TEST_F(SavedGames, OverwritingAsksUnlessSilent) {
    ticks::Manual clock(0);
    auto rec = noisyRecord(1, 12);
    std::vector<std::string> asked, told;
    // The question hook's answer decides: 7 makes the save refuse and leave the file, 6 lets the
    // overwrite go ahead.
    int answer = 7;
    anbindung.frage = [&](const std::string& t, const std::string& c) {
        asked.push_back(c + "|" + t);
        return answer;
    };
    anbindung.info = [&](const std::string& t, const std::string& c) { told.push_back(c + "|" + t); };
    // No save of this name exists yet, so nothing is asked and one info message under "Speichern"
    // confirms it.
    ASSERT_TRUE(spielstand::spielSpeichern(*rec, "save", "Jass", false));
    EXPECT_TRUE(asked.empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Speichern|Spielstand \"Jass\" wurde gespeichert.");
    const std::string first = readBack("save/Jass.jas");

    auto other = noisyRecord(2, 12);
    EXPECT_FALSE(spielstand::spielSpeichern(*other, "save", "Jass", false));  // answered no
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0],
              text::w("Spielstand existiert schon|Soll der Spielstand \"Jass\" überschrieben werden?"));
    EXPECT_EQ(readBack("save/Jass.jas"), first);
    answer = 6;
    EXPECT_TRUE(spielstand::spielSpeichern(*other, "save", "Jass", false));
    EXPECT_NE(readBack("save/Jass.jas"), first);
    // A silent save overwrites without asking, so the count stays at the two questions from the
    // calls above.
    EXPECT_TRUE(spielstand::spielSpeichern(*rec, "save", "Jass", true));  // silent: no question
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(SavedGames, SavedTicksStartAgainFromNow) {
    struct Case {
        uint32_t tick;
        int32_t seit;
        uint32_t bubble;
        uint32_t fade;
        uint32_t now;
    };
    // First case: the last frame is 10000 + 25 = 10025, so the bubble, 1025 ticks older, must
    // start at 5000000 - 1025 = 4998975, and the step at 4999975. Second: 0xFFFFFF00 + 0x200 wraps
    // to 0x100, giving distances 0x300 and 0xB0. Third: now lies below every saved tick, so the
    // fade start wraps below zero.
    const Case cases[] = {{10000, 25, 9000, 9990, 5000000},
                          {0xFFFFFF00u, 0x200, 0xFFFFFE00u, 0x50, 1000},
                          {500, 0, 400, 300, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        auto rec = noisyRecord(1, 0);
        rec->schrittZeit.tick = c.tick;
        rec->schrittZeit.seit = c.seit;
        rec->sprechblasen.slot[2].start = c.bubble;
        panel->el(4).Fade.Start = c.fade;
        spielstand::ticksVerschieben(*rec, panel.get(), c.now);
        // Every saved tick keeps its distance to the save's last frame.
        const uint32_t then = c.tick + static_cast<uint32_t>(c.seit);
        EXPECT_EQ(ticks::elapsed(rec->schrittZeit.tick, c.now), static_cast<uint32_t>(c.seit));
        EXPECT_EQ(ticks::elapsed(rec->sprechblasen.slot[2].start, c.now), then - c.bubble);
        EXPECT_EQ(ticks::elapsed(panel->el(4).Fade.Start, c.now), then - c.fade);
    }
}

TEST_F(SavedGames, LoadInPhaseFiveClosesTheDecisionAndRefillsTheTable) {
    ticks::Manual clock(0);
    auto rec = noisyRecord(1, 5);
    rec->phase.nr = 5;
    rec->entscheidung.mitKnoepfen = 1;
    ASSERT_TRUE(spielstand::spielSpeichern(*rec, "save", "Ende", true));
    int calls = 0;
    std::vector<std::string> order;
    anbindung.phaseFuenf = [&] { ++calls; };
    // The layout hook writes 12345 into phase.schritt. The load must restore the saved step after
    // it, and must arrange the dialog before it sets the player count.
    anbindung.dialogAnordnen = [&] {
        order.push_back("anordnen");
        rec->phase.schritt = 12345;  // whatever the layout writes into the second piece is undone
    };
    anbindung.setzeSpielerAnzahl = [&](int32_t n) { order.push_back("spieler " + std::to_string(n)); };
    // The step is read after the save and set to 1 before loading, so a matching value afterwards
    // can only come from the file.
    const int32_t savedStep = rec->phase.schritt;
    rec->phase.schritt = 1;
    ASSERT_TRUE(spielstand::spielLaden(*rec, "save", "Ende", "dok"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rec->entscheidung.mitKnoepfen, 0);
    EXPECT_EQ(rec->phase.schritt, savedStep);
    EXPECT_EQ(order, (std::vector<std::string>{"anordnen", "spieler 3"}));
}

TEST(CompactLists, PackAndUnpackKeepEntriesBeyondTheCount) {
    TStapelListe l;
    fill(&l, sizeof l, 4);
    const TStapelListe before = l;
    karte slots[4] = {{1, 1, 7}, {2, 2, 8}, {3, 3, 9}, {4, 4, 10}};
    // The callback uses 1-based indices, hence slots[i - 1]. With a count of 0, only anz and id
    // change; cards and computer keep their noise.
    spielstand::stapelKompakt(l, 0, 5, [&](int i) { return slots[i - 1]; });
    EXPECT_EQ(l.anz, 0);
    EXPECT_EQ(l.id, 5);
    EXPECT_EQ(std::memcmp(l.k, before.k, sizeof l.k), 0);
    EXPECT_EQ(l.computer, before.computer);

    // Count 3 fills k[0] to k[2] from slots 1 to 3, and k[3] keeps its noise.
    spielstand::stapelKompakt(l, 3, 2, [&](int i) { return slots[i - 1]; });
    EXPECT_EQ(l.k[2].nr, 9);
    EXPECT_EQ(l.k[3].t, before.k[3].t);
    karte back[4] = {};
    // stapelEntpacken passes 1-based indices with each entry and returns how many it delivered.
    EXPECT_EQ(spielstand::stapelEntpacken(l, [&](int i, const karte& k) { back[i - 1] = k; }), 3);
    EXPECT_EQ(back[1].f, 2);
    EXPECT_EQ(back[3].t, 0);
    // The count is capped at kHandMax: the callback runs kHandMax times and that is also the
    // return value.
    l.anz = 9999;  // never more than a hand holds
    int calls = 0;
    EXPECT_EQ(spielstand::stapelEntpacken(l, [&](int, const karte&) { ++calls; }), kHandMax);
    EXPECT_EQ(calls, kHandMax);
}

TEST(Companion, KeepsThisRunsSlotsAndPainters) {
    auto live = noisyDialog(1);
    live->el(7).FirstSlot = 4711;
    live->el(7).SlotReserve = 200;
    live->el(7).PairedLines = 1;
    std::memset(live->el(7).PaintCall, 0xAB, sizeof live->el(7).PaintCall);
    auto file = noisyDialog(2);  // another run: other slots, a painter address of its own
    file->el(7).FirstSlot = 99999;
    file->el(7).SlotReserve = 30000;
    std::memset(file->el(7).PaintCall, 0x5C, sizeof file->el(7).PaintCall);
    file->el(7).X = 321;
    // Takes the file's raw bytes. Each element's FirstSlot, SlotReserve, PairedLines and PaintCall
    // keep the live values; everything else, such as X and the element count, comes from the file.
    spielstand::dialogUebernehmen(*live, bytesOf(*file));
    EXPECT_EQ(live->el(7).FirstSlot, 4711);
    EXPECT_EQ(live->el(7).SlotReserve, 200);
    EXPECT_EQ(live->el(7).PairedLines, 1);
    EXPECT_EQ(live->el(7).PaintCall[3], 0xAB);
    EXPECT_EQ(live->el(7).X, 321);  // the rest is the saved state
    EXPECT_EQ(live->ElementCount, file->ElementCount);
}

// A save stopped between its two renames (the new dialog file already in place, the old game
// file still there) is finished by the next load: it loads the new pair, never the mix.
TEST_F(SavedGames, SaveStoppedBetweenTheRenamesIsFinishedOnLoad) {
    ticks::Manual clock(0);
    auto alt = noisyRecord(1, 3);
    ASSERT_TRUE(spielstand::spielSpeichern(*alt, "save", "Paar", true));
    const std::string altesSpiel = readBack("save/Paar.rom");
    auto neu = noisyRecord(2, 3);
    panel = noisyDialog(9);
    const std::string neuerDialog = bytesOf(*panel);
    // The hook receives the number of renames already done. Returning false once one is done stops
    // the save after its first rename, leaving the new dialog file beside the old game file.
    fileio::beforeRename = [](size_t done) { return done < 1; };
    // The result is ignored because the save is stopped on purpose.
    spielstand::spielSpeichern(*neu, "save", "Paar", true);
    fileio::beforeRename = nullptr;
    ASSERT_EQ(readBack("save/Paar._rom"), neuerDialog);  // the mix on disk
    ASSERT_EQ(readBack("save/Paar.rom"), altesSpiel);

    auto geladen = noisyRecord(5, 4);
    panel = noisyDialog(11);
    // The load finds the journal, completes the pending rename and removes the journal before
    // reading, so it gets the new record with game id 3.
    ASSERT_TRUE(spielstand::spielLaden(*geladen, "save", "Paar", "rom"));
    EXPECT_EQ(readBack("save/Paar.rom").substr(0, spielstand::kBildGroesse), image(*neu));
    EXPECT_EQ(readBack("save/Paar._rom"), neuerDialog);
    EXPECT_FALSE(fs::exists("save/Paar._rom.journal"));
    EXPECT_EQ(geladen->spielId, 3);
}

// Files of another size are refused by their size, before they are read: a 2 GB file (sparse
// here) costs nothing. A dialog record is checked as strictly as a raw dialog file.
TEST_F(SavedGames, OversizedFilesAndDamagedDialogRecordsAreRefused) {
    ticks::Manual clock(0);
    auto rec = noisyRecord(1, 3);
    ASSERT_TRUE(spielstand::spielSpeichern(*rec, "save", "Gross", true));
    const std::string spiel = readBack("save/Gross.rom"), dialog = readBack("save/Gross._rom");
    auto ziel = noisyRecord(4, 4);
    const std::string vorher = image(*ziel);
    const size_t el1 = offsetof(pvl::TPVLDialog, Elements);
    auto patch = [&](size_t at, const void* v, size_t n) {
        std::string s = dialog;
        std::memcpy(s.data() + at, v, n);
        return s;
    };
    // Out-of-range element values: 127 children, a scale of 1.6e19 and a width of 2147483000. Each
    // one alone must make the dialog record be refused.
    const int8_t kinder = 127;
    const float scale = 1.6e19f;
    const int32_t breite = 2147483000;
    struct Case {
        const char* was;
        const char* datei;
        std::string inhalt;  // empty: a sparse 2 GB file
        const char* meldung;
    };
    const Case cases[] = {
        {"2 GB game file", "save/Gross.rom", "", "hat 2147483648 statt 194028 Bytes"},
        {"2 GB dialog file", "save/Gross._rom", "", "hat 2147483648 statt 36184 Bytes"},
        {"127 children", "save/Gross._rom", patch(el1 + offsetof(pvl::TPVLElement, ChildCount), &kinder, 1),
         "ChildCount 127 (e1)"},
        {"label scale", "save/Gross._rom", patch(el1 + offsetof(pvl::TPVLElement, Scale), &scale, 4),
         "Scale (e1)"},
        {"element width", "save/Gross._rom", patch(el1 + offsetof(pvl::TPVLElement, Width), &breite, 4),
         "Width 2147483000 (e1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        // Both files are rewritten in each case, so exactly one damage is present at a time.
        ASSERT_TRUE(fileio::writeAll("save/Gross.rom", spiel));
        ASSERT_TRUE(fileio::writeAll("save/Gross._rom", dialog));
        if (c.inhalt.empty()) {
            // Extending to 2147483648 bytes leaves a sparse tail, and the message must name that
            // size against the expected one.
            fs::resize_file(c.datei, 2147483648u);
        } else {
            ASSERT_TRUE(fileio::writeAll(c.datei, c.inhalt));
        }
        msgsink::Capture cap;
        EXPECT_FALSE(spielstand::spielLaden(*ziel, "save", "Gross", "rom"));
        EXPECT_TRUE(cap.contains(c.meldung));
        EXPECT_EQ(image(*ziel), vorher);
    }
}

// The file image as spielSpeichern writes it, read back byte by byte: a field of the central
// record at record offset o lies at file offset o - 4 (the object header is not saved), up to
// the high-score block (offset 0x2F4F0, file offset 193,772), where the 256-byte chip record
// follows.
TEST_F(SavedGames, FileOffsetIsRecordOffsetMinusFourAndTheChipsFollow) {
    ticks::Manual clock(0);
    auto rec = noisyRecord(3, 5);
    // Distinct values at known record offsets let the file bytes be checked at offset minus 4.
    rec->spielId = 5;
    rec->ablauf.anzSpieler = 4;
    rec->kartenSkala = 0.75f;
    ChipSaveRecord chips{};
    std::memset(&chips, 0xC3, sizeof chips);
    anbindung.chipsSichern = [&](ChipSaveRecord& r) { r = chips; };
    ASSERT_TRUE(spielstand::spielSpeichern(*rec, "save", "Bild", true));
    const std::string f = readBack("save/Bild.dok");
    ASSERT_EQ(f.size(), 194028u);
    EXPECT_EQ(static_cast<uint8_t>(f[0]), 5);  // spielId at record offset 4
    int32_t spieler = 0;
    std::memcpy(&spieler, f.data() + offsetof(TCG, ablauf) + offsetof(TAblauf, anzSpieler) - 4, 4);
    EXPECT_EQ(spieler, 4);
    float skala = 0;
    // 17788 - 4 = 17784.
    std::memcpy(&skala, f.data() + 17784, 4);  // the card scale at record offset 17,788
    EXPECT_EQ(skala, 0.75f);
    // The last byte before the high scores, then the chip record and nothing after it.
    EXPECT_EQ(f[193771], reinterpret_cast<const char*>(rec.get())[0x2F4F0 - 1]);
    EXPECT_EQ(f.substr(193772), std::string(256, '\xC3'));
}

// A journal whose renames cannot be finished (here the game file's place is taken by a folder)
// stays, and the load refuses the pair rather than take a mix.
TEST_F(SavedGames, UnfinishableJournalRefusesTheLoad) {
    ticks::Manual clock(0);
    auto rec = noisyRecord(1, 3);
    ASSERT_TRUE(spielstand::spielSpeichern(*rec, "save", "Fest", true));
    // The game file's place is taken by a non-empty folder, so the journal's rename of the
    // temporary file onto it cannot succeed. The journal line lists source and target separated by
    // a tab.
    fs::remove("save/Fest.rom");
    fs::create_directories("save/Fest.rom/belegt");
    ASSERT_TRUE(fileio::writeAll("save/Fest.rom.tmp1", std::string(spielstand::kSpielGroesse, '\0')));
    ASSERT_TRUE(fileio::writeAll("save/Fest._rom.journal", std::string("Fest.rom.tmp1\tFest.rom\n")));
    auto ziel = noisyRecord(4, 4);
    msgsink::Capture cap;
    EXPECT_FALSE(spielstand::spielLaden(*ziel, "save", "Fest", "rom"));
    EXPECT_TRUE(cap.contains("ein unterbrochenes Speichern von Fest.rom konnte nicht abgeschlossen werden."));
    EXPECT_TRUE(fs::exists("save/Fest._rom.journal"));
    // A refused load leaves the target record's game id as it was.
    EXPECT_EQ(ziel->spielId, 4);
}

// A file's code must name the record's game; a variant's and a poker form's codes name theirs.
TEST(SaveCode, OnlyTheCodesOfTheRecordsGameFit) {
    struct Case {
        uint8_t spielId;
        const char* code;
        bool passt;
    };
    const Case cases[] = {
        {0, "mau", true},   {1, "ska", true},   {1, "SKA", true},  {4, "can", true},   {4, "ska", false},
        {1, "can", false},  {7, "snp", true},   {7, "66_", true},  {7, "bjk", false},  {9, "bjk", true},
        {9, "174", true},   {9, "66_", false},  {8, "pok", true},  {8, "nlp", true},   {8, "plp", true},
        {8, "slp", true},   {8, "ska", false},  {12, "jas", true}, {12, "mau", false}, {10, "66_", false},
        {11, "174", false}, {13, "xxx", false}, {2, "swi", true},  {3, "rom", true},   {5, "dok", true},
        {6, "shk", true},   {6, "dok", false},
    };
    // One record is reused, and only spielId changes per case. "SKA" passing for id 1 shows that
    // the code is compared without regard to case.
    auto rec = std::make_unique<TCG>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.spielId) << " " << c.code);
        rec->spielId = c.spielId;
        EXPECT_EQ(spielstand::codePasst(*rec, c.code), c.passt);
    }
}

}  // namespace
