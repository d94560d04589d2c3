#!/usr/bin/python3
"""Writes tests/data/complex_accuracy.txt: accuracy reference values of the
complex function library at small, large and near-critical arguments.

Each line: function|re|im|expected re|expected im|real
  log3 is the logarithm to base 3.
  real = 1: the argument is real and inside the real function's domain; the
  result must be the real value with an imaginary part of exactly zero.
  Otherwise every part that is not exactly zero must agree to 78 significant
  digits, and an exactly zero part must stay below 1e-78 of the modulus.

Real rows take mpmath's own real functions. Complex rows evaluate the
library's defining formulas (principal logarithm with imaginary part in
(-pi, pi] and +pi on the negative real axis, principal square root with
+i*sqrt(a) for -a) at 700 digits, far more than the formulas' cancellation
can eat at these arguments, so the values are those of the exact arguments.
"""
import os
import random

import mpmath as mp

mp.mp.dps = 700
HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, '..', 'tests', 'data', 'complex_accuracy.txt')
I = mp.mpc(0, 1)
SNAP = mp.mpf(10) ** -79


def ln(z):
    z = mp.mpc(z)
    if z.imag == 0:
        return mp.mpc(mp.log(abs(z.real)), 0 if z.real > 0 else mp.pi)
    r = abs(z)
    t = mp.acos(z.real / r)
    return mp.mpc(mp.log(r), t if z.imag > 0 else -t)


def sqrt(z):
    z = mp.mpc(z)
    m = mp.sqrt(z.real ** 2 + z.imag ** 2)
    s = 1 if z.imag >= 0 else -1
    return mp.mpc(mp.sqrt((m + z.real) / 2), s * mp.sqrt((m - z.real) / 2))


def snap(w, z):
    """w with an imaginary part of noise size dropped, for a real argument z."""
    return mp.mpc(w.real, 0 if z.imag == 0 and abs(w.imag) < SNAP else w.imag)


COMPLEX = {
    'exp': lambda z: mp.exp(z),
    'ln': ln,
    'lb': lambda z: ln(z) / mp.log(2),
    'lg': lambda z: ln(z) / mp.log(10),
    'sqrt': sqrt,
    'sin': lambda z: mp.sin(z),
    'cos': lambda z: mp.cos(z),
    'tan': lambda z: mp.tan(z),
    'cot': lambda z: mp.cot(z),
    'sinh': lambda z: (mp.exp(z) - mp.exp(-z)) / 2,
    'cosh': lambda z: (mp.exp(z) + mp.exp(-z)) / 2,
    'tanh': lambda z: (mp.exp(z) - mp.exp(-z)) / (mp.exp(z) + mp.exp(-z)),
    'arcsin': lambda z: snap(-I * ln(I * z + sqrt(1 - z * z)), z),
    'arccos': lambda z: snap(-I * ln(z + sqrt(z * z - 1)), z),
    'arctan': lambda z: snap(I * (ln(1 - I * z) - ln(1 + I * z)) / 2, z),
    'arsinh': lambda z: ln(z + sqrt(z * z + 1)),
    'arcosh': lambda z: ln(z + sqrt(z + 1) * sqrt(z - 1)),
    'artanh': lambda z: mp.mpf('0.5') * ln(1 + z) - mp.mpf('0.5') * ln(1 - z),
    # Powers exp(w ln z): squared, to the integer -3 (the integer-exponent
    # form), to 1/2 and to 5/2.
    'square': lambda z: mp.exp(ln(z) * 2),
    'inverseCube': lambda z: mp.exp(ln(z) * -3),
    'halfPower': lambda z: mp.exp(ln(z) * mp.mpf('0.5')),
    'fiveHalvesPower': lambda z: mp.exp(ln(z) * mp.mpf('2.5')),
}

REAL = {
    'exp': mp.exp, 'ln': mp.log, 'lb': lambda x: mp.log(x, 2), 'lg': mp.log10,
    'sqrt': mp.sqrt, 'sin': mp.sin, 'cos': mp.cos, 'tan': mp.tan, 'cot': mp.cot,
    'sec': mp.sec, 'csc': mp.csc, 'sinh': mp.sinh, 'cosh': mp.cosh, 'tanh': mp.tanh,
    'arcsin': mp.asin, 'arccos': mp.acos, 'arctan': mp.atan, 'arsinh': mp.asinh,
    'arcosh': mp.acosh, 'artanh': mp.atanh,
    'lnGamma': lambda x: mp.log(abs(mp.gamma(x))),
    'log3': lambda x: mp.log(x, 3),
}


