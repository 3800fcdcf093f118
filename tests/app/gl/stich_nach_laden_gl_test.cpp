// A trick on the table after a save and a load in the real program under Xvfb: the player plays
// Doppelkopf or Schafkopf by clicking until a trick of two or more cards lies on the table at its
// turn, saves through the game menu, ends the game and loads the save from the game's menu. The
// trick's cards lie where they lay, each with the turn it was thrown with. With KS_SHOTS set to
// a folder the trick before the save and after the load is written there.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "table/glu.h"

// Named: a batch of GL tests is compiled as one file.
namespace stich_nach_laden {

constexpr int kFrames = 3000;

TSpieler& stich() { return glu::spieler[12 - 1]; }

// The player answers every question with its first button and plays the first card it may,
// until it is to play a card onto a trick of two or more.
void bisZumStich(glapp::Tglapp& app) {
    for (int zug = 0; zug < 40; ++zug) {
        ASSERT_TRUE(tisch_klick::bisGefragt(
            app, [] { return tisch_klick::menschGefragt(); }, kFrames))
            << "the human was never asked: " << tisch_klick::zustand();
        if (::cg.entscheidung.kartenSpiel != 0 && stich().anz >= 2) return;
        if (::cg.entscheidung.kartenSpiel == 0) {
            ASSERT_TRUE(tisch_klick::ersterKnopf(app)) << "a question without a button";
        } else {
            const int slot = tisch_klick::ersteErlaubteKarte();
            ASSERT_GT(slot, 0) << "no card may be played";
            ASSERT_TRUE(tisch_klick::karteKlicken(app, slot)) << "card " << slot << " could not be clicked";
        }
        ASSERT_TRUE(programm_gl::laufenBis(
            app, [] { return !tisch_klick::menschGefragt(); }, kFrames))
            << "the answer was not taken";
    }
    FAIL() << "no trick of two cards at the human's turn";
}

// The game menu's "Speichern" under `name`, and the OK of the box that confirms it.
void speichern(glapp::Tglapp& app, const std::string& name) {
    const dialoge::Ids& d = dialoge::ids();
    app.CreateClickEvent(d.iconLayer, d.iconMenue);
    ASSERT_TRUE(tisch_klick::sichtbar(app, d.spielmenue)) << "the game menu did not open";
    app.CreateClickEvent(d.spielmenue, d.smSpeichern);
    ASSERT_TRUE(tisch_klick::sichtbar(app, d.speichern)) << "\"Speichern\" opened no dialog";
    app.SetCaption(d.speichern, d.speichernName, name);
    // the box waits in frames of its own: its OK is clicked from them
    const auto malen = app.Hooks.paintDialogs;
    bool bestaetigt = false;
    app.Hooks.paintDialogs = [&] {
        malen();
        if (app.InMsgBox && !bestaetigt) {
            bestaetigt = true;
            app.CreateClickEvent(app.MsgDialog, app.MsgButtons[2]);
        }
    };
    app.CreateClickEvent(d.speichern, d.speichernOk);
    app.Hooks.paintDialogs = malen;
    ASSERT_TRUE(bestaetigt) << "the save never confirmed itself";
    if (tisch_klick::sichtbar(app, d.speichern)) app.CreateClickEvent(d.speichern, 2);
    if (tisch_klick::sichtbar(app, d.spielmenue)) app.CreateClickEvent(d.spielmenue, d.smZurueck);
}

// "Spiel beenden" on the game menu, then "Spiel laden" on the game's menu and the save.
void beendenUndLaden(glapp::Tglapp& app, const std::string& name) {
    const dialoge::Ids& d = dialoge::ids();
    tisch_klick::spielBeenden(app);
    if (::testing::Test::HasFatalFailure()) return;
    app.CreateClickEvent(d.gameMenue, d.gmLaden);
    ASSERT_TRUE(tisch_klick::sichtbar(app, d.laden)) << "no load dialog";
    ASSERT_TRUE(programm_gl::spielstandLaden(app, name)) << "the save is not listed";
    ASSERT_EQ(glapp::spielAktiv, 1) << "the load was refused";
    programm_gl::laufen(app, 10);
}

struct Lage {
    karte k;
    float x, y, z, a3;
    uint8_t face;
};
std::vector<Lage> lagen() {
    std::vector<Lage> v;
    for (int i = 1; i <= stich().anz; ++i) {
        const TKartenSlot& s = stich().at(i);
        v.push_back({s.c, s.x, s.y, s.z, s.a3, s.face});
    }
    return v;
}

TEST(StichNachLaden, TheTricksCardsLieWhereTheyLayWhenTheGameWasSaved) {
    struct Fall {
        int spiel;
        const char* name;
    };
    const Fall faelle[] = {{spiele::kDoppelkopf, "dok"}, {spiele::kSchafkopf, "shk"}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        std::string warum;
        const bool lief = programm_gl::imHauptmenue(
            [&](glapp::Tglapp& app) {
                const dialoge::Ids& d = dialoge::ids();
                programm_gl::FesterZufall zufall(5);
                app.CreateClickEvent(d.kartenspiele, d.spielKnoepfe[c.spiel]);
                app.CreateClickEvent(d.gameMenue, d.gmNeu);
                app.CreateClickEvent(d.regeln[c.spiel], 2);
                ASSERT_EQ(glapp::spielAktiv, 1) << "the game did not start";
                bisZumStich(app);
                if (testing::Test::HasFatalFailure()) return;
                const std::vector<Lage> vorher = lagen();
                programm_gl::bilder(app, "KS_SHOTS", std::string(c.name) + "_stich_gespeichert");
                speichern(app, std::string(c.name) + "stich");
                if (testing::Test::HasFatalFailure()) return;
                beendenUndLaden(app, std::string(c.name) + "stich");
                if (testing::Test::HasFatalFailure()) return;
                const std::vector<Lage> nachher = lagen();
                ASSERT_EQ(nachher.size(), vorher.size()) << "cards in the trick";
                for (size_t i = 0; i < vorher.size(); ++i) {
                    SCOPED_TRACE(testing::Message() << "card " << i + 1);
                    const Lage &a = vorher[i], &b = nachher[i];
                    EXPECT_EQ(+b.k.t, +a.k.t);
                    EXPECT_EQ(+b.k.f, +a.k.f);
                    EXPECT_EQ(b.x, a.x);
                    EXPECT_EQ(b.y, a.y);
                    EXPECT_EQ(b.z, a.z);
                    EXPECT_EQ(b.a3, a.a3);
                    EXPECT_EQ(+b.face, +a.face);
                }
                programm_gl::bilder(app, "KS_SHOTS", std::string(c.name) + "_stich_geladen");
            },
            warum);
        if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
        ASSERT_TRUE(lief) << warum;
    }
}

}  // namespace stich_nach_laden
