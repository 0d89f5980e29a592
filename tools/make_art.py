#!/usr/bin/env python3
"""Draws the programs' pictures (icons, cursors, header bitmaps) and writes them under res/.

Everything is drawn here from shapes, so the art is our own; run it again after a change
and commit the files it writes. Standard library only.
"""
import math
import os
import struct

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res")


class Image:
    """An RGBA canvas with anti-aliased shapes (supersampled). A colour is an (r, g, b) triple or a
    function of the point that gives one, for gradients."""

    def __init__(self, width, height=None):
        self.width = width
        self.height = width if height is None else height
        self.px = [[(0, 0, 0, 0)] * self.width for _ in range(self.height)]

    def blend(self, x, y, rgb, cover):
        if not (0 <= x < self.width and 0 <= y < self.height) or cover <= 0:
            return
        r, g, b, a = self.px[y][x]
        na = cover + a / 255 * (1 - cover)
        if na <= 0:
            return
        mix = lambda s, d: round((s * cover + d * (a / 255) * (1 - cover)) / na)
        self.px[y][x] = (mix(rgb[0], r), mix(rgb[1], g), mix(rgb[2], b), round(na * 255))

    def fill(self, inside, rgb, ss=4, box=None):
        """Covers every pixel by the share of its subsamples that are inside; box (x0, y0, x1, y1)
        bounds the shape so that small shapes on a big canvas stay cheap."""
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        for y in range(max(0, math.floor(y0)), min(self.height, math.ceil(y1) + 1)):
            for x in range(max(0, math.floor(x0)), min(self.width, math.ceil(x1) + 1)):
                hits = sum(inside(x + (i + 0.5) / ss, y + (j + 0.5) / ss) for i in range(ss) for j in range(ss))
                if hits:
                    self.blend(x, y, rgb(x + 0.5, y + 0.5) if callable(rgb) else rgb, hits / (ss * ss))

    def disc(self, cx, cy, r, rgb):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, rgb, box=(cx - r, cy - r, cx + r, cy + r))

    def ring(self, cx, cy, r0, r1, rgb):
        self.fill(lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1, rgb,
                  box=(cx - r1, cy - r1, cx + r1, cy + r1))

    def rounded_rect(self, x0, y0, x1, y1, r, rgb):
        def inside(x, y):
            nx, ny = min(max(x, x0 + r), x1 - r), min(max(y, y0 + r), y1 - r)
            return (x - nx) ** 2 + (y - ny) ** 2 <= r * r
        self.fill(inside, rgb, box=(x0, y0, x1, y1))

    def polygon(self, pts, rgb):
        def inside(x, y):
            c = False
            for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]):
                if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                    c = not c
            return c
        self.fill(inside, rgb, box=bounds(pts))

    def line(self, x1, y1, x2, y2, w, rgb):
        dx, dy = x2 - x1, y2 - y1
        n = math.hypot(dx, dy)
        ox, oy = -dy / n * w / 2, dx / n * w / 2
        self.polygon([(x1 + ox, y1 + oy), (x2 + ox, y2 + oy), (x2 - ox, y2 - oy), (x1 - ox, y1 - oy)], rgb)

    def stroke(self, pts, w, rgb):
        """A polyline with round ends and joins, filled as one shape so joins do not darken. w is a width or a
        function of the share of the way along the line (0 to 1), for strokes that taper."""
        width = w if callable(w) else (lambda t: w)
        segs = list(zip(pts, pts[1:]))
        def inside(x, y):
            for i, (a, b) in enumerate(segs):
                d2, t = segment_dist2(x, y, a, b)
                if d2 * 4 <= width((i + t) / len(segs)) ** 2:
                    return True
            return False
        x0, y0, x1, y1 = bounds(pts)
        m = max(width(k / 16) for k in range(17))
        self.fill(inside, rgb, box=(x0 - m, y0 - m, x1 + m, y1 + m))

    def crescent(self, cx, cy, r, cx2, cy2, r2, rgb):
        """A disc with a second disc cut out of it."""
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r and (x - cx2) ** 2 + (y - cy2) ** 2 > r2 * r2,
                  rgb, box=(cx - r, cy - r, cx + r, cy + r))

    def paste(self, other, left, top=0):
        for y, row in enumerate(other.px):
            self.px[top + y][left:left + other.width] = row


def bounds(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def segment_dist2(x, y, a, b):
    """Squared distance from (x, y) to the segment a-b, and where along it the nearest point lies (0 to 1)."""
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    n = dx * dx + dy * dy
    t = 0 if n == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / n))
    return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2, t


NAVY = (20, 40, 110)
WHITE = (255, 255, 255)
GOLD = (255, 210, 60)


