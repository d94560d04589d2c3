#!/usr/bin/python3
"""Writes tests/data/elem_reference.txt: reference values of the elementary
functions, computed with mpmath at 300 significant digits.

Each line is
    <function> <precision> <argument> <second argument or -> <value> <digits>
where <value> is the function of the exact decimal argument(s) printed to 115
significant digits and <digits> is the number of leading significant digits the
library's result must share with it (a relative difference below 10^-digits):
80 at 83 digits of working precision and 97 at 100 digits.

The arguments are chosen to run through every reduction branch of the
algorithms: tiny and huge arguments, both sides of each switch point between
series and reductions, the neighbourhoods of multiples of pi/2, arguments near
1 for the logarithm, the rows of the ln(1 + x) factor table and its lowest
edge (values whose digits are exactly 2).

Needs mpmath: run with the Debian python, /usr/bin/python3 tools/gen_elem_reference.py
"""

import os
import sys

import mpmath
from mpmath import mp, mpf

mp.dps = 300

PRECISIONS = (83, 100)
REQUIRED = {83: 80, 100: 97}


def f_exp(x):
    return mpmath.exp(x)


def f_ln(x):
    return mpmath.log(x)


def f_ln1p(x):
    return mpmath.log1p(x)


def f_sinh(x):
    return mpmath.sinh(x)


def f_coshm1(x):
    # 2 sinh^2(x/2) has no cancellation for tiny x, unlike cosh(x) - 1.
    return 2 * mpmath.sinh(x / 2) ** 2


def f_tanh(x):
    return mpmath.tanh(x)


def f_arsinh(x):
    return mpmath.asinh(x)


def f_arcosh(x):
    return mpmath.acosh(x)


def f_artanh(x):
    return mpmath.atanh(x)


def f_sin(x):
    return mpmath.sin(x)


def f_cos(x):
    return mpmath.cos(x)


def f_tan(x):
    return mpmath.tan(x)


def f_arcsin(x):
    return mpmath.asin(x)


def f_arccos(x):
    return mpmath.acos(x)


def f_arctan(x):
    return mpmath.atan(x)


def f_sinpi(x):
    return mpmath.sinpi(x)


def f_power(x, y):
    return mpmath.power(x, y)


def f_raisei(x, n):
    return mpmath.power(x, int(n))


# Pi, pi/2 and ln 10 written out to a few dozen digits, for arguments that
# sit close to the switch points.
PI_81 = str(mpmath.nstr(+mpmath.pi, 81, strip_zeros=False))
PI_20 = "3.1415926535897932385"
HALF_PI_20 = "1.5707963267948966192"
HALF_PI_20_UP = "1.5707963267948966193"
THREE_HALF_PI_20 = "4.7123889803846898577"
FIVE_PI_22 = "15.70796326794896619231"
LN10_40 = "2.302585092994045684017991454684364207601"
# Arguments a little off odd multiples of pi/2, where the cosine and the
# tangent reflect to pi/2 - x and that difference cancels to the small
# distance from the zero of the cosine (cos about 1e-47, 1e-71 and 1e-72).
HALF_PI_47 = "1.5707963267948966192313216916397514420985846997"
THREE_HALF_PI_72 = str(mpmath.nstr(3 * mpmath.pi / 2, 72, strip_zeros=False))
ODD_HALF_PI_75 = str(mpmath.nstr(1715 * mpmath.pi / 2, 75, strip_zeros=False))

