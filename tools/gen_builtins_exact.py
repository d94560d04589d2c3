#!/usr/bin/env python3
"""Reference values of the statistics, aggregation, integer, bitwise,
IEEE-754 and linear-algebra built-ins, computed independently with fractions,
statistics, struct, Python's integers and mpmath.

Writes tests/data/builtins_exact_reference.txt, one case a line:
    function|arguments|expected|digits
arguments: separated by ";", each a decimal text, "re:im" for a complex value,
"{a,b,c}" for a list or "{a,b|c,d}" for a matrix (rows split by "|").
expected: the same notation, or "nan<code>" for a call that must fail with
that code. digits: the least number of leading digits each expected number
must agree to (1000 asks for exact equality).
"""

import os
import random
import statistics
import struct
from decimal import Decimal, getcontext
from fractions import Fraction as F

from mpmath import mp, mpf

mp.dps = 110
getcontext().prec = 400
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'tests', 'data', 'builtins_exact_reference.txt')
rng = random.Random(20261214)
lines = []
EXACT = 1000


def num(x):
    """78 significant digits of an exact fraction, an int or an mpf."""
    if isinstance(x, int):
        return str(x)
    if isinstance(x, F):
        if x.denominator == 1:
            return str(x.numerator)
        x = mpf(x.numerator) / x.denominator
    if x == 0:
        return '0'
    from mpmath import nstr
    return nstr(x, 78, min_fixed=-5, max_fixed=30, strip_zeros=True).replace('e+', 'e')


def lst(values):
    return '{' + ','.join(num(v) for v in values) + '}'


def mat(rows):
    # A one-row matrix ends its row with "|" to tell it from a list.
    text = '|'.join(','.join(num(v) for v in row) for row in rows)
    return '{' + text + ('|' if len(rows) == 1 else '') + '}'


def case(function, args, expected, digits=72):
    lines.append('|'.join([function, ';'.join(args), expected, str(digits)]))


def fail(function, args, code):
    case(function, args, 'nan%d' % code, 0)


def fsqrt(fr):
    return mp.sqrt(mpf(fr.numerator) / fr.denominator)


# ---- statistics and aggregation -------------------------------------------------
def decimal_values(count):
    return [F(rng.randint(-99999, 99999), 1000) for _ in range(count)]


for count in [2, 3, 4, 7, 10, 25]:
    xs = decimal_values(count)
    texts = [num(x) for x in xs]
    for spread in (False, True):
        args = [lst(xs)] if spread else texts
        case('average', args, num(statistics.mean(xs)))
        case('mean', args, num(statistics.mean(xs)))
        case('sum', args, num(sum(xs)), EXACT)
        case('median', args, num(statistics.median(xs)))
        m = statistics.mean(xs)
        case('absdev', args, num(sum(abs(x - m) for x in xs) / len(xs)))
        md = statistics.median(xs)
        case('mad', args, num(statistics.median([abs(x - md) for x in xs])))
        case('varp', args, num(statistics.pvariance(xs)))
        case('vars', args, num(statistics.variance(xs)))
        case('stdevp', args, num(fsqrt(statistics.pvariance(xs))))
        case('stdevs', args, num(fsqrt(statistics.variance(xs))))
        case('max', args, num(max(xs)), EXACT)
        case('min', args, num(min(xs)), EXACT)
        case('count', args, str(count), EXACT)
    ps = [abs(x) + 1 for x in xs]
    case('geomean', [num(p) for p in ps], num(mp.exp(mp.fsum(mp.log(mpf(p.numerator) / p.denominator) for p in ps) / len(ps))))
    prod = F(1)
    for x in xs:
        prod *= x
    case('product', texts, num(prod), 70)

