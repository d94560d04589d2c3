#!/usr/bin/env python3
"""Checks the caret-exponent rewrite of the editor against Python's re.

The editor turns ^n, ^-n, ^(n) and ^(-n) (with '-' or U+2212) into
superscript digits when a unit bracket is closed. This script applies the
same pattern with Python's re to the inputs of the editor's test table and
prints input and result, so the table's hand-worked values can be compared.
"""
import re

PATTERN = re.compile("\\^(?:\\(([\u2212-]?)(\\d+)\\)|([\u2212-]?)(\\d+))")
SUPERSCRIPTS = "\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079"


def rewrite(text):
    def replace(match):
        sign = match.group(1) if match.group(2) is not None else match.group(3)
        digits = match.group(2) if match.group(2) is not None else match.group(4)
        out = "\u207b" if sign else ""
        for d in digits:
            out += SUPERSCRIPTS[ord(d) - ord("0")] if "0" <= d <= "9" else d
        return out

    return PATTERN.sub(replace, text)


CASES = [
    "m^2\u00b7s^(-1)",
    "x^y",
    "m^\u221212",
    "m^(3)",
    "m^(3",
    "x^\u0663",
]

if __name__ == "__main__":
    for case in CASES:
        print(ascii(case), "->", ascii(rewrite(case)))
