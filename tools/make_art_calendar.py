#!/usr/bin/env python3
"""Draws the calendar page's pictures and writes them under res/.

Three strips of 15-pixel-high cells: the eight weekday icons and the twelve moon phases of the
clock header, made small (15 x 15), and the banners of the three conquest pairings of a ballista
match (50 x 15): the two nations' colours and emblems with crossed swords between them. Drawn here
with the helpers of make_art.py, so the art is our own; run it again after a change and commit the
files it writes. Standard library only.
"""
import math
import os

from make_art import (CELL, MOON_ANGLES, RES, WEEKDAY_ICONS, WHITE, Image, moon_icon, shade, star_points,
                      vertical, write_bmp)

SMALL = 15
BANNER_WIDTH = 50

GOLD = (255, 214, 90)
PALE = (250, 246, 230)


def downscale(im, size):
    """im made size x size by averaging the area each new pixel covers, weighted by coverage."""
    f = im.width / size
    out = Image(size)
    for y in range(size):
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            y0, y1, x0, x1 = y * f, (y + 1) * f, x * f, (x + 1) * f
            for sy in range(math.floor(y0), min(im.height, math.ceil(y1))):
                wy = min(y1, sy + 1) - max(y0, sy)
                for sx in range(math.floor(x0), min(im.width, math.ceil(x1))):
                    w = wy * (min(x1, sx + 1) - max(x0, sx))
                    r, g, b, a = im.px[sy][sx]
                    wa = w * a / 255
                    acc[0] += r * wa
                    acc[1] += g * wa
                    acc[2] += b * wa
                    acc[3] += wa
            area = f * f
            if acc[3] > 0:
                out.px[y][x] = (round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]),
                                round(255 * acc[3] / area))
    return out


def small_strip(cells):
    im = Image(SMALL * len(cells), SMALL)
    for i, cell in enumerate(cells):
        small = downscale(cell, SMALL)
        if small.px[-1][0][3] >= 128:
            raise ValueError("cell %d: the bottom-left pixel must stay transparent" % i)
        im.paste(small, SMALL * i)
    return im


# ---- ballista banners

SANDORIA, BASTOK, WINDURST = (175, 40, 40), (45, 85, 165), (40, 135, 65)


def sword(im, cx, cy):
    im.polygon([(cx, cy - 5.6), (cx + 1, cy - 4), (cx + 1, cy + 2), (cx - 1, cy + 2), (cx - 1, cy - 4)], PALE)
    im.line(cx - 3, cy + 2.4, cx + 3, cy + 2.4, 1.4, GOLD)
    im.line(cx, cy + 2.6, cx, cy + 5, 1.5, GOLD)


def gear(im, cx, cy, colour):
    for k in range(8):
        a = math.radians(45 * k)
        im.line(cx + 2.6 * math.sin(a), cy - 2.6 * math.cos(a), cx + 5 * math.sin(a), cy - 5 * math.cos(a), 1.8, PALE)
    im.disc(cx, cy, 3.6, PALE)
    im.disc(cx, cy, 1.5, shade(colour, 1.1))


def star(im, cx, cy):
    im.polygon(star_points(cx, cy + 0.4, [5.4, 2.2] * 5), (255, 240, 150))


NATIONS = {
    "sandoria": (SANDORIA, lambda im, x, y: sword(im, x, y)),
    "bastok": (BASTOK, lambda im, x, y: gear(im, x, y, BASTOK)),
    "windurst": (WINDURST, lambda im, x, y: star(im, x, y)),
}

# In the order of the conquest pairings: San d'Oria vs. Bastok, San d'Oria vs. Windurst, Bastok vs. Windurst.
PAIRINGS = [("sandoria", "bastok"), ("sandoria", "windurst"), ("bastok", "windurst")]


def banner(left, right):
    """A pill in the two nations' colours, split on a slant, each half with its emblem, crossed swords
    in the middle. The rounded corners leave the bottom-left pixel to the transparent key."""
    im = Image(BANNER_WIDTH, SMALL)
    (a, emblem_a), (b, emblem_b) = NATIONS[left], NATIONS[right]
    w, h, r = BANNER_WIDTH, SMALL, 3.6

    def pill(x, y, inset=0.0):
        x0, y0, x1, y1, rr = 0.5 + inset, 0.5 + inset, w - 0.5 - inset, h - 0.5 - inset, r - inset
        nx, ny = min(max(x, x0 + rr), x1 - rr), min(max(y, y0 + rr), y1 - rr)
        return (x - nx) ** 2 + (y - ny) ** 2 <= rr * rr

    split = lambda x, y: x < 27 - 4 * y / h  # the slant: left of it the first nation
    im.fill(lambda x, y: pill(x, y) and split(x, y), shade(a, 0.6))
    im.fill(lambda x, y: pill(x, y) and not split(x, y), shade(b, 0.6))
    im.fill(lambda x, y: pill(x, y, 1) and split(x, y), vertical(shade(a, 1.35), shade(a, 0.9), 1, h - 1))
    im.fill(lambda x, y: pill(x, y, 1) and not split(x, y), vertical(shade(b, 1.35), shade(b, 0.9), 1, h - 1))
    emblem_a(im, 9, 7.5)
    emblem_b(im, w - 9, 7.5)
    # Crossed swords over the split.
    for x0, x1 in ((20.5, 29.5), (29.5, 20.5)):
        im.line(x0, 2.5, x1, 12.5, 1.5, WHITE)
        hx, hy = x1 + (x0 - x1) * 0.72, 12.5 - 10 * 0.72
        dx = 1.6 if x1 > x0 else -1.6
        im.line(hx - dx, hy - 1.4, hx + dx, hy + 1.4, 1.2, GOLD)
    return im


def banner_strip():
    im = Image(BANNER_WIDTH * len(PAIRINGS), SMALL)
    for i, (left, right) in enumerate(PAIRINGS):
        im.paste(banner(left, right), BANNER_WIDTH * i)
    return im


def main():
    os.makedirs(RES, exist_ok=True)
    write_bmp(os.path.join(RES, "weekdays_s.bmp"), small_strip([draw() for draw in WEEKDAY_ICONS]))
    write_bmp(os.path.join(RES, "moonphases_s.bmp"), small_strip([moon_icon(a) for a in MOON_ANGLES]))
    write_bmp(os.path.join(RES, "ballista.bmp"), banner_strip())


assert CELL == 32  # the header icons are drawn on 32 pixels


if __name__ == "__main__":
    main()
