#!/usr/bin/env python3
"""Draws the alarm icon of the timer cells and writes it under res/.

Two 15 x 15 pictures of a bell: the normal one, and the one shown under the pointer, brighter
and ringing. Drawn here from shapes with the helpers of make_art.py, so the art is our own; run
it again after a change and commit the files it writes. Standard library only.
"""
import math
import os

from make_art import RES, Image, arc_points, shade, vertical, write_bmp

SIZE = 15

# The timer cells are filled with this colour: the icon's edges are smoothed onto it.
CELL = (234, 244, 255)

CX = 7.5
TOP, SHOULDER, RIM = 2.5, 4.6, 10.2


def bell_outline(inset=0.0):
    """The bell as a polygon: a rounded crown, sides that widen towards a flared rim."""
    right = []
    steps = 14
    for k in range(steps + 1):
        t = k / steps
        y = TOP + (RIM - TOP) * t
        if y < SHOULDER:
            # The crown: a quarter ellipse from the top to the shoulder.
            u = (y - TOP) / (SHOULDER - TOP)
            half = 3.0 * math.sqrt(max(0.0, 1 - (1 - u) ** 2))
        else:
            u = (y - SHOULDER) / (RIM - SHOULDER)
            half = 3.0 + 0.7 * u + 1.8 * u ** 3
        right.append((CX + max(0.0, half - inset), y + (inset if k == 0 else 0)))
    rim = [(CX + 6.0 - inset, RIM + 0.6), (CX + 6.0 - inset, RIM + 1.6 - inset),
           (CX - 6.0 + inset, RIM + 1.6 - inset), (CX - 6.0 + inset, RIM + 0.6)]
    left = [(2 * CX - x, y) for x, y in reversed(right)]
    return right + rim + left


def bell(body, edge, ringing):
    im = Image(SIZE)
    im.disc(CX, 1.9, 1.25, edge)  # the loop it hangs from
    im.disc(CX, 13.1, 1.45, edge)  # the clapper below the rim
    im.polygon(bell_outline(), edge)
    im.polygon(bell_outline(0.95), vertical(shade(body, 1.25), body, TOP, RIM))
    # A highlight down the left side of the bell.
    im.line(CX - 1.9, 4.8, CX - 2.6, 9.4, 0.9, shade(body, 1.55))
    if ringing:
        # Short strokes either side of the crown: it rings.
        im.stroke(arc_points(CX, 7.0, 6.8, 28, 68, 8), 1.2, edge)
        im.stroke(arc_points(CX, 7.0, 6.8, -68, -28, 8), 1.2, edge)
    return im


def main():
    os.makedirs(RES, exist_ok=True)
    write_bmp(os.path.join(RES, "alarm_n.bmp"), bell((214, 168, 56), (120, 88, 30), False), back=CELL)
    write_bmp(os.path.join(RES, "alarm_a.bmp"), bell((255, 176, 32), (200, 80, 10), True), back=CELL)


if __name__ == "__main__":
    main()
