#!/usr/bin/python3
"""Writes tests/data/factorial_exact.txt: n! for n = 0..99 as exact decimal
integers from Python's own integer arithmetic (math.factorial), for the test
that checks the integer factorial of the library digit for digit
(tests/tst_erfgamma.cpp, exactFactorials). Each data line is "<n> <n!>".

Run with any Python 3:
    python3 tools/gen_factorial_exact.py
"""

import math
import os
import sys


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "tests", "data", "factorial_exact.txt")
    lines = [
        "# n! for n = 0..99 from Python integers, written by",
        "# tools/gen_factorial_exact.py; do not edit. Fields: n, n!.",
    ]
    for n in range(100):
        lines.append("%d %d" % (n, math.factorial(n)))
    with open(path, "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")
    print("wrote", path, len(lines), "lines", file=sys.stderr)


if __name__ == "__main__":
    main()
