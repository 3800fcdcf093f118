// A running signature of plain memory: a state's bytes go in, one 64-bit value comes out, and
// the same bytes give the same value. The frame routine compares such values to learn whether
// anything it would draw or pick has changed; records of a quarter megabyte go in every frame,
// so the bytes are taken eight at a time, long runs in four lanes.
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
        if (n >= 64) {
            // Long runs in four lanes at once: each lane's multiply waits only on its own last
            // one, so the four run side by side; the lanes go into the value at the run's end.
            uint64_t lane[4] = {h, h ^ 0x9e3779b97f4a7c15ull, h ^ 0xc2b2ae3d27d4eb4full,
                                h ^ 0x165667b19e3779f9ull};
            for (; n >= 32; n -= 32, b += 32)
                for (int i = 0; i < 4; ++i) {
                    uint64_t w;
                    std::memcpy(&w, b + 8 * i, 8);
                    lane[i] = schritt(lane[i], w);
                }
            for (const uint64_t l : lane) mix(l);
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
