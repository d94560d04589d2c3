#!/usr/bin/python3
"""Writes math/dfelem_ln1p_table.cpp, the factor table of the ln(1 + x) reduction.

The logarithm brings its argument into -0.4 <= x < 1 and then multiplies 1 + x
by a factor f = 2^a * 3^b * 5^c * 7^d / 10^e chosen from the hundredth of x
(k = trunc(100 x)), so that (1 + x) * f lies within about one percent of 1 and
the remaining artanh series converges fast. ln f is then put together from the
stored ln 2, ln 3, ln 7 and ln 10 with the same exponents.

Rules every row follows:
- a, b, c, d are each between 0 and 23 and D = 2^a 3^b 5^c 7^d fits 32 bits;
- e = (number of decimal digits of D) - 1, plus 1 for k >= 1, so that f is D
  read with one integer digit (k <= 0, f >= 1) or with none (k >= 1, f < 1);
- f > 1 for k < 0 and f < 1 for k >= 1; (1 + x) * f stays within 1% of 1 over
  the whole hundredth that the row serves: x in ((k-1)/100, k/100] for k < 0,
  x in [k/100, (k+1)/100) for k >= 1.
Rows for k = 0 (index 39) and the spare index 40 are all zeros (f = 1).

A handful of rows are fixed in advance (PINNED below); every other row is the
candidate with the fewest digits of D among those whose worst deviation over
the hundredth is within 0.0025 of the best any factor could reach there (and
never above 1%), the smaller worst deviation breaking ties
(short factors keep the reduction's multiplication cheap).

Exact rational arithmetic (fractions.Fraction) is used throughout, so the
output does not depend on floating point. Run with any Python 3:
    /usr/bin/python3 tools/ln1p_factors.py
"""

from fractions import Fraction
import os
import sys

ROWS = 140
MAX_EXP = 23
# Slack allowed above the best deviation any factor could reach on a
# hundredth, and the hard bound of the table's rule.
SLACK = Fraction(25, 10000)
HARD_LIMIT = Fraction(1, 100)

# Rows whose values are fixed in advance: k -> (a, b, c, d, e).
PINNED = {
    -39: (0, 3, 3, 2, 5),
    -37: (4, 0, 0, 0, 1),
    -16: (2, 1, 0, 0, 1),
    -1: (8, 4, 0, 2, 6),
    0: (0, 0, 0, 0, 0),
    1: (0, 9, 1, 0, 5),
    23: (0, 4, 0, 0, 2),
    56: (6, 0, 0, 0, 2),
    99: (10, 0, 0, 2, 5),
}


def row_index(k):
    """Table row that serves the hundredth k."""
    return k + 39 if k <= 0 else k + 40


def interval(k):
    """End points of 1 + x over the hundredth k (open end included: only the
    worst deviation matters and the bound is continuous)."""
    if k < 0:
        return Fraction(100 + k - 1, 100), Fraction(100 + k, 100)
    return Fraction(100 + k, 100), Fraction(100 + k + 1, 100)


def factor(a, b, c, d, e):
    return Fraction(2**a * 3**b * 5**c * 7**d, 10**e)


def digits_of(n):
    return len(str(n))


def expected_e(dvalue, k):
    return digits_of(dvalue) - 1 + (1 if k >= 1 else 0)


def deviation(f, k):
    lo, hi = interval(k)
    return max(abs(lo * f - 1), abs(hi * f - 1))


def candidates():
    """Every D = 2^a 3^b 5^c 7^d below 2^32 with exponents up to 23. Values
    with both a factor 2 and a factor 5 are left out: they end in a zero and
    are the same factor as a shorter D."""
    out = []
    for a in range(MAX_EXP + 1):
        for b in range(MAX_EXP + 1):
            for c in range(MAX_EXP + 1):
                if a and c:
                    continue
                for d in range(MAX_EXP + 1):
                    dvalue = 2**a * 3**b * 5**c * 7**d
                    if dvalue >= 2**32:
                        break
                    out.append((dvalue, a, b, c, d))
    out.sort()
    return out


