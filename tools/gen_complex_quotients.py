#!/usr/bin/python3
"""Writes tests/data/complex_quotients.txt: reference quotients of complex
numbers, (a + b i) / (c + d i), rounded to the 81 significant digits the
number engine keeps.

Run once from the repository root:  /usr/bin/python3 tools/gen_complex_quotients.py
The tests read the data file and need no Python.

Each line: kind|a|b|c|d|expected re|expected im
  kind is "ordinary" for divisors of everyday size and "scaled" for huge or
  tiny divisors (a part of magnitude 10^268435456 or more, or 10^-268435456
  or less), whose square reaches the ends of the number range although the
  quotient lies inside it.
  Operands are short decimal texts (at most 20 significant digits), so that
  the engine's intermediate products and sums are exact and the quotient is
  rounded once: the expected parts are the exact quotient's parts rounded
  half to even to 81 significant digits, written d.ddd...e<exponent>, or 0
  for a part that is exactly zero.

Truth comes from mpmath's own complex division at 1000 digits; the decimal
rounding to 81 digits is done by Python's decimal module on mpmath's
300-digit text, so no binary rounding enters the expected digits. A part is
exactly zero when its numerator a*c + b*d (or b*c - a*d), formed exactly
with Python's decimal module, is zero.
"""
import decimal
import os
import random
from decimal import Decimal

import mpmath as mp

mp.mp.dps = 1000
HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, '..', 'tests', 'data', 'complex_quotients.txt')
DIGITS = 81

# The engine's intermediate precision: every product and sum of the
# quotient's formula must fit it, which this context checks by trapping.
EXACT = decimal.Context(prec=DIGITS, rounding=decimal.ROUND_HALF_EVEN, Emax=10 ** 12, Emin=-10 ** 12,
                        traps=[decimal.Inexact])
ROUND = decimal.Context(prec=DIGITS, rounding=decimal.ROUND_HALF_EVEN, Emax=10 ** 12, Emin=-10 ** 12)

rng = random.Random(20261214)


def short_number(max_digits, exponent_range):
    """A random decimal text with 1..max_digits significant digits."""
    n = rng.randint(1, max_digits)
    mantissa = str(rng.randint(1, 9)) + ''.join(str(rng.randint(0, 9)) for _ in range(n - 1))
    mantissa = mantissa.rstrip('0') or '1'
    text = mantissa[0] + ('.' + mantissa[1:] if len(mantissa) > 1 else '')
    e = rng.randint(*exponent_range)
    if e:
        text += 'e' + str(e)
    return ('-' if rng.random() < 0.5 else '') + text


def written(value):
    """d.ddd...e<exponent> with every digit kept, or 0."""
    if value == 0:
        return '0'
    sign, digits, exponent = value.as_tuple()
    text = ''.join(str(d) for d in digits).rstrip('0')
    leading_exponent = exponent + len(digits) - 1
    out = text[0] + ('.' + text[1:] if len(text) > 1 else '')
    return ('-' if sign else '') + out + 'e' + str(leading_exponent)


def rounded(part, numerator_is_zero):
    if numerator_is_zero:
        return '0'
    text = mp.nstr(part, 300, min_fixed=1, max_fixed=0)
    return written(ROUND.plus(Decimal(text)))


def quotient_row(kind, a, b, c, d):
    A, B, C, D = (Decimal(t) for t in (a, b, c, d))
    re_zero = EXACT.add(EXACT.multiply(A, C), EXACT.multiply(B, D)).is_zero()
    im_zero = EXACT.subtract(EXACT.multiply(B, C), EXACT.multiply(A, D)).is_zero()
    EXACT.add(EXACT.multiply(C, C), EXACT.multiply(D, D))
    q = mp.mpc(mp.mpf(a), mp.mpf(b)) / mp.mpc(mp.mpf(c), mp.mpf(d))
    return '|'.join([kind, a, b, c, d, rounded(q.real, re_zero), rounded(q.imag, im_zero)])


def main():
    rows = []
    # Hand-checked anchors: (1+2i)/(3+4i) = 0.44+0.08i, 1/i = -i, a real
    # divisor, a purely imaginary divisor and an exactly zero part.
    for a, b, c, d in [('1', '2', '3', '4'), ('1', '0', '0', '1'), ('3', '-6', '4', '0'),
                       ('1', '1', '1', '-1'), ('2', '0', '3', '0'), ('0', '5', '0', '-7'),
                       ('1', '0', '3', '0'), ('0', '0', '2', '5')]:
        rows.append(quotient_row('ordinary', a, b, c, d))
    # Ordinary divisors: random short operands, some parts zero.
    for _ in range(60):
        parts = [short_number(20, (-8, 8)) for _ in range(4)]
        pick = rng.random()
        if pick < 0.15:
            parts[3] = '0'          # real divisor
        elif pick < 0.25:
            parts[2] = '0'          # imaginary divisor
        elif pick < 0.3:
            parts[1] = '0'          # real dividend
        rows.append(quotient_row('ordinary', *parts))
    # Divisors whose square leaves the range; the quotients stay inside it.
    for a, b, c, d in [('1', '0', '1e268435456', '0'),
                       ('1e536870911', '0', '1e536870911', '0'),
                       ('1', '1', '0', '1e300000000'),
                       ('3', '4', '5e400000000', '2e400000000'),
                       ('1e536870911', '1', '0', '1e300000000'),
                       ('2.5', '-7', '1e-300000000', '3e-300000000'),
                       ('1e-400000000', '0', '1e-300000000', '1e-300000000'),
                       ('1', '2', '9.99e536870911', '1e536870911'),
                       ('-4.25', '1e-20', '1e-536870000', '-2e-536870000'),
                       ('1e100000000', '1e100000000', '7e500000000', '-1e499999990'),
                       ('6', '0', '0', '-1.5e-400000000'),
                       ('1', '0', '1e-268435456', '0')]:
        rows.append(quotient_row('scaled', a, b, c, d))
    for _ in range(20):
        a, b = (short_number(20, (-8, 8)) for _ in range(2))
        scale = rng.choice([1, -1]) * rng.randint(268435456, 536000000)
        c, d = (short_number(20, (scale - 8, scale + 8)) for _ in range(2))
        rows.append(quotient_row('scaled', a, b, c, d))

    with open(OUT, 'w') as f:
        f.write('# Generated by tools/gen_complex_quotients.py; do not edit.\n')
        f.write('# kind|a|b|c|d|expected re|expected im: (a + b i) / (c + d i)\n')
        for row in rows:
            f.write(row + '\n')


if __name__ == '__main__':
    main()
