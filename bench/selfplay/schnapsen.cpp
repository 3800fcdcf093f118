// Schnapsen ("snp") and Sechsundsechzig ("66_") in self-play: two computer seats, every deal
// checked for its cards, its 120 card points, legal play and a booking that matches the
// settlement; the score of a round is the game points the seat won.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/spiele.h"
#include "games/skat_jass_schnapsen/schnapsen.h"
#include "selfplay.h"

namespace selfplay_schnapsen {

int32_t vorher[3] = {};
int abgelehntVorher = 0;
schnapsen::Zugpruefung zuege;

// Closing the talon, per seat: how often, how often it won, and the same for closes before the
// first trick; the game points the closer won and lost.
struct Schliessen {
    long anzahl = 0, gewonnen = 0, frueh = 0, fruehGewonnen = 0, punkte = 0;
};
Schliessen schliessen[3];
long deals = 0;

void schliessenZaehlen(const TGameResult& r) {
    ++deals;
    const int zu = cg.schnapsen.sperrSitz;
    if (zu < 1 || zu > 2) return;
    Schliessen& z = schliessen[zu];
    const bool gewonnen = r.spieler == zu;
    const bool frueh = cg.schnapsen.stichBeimSperren.at(1) == 0 && cg.schnapsen.stichBeimSperren.at(2) == 0;
    z.anzahl += 1;
    z.gewonnen += gewonnen ? 1 : 0;
    z.frueh += frueh ? 1 : 0;
    z.fruehGewonnen += frueh && gewonnen ? 1 : 0;
    z.punkte += gewonnen ? r.spielWerte[0] : -r.spielWerte[0];
}

std::string prozent(long teil, long ganz) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f%%", ganz > 0 ? 100.0 * static_cast<double>(teil) / static_cast<double>(ganz) : 0.0);
    return b;
}

std::string schliessenBericht(const std::vector<int>& levels) {
    std::string t;
    for (int s = 1; s <= 2; ++s) {
        const Schliessen& z = schliessen[s];
        char b[256];
        std::snprintf(b, sizeof b,
                      "seat %d (level %d) closed %ld of %ld deals (%s), won %ld (%s), %+.2f game points a close; "
                      "before the first trick %ld, won %ld (%s)\n",
                      s, levels.size() >= static_cast<size_t>(s) ? levels[static_cast<size_t>(s - 1)] : 3, z.anzahl,
                      deals, prozent(z.anzahl, deals).c_str(), z.gewonnen, prozent(z.gewonnen, z.anzahl).c_str(),
                      z.anzahl > 0 ? static_cast<double>(z.punkte) / static_cast<double>(z.anzahl) : 0.0, z.frueh,
                      z.fruehGewonnen, prozent(z.fruehGewonnen, z.frueh).c_str());
        t += b;
    }
    return t;
}

selfplay::Spiel spiel(const char* code, int id) {
    selfplay::Spiel s;
    s.code = code;
    s.spielId = id;
    s.spielerStandard = 2;
    s.anmelden = schnapsen::anmelden;
    s.option = [](const std::string& name, const std::string& wert) {
        return schnapsen::optionSetzen(name, std::atoi(wert.c_str()));
    };
    s.vorbereiten = [](int) {
        zuege = schnapsen::Zugpruefung{};
        vorher[1] = vorher[2] = 0;
        abgelehntVorher = schnapsen::abgelehnteZuege();
    };
    s.rundeVorbei = schnapsen::dealVorbei;
    s.runde = [](std::vector<double>& punkte) -> std::string {
        std::string warum;
        const TGameResult& r = schnapsen::letztesErgebnis();
        // the first deal of a match starts from the points per Bummerl
        if (vorher[1] == 0 && vorher[2] == 0) vorher[1] = vorher[2] = cg.konto[3 - r.spieler];
        schliessenZaehlen(r);
        if (!schnapsen::dealPruefen(vorher, warum)) return warum;
        if (schnapsen::abgelehnteZuege() != abgelehntVorher) {
            abgelehntVorher = schnapsen::abgelehnteZuege();
            return "illegal action refused";
        }
        punkte.assign(2, 0.0);
        punkte[static_cast<size_t>(r.spieler - 1)] = r.spielWerte[0];
        punkte[static_cast<size_t>(2 - r.spieler)] = -r.spielWerte[0];
        // a new Bummerl starts both seats afresh
        const bool neu = cg.konto[1] == 0 || cg.konto[2] == 0;
        for (int i = 1; i <= 2; ++i) vorher[i] = neu ? 0 : cg.konto[i];
        return {};
    };
    s.partieVorbei = [](int& sieger) {
        if (!schnapsen::partieEnde()) return false;
        sieger = schnapsen::letztesErgebnis().spieler;
        vorher[1] = vorher[2] = 0;
        return true;
    };
    s.invariante = [](const TCG&, std::string& warum) {
        return schnapsen::kartenErhalten(warum) && zuege.pruefen(warum);
    };
    s.bericht = schliessenBericht;
    return s;
}

selfplay::Anmeldung snp{spiel("snp", spiele::kSchnapsen)};
selfplay::Anmeldung sechsundsechzig{spiel("66_", spiele::kSechsundsechzig)};

}  // namespace selfplay_schnapsen
