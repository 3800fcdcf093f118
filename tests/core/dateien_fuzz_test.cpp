// Damaged files fed to every reader of stored data, a fixed number of seeded mutations each:
// nothing may crash (the sanitizer build watches), and a refused file changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "core/highscore.h"
#include "core/hilfe.h"
#include "core/spielliste.h"
#include "core/spielstand.h"
#include "files_tempdir.h"
#include "platform/fileio.h"
#include "platform/msgsink.h"
#include "platform/rnd.h"
#include "platform/ticks.h"

namespace {

// Every test runs this many seeded mutations, and each assertion streams the run index so a
// failing case can be found again.
constexpr int kRuns = 300;

// One mutation: flip bytes, write boundary values, cut, extend, or splice in help marks.
std::string mutate(std::string s, const std::vector<size_t>& hotSpots) {
    // Cases 0 to 5 are handled explicitly and any other value falls to the default overwrite
    // branch.
    const int kind = rnd::random(7);
    const int n = 1 + rnd::random(8);
    // The lambda reads the current size on each call, so positions follow earlier inserts or
    // erases; an empty string gives 0, which is still valid for resize and insert.
    auto pos = [&] {
        return s.empty() ? 0 : static_cast<size_t>(rnd::random(static_cast<int32_t>(s.size())));
    };
    switch (kind) {
        case 0:
            // The added one keeps the mask from being zero at the low end, so a chosen byte does
            // not stay the same.
            for (int i = 0; i < n && !s.empty(); ++i) s[pos()] ^= static_cast<char>(1 + rnd::random(255));
            break;
        case 1: {  // a field the readers check gets an extreme value
            if (hotSpots.empty()) break;
            const size_t at = hotSpots[rnd::random(static_cast<int32_t>(hotSpots.size()))];
            // Values are written as raw 4-byte integers in host byte order over whatever bytes sit
            // at the chosen spot.
            static const int32_t extremes[] = {0,   -1,  1,   6,   7,   13,        125,
                                               126, 166, 167, 200, 201, INT32_MAX, INT32_MIN};
            const int32_t v = extremes[rnd::random(static_cast<int32_t>(std::size(extremes)))];
            // A spot with fewer than four bytes left is skipped, so this case may return the input
            // unchanged.
            if (at + 4 <= s.size()) std::memcpy(s.data() + at, &v, 4);
            break;
        }
        case 2:
            // Truncation can reach zero length, which gives an empty file.
            s.resize(pos());
            break;
        case 3:
            // Appends between one and a few hundred copies of a single byte, so the size grows
            // past what the readers expect.
            s.append(static_cast<size_t>(1 + rnd::random(300)), static_cast<char>(rnd::random(256)));
            break;
        case 4:
            // The 16 characters include the help marks '#' and '!', digits and CR/LF, so topic
            // headers get split or forged.
            for (int i = 0; i < n; ++i) s.insert(pos(), 1, "#!0123456789\r\n x"[rnd::random(16)]);
            break;
        case 5:
            // std::string::erase clamps the count at the end, so erasing near the tail just
            // shortens the string.
            if (!s.empty()) s.erase(pos(), static_cast<size_t>(1 + rnd::random(40)));
            break;
        default:
            for (int i = 0; i < n && !s.empty(); ++i) s[pos()] = static_cast<char>(rnd::random(256));
            break;
    }
    return s;
}

// Test input goes straight to disk (no temporary file and sync: only the readers are tested).
void put(const std::string& path, const std::string& data) {
    // The temporary program folder may lack subfolders such as data/settings, so they are created
    // before each write.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Binary mode keeps CR/LF bytes as they are, and truncation stops an earlier, longer input
    // from leaving bytes behind.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

// Copies an object's bytes into a string so whole records can be compared, padding included.
std::string raw(const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); }

using FilesFuzz = files_test::ProgramFolder;

}  // namespace

