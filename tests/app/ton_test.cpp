// The shell's sound calls on the generated data (skipped without it), and the music as the
// player chooses and hears it in the program.
#include "app/ton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/dialoge.h"
#include "core/seams.h"
#include "core/spiele.h"
#include "platform/msgsink.h"
#include "platform/rnd.h"
#include "programm_fixture.h"
#include "sound/scode.h"
#include "sound/snd.h"
#include "table/tischhooks.h"

namespace {

class Ton : public ::testing::Test {
protected:
    void TearDown() override {
        ton::sndFreigeben();
        ton::scodeFreigeben();
        seams::ton = {};
        tischhooks::tab().effekt = nullptr;
    }
};

TEST_F(Ton, CreationFillsTheSeamsAndFreeingEmptiesThem) {
    const std::filesystem::path ordner = KS_SOURCE_DIR;
    if (!std::filesystem::exists(ordner / "data/sound/1/codes.txt")) GTEST_SKIP() << "no generated data";
    msgsink::Capture cap;
    rnd::seed(5);
    ton::erstellen(ordner);
    ASSERT_TRUE(ton::scode && ton::snd);
    ton::musikEinstellen(false);  // as at start-up: the options' volumes (no dialogs: full)
    EXPECT_TRUE(cap.texts().empty());
    const std::string satz = seams::satzHolen(4, 24);
    EXPECT_TRUE(satz == "Ich spiele" || satz == "Ich will spielen") << satz;
    if (!ton::snd->keinSound) {
        ASSERT_TRUE(tischhooks::tab().effekt);
        tischhooks::tab().effekt(1, 0, 0);
        ton::guiTon(2);
        EXPECT_EQ(ton::snd->ringZaehler, 2);
        seams::sprachEinreihen("data/sound/4/Mist.wav", "", 2);
        EXPECT_EQ(ton::snd->queueAnzahl, 1);
    }
    ton::musikSchliessen();
    ton::sndFreigeben();
    ton::scodeFreigeben();
    EXPECT_EQ(seams::sprachQueue(0), 0);
    EXPECT_EQ(seams::satzHolen(4, 24), "");
    tischhooks::tab().effekt(1, 0, 0);  // nothing to play, nothing happens
}

TEST_F(Ton, MissingTablesAreReportedOncePerVoice) {
    msgsink::Capture cap;
    ton::erstellen(std::filesystem::temp_directory_path() / "ks_ton_kein_ordner");
    EXPECT_EQ(cap.texts().size(), 6u);
    EXPECT_EQ(seams::satzHolen(1, 10), "");
}

// The program with the data the build made: what the "Grafik/Sound" dialog offers and shows
// against what is heard.
class TonImProgramm : public ProgrammOhneBild {
protected:
    TonImProgramm() { mitDaten = true; }
    const dialoge::Ids& d() { return dialoge::ids(); }
    void klick(int dialog, int element) { app->CreateClickEvent(dialog, element); }
    // Main menu -> a game's menu -> "Einstellungen" -> "Grafik/Sound", then one frame, in which
    // the library reads the open dialog.
    void grafikOeffnen() {
        klick(d().kartenspiele, d().spielKnoepfe[spiele::kSkat]);
        klick(d().gameMenue, d().gmEinstellungen);
        klick(d().einstellungen, d().einGrafik);
        app->Mainloop(false);
    }
    // Chooser `c` stepped by its arrows to the line reading `text`.
    void waehlen(int c, const std::string& text) {
        const int gd = app->GraphicsDialog;
        for (int i = 0; i < 30 && shown(c) != text; ++i)
            klick(gd, app->dlg(gd).el(c).TopIndex < zeile(c, text) ? c + 2 : c + 1);
        ASSERT_EQ(shown(c), text);
    }
    int zeile(int c, const std::string& text) {
        for (int i = 1; i <= app->dlg(app->GraphicsDialog).el(c).LineCount; ++i)
            if (app->GetLine(app->GraphicsDialog, c, i) == text) return i;
        return 0;
    }
    std::string shown(int c) {
        return app->GetLine(app->GraphicsDialog, c, app->dlg(app->GraphicsDialog).el(c).TopIndex);
    }
    bool daten() {
        return std::filesystem::exists(dir / "data/music/11.mp3") && ton::snd && !ton::snd->keinMusikSpieler;
    }
};

// Music volume "Aus" left with "Zurück" is not in force, so the dialog opened again shows the
// volume that is; applied with "Jetzt ändern" it is in force and shown. Either way nothing waits
// to be applied ("Jetzt ändern" grey).
TEST_F(TonImProgramm, TheSoundDialogShowsTheVolumeInForce) {
    if (!daten()) GTEST_SKIP() << "no generated data or no sound device";
    struct Case {
        bool anwenden;
        const char* gezeigt;
        int musikVol;  // 100 for "Ein (100%)", 0 for "Aus"
        bool pausiert;
    };
    const Case cases[] = {{false, "Ein (100%)", 100, false}, {true, "Aus", 0, true}};
    const int gd = app->GraphicsDialog, musik = app->Lib.volume[2];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gezeigt);
        grafikOeffnen();
        ASSERT_EQ(shown(musik), "Ein (100%)");
        EXPECT_EQ(ton::snd->musikVol, 100);
        waehlen(musik, "Aus");
        app->Mainloop(false);
        EXPECT_EQ(+app->dlg(gd).el(app->Lib.change).Enabled, 1);
        if (c.anwenden) klick(gd, app->Lib.change);
        klick(gd, app->Lib.back);
        EXPECT_EQ(ton::snd->musikVol, c.musikVol);
        EXPECT_EQ(ton::snd->musikPausiert, c.pausiert);
        grafikOeffnen();
        EXPECT_EQ(shown(musik), c.gezeigt);
        EXPECT_EQ(+app->dlg(gd).el(app->Lib.change).Enabled, 0);
        // Back to full volume for the next case.
        waehlen(musik, "Ein (100%)");
        klick(gd, app->Lib.change);
        klick(gd, app->Lib.back);
    }
}