def lngamma_root(a, b):
    return mp.findroot(lambda x: mp.log(abs(mp.gamma(x))), (mp.mpf(a), mp.mpf(b)),
                       solver='anderson')


R1 = lngamma_root('-2.46', '-2.45')   # -2.4570247382208...
R2 = lngamma_root('-2.75', '-2.74')   # -2.7476826467274...
R1_25 = mp.nstr(R1, 25)
R2_25 = mp.nstr(R2, 25)
R1_30 = mp.nstr(R1, 30)

# Real arguments inside the real domain: small, large, negative, near 1 and
# near the roots of the result.
REAL_POINTS = {
    'exp': ['1e-60', '-1e-79', '1e-30', '0.5', '-100', '230.5'],
    'ln': ['1e-60', '1e50', '0.999999', '1.00000000000000000001', '0.99999999999999999999',
           '0.9999999999999999999999999999999999999999', '2'],
    'lb': ['1e-60', '1e50', '0.99999999999999999999', '1.0000000000000000000000000000001', '3'],
    'lg': ['1e-60', '1e50', '0.999999', '0.99999999999999999999', '1.00000000000000000001',
           '0.9999999999999999999999999999999999999999',
           '1.0000000000000000000000000000000000000001', '0.9', '0.5', '7'],
    'sqrt': ['1e-60', '2', '1e50', '1.00000000000000000001'],
    'log3': ['1e-60', '1e50', '9', '0.99999999999999999999', '1.0000000000000000000000000000001'],
    'sin': ['1e-60', '-1e-30', '0.5', '-2', '10'],
    'cos': ['1e-60', '0.5', '-2', '10'],
    'tan': ['1e-60', '1e-79', '-0.5', '1.5'],
    'cot': ['1e-30', '-0.5', '3'],
    'sec': ['1e-30', '1.5', '-10'],
    'csc': ['1e-30', '-0.5', '3'],
    'sinh': ['1e-79', '1e-30', '-1e-30', '0.5', '-50', '100'],
    'cosh': ['1e-30', '-0.5', '50'],
    'tanh': ['1e-79', '-1e-30', '0.5', '-20'],
    'arcsin': ['1e-60', '1e-79', '-1e-30', '0.5', '0.9999999999999999999999999999999999999999',
               '-0.99999999999999999999', '1', '-1'],
    'arccos': ['1e-60', '-1e-30', '0.5', '0.9999999999999999999999999999999999999999',
               '-0.99999999999999999999', '1', '-1'],
    'arctan': ['1e-60', '1e-79', '2.4887863756995710066884972581907032445e-20', '-0.5', '1e50',
               '-1e50'],
    'arsinh': ['-1e50', '1e50', '1e-30', '2e-20', '-0.5', '1e-79'],
    'arcosh': ['1', '1.000000000000000000000000000001', '2', '1e50'],
    'artanh': ['1e-30', '-1e-60', '0.5', '0.999999999999999999999999999999',
               '-0.99999999999999999999'],
    'lnGamma': ['1.00000000000000000001', '0.99999999999999999999',
                '1.0000000000000000000000000000000000000001',
                '0.9999999999999999999999999999999999999999',
                '2.00000000000000000001', '1.99999999999999999999',
                '2.0000000000000000000000000000000000000001',
                '1.9999999999999999999999999999999999999999',
                '1.000000000000000000000000000000000000000000000000000000000001',
                '0.999999', '1.5', '2.7', '0.3', '-0.5',
                R1_25, R2_25, R1_30, mp.nstr(mp.mpf(R1_30) + mp.mpf('1e-20'), 30)],
}

# Both sides of the roots 1 and 2 of ln gamma at many distances, and lg and
# ln just below 1.
for k in (3, 7, 12, 17, 19, 21, 25, 33, 50):
    REAL_POINTS['lnGamma'] += [mp.nstr(1 + 3 * mp.mpf(10) ** -k, 60),
                               mp.nstr(2 - 7 * mp.mpf(10) ** -k, 60)]
