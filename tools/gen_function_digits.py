#!/usr/bin/python3
"""Writes tests/data/function_digits.txt: random arguments of the real
function library with their values computed by mpmath, for the test that
counts how many digits of each 81-digit result are correct
(tests/tst_functiondigits.cpp).

Each data line is
    <function> <argument> <second argument or -> <value> <floor>
where <value> is the function of the exact decimal argument(s) printed to 120
significant digits (computed at 140) and <floor> is the number of correct
digits the library reached when the table was made (written by the test in
its write mode; "-" until then). A later change of an algorithm may raise a
count, never lower it.

The arguments come from a fixed-seed generator: a few hundred per function,
about a third of them short (1 to 20 significant digits, what users type) and
the rest with 81 significant digits (what the real layer hands on), spread
over the exponents each function covers without leaving the number range.

Run with a Python that has mpmath (the Debian /usr/bin/python3 does):
    /usr/bin/python3 tools/gen_function_digits.py
"""

import os
import random
import sys

import mpmath
from mpmath import mp, mpf

mp.dps = 140
OUT_DIGITS = 120
PER_FUNCTION = 300


def argument(rng, emin, emax, negative_share, digits=None):
    """A decimal text d.ddd...e<E> with E in emin..emax."""
    if digits is None:
        digits = rng.randint(1, 20) if rng.random() < 0.35 else 81
    mantissa = str(rng.randint(1, 9)) + "".join(
        str(rng.randint(0, 9)) for _ in range(digits - 1))
    mantissa = mantissa.rstrip("0") or "1"
    text = mantissa[0] + ("." + mantissa[1:] if len(mantissa) > 1 else "")
    text += "e" + str(rng.randint(emin, emax))
    if rng.random() < negative_share:
        text = "-" + text
    return text


def unary(name, f, emin, emax, negative_share, accept=None):
    def make(rng):
        while True:
            x = argument(rng, emin, emax, negative_share)
            if accept is None or accept(mpf(x)):
                return x, "-", f(mpf(x))
    return name, make


def power(rng):
    # Bases around 1 to far from it, exponents that keep x^y well inside the
    # number range.
    while True:
        x = argument(rng, -6, 6, 0.0)
        y = argument(rng, -4, 2, 0.4)
        v = mpf(x) ** mpf(y)
        if mpf("1e-300") < abs(v) < mpf("1e300"):
            return x, y, v


def near_one(rng, negative_share=0.5):
    """1 + d or 1 - d for a random d of 10^-1 to 10^-19, so that the text
    keeps d's digits after the run of zeros or nines."""
    e = rng.randint(-19, -1)
    d = argument(rng, e, e, 0.0)
    return mpmath.nstr(1 + (-1 if rng.random() < negative_share else 1) * mpf(d),
                       130, strip_zeros=True)


def ln_near_one(rng):
    x = near_one(rng)
    return x, "-", mpmath.log(mpf(x))


def power_near_one(rng):
    # A base beside 1 with exponents of any size the range allows.
    while True:
        x = near_one(rng)
        y = argument(rng, -4, 6, 0.4)
        v = mpf(x) ** mpf(y)
        if mpf("1e-300") < abs(v) < mpf("1e300"):
            return x, y, v


def gamma_argument(x):
    # Away from the poles, and below the top of the number range.
    return x < 200 and (x > 0 or abs(x - mpmath.nint(x)) > mpf("1e-3"))


def factorial(rng):
    # Integers below and above 99 (the exact product and the shifted
    # route) and non-integers of the gamma route.
    while True:
        if rng.random() < 0.5:
            x = str(rng.randint(0, 160))
        else:
            x = argument(rng, -3, 2, 0.2)
        if gamma_argument(mpf(x) + 1):
            return x, "-", mpmath.factorial(mpf(x))


FUNCTIONS = [
    unary("exp", mpmath.exp, -20, 2, 0.5, lambda x: abs(x) < 600),
    unary("ln", mpmath.log, -60, 60, 0.0),
    unary("sin", mpmath.sin, -20, 3, 0.5),
    unary("cos", mpmath.cos, -20, 3, 0.5),
    unary("tan", mpmath.tan, -20, 3, 0.5),
    unary("sinh", mpmath.sinh, -20, 2, 0.5, lambda x: abs(x) < 600),
    unary("arctan", mpmath.atan, -20, 20, 0.5),
    ("raise", power),
    unary("gamma", mpmath.gamma, -3, 2, 0.2, gamma_argument),
    unary("erf", mpmath.erf, -20, 1, 0.5),
    ("factorial", factorial),
]

# Arguments beside 1, where the logarithm is small and every digit of its
# argument counts; made after the table above so that its lines stay as
# they were.
NEAR_ONE = [
    ("ln", "ln-near-one", ln_near_one),
    ("raise", "raise-near-one", power_near_one),
]
NEAR_ONE_COUNT = 150


def value_text(v):
    return mpmath.nstr(v, OUT_DIGITS, min_fixed=1, max_fixed=0, strip_zeros=False)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "tests", "data", "function_digits.txt")
    lines = [
        "# Random arguments of the real functions with their values from mpmath",
        "# (120 significant digits, computed at 140), written by",
        "# tools/gen_function_digits.py. Fields: function, argument, second",
        "# argument or -, value, correct digits reached when the table was made.",
    ]
    for name, make in FUNCTIONS:
        rng = random.Random("function-digits-" + name)
        for _ in range(PER_FUNCTION):
            x, y, v = make(rng)
            lines.append(" ".join((name, x, y, value_text(v), "-")))
    for name, seed, make in NEAR_ONE:
        rng = random.Random("function-digits-" + seed)
        for _ in range(NEAR_ONE_COUNT):
            x, y, v = make(rng)
            lines.append(" ".join((name, x, y, value_text(v), "-")))
    with open(path, "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")
    print("wrote", path, len(lines), "lines", file=sys.stderr)


if __name__ == "__main__":
    main()