// Every line of the "Musik" chooser, applied, plays what it names: "Alle" a track of either
// style, "Chill (1 bis 9)" tracks 11..19, "Action (10 bis 18)" tracks 21..29, the numbered
// titles 1..9 the tracks 11..19 and 10..18 the tracks 21..29.
TEST_F(TonImProgramm, EveryMusicChoicePlaysTheTrackItNames) {
    if (!daten()) GTEST_SKIP() << "no generated data or no sound device";
    const int gd = app->GraphicsDialog, m = app->Lib.music;
    ASSERT_EQ(app->dlg(gd).el(m).LineCount, 21);
    const char* ersteZeilen[3] = {"Alle", "Chill (1 bis 9)", "Action (10 bis 18)"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(app->GetLine(gd, m, i + 1), ersteZeilen[i]);
    std::set<std::string> titel;
    grafikOeffnen();
    for (int zeile = 1; zeile <= 21; ++zeile) {
        const std::string text = app->GetLine(gd, m, zeile);
        SCOPED_TRACE(text);
        waehlen(m, text);
        klick(gd, app->Lib.change);
        ASSERT_TRUE(ton::snd->musikOffen);
        const std::string stamm = std::filesystem::path(ton::snd->letzteMusik).stem().string();
        ASSERT_EQ(stamm.size(), 2u);
        if (zeile == 1) {
            EXPECT_TRUE(stamm[0] == '1' || stamm[0] == '2');
        } else if (zeile <= 3) {
            EXPECT_EQ(stamm[0], zeile == 2 ? '1' : '2');
        } else {
            // "n. Title", n = 1..18 in chooser order.
            const int n = zeile - 3;
            EXPECT_EQ(text.substr(0, text.find(' ')), std::to_string(n) + ".");
            EXPECT_GT(text.size(), std::to_string(n).size() + 3);
            titel.insert(text.substr(text.find(' ') + 1));
            EXPECT_EQ(stamm, n <= 9 ? "1" + std::to_string(n) : "2" + std::to_string(n - 9));
        }
        EXPECT_NE(stamm[1], '0');
    }
    EXPECT_EQ(titel.size(), 18u);  // every title its own
}

// "Credits" in the main menu plays the credits' own track while the text rolls; leaving the
// credits brings back the chosen music.
TEST_F(TonImProgramm, CreditsPlayTheirOwnTrack) {
    if (!daten()) GTEST_SKIP() << "no generated data or no sound device";
    ton::musikEinstellen(false);
    klick(d().kartenspiele, d().credits);
    EXPECT_TRUE(app->dlg(d().dlgCredits).Visible);
    ASSERT_TRUE(ton::snd->musikOffen);
    EXPECT_EQ(std::filesystem::path(ton::snd->letzteMusik).filename(), "credits.mp3");
    klick(d().dlgCredits, 2);
    ASSERT_TRUE(ton::snd->musikOffen);
    EXPECT_NE(std::filesystem::path(ton::snd->letzteMusik).filename(), "credits.mp3");
}

}  // namespace
