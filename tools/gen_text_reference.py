#!/usr/bin/python3
"""Writes tests/data/text_reference.txt: reference texts for number output in
bases 2, 8, 10 and 16 and the exact values those texts stand for.

Every expectation is computed here with exact rational arithmetic
(fractions.Fraction), independently of the C++ code:

- "sci": scientific notation with d digits after the point, rounded half away
  from zero (the default output rounding mode). Non-decimal texts carry an
  exponent that is a power of the base, written in decimal after the "0d"
  prefix ("0xF.F0h0d1" = 0xF.F0 * 16^1).
- "fix": fixed notation with d digits after the point, same rounding. A
  non-decimal value that rounds to zero is expected to fail with code 20.
- "cpl": integers in base complement notation: a negative n is written as the
  complement marker ("sF", "s7", "s1") followed by the digits T for which
  int(marker digit + T) - base^(len(T) + 1) == n, with the shortest such T.

The last column is the exact value of the expected text, truncated to 80
significant digits: what scanning the text back should give within the
precision the scanner keeps (78 significant digits).

Values at the ends of the exponent range ("sci" lines after the random ones)
are too large for exact fractions; their digits come from mpmath at 200
significant digits, far more than the 80 that matter.

Values whose scaled digits lie within 1e-60 of a rounding tie are skipped,
because there the library's truncated 81-digit intermediate may legitimately
fall on the other side; ties are covered by hand-made cases in the tests.

Run: /usr/bin/python3 tools/gen_text_reference.py
"""

import os
import random
from fractions import Fraction

import mpmath

SEED = 20261214
COUNT_PER_KIND = 200

PREFIX = {2: "0b", 8: "0o", 10: "0d", 16: "0x"}
MARKER = {2: "b", 8: "o", 10: "e", 16: "h"}
COMPLEMENT = {2: "s1", 8: "s7", 16: "sF"}
DIGITS = "0123456789ABCDEF"


def to_base(n, b):
    if n == 0:
        return "0"
    out = []
    while n:
        out.append(DIGITS[n % b])
        n //= b
    return "".join(reversed(out))


def round_half_away(fr):
    """fr >= 0: nearest integer, ties away from zero."""
    n = fr.numerator // fr.denominator
    rest = fr - n
    if rest * 2 >= 1:
        n += 1
    return n


def near_tie(fr):
    rest = fr - fr.numerator // fr.denominator
    return abs(rest - Fraction(1, 2)) < Fraction(1, 10**60) * max(fr, 1)


def fraction_of(text):
    """Exact value of a plain decimal text like -123.456e-7."""
    mant, _, exp = text.partition("e")
    sign = -1 if mant.startswith("-") else 1
    mant = mant.lstrip("+-")
    ip, _, fp = mant.partition(".")
    digits = int((ip or "0") + fp)
    value = Fraction(digits, 10 ** len(fp))
    if exp:
        value *= Fraction(10) ** int(exp)
    return sign * value


def dec80(fr):
    """Fraction as a decimal text truncated to 80 significant digits."""
    if fr == 0:
        return "0"
    sign = "-" if fr < 0 else ""
    fr = abs(fr)
    e = 0
    while fr >= 10 ** (e + 1):
        e += 1
    while fr < Fraction(10) ** e:
        e -= 1
    scaled = fr / Fraction(10) ** (e - 79)
    n = scaled.numerator // scaled.denominator
    s = str(n)
    return "%s%s.%se%d" % (sign, s[0], s[1:].rstrip("0") or "0", e)


def random_decimal(rng, max_digits, emin, emax):
    nd = rng.randint(1, max_digits)
    mant = str(rng.randint(10 ** (nd - 1), 10**nd - 1))
    e = rng.randint(emin, emax)
    sign = "-" if rng.random() < 0.4 else ""
    # normalised: d.ddd e E
    text = "%s%s%se%d" % (sign, mant[0], ("." + mant[1:]) if len(mant) > 1 else "", e)
    return text


def floor_log(v, b):
    """Largest E with b^E <= v, for v > 0."""
    E = 0
    bf = Fraction(b)
    while bf**E > v:
        E -= 1
    while bf ** (E + 1) <= v:
        E += 1
    return E


def sci_text(x, b, d):
    v = abs(x)
    E = floor_log(v, b)
    scaled = v / Fraction(b) ** E * Fraction(b) ** d
    if near_tie(scaled):
        return None
    n = round_half_away(scaled)
    if n >= b ** (d + 1):
        E += 1
        n = round_half_away(v / Fraction(b) ** E * Fraction(b) ** d)
    ds = to_base(n, b)
    assert len(ds) == d + 1, (x, b, d, ds)
    sign = "-" if x < 0 else ""
    mant = ds[0] + ("." + ds[1:] if d > 0 else "")
    value = (-1 if x < 0 else 1) * Fraction(n, b**d) * Fraction(b) ** E
    if b == 10:
        return "%s%se%d" % (sign, mant, E), value
    exp = ("-" if E < 0 else "") + "0d" + str(abs(E))
    return "%s%s%s%s%s" % (sign, PREFIX[b], mant, MARKER[b], exp), value


