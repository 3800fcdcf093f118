// Damaged files of the program folder, in the real program under Xvfb: the player is told on
// screen what is wrong with them, nothing of the player's is written over, and a game that
// could not show its cards is not dealt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "core/cg.h"
#include "core/highscore.h"
#include "core/spiele.h"
#include "platform/fileio.h"
#include "platform/image.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

// Answers each modal box in the frame that shows it, noting its text.
struct BoxenBeantworten {
    glapp::Tglapp& app;
    std::function<void()> malen;
    std::vector<std::string> texte;
    explicit BoxenBeantworten(glapp::Tglapp& a) : app(a), malen(a.Hooks.paintDialogs) {
        app.Hooks.paintDialogs = [this] {
            malen();
            if (!app.InMsgBox) return;
            texte.push_back(app.GetCaption(app.MsgDialog, app.MsgText, false));
            app.CreateClickEvent(app.MsgDialog, app.MsgButtons[2]);
        };
    }
    ~BoxenBeantworten() { app.Hooks.paintDialogs = malen; }
};

bool sichtbar(glapp::Tglapp& app, int d) { return app.validDialog(d) && app.dlg(d).Visible; }

void lauf(const std::function<void(glapp::Tglapp&)>& imMenue,
          const std::function<void(const fs::path&)>& vorbereiten,
          const std::function<void(const fs::path&)>& danach = {}) {
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(imMenue, warum, vorbereiten, danach);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

TEST(BeschaedigteDateien, AHighscoreFileWithOneByteAddedIsShownKeptAsideAndNotOverwritten) {
    std::string beschaedigt;
    lauf(
        [](glapp::Tglapp& app) {
            // The start-up's notice is up over the main menu, naming the file and where it went.
            ASSERT_TRUE(sichtbar(app, app.MsgDialog));
            const std::string t = app.GetCaption(app.MsgDialog, app.MsgText, false);
            EXPECT_NE(t.find("Fehler beim Lesen der Highscores"), std::string::npos) << t;
            EXPECT_NE(t.find("data/settings/hs.dat.damaged-1"), std::string::npos) << t;
            app.CreateClickEvent(app.MsgDialog, app.MsgButtons[2]);
            EXPECT_FALSE(sichtbar(app, app.MsgDialog));
        },
        [&](const fs::path& dir) {
            auto hs = std::make_unique<THighscore>();
            highscore::zuruecksetzen(*hs, -1, 0);
            highscore::eintragen(*hs, 0, 1, 77, "Anna");
            beschaedigt.assign(reinterpret_cast<const char*>(hs.get()), sizeof(THighscore));
            beschaedigt += "x";
            ASSERT_TRUE(fileio::writeAll(dir / "data" / "settings" / "hs.dat", beschaedigt));
        },
        [&](const fs::path& dir) {
            // "Ende" put no empty tables in its place, and the kept file is whole.
            EXPECT_FALSE(fs::exists(dir / "data" / "settings" / "hs.dat"));
            std::string kept;
            ASSERT_TRUE(fileio::readAll(dir / "data" / "settings" / "hs.dat.damaged-1", kept));
            EXPECT_EQ(kept, beschaedigt);
            std::string log;
            ASSERT_TRUE(fileio::readAll(dir / "errors.txt", log));
            EXPECT_NE(log.find("hs.dat.damaged-1"), std::string::npos);
        });
}

// The default option files the build made, as an installation has them.
void standardDateien(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(fs::path(KS_SOURCE_DIR) / "data" / "settings"))
        if (e.path().filename().string().find("_def.dco") != std::string::npos)
            fs::copy_file(e.path(), dir / "data" / "settings" / e.path().filename());
}

// The frame as the player sees it, with the fades done, into $KS_SHOTS when that is set.
void bildFesthalten(glapp::Tglapp& app, const std::string& name) {
    const char* ordner = std::getenv("KS_SHOTS");
    if (!ordner) return;
    for (int i = 0; i < 60; ++i) app.Mainloop(false);
    image::writeBmp(fs::path(ordner) / (name + ".bmp"), programm_gl::aufnahme(app, false));
}