def check_row(k, row):
    """Raises ValueError when a row breaks one of the rules of the table."""
    a, b, c, d, e = row
    if k == 0:
        if row != (0, 0, 0, 0, 0):
            raise ValueError("row k=0 must be zeros")
        return
    if not all(0 <= v <= MAX_EXP for v in (a, b, c, d)):
        raise ValueError("exponent out of range in row k=%d" % k)
    dvalue = 2**a * 3**b * 5**c * 7**d
    if dvalue >= 2**32:
        raise ValueError("D does not fit 32 bits in row k=%d" % k)
    if e != expected_e(dvalue, k):
        raise ValueError("wrong e in row k=%d" % k)
    f = factor(*row)
    if (k < 0 and f <= 1) or (k >= 1 and f >= 1):
        raise ValueError("factor on the wrong side of 1 in row k=%d" % k)
    if deviation(f, k) > HARD_LIMIT:
        raise ValueError("row k=%d leaves (1+x)f more than 1%% from 1" % k)


def choose_row(k, cands):
    lo, hi = interval(k)
    # f = 2 / (lo + hi) balances both ends; nothing does better than that.
    limit = min(HARD_LIMIT, (hi - lo) / (hi + lo) + SLACK)
    best = None
    for dvalue, a, b, c, d in cands:
        e = expected_e(dvalue, k)
        row = (a, b, c, d, e)
        f = factor(*row)
        if (k < 0 and f <= 1) or (k >= 1 and f >= 1):
            continue
        dev = deviation(f, k)
        if dev > limit:
            continue
        key = (digits_of(dvalue), dev, dvalue)
        if best is None or key < best[0]:
            best = (key, row)
    if best is None:
        raise ValueError("no factor found for k=%d" % k)
    return best[1]


def build_table():
    cands = candidates()
    table = [(0, 0, 0, 0, 0)] * ROWS
    for k in range(-39, 100):
        row = PINNED[k] if k in PINNED else choose_row(k, cands)
        check_row(k, row)
        table[row_index(k)] = row
    return table


def render(table):
    lines = []
    lines.append("// Generated by tools/ln1p_factors.py; do not edit by hand.")
    lines.append("//")
    lines.append("// Factor table of the ln(1 + x) reduction: row (a, b, c, d, e) gives")
    lines.append("// f = 2^a 3^b 5^c 7^d / 10^e. Row k + 39 serves k = trunc(100 x) for")
    lines.append("// -39 <= k <= 0, row k + 40 serves 1 <= k <= 99; row 40 is spare.")
    lines.append('#include "dfelem.h"')
    lines.append("")
    lines.append("const int8_t dfelem_ln1p_factors[DFELEM_LN1P_ROWS][5] = {")
    for idx, row in enumerate(table):
        if idx == 40:
            comment = "spare"
        else:
            k = idx - 39 if idx < 40 else idx - 40
            f = factor(*row)
            comment = "k = %d, f = %s" % (k, decimal_text(f))
        body = ", ".join("%d" % v for v in row)
        lines.append("    {%s}, // %s" % (body, comment))
    lines.append("};")
    return "\n".join(lines) + "\n"


def decimal_text(f):
    """Exact decimal text of a factor (its denominator is a power of ten)."""
    num, den = f.numerator, f.denominator
    places = 0
    while den % 10 == 0 and den > 1:
        den //= 10
        places += 1
    while den != 1:
        # Denominators here are powers of ten only; 2s and 5s may remain after
        # reduction, so scale up to a power of ten.
        if den % 2 == 0:
            num *= 5
            den //= 2
        elif den % 5 == 0:
            num *= 2
            den //= 5
        else:
            raise ValueError("factor is not a decimal fraction")
        places += 1
    text = str(num).rjust(places + 1, "0")
    if places:
        text = text[:-places] + "." + text[-places:]
        text = text.rstrip("0").rstrip(".")
    return text


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(here, "..", "math", "dfelem_ln1p_table.cpp")
    if argv and len(argv) > 1:
        target = argv[1]
        if target.startswith("-"):
            # No options: an argument is the output path, and a stray option
            # must not become a file of that name.
            sys.stderr.write("usage: %s [output path]\n" % os.path.basename(argv[0]))
            return 2
    table = build_table()
    with open(target, "w", encoding="utf-8") as out:
        out.write(render(table))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
