// Cards for the Schnapsen tests written by value and suit: K(kAss, kHerz).
#pragma once
#include <cstdint>

#include "core/karten.h"

namespace schnapsentest {

// The suits as the card table names them.
inline constexpr int kKreuz = 1, kPik = 2, kHerz = 3, kKaro = 4;

inline karte K(int t, int f) { return karte{static_cast<uint8_t>(t), static_cast<uint8_t>(f), 0}; }

}  // namespace schnapsentest
