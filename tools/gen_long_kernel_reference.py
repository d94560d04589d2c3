#!/usr/bin/python3
"""Writes tests/data/long_kernel_reference.txt: products, quotients, divisions
with remainder and square roots of the digit kernel on operands of 60 to 250
digits and on the lengths around the nine-digit groups (8, 9, 10, 17, 18, 19,
80, 81, 82 digits), quotients by divisors whose length is not a whole number
of nine-digit groups (11 to 16, 78, 79, 83 to 86 digits), quotients whose
groups of nine are all 999999999 (every product of the long division near
10^18), with carries through runs of 9s and quotients whose last kept digit
sits right at the cut. A block with a random source of its own adds
quotients b q - 1 and b q + 1 whose every group's estimate in the long
division lies next to an integer, by divisors of two, nine, ten and more
than ten groups.

Every expected value is computed twice: with exact Python integers (a value is
an integer over a power of ten; cutting is floor division of magnitudes,
math.isqrt for roots) and with the decimal module at 1200 digits, cutting
toward zero. The two must agree or the script stops.

Run once from the repository root:  /usr/bin/python3 tools/gen_long_kernel_reference.py
The test reads the data file and needs no Python.

Line format, as in arith_reference.txt (fields separated by one blank):
  K <op> <frac> <a> <b> <expected>
op is mul, div, mod or sqrt (b is "-" for sqrt); expected is the sign, the
integer digits without leading zeros, '.', and exactly the fraction digits
the operation keeps; for mod it is "quotient;remainder".
"""

import decimal
import math
import random
import sys
from decimal import Decimal

from near_integer_digits import near_integer_digits

OUT = "tests/data/long_kernel_reference.txt"
rng = random.Random(20261215)
decimal.setcontext(decimal.Context(prec=1200, rounding=decimal.ROUND_DOWN,
                                   Emax=10**6, Emin=-10**6))

BOUNDARY = (8, 9, 10, 17, 18, 19, 80, 81, 82)
LONG = (60, 63, 99, 125, 144, 162, 163, 200, 243, 250)


# ---- values as integers over powers of ten ------------------------------------

def parse(text):
    """(signed integer, fraction digits) of a fixed-point text."""
    neg = text.startswith("-")
    t = text.lstrip("-")
    ip, _, fp = t.partition(".")
    v = int(ip + fp)
    return (-v if neg else v), len(fp)


def fmt_cut(num, den, frac):
    """num / den cut toward zero to frac fraction digits, in kernel form."""
    q = abs(num) * 10**frac // abs(den)
    neg = (num < 0) != (den < 0) and q != 0
    s = str(q).rjust(frac + 1, "0")
    ip, fp = s[:len(s) - frac], s[len(s) - frac:]
    return ("-" if neg else "") + (ip.lstrip("0") or "0") + "." + fp


def dec_cut(v, frac):
    """The same cut through the decimal module."""
    v = v.quantize(Decimal(1).scaleb(-frac), rounding=decimal.ROUND_DOWN)
    neg = v < 0 and v != 0
    ip, _, fp = format(abs(v), "f").partition(".")
    fp = (fp + "0" * frac)[:frac]
    return ("-" if neg else "") + (ip.lstrip("0") or "0") + "." + fp


