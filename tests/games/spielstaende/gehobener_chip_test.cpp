// The chip under the pointer rises, is held up and sinks back: a look, which never changes the
// money; nor does a click on a stack, whatever flies. A round of Black Jack, 17 und 4 or a hand of
// poker started anew while the player's chip is lifted keeps every chip of the player where it was,
// clicks while the chips fly make no money, and every later save is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "core/gtool.h"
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
    int geklicktImFlug = 0;    // clicks on a stack while chips were on their way
    int gestartetGehoben = 0;  // rounds started with a chip lifted
    long frames = 0;
};

// A walk of the pointer over the chips: game `id` with `n` seats at `fps` frames a second, for
// `runden` rounds to their end or, with `runden` 0, for as many as `frames` frames hold; a click in
// one frame of `klick` that finds the pointer on a stack.
struct Gang {
    int id = 0;
    int n = 2;
    uint64_t seed = 1;
    float fps = 50;
    int runden = 10;
    int frames = 100000;
    int klick = 25;
};

// The casino games lay out their start money in phase 2, after phase 0: in any other phase it is out.
bool startGeldDraussen(const TCG& g) { return g.phase.nr != 0 && g.phase.nr != 2; }

// A walk in the program's frame loop, while the pointer wanders over the player's and the bank's
// chip stacks (as the table's picking reports them) and now and then clicks one; a round over is
// followed, a few frames later, by the next as "Weiter" starts it, often with the pointer on a
// stack. Whenever no chip moves, once the start money is out, the money the seats show is all the
// money of the table, and the save's own check takes the game; each round's end is saved.
void wandern(const Gang& g, Zaehler& z) {
    harness::Lauf lauf({.spielId = g.id, .spieler = g.n, .seed = g.seed, .fps = g.fps});
    alle_spiele::einrichten(g.id, g.n);
    spielstand_test::Ordner ordner;
    ASSERT_TRUE(lauf.starten());
    // the pointer's own chance: the game's stays the game's
    std::mt19937 zeiger(static_cast<uint32_t>(g.seed * 100 + g.id * 10 + g.n));
    auto& h = chipanim::AnimationHandler;
    const int stapel[] = {0, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25};
    bool ausgezahlt = false;
    int gespielt = 0, stehend = 0, warten = 0;
    std::string bild;
    for (int frame = 0; frame < g.frames && (g.runden == 0 || gespielt < g.runden) && !lauf.fehlgeschlagen();
         ++frame) {
        SCOPED_TRACE(testing::Message() << "round " << gespielt + 1 << ", frame " << frame << ", phase "
                                        << int(cg.phase.nr) << "/" << cg.phase.schritt);
        if (zeiger() % 3 == 0) h.SetHoverStack(stapel[zeiger() % std::size(stapel)], false);
        lauf.frame();
        ++z.frames;
        if (h.hover() != 0 && zeiger() % g.klick == 0) {
            z.geklicktImFlug += chipsRuhen() ? 0 : 1;
            h.ClickStack();
            ++z.geklickt;
        }
        for (int i = 0; i < h.fluege(); ++i) z.gehoben += hebt(h.flug(i)) ? 1 : 0;
        if (!chipsRuhen() || !spielstand_test::ruhig(cg)) continue;
        if (ausgezahlt || startGeldDraussen(cg)) {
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
    if (g.runden > 0) {
        EXPECT_EQ(gespielt, g.runden) << "the rounds did not come to their end";
    }
    EXPECT_FALSE(lauf.fehlgeschlagen());
}

TEST(GehobenerChip, ThePointerOnTheChipsRoundAfterRoundLosesNoMoney) {
    Zaehler z;
    for (const int id : {spiele::kBlackJack, spiele::kSiebzehnUndVier, spiele::kPoker})
        for (const int n : {2, 4, 6})
            for (const uint64_t seed : {11, 12}) {
                SCOPED_TRACE(testing::Message() << "game " << id << ", " << n << " seats, seed " << seed);
                wandern({.id = id, .n = n, .seed = seed}, z);
            }
    // The sweep is of worth only where chips were lifted, clicked and lifted as a round began.
    EXPECT_GT(z.gehoben, 0);
    EXPECT_GT(z.geklickt, 0);
    EXPECT_GT(z.gestartetGehoben, 0);
}

// The first seconds of many starts of Black Jack, 17 und 4 and poker, where the chips fly most: the
// start money, the first bets and the first payouts, ten seconds of play each. Two to six seats, six
// the most often (the start money flies longest there), at 30, 60 and 144 frames a second; the
// pointer over the chips in most frames, a click in about one frame of twenty.
TEST(GehobenerChip, ClicksWhileTheChipsFlyMakeNoMoney) {
    for (const int id : {spiele::kBlackJack, spiele::kSiebzehnUndVier, spiele::kPoker}) {
        Zaehler z;
        for (const float fps : {30.0f, 60.0f, 144.0f})
            for (int n = 2; n <= 6; ++n)
                for (uint64_t seed = 1; seed <= (n == 6 ? 100u : 10u); ++seed) {
                    SCOPED_TRACE(testing::Message() << "game " << id << ", " << n << " seats, seed " << seed
                                                    << ", " << fps << " frames a second");
                    Gang g{.id = id, .n = n, .seed = seed, .fps = fps, .runden = 0};
                    g.frames = static_cast<int>(fps * 10);  // ten seconds of play
                    g.klick = 17;
                    wandern(g, z);
                    if (HasFailure()) return;
                }
        // of worth only where the clicks came while chips flew
        EXPECT_GT(z.geklicktImFlug, z.geklickt / 10) << "game " << id;
        EXPECT_NEAR(double(z.geklickt) / double(z.frames), 0.05, 0.01) << "game " << id;
    }
}

// A click on the stack `pick` (a pick id), the pointer put on it first.
void klicken(int pick) {
    chipanim::AnimationHandler.SetHoverStack(pick, false);
    chipanim::AnimationHandler.ClickStack();
}

// A chip on its way between a player's seat and the bank: change being made.
bool wechselUnterwegs() {
    const auto& h = chipanim::AnimationHandler;
    for (int i = 0; i < h.fluege(); ++i) {
        const chipanim::ChipFlight& f = h.flug(i);
        if (!hebt(f) && (f.von == pokerchips::kBank) != (f.nach == pokerchips::kBank) &&
            std::min(f.von, f.nach) <= 6)
            return true;
    }
    return false;
}

// A chip on its way out of the area before a seat: the bets are being paid out.
bool einsatzUnterwegs() {
    const auto& h = chipanim::AnimationHandler;
    for (int i = 0; i < h.fluege(); ++i)
        if (!hebt(h.flug(i)) && h.flug(i).von >= 9 && h.flug(i).von <= 14) return true;
    return false;
}

// The money after the clicks: the six seats' start money, 100 each, all at the table, and the save's
// own check takes the game.
void geldUndStand() {
    EXPECT_EQ(tischGeldGezeigt(), 600) << "the money at the table";
    std::string bild;
    spielstand::spielBild(cg, bild);
    EXPECT_EQ(spielstand_test::bildPruefen(bild), "");
}

// 17 und 4 at six seats, every card and every seat's 100 at once: the start money flies from the
// bank in waves, and a seat whose first chips have landed needs change before the rest arrive. A
// click on the bank's 10s and, three frames later, on the player's 5s, at each moment while the
// start money lands: once it rests, every seat holds its 100 (its bet included, once it has set
// one), the table its 600, and the save's own check takes the game.
TEST(GehobenerChip, ClicksOnTheBanksAndThePlayersStacksWhileTheStartMoneyLandsMakeNoMoney) {
    bool gelandet = false;  // the first click found the start money at rest: the last case
    for (int klick = 1; !gelandet && klick < 300 && !HasFailure(); ++klick) {
        SCOPED_TRACE(testing::Message() << "clicks after frames " << klick << " and " << klick + 3);
        harness::Lauf lauf({.spielId = spiele::kSiebzehnUndVier, .spieler = 6, .fps = 50});
        alle_spiele::einrichten(spiele::kSiebzehnUndVier, 6);
        spielstand_test::Ordner ordner;
        ASSERT_TRUE(lauf.starten());
        const auto ruht = [] { return startGeldDraussen(cg) && chipsRuhen() && spielstand_test::ruhig(cg); };
        bool fertig = false;
        for (int frame = 1; frame <= 1000 && !fertig; ++frame) {
            lauf.frame();
            if (frame == klick) {
                gelandet = ruht();
                klicken(23);
            }
            if (frame == klick + 3) klicken(12);
            fertig = frame > klick + 3 && ruht();
        }
        ASSERT_TRUE(fertig) << "the start money did not come to rest";
        for (int s = 1; s <= 6; ++s)
            EXPECT_EQ(pokerchips::seatMoneyShown(s) + pokerchips::seatMoneyShown(8 + s), 100) << "seat " << s;
        geldUndStand();
    }
}

// Black Jack at six seats: the dealer pays the seats one after another and runs short of small
// chips on the way; the change it gets from the bank flies slowly. A click on the bank's 10s or the
// player's 5s every third frame from the first payout until the round is settled, in deals where
// the dealer's change was asked for again and again while it flew: the table keeps its 600, and the
// save's own check takes the game.
TEST(GehobenerChip, ClicksWhileTheDealerPaysOutMakeNoMoney) {
    for (const uint64_t seed : {16, 46, 61}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The deal sorts each hand by the card ranking the game started last has set, and Black
        // Jack sets none: these deals are those of a fresh program, whatever ran before here.
        std::memset(Kartenwerte, 0, sizeof Kartenwerte);
        harness::Lauf lauf({.spielId = spiele::kBlackJack, .spieler = 6, .seed = seed, .fps = 60});
        alle_spiele::einrichten(spiele::kBlackJack, 6);
        spielstand_test::Ordner ordner;
        ASSERT_TRUE(lauf.starten());
        int zahlt = 0, amWechsel = 0;
        for (int frame = 1; frame <= 5000 && !(zahlt && rundeAus(cg)); ++frame) {
            lauf.frame();
            if (!zahlt && cg.phase.nr == 4 && einsatzUnterwegs()) zahlt = frame;
            if (!zahlt || (frame - zahlt) % 3 != 0) continue;
            amWechsel += wechselUnterwegs() ? 1 : 0;
            klicken((frame - zahlt) % 6 == 0 ? 23 : 12);
        }
        ASSERT_TRUE(zahlt && rundeAus(cg)) << "the round was not settled";
        EXPECT_GT(amWechsel, 0) << "no click came while change flew";
        geldUndStand();
    }
}

}  // namespace
