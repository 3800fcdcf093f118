// A running signature of plain memory: a state's bytes go in, one 64-bit value comes out, and
// the same bytes give the same value. The frame routine compares such values to learn whether
// anything it would draw or pick has changed; records of a quarter megabyte go in every frame,
// so the bytes are taken eight at a time.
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
    void mix(uint64_t w) {
        h ^= w;
        h *= 0x100000001b3ull;
        h ^= h >> 29;
    }
};

}  // namespace spur
