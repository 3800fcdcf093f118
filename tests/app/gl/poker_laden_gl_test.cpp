// A poker match saved at a hand's result in the real program under Xvfb comes back as it was:
// the player starts Split Limit Poker with three seats, calls every hand's bet to its result,
// saves there through Esc and "Speichern", and ends the game. Loaded after another poker match
// was played, and in a program started afresh on the same folder, the score sheet names the
// seats with their money, shows the hand's column and offers "Weiter", and "Weiter" deals the
// next hand with that money. The fresh start is a process of its own. With KS_BILDER_POKERLADEN set to a
// folder the loaded match at its result is written there at 640 x 480 and 1280 x 720.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/cg.h"
#include "core/highscore.h"
#include "core/spiele.h"
#include "games/casino/chipdraw.h"
#include "games/casino/geldtext.h"
#include "games/casino/pokerchips.h"
#include "platform/text.h"

namespace fs = std::filesystem;

// Named: a batch of GL tests is compiled as one file.
namespace poker_laden {

constexpr int kFrames = 6000;

// A seat's money at rest, as its label shows it.
int64_t geld(int s) { return pokerchips::chipsAvailable(s, pokerchips::kKeinTyp); }

using tisch_klick::sichtbar;
bool boxOffen(glapp::Tglapp& app) { return sichtbar(app, app.MsgDialog); }
bool listeOffen(glapp::Tglapp& app) { return sichtbar(app, dialoge::ids().spielliste); }

// The poker form's button in the main menu: Split Limit is the third beside No Limit.
int knopf(bool splitLimit) { return dialoge::ids().spielKnoepfe[spiele::kPoker] + (splitLimit ? 2 : 0); }

// Esc -> "Speichern" -> the name -> OK, the confirmation answered, back to the table.
void speichern(glapp::Tglapp& app, const std::string& name) {
    const dialoge::Ids& d = dialoge::ids();
    tisch_klick::speichernOeffnen(app, name);
    if (testing::Test::HasFatalFailure()) return;
    {
        const programm_gl::BoxenBeantworten box(app);
        app.CreateClickEvent(d.speichern, d.speichernOk);
        ASSERT_TRUE(fs::exists(app.AppDir / "save" / (name + ".slp"))) << "nothing saved";
        ASSERT_TRUE(programm_gl::laufenBis(
            app, [&] { return !app.InMsgBox; }, kFrames));
    }
    tisch_klick::speichernSchliessen(app);
}

// The game menu's "Spiel beenden", then "Zurück" to the main menu.
void verlassen(glapp::Tglapp& app) {
    tisch_klick::spielBeenden(app);
    if (testing::Test::HasFatalFailure()) return;
    app.CreateClickEvent(dialoge::ids().gameMenue, dialoge::ids().gmZurueck);
    ASSERT_TRUE(sichtbar(app, dialoge::ids().kartenspiele));
}

// Split Limit's "Spiel laden" from the main menu, the save picked, "OK".
void laden(glapp::Tglapp& app, const std::string& name) {
    const dialoge::Ids& d = dialoge::ids();
    app.CreateClickEvent(d.kartenspiele, knopf(true));
    ASSERT_TRUE(sichtbar(app, d.gameMenue));
    app.CreateClickEvent(d.gameMenue, d.gmLaden);
    ASSERT_TRUE(sichtbar(app, d.laden));
    ASSERT_TRUE(programm_gl::spielstandLaden(app, name)) << "the save is not listed";
    ASSERT_EQ(glapp::spielAktiv, 1) << "the save did not load";
    programm_gl::laufen(app, 10);
}

// A seat of the money table as the player reads it.
struct Reihe {
    std::string name, spiel, cash;
};
struct Blatt {
    std::string kopf;  // the header of the hand's column
    std::vector<Reihe> reihen;
    std::string knopf;
};

Blatt lesen(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    Blatt b;
    const int zeilen = app.dlg(d.spielliste).el(d.slHaupt).LineCount;
    auto zelle = [&](int i) { return i <= zeilen ? app.GetLine(d.spielliste, d.slHaupt, i) : std::string(); };
    b.kopf = zelle(3);
    // the header, an empty row, then four cells a seat until the closing empty row
    for (int i = 9; i + 3 <= zeilen && !zelle(i).empty(); i += 4)
        b.reihen.push_back({zelle(i + 1), zelle(i + 2), zelle(i + 3)});
    b.knopf = app.GetCaption(d.spielliste, d.slWeiter, false);
    return b;
}

// What the table held when it was saved: each seat's fitted name and money.
struct Gespeichert {
    std::vector<std::string> namen;
    std::vector<int64_t> geld;
    Blatt blatt;  // the score sheet the hand ended with
};

// The sheet of the loaded match against the saved one: every seat with its name and money, the
// hand's column, the match going on.
void pruefen(glapp::Tglapp& app, const Gespeichert& g) {
    ASSERT_TRUE(listeOffen(app)) << "no score sheet after the load";
    const Blatt b = lesen(app);
    EXPECT_EQ(b.kopf, "!Spiel");
    ASSERT_EQ(b.reihen.size(), g.namen.size());
    for (size_t s = 0; s < g.namen.size(); ++s) {
        SCOPED_TRACE(g.namen[s]);
        bool da = false;
        for (const Reihe& r : b.reihen)
            if (r.name == g.namen[s]) {
                da = true;
                EXPECT_EQ(r.cash, "!" + geldtext::formatMoney(g.geld[s]));
            }
        EXPECT_TRUE(da) << "the seat is not on the sheet";
    }
    // row by row as the hand left it
    ASSERT_EQ(b.reihen.size(), g.blatt.reihen.size());
    for (size_t i = 0; i < b.reihen.size(); ++i) {
        EXPECT_EQ(b.reihen[i].name, g.blatt.reihen[i].name);
        EXPECT_EQ(b.reihen[i].spiel, g.blatt.reihen[i].spiel);
        EXPECT_EQ(b.reihen[i].cash, g.blatt.reihen[i].cash);
    }
    // "Ende" would end the match (and wait for the player in its result box)
    ASSERT_EQ(b.knopf, "Weiter");
}

TEST(PokerLaden, AMatchSavedAtAHandsResultLoadsAndGoesOn) {
    const fs::path ablage = fs::temp_directory_path() / ("ks_poker_laden_" + std::to_string(getpid()));
    fs::remove_all(ablage);
    Gespeichert g;
    std::string warum;
    bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const programm_gl::FesterZufall zufall(72);
            tisch_klick::pokerStarten(app, knopf(true), 3);
            if (testing::Test::HasFatalFailure()) return;
            tisch_klick::pokerBisZumErgebnis(app);
            if (testing::Test::HasFatalFailure()) return;
            const std::string ergebnis = app.GetCaption(app.MsgDialog, app.MsgText, false);
            EXPECT_NE(ergebnis.find("Pot geht an: "), std::string::npos) << text::toUtf8(ergebnis);
            const int n = ::cg.ablauf.anzSpieler;
            ASSERT_EQ(n, 3);
            for (int s = 1; s <= n; ++s) {
                g.namen.push_back(highscore::spielerName(::cg, s, true));
                g.geld.push_back(geld(s));
            }
            // saved while the result box is up, as the player did
            speichern(app, "splres");
            if (testing::Test::HasFatalFailure()) return;
            ASSERT_TRUE(boxOffen(app)) << "the result box went with the save";
            programm_gl::boxKnopfKlicken(app);
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [&] { return listeOffen(app); }, kFrames));
            g.blatt = lesen(app);
            verlassen(app);
            if (testing::Test::HasFatalFailure()) return;

            // another match, of No Limit with six seats, played to its result and left
            tisch_klick::pokerStarten(app, knopf(false), 6);
            if (testing::Test::HasFatalFailure()) return;
            tisch_klick::pokerBisZumErgebnis(app);
            if (testing::Test::HasFatalFailure()) return;
            verlassen(app);
            if (testing::Test::HasFatalFailure()) return;
            laden(app, "splres");
            if (testing::Test::HasFatalFailure()) return;
            SCOPED_TRACE("loaded after another match");
            pruefen(app, g);
            verlassen(app);
        },
        warum, {},
        [&](const fs::path& dir) {
            std::error_code ec;
            fs::create_directories(ablage, ec);
            fs::copy(dir / "save", ablage, fs::copy_options::recursive, ec);
        });
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    if (testing::Test::HasFatalFailure()) return;

    // the program started afresh on the same folder, in a process of its own so that nothing of
    // this one is left in memory
    const fs::path erwartet = ablage / "erwartet.txt";
    {
        std::ofstream f(erwartet);
        for (size_t s = 0; s < g.namen.size(); ++s) f << g.namen[s] << '\t' << g.geld[s] << '\n';
        for (const Reihe& r : g.blatt.reihen) f << r.name << '\t' << r.spiel << '\t' << r.cash << '\n';
    }
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("KS_POKERLADEN", ablage.c_str(), 1);
        execl("/proc/self/exe", "poker_laden", "--gtest_filter=PokerLaden.DISABLED_FrischGestartet",
              "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the freshly started program failed";
    std::error_code ec;
    fs::remove_all(ablage, ec);
}

