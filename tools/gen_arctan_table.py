#!/usr/bin/python3
"""Writes math/dfelem_arctan_table.cpp, the table of the arc tangent's
argument reduction.

The arc tangent brings its argument u (x itself, or 1/x above 1) beside the
nearest c = k/128 and continues with arctan u = arctan c + arctan t,
t = (u - c) / (1 + c u), where |t| <= 1/256 lets a short series finish. The
table holds arctan(k/128) for k = 0..128 and pi/2, each as a fixed-point
number of the layout of math/dfixed.h: an integer limb (always 0 or 1) and
17 fraction limbs of nine digits, cut (truncated) after 153 decimals, so
that every stored value lies below the true one by less than 10^-153.

The values come from mpmath at 200 digits. Run with a Python that has
mpmath (the Debian /usr/bin/python3 does):
    /usr/bin/python3 tools/gen_arctan_table.py
"""

from mpmath import mpf, atan, pi

from fixed_limb_table import row, write_table

STEPS = 128


def main():
    rows = [row(atan(mpf(k) / STEPS), f"k = {k}") for k in range(STEPS + 1)]
    rows.append(row(pi / 2, "pi/2"))
    write_table("dfelem_arctan_table.cpp", "gen_arctan_table.py",
                ["arctan(k/128) for k = 0..128, then pi/2, as fixed-point limbs cut",
                 "after 153 decimals."],
                "const uint32_t dfelem_arctan_table[DFELEM_ARCTAN_ROWS][DFELEM_ARCTAN_LIMBS]", rows)


if __name__ == "__main__":
    main()
