#!/usr/bin/env python3
"""Draws the program's logo, resources/quarkulator.png (128 x 128, RGBA),
and the same logo at the smaller sizes of the desktop's icon theme.

A rounded square in a blue gradient holding three elliptic orbits around a
nucleus, the picture of a particle that the name plays on. Pure standard
library: every pixel is sampled 4 x 4 times for smooth edges and the PNG is
written with zlib. The output is checked in; run this again only to change
the logo:  python3 tools/draw_logo.py resources/quarkulator.png
A smaller size is drawn from the same geometry, sampled in proportion, with
the orbits at least about one pixel wide (the icons that the install puts
into the hicolor theme, resources/icons/<size>/):
    python3 tools/draw_logo.py --size 48 resources/icons/48/org.quarkulator.Quarkulator.png
"""
import math
import struct
import sys
import zlib

SIZE = 128
SAMPLES = 4
CORNER = 26.0
TOP = (0x3B, 0x82, 0xF6)      # gradient at the top
BOTTOM = (0x1E, 0x3A, 0x8A)   # gradient at the bottom
ORBIT = (0xFF, 0xFF, 0xFF)
NUCLEUS = (0xFB, 0xBF, 0x24)
ORBIT_A, ORBIT_B, ORBIT_WIDTH = 46.0, 17.0, 3.2
NUCLEUS_RADIUS = 9.0


def inside_rounded_square(x, y):
    """Whether (x, y) lies in the background square with rounded corners."""
    half = SIZE / 2.0 - 2.0
    dx = max(abs(x - SIZE / 2.0) - (half - CORNER), 0.0)
    dy = max(abs(y - SIZE / 2.0) - (half - CORNER), 0.0)
    return dx * dx + dy * dy <= CORNER * CORNER


def on_orbit(x, y, angle, width):
    """Whether (x, y) lies on the ring of the ellipse turned by angle.

    The distance to the ellipse is approximated by the implicit function
    divided by its gradient length (a first-order estimate that is exact
    enough for a ring a few pixels wide)."""
    cx, cy = x - SIZE / 2.0, y - SIZE / 2.0
    c, s = math.cos(angle), math.sin(angle)
    u, v = c * cx + s * cy, -s * cx + c * cy
    f = (u / ORBIT_A) ** 2 + (v / ORBIT_B) ** 2 - 1.0
    gu, gv = 2.0 * u / ORBIT_A ** 2, 2.0 * v / ORBIT_B ** 2
    gradient = math.hypot(gu, gv) or 1e-9
    return abs(f) / gradient <= width / 2.0


def sample(x, y, orbit_width):
    """Colour and coverage (0 or 1) of one sample point (design coordinates)."""
    if not inside_rounded_square(x, y):
        return (0, 0, 0), 0.0
    if math.hypot(x - SIZE / 2.0, y - SIZE / 2.0) <= NUCLEUS_RADIUS:
        return NUCLEUS, 1.0
    for angle in (0.0, math.pi / 3.0, 2.0 * math.pi / 3.0):
        if on_orbit(x, y, angle, orbit_width):
            return ORBIT, 1.0
    t = y / SIZE
    return tuple(round(a + (b - a) * t) for a, b in zip(TOP, BOTTOM)), 1.0


def pixel(px, py, scale, orbit_width):
    """The averaged RGBA of one output pixel (premultiplied average, then
    divided); scale is design units per output pixel."""
    r = g = b = cover = 0.0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            colour, alpha = sample((px + (sx + 0.5) / SAMPLES) * scale, (py + (sy + 0.5) / SAMPLES) * scale,
                                   orbit_width)
            r += colour[0] * alpha
            g += colour[1] * alpha
            b += colour[2] * alpha
            cover += alpha
    if cover == 0:
        return (0, 0, 0, 0)
    n = SAMPLES * SAMPLES
    return (round(r / cover), round(g / cover), round(b / cover), round(255 * cover / n))


def png(width, height, rows):
    """A PNG file of 8-bit RGBA rows."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def draw(size):
    """The logo as a PNG of size x size pixels."""
    scale = SIZE / size
    orbit_width = max(ORBIT_WIDTH, 1.1 * scale)
    rows = [[pixel(x, y, scale, orbit_width) for x in range(size)] for y in range(size)]
    return png(size, size, rows)


def main():
    args = sys.argv[1:]
    size = SIZE
    if len(args) >= 2 and args[0] == "--size":
        size = int(args[1])
        args = args[2:]
        if not 1 <= size <= SIZE:
            sys.exit(f"the size must lie between 1 and {SIZE}")
    target = args[0] if args else "resources/quarkulator.png"
    with open(target, "wb") as f:
        f.write(draw(size))


if __name__ == "__main__":
    main()
