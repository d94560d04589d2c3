#!/usr/bin/python3
"""Writes tests/data/arith_reference.txt: reference results for the digit
kernel and the decimal float core, computed with Python's decimal module
(ROUND_DOWN, i.e. truncation toward zero) and checked against GNU bc, which
cuts at its `scale` exactly as the kernel does.

Run once from the repository root:  /usr/bin/python3 tools/gen_arith_reference.py
The test reads the data file and needs neither Python nor bc.

Line formats (fields separated by one blank, '#' starts a comment line):
  K <op> <frac> <a> <b> <expected>
      kernel operation on fixed-point operands; op is add, sub, mul, div, mod
      or sqrt (b is "-" for sqrt). Expected is printed as the kernel keeps
      it: sign, integer digits without leading zeros, '.', and exactly the
      fraction digits the operation states. For mod it is "quotient;remainder".
  F <op> <n> <x> <y> <expected>[|<alternative>]
      float core operation at n significant digits; x and y are decimal text;
      expected is "0", "NaN" or a normalised d.ddd...e<exp> (sqrt results keep
      trailing zeros). A second accepted value follows '|' only for
      subtractions with cancellation, where the cut position lies at the
      difference's leading digit or one above it (see the test).
"""

import decimal
import random
import subprocess
import sys
from decimal import Decimal

CTX = decimal.Context(prec=3000, rounding=decimal.ROUND_DOWN, Emax=10**9, Emin=-10**9)
decimal.setcontext(CTX)

OUT = "tests/data/arith_reference.txt"
rng = random.Random(20261214)


# ---- helpers -------------------------------------------------------------------

def digits(n, lead_nonzero=True):
    if n <= 0:
        return ""
    s = [str(rng.randint(0, 9)) for _ in range(n)]
    if lead_nonzero:
        s[0] = str(rng.randint(1, 9))
    return "".join(s)


def fixed(int_len, frac_len, neg=False, lead_nonzero=True):
    """Fixed-point text with int_len integer and frac_len fraction digits."""
    i = digits(int_len, lead_nonzero) if int_len > 0 else "0"
    f = digits(frac_len, False)
    s = i + ("." + f if frac_len > 0 else "")
    return ("-" if neg else "") + s


def frac_of(text):
    return len(text.split(".")[1]) if "." in text else 0


def trunc(v, frac):
    """v cut toward zero to frac fraction digits."""
    return v.quantize(Decimal(1).scaleb(-frac), rounding=decimal.ROUND_DOWN)


def kfmt(v, frac):
    """Kernel form: sign, trimmed integer digits, exactly frac fraction digits."""
    v = trunc(v, frac)
    neg = v < 0
    s = format(abs(v), "f")
    ip, _, fp = s.partition(".")
    ip = ip.lstrip("0") or "0"
    fp = (fp + "0" * frac)[:frac]
    if v == 0:
        neg = False
    return ("-" if neg else "") + ip + "." + fp


def ffmt(v, keep_trailing_to=None):
    """Float form d.ddd...e<exp>; without trailing zeros unless asked."""
    if v == 0:
        return "0"
    sign, dig, exp = v.as_tuple()
    ds = "".join(map(str, dig)).lstrip("0")
    e10 = exp + len("".join(map(str, dig)).lstrip("0")) - 1
    if keep_trailing_to is None:
        ds = ds.rstrip("0") or "0"
    else:
        ds = (ds + "0" * keep_trailing_to)[:keep_trailing_to]
    body = ds[0] + ("." + ds[1:] if len(ds) > 1 else "")
    return ("-" if sign else "") + body + "e" + str(e10)


def exp10(v):
    """Decimal exponent of the leading digit of v != 0."""
    return v.adjusted()


def cut_at(v, w):
    """v with every digit of weight below 10^w removed (toward zero)."""
    return v.quantize(Decimal(1).scaleb(w), rounding=decimal.ROUND_DOWN)


def cut_digits(v, n):
    """v cut to n significant digits."""
    if v == 0:
        return v
    return cut_at(v, exp10(v) - n + 1)


# ---- bc cross-check ------------------------------------------------------------

