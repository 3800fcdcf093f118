// The ways out of and around a running game as a player takes them through the program's own
// dialogs: the window's close request, Esc on the score sheet, the keyboard inside a message
// box, the save dialog's name field, a game ended with its question still open, and a new match
// after another game's, whose score sheet starts from nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/glapp.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/gtool.h"
#include "core/spiele.h"
#include "core/spielstand.h"
#include "games/rummy_shedding/schwimmen.h"
#include "platform/fileio.h"
#include "platform/text.h"
#include "platform/vk.h"
#include "programm_fixture.h"

namespace {

// The program as started, message boxes included: a box waits for its answer as it does for the
// player, so every test answers the boxes it opens.
class Wege : public ProgrammOhneBild {
protected:
    void SetUp() override {
        std::memset(static_cast<void*>(&cg), 0, sizeof(TCG));
        glu::reset();
        central::dienste = central::Dienste{};
        envParam = TEnvParam{};
        dir = std::filesystem::temp_directory_path() /
              (std::string("ks_wege_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
               "_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        app = std::make_unique<glapp::Tglapp>(host, dir);
        app->FormCreate();
        app->Startup();
    }
    const dialoge::Ids& d() { return dialoge::ids(); }
    bool sichtbar(int dialog) { return app->validDialog(dialog) && app->dlg(dialog).Visible != 0; }
    // A click as the library reports it: its own reaction, then the program's.
    void klick(int dialog, int element) { app->CreateClickEvent(dialog, element); }
    // The game from its button in the main menu, "Neues Spiel" and the rule page's start, then
    // frames until the human is asked.
    bool spielBisZurFrage(int knopf, int spiel) {
        klick(d().kartenspiele, knopf);
        klick(d().gameMenue, d().gmNeu);
        klick(d().regeln[spiel], 2);
        if (glapp::spielAktiv != 1) return false;
        for (int i = 0; i < 20000; ++i) {
            if (cg.antwort.offen == 2 && cg.aktSpieler == 1 && glapp::aStatus == glapp::asEingabe)
                return true;
            app->Mainloop(false);
        }
        return false;
    }
    // The next message box is read and answered with button `knopf` (0 yes, 1 no, 2 OK) as soon
    // as it shows.
    void boxBeantworten(int knopf, std::vector<std::string>* gelesen = nullptr) {
        host.post([this, knopf, gelesen] {
            if (gelesen)
                gelesen->push_back(app->GetCaption(app->MsgDialog, 1, false) + "|" +
                                   app->GetCaption(app->MsgDialog, app->MsgText, false));
            klick(app->MsgDialog, app->MsgButtons[knopf]);
        });
    }
};

TEST_F(Wege, TheCloseRequestPausesARunningGameAndClosesFromItsMenu) {
    // Black Jack asks for the bet; poker asks the first betting question.
    struct Fall {
        const char* name;
        int knopf, spiel;
    };
    const Fall faelle[] = {{"Black Jack", d().spielKnoepfe[spiele::kBlackJack], spiele::kBlackJack},
                           {"No Limit Poker", d().spielKnoepfe[spiele::kPoker], spiele::kPoker}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(spielBisZurFrage(f.knopf, f.spiel)) << "the game never asked the human";
        // The window manager's close request reaches the library as it does from the window.
        app->closeme();
        EXPECT_NE(app->AppState, 3) << "the running game was closed at the first request";
        EXPECT_EQ(glapp::spielAktiv, 2);
        EXPECT_TRUE(sichtbar(d().spielmenue)) << "the game menu did not open";
        app->closeme();
        EXPECT_EQ(app->AppState, 3) << "the second request in the game menu did nothing";
        app->AppState = 2;
        klick(d().spielmenue, d().smBeenden);
        ASSERT_EQ(glapp::spielAktiv, 0);
        klick(d().gameMenue, d().gmZurueck);
    }
}

TEST_F(Wege, OnTheScoreSheetEscAndTheCloseRequestLeadOn) {
    ASSERT_TRUE(spielBisZurFrage(d().spielKnoepfe[spiele::kMauMau], spiele::kMauMau));
    // The score sheet from the game menu: Esc goes back to the menu, a close request there ends.
    klick(d().iconLayer, d().iconMenue);
    klick(d().spielmenue, d().smSpielliste);
    ASSERT_TRUE(sichtbar(d().spielliste));
    app->KeyDown(vk::Escape);
    app->KeyUp(vk::Escape);
    EXPECT_FALSE(sichtbar(d().spielliste)) << "Esc on the score sheet did nothing";
    EXPECT_EQ(app->CurrentDialog, d().spielmenue);
    EXPECT_EQ(glapp::spielAktiv, 2);
    klick(d().spielmenue, d().smSpielliste);
    ASSERT_TRUE(sichtbar(d().spielliste));
    app->closeme();
    EXPECT_EQ(app->AppState, 3) << "a close request on the score sheet did nothing";
}

TEST_F(Wege, TabInAMessageBoxNeverLeavesIt) {
    // Black Jack -> Highscore -> Löschen: the question "really delete?" waits for its answer.
    klick(d().kartenspiele, d().spielKnoepfe[spiele::kBlackJack]);
    klick(d().gameMenue, d().gmHighscore);
    ASSERT_TRUE(sichtbar(d().highscore));
    std::vector<std::pair<int, int>> fokus;
    for (int i = 0; i < 6; ++i)
        host.post([&] {
            app->KeyDown(vk::Tab);
            app->KeyUp(vk::Tab);
            fokus.push_back({app->KbdFocusDialog, app->KbdFocusElement});
        });
    // Enter on the focus answers the question; "Nein" leaves the list, "Ja" empties it and says so.
    host.post([&] {
        app->KeyDown(vk::Return);
        app->KeyUp(vk::Return);
    });
    host.post([&] {
        if (app->InMsgBox && app->isVisible(app->MsgDialog, app->MsgButtons[2]))
            klick(app->MsgDialog, app->MsgButtons[2]);
    });
    klick(d().highscore, d().hsLoeschen);
    EXPECT_NE(app->AppState, 3) << "Enter in the message box closed the program";
    ASSERT_EQ(fokus.size(), 6u);
    for (const auto& [dialog, element] : fokus) {
        EXPECT_EQ(dialog, app->MsgDialog) << "Tab left the message box for element " << element;
        EXPECT_TRUE(element == app->MsgButtons[0] || element == app->MsgButtons[1]) << element;
    }
}

TEST_F(Wege, LoeschenKeepsTheShownListAndClearsItOnlyOnYes) {
    // Black Jack's second list ("Standard") holds one result; the player shows it and presses
    // "Löschen".
    klick(d().kartenspiele, d().spielKnoepfe[spiele::kBlackJack]);
    cg.highscore.at(spiele::kBlackJack, 2, 1).punkte = 4711;
    klick(d().gameMenue, d().gmHighscore);
    klick(d().highscore, d().hsTab[1]);
    ASSERT_EQ(app->GetCaption(d().highscore, d().hsTitel, false), "!Standard");
    struct Fall {
        int knopf;  // 0 yes, 1 no
        int32_t punkte;
    };
    for (const Fall f : {Fall{1, 4711}, Fall{0, 0}}) {
        SCOPED_TRACE(f.knopf);
        boxBeantworten(f.knopf);
        if (f.knopf == 0) boxBeantworten(2);  // "... Highscoreliste wurde gelöscht."
        klick(d().highscore, d().hsLoeschen);
        EXPECT_EQ(app->GetCaption(d().highscore, d().hsTitel, false), "!Standard")
            << "the dialog went back to another list";
        EXPECT_EQ(cg.highscore.at(spiele::kBlackJack, 2, 1).punkte, f.punkte);
    }
}

TEST_F(Wege, AQuestionWhoseYesDestroysOpensOnNoAndEnterKeepsAll) {
    // Mau Mau's first high-score list holds one result, and a save "alt" exists.
    const auto erster = [] { return cg.highscore.at(spiele::kMauMau, 1, 1).punkte; };
    cg.highscore.at(spiele::kMauMau, 1, 1).punkte = 4711;
    std::filesystem::path alt;
    const auto altBleibt = [&] {
        std::string inhalt;
        return fileio::readAll(alt, inhalt) && inhalt == "alter Stand";
    };
    struct Fall {
        const char* name;
        std::function<void()> fragen;  // the player's clicks up to the question
        std::function<bool()> bleibt;  // what the question would destroy is still there
    };
    const Fall faelle[] = {
        {"Highscore, Löschen",
         [&] {
             klick(d().kartenspiele, d().spielKnoepfe[spiele::kMauMau]);
             klick(d().gameMenue, d().gmHighscore);
             klick(d().highscore, d().hsLoeschen);
         },
         [&] { return erster() == 4711; }},
        {"Speichern over a save",
         [&] {
             klick(d().highscore, 2);
             klick(d().gameMenue, d().gmNeu);
             klick(d().regeln[spiele::kMauMau], 2);
             alt = spielstand::spielDatei(dir / "save", "alt", spielstand::spielCode(cg));
             std::filesystem::create_directories(alt.parent_path());
             ASSERT_TRUE(fileio::writeAll(alt, std::string("alter Stand")));
             klick(d().iconLayer, d().iconMenue);
             klick(d().spielmenue, d().smSpeichern);
             app->SetCaption(d().speichern, d().speichernName, "alt");
             klick(d().speichern, d().speichernOk);
         },
         altBleibt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string frage;
        int fokus = 0;
        host.post([&] {
            frage = app->GetCaption(app->MsgDialog, app->MsgText, false);
            if (app->KbdFocusOn && app->KbdFocusDialog == app->MsgDialog) fokus = app->KbdFocusElement;
            app->KeyDown(vk::Return);
            app->KeyUp(vk::Return);
        });
        // A yes would say what it did in a box of its own.
        host.post([&] {
            if (app->InMsgBox && app->isVisible(app->MsgDialog, app->MsgButtons[2]))
                klick(app->MsgDialog, app->MsgButtons[2]);
        });
        f.fragen();
        EXPECT_NE(frage.find("?"), std::string::npos) << frage;
        EXPECT_EQ(fokus, app->MsgButtons[1]) << "the question did not open on \"Nein\"";
        EXPECT_FALSE(app->InMsgBox);
        EXPECT_TRUE(f.bleibt());
    }
}

TEST_F(Wege, ALoadedJassGameKeepsItsBubblesAsLongAsANewOne) {
    // Display-time level 3 gives a second wait of 950 ms; Jass doubles it: 1900 ms.
    ASSERT_TRUE(spielBisZurFrage(d().spielKnoepfe[spiele::kJass], spiele::kJass));
    EXPECT_EQ(gtool::umgebung.blasenZeit, 1900);
    ASSERT_TRUE(spielstand::spielSpeichern(cg, dir / "save", "jass", true));
    auto beenden = [&] {
        klick(d().iconLayer, d().iconMenue);
        klick(d().spielmenue, d().smBeenden);
        klick(d().gameMenue, d().gmZurueck);
    };
    beenden();
    ASSERT_TRUE(spielBisZurFrage(d().spielKnoepfe[spiele::kMauMau], spiele::kMauMau));
    ASSERT_EQ(gtool::umgebung.blasenZeit, 950);
    beenden();

    // The Jass save loaded from Jass's game menu, as the player loads it.
    klick(d().kartenspiele, d().spielKnoepfe[spiele::kJass]);
    klick(d().gameMenue, d().gmLaden);
    ASSERT_TRUE(sichtbar(d().laden));
    int zeile = 0;
    for (int z = 1; z <= app->dlg(d().laden).el(d().ladenListe).LineCount; ++z)
        if (app->GetLine(d().laden, d().ladenListe, z) == "jass") zeile = z;
    ASSERT_NE(zeile, 0) << "the save is not in the list";
    app->SetSelIndex(d().laden, d().ladenListe, zeile);
    klick(d().laden, d().ladenOk);
    ASSERT_EQ(cg.spielId, spiele::kJass);
    EXPECT_EQ(gtool::umgebung.blasenZeit, 1900) << "the loaded game kept the Mau Mau wait";
}

TEST_F(Wege, AnEmptyOrLongSaveNameIsRefusedInABoxOfItsOwn) {
    ASSERT_TRUE(spielBisZurFrage(d().spielKnoepfe[spiele::kMauMau], spiele::kMauMau));
    klick(d().iconLayer, d().iconMenue);
    klick(d().spielmenue, d().smSpeichern);
    ASSERT_TRUE(sichtbar(d().speichern));
    const int feld = d().speichernName;
    // The field's own name "Spiel" saved twice: the second time the question about the existing
    // save comes, answered "Nein".
    std::vector<std::string> boxen;
    boxBeantworten(2);
    klick(d().speichern, d().speichernOk);
    boxBeantworten(1, &boxen);
    klick(d().speichern, d().speichernOk);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].substr(0, boxen[0].find('|')), "Spielstand existiert schon");

    // The player empties the field and presses OK.
    app->CreateMouseDownEvent(d().speichern, feld);
    for (int i = 0; i < 8; ++i) app->KeyDown(vk::End), app->KeyDown(vk::Back);
    ASSERT_EQ(app->GetCaption(d().speichern, feld, false), "");
    boxBeantworten(2, &boxen);
    klick(d().speichern, d().speichernOk);
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[1].substr(0, boxen[1].find('|')), "Speichern") << boxen[1];
    EXPECT_NE(boxen[1].find("Fehler beim Speichern"), std::string::npos) << boxen[1];
    // The limit the text names is the field's own: 30 letters typed, 24 kept.
    EXPECT_NE(boxen[1].find("bis zu 24 Buchstaben"), std::string::npos) << boxen[1];
    app->CreateMouseDownEvent(d().speichern, feld);
    for (int i = 0; i < 30; ++i) app->KeyDown('A');
    EXPECT_EQ(app->GetCaption(d().speichern, feld, false), std::string(24, 'a'));
}

TEST_F(Wege, AGameEndedWithItsQuestionOpenShowsNoBarOverThePokerPage) {
    ASSERT_TRUE(spielBisZurFrage(d().spielKnoepfe[spiele::kBlackJack], spiele::kBlackJack));
    // Esc -> "Spiel beenden" -> "Zurück" -> "No Limit Poker" -> "Neues Spiel".
    app->KeyDown(vk::Escape);
    app->KeyUp(vk::Escape);
    ASSERT_TRUE(sichtbar(d().spielmenue));
    klick(d().spielmenue, d().smBeenden);
    klick(d().gameMenue, d().gmZurueck);
    klick(d().kartenspiele, d().spielKnoepfe[spiele::kPoker]);
    klick(d().gameMenue, d().gmNeu);
    const int seite = d().regeln[spiele::kPoker];
    ASSERT_TRUE(sichtbar(seite));
    struct Klick {
        const char* was;
        int element;
    };
    const Klick klicks[] = {{"the Regeln tab", d().regelnKnoepfe[spiele::kPoker]},
                            {"the English terms box", d().pokerBegriffe},
                            {"the first preset box", d().pokerVorwahl[0]}};
    for (const Klick& k : klicks) {
        SCOPED_TRACE(k.was);
        klick(seite, k.element);
        for (int i = 0; i < 3; ++i) app->Mainloop(false);
        EXPECT_TRUE(sichtbar(seite)) << "the page went";
        EXPECT_EQ(app->CurrentDialog, seite);
        EXPECT_FALSE(sichtbar(d().ingame)) << "a decision bar shows over the page";
    }
    EXPECT_EQ(+cg.antwort.offen, 0) << "the ended game's question is still open";
    EXPECT_EQ(glapp::spielAktiv, 0);
}

// The seats' cells of the score sheet's winnings row ("Gewinn/Verlust"), as the list shows them;
// the list holds a row's cells one after the other, the label after the seats' and a filler.
std::vector<std::string> gewinnZeile(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    const pvl::TPVLElement& liste = app.dlg(d.spielliste).el(d.slKasse);
    const int n = cg.ablauf.anzSpieler;
    std::vector<std::string> zellen;
    for (int z = 1; z <= liste.LineCount; ++z) {
        if (app.GetLine(d.spielliste, d.slKasse, z) != "Gewinn/Verlust") continue;
        for (int s = z - n - 1; s <= z - 2; ++s) zellen.push_back(app.GetLine(d.spielliste, d.slKasse, s));
    }
    return zellen;
}

// A new match's score sheet starts from nothing: the winnings of the match played before (here a
// Schwimmen round's) are not shown under its empty rounds. The next round of a match shows its own.
TEST_F(Wege, ANewMatchsScoreSheetShowsNoWinningsOfTheMatchBefore) {
    ASSERT_TRUE(spielBisZurFrage(d().spielKnoepfe[spiele::kSchwimmen], spiele::kSchwimmen));
    ASSERT_EQ(cg.ablauf.anzSpieler, 4);
    // The human knocks; the round ends after the others' last turns.
    int knopf = 0;
    for (int e = central::ids.knopfVon; e >= 1 && e <= central::ids.knopfBis && knopf == 0; ++e) {
        int pos = 0, code = 0;
        if (central::knopfCode(cg, e, pos, code) && code == schwimmen::kKlopfen) knopf = e;
    }
    ASSERT_GT(knopf, 0) << "no button to knock";
    klick(d().ingame, knopf);
    // Its result box, answered with "Weiter", then the score sheet.
    for (int i = 0; i < 20000 && !sichtbar(d().spielliste); ++i) {
        if (sichtbar(app->MsgDialog)) klick(app->MsgDialog, app->MsgButtons[0]);
        app->Mainloop(false);
    }
    ASSERT_TRUE(sichtbar(d().spielliste)) << "the round never ended";
    const std::vector<std::string> gewinn = gewinnZeile(*app);
    ASSERT_EQ(gewinn.size(), 4u);
    // Every round moves somebody's winnings; a seat without any shows an empty cell.
    const std::vector<std::string> keiner(4, "!");
    EXPECT_NE(gewinn, keiner);
    const auto spielliste = [&] {
        klick(d().iconLayer, d().iconMenue);
        klick(d().spielmenue, d().smSpielliste);
        EXPECT_TRUE(sichtbar(d().spielliste));
        return gewinnZeile(*app);
    };
    // The match's next round: its own winnings stay until the round is entered.
    klick(d().spielliste, d().slWeiter);
    ASSERT_EQ(glapp::spielAktiv, 1);
    EXPECT_EQ(spielliste(), gewinn);
    // Ended; Doppelkopf's new match shows no winnings.
    app->KeyDown(vk::Escape);
    app->KeyUp(vk::Escape);
    klick(d().spielmenue, d().smBeenden);
    ASSERT_EQ(glapp::spielAktiv, 0);
    klick(d().gameMenue, d().gmZurueck);
    klick(d().kartenspiele, d().spielKnoepfe[spiele::kDoppelkopf]);
    klick(d().gameMenue, d().gmNeu);
    klick(d().regeln[spiele::kDoppelkopf], 2);
    ASSERT_EQ(glapp::spielAktiv, 1);
    EXPECT_EQ(spielliste(), keiner);
}

}  // namespace
