// The seat under the mouse and the panels that follow it: the hover panel of every game and the
// money panel of the chip games.
#pragma once
#include "games/casino/sitzwahl.h"

namespace glapp {

class Tglapp;

// The mouse on the seat grid of the window's client area.
sitzwahl::Gitter mausGitter(Tglapp& a);
// The fade of an element (0..1), 0 while it is hidden.
float elementBlende(Tglapp& a, int dialog, int element);
// Outside Poker: the hover panel of the seat under the grid point shows, every other hides.
void sitzPanelZeigen(Tglapp& a, const sitzwahl::Gitter& g);
// Poker and Black Jack, every frame: the money panel of the seat whose money spot is pointed at
// and the hover panel of the seat under the point show, every other hides.
void chipPanelsZeigen(Tglapp& a, const sitzwahl::Gitter& g);
// Hands the panels' fades to the name plates, the chip labels and the poker card lift.
void sitzHoverAnbinden();

}  // namespace glapp
