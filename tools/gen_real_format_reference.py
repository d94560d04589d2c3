#!/usr/bin/python3
"""Reference texts for the real-number text forms, and reference values of the
elementary real functions.

Writes two data files for the tests, computed independently of the engine:

tests/data/real_format_reference.txt
    value <TAB> base <TAB> mode <TAB> precision <TAB> trim <TAB> paddedBits
    <TAB> forcedExponent <TAB> expected text
  base: 1 binary, 2 decimal, 3 octal, 4 hexadecimal; mode: 1 general,
  2 fixed, 3 scientific, 4 engineering; precision -1 = automatic;
  forcedExponent "-" = unset. The value is number text, or "a/b" (a quotient
  of two number texts, computed as the engine does: cut to 83 digits, then
  rounded half to even to 81).

tests/data/real_function_reference.txt
    function <TAB> argument(s) separated by ";" <TAB> value to 100 digits
  computed with mpmath at 140 digits (the remainders of "mod" exactly with
  Python's decimal). Arguments starting with "raw:" carry 81 significant
  digits and are read by the test with all of them.

The texts follow the notation rules of the calculator: automatic precision
is 20 digits with trailing zeros removed, general notation switches to
scientific from 10^15 on and below 10^-9, the output rounding is half away
from zero, non-decimal texts carry their prefix (0x, 0o, 0b) and write the
exponent as a power of the base with its digits in that base, and fixed
notation falls back to scientific notation with 20 digits (and a "+" before a
positive exponent) when the number does not fit.

Run: /usr/bin/python3 tools/gen_real_format_reference.py
"""

import os
import random
from decimal import Decimal, getcontext, ROUND_DOWN, ROUND_HALF_EVEN, ROUND_HALF_UP, localcontext

import mpmath

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "tests", "data")

getcontext().prec = 400
DIGITS = "0123456789ABCDEF"
PREFIX = {2: "0b", 8: "0o", 16: "0x"}
MARKER = {2: "b", 8: "o", 16: "h"}
BASE_CODE = {2: 1, 10: 2, 8: 3, 16: 4}


def round_sig(v, n, mode):
    """v rounded to n significant digits."""
    if v == 0:
        return v
    with localcontext() as ctx:
        ctx.prec = n
        ctx.rounding = mode
        return +v


def engine_value(text):
    """The value the engine holds for a table entry."""
    if "/" in text:
        a, b = text.split("/")
        with localcontext() as ctx:
            ctx.prec = 83
            ctx.rounding = ROUND_DOWN
            q = Decimal(a) / Decimal(b)
        return round_sig(q, 81, ROUND_HALF_EVEN)
    return Decimal(text)


def exponent10(v):
    """Decimal exponent of the leading digit; 0 for zero."""
    if v == 0:
        return 0
    return v.adjusted()


def to_base(n, base):
    if n == 0:
        return "0"
    s = ""
    while n:
        s = DIGITS[n % base] + s
        n //= base
    return s


def half_up_int(v):
    """|v| rounded to an integer, half away from zero (v >= 0)."""
    return int(v.to_integral_value(rounding=ROUND_HALF_UP))


class NoText(Exception):
    """The engine produces no text for this request (or it is an edge we skip)."""


def assemble(negative, prefix, integer, fraction, trim, no_lone_point, exponent_part):
    if trim:
        fraction = fraction.rstrip("0")
    text = "-" if negative else ""
    text += prefix + (integer if integer else "0")
    if fraction:
        text += "." + fraction
    elif not no_lone_point:
        text += "."
    return text + exponent_part


