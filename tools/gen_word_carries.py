#!/usr/bin/python3
"""Writes tests/data/word_carries.txt: sums and differences of the decimal
float core whose carries and borrows run across the eight-digit words the
addition works in, with their results rounded in every rounding mode.
Truth comes from Python's decimal module at 3000 digits.

Run once from the repository root:  /usr/bin/python3 tools/gen_word_carries.py
The test reads the data file and needs no Python.

Line format (fields separated by one blank, '#' starts a comment line):
  <op> <n> <m> <x> <y> <result> <half-even> <toward-zero> <away> <toward+inf> <toward-inf>
      op is add or sub, n the significant digits asked for (-101 for an exact
      result). The result follows the core's rule: both terms are cut at the
      position n digits below the leading digit of the one with the larger
      exponent (n + 1 digits for terms of opposite signs), then added exactly.
      The five last fields are that result rounded to m digits in each mode.
      Values are "0" or a normalised d.ddd...e<exp> without trailing zeros.
Operands of opposite signs are always at least one decade apart and never
1|0 over 9, so that no cancellation step runs before the cut.
"""

import decimal
import random
from decimal import Decimal

CTX = decimal.Context(prec=3000, rounding=decimal.ROUND_DOWN, Emax=10**9, Emin=-10**9)
decimal.setcontext(CTX)

OUT = "tests/data/word_carries.txt"
EXACT = -101
LENGTHS = [1, 7, 8, 9, 15, 16, 17, 80, 81, 82]
MODES = [decimal.ROUND_HALF_EVEN, decimal.ROUND_DOWN, decimal.ROUND_UP,
         decimal.ROUND_CEILING, decimal.ROUND_FLOOR]
rng = random.Random(20261215)


def exp10(v):
    return v.adjusted()


def cut_at(v, w):
    """v with every digit of weight below 10^w removed (toward zero)."""
    return v.quantize(Decimal(1).scaleb(w), rounding=decimal.ROUND_DOWN)


def mantissa_length(v):
    return len(v.as_tuple().digits)


def ffmt(v):
    if v == 0:
        return "0"
    sign, dig, _ = v.as_tuple()
    ds = "".join(map(str, dig)).lstrip("0").rstrip("0") or "0"
    body = ds[0] + ("." + ds[1:] if len(ds) > 1 else "")
    return ("-" if sign else "") + body + "e" + str(exp10(v))


def core_sum(x, y, n):
    """x + y as the core forms it at n digits."""
    ux, wx = (y, x) if exp10(y) > exp10(x) else (x, y)
    d = exp10(ux) - exp10(wx)
    L = max(mantissa_length(ux) - 1, d + mantissa_length(wx) - 1) + 1
    if n == EXACT or n >= L:
        return x + y
    s = 0 if (ux < 0) == (wx < 0) else 1
    w = exp10(ux) - n - s + 1
    return cut_at(x, w) + cut_at(y, w)


def rounded(v, m, mode):
    if v == 0:
        return v
    return v.quantize(Decimal(1).scaleb(exp10(v) - m + 1), rounding=mode)


def value(neg, digits, e):
    """Decimal of the digit string d0 d1 ... (d0 != 0) with leading exponent e."""
    assert digits[0] != "0"
    v = Decimal(("-" if neg else "") + digits[0] + "." + (digits[1:] or "0") + "e" + str(e))
    return v.normalize(CTX)  # the core keeps no trailing zeros


def text(v):
    """Scientific text of v with every digit of its mantissa."""
    sign, dig, _ = v.as_tuple()
    ds = "".join(map(str, dig)).lstrip("0")
    body = ds[0] + ("." + ds[1:] if len(ds) > 1 else "")
    return ("-" if sign else "") + body + "e" + str(exp10(v))


def random_digits(n):
    d = str(rng.randint(1, 9)) + "".join(str(rng.randint(0, 9)) for _ in range(n - 1))
    if n > 1:
        d = d[:-1] + str(rng.randint(1, 9))
    return d


def allowed(x, y, op):
    """Operand pairs whose opposite-sign terms need no cancellation step."""
    yy = y if op == "add" else -y
    if (x < 0) == (yy < 0):
        return True
    ux, wx = (yy, x) if exp10(yy) > exp10(x) else (x, yy)
    d = exp10(ux) - exp10(wx)
    if d == 0:
        return False
    if d == 1:
        t = ux.as_tuple().digits
        lead_ten = t[0] == 1 and (len(t) == 1 or t[1] == 0)
        if lead_ten and wx.as_tuple().digits[0] == 9:
            return False
    return True


lines = []
seen = set()


