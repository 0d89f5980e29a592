#!/usr/bin/env python3
"""Draws the pictures of the weekday and moon pop-ups and writes them under res/.

- weekdays_grey.bmp: the eight element icons of weekdays.bmp in grey, for the days not marked;
- moonarrows.bmp: twelve 16 x 16 arrows, one per marker place inside the ring of phases, each
  pointing from its place at the picture of its phase;
- moondeco.bmp: two 16 x 16 sparkles for the corners of the moon pop-up.

Drawn here from shapes with the helpers of make_art.py, so the art is our own; run it again after
a change and commit the files it writes. Standard library only.
"""
import math
import os

from make_art import RES, WEEKDAY_ICONS, Image, star_points, strip, write_bmp

SMALL = 16

# The moon pop-up's panel: the top-left corners of the twelve 32 x 32 phase pictures and of the
# twelve 16 x 16 marker places, in phase order.
PHASE_PLACES = [(167, 95), (131, 103), (95, 107), (59, 103), (23, 95), (11, 59),
                (23, 23), (59, 15), (95, 11), (131, 15), (167, 23), (179, 59)]
MARKER_PLACES = [(155, 81), (133, 87), (103, 91), (73, 87), (51, 81), (43, 67),
                 (51, 53), (73, 47), (103, 43), (133, 47), (155, 53), (163, 67)]

ARROW = (255, 120, 20)
ARROW_EDGE = (190, 70, 10)
SPARKLE = (255, 205, 70)
SPARKLE_EDGE = (215, 150, 30)


def grey(im):
    """The picture in grey: its luminance, lifted and flattened so that it reads as not chosen."""
    out = Image(im.width, im.height)
    for y, row in enumerate(im.px):
        for x, (r, g, b, a) in enumerate(row):
            lum = 0.299 * r + 0.587 * g + 0.114 * b
            v = round(120 + lum * 0.5)
            out.px[y][x] = (v, v, v, a)
    return out


def grey_weekday_strip():
    return strip([grey(draw()) for draw in WEEKDAY_ICONS])


def arrow(dx, dy):
    """A 16 x 16 arrow through the centre, pointing along (dx, dy) in screen coordinates."""
    im = Image(SMALL)
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    px, py = -uy, ux
    c = SMALL / 2
    at = lambda t, s=0.0: (c + ux * t + px * s, c + uy * t + py * s)
    head = [at(6.8), at(0.2, 4.6), at(1.6), at(0.2, -4.6)]
    im.stroke([at(-6.0), at(1.5)], 3.6, ARROW_EDGE)
    im.polygon([at(7.6), at(-0.6, 5.6), at(1.0), at(-0.6, -5.6)], ARROW_EDGE)
    im.stroke([at(-5.3), at(1.5)], 1.9, ARROW)
    im.polygon(head, ARROW)
    return im


def arrow_strip():
    im = Image(SMALL * 12, SMALL)
    for n, ((mx, my), (fx, fy)) in enumerate(zip(MARKER_PLACES, PHASE_PLACES)):
        cell = arrow(fx + 16 - (mx + 8), fy + 16 - (my + 8))
        im.paste(cell, SMALL * n)
    return im


def sparkle(im, cx, cy, r):
    im.polygon(star_points(cx, cy, [r + 0.8, r * 0.3 + 0.6] * 4), SPARKLE_EDGE)
    im.polygon(star_points(cx, cy, [r, r * 0.3] * 4), SPARKLE)


def deco_strip():
    """Top-left: a large sparkle with a small one below to the right; bottom-right: the mirror image."""
    im = Image(SMALL * 2, SMALL)
    sparkle(im, 6.5, 6.5, 5.5)
    sparkle(im, 12.5, 12.0, 2.6)
    sparkle(im, SMALL + 9.5, 9.5, 5.5)
    sparkle(im, SMALL + 3.5, 4.0, 2.6)
    return im


def main():
    os.makedirs(RES, exist_ok=True)
    write_bmp(os.path.join(RES, "weekdays_grey.bmp"), grey_weekday_strip())
    write_bmp(os.path.join(RES, "moonarrows.bmp"), arrow_strip())
    write_bmp(os.path.join(RES, "moondeco.bmp"), deco_strip())


if __name__ == "__main__":
    main()
