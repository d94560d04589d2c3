#!/usr/bin/env python3
"""Reference values of the trigonometric, exponential, special, complex,
probability and rounding built-ins, computed independently with mpmath,
fractions and decimal.

Writes tests/data/builtins_reference.txt, one case a line:
    function|mode|complex|arguments|expected re|expected im|digits
mode: the angle-mode letter (r, d, g, t, v) or * for every mode.
complex: on, off or both (the complex-number switch).
arguments: separated by ";", each a decimal text, "re:im" for a complex
value, or "pi".
expected: decimal texts with 78 significant digits; "nan" and the error code
in the im column for a call that must fail with that code.
digits: the least number of leading digits that must agree; when the
expected value is 0 the result's magnitude must stay below 10^-digits.
"""

import os
from decimal import Decimal, ROUND_CEILING, ROUND_DOWN, ROUND_FLOOR, ROUND_HALF_EVEN, ROUND_HALF_UP, localcontext
from fractions import Fraction

import mpmath
from mpmath import mp, mpf, mpc

mp.dps = 110

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'tests', 'data', 'builtins_reference.txt')

DIGITS = 72

# Full circle of each angle mode, in that mode's unit.
CIRCLE = {'r': 2 * mp.pi, 'd': mpf(360), 'g': mpf(400), 't': mpf(1), 'v': mpf(1)}


def to_radians(x, mode):
    return x * 2 * mp.pi / CIRCLE[mode]


def from_radians(x, mode):
    return x * CIRCLE[mode] / (2 * mp.pi)


def text(x):
    """78 significant digits of a real mpmath value (0 stays 0)."""
    x = mpf(x)
    if x == 0:
        return '0'
    return mpmath.nstr(x, 78, min_fixed=-5, max_fixed=30, strip_zeros=True).replace('e+', 'e')


def parse(arg):
    if arg == 'pi':
        return mpf(mp.pi)
    if ':' in arg:
        re, im = arg.split(':')
        return mpc(mpf(re), mpf(im))
    return mpf(arg)


lines = []


def case(function, mode, complex_switch, args, value, digits=DIGITS):
    if isinstance(value, tuple):  # an error: ('nan', code)
        re, im, digits = 'nan', str(value[1]), 0
    else:
        if isinstance(value, Decimal):
            value = mpf(str(value))
        v = mpc(value)
        # Parts below 1e-90 are the zeros of an exact result seen through
        # finite precision.
        re = text(v.real if abs(v.real) > mpf('1e-90') else 0)
        im = text(v.imag if abs(v.imag) > mpf('1e-90') else 0)
    lines.append('|'.join([function, mode, complex_switch, ';'.join(args), re, im, str(digits)]))


def err(code):
    return ('nan', code)


MODES = 'rdgtv'

# ---- direct trigonometric functions in every angle mode -----------------------
direct = {
    'sin': mp.sin, 'cos': mp.cos, 'tan': mp.tan,
    'cot': mp.cot, 'sec': mp.sec, 'csc': mp.csc,
}
arguments_by_mode = {
    'r': ['1', '-2.5', '0.5'],
    'd': ['30', '45', '60', '-210', '100'],
    'g': ['50', '33', '-150'],
    't': ['0.125', '0.3', '-0.2'],
    'v': ['0.125', '0.7'],
}
for name, f in direct.items():
    for mode, args in arguments_by_mode.items():
        for a in args:
            case(name, mode, 'both', [a], f(to_radians(parse(a), mode)))

# Zeros of the functions: the result must vanish to 70 places.
case('sin', 'd', 'both', ['180'], 0, 70)
case('cos', 'd', 'both', ['90'], 0, 70)
case('cos', 'g', 'both', ['100'], 0, 70)
case('sin', 't', 'both', ['0.5'], 0, 70)

# cis = cos + i sin, in every mode; cis(0) = 1 everywhere.
for mode, args in arguments_by_mode.items():
    for a in args:
        t = to_radians(parse(a), mode)
        case('cis', mode, 'both', [a], mpc(mp.cos(t), mp.sin(t)))
    case('cis', mode, 'both', ['0'], 1)
case('cis', 'd', 'both', ['90'], mpc(0, 1), 70)
case('cis', 'g', 'both', ['200'], -1, 70)

# Complex arguments in radian mode go to the complex functions.
for name, f in direct.items():
    case(name, 'r', 'on', ['1:1'], f(mpc(1, 1)))
    case(name, 'r', 'on', ['-0.5:2'], f(mpc(-0.5, 2)))