TEST_F(FilesFuzz, DamagedHighScoreFiles) {
    rnd::seed(20261210);
    auto original = std::make_unique<THighscore>();
    // Zeroing first makes padding bytes defined, so the byte-wise comparisons below are stable.
    std::memset(static_cast<void*>(original.get()), 0, sizeof(THighscore));
    highscore::zuruecksetzen(*original, -1, 0);
    // Fills the 13 tables across levels 1 to 3; for example, g = 4 enters score 104 at level 2.
    for (int g = 0; g < 13; ++g) highscore::eintragen(*original, g, 1 + g % 3, 100 + g, "Spieler");
    const std::string good = raw(original.get(), sizeof(THighscore));
    // Byte offsets where case 1 of mutate writes an extreme value.
    const std::vector<size_t> spots = {4, 8, 112 + 8, 94080 - 112 + 8};
    msgsink::Capture cap;
    for (int run = 0; run < kRuns; ++run) {
        const std::string file = mutate(good, spots);
        put("data/settings/hs.dat", file);
        auto hs = std::make_unique<THighscore>();
        // The target starts as the good record, so lists the reader refuses can be checked against
        // it.
        std::memcpy(static_cast<void*>(hs.get()), good.data(), good.size());
        const bool ok = highscore::highscoreLaden(*hs);
        // A file of another size is never taken; one of the right size only when its tables
        // are ones play can leave.
        if (file.size() != sizeof(THighscore)) {
            ASSERT_FALSE(ok) << run;
        }
        if (ok) {
            // An empty string from pruefen means the whole record passed.
            ASSERT_EQ(highscore::pruefen(*hs), "") << run;
        }
        if (ok) {
            // An accepted file must be taken over byte for byte.
            ASSERT_EQ(raw(hs.get(), sizeof(THighscore)), file) << run;
        } else {
            // Each list is the file's when the file has the right size and that list passes its
            // own checks, else the one memory held.
            auto gelesen = std::make_unique<THighscore>();
            const bool passend = file.size() == sizeof(THighscore);
            if (passend) std::memcpy(static_cast<void*>(gelesen.get()), file.data(), file.size());
            for (int g = 0; g < kHighscoreTabellen; ++g)
                for (int l = 1; l <= kHighscoreStufen; ++l) {
                    // A list is expected from the file only if the size matched and that single
                    // list passes pruefenListe.
                    const bool genommen = passend && highscore::pruefenListe(*gelesen, g, l).empty();
                    const THighscore& quelle = genommen ? *gelesen : *original;
                    ASSERT_EQ(raw(&hs->at(g, l, 1), kHighscorePlaetze * sizeof(THighscoreEintrag)),
                              raw(&quelle.at(g, l, 1), kHighscorePlaetze * sizeof(THighscoreEintrag)))
                        << run << " list " << g << "/" << l;
                }
        }
        // Whatever came in can be shown and entered into.
        for (int p = 1; p <= kHighscorePlaetze; ++p) (void)hs->at(3, 2, p).name.str();
        // Showing names and entering a score must work on whatever state the load left.
        highscore::eintragen(*hs, 3, 2, 1 + rnd::random(1000), "Neu");
    }
}