def fix_text(x, b, d):
    v = abs(x)
    scaled = v * Fraction(b) ** d
    if near_tie(scaled):
        return None
    n = round_half_away(scaled)
    if n == 0:
        if b != 10:
            return "code20", Fraction(0)
        return ("0." + "0" * d if d > 0 else "0"), Fraction(0)
    ds = to_base(n, b).rjust(d + 1, "0") if b == 10 else to_base(n, b)
    if len(ds) <= d:
        ip, fp = "", ds.rjust(d, "0")
    else:
        ip, fp = ds[: len(ds) - d], ds[len(ds) - d :]
    if b == 10:
        ip = ip or "0"
    sign = "-" if x < 0 else ""
    body = (ip or "0") + ("." + fp if d > 0 else "")
    value = (-1 if x < 0 else 1) * Fraction(n, b**d)
    if b == 10:
        return sign + body, value
    return sign + PREFIX[b] + body, value


def cpl_text(n, b):
    if n >= 0:
        return PREFIX[b] + to_base(n, b), Fraction(n)
    m = 0
    while b**m < -n:
        m += 1
    full = b ** (m + 1) + n  # leading digit b - 1 followed by m digits
    ds = to_base(full, b)
    assert len(ds) == m + 1 and ds[0] == DIGITS[b - 1], (n, b, ds)
    text = PREFIX[b] + COMPLEMENT[b] + ds[1:]
    assert int(COMPLEMENT[b][1] + ds[1:], b) - b ** (m + 1) == n
    return text, Fraction(n)


EXTREMES = [
    "1e536870911",
    "9.99e536870911",
    "-3.7e400000000",
    "1e-536870912",
    "-1.5e-536870000",
    "7.25e-123456789",
]


def sci_text_mp(xt, b, d):
    mpmath.mp.dps = 200
    x = mpmath.mpf(xt)
    v = abs(x)
    E = int(mpmath.floor(mpmath.log(v, b)))
    while mpmath.mpf(b) ** E > v:
        E -= 1
    while mpmath.mpf(b) ** (E + 1) <= v:
        E += 1
    scaled = v / mpmath.mpf(b) ** E * mpmath.mpf(b) ** d
    n = int(mpmath.floor(scaled))
    rest = scaled - n
    if abs(rest - mpmath.mpf(0.5)) < mpmath.mpf(10) ** -60 * scaled:
        return None
    if rest >= 0.5:
        n += 1
    if n >= b ** (d + 1):
        E += 1
        n //= b
    ds = to_base(n, b)
    sign = "-" if x < 0 else ""
    mant = ds[0] + ("." + ds[1:] if d > 0 else "")
    exp = ("-" if E < 0 else "") + "0d" + str(abs(E))
    value = (-1 if x < 0 else 1) * mpmath.mpf(n) / mpmath.mpf(b) ** d * mpmath.mpf(b) ** E
    vt = mpmath.nstr(value, 80, min_fixed=1, max_fixed=0).replace("e+", "e")
    return "%s%s%s%s%s" % (sign, PREFIX[b], mant, MARKER[b], exp), vt


def random_cases(rng, lines, kind, text_of, bases, max_digits, emin, emax):
    """COUNT_PER_KIND lines of one kind per (base, largest digit count): random
    values of up to max_digits digits and decimal exponents emin..emax, with
    the expected text and its exact value; values near a rounding tie are
    drawn again."""
    for b, dmax in bases:
        made = 0
        while made < COUNT_PER_KIND:
            xt = random_decimal(rng, max_digits, emin, emax)
            d = rng.randint(0, dmax)
            r = text_of(fraction_of(xt), b, d)
            if r is None:
                continue
            lines.append("%s\t%s\t%d\t%d\t%s\t%s" % (kind, xt, b, d, r[0], dec80(r[1])))
            made += 1


def main():
    rng = random.Random(SEED)
    here = os.path.dirname(os.path.abspath(__file__))
    out_path = os.path.join(here, "..", "tests", "data", "text_reference.txt")
    lines = [
        "# kind\tvalue\tbase\tdigits\texpected text\texact value of the text (80 digits)",
        "# generated by tools/gen_text_reference.py; rounding half away from zero",
    ]
    random_cases(rng, lines, "sci", sci_text, ((16, 40), (2, 120), (8, 50), (10, 60)), 30, -80, 80)
    for xt in EXTREMES:
        for b in (16, 2, 8):
            for d in (10, 30):
                r = sci_text_mp(xt, b, d)
                if r is not None:
                    lines.append("sci\t%s\t%d\t%d\t%s\t%s" % (xt, b, d, r[0], r[1]))
    random_cases(rng, lines, "fix", fix_text, ((16, 12), (2, 45), (8, 15), (10, 20)), 25, -8, 18)
    for b in (16, 2, 8):
        for _ in range(COUNT_PER_KIND):
            bits = rng.randint(1, 200)
            n = rng.randint(1, 2**bits)
            if rng.random() < 0.6:
                n = -n
            if rng.random() < 0.1:
                n = -(b ** rng.randint(0, 40))  # powers of the base: the "lonely one"
            text, value = cpl_text(n, b)
            lines.append("cpl\t%d\t%d\t0\t%s\t%s" % (n, b, text, dec80(value)))
    with open(out_path, "w") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote %d cases to %s" % (len(lines) - 2, os.path.normpath(out_path)))


if __name__ == "__main__":
    main()
