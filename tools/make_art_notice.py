#!/usr/bin/env python3
"""Draws the background of the update module's notice and writes it under res/.

- skybg.bmp: 138 x 110, a sky from deep blue to pale at the horizon, with soft clouds and a few
  stars at the top, behind the notice's icon, text and "VersionUp Info" line.

Drawn here from shapes with the helpers of make_art.py, so the art is our own; run it again after
a change and commit the file it writes. Standard library only.
"""
import math
import os
import struct

from make_art import RES, Image, star_points

WIDTH, HEIGHT = 138, 110
TOP = (58, 104, 178)
HORIZON = (222, 236, 250)
CLOUD = (255, 255, 255)
STAR = (255, 248, 214)


def sky():
    im = Image(WIDTH, HEIGHT)
    for y in range(HEIGHT):
        t = (y / (HEIGHT - 1)) ** 0.8
        rgb = tuple(round(a + (b - a) * t) for a, b in zip(TOP, HORIZON))
        im.px[y] = [rgb + (255,)] * WIDTH
    # Clouds: clusters of discs, low and wide near the horizon.
    for cx, cy, scale in ((28, 96, 1.0), (96, 100, 1.3), (128, 84, 0.7), (60, 78, 0.55)):
        for dx, dy, r in ((-12, 4, 8), (0, 0, 11), (12, 3, 9), (22, 6, 6), (-20, 7, 5)):
            im.disc(cx + dx * scale, cy + dy * scale, r * scale, CLOUD)
    for cx, cy, r in ((52, 10, 2.2), (118, 20, 1.8), (84, 6, 1.4), (20, 26, 1.2)):
        im.polygon(star_points(cx, cy, [r, r * 0.35] * 4), STAR)
    return im


def write_opaque_bmp(path, im):
    """24-bit bottom-up BI_RGB bitmap of a picture that covers every pixel."""
    stride = (im.width * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(im.px):
        line = bytearray()
        for r, g, b, _ in row:
            line += bytes((b, g, r))
        pixels += line + bytes(stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, im.width, im.height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(head + info + bytes(pixels))


def main():
    os.makedirs(RES, exist_ok=True)
    write_opaque_bmp(os.path.join(RES, "skybg.bmp"), sky())


if __name__ == "__main__":
    main()