CASES = {
    "exp": [
        "1e-90", "-1e-90", "3e-50", "0.05", "-0.05", "0.4999", "0.5", "0.8999", "0.9",
        "1.3999", "1.4", "2.0999", "2.1", "2.3025", LN10_40, "2.3026", "1", "-1",
        "-2.3", "10", "-37.75", "100", "-500.125", "1000.123", "12345.6789",
        "-98765.4321", "123456789.5",
    ],
    "ln": [
        # digits exactly 2: the lowest edge of the factor table
        "2", "20", "0.2", "2e-300", "2e300",
        "1.0000000000000000000000000000001", "0.9999999999999999999999999999999",
        "1.01", "0.99", "1.5", "1.999999", "0.3", "0.6", "0.59999", "3", "5", "7",
        "9.999", "10", "0.1", "123456.789", "1e300", "1.5e-1000", "0.7071",
        "1.2345678901234567890123456789e123456",
    ],
    "ln1p": [
        "-0.39", "-0.395", "-0.4", "-0.3999", "0.005", "-0.005", "0.01", "-0.01",
        "0.0199", "0.23", "0.5", "0.56", "0.995", "0.9999", "1", "5", "-0.9", "1e-50",
        "-1e-50", "-0.16", "-0.37", "99",
    ],
    "sinh": [
        "1e-90", "-1e-50", "1e-10", "0.3", "-0.99", "0.999999", "1", "1.5", "-2.5",
        "20", "-250.5", "300.25", "700", "4452.23", "-98765.4321", "1234567.891",
    ],
    "coshm1": [
        "1e-60", "1e-10", "0.005", "0.3", "-0.99", "1", "-1.5", "2.5", "20", "-250.5",
        "700", "-4452.23", "98765.4321", "-123456789.5",
    ],
    "tanh": [
        "1e-50", "0.1", "-0.3", "0.4999", "0.5", "0.50001", "-0.75", "3", "-10", "50",
        "100",
    ],
    "arsinh": [
        "1e-50", "-1e-5", "0.3", "0.99", "1", "-5", "1000", "1e30", "1e45", "-1e60",
    ],
    "arcosh": [
        "1.0000000000000000000000000000000000000001", "1.000001", "1.5", "2", "10",
        "1e45", "1e50",
    ],
    "artanh": [
        "1e-50", "0.005", "-0.3", "0.5", "0.5000001", "-0.9", "0.999999", "-0.01",
        "0.00999",
    ],
    "sin": [
        "1e-50", "1e-5", "0.5", "0.785", "0.7854", "1", HALF_PI_20, HALF_PI_20_UP, "2",
        "3", PI_20, PI_81, "3.1416", "-4", THREE_HALF_PI_20, FIVE_PI_22, "10", "100",
        "355", "-103993", "1e10", "1e40", "1e70", "-1e76",
    ],
    "cos": [
        "1e-50", "1e-5", "0.5", "0.785", "0.7854", "1", HALF_PI_20, HALF_PI_20_UP, "2",
        "3", PI_20, PI_81, "3.1416", "-4", THREE_HALF_PI_20, FIVE_PI_22, "10", "100",
        "355", "1e10", "1e70", HALF_PI_47, THREE_HALF_PI_72, ODD_HALF_PI_75,
    ],
    "tan": [
        "1e-50", "1e-5", "0.5", "0.785", "0.7854", "1", HALF_PI_20, HALF_PI_20_UP,
        "-2", "3", PI_20, "3.1416", THREE_HALF_PI_20, FIVE_PI_22, "10", "355", "1e10",
        "1e70", HALF_PI_47, THREE_HALF_PI_72, ODD_HALF_PI_75,
    ],
    "arcsin": [
        "1e-50", "0.1", "-0.5", "0.5", "0.50001", "-0.9", "0.99999999", "1", "-1",
    ],
    "arccos": [
        "0", "1e-50", "0.3", "-0.5", "0.5", "0.7", "0.9999999999", "-0.2", "-1",
        "-0.99999",
    ],
    "arctan": [
        "1e-50", "1e-5", "0.0099", "0.01", "0.5", "1", "-1", "1.0001", "10", "-1e10",
        "1e10", "1e60",
    ],
    # The table reduction of the fixed-point arc tangent: steps k/128 hit
    # exactly, the midpoints between two steps, the edges of step 0 inside
    # and outside 1, the reach of the fixed point near 1e-20, and 1/x for
    # large x.
    "arctan_fixed": [
        "1e-50", "3e-21", "1e-20", "-2.5e-11", "0.0039", "0.00390625", "0.0039063",
        "0.0078125", "0.5", "-0.33333333333333333333333333333333333333333",
        "0.99609375", "1", "-1", "1.0000000000000000000001", "1.0039215686",
        "3.3333333333333333333333333333333333333333333333333333333333333333333333333333333",
        "255.9", "256", "256.1", "-1e10", "1e60", "1e300",
    ],
    # The fixed-point logarithm: the table factors, arguments next to 1 whose
    # reduced value runs on a widened fixed point or, below its reach, on the
    # float-core series, and large and small exponents.
    "ln_fixed": [
        "3", "2", "0.2", "10", "0.1", "1.5", "0.59999", "0.6", "9.999", "1.01", "0.99",
        "1.0000000000000000001", "0.9999999999999999999",
        "1.0000000000000000000000000000001", "0.9999999999999999999999999999999",
        "7.65432109876543210987654321098765432109876543210987654321098765432109876543210987",
        "2e-300", "1.5e-1000", "1.2345678901234567890123456789e123456",
        # The four steps y (1 - j/10^s): the ends of the mantissa's range
        # [0.6, 2), tripled mantissas next to 1, the rounding edges of the
        # first two steps (1 - 1/y = 0.005, 0.00005), widened results with 19
        # zeros and the float-core route at 20, and decimal exponents at the
        # edge of the fixed point's integer part.
        "1.99999999999999999999", "1.9949999", "0.6000000000000000001", "6e5",
        "0.33333333333333333333", "3.3333333333333333333333333333333333e-1",
        "1.00502512562814070351758793969849246231155778894472361809045226130653266331658291457",
        "1.0050251256281407035", "1.0050251256281407036", "1.00005000250012500625",
        "0.99995000250012500625", "1.11", "0.9", "1.000000000000000000012345",
        "0.999999999999999999987654", "1.00000000000000000000123", "0.99999999999999999999876",
        "1.5e400000000", "1.5e400000001", "7e-400000001", "7e-400000002", "2e-399999999",
        "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899"
        "86280348253421170679",
    ],
    # Short arguments of the fixed-point sine, cosine and tangent: up to five
    # digits and 1.4 they take the series without halvings and unfolded
    # (31622 is the largest mantissa whose square fits the machine word,
    # 1e-9 the smallest scale), longer or larger ones the halving route.
    "sin_fixed": [
        "0.5", "1", "1.4", "1.4001", "0.7853", "0.7854", "1.2345", "0.31622", "0.31623",
        "3.1622e-5", "1e-9", "2e-10", "7", "-0.5", "0.5000000001", "3",
    ],
    "cos_fixed": [
        "0.5", "1", "1.4", "1.4001", "0.7853", "0.7854", "1.2345", "0.31622", "0.31623",
        "3.1622e-5", "1e-9", "2e-10", "7", "-0.5", "0.5000000001", "3",
    ],
    "tan_fixed": [
        "0.5", "1", "1.4", "1.4001", "0.7853", "0.7854", "1.2345", "0.31622", "0.31623",
        "3.1622e-5", "1e-9", "2e-10", "-0.5", "0.5000000001", "3",
    ],
    "sinpi": [
        "0.5", "0.25", "1.3", "-2.7", "1e-30", "12345.5", "0.999999", "0.5000001",
        "-2.9999999999999999999999999999999", "1.0000000000000000000001",
    ],
}

