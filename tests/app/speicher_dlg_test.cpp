// Save lists, the test save, option files and the help and high-score dialogs.
#include <fstream>

#include "core/hilfe.h"
#include "core/spiele.h"
#include "dialoge_fixture.h"
#include "platform/fileio.h"
#include "platform/text.h"

namespace {

// Only the file's existence and name matter to the listings; the parent directories are made first
// so that a name in a fresh subfolder can be written.
void datei(const std::filesystem::path& p) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

using SaveListe = Dialoge;

TEST_F(SaveListe, ListsGameFilesOnly) {
    // A folder that does not exist gives an empty list, not a failure.
    EXPECT_TRUE(dialoge::saveNamen(dir / "fehlt", "bjk").empty());
    const auto s = dir / "save";
    // Of these, only "x.bjk", "autosave2.bjk" and "a b.BJK" are expected for "bjk": the "._bjk"
    // companions, the other extension and the bare ".bjk" stay out, while the upper-case extension
    // still counts.
    for (const char* n :
         {"x.bjk", "x._bjk", "autosave2.bjk", "autosave2._bjk", "poker.nlp", ".bjk", "a b.BJK"})
        datei(s / n);
    // A directory whose name ends in ".bjk" must not be listed.
    std::filesystem::create_directories(s / "ordner.bjk");
    // Names come back without their extension and in sorted order, so "a b" stands before
    // "autosave2".
    EXPECT_EQ(dialoge::saveNamen(s, "bjk"), (std::vector<std::string>{"a b", "autosave2", "x"}));
    EXPECT_EQ(dialoge::saveNamen(s, "nlp"), (std::vector<std::string>{"poker"}));
}

TEST_F(SaveListe, AChosenVariantListsItsOwnSaves) {
    const auto s = dir / "save";
    datei(s / "bummerl.66_");
    datei(s / "schnapsen.snp");
    // The load list follows the variant chosen in the main menu: after button 10 only "bummerl" is
    // listed, and after button 7 reopening the dialog lists "schnapsen" in its place.
    dialoge::klick(*app, d().kartenspiele, d().spielKnoepfe[10]);
    dialoge::klick(*app, d().gameMenue, d().gmLaden);
    ASSERT_EQ(el(d().laden, d().ladenListe).LineCount, 1);
    EXPECT_EQ(app->GetLine(d().laden, d().ladenListe, 1), "bummerl");
    dialoge::klick(*app, d().kartenspiele, d().spielKnoepfe[7]);
    dialoge::showladen(*app);
    EXPECT_EQ(app->GetLine(d().laden, d().ladenListe, 1), "schnapsen");
}

TEST_F(SaveListe, TestSaveTakesTheAutosaveBeforeTheSeatOnTurn) {
    ::cg.spielId = spiele::kBlackJack;
    ::cg.ablauf.anzSpieler = 4;
    ::cg.aktSpieler = 1;  // 1 - 2 < 1: the last seat
    const auto s = dir / "save";
    datei(s / "autosave4.bjk");
    datei(s / "autosave4._bjk");
    datei(s / "test.bjk");
    // With seat 1 on turn and four seats, the autosave taken is autosave4; it replaces the
    // existing test save with its companion and no longer stands under its old name.
    dialoge::testSave(*app, false);
    EXPECT_TRUE(std::filesystem::exists(s / "test.bjk"));
    EXPECT_TRUE(std::filesystem::exists(s / "test._bjk"));
    EXPECT_FALSE(std::filesystem::exists(s / "autosave4.bjk"));
}

TEST_F(SaveListe, EveryDialogStateSurvivesWriteAndReload) {
    // Each dialog's state goes to its own file named by its id, e.g. dialog 12 to "di_12.dco".
    const auto f = [&](int dlg) { return dir / ("di_" + std::to_string(dlg) + ".dco"); };
    int dialoge = 0;
    // The rfind('#', 0) == 0 test is a starts-with check: dialogs whose caption begins with '#'
    // are neither counted nor saved, and the reload loop skips the same ones.
    for (int dlg = d().optionen; dlg <= app->DialogList.Count; ++dlg) {
        if (app->dlg(dlg).Caption.str().rfind('#', 0) == 0) continue;
        ++dialoge;
        for (int e = 1; e <= app->dlg(dlg).ElementCount; ++e) {
            pvl::TPVLElement& x = el(dlg, e);
            // Values are derived from the element index so that a mix-up between elements shows:
            // check boxes alternate by parity, choosers stand on 2 capped at their line count (0
            // for an empty one), edits read "v" and the index.
            if (x.Kind == pvl::ekCheckBox) x.Checked = static_cast<uint8_t>(e % 2);
            if (x.Kind == pvl::ekChooser) x.TopIndex = static_cast<int16_t>(std::min<int>(2, x.LineCount));
            if (x.Kind == pvl::ekEdit) app->SetCaption(dlg, e, "v" + std::to_string(e));
        }
        ASSERT_TRUE(app->SaveToFile(dlg, f(dlg)));
    }
    // The count pins the number of saved dialogs; adding or removing a dialog changes it.
    EXPECT_EQ(dialoge, 28);
    // A second program built afresh, so every checked value can only come from the files.
    auto zweite = bauen();
    for (int dlg = d().optionen; dlg <= zweite->DialogList.Count; ++dlg) {
        if (zweite->dlg(dlg).Caption.str().rfind('#', 0) == 0) continue;
        SCOPED_TRACE(dlg);
        ASSERT_TRUE(zweite->LoadFromFile(dlg, f(dlg), 0));
        for (int e = 1; e <= zweite->dlg(dlg).ElementCount; ++e) {
            const pvl::TPVLElement& x = zweite->dlg(dlg).el(e);
            if (x.Kind == pvl::ekCheckBox) {
                EXPECT_EQ(x.Checked, e % 2) << e;
            } else if (x.Kind == pvl::ekChooser) {
                EXPECT_EQ(x.TopIndex, std::min<int>(2, x.LineCount)) << e;
            } else if (x.Kind == pvl::ekEdit) {
                EXPECT_EQ(zweite->GetCaption(dlg, e, false), "v" + std::to_string(e));
            }
        }
    }
}

TEST_F(SaveListe, MissingStateFilesTakeTheDefaults) {
    const auto s = dir / "data" / "settings";
    std::filesystem::create_directories(s);
    const int mau = d().regeln[0], skat = d().regeln[1];
    const int wahl = d().regelOptionen[0][0];
    app->SetTopIndex(mau, wahl, 3);
    app->SetBoolean(skat, 21, true);
    // Mau Mau gets only a default file, Skat both a default (ticked) and a state file (unticked).
    ASSERT_TRUE(app->SaveToFile(mau, s / ("di_" + std::to_string(mau) + "_def.dco")));
    ASSERT_TRUE(app->SaveToFile(skat, s / ("di_" + std::to_string(skat) + "_def.dco")));
    app->SetBoolean(skat, 21, false);
    ASSERT_TRUE(app->SaveToFile(skat, s / ("di_" + std::to_string(skat) + ".dco")));
    auto zweite = bauen();
    // standardLaden gets what loadall loaded and fills in from the default files where no state
    // was read.
    dialoge::standardLaden(*zweite, zweite->loadall());
    int top = 0;
    zweite->ReadTopIndex(mau, wahl, top);
    EXPECT_EQ(top, 3);                          // no saved state: the default
    EXPECT_FALSE(zweite->isChecked(skat, 21));  // the saved state wins
}

// A saved state that the start refuses counts as none: the page takes its default file, not its
// state as built with empty choosers. A refused default file is named when "Standardregeln"
// reads it, and stays where it is: it belongs to the installation.
TEST_F(SaveListe, ARefusedStateFileTakesTheDefaultsAndARefusedDefaultFileIsNamed) {
    const int mau = d().regeln[0];
    const int wahl = d().regelOptionen[0][4];  // Rundenzahl
    const auto zustand = dir / "data" / "settings" / ("di_" + std::to_string(mau) + ".dco");
    dialoge::standardWerte(*app);
    app->SetTopIndex(mau, wahl, 3);
    // The default file holds 3 and the state file 5, so the value read after the reload tells
    // which one won.
    ASSERT_TRUE(app->SaveToFile(mau, dialoge::standardDatei(*app, mau)));
    app->SetTopIndex(mau, wahl, 5);
    ASSERT_TRUE(app->SaveToFile(mau, zustand));
    std::string halb;
    ASSERT_TRUE(fileio::readAll(zustand, halb));
    // Cutting the state file in half makes the start refuse it.
    halb.resize(halb.size() / 2);
    ASSERT_TRUE(fileio::writeAll(zustand, halb));

    auto zweite = bauen();
    int top = -1;
    zweite->ReadTopIndex(mau, wahl, top);
    // Building the program alone does not apply the refused state, nor the default.
    ASSERT_EQ(top, 0);  // as built the chooser shows no entry
    dialoge::standardLaden(*zweite, zweite->loadall());
    zweite->ReadTopIndex(mau, wahl, top);
    // 3 and not 5: the refused state counts as none and the default file is taken.
    EXPECT_EQ(top, 3);
    std::string behalten;
    // The refused file is kept beside it under ".damaged-1" with its bytes as they were.
    ASSERT_TRUE(fileio::readAll(zustand.string() + ".damaged-1", behalten));
    EXPECT_EQ(behalten, halb);

    // A default file that the loader refuses, per the expected message, for its first element.
    const std::string standard = "*|" + std::to_string(mau) + "|>|1|1|";
    ASSERT_TRUE(fileio::writeAll(dialoge::standardDatei(*app, mau), standard));
    // Earlier refusals are reported and the sink cleared, so the single captured text must come
    // from the button.
    zweite->reportRefused();
    msgsink::clear();
    // A value different from the default, so a refused default can be seen to leave it alone.
    zweite->SetTopIndex(mau, wahl, 2);
    ::cg.spielIdMenue = spiele::kMauMau;  // only the chosen game's page takes its defaults
    dialoge::klick(*zweite, mau, d().standardKnoepfe[0]);
    ASSERT_EQ(cap->texts().size(), 1u);
    EXPECT_NE(cap->texts()[0].find("data/settings/di_" + std::to_string(mau) +
                                   text::w("_def.dco ist beschädigt (Element 1 fehlerhaft). Sie wird nicht "
                                           "übernommen und bleibt unverändert.")),
              std::string::npos)
        << cap->texts()[0];
    zweite->ReadTopIndex(mau, wahl, top);
    EXPECT_EQ(top, 2);
    std::string bleibt;
    ASSERT_TRUE(fileio::readAll(dialoge::standardDatei(*app, mau), bleibt));
    // The refused default file is not rewritten or moved.
    EXPECT_EQ(bleibt, standard);
}

using HilfeDlg = Dialoge;

TEST_F(HilfeDlg, TopicTextWrapsAndTheSearchTopNeverGoesNegative) {
    const int h = d().hilfe, e = d().hilfeText;
    // the file's title comes with its line break: no gap before the colon, no heading mark
    dialoge::writehelptext(*app, "Skat\r\n", "Reizen", "", "\r\nErste Zeile\r\nZweite Zeile");
    // Every line starts with a space; the title's trailing line break is dropped before the colon.
    EXPECT_EQ(app->GetLine(h, e, 1), " Skat: Reizen");
    EXPECT_EQ(app->GetLine(h, e, 2), " Erste Zeile");
    EXPECT_EQ(app->GetLine(h, e, 3), " Zweite Zeile");
    // A lone space closes the text as its last line.
    EXPECT_EQ(app->GetLine(h, e, 4), " ");
    // With an empty topic the title stands alone, without a colon.
    dialoge::writehelptext(*app, "Skat", "", "ERSTE", "Erste Zeile");
    EXPECT_EQ(app->GetLine(h, e, 1), " Skat");
    // the search word is marked: the painter underlines after each "#" run of the line's mask
    EXPECT_EQ(app->ReadLine(h + 1000, e, 2), "#####       ");
    EXPECT_EQ(el(h, e).TopIndex, 0);
    std::string lang;
    // 60 words of five letters, 300 characters, force the text over several lines.
    for (int i = 0; i < 60; ++i) lang += "wort ";
    dialoge::writehelptext(*app, "K", "T", "", lang + "\r\nende");
    const int n = el(h, e).LineCount;
    EXPECT_GT(n, 4);
    // "ende" is the last text line, n - 1, because line n is the closing blank line.
    EXPECT_EQ(app->GetLine(h, e, n - 1), " ende");
    dialoge::writehelptext(*app, "K", "T", "ende", lang + "\r\nende");
    // The line before "ende" already holds it in its window: two above that.
    EXPECT_EQ(el(h, e).TopIndex, n - 4);
}

TEST_F(HilfeDlg, AMissingHelpFileSaysSoAndAPresentOneIsListed) {
    THelpContainer regeln;
    // The container lives on the stack; the pointer is reset at the end so that no later test
    // reads it.
    glapp::hc = &regeln;
    ::cg.spielIdMenue = spiele::kJass;
    dialoge::buildhelp(*app);
    // The box names the file and what brings it back.
    auto gezeigt = [&] {
        std::string t;
        for (int z = 2; z < el(d().hilfe, d().hilfeText).LineCount; ++z)
            t += app->GetLine(d().hilfe, d().hilfeText, z);
        return t;
    };
    EXPECT_EQ(gezeigt(),
              " Die Hilfedatei data/help/jass.txt fehlt oder kann nicht gelesen werden. Installieren "
              "Sie das Programm neu, um sie wiederherzustellen.");
    EXPECT_EQ(el(d().hilfe, d().hilfeThemen).LineCount, 0);
    std::filesystem::create_directories(dir / "data" / "help");
    std::ofstream(dir / "data" / "help" / "jass.txt")
        << "Jass#!!1#Jass#Vier Spieler.#2#Trumpf#Puur und Nell.#";
    dialoge::buildhelp(*app);
    // Once the file exists, its two topics are listed and the text shows the "Trumpf" topic.
    EXPECT_EQ(el(d().hilfe, d().hilfeThemen).LineCount, 2);
    EXPECT_EQ(app->GetLine(d().hilfe, d().hilfeText, 1), " Jass: Trumpf");
    EXPECT_EQ(app->GetLine(d().hilfe, d().hilfeText, 2), " Puur und Nell.");
    glapp::hc = nullptr;
}

TEST_F(HilfeDlg, HintPanelHeightByLineCount) {
    THelpContainer hinweise;
    // Topic 31 has a long text of 840 letters, topic 32 a single word, so the panel's height
    // depends on the text's line count.
    hinweise.parse("Hinweise#31#Ziehen#" + std::string(12 * 70, 'x') + "#32#Kurz#kurz#");
    glapp::ihc = &hinweise;
    ::cg.entscheidung.art = 31;
    dialoge::showinnerhelp(*app);
    EXPECT_EQ(app->dlg(d().helppanel).Height, 410);
    EXPECT_TRUE(app->dlg(d().helppanel).Visible);
    ::cg.entscheidung.art = 32;
    dialoge::showinnerhelp(*app);
    EXPECT_EQ(app->dlg(d().helppanel).Height, 77);
    EXPECT_EQ(app->GetCaption(d().helppanel, d().hilfePanelText, false), "kurz");
    // After showing the short hint, the help icon is expected hidden.
    EXPECT_FALSE(el(d().iconLayer, d().iconHilfe).Visible);
    glapp::ihc = nullptr;
}

TEST_F(HilfeDlg, HighScoreListShowsLeerForEmptyPlaces) {
    ::cg.spielId = spiele::kSkat;
    ::cg.spielIdMenue = spiele::kSkat;
    THighscoreEintrag& erster = ::cg.highscore.at(1, 2, 1);
    erster.punkte = 512;
    erster.name = "Anna";
    ::cg.highscore.at(1, 2, 2).punkte = 7;
    ::cg.highscore.at(1, 2, 2).leer = 1;
    dialoge::buildhighscore(*app, 2);
    const int h = d().highscore, l = d().hsListe;
    EXPECT_EQ(app->GetCaption(h, d().hsTitel, false), "!Nicht ISkO");
    EXPECT_EQ(app->GetLine(h, l, 3), "Punkte");
    EXPECT_EQ(app->GetLine(h, l, 7), "1.");
    EXPECT_EQ(app->GetLine(h, l, 8), "512");
    EXPECT_EQ(app->GetLine(h, l, 10), "Anna");
    EXPECT_EQ(app->GetLine(h, l, 13), "7");
    EXPECT_EQ(app->GetLine(h, l, 15), "Leer");
    // Twelve rows of five cells each; the second place's cells sit five lines after the first's.
    EXPECT_EQ(el(h, l).LineCount, 5 * 12);
    EXPECT_TRUE(el(h, d().hsTab[2]).Visible);
    ::cg.spielId = spiele::kMauMau;
    dialoge::buildhighscore(*app, 1);
    // The third tab shows for Skat and is hidden once the current game is Mau Mau.
    EXPECT_FALSE(el(h, d().hsTab[2]).Visible);
}

}  // namespace

