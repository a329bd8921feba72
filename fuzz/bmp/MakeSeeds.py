#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_bmp: one small image per header, bit count and compression."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
COLOURS = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255), (0, 0, 0), (255, 255, 0)]
W, H = 3, 2


def info(size, bpp, comp, height, clr, masks=(0, 0, 0, 0)):
    h = struct.pack("<IiiHHIIiiII", size, W, height, 1, bpp, comp, 0, 2835, 2835, clr, 0)
    if size >= 52:
        h += struct.pack("<III", *masks[:3])
    if size >= 56:
        h += struct.pack("<I", masks[3])
    return h + b"\0" * (size - len(h))


def bmp(header, palette, bits):
    off = 14 + len(header) + len(palette)
    return b"BM" + struct.pack("<IHHI", off + len(bits), 0, 0, off) + header + palette + bits


def palette(entries, quad=True):
    return b"".join(bytes((b, g, r) + ((0,) if quad else ())) for r, g, b in entries)


def rows(bpp, pixel):
    stride = (W * bpp + 31) // 32 * 4
    out = b""
    for y in reversed(range(H)):
        line = bytearray(stride)
        for x in range(W):
            i = y * W + x
            if bpp <= 8:
                bit = x * bpp
                line[bit // 8] |= i << (8 - bpp - bit % 8) if bpp > 1 else (i & 1) << (7 - bit)
            else:
                v = pixel(COLOURS[i])
                line[x * bpp // 8:(x + 1) * bpp // 8] = v
        out += bytes(line)
    return out


seeds = {
    "info1.bmp": bmp(info(40, 1, 0, H, 2), palette(COLOURS[:2]), rows(1, None)),
    "info4.bmp": bmp(info(40, 4, 0, H, 6), palette(COLOURS), rows(4, None)),
    "info8-topdown.bmp": bmp(info(40, 8, 0, -H, 6), palette(COLOURS), rows(8, None)),
    "core8.bmp": bmp(struct.pack("<IHHHH", 12, W, H, 1, 8), palette(COLOURS + [(0, 0, 0)] * 250, False), rows(8, None)),
    "info24.bmp": bmp(info(40, 24, 0, H, 0), b"", rows(24, lambda c: bytes((c[2], c[1], c[0])))),
    "info32.bmp": bmp(info(40, 32, 0, H, 0), b"", rows(32, lambda c: bytes((c[2], c[1], c[0], 0)))),
    "info16-565.bmp": bmp(info(40, 16, 3, H, 0), struct.pack("<III", 0xF800, 0x07E0, 0x001F),
                          rows(16, lambda c: struct.pack("<H", (c[0] >> 3) << 11 | (c[1] >> 2) << 5 | c[2] >> 3))),
    "v5-32-alpha.bmp": bmp(info(124, 32, 3, -H, 0, (0xFF0000, 0xFF00, 0xFF, 0xFF000000)), b"",
                           rows(32, lambda c: bytes((c[2], c[1], c[0], 255)))),
    "rle8.bmp": bmp(info(40, 8, 1, H, 6), palette(COLOURS), bytes([0, 3, 3, 4, 5, 0, 0, 0, 1, 0, 1, 1, 1, 2, 0, 0, 0, 1])),
    "rle4-delta.bmp": bmp(info(40, 4, 2, H, 6), palette(COLOURS), bytes([0, 2, 1, 0, 2, 0x12, 0, 0, 3, 0x45, 0, 1])),
}

os.makedirs(HERE, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)