bc_jobs = []  # (expression with scale, expected Decimal value)


def bc_check(scale, expr, expected):
    bc_jobs.append((f"scale={scale}; {expr}", expected))


def run_bc():
    script = "\n".join(j[0] for j in bc_jobs) + "\nquit\n"
    out = subprocess.run(["bc"], input=script, capture_output=True, text=True,
                         env={"BC_LINE_LENGTH": "0"}, check=True).stdout.split("\n")
    out = [o for o in out if o.strip() != ""]
    if len(out) != len(bc_jobs):
        sys.exit(f"bc returned {len(out)} lines for {len(bc_jobs)} jobs")
    for (expr, want), got in zip(bc_jobs, out):
        if Decimal(got) != want:
            sys.exit(f"bc disagrees: {expr} -> {got}, decimal gives {want}")


def bcnum(t):
    # bc has no unary plus and needs a leading digit in front of a point.
    return "(" + t + ")"


# ---- kernel cases --------------------------------------------------------------

lines = []


def kernel_case(op, frac, a, b=None):
    A = Decimal(a)
    fa = frac_of(a)
    if op in ("add", "sub"):
        B = Decimal(b)
        F = max(fa, frac_of(b), frac)
        v = A + B if op == "add" else A - B
        exp = kfmt(v, F)
        bc_check(F, f"{bcnum(a)}{'+' if op == 'add' else '-'}{bcnum(b)}", trunc(v, F))
    elif op == "mul":
        B = Decimal(b)
        fb = frac_of(b)
        F = min(fa + fb, max(fa, fb, frac))
        exp = kfmt(A * B, F)
        bc_check(frac, f"{bcnum(a)}*{bcnum(b)}", trunc(A * B, F))
    elif op == "div":
        B = Decimal(b)
        q = trunc(A / B, frac)
        exp = kfmt(q, frac)
        bc_check(frac, f"{bcnum(a)}/{bcnum(b)}", q)
    elif op == "mod":
        B = Decimal(b)
        fb = frac_of(b)
        q = trunc(A / B, frac)
        F = max(fa, frac + fb)
        r = A - q * B
        exp = kfmt(q, frac) + ";" + kfmt(r, max(fa, F))
        bc_check(frac, f"{bcnum(a)}/{bcnum(b)}", q)
    elif op == "sqrt":
        N = max(fa, frac)
        # Exact truncated root from the integer square root.
        scaled = int(A.scaleb(2 * N))
        import math
        root = Decimal(math.isqrt(scaled)).scaleb(-N)
        exp = kfmt(root, N)
        bc_check(frac, f"sqrt({bcnum(a)})", root)
        b = "-"
    else:
        raise ValueError(op)
    lines.append(f"K {op} {frac} {a} {b} {exp}")


def rand_sign():
    return rng.random() < 0.5


lines.append("# digit kernel: random operands, lengths around the recursive-multiplication split")
# Multiplication: total digit counts around the threshold 80 and short operands
# around T/4 = 20, plus unequal and long operands.
mul_shapes = []
for total in (78, 79, 80, 81, 82):
    for m in (20, 39, 40, 41):
        if total - m >= 1:
            mul_shapes.append((m, total - m))
for short in (18, 19, 20, 21):
    for other in (62, 100, 250):
        mul_shapes.append((short, other))
mul_shapes += [(81, 81), (83, 83), (125, 125), (250, 250), (30, 220), (160, 41), (1, 250),
               (2, 3), (7, 9), (60, 60), (121, 40), (200, 199)]
for (m, n) in mul_shapes:
    for _ in range(4):
        mi = rng.randint(1, m)
        ni = rng.randint(1, n)
        a = fixed(mi, m - mi, rand_sign())
        b = fixed(ni, n - ni, rand_sign())
        frac = rng.choice([0, 1, 5, (m - mi), m + n])
        kernel_case("mul", frac, a, b)
