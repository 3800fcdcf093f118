// Schafkopf ("shk") and Doppelkopf ("dok") in self-play: four computer seats, every deal checked
// for its cards, its card points (120 and 240), legal plays and a zero-sum booking that matches
// the settlement.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/spiele.h"
#include "games/schafkopf_doppelkopf/doppelkopf.h"
#include "games/schafkopf_doppelkopf/schafkopf.h"
#include "games/schafkopf_doppelkopf/sd_tisch.h"
#include "selfplay.h"

namespace selfplay_schafdoko {

int32_t vorher[5] = {};  // each seat's account when the deal began

sd::Legalitaet legalSk, legalDk;

// Per seat 1..4 and solo code 1..8: the solos it declared and those it won (a silent solo is not
// declared); index 0 of the code counts every kind.
int solos[5][9] = {}, soloSiege[5][9] = {};
// Per seat: the deals in which it announced "Keine 90" or more, and those its side won.
int ansagen90[5] = {}, ansagen90Siege[5] = {};
long deals = 0;
// The sides' levels after the last frame, and the seats that raised one to "Keine 90" or more in
// this deal (the seat on turn is the one that announces).
int32_t reVorher = 0, kontraVorher = 0;
bool angesagt90[5] = {};

void ansagenVerfolgen(const TCG& g) {
    const TDoppelkopfZustand& z = g.doppelkopf.z;
    const bool neu90 =
        (z.reStufe > reVorher && z.reStufe >= 2) || (z.kontraStufe > kontraVorher && z.kontraStufe >= 2);
    if (neu90 && g.aktSpieler >= 1 && g.aktSpieler <= 4) angesagt90[g.aktSpieler] = true;
    reVorher = z.reStufe;
    kontraVorher = z.kontraStufe;
}

std::string prozent(long teil, long ganz) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f %%", ganz > 0 ? 100.0 * static_cast<double>(teil) / ganz : 0.0);
    return b;
}

// One line per level: its seats' solos as a share of the deals, how many it won, by kind, and its
// announcements of "Keine 90" or more.
std::string doppelkopfBericht(const std::vector<int>& levels) {
    static const char* const art[] = {"",      "Kreuz", "Pik",        "Herz",       "Karo",
                                      "Buben", "Damen", "Fleischlos", "Buben-Damen"};
    std::string t;
    for (int level = 0; level <= 3; ++level) {
        int gesagt = 0, gesagtSiege = 0, n[9] = {}, w[9] = {};
        std::string sitze;
        for (int seat = 1; seat <= 4 && seat <= static_cast<int>(levels.size()); ++seat) {
            if (levels[static_cast<size_t>(seat - 1)] != level) continue;
            sitze += (sitze.empty() ? "" : ",") + std::to_string(seat);
            gesagt += ansagen90[seat];
            gesagtSiege += ansagen90Siege[seat];
            for (int c = 0; c <= 8; ++c) {
                n[c] += solos[seat][c];
                w[c] += soloSiege[seat][c];
            }
        }
        if (sitze.empty()) continue;
        t += "level " + std::to_string(level) + " (seats " + sitze + "): solos " + std::to_string(n[0]) +
             " in " + std::to_string(deals) + " deals (" + prozent(n[0], deals) + "), won " +
             std::to_string(w[0]) + " (" + prozent(w[0], n[0]) + ");";
        for (int c = 1; c <= 8; ++c)
            if (n[c] > 0)
                t += std::string(" ") + art[c] + " " + std::to_string(w[c]) + "/" + std::to_string(n[c]);
        t += "; Keine 90+ announced " + std::to_string(gesagt) + ", won " + std::to_string(gesagtSiege) +
             " (" + prozent(gesagtSiege, gesagt) + ")\n";
    }
    return t;
}

bool legal(sd::Legalitaet& l, const TCG& g, const karte* stich, int anz, std::vector<karte> (*spielbar)(),
           std::string& warum) {
    const int amZug = g.phase.nr == 4 ? g.aktSpieler : 0;
    return l.pruefen(stich, anz, amZug, spielbar, warum);
}

template <typename Pruefen>
std::string runde(std::vector<double>& punkte, Pruefen dealPruefen) {
    std::string warum;
    if (!dealPruefen(vorher, warum)) return warum;
    punkte.assign(4, 0.0);
    for (int i = 1; i <= 4; ++i) {
        punkte[static_cast<size_t>(i - 1)] = static_cast<double>(cg.konto[i] - vorher[i]);
        vorher[i] = cg.konto[i];
    }
    return {};
}

