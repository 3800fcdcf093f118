// The cases the sweeps of saved games run: every game with every seat count its rule page offers,
// each dealt in both styles of the settings ("Alle auf einmal", "Einzeln").
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "games/spielstaende/alle_spiele.h"

namespace alle_spiele {

// The phase every game deals in.
inline constexpr int kGeben = 1;

struct Fall {
    int id;
    int spieler;
    int austeilen;  // 1 all cards at once, 2 one by one
};
inline void PrintTo(const Fall& f, std::ostream* os) {
    *os << "game " << f.id << ", " << f.spieler << " seats, deal style " << f.austeilen;
}
inline std::string fallName(const testing::TestParamInfo<Fall>& i) {
    return "Spiel" + std::to_string(i.param.id) + "_" + std::to_string(i.param.spieler) + "Sitze_Geben" +
           std::to_string(i.param.austeilen);
}

inline std::vector<Fall> alleFaelle() {
    std::vector<Fall> f;
    const int mitWahl[] = {spiele::kMauMau, spiele::kSchwimmen, spiele::kRomme,          spiele::kCanasta,
                           spiele::kPoker,  spiele::kBlackJack, spiele::kSiebzehnUndVier};
    for (const Spiel& s : kSpiele) {
        bool wahl = false;
        for (int id : mitWahl) wahl = wahl || id == s.id;
        for (int n = wahl ? 2 : s.spieler; n <= (wahl ? 6 : s.spieler); ++n)
            for (int stil = 1; stil <= 2; ++stil) f.push_back({s.id, n, stil});
    }
    return f;
}

}  // namespace alle_spiele
