#!/usr/bin/python3
"""Writes math/dfelem_exp_table.cpp, the table of the fixed-point
exponential that finishes the general power.

The power splits its reduced argument 0 <= r < 2.5 after the fifth decimal,
r = a/10 + b/10^3 + c/10^5 + r' with a = 0..24, b and c = 0..99 and
r' < 10^-5, and forms e^r = e^(a/10) e^(b/10^3) e^(c/10^5) e^r', where a
short series serves e^r'. The table holds e^(a/10), then e^(b/10^3), then
e^(c/10^5), each as a fixed-point number of the layout of math/dfixed.h: an
integer limb and 17 fraction limbs of nine digits, cut (truncated) after
153 decimals, so that every stored value lies below the true one by less
than 10^-153.

The values come from mpmath at 200 digits. Run with a Python that has
mpmath (the Debian /usr/bin/python3 does):
    /usr/bin/python3 tools/gen_exp_table.py
"""

from mpmath import mpf, exp

from fixed_limb_table import row, write_table

# (scale, rows): e^(k / 10^scale) for k = 0..rows-1.
PARTS = [(1, 25), (3, 100), (5, 100)]


def main():
    rows = [row(exp(mpf(k) / mpf(10) ** scale), f"e^({k}/10^{scale})")
            for scale, count in PARTS for k in range(count)]
    write_table("dfelem_exp_table.cpp", "gen_exp_table.py",
                ["e^(a/10) for a = 0..24, e^(b/10^3) and e^(c/10^5) for b, c = 0..99,",
                 "as fixed-point limbs cut after 153 decimals."],
                "const uint32_t dfelem_exp_table[DFELEM_EXP_ROWS][DFELEM_EXP_LIMBS]", rows)


if __name__ == "__main__":
    main()
