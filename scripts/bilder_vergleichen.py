#!/usr/bin/env python3
"""Compares the table pictures of two builds, pixel for pixel.

    scripts/bilder_vergleichen.py BEFORE_DIR AFTER_DIR

Both folders hold the BMP files `build/tischszene_bench --shots DIR` writes. For each picture:
the pixels that differ at all, those that differ by more than 8 in some channel, the largest
channel difference, and the bounding box of the differing pixels. Exit status 1 when a picture
is missing or its size differs.
"""
import os
import struct
import sys


def read_bmp(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise ValueError(path + ": not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    if bits not in (24, 32):
        raise ValueError(path + ": %d bits per pixel" % bits)
    step = bits // 8
    row = (width * step + 3) & ~3
    rows = []
    for y in range(abs(height)):
        start = offset + y * row
        rows.append(data[start:start + width * step])
    return width, abs(height), step, rows


def compare(a, b):
    wa, ha, sa, ra = read_bmp(a)
    wb, hb, sb, rb = read_bmp(b)
    if (wa, ha) != (wb, hb):
        return None
    differ = large = worst = 0
    box = [wa, ha, -1, -1]
    for y in range(ha):
        pa, pb = ra[y], rb[y]
        if pa == pb:
            continue
        for x in range(wa):
            d = max(abs(pa[x * sa + c] - pb[x * sb + c]) for c in range(3))
            if d == 0:
                continue
            differ += 1
            large += d > 8
            worst = max(worst, d)
            box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    return wa, ha, differ, large, worst, box


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    before, after = sys.argv[1], sys.argv[2]
    status = 0
    for name in sorted(os.listdir(before)):
        if not name.endswith(".bmp"):
            continue
        other = os.path.join(after, name)
        if not os.path.exists(other):
            print("%-12s missing in %s" % (name, after))
            status = 1
            continue
        r = compare(os.path.join(before, name), other)
        if r is None:
            print("%-12s sizes differ" % name)
            status = 1
            continue
        w, h, differ, large, worst, box = r
        where = "" if differ == 0 else "  box x %d..%d, y %d..%d (from the bottom)" % (box[0], box[2], box[1], box[3])
        print("%-12s %dx%d  differing %7d (%.3f %%)  >8: %6d  max %3d%s"
              % (name, w, h, differ, 100.0 * differ / (w * h), large, worst, where))
    return status


if __name__ == "__main__":
    sys.exit(main())
