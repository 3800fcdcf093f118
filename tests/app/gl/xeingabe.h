// Mouse and keyboard input as a player's devices give it, sent through the X server's test
// extension: the program reads it from its window like any other, through SDL and the platform's
// key translation, modifier keys and all.
#pragma once

namespace xeingabe {

// Moves the pointer to (x, y) of the desktop; false when there is no display.
bool zeigen(int x, int y);
// Presses (unten) or releases the left mouse button where the pointer is.
bool maustaste(bool unten);
// Turns the mouse wheel by `rasten` notches where the pointer is: away from the player for a
// positive count, towards him for a negative one.
bool rad(int rasten);
// Presses or releases the key of an X key name ("Control_L", "a", "BackSpace"); false when the
// keyboard has no such key.
bool taste(const char* name, bool unten);
// Gives the window under the pointer the keyboard focus, as a window manager does on a click:
// under Xvfb there is none.
bool fokus();

}  // namespace xeingabe