POWER_CASES = [
    ("2", "0.5"), ("20", "0.5"), ("0.2", "1.5"), ("2", "3"), ("2", "1000000000"),
    ("1.0001", "1000000000000"), ("0.5", "-3.5"), ("10", "0.3"), ("3", "-2"),
    ("7.5", "1e-90"), ("7.5", "-1e-95"), ("2", "1e-200"), ("123.456", "2.5"),
    ("1e-30", "0.25"), ("0.9", "12345.678"), ("3.3", "-0.001"),
    # The fixed-point route: y ln x at a multiple of ln 10 and beside one,
    # bases within 10^-19 and 10^-21 of 1, y ln x just below and above 10^8,
    # negative y ln x, and 81-digit operands.
    ("100", "0.5"), ("1000", "0.33333333333333333333"), ("10", "2.9999999999999999999"),
    ("1.0000000000000000001", "123.5"), ("0.9999999999999999999", "-7.25"),
    ("1.000000000000000000001", "0.5"), ("2", "144000000.5"), ("2", "145000000.5"),
    ("0.5", "144000000.5"), ("2", "9999999.5"), ("3", "-8765432.25"), ("1e-7", "-0.75"),
    ("7.77", "-12.5"),
    ("1.61803398874989484820458683436563811772030917980576286213544862270526046281890245",
     "2.71828182845904523536028747135266249775724709369995957496696762772407663035354759"),
]

