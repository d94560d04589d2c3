#!/usr/bin/python3
"""Writes tests/data/ieee754.txt: reference bit patterns for the IEEE-754
encoder and decoder.

Each line: enc|value text|E|S|bias or -|expected pattern (decimal integer, or NaN:<code>)
           dec|pattern (decimal integer, or NaN)|E|S|bias or -|expected value (78 digits, or NaN:<code>)

Binary16, binary32 and binary64 patterns are taken from Python's struct
module; an exact rational encoder below checks them and serves the other
widths, whose patterns are additionally hand-checked in HAND_CHECKED.
"""
from fractions import Fraction as F
import os
import struct
import mpmath as mp

mp.mp.dps = 200
OUT = os.path.join(os.path.dirname(__file__), '..', 'tests', 'data', 'ieee754.txt')


def exact_encode(x, E, S, bias=None):
    """Round-half-even encoding of the exact rational x."""
    b = (1 << (E - 1)) - 1 if bias is None else bias
    emin, emax = 1 - b, (1 << E) - 2 - b
    sign = 1 if x < 0 else 0
    a = abs(x)
    if a == 0:
        return 0
    c = 0
    while a >= F(2) ** (c + 1):
        c += 1
    while a < F(2) ** c:
        c -= 1
    c = max(min(c, emax), emin)
    m = a / F(2) ** c
    n = m * (1 << S)
    fl = n.numerator // n.denominator
    rest = n - fl
    if rest > F(1, 2) or (rest == F(1, 2) and fl % 2 == 1):
        fl += 1
    n = fl
    k = n >> S
    f = n & ((1 << S) - 1)
    if k == 0:
        e = 0
    elif k >= 2:
        c += 1
        f = 0
        e = (1 << E) - 1 if c > emax else c + b
    else:
        e = c + b
    if e == (1 << E) - 1:
        f = 0 if k >= 2 or c > emax else f
    return (sign << (E + S)) | (e << S) | f


def wide_encode(text, E, S):
    """Encoding of a decimal text whose exponent is too large for an exact
    rational (the ends of the number range), for a format in which the value
    is normal: 2000 bits of mpmath leave no doubt about the rounding."""
    b = (1 << (E - 1)) - 1
    with mp.workprec(2000):
        a = mp.mpf(text)
        sign = 1 if a < 0 else 0
        m, e = mp.frexp(abs(a))        # abs(a) = m * 2^e, 0.5 <= m < 1
        c = e - 1
        assert 1 - b <= c <= (1 << E) - 2 - b
        n = 2 * m * (1 << S)
        fl = int(mp.floor(n))
        rest = n - fl
        assert rest != mp.mpf(0.5)
        if rest > mp.mpf(0.5):
            fl += 1
    if fl >> S >= 2:
        fl >>= 1
        c += 1
    f = fl & ((1 << S) - 1)
    return (sign << (E + S)) | ((c + b) << S) | f


def exact_decode(p, E, S, bias=None):
    b = (1 << (E - 1)) - 1 if bias is None else bias
    sign = -1 if (p >> (E + S)) & 1 else 1
    e = (p >> S) & ((1 << E) - 1)
    f = p & ((1 << S) - 1)
    q = F(f, 1 << S)
    if e == (1 << E) - 1:
        return None
    if e == 0:
        return sign * q * F(2) ** (1 - b)
    return sign * (1 + q) * F(2) ** (e - b)


def struct_encode(text, E, S):
    fmt = {(5, 10): ('>e', '>H'), (8, 23): ('>f', '>I'), (11, 52): ('>d', '>Q')}[(E, S)]
    try:
        raw = struct.pack(fmt[0], float(text))
    except OverflowError:
        # struct refuses to round a finite double to infinity; the format's
        # infinity keeps the sign.
        raw = struct.pack(fmt[0], float('inf') if not text.startswith('-') else float('-inf'))
    return struct.unpack(fmt[1], raw)[0]


def text78(v):
    if v == 0:
        return '0'
    return mp.nstr(mp.mpf(v.numerator) / v.denominator, 78, min_fixed=-5, max_fixed=30,
                   strip_zeros=True)


rows = []