TEST_F(FilesFuzz, DamagedSavedGames) {
    rnd::seed(777);
    // A manual clock fixed at 5000 keeps timing-dependent code in save and load the same on every
    // run.
    ticks::Manual clock(5000);
    auto panel = std::make_unique<pvl::TPVLDialog>();
    // The panel is zeroed except for ElementCount, and the binding is reset before ipanel is
    // pointed at it.
    std::memset(static_cast<void*>(panel.get()), 0, sizeof(pvl::TPVLDialog));
    panel->ElementCount = 20;
    spielstand::anbindung = {};
    spielstand::anbindung.ipanel = [&] { return panel.get(); };

    auto base = std::make_unique<TCG>();
    base->spielId = 4;
    base->ablauf.anzSpieler = 4;
    base->spielliste.runden = 3;
    for (int h = 1; h <= 20; ++h) base->stapelListen[h].anz = h * 5;
    // Saving writes the game record to Basis.can and the dialog to Basis._can; both are read back
    // as the base inputs.
    ASSERT_TRUE(spielstand::spielSpeichern(*base, "save", "Basis", true));
    std::string spiel, dialog;
    ASSERT_TRUE(fileio::readAll("save/Basis.can", spiel));
    ASSERT_TRUE(fileio::readAll("save/Basis._can", dialog));

    // Each spot lies four bytes before the named TCG field.
    std::vector<size_t> spots = {offsetof(TCG, spielId) - 4, offsetof(TCG, ablauf) + 4 - 4,
                                 offsetof(TCG, spielliste) - 4, offsetof(TCG, phase) - 4};
    for (int h = 1; h <= 20; ++h)
        spots.push_back(offsetof(TCG, stapelListen) + sizeof(TStapelListe) * h + offsetof(TStapelListe, anz) -
                        4);
    const std::vector<size_t> dialogSpots = {offsetof(pvl::TPVLDialog, ElementCount),
                                             offsetof(pvl::TPVLDialog, Elements)};

    // One record reused for every run: the same noise before each load, kept once for comparing.
    auto target = std::make_unique<TCG>();
    // The 0x11 fill makes any write by a refused load show up in the comparison against before.
    std::memset(static_cast<void*>(target.get()), 0x11, sizeof(TCG));
    target->spielId = 0;
    const std::string before = raw(target.get(), sizeof(TCG));
    const std::string panelBefore = raw(panel.get(), sizeof(pvl::TPVLDialog));
    msgsink::Capture cap;
    for (int run = 0; run < kRuns; ++run) {
        // About one run in three damages only the dialog file and the others only the game file,
        // so a failure points at one file.
        const bool damageDialog = rnd::random(3) == 0;
        const std::string s = damageDialog ? spiel : mutate(spiel, spots);
        const std::string d = damageDialog ? mutate(dialog, dialogSpots) : dialog;
        put("save/F.can", s);
        put("save/F._can", d);
        const bool ok = spielstand::spielLaden(*target, "save", "F", "can");
        // Only a Canasta record may come from a .can file.
        auto gelesen = std::make_unique<TCG>();
        // Only the first byte is used for the code check; for an empty s it reads the string's
        // terminating null.
        gelesen->spielId = static_cast<uint8_t>(s[0]);
        // The expected result is rebuilt from the three separate checks, and the load must agree
        // with all of them.
        ASSERT_EQ(ok, spielstand::spielPruefen(s).empty() && spielstand::dialogPruefen(d).empty() &&
                          spielstand::codePasst(*gelesen, "can"))
            << run;
        if (!ok) {
            // A refused load must leave both the record and the panel exactly as they were.
            ASSERT_EQ(std::memcmp(target.get(), before.data(), before.size()), 0) << run;
            ASSERT_EQ(std::memcmp(panel.get(), panelBefore.data(), panelBefore.size()), 0) << run;
            continue;
        }
        // Even an accepted load must leave the embedded highscore bytes as they were before the
        // load.
        ASSERT_EQ(
            std::memcmp(&target->highscore, before.data() + offsetof(TCG, highscore), sizeof(THighscore)), 0);
        // An accepted record can be shown: the result table reads every round and text.
        std::vector<std::string> names(static_cast<size_t>(target->ablauf.anzSpieler), "X");
        auto rows = spielliste::punkteZeilen(target->spielliste, target->spielId, names);
        ASSERT_GE(rows.size(), 2u);
        TGameResult r;
        spielliste::eintragen(target->spielliste, r, target->spielId, target->ablauf.anzSpieler);
        // Restoring the noise and the panel keeps every run starting from the same state.
        std::memcpy(static_cast<void*>(target.get()), before.data(), before.size());
        std::memcpy(static_cast<void*>(panel.get()), panelBefore.data(), panelBefore.size());
    }
    // Clearing the binding keeps a callback that captures the local panel from outliving this
    // test.
    spielstand::anbindung = {};
}

TEST(FilesFuzzHelp, DamagedHelpTexts) {
    rnd::seed(4711);
    // Builds a title line and 30 topics with zero to two '!' marks; for example, i = 4 gives
    // "#!4#Thema 4#Text mit Trumpf und Bube 4".
    std::string good = "Skat Regeln\r\n";
    for (int i = 1; i <= 30; ++i)
        good += "#" + std::string(static_cast<size_t>(i % 3), '!') + std::to_string(i) + "#Thema " +
                std::to_string(i) + "#Text mit Trumpf und Bube " + std::to_string(i) + "\r\n";
    // The parser's log is silenced for the noisy inputs and restored afterwards.
    auto savedLog = hilfe::log;
    hilfe::log = [](const std::string&) {};
    for (int run = 0; run < kRuns; ++run) {
        std::string text = good;
        const int rounds = 1 + rnd::random(4);
        // Mutations are stacked with no hot spots, so case 1 leaves the text unchanged.
        for (int i = 0; i < rounds; ++i) text = mutate(text, {});
        if (rnd::random(10) == 0)  // now and then far too many topics
            for (int i = 0; i < 120; ++i) text += "#" + std::to_string(i) + "#t#x";
        THelpContainer h;
        h.parse(hilfe::joinLines(text));
        ASSERT_GE(h.count, 0);
        ASSERT_LE(h.count, THelpContainer::kMaxTopics);
        ASSERT_EQ(h.topics.count(), h.count);
        (void)h.inhaltZeigen();
        HelpPage page = h.suchen(rnd::random(2) ? "trumpf" : "#");
        // The page must hold exactly one line per search result.
        ASSERT_EQ(page.lines.size(), static_cast<size_t>(h.results.count()));
        THelpChapter c;
        // The topic index may fall outside the parsed topics, and fetching it must still not
        // crash.
        h.themaHolen(rnd::random(40), c);
    }
    hilfe::log = savedLog;
}
