// A card click in the real program under Xvfb as a touchpad or a tool sends it: press and release
// reach the program in one frame, on a legal card the pointer has already raised. In Skat, Jass
// and Schnapsen the card is played, and so it is by the first click after a saved game is loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "core/spielstand.h"
#include "platform/text.h"
#include "table/glu.h"
#include "table/kamera.h"

namespace {

bool kartenFrage() {
    return ::cg.aktSpieler == 1 && ::cg.antwort.offen == 2 && ::cg.entscheidung.kartenSpiel != 0 &&
           glapp::aStatus == glapp::asEingabe;
}

using tisch_klick::dealEnde;
using tisch_klick::dealWeiter;

// The human's questions before the first card (bidding, game choice) are answered with the
// button that passes or goes on, else the first. The shuffle comes before the test's seed takes
// hold, so a deal may end with everybody passing: its result box and score sheet then lead on to
// the next.
void bisZurKarte(glapp::Tglapp& app) {
    for (int frage = 0; frage < 40; ++frage) {
        ASSERT_TRUE(programm_gl::laufenBis(
            app,
            [&] {
                return kartenFrage() || dealEnde(app) ||
                       (::cg.aktSpieler == 1 && ::cg.antwort.offen == 2 && ::cg.entscheidung.mitKnoepfen &&
                        ::cg.entscheidung.inBenutzung);
            },
            3000))
            << "the human was never asked";
        if (kartenFrage()) return;
        if (dealEnde(app)) {
            dealWeiter(app);
            programm_gl::laufen(app, 5);
            continue;
        }
        const TEntscheidung& e = ::cg.entscheidung;
        const int n = e.knopfAnzahl >= 1 && e.knopfAnzahl <= 8 ? e.knopfAnzahl : 1;
        int k = 1;
        for (int i = 1; i <= n; ++i) {
            const std::string t = e.texte[i].str();
            if (t.find("Passe") != std::string::npos || t.find("passe") != std::string::npos) k = i;
        }
        app.CreateClickEvent(dialoge::ids().ingame, central::ids.reihe[n][k]);
        programm_gl::laufen(app, 5);
    }
    FAIL() << "no card was asked for";
}

// No card of the hand is in flight (a raised card counts as at rest): after a load the hand is
// laid out anew.
bool handRuht(const TSpieler& hand) {
    for (int i = 1; i <= hand.anz; ++i)
        if (hand.at(i).bewegung.active && hand.at(i).bewegung.kind != 1) return false;
    return true;
}

bool inDerHand(const TSpieler& hand, const karte& k) {
    for (int i = 1; i <= hand.anz; ++i)
        if (hand.at(i).c.t == k.t && hand.at(i).c.f == k.f) return true;
    return false;
}

// Points at the last legal card that the keyboard's focus does not name, lets the frames raise it
// where the mouse decides, then presses and releases in one frame: that card leaves the hand.
// `vorher`: the player has pressed on the bare table before, so the pointer's card is raised.
void klickAufKarte(glapp::Tglapp& app, bool vorher, const char* wo) {
    SCOPED_TRACE(wo);
    TSpieler* hand = glu::stapel(1, "test");
    ASSERT_NE(hand, nullptr);
    const pvlhost::Rect w = app.Host.window();
    if (vorher) {
        app.FormMouseDown(w.width / 2, w.height * 45 / 100);
        app.FormMouseUp(w.width / 2, w.height * 45 / 100);
        ASSERT_TRUE(kartenFrage()) << "a press on the bare table answered the question";
    }
    // Rather a card that the keyboard's focus does not name: the press must take the pointer's.
    int slot = 0;
    for (int i = hand->anz; i >= 1 && slot == 0; --i)
        if (i != 1 && glu::islegalcard(hand->at(i))) slot = i;
    if (slot == 0 && glu::islegalcard(hand->at(1))) slot = 1;
    ASSERT_GT(slot, 0) << "no legal card";
    EXPECT_TRUE(programm_gl::laufenBis(
        app, [&] { return handRuht(*hand); }, 500))
        << "the hand never came to rest";
    pvlhost::Point p;
    ASSERT_TRUE(tisch_klick::punktAuf(app, slot, p)) << "no point on card " << slot;
    programm_gl::zeiger = p;
    const bool gehoben = programm_gl::laufenBis(
        app, [&] { return glapp::gehoben(hand->at(slot).bewegung) && glapp::zeigerKarte == slot; }, 250);
    if (vorher) {
        EXPECT_TRUE(gehoben) << "the card under the pointer was not raised";
    }
    programm_gl::laufen(app, 5);
    const karte k = hand->at(slot).c;
    app.FormMouseDown(p.x, p.y);
    app.FormMouseUp(p.x, p.y);
    EXPECT_TRUE(::cg.antwort.art == central::kKarte && ::cg.antwort.wert2 == slot)
        << "the click on card " << slot << " (" << int(k.t) << "/" << int(k.f) << ") sent card "
        << ::cg.antwort.wert2;
    // A slow machine moves the card for a while; it leaves the hand all the same.
    EXPECT_TRUE(programm_gl::laufenBis(
        app, [&] { return !inDerHand(*hand, k); }, 1500))
        << "card " << slot << " was sent but never left the hand";
    programm_gl::zeiger.reset();
}

void spiel(int id) {
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            programm_gl::FesterZufall zufall(11);
            const dialoge::Ids& d = dialoge::ids();
            app.CreateClickEvent(d.kartenspiele, d.spielKnoepfe[id]);
            app.CreateClickEvent(d.gameMenue, d.gmNeu);
            app.CreateClickEvent(d.regeln[id], 2);
            ASSERT_EQ(glapp::spielAktiv, 1);
            bisZurKarte(app);
            // A save of the question, made through the game menu as the player makes it.
            ASSERT_TRUE(spielstand::spielSpeichern(::cg, app.AppDir / "save", "klick", true));
            klickAufKarte(app, true, "a raised card in play");
            // Loaded through the game menu's load dialog: the first click after it.
            for (int lauf = 0; lauf < 2; ++lauf) {
                app.CreateClickEvent(d.iconLayer, d.iconMenue);
                app.CreateClickEvent(d.spielmenue, d.smBeenden);
                dialoge::showladen(app);
                int n = 0;
                for (int z = 1; z <= app.dlg(d.laden).el(d.ladenListe).LineCount; ++z)
                    if (app.GetLine(d.laden, d.ladenListe, z) == "klick") n = z;
                ASSERT_GT(n, 0);
                app.SetSelIndex(d.laden, d.ladenListe, n);
                app.CreateClickEvent(d.laden, d.ladenOk);
                ASSERT_EQ(glapp::spielAktiv, 1) << "the save was not loaded";
                ASSERT_TRUE(programm_gl::laufenBis(app, kartenFrage, 500))
                    << "no card asked for after the load";
                klickAufKarte(app, false, "the first click after a load");
            }
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

TEST(Kartenklick, JassRaisedCardInOneFrame) { spiel(spiele::kJass); }
TEST(Kartenklick, SkatRaisedCardInOneFrame) { spiel(spiele::kSkat); }
TEST(Kartenklick, SchnapsenRaisedCardInOneFrame) { spiel(spiele::kSchnapsen); }

}  // namespace