case('cis', 'r', 'on', ['1:1'], mp.exp(mpc(0, 1) * mpc(1, 1)))
# A complex argument in the other modes is outside the domain.
for mode in 'dgtv':
    for name in list(direct) + ['cis']:
        case(name, mode, 'on', ['1:1'], err(6))

# ---- inverse trigonometric functions answer in the current unit ---------------
inverse = {'arcsin': mp.asin, 'arccos': mp.acos, 'arctan': mp.atan}
for name, f in inverse.items():
    for a in ['0.5', '-0.5', '1', '0.3']:
        for mode in MODES:
            case(name, mode, 'both', [a], from_radians(f(parse(a)), mode))
case('arctan', 'd', 'both', ['-7'], from_radians(mp.atan(-7), 'd'))
case('arcsin', 'r', 'off', ['2'], err(6))
case('arccos', 'd', 'off', ['-1.5'], err(6))

# arctan2 takes the abscissa first: arctan2(x; y) is the angle of (x, y).
for x, y in [('1', '0'), ('0', '1'), ('-1', '-1'), ('3', '4'), ('-2', '0.5'), ('-1', '0')]:
    for mode in MODES:
        case('arctan2', mode, 'both', [x, y], from_radians(mp.atan2(parse(y), parse(x)), mode))
for mode in MODES:
    case('arctan2', mode, 'both', ['0', '0'], err(6))

# ---- hyperbolic functions (no angle mode) --------------------------------------
hyper = {'sinh': (mp.sinh, ['0.5', '-3']), 'cosh': (mp.cosh, ['0.5', '-3']),
         'tanh': (mp.tanh, ['0.7', '-2']), 'arsinh': (mp.asinh, ['2', '-0.25']),
         'arcosh': (mp.acosh, ['2', '10']), 'artanh': (mp.atanh, ['0.5', '-0.9'])}
for name, (f, args) in hyper.items():
    for a in args:
        for mode in 'rd':
            case(name, mode, 'both', [a], f(parse(a)))
case('arcosh', 'r', 'off', ['0.5'], err(6))
case('artanh', 'r', 'off', ['2'], err(6))
case('sinh', 'r', 'on', ['1:2'], mp.sinh(mpc(1, 2)))

# ---- exponential and logarithmic -----------------------------------------------
for a in ['1', '-2.5', '10']:
    case('exp', '*', 'both', [a], mp.exp(parse(a)))
case('exp', '*', 'on', ['0:pi'], -1, 70)
for a in ['10', '0.5', '2']:
    case('ln', '*', 'both', [a], mp.log(parse(a)))
    case('log10', '*', 'both', [a], mp.log10(parse(a)))
    case('log2', '*', 'both', [a], mp.log(parse(a), 2))
case('ln', '*', 'on', ['-1'], mpc(0, mp.pi))
case('ln', '*', 'off', ['-1'], err(6))
case('ln', '*', 'both', ['0'], err(6))
case('log10', '*', 'both', ['1000'], 3)
case('log2', '*', 'both', ['1024'], 10)
for base, x in [('2', '8'), ('10', '1000'), ('3', '10'), ('0.5', '8')]:
    case('log', '*', 'both', [base, x], mp.log(parse(x)) / mp.log(parse(base)))

# ---- special functions --------------------------------------------------------
for a in ['0.5', '-1.2', '3']:
    case('erf', '*', 'both', [a], mp.erf(parse(a)))
    case('erfc', '*', 'both', [a], mp.erfc(parse(a)))
for a in ['5', '0.5', '-0.5', '10.25']:
    case('gamma', '*', 'both', [a], mp.gamma(parse(a)))
for a in ['10', '0.5', '-0.5', '-2.5', '100']:
    case('lngamma', '*', 'both', [a], mp.log(abs(mp.gamma(parse(a)))))
case('gamma', '*', 'both', ['0'], err(5))
case('gamma', '*', 'both', ['-3'], err(5))
# gamma of a complex value reaches the complex layer, which refuses it; the
# logarithm refuses it itself.
case('gamma', '*', 'on', ['1:1'], err(25))
case('lngamma', '*', 'on', ['1:1'], err(6))
case('lngamma', '*', 'off', ['1:1'], err(6))