case('average', ['{1,2|3,4}'], '2.5', EXACT)
case('average', ['{5}'], '5', EXACT)
fail('average', ['5'], 21)
fail('average', [], 21)
case('sum', ['{1,2,3}'], '6', EXACT)
case('product', ['2', '3', '4'], '24', EXACT)
fail('product', ['{1,2,3}'], 21)
fail('product', ['7'], 21)
case('median', ['3', '1', '2'], '2', EXACT)
case('median', ['4', '1', '3', '2'], '2.5', EXACT)
fail('median', ['1', '0:2'], 6)
case('mad', ['1', '1', '2', '2', '4', '6', '9'], '1', EXACT)
case('absdev', ['1', '2', '3', '4'], '1', EXACT)
case('absdev', ['{5}'], '0', EXACT)
case('mad', ['{5}'], '0', EXACT)
case('geomean', ['2', '8'], '4')
case('geomean', ['1', '2', '4'], '2')
fail('geomean', ['-1', '4'], 6)
fail('geomean', ['0', '5'], 6)
case('varp', ['1', '2', '3', '4'], '1.25', EXACT)
case('vars', ['1', '2', '3', '4'], num(F(5, 3)))
case('stdevp', ['2', '4', '4', '4', '5', '5', '7', '9'], '2')
case('varp', ['5'], '0', EXACT)
fail('vars', ['5'], 21)
fail('vars', ['{5}'], 21)
fail('stdevs', ['{5}'], 21)
case('varp', ['1', '0:1'], '0.5')
case('max', ['1', '3', '2'], '3', EXACT)
fail('max', ['1', '0:2'], 6)
case('count', ['1', '2', '3'], '3', EXACT)
case('count', ['{1,2,3}'], '3', EXACT)
case('count', ['{1,2,3|4,5,6}'], '6', EXACT)
case('count', ['5'], '1', EXACT)
fail('count', [], 21)
case('list', ['1', '2', '3'], '{1,2,3}', EXACT)
case('list', ['{1,2}', '{3,4}'], '{1,2|3,4}', EXACT)
fail('list', ['{1,2}', '{3}'], 23)
fail('list', [], 21)
case('summation', ['1', '4', '2'], '8', EXACT)
case('summation', ['4', '1', '2'], '8', EXACT)
case('summation', ['-3', '3', '0.5'], '3.5', EXACT)
case('summation', ['1', '1e70', '3'], '3e70', EXACT)
fail('summation', ['1.5', '4', '2'], 6)
fail('summation', ['1', '4'], 21)

# ---- integer arithmetic -------------------------------------------------------------
def trunc_mod(a, m):
    r = abs(a) % abs(m)
    return -r if a < 0 else r


for a, m in [(7, 3), (-7, 3), (7, -3), (-7, -3), (6, 3), (10 ** 70 + 12345, 97), (-(10 ** 60), 10 ** 30 + 7)]:
    case('mod', [str(a), str(m)], str(trunc_mod(a, m)), EXACT)
    case('emod', [str(a), str(m)], str(a % m), EXACT)
    q = abs(a) // abs(m)
    case('idiv', [str(a), str(m)], str(q if (a < 0) == (m < 0) else -q), EXACT)
case('gcd', ['12', '18', '8'], '2', EXACT)
case('lcm', ['4', '6'], '12', EXACT)
for _ in range(6):
    xs = [rng.randint(1, 10 ** 12) * rng.choice([1, 6, 30, 210]) for _ in range(rng.randint(2, 4))]
    g = xs[0]
    lc = xs[0]
    from math import gcd as pgcd
    for x in xs[1:]:
        g = pgcd(g, x)
        lc = lc * x // pgcd(lc, x)
    case('gcd', [str(x) for x in xs], str(g), EXACT)
    if lc < 10 ** 70:
        case('lcm', [str(x) for x in xs], str(lc), EXACT)
fail('gcd', ['12'], 21)
fail('gcd', ['12', '2.5'], 6)
fail('mod', ['7'], 21)

