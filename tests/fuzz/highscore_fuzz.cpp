// data/settings/hs.dat: read, and when taken, ranked into and written back; when refused (in
// whole or in some lists), kept aside and never written over. Inputs are patches over a block our own writer
// wrote, or the file itself (fuzz::record).
#include <cstring>
#include <filesystem>
#include <memory>

#include "core/highscore.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::programFolder();
    static std::string written;
    if (written.empty()) {
        auto fresh = std::make_unique<THighscore>();
        highscore::zuruecksetzen(*fresh, -1, 0);
        if (!highscore::highscoreSpeichern(*fresh) || !fileio::readAll("data/settings/hs.dat", written))
            std::abort();
    }
    std::error_code ec;
    std::filesystem::remove("data/settings/hs.dat.damaged-1", ec);
    std::filesystem::remove("errors.txt", ec);
    fuzz::record("data/settings/hs.dat", written, data, size);
    std::string input;
    if (!fileio::readAll("data/settings/hs.dat", input)) std::abort();
    auto hs = std::make_unique<THighscore>();
    if (highscore::highscoreLaden(*hs)) {
        for (int t = 0; t < kHighscoreTabellen; ++t)
            for (int s = 1; s <= kHighscoreStufen; ++s) highscore::eintragen(*hs, t, s, 1000 + t, "Fuzz");
        highscore::highscoreSpeichern(*hs);
    } else {
        // A refused file is kept whole beside. When some of its lists were taken they are the
        // new hs.dat at once; otherwise the session's end does not put empty tables in its
        // place. A new entry is written without touching the kept file.
        const bool teils = std::filesystem::exists("data/settings/hs.dat", ec);
        highscore::highscoreSpeichern(*hs);
        if (teils) {
            std::string now;
            const std::string mine(reinterpret_cast<const char*>(hs.get()), sizeof(THighscore));
            if (!fileio::readAll("data/settings/hs.dat", now) || now != mine ||
                !highscore::pruefen(*hs).empty())
                std::abort();
        } else if (std::filesystem::exists("data/settings/hs.dat", ec)) {
            std::abort();
        }
        highscore::eintragen(*hs, 0, 1, 1000, "Fuzz");
        highscore::highscoreSpeichern(*hs);
        std::string kept;
        if (!fileio::readAll("data/settings/hs.dat.damaged-1", kept) || kept != input) std::abort();
    }
    msgsink::clear();
    return 0;
}
