#!/usr/bin/env python3
"""Draws the pictures of the options dialog and its set editor and writes them under res/.

optpictures.bmp, the rows of the lists and trees, a strip of six 16 x 16 cells: 0 an alarm set (a
bell), 1 an open folder (an expanded node), 2 a closed folder (a collapsed node), 3 a countdown (an
hourglass), 4 a stopwatch, 5 a chain.
optheadings.bmp, the section headings, a strip of seven 16 x 16 cells: 0 Internet time (a clock
before a globe), 1 the wheel mouse, 2 the Internet connection (a globe), 3 timer sets (a clock),
4 alarms (a bell), 5 sounds (a speaker), 6 the greyed note mark beside the wheel advice.
Drawn here from shapes with the helpers of make_art.py, so the art is our own; run it again after
a change and commit the files it writes. Standard library only.
"""
import math
import os

from make_art import RES, NAVY, WHITE, Image, arc_points, shade, vertical, write_bmp

SIZE = 16

LIST = WHITE               # the lists and trees are white
FACE = (236, 233, 216)     # the dialog's face colour, behind the headings

GOLD = (214, 168, 56)
BROWN = (120, 88, 30)
FOLDER = (240, 200, 90)
BLUE = (1, 72, 178)
SKY = (120, 165, 230)
GREEN = (30, 140, 70)
GREY = (150, 150, 150)


def bell(body=GOLD, edge=BROWN):
    im = Image(SIZE)
    im.disc(8, 2.2, 1.3, edge)
    im.disc(8, 13.4, 1.5, edge)
    im.polygon([(4.6, 11.5), (5.2, 5.5), (6.2, 3.6), (9.8, 3.6), (10.8, 5.5), (11.4, 11.5), (13.5, 12.5),
                (2.5, 12.5)], edge)
    im.polygon([(5.6, 11.2), (6.1, 5.8), (6.8, 4.6), (9.2, 4.6), (9.9, 5.8), (10.4, 11.2)],
               vertical(shade(body, 1.25), body, 4, 11))
    return im


def folder(open_):
    im = Image(SIZE)
    im.rounded_rect(1, 3, 7, 6, 0.8, shade(FOLDER, 0.7))
    im.rounded_rect(1, 4.5, 15, 13.5, 1.0, shade(FOLDER, 0.7))
    im.rounded_rect(2, 5.5, 14, 12.5, 0.6, FOLDER)
    if open_:
        # The front flap tilted open, showing the white of a sheet behind it.
        im.fill(lambda x, y: 3 <= x <= 13 and 5 <= y <= 8, WHITE, box=(3, 5, 13, 8))
        im.polygon([(3.5, 8), (15.5, 8), (13.5, 13.5), (1.5, 13.5)], shade(FOLDER, 0.7))
        im.polygon([(4.2, 8.9), (14.3, 8.9), (12.8, 12.6), (2.7, 12.6)], shade(FOLDER, 1.1))
    return im


def hourglass():
    im = Image(SIZE)
    frame = (110, 70, 40)
    im.fill(lambda x, y: 3 <= x <= 13 and (1.5 <= y <= 3 or 13 <= y <= 14.5), frame, box=(3, 1, 13, 15))
    im.polygon([(4.5, 3), (11.5, 3), (8.7, 8), (11.5, 13), (4.5, 13), (7.3, 8)], (90, 120, 160))
    im.polygon([(5.5, 3.8), (10.5, 3.8), (8.3, 8), (10.5, 12.2), (5.5, 12.2), (7.7, 8)], (225, 238, 255))
    im.polygon([(6.6, 5.5), (9.4, 5.5), (8, 7.6)], GOLD)
    im.polygon([(5.8, 12.2), (10.2, 12.2), (8, 10.2)], GOLD)
    return im


def stopwatch():
    im = Image(SIZE)
    im.fill(lambda x, y: 7 <= x <= 9 and 0.5 <= y <= 3, NAVY, box=(7, 0, 9, 3))
    im.line(11.5, 3.2, 12.8, 4.5, 1.3, NAVY)
    im.disc(8, 9, 6.3, NAVY)
    im.disc(8, 9, 5.0, WHITE)
    im.line(8, 9, 8, 5.2, 1.2, (200, 30, 30))
    im.disc(8, 9, 1.0, NAVY)
    return im


def chain():
    im = Image(SIZE)
    metal, dark = (150, 160, 175), (70, 80, 95)
    for cx, cy in ((5.2, 10.8), (10.8, 5.2)):
        im.stroke(arc_points(cx, cy, 3.4, 0, 360, 28), 2.4, dark)
        im.stroke(arc_points(cx, cy, 3.4, 0, 360, 28), 1.1, metal)
    im.line(6.6, 9.4, 9.4, 6.6, 2.4, dark)
    im.line(6.6, 9.4, 9.4, 6.6, 1.1, shade(metal, 1.2))
    return im


