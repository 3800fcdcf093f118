// Every card of the running game's deck on the table once, counted from the stacks as they lie.
#pragma once
#include <string>

#include "core/blockpruefung.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "table/tischdienste.h"

namespace spielstand_test {

// With no card in the air every card of the deck lies on the table once: the stacks that show a
// copy of a card lying elsewhere, and those the game never deals to, aside. The first card that
// does not, or "".
inline std::string jedeKarteEinmal() {
    const spiele::Eintrag* e = spiele::eintrag(cg.spielId);
    if (!e || !e->block || !e->block->rahmen.tisch)
        return "kein Deck für Spiel " + std::to_string(cg.spielId);
    const blockpruefung::Tisch& t = *e->block->rahmen.tisch;
    tischdienste::packen();
    int liegt[16][5] = {};
    for (int s = 1; s <= 20; ++s) {
        const blockpruefung::Stapelregel r = t.stapel(cg, s);
        if (r.kopie || r.max < 0) continue;
        for (int i = 1; i <= cg.stapelListen[s].anz; ++i) {
            const karte& k = cg.stapelListen[s].k[i - 1];
            if (k.t == 0) continue;
            if (k.t >= 16 || k.f > 4) return "Stapel " + std::to_string(s) + ": fremde Karte";
            ++liegt[k.t][k.f];
        }
    }
    for (uint8_t w = 1; w < 16; ++w)
        for (uint8_t f = 1; f <= 4; ++f) {
            const int deck = t.deck(cg, karte{w, f, 0});
            if (liegt[w][f] != deck)
                return "Karte " + std::to_string(w) + "/" + std::to_string(f) + " " +
                       std::to_string(liegt[w][f]) + "-mal, das Spiel hat sie " + std::to_string(deck) +
                       "-mal";
        }
    return "";
}

}  // namespace spielstand_test