namespace {

using Standard = Dialoge;

// Every chooser of the option dialogs stands on an entry and every radio group has one member
// ticked: a first start never reads an impossible combination.
TEST_F(Standard, DefaultsLeaveNoChooserEmptyAndEveryRadioGroupDecided) {
    dialoge::standardWerte(*app);
    // The first 13 rule pages and four further option dialogs are checked.
    std::vector<int> dialoge(std::begin(d().regeln), std::begin(d().regeln) + 13);
    for (int x : {d().kontra, d().bockRamsch, d().umGeld, d().anzeige}) dialoge.push_back(x);
    for (int dlg : dialoge) {
        SCOPED_TRACE(dlg);
        for (int e = 1; e <= app->dlg(dlg).ElementCount; ++e) {
            const pvl::TPVLElement& x = el(dlg, e);
            // An empty chooser is exempt; any other must stand on entry 1 or later, since 0 shows
            // no entry.
            if (x.Kind == pvl::ekChooser && x.LineCount > 0) {
                EXPECT_GE(x.TopIndex, 1) << e;
            }
            // Radio groups are headings; only check boxes among their children whose parent is
            // this heading count as members.
            if (x.Kind != pvl::ekHeading) continue;
            int radio = 0, tick = 0;
            for (int c = 1; c <= x.ChildCount; ++c) {
                const pvl::TPVLElement& m = el(dlg, x.child(c));
                if (m.Kind != pvl::ekCheckBox || m.ParentElement != e) continue;
                ++radio;
                tick += m.Checked;
            }
            // A heading without such members is no group and needs no tick.
            if (radio > 0) {
                EXPECT_EQ(tick, 1) << e;
            }
        }
    }
    // The Mau Mau special cards: 7 draws two, the Bube chooses the suit.
    EXPECT_EQ(app->GetCaption(d().regeln[0], d().maumauSonder[0], false), "7");
    EXPECT_EQ(app->GetCaption(d().regeln[0], d().maumauSonder[4], false), "Bube");
}

}  // namespace
