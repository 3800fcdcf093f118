// A card the player may not see never turns its face picture towards him: not while it lies, not
// while it flies, in no pass that draws a picture. What is drawn is read from the stack drawing's
// requests (the picture of each side) and from the frame the card drawing places each side in
// (which side the camera sees); what is hidden, from the game: a computer seat's hand the game
// does not show, the talon and the other face-down piles, Skat's Skat, Black Jack's cards the game
// lays face down, a poker seat's cards before the showdown, and a card on its way between two
// such places.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/cg.h"
#include "core/envparam.h"
#include "core/spiele.h"
#include "games/spielstaende/alle_faelle.h"
#include "games/spielstaende/spielstand_ordner.h"
#include "harness/lib/harness.h"
#include "table/glu.h"
#include "table/kamera.h"
#include "table/kartenmesh.h"
#include "table/render.h"
#include "table/renderstapel.h"
#include "table/tischhooks.h"

namespace {

using alle_spiele::alleFaelle;
using alle_spiele::Fall;
using alle_spiele::fallName;
using alle_spiele::kGeben;

// Pictures told apart by their names: a face is 1000 + 20 x suit + value.
constexpr uint32_t kBack = 7, kS0 = 8, kBackAlt = 9;
void bilderSetzen() {
    glu::tex = glu::TableTextures{};
    for (int f = 1; f <= 4; ++f)
        for (int t = 1; t <= 14; ++t) glu::tex.face[f][t] = static_cast<uint32_t>(1000 + 20 * f + t);
    glu::tex.back = kBack;
    glu::tex.s0 = kS0;
    glu::tex.backAlt = kBackAlt;
}
bool gesicht(uint32_t t) { return t > 1000; }

const TSpieler& stapel(int s) { return s > 0 ? glu::spieler[s - 1] : glu::spielerZwilling[-s - 1]; }

// The player may not see a card that lies at (stack, slot), by the game's own answers.
bool verdeckterPlatz(int stack, int slot) {
    const int g = cg.spielId;
    // his own hand, 17 und 4's cards that lie face down for the table included
    if (stack == 1) return false;
    if (g == spiele::kBlackJack) {
        if (stack == 11 || stack == 13) return true;  // the shoe, the discard
        const auto offen = tischhooks::tab().bjKarteOffen;
        return (stack <= glu::anzSitze || (stack >= 7 && stack <= 10)) && offen && !offen(stack, slot);
    }
    // Schnapsen's closed talon: the trump, seen open before, lies turned down on top
    if (g == spiele::kSchnapsen && stack == 11 && slot == stapel(11).anz && glu::schnapsenTalonZu &&
        glu::schnapsenTalonZu())
        return false;
    if (glu::isfacedownstack(stack)) return true;
    if (g == spiele::kSkat && stack == 15) return true;
    if (stack >= 2 && stack <= glu::anzSitze) {
        // the pair a computer seat announced lies open on its hand
        if (g == spiele::kSchnapsen && glu::schnapsenPaarKarteOffen &&
            glu::schnapsenPaarKarteOffen(stack, slot))
            return false;
        // a hand that slides is on its way to where the game shows it open
        return !glu::ishandopen(stack) && !stapel(stack).gleiten.active;
    }
    return false;
}

// A lying card where it lies; a flying one where it comes from and where it lands: a card that
// leaves the player's sight or comes into it may turn on the way.
bool verdeckt(int stack, int slot) {
    const TKartenSlot& k = stapel(stack).at(slot);
    if (!imFlug(k.bewegung)) return verdeckterPlatz(stack, slot);
    const auto& b = k.bewegung;
    return verdeckterPlatz(std::abs(b.fromStack), b.fromSlot) &&
           verdeckterPlatz(std::abs(b.toStack), b.toSlot);
}

// The camera sees the side drawn in frame m: its corners run counter-clockwise on the screen, or
// clockwise in the mirror pass (see cardframe). The camera looks from the origin of eye space.
bool gesehen(const glu::Matrix& m, bool spiegel) {
    const double* a = m.m;
    const double n[3] = {a[1] * a[6] - a[2] * a[5], a[2] * a[4] - a[0] * a[6], a[0] * a[5] - a[1] * a[4]};
    const double zur = -(n[0] * a[12] + n[1] * a[13] + n[2] * a[14]);
    return (zur > 0) != spiegel;
}

struct Zaehler {
    long seiten = 0;         // sides of hidden cards drawn
    long imFlug = 0;         // of them, sides of hidden cards in flight
    long skatImFlug = 0;     // of them, Skat cards on their way
    long offeneGesehen = 0;  // faces of open cards at rest that the camera sees
};

// The hidden cards that show their face picture to the camera this frame, one a line.
std::string gezeigt(Zaehler& z) {
    static glu::DrawList liste;
    std::string fehler;
    const uint8_t pass = glu::renderPass;
    // the selection and shadow passes and the depth laid before them bind no picture
    for (const int p : {0, 3}) {
        glu::renderPass = static_cast<uint8_t>(p);
        glu::collectstacks(liste);
        for (int i = 0; i < liste.n; ++i) {
            const glu::DrawReq& q = liste.r[i];
            const TKartenSlot& k = stapel(q.stack).at(q.slot);
            // a meld cell is placed in its cell only as it is drawn; it lies open
            if (q.meldCell) continue;
            const bool offen = !verdeckt(q.stack, q.slot);
            // the side test itself: the open cards lying face up face him
            if (p == 0 && offen && !k.bewegung.active && gesicht(q.texture) && !q.backSide &&
                gesehen(glu::cardframe(glu::cardargs(q)), false))
                ++z.offeneGesehen;
            if (offen) continue;
            const bool skat = cg.spielId == spiele::kSkat &&
                              (std::abs(k.bewegung.fromStack) == 15 || std::abs(k.bewegung.toStack) == 15);
            ++z.seiten;
            if (imFlug(k.bewegung)) {
                ++z.imFlug;
                if (skat) ++z.skatImFlug;
            }
            if (!gesicht(q.texture) || !gesehen(glu::cardframe(glu::cardargs(q)), p == 3)) continue;
            fehler += "pass " + std::to_string(p) + ": " + std::to_string(q.stack) + "/" +
                      std::to_string(q.slot) + " " + std::to_string(k.c.t) + "/" + std::to_string(k.c.f);
            if (imFlug(k.bewegung))
                fehler += " from " + std::to_string(k.bewegung.fromStack) + "/" +
                          std::to_string(k.bewegung.fromSlot) + " to " + std::to_string(k.bewegung.toStack) +
                          "/" + std::to_string(k.bewegung.toSlot) + " at " +
                          std::to_string(k.bewegung.progress);
            fehler += "\n";
        }
    }
    glu::renderPass = pass;
    return fehler;
}

// A run of game `f` at the table's first frame, its pictures named. The games are registered
// once the run is made, as the program does, so the casino games' chips fly.
struct Tisch {
    harness::Lauf lauf;
    explicit Tisch(const Fall& f) : lauf(einstellung(f)) {
        alle_spiele::einrichten(f.id, f.spieler);
        envParam.austeilen = f.austeilen;
        glu::renderOptions = glu::RenderOptions{};
        bilderSetzen();
    }
    static harness::Einstellung einstellung(const Fall& f) {
        harness::Einstellung e;
        e.spielId = f.id;
        e.spieler = f.spieler;
        e.seed = 7;
        return e;
    }
};

TEST(VerdeckteKarten, NoHiddenCardFacesThePlayerWhileSkatIsDealt) {
    for (const int austeilen : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "deal style " << austeilen);
        Tisch t({spiele::kSkat, 3, austeilen});
        ASSERT_TRUE(t.lauf.starten());
        Zaehler z;
        int imDeal = 0;
        for (int frame = 1; frame <= 3000 && !t.lauf.fehlgeschlagen(); ++frame) {
            t.lauf.frame();
            if (cg.phase.nr != kGeben) {
                if (imDeal > 0) break;
                continue;
            }
            ++imDeal;
            ASSERT_EQ(gezeigt(z), "") << "frame " << frame << " of the deal";
        }
        EXPECT_GT(imDeal, 0) << "no deal";
        EXPECT_NE(cg.phase.nr, kGeben) << "the deal did not end";
        EXPECT_GT(z.seiten, 0);
        EXPECT_GT(z.offeneGesehen, 0);
        // dealt card by card, the Skat goes beside the table and back onto the talon; at once, it
        // stays on the talon
        if (austeilen == 2) {
            EXPECT_GT(z.skatImFlug, 0);
        }
    }
}