# Values exact in binary64, so that struct's single rounding to the narrower
# formats is the only rounding; plus decimal values where Python's
# correctly rounded float() matters (binary64 only, or checked against the
# exact encoder).
STANDARD = [
    ('1', (5, 10), (8, 23), (11, 52)),
    ('-2.5', (5, 10), (8, 23), (11, 52)),
    ('0.1', (5, 10), (8, 23), (11, 52)),
    ('0.333333333333333333333333333333', (8, 23), (11, 52)),
    ('3.14159265358979323846264338327950288', (5, 10), (8, 23), (11, 52)),
    ('85070591730234615865843651857942052864', (8, 23)),            # 2^126
    ('127605887595351923798765477786913079296', (8, 23)),           # 1.5 * 2^126
    ('3.4e38', (8, 23)),
    ('1e39', (8, 23)),
    ('-1e39', (8, 23)),
    ('1e-45', (8, 23)),
    ('1e-46', (8, 23)),
    ('-1e-46', (8, 23)),
    ('0', (5, 10), (8, 23), (11, 52)),
    ('16777217', (8, 23)),       # tie, rounds to the even 16777216
    ('16777219', (8, 23)),       # tie, rounds up to the even 16777220
    ('123456789', (8, 23), (11, 52)),
    ('1.17549435e-38', (8, 23)),
    ('65504', (5, 10)),
    ('65519', (5, 10)),          # just below the rounding point to infinity
    ('65520', (5, 10)),          # rounds to infinity
    ('0.00006103515625', (5, 10)),   # 2^-14, smallest normal
    ('0.000000059604644775390625', (5, 10)),  # 2^-24, smallest subnormal
    ('0.00000002', (5, 10)),     # below half the smallest subnormal: zero
    ('1e308', (11, 52)),
    ('1.7976931348623157e308', (11, 52)),
    ('1.8e308', (11, 52)),
    ('5e-324', (11, 52)),
    ('2.4703282292062328e-324', (11, 52)),
    ('2.2250738585072014e-308', (11, 52)),
    ('-123.456e-300', (11, 52)),
    ('6.02214076e23', (8, 23), (11, 52)),
]

for text, *widths in STANDARD:
    for E, S in widths:
        expected = struct_encode(text, E, S)
        check = exact_encode(F(text), E, S)
        assert expected == check, (text, E, S, hex(expected), hex(check))
        rows.append(('enc', text, E, S, '-', str(expected)))

# Hand-checked patterns for other widths (sign | exponent field | fraction).
HAND_CHECKED = [
    # E=4, S=3 (bias 7): 1 = 0 0111 000; 0.5 = 0 0110 000; 240 = 1.875*2^7 = 0 1110 111;
    # 256 overflows to 0 1111 000; 2^-9 is the smallest subnormal 0 0000 001;
    # 0.001 is 0.512 * 2^-9, which rounds up to 1; -3.5 = 1 1000 110.
    ('1', 4, 3, None, 0b0_0111_000),
    ('0.5', 4, 3, None, 0b0_0110_000),
    ('240', 4, 3, None, 0b0_1110_111),
    ('248', 4, 3, None, 0b0_1111_000),    # tie above 240 rounds to even: infinity
    ('256', 4, 3, None, 0b0_1111_000),
    ('0.001953125', 4, 3, None, 0b0_0000_001),
    ('0.001', 4, 3, None, 0b0_0000_001),
    ('-3.5', 4, 3, None, 0b1_1000_110),
    # binary128 (E=15, S=112): 1 is the bias 16383 in the exponent field;
    # -2 is sign 1 and exponent field 16384.
    ('1', 15, 112, None, 16383 << 112),
    ('-2', 15, 112, None, (1 << 127) | (16384 << 112)),
    # An explicit bias: 1 with bias 100 is 100 << 23.
    ('1', 8, 23, 100, 100 << 23),
    ('3', 8, 23, 0, (1 << 23) | (1 << 22)),   # 3 = 1.5 * 2^1 with bias 0
    # E + S = 255: a set sign bit makes the 256-bit pattern negative.
    ('-1', 15, 240, None, ((1 << 255) | (16383 << 240)) - (1 << 256)),
    # E = 255, S = 1: the exponent field of 1 is the bias 2^254 - 1; the sign
    # bit would sit at position 256 and is lost, so -1 gives the same pattern.
    ('1', 255, 1, None, ((1 << 254) - 1) << 1),
    ('-1', 255, 1, None, ((1 << 254) - 1) << 1),
    # E = 20, S = 40: 2^-600 is normal (emin = -524286).
    ('1e-100', 20, 40, None, None),
]
for text, E, S, bias, expected in HAND_CHECKED:
    check = exact_encode(F(text), E, S, bias)
    if expected is None:
        expected = check
    elif E + S == 255 and expected < 0:
        assert check - (1 << 256) == expected
    elif E + S >= 256:
        assert check & ((1 << 256) - 1) == expected
    else:
        assert check == expected, (text, E, S, bin(check), bin(expected))
    rows.append(('enc', text, E, S, '-' if bias is None else str(bias), str(expected)))

