// The real window's host with the program's clock moved by the frames it shows, not by the wall
// clock: fades, card flights and the computer players' pauses take the same frames on a loaded
// machine as on an idle one, so a test's waits are bounds in frames, whatever the machine's pace.
#pragma once
#include <cstdint>

#include "gui/sdlhost.h"
#include "platform/ticks.h"

namespace bildtakt {

// The clock's step per frame shown: 12.5 frames a second, about what a software renderer draws
// under the sanitizers. Most of a program test's frames are spent waiting for deals, flights and
// the computer players' pauses, and each costs a whole frame's drawing: a coarser step halves them.
constexpr uint32_t kMsProBild = 80;

// As the headless host's clock: each frame shown moves it by frameMs; a test may set frameMs to 0
// and move clock() by hand. It replaces the window's tick counter while it lives.
class TaktHost : public sdlhost::SdlHost {
public:
    void present() override {
        SdlHost::present();
        clock_.advance(frameMs);
    }
    // A still picture's pass waits for no message: it takes a frame's time on the clock, as a
    // drawn frame does, so a test's bound in frames holds whether frames are drawn or not.
    void waitMessage(uint32_t) override {
        clock_.advance(frameMs);
        processMessages();
    }
    ticks::Manual& clock() { return clock_; }

    uint32_t frameMs = kMsProBild;

private:
    ticks::Manual clock_;
};

}  // namespace bildtakt