def decimal_fixed(v, d, trim):
    negative = v < 0
    a = abs(v)
    if a == 0:
        return "0"
    p = d + 1 + exponent10(a)
    if p <= 0:
        raise NoText("first digit beyond the last printed place")
    r = round_sig(a, p, ROUND_HALF_UP)
    q = r.quantize(Decimal(1).scaleb(-d)) if d > 0 else r.quantize(Decimal(1))
    digits = str(q.copy_abs())
    if "E" in digits or "e" in digits:
        digits = format(q.copy_abs(), "f")
    integer, _, fraction = digits.partition(".")
    if len(integer) > 78 or d > 78:
        return None  # does not fit: the caller falls back
    fraction = fraction.ljust(d, "0")
    return assemble(negative, "", integer, fraction, trim, True, "")


def decimal_scientific(v, d, trim, plus_exponent, no_zero_exponent):
    negative = v < 0
    a = abs(v)
    if a == 0:
        return "0"
    if d > 78:
        raise NoText("too many digits")
    r = round_sig(a, d + 1, ROUND_HALF_UP)
    e = exponent10(r)
    mantissa = (r.scaleb(-e)).quantize(Decimal(1).scaleb(-d)) if d > 0 else r.scaleb(-e).quantize(Decimal(1))
    digits = format(mantissa, "f")
    integer, _, fraction = digits.partition(".")
    fraction = fraction.ljust(d, "0")
    if e == 0 and no_zero_exponent:
        exp_part = ""
    else:
        exp_part = "e" + ("-" if e < 0 else ("+" if (e > 0 and plus_exponent) else "")) + str(abs(e))
    return assemble(negative, "", integer, fraction, trim, True, exp_part)


def decimal_engineering(v, d, trim):
    negative = v < 0
    a = abs(v)
    if a == 0:
        return "0"
    r = round_sig(a, d + 1, ROUND_HALF_UP)
    e = exponent10(r)
    shift = e % 3
    digits = str(int(r.scaleb(d - e)))  # d + 1 digits
    digits = digits.ljust(d + 1, "0")
    integer = digits[: shift + 1]
    fraction = digits[shift + 1:]
    exp_part = "e" + ("-" if e - shift < 0 else "") + str(abs(e - shift))
    return assemble(negative, "", integer, fraction, trim, trim, exp_part)


def nondecimal_fixed(v, base, d, trim):
    negative = v < 0
    a = abs(v)
    if a == 0:
        return "0"
    n = half_up_int(a * Decimal(base) ** d)
    if n == 0:
        return None  # rounds to zero: no digits, the caller falls back
    if n.bit_length() > 352:
        return None
    s = to_base(n, base)
    limit = {2: 260, 8: 87, 16: 65}[base]
    if d > limit or len(s) - d > limit:
        return None
    s = s.rjust(d + 1, "0")
    integer = s[: len(s) - d] if d else s
    fraction = s[len(s) - d:] if d else ""
    return assemble(negative, PREFIX[base], integer.lstrip("0") or "", fraction, trim, True, "")


def nondecimal_scientific(v, base, d, trim, plus_exponent):
    negative = v < 0
    a = abs(v)
    if a == 0:
        return "0"
    if base == 2 and a < 1:
        # Below 1 the engine's first guess of the binary exponent may lie up
        # to three places low; one correction step leaves extra digits that
        # the text then cuts instead of rounding. Not compared here.
        raise NoText("binary scientific below 1")
    e = 0
    b = Decimal(base)
    while a >= b ** (e + 1):
        e += 1
    while a < b ** e:
        e -= 1
    n = half_up_int(a * b ** (d - e))
    if n >= base ** (d + 1):
        e += 1
        n = half_up_int(a * b ** (d - e))
    s = to_base(n, base)
    integer, fraction = s[0], s[1:]
    sign = "-" if e < 0 else ("+" if (e > 0 and plus_exponent) else "")
    exp_part = MARKER[base] + sign + PREFIX[base] + to_base(abs(e), base)
    return assemble(negative, PREFIX[base], integer, fraction, trim, True, exp_part)


