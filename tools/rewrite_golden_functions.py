#!/usr/bin/python3
"""Rewrites the function results of tests/data/golden_digits.txt that a new
algorithm changed, but only where every changed result is at least as close
to the true value as the recorded one.

Input: two dumps of tst_goldendigits (QUARK_GOLDEN_DUMP=<file>), one made
with the engine the record was written by and one with the new engine. Each
dump line is
    <group> <index> <digits> <argument> <result>
with the numbers as "<sign><digits>e<exponent of the first digit>" and the
result followed by "/<code>" when an error code was pending and "!" when the
function reported a failure.

For every case whose result text changed, the true value of the function at
the exact decimal argument comes from mpmath (computed at 140 digits, used to
120), and the distances of the old and the new result to it are compared.
The record is rewritten only when no changed case moved away from the truth,
no case changed its error code or failure (except a failure that became a
value where mpmath's value is finite and the new result holds every digit
asked for: a mended fault), and every old result matches the record; otherwise nothing is written and the offending cases are listed.
The rewritten cases, each with both distances, go to
tests/data/golden_function_rewrites.txt, beside those of earlier runs. A
real power's case carries its two arguments as "<base>,<exponent>".

Run with a Python that has mpmath (the Debian /usr/bin/python3 does):
    /usr/bin/python3 tools/rewrite_golden_functions.py OLD_DUMP NEW_DUMP
"""

import os
import sys

import mpmath
from mpmath import mp, mpf

mp.dps = 140
TRUTH_DIGITS = 120

FUNCTIONS = {
    "fn-exp": mpmath.exp,
    "fn-ln": mpmath.ln,
    "fn-lb": lambda x: mpmath.log(x, 2),
    "fn-sinh": mpmath.sinh,
    "fn-cosh": mpmath.cosh,
    "fn-tanh": mpmath.tanh,
    "fn-sin": mpmath.sin,
    "fn-cos": mpmath.cos,
    "fn-tan": mpmath.tan,
    "fn-arctan": mpmath.atan,
    "fn-erf": mpmath.erf,
    "fn-erfc": mpmath.erfc,
    "fn-gamma": mpmath.gamma,
    "fn-factorial": mpmath.factorial,
    "fn-raise": lambda x, y: x ** y,
}

HERE = os.path.dirname(os.path.abspath(__file__))
GOLDEN = os.path.join(HERE, "..", "tests", "data", "golden_digits.txt")
LISTING = os.path.join(HERE, "..", "tests", "data", "golden_function_rewrites.txt")