# Operands of h and 2h - 1 digits: the shorter one has no high part, and the
# middle term is subtracted from the running sum.
kernel_case("mul", 0, "9" * 41, "1" + "0" * 39 + "9" * 41)
kernel_case("mul", 0, "9" * 60, "1" + "0" * 58 + "9" * 60)
# Products with long runs of 9s and 0s stress the carries of the split.
for (m, n) in ((40, 40), (81, 81), (100, 60), (250, 250)):
    kernel_case("mul", m + n, "9" * m, "9" * n)
    kernel_case("mul", m + n, "1" + "0" * (m - 1), "9" * n)
    kernel_case("mul", 0, "9" * (m // 2) + "." + "9" * (m - m // 2), "-" + "9" * n)

for _ in range(120):
    la, lb = rng.randint(1, 120), rng.randint(1, 120)
    ai, bi = rng.randint(1, la), rng.randint(1, lb)
    a = fixed(ai, la - ai, rand_sign(), rng.random() < 0.8)
    b = fixed(bi, lb - bi, rand_sign(), rng.random() < 0.8)
    op = rng.choice(["add", "sub"])
    kernel_case(op, rng.choice([0, 3, 50]), a, b)

for _ in range(200):
    la, lb = rng.randint(1, 125), rng.randint(1, 125)
    ai, bi = rng.randint(1, la), rng.randint(1, lb)
    a = fixed(ai, la - ai, rand_sign())
    b = fixed(bi, lb - bi, rand_sign())
    if rng.random() < 0.2:
        b += ("" if "." in b else ".") + "000"
    frac = rng.choice([0, 1, 10, 81, 82, 120])
    kernel_case(rng.choice(["div", "div", "mod"]), frac, a, b)
# Divisors around the normalisation boundary (leading digit 1, 4, 5, 9) and
# the estimate corrections (divisor digits just below the dividend's).
for lead in "14589":
    for _ in range(6):
        n = rng.randint(1, 90)
        b = lead + digits(n - 1, False)
        a = fixed(rng.randint(1, 90), rng.randint(0, 30), rand_sign())
        kernel_case("div", rng.choice([0, 40, 85]), a, b)
for _ in range(20):
    n = rng.randint(2, 60)
    b = digits(n)
    a = b[:-1] + str(max(0, int(b[-1]) - 1)) + digits(rng.randint(0, 40), False)
    kernel_case("div", rng.choice([0, 20, 81]), a, b)
    kernel_case("mod", 0, a, b)

for _ in range(150):
    ln = rng.randint(1, 100)
    ai = rng.randint(1, min(ln, 4))
    a = fixed(ai, ln - ai, False, rng.random() < 0.9)
    if Decimal(a) == 0:
        continue
    kernel_case("sqrt", rng.choice([0, 3, 10, 40, 82, 100]), a)
for v in ("2", "3", "10", "99", "0.0001", "0.5", "123456789", "8.99999999999", "16", "1.0000000001"):
    kernel_case("sqrt", 82, v)


# ---- float core cases ----------------------------------------------------------

def ftext(mant_len, e):
    """Scientific text of a random normalised value with mant_len digits."""
    d = digits(mant_len)
    d = d[:-1] + str(rng.randint(1, 9)) if mant_len > 1 else d
    return ("-" if rand_sign() else "") + d[0] + ("." + d[1:] if mant_len > 1 else "") + f"e{e}"


def mant_cut(v, F):
    """Mantissa of v (d.ddd) cut to F fraction digits, scaled back."""
    e = exp10(v)
    m = v.scaleb(-e)
    return trunc(m, F).scaleb(e)


def float_case(op, n, xs, ys):
    x = Decimal(xs)
    y = Decimal(ys) if ys != "-" else None
    alt = None
    if op in ("add", "sub"):
        yy = y if op == "add" else -y
        exact = x + yy
        ux, wx = (x, yy) if exp10(x) >= exp10(yy) else (yy, x)
        d = exp10(ux) - exp10(wx)
        fu = len(ux.as_tuple().digits) - 1
        fw = len(wx.as_tuple().digits) - 1
        L = max(fu, d + fw) + 1
        same = (ux < 0) == (wx < 0)
        if n >= L or exact == 0:
            want = exact
        elif same or d >= 2:
            s = 0 if same else 1
            w = exp10(ux) - n - s + 1
            want = cut_at(x, w) + cut_at(yy, w)
        else:
            # Cancellation: the cut lies n + 1 digits below the leading
            # position left after cancelling, which is the difference's
            # leading digit or the one above it.
            e = exp10(exact)
            want = cut_at(x, e - n) + cut_at(yy, e - n)
            alt = cut_at(x, e + 1 - n) + cut_at(yy, e + 1 - n)
        res = ffmt(want)
        if alt is not None and ffmt(alt) != res:
            res += "|" + ffmt(alt)
    elif op == "mul":
        fx = len(x.as_tuple().digits) - 1
        fy = len(y.as_tuple().digits) - 1
        F = min(n - 1, fx + fy)
        p = mant_cut(x, F) * mant_cut(y, F)
        pm = p.scaleb(-(exp10(x) + exp10(y)))
        res = ffmt(trunc(pm, F).scaleb(exp10(x) + exp10(y)))
    elif op == "div":
        F = n
        xm = trunc(x.scaleb(-exp10(x)), F)
        ym = trunc(y.scaleb(-exp10(y)), F)
        q = trunc(xm / ym, F)
        res = ffmt(q.scaleb(exp10(x) - exp10(y)))
    elif op == "sqrt":
        import math
        e = exp10(x)
        m = x.scaleb(-e)
        if e % 2:
            m = m * 10
            e -= 1
        mf = max(0, len(x.as_tuple().digits) - (2 if exp10(x) % 2 else 1))
        N = max(n - 1, mf)
        root = Decimal(math.isqrt(int(m.scaleb(2 * N)))).scaleb(-N)
        res = ffmt(root.scaleb(e // 2), keep_trailing_to=N + 1)
        if m == 1:
            res = ffmt(root.scaleb(e // 2))  # the kernel's shared one has no fraction digits
    else:
        raise ValueError(op)
    lines.append(f"F {op} {n} {xs} {ys if ys else '-'} {res}")


lines.append("# float core: random operands")
def mk(neg, digs, e):
    digs = digs[:-1] + str(rng.randint(1, 9)) if len(digs) > 1 else digs
    return ("-" if neg else "") + digs[0] + ("." + digs[1:] if len(digs) > 1 else "") + f"e{e}"


for _ in range(250):
    op = rng.choice(["add", "sub"])
    lx, ly = rng.randint(1, 90), rng.randint(1, 90)
    ex = rng.randint(-30, 30)
    mx = digits(lx)
    if rng.random() < 0.35:
        # Near-equal operands: a shared prefix, then different tails.
        k = rng.randint(1, lx)
        my = mx[:k] + digits(rng.randint(1, 20), False)
        ey = ex
    else:
        my = digits(ly)
        ey = ex + rng.choice([0, 0, 0, 1, -1, 2, -2, rng.randint(-100, 100)])
    xs, ys = mk(rand_sign(), mx, ex), mk(rand_sign(), my, ey)
    float_case(op, rng.choice([5, 20, 81, 83, 120, 250]), xs, ys)
# Borrow runs: 1 against 0.999..., 10.00x against 9.99y, across exponents.
for k in (1, 2, 5, 40, 82, 100):
    for n in (5, 83):
        float_case("sub", n, "1", "0." + "9" * k)
        float_case("sub", n, "1." + "0" * k + "7", "9." + "9" * k + "3e-1")
        float_case("add", n, "-2." + "0" * k + "5", "1." + "9" * k + "8")
        float_case("sub", n, "5." + "0" * k + "12", "4." + "9" * k + "9")
for _ in range(200):
    op = rng.choice(["mul", "div"])
    lx, ly = rng.randint(1, 125), rng.randint(1, 125)
    xs = ftext(lx, rng.randint(-50, 50))
    ys = ftext(ly, rng.randint(-50, 50))
    float_case(op, rng.choice([1, 2, 5, 20, 81, 83, 125, 250]), xs, ys)
for _ in range(80):
    lx = rng.randint(1, 100)
    xs = ftext(lx, rng.randint(-40, 40)).lstrip("-")
    float_case("sqrt", rng.choice([1, 2, 10, 83, 100, 250]), xs, "-")

# Long operands, sparse digits and runs of 9s whose carries and borrows cross
# every nine-digit boundary. Drawn from their own random stream so that the
# cases above keep their operands.
wide = random.Random(20261215)


def wide_digits(n, style):
    """n digits, leading digit non-zero: random, sparse (mostly 0) or mostly 9."""
    fill = {"random": None, "sparse": "0", "nines": "9"}[style]
    s = []
    for i in range(n):
        if fill is None or wide.random() < 0.1:
            s.append(str(wide.randint(0, 9)))
        else:
            s.append(fill)
    s[0] = str(wide.randint(1, 9))
    return "".join(s)


def wide_fixed(n, style):
    i = wide.randint(1, n)
    t = wide_digits(n, style)
    return ("-" if wide.random() < 0.5 else "") + t[:i] + ("." + t[i:] if i < n else "")


lines.append("# digit kernel: long operands, sparse digits, carries across nine-digit groups")
for (m, n) in ((251, 251), (260, 255), (300, 40), (19, 300), (20, 301), (400, 250), (9, 9),
               (10, 18), (27, 28), (162, 81)):
    for style in ("random", "sparse", "nines"):
        a, b = wide_fixed(m, style), wide_fixed(n, style)
        kernel_case("mul", wide.choice([0, 9, m + n]), a, b)
for k in (8, 9, 10, 17, 18, 19, 27, 80, 81, 82, 161, 162, 260):
    j = wide.choice([9, 18, 41, 90, 255])
    kernel_case("mul", 0, "9" * k, "9" * j)
    kernel_case("mul", 0, "1" + "0" * (k - 1) + "1", "9" * j)
    kernel_case("mul", 0, "1" + "0" * k, "0." + "0" * (j - 1) + "1")
# Divisors of one and of several nine-digit groups, dividends up to 500
# digits, and dividends that are exact multiples of the divisor or one below.
for n in (1, 8, 9, 10, 17, 18, 19, 81, 100, 250):
    for style in ("random", "sparse", "nines"):
        b = wide_digits(n, style)
        a = wide_fixed(wide.choice([n, 2 * n, 250, 500]), style)
        kernel_case(wide.choice(["div", "mod"]), wide.choice([0, 9, 83, 250]), a, b)
        c = wide_digits(wide.randint(1, 120), style)
        exact = str(int(b) * int(c))
        kernel_case("div", 0, exact, b)
        kernel_case("div", 5, str(int(exact) - 1), b)
for k in (9, 18, 27, 90):
    kernel_case("div", 100, "1", "9" * k)
    kernel_case("div", 100, "9" * (2 * k), "9" * k + "8")
    kernel_case("div", 40, "1" + "0" * (2 * k), "1" + "0" * (k - 1) + "1")
    kernel_case("mod", 0, "5" + "0" * (2 * k + 3), "5" + "0" * (k - 1) + "1")
for _ in range(40):
    style = wide.choice(["random", "sparse", "nines"])
    a, b = wide_fixed(wide.randint(1, 300), style), wide_fixed(wide.randint(1, 300), style)
    kernel_case(wide.choice(["add", "sub"]), wide.choice([0, 9, 100]), a, b)
for k in (8, 9, 10, 81, 250):
    kernel_case("add", 0, "9" * k, "0." + "0" * (k - 1) + "1")
    kernel_case("sub", 0, "1" + "0" * k, "0." + "0" * (k - 1) + "1")
for _ in range(12):
    a = wide_fixed(wide.randint(100, 250), wide.choice(["random", "sparse", "nines"])).lstrip("-")
    kernel_case("sqrt", wide.choice([82, 250]), a)

run_bc()
with open(OUT, "w") as f:
    f.write("# Generated by tools/gen_arith_reference.py; do not edit by hand.\n")
    for ln in lines:
        f.write(ln + "\n")
print(f"wrote {len(lines)} lines to {OUT} ({len(bc_jobs)} kernel results confirmed by bc)")
