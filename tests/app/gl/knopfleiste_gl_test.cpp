// The decision buttons beside the hand in the real program under Xvfb: a click on the lowest strip
// of every card of the hand (what shows of it in the window's lowest sixteenth, where a question
// lays its buttons before they step aside) reaches the card and presses no button, and the pointer
// resting on each card in turn moves no button. Schnapsen at 640 x 480 at the human's lead with
// "Talon sperren" shown: the card is played and the talon stays open; Schwimmen at 640 x 480 with
// "Klopfen" shown: the card goes to the table and nobody has knocked; Rommé at 1280 x 720 while
// the human picks the cards to lay: the card rises and "Fertig" is not pressed. With KS_SHOTS set
// to a folder the questions are written there at 640 x 480 and 1280 x 720.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "core/spielstand.h"
#include "games/skat_jass_schnapsen/schnapsen.h"
#include "table/glu.h"

// Named: a batch of GL tests is compiled as one file, and other tests have helpers of their own.
namespace knopfleiste {

TSpieler& hand() { return glu::spieler[0]; }

// Where each card of the hand shows in the window's lowest sixteenth, by slot: the middle of its
// visible run on the strip's middle row, else on the first row of the strip that shows it. The
// pointer is taken off the table first, so that no card stands raised.
std::map<int, pvlhost::Point> streifen(glapp::Tglapp& app) {
    programm_gl::zeiger = pvlhost::Point{1, 1};
    programm_gl::laufenBis(
        app,
        [] {
            for (int i = 1; i <= hand().anz; ++i)
                if (glapp::gehoben(hand().at(i).bewegung) && !::cg.entscheidung.mehrfachWahl) return false;
            return true;
        },
        100);
    const pvlhost::Rect w = app.Host.window();
    const int oben = w.height - w.height / 16, mitte = w.height - w.height / 32;
    std::vector<int> zeilen{mitte};
    for (int y = w.height - 1; y >= oben; y -= 2) zeilen.push_back(y);
    std::map<int, pvlhost::Point> p;
    for (int y : zeilen) {
        std::map<int, std::pair<int, int>> lauf;
        for (int x = 1; x < w.width; x += 2) {
            glu::pickobject(x, y);
            const int s = glu::hover.handCard;
            if (s < 1 || p.count(s)) continue;
            if (!lauf.count(s)) lauf[s] = {x, x};
            lauf[s].second = x;
        }
        for (const auto& [s, l] : lauf) p[s] = {(l.first + l.second) / 2, y};
        if (static_cast<int>(p.size()) >= hand().anz) break;
    }
    return p;
}

// Points at `p` as a player's pointer comes to rest there until the frames have picked card
// `slot` (at most 60 frames), then presses and releases there.
void klicken(glapp::Tglapp& app, pvlhost::Point p, int slot) {
    int zitter = 0;
    programm_gl::laufenBis(
        app,
        [&] {
            programm_gl::zeiger = pvlhost::Point{p.x + (++zitter % 2), p.y};
            return glapp::zeigerKarte == slot;
        },
        60);
    programm_gl::zeiger = p;
    programm_gl::laufen(app, 5);
    app.FormMouseDown(p.x, p.y);
    app.FormMouseUp(p.x, p.y);
}

// The pointer passes over every card of the hand and rests on each, raising it: the decision bar
// stands where it stood, in every frame.
void barStehtStill(glapp::Tglapp& app) {
    const pvl::TPVLDialog& ig = app.dlg(dialoge::ids().ingame);
    const std::map<int, pvlhost::Point> p = streifen(app);
    const int x = ig.X, y = ig.Y;
    for (const auto& [slot, q] : p) {
        programm_gl::zeiger = q;
        for (int n = 0; n < 8; ++n) {
            app.Mainloop(false);
            ASSERT_TRUE(ig.X == x && ig.Y == y)
                << "the bar moved from " << x << ", " << y << " to " << ig.X << ", " << ig.Y
                << " while the pointer rested on card " << slot;
        }
    }
    programm_gl::zeiger = pvlhost::Point{1, 1};
}

// The game left through its menu and the save `name` loaded through the load dialog.
void laden(glapp::Tglapp& app, const std::string& name) {
    const dialoge::Ids& d = dialoge::ids();
    programm_gl::zeiger = pvlhost::Point{1, 1};
    app.CreateClickEvent(d.iconLayer, d.iconMenue);
    app.CreateClickEvent(d.spielmenue, d.smBeenden);
    dialoge::showladen(app);
    ASSERT_TRUE(programm_gl::spielstandLaden(app, name)) << "no save " << name;
    ASSERT_EQ(glapp::spielAktiv, 1) << "the save was not loaded";
}

// A test's steps in game `spiel` at the window's size w x h, started from its rule page with the
// check boxes captioned `haken` ticked and chance seeded; skipped where there is no display or no
// data.
void amTisch(int spiel, int w, int h, const std::function<void(glapp::Tglapp&)>& schritte,
             const std::vector<std::string>& haken = {}) {
    programm_gl::FesterZufall zufall(1);
    tisch_klick::gestartet(
        spiel,
        [&](glapp::Tglapp& app) {
            app.InvsbDialog(dialoge::ids().kartenspiele);
            app.InvsbDialog(dialoge::ids().gameMenue);
            app.FormResize(w, h);
            programm_gl::zeiger = pvlhost::Point{1, 1};
            schritte(app);
        },
        // the game shuffles as it starts, before its own seed takes hold
        haken, programm_gl::saatNehmen);
}

// Each question answered by a click on the card `wahl` names until the human is asked what
// `gesucht` takes; false when it never comes.
bool bisZurFrage(glapp::Tglapp& app, const std::function<bool()>& gesucht, const std::function<int()>& wahl) {
    for (int frage = 0; frage < 30; ++frage) {
        if (!tisch_klick::bisGefragt(app, tisch_klick::menschGefragt)) return false;
        if (gesucht()) return true;
        const int k = wahl();
        if (k == 0 || !::cg.entscheidung.kartenSpiel || !tisch_klick::karteKlicken(app, k)) return false;
        if (!programm_gl::laufenBis(
                app, [] { return !tisch_klick::menschGefragt(); }, 600))
            return false;
    }
    return false;
}

// The human's Schnapsen card: following, one that takes the trick, so that he leads next; else
// the first he may play.
int stichNehmen() {
    const TSpieler& stich = glu::spieler[11];
    for (int i = 1; i <= hand().anz && stich.anz == 1; ++i)
        if (schnapsen::spielbar(hand().at(i)) &&
            schnapsen::stichSieger(stich.at(1).c, hand().at(i).c, 1, ::cg.schnapsen.trumpf) == 1)
            return i;
    return tisch_klick::ersteErlaubteKarte();
}

// The human's question with the button answering `code` shown and clickable.
bool mitKnopf(int code) { return tisch_klick::knopf(code) != 0 && central::knopfFrei(::cg, code); }

// Card `slot` clicked on its lowest strip is sent as the card played and leaves the hand.
void kartePerStreifen(glapp::Tglapp& app, int slot) {
    const std::map<int, pvlhost::Point> p = streifen(app);
    ASSERT_TRUE(p.count(slot)) << "card " << slot << " does not show in the lowest strip";
    const karte k = hand().at(slot).c;
    klicken(app, p.at(slot), slot);
    EXPECT_TRUE(::cg.antwort.art == central::kKarte && ::cg.antwort.wert2 == slot)
        << "the click on the lowest strip of card " << slot << " at " << p.at(slot).x << ", " << p.at(slot).y
        << " sent answer " << +::cg.antwort.art << "/" << ::cg.antwort.wert2;
    EXPECT_TRUE(programm_gl::laufenBis(
        app,
        [&] {
            for (int i = 1; i <= hand().anz; ++i)
                if (gleich(hand().at(i).c, k)) return false;
            return true;
        },
        600))
        << "card " << slot << " never left the hand";
}

// The open question, saved, and asked again from the save for each of the hand's cards after the
// first: each clicked on its lowest strip is played, and `danach` finds the rest as it was.
void jedeKarteSpielen(glapp::Tglapp& app, const std::function<bool()>& gefragt,
                      const std::function<void()>& danach) {
    ASSERT_TRUE(spielstand::spielSpeichern(::cg, app.AppDir / "save", "frage", true));
    barStehtStill(app);
    const int n = hand().anz;
    for (int slot = 1; slot <= n; ++slot) {
        SCOPED_TRACE(testing::Message() << "card " << slot);
        if (slot > 1) {
            laden(app, "frage");
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [&] { return tisch_klick::menschGefragt() && gefragt(); }, 600))
                << "the question was not asked after the load";
        }
        kartePerStreifen(app, slot);
        danach();
    }
}

