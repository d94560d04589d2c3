#!/usr/bin/python3
"""Writes tests/data/complexmath.txt: reference values of the complex
function library, and tests/data/integer_powers.txt: exact integer powers.

complexmath.txt, each line: function|re|im|w re|w im|expected re|expected im|digits
  (w is empty for one-argument functions; expected is NaN:<code> in the
  expected re column for failures; digits is the relative tolerance as a
  count of significant digits, measured against the modulus of the result).

The principal branches follow this engine's own conventions, which are the
textbook formulas evaluated with the principal logarithm (imaginary part in
(-pi, pi], +pi on the negative real axis) and the principal square root
(+i*sqrt(a) for -a): they are written out below in mpmath at 120 digits
rather than taken from mpmath's own inverse functions, whose cuts differ.
"""
import os
import mpmath as mp

mp.mp.dps = 120
HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, '..', 'tests', 'data', 'complexmath.txt')
OUT_POW = os.path.join(HERE, '..', 'tests', 'data', 'integer_powers.txt')
I = mp.mpc(0, 1)


def ln(z):
    z = mp.mpc(z)
    if z.imag == 0:
        if z.real == 0:
            return None
        return mp.mpc(mp.log(abs(z.real)), 0 if z.real > 0 else mp.pi)
    r = abs(z)
    t = mp.acos(z.real / r)
    return mp.mpc(mp.log(r), t if z.imag > 0 else -t)


def sqrt(z):
    z = mp.mpc(z)
    m = mp.sqrt(z.real ** 2 + z.imag ** 2)
    s = 1 if z.imag >= 0 else -1
    return mp.mpc(mp.sqrt((m + z.real) / 2), s * mp.sqrt((m - z.real) / 2))


def snap(z):
    return mp.mpc(z.real, 0 if abs(z.imag) < mp.mpf(10) ** -79 else z.imag)


F = {
    'exp': lambda z: mp.exp(z),
    'ln': ln,
    'lb': lambda z: ln(z) / mp.log(2),
    'lg': lambda z: ln(z) / mp.log(10),
    'sqrt': sqrt,
    'sin': lambda z: mp.sin(z),
    'cos': lambda z: mp.cos(z),
    'tan': lambda z: mp.tan(z),
    'cot': lambda z: mp.cot(z),
    'sec': lambda z: mp.sec(z),
    'csc': lambda z: mp.csc(z),
    'sinh': lambda z: mp.sinh(z),
    'cosh': lambda z: mp.cosh(z),
    'tanh': lambda z: mp.tanh(z),
    'arcsin': lambda z: snap(-I * ln(I * z + sqrt(1 - z * z))),
    'arccos': lambda z: snap(-I * ln(z + sqrt(z * z - 1))),
    'arctan': lambda z: snap(I * (ln(1 - I * z) - ln(1 + I * z)) / 2),
    'arsinh': lambda z: ln(z + sqrt(z * z + 1)),
    'arcosh': lambda z: ln(z + sqrt(z + 1) * sqrt(z - 1)),
    'artanh': lambda z: mp.mpf('0.5') * ln(1 + z) - mp.mpf('0.5') * ln(1 - z),
    'abs': lambda z: mp.mpc(abs(z), 0),
    'conj': lambda z: mp.conj(z),
    'phase': lambda z: mp.mpc(mp.atan2(mp.mpc(z).imag, mp.mpc(z).real), 0),
}

POINTS = ['0.5', '2', '-2', '-0.5', '1+2i', '-1.5-0.5i', '3i', '-3i', '0.25-2i', '-4+1i']


def point(text):
    """(re, im) decimal texts of a point written like 1+2i."""
    t = text
    if not t.endswith('i'):
        return t, '0'
    t = t[:-1]
    for k in range(len(t) - 1, 0, -1):
        if t[k] in '+-' and t[k - 1] not in 'e':
            return t[:k], t[k:].lstrip('+')
    return '0', t


def fmt(v):
    if v == 0:
        return '0'
    return mp.nstr(v, 78, min_fixed=-5, max_fixed=30, strip_zeros=True)


rows = []
for name, f in F.items():
    for p in POINTS:
        re, im = point(p)
        z = mp.mpc(mp.mpf(re), mp.mpf(im))
        w = f(z)
        rows.append((name, re, im, '', '', fmt(w.real), fmt(w.imag), 70))