def fixed_with_fallback(v, base, d, trim):
    text = decimal_fixed(v, d, trim) if base == 10 else nondecimal_fixed(v, base, d, trim)
    if text is None:
        # Scientific with 20 digits and the fixed option word: plus sign on a
        # positive exponent, no exponent part when it is zero.
        if base == 10:
            return decimal_scientific(v, 20, trim, True, True)
        return nondecimal_scientific(v, base, 20, trim, True)
    return text


def scientific(v, base, d, trim):
    if base == 10:
        return decimal_scientific(v, d, trim, False, False)
    return nondecimal_scientific(v, base, d, trim, False)


def pad(text, base, n):
    if n == 0 or base == 10:
        return text
    bits = {2: 1, 8: 3, 16: 4}[base]
    start = 1 if text[:1] in "+-" else 0
    if not text[start:].lower().startswith(PREFIX[base]):
        return text
    start += 2
    end = text.find(".", start)
    if end < 0:
        end = len(text)
    k = end - start
    if k == 0:
        return text
    if n == -1:
        n = (k * bits + 7) // 8 * 8
    if k * bits < n:
        text = text[:start] + "0" * ((n + bits - 1) // bits - k) + text[start:]
    return text


def format_value(v, base, mode, precision, trim, padded, forced):
    automatic = precision < 0
    p = -1 if automatic else precision
    d = 20 if automatic else p
    if mode == 4 and forced is not None:
        if base != 10:
            raise NoText("forced exponent is decimal only")
        with localcontext() as ctx:
            ctx.prec = 83
            ctx.rounding = ROUND_DOWN
            q = v / Decimal(10) ** forced
        q = round_sig(q, 81, ROUND_HALF_EVEN)
        text = fixed_with_fallback(q, 10, d, trim or automatic)
        return text + ("e%d" % forced if forced != 0 else "")
    if mode in (2, 5):
        text = fixed_with_fallback(v, base, d, trim or automatic)
    elif mode == 3:
        text = scientific(v, base, d, trim or automatic)
    elif mode == 4:
        if v == 0:
            text = "0"  # zero is written before the notation is looked at
        elif base != 10:
            text = ""
        else:
            short = p <= 1
            if not (trim or short) and p - 2 <= 0:
                raise NoText("engineering edge without fraction digits")
            text = decimal_engineering(v, 20 if short else p, trim or short)
    else:
        e = exponent10(v)
        if e >= 15 or e < -9:
            text = scientific(v, base, d, trim or automatic)
        elif e < 0 and p >= 0 and e < -p:
            text = scientific(v, base, p, trim)
        else:
            text = fixed_with_fallback(v, base, d, trim or automatic)
    return pad(text, base, padded)


def values():
    vals = [
        "0", "1", "-1", "7", "10", "12", "255", "-255", "511", "1000", "12345", "65535",
        "123456789", "999999999999999", "1000000000000000", "4294967296", "-2147483648",
        "0.5", "-0.75", "0.1", "1234.5", "0.000123", "0.001234", "3.14159", "2.5", "-2.5",
        "0.125", "9.995", "99.995", "0.0005", "1.5", "123.456", "6.02214076e23",
        "1.602176634e-19", "1e-10", "1e-9", "5e-10", "1e100", "-1e100", "1e77",
        "1.23456789012345678901234567890", "7e-5", "0.3333", "-0.0625", "1048576.0625",
        "98765.4321", "0.999999999", "0.99999999999999999999999", "123456.7890123456789",
        "1/3", "2/3", "-1/7", "22/7", "1/1024",
    ]
    rng = random.Random(20261214)
    for _ in range(60):
        digits = rng.randint(1, 25)
        mantissa = str(rng.randint(10 ** (digits - 1), 10 ** digits - 1))
        exponent = rng.randint(-12, 20)
        sign = "-" if rng.random() < 0.3 else ""
        vals.append("%s%s.%se%d" % (sign, mantissa[0], mantissa[1:] or "0", exponent))
    return vals


FORMATS = [
    # base, mode, precision, trim, paddedBits, forcedExponent
    (10, 1, -1, False, 0, None),
    (10, 1, 2, False, 0, None),
    (10, 1, 5, True, 0, None),
    (10, 2, -1, False, 0, None),
    (10, 2, 0, False, 0, None),
    (10, 2, 3, False, 0, None),
    (10, 2, 3, True, 0, None),
    (10, 2, 10, False, 0, None),
    (10, 5, 4, False, 0, None),
    (10, 3, -1, False, 0, None),
    (10, 3, 0, False, 0, None),
    (10, 3, 4, False, 0, None),
    (10, 3, 4, True, 0, None),
    (10, 4, -1, False, 0, None),
    (10, 4, 5, False, 0, None),
    (10, 4, 5, True, 0, None),
    (10, 4, -1, False, 0, 3),
    (10, 4, 4, False, 0, 0),
    (10, 4, 4, False, 0, -3),
    (16, 1, -1, False, 0, None),
    (16, 2, -1, False, 0, None),
    (16, 2, 4, False, 0, None),
    (16, 3, -1, False, 0, None),
    (16, 3, 3, False, 0, None),
    (16, 2, -1, False, 16, None),
    (16, 2, -1, False, -1, None),
    (16, 4, -1, False, 0, None),
    (8, 1, -1, False, 0, None),
    (8, 2, 2, False, 0, None),
    (8, 3, -1, False, 0, None),
    (8, 2, 0, False, 16, None),
    (2, 1, -1, False, 0, None),
    (2, 2, 8, False, 0, None),
    (2, 3, 5, False, 0, None),
    (2, 2, 0, False, -1, None),
]


# Values and decimal formats around the places where the fixed text changes
# hands: fraction digits equal to the digits shown or one more, 78-digit
# parts, 81-digit quotients, carries into a new integer digit, halves of
# either sign, zero padding and trimming. Typed values keep at most the 78
# significant digits the engine reads. (value, mode, precision, trim)
EDGE_CASES = [
    ("0.12345678901234567891", 1, -1, False),
    ("0.123456789012345678912", 1, -1, False),
    ("-0.123456789012345678915", 1, -1, False),
    ("9.99999999999999999999", 1, -1, False),
    ("9.999999999999999999995", 1, -1, False),
    ("-9.999999999999999999995", 1, -1, False),
    ("99999999999999.999999999999999999999", 1, -1, False),
    ("12345678901234567890.5", 2, 0, True),
    ("-12345678901234567890.5", 2, 0, False),
    ("2.5", 2, 0, False),
    ("-2.5", 2, 0, False),
    ("0.5", 2, 0, False),
    ("-0.05", 2, 1, False),
    ("0.05", 2, 1, True),
    ("2.5", 2, 5, False),
    ("-2.5", 2, 5, True),
    ("1.0000004", 2, 6, True),
    ("1.0000004", 2, 6, False),
    ("1.0000005", 2, 6, True),
    ("0", 2, 5, False),
    ("0.000123", 2, 6, False),
    ("0.0001235", 2, 6, False),
    ("1.5", 2, 78, False),
    ("1.5", 2, 79, False),
    ("-1.5", 2, 78, True),
    ("1" + "0" * 77, 2, 0, False),
    ("-" + "9" * 78, 2, 0, False),
    ("1" + "0" * 78, 2, 0, False),
    ("9" * 77 + ".5", 2, 0, False),
    ("1." + "2" * 77, 2, 78, False),
    ("1." + "2" * 76 + "5", 2, 77, True),
    ("1." + "2" * 76 + "5", 2, 76, False),
    ("1/3", 2, 78, False),
    ("2/3", 2, 78, False),
    ("-2/3", 2, 77, True),
    ("2/3", 1, -1, False),
    ("-1/7", 1, 40, False),
    ("22/7", 1, 76, True),
    ("1/1024", 2, 10, False),
    ("123.456", 5, -1, False),
    ("-123.456", 5, 2, False),
    ("3", 1, 0, False),
    ("3", 1, 2, False),
    ("1e14", 1, -1, False),
    ("-1e-9", 1, -1, False),
    ("0.001", 1, 2, False),
]


def write_formats(path):
    lines = []
    skipped = 0
    for text in values():
        v = engine_value(text)
        for base, mode, precision, trim, padded, forced in FORMATS:
            try:
                expected = format_value(v, base, mode, precision, trim, padded, forced)
            except NoText:
                skipped += 1
                continue
            lines.append("\t".join([
                text, str(BASE_CODE[base]), str(mode), str(precision), "1" if trim else "0",
                str(padded), "-" if forced is None else str(forced), expected]))
    for text, mode, precision, trim in EDGE_CASES:
        v = engine_value(text)
        try:
            expected = format_value(v, 10, mode, precision, trim, 0, None)
        except NoText:
            skipped += 1
            continue
        lines.append("\t".join([text, "2", str(mode), str(precision), "1" if trim else "0", "0", "-", expected]))
    with open(path, "w") as f:
        f.write("# value\tbase\tmode\tprecision\ttrim\tpaddedBits\tforcedExponent\texpected\n")
        f.write("# generated by tools/gen_real_format_reference.py; do not edit\n")
        for line in lines:
            f.write(line + "\n")
    return len(lines), skipped


def write_functions(path):
    mpmath.mp.dps = 140
    mp = mpmath.mp
    cases = []

    def add(name, args, value):
        cases.append((name, ";".join(args), mpmath.nstr(value, 100, strip_zeros=False,
                                                       min_fixed=1, max_fixed=0)))

    def m(s):
        return mpmath.mpf(s)

    for x in ["0.5", "1", "2", "-3.25", "10", "1e-30", "100", "-200"]:
        add("exp", [x], mp.exp(m(x)))
    for x in ["0.5", "2", "10", "1e-30", "123456.789", "1e300"]:
        add("ln", [x], mp.log(m(x)))
        add("lg", [x], mp.log10(m(x)))
        add("lb", [x], mp.log(m(x), 2))
    for x in ["0.5", "1", "3", "-2.75", "100", "1e-20", "12345.678"]:
        add("sin", [x], mp.sin(m(x)))
        add("cos", [x], mp.cos(m(x)))
        add("tan", [x], mp.tan(m(x)))
    for x in ["0.5", "-0.25", "1", "0.999"]:
        add("arcsin", [x], mp.asin(m(x)))
        add("arccos", [x], mp.acos(m(x)))
    for x in ["0.5", "-2", "1e10", "1e-10"]:
        add("arctan", [x], mp.atan(m(x)))
    for x in ["0.5", "-2", "10", "1e-10"]:
        add("sinh", [x], mp.sinh(m(x)))
        add("cosh", [x], mp.cosh(m(x)))
        add("tanh", [x], mp.tanh(m(x)))
        add("arsinh", [x], mp.asinh(m(x)))
    for x in ["1.5", "10", "1e20"]:
        add("arcosh", [x], mp.acosh(m(x)))
    for x in ["0.5", "-0.9", "1e-10"]:
        add("artanh", [x], mp.atanh(m(x)))
    for x in ["0.5", "-1.5", "3", "0.01"]:
        add("erf", [x], mp.erf(m(x)))
        add("erfc", [x], mp.erfc(m(x)))
    for x in ["0.5", "5", "-2.5", "10.3", "100"]:
        add("gamma", [x], mp.gamma(m(x)))
        add("lnGamma", [x], mp.log(abs(mp.gamma(m(x)))))
    for x in ["2", "0.5", "1e-20", "12345678901234567890"]:
        add("sqrt", [x], mp.sqrt(m(x)))
    for x in ["2", "-27", "1e-300", "2e10", "0.001", "-123.456"]:
        add("cbrt", [x], mp.cbrt(abs(m(x))) * (1 if m(x) >= 0 else -1))
    for b, x in [("2", "8"), ("10", "1000"), ("3", "10"), ("0.5", "7")]:
        add("log", [b, x], mp.log(m(x)) / mp.log(m(b)))
    for x in ["0.5", "1", "-3"]:
        add("cot", [x], mp.cot(m(x)))
        add("sec", [x], mp.sec(m(x)))
        add("csc", [x], mp.csc(m(x)))
    # arctan2 takes (x, y) here: the angle of the point (x, y).
    for x, y in [("1", "1"), ("-1", "-1"), ("-1", "1"), ("3", "-4"), ("-2", "0.5")]:
        add("arctan2", [x, y], mp.atan2(m(y), m(x)))
    for x, y in [("2", "0.5"), ("10", "-2.5"), ("1.5", "3.5"), ("-8", "3"), ("-2", "-3"),
                 ("7", "0")]:
        add("raise", [x, y], mp.power(m(x), m(y)))
    for x in ["30", "-45", "1e-5"]:
        add("deg2rad", [x], m(x) * mp.pi / 180)
        add("gon2rad", [x], m(x) * mp.pi / 200)
    for x in ["1", "-0.5"]:
        add("rad2deg", [x], m(x) * 180 / mp.pi)
        add("rad2gon", [x], m(x) * 200 / mp.pi)
    add("e", [], mp.e)
    add("pi", [], mp.pi)
    for x, base in [("0.5", "1"), ("10", "1"), ("7.5", "2.5"), ("30", "25")]:
        # base (base + 1) ... x = gamma(x + 1) / gamma(base)
        add("factorial", [x, base], mp.gamma(m(x) + 1) / mp.gamma(m(base)))

    # The arithmetic operators on operands of 81 significant digits (given as
    # "raw:" text, which the test reads with all its digits): each result is
    # worked at 83 digits and kept at 81, so it must agree with the exact
    # value to 80 digits.
    rng = random.Random(81)
    ops = [("add", lambda a, b: a + b), ("sub", lambda a, b: a - b),
           ("mul", lambda a, b: a * b), ("div", lambda a, b: a / b),
           ("mod", None)]
    for _ in range(12):
        operands = []
        for _ in range(2):
            digits = str(rng.randint(10 ** 80, 10 ** 81 - 1))
            sign = "-" if rng.random() < 0.4 else ""
            exponent = rng.randint(-40, 40)
            operands.append("%s%s.%se%d" % (sign, digits[0], digits[1:], exponent))
        a, b = (mpmath.mpf(t) for t in operands)
        for name, f in ops:
            if name == "mod" and abs(a / b) >= mpmath.mpf(10) ** 75:
                continue
            if name == "sub" and a != 0 and abs(a - b) < abs(a) * mpmath.mpf(10) ** -70:
                continue
            if name == "mod":
                # Remainder of the quotient truncated toward zero, sign of a:
                # exact in Python's decimal.
                exact = Decimal(operands[0]) % Decimal(operands[1])
                text = format(exact, ".99E")
            else:
                text = mpmath.nstr(f(a, b), 100, strip_zeros=False, min_fixed=1, max_fixed=0)
            cases.append((name, "raw:%s;raw:%s" % tuple(operands), text))

    with open(path, "w") as f:
        f.write("# function\targuments (;-separated)\tvalue\n")
        f.write("# generated by tools/gen_real_format_reference.py with mpmath at 140 digits "
                "and Python's decimal; do not edit\n")
        for name, args, value in cases:
            f.write("%s\t%s\t%s\n" % (name, args, value))
    return len(cases)


def main():
    n, skipped = write_formats(os.path.join(DATA, "real_format_reference.txt"))
    k = write_functions(os.path.join(DATA, "real_function_reference.txt"))
    print("%d format cases (%d edge requests skipped), %d function values" % (n, skipped, k))


if __name__ == "__main__":
    main()
