#!/usr/bin/python3
"""Writes tests/data/bitfield_reference.txt: what the bit field shows for a
value a user calculates, and the binary literal it emits for a set of bits,
worked out with Python's integers and bin().

The bit field shows the low 64 bits of the magnitude of an integer result;
a result that is zero, not an integer or carries a unit shows no bits
(literal "0b0"). Its literal is Python's bin() of the 64-bit value.

Lines:
    value <TAB> name <TAB> expression as typed <TAB> literal
    bits  <TAB> name <TAB> set bit numbers, comma-separated <TAB> literal

Run once from the repository root:
    /usr/bin/python3 tools/gen_bitfield_reference.py
"""

import pathlib

MASK = (1 << 64) - 1

# (name, expression, value or None for "no bits shown")
VALUES = [
    ("five", "5", 5),
    ("minus five", "-5", -5),
    ("two and a half", "2.5", None),
    ("zero", "0", 0),
    ("five metres", "5 [m]", None),
    ("hexadecimal byte", "0xFF", 0xFF),
    ("top bit", "2^63", 2**63),
    ("minus top bit", "-(2^63)", -(2**63)),
    ("all 64 bits", "2^64-1", 2**64 - 1),
    ("beyond 64 bits", "2^64+5", 2**64 + 5),
    ("far beyond 64 bits", "2^70+2^40+1", 2**70 + 2**40 + 1),
]

BITS = [
    ("none", []),
    ("bit 0", [0]),
    ("bit 63", [63]),
    ("bits 0 and 2", [0, 2]),
    ("one byte", list(range(8))),
    ("every bit", list(range(64))),
]


def literal(value):
    return bin(abs(value) & MASK) if value is not None else bin(0)


def main():
    lines = []
    for name, expression, value in VALUES:
        lines.append("value\t%s\t%s\t%s" % (name, expression, literal(value)))
    for name, bits in BITS:
        value = sum(1 << b for b in bits)
        lines.append("bits\t%s\t%s\t%s" % (name, ",".join(map(str, bits)), bin(value)))
    out = pathlib.Path(__file__).resolve().parent.parent / "tests" / "data" / "bitfield_reference.txt"
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