# Failures and special points.
rows += [
    ('ln', '0', '0', '', '', 'NaN:6', '', 0),
    ('ln', '-1', '0', '', '', '0', fmt(mp.pi), 78),
    ('ln', '0', '1', '', '', '0', fmt(mp.pi / 2), 78),
    ('ln', '0', '-1', '', '', '0', fmt(-mp.pi / 2), 78),
    ('lg', '0', '0', '', '', 'NaN:6', '', 0),
    ('phase', '0', '0', '', '', 'NaN:6', '', 0),
    ('sqrt', '-4', '0', '', '', '0', '2', 78),
    ('sqrt', '3', '-4', '', '', '2', '-1', 78),
    ('sqrt', '3', '4', '', '', '2', '1', 78),
    ('abs', '3', '4', '', '', '5', '0', 78),
    ('phase', '-1', '0', '', '', fmt(mp.pi), '0', 78),
    ('arcsin', '0.5', '0', '', '', fmt(mp.pi / 6), '0', 76),
    ('arccos', '2', '0', '', '', '0', fmt(-mp.acosh(2)), 76),
]

# Logarithm to a base and powers (w is the second argument).
rows.append(('log', '1', '0', '5', '0', 'NaN:5', '', 0))
for b, bi, x, xi in [('2', '0', '8', '0'), ('10', '0', '0.001', '0'), ('3', '0', '-9', '0'),
                     ('1', '2', '-3', '1')]:
    r = ln(mp.mpc(mp.mpf(x), mp.mpf(xi))) / ln(mp.mpc(mp.mpf(b), mp.mpf(bi)))
    rows.append(('log', b, bi, x, xi, fmt(r.real), fmt(r.imag), 70))


def craise(z, w):
    if z == 0 and w.real > 0:
        return mp.mpc(0)
    return mp.exp(ln(z) * w)


RAISE = [('-8', '0', mp.mpf(1) / 3, '0'), ('1', '2', '3', '0'), ('1', '1', '0.5', '2'),
         ('-2', '0', '0.5', '0'), ('2', '0', '0.5', '0'), ('0', '3', '2', '0'),
         ('2', '0', '0', '1'), ('-1', '0', '0', '1'), ('3', '0', '-2', '0'),
         ('-3', '0', '3', '0'), ('1e-5', '0', '2.5', '0')]
for zr, zi, wr, wi in RAISE:
    z = mp.mpc(mp.mpf(zr), mp.mpf(zi))
    w = mp.mpc(mp.mpf(wr), mp.mpf(wi))
    r = craise(z, w)
    wrt = wr if isinstance(wr, str) else 'THIRD'
    rows.append(('raise', zr, zi, wrt, wi, fmt(r.real), fmt(r.imag), 70))
# The integer-exponent form: 0 to a positive power is 0, to any other power
# ln 0 (code 6); other bases go through exp(n ln z).
for zr, zi, n in [('1', '2', 3), ('0', '1', 2), ('-1.5', '-0.5', -2), ('2', '0', 10),
                  ('-2', '0', -3), ('0', '0', 3)]:
    z = mp.mpc(mp.mpf(zr), mp.mpf(zi))
    r = craise(z, mp.mpc(n))
    rows.append(('raiseInt', zr, zi, str(n), '0', fmt(r.real), fmt(r.imag), 70))
rows += [
    ('raiseInt', '0', '0', '0', '0', 'NaN:6', '', 0),
    ('raiseInt', '0', '0', '-1', '0', 'NaN:6', '', 0),
]
rows += [
    ('raise', '0', '0', '2', '0', '0', '0', 78),
    ('raise', '0', '0', '0', '0', 'NaN:6', '', 0),
    ('raise', '0', '0', '-1', '0', 'NaN:6', '', 0),
    ('tan', '0', '0', '', '', '0', '0', 78),
]

with open(OUT, 'w') as f:
    f.write('# Generated by tools/gen_complexmath.py; do not edit.\n')
    f.write('# function|re|im|w re|w im|expected re|expected im|digits\n')
    f.write('# THIRD stands for 1/3 computed by the engine itself.\n')
    for r in rows:
        f.write('|'.join(str(c) for c in r) + '\n')
print(f'{len(rows)} rows -> {OUT}')

with open(OUT_POW, 'w') as f:
    f.write('# Generated by tools/gen_complexmath.py; do not edit.\n')
    f.write('# base|exponent|exact power\n')
    for b in range(2, 40):
        for n in range(2, 12):
            f.write(f'{b}|{n}|{b ** n}\n')
print(f'{38 * 10} rows -> {OUT_POW}')
