#!/usr/bin/env python3
"""Draws the button pictures of the clock window's menu bar and tool bar and writes them under res/.

One strip of five 16 x 16 cells: 0 the menu, 1 time synchronisation (a clock in a circling arrow),
2 simple mode (the small clock strip), 3 always on top while off (a grey pin), 4 the same pin in
colour while on. Drawn here from shapes with the helpers of make_art.py, so the art is our own; run
it again after a change and commit the file it writes. Standard library only.
"""
import math
import os

from make_art import RES, NAVY, WHITE, Image, arc_points, shade, vertical, write_bmp

SIZE = 16

# The bars are painted in the window's body colour: the icons' edges are smoothed onto it.
BODY = (214, 222, 247)

BLUE = (1, 72, 178)
SKY = (120, 165, 230)


def menu_icon():
    """A sheet with a blue heading and three lines of entries."""
    im = Image(SIZE)
    im.rounded_rect(2, 1, 14, 15, 1.5, (60, 80, 130))
    im.rounded_rect(3, 2, 13, 14, 0.8, vertical(WHITE, (222, 230, 248), 2, 14))
    im.fill(lambda x, y: 3 <= x <= 13 and 2 <= y <= 5, vertical(SKY, BLUE, 2, 5), box=(3, 2, 13, 5))
    for y in (7.5, 9.5, 11.5):
        im.line(5, y, 11, y, 1.0, NAVY)
    return im


def sync_icon():
    """A clock face inside an arrow that runs round it clockwise."""
    im = Image(SIZE)
    green, dark = (30, 150, 60), (15, 95, 35)
    c, r = 8.0, 6.3
    # The arrow: most of a circle, open at the upper left where its head points into the gap.
    im.stroke(arc_points(c, c, r, 20, 295, 40), 2.1, green)
    def on(angle, radius):
        a = math.radians(angle)
        return (c + radius * math.sin(a), c - radius * math.cos(a))
    im.polygon([on(338, r), on(292, r + 2.6), on(292, r - 2.6)], dark)
    im.disc(c, c, 4.4, (50, 70, 120))
    im.disc(c, c, 3.5, WHITE)
    im.line(c, c + 0.3, c, c - 2.7, 1.1, NAVY)
    im.line(c - 0.3, c, c + 2.2, c, 1.1, NAVY)
    return im


def simple_icon():
    """The clock strip of simple mode: a wide, low window with a time panel and its three keys."""
    im = Image(SIZE)
    im.rounded_rect(0, 4, 16, 12, 2.0, shade(BLUE, 0.6))
    im.rounded_rect(1, 5, 15, 11, 1.2, vertical(SKY, BLUE, 5, 11))
    im.rounded_rect(2, 6, 11, 10, 0.8, (234, 244, 255))
    # The time, as a row of dark marks with a colon.
    for x0, x1, y0, y1 in ((3, 5, 7, 9), (5.5, 6.5, 7, 7.8), (5.5, 6.5, 8.2, 9), (7, 9, 7, 9)):
        im.fill(lambda x, y, b=(x0, x1, y0, y1): b[0] <= x <= b[1] and b[2] <= y <= b[3], NAVY, box=(x0, y0, x1, y1))
    for y in (6.5, 9.5):
        im.line(12, y, 14, y, 1.0, WHITE)
    return im


def pin_icon(plastic, needle):
    """A push pin leaning to the right: a round head, a flange and the needle down to the left."""
    im = Image(SIZE)
    tip = (2.2, 13.8)
    u = (math.sqrt(0.5), -math.sqrt(0.5))  # along the pin, towards the head
    v = (-u[1], u[0])

    def at(t, s=0.0):
        return (tip[0] + u[0] * t + v[0] * s, tip[1] + u[1] * t + v[1] * s)

    def box(t0, t1, half):
        return [at(t0, -half), at(t0, half), at(t1, half), at(t1, -half)]
    edge = shade(plastic, 0.55)
    im.line(*at(0.0), *at(5.5), 1.5, needle)
    im.polygon(box(4.8, 7.0, 3.9), edge)
    im.polygon(box(5.3, 6.5, 3.3), plastic)
    im.polygon(box(6.5, 9.2, 2.3), edge)
    im.polygon(box(6.5, 9.2, 1.5), shade(plastic, 1.2))
    cx, cy = at(10.6)
    im.disc(cx, cy, 3.6, edge)
    im.disc(cx, cy, 2.7, plastic)
    im.disc(cx - 1.0, cy - 1.0, 1.1, shade(plastic, 1.6))
    return im


def buttons_strip():
    cells = [menu_icon(), sync_icon(), simple_icon(),
             pin_icon((140, 140, 145), (95, 95, 100)), pin_icon((225, 35, 35), (90, 95, 110))]
    im = Image(SIZE * len(cells), SIZE)
    for i, cell in enumerate(cells):
        # Every cell becomes its own picture, and each takes its bottom-left pixel as the key.
        if cell.px[-1][0][3] >= 128:
            raise ValueError("cell %d: the bottom-left pixel must stay transparent" % i)
        im.paste(cell, SIZE * i)
    return im


def main():
    os.makedirs(RES, exist_ok=True)
    write_bmp(os.path.join(RES, "buttons.bmp"), buttons_strip(), back=BODY)


if __name__ == "__main__":
    main()