# powmod against Python's pow, up to the 256-bit range.
for b, e, m in [(2, 10, 1000), (3, 0, 7), (3, 0, 1), (-2, 3, 5), (2, 3, -5), (7, 1, 13)]:
    case('powmod', [str(b), str(e), str(m)], str(pow(b, e, m)), EXACT)
for bits in [20, 64, 130, 200, 250, 255]:
    for _ in range(3):
        m = rng.randint(2 ** (bits - 1), 2 ** bits - 1) * rng.choice([1, -1])
        b = rng.randint(-(2 ** 255) + 1, 2 ** 255 - 1)
        e = rng.randint(0, 2 ** 255 - 1)
        case('powmod', [str(b), str(e), str(m)], str(pow(b, e, m)), EXACT)
fail('powmod', ['2', '3', '0'], 5)
fail('powmod', ['2', '-1', '5'], 6)
fail('powmod', ['2.5', '2', '3'], 22)
fail('powmod', ['2', '2'], 21)

# ---- bitwise, in 256-bit two's complement ----------------------------------------------
MASK = 2 ** 256 - 1


def signed(v):
    v &= MASK
    return v - 2 ** 256 if v >> 255 else v


case('and', ['12', '10'], '8', EXACT)
case('or', ['12', '10'], '14', EXACT)
case('xor', ['12', '10'], '6', EXACT)
fail('and', ['5'], 21)
case('not', ['0'], '-1', EXACT)
case('mask', ['-1', '8'], '255', EXACT)
case('unmask', ['255', '8'], '-1', EXACT)
case('shl', ['1', '4'], '16', EXACT)
case('shr', ['16', '2'], '4', EXACT)
case('shr', ['-16', '2'], '-4', EXACT)
case('popcount', ['255'], '8', EXACT)
case('popcount', ['0'], '0', EXACT)
case('popcount', ['-1'], '256', EXACT)
for _ in range(8):
    xs = [rng.randint(-(2 ** 200), 2 ** 200) for _ in range(rng.randint(2, 4))]
    a, o, x = -1, 0, 0
    for v in xs:
        a &= v
        o |= v
        x ^= v
    args = [str(v) for v in xs]
    case('and', args, str(a), EXACT)
    case('or', args, str(o), EXACT)
    case('xor', args, str(x), EXACT)
    v = xs[0]
    case('not', [str(v)], str(~v), EXACT)
    case('popcount', [str(v)], str(bin(v & MASK).count('1')), EXACT)
    n = rng.randint(1, 200)
    case('mask', [str(v), str(n)], str(v & (2 ** n - 1)), EXACT)
    low = v & (2 ** n - 1)
    case('unmask', [str(v), str(n)], str(low - 2 ** n if low >> (n - 1) else low), EXACT)
    s = rng.randint(1, 50)
    case('shl', [str(v), str(s)], str(signed(v << s)), EXACT)
    case('shr', [str(v), str(s)], str(v >> s), EXACT)

# ---- IEEE-754 against struct (16, 32, 64 bits) and the format's formula (128) ---------
FORMATS = {'half': ('>e', '>H', 5, 10), 'single': ('>f', '>I', 8, 23), 'double': ('>d', '>Q', 11, 52)}
# Biased exponent fields whose values have at most 78 significant decimal
# digits, the most a number text carries.
EXPONENT_FIELDS = {'half': (0, 30), 'single': (127 - 60, 254), 'double': (1023 - 30, 1023 + 150)}
ROUND_NAME = {'half': 'half', 'single': 'float', 'double': 'double'}


def exact(f):
    return str(Decimal(f))


