// Texas Hold'em ("pok") in self-play: every hand checked for the money on the table, zero-sum
// results, and every answer the flow had to refuse.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>

#include "core/spiele.h"
#include "games/casino/chipanim.h"
#include "games/casino/holdem.h"
#include "games/casino/holdem_bewertung.h"
#include "games/casino/holdem_ki.h"
#include "games/casino/holdem_preflop.h"
#include "games/casino/pokerchips.h"
#include "selfplay.h"

namespace selfplay_poker {

int64_t matchGeld = -1;        // the money on the table, fixed within a match
int varianteWahl = 3;          // as the game list offers them: 1 Split Limit, 2 Pot Limit, 3 No Limit
bool eigenerSpeicher = false;  // a learning store was named: the program's is not read

// Big stakes on weak hands: a seat that puts more than 10 big blinds into the pot after the flop
// while its cards make less than the second pair of the board (counted once per seat and hand),
// against the seats that saw a flop; by the seat's level, and those with a draw of 8 or more outs
// apart.
struct Einsaetze {
    std::array<int32_t, 7> vorher{}, amFlop{};
    std::array<bool, 7> gezaehlt{}, flop{};
    long schwach = 0, flops = 0, haende = 0;
    std::map<int, std::array<long, 3>> nachStufe;  // level: weak stakes, draws among them, flops
} einsaetze;

// Preflop answers of seats that face exactly one raise and no all-in, by level: folds and answers
// in all, by the blinds (the match's first big blind, the second, a later one) and by the seats
// still in the game. Both change what a raise costs and what a hand is worth, and so the share of
// folds: the blinds double every few hands, and the start cash is the stake that commits a seat.
struct Antworten {
    std::array<long, 2> alle{};
    std::array<std::array<long, 2>, 3> blinds{};
    std::array<std::array<long, 2>, 7> sitze{};
    std::array<long, 2> anfang{};  // the first blinds with six seats in the game: like for like
};
std::map<int, Antworten> preflopAufEineErhoehung;

int stufe(int s) { return cg.sitzEinstellungen.at(s).staerke; }

// Less than the second pair: no pair made with a hole card at or above the board's second rank,
// and no better hand that the hole cards add to what the board shows by itself.
bool unterZweitemPaar(const hand64& h) {
    if (h.anz < 5) return false;
    holdem::HandValue alle{}, brett{};
    hand64 b{};
    for (int i = 3; i <= h.anz; ++i) holdem::anhaengen(b, h.at(i));
    holdem::evaluateHandReference(h, false, alle);
    holdem::evaluateHandReference(b, false, brett);
    if (alle.category == holdem::kHighCard || alle.category == brett.category) return true;
    if (alle.category > holdem::kPair) return false;
    // the board's highest and second highest rank
    int erster = 0, zweiter = 0;
    for (int i = 3; i <= h.anz; ++i) {
        const int x = holdem::cardRank(h.at(i));
        if (x > erster) {
            zweiter = erster;
            erster = x;
        } else if (x < erster && x > zweiter) {
            zweiter = x;
        }
    }
    if (zweiter == 0) zweiter = erster;
    const int a = holdem::cardRank(h.at(1)), c = holdem::cardRank(h.at(2));
    int paar = a == c ? a : 0;
    for (int i = 3; i <= h.anz; ++i) {
        const int x = holdem::cardRank(h.at(i));
        if (x == a || x == c) paar = std::max(paar, x);
    }
    return paar < zweiter;
}

// The outs to a straight or better that the hole cards take part in: the unseen cards after which
// the seat's cards make a higher category than the board with that card alone (0 on the river).
int outs(const hand64& h) {
    if (h.anz < 5 || h.anz >= 7) return 0;
    hand64 b{};
    for (int i = 3; i <= h.anz; ++i) holdem::anhaengen(b, h.at(i));
    int n = 0;
    for (uint8_t f = 1; f <= 4; ++f)
        for (uint8_t t = 1; t <= 13; ++t) {
            bool gesehen = false;
            for (int i = 1; i <= h.anz; ++i) gesehen |= h.at(i).t == t && h.at(i).f == f;
            if (gesehen) continue;
            hand64 mit = h, brettMit = b;
            holdem::anhaengen(mit, karte{t, f, 0});
            holdem::anhaengen(brettMit, karte{t, f, 0});
            holdem::HandValue w{}, wb{};
            holdem::evaluateHandReference(mit, false, w);
            holdem::evaluateHandReference(brettMit, false, wb);
            n += w.category >= holdem::kStraight && w.category > wb.category;
        }
    return n;
}

void einsaetzeZaehlen() {
    Einsaetze& e = einsaetze;
    const int32_t bb = std::max(1, cg.poker.bigBlind);
    for (int s = 1; s <= holdem::anzahl(); ++s) {
        const auto i = static_cast<size_t>(s);
        const int32_t g = holdem::sitz(s).gesetzt;
        hand64 h;
        holdem::seatSevenCards(s, h);
        if (h.anz >= 5 && holdem::PokerSeatInHand(s) && !e.flop[i]) {
            e.flop[i] = true;
            e.amFlop[i] = g;
            ++e.flops;
            ++e.nachStufe[stufe(s)][2];
        }
        if (g > e.vorher[i] && g - e.amFlop[i] > 10 * bb && e.flop[i] && !e.gezaehlt[i] &&
            unterZweitemPaar(h)) {
            e.gezaehlt[i] = true;
            ++e.schwach;
            ++e.nachStufe[stufe(s)][0];
            // the draw the seat holds on the board on which it put the chips in
            if (outs(h) >= 8) ++e.nachStufe[stufe(s)][1];
        }
        e.vorher[i] = g;
    }
}

void (*kiZug)() = nullptr;

// The computer seat's turn, watched for the answer to a single raise before the flop.
void kiZugZaehlen() {
    const int s = cg.aktSpieler;
    const bool eineErhoehung = cg.poker.strasse <= 1 && cg.poker.erhoehungenRunde == 1 &&
                               cg.poker.allInGeschehen == 0 && s >= 1 && s <= holdem::anzahl() &&
                               cg.poker.einsatz > holdem::sitz(s).gesetzt && cg.antwort.offen == 2;
    const int32_t blind = cg.poker.bigBlind / std::max(1, cg.poker.bigBlindStart);
    const int inPartie = holdem::PokerCountSeatsInGame();
    kiZug();
    if (!eineErhoehung || cg.antwort.offen == 2) return;
    Antworten& a = preflopAufEineErhoehung[stufe(s)];
    const bool passt = holdem::sitz(s).zustand == 2 || cg.antwort.wert2 == holdem::kFold;
    const size_t stufeBlinds = blind <= 1 ? 0 : blind == 2 ? 1 : 2;
    std::array<long, 2> keins{};
    std::array<long, 2>& anfang = blind <= 1 && inPartie == 6 ? a.anfang : keins;
    for (auto* z : {&a.alle, &a.blinds[stufeBlinds],
                    &a.sitze[static_cast<size_t>(std::clamp(inPartie, 0, 6))], &anfang}) {
        (*z)[0] += passt;
        ++(*z)[1];
    }
}

bool option(const std::string& name, const std::string& wert) {
    holdem::Optionen& o = holdem::optionen;
    const int v = std::atoi(wert.c_str());
    // the learning store: its file (read when present, written when it learns) and learning
    // from the winners of every seat
    if (name == "Lernspeicher") {
        eigenerSpeicher = true;
        holdem::ki::brainDatei = wert;
        std::string meldung;
        if (!holdem::ki::brainLaden(meldung)) std::fprintf(stderr, "pok: %s\n", meldung.c_str());
        return true;
    }
    if (name == "Lernen") {
        holdem::ki::clusterer().learn = v != 0;
        holdem::ki::clusterer().mode = v != 0 ? 1 : 0;
        return true;
    }
    if (name == "Variante") {
        varianteWahl = v;
        return v >= 1 && v <= 3;
    }
    const std::map<std::string, int*> zahlen = {{"Startgeld", &o.startGeld},
                                                {"Blinds", &o.blinds},
                                                {"Blinds erhöhen", &o.intervall},
                                                {"Währung", &o.waehrung},
                                                {"Tempo", &o.tempo}};
    if (auto z = zahlen.find(name); z != zahlen.end()) {
        *z->second = v;
        return true;
    }
    return false;
}

selfplay::Spiel spiel() {
    selfplay::Spiel s;
    s.code = "pok";
    s.spielId = spiele::kPoker;
    s.spielerStandard = 6;
    s.anmelden = [] {
        holdem::anmelden();
        spiele::Eintrag e = *spiele::eintrag(spiele::kPoker);
        kiZug = e.kiTick;
        e.kiTick = kiZugZaehlen;
        spiele::anmelden(spiele::kPoker, e);
    };
    s.option = option;
    s.vorbereiten = [](int spieler) {
        // the computer seats look their preflop chances up in the program's table
        static const bool tabelle = holdem::loadPreflopTable(std::filesystem::current_path()) ||
                                    holdem::loadPreflopTable(KS_POKER_PROGRAMM);
        if (!tabelle) std::fprintf(stderr, "pok: data/pfp.txt fehlt, alle Preflop-Chancen 0\n");
        // and take the advice of the learning store the program brings (read only)
        static const bool speicher = [] {
            if (eigenerSpeicher) return true;
            std::string fehler;
            for (const std::filesystem::path& p :
                 {std::filesystem::current_path(), std::filesystem::path(KS_POKER_PROGRAMM)})
                if (holdem::ki::clusterer().loadClusters(p / "data" / "brain.txt", fehler)) return true;
            std::fprintf(stderr, "pok: data/brain.txt %s, der Lernspeicher ist leer\n", fehler.c_str());
            return false;
        }();
        (void)speicher;
        holdem::optionen.spieler = spieler - 1;
        holdem::automatik = true;
        cg.poker.splitLimit = varianteWahl == 1 ? 1 : 0;
        cg.poker.potLimit = varianteWahl == 2 ? 1 : 0;
        holdem::abgelehnt = 0;
        matchGeld = -1;
    };
    s.rundeVorbei = holdem::handVorbei;
    s.invariante = [](const TCG& g, std::string& warum) {
        if (holdem::abgelehnt != 0) {
            warum = "an answer was refused";
            holdem::abgelehnt = 0;
            return false;
        }
        // after every action, once the chips have landed, the money on the table is unchanged
        if (g.phase.nr == 4 && matchGeld > 0 && holdem::chipsInRuhe() && holdem::tischGeld() != matchGeld) {
            warum = "chips not conserved: " + std::to_string(holdem::tischGeld()) + " instead of " +
                    std::to_string(matchGeld);
            return false;
        }
        if (g.phase.nr == 4 && matchGeld < 0) matchGeld = int64_t{holdem::anzahl()} * g.poker.startGeld;
        einsaetzeZaehlen();
        return true;
    };
    s.bericht = [](const std::vector<int>&) {
        const Einsaetze& e = einsaetze;
        auto anteil = [](long a, long b) {
            return b > 0 ? 100.0 * static_cast<double>(a) / static_cast<double>(b) : 0.0;
        };
        long zuege = 0;
        for (const auto& [l, z] : e.nachStufe) zuege += z[1];
        char z[300];
        std::snprintf(z, sizeof z,
                      "stakes above 10 big blinds below second pair: %ld of %ld seats at a flop (%.2f%%), "
                      "%.2f per 100 hands; "
                      "without a draw of 8+ outs %ld (%.2f%%), with one %ld (%.2f%%)\n",
                      e.schwach, e.flops, anteil(e.schwach, e.flops), anteil(e.schwach, e.haende),
                      e.schwach - zuege, anteil(e.schwach - zuege, e.flops), zuege, anteil(zuege, e.flops));
        std::string t = z;
        for (const auto& [l, n] : e.nachStufe) {
            std::snprintf(z, sizeof z,
                          "  level %d: %ld of %ld seats at a flop (%.2f%%), without a draw %ld (%.2f%%)\n", l,
                          n[0], n[2], anteil(n[0], n[2]), n[0] - n[1], anteil(n[0] - n[1], n[2]));
            t += z;
        }
        auto teil = [&](const char* name, const std::array<long, 2>& n) {
            if (n[1] == 0) return;
            std::snprintf(z, sizeof z, " %s %ld of %ld (%.2f%%)", name, n[0], n[1], anteil(n[0], n[1]));
            t += z;
        };
        for (const auto& [l, a] : preflopAufEineErhoehung) {
            t += "preflop folds to a single raise, level " + std::to_string(l) + ":";
            teil("all", a.alle);
            t += "; by blinds:";
            static const char* const kBlinds[3] = {"first", "second", "later"};
            for (size_t i = 0; i < 3; ++i) teil(kBlinds[i], a.blinds[i]);
            t += "; by seats in the game:";
            for (size_t i = 6; i >= 2; --i) teil(std::to_string(i).c_str(), a.sitze[i]);
            t += "; at the first blinds with six seats:";
            teil("", a.anfang);
            t += "\n";
        }
        return t;
    };
    s.runde = [](std::vector<double>& punkte) -> std::string {
        const int n = holdem::anzahl();
        punkte.assign(static_cast<size_t>(n), 0.0);
        int64_t summe = 0;
        for (int i = 1; i <= n; ++i) {
            const int32_t r = holdem::sitz(i).gewinn - holdem::sitz(i).gesetzt;
            punkte[static_cast<size_t>(i - 1)] = r;
            summe += r;
        }
        ++einsaetze.haende;
        for (int i = 1; i <= n; ++i) {
            const auto k = static_cast<size_t>(i);
            einsaetze.vorher[k] = holdem::sitz(i).gesetzt;
            einsaetze.gezaehlt[k] = einsaetze.flop[k] = false;
        }
        if (summe != 0) return "hand results do not sum to zero: " + std::to_string(summe);
        return {};
    };
    s.partieVorbei = [](int& sieger) {
        if (!holdem::handVorbei(cg)) return false;
        int zahlen = 0;
        sieger = 0;
        for (int i = 1; i <= holdem::anzahl(); ++i)
            if (holdem::PokerSeatInGame(i) && pokerchips::seatChipTotal(i) >= cg.poker.bigBlind) {
                ++zahlen;
                sieger = i;
            }
        if (zahlen > 1) return false;
        matchGeld = -1;
        return true;
    };
    return s;
}

selfplay::Anmeldung pok{spiel()};

}  // namespace selfplay_poker