for k in (2, 5, 9, 30, 60):
    REAL_POINTS['lg'].append(mp.nstr(1 - 3 * mp.mpf(10) ** -k, 70))
    REAL_POINTS['ln'].append(mp.nstr(1 - 3 * mp.mpf(10) ** -k, 70))

# Complex arguments: small and large moduli, on both sides of each cut, and
# (im exactly 0, or re exactly 0 for the cuts on the imaginary axis) on the
# cuts themselves.
SMALL = ['1e-30+1e-30i', '-1e-30+1e-30i', '1e-30-1e-30i', '-1e-60-1e-60i']
COMPLEX_POINTS = {
    'exp': SMALL + ['-1e-30+2i', '100-1e-30i'],
    'ln': SMALL + ['1+1e-30i', '1-1e-30i', '-1+1e-30i', '-1-1e-30i', '-1e50+1i',
                   '-1e50-1i', '1e50+1i', '0.6+0.8000000000000000000001i', '-1e-60', '-1e50'],
    'lb': ['1+1e-30i', '-1-1e-30i', '-1e50+1i'],
    'lg': ['1+1e-30i', '-1+1e-30i', '1e-30-1e-30i'],
    'sqrt': SMALL + ['-4+1e-30i', '-4-1e-30i', '1+1e-30i', '-1e50+1i', '-1e50-1i', '-1e-60',
                     '-4'],
    'sin': SMALL + ['1e-30+2i'],
    'cos': SMALL + ['1e-30+2i'],
    'tan': SMALL + ['1+46.581i', '2-4.6565i', '-0.5+150i'],
    'cot': SMALL + ['1+46.581i', '2-4.6565i', '-0.5-150i'],
    'sinh': SMALL + ['1e-30+2i', '2+1e-30i'],
    'cosh': SMALL + ['1e-30+2i', '2+1e-30i'],
    'tanh': SMALL + ['50+1i', '-50+1i', '1e-30+1.5i'],
    'arcsin': SMALL + ['0.5+1e-30i', '2+1e-30i', '2-1e-30i', '-2+1e-30i', '-2-1e-30i',
                       '1e50+1i', '1e50-1i', '-1e50+1i', '-1e50-1i', '2', '-2', '1e50', '-1e50'],
    'arccos': SMALL + ['0.5+1e-30i', '-0.5+1e-30i', '0.5-1e-30i', '2+1e-30i', '2-1e-30i',
                       '-2+1e-30i', '-2-1e-30i', '1e50+1i', '-1e50-1i', '1e-30+2i',
                       '-1e-30+2i', '2i', '-2i', '2', '-2', '-1e50'],
    'arctan': SMALL + ['1e-30+2i', '-1e-30+2i', '1e-30-2i', '-1e-30-2i', '1e50+1i', '-1e50-1i',
                       '1e-30+0.5i', '2i', '-2i', '0.5i', '1e50i'],
    'arsinh': SMALL + ['1e-30+2i', '-1e-30+2i', '1e-30-2i', '-1e-30-2i', '-1e50+1i',
                       '-1e50-1i', '1e50-1i', '1e-30+0.5i', '2i', '-2i', '0.5i', '-1e50i'],
    'arcosh': SMALL + ['-1e50+1i', '-1e50-1i', '1e50+1i', '0.5+1e-30i', '0.5-1e-30i',
                       '-2+1e-30i', '-2-1e-30i', '1+1e-30i', '0.5', '-2', '-1e50', '-1'],
    'artanh': SMALL + ['2+1e-30i', '2-1e-30i', '-2+1e-30i', '-2-1e-30i', '1e50+1i',
                       '1+1e-30i', '0.5+1e-30i', '2', '-2', '1.00000000000000000001',
                       '1e50'],
}


# A seeded sweep over every quadrant and over small, moderate and large
# parts (moderate only where the function grows exponentially).
random.seed(20261214)
GROWING = {'exp', 'sin', 'cos', 'tan', 'cot', 'sinh', 'cosh', 'tanh'}


