// Where the markers lie, read from the chip stacks as the table draws them.
#pragma once
#include <array>
#include <vector>

#include "games/casino/pokerchips.h"

namespace marken_lage {

// The chip seats of the resting markers that show each kind (0 small blind, 1 dealer button,
// 2 big blind), in seat order.
using Marken = std::array<std::vector<int>, 3>;
inline Marken marken() {
    Marken m;
    for (int s = 1; s <= pokerchips::kSitze; ++s) {
        const pokerchips::ChipStack& st = pokerchips::seat(s).stacks[pokerchips::kMarke];
        for (int i = 0; i < st.count; ++i)
            if (st.entries[i].zustand == pokerchips::kRuht && st.entries[i].wert >= 0 &&
                st.entries[i].wert <= 2)
                m[static_cast<size_t>(st.entries[i].wert)].push_back(s);
    }
    return m;
}

}  // namespace marken_lage
