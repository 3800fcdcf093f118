// The chip under the pointer rises, is held up and sinks back: a look, which never changes the
// money. A round of Black Jack, 17 und 4 or a hand of poker started anew while the player's chip is
// lifted keeps every chip of the player where it was, and every later save is taken.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/spielstand.h"
#include "games/casino/chipanim.h"
#include "games/casino/pokerchips.h"
#include "games/spielstaende/alle_spiele.h"
#include "games/spielstaende/spielstand_ordner.h"
#include "harness/lib/harness.h"

namespace {

using spielstand_test::meldungen;

// A flight that lifts the top chip of the stack under the pointer.
bool hebt(const chipanim::ChipFlight& f) { return f.kind >= 2 && f.kind <= 4; }

// No chip moves: nothing queued, none on its way, no departed chip waiting to be taken out. A chip
// the pointer lifts moves nothing.
bool chipsRuhen() {
    const auto& h = chipanim::AnimationHandler;
    if (h.anfragen() != 0) return false;
    for (int i = 0; i < h.fluege(); ++i)
        if (!hebt(h.flug(i))) return false;
    for (int s = 1; s <= pokerchips::kSitze; ++s)
        if (pokerchips::seat(s).removal != 0) return false;
    return true;
}

bool rundeAus(const TCG& g) { return alle_spiele::rundeVorbei(g) && spielstand_test::ruhig(g) && chipsRuhen(); }

// The pick id of the player's fullest chip stack: the chip the pointer finds most easily.
int stapelDesSpielers() {
    int best = 0, pick = 0;
    for (int t = 0; t <= 4; ++t)
        if (pokerchips::seat(1).stacks[t].count > best) {
            best = pokerchips::seat(1).stacks[t].count;
            pick = 11 + t;
        }
    return pick;
}

// The kind of the flight that lifts the top chip of the player's stack `pick`; 0 when none does.
int hebung(int pick) {
    const auto& h = chipanim::AnimationHandler;
    for (int i = 0; i < h.fluege(); ++i) {
        const chipanim::ChipFlight& f = h.flug(i);
        if (hebt(f) && f.von == 1 && f.vonTyp == pick - 11) return f.kind;
    }
    return 0;
}

bool seatRuht(int sitz) {
    for (int t = 0; t <= 4; ++t) {
        const pokerchips::ChipStack& st = pokerchips::seat(sitz).stacks[t];
        for (int i = 0; i < st.count; ++i)
            if (st.entries[i].zustand != pokerchips::kRuht) return false;
    }
    return true;
}

struct Moment {
    const char* was;
    int art;    // the lift's flight kind when the round starts
    bool weg;   // the pointer has left the stack
};
const Moment kMomente[] = {{"rising", 2, false}, {"held up", 3, false}, {"sinking back", 4, true}};

// A round (a hand) of game `id` is over and at rest; the pointer lifts the player's chip until it
// rises, is held up or sinks back, and the next round starts as "Weiter" starts it. The player's
// money stays what it was, every chip of the player rests, the pointer lifts the chip anew, and
// the next round's end is saved.
void spielen(int id) {
    harness::Einstellung e;
    e.spielId = id;
    e.spieler = 2;
    e.seed = 3;
    harness::Lauf lauf(e);
    alle_spiele::einrichten(id, 2);
    spielstand_test::Ordner ordner;
    ASSERT_TRUE(lauf.starten());
    auto& h = chipanim::AnimationHandler;
    for (const Moment& m : kMomente) {
        SCOPED_TRACE(m.was);
        ASSERT_GE(lauf.bis(rundeAus), 0);
        const int pick = stapelDesSpielers();
        ASSERT_NE(pick, 0) << "the player has no chips";
        const int32_t geld = pokerchips::seatMoneyShown(1);
        h.SetHoverStack(pick, false);
        lauf.frame();
        for (int i = 0; i < 200 && m.art == 3 && hebung(pick) != 3; ++i) lauf.frame();
        // half risen, it sinks from where it is
        if (m.weg) h.SetHoverStack(0, false);
        ASSERT_EQ(hebung(pick), m.art);
        ASSERT_EQ(pokerchips::seatMoneyShown(1), geld);
        ASSERT_TRUE(lauf.starten(1));
        EXPECT_EQ(pokerchips::seatMoneyShown(1), geld);
        EXPECT_TRUE(seatRuht(1));
        // the pointer is still there and lifts the chip again
        h.SetHoverStack(pick, false);
        lauf.frame();
        EXPECT_EQ(hebung(pick), 2);
        h.SetHoverStack(0, false);
        ASSERT_GE(lauf.bis(rundeAus), 0);
        ASSERT_TRUE(spielstand::spielSpeichern(cg, ordner.pfad, "chip", true)) << meldungen();
    }
}

TEST(GehobenerChip, ANewRoundStartedWhileThePlayersChipIsLiftedKeepsItsMoney) {
    for (const int id : {spiele::kBlackJack, spiele::kSiebzehnUndVier, spiele::kPoker}) {
        SCOPED_TRACE(testing::Message() << "game " << id);
        spielen(id);
    }
}

// The money the table shows: every chip seat's label but the bank's.
int64_t tischGeldGezeigt() {
    int64_t summe = 0;
    for (int s = 1; s <= pokerchips::kSitze; ++s)
        if (s != pokerchips::kBank) summe += pokerchips::seatMoneyShown(s);
    return summe;
}

int64_t startGeld(const TCG& g) {
    const int n = g.ablauf.anzSpieler;
    return int64_t{n} * (g.spielId == spiele::kPoker ? g.poker.startGeld : g.blackjack.regeln.startGeld);
}

struct Zaehler {
    int gehoben = 0;           // frames times chips lifted
    int geklickt = 0;          // clicks on a stack
    int gestartetGehoben = 0;  // rounds started with a chip lifted
};

// `runden` rounds of game `id` with `n` seats in the program's frame loop, while the pointer wanders
// over the player's and the bank's chip stacks (as the table's picking reports them) and now and
// then clicks one; a round over is followed, a few frames later, by the next as "Weiter" starts
// it, often with the pointer on a stack. Whenever no chip moves, once the start money is out, the
// money the seats show is all the money of the table and the save's own check takes the game; each
// round's end is saved.
void wandern(int id, int n, uint64_t seed, int runden, Zaehler& z) {
    harness::Einstellung e;
    e.spielId = id;
    e.spieler = n;
    e.seed = seed;
    harness::Lauf lauf(e);
    alle_spiele::einrichten(id, n);
    spielstand_test::Ordner ordner;
    ASSERT_TRUE(lauf.starten());
    // the pointer's own chance: the game's stays the game's
    std::mt19937 zeiger(static_cast<uint32_t>(seed * 100 + id * 10 + n));
    auto& h = chipanim::AnimationHandler;
    const int stapel[] = {0, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25};
    bool ausgezahlt = false;
    int gespielt = 0, stehend = 0, warten = 0;
    std::string bild;
    for (int frame = 0; frame < 100000 && gespielt < runden && !lauf.fehlgeschlagen(); ++frame) {
        SCOPED_TRACE(testing::Message() << "round " << gespielt + 1 << ", frame " << frame << ", phase "
                                        << int(cg.phase.nr) << "/" << cg.phase.schritt);
        if (zeiger() % 3 == 0) h.SetHoverStack(stapel[zeiger() % std::size(stapel)], false);
        lauf.frame();
        if (h.hover() != 0 && zeiger() % 25 == 0) {
            h.ClickStack();
            ++z.geklickt;
        }
        for (int i = 0; i < h.fluege(); ++i) z.gehoben += hebt(h.flug(i)) ? 1 : 0;
        if (!chipsRuhen() || !spielstand_test::ruhig(cg)) continue;
        if (ausgezahlt) {
            ASSERT_EQ(tischGeldGezeigt(), startGeld(cg)) << "the money the seats show";
        }
        spielstand::spielBild(cg, bild);
        ASSERT_EQ(spielstand_test::bildPruefen(bild), "");
        stehend = alle_spiele::rundeVorbei(cg) ? stehend + 1 : 0;
        if (stehend == 1) {
            ASSERT_TRUE(spielstand::spielSpeichern(cg, ordner.pfad, "runde", true)) << meldungen();
            ausgezahlt = true;
            warten = static_cast<int>(zeiger() % 12);
        }
        if (stehend == 0 || stehend <= warten) continue;
        // "Weiter", the pointer often on a stack by then
        if (zeiger() % 2 == 0) h.SetHoverStack(stapel[1 + zeiger() % 10], false);
        for (int i = 0; i < h.fluege(); ++i) z.gestartetGehoben += hebt(h.flug(i)) ? 1 : 0;
        const spiele::Eintrag* eintrag = spiele::eintrag(cg.spielId);
        const bool neu = eintrag && eintrag->partieEnde && eintrag->partieEnde();
        ASSERT_TRUE(lauf.starten(neu ? 0 : 1));
        // a new match lays out its start money anew
        ausgezahlt = ausgezahlt && !neu;
        stehend = 0;
        ++gespielt;
    }
    EXPECT_EQ(gespielt, runden) << "the rounds did not come to their end";
    EXPECT_FALSE(lauf.fehlgeschlagen());
}

TEST(GehobenerChip, ThePointerOnTheChipsRoundAfterRoundLosesNoMoney) {
    Zaehler z;
    for (const int id : {spiele::kBlackJack, spiele::kSiebzehnUndVier, spiele::kPoker})
        for (const int n : {2, 4, 6})
            for (const uint64_t seed : {11, 12}) {
                SCOPED_TRACE(testing::Message() << "game " << id << ", " << n << " seats, seed " << seed);
                wandern(id, n, seed, 10, z);
            }
    // The sweep is of worth only where chips were lifted, clicked and lifted as a round began.
    EXPECT_GT(z.gehoben, 0);
    EXPECT_GT(z.geklickt, 0);
    EXPECT_GT(z.gestartetGehoben, 0);
}

}  // namespace