bool partieVorbei(bool ende, int& sieger) {
    if (!ende) return false;
    sieger = 1;
    for (int i = 2; i <= 4; ++i)
        if (cg.konto[i] > cg.konto[sieger]) sieger = i;
    for (int32_t& k : vorher) k = 0;  // a new match starts every account at 0
    return true;
}

selfplay::Spiel schafkopfSpiel() {
    selfplay::Spiel s;
    s.code = "shk";
    s.spielId = spiele::kSchafkopf;
    s.spielerStandard = 4;
    s.anmelden = [] {
        schafkopf::anmelden();
        schafkopf::optionenStandard();
    };
    s.option = [](const std::string& name, const std::string& wert) {
        return schafkopf::optionSetzen(name, std::atoi(wert.c_str()));
    };
    s.vorbereiten = [](int) {
        for (int32_t& k : vorher) k = 0;
        legalSk = {};
    };
    s.rundeVorbei = schafkopf::dealVorbei;
    s.runde = [](std::vector<double>& punkte) { return runde(punkte, schafkopf::dealPruefen); };
    s.partieVorbei = [](int& sieger) { return partieVorbei(schafkopf::partieEnde(), sieger); };
    s.invariante = [](const TCG& g, std::string& warum) {
        return schafkopf::kartenErhalten(warum) &&
               legal(legalSk, g, g.schafkopf.z.stich, g.schafkopf.z.stichAnz, schafkopf::spielbareKarten,
                     warum);
    };
    return s;
}

selfplay::Spiel doppelkopfSpiel() {
    selfplay::Spiel s;
    s.code = "dok";
    s.spielId = spiele::kDoppelkopf;
    s.spielerStandard = 4;
    s.anmelden = [] {
        doppelkopf::anmelden();
        doppelkopf::optionenStandard();
    };
    s.option = [](const std::string& name, const std::string& wert) {
        return doppelkopf::optionSetzen(name, std::atoi(wert.c_str()));
    };
    s.vorbereiten = [](int) {
        for (int32_t& k : vorher) k = 0;
        legalDk = {};
        for (int i = 0; i <= 4; ++i) {
            for (int c = 0; c <= 8; ++c) solos[i][c] = soloSiege[i][c] = 0;
            ansagen90[i] = ansagen90Siege[i] = 0;
            angesagt90[i] = false;
        }
        deals = 0;
        reVorher = kontraVorher = 0;
    };
    s.rundeVorbei = doppelkopf::dealVorbei;
    s.runde = [](std::vector<double>& punkte) {
        std::string warum = runde(punkte, doppelkopf::dealPruefen);
        const TDoppelkopfZustand& z = cg.doppelkopf.z;
        if (!warum.empty()) return warum;
        ++deals;
        if (z.soloTyp >= 1 && z.soloTyp <= 8 && !z.stilles && z.solist >= 1 && z.solist <= 4) {
            const bool gewonnen = punkte[static_cast<size_t>(z.solist - 1)] > 0;
            for (int c : {0, z.soloTyp}) {
                solos[z.solist][c] += 1;
                soloSiege[z.solist][c] += gewonnen;
            }
        }
        for (int seat = 1; seat <= 4; ++seat) {
            if (!angesagt90[seat]) continue;
            ansagen90[seat] += 1;
            ansagen90Siege[seat] += punkte[static_cast<size_t>(seat - 1)] > 0;
            angesagt90[seat] = false;
        }
        return warum;
    };
    s.sitzBericht = [](int seat) {
        if (seat < 1 || seat > 4) return std::string{};
        const int f = doppelkopf::kFleischlos;
        return ", solos " + std::to_string(solos[seat][0]) + " won " + std::to_string(soloSiege[seat][0]) +
               " (Fleischlos " + std::to_string(solos[seat][f]) + " won " +
               std::to_string(soloSiege[seat][f]) + ")";
    };
    s.bericht = doppelkopfBericht;
    s.partieVorbei = [](int& sieger) { return partieVorbei(doppelkopf::partieEnde(), sieger); };
    s.invariante = [](const TCG& g, std::string& warum) {
        ansagenVerfolgen(g);
        return doppelkopf::kartenErhalten(warum) &&
               legal(legalDk, g, g.doppelkopf.z.stich, g.doppelkopf.z.stichAnz, doppelkopf::spielbareKarten,
                     warum);
    };
    return s;
}

selfplay::Anmeldung shk{schafkopfSpiel()};
selfplay::Anmeldung dok{doppelkopfSpiel()};

}  // namespace selfplay_schafdoko
