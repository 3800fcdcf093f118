// The system's request to end the program (SIGTERM as at a log-out, SIGINT from the terminal),
// under Xvfb. A running game answers the window's close with its game menu, so the player can go
// on; nobody can answer when the system ends the program, which must end at once and save what
// it keeps at its shut-down. A second request while the first is not taken ends the process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "app/gl/programm_gl.h"
#include "core/spiele.h"
#include "platform/sdl/window.h"

namespace fs = std::filesystem;

namespace {

TEST(SystemEnde, EndsARunningGameAtOnceAndSavesTheSettings) {
    std::string warum;
    bool imSpiel = false, geschlossen = false;
    int danachAktiv = -1;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            ASSERT_TRUE(programm_gl::bisZurFrage(app, spiele::kSkat));
            imSpiel = glapp::spielAktiv == 1;
            std::raise(SIGTERM);
            geschlossen = programm_gl::laufenBis(
                app, [&] { return app.closing(); }, 125);
            danachAktiv = glapp::spielAktiv;  // 2 would be the game paused in its game menu
        },
        warum, {},
        [&](const fs::path& dir) {
            EXPECT_TRUE(fs::exists(dir / "data" / "settings" / "indexes.txt"))
                << "the dialogs were not saved";
        });
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_TRUE(imSpiel);
    EXPECT_TRUE(geschlossen) << "the program went on after the system's request to end";
    EXPECT_EQ(danachAktiv, 1) << "the game menu was opened, where nobody can answer it";
}

// In a child process of its own: one request is reported by the next poll, a second one before
// that ends the process by its signal.
TEST(SystemEnde, OneRequestIsReportedASecondUntakenOneEndsTheProcess) {
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        if (!window::init()) _exit(77);
        window::Event e;
        std::raise(SIGINT);
        if (!window::poll(e) || e.type != window::Event::Terminate) _exit(1);
        if (window::poll(e) && e.type == window::Event::Terminate) _exit(2);  // taken once
        std::raise(SIGTERM);
        std::raise(SIGTERM);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no display";
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

}  // namespace