def expected(op, frac, a, b):
    """Kernel result by integers, confirmed by the decimal module."""
    A, fa = parse(a)
    if op == "sqrt":
        N = max(fa, frac)
        root = math.isqrt(A * 10**(2 * N - fa))
        got = fmt_cut(root, 10**N, N)
        check = dec_cut(Decimal(a).sqrt(), N)
        b = "-"
    else:
        B, fb = parse(b)
        if op == "mul":
            F = min(fa + fb, max(fa, fb, frac))
            got = fmt_cut(A * B, 10**(fa + fb), F)
            check = dec_cut(Decimal(a) * Decimal(b), F)
        else:
            # a / b = (A 10^fb) / (B 10^fa)
            got = fmt_cut(A * 10**fb, B * 10**fa, frac)
            check = dec_cut(Decimal(a) / Decimal(b), frac)
            if op == "mod":
                q = Decimal(got.rstrip("."))
                F = max(fa, frac + fb)
                rem = Decimal(a) - q * Decimal(b)
                Q, fq = parse(got)
                # Remainder A/10^fa - Q B / 10^(fq + fb) over 10^F, exact.
                R = A * 10**(F - fa) - Q * B * 10**(F - fq - fb)
                got += ";" + fmt_cut(R, 10**F, F)
                check += ";" + dec_cut(rem, F)
    if got != check:
        sys.exit(f"integer and decimal results differ: {op} {frac} {a} {b}: {got} / {check}")
    return b, got


lines = []


def case(op, frac, a, b="-"):
    b, want = expected(op, frac, a, b)
    lines.append(f"K {op} {frac} {a} {b} {want}")


# ---- operands -------------------------------------------------------------------

def digits(n, style="random"):
    """n digits with a non-zero lead: random, or mostly 9 with a few others."""
    if style == "nines":
        s = ["9" if rng.random() < 0.9 else str(rng.randint(0, 9)) for _ in range(n)]
    else:
        s = [str(rng.randint(0, 9)) for _ in range(n)]
    s[0] = str(rng.randint(1, 9)) if style != "nines" else "9"
    return "".join(s)


def place(d, neg=None):
    """The digit string d with its point somewhere inside (or at the end)."""
    i = rng.randint(1, len(d))
    t = d[:i] + ("." + d[i:] if i < len(d) else "")
    if neg is None:
        neg = rng.random() < 0.5
    return ("-" if neg else "") + t


LENGTHS = BOUNDARY + LONG

lines.append("# products: every pair of group-boundary and long lengths, random digits")
for m in LENGTHS:
    for n in rng.sample(LENGTHS, 6):
        case("mul", rng.choice([0, 81, 83, m + n]), place(digits(m)), place(digits(n)))

lines.append("# products of runs of 9s: the carry crosses every nine-digit group")
for m in BOUNDARY + (60, 125, 250):
    for n in (9, 19, 81, 82, 250):
        case("mul", 0, "9" * m, "9" * n)
        case("mul", 83, "9." + "9" * (m - 1), "0." + "9" * n)
        case("mul", 0, place(digits(m, "nines")), place(digits(n, "nines")))

lines.append("# quotients: long dividends by divisors of every boundary and long length")
for n in LENGTHS:
    for _ in range(3):
        a = place(digits(rng.choice([n, 60, 125, 250])))
        case("div", rng.choice([0, 80, 81, 82, 83, 250]), a, place(digits(n)))
    case("div", 83, place(digits(81, "nines")), place(digits(n, "nines")))
    case("mod", rng.choice([0, 9, 83]), place(digits(rng.choice([125, 250]))), place(digits(n)))

lines.append("# the cut of the last quotient digit: exact, one unit below, one unit above")
for n in LENGTHS:
    for frac in (0, 81, 82, 83):
        b = digits(n)
        q = int(digits(rng.choice([60, 83, 120])))
        # b * q / 10^frac is a dividend whose quotient ends exactly at the cut.
        bq = int(b) * q
        s = str(bq).rjust(frac + 1, "0")
        a = s[:len(s) - frac] + ("." + s[len(s) - frac:] if frac else "")
        case("div", frac, a, b)
        below = str(bq * 10 - 1).rjust(frac + 2, "0")
        case("div", frac, below[:len(below) - frac - 1] + "." + below[len(below) - frac - 1:], b)
        above = str(bq * 10 + 1).rjust(frac + 2, "0")
        case("div", frac, above[:len(above) - frac - 1] + "." + above[len(above) - frac - 1:], b)
    case("mod", 0, str(int("9" * n) * int("9" * 70) - 1), "9" * n)