def case(op, n, m, x, y):
    if not allowed(x, y, op):
        return
    key = (op, n, m, text(x), text(y))
    if key in seen:
        return
    seen.add(key)
    yy = y if op == "add" else -y
    r = core_sum(x, yy, n)
    if n == EXACT and r != 0 and mantissa_length(r.normalize()) > 250:
        return
    fields = [op, str(n), str(m), text(x), text(y), ffmt(r)]
    fields += [ffmt(rounded(r, m, mode)) for mode in MODES]
    lines.append(" ".join(fields))


DIGITS_ASKED = [1, 7, 8, 9, 16, 17, 81, 83, 250, EXACT]
ROUND_TO = [1, 7, 8, 9, 15, 16, 17, 80, 81]

lines.append("# all-9s runs that a unit in the last place carries through")
for la in LENGTHS:
    nines = value(False, "9" * la, 0)
    for lb in LENGTHS:
        for n in (rng.choice((83, EXACT, la, max(1, la - 1))),):
            m = rng.choice(ROUND_TO)
            case("add", n, m, nines, value(False, "1", -(la - 1)))
            case("add", n, m, nines, value(False, "9" * lb, -(la - 1)))
            case("add", n, m, nines, value(False, "9" * lb, -rng.randint(1, 9)))
            case("sub", n, m, -nines, value(False, "9" * lb, -rng.randint(0, 17)))

lines.append("# borrows through runs of zeros")
for la in LENGTHS:
    for lb in LENGTHS:
        if la < 2:
            continue
        one_tail = value(False, "1" + "0" * (la - 2) + "1", 0)
        for n in (rng.choice((83, EXACT, la, 9)),):
            m = rng.choice(ROUND_TO)
            case("sub", n, m, one_tail, value(False, "2", -(la - 1)))
            case("sub", n, m, value(False, "2" + "0" * (la - 1), 1), value(False, "1" * lb, -rng.randint(2, la + 1)))
            case("add", n, m, value(False, "3" + "0" * (la - 1), 0), value(True, random_digits(lb), -rng.randint(2, 20)))
            case("sub", n, m, value(False, "1", 2), value(False, "1" + "0" * (lb - 1), -(la - 1)))

lines.append("# random digits at every length, offset and digit count")
OFFSETS = [0, 1, 2, 3, 7, 8, 9, 15, 16, 17, 40, 79, 80, 81, 82, 83, 100]
for _ in range(300):
    la = rng.choice(LENGTHS)
    lb = rng.choice(LENGTHS)
    ea = rng.randint(-5, 5)
    x = value(rng.random() < 0.5, random_digits(la), ea)
    y = value(rng.random() < 0.5, random_digits(lb), ea - rng.choice(OFFSETS))
    if rng.random() < 0.5:
        x, y = y, x
    case(rng.choice(["add", "sub"]), rng.choice(DIGITS_ASKED), rng.choice(ROUND_TO), x, y)

lines.append("# a unit carried (borrowed) through every word that both terms cover")
for la in [16, 17, 24, 25, 32, 33, 40, 41, 48, 81, 82]:
    for off in [1, 2, 3, 8, 9, 17]:
        if off >= la - 1:
            continue
        xd = random_digits(la)
        if xd[-1] == "9":
            xd = xd[:-1] + "8"
        # Every covered place sums to 9 but the last, which sums to 10.
        yd = [str(9 - int(c)) for c in xd[off:-1]] + [str(10 - int(xd[-1]))]
        if yd[0] == "0":
            yd[0] = "1"
        x = value(False, xd, 0)
        m = rng.choice(ROUND_TO)
        for n in (83, EXACT, la):
            case("add", n, m, x, value(False, "".join(yd), -off))
        # Every covered place is equal but the last, which borrows.
        zd = xd[off:-1] + str(int(xd[-1]) + 1)
        if zd[0] == "0":
            zd = "1" + zd[1:]
        for n in (83, EXACT, la):
            case("sub", n, m, x, value(False, zd, -off))

# A block with a random source of its own, so that the rows above stay as they are.
lines.append("# two terms of eight digits or more whose last digits lie in the last word of the")
lines.append("# sum: every start of the lower term up to nine places down, ends up to seven")
lines.append("# places apart, frame lengths over every remainder by eight")
end_rng = random.Random(20261217)
for la in [8, 9, 15, 16, 17, 24, 41, 73, 80, 81, 82, 83]:
    for off in range(0, 10):
        for tail in (-7, -1, 0, 3, 7):
            lb = la - off + tail
            if lb < 8:
                continue
            digits_a = "".join(str(end_rng.randint(0, 9)) for _ in range(la))
            digits_b = "".join(str(end_rng.randint(0, 9)) for _ in range(lb))
            digits_a = str(end_rng.randint(1, 9)) + digits_a[1:-1] + str(end_rng.randint(1, 9))
            digits_b = str(end_rng.randint(1, 9)) + digits_b[1:-1] + str(end_rng.randint(1, 9))
            x = value(end_rng.random() < 0.3, digits_a, 0)
            y = value(end_rng.random() < 0.3, digits_b, -off)
            case(end_rng.choice(["add", "sub"]), end_rng.choice((83, EXACT, la)),
                 end_rng.choice(ROUND_TO), x, y)