def globe(im, cx, cy, r):
    im.disc(cx, cy, r, (20, 110, 70))
    im.disc(cx, cy, r - 1.0, (120, 190, 240))
    im.polygon([(cx - 3.5, cy - 3.5), (cx, cy - 4), (cx + 1, cy - 1), (cx - 1, cy + 2), (cx - 3.8, cy)], GREEN)
    im.polygon([(cx + 1.5, cy + 1), (cx + 4, cy), (cx + 3.5, cy + 3), (cx + 1.5, cy + 4)], GREEN)


def time_heading():
    im = Image(SIZE)
    globe(im, 9.5, 9.5, 6.2)
    im.disc(5.5, 5.5, 5.0, NAVY)
    im.disc(5.5, 5.5, 3.8, WHITE)
    im.line(5.5, 5.5, 5.5, 2.8, 1.0, NAVY)
    im.line(5.5, 5.5, 7.6, 5.5, 1.0, NAVY)
    return im


def mouse_heading():
    im = Image(SIZE)
    im.rounded_rect(3.5, 1.5, 12.5, 15, 4.2, shade(GREY, 0.6))
    im.rounded_rect(4.5, 2.5, 11.5, 14, 3.4, vertical(WHITE, (215, 218, 225), 2, 14))
    im.line(8, 2.5, 8, 7, 0.8, shade(GREY, 0.6))
    im.line(4.5, 7, 11.5, 7, 0.8, shade(GREY, 0.6))
    im.rounded_rect(7.1, 3.5, 8.9, 6.5, 0.9, BLUE)  # the wheel
    return im


def net_heading():
    im = Image(SIZE)
    globe(im, 8, 8, 7.2)
    return im


def timer_heading():
    im = Image(SIZE)
    im.disc(8, 8, 7.2, NAVY)
    im.disc(8, 8, 5.8, WHITE)
    for k in range(12):
        a = k * math.pi / 6
        im.line(8 + 4.4 * math.sin(a), 8 - 4.4 * math.cos(a), 8 + 5.4 * math.sin(a), 8 - 5.4 * math.cos(a), 0.7,
                SKY)
    im.line(8, 8, 8, 3.6, 1.2, NAVY)
    im.line(8, 8, 11, 9.8, 1.2, NAVY)
    return im


def speaker_heading():
    im = Image(SIZE)
    im.polygon([(2, 6), (5, 6), (9, 2.5), (9, 13.5), (5, 10), (2, 10)], shade(GREY, 0.5))
    im.polygon([(3, 7), (5.4, 7), (8, 4.6), (8, 11.4), (5.4, 9), (3, 9)], vertical(WHITE, GREY, 4, 12))
    im.stroke(arc_points(9, 8, 3.2, 45, 135, 10), 1.1, BLUE)
    im.stroke(arc_points(9, 8, 5.6, 40, 140, 14), 1.1, BLUE)
    return im


def note_heading():
    """A round note mark, drawn in greys: it stands beside advice, not a command."""
    im = Image(SIZE)
    im.disc(8, 8, 6.8, (160, 160, 160))
    im.disc(8, 8, 5.6, (235, 235, 235))
    im.disc(8, 4.9, 1.1, (150, 150, 150))
    im.fill(lambda x, y: 7 <= x <= 9 and 7 <= y <= 12, (150, 150, 150), box=(7, 7, 9, 12))
    return im


def cells_strip(cells, name):
    im = Image(SIZE * len(cells), SIZE)
    for i, cell in enumerate(cells):
        # Every cell becomes its own picture, and each takes its bottom-left pixel as the key.
        if cell.px[-1][0][3] >= 128:
            raise ValueError("%s cell %d: the bottom-left pixel must stay transparent" % (name, i))
        im.paste(cell, SIZE * i)
    return im


def main():
    os.makedirs(RES, exist_ok=True)
    rows = [bell(), folder(True), folder(False), hourglass(), stopwatch(), chain()]
    write_bmp(os.path.join(RES, "optpictures.bmp"), cells_strip(rows, "optpictures"), back=LIST)
    headings = [time_heading(), mouse_heading(), net_heading(), timer_heading(), bell(), speaker_heading(),
                note_heading()]
    write_bmp(os.path.join(RES, "optheadings.bmp"), cells_strip(headings, "optheadings"), back=FACE)


if __name__ == "__main__":
    main()
