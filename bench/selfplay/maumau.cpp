// Mau Mau ("mau") and Schwimmen ("swi") in self-play: cards conserved after every frame, no
// answer refused, each round's booking equal to its result.
#include <cstdlib>
#include <string>

#include "core/spiele.h"
#include "games/rummy_shedding/maumau.h"
#include "games/rummy_shedding/schwimmen.h"
#include "selfplay.h"

namespace selfplay_maumau {

// Registers Mau Mau and Schwimmen with the self-play runner through one builder, fed with a table
// of each game's functions. vorbereiten clears vorher and the count of refused answers. After each
// round, runde compares each seat's account change with the game's result and reports refusals.
// invariante checks that cards are conserved after every frame, and partieVorbei picks the seat
// with the highest account. vorher holds each seat's account at the start of the round (seats 1 to
// 6, slot 0 unused) and is shared by both games.
int32_t vorher[7] = {};

// What differs between the two games; the checks are the same.
struct Teile {
    const char* code;
    int spielId;
    void (*anmelden)();
    bool (*option)(const std::string& name, int wert);
    bool (*rundeVorbei)(const TCG& g);
    const TGameResult& (*ergebnis)();
    int (*abgewiesen)();
    void (*abgewiesenLoeschen)();
    bool (*partieEnde)();
    bool (*kartenErhalten)(std::string& warum);
};

selfplay::Spiel spiel(const Teile& t) {
    selfplay::Spiel s;
    s.code = t.code;
    s.spielId = t.spielId;
    s.spielerStandard = 4;
    s.anmelden = t.anmelden;
    // Values arrive as text, and atoi turns a value that is not a number into 0.
    s.option = [t](const std::string& name, const std::string& wert) { return t.option(name, std::atoi(wert.c_str())); };
    s.vorbereiten = [t](int) {
        for (int32_t& k : vorher) k = 0;
        t.abgewiesenLoeschen();
    };
    s.rundeVorbei = t.rundeVorbei;
    s.runde = [t](std::vector<double>& punkte) -> std::string {
        const int n = cg.ablauf.anzSpieler;
        const TGameResult& r = t.ergebnis();
        std::string warum;
        punkte.assign(static_cast<size_t>(n), 0.0);
        for (int i = 1; i <= n; ++i) {
            // A later mismatching seat overwrites warum, so the message names the last such seat;
            // the points still record the booked change, not the settled result.
            if (cg.konto[i] - vorher[i] != r.at(i)) warum = "Buchung von Sitz " + std::to_string(i);
            punkte[static_cast<size_t>(i - 1)] = static_cast<double>(cg.konto[i] - vorher[i]);
            vorher[i] = cg.konto[i];
        }
        // Refused answers replace any booking message, and the count is cleared so the next round
        // starts from zero.
        if (t.abgewiesen() != 0) {
            warum = std::to_string(t.abgewiesen()) + " abgewiesene Antworten";
            t.abgewiesenLoeschen();
        }
        return warum;
    };
    s.partieVorbei = [t](int& sieger) {
        if (!t.partieEnde()) return false;
        const int n = cg.ablauf.anzSpieler;
        sieger = 1;
        // The search starts at seat 1 and moves only to a strictly higher account, so a tie goes
        // to the lower seat.
        for (int i = 2; i <= n; ++i)
            if (cg.konto[i] > cg.konto[sieger]) sieger = i;
        // vorher is cleared for the first round of the next match.
        for (int32_t& k : vorher) k = 0;
        return true;
    };
    s.invariante = [t](const TCG&, std::string& warum) { return t.kartenErhalten(warum); };
    return s;
}

selfplay::Anmeldung mau{spiel({"mau", spiele::kMauMau,
                               [] {
                                   maumau::anmelden();
                                   // After registering, the game's state is reset and given its
                                   // standard options.
                                   cg.maumau = TMaumau{};
                                   maumau::standardOptionen(cg.maumau);
                               },
                               maumau::optionSetzen, maumau::rundeVorbei, maumau::letztesErgebnis,
                               maumau::abgewiesen, maumau::abgewiesenLoeschen, [] { return maumau::partieEnde(); },
                               maumau::kartenErhalten})};

selfplay::Anmeldung swi{spiel({"swi", spiele::kSchwimmen,
                               [] {
                                   schwimmen::anmelden();
                                   cg.schwimmen = TSchwimmen{};
                                   schwimmen::standardOptionen(cg.schwimmen);
                               },
                               schwimmen::optionSetzen, schwimmen::rundeVorbei, schwimmen::letztesErgebnis,
                               schwimmen::abgewiesen, schwimmen::abgewiesenLoeschen,
                               [] { return schwimmen::partieEnde(); }, schwimmen::kartenErhalten})};

}  // namespace selfplay_maumau