# A block with a random source of its own, so that the rows above stay as they are.
lines.append("# frames of up to 136 positions around the 64-digit halves of the wide sum: carries and")
lines.append("# borrows across position 64, random terms of every length and offset, and sums cut")
lines.append("# and then rounded where the first dropped digit is a tie, lies beside one, or carries")
lines.append("# through kept 9s into a new leading digit")
wide_rng = random.Random(20261225)
WIDE_ASKED = [62, 63, 64, 65, 83, 126, 127, 128, 129, EXACT]


def wide_digits(n):
    d = str(wide_rng.randint(1, 9)) + "".join(str(wide_rng.randint(0, 9)) for _ in range(n - 1))
    return d[:-1] + str(wide_rng.randint(1, 9)) if n > 1 else d


for frame in [63, 64, 65, 66, 127, 128, 129]:
    # A run of 9s (0s for the difference) from the last place of the upper
    # term up past position 64, closed by a carry (borrow) from below.
    for off in [1, 2, 9, 40, 63]:
        la = frame - 1
        if off >= la:
            continue
        nines = value(False, wide_digits(la - off - 1) + "9" * off + "9", 0) if la - off - 1 > 0 else value(False, "9" * la, 0)
        for n in (EXACT, la, la + 1):
            case("add", n, wide_rng.choice((1, 9, 63, 64, 65, la - 1)), nines,
                 value(False, wide_digits(wide_rng.randint(1, frame - 1)), -(la - 1)))
        zeros = value(False, "1" + "0" * (la - 2) + "1", 0)
        for n in (EXACT, la, la - 1):
            case("sub", n, wide_rng.choice((1, 9, 63, 64, 65, la - 1)), zeros,
                 value(False, wide_digits(wide_rng.randint(2, frame - 1)), -off))

for _ in range(400):
    la = wide_rng.randint(1, 136)
    lb = wide_rng.randint(1, 136)
    ea = wide_rng.randint(-30, 30)
    x = value(wide_rng.random() < 0.4, wide_digits(la), ea)
    y = value(wide_rng.random() < 0.4, wide_digits(lb), ea - wide_rng.randint(0, 140))
    if wide_rng.random() < 0.5:
        x, y = y, x
    n = wide_rng.choice(WIDE_ASKED + [wide_rng.randint(1, 140)])
    case(wide_rng.choice(["add", "sub"]), n, wide_rng.randint(1, 136), x, y)

for m in [1, 2, 8, 9, 31, 32, 33, 63, 64, 65, 80, 81, 82, 83, 127]:
    for op in ("add", "sub"):
        for lower in (0, 1):
            # The m kept digits end in an even or odd digit; the first
            # dropped one becomes 5, exactly (a tie), or 5 followed by more
            # digits, or a 4 or 6 beside the tie.
            kept = wide_digits(m)
            kept = kept[:-1] + str((int(kept[-1]) & ~1) + lower) if m > 1 else str(2 + lower)
            for tail, extra in (("5", ""), ("5", "3"), ("4", ""), ("6", "")):
                target = kept + tail + extra
                # The sum (difference) ends in target: the upper term carries
                # target with its last digit lowered (raised) by one, the
                # lower term is that one unit.
                last = int(target[-1])
                if op == "add":
                    if last == 0:
                        continue
                    upper = target[:-1] + str(last - 1)
                else:
                    if last == 9:
                        continue
                    upper = target[:-1] + str(last + 1)
                upper = upper.rstrip("0")
                if not upper:
                    continue
                x = value(False, upper, 0)
                y = value(False, "1", -(len(target) - 1))
                for n in (EXACT, len(target), 83):
                    case(op, n, m, x, y)
    # All m kept digits 9 and a rounding up: the carry makes a new leading digit.
    nines = value(False, "9" * m + "5", 0)
    case("add", EXACT, m, nines, value(False, "1", -(m + 1)))
    case("add", 83, m, nines, value(False, wide_digits(wide_rng.randint(1, 60)), -(m + 2)))
    case("sub", EXACT, m, value(False, "9" * m + "7", 0), value(False, "1", -m))

with open(OUT, "w") as f:
    f.write("# Generated by tools/gen_word_carries.py; do not edit by hand.\n")
    for line in lines:
        f.write(line + "\n")
print(OUT, sum(1 for l in lines if not l.startswith("#")), "rows")