// Every frame of the first deal and of this many frames of play after it (the next deals
// among them).
constexpr int kSpielFrames = 1000;

class VerdeckteKartenJedesSpiel : public testing::TestWithParam<Fall> {};

TEST_P(VerdeckteKartenJedesSpiel, NoHiddenCardFacesThePlayerInTheDealAndThePlayAfterIt) {
    const Fall f = GetParam();
    Tisch t(f);
    ASSERT_TRUE(t.lauf.starten());
    Zaehler z;
    bool gegeben = false;
    int stehend = 0, spiel = 0;
    for (int frame = 1; frame <= 4000 && spiel < kSpielFrames && !t.lauf.fehlgeschlagen(); ++frame) {
        ASSERT_TRUE(spielstand_test::frameOderWeiter(t.lauf, stehend));
        const bool imDeal = cg.phase.nr == kGeben;
        gegeben = gegeben || imDeal;
        if (!imDeal && gegeben) ++spiel;
        ASSERT_EQ(gezeigt(z), "") << "frame " << frame << ", phase " << int(cg.phase.nr) << "/"
                                  << cg.phase.schritt;
    }
    EXPECT_FALSE(t.lauf.fehlgeschlagen());
    EXPECT_TRUE(gegeben) << "no deal";
    EXPECT_GT(z.imFlug, 0) << "no hidden card flew";
    EXPECT_GT(z.offeneGesehen, 0);
}

INSTANTIATE_TEST_SUITE_P(AlleSpiele, VerdeckteKartenJedesSpiel, testing::ValuesIn(alleFaelle()), fallName);

}  // namespace
