// A 17 und 4 game loaded in the real program under Xvfb shows its own hint at the draw decision,
// not Black Jack's, whose code it runs on: the player starts 17 und 4 from the main menu, bets,
// saves while the chips fly and leaves, plays Black Jack up to its bet and leaves it, then loads
// the 17 und 4 save from its game menu. Menus and buttons are clicked through the X server. With
// KS_SHOTS set to a folder the loaded table with its hint is written there at 640 x 480 and
// 1280 x 720.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/gl/xeingabe.h"
#include "app/glapp.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/casino/chipanim.h"
#include "gui/bildschirm.h"
#include "platform/text.h"

// Named: a batch of GL tests is compiled as one file.
namespace laden_hinweis {

constexpr int kFrames = 6000;
// The questions of Black Jack and 17 und 4: the bet, then a card or none.
constexpr int kEinsatz = 106, kZiehen = 107;

bool sichtbar(glapp::Tglapp& app, int d) { return app.validDialog(d) && app.dlg(d).Visible; }

// A click through the display on element `e` of dialog `d` once that dialog is up; the click
// reaches the program with a later frame's messages: frames until `gewirkt` shows it did.
bool klicken(glapp::Tglapp& app, int d, int e, const std::function<bool()>& gewirkt) {
    return xeingabe::klicken(app, d, e, true) && programm_gl::laufenBis(app, gewirkt, kFrames);
}

// Main menu -> the game's button -> "Neues Spiel" -> "Spiel starten", then frames until the bet
// is asked for.
void bisZumEinsatz(glapp::Tglapp& app, int spiel) {
    const dialoge::Ids& d = dialoge::ids();
    ASSERT_TRUE(
        klicken(app, d.kartenspiele, d.spielKnoepfe[spiel], [&] { return sichtbar(app, d.gameMenue); }));
    ASSERT_TRUE(klicken(app, d.gameMenue, d.gmNeu, [&] { return sichtbar(app, d.regeln[spiel]); }));
    ASSERT_TRUE(klicken(app, d.regeln[spiel], 2, [] { return glapp::spielAktiv == 1; }))
        << "the game did not start";
    ASSERT_TRUE(tisch_klick::bisFrage(app, kEinsatz, kFrames)) << tisch_klick::zustand();
}

// The bet button of the question, clicked.
void setzen(glapp::Tglapp& app) {
    const int knopf = tisch_klick::knopf(0);
    ASSERT_GT(knopf, 0) << "no bet button";
    ASSERT_TRUE(klicken(
        app, central::ids.ingame, knopf,
        [] { return chipanim::AnimationHandler.fluege() > 0 || chipanim::AnimationHandler.anfragen() > 0; }))
        << "the bet's chips never took off: " << tisch_klick::zustand();
}

// The game menu's "Spiel beenden", then "Zurück" to the main menu.
void verlassen(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    app.CreateClickEvent(d.iconLayer, d.iconMenue);
    ASSERT_TRUE(klicken(app, d.spielmenue, d.smBeenden, [] { return glapp::spielAktiv == 0; }));
    ASSERT_TRUE(klicken(app, d.gameMenue, d.gmZurueck, [&] { return sichtbar(app, d.kartenspiele); }));
}

// The game menu's "Speichern" under `name`, the confirmation taken, "Zurück" twice to the game.
void speichern(glapp::Tglapp& app, const std::string& name) {
    const dialoge::Ids& d = dialoge::ids();
    app.CreateClickEvent(d.iconLayer, d.iconMenue);
    ASSERT_TRUE(sichtbar(app, d.spielmenue));
    ASSERT_TRUE(klicken(app, d.spielmenue, d.smSpeichern, [&] { return sichtbar(app, d.speichern); }));
    app.SetCaption(d.speichern, d.speichernName, name);
    {
        const programm_gl::BoxenBeantworten box(app);
        const auto datei = app.AppDir / "save" / (name + ".174");
        ASSERT_TRUE(klicken(app, d.speichern, d.speichernOk, [&] { return std::filesystem::exists(datei); }))
            << "no save " << datei;
        ASSERT_TRUE(programm_gl::laufenBis(
            app, [&] { return !app.InMsgBox; }, kFrames));
    }
    ASSERT_TRUE(klicken(app, d.speichern, 2, [&] { return sichtbar(app, d.spielmenue); }));
    ASSERT_TRUE(klicken(app, d.spielmenue, 2, [] { return glapp::spielAktiv == 1; }));
}

// The hint the panel shows for the open question, opened with the "?" beside the table when it
// does not show by itself.
std::string hinweis(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    if (!sichtbar(app, d.helppanel)) {
        EXPECT_TRUE(app.isVisible(d.iconLayer, d.iconHilfe)) << "no \"?\" for the hint";
        EXPECT_TRUE(xeingabe::klicken(app, d.iconLayer, d.iconHilfe) &&
                    programm_gl::laufenBis(
                        app, [&] { return sichtbar(app, d.helppanel); }, kFrames))
            << "the hint panel did not open";
    }
    return app.GetCaption(d.helppanel, d.hilfePanelText, false);
}

TEST(LadenHinweis, ALoaded17und4ShowsItsOwnHintAfterBlackJack) {
    // a display of its own: the pointer the clicks move is the display's one
    bildschirm::Xvfb x(1280, 1024);
    if (!x.bereit()) GTEST_SKIP() << x.warum;
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            const programm_gl::FesterZufall zufall(17);
            bisZumEinsatz(app, spiele::kSiebzehnUndVier);
            if (testing::Test::HasFatalFailure()) return;
            setzen(app);
            if (testing::Test::HasFatalFailure()) return;
            speichern(app, "s17a");
            if (testing::Test::HasFatalFailure()) return;
            // the hint of the game saved, at its draw decision: the loaded game must show it again
            ASSERT_TRUE(tisch_klick::bisFrage(app, kZiehen, kFrames)) << tisch_klick::zustand();
            const std::string neu = hinweis(app);
            verlassen(app);
            if (testing::Test::HasFatalFailure()) return;

            // Black Jack, the game whose code 17 und 4 runs on, played up to its bet and left
            bisZumEinsatz(app, spiele::kBlackJack);
            if (testing::Test::HasFatalFailure()) return;
            verlassen(app);
            if (testing::Test::HasFatalFailure()) return;

            ASSERT_TRUE(klicken(app, d.kartenspiele, d.spielKnoepfe[spiele::kSiebzehnUndVier],
                                [&] { return sichtbar(app, d.gameMenue); }));
            ASSERT_TRUE(klicken(app, d.gameMenue, d.gmLaden, [&] { return sichtbar(app, d.laden); }));
            int zeile = 0;
            for (int z = 1; z <= app.dlg(d.laden).el(d.ladenListe).LineCount; ++z)
                if (app.GetLine(d.laden, d.ladenListe, z) == "s17a") zeile = z;
            ASSERT_GT(zeile, 0) << "the save is not listed";
            app.SetSelIndex(d.laden, d.ladenListe, zeile);
            ASSERT_TRUE(klicken(app, d.laden, d.ladenOk, [] { return glapp::spielAktiv == 1; }))
                << "the save did not load";
            ASSERT_EQ(::cg.blackjack.siebzehnUndVier, 1);

            ASSERT_TRUE(tisch_klick::bisFrage(app, kZiehen, kFrames)) << tisch_klick::zustand();
            const std::string geladen = hinweis(app);
            // In 17 und 4 an As counts 11 only: from 11 points a card may bust.
            EXPECT_NE(geladen.find(text::w("Mit höchstens 10 Punkten")), std::string::npos)
                << text::toUtf8(geladen);
            EXPECT_EQ(geladen.find("Unter 12 Punkten"), std::string::npos) << "Black Jack's hint";
            EXPECT_EQ(geladen, neu) << "the new game showed " << text::toUtf8(neu);
            programm_gl::bilder(app, "KS_SHOTS", "laden_17und4_hinweis");
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

}  // namespace laden_hinweis
