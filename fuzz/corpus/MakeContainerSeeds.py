#!/usr/bin/env python3
"""Writes the seeds of the whole-skin fuzz target: a sound skin, and the malformed skins found by
probing (a stream cut short, an absurd size claim, member names with NUL, control characters or 300
characters, another version, an RLE picture that declares far more pixels than it holds).

  fuzz/corpus/MakeContainerSeeds.py build/host/tools/skinpack fuzz/corpus/container

Files ending in .skn are containers as stored; files ending in .body are decompressed bodies, which
the target compresses itself. The tool tests of skinpack read some of these files too.
"""
import os
import random
import struct
import subprocess
import sys
import tempfile


def bmp24(width, height, seed):
    rng = random.Random(seed)
    stride = (width * 3 + 3) & ~3
    pixels = b"".join(bytes(rng.randrange(256) for _ in range(width * 3)) + b"\0" * (stride - width * 3)
                      for _ in range(height))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(info) + len(pixels), 0, 0, 54) + info + pixels


def rle8_bomb(width, height):
    # Declares width x height, holds one run and the end-of-bitmap code.
    palette = b"\0\0\0\0\xff\xff\xff\0"
    bits = b"\x04\x01\x00\x01"
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 1, len(bits), 0, 0, 2, 0)
    offset = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(bits), 0, 0, offset) + info + palette + bits


def body(members, version=20000):
    names = b"".join(name + b"\r\n" for name, _ in members)
    out = struct.pack("<iiii", version, len(names), 0, 0) + names
    out += b"".join(struct.pack("<i", len(data)) for _, data in members)
    return out + b"".join(data for _, data in members)


DESCRIPTION = (b"[Personality]\r\nName=seed\r\n"
               b"[Top]\r\nTop=top.bmp\r\nTopTopHeight=2\r\nTopFrame=2\r\n"
               b"[Button]\r\nImage=button.bmp\r\nFrameCount=5\r\n")

SOUND = [(b"korvel.ini", DESCRIPTION), (b"top.bmp", bmp24(8, 4, 1)), (b"button.bmp", bmp24(10, 20, 2))]


def main():
    skinpack, outdir = sys.argv[1], sys.argv[2]
    os.makedirs(outdir, exist_ok=True)

    def pack(data):
        with tempfile.TemporaryDirectory() as tmp:
            src, dst = os.path.join(tmp, "body"), os.path.join(tmp, "skn")
            with open(src, "wb") as f:
                f.write(data)
            subprocess.run([skinpack, "lzh-encode", src, dst], check=True)
            with open(dst, "rb") as f:
                return f.read()

    def write(name, data):
        with open(os.path.join(outdir, name), "wb") as f:
            f.write(data)

    sound = pack(body(SOUND))
    write("sound.skn", sound)
    write("sound.body", body(SOUND))
    write("truncated-64.skn", sound[:-64])
    write("truncated-half.skn", sound[:len(sound) // 2])
    write("huge-claim.skn", b"\xff\xff\xff\xff" + sound[4:])
    write("other-version.skn", pack(body(SOUND, version=20001)))
    write("odd-names.skn", pack(body([
        (b"korvel.ini", DESCRIPTION),
        (b"korvel.ini\0tail", b"[Evil]\r\n"),
        (b"tab\there.bmp", b"tab"),
        (b"n" * 296 + b".bmp", b"long"),
        (b"ok.bmp", b"ok"),
    ])))
    write("rle-bomb.body", body([
        (b"korvel.ini", b"[Top]\r\nTop=bomb.bmp\r\n[Left]\r\nLeft=bomb.bmp\r\n"),
        (b"bomb.bmp", rle8_bomb(1024, 256)),
    ]))
    write("absurd-values.body", body([
        (b"korvel.ini", b"[Menu]\r\nTileMenu=0\r\nTileLeftMenu=-2147483648\r\n[Top]\r\nTop=top.bmp\r\n"
                        b"TopFrame=1000000000\r\n"),
        (b"top.bmp", bmp24(8, 4, 3)),
    ]))


if __name__ == "__main__":
    main()
