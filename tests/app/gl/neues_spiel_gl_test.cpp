// A new chip game in the real program under Xvfb starts from a clean table, whatever the game
// left behind: the player plays a poker variant, Black Jack or 17 und 4, leaves it through the
// game menu ("Spiel beenden", "Zurück") at a question, with chips in the air, at the result or
// between two hands, chooses the next chip game in the main menu and starts it from its rule
// page. When the new game first asks a seat, every seat has its starting money, nothing lies on
// the board, in a bet box or in the pot but the new blinds, no chip flies, no seat speaks and the
// hand counter stands at the first hand. With KS_SHOTS set to a folder the table at each such
// first question is written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/cg.h"
#include "core/panel.h"
#include "core/spiele.h"
#include "games/casino/chipanim.h"
#include "games/casino/geldtext.h"
#include "games/casino/holdem.h"
#include "games/casino/pokerchips.h"
#include "platform/vk.h"
#include "table/glu.h"

namespace fs = std::filesystem;

// Named: a batch of GL tests is compiled as one file, and other tests have cases of their own.
namespace neues_spiel {

// Every wait is bounded in frames: a whole hand of six seats takes a few hundred.
constexpr int kFrames = 6000;

template <class F>
bool bisFrame(glapp::Tglapp& app, F fertig, int frames = kFrames) {
    for (int i = 0; i < frames; ++i) {
        if (fertig()) return true;
        app.Mainloop(false);
    }
    return fertig();
}

// The chip games as the main menu offers them.
enum class Spiel { NoLimit, PotLimit, SplitLimit, BlackJack, SiebzehnUndVier };

const char* name(Spiel s) {
    switch (s) {
        case Spiel::NoLimit:
            return "No Limit Poker";
        case Spiel::PotLimit:
            return "Pot Limit Poker";
        case Spiel::SplitLimit:
            return "Split Limit Poker";
        case Spiel::BlackJack:
            return "Black Jack";
        case Spiel::SiebzehnUndVier:
            return "17 und 4";
    }
    return "";
}

bool poker(Spiel s) { return s == Spiel::NoLimit || s == Spiel::PotLimit || s == Spiel::SplitLimit; }

// The game's button in the main menu and the rule page it leads to.
int knopf(Spiel s) {
    const dialoge::Ids& d = dialoge::ids();
    switch (s) {
        case Spiel::NoLimit:
            return d.spielKnoepfe[spiele::kPoker];
        case Spiel::PotLimit:
            return d.spielKnoepfe[spiele::kPoker] + 1;
        case Spiel::SplitLimit:
            return d.spielKnoepfe[spiele::kPoker] + 2;
        case Spiel::BlackJack:
            return d.spielKnoepfe[spiele::kBlackJack];
        case Spiel::SiebzehnUndVier:
            return d.spielKnoepfe[spiele::kSiebzehnUndVier];
    }
    return 0;
}
int regelSeite(Spiel s) {
    const dialoge::Ids& d = dialoge::ids();
    return d.regeln[poker(s)                ? spiele::kPoker
                    : s == Spiel::BlackJack ? spiele::kBlackJack
                                            : spiele::kSiebzehnUndVier];
}

// Where the player leaves the game.
enum class Moment {
    Frage,     // at the human's first question
    Fliegend,  // mid-hand: just after the human's first answer, its chips in the air
    Box,       // the hand is over, its result box up
    Ergebnis,  // the result box answered, the score sheet up
    Zwischen,  // "Weiter" on the score sheet: the next hand has begun
};

const char* name(Moment m) {
    switch (m) {
        case Moment::Frage:
            return "at the human's question";
        case Moment::Fliegend:
            return "with chips in the air";
        case Moment::Ergebnis:
            return "at the score sheet";
        case Moment::Zwischen:
            return "between two hands";
        case Moment::Box:
            return "at the result box";
    }
    return "";
}

// A chip move asked for or under way; a stack the pointer lifts (flight kinds 2 to 4) is none.
bool chipsUnterwegs() {
    const chipanim::tAnimationHandler& h = chipanim::AnimationHandler;
    for (int i = 0; i < h.fluege(); ++i)
        if (h.flug(i).kind < 2 || h.flug(i).kind > 4) return true;
    return h.anfragen() > 0;
}

bool sichtbar(glapp::Tglapp& app, int d) { return app.validDialog(d) && app.dlg(d).Visible; }
bool boxOffen(glapp::Tglapp& app) { return sichtbar(app, app.MsgDialog); }
bool listeOffen(glapp::Tglapp& app) { return sichtbar(app, dialoge::ids().spielliste); }

void taste(glapp::Tglapp& app, int key) {
    app.KeyDown(key);
    app.KeyUp(key);
}

// The player's answer: Black Jack bets and draws no card; poker raises at its first question and
// folds at every later one.
void antworten(glapp::Tglapp& app, bool erste) {
    const int art = ::cg.entscheidung.art;
    if (art == 106) {
        ASSERT_TRUE(tisch_klick::knopfKlicken(app, 0)) << "no bet button";
    } else if (art == 107 || art == 109) {
        ASSERT_TRUE(tisch_klick::knopfKlicken(app, 37)) << "no \"Keine Karte\"";
    } else if (art == 98) {
        const bool ok = erste ? tisch_klick::knopfKlicken(app, 100) || tisch_klick::knopfKlicken(app, 99) ||
                                    tisch_klick::knopfKlicken(app, 42)
                              : tisch_klick::knopfKlicken(app, 43);
        ASSERT_TRUE(ok) << "no poker button for the answer";
    } else {
        FAIL() << "unexpected question " << art;
    }
}

// Frames until the human is asked (true) or the hand's result shows (false).
bool bisMenschOderErgebnis(glapp::Tglapp& app) {
    bool erreicht =
        bisFrame(app, [&] { return tisch_klick::menschGefragt() || boxOffen(app) || listeOffen(app); });
    EXPECT_TRUE(erreicht) << "neither a question nor a result: " << tisch_klick::zustand();
    return tisch_klick::menschGefragt() && !boxOffen(app) && !listeOffen(app);
}

// Frames until the human is asked; a hand that ends before (every other seat folded to the
// human's big blind) is passed with the player's "Weiter".
void bisMenschGefragt(glapp::Tglapp& app) {
    for (int i = 0; i < 8; ++i) {
        if (!bisMenschOderErgebnis(app)) {
            tisch_klick::dealWeiter(app);
            continue;
        }
        return;
    }
    FAIL() << "the human was never asked";
}

// Plays the game from its first question to the moment `m`.
void spielenBis(glapp::Tglapp& app, Moment m) {
    if (m == Moment::Frage || m == Moment::Fliegend) {
        bisMenschGefragt(app);
        if (testing::Test::HasFatalFailure() || m == Moment::Frage) return;
        antworten(app, true);
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(bisFrame(app, [] { return chipsUnterwegs(); }))
            << "the human's chips never took off: " << tisch_klick::zustand();
        return;
    }
    bool erste = true;
    while (bisMenschOderErgebnis(app)) {
        antworten(app, erste);
        if (testing::Test::HasFatalFailure()) return;
        erste = false;
        ASSERT_TRUE(bisFrame(app, [] { return !tisch_klick::menschGefragt(); }))
            << "the answer was not taken";
    }
    if (m == Moment::Box) return;
    if (boxOffen(app)) {
        tisch_klick::dealWeiter(app);
        ASSERT_TRUE(bisFrame(app, [&] { return listeOffen(app); })) << "no score sheet after the result";
    }
    ASSERT_TRUE(listeOffen(app));
    if (m == Moment::Ergebnis) return;
    // Esc on the score sheet is its "Weiter": the next hand begins, its markers and blinds move
    // or its first bet is asked for.
    taste(app, vk::Escape);
    ASSERT_FALSE(listeOffen(app));
    ASSERT_EQ(glapp::spielAktiv, 1) << "the match was over after one hand";
    ASSERT_TRUE(bisFrame(app, [] { return chipsUnterwegs() || ::cg.antwort.offen == 2; }))
        << "nothing moved in the next hand: " << tisch_klick::zustand();
}

// From the running game to the main menu as the player goes: the game menu ("Esc" at the
// table, the menu symbol while the score sheet is up), "Spiel beenden", "Zurück".
void verlassen(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    if (listeOffen(app))
        app.CreateClickEvent(d.iconLayer, d.iconMenue);
    else
        taste(app, vk::Escape);
    ASSERT_TRUE(sichtbar(app, d.spielmenue)) << "Esc did not open the game menu";
    app.CreateClickEvent(d.spielmenue, d.smBeenden);
    ASSERT_EQ(glapp::spielAktiv, 0);
    ASSERT_TRUE(sichtbar(app, d.gameMenue));
    app.CreateClickEvent(d.gameMenue, d.gmZurueck);
    ASSERT_TRUE(sichtbar(app, d.kartenspiele));
}

// The chosen game from the main menu: its button, "Neues Spiel", "Spiel starten".
void starten(glapp::Tglapp& app, Spiel s) {
    const dialoge::Ids& d = dialoge::ids();
    app.CreateClickEvent(d.kartenspiele, knopf(s));
    ASSERT_TRUE(sichtbar(app, d.gameMenue));
    app.CreateClickEvent(d.gameMenue, d.gmNeu);
    ASSERT_TRUE(sichtbar(app, regelSeite(s))) << "no rule page";
    app.CreateClickEvent(regelSeite(s), 2);
    ASSERT_EQ(glapp::spielAktiv, 1) << "the game did not start";
}

int chipsAuf(int sitz) { return pokerchips::seatChipTotal(sitz); }

// What of a clean first hand is not so, one line each; empty when the table is clean.
std::vector<std::string> pokerFehler() {
    using namespace holdem;
    std::vector<std::string> f;
    auto wenn = [&f](bool fehler, const std::string& t) {
        if (fehler) f.push_back(t);
    };
    const int n = anzahl();
    const int32_t bb = pk().bigBlind, sb = bb / 2, start = pk().startGeld;
    wenn(bb != pk().bigBlindStart,
         "big blind " + std::to_string(bb) + " of " + std::to_string(pk().bigBlindStart));
    wenn(::cg.spielliste.runden != 0, "hands counted " + std::to_string(::cg.spielliste.runden));
    wenn(pk().strasse != 1, "street " + std::to_string(pk().strasse));
    wenn(glu::spieler[kBoard - 1].anz != 0, "board cards " + std::to_string(glu::spieler[kBoard - 1].anz));
    wenn(pk().pot != bb + sb, "pot " + std::to_string(pk().pot));
    wenn(chipsAuf(pokerchips::kPot) != bb + sb,
         "chips in the pot " + std::to_string(chipsAuf(pokerchips::kPot)));
    wenn(pk().einsatz != bb, "current bet " + std::to_string(pk().einsatz));
    wenn(pk().erhoehungenHand != 0 || pk().erhoehungenRunde != 0, "raises counted");
    wenn(glu::spieler[kTalon - 1].anz != 52 - 2 * n, "talon " + std::to_string(glu::spieler[kTalon - 1].anz));
    for (int s = 1; s <= n; ++s) {
        const std::string w = "seat " + std::to_string(s) + ": ";
        const TPokerSitz& z = sitz(s);
        const int32_t blind = s == pk().bbSitz ? bb : s == pk().sbSitz ? sb : 0;
        wenn(z.zustand != 1, w + "state " + std::to_string(z.zustand));
        wenn(z.gesetzt != blind, w + "set " + std::to_string(z.gesetzt));
        wenn(chips(s) + z.gesetzt != start, w + "money " + std::to_string(chips(s) + z.gesetzt));
        wenn(glu::spieler[s - 1].anz != 2, w + "cards " + std::to_string(glu::spieler[s - 1].anz));
        wenn(!z.blase.str().empty(), w + "says " + z.blase.str());
    }
    return f;
}

std::vector<std::string> blackjackFehler(bool kurz) {
    const TBlackjack& b = ::cg.blackjack;
    std::vector<std::string> f;
    auto wenn = [&f](bool fehler, const std::string& t) {
        if (fehler) f.push_back(t);
    };
    const int n = ::cg.ablauf.anzSpieler;
    wenn(::cg.spielliste.runden != 0, "rounds counted " + std::to_string(::cg.spielliste.runden));
    wenn(chipsAuf(pokerchips::kPot) != 0, "chips in the pot " + std::to_string(chipsAuf(pokerchips::kPot)));
    wenn(glu::spieler[10].anz != (kurz ? 32 : 52) * b.deckAnzahl,
         "talon " + std::to_string(glu::spieler[10].anz));
    for (int st : {12, 13})
        wenn(glu::spieler[st - 1].anz != 0,
             "stack " + std::to_string(st) + ": " + std::to_string(glu::spieler[st - 1].anz));
    for (int s = 1; s <= n; ++s) {
        const std::string w = "seat " + std::to_string(s) + ": ";
        wenn(b.sitz.at(s).imSpiel != 1, w + "not seated");
        wenn(chipsAuf(s) != b.regeln.startGeld, w + "money " + std::to_string(chipsAuf(s)));
        wenn(glu::spieler[s - 1].anz != 0, w + "cards " + std::to_string(glu::spieler[s - 1].anz));
    }
    return f;
}

// What every chip game's first question finds: no result of the last game shown, the chips at
// rest, no chip in any bet box or area in front of a seat, nobody speaking.
std::vector<std::string> tischFehler(glapp::Tglapp& app) {
    std::vector<std::string> f;
    if (boxOffen(app)) f.push_back("a result box");
    if (listeOffen(app)) f.push_back("the score sheet");
    if (chipsUnterwegs()) f.push_back("chips in the air");
    for (int s = 9; s <= 16; ++s)
        if (chipsAuf(s) != 0) f.push_back("chips before seat " + std::to_string(s - 8));
    for (int s = 1; s <= 6; ++s)
        if (panel::sitz[s].bubbleVisible)
            f.push_back("seat " + std::to_string(s) + " speaks: " + panel::sitz[s].bubble);
    return f;
}

struct Fall {
    Spiel spiel;
    Moment verlassen;  // where the player leaves it for the next case's game
};

TEST(NeuesSpiel, AChipGameStartsCleanWhereverTheLastWasLeft) {
    // One player's evening: each game is started after the one before was left.
    const Fall faelle[] = {
        {Spiel::PotLimit, Moment::Zwischen},  {Spiel::SplitLimit, Moment::Frage},
        {Spiel::SplitLimit, Moment::Box},     {Spiel::BlackJack, Moment::Frage},
        {Spiel::NoLimit, Moment::Ergebnis},   {Spiel::SiebzehnUndVier, Moment::Fliegend},
        {Spiel::BlackJack, Moment::Ergebnis}, {Spiel::PotLimit, Moment::Fliegend},
        {Spiel::BlackJack, Moment::Zwischen}, {Spiel::NoLimit, Moment::Frage},
        {Spiel::SplitLimit, Moment::Frage},
    };
    const char* bilder = std::getenv("KS_SHOTS");
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            std::string vorher = "the program's start";
            for (const Fall& c : faelle) {
                SCOPED_TRACE(testing::Message() << name(c.spiel) << " after " << vorher);
                starten(app, c.spiel);
                if (testing::Test::HasFatalFailure()) return;
                ASSERT_TRUE(bisFrame(app, [] { return ::cg.antwort.offen == 2; }))
                    << "no seat was ever asked: " << tisch_klick::zustand();
                std::vector<std::string> f =
                    poker(c.spiel) ? pokerFehler() : blackjackFehler(c.spiel == Spiel::SiebzehnUndVier);
                for (const std::string& t : tischFehler(app)) f.push_back(t);
                EXPECT_EQ(programm_gl::liste(f), "") << "at the first question";
                if (bilder) {
                    image::writeBmp(
                        fs::path(bilder) / ("neues_spiel_" + std::to_string(&c - faelle) + ".bmp"),
                        programm_gl::aufnahme(app, false));
                }
                spielenBis(app, c.verlassen);
                if (testing::Test::HasFatalFailure()) return;
                verlassen(app);
                if (testing::Test::HasFatalFailure()) return;
                vorher = std::string(name(c.spiel)) + " left " + name(c.verlassen);
            }
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

// Frames from the start of a poker hand until a seat is first asked: the panel shows no pot but
// the hand's own, nothing before the blinds are posted and the two blinds once they are. With
// KS_SHOTS set to a folder the table is written there as chips first fly with the pot still empty.
void potBisZurFrage(glapp::Tglapp& app, const std::string& bild) {
    const dialoge::Ids& d = dialoge::ids();
    std::set<std::string> fremd;
    bool aufgenommen = false;
    const bool gefragt = bisFrame(app, [&] {
        if (!aufgenommen && chipsUnterwegs() && holdem::pk().pot == 0) {
            aufgenommen = true;
            programm_gl::bilder(app, "KS_SHOTS", bild);
        }
        const int32_t bb = holdem::pk().bigBlind;
        const std::string t = app.GetCaption(d.pokerpanel, d.pokerPot, false);
        if (t != "Pot: " + geldtext::formatMoney(0) && t != "Pot: " + geldtext::formatMoney(bb + bb / 2))
            fremd.insert(t);
        return ::cg.antwort.offen == 2;
    });
    ASSERT_TRUE(gefragt) << "no seat was ever asked: " << tisch_klick::zustand();
    EXPECT_EQ(programm_gl::liste({fremd.begin(), fremd.end()}), "") << "shown before the first question";
}

TEST(NeuesSpiel, APokerHandShowsItsOwnPotFromItsStart) {
    struct PotFall {
        Spiel spiel;
        bool naechsteHand;  // "Weiter" on the score sheet before the player leaves
        Moment verlassen;
    };
    // Each game is started after the one before was left, with the pot of its last hand
    // still in the poker record.
    const PotFall faelle[] = {
        {Spiel::NoLimit, true, Moment::Box},
        {Spiel::PotLimit, false, Moment::Frage},
        {Spiel::SplitLimit, true, Moment::Frage},
        {Spiel::NoLimit, false, Moment::Frage},
    };
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            programm_gl::FesterZufall zufall(11);
            for (const PotFall& c : faelle) {
                SCOPED_TRACE(testing::Message() << name(c.spiel) << ", case " << &c - faelle);
                starten(app, c.spiel);
                if (testing::Test::HasFatalFailure()) return;
                const std::string bild = "poker_pot_" + std::to_string(&c - faelle);
                potBisZurFrage(app, bild);
                if (testing::Test::HasFatalFailure()) return;
                if (c.naechsteHand) {
                    SCOPED_TRACE("the next hand");
                    spielenBis(app, Moment::Ergebnis);
                    if (testing::Test::HasFatalFailure()) return;
                    ASSERT_NE(holdem::pk().pot, 0) << "the hand left no pot to show";
                    taste(app, vk::Escape);
                    ASSERT_EQ(glapp::spielAktiv, 1) << "the match was over after one hand";
                    potBisZurFrage(app, bild + "_naechste_hand");
                    if (testing::Test::HasFatalFailure()) return;
                }
                spielenBis(app, c.verlassen);
                if (testing::Test::HasFatalFailure()) return;
                verlassen(app);
                if (testing::Test::HasFatalFailure()) return;
            }
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

}  // namespace neues_spiel
