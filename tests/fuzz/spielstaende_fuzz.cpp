// Saved games of every game, loaded over a running game of the same kind and played on for a few
// hundred frames with computer seats. The input's form is spielstaende_eingabe.h's: its first byte
// picks the game and one of the saves our own writer made of it (in the middle of play, or at the
// first frame of each of its phases), the rest patches that save or is the game file itself. A save
// the checks let through must play on without a fault of memory or a hang.
#include <cstddef>
#include <memory>
#include <string>

#include "fuzz_folder.h"
#include "games/skat_jass_schnapsen/skat_bewertung.h"
#include "spielstaende_eingabe.h"

namespace {
constexpr int kFrames = 200;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace se = spielstaende_eingabe;
    fuzz::programFolder();
    skat_1::datenOrdner = KS_SOURCE_DIR "/tools/skat/";
    if (size == 0) return 0;
    const int i = (data[0] >> 1) % se::kSpiele;
    const int v = (data[0] >> 1) / se::kSpiele;
    const se::Stand& st = se::stand(i, v, "save");
    std::string spiel = st.spiel;
    if (data[0] & 1)
        se::patchen(spiel, alle_spiele::kSpiele[i].id, data + 1, size - 1);
    else
        spiel.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzz::put(spielstand::spielDatei("save", "Fuzz", st.code), reinterpret_cast<const uint8_t*>(spiel.data()),
              spiel.size());
    fuzz::put(spielstand::dialogDatei("save", "Fuzz", st.code),
              reinterpret_cast<const uint8_t*>(st.dialog.data()), st.dialog.size());

    auto lauf = se::starten(alle_spiele::kSpiele[i]);
    lauf->frames(10);
    if (spielstand::spielLaden(cg, "save", "Fuzz", st.code) && central::nachLaden(cg)) lauf->frames(kFrames);
    lauf.reset();
    spielstand::anbindung = spielstand::Anbindung{};
    msgsink::clear();
    return 0;
}
