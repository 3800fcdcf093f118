// Ending the program from the main menu when its files cannot be written: the player is told
// while the window still stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/dialoge.h"
#include "core/highscore.h"
#include "platform/fileio.h"
#include "platform/msgsink.h"
#include "programm_fixture.h"

namespace fs = std::filesystem;

namespace {

class Beenden : public ProgrammOhneBild {
protected:
    void SetUp() override {
        vorher = fs::current_path();
        ProgrammOhneBild::SetUp();
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(vorher);
        ProgrammOhneBild::TearDown();
    }
    fs::path vorher;
};

TEST_F(Beenden, HighScoresThatCannotBeWrittenAreToldWhenEndeIsClicked) {
    app->loadsettz();
    // The lists the player reset in this session; then the settings folder can take no file
    // (a file where it belongs stops even root, for whom no folder is read-only).
    highscore::zuruecksetzen(::cg.highscore, -1, 0);
    fs::remove_all("data/settings");
    ASSERT_TRUE(fileio::writeAll("data/settings", std::string("x")));
    msgsink::Capture cap;
    const dialoge::Ids& d = dialoge::ids();
    app->CreateClickEvent(d.kartenspiele, d.ende);
    EXPECT_EQ(app->AppState, 3);
    EXPECT_TRUE(cap.contains("Fehler beim Schreiben der Highscores"));
}

}  // namespace