// The Mau Mau page's state file cut to half, as a crash while it was written leaves it: the
// start names it and where it was kept, "Neues Spiel" shows the page's defaults (not "Name" and
// empty choosers), and "Ende" writes those in its place without touching the kept file.
TEST(BeschaedigteDateien, AHalvedStateFileIsNamedKeptAsideAndItsPageShowsTheDefaults) {
    const fs::path zustand = fs::path("data") / "settings" / "di_20.dco";
    std::string halb;
    lauf(
        [](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            const int seite = d.regeln[spiele::kMauMau];
            ASSERT_EQ(seite, 20);
            EXPECT_TRUE(sichtbar(app, app.MsgDialog));
            const std::string t = app.GetCaption(app.MsgDialog, app.MsgText, false);
            EXPECT_NE(t.find(text::w("data/settings/di_20.dco ist beschädigt (")), std::string::npos) << t;
            EXPECT_NE(t.find("Die Standardwerte wurden geladen; die Datei wurde als "
                             "data/settings/di_20.dco.damaged-1 aufbewahrt."),
                      std::string::npos)
                << t;
            bildFesthalten(app, "beschaedigt_meldung");
            app.CreateClickEvent(app.MsgDialog, app.MsgButtons[2]);
            EXPECT_FALSE(sichtbar(app, app.MsgDialog));

            app.CreateClickEvent(d.kartenspiele, d.spielKnoepfe[spiele::kMauMau]);
            app.CreateClickEvent(d.gameMenue, d.gmNeu);
            ASSERT_TRUE(sichtbar(app, seite));
            EXPECT_EQ(app.GetCaption(seite, d.nameFeld[spiele::kMauMau], false), "Spieler");
            struct Wahl {
                const char* was;
                int element;
                const char* zeigt;
            };
            const Wahl wahlen[] = {
                {"Schwierigkeit", d.schwierigkeitsWahl[spiele::kMauMau], "Normal"},
                {"Spielerzahl", d.spielerzahlWahl[spiele::kMauMau], "4 Spieler"},
                {"Rundenzahl", d.regelOptionen[spiele::kMauMau][4], "10 Runden"},
                {"Bis Punktzahl", d.regelOptionen[spiele::kMauMau][5], "Keine Grenze"},
            };
            for (const Wahl& w : wahlen) {
                SCOPED_TRACE(w.was);
                int top = 0;
                app.ReadTopIndex(seite, w.element, top);
                EXPECT_EQ(app.GetLine(seite, w.element, top), w.zeigt);
            }
            bildFesthalten(app, "beschaedigt_maumau_seite");
        },
        [&](const fs::path& dir) {
            standardDateien(dir);
            ASSERT_TRUE(fileio::readAll(dir / "data" / "settings" / "di_20_def.dco", halb));
            halb.resize(halb.size() / 2);
            ASSERT_TRUE(fileio::writeAll(dir / zustand, halb));
        },
        [&](const fs::path& dir) {
            std::string kept, neu;
            ASSERT_TRUE(fileio::readAll(dir / "data" / "settings" / "di_20.dco.damaged-1", kept));
            EXPECT_EQ(kept, halb);
            ASSERT_TRUE(fileio::readAll(dir / zustand, neu));
            EXPECT_NE(neu.find("<Normal<Profi<|"), std::string::npos);
            std::string log;
            ASSERT_TRUE(fileio::readAll(dir / "errors.txt", log));
            EXPECT_NE(log.find("di_20.dco.damaged-1"), std::string::npos);
        });
}

// data/bilder as a folder of its own whose card atlases kb<n>.dat have their first 1000 bytes
// overwritten; everything else is the data the build made.
void kartenbilderBeschaedigen(const fs::path& dir) {
    const fs::path bilder = dir / "data" / "bilder";
    const fs::path quelle = fs::read_symlink(bilder);
    fs::remove(bilder);
    fs::create_directory(bilder);
    for (const auto& e : fs::directory_iterator(quelle)) {
        const std::string n = e.path().filename().string();
        if (!(n == "1" || n == "2" || n == "3")) {
            fs::create_directory_symlink(e.path(), bilder / n);
            continue;
        }
        fs::create_directory(bilder / n);
        for (const auto& f : fs::directory_iterator(e.path())) {
            const std::string fn = f.path().filename().string();
            const bool atlas = fn.size() == 7 && fn.rfind("kb", 0) == 0 && fn.substr(3) == ".dat";
            if (!atlas) {
                if (f.is_directory())
                    fs::create_directory_symlink(f.path(), bilder / n / fn);
                else
                    fs::create_symlink(f.path(), bilder / n / fn);
                continue;
            }
            std::string bytes;
            ASSERT_TRUE(fileio::readAll(f.path(), bytes));
            std::memset(bytes.data(), 0x20, std::min<size_t>(1000, bytes.size()));
            ASSERT_TRUE(fileio::writeAll(bilder / n / fn, bytes));
        }
    }
}

TEST(BeschaedigteDateien, ADamagedCardPictureIsNamedAndNoGameIsDealtWithBlankCards) {
    lauf(
        [](glapp::Tglapp& app) {
            ASSERT_TRUE(sichtbar(app, app.MsgDialog));
            const std::string t = app.GetCaption(app.MsgDialog, app.MsgText, false);
            EXPECT_NE(t.find("kb1.dat"), std::string::npos) << t;
            EXPECT_NE(t.find("./run.sh"), std::string::npos) << t;
            app.CreateClickEvent(app.MsgDialog, app.MsgButtons[2]);

            // The player starts Mau Mau from its rule page: the box says why not, and the page
            // stays where it was.
            const dialoge::Ids& d = dialoge::ids();
            BoxenBeantworten boxen(app);
            app.CreateClickEvent(d.kartenspiele, d.spielKnoepfe[spiele::kMauMau]);
            app.CreateClickEvent(d.gameMenue, d.gmNeu);
            ASSERT_TRUE(sichtbar(app, d.regeln[spiele::kMauMau]));
            app.CreateClickEvent(d.regeln[spiele::kMauMau], 2);
            EXPECT_EQ(glapp::spielAktiv, 0);
            ASSERT_EQ(boxen.texte.size(), 1u);
            EXPECT_NE(boxen.texte[0].find("kb1.dat"), std::string::npos);
            EXPECT_TRUE(sichtbar(app, d.regeln[spiele::kMauMau]));
        },
        kartenbilderBeschaedigen);
}

TEST(BeschaedigteDateien, WholeCardPicturesLetTheGameBeDealt) {
    lauf(
        [](glapp::Tglapp& app) {
            EXPECT_FALSE(sichtbar(app, app.MsgDialog));
            const dialoge::Ids& d = dialoge::ids();
            app.CreateClickEvent(d.kartenspiele, d.spielKnoepfe[spiele::kMauMau]);
            app.CreateClickEvent(d.gameMenue, d.gmNeu);
            app.CreateClickEvent(d.regeln[spiele::kMauMau], 2);
            EXPECT_EQ(glapp::spielAktiv, 1);
        },
        {});
}

}  // namespace
