#!/usr/bin/env python3
"""Draws the row pictures of the ship and guild pages and writes them under res/.

Two strips of square cells, each cell a small badge with a symbol: the towns of the airship and
ship routes (14 pixels, so that the longest route caption and its picture fit the route column)
and the crafts of the guild shops (16 pixels), each drawn on a grid of 16 units. Drawn here from
shapes with the helpers of make_art.py, so the art is our own; run it again after a change and
commit the files it writes. Standard library only.
"""
import math
import os

from make_art import RES, WHITE, Image, shade, star_points, vertical, write_bmp

GRID = 16
SHIP_SIZE = 14
GUILD_SIZE = 16

PALE = (250, 246, 230)
GOLD = (255, 214, 90)

# The ship page's route column lies on a tinted band: its pictures are smoothed onto that colour.
SHIP_BAND = (234, 244, 255)


class Cell:
    """A square cell of a given size that takes its drawing in units of a 16-unit grid."""

    def __init__(self, size):
        self.image = Image(size)
        self.s = size / GRID

    def _rgb(self, rgb):
        return (lambda x, y: rgb(x / self.s, y / self.s)) if callable(rgb) else rgb

    def _pts(self, pts):
        return [(x * self.s, y * self.s) for x, y in pts]

    def polygon(self, pts, rgb):
        self.image.polygon(self._pts(pts), self._rgb(rgb))

    def line(self, x1, y1, x2, y2, w, rgb):
        s = self.s
        self.image.line(x1 * s, y1 * s, x2 * s, y2 * s, w * s, self._rgb(rgb))

    def stroke(self, pts, w, rgb):
        width = (lambda t: w(t) * self.s) if callable(w) else w * self.s
        self.image.stroke(self._pts(pts), width, self._rgb(rgb))

    def disc(self, cx, cy, r, rgb):
        self.image.disc(cx * self.s, cy * self.s, r * self.s, self._rgb(rgb))

    def ring(self, cx, cy, r0, r1, rgb):
        s = self.s
        self.image.ring(cx * s, cy * s, r0 * s, r1 * s, self._rgb(rgb))

    def rounded_rect(self, x0, y0, x1, y1, r, rgb):
        s = self.s
        self.image.rounded_rect(x0 * s, y0 * s, x1 * s, y1 * s, r * s, self._rgb(rgb))

    def fill(self, inside, rgb, box):
        s = self.s
        self.image.fill(lambda x, y: inside(x / s, y / s), self._rgb(rgb), box=tuple(v * s for v in box))


def badge(im, colour):
    """The rounded badge every picture sits on, lighter at the top. Its corners leave the
    bottom-left pixel to the transparent key."""
    im.rounded_rect(0.5, 0.5, 15.5, 15.5, 3.6, shade(colour, 0.6))
    im.rounded_rect(1.5, 1.5, 14.5, 14.5, 2.6, vertical(shade(colour, 1.35), shade(colour, 0.9), 1.5, 14.5))


def rect(im, x0, y0, x1, y1, rgb):
    im.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], rgb)


# ---- towns of the routes

def jeuno(im):
    """A gold spire."""
    badge(im, (105, 60, 150))
    im.polygon([(8, 2.2), (10.4, 6.2), (5.6, 6.2)], GOLD)
    rect(im, 6.1, 6.2, 9.9, 12.6, GOLD)
    rect(im, 4.2, 12.2, 11.8, 13.8, GOLD)
    rect(im, 7.3, 8.2, 8.7, 10.6, (105, 60, 150))  # window


def sandoria(im):
    """An upright sword."""
    badge(im, (175, 40, 40))
    im.polygon([(8, 2.2), (9.1, 4), (9.1, 10.4), (6.9, 10.4), (6.9, 4)], PALE)
    im.line(4.6, 10.8, 11.4, 10.8, 1.6, GOLD)
    im.line(8, 11.2, 8, 13.3, 1.7, GOLD)
    im.disc(8, 13.6, 1.1, GOLD)


def bastok(im):
    """A gear wheel."""
    colour = (45, 85, 165)
    badge(im, colour)
    for k in range(8):
        a = math.radians(45 * k)
        im.line(8 + 3 * math.sin(a), 8 - 3 * math.cos(a), 8 + 5.6 * math.sin(a), 8 - 5.6 * math.cos(a), 2.0, PALE)
    im.disc(8, 8, 4.1, PALE)
    im.disc(8, 8, 1.7, shade(colour, 1.1))


def windurst(im):
    """A five-pointed star."""
    badge(im, (40, 135, 65))
    im.polygon(star_points(8, 8.4, [6, 2.5] * 5), (255, 240, 150))


def kazham(im):
    """A palm tree."""
    badge(im, (205, 115, 30))
    im.stroke([(7.2, 13.6), (7.8, 10), (8.4, 6.5)], 1.6, (120, 70, 25))
    leaf = (90, 200, 80)
    for tip in ((3, 7.8), (4.4, 4), (8.6, 2.6), (12.6, 4.6), (13.2, 8.2)):
        mid = ((8.4 + tip[0]) / 2, (6.3 + tip[1]) / 2 - 1.2)
        im.stroke([(8.4, 6.3), mid, tip], lambda t: 1.9 * (1 - 0.6 * t), leaf)
    rect(im, 3.5, 13, 12.5, 14.4, (245, 215, 140))  # beach


def ferry(im):
    """A sailing ship on the waves: the ship route."""
    colour = (35, 120, 160)
    badge(im, colour)
    im.polygon([(8.4, 2.4), (8.4, 9.6), (12.6, 9.6)], PALE)
    im.polygon([(7.6, 3.4), (7.6, 9.6), (4.2, 9.6)], shade(PALE, 0.9))
    im.polygon([(2.6, 10.2), (13.4, 10.2), (11.6, 12.6), (4.4, 12.6)], (130, 75, 35))
    im.stroke([(2.4, 13.8), (4.4, 13.2), (6.4, 13.8), (8.4, 13.2), (10.4, 13.8), (12.4, 13.2), (13.6, 13.6)],
              0.9, (200, 235, 255))


