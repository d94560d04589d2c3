#!/usr/bin/python3
"""Writes tests/data/colorutils_reference.txt: reference values for the colour
arithmetic of the theme code, computed at 40 significant digits with mpmath.

- OKLab / OKLCH from the matrices Björn Ottosson published with OKLab
  ("A perceptual color space for image processing", 2020): linear sRGB to
  LMS, cube root, LMS to Lab, and the inverse pair for the way back.
- sRGB decoding and encoding per IEC 61966-2-1 (threshold 0.04045 /
  0.0031308, exponent 2.4).
- WCAG 2 relative luminance 0.2126 R + 0.7152 G + 0.0722 B and contrast ratio
  (L1 + 0.05) / (L2 + 0.05).
- The largest in-gamut chroma of an OKLCH colour, found by 200 bisection
  steps on exact-ish arithmetic (gamut: every linear channel within 0..1).

Line formats (space separated, colours as "#rrggbb"):
  oklch <colour> <L> <C> <h>
  luminance <colour> <Y>
  contrast <colour> <colour> <ratio>
  linear <L> <C> <h> <r> <g> <b>
  maxchroma <L> <C> <h> <largest chroma in gamut, or C when C is in gamut>
  encode <L> <C> <h> <colour>         (an in-gamut colour rounded to 8 bits)

Run once from the repository root:
    /usr/bin/python3 tools/gen_colorutils_reference.py
"""

import pathlib

import mpmath as mp

mp.mp.dps = 40

M1 = [["0.4122214708", "0.5363325363", "0.0514459929"],
      ["0.2119034982", "0.6806995451", "0.1073969566"],
      ["0.0883024619", "0.2817188376", "0.6299787005"]]
M2 = [["0.2104542553", "0.7936177850", "-0.0040720468"],
      ["1.9779984951", "-2.4285922050", "0.4505937099"],
      ["0.0259040371", "0.7827717662", "-0.8086757660"]]
M2_INV = [["1", "0.3963377774", "0.2158037573"],
          ["1", "-0.1055613458", "-0.0638541728"],
          ["1", "-0.0894841775", "-1.2914855480"]]
M1_INV = [["4.0767416621", "-3.3077115913", "0.2309699292"],
          ["-1.2684380046", "2.6097574011", "-0.3413193965"],
          ["-0.0041960863", "-0.7034186147", "1.7076147010"]]


def apply(matrix, vector):
    return [sum(mp.mpf(matrix[i][j]) * vector[j] for j in range(3)) for i in range(3)]


def decode(c):
    c = mp.mpf(c)
    return c / mp.mpf("12.92") if c <= mp.mpf("0.04045") else ((c + mp.mpf("0.055")) / mp.mpf("1.055")) ** mp.mpf("2.4")


def encode(c):
    c = min(max(mp.mpf(c), 0), 1)
    return mp.mpf("12.92") * c if c <= mp.mpf("0.0031308") else mp.mpf("1.055") * c ** (1 / mp.mpf("2.4")) - mp.mpf("0.055")


def channels(colour):
    return [mp.mpf(int(colour[i:i + 2], 16)) / 255 for i in (1, 3, 5)]


def oklch(colour):
    lms = apply(M1, [decode(c) for c in channels(colour)])
    lab = apply(M2, [mp.cbrt(v) for v in lms])
    chroma = mp.hypot(lab[1], lab[2])
    hue = mp.mpf(0) if chroma < mp.mpf("1e-12") else mp.degrees(mp.atan2(lab[2], lab[1])) % 360
    return lab[0], chroma, hue


def linear(lightness, chroma, hue):
    h = mp.radians(hue)
    lms_ = apply(M2_INV, [mp.mpf(lightness), chroma * mp.cos(h), chroma * mp.sin(h)])
    return apply(M1_INV, [v ** 3 for v in lms_])


def luminance(colour):
    r, g, b = (decode(c) for c in channels(colour))
    return mp.mpf("0.2126") * r + mp.mpf("0.7152") * g + mp.mpf("0.0722") * b


def contrast(first, second):
    a, b = luminance(first), luminance(second)
    return (max(a, b) + mp.mpf("0.05")) / (min(a, b) + mp.mpf("0.05"))


def in_gamut(rgb):
    return all(0 <= c <= 1 for c in rgb)


def max_chroma(lightness, chroma, hue):
    if in_gamut(linear(lightness, mp.mpf(chroma), hue)):
        return mp.mpf(chroma)
    lo, hi = mp.mpf(0), mp.mpf(chroma)
    for _ in range(200):
        mid = (lo + hi) / 2
        if in_gamut(linear(lightness, mid, hue)):
            lo = mid
        else:
            hi = mid
    return lo


def to_hex(lightness, chroma, hue):
    rgb = linear(lightness, mp.mpf(chroma), hue)
    assert in_gamut(rgb)
    return "#" + "".join("%02x" % int(mp.nint(encode(c) * 255)) for c in rgb)


def fmt(x):
    return mp.nstr(x, 17, min_fixed=-30, max_fixed=30)


COLOURS = ["#000000", "#ffffff", "#282c34", "#000080", "#e5c07b", "#300a24", "#ff0000",
           "#00ff00", "#0000ff", "#808080", "#777777", "#fdf6e3", "#002b36", "#1e1e2e",
           "#eff1f5", "#f8f8f2", "#ffff00", "#123456"]
PAIRS = [("#ffffff", "#000000"), ("#e5c07b", "#282c34"), ("#000080", "#ffffff"),
         ("#777777", "#ffffff"), ("#98c379", "#282c34"), ("#5c6370", "#282c34"),
         ("#894b7a", "#300a24"), ("#ff0000", "#00ff00"), ("#808080", "#808080")]
OKLCH = [("0.7", "0.4", "30"), ("0.5", "0.1", "264"), ("0.2925", "0.0157", "264.3"),
         ("0.9", "0.05", "120"), ("0.6", "0.2", "150"), ("0.3", "0.3", "300"),
         ("0.74", "0.18", "250"), ("0.86", "0.1", "20"), ("1", "0", "0"), ("0", "0", "0")]
IN_GAMUT = [("0.5", "0.1", "264"), ("0.9", "0.05", "120"), ("0.2925", "0.0157", "264.3"),
            ("0.74", "0.1", "250"), ("0.36", "0.09", "40")]


def main():
    lines = []
    for colour in COLOURS:
        lines.append("oklch %s %s" % (colour, " ".join(fmt(v) for v in oklch(colour))))
    for colour in COLOURS:
        lines.append("luminance %s %s" % (colour, fmt(luminance(colour))))
    for first, second in PAIRS:
        lines.append("contrast %s %s %s" % (first, second, fmt(contrast(first, second))))
    for lightness, chroma, hue in OKLCH:
        rgb = linear(mp.mpf(lightness), mp.mpf(chroma), mp.mpf(hue))
        lines.append("linear %s %s %s %s" % (lightness, chroma, hue, " ".join(fmt(c) for c in rgb)))
    for lightness, chroma, hue in OKLCH:
        best = max_chroma(mp.mpf(lightness), chroma, mp.mpf(hue))
        lines.append("maxchroma %s %s %s %s" % (lightness, chroma, hue, fmt(best)))
    for lightness, chroma, hue in IN_GAMUT:
        lines.append("encode %s %s %s %s" % (lightness, chroma, hue,
                                             to_hex(mp.mpf(lightness), mp.mpf(chroma), mp.mpf(hue))))
    out = pathlib.Path(__file__).resolve().parent.parent / "tests" / "data" / "colorutils_reference.txt"
    out.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
