// The Doppelkopf computer player's rating of a hand before the first card, at level "Profi" (no
// noise): the normal-game points for the special cards, bare and guarded Asse, void suits and
// trumps; the solo it wishes with its levels; the Fleischlose only while no other solo reached
// 160; and the game left as it was found.
#include <gtest/gtest.h>

#include "core/cg.h"
#include "games/schafkopf_doppelkopf/doppelkopf_ki.h"
#include "platform/rnd.h"
#include "sd_karten.h"

namespace {

using doppelkopfki::Lage;

// A fresh deal: seat `seat` holds `hand`, the other seats share the rest of the deck, the dealer
// is seat 4 (so seat 1 leads).
Lage deal(int seat, const char* hand) {
    Lage l = doppelkopfki::leereLage();
    const auto h = sdtest::DH(hand);
    std::vector<karte> rest = doppelkopf::kartenSatz();
    for (const karte& k : h) {
        auto it = std::find_if(rest.begin(), rest.end(), [&](const karte& x) { return gleich(x, k); });
        EXPECT_NE(it, rest.end()) << sdtest::name(k, true);
        if (it != rest.end()) rest.erase(it);
    }
    size_t i = 0;
    for (int s = 1; s <= 4; ++s) {
        if (s == seat) {
            l.haende[static_cast<size_t>(s)] = h;
            continue;
        }
        for (int n = 0; n < 12 && i < rest.size(); ++n) l.haende[static_cast<size_t>(s)].push_back(rest[i++]);
    }
    l.amZug = seat;
    l.sichten[static_cast<size_t>(seat)].code[seat - 1] = 10;
    return l;
}

TDoppelkopfKiWahl rate(int seat, const char* hand, int soloAnzug = 2) {
    TDoppelkopfKiWahl w{};
    doppelkopfki::Optionen o;
    o.soloAnzug = soloAnzug;
    doppelkopfki::vorbehaltWahl(deal(seat, hand), seat, o, w);
    return w;
}

TEST(DoppelkopfKiVorbehalt, BareAndGuardedAsseVoidSuitsAndTrumpsCountAsTheRulesSay) {
    // ten trumps: both Dullen (4 + 4) and eight Damen (8 x 4): -12 + 40 = 28, halved 14;
    // Kreuz-Damen 2 x 4 and Dullen 2 x 5 give 18 special points; Pik, Herz and Karo are void
    struct Fall {
        const char* kreuz;
        int blank;
    };
    const Fall faelle[] = {{"cA cZ", 2}, {"cA cA", 1}, {"cK cZ", 0}, {"cA cK", 1}};
    for (const Fall& f : faelle) {
        const std::string hand = std::string(f.kreuz) + " hZ hZ cD cD sD sD hD hD dD dD";
        for (int seat : {1, 2}) {
            SCOPED_TRACE(hand + " seat " + std::to_string(seat));
            const TDoppelkopfKiWahl w = rate(seat, hand.c_str());
            EXPECT_EQ(w.blank, f.blank);
            EXPECT_EQ(w.sonderkarten, 18);
            EXPECT_EQ(w.truempfe, 14);
            EXPECT_EQ(w.frei, seat == 1 ? 17 : 15);  // the seat after the dealer gets 2 more
            EXPECT_EQ(w.trumpfStaerke, 32);
            EXPECT_EQ(w.seitenStaerke, w.frei + w.blank + w.asse);
        }
    }
}

TEST(DoppelkopfKiVorbehalt, AHandWithoutTrumpsMissesEveryTrumpThreshold) {
    // no trump at all: the trump points stay 0
    const TDoppelkopfKiWahl w = rate(2, "cA cA cK cK sA sA sK sK hA hA hK hK");
    EXPECT_EQ(w.truempfe, 0);
    EXPECT_EQ(w.sonderkarten, 0);
    EXPECT_EQ(w.frei, 5);  // Karo
}

TEST(DoppelkopfKiVorbehalt, TheStrongestSoloIsWishedAndTheFleischloseOnlyWithoutOne) {
    // Damensolo: six of the eight Damen, the two Herz-Damen and the Karo-Damen outstanding, rate
    // 72 / 88 of all eight (82); each suit held as two Asse rates 1.0 and the void Karo 1.0: 182
    // against 78, 58, 152, and the first raised level (82, 73, 160) but not the second (88).
    // As an opponent's hand: 82 misses 86 (78 x 1.1), so level 3. The Fleischlose rates 42.5.
    TDoppelkopfKiWahl w = rate(2, "cA cA sA sA hA hA cD cD sD sD hD hD");
    EXPECT_EQ(w.soloWunsch, 6);
    EXPECT_EQ(w.stufenSolo[6 - 1], 1);
    EXPECT_EQ(w.stufenSolo[7 - 1], 0);
    EXPECT_EQ(w.klasse, 0);  // a seat that wishes a solo announces nothing in a normal game
    EXPECT_EQ(w.stufenGegner[6 - 1], 3);
    // every suit as two Asse and a 9: only the Fleischlose reaches its threshold, by 100 points
    // of side rating (1 from 85, 2 from 95 for a seat that does not lead)
    w = rate(2, "cA cA sA sA hA hA dA dA c9 s9 h9 d9");
    EXPECT_EQ(w.soloWunsch, 7);
    EXPECT_EQ(w.stufenSolo[7 - 1], 2);
    EXPECT_EQ(w.stufenGegner[7 - 1], 3);
    // the seat that leads rates each As by its chance to take the trick (no trump can ruff):
    // 5 + 5 per suit, 1.0, so 100, which is level 4
    w = rate(1, "cA cA sA sA hA hA dA dA c9 s9 h9 d9");
    EXPECT_EQ(w.soloWunsch, 7);
    EXPECT_EQ(w.stufenSolo[7 - 1], 4);
}

// The working set of a seat at "Profi" (no noise) that holds `hand` as the soloist of `code`.
void alsSolist(int code, int seat, const char* hand) {
    Lage l = deal(seat, hand);
    l.soloTyp = code;
    l.solist = seat;
    doppelkopfki::wissenAktualisieren(l, seat);
}

TEST(DoppelkopfKiVorbehalt, TheTrumpRatingIsTheShareOfTheStrongestHoldingOfTwelveCards) {
    // Every trump is in the deck twice: a card with h copies above it in a list of n copies
    // scores 2 - h / (n - 1), and the hand rates by its score against the highest twelve copies
    // (all of them where there are fewer). Bubensolo and Damensolo: n = 8, all eight score
    // 2 x (2 + 12/7 + 10/7 + 8/7) = 88/7. Suit solos: n = 26 (Herz, with its Zehn the Dulle: 24),
    // the best twelve are the two Dullen and the Damen and Buben down to the Pik-Buben.
    struct Fall {
        int code;
        const char* hand;
        int wert;
    };
    const Fall faelle[] = {
        {5, "cB sB hB dB c9 c9 s9 s9 h9 h9 d9 d9", 50},  // one of each Bube: 44/7 of 88/7
        {5, "cB cB sB sB hB dB c9 s9 h9 h9 d9 d9", 80},  // two outstanding: 70/88
        {5, "cB cB sB sB hB hB dB dB c9 s9 h9 d9", 100},
        {5, "dB dB c9 c9 s9 s9 h9 h9 d9 d9 cK sK", 18},  // 16/88
        {6, "cD cD sD sD c9 c9 s9 s9 h9 h9 d9 d9", 59},  // 52/88
        {7, "cD cD sD sD cB cB sB sB hA hA dA dA", 0},   // no trumps
        // the twelve highest trumps but for the Kreuz-Damen: 2 x (12 - 40/25) against
        // 2 x (12 - 30/25)
        {1, "hZ hZ sD sD hD hD dD dD cB cB sB sB", 96},
        // one copy each of eight trumps in a Karo solo: 16 - 72/25 against 21.6
        {4, "hZ cD sD hD cB sB dA dZ c9 s9 h9 hK", 61},
        // the Dullen in a Herz solo: 4 against 2 x (12 - 30/23)
        {3, "hZ hZ c9 c9 s9 s9 cK cK sK sK cA sA", 19},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.code) + ": " + f.hand);
        alsSolist(f.code, 1, f.hand);
        EXPECT_EQ(doppelkopfki::trumpfWert(sdtest::DH(f.hand)), f.wert);
    }
}