def clock_face(im, s, hands):
    """The program's clock: a navy disc, a pale ring and twelve ticks; hands are (x, y) tips at scale 1."""
    im.disc(16 * s, 16 * s, 15.5 * s, NAVY)
    im.ring(16 * s, 16 * s, 12.5 * s, 14.5 * s, (235, 240, 255))
    for k in range(12):
        a = k * math.pi / 6
        r0 = 9.5 if k % 3 else 8.5
        im.line(16 * s + r0 * s * math.sin(a), 16 * s - r0 * s * math.cos(a),
                16 * s + 11.5 * s * math.sin(a), 16 * s - 11.5 * s * math.cos(a), max(1.0, 1.2 * s), (200, 210, 240))
    for x, y in hands:
        im.line(16 * s, 16 * s, x * s, y * s, 2.2 * s, WHITE)


def clock_icon(size):
    s = size / 32
    im = Image(size)
    clock_face(im, s, [(16, 8), (21.5, 19)])
    im.crescent(23 * s, 9 * s, 5.5 * s, 25.5 * s, 7.5 * s, 4.5 * s, GOLD)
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


# Header pictures. They go into 24-bit bitmaps whose bottom-left colour is the transparent key.

KEY = (255, 0, 255)
CELL = 32


def shade(rgb, f):
    """rgb darkened (f < 1) or lightened towards white (f > 1)."""
    if f <= 1:
        return tuple(round(c * f) for c in rgb)
    return tuple(round(c + (255 - c) * (f - 1)) for c in rgb)


def vertical(top, bottom, y0, y1):
    """A gradient from top at y0 to bottom at y1."""
    def colour(x, y):
        t = min(1.0, max(0.0, (y - y0) / (y1 - y0)))
        return tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
    return colour


def arc_points(cx, cy, r, a0, a1, n=24):
    """Points on a circle; angles in degrees, clockwise from twelve o'clock as on a clock face."""
    return [(cx + r * math.sin(math.radians(a)), cy - r * math.cos(math.radians(a)))
            for a in (a0 + (a1 - a0) * k / n for k in range(n + 1))]


