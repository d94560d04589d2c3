#!/usr/bin/env python3
"""Times the operations of bench/bench_pairs.cpp in mpmath at 83 digits.

The same arguments (81 digits and short ones) and the same repetition scheme:
many rounds of a batch each, reporting per call the minimum and the median
over the rounds, so that the table sits beside the one bench_pairs prints.

Usage: python3 tools/bench_mpmath.py [filter-substring]
"""
import statistics
import sys
import time

import mpmath
from mpmath import mp, mpf

mp.dps = 83

A = "1.23456789012345678901234567890123456789012345678901234567890123456789012345678901"
B = "0.987654321098765432109876543210987654321098765432109876543210987654321098765432109"
X = "0.732050807568877293527446341505872366942805253810380628055806979451933016908800037"
TRIG = "2.71828182845904523536028747135266249775724709369995957496696762772407663035354759"
LN = "7.65432109876543210987654321098765432109876543210987654321098765432109876543210987"
ARCTAN = "3.33333333333333333333333333333333333333333333333333333333333333333333333333333333"
GAMMA = "4.61803398874989484820458683436563811772030917980576286213544862270526046281890245"
POW_BASE = "1.61803398874989484820458683436563811772030917980576286213544862270526046281890245"
POW_EXP = "2.50000000000000000000000000000000000000000000000000000000000000000000000000000123"

BINARY = [
    ("add", lambda a, b: a + b, (A, B), ("1.5", "0.25")),
    ("sub", lambda a, b: a - b, (A, B), ("1.5", "0.25")),
    ("mul", lambda a, b: a * b, (A, B), ("1.5", "0.25")),
    ("div", lambda a, b: a / b, (A, B), ("1.5", "7")),
    ("pow", lambda a, b: a ** b, (POW_BASE, POW_EXP), ("1.5", "2.5")),
]
UNARY = [
    ("sqrt", mpmath.sqrt, A, "2"),
    ("exp", mpmath.exp, A, "0.5"),
    ("ln", mpmath.log, LN, "3"),
    ("sin", mpmath.sin, TRIG, "0.5"),
    ("cos", mpmath.cos, TRIG, "0.5"),
    ("tan", mpmath.tan, B, "0.5"),
    ("sinh", mpmath.sinh, A, "0.5"),
    ("arctan", mpmath.atan, ARCTAN, "0.5"),
    ("erf", mpmath.erf, X, "0.5"),
    ("erf-large", mpmath.erf, "15.0625", "20"),
    ("erfc", mpmath.erfc, X, "0.5"),
    ("gamma", mpmath.gamma, GAMMA, "4.5"),
]


def measure(fn, rounds=31):
    """Per-call seconds: (minimum, median) over rounds of ~20 ms batches."""
    count = 1
    while True:
        t0 = time.perf_counter()
        for _ in range(count):
            fn()
        if time.perf_counter() - t0 > 0.02:
            break
        count *= 2
    samples = []
    for _ in range(rounds):
        t0 = time.perf_counter()
        for _ in range(count):
            fn()
        samples.append((time.perf_counter() - t0) / count)
    return min(samples), statistics.median(samples)


def cases():
    for name, fn, long_args, short_args in BINARY:
        for tag, (ta, tb) in (("81", long_args), ("short", short_args)):
            a, b = mpf(ta), mpf(tb)
            yield f"{name}/{tag}", (lambda fn=fn, a=a, b=b: fn(a, b))
    for name, fn, long_arg, short_arg in UNARY:
        for tag, t in (("81", long_arg), ("short", short_arg)):
            a = mpf(t)
            yield f"{name}/{tag}", (lambda fn=fn, a=a: fn(a))
    for tag, t in (("81", A), ("short", "0.5")):
        yield f"parse/{tag}", (lambda t=t: mpf(t))


def main():
    wanted = sys.argv[1] if len(sys.argv) > 1 else ""
    print(f"mpmath {mpmath.__version__}, backend {mpmath.libmp.BACKEND}, {mp.dps} digits")
    print("| operation | mpmath min | mpmath median |")
    print("|---|---|---|")
    for name, fn in cases():
        if wanted not in name:
            continue
        lo, med = measure(fn)
        print(f"| {name} | {lo * 1e6:.3g} µs | {med * 1e6:.3g} µs |")


if __name__ == "__main__":
    main()
