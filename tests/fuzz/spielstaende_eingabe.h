// The inputs of the saved-games fuzz target (spielstaende_fuzz.cpp), shared with the unit tests
// that replay its seeds and reproducers.
//
// The first byte picks the game and the save: b >> 1 = 13 v + i, game i of alle_spiele::kSpiele,
// save v: 0 is a save our writer made in the middle of play (after 400 frames, at rest); 1..9 are
// the saves made at the first frame of each phase the game went through from its start, in the
// order they came (modulo their number). When b is odd the rest are byte patches (fuzz::patch's
// form, the offsets counted over the parts of the record that game reads, see bereiche) over that
// save, else the rest is the game file itself.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/spiele.h"
#include "core/spielstand.h"
#include "games/spielstaende/alle_spiele.h"
#include "gui/pvl.h"
#include "harness/lib/harness.h"
#include "platform/fileio.h"
#include "table/glu.h"
#include "table/tischdienste.h"

namespace spielstaende_eingabe {

constexpr int kSpiele = static_cast<int>(std::size(alle_spiele::kSpiele));
constexpr int kVarianten = 10;

// Where a game's save can hurt it: the common part and the player part, the game's own block and,
// for the meld games, the container's copy, for the casino games the chip record. Patch offsets fall into
// these, one after the other, so a few patches reach the fields a game reads instead of the blocks of the
// other games.
struct Bereich {
    size_t von, bis;  // offsets in the central record, bis excluded
};
inline std::vector<Bereich> bereiche(int id) {
    std::vector<Bereich> b = {{offsetof(TCG, spielId), offsetof(TCG, reserviert1)},
                              {offsetof(TCG, ablauf), offsetof(TCG, maumau)},
                              {offsetof(TCG, folgeKarte), offsetof(TCG, highscore)}};
    auto block = [&b](size_t von, size_t groesse) { b.push_back({von, von + groesse}); };
    switch (spiele::basisId(id)) {
        case spiele::kMauMau:
            block(offsetof(TCG, maumau), sizeof(TMaumau));
            break;
        case spiele::kSkat:
            block(offsetof(TCG, skat), sizeof(TSkat));
            break;
        case spiele::kSchwimmen:
            block(offsetof(TCG, schwimmen), sizeof(TSchwimmen));
            break;
        case spiele::kRomme:
            block(offsetof(TCG, romme), sizeof(TRomme));
            break;
        case spiele::kCanasta:
            block(offsetof(TCG, canasta), sizeof(TCanasta));
            break;
        case spiele::kDoppelkopf:
            block(offsetof(TCG, doppelkopf), sizeof(TDoppelkopf));
            break;
        case spiele::kSchafkopf:
            block(offsetof(TCG, schafkopf), sizeof(TSchafkopf));
            break;
        case spiele::kPoker:
            block(offsetof(TCG, poker), sizeof(TPoker));
            break;
        case spiele::kSchnapsen:
            block(offsetof(TCG, schnapsen), sizeof(TSchnapsen));
            break;
        case spiele::kBlackJack:
            block(offsetof(TCG, blackjack), sizeof(TBlackjack) + sizeof(int32_t));
            break;
        case spiele::kJass:
            block(offsetof(TCG, jass), sizeof(TJass));
            break;
        default:
            break;
    }
    if (id == spiele::kRomme || id == spiele::kCanasta) block(offsetof(TCG, k12Kopie), sizeof(TCG::k12Kopie));
    // The chip record follows the image in the file, where the high-score block lies in the record.
    if (spiele::basisId(id) == spiele::kPoker || spiele::basisId(id) == spiele::kBlackJack)
        block(offsetof(TCG, highscore), sizeof(ChipSaveRecord));
    return b;
}

// fuzz::patch over the regions of game `id` only.
inline void patchen(std::string& spiel, int id, const uint8_t* data, size_t size) {
    const std::vector<Bereich> b = bereiche(id);
    size_t summe = 0;
    for (const Bereich& x : b) summe += x.bis - x.von;
    for (size_t i = 0; i + 5 <= size; i += 5) {
        size_t at =
            (data[i] | data[i + 1] << 8 | data[i + 2] << 16 | static_cast<uint32_t>(data[i + 3]) << 24) %
            summe;
        for (const Bereich& x : b) {
            if (at < x.bis - x.von) {
                spiel[x.von + at - spielstand::kBildAnfang] = static_cast<char>(data[i + 4]);
                break;
            }
            at -= x.bis - x.von;
        }
    }
}

// The patch that writes `wert` at offset `cgOffset` of the central record of game `id`: one
// 5-byte patch per byte of the value, as patchen reads them.
inline std::string patch(int id, size_t cgOffset, const void* wert, size_t n) {
    std::string p;
    for (size_t k = 0; k < n; ++k) {
        size_t at = 0;
        for (const Bereich& x : bereiche(id)) {
            if (cgOffset + k >= x.von && cgOffset + k < x.bis) {
                at += cgOffset + k - x.von;
                break;
            }
            at += x.bis - x.von;
        }
        for (int s = 0; s < 4; ++s) p.push_back(static_cast<char>(at >> (8 * s)));
        p.push_back(static_cast<char>(static_cast<const uint8_t*>(wert)[k]));
    }
    return p;
}

// The first byte of an input for game index i and save v.
inline uint8_t kopf(int i, int v, bool patches) {
    return static_cast<uint8_t>((13 * v + i) * 2 + (patches ? 1 : 0));
}

struct Stand {
    std::string code, spiel, dialog;
};

inline harness::Einstellung einstellung(const alle_spiele::Spiel& s) {
    harness::Einstellung e;
    e.spielId = s.id;
    e.spieler = s.spieler;
    e.seed = 25;
    e.maxFrames = 100000;
    return e;
}

// The game ready to run with every seat a computer player; the save hooks of the table on.
inline std::unique_ptr<harness::Lauf> starten(const alle_spiele::Spiel& s) {
    auto lauf = std::make_unique<harness::Lauf>(einstellung(s));
    alle_spiele::anmelden();
    alle_spiele::vorbereiten(s.id, s.spieler);
    tischdienste::anbinden(spielstand::anbindung);
    static auto panel = std::make_unique<pvl::TPVLDialog>();
    spielstand::anbindung.ipanel = [] { return panel.get(); };
    if (!lauf->starten()) __builtin_trap();
    return lauf;
}

inline Stand sichern(const std::filesystem::path& ordner) {
    Stand st;
    st.code = spielstand::spielCode(cg);
    if (!spielstand::spielSpeichern(cg, ordner, "Basis", true) ||
        !fileio::readAll(spielstand::spielDatei(ordner, "Basis", st.code), st.spiel) ||
        !fileio::readAll(spielstand::dialogDatei(ordner, "Basis", st.code), st.dialog))
        __builtin_trap();
    return st;
}

// The saves of game index i: [0] in the middle of play, then one at the first frame of each phase
// the game reaches from its start.
inline const std::vector<Stand>& staende(int i, const std::filesystem::path& ordner) {
    static std::vector<Stand> alle[kSpiele];
    std::vector<Stand>& st = alle[i];
    if (!st.empty()) return st;
    const alle_spiele::Spiel& s = alle_spiele::kSpiele[i];
    {
        auto lauf = starten(s);
        lauf->frames(400);
        lauf->bis([](const TCG& g) { return glu::zugliste.anz == 0 && g.bewegungWarten.aktiv == 0; });
        st.push_back(sichern(ordner));
    }
    auto lauf = starten(s);
    bool gesehen[256] = {};
    // A round goes through every phase of the game; it ends in the booked one, phase 5.
    for (int f = 0; f < 30000 && st.size() < kVarianten; ++f) {
        if (!gesehen[cg.phase.nr]) {
            gesehen[cg.phase.nr] = true;
            st.push_back(sichern(ordner));
        }
        if (cg.phase.nr == 5 || alle_spiele::rundeVorbei(cg)) break;
        lauf->frame();
    }
    return st;
}

inline const Stand& stand(int i, int v, const std::filesystem::path& ordner) {
    const std::vector<Stand>& st = staende(i, ordner);
    return v == 0 ? st[0] : st[1 + (v - 1) % (st.size() - 1)];
}

}  // namespace spielstaende_eingabe