def bezier(p0, p1, p2, n=32):
    """Points on a quadratic Bezier curve."""
    return [tuple((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(p0, p1, p2))
            for t in (k / n for k in range(n + 1))]


def teardrop(cx, tip, bottom, half_width, lean=0.0, n=64):
    """A drop with its point up at y = tip, widest two thirds of the way down; lean bends the point sideways."""
    pts = []
    for k in range(n):
        t = 2 * math.pi * k / n
        x = math.sin(t) * math.sin(t / 2) / 0.7698  # 0.7698: the curve's widest half-width
        y = tip + (1 - math.cos(t)) / 2 * (bottom - tip)
        pts.append((cx + half_width * x + lean * ((bottom - y) / (bottom - tip)) ** 2, y))
    return pts


def star_points(cx, cy, radii, turn=0.0):
    """A star whose vertices go round at even angles with the given radii in turn."""
    n = len(radii)
    return [(cx + radii[k] * math.sin(turn + 2 * math.pi * k / n), cy - radii[k] * math.cos(turn + 2 * math.pi * k / n))
            for k in range(n)]


def badge(colour):
    """A new cell with the rounded badge that every weekday icon sits on, lighter at the top."""
    im = Image(CELL)
    im.rounded_rect(1, 1, 31, 31, 7, shade(colour, 0.55))
    im.rounded_rect(2, 2, 30, 30, 6, vertical(shade(colour, 1.25), shade(colour, 0.8), 2, 30))
    return im


def fire_icon():
    im = badge((190, 45, 25))
    im.polygon(teardrop(16, 4, 28, 9, lean=2.5), vertical((255, 90, 30), (255, 150, 40), 4, 28))
    im.polygon(teardrop(16.5, 13, 27.5, 5, lean=-1.5), vertical((255, 215, 70), (255, 245, 190), 13, 27.5))
    return im


def earth_icon():
    im = badge((150, 100, 45))
    ochre, dark = (230, 175, 80), (165, 110, 45)
    im.polygon([(4, 26), (11, 13), (14.5, 17.5), (20, 7), (28, 26)], ochre)
    # Shadowed east faces.
    im.polygon([(20, 7), (28, 26), (21.5, 26), (19, 14)], dark)
    im.polygon([(11, 13), (14.5, 17.5), (13.5, 20), (12, 26), (10.5, 26)], dark)
    return im


def water_icon():
    im = badge((40, 95, 200))
    im.polygon(teardrop(16, 4, 28, 9), vertical((170, 220, 255), (70, 150, 245), 4, 28))
    im.stroke(arc_points(16, 21, 4.5, 215, 275, 8), 1.8, WHITE)
    return im


def wind_icon():
    im = badge((40, 150, 70))
    light = (200, 255, 180)
    # Three gusts, each ending in a curl.
    for y, x0, x1, r, up in ((10, 5, 19, 3.5, True), (17, 4, 23, 4, True), (23, 7, 18, 3, False)):
        if up:
            curl = arc_points(x1, y - r, r, 180, -60, 16)
        else:
            curl = arc_points(x1, y + r, r, 0, 240, 16)
        im.stroke([(x0, y)] + curl, 2.0, light)
    return im


def ice_icon():
    im = badge((40, 140, 185))
    pale = (215, 248, 255)
    for k in range(6):
        a = math.radians(60 * k)
        tip = (16 + 11 * math.sin(a), 16 - 11 * math.cos(a))
        im.stroke([(16, 16), tip], 1.8, pale)
        fork = (16 + 6.5 * math.sin(a), 16 - 6.5 * math.cos(a))
        for side in (-1, 1):
            b = a + side * math.radians(45)
            im.stroke([fork, (fork[0] + 3.5 * math.sin(b), fork[1] - 3.5 * math.cos(b))], 1.5, pale)
    im.polygon(star_points(16, 16, [3] * 6), WHITE)
    return im


def lightning_icon():
    im = badge((105, 50, 165))
    bolt = [(17, 3), (9, 17), (15, 17), (12, 29), (24, 13), (18, 13), (23, 3)]
    im.polygon(bolt, vertical((240, 215, 255), (190, 120, 255), 3, 29))
    return im


def light_icon():
    im = badge((225, 165, 35))
    im.polygon(star_points(16, 16, [13, 3.2, 8, 3.2] * 4), (255, 244, 190))
    im.disc(16, 16, 4.5, WHITE)
    return im


def dark_icon():
    im = badge((80, 60, 115))
    im.disc(16, 16, 11, (165, 110, 220))
    im.disc(16, 16, 9.5, (15, 5, 25))
    im.crescent(16, 16, 9.5, 18, 18, 8.5, (125, 75, 175))
    return im


WEEKDAY_ICONS = [fire_icon, earth_icon, water_icon, wind_icon, ice_icon, lightning_icon, light_icon, dark_icon]


def weekday_strip():
    """The eight element icons in weekday order 0-7."""
    return strip([draw() for draw in WEEKDAY_ICONS])


# Phase angle of each moon picture in phase order 0-11 (0 new, 90 first quarter, 180 full, 270 last quarter).
# Every phase lasts seven days, so the angles go round in even steps of about 30 degrees, pushed a little away
# from new and full so that the thin crescents and the dark slivers still show at 32 pixels.
MOON_ANGLES = [294, 320, 0, 40, 66, 90, 116, 144, 180, 216, 244, 270]


def moon_icon(angle):
    """The moon at a phase angle; lit on the right while waxing (below 180) and on the left while waning."""
    im = Image(CELL)
    r, c = 13, 16
    im.disc(c, c, r + 1, (40, 48, 70))
    im.disc(c, c, r, (62, 72, 98))
    im.ring(c, c, r - 1.3, r, (100, 112, 145))
    k = math.cos(math.radians(angle))
    side = 1 if angle % 360 < 180 else -1

    def lit(x, y):
        dx, dy = x - c, y - c
        h2 = r * r - dy * dy
        return h2 >= 0 and dx * dx <= h2 and side * dx > k * math.sqrt(h2)
    im.fill(lit, (255, 242, 175), box=(c - r, c - r, c + r, c + r))
    return im


def moon_strip():
    return strip([moon_icon(a) for a in MOON_ANGLES])


def header_clock():
    im = Image(CELL)
    clock_face(im, 1, [(16, 7.5), (11, 12)])
    im.disc(16, 16, 1.8, WHITE)
    return im


def logo_art(width, height):
    """A crescent holding a star, with three sweeping arcs to the right; no lettering. Drawn for a
    height of 32 and scaled to height; the arcs and the small stars reach to the right edge."""
    im = Image(width, height)
    s = height / CELL
    right = width / s  # the right edge in the 32-pixel drawing
    at = lambda x, y: (x * s, y * s)
    blue, light, pale = (1, 72, 178), (70, 125, 215), (130, 170, 235)
    taper = lambda w: (lambda t: w * s * (0.4 + 0.6 * math.sin(math.pi * t)))
    # The arcs start together under the crescent and fan out to the right.
    for end, w, colour in (((right - 4, 5), 3.4, blue), ((right - 9, 13), 2.8, light), ((right - 16, 21), 2.2, pale)):
        im.stroke(bezier(at(20, 27), at(60 + (right - 96) / 2, 30), at(*end)), taper(w), colour)
    im.crescent(16 * s, 16 * s, 13.5 * s, 22 * s, 13 * s, 11 * s, vertical((40, 110, 215), NAVY, 2 * s, 30 * s))
    im.polygon(star_points(21 * s, 14 * s, [6.5 * s, 2.6 * s] * 5), vertical((120, 170, 240), blue, 7 * s, 20 * s))
    for x, y, size in ((right - 20, 6, 3.4), (right - 4, 17, 2.6), (right - 31, 12, 2.2)):
        im.polygon(star_points(x * s, y * s, [size * s, size * s * 0.3] * 4), blue)
    return im


def logo():
    """The clock header's logo, 96 x 32."""
    return logo_art(96, CELL)


def title():
    """The About window's title picture, in its designed 180 x 24 image."""
    return logo_art(180, 24)


BUTTON = 15


def header_button(glyph, hover):
    """A small rounded key on the clock header; hovered, it fills with the window blue."""
    im = Image(BUTTON)
    edge, face, mark = ((1, 72, 178), (1, 72, 178), WHITE) if hover else ((120, 140, 180), (234, 244, 255), NAVY)
    im.rounded_rect(0.5, 0.5, 14.5, 14.5, 3, edge)
    im.rounded_rect(1.5, 1.5, 13.5, 13.5, 2.2, face)
    glyph(im, mark)
    return im


def menu_glyph(im, rgb):
    for y in (4.5, 7.5):
        im.line(4, y, 11, y, 1.4, rgb)
    im.polygon([(4.5, 9.5), (10.5, 9.5), (7.5, 12)], rgb)


def return_glyph(im, rgb):
    """Two windows: back to the full window."""
    im.fill(lambda x, y: 5.5 <= x <= 11.5 and 3.5 <= y <= 9 and not (6.7 < x < 10.3 and 5.2 < y < 7.8), rgb,
            box=(5, 3, 12, 9))
    im.fill(lambda x, y: 3.5 <= x <= 9.5 and 6.5 <= y <= 11.5 and not (4.7 < x < 8.3 and 8.2 < y < 10.3), rgb,
            box=(3, 6, 10, 12))


def exit_glyph(im, rgb):
    im.line(4.5, 4.5, 10.5, 10.5, 1.6, rgb)
    im.line(10.5, 4.5, 4.5, 10.5, 1.6, rgb)


def strip(cells):
    im = Image(CELL * len(cells), CELL)
    for i, cell in enumerate(cells):
        im.paste(cell, CELL * i)
    return im


def write_bmp(path, im, back=WHITE):
    """24-bit bottom-up BI_RGB bitmap. Pixels less than half covered become the key colour; the rest are laid
    on a light background, so no key colour bleeds into the edges. The bottom-left pixel must be the key."""
    if im.px[-1][0][3] >= 128:
        raise ValueError(path + ": the bottom-left pixel must stay transparent")
    stride = (im.width * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(im.px):
        line = bytearray()
        for r, g, b, a in row:
            if a < 128:
                rgb = KEY
            else:
                rgb = tuple(round((c * a + k * (255 - a)) / 255) for c, k in zip((r, g, b), back))
                if rgb == KEY:
                    rgb = (254, 0, 254)
            line += bytes(reversed(rgb))
        pixels += line + bytes(stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, im.width, im.height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(head + info + bytes(pixels))


def dib(im):
    """32-bit BGRA DIB with an AND mask, as stored inside .ico and .cur files."""
    w, h = im.width, im.height
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for y in reversed(range(h)):
        for r, g, b, a in im.px[y]:
            pixels += bytes((b, g, r, a))
    stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in reversed(range(h)):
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
        out += struct.pack("<BBBBHHII", im.width % 256, im.height % 256, 0, 0, planes, bits, len(blob), offset)
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(out + b"".join(blobs))


def main():
    os.makedirs(RES, exist_ok=True)
    write_icon(os.path.join(RES, "lumenhour.ico"), [clock_icon(32), clock_icon(16), clock_icon(48)])
    write_icon(os.path.join(RES, "lumennet.ico"), [net_icon(32), net_icon(16), net_icon(48)])
    write_icon(os.path.join(RES, "cs_point.cur"), [hand_cursor()], kind=2, hotspot=(5, 0))
    write_bmp(os.path.join(RES, "weekdays.bmp"), weekday_strip())
    write_bmp(os.path.join(RES, "moonphases.bmp"), moon_strip())
    write_bmp(os.path.join(RES, "clock.bmp"), header_clock())
    write_bmp(os.path.join(RES, "logo.bmp"), logo())
    write_bmp(os.path.join(RES, "title.bmp"), title())
    for name, glyph in (("menu", menu_glyph), ("return", return_glyph), ("exit", exit_glyph)):
        for state, hover in (("n", False), ("a", True)):
            write_bmp(os.path.join(RES, "btn_%s_%s.bmp" % (name, state)), header_button(glyph, hover))


if __name__ == "__main__":
    main()
