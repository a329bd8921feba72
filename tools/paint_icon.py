"""Paints the program's icon, Korvel.ico: a rounded tile in the skin's accent blue holding three
slider tracks with their knobs (a console of settings), at 16, 24, 32 and 48 pixels, 32-bit with
alpha and an AND mask. Run by the build:  paint_icon.py OUT.ico

Every size is drawn from the same shapes in a unit square, sampled 4 x 4 times per pixel so that
edges are smooth at 16 pixels as at 48.
"""
import struct
import sys

SIZES = (16, 24, 32, 48)
SAMPLES = 4

TILE_TOP = (120, 168, 214)      # the skin's light accent
TILE_BOTTOM = (50, 96, 146)     # its dark accent
OUTLINE = (36, 52, 68)          # the frame outline
TRACK = (222, 234, 247)         # accent wash
KNOB = (255, 255, 255)
KNOB_RING = (36, 52, 68)

# (track height as a fraction of the tile, knob position along it)
SLIDERS = ((0.30, 0.68), (0.52, 0.32), (0.74, 0.58))


def inside_rounded(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def sample(x, y, size):
    """The colour at a point of the unit square, or None outside the icon."""
    # Keep a whole pixel of outline at every size.
    edge = 1.0 / size
    if not inside_rounded(x, y, 0.02, 0.02, 0.98, 0.98, 0.2):
        return None
    if not inside_rounded(x, y, 0.02 + edge, 0.02 + edge, 0.98 - edge, 0.98 - edge, 0.2 - edge):
        return OUTLINE
    for track_y, knob_x in SLIDERS:
        knob_r = max(0.085, 1.6 / size)
        d2 = (x - knob_x) ** 2 + (y - track_y) ** 2
        if d2 <= knob_r ** 2:
            # At 16 pixels a ring would swallow the knob; it stands out from the tile by itself.
            return KNOB if size < 24 or d2 <= (knob_r - edge) ** 2 else KNOB_RING
        if 0.2 <= x <= 0.8 and abs(y - track_y) <= max(0.03, 0.6 / size):
            return TRACK
    t = (y - 0.02) / 0.96
    return tuple(round(a + (b - a) * t) for a, b in zip(TILE_TOP, TILE_BOTTOM))


def paint(size):
    """Rows of (r, g, b, a), top row first."""
    rows = []
    n = SAMPLES * SAMPLES
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = sample((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size, size)
                    if colour is not None:
                        r += colour[0]; g += colour[1]; b += colour[2]; covered += 1
            if covered:
                row.append((round(r / covered), round(g / covered), round(b / covered), round(255 * covered / n)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def icon_image(size):
    """One image of an .ico file: the DIB header (height doubled for the mask), BGRA rows bottom
    up, then the AND mask (1 = transparent) in rows padded to 32 bits."""
    rows = paint(size)
    mask_stride = (size + 31) // 32 * 4
    pixels = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (r, g, b, a) in enumerate(row):
            pixels += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    return header + bytes(pixels) + bytes(mask)


def write_ico(path):
    images = [icon_image(size) for size in SIZES]
    out = bytearray(struct.pack('<HHH', 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, image in zip(SIZES, images):
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    for image in images:
        out += image
    with open(path, 'wb') as f:
        f.write(out)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: paint_icon.py OUT.ico')
    write_ico(sys.argv[1])