def recorded(text):
    """The record form of a result text: itself up to 60 characters, else
    its length and 64-bit FNV-1a hash (as tst_goldendigits writes it)."""
    if len(text) <= 60:
        return text
    h = 0xcbf29ce484222325
    for c in text.encode("ascii"):
        h ^= c
        h = (h * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return "~%d:%x" % (len(text), h)


def split_flags(text):
    """(number text, flags) of a result text."""
    for i, c in enumerate(text):
        if c in "/!":
            return text[:i], text[i:]
    return text, ""


def value(text):
    """The exact value of a number text, None for NaN."""
    if text == "NaN":
        return None
    if text == "0":
        return mpf(0)
    digits, exponent = text.split("e")
    # Read as decimal text, so that equal values give equal numbers.
    return mpf("%se%d" % (digits, int(exponent) - len(digits.lstrip("-")) + 1))


def read_dump(path):
    cases = {}
    with open(path) as f:
        for line in f:
            group, index, digits, argument, result = line.split()
            cases[(group, int(index))] = (int(digits), argument, result)
    return cases


def correct_digits(distance, truth):
    """Decimal digits from the truth's leading digit to the distance's."""
    if distance == 0:
        return float("inf")
    return float(mpmath.log10(abs(truth)) - mpmath.log10(distance))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    old = read_dump(sys.argv[1])
    new = read_dump(sys.argv[2])
    if old.keys() != new.keys():
        sys.exit("the dumps hold different cases")

    with open(GOLDEN) as f:
        golden = f.read().split("\n")
    position = {}
    for n, line in enumerate(golden):
        if line and not line.startswith("#"):
            group, index, _ = line.split(" ", 2)
            position[(group, int(index))] = n

    faults = []
    rewrites = []
    for key in sorted(old, key=lambda k: (k[0], k[1])):
        digits, argument, old_result = old[key]
        _, new_argument, new_result = new[key]
        if new_argument != argument:
            faults.append("%s %d: the arguments differ" % key)
            continue
        if golden[position[key]].split(" ", 2)[2] != recorded(old_result):
            faults.append("%s %d: the old result is not the recorded one" % key)
            continue
        if new_result == old_result:
            continue
        old_number, old_flags = split_flags(old_result)
        new_number, new_flags = split_flags(new_result)
        if (key[0] in FUNCTIONS and old_number == "NaN" and old_flags.endswith("!")
                and new_flags == "" and value(new_number) is not None):
            # A failure mended: accepted only where mpmath's value is finite
            # and the new result holds every digit asked for.
            truth = FUNCTIONS[key[0]](*[value(a) for a in argument.split(",")])
            truth = mpmath.mpf(mpmath.nstr(truth, TRUTH_DIGITS, strip_zeros=False))
            d_new = abs(value(new_number) - truth)
            if mpmath.isfinite(truth) and truth != 0 and correct_digits(d_new, truth) >= digits:
                rewrites.append((key, digits, argument, old_result, new_result, truth,
                                 mpmath.inf, d_new))
                continue
        if old_flags != new_flags or value(old_number) is None or value(new_number) is None:
            faults.append("%s %d: %s became %s" % (key[0], key[1], old_result, new_result))
            continue
        if key[0] not in FUNCTIONS:
            faults.append("%s %d: no mpmath function for the group" % key)
            continue
        truth = FUNCTIONS[key[0]](*[value(a) for a in argument.split(",")])
        truth = mpmath.mpf(mpmath.nstr(truth, TRUTH_DIGITS, strip_zeros=False))
        d_old = abs(value(old_number) - truth)
        d_new = abs(value(new_number) - truth)
        if d_new > d_old:
            faults.append("%s %d (%d digits, x = %s): farther from the truth, %s > %s"
                          % (key[0], key[1], digits, argument, mpmath.nstr(d_new, 5),
                             mpmath.nstr(d_old, 5)))
            continue
        rewrites.append((key, digits, argument, old_result, new_result, truth, d_old, d_new))

    if faults:
        print("%d cases refused, nothing written:" % len(faults))
        for fault in faults:
            print("  " + fault)
        sys.exit(1)

    for key, _, _, _, new_result, _, _, _ in rewrites:
        golden[position[key]] = "%s %d %s" % (key[0], key[1], recorded(new_result))
    with open(GOLDEN, "w") as f:
        f.write("\n".join(golden))
    # The listing keeps the rewrites of earlier runs; a case rewritten again
    # gets its new line in place of the old one.
    listed = []
    if os.path.exists(LISTING):
        with open(LISTING) as f:
            listed = [line.rstrip("\n") for line in f
                      if line.strip() and not line.startswith("#")]
    rewritten = {(key[0], key[1]) for key, *_ in rewrites}
    listed = [line for line in listed
              if (line.split()[0], int(line.split()[1])) not in rewritten]
    with open(LISTING, "w") as f:
        f.write("# Function results of golden_digits.txt rewritten by\n"
                "# tools/rewrite_golden_functions.py, each at least as close to the\n"
                "# mpmath value (120 digits) as the result it replaced. Fields: group,\n"
                "# index, digits asked, distance to the truth before and after, and the\n"
                "# correct digits before and after.\n")
        for line in listed:
            f.write(line + "\n")
        for key, digits, _, _, _, truth, d_old, d_new in rewrites:
            # A mended failure is listed with the distance "inf" and no
            # correct digits before.
            before = (correct_digits(d_old, truth) if mpmath.isfinite(d_old)
                      else float("-inf"))
            f.write("%s %d %d %s %s %.2f %.2f\n"
                    % (key[0], key[1], digits, mpmath.nstr(d_old, 3), mpmath.nstr(d_new, 3),
                       before, correct_digits(d_new, truth)))
    print("%d results rewritten" % len(rewrites))


if __name__ == "__main__":
    main()
