// Cards for the rummy tests written by value and suit: kr(S7) is the 7 of Kreuz.
#pragma once
#include <cstdint>

#include "core/karten.h"

namespace rommetest {

// Value codes: 7 1, 8 2, 9 3, Bube 4, Dame 5, König 6, 10 7, Ass 8, 2..6 9..13, Joker 14.
constexpr uint8_t S7 = 1, S8 = 2, S9 = 3, B = 4, D = 5, K = 6, S10 = 7, A = 8, Z2 = 9, Z3 = 10, Z4 = 11,
                  Z5 = 12, Z6 = 13, J = 14;
constexpr uint8_t kKreuz = 1, kPik = 2, kHerz = 3, kKaro = 4;

inline karte kr(uint8_t t) { return karte{t, kKreuz, 0}; }
inline karte pi(uint8_t t) { return karte{t, kPik, 0}; }
inline karte he(uint8_t t) { return karte{t, kHerz, 0}; }
inline karte ka(uint8_t t) { return karte{t, kKaro, 0}; }
inline const karte joker{J, kKreuz, 0};

}  // namespace rommetest