case('ieee754_half_encode', ['1'], '15360', EXACT)
case('ieee754_single_encode', ['1'], '1065353216', EXACT)
case('ieee754_double_encode', ['1'], '4607182418800017408', EXACT)
case('ieee754_half_decode', ['15360'], '1', EXACT)
case('ieee754_half_decode', [str(0x7BFF)], '65504', EXACT)
case('ieee754_encode', ['1', '5', '10'], '15360', EXACT)
case('ieee754_encode', ['1', '5', '10', '15'], '15360', EXACT)
case('ieee754_decode', ['15360', '5', '10'], '1', EXACT)
fail('ieee754_decode', ['15360', '5'], 21)
fail('ieee754_half_decode', ['1', '2'], 21)
case('ieee754_round_half', [num(F(1, 3))], '0.333251953125', EXACT)
case('ieee754_round_float', ['0.1'], '0.100000001490116119384765625', EXACT)
case('ieee754_float_residual', ['0.1'], '-1.490116119384765625e-9', EXACT)
case('ieee754_round_double', ['0.1'], '0.1000000000000000055511151231257827021181583404541015625', EXACT)
case('ieee754_double_residual', ['0.1'], '-5.5511151231257827021181583404541015625e-18', EXACT)
case('ieee754_double_residual', ['0.5'], '0', EXACT)
for name, (ffmt, ifmt, ebits, sbits) in FORMATS.items():
    total = 1 + ebits + sbits
    for _ in range(12):
        # A finite pattern: any sign and significand, exponent field below all ones.
        pattern = (rng.getrandbits(1) << (total - 1)) | (rng.randint(*EXPONENT_FIELDS[name]) << sbits) | rng.getrandbits(sbits)
        value = struct.unpack(ffmt, struct.pack(ifmt, pattern))[0]
        case('ieee754_%s_decode' % name, [str(pattern)], exact(value), EXACT)
        if value != 0:
            case('ieee754_%s_encode' % name, [exact(value)], str(pattern), EXACT)
    for _ in range(8):
        # Exact decimal expansions of doubles, rounded by struct to the format.
        x = rng.uniform(-1000, 1000) * 10 ** rng.randint(-3, 1 if name == 'half' else 3)
        packed = struct.unpack(ifmt, struct.pack(ffmt, x))[0]
        rounded = struct.unpack(ffmt, struct.pack(ifmt, packed))[0]
        case('ieee754_%s_encode' % name, [exact(x)], str(packed), EXACT)
        case('ieee754_round_%s' % ROUND_NAME[name], [exact(x)], exact(rounded), EXACT)
        residual = Decimal(x) - Decimal(rounded)
        case('ieee754_%s_residual' % ROUND_NAME[name], [exact(x)], str(residual) if residual != 0 else '0', EXACT)


def quad_value(pattern):
    sign = pattern >> 127
    e = (pattern >> 112) & 0x7FFF
    f = pattern & (2 ** 112 - 1)
    if e == 0:
        v = F(f, 2 ** 112) * F(2) ** (1 - 16383)
    else:
        v = (1 + F(f, 2 ** 112)) * F(2) ** (e - 16383)
    return -v if sign else v


for _ in range(6):
    pattern = (rng.getrandbits(1) << 127) | (rng.randint(16383 - 100, 16383 + 100) << 112) | rng.getrandbits(112)
    v = quad_value(pattern)
    case('ieee754_quad_decode', [str(pattern)], num(v), 75)
case('ieee754_quad_encode', ['1'], str(16383 << 112), EXACT)
case('ieee754_quad_decode', [str(16383 << 112)], '1', EXACT)
case('ieee754_round_quad', ['0.5'], '0.5', EXACT)
case('ieee754_quad_residual', ['0.75'], '0', EXACT)

# ---- linear algebra against exact fractions ---------------------------------------------
def det(m):
    m = [row[:] for row in m]
    n = len(m)
    d = F(1)
    for j in range(n):
        k = next((r for r in range(j, n) if m[r][j] != 0), None)
        if k is None:
            return F(0)
        if k != j:
            m[k], m[j] = m[j], m[k]
            d = -d
        d *= m[j][j]
        for r in range(j + 1, n):
            f = m[r][j] / m[j][j]
            for c in range(j, n):
                m[r][c] -= f * m[j][c]
    return d


