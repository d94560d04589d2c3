#!/usr/bin/python3
"""Writes tests/data/keypad_tint_reference.txt: reference colours for the
keypad's button tints and gradient shades, computed at 40 significant digits
with mpmath on the OKLab / OKLCH and sRGB formulas of
tools/gen_colorutils_reference.py (Ottosson's published matrices, IEC 61966-2-1
transfer, gamut fitting by bisection on chroma).

- shift: the colour's OKLCH lightness moved by delta, clamped to 0..1, chroma
  fitted into the gamut.
- tint: the colour moved percent (clamped to 0..100) of the way toward a
  target in OKLCH: lightness and chroma linearly, the hue taken from the
  target. The target is the accent whose lightness is moved by the colour's
  lightness offset from the reference (clamped to 0..1, chroma fitted into
  the gamut); at 100 % the target itself, at 0 % or below the colour.

Line formats (space separated, colours as "#rrggbb"):
  shift <colour> <delta> <result>
  tint <accent> <colour> <reference> <percent> <result>

Run once from the repository root:
    /usr/bin/python3 tools/gen_keypad_tint_reference.py
"""

import pathlib
import sys

import mpmath as mp

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import gen_colorutils_reference as ref  # noqa: E402

mp.mp.dps = 40


def fitted_hex(lightness, chroma, hue):
    lightness = min(max(lightness, mp.mpf(0)), mp.mpf(1))
    return ref.to_hex(lightness, ref.max_chroma(lightness, chroma, hue), hue)


def shift(colour, delta):
    lightness, chroma, hue = ref.oklch(colour)
    return fitted_hex(lightness + mp.mpf(delta), chroma, hue)


def tint(accent, colour, reference, percent):
    t = mp.mpf(min(max(percent, 0), 100)) / 100
    if t == 0:
        return colour
    la, ca, ha = ref.oklch(accent)
    lc, cc, hc = ref.oklch(colour)
    lr, _, _ = ref.oklch(reference)
    target = (la, ca, ha)
    if abs(lc - lr) >= mp.mpf("1e-9"):
        lt = min(max(la + (lc - lr), mp.mpf(0)), mp.mpf(1))
        target = (lt, ref.max_chroma(lt, ca, ha), ha)
    if t >= 1:
        return fitted_hex(*target)
    lt, ct, ht = target
    return fitted_hex(lc + (lt - lc) * t, cc + (ct - cc) * t, ht)


SHIFTS = [("#31363b", "0.035"), ("#31363b", "-0.035"), ("#eff0f1", "0.035"), ("#eff0f1", "-0.035"),
          ("#3daee9", "0.035"), ("#ffffff", "0.035"), ("#000000", "-0.035")]
# (accent, colour, reference, percent): a dark theme's normal, hover and
# pressed shades at each class's percent, a light theme, and the clamps.
TINTS = [("#3daee9", "#31363b", "#31363b", 25), ("#3daee9", "#31363b", "#31363b", 50),
         ("#3daee9", "#31363b", "#31363b", 90), ("#3daee9", "#454c53", "#31363b", 50),
         ("#3daee9", "#25292d", "#31363b", 90), ("#d35400", "#eff0f1", "#eff0f1", 50),
         ("#d35400", "#dadcde", "#eff0f1", 25), ("#8e44ad", "#fdf6e3", "#fdf6e3", 90),
         ("#3daee9", "#31363b", "#31363b", 100), ("#3daee9", "#31363b", "#31363b", 150),
         ("#3daee9", "#454c53", "#31363b", 150), ("#3daee9", "#31363b", "#31363b", -10)]


def main():
    lines = ["shift %s %s %s" % (colour, delta, shift(colour, delta)) for colour, delta in SHIFTS]
    lines += ["tint %s %s %s %d %s" % (a, c, r, p, tint(a, c, r, p)) for a, c, r, p in TINTS]
    out = pathlib.Path(__file__).resolve().parent.parent / "tests" / "data" / "keypad_tint_reference.txt"
    out.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
