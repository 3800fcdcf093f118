// The desktop pointer warped by another X client, as input tools (xdotool) and some remote
// desktops move it: the program's window gets its motion messages, but the server reports no raw
// motion, so SDL's desktop position does not follow.
#pragma once

namespace xzeiger {

// Warps the pointer to (x, y) of the desktop; false when there is no display.
bool warpen(int x, int y);

}  // namespace xzeiger
