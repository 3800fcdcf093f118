// A save folder for the tests of saved games, with the table's save hooks and a live table dialog;
// the check a load makes; the messages raised; and the way those tests play on: the next round (or
// a new match) once a round has been over for a while.
#pragma once
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/spiele.h"
#include "core/spielstand.h"
#include "games/spielstaende/alle_spiele.h"
#include "gui/pvl.h"
#include "harness/lib/harness.h"
#include "platform/msgsink.h"
#include "platform/text.h"
#include "table/glu.h"
#include "table/tischdienste.h"

namespace spielstand_test {

// The folder of this process (ctest runs test programs side by side).
struct Ordner {
    // In memory where there is such a folder: every save is written and synced.
    std::filesystem::path pfad =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("spielstaende_test_" + std::to_string(getpid()));
    Ordner() {
        tischdienste::anbinden(spielstand::anbindung);
        static pvl::TPVLDialog panel{};
        spielstand::anbindung.ipanel = [] { return &panel; };
        std::filesystem::create_directories(pfad);
    }
    ~Ordner() {
        std::error_code ec;
        std::filesystem::remove_all(pfad, ec);
        spielstand::anbindung = spielstand::Anbindung{};
    }
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;
};

// The messages of the sink so far, one a line.
inline std::string meldungen() {
    std::string alle;
    for (const std::string& t : msgsink::recorded()) alle += text::toUtf8(t) + "\n";
    return alle;
}

// The check a load makes of a save's image, over the running record as a load lays it: the reason
// it would refuse the save, or "". The buffers are kept from call to call.
inline std::string bildPruefen(const std::string& bild) {
    std::string grund = spielstand::spielPruefen(bild);
    if (!grund.empty()) return grund;
    static auto rec = std::make_unique<TCG>();
    std::memcpy(static_cast<void*>(rec.get()), &cg, sizeof(TCG));
    std::memcpy(reinterpret_cast<uint8_t*>(rec.get()) + spielstand::kBildAnfang, bild.data(),
                spielstand::kBildGroesse);
    ChipSaveRecord chips;
    std::memcpy(static_cast<void*>(&chips), bild.data() + spielstand::kBildGroesse, sizeof chips);
    return spielstand::geladenesSpielPruefen(*rec, "stand", spielstand::spielCode(cg), &chips);
}

// Holders 1..20 as a save packs them, every card in the air where it lands: a line per holder.
inline std::string stapelBild() {
    spielstand::anbindung.stapelPacken(cg);
    std::string s;
    for (int h = 1; h <= 20; ++h) {
        const TStapelListe& l = cg.stapelListen[h];
        s += std::to_string(h) + ":";
        for (int i = 1; i <= std::clamp<int>(l.anz, 0, kHandMax); ++i)
            s += " " + std::to_string(l.k[i - 1].t) + "/" + std::to_string(l.k[i - 1].f);
        s += "\n";
    }
    return s;
}

inline bool ruhig(const TCG& g) { return glu::zugliste.anz == 0 && g.bewegungWarten.aktiv == 0; }

// One frame; a round that has been over for `stehend` frames is followed by the next (or a new
// match). False when the next could not be started.
inline bool frameOderWeiter(harness::Lauf& lauf, int& stehend) {
    lauf.frame();
    stehend = alle_spiele::rundeVorbei(cg) && ruhig(cg) ? stehend + 1 : 0;
    if (stehend <= 50) return true;
    stehend = 0;
    const spiele::Eintrag* e = spiele::eintrag(cg.spielId);
    return lauf.starten(e && e->partieEnde && e->partieEnde() ? 0 : 1);
}

// Plays on, until `ziel` holds when one is given.
inline void weiterSpielen(harness::Lauf& lauf, int frames, const std::function<bool(const TCG&)>& ziel = {}) {
    int stehend = 0;
    for (int i = 0; i < frames && !lauf.fehlgeschlagen() && !(ziel && ziel(cg)); ++i)
        if (!frameOderWeiter(lauf, stehend)) return;
}

}  // namespace spielstand_test