# ---- angle conversion (no angle mode) ----------------------------------------------
for mode in MODES:
    case('degrees', mode, 'both', ['pi'], 180)
    case('gradians', mode, 'both', ['pi'], 200)
    case('radians', mode, 'both', ['180'], mp.pi)
    case('turns', mode, 'both', ['pi'], mpf('0.5'))
for a in ['1', '-2.5']:
    case('degrees', '*', 'both', [a], parse(a) * 180 / mp.pi)
    case('gradians', '*', 'both', [a], parse(a) * 200 / mp.pi)
    case('radians', '*', 'both', [a], parse(a) * mp.pi / 180)
    case('turns', '*', 'both', [a], parse(a) / (2 * mp.pi))

# ---- complex parts -----------------------------------------------------------------
case('real', '*', 'both', ['3:4'], 3)
case('imag', '*', 'both', ['3:4'], 4)
case('imag', '*', 'both', ['7'], 0)
case('conj', '*', 'on', ['3:4'], mpc(3, -4))
case('conj', '*', 'off', ['3:4'], 3)
for z in ['-1', '0:1', '1:1', '3:-4', '-2:-0.5']:
    for mode in MODES:
        case('phase', mode, 'on', [z], from_radians(mp.arg(parse(z)), mode))
case('phase', '*', 'both', ['0'], err(6))

# ---- combinatorics and probability -------------------------------------------------
F = Fraction


def ncr(n, k):
    return mpf(mpmath.binomial(n, k))


def binom_pmf(k, n, p):
    return mpmath.binomial(n, k) * p ** k * (1 - p) ** (n - k)


def hyper_pmf(k, N, K, n):
    return mpmath.binomial(K, k) * mpmath.binomial(N - K, n - k) / mpmath.binomial(N, n)


def exact(fr):
    return mpf(fr.numerator) / fr.denominator


for n, k in [(5, 2), (50, 25), (10, 0), (7, 7), (100, 3)]:
    case('ncr', '*', 'both', [str(n), str(k)], ncr(n, k))
    case('npr', '*', 'both', [str(n), str(k)], mp.factorial(n) / mp.factorial(n - k))
for k, n, p in [(2, 4, '0.5'), (3, 10, '0.25'), (0, 6, '0.1'), (7, 12, '0.35')]:
    P = mpf(p)
    case('binompmf', '*', 'both', [str(k), str(n), p], binom_pmf(k, n, P))
    case('binomcdf', '*', 'both', [str(k), str(n), p], mp.fsum(binom_pmf(j, n, P) for j in range(k + 1)))
for n, p in [('10', '0.3'), ('25', '0.5'), ('7', '1')]:
    case('binommean', '*', 'both', [n, p], exact(F(n) * F(p)))
    case('binomvar', '*', 'both', [n, p], exact(F(n) * F(p) * (1 - F(p))))
for N, K, n in [(50, 5, 10), (20, 7, 12), (10, 10, 4)]:
    case('hypermean', '*', 'both', [str(N), str(K), str(n)], exact(F(n * K, N)))
    case('hypervar', '*', 'both', [str(N), str(K), str(n)],
         exact(F(n * K, N) * F(N - K, N) * F(N - n, N - 1)))
for k, N, K, n in [(1, 50, 5, 10), (3, 20, 7, 12), (0, 30, 4, 6)]:
    case('hyperpmf', '*', 'both', [str(k), str(N), str(K), str(n)], hyper_pmf(k, N, K, n))
    case('hypercdf', '*', 'both', [str(k), str(N), str(K), str(n)],
         mp.fsum(hyper_pmf(j, N, K, n) for j in range(k + 1)))
for lam in ['3', '0.25', '17.5']:
    case('poimean', '*', 'both', [lam], mpf(lam))
    case('poivar', '*', 'both', [lam], mpf(lam))
for k, lam in [(0, '2'), (3, '2.5'), (10, '7')]:
    L = mpf(lam)
    case('poipmf', '*', 'both', [str(k), lam], mp.exp(-L) * L ** k / mp.factorial(k))
    case('poicdf', '*', 'both', [str(k), lam], mp.fsum(mp.exp(-L) * L ** j / mp.factorial(j) for j in range(k + 1)))