TEST(DoppelkopfKiVorbehalt, WithoutTrumpsTheLeaderCountsAnAsOnlyWhereItHoldsBoth) {
    // In the Fleischlose a led As always takes its trick, but a single As hands its suit to the
    // other As for good: it scores nothing, and the suit falls to the rungs below 3 (0.3, or
    // 0.3 - 0.1 for a bare As, 0 without an As). Both Asse score 5 + 5: 1.0. Where there are
    // trumps, the seat comes back to the lead with them: a single As scores by its chance (all
    // eight Buben held, so nobody can ruff: 5, 0.85).
    struct Fall {
        int code, seat;
        const char* hand;
        int wert;
    };
    const Fall faelle[] = {
        // three suits with one As each, Karo without one: (0.2 + 0.3 + 0.3 + 0) / 4
        {7, 1, "cA sA s9 s9 hA h9 h9 dK dK d9 d9 dB", 20},
        // the Kreuz-Asse together: (1.0 + 0.3 + 0.3 + 0) / 4
        {7, 1, "cA cA c9 sA s9 s9 hA h9 h9 dK dK d9", 40},
        // the seat that does not lead: 0 for the bare As, 0.2 for each other suit
        {7, 2, "cA sA s9 s9 hA h9 h9 dK dK d9 d9 dB", 15},
        // Bubensolo: (0.85 + 0.85 + 0.85 + 1.0) / 4
        {5, 1, "cB cB sB sB hB hB dB dB cA c9 sA hA", 89},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.code) + " seat " + std::to_string(f.seat) + ": " + f.hand);
        alsSolist(f.code, f.seat, f.hand);
        EXPECT_EQ(doppelkopfki::seitenWert(sdtest::DH(f.hand), f.seat == 1), f.wert);
    }
}

