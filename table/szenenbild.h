// The whole scene at rest as a picture of the screen with its depth and stencil: the room, the
// table, the mirror, the cards, the chips and the shadows. Drawn once, then laid in the frames
// after while nothing they are drawn from changes; only the seats' overlays are drawn over it,
// depth-tested against the laid depth as against the scene. Under a software renderer a frame
// with shadows and reflection fills the screen many times over (mirror mask, mirrored scene,
// shadow volumes from both sides, the darkening); laid, it costs a copy of colour, depth and
// stencil. It builds on the kept room and table (hintergrund): only while that one is laid,
// that is while the view and everything the room is drawn from stand still.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "table/hintergrund.h"

namespace szenenbild {

// Off (for comparing pictures) every frame draws its scene.
extern bool an;
// Off (for comparing pictures) a frame in which cards or chips changed draws its scene in full
// (and keeps it), where it would draw it only where they changed.
extern bool teilweise;

// The way for this frame's scene in the frame mode `mode` (see glu::framemode); `moeglich` false
// where the room and the table are not laid from their kept picture (the scene is drawn, and a
// kept one forgotten). `vermessen` runs the scene's card and chip passes with `messen` on. A frame that
// draws keeps its picture. Where only cards and chips changed since the kept picture, and all
// else the scene is drawn from is as it was, the frame is drawn only where they were and are
// (teil).
hintergrund::Weg waehlen(bool moeglich, uint8_t mode, const std::function<void()>& vermessen);
// While on, the cards and chips are measured instead of drawn (see stueck).
extern bool messen;
// One piece (a card side, a chip stack, a seat's money label) as its pass would draw it: its key
// (every value its drawing depends on, `n` bytes) and points in the frame `mv` whose hull on the
// screen covers all it touches.
void stueck(const void* schluessel, size_t n, const double mv[16], const float* px, const float* py,
            const float* pz, int np);
// While a frame drawn in part draws one of its rectangles (x, y, width, height in the window;
// nullptr: none), a piece whose hull on the screen misses it touches no pixel the frame draws:
// daneben says so of points in the frame `mv`, and their pass may leave them out.
void schneiden(const int* r);
bool schneidet();
bool daneben(const double mv[16], const float* px, const float* py, const float* pz, int np);
// A frame that draws its scene only in part: its rectangles (x, y, width, height in the window),
// at most n of them; 0 for a frame drawn in full.
int teil(int r[][4], int n);
// A box on the screen: x0, y0, x1, y1, the ends excluded.
using Kasten = std::array<int, 4>;
// The boxes of what changed as a few rectangles that cover them all: each frame step is drawn
// once per rectangle, so two apart (a raised hand card and a card in flight) cost their own
// areas, not the one around both. Those whose union costs little more than they do apart become
// one, and at most four remain.
void zusammenfassen(std::vector<Kasten>& k);
// Lays the kept colour, depth and stencil for a frame drawn in part, and leaves the state be.
bool unterlegen();
// A frame that keeps no room (the pick, the warm-up, a test frame): its scene is drawn (the way
// returned), a kept picture stays.
hintergrund::Weg auslassen();
// The way the last frame took.
hintergrund::Weg zuletzt();
// Keeps colour, depth and stencil as the scene left them, with the GL state and the screen
// areas it noted, before the overlays are drawn.
void aufnehmen();
// Lays them, and the state, as the scene would have left them; false (the scene is drawn) where
// the context cannot copy them.
bool legen();
// Forgets the picture.
void vergessen();

// The answers of the games' hooks the scene asked while it was drawn (a card's pulse, its label,
// a seat's state): a picture is laid only while each gives the answer it gave then.
enum class Frage : uint8_t { Puls, Beschriftung, SitzZustand, TalonZu, PaarKarteOffen };
void merken(Frage f, int a, int b, uint64_t antwort);
uint64_t antwort(const std::string& text);
uint64_t antwort(float v);

// The chips' part of the state (their stacks, labels), from the chip games; false while any
// chip is in flight.
extern bool (*chipStand)(std::vector<uint8_t>& k);
// What the chips are drawn from that their measured pieces do not hold (their textures, the
// ways they are drawn); false where they cannot be measured.
extern bool (*chipRest)(std::vector<uint8_t>& k);

}  // namespace szenenbild