def inverse(m):
    n = len(m)
    a = [row[:] + [F(int(i == j)) for j in range(n)] for i, row in enumerate(m)]
    for c in range(n):
        k = next(r for r in range(c, n) if a[r][c] != 0)
        a[k], a[c] = a[c], a[k]
        s = a[c][c]
        a[c] = [v / s for v in a[c]]
        for r in range(n):
            if r != c and a[r][c] != 0:
                f = a[r][c]
                a[r] = [v - f * w for v, w in zip(a[r], a[c])]
    return [row[n:] for row in a]


def rank(m):
    m = [row[:] for row in m]
    r = 0
    for c in range(len(m[0])):
        k = next((i for i in range(r, len(m)) if m[i][c] != 0), None)
        if k is None:
            continue
        m[k], m[r] = m[r], m[k]
        for i in range(len(m)):
            if i != r and m[i][c] != 0:
                f = m[i][c] / m[r][c]
                m[i] = [v - f * w for v, w in zip(m[i], m[r])]
        r += 1
        if r == len(m):
            break
    return r


for n in range(1, 7):
    for _ in range(3):
        m = [[F(rng.randint(-20, 20), rng.choice([1, 1, 2, 4, 5])) for _ in range(n)] for _ in range(n)]
        d = det(m)
        case('det', [mat(m)], num(d), 70 if d != 0 else EXACT)
        case('rank', [mat(m)], str(rank(m)), EXACT)
        if d != 0:
            case('inv', [mat(m)], mat(inverse(m)), 65)
        tr = sum(m[k][k] for k in range(n))
        case('trace', [mat(m)], num(tr), EXACT)
    # Singular: a row that is a multiple of another, with inexact thirds.
    if n >= 2:
        m = [[F(rng.randint(-9, 9), 3) for _ in range(n)] for _ in range(n)]
        m[n - 1] = [F(7, 3) * v for v in m[0]]
        case('det', [mat(m)], '0', 60)
        fail('inv', [mat(m)], 6)
        case('rank', [mat(m)], str(rank(m)), EXACT)
