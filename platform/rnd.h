// The program's one source of chance. Every Random(n), uniform draw and shuffle goes through
// it, so a seed replays a whole game.
#pragma once
#include <cstdint>

namespace rnd {

// Seeds the game's chance and the looks' alike.
void seed(uint64_t s);
// Seeds from the clock and process: for a real run, never in tests.
void randomize();
// 0..n-1 (0 when n <= 0), as the runtime's Random(n).
int32_t random(int32_t n);
// Uniform in [0, 1), as the runtime's Random.
double uniform();
// The raw state of the game's chance, so a test can save and restore it around a call.
uint64_t state();
void setState(uint64_t s);

// The looks' own chance: a card's flight, a chip's shade, a sound's variant, a remark. How
// often these draw follows the frames drawn, the timing and the mouse, so they never touch the
// game's chance: a seed deals the same cards and the computer decides alike however fast the
// machine is.
namespace optik {
int32_t random(int32_t n);
double uniform();
}  // namespace optik

}  // namespace rnd
