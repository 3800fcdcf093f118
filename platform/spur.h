// A running signature of plain memory: a state's bytes go in, one 64-bit value comes out, and
// the same bytes give the same value. The frame routine compares such values to learn whether
// anything it would draw or pick has changed; records of a third of a megabyte go in with every
// pass of the loop, also while the picture stands still, so long runs take the fast way below.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace spur {

struct Spur {
    uint64_t h = 1469598103934665603ull;

    void add(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        if (n >= 128) {
            // Long runs 64 bytes at a time in eight sums: a word goes in as the product of its
            // halves, each turned by a key of its place (lane and stripe), plus itself swapped
            // around. No sum waits on a multiply of its own, the halves' products are what the
            // vector units do in one instruction, and a word moved to another place changes the
            // value with its key.
            uint64_t summe[8], schluessel[8];
            for (int i = 0; i < 8; ++i) {
                summe[i] = h + static_cast<uint64_t>(i) * 0x9e3779b97f4a7c15ull;
                schluessel[i] = (0xc2b2ae3d27d4eb4full * static_cast<uint64_t>(2 * i + 1)) ^ h;
            }
            for (uint64_t streifen = 0; n >= 64; n -= 64, b += 64, streifen += 0x9e3779b97f4a7c15ull)
                for (int i = 0; i < 8; ++i) {
                    uint64_t w;
                    std::memcpy(&w, b + 8 * i, 8);
                    const uint64_t x = w ^ (schluessel[i] + streifen);
                    summe[i] += (x & 0xffffffffu) * (x >> 32) + (w << 32 | w >> 32);
                }
            for (const uint64_t s : summe) mix(s);
        }
        for (; n >= 8; n -= 8, b += 8) {
            uint64_t w;
            std::memcpy(&w, b, 8);
            mix(w);
        }
        uint64_t rest = n;  // the length keeps "ab" + "" apart from "a" + "b"
        for (size_t i = 0; i < n; ++i) rest = rest << 8 | b[i];
        mix(rest);
    }
    template <class T>
    void add(const T& v) {
        add(&v, sizeof(v));
    }
    void add(const std::string& s) { add(s.data(), s.size()); }

private:
    static uint64_t schritt(uint64_t x, uint64_t w) {
        x ^= w;
        x *= 0x100000001b3ull;
        return x ^ (x >> 29);
    }
    void mix(uint64_t w) { h = schritt(h, w); }
};

}  // namespace spur