SHIP_PICTURES = [jeuno, sandoria, bastok, windurst, kazham, ferry]


# ---- crafts of the guild shops

def fishing(im):
    badge(im, (40, 105, 185))
    body = []
    for k in range(40):
        t = 2 * math.pi * k / 40
        body.append((7 + 4.6 * math.cos(t), 8 + 2.6 * math.sin(t)))
    im.polygon(body, PALE)
    im.polygon([(10.6, 8), (14, 5), (14, 11)], PALE)
    im.disc(4.6, 7.4, 0.75, (40, 105, 185))


def woodworking(im):
    """A log end with its rings."""
    badge(im, (130, 85, 40))
    im.disc(8, 8, 5.6, (235, 195, 125))
    im.ring(8, 8, 3.4, 4.2, (180, 130, 70))
    im.ring(8, 8, 1.4, 2.1, (180, 130, 70))


def smithing(im):
    """A hammer."""
    badge(im, (85, 90, 105))
    im.line(4.2, 12.6, 10, 6.8, 1.8, (205, 160, 100))
    im.polygon([(7.4, 3.4), (10.2, 1.9), (14.1, 5.8), (12.6, 8.6)], (225, 230, 240))


def goldsmithing(im):
    """A ring with a stone."""
    badge(im, (185, 140, 35))
    im.ring(8, 9.4, 3.2, 4.6, (255, 236, 150))
    im.polygon([(8, 1.8), (10.3, 4.2), (8, 6.6), (5.7, 4.2)], (160, 225, 255))


def clothcraft(im):
    """A spool of thread and a needle."""
    badge(im, (165, 65, 125))
    rect(im, 3.2, 3.4, 10.2, 4.9, (240, 220, 190))
    rect(im, 3.2, 11.3, 10.2, 12.8, (240, 220, 190))
    rect(im, 4.2, 4.9, 9.2, 11.3, (255, 150, 200))
    for y in (6.4, 8.1, 9.8):
        im.line(4.3, y, 9.1, y + 0.6, 0.6, (205, 80, 145))
    im.line(12.2, 2.6, 12.2, 13.2, 1.1, (230, 235, 245))


def leathercraft(im):
    """A stretched hide."""
    badge(im, (145, 95, 55))
    im.polygon([(3, 3.4), (6, 4.4), (10, 4.4), (13, 3.4), (12, 7), (13.2, 12.6), (10, 11.6), (6, 11.6),
                (2.8, 12.6), (4, 7)], (230, 185, 130))


def bonecraft(im):
    """A bone."""
    badge(im, (110, 100, 85))
    bone = (250, 245, 225)
    im.line(5.3, 10.7, 10.7, 5.3, 2.2, bone)
    for cx, cy in ((3.8, 10.4), (5.6, 12.2), (10.4, 3.8), (12.2, 5.6)):
        im.disc(cx, cy, 1.7, bone)


def alchemy(im):
    """A round flask with a green liquid."""
    badge(im, (55, 120, 95))
    glass = (225, 245, 245)
    rect(im, 6.6, 2.2, 9.4, 7, glass)
    im.disc(8, 10, 4.3, glass)
    im.fill(lambda x, y: (x - 8) ** 2 + (y - 10) ** 2 <= 3.3 ** 2 and y > 9.4, (120, 235, 110), box=(4, 9, 12, 14))


def cooking(im):
    """A pot with steam."""
    badge(im, (185, 75, 40))
    pot = (235, 235, 240)
    im.fill(lambda x, y: y >= 7.6 and (x - 8) ** 2 + (y - 7.6) ** 2 <= 5 ** 2, pot, box=(3, 7, 13, 13))
    rect(im, 2.4, 7, 13.6, 8.3, pot)
    for x in (5.8, 8.8):
        im.stroke([(x, 5.6), (x + 0.8, 4.2), (x, 2.8), (x + 0.8, 1.8)], 0.9, (255, 225, 205))


def tenshodo(im):
    """A cut gem: the shops under the head 天晶堂."""
    badge(im, (55, 40, 80))
    im.polygon([(4, 6), (6, 3.4), (10, 3.4), (12, 6), (8, 13)], (215, 120, 235))
    im.polygon([(4, 6), (12, 6), (8, 13)], (175, 80, 205))
    im.polygon([(6, 3.4), (10, 3.4), (9.2, 6), (6.8, 6)], (245, 200, 255))


# Cells in the order the guild page takes them (see GuildPage.cpp).
GUILD_PICTURES = [fishing, woodworking, smithing, goldsmithing, clothcraft, leathercraft, bonecraft, alchemy,
                  cooking, tenshodo]


def strip(pictures, size):
    im = Image(size * len(pictures), size)
    for i, draw in enumerate(pictures):
        canvas = Cell(size)
        draw(canvas)
        cell = canvas.image
        if cell.px[-1][0][3] >= 128:
            raise ValueError("cell %d: the bottom-left pixel must stay transparent" % i)
        im.paste(cell, size * i)
    return im


def main():
    os.makedirs(RES, exist_ok=True)
    write_bmp(os.path.join(RES, "shippictures.bmp"), strip(SHIP_PICTURES, SHIP_SIZE), back=SHIP_BAND)
    write_bmp(os.path.join(RES, "guildpictures.bmp"), strip(GUILD_PICTURES, GUILD_SIZE), back=WHITE)


if __name__ == "__main__":
    main()