TEST(Knopfleiste, SchnapsenAtTheLeadTheLowestStripOfEveryCardPlaysIt) {
    amTisch(spiele::kSchnapsen, 640, 480,
            [](glapp::Tglapp& app) {
                // the human leads once he has taken a trick, or in the next deal
                ASSERT_TRUE(bisZurFrage(
                    app, [] { return mitKnopf(104); }, stichNehmen))
                    << tisch_klick::zustand();
                programm_gl::bilder(app, "KS_SHOTS", "knopfleiste_schnapsen");
                app.FormResize(640, 480);
                ASSERT_TRUE(programm_gl::laufenBis(
                    app, [] { return tisch_klick::menschGefragt() && mitKnopf(104); }, 300));
                ASSERT_EQ(hand().anz, 5);
                jedeKarteSpielen(
                    app, [] { return mitKnopf(104); },
                    [] { EXPECT_EQ(::cg.schnapsen.talon.zu, 0) << "the talon was closed"; });
            },
            {"Sperren des Talons (Zudrehen) erlaubt "});
}

TEST(Knopfleiste, SchwimmenWithKlopfenShownTheLowestStripOfEveryCardPlaysIt) {
    amTisch(spiele::kSchwimmen, 640, 480, [](glapp::Tglapp& app) {
        ASSERT_TRUE(tisch_klick::bisGefragt(app, tisch_klick::menschGefragt)) << tisch_klick::zustand();
        // where he opens, he keeps the cards dealt to him
        if (::cg.entscheidung.art == 69) {
            ASSERT_TRUE(tisch_klick::knopfKlicken(app, 0));
        }
        ASSERT_TRUE(tisch_klick::bisGefragt(app, [] {
            return tisch_klick::menschGefragt() && ::cg.entscheidung.art == 70 && mitKnopf(71);
        })) << tisch_klick::zustand();
        programm_gl::bilder(app, "KS_SHOTS", "knopfleiste_schwimmen");
        app.FormResize(640, 480);
        ASSERT_TRUE(tisch_klick::bisFrage(app, 70));
        ASSERT_EQ(hand().anz, 3);
        jedeKarteSpielen(
            app, [] { return mitKnopf(71); },
            [] { EXPECT_EQ(::cg.schwimmen.geklopft, 0) << "the human knocked"; });
    });
}