def sweep_part(limited):
    kind = random.choice(['zero', 'unit', 'tiny', 'small', 'moderate', 'large'])
    sign = random.choice(['', '-'])
    if kind == 'zero':
        return '0'
    if kind == 'unit':
        return sign + random.choice(['1', '2'])
    if kind == 'large' and limited:
        kind = 'moderate'
    exponent = {'tiny': random.randint(-60, -20), 'small': random.randint(-5, -1),
                'moderate': random.randint(0, 1), 'large': random.randint(10, 60)}[kind]
    return f'{sign}{random.randint(1, 99999)}e{exponent - 4}'


for name in COMPLEX_POINTS:
    for _ in range(10):
        re, im = '0', '0'
        while im == '0':
            re, im = sweep_part(name in GROWING), sweep_part(name in GROWING)
        COMPLEX_POINTS[name].append(f'{re}{"" if im.startswith("-") else "+"}{im}i')


# Imaginary parts far below 1e-79 beside a real part that dwarfs them, or
# beside a tiny real part: each is kept to its own digits.
TINY_IMAGINARY = {
    'exp': ['1e-100i', '2+1e-100i'],
    'ln': ['1e-100+1e-111i', '2-1e-90i', '-1e-100+1e-111i'],
    'lb': ['1e-100+1e-111i'],
    'lg': ['1e-100+1e-111i', '2-1e-90i'],
    'sqrt': ['1e-100+1e-111i', '4-1e-90i', '-4+1e-90i'],
    'sin': ['1+1e-100i'], 'cos': ['1+1e-100i'], 'tan': ['1+1e-100i'], 'cot': ['1+1e-100i'],
    'sinh': ['1+1e-100i'], 'cosh': ['1+1e-100i'], 'tanh': ['1+1e-100i'],
    'arcsin': ['0.5+1e-100i'], 'arccos': ['0.5-1e-100i'], 'arctan': ['1+1e-100i'],
    'arsinh': ['1+1e-100i'], 'arcosh': ['2+1e-100i'], 'artanh': ['0.5+1e-100i'],
    'square': ['1e-100+1e-111i', '-3+1e-85i', '2-1e-90i', '1e-90+3i', '1+2i'],
    'inverseCube': ['1e-100+1e-111i', '-3+1e-85i', '1+2i'],
    'halfPower': ['1e-100+1e-111i', '4+1e-90i', '-4+1e-90i', '-4-1e-90i'],
    'fiveHalvesPower': ['1e-100+1e-111i', '-4+1e-90i', '2-1e-90i'],
}
for name, pts in TINY_IMAGINARY.items():
    COMPLEX_POINTS.setdefault(name, [])
    COMPLEX_POINTS[name] += pts


def point(text):
    """(re, im) decimal texts of a point written like 1+2i."""
    t = text
    if not t.endswith('i'):
        return t, '0'
    t = t[:-1]
    for k in range(len(t) - 1, 0, -1):
        if t[k] in '+-' and t[k - 1] not in 'eE':
            return t[:k], t[k:].lstrip('+')
    return '0', t


def fmt(v):
    if v == 0:
        return '0'
    return mp.nstr(v, 80, min_fixed=1, max_fixed=0, strip_zeros=True)


rows = []
for name, pts in REAL_POINTS.items():
    for p in pts:
        v = REAL[name](mp.mpf(p))
        rows.append((name, p, '0', fmt(v), '0', 1))
for name, pts in COMPLEX_POINTS.items():
    for p in pts:
        re, im = point(p)
        v = mp.mpc(COMPLEX[name](mp.mpc(mp.mpf(re), mp.mpf(im))))
        # A part that the formulas leave at the level of the working
        # precision's rounding (ln |z| for |z| = 1) is exactly zero.
        noise = abs(v) * mp.mpf(10) ** -600
        v = mp.mpc(0 if abs(v.real) < noise else v.real, 0 if abs(v.imag) < noise else v.imag)
        rows.append((name, re, im, fmt(v.real), fmt(v.imag), 0))

with open(OUT, 'w') as f:
    f.write('# Generated by tools/gen_complex_accuracy.py; do not edit.\n')
    f.write('# function|re|im|expected re|expected im|real\n')
    for r in rows:
        f.write('|'.join(str(c) for c in r) + '\n')
print(f'{len(rows)} rows -> {OUT}')
