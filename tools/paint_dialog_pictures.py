"""Paints the two 70 x 25 button pictures of the setting dialogs as 24-bit BMP files in
app/dialogs/res/: ok.bmp (O, a smiling face, K) and close.bmp (关, an arrow, 闭). Run it again after
changing a picture.

Each picture is put together from character maps; '.' is the transparent colour (magenta), which
fills the background and so lies in the bottom-left pixel, where the buttons take it from.
"""
import pathlib
import struct

WIDTH, HEIGHT = 70, 25
TRANSPARENT = (255, 0, 255)
PALETTE = {
    'g': (0, 120, 40),     # letters of the OK picture
    'r': (170, 20, 20),    # characters of the close picture
    'k': (60, 40, 0),      # outline and features of the face
    'y': (255, 210, 40),   # the face
    'b': (30, 90, 200),    # the arrow
}

LETTER_O = """
...######...
..########..
.###....###.
.##......##.
###......###
##........##
##........##
##........##
##........##
##........##
##........##
###......###
.##......##.
.###....###.
..########..
...######...
"""
LETTER_K = """
##.......###
##......###.
##.....###..
##....###...
##...###....
##..###.....
##.###......
#####.......
######......
##..###.....
##...###....
##....###...
##.....###..
##......###.
##.......###
##........##
"""
FACE = """
......kkkkk......
....kkyyyyykk....
...kyyyyyyyyyk...
..kyyyyyyyyyyyk..
.kyyyykyyykyyyyk.
.kyyyykyyykyyyyk.
kyyyyykyyykyyyyyk
kyyyyyyyyyyyyyyyk
kyykyyyyyyyyykyyk
kyyykyyyyyyykyyyk
.kyyykkyyykkyyyk.
.kyyyyykkkyyyyyk.
..kyyyyyyyyyyyk..
...kyyyyyyyyyk...
....kkyyyyykk....
......kkkkk......
"""
GUAN = """
...##......##...
....##....##....
.....##..##.....
.##############.
.......##.......
.......##.......
.......##.......
################
.......##.......
......####......
.....##..##.....
....##....##....
...##......##...
..##........##..
.##..........##.
##............##
"""
BI = """
.##.............
..##.###########
##............##
##.......##...##
##.......##...##
##.#########..##
##......###...##
##.....####...##
##....##.##...##
##...##..##...##
##..##...##...##
##.......##...##
##.....####...##
##............##
##..........####
##...........##.
"""
ARROW = """
.........#.......
.........##......
.........###.....
#############....
##############...
###############..
##############...
#############....
.........###.....
.........##......
.........#.......
"""


def parse(art):
    rows = [row for row in art.strip('\n').split('\n')]
    width = max(len(row) for row in rows)
    return [row.ljust(width, '.') for row in rows]


def place(canvas, art, left, colour_of):
    rows = parse(art)
    top = (HEIGHT - len(rows)) // 2
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != '.':
                canvas[top + y][left + x] = colour_of(ch)


def picture(parts):
    canvas = [[TRANSPARENT] * WIDTH for _ in range(HEIGHT)]
    for art, left, colour_of in parts:
        place(canvas, art, left, colour_of)
    return canvas


def write_bmp(path, pixels):
    height, width = len(pixels), len(pixels[0])
    stride = (width * 3 + 3) & ~3
    body = bytearray()
    for row in reversed(pixels):  # bottom-up rows
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        body += line + bytes(stride - len(line))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(body), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    path.write_bytes(header + info + body)


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / 'app' / 'dialogs' / 'res'
    out.mkdir(parents=True, exist_ok=True)
    green = lambda ch: PALETTE['g']
    red = lambda ch: PALETTE['r']
    blue = lambda ch: PALETTE['b']
    face = lambda ch: PALETTE[ch]
    write_bmp(out / 'ok.bmp', picture([(LETTER_O, 6, green), (FACE, 26, face), (LETTER_K, 51, green)]))
    write_bmp(out / 'close.bmp', picture([(GUAN, 4, red), (ARROW, 26, blue), (BI, 50, red)]))


if __name__ == '__main__':
    main()
