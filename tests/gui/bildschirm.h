// An X server of a test's own (Xvfb) with a screen of a chosen size: what the window does on a
// wide, a 5:4 or a small screen shows only on such a screen, and the test run's own server has
// one size. Each GL test runs in a process of its own, so DISPLAY is simply pointed at it.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace bildschirm {

class Xvfb {
public:
    Xvfb(int width, int height) {
        int fd[2];
        if (pipe(fd) != 0) {
            warum = "no pipe";
            return;
        }
        const std::string geometrie = std::to_string(width) + "x" + std::to_string(height) + "x24";
        const std::string fdText = std::to_string(fd[1]);
        pid_ = fork();
        if (pid_ == 0) {
            close(fd[0]);
            const int leer = open("/dev/null", O_WRONLY);
            if (leer >= 0) {
                dup2(leer, 1);
                dup2(leer, 2);
            }
            execlp("Xvfb", "Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", geometrie.c_str(),
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fd[1]);
        if (pid_ < 0) {
            close(fd[0]);
            warum = "no fork";
            return;
        }
        // The server writes its display number once it takes connections.
        std::string nummer;
        pollfd p{fd[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 20000) > 0 && read(fd[0], &c, 1) == 1 && c != '\n') nummer += c;
        close(fd[0]);
        if (nummer.empty()) {
            warum = "Xvfb did not start";
            return;
        }
        if (const char* alt = std::getenv("DISPLAY")) alt_ = alt;
        setenv("DISPLAY", (":" + nummer).c_str(), 1);
        bereit_ = true;
    }
    ~Xvfb() {
        if (bereit_) {
            if (alt_.empty())
                unsetenv("DISPLAY");
            else
                setenv("DISPLAY", alt_.c_str(), 1);
        }
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    bool bereit() const { return bereit_; }
    std::string warum;

private:
    pid_t pid_ = -1;
    bool bereit_ = false;
    std::string alt_;
};

}  // namespace bildschirm