RAISEI_CASES = [
    ("1.5", "100"), ("-1.1", "37"), ("3.7", "-13"), ("0.999", "1000000"),
    ("2", "1000"), ("-7.25", "-6"), ("1.000001", "2147483647"),
]

# Low working precisions: (function, precision, argument). They run through
# the same branches with digit counts near their lower limits (for instance
# the square inside arsinh at a single digit).
LOW_PRECISION = [
    ("arsinh", 2, "0.0894924"), ("arsinh", 8, "0.000028278"), ("arsinh", 20, "-5.45474e-11"),
    ("exp", 5, "2.3"), ("exp", 10, "-123.456"), ("ln", 5, "0.2"), ("ln", 10, "1.0001"),
    ("sin", 5, "1e30"), ("cos", 10, "3.1416"), ("tan", 8, "1.5707"), ("arctan", 6, "0.75"),
    ("arccos", 7, "0.9999"), ("arcsin", 5, "0.6"), ("tanh", 4, "0.7"), ("sinh", 9, "12.5"),
    ("coshm1", 12, "0.002"), ("artanh", 6, "0.6"), ("arcosh", 3, "7"), ("ln1p", 4, "-0.35"),
]

ONE_ARG = {
    "exp": f_exp, "ln": f_ln, "ln1p": f_ln1p, "sinh": f_sinh, "coshm1": f_coshm1,
    "tanh": f_tanh, "arsinh": f_arsinh, "arcosh": f_arcosh, "artanh": f_artanh,
    "sin": f_sin, "cos": f_cos, "tan": f_tan, "arcsin": f_arcsin, "arccos": f_arccos,
    "arctan": f_arctan, "sinpi": f_sinpi, "arctan_fixed": f_arctan, "ln_fixed": f_ln,
    "sin_fixed": f_sin, "cos_fixed": f_cos, "tan_fixed": f_tan,
}


def power_required(p, y):
    """Digits a non-integer power must keep. The logarithm route works at
    p + (decimal exponent of y) digits but never above 100, the length the
    stored logarithm constants support; beyond that cap y ln x loses the
    excess as absolute digits. Never fewer than 80. Integer exponents that fit
    32 bits take the repeated squaring instead and keep every digit."""
    if mpmath.isint(mpf(y)) and abs(mpf(y)) < 2**31:
        return REQUIRED[p]
    exponent = int(mpmath.floor(mpmath.log10(abs(mpf(y)))))
    lost = max(0, p + exponent - 100)
    return max(80, REQUIRED[p] - lost)


def fmt(value):
    text = mpmath.nstr(value, 115, strip_zeros=False, min_fixed=1, max_fixed=0)
    return text.replace("e+", "e")


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(here, "..", "tests", "data", "elem_reference.txt")
    if argv and len(argv) > 1:
        target = argv[1]
        if target.startswith("-"):
            # No options: an argument is the output path, and a stray option
            # must not become a file of that name.
            sys.stderr.write("usage: %s [output path]\n" % os.path.basename(argv[0]))
            return 2
    lines = [
        "# Generated by tools/gen_elem_reference.py (mpmath, 300 digits); do not edit.",
        "# function precision argument second-argument value required-digits",
    ]
    for p in PRECISIONS:
        req = REQUIRED[p]
        for name, args in CASES.items():
            func = ONE_ARG[name]
            for a in args:
                v = func(mpf(a))
                lines.append("%s %d %s - %s %d" % (name, p, a, fmt(v), req))
        for a, b in POWER_CASES:
            v = f_power(mpf(a), mpf(b))
            lines.append("power %d %s %s %s %d" % (p, a, b, fmt(v), power_required(p, b)))
        for a, n in RAISEI_CASES:
            v = f_raisei(mpf(a), n)
            lines.append("raisei %d %s %s %s %d" % (p, a, n, fmt(v), req))
    for name, p, a in LOW_PRECISION:
        v = ONE_ARG[name](mpf(a))
        lines.append("%s %d %s - %s %d" % (name, p, a, fmt(v), max(1, p - 3)))
    with open(target, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
