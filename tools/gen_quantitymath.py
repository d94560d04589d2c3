#!/usr/bin/python3
"""Writes tests/data/quantitymath_reference.txt: spot values of the quantity
function library, a few per function, computed with mpmath at 120 digits
(exact integers and fractions where the function is exact).

Each line: function|switch|arguments|expected re|expected im|digits
  switch     on / off / both: the complex-numbers switch the row is run with
  arguments  separated by ';', each "re" or "re,im"; a part may be a
             quotient "a/b" that the engine divides itself
  expected   number text, or NaN:<code> in the re column for a failure
  digits     relative tolerance as a count of significant digits against the
             modulus of the expected value; 0 means exactly equal. The engine
             reads at most 78 significant digits of a number text, so no
             tolerance beyond 77 digits is meaningful for inexact values.

Functions whose complex branch cuts matter are evaluated with the textbook
principal-branch formulas (logarithm with imaginary part in (-pi, pi]).
Arguments of the complex rows are chosen away from the cuts.
"""
import math
import os
import struct
from fractions import Fraction

import mpmath as mp

mp.mp.dps = 120
HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, '..', 'tests', 'data', 'quantitymath_reference.txt')

ROWS = []


def text(x):
    """80 significant digits of a real mpf, trailing zeros kept short."""
    x = mp.mpf(x)
    if x == 0:
        return '0'
    return mp.nstr(x, 80, min_fixed=-5, max_fixed=30, strip_zeros=True).replace('e+', 'e')


def parse(arg):
    def part(p):
        if '/' in p:
            a, b = p.split('/')
            return mp.mpf(a) / mp.mpf(b)
        return mp.mpf(p)
    if ',' in arg:
        re_, im_ = arg.split(',')
        return mp.mpc(part(re_), part(im_))
    return part(arg)


def row(fn, switch, args, value, digits=75):
    if isinstance(value, str):
        ROWS.append(f'{fn}|{switch}|{";".join(args)}|{value}||0')
        return
    z = mp.mpc(value)
    ROWS.append(f'{fn}|{switch}|{";".join(args)}|{text(z.real)}|{text(z.imag)}|{digits}')


def exact(fn, switch, args, n):
    ROWS.append(f'{fn}|{switch}|{";".join(args)}|{n}|0|0')


def frac(q):
    q = Fraction(q)
    return mp.mpf(q.numerator) / q.denominator


def ln(z):
    z = mp.mpc(z)
    r = abs(z)
    if z.imag == 0:
        return mp.mpc(mp.log(abs(z.real)), 0 if z.real > 0 else mp.pi)
    t = mp.acos(z.real / r)
    return mp.mpc(mp.log(r), t if z.imag > 0 else -t)


def real_rows(fn, f, args, digits=75, switch='both'):
    for a in args:
        row(fn, switch, [a], f(parse(a)), digits)


# ---- one argument ---------------------------------------------------------------
real_rows('sin', mp.sin, ['1', '-2.5', '10'])
real_rows('cos', mp.cos, ['1', '-2.5', '10'])
real_rows('tan', mp.tan, ['1', '-2.5'])
real_rows('cot', mp.cot, ['1', '-2.5'])
real_rows('sec', mp.sec, ['1', '-2.5'])
real_rows('csc', mp.csc, ['1', '-2.5'])
real_rows('sinh', mp.sinh, ['0.5', '-3'])
real_rows('cosh', mp.cosh, ['0.5', '-3'])
real_rows('tanh', mp.tanh, ['0.5', '-3'])
real_rows('arcsin', mp.asin, ['0.5', '-0.25'])
real_rows('arccos', mp.acos, ['0.5', '-0.25'])
real_rows('arctan', mp.atan, ['0.5', '-7'])
real_rows('arsinh', mp.asinh, ['0.5', '-7'])
real_rows('arcosh', mp.acosh, ['1.5', '7'])
real_rows('artanh', mp.atanh, ['0.5', '-0.25'])
real_rows('exp', mp.exp, ['1', '-2.5', '100'])
real_rows('ln', mp.log, ['2', '0.1', '1e50'])
real_rows('lg', mp.log10, ['2', '0.5'])
exact('lg', 'both', ['1000'], 3)
real_rows('lb', lambda x: mp.log(x, 2), ['3', '0.1'])
exact('lb', 'both', ['1024'], 10)
real_rows('erf', mp.erf, ['0.3', '-1.5', '3'])
real_rows('erfc', mp.erfc, ['0.3', '4', '20'], 73)
real_rows('gamma', mp.gamma, ['0.5', '-2.5', '7.25'], 74)
real_rows('lngamma', lambda x: mp.log(abs(mp.gamma(x))), ['0.5', '-2.5', '100.5'], 74)
exact('gamma', 'both', ['6'], 120)
exact('floor', 'both', ['-2.5'], -3)
exact('floor', 'both', ['7.999'], 7)
row('frac', 'both', ['-2.75'], mp.mpf('-0.75'), 0)
exact('integer', 'both', ['-2.75'], -2)
row('poissonMean', 'both', ['3.5'], mp.mpf('3.5'), 0)
real_rows('degreesToRadians', lambda x: x * mp.pi / 180, ['90', '-30'])
real_rows('radiansToDegrees', lambda x: x * 180 / mp.pi, ['1', '-0.5'])
real_rows('gradiansToRadians', lambda x: x * mp.pi / 200, ['50'])
real_rows('radiansToGradians', lambda x: x * 200 / mp.pi, ['1'])

