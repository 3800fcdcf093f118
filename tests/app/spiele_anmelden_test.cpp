// Every game's registration, as the program makes it at start: each hook the shell, the game core
// or the table engine calls is the game's own, and registering the games in another order changes
// none of them (a later game never replaces an earlier one's hook).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/entscheidung.h"
#include "core/seams.h"
#include "core/spiele.h"
#include "games/casino/blackjack.h"
#include "games/casino/holdem.h"
#include "games/casino/pokerchips.h"
#include "games/rummy_shedding/canasta.h"
#include "games/rummy_shedding/maumau.h"
#include "games/rummy_shedding/romme.h"
#include "games/rummy_shedding/schwimmen.h"
#include "games/schafkopf_doppelkopf/doppelkopf.h"
#include "games/schafkopf_doppelkopf/schafkopf.h"
#include "games/skat_jass_schnapsen/jass.h"
#include "games/skat_jass_schnapsen/schnapsen.h"
#include "games/skat_jass_schnapsen/skat.h"
#include "programm_fixture.h"
#include "table/overlays.h"
#include "table/render.h"
#include "table/renderstapel.h"
#include "table/tischhooks.h"

namespace {

using Anmeldung = ProgrammOhneBild;

// A record of function pointers as its words, so that two states can be compared entry by entry.
template <class T>
std::vector<uintptr_t> worte(const T& t) {
    static_assert(sizeof(T) % sizeof(uintptr_t) == 0);
    std::vector<uintptr_t> w(sizeof(T) / sizeof(uintptr_t));
    std::memcpy(w.data(), &t, sizeof(T));
    return w;
}

// Every table of hooks that the games fill, by name.
struct Stand {
    std::vector<std::pair<std::string, std::vector<uintptr_t>>> tabellen;
    void add(const std::string& name, std::vector<uintptr_t> w) { tabellen.emplace_back(name, std::move(w)); }
};

Stand aufnehmen() {
    Stand s;
    for (int id = 0; id < spiele::kAnzahl; ++id) {
        const spiele::Eintrag* e = spiele::eintrag(id);
        s.add("spiele " + std::to_string(id), e ? worte(*e) : std::vector<uintptr_t>{});
    }
    s.add("tischhooks", worte(tischhooks::tab()));
    s.add("entscheidung::fragen", worte(entscheidung::fragen));
    s.add("seams::spiele", worte(seams::spiele));
    s.add("central::dienste", worte(central::dienste));
    s.add("pokerchips::sitzImSpiel", worte(pokerchips::sitzImSpiel));
    s.add("pokerchips::startGeld", worte(pokerchips::startGeld));
    s.add("glu", {reinterpret_cast<uintptr_t>(glu::chipDraw), reinterpret_cast<uintptr_t>(glu::seatMarks),
                  reinterpret_cast<uintptr_t>(glu::pokerRevealSeatCards),
                  reinterpret_cast<uintptr_t>(glu::schnapsenTalonZu),
                  reinterpret_cast<uintptr_t>(glu::schnapsenPaarKarteOffen)});
    return s;
}

}  // namespace

TEST_F(Anmeldung, EachMeldGamesSelectionHooksAreItsOwn) {
    const spiele::Eintrag* c = spiele::eintrag(spiele::kCanasta);
    const spiele::Eintrag* r = spiele::eintrag(spiele::kRomme);
    ASSERT_TRUE(c && r);
    EXPECT_EQ(c->auswahlPruefen, &canasta::auswahlPruefen);
    EXPECT_EQ(r->auswahlPruefen, &romme::auswahlPruefen);
    EXPECT_EQ(tischhooks::tab().auswahlHand[spiele::kCanasta], &canasta::auswahlHand);
    EXPECT_EQ(tischhooks::tab().auswahlHand[spiele::kRomme], &romme::auswahlHand);
    EXPECT_EQ(c->spielSchritt, &canasta::spielSchritt);
    EXPECT_EQ(r->spielSchritt, &romme::spielSchritt);
    EXPECT_EQ(pokerchips::sitzImSpiel[spiele::kBlackJack], &blackjack::BlackJackSeatActive);
    EXPECT_EQ(pokerchips::sitzImSpiel[spiele::kPoker], &holdem::PokerSeatInGame);
    // no game answers for another: every step belongs to one game id only
    for (int a = 0; a < spiele::kAnzahl; ++a)
        for (int b = a + 1; b < spiele::kAnzahl; ++b) {
            if (spiele::basisId(a) == spiele::basisId(b)) continue;
            const spiele::Eintrag* x = spiele::eintrag(a);
            const spiele::Eintrag* y = spiele::eintrag(b);
            ASSERT_TRUE(x && y) << a << " " << b;
            EXPECT_NE(x->spielSchritt, y->spielSchritt) << a << " " << b;
        }
}

TEST_F(Anmeldung, RegisteringTheGamesInAnotherOrderChangesNoHook) {
    const Stand programm = aufnehmen();
    // the program's order backwards
    schwimmen::anmelden();
    maumau::anmelden();
    romme::anmelden();
    canasta::anmelden();
    doppelkopf::anmelden();
    schafkopf::anmelden();
    jass::anmelden();
    schnapsen::anmelden();
    holdem::anmelden();
    skat::anmelden();
    blackjack::anmelden();
    const Stand rueckwaerts = aufnehmen();
    ASSERT_EQ(programm.tabellen.size(), rueckwaerts.tabellen.size());
    for (size_t i = 0; i < programm.tabellen.size(); ++i) {
        const auto& [name, vorher] = programm.tabellen[i];
        const auto& nachher = rueckwaerts.tabellen[i].second;
        ASSERT_EQ(vorher.size(), nachher.size()) << name;
        for (size_t k = 0; k < vorher.size(); ++k)
            EXPECT_EQ(vorher[k], nachher[k]) << name << ", entry " << k;
    }
}