TEST(Knopfleiste, RommeAt1280x720TheLowestStripOfEveryCardRaisesIt) {
    constexpr int kZiehen = 78, kAuslegen = 79;
    amTisch(spiele::kRomme, 1280, 720, [](glapp::Tglapp& app) {
        ASSERT_TRUE(tisch_klick::bisFrage(app, kZiehen)) << tisch_klick::zustand();
        ASSERT_TRUE(tisch_klick::stapelKlicken(app, 11)) << "the talon could not be clicked";
        ASSERT_TRUE(tisch_klick::bisFrage(app, kAuslegen)) << tisch_klick::zustand();
        programm_gl::bilder(app, "KS_SHOTS", "knopfleiste_romme");
        app.FormResize(1280, 720);
        programm_gl::laufen(app, 5);
        barStehtStill(app);
        const int n = hand().anz;
        for (int slot = 1; slot <= n; ++slot) {
            SCOPED_TRACE(testing::Message() << "card " << slot);
            const std::map<int, pvlhost::Point> p = streifen(app);
            ASSERT_TRUE(p.count(slot)) << "card " << slot << " does not show in the lowest strip";
            klicken(app, p.at(slot), slot);
            EXPECT_NE(::cg.antwort.art, central::kKnopf) << "the click on the lowest strip of card " << slot
                                                         << " pressed button " << ::cg.antwort.wert2;
            programm_gl::laufen(app, 3);
            ASSERT_TRUE(tisch_klick::menschGefragt() && ::cg.entscheidung.art == kAuslegen)
                << "the question was answered: " << tisch_klick::zustand();
            ASSERT_EQ(hand().anz, n) << "a card left the hand";
            EXPECT_TRUE(glapp::gehoben(hand().at(slot).bewegung)) << "card " << slot << " did not rise";
        }
    });
}

}  // namespace knopfleiste