# Complex arguments, away from the branch cuts.
for z in ['1,2', '-1.5,-0.5']:
    c = parse(z)
    row('exp', 'on', [z], mp.exp(c))
    row('ln', 'on', [z], ln(c))
    row('sin', 'on', [z], mp.sin(c))
    row('cos', 'on', [z], mp.cos(c))
    row('tanh', 'on', [z], mp.tanh(c))
    row('arctan', 'on', [z], mp.atan(c), 73)
    row('sqrt', 'on', [z], mp.sqrt(c))
    # Complex numbers off: the function of the real part alone.
    row('sin', 'off', [z], mp.sin(c.real))
    row('exp', 'off', [z], mp.exp(c.real))
row('ln', 'on', ['-2'], ln(mp.mpf(-2)))
row('ln', 'off', ['-2'], 'NaN:6')
row('sqrt', 'on', ['-4'], mp.mpc(0, 2), 0)
row('sqrt', 'off', ['-4'], 'NaN:6')
row('arcsin', 'off', ['2'], 'NaN:6')

# ---- copies and unchecked members ---------------------------------------------------
row('abs', 'on', ['3,4'], mp.mpf(5), 0)
row('abs', 'off', ['3,4'], mp.mpf(3), 0)
row('abs', 'on', ['-1,1'], mp.sqrt(2))
row('conj', 'on', ['3,4'], mp.mpc(3, -4), 0)
row('conj', 'off', ['3,4'], mp.mpf(3), 0)
row('real', 'both', ['3,4'], mp.mpf(3), 0)
row('imag', 'both', ['3,4'], mp.mpf(4), 0)
row('sgn', 'both', ['-2'], mp.mpf(-1), 0)
row('sgn', 'both', ['1,1'], 'NaN:6')
row('phase', 'both', ['1,1'], mp.pi / 4)
row('phase', 'both', ['-1,-1'], -3 * mp.pi / 4)
row('phase', 'both', ['-2'], mp.pi)

