#!/usr/bin/python3
"""Writes tests/data/long_float_reference.txt: products, quotients and square
roots of the decimal float core on mantissas whose lengths sit around the
nine-digit groups the engine packs them into (1, 8, 9, 10, 17, 18, 19, 27,
35 to 37, 71 to 73, 80 to 84, 90, 125, 162, 163, 249, 250 digits), with
carries through runs of 9s, results whose last kept digit sits right at the
cut, results that end in zeros, products whose group of nine digits just below the lowest kept group
lies a few units under 10^9 (so that the carry out of the digits below
decides the kept ones; also at the operand and digit counts where the
short product of nine or ten groups begins and ends), products whose
carries cross the boundaries of the short product's carry chains by a unit
more than their estimates, products whose kept digits start inside the group
of nine that holds the cut and end in a partial top group or a lone whole
one, products of every pair of 73- to 81-digit operands cut inside their
ninth group from the top, divisors whose leading group of nine digits starts
with 1 to 4, quotients of a mantissa by itself and by its neighbours one
unit in the last place away, divisors of at most nine digits, divisors of
more than nine digits whose leading group of nine is only partly filled,
divisors of 73 to 81 digits at digit counts from 1 to 180,
quotients whose groups of nine are all 999999999 (every product of the long
division near 10^18), and square
roots of perfect squares, of one below them and of
powers of 100; of exact squares at radicand lengths from 37 to 500
digits, one unit above and below them, and of radicands whose remainder is
exactly twice the root (c^2 10^z + 2c). Quotients (b q - 1) / b and
(b q + 1) / b, whose every group's estimate in the long division lies next
to an integer, come from a block with a random source of its own.

Every expected value is computed twice: with exact Python integers (a value
is a digit string times a power of ten; cutting is floor division of
magnitudes, math.isqrt for roots) and with the decimal module at 3000
digits, cutting toward zero. The two must agree or the script stops.

Run once from the repository root:  /usr/bin/python3 tools/gen_long_float_reference.py
The test reads the data file and needs no Python.

Line format, as the float lines of arith_reference.txt:
  F <op> <n> <x> <y> <expected>
op is mul, div or sqrt (y is "-" for sqrt), n the significant digits asked
for; expected is the normalised d.ddd...e<exp> (square roots keep their
trailing zeros) or "0".
"""

import decimal
import math
import random
import sys
from decimal import Decimal

from near_integer_digits import near_integer_digits

OUT = "tests/data/long_float_reference.txt"
rng = random.Random(20261216)
decimal.setcontext(decimal.Context(prec=3000, rounding=decimal.ROUND_DOWN,
                                   Emax=10**9, Emin=-10**9))

LENGTHS = (1, 2, 8, 9, 10, 17, 18, 19, 27, 80, 81, 82, 83, 84, 90, 125, 162, 163,
           249, 250)
COUNTS = (1, 2, 9, 10, 81, 82, 83, 84, 125, 250)


# ---- values: sign, mantissa digit string (no trailing zero), exponent ----------

def parse(text):
    """(negative, mantissa digits, exponent of the leading digit)."""
    neg = text.startswith("-")
    body, _, e = text.lstrip("-").partition("e")
    ip, _, fp = body.partition(".")
    assert len(ip) == 1 and ip != "0"
    return neg, (ip + fp).rstrip("0") or ip, int(e or 0)


def show(neg, digits, exp):
    """Float form d.ddd...e<exp> of a non-empty digit string."""
    return ("-" if neg else "") + digits[0] + ("." + digits[1:] if len(digits) > 1 else "") \
        + "e" + str(exp)


# ---- the results by integers ----------------------------------------------------

def int_mul(n, xs, ys):
    nx, dx, ex = parse(xs)
    ny, dy, ey = parse(ys)
    F = min(n - 1, len(dx) - 1 + len(dy) - 1)
    ax, ay = dx[:F + 1], dy[:F + 1]
    fxy = len(ax) - 1 + len(ay) - 1
    P = int(ax) * int(ay)
    Q = P // 10**(fxy - min(fxy, F))
    exp = ex + ey + len(str(P)) - (fxy + 1)
    return show(nx != ny, str(Q).rstrip("0"), exp)