thirds = [[F(1, 3), F(1)], [F(1), F(3)]]
case('det', [mat(thirds)], '0', 60)
fail('inv', [mat(thirds)], 6)
case('rank', [mat(thirds)], '1', EXACT)
# Rows of very different sizes, and a nearly singular matrix, are regular.
scaled = [[F(10) ** 100, F(0)], [F(0), F(1)]]
case('det', [mat(scaled)], num(det(scaled)), EXACT)
case('rank', [mat(scaled)], '2', EXACT)
case('inv', [mat(scaled)], mat(inverse(scaled)), EXACT)
near = [[F(1), F(1)], [F(1), 1 + F(1, 10 ** 40)]]
case('det', [mat(near)], num(det(near)), 70)
case('rank', [mat(near)], '2', EXACT)
case('inv', [mat(near)], mat(inverse(near)), 70)
near3 = [[F(1), F(2), F(3)], [F(4), F(5), F(6)], [F(7), F(8), 9 + F(1, 10 ** 30)]]
case('det', [mat(near3)], num(det(near3)), 60)
case('rank', [mat(near3)], '3', EXACT)
singular3 = [[F(1), F(2), F(3)], [F(4), F(5), F(6)], [F(7), F(8), F(9)]]
case('det', [mat(singular3)], '0', 60)
case('rank', [mat(singular3)], '2', EXACT)
fail('inv', [mat(singular3)], 6)
sevenths = [[F(1, 7), F(2, 7), F(3, 7)], [F(1, 3), F(2, 3), F(1)], [F(1), F(1), F(1)]]
case('det', [mat(sevenths)], '0', 60)
case('rank', [mat(sevenths)], '2', EXACT)
fail('inv', [mat(sevenths)], 6)
case('det', ['{0,1|1,0}'], '-1', EXACT)
case('det', ['{1,2|3,4}'], '-2', EXACT)
case('inv', ['{4,7|2,6}'], '{0.6,-0.7|-0.2,0.4}')
case('inv', ['{1,2|3,4}'], '{-2,1|1.5,-0.5}')
case('rank', ['{0,0|0,0}'], '0', EXACT)
case('rank', ['{1,2,3|4,5,6}'], '2', EXACT)
case('rows', ['{1,2,3|4,5,6}'], '2', EXACT)
case('cols', ['{1,2,3|4,5,6}'], '3', EXACT)
case('shape', ['{1,2,3|4,5,6}'], '{2,3}', EXACT)
case('shape', ['{1,2,3}'], '{3}', EXACT)
case('flatten', ['{1,2,3|4,5,6}'], '{1,2,3,4,5,6}', EXACT)
case('transpose', ['{1,2,3|4,5,6}'], '{1,4|2,5|3,6}', EXACT)
case('trace', ['{1,2|3,4}'], '5', EXACT)
case('norm', ['{1,2|3,4}'], num(mp.sqrt(30)))
case('norm', ['{3,4}'], '5')
case('dot', ['{1,2,3}', '{4,5,6}'], '32', EXACT)
case('cross', ['{1,0,0}', '{0,1,0}'], '{0,0,1}', EXACT)
case('cross', ['{1,2,3}', '{-4,5,0.5}'], lst([F(2 * 1, 2) - 15, -12 - F(1, 2), 5 + 8]), EXACT)
for f, args in [('trace', ['{1,2,3|4,5,6}']), ('det', ['{1,2,3|4,5,6}']), ('rows', ['{1,2,3}']),
                ('flatten', ['{1,2}']), ('rows', ['5']), ('shape', ['5']), ('rows', ['{1,2|3,4}', '{1,2|3,4}']),
                ('rows', []), ('inv', ['{1,2|2,4}']), ('dot', ['{1,2}', '{1,2,3}']),
                ('cross', ['{1,2}', '{3,4}']), ('covp', ['{1,2}']), ('covs', ['{1,2,3}']), ('corrp', ['5'])]:
    fail(f, args, 6)
fail('dot', ['{1,2}'], 21)
fail('cross', ['{1,2,3}'], 21)
case('covp', ['{1,2|2,4|3,6}'], mat([[F(2, 3), F(4, 3)], [F(4, 3), F(8, 3)]]))
case('covs', ['{1,2|2,4|3,6}'], '{1,2|2,4}')
case('corrp', ['{1,2|2,4|3,6}'], '{1,1|1,1}', 70)
case('corrs', ['{1,2|2,4|3,6}'], '{1,1|1,1}', 70)
for _ in range(3):
    rows = [[F(rng.randint(-50, 50), 10) for _ in range(3)] for _ in range(6)]
    cols = list(zip(*rows))
    for sample, name in [(0, 'covp'), (1, 'covs')]:
        cov = [[sum((a - statistics.mean(ci)) * (b - statistics.mean(cj)) for a, b in zip(ci, cj)) / (6 - sample)
                for cj in cols] for ci in cols]
        case(name, [mat(rows)], mat(cov), 70)
        corr = [[mpf(cov[i][j].numerator) / cov[i][j].denominator / fsqrt(cov[i][i] * cov[j][j]) for j in range(3)] for i in range(3)]
        case('corr' + name[3], [mat(rows)], '{' + '|'.join(','.join(num(v) for v in r) for r in corr) + '}', 68)

with open(OUT, 'w') as out:
    out.write('# Generated by tools/gen_builtins_exact.py; do not edit.\n')
    out.write('# function|arguments|expected|digits\n')
    for line in lines:
        out.write(line + '\n')
print(len(lines), 'cases written to', os.path.normpath(OUT))