# ---- two to four arguments -----------------------------------------------------------
row('arctan2', 'both', ['-1;0'], mp.pi)
row('arctan2', 'both', ['1;2'], mp.atan2(2, 1))
row('arctan2', 'both', ['-3;-4'], mp.atan2(-4, -3))
exact('log', 'both', ['2;8'], 3)
row('log', 'both', ['3;10'], mp.log(10, 3))
row('log', 'on', ['2;-8'], ln(mp.mpf(-8)) / mp.log(2))
exact('factorial', 'both', ['5;1'], 120)
exact('factorial', 'both', ['7;4'], 4 * 5 * 6 * 7)
row('factorial', 'both', ['2.5;1'], mp.gamma(mp.mpf('3.5')), 74)
exact('ncr', 'both', ['10;3'], math.comb(10, 3))
exact('ncr', 'both', ['60;30'], math.comb(60, 30))
row('ncr', 'both', ['0.5;2'], mp.binomial(mp.mpf('0.5'), 2), 0)
exact('npr', 'both', ['10;3'], math.perm(10, 3))
exact('gcd', 'both', ['84;-36'], math.gcd(84, 36))
exact('lcm', 'both', ['4;6'], 12)
exact('idiv', 'both', ['7;-2'], -3)
exact('idiv', 'both', ['1e30;7'], 10**30 // 7)
exact('ashift', 'both', ['-8;1'], -4)
exact('ashift', 'both', ['3;-4'], 48)
exact('mask', 'both', ['-1;8'], 255)
exact('signExtend', 'both', ['255;8'], -1)
row('binomialMean', 'both', ['10;0.3'], mp.mpf(3), 0)
row('binomialVariance', 'both', ['10;0.3'], mp.mpf('2.1'), 0)
p = Fraction(3, 10)
row('binomialPmf', 'both', ['3;10;0.3'],
    frac(math.comb(10, 3) * p**3 * (1 - p)**7), 74)
row('binomialCdf', 'both', ['8;10;0.3'],
    frac(sum(Fraction(math.comb(10, k)) * p**k * (1 - p)**(10 - k) for k in range(9))), 74)
lam = mp.mpf(2)
row('poissonPmf', 'both', ['3;2'], mp.exp(-lam) * lam**3 / 6, 74)
row('poissonCdf', 'both', ['3;2'], mp.exp(-lam) * (1 + lam + lam**2 / 2 + lam**3 / 6), 74)


def hyper_pmf(k, N, K, n):
    return Fraction(math.comb(K, k) * math.comb(N - K, n - k), math.comb(N, n))


row('hypergeometricMean', 'both', ['10;3;4'], frac(Fraction(4 * 3, 10)), 0)
row('hypergeometricVariance', 'both', ['10;3;4'],
    frac(Fraction(4 * 3 * 7 * 6, 10 * 10 * 9)), 75)
row('hypergeometricPmf', 'both', ['1;10;3;4'], frac(hyper_pmf(1, 10, 3, 4)), 75)
row('hypergeometricCdf', 'both', ['1;20;7;5'],
    frac(hyper_pmf(0, 20, 7, 5) + hyper_pmf(1, 20, 7, 5)), 75)

single = struct.unpack('>I', struct.pack('>f', 0.1))[0]
double = struct.unpack('>Q', struct.pack('>d', 0.1))[0]
exact('encodeIeee754', 'both', ['0.1;8;23'], single)
exact('encodeIeee754', 'both', ['0.1;11;52'], double)
exact('encodeIeee754', 'both', ['-2;8;23;127'], struct.unpack('>I', struct.pack('>f', -2.0))[0])
# The exact decimal value of the single-precision 0.1.
sv = Fraction(struct.unpack('>f', struct.pack('>I', single))[0])
row('decodeIeee754', 'both', [f'{single};8;23'], mp.mpf(sv.numerator) / sv.denominator, 0)
row('decodeIeee754', 'both', ['1065353216;8;23;127'], mp.mpf(1), 0)

# ---- powers and roots ------------------------------------------------------------------
row('sqrt', 'both', ['2'], mp.sqrt(2))
row('sqrt', 'both', ['1e-300'], mp.mpf('1e-150'), 0)
row('cbrt', 'both', ['-27'], mp.mpf(-3), 0)
row('cbrt', 'both', ['2'], mp.cbrt(2))
row('cbrt', 'on', ['1,1'], 'NaN:6')
row('root', 'both', ['5;-32'], mp.mpf(-2), 76)
row('root', 'both', ['7;10'], mp.root(10, 7))
row('root', 'on', ['4;-16'], mp.sqrt(2) * (1 + 1j), 74)
row('root', 'off', ['4;-16'], 'NaN:6')
row('root', 'both', ['1e90;2'], mp.mpf(2) ** (mp.mpf(10) ** -90), 79)
row('root', 'both', ['3000000000;2'], mp.mpf(2) ** (mp.mpf(1) / 3000000000), 75)
exact('raise', 'both', ['2;3'], 8)
exact('raise', 'both', ['-2;3'], -8)
exact('raise', 'both', ['3;40'], 3**40)
row('raise', 'both', ['2;0.5'], mp.sqrt(2))
row('raise', 'both', ['2;-10'], mp.mpf(1) / 1024, 0)
row('raise', 'both', ['7;1/3'], mp.cbrt(7), 74)
row('raise', 'on', ['-8;1/3'], mp.mpc(1, mp.sqrt(3)), 74)
row('raise', 'off', ['-8;1/3'], mp.mpf(-2), 74)
row('raise', 'off', ['-8;0.5'], 'NaN:6')
row('raise', 'on', ['1,1;2'], mp.mpc(0, 2), 74)
row('raise', 'on', ['2;0,1'], mp.exp(1j * mp.log(2)), 74)
row('raise', 'both', ['2;1e-90'], mp.mpf(2) ** (mp.mpf(10) ** -90), 79)

# ---- constants -------------------------------------------------------------------------
row('e', 'both', [], mp.e, 77)
row('pi', 'both', [], mp.pi, 77)
row('i', 'both', [], mp.mpc(0, 1), 0)

with open(OUT, 'w') as f:
    f.write('# Generated by tools/gen_quantitymath.py; do not edit.\n')
    f.write('# function|switch|arguments|expected re|expected im|digits\n')
    for r in ROWS:
        f.write(r + '\n')
print(f'{len(ROWS)} rows written to {OUT}')