def int_div(n, xs, ys):
    nx, dx, ex = parse(xs)
    ny, dy, ey = parse(ys)
    ax, ay = dx[:n + 1], dy[:n + 1].rstrip("0")
    Q = int(ax) * 10**(n + len(ay) - len(ax)) // int(ay)
    exp = ex - ey + len(str(Q)) - 1 - n
    return show(nx != ny, str(Q).rstrip("0"), exp)


def int_sqrt(n, xs):
    neg, dx, ex = parse(xs)
    assert not neg
    if ex % 2 == 0 and dx == "1":
        return show(False, "1", ex // 2)
    whole = 2 if ex % 2 else 1
    V = dx + ("0" if len(dx) < whole else "")
    vf = len(V) - whole
    N = max(vf, n - 1)
    root = str(math.isqrt(int(V) * 10**(2 * N - vf)))
    assert len(root) == N + 1
    return show(False, root, (ex - (ex % 2)) // 2)


# ---- the same by the decimal module -----------------------------------------------

def cut(v, frac):
    return v.quantize(Decimal(1).scaleb(-frac), rounding=decimal.ROUND_DOWN)


def dec_show(v, keep=None):
    if v == 0:
        return "0"
    sign, dig, _ = v.as_tuple()
    ds = "".join(map(str, dig)).lstrip("0")
    ds = ds.rstrip("0") if keep is None else (ds + "0" * keep)[:keep]
    return show(bool(sign), ds, v.adjusted())


def mant(v):
    return v.scaleb(-v.adjusted())


def dec_mul(n, xs, ys):
    x, y = Decimal(xs), Decimal(ys)
    F = min(n - 1, len(parse(xs)[1]) - 1 + len(parse(ys)[1]) - 1)
    p = cut(mant(x), F) * cut(mant(y), F)
    return dec_show(cut(p, F).scaleb(x.adjusted() + y.adjusted()))


def dec_div(n, xs, ys):
    x, y = Decimal(xs), Decimal(ys)
    q = cut(cut(mant(x), n) / cut(mant(y), n), n)
    return dec_show(q.scaleb(x.adjusted() - y.adjusted()))


def dec_sqrt(n, xs):
    x = Decimal(xs)
    e = x.adjusted()
    m = mant(x)
    if e % 2:
        m *= 10
        e -= 1
    if m == 1:
        return dec_show(Decimal(1).scaleb(e // 2))
    vf = max(0, len(parse(xs)[1]) - (2 if x.adjusted() % 2 else 1))
    N = max(n - 1, vf)
    root = cut(m.sqrt(), N)
    return dec_show(root.scaleb(e // 2), keep=N + 1)


lines = []


def case(op, n, xs, ys="-"):
    if op == "mul":
        got, check = int_mul(n, xs, ys), dec_mul(n, xs, ys)
    elif op == "div":
        got, check = int_div(n, xs, ys), dec_div(n, xs, ys)
    else:
        got, check = int_sqrt(n, xs), dec_sqrt(n, xs)
    if got != check:
        sys.exit(f"integer and decimal results differ: {op} {n} {xs} {ys}: {got} / {check}")
    lines.append(f"F {op} {n} {xs} {ys} {got}")


# ---- operands -----------------------------------------------------------------------

def digits(k, style="random", lead=None):
    """k digits with a non-zero lead and last digit: random or mostly 9."""
    if style == "nines":
        s = ["9" if rng.random() < 0.9 else str(rng.randint(0, 9)) for _ in range(k)]
    else:
        s = [str(rng.randint(0, 9)) for _ in range(k)]
    s[0] = lead or (str(rng.randint(1, 9)) if style != "nines" else "9")
    if k > 1:
        s[-1] = str(rng.randint(1, 9))
    return "".join(s)


def value(d, neg=None, exp=None):
    if neg is None:
        neg = rng.random() < 0.4
    if exp is None:
        exp = rng.randint(-40, 40)
    return show(neg, d, exp)


lines.append("# products: every group-boundary length against six others, random digits")
for m in LENGTHS:
    for k in rng.sample(LENGTHS, 6):
        case("mul", rng.choice(COUNTS), value(digits(m)), value(digits(k)))

lines.append("# products of runs of 9s: carries through every group, two integer digits")
for m in (1, 9, 10, 18, 19, 81, 82, 83, 125, 250):
    for k in (9, 81, 82, 250):
        for n in (9, 81, 83, 250):
            case("mul", n, value("9" * m), value("9" * k))
        case("mul", 83, value(digits(m, "nines")), value(digits(k, "nines")))

lines.append("# products whose kept digits end in zeros, and whose last kept digit is at the cut")
for n in COUNTS:
    case("mul", n, "2.5e0", "4e0")
    case("mul", n, "1.25e3", "-8e-2")
    case("mul", n, "5e0", "2e0")
    for m in (9, 81, 83):
        a = digits(m)
        b = digits(rng.choice([2, 9, 80]))
        case("mul", n, value(a), value(b))
        # a times 10^k + 1: the product's digits repeat a at the cut.
        case("mul", n, value(a), value("1" + "0" * (n - 2 if n > 2 else 0) + "1"))

lines.append("# quotients: every group-boundary length by six others")
for m in LENGTHS:
    for k in rng.sample(LENGTHS, 6):
        case("div", rng.choice(COUNTS), value(digits(m)), value(digits(k)))

lines.append("# quotients by divisors whose leading group of nine starts with 1 to 4")
for k in (9, 18, 81, 90, 162):
    for lead in "1234":
        case("div", rng.choice([81, 83, 125]), value(digits(rng.choice([9, 81, 83]))),
             value(digits(k, lead=lead)))

lines.append("# quotients that end at the cut: exact, one unit below, one unit above")
for k in (1, 9, 10, 81, 82, 83):
    for n in (1, 9, 81, 83, 84):
        b = digits(k)
        q = digits(n)
        exact = str(int(b) * int(q))
        # The dividend has as many digits as the product: its cut mantissa
        # keeps n + 1 of them, enough for q when b is short.
        if len(exact) <= n + 1:
            case("div", n, value(exact.rstrip("0") or exact), value(b))
        below = str(int(exact) * 10 - 1)
        if len(below) <= n + 1:
            case("div", n, value(below), value(b))
        above = str(int(exact) * 10 + 1)
        if len(above) <= n + 1:
            case("div", n, value(above), value(b))
        case("div", n, value("9" * k), value("9" * k))
        case("div", n, value("1"), value("9" * k))

lines.append("# square roots: group-boundary lengths, odd and even exponents")
for m in LENGTHS:
    for n in rng.sample(COUNTS, 4):
        for e in (rng.randint(-30, 30) * 2, rng.randint(-30, 30) * 2 + 1):
            case("sqrt", n, value(digits(m), False, e))

lines.append("# square roots of perfect squares, one below them, powers of 100 and lone digits")
for k in (1, 5, 9, 10, 41, 42, 83, 125):
    r = digits(k)
    sq = str(int(r) ** 2).rstrip("0")
    for n in (1, 9, 83, 250):
        case("sqrt", n, value(sq, False, len(str(int(r) ** 2)) - 1))
        below = str(int(r) ** 2 - 1).rstrip("0")
        case("sqrt", n, value(below, False, len(str(int(r) ** 2 - 1)) - 1))
        case("sqrt", n, value(digits(k, "nines"), False))
for e in (-4, -2, 0, 2, 100, -1, 1, 3):
    for n in (1, 2, 83):
        case("sqrt", n, value("1", False, e))
        for d in "2459":
            case("sqrt", n, value(d, False, e))

B = 10**9


def near_cut_products(length, n):
    """Products of two length-digit operands at n digits whose group of nine
    digits just below the lowest kept group lies a few units under 10^9."""
    F = min(n - 1, 2 * (length - 1))
    m = min(length, F + 1)            # digits of each cut mantissa
    skip = 2 * (m - 1) - F            # product digits below the kept ones
    j = skip // 9 - 1                 # the group just below the lowest kept one
    for u in sorted({1, 2, j - 1, j, j + 1, 12345}):
        for run in (False, True):
            x = digits(length)
            while x[m - 1] in "05" or int(x[:m]) % 2 == 0:
                x = digits(length)
            mod = 10**min(9 * (j + 1 + run), m - 1)
            t = (B - u) * 10**(9 * j) + rng.randrange(1, 10**(9 * j), 2)
            if run:
                t += (B - 1) * 10**(9 * (j + 1))
            # Y = t / X modulo 10^(9(j + 1 + run)), topped up to m digits.
            low = t * pow(int(x[:m]), -1, mod) % mod
            y = str(rng.randint(10**(m - 1) // mod + 1, 10**m // mod - 1) * mod + low)
            assert len(y) == m and (int(x[:m]) * int(y) - t) % mod == 0
            case("mul", n, value(x), value(y + digits(length - m)) if length > m else value(y))

lines.append("# products whose group of nine digits below the lowest kept group lies a few")
lines.append("# units under 10^9, alone or with a run of 9s above it")
for length, n in ((81, 83), (81, 82), (81, 84), (83, 83), (90, 83), (90, 100), (86, 90)):
    near_cut_products(length, n)

lines.append("# operands and results of four and eight groups of nine digits, and one digit")
lines.append("# either side")
for m in (35, 36, 37, 71, 72, 73):
    for k in (1, 9, 36, 37, 72, 81):
        for n in (35, 36, 37, 72, 73):
            case("mul", n, value(digits(m)), value(digits(k)))
            case("div", n, value(digits(m)), value(digits(k)))

lines.append("# quotients of a mantissa by itself and by its neighbours one unit in the last")
lines.append("# place away, and by divisors of one group of nine digits or fewer")
for k in (8, 9, 10, 17, 18, 19, 80, 81, 82, 90):
    d = digits(k)
    for n in (9, 18, 81, 83, 90):
        for off in (-1, 0, 1):
            near = str(int(d) + off).rstrip("0")
            case("div", n, value(d), value(near))
            case("div", n, value(near), value(d))
for b in ("1", "2", "3", "7", "9", "11", "99999999", "999999999", "100000001", "123456789"):
    for k in (1, 9, 10, 81, 83):
        for n in (9, 83, 250):
            case("div", n, value(digits(k)), value(b))


def radicand(n, xs):
    """The integer X whose floor root the core forms for sqrt(xs) to n digits."""
    neg, dx, ex = parse(xs)
    whole = 2 if ex % 2 else 1
    V = dx + ("0" if len(dx) < whole else "")
    vf = len(V) - whole
    N = max(vf, n - 1)
    return int(V) * 10**(2 * N - vf)


def sqrt_case(n, xs, rem):
    """A square root whose radicand X has X - isqrt(X)^2 == rem(isqrt(X))."""
    X = radicand(n, xs)
    s = math.isqrt(X)
    assert X - s * s == rem(s), (n, xs)
    case("sqrt", n, xs)


lines.append("# square roots of exact squares at radicand lengths from 37 to 500 digits")
for k in range(9, 125, 5):
    r = digits(k + 1)
    while r.endswith("0") or (int(r) ** 2) % 10 == 0:
        r = digits(k + 1)
    sq = str(int(r) ** 2)
    # An odd number of digits reads as one integer digit, an even number as
    # two: 2k fraction digits either way.
    e = rng.randint(-20, 20) * 2 + (0 if len(sq) % 2 else 1)
    for n in (1, k + 1, 2 * k + 1, 2 * k + 2, 250):
        sqrt_case(n, value(sq, False, e), lambda s: 0)
    # One unit of the last digit above and below the square.
    for d in (1, -1):
        near = str(int(sq) + d).rstrip("0")
        if len(near) == len(sq):
            case("sqrt", rng.choice([83, 250]), value(near, False, e))

lines.append("# square roots whose remainder is exactly twice the root: c^2 10^z + 2c")
twice_cs = (1, 2, 3, 4, 7, 9)
for i, z in enumerate(list(range(18, 250, 4)) + [81, 82, 83, 84, 249]):
    c = twice_cs[i % len(twice_cs)]
    v = str(c * c * 10**z + 2 * c)
    assert len(v) <= 250
    # c < 4 reads with one integer digit, larger c with two: z fraction
    # digits either way, and any n up to z + 1 keeps the radicand v 10^z.
    e = rng.randint(-20, 20) * 2 + (0 if c < 4 else 1)
    for n in (1, z + 1):
        sqrt_case(n, value(v, False, e), lambda s: 2 * s)

lines.append("# quotients by divisors of more than nine digits that fill their leading group")
lines.append("# of nine only in part (lengths 11 to 16, 78, 79, 85, 86): random, mostly 9,")
lines.append("# 1 0...0 1 and all 9s, and quotients that end at the cut")
for k in (11, 12, 13, 14, 15, 16, 78, 79, 85, 86):
    for n in (81, 83, 84, 250):
        case("div", n, value(digits(rng.choice([k, 78, 81, 83, 250]))), value(digits(k)))
    case("div", 83, value(digits(78)), value(digits(k)))
    case("div", 83, value(digits(83, "nines")), value(digits(k, "nines")))
    case("div", 83, value(digits(k, "nines")), value("1" + "0" * (k - 2) + "1"))
    case("div", 84, value("9" * k), value("9" * k))
    case("div", 250, value("1"), value("9" * k))
    for n in (9, 83, 84):
        b = digits(k)
        exact = str(int(b) * int(digits(n)))
        for t in (exact.rstrip("0") or exact, str(int(exact) * 10 - 1), str(int(exact) * 10 + 1)):
            if len(t) <= n + 1:
                case("div", n, value(t), value(b))

lines.append("# quotients whose every group of nine digits is 999999999, by divisors of 81")
lines.append("# and 90 digits whose leading group is small and the others large")
for lead in ("1", "100000000", "123456789"):
    for k in (81, 90):
        b = lead + "9" * (k - len(lead))
        for m in (81, 90, 160):
            a = str(int(b) * 10**m - 1)
            for n in (83, m + 1):
                if len(a) <= 250:
                    case("div", n, value(a), value(b))
lines.append("# the same at the edges of the operand and digit counts whose product takes the")
lines.append("# short product of nine or ten groups: 72/73 and 90/91 digits, 81-digit")
lines.append("# operands at 89 and 90 digits, 83-digit operands at 84 and 85 digits")
for length, n in ((72, 72), (73, 73), (81, 89), (81, 90), (83, 84), (83, 85), (90, 90), (91, 91)):
    near_cut_products(length, n)


def limb_product_case(n, X, Y, xlen, ylen):
    """The product row of two numbers given as limbs of nine digits, least
    significant first, of xlen and ylen digits."""
    xs = "".join(f"{v:09d}" for v in reversed(X)).lstrip("0")
    ys = "".join(f"{v:09d}" for v in reversed(Y)).lstrip("0")
    assert len(xs) == xlen and len(ys) == ylen
    case("mul", n, value(xs), value(ys))


def limb_columns(X, Y):
    """The column sums C[k], the sum of X[a] Y[c] over a + c = k, of two lists
    of L limbs each (C[2 L - 1] = 0)."""
    L = len(X)
    C = [0] * (2 * L)
    for a in range(L):
        for c in range(L):
            C[a + c] += X[a] * Y[c]
    return C


def random_limb_operands(source, L, xlen):
    """Random lists of L limbs each: X of xlen digits and Y of 9 (L - 1) + 1
    digits (its top limb 1, the two below it 0), neither ending in a 0 digit."""
    X = [source.randrange(B) for _ in range(L)]
    X[L - 1] = source.randrange(10**(xlen - 9 * (L - 1) - 1), 10**(xlen - 9 * (L - 1)))
    X[0] = X[0] - X[0] % 10 + source.randint(1, 9)
    Y = [source.randrange(B) for _ in range(L)]
    Y[L - 1], Y[L - 2], Y[L - 3] = 1, 0, 0
    Y[0] = Y[0] - Y[0] % 10 + source.randint(1, 9)
    return X, Y


def split_carry_products(L, n, xlen, ylen, run):
    """A product of an xlen- and a ylen-digit operand (L groups of nine each)
    at n digits whose column sums, carried from the cut, send one more unit
    into the middle column s of the short product of L groups than
    floor((C[s - 1] + floor(C[s - 2] / B)) / B), a two-column estimate of
    that carry; with run, the limb at s is B - 1 as well, so the unit runs
    on upwards."""
    F = n - 1
    skip = (xlen - 1) + (ylen - 1) - F
    cut = skip // 9 - 1
    s = (cut + 2 * L) // 2
    i = s - L                         # the limb of X met by Y's top limb in column s - 1
    assert 0 < i and i + 1 < L and xlen == 9 * (L - 1) + len(str(10**8))
    top_y = ylen - 9 * (L - 1)        # digits of Y's top limb
    assert top_y == 1

    def chain(C):
        """Limbs from column cut on, and the carry into column s - 1."""
        R, carry, into = {}, C[cut - 1] // B, None
        for k in range(cut, 2 * L - 1):
            if k == s - 1:
                into = carry
            acc = C[k] + carry
            R[k], carry = acc % B, acc // B
        return R, into

    while True:
        X, Y = random_limb_operands(rng, L, xlen)
        for _ in range(8):
            C = limb_columns(X, Y)
            R, into = chain(C)
            guess_in = C[s - 2] // B
            X[i] = (X[i] + B - 1 - (C[s - 1] + guess_in) % B) % B
            if run:
                guess = (C[s - 1] + guess_in) // B
                X[i + 1] = (X[i + 1] + B - 1 - (C[s] + guess) % B) % B
        C = limb_columns(X, Y)
        R, into = chain(C)
        guess_in = C[s - 2] // B
        lifted = (C[s - 1] + into) // B > (C[s - 1] + guess_in) // B
        above = (C[s] + (C[s - 1] + guess_in) // B) % B == B - 1
        if lifted and (above or not run) and R[cut] <= B - cut and X[0] % 10:
            break
    limb_product_case(n, X, Y, xlen, ylen)


lines.append("# products whose carry into the middle column of the short product of nine or")
lines.append("# ten groups exceeds its two-column estimate by one, alone or into a limb of B - 1")
for run in (False, True):
    for _ in range(3):
        split_carry_products(9, 81, 81, 73, run)
        split_carry_products(10, 90, 90, 82, run)


def chain_lift_products(L, n, xlen, ylen, which, run):
    """A product of an xlen- and a ylen-digit operand (L groups of nine each)
    at n digits whose short product, carried in three chains from the
    columns cut, b1 and b2 (each above the first starting from the guess
    floor(C[b - 1] / B)), has limb b (b1 or b2 by which) at B - 1 before
    the chain below adds what it carries beyond the guess; with run, the
    limb above is B - 1 too, so that unit runs on upwards."""
    F = n - 1
    skip = (xlen - 1) + (ylen - 1) - F
    cut = skip // 9 - 1
    top = 2 * L - 1
    b1 = cut + (top - cut + 2) // 3
    b2 = b1 + (top - b1) // 2
    b = (b1, b2)[which]
    i = b - (L - 1)                   # the limb of X met by Y's top limb in column b
    assert 0 < i and i + 1 < L and ylen - 9 * (L - 1) == 1 and 9 * (L - 1) < xlen <= 9 * L

    def chains(C):
        """The limbs of the three chains and the carries out of the lower two."""
        R, outs = {}, []
        for start, end in ((cut, b1), (b1, b2), (b2, top)):
            carry = C[start - 1] // B
            for k in range(start, end):
                acc = C[k] + carry
                R[k], carry = acc % B, acc // B
            outs.append(carry)
        R[top] = carry
        return R, outs

    while True:
        X, Y = random_limb_operands(rng, L, xlen)
        for _ in range(8):
            R, outs = chains(limb_columns(X, Y))
            X[i] = (X[i] + B - 1 - R[b]) % B
            if run:
                R, outs = chains(limb_columns(X, Y))
                X[i + 1] = (X[i + 1] + B - 1 - R[b + 1]) % B
        C = limb_columns(X, Y)
        R, outs = chains(C)
        lift = outs[which] - C[b - 1] // B
        if (R[b] == B - 1 and lift > 0 and (R[b + 1] == B - 1 or not run)
                and R[cut] <= B - cut and X[0] % 10 and X[L - 1] > 0):
            break
    limb_product_case(n, X, Y, xlen, ylen)


lines.append("# products whose short product of nine or ten groups, carried in three chains,")
lines.append("# has the lowest limb of the second or third chain at 10^9 - 1 before the chain")
lines.append("# below adds its carry beyond the guess, alone or with 10^9 - 1 above it")
for which in (0, 1):
    for run in (False, True):
        for _ in range(2):
            chain_lift_products(9, 81, 81, 73, which, run)
            chain_lift_products(10, 90, 90, 82, which, run)

lines.append("# products whose kept digits run from inside the group of nine that holds the")
lines.append("# cut (or from its lower edge) through whole groups into a partial top group or")
lines.append("# a lone whole one, at cuts over all nine positions inside a group")
for n in (10, 11, 17, 18, 19, 20, 26, 27, 28, 36, 37, 45, 54, 63, 72, 80, 81, 82, 83, 84,
          85, 86, 87, 88, 89, 90, 91):
    for m in (n, 78, 81, 83):
        case("mul", n, value(digits(m)), value(digits(rng.choice([m, 9, 18, 40, 79]))))
        case("mul", n, value(digits(m, "nines")), value(digits(m, "nines")))
    # Kept digits that end in zeros right above the cut.
    case("mul", n, value(digits(n) + "0" * 9 + "1"), value("1" + "0" * 20 + "1"))

# ---- quotients whose limb estimates lie next to integers ---------------------------
# A block with a random source of its own, so that the rows above stay as they are.
near_rng = random.Random(20261216)


def near_digits(k, style):
    """k digits: random (last one not 0), mostly 9, or 1 0...0 1."""
    return near_integer_digits(near_rng, k, style, last_nonzero=True)


lines.append("# quotients (b q - 1) / b and (b q + 1) / b of at most 83 digits: the quotient's")
lines.append("# groups of nine are all 999999999 or 000000000 past q, and each group's estimate")
lines.append("# lies next to an integer; divisors of two groups, of three to nine and of 81 digits")
for k in (10, 17, 18, 27, 45, 72, 81):
    for style in ("random", "nines", "one-zeros-one"):
        b = near_digits(k, style)
        q = int(near_digits(83 - k, "random"))
        for delta in (-1, 1):
            a = str(int(b) * q + delta).rstrip("0")
            for n in (81, 83, 125):
                case("div", n, show(delta < 0, a, near_rng.randint(-40, 40)),
                     show(False, b, near_rng.randint(-40, 40)))


# ---- short products carried column by column side by side ----------------------
# A block with a random source of its own, so that the rows above stay as they are.
side_rng = random.Random(20261217)


def side_carry_limbs(C, low, top):
    """The short product's limbs as the vector unit forms them from the column
    sums C[low..top] (C[top] = 0), before any carry runs on: each C[k] is
    split as q B + r with q = floor(floor(C[k] / 2^31) K / 2^30), K =
    floor(2^61 / B), then t = r + q of the column below (none below low) as a
    B + b, and the limb is b + a of the column below."""
    K = 2**61 // B
    q = {k: ((C[k] >> 31) * K) >> 30 for k in range(low, top + 1)}
    t = {k: C[k] - q[k] * B + (q[k - 1] if k > low else 0) for k in range(low, top + 1)}
    return {k: t[k] % B + (t[k - 1] // B if k > low else 0) for k in range(low + 1, top + 1)}


def side_carry_products(n, xlen, ylen, k, run):
    """A product of an xlen- and a ylen-digit operand (nine groups each) at n
    digits whose limb k of the short product, formed as in side_carry_limbs,
    reaches B and carries one on; with run, the limb above is B - 1 and
    carries it further."""
    L = 9
    F = n - 1
    skip = (xlen - 1) + (ylen - 1) - F
    cut = skip // 9 - 1
    assert cut == 7 and ylen - 9 * (L - 1) == 1 and 9 * (L - 1) < xlen <= 9 * L
    i = k - (L - 1)                   # the limb of X met by Y's top limb (1) in column k

    def target(X, Y, col):
        """X[col - 8] moved so that the part below B of limb col is B - 1."""
        C = limb_columns(X, Y)
        K = 2**61 // B
        below = ((C[col - 1] >> 31) * K) >> 30
        X[col - (L - 1)] = (X[col - (L - 1)] + B - 1 - (C[col] + below) % B) % B

    while True:
        X, Y = random_limb_operands(side_rng, L, xlen)
        for _ in range(8):
            target(X, Y, k)
            if run:
                # Limb k + 1 at B - 1 (X[i + 1] meets Y's top limb in its column).
                u = side_carry_limbs(limb_columns(X, Y), cut - 1, 2 * L - 1)
                X[i + 1] = (X[i + 1] + B - 1 - u[k + 1]) % B
        C = limb_columns(X, Y)
        u = side_carry_limbs(C, cut - 1, 2 * L - 1)
        # The limb at the cut as the short product carries it, so that its
        # limbs are taken as exact.
        at_cut = (sum(C[j] * B**(j - cut) for j in range(cut, 2 * L)) + C[cut - 1] // B) % B
        if (u[k] >= B and (u[k + 1] == B - 1 or not run) and at_cut <= B - cut
                and X[0] % 10 and 10**(xlen - 9 * (L - 1) - 1) <= X[L - 1]):
            break
    limb_product_case(n, X, Y, xlen, ylen)


lines.append("# products whose short product of nine groups, carried for all columns side by")
lines.append("# side, has a limb that reaches 10^9 and carries one on, alone or through a limb")
lines.append("# of 10^9 - 1 above it")
for k in range(8, 16):
    for run in (False, True):
        side_carry_products(81, 81, 73, k, run)

# ---- products of two operands of nine groups cut inside their ninth group ----------
# A block with a random source of its own, so that the rows above stay as they are.
nine_rng = random.Random(20261218)


def nine_group_digits(k, style):
    """k digits with a non-zero last digit: random, mostly 9, or led by 1 (so
    that a product of two has one digit fewer than the two operands)."""
    if style == "nines":
        s = ["9" if nine_rng.random() < 0.9 else str(nine_rng.randint(0, 9)) for _ in range(k)]
    else:
        s = [str(nine_rng.randint(0, 9)) for _ in range(k)]
    s[0] = "1" if style == "small" else str(nine_rng.randint(1, 9))
    s[-1] = str(nine_rng.randint(1, 9))
    return "".join(s)


lines.append("# products of two operands of 73 to 81 digits (nine groups each) whose cut lies")
lines.append("# in the ninth group from the top: every pair of lengths at two cuts, random,")
lines.append("# mostly-9 and 1-led digits")
for xlen in range(73, 82):
    for ylen in range(73, 82):
        for skip in nine_rng.sample(range(72, 81), 2):
            style = nine_rng.choice(("random", "nines", "small"))
            xs = show(nine_rng.random() < 0.4, nine_group_digits(xlen, style), nine_rng.randint(-40, 40))
            ys = show(nine_rng.random() < 0.4, nine_group_digits(ylen, style), nine_rng.randint(-40, 40))
            case("mul", xlen + ylen - 1 - skip, xs, ys)

# ---- quotients by divisors of nine groups ------------------------------------------
# A block with a random source of its own, so that the rows above stay as they are.
nine_div_rng = random.Random(20261219)


def nine_div_digits(k, style):
    """k digits with a non-zero lead and last digit: random or mostly 9."""
    if style == "nines":
        s = ["9" if nine_div_rng.random() < 0.9 else str(nine_div_rng.randint(0, 9))
             for _ in range(k)]
    else:
        s = [str(nine_div_rng.randint(0, 9)) for _ in range(k)]
    s[0] = str(nine_div_rng.randint(1, 9))
    s[-1] = str(nine_div_rng.randint(1, 9))
    return "".join(s)


def nine_div_value(d):
    return show(nine_div_rng.random() < 0.4, d, nine_div_rng.randint(-40, 40))


lines.append("# quotients by divisors of 73 to 81 digits (nine groups of nine, the leading one")
lines.append("# filled in part or whole) at digit counts from 1 to 180: the dividend, padded to")
lines.append("# n + 81 digits, takes 28 groups at n = 171 and 29 from n = 172 on; random and")
lines.append("# mostly-9 digits, and (b q - 1) / b and (b q + 1) / b")
for k in range(73, 82):
    for n in (1, 8, 9, 10, 72, 81, 83, 90, 125, 162, 170, 171, 172, 180):
        style = nine_div_rng.choice(("random", "nines"))
        m = nine_div_rng.choice((1, 9, 73, 81, 83, 171, 172, 200))
        case("div", n, nine_div_value(nine_div_digits(m, style)),
             nine_div_value(nine_div_digits(k, style)))
    b = nine_div_digits(k, "random")
    for n in (83, 171):
        q = int(nine_div_digits(n - 1, "random"))
        for delta in (-1, 1):
            a = str(int(b) * q + delta).rstrip("0")
            case("div", n, nine_div_value(a), nine_div_value(b))

with open(OUT, "w") as f:
    f.write("# Generated by tools/gen_long_float_reference.py; do not edit by hand.\n")
    for ln in lines:
        f.write(ln + "\n")
print(f"wrote {sum(1 for ln in lines if ln.startswith('F'))} cases to {OUT}")
