#!/usr/bin/python3
"""Writes tests/data/fixed_reference.txt: random operands of the fixed-point
limb arithmetic (math/dfixed.h) with their exact results from Python's
integers, for tests/tst_fixedpoint.cpp.

A fixed-point number of L limbs holds an integer part and 9 (L - 1) fraction
digits. Each data line is
    <operation> <limbs> <a> <b> <result>
with the numbers written as decimal fractions of exactly 9 (L - 1) fraction
digits (the second operand an integer for mul_small, div_small, int_minus
and round). The results:
    add, int_minus (b - a), mul_small   exact;
    div_small                           the quotient cut to the limbs;
    one_minus_scaled (b "num:m")        1 - a num / m, the quotient cut to
                                        the limbs;
    mul                                 the product cut to the limbs (the
                                        arithmetic may lie below it by fewer
                                        than L units of the last limb);
    round                               a rounded half up to b significant
                                        digits, as <digits>e<exponent>;
    compare                             -1, 0 or 1 as a is below, equal to
                                        or above b.

Run: /usr/bin/python3 tools/gen_fixed_reference.py
"""

import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "tests", "data", "fixed_reference.txt")


def text(units, limbs):
    """The decimal text of units / 10^(9 (limbs - 1))."""
    f = 9 * (limbs - 1)
    s = str(units).rjust(f + 1, "0")
    return s[:len(s) - f] + "." + s[len(s) - f:]


def operand(rng, limbs, integer_max):
    f = 9 * (limbs - 1)
    kind = rng.random()
    if kind < 0.15:
        # runs of nines and zeros test the carries
        digits = rng.choice("09") * f
        return rng.randint(0, integer_max) * 10 ** f + int(digits)
    if kind < 0.3:
        # a small value: leading zero limbs
        return rng.randint(1, 10 ** rng.randint(1, f))
    return rng.randint(0, integer_max * 10 ** f + 10 ** f - 1)


def short_operand(rng, limbs):
    """A value whose digits end within the integer limb and the first one
    or two fraction limbs: the later limbs are zero."""
    f = 9 * (limbs - 1)
    used = min(rng.randint(0, 2), limbs - 1)
    # An integer part 0..9 followed by `used` fraction limbs.
    value = rng.randint(1, 10 ** (9 * used + 1) - 1)
    return value * 10 ** (f - 9 * used)


def rounded(units, limbs, digits):
    """units / 10^f rounded half up to `digits` significant digits."""
    f = 9 * (limbs - 1)
    s = str(units)
    exponent = len(s) - 1 - f
    kept = s[:digits]
    if len(s) > digits and s[digits] >= "5":
        kept = str(int(kept) + 1)
        if len(kept) > digits:
            exponent += 1
    kept = kept.rstrip("0") or "0"
    return "%se%d" % (kept, exponent)


def main():
    rng = random.Random(20261215)
    lines = []
    for _ in range(400):
        limbs = rng.randint(2, 18)
        f = 9 * (limbs - 1)
        one = 10 ** f
        op = rng.choice(["add", "mul", "mul_small", "div_small", "int_minus", "round"])
        if op == "add":
            a, b = operand(rng, limbs, 9), operand(rng, limbs, 9)
            r = text(a + b, limbs)
            b = text(b, limbs)
        elif op == "mul":
            a, b = operand(rng, limbs, 9), operand(rng, limbs, 9)
            r = text(a * b // one, limbs)
            b = text(b, limbs)
        elif op == "mul_small":
            a = operand(rng, limbs, 9)
            m = rng.choice([1, 2, 3, 7, 10, rng.randint(1, 99), rng.randint(1, 2 ** 20)])
            r = text(a * m, limbs)
            b = str(m)
        elif op == "div_small":
            a = operand(rng, limbs, 9)
            m = rng.choice([1, 2, 3, 7, 1024, rng.randint(1, 3000), rng.randint(1, 2 ** 32 - 1)])
            r = text(a // m, limbs)
            b = str(m)
        elif op == "int_minus":
            n = rng.randint(1, 3)
            a = rng.randint(0, n * one)
            r = text(n * one - a, limbs)
            b = str(n)
        else:
            a = operand(rng, limbs, 9)
            if a == 0:
                a = 1
            d = rng.randint(1, min(120, 9 * limbs))
            r = rounded(a, limbs, d)
            b = str(d)
        lines.append("%s %d %s %s %s" % (op, limbs, text(a, limbs), b, r))
    # Products with short operands (zero limbs at the end, as a halved short
    # argument and its square have them) at every limb count, one or both
    # operands short.
    rng = random.Random(20261216)
    for limbs in range(2, 19):
        for shape in ("short-long", "long-short", "short-short"):
            one = 10 ** (9 * (limbs - 1))
            a, b = (short_operand(rng, limbs) if part == "short" else operand(rng, limbs, 9)
                    for part in shape.split("-"))
            lines.append("mul %d %s %s %s" % (limbs, text(a, limbs), text(b, limbs),
                                             text(a * b // one, limbs)))
    # One alternating Horner step with a short factor: 1 - a num / m for
    # a <= 1 and num <= m, the quotient cut to the limbs (exact), written
    # with b as "num:m".
    rng = random.Random(20261217)
    for i in range(80):
        limbs = rng.randint(2, 18)
        one = 10 ** (9 * (limbs - 1))
        m = rng.choice([1, 6, 600, 1640, rng.randint(1, 10 ** 6), rng.randint(1, 2 ** 32 - 1)])
        num = rng.choice([1, m, rng.randint(1, min(m, 10 ** 9 - 1))])
        num = min(num, 10 ** 9 - 1)
        kind = rng.random()
        if kind < 0.15:
            a = one
        elif kind < 0.3:
            a = int("9" * (9 * (limbs - 1)))
        else:
            a = rng.randint(0, one)
        lines.append("one_minus_scaled %d %s %d:%d %s" % (limbs, text(a, limbs), num, m,
                                                          text(one - a * num // m, limbs)))
    # Comparisons: equal numbers, numbers one unit of the last limb apart,
    # and numbers apart in a random limb, either way round.
    rng = random.Random(20261218)
    for i in range(60):
        limbs = rng.randint(2, 18)
        f = 9 * (limbs - 1)
        a = operand(rng, limbs, 9)
        kind = i % 4
        if kind == 0:
            b = a
        elif kind == 1:
            b = a + 1 if a + 1 < 10 * 10 ** f else a - 1
        elif kind == 2:
            b = a + rng.choice([-1, 1]) * 10 ** rng.randint(0, f) if a > 10 ** f else a + 10 ** f
            b = max(0, min(b, 10 * 10 ** f - 1))
        else:
            b = operand(rng, limbs, 9)
        if rng.random() < 0.5:
            a, b = b, a
        lines.append("compare %d %s %s %d" % (limbs, text(a, limbs), text(b, limbs),
                                             (a > b) - (a < b)))
    with open(OUT, "w") as out:
        out.write("# Fixed-point limb arithmetic with exact results, written by\n"
                  "# tools/gen_fixed_reference.py. Fields: operation, limbs, a, b, result.\n")
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