lines.append("# square roots: long operands, perfect squares and one unit below them")
for n in LENGTHS:
    for N in (81, 82, 83, 125, 250):
        case("sqrt", N, place(digits(n), False))
    r = digits((n + 1) // 2)
    sq = str(int(r) ** 2)
    case("sqrt", 0, sq)
    case("sqrt", 83, str(int(sq) - 1))
    case("sqrt", 83, place(digits(n, "nines"), False))

lines.append("# quotients by divisors of more than nine digits whose length is not a whole")
lines.append("# number of nine-digit groups: random, mostly 9, 1 0...0 1, at the cut, with remainder")
for n in (11, 12, 13, 14, 15, 16, 78, 79, 83, 84, 85, 86):
    for frac in (0, 81, 83, 250):
        case("div", frac, place(digits(rng.choice([n, 81, 125, 250]))), place(digits(n)))
    case("div", 83, place(digits(81, "nines")), place(digits(n, "nines")))
    case("div", 83, place(digits(n, "nines")), place("1" + "0" * (n - 2) + "1"))
    case("mod", rng.choice([0, 9, 83]), place(digits(rng.choice([125, 250]))), place(digits(n)))
    b = digits(n)
    bq = int(b) * int(digits(83))
    for v, frac in ((bq, 0), (bq * 10 - 1, 1), (bq * 10 + 1, 1)):
        s = str(v)
        case("div", frac, s[:len(s) - frac] + ("." + s[len(s) - frac:] if frac else ""), b)

lines.append("# quotients of nine-digit groups all 999999999 by divisors of 9 to 10 groups whose")
lines.append("# leading group is small and the others large: every product is near 10^18")
for lead in ("1", "100000000", "123456789"):
    for n in (81, 90):
        b = lead + "9" * (n - len(lead))
        for m in (81, 90, 162, 250 - n):
            case("div", 0, str(int(b) * 10**m - 1), b)
            case("mod", 0, str(int(b) * 10**m - 1), b)

# ---- quotients whose limb estimates lie next to integers ---------------------------
# A block with a random source of its own, so that the rows above stay as they are.
near_rng = random.Random(20261216)


def near_digits(n, style):
    """n digits: random, mostly 9, or 1 0...0 1."""
    return near_integer_digits(near_rng, n, style)


def near_groups(count):
    """An integer of count nine-digit groups, each 0, 1, 999999999 or random."""
    groups = [near_rng.choice([0, 1, 999999999, near_rng.randrange(10**9)]) for _ in range(count)]
    groups[0] = near_rng.randrange(1, 10**9)
    return int("".join(f"{g:09d}" for g in groups))


lines.append("# quotients b q - 1 and b q + 1 where q's groups of nine are 0, 1, 999999999 or")
lines.append("# random: each quotient group's estimate lies just next to an integer, so groups")
lines.append("# of the long division leave [0, 10^9) and come back; divisors of two groups (no")
lines.append("# third group in the estimate), of nine and ten, and of more than ten (the")
lines.append("# remainder carried every six steps)")
for n in (10, 17, 18, 27, 81, 90, 99, 120, 200):
    for style in ("random", "nines", "one-zeros-one"):
        b = near_digits(n, style)
        q = near_groups(near_rng.choice([3, 10, 18]))
        for delta in (-1, 1):
            case("div", 0, str(int(b) * q + delta), b)
        s = str(int(b) * q - 1)
        case("div", 83, s[:n] + "." + s[n:], b[:1] + "." + b[1:])

with open(OUT, "w") as f:
    f.write("# Generated by tools/gen_long_kernel_reference.py; do not edit by hand.\n")
    for ln in lines:
        f.write(ln + "\n")
print(f"wrote {sum(1 for ln in lines if ln.startswith('K'))} cases to {OUT}")