// The loading half, run in a process of its own: KS_POKERLADEN names the folder of the saves and
// of what was saved.
TEST(PokerLaden, DISABLED_FrischGestartet) {
    const char* ordner = std::getenv("KS_POKERLADEN");
    if (!ordner) GTEST_SKIP() << "started by AMatchSavedAtAHandsResultLoadsAndGoesOn";
    const fs::path ablage = ordner;
    Gespeichert g;
    {
        std::ifstream f(ablage / "erwartet.txt");
        std::string zeile;
        for (int s = 0; s < 3 && std::getline(f, zeile); ++s) {
            const size_t tab = zeile.find('\t');
            g.namen.push_back(zeile.substr(0, tab));
            g.geld.push_back(std::stoll(zeile.substr(tab + 1)));
        }
        while (std::getline(f, zeile)) {
            const size_t a = zeile.find('\t'), b = zeile.find('\t', a + 1);
            g.blatt.reihen.push_back(
                {zeile.substr(0, a), zeile.substr(a + 1, b - a - 1), zeile.substr(b + 1)});
        }
    }
    ASSERT_EQ(g.namen.size(), 3u);
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            laden(app, "splres");
            if (testing::Test::HasFatalFailure()) return;
            SCOPED_TRACE("loaded after a fresh start");
            pruefen(app, g);
            if (testing::Test::HasFatalFailure()) return;
            // coins for cents, chips for euros and dollars, as when the match was played
            EXPECT_EQ(chipdraw::texturen.euro, ::cg.poker.waehrung == 1)
                << "currency " << ::cg.poker.waehrung;
            programm_gl::bilder(app, "KS_BILDER_POKERLADEN", "poker_geladen_ergebnis");
            app.CreateClickEvent(dialoge::ids().spielliste, dialoge::ids().slWeiter);
            EXPECT_FALSE(listeOffen(app));
            ASSERT_EQ(glapp::spielAktiv, 1) << "the match ended";
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [] { return tisch_klick::menschGefragt(); }, kFrames))
                << "the next hand never asked the human: " << tisch_klick::zustand();
            // the next hand: two cards a seat, the blinds out of the saved money
            EXPECT_EQ(::cg.spielliste.runden, 1);
            for (int s = 1; s <= 3; ++s) {
                SCOPED_TRACE(s);
                EXPECT_EQ(glu::spieler[s - 1].anz, 2);
                EXPECT_EQ(geld(s) + ::cg.poker.sitz.at(s).gesetzt, g.geld[s - 1]);
            }
        },
        warum,
        [&](const fs::path& dir) {
            std::error_code ec;
            fs::create_directories(dir / "save", ec);
            for (const auto& e : fs::directory_iterator(ablage, ec))
                if (e.path().stem() == "splres")
                    fs::copy_file(e.path(), dir / "save" / e.path().filename(), ec);
        });
    ASSERT_TRUE(lief) << warum;
}

}  // namespace poker_laden