# The ends of the number range: far outside a narrow format they become zero
# or infinity (sign kept); a format with 40 exponent bits holds them.
rows += [
    ('enc', '1e-536870912', 8, 23, '-', '0'),
    ('enc', '-1e-536870912', 8, 23, '-', str(0x80000000)),
    ('enc', '9e536870911', 8, 23, '-', str(0x7F800000)),
    ('enc', '-9e536870911', 11, 52, '-', str(0xFFF0000000000000)),
]
for text in ['1e-536870912', '-1.5e-536870911', '9e536870911']:
    rows.append(('enc', text, 40, 20, '-', str(wide_encode(text, 40, 20))))
assert wide_encode('0.1', 8, 23) == 0x3DCCCCCD and wide_encode('-2.5', 11, 52) == 0xC004000000000000

# E + S beyond 256: the pattern keeps the low 256 bits as a two's
# complement word, so a field bit at position 255 makes it negative.
for text, E, S in [('1', 200, 200), ('-3', 100, 200), ('0.75', 250, 100)]:
    low = exact_encode(F(text), E, S) & ((1 << 256) - 1)
    rows.append(('enc', text, E, S, '-', str(low - (1 << 256) if low >> 255 else low)))

# Special and invalid arguments.
rows += [
    ('enc', 'NaN', 8, 23, '-', str(0x7FFFFFFF)),
    ('enc', 'NaN', 5, 10, '-', str(0x7FFF)),
    ('enc', '1', 0, 23, '-', 'NaN:0'),
    ('enc', '1', 8, 256, '-', 'NaN:0'),
    ('enc', '1', 8.5, 23, '-', 'NaN:0'),
    ('enc', '1', 8, 0, '-', 'NaN:0'),
    ('enc', '1', 256, 23, '-', 'NaN:0'),
    ('enc', '1', 8, 23, '1.5', 'NaN:0'),
]

# Decoding.
DECODE = [
    (0x3F800000, 8, 23, None), (1, 8, 23, None), (0xC0200000, 8, 23, None),
    (0x7F7FFFFF, 8, 23, None), (0x00800000, 8, 23, None), (0x80000000, 8, 23, None),
    (0x3DCCCCCD, 8, 23, None), (0x3FB999999999999A, 11, 52, None),
    (0x7FEFFFFFFFFFFFFF, 11, 52, None), (1, 11, 52, None),
    (0x3C00, 5, 10, None), (0x7BFF, 5, 10, None), (0x0001, 5, 10, None),
    (0x3555, 5, 10, None), (100 << 23, 8, 23, 100),
    (16383 << 112, 15, 112, None), ((1 << 127) | (16384 << 112), 15, 112, None),
    (0b0_1110_111, 4, 3, None), (0b1_0000_101, 4, 3, None),
    (((1 << 254) - 1) << 1, 255, 1, None),
]
for p, E, S, bias in DECODE:
    v = exact_decode(p, E, S, bias)
    if (E, S) == (8, 23) and bias is None:
        assert F(struct.unpack('>f', struct.pack('>I', p))[0]) == v, (hex(p), v)
    if (E, S) == (11, 52) and bias is None:
        assert F(struct.unpack('>d', struct.pack('>Q', p))[0]) == v
    if (E, S) == (5, 10) and bias is None:
        assert F(struct.unpack('>e', struct.pack('>H', p))[0]) == v
    rows.append(('dec', str(p), E, S, '-' if bias is None else str(bias), text78(v)))
# The largest value of the number range, decoded from its 40/20 pattern.
with mp.workprec(2000):
    top = wide_encode('9e536870911', 40, 20)
    e, f = top >> 20, top & ((1 << 20) - 1)
    v = (1 + mp.mpf(f) / (1 << 20)) * mp.mpf(2) ** (e - ((1 << 39) - 1))
    rows.append(('dec', str(top), 40, 20, '-', mp.nstr(v, 78, strip_zeros=True)))
rows += [
    ('dec', str(0x7F800000), 8, 23, '-', 'NaN:0'),
    ('dec', str(0x7FC00000), 8, 23, '-', 'NaN:0'),
    ('dec', str(0xFF800000), 8, 23, '-', 'NaN:0'),
    ('dec', str(0x7C00), 5, 10, '-', 'NaN:0'),
    ('dec', 'NaN', 8, 23, '-', 'NaN:0'),
    ('dec', '1', 0, 23, '-', 'NaN:0'),
    ('dec', '1', 8, 256, '-', 'NaN:0'),
    ('dec', str(1 << 300), 8, 23, '-', 'NaN:7'),
]

with open(OUT, 'w') as f:
    f.write('# Generated by tools/gen_ieee754.py; do not edit.\n')
    f.write('# enc|value|E|S|bias|pattern  or  dec|pattern|E|S|bias|value\n')
    for r in rows:
        f.write('|'.join(str(c) for c in r) + '\n')
print(f'{len(rows)} rows -> {OUT}')