# Parameters outside a distribution's domain are domain errors.
for name, args in [('binommean', ['10', '1.5']), ('binomvar', ['-1', '0.5']), ('binomvar', ['2.5', '0.5']),
                   ('binompmf', ['1', '4', '1.5']), ('binompmf', ['1.5', '4', '0.5']),
                   ('binomcdf', ['1', '4', '-0.1']), ('binomcdf', ['0.5', '4', '0.5']),
                   ('hypermean', ['10', '11', '5']), ('hypermean', ['10', '5', '11']),
                   ('hypervar', ['10', '2.5', '5']), ('hyperpmf', ['1', '10', '11', '5']),
                   ('hypercdf', ['1.5', '10', '5', '5']), ('poimean', ['-1']), ('poivar', ['-0.5']),
                   ('poipmf', ['1.5', '2']), ('poipmf', ['1', '-2']), ('poicdf', ['2', '-1'])]:
    case(name, '*', 'both', args, err(6))
# Complex arguments while complex numbers are on.
for name, args in [('ncr', ['5:1', '2']), ('npr', ['5', '2:1']), ('binommean', ['10:1', '0.5']),
                   ('poimean', ['3:1']), ('hypermean', ['10', '5:1', '5'])]:
    case(name, '*', 'on', args, err(6))

# ---- arithmetic ----------------------------------------------------------------------
case('abs', '*', 'both', ['-3.5'], mpf('3.5'))
case('abs', '*', 'on', ['3:4'], 5)
case('sqrt', '*', 'both', ['2'], mp.sqrt(2))
case('sqrt', '*', 'on', ['-4'], mpc(0, 2))
case('sqrt', '*', 'off', ['-4'], err(6))
case('cbrt', '*', 'both', ['27'], 3)
case('cbrt', '*', 'both', ['2'], mp.cbrt(2))
case('cbrt', '*', 'both', ['-8'], -2)
case('frac', '*', 'both', ['-2.75'], mpf('-0.75'))
case('int', '*', 'both', ['-2.75'], -2)
case('sgn', '*', 'both', ['-3'], -1)
case('sgn', '*', 'both', ['0'], 0)
case('root', '*', 'both', ['3', '27'], 3)
case('root', '*', 'both', ['27', '3'], mpf(3) ** (mpf(1) / 27))
case('root', '*', 'both', ['4', '16'], 2)
case('root', '*', 'both', ['2.5', '16'], err(6))
case('root', '*', 'both', ['0', '16'], err(6))

# ---- rounding: decimal arithmetic is the truth ----------------------------------------
RULES = {'round': ROUND_HALF_UP, 'roundeven': ROUND_HALF_EVEN, 'trunc': ROUND_DOWN,
         'ceil': ROUND_CEILING, 'floor': ROUND_FLOOR}


def rounded(x, places, rule):
    with localcontext() as ctx:
        ctx.prec = 200
        return Decimal(x).quantize(Decimal(1).scaleb(-places), rounding=rule)


values = ['2.5', '-2.5', '3.5', '-2.7', '0.5', '-0.5', '0.49999', '1.235', '1.245', '-1.245',
          '1234', '1250', '-1250', '1299', '-1299', '5000', '4999', '12345.678', '7.25', '0']
for name, rule in RULES.items():
    for x in values:
        case(name, '*', 'both', [x], rounded(x, 0, rule))
for name in ['round', 'roundeven', 'trunc']:
    rule = RULES[name]
    for x in values:
        for places in [0, 1, 2, -1, -2, -3, -4, -10]:
            case(name, '*', 'both', [x, str(places)], rounded(x, places, rule))
    # Places that do not fit 32 bits: positive keep x, negative leave 0.
    case(name, '*', 'both', ['7.25', '1e20'], mpf('7.25'))
    case(name, '*', 'both', ['7.25', '-1e20'], 0)
    case(name, '*', 'both', ['-12345678', '-1e20'], 0)
    case(name, '*', 'both', ['7.25', '-2147483647'], 0)
    case(name, '*', 'both', ['9e999', '-1000'], rounded('9e999', -1000, rule))
    # Places must be plain integers; complex values cannot be rounded.
    case(name, '*', 'both', ['2.5', '0.5'], err(6))
    case(name, '*', 'on', ['3:4'], err(6))
    case(name, '*', 'on', ['3:4', '1'], err(6))
for name in ['ceil', 'floor']:
    case(name, '*', 'on', ['3:4'], err(6))
    case(name, '*', 'both', ['2.5', '1'], err(21))

with open(OUT, 'w') as out:
    out.write('# Generated by tools/gen_builtins.py; do not edit.\n')
    out.write('# function|mode|complex|arguments|expected re|expected im|digits\n')
    for line in lines:
        out.write(line + '\n')
print(len(lines), 'cases written to', os.path.normpath(OUT))
