#!/usr/bin/env python3
"""Draws the programs' pictures (icons, cursors) and writes them under res/.

Everything is drawn here from shapes, so the art is our own; run it again after a change
and commit the files it writes. Standard library only.
"""
import math
import os
import struct

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res")


class Image:
    """A square RGBA canvas with anti-aliased discs, rings and polygons (supersampled)."""

    def __init__(self, size):
        self.size = size
        self.px = [[(0, 0, 0, 0)] * size for _ in range(size)]

    def blend(self, x, y, rgb, cover):
        if not (0 <= x < self.size and 0 <= y < self.size) or cover <= 0:
            return
        r, g, b, a = self.px[y][x]
        na = cover + a / 255 * (1 - cover)
        if na <= 0:
            return
        mix = lambda s, d: round((s * cover + d * (a / 255) * (1 - cover)) / na)
        self.px[y][x] = (mix(rgb[0], r), mix(rgb[1], g), mix(rgb[2], b), round(na * 255))

    def fill(self, inside, rgb, ss=4):
        for y in range(self.size):
            for x in range(self.size):
                hits = sum(inside(x + (i + 0.5) / ss, y + (j + 0.5) / ss) for i in range(ss) for j in range(ss))
                self.blend(x, y, rgb, hits / (ss * ss))

    def disc(self, cx, cy, r, rgb):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, rgb)

    def ring(self, cx, cy, r0, r1, rgb):
        self.fill(lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1, rgb)

    def polygon(self, pts, rgb):
        def inside(x, y):
            c = False
            for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]):
                if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                    c = not c
            return c
        self.fill(inside, rgb)

    def line(self, x1, y1, x2, y2, w, rgb):
        dx, dy = x2 - x1, y2 - y1
        n = math.hypot(dx, dy)
        ox, oy = -dy / n * w / 2, dx / n * w / 2
        self.polygon([(x1 + ox, y1 + oy), (x2 + ox, y2 + oy), (x2 - ox, y2 - oy), (x1 - ox, y1 - oy)], rgb)


def clock_icon(size):
    s = size / 32
    im = Image(size)
    im.disc(16 * s, 16 * s, 15.5 * s, (20, 40, 110))
    im.ring(16 * s, 16 * s, 12.5 * s, 14.5 * s, (235, 240, 255))
    for k in range(12):
        a = k * math.pi / 6
        r0 = 9.5 if k % 3 else 8.5
        im.line(16 * s + r0 * s * math.sin(a), 16 * s - r0 * s * math.cos(a),
                16 * s + 11.5 * s * math.sin(a), 16 * s - 11.5 * s * math.cos(a), max(1.0, 1.2 * s), (200, 210, 240))
    im.line(16 * s, 16 * s, 16 * s, 8 * s, 2.2 * s, (255, 255, 255))
    im.line(16 * s, 16 * s, 21.5 * s, 19 * s, 2.2 * s, (255, 255, 255))
    # Crescent: a disc with a second disc cut out of it.
    im.fill(lambda x, y: (x - 23 * s) ** 2 + (y - 9 * s) ** 2 <= (5.5 * s) ** 2
            and (x - 25.5 * s) ** 2 + (y - 7.5 * s) ** 2 > (4.5 * s) ** 2, (255, 210, 60))
    return im


def net_icon(size):
    s = size / 32
    im = Image(size)
    im.disc(16 * s, 16 * s, 15.5 * s, (20, 110, 70))
    im.ring(16 * s, 16 * s, 12.5 * s, 14.5 * s, (230, 255, 240))
    im.polygon([(12 * s, 6 * s), (20 * s, 6 * s), (20 * s, 15 * s), (25 * s, 15 * s), (16 * s, 25 * s),
                (7 * s, 15 * s), (12 * s, 15 * s)], (255, 255, 255))
    return im


HAND = """
.....XX.........................
....X..X........................
....X..X........................
....X..X........................
....X..X........................
....X..XXX......................
....X..X..XXX...................
....X..X..X..XX.................
.XX.X..X..X..X.X................
X..XX........X..X...............
X...X...........X...............
.X..............X...............
..X.............X...............
..X.............X...............
...X...........X................
...X...........X................
....X.........X.................
....X.........X.................
.....XXXXXXXXX..................
"""


def hand_cursor():
    rows = [r for r in HAND.strip("\n").split("\n")]
    im = Image(32)
    # Black outline, white inside.
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == "X":
                im.px[y][x] = (0, 0, 0, 255)
    for y in range(len(rows)):
        fill_span(im, y, rows)
    return im


def fill_span(im, y, rows):
    """Fills the hand's inside: a pixel is inside when the outline surrounds it on all four sides."""
    row = rows[y]
    for x in range(len(row)):
        if row[x] == "X":
            continue
        left = "X" in row[:x]
        right = "X" in row[x + 1:]
        up = any(x < len(rows[k]) and rows[k][x] == "X" for k in range(0, y))
        down = any(x < len(rows[k]) and rows[k][x] == "X" for k in range(y + 1, len(rows)))
        if left and right and up and down:
            im.px[y][x] = (255, 255, 255, 255)


def dib(im):
    """32-bit BGRA DIB with an AND mask, as stored inside .ico and .cur files."""
    n = im.size
    header = struct.pack("<IiiHHIIiiII", 40, n, n * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for y in reversed(range(n)):
        for r, g, b, a in im.px[y]:
            pixels += bytes((b, g, r, a))
    stride = ((n + 31) // 32) * 4
    mask = bytearray()
    for y in reversed(range(n)):
        bits = bytearray(stride)
        for x, (_, _, _, a) in enumerate(im.px[y]):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(pixels) + bytes(mask)


def write_icon(path, images, kind=1, hotspot=(0, 0)):
    blobs = [dib(im) for im in images]
    out = struct.pack("<HHH", 0, kind, len(images))
    offset = 6 + 16 * len(images)
    for im, blob in zip(images, blobs):
        planes, bits = (1, 32) if kind == 1 else hotspot
        out += struct.pack("<BBBBHHII", im.size % 256, im.size % 256, 0, 0, planes, bits, len(blob), offset)
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(out + b"".join(blobs))


def main():
    os.makedirs(RES, exist_ok=True)
    write_icon(os.path.join(RES, "lumenhour.ico"), [clock_icon(32), clock_icon(16), clock_icon(48)])
    write_icon(os.path.join(RES, "lumennet.ico"), [net_icon(32), net_icon(16), net_icon(48)])
    write_icon(os.path.join(RES, "cs_point.cur"), [hand_cursor()], kind=2, hotspot=(5, 0))


if __name__ == "__main__":
    main()
