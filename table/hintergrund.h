// The room and the table top as a picture of the screen: drawn once, then laid by a copy in
// the frames after, while nothing they are drawn from changes. Under a software renderer their
// textured, fogged and light-mapped passes are most of a frame's fill work; the copy is one of
// memory.
#pragma once
#include <cstdint>

namespace hintergrund {

// How a frame gets its room and table.
enum class Weg : uint8_t {
    Zeichnen,   // drawn as ever
    Aufnehmen,  // drawn onto an empty depth, then kept (aufnehmen) before anything else is drawn
    Legen,      // laid from the kept picture (legen)
};
// The way for this frame, from everything the room and the table are drawn from; `pr` is the
// frame's projection, `moeglich` false where the frame cannot take a picture (they are drawn).
// A picture is kept only once two frames in a row were drawn from the same state, so a moving
// view or two views taking turns never pay for keeping one.
Weg waehlen(const double pr[16], bool moeglich);
// For a frame whose room and table cannot be kept (they are drawn): whether everything they are
// drawn from is as it was in the last frame that asked.
bool wieZuletzt(const double pr[16]);
// The way the last frame took.
Weg zuletzt();
// Keeps what the viewport shows now: the room and the table just drawn.
void aufnehmen();
// Lays the kept picture's colours over the whole viewport, or inside the scissor's rectangle
// where that is on; depth and stencil stay as they are.
void legen();
// Forgets the picture.
void vergessen();

}  // namespace hintergrund