// A seat at the level a new table gives every computer seat ("Normal", with its noise), rated
// once per seed.
constexpr int kStandardStufe = 2;

template <typename Pruefen>
void jeSeed(const char* hand, Pruefen pruefen) {
    const uint64_t vorher = rnd::state();
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        rnd::seed(seed);
        Lage l = deal(1, hand);
        l.stufe[1] = kStandardStufe;
        TDoppelkopfKiWahl w{};
        doppelkopfki::vorbehaltWahl(l, 1, doppelkopfki::Optionen{}, w);
        pruefen(w);
    }
    rnd::setState(vorher);
}

TEST(DoppelkopfKiVorbehalt, TheDefaultLevelThrowsNoSoloAway) {
    // Three suits with one As each: the leader's Fleischlose rated 64 (three times 0.85), above
    // its 60; now 20.
    jeSeed("cA sA s9 s9 hA h9 h9 dK dK d9 d9 dB",
           [](const TDoppelkopfKiWahl& w) { EXPECT_EQ(w.soloWunsch, 0); });
    // One copy of each Bube rated 100 and made a Bubensolo of two Kreuz- and Pik-Asse and two
    // void suits; now 50, below 72, and nothing else reaches its threshold.
    jeSeed("cB sB hB dB cA cA cZ cK c9 sA sA sK",
           [](const TDoppelkopfKiWahl& w) { EXPECT_EQ(w.soloWunsch, 0); });
}

TEST(DoppelkopfKiVorbehalt, TheDefaultLevelSaysNoKeine60OnABubensoloWithTwoBubenOut) {
    // Six Buben and four single Asse: still a Bubensolo (trump 80, side 85), but Keine 60 needs a
    // trump rating of 88 and the Buben rate at most 84 with the noise (they rated 100 and did).
    jeSeed("cB cB sB sB hB dB cA c9 sA s9 hA dA", [](const TDoppelkopfKiWahl& w) {
        EXPECT_EQ(w.soloWunsch, 5);
        EXPECT_FALSE(doppelkopfki::ansagen(3, doppelkopfki::ansageKlasse(w, 5, true)));
    });
}

TEST(DoppelkopfKiVorbehalt, TheRatingLeavesTheGameAsItFoundIt) {
    cg.doppelkopf.z.soloTyp = 0;
    Lage l = deal(2, "cA cA sA sA hA hA dA dA cD cD sD sD");
    l.soloTyp = 0;
    TDoppelkopfKiWahl w{};
    doppelkopfki::vorbehaltWahl(l, 2, doppelkopfki::Optionen{}, w);
    EXPECT_EQ(cg.doppelkopf.z.soloTyp, 0);
    // the working set is the seat's normal game again
    EXPECT_EQ(doppelkopfki::arbeit().lage.soloTyp, 0);
    EXPECT_EQ(doppelkopfki::farbklasse(sdtest::DK("hZ")), 6);
    EXPECT_EQ(doppelkopfki::farbklasse(sdtest::DK("cA")), 1);
}

}  // namespace
