#!/usr/bin/python3
"""Writes math/dfelem_ln_table.cpp, the table of the fixed-point logarithm's
argument reduction.

The logarithm brings its argument y into [0.6, 2) and then, in four steps
with s = 2, 4, 6 and 8, multiplies it by 1 - j/10^s, j the nearest integer
to 10^s (1 - 1/y), so that each step leaves y within about 0.5 10^-s of 1
and a short series finishes. The table holds |ln(1 - j/10^s)| for every j a
step can meet (stage s = 2: j = -70..70; s = 4: -110..110; s = 6 and 8:
-60..60), then ln 3 and ln 10, each as a fixed-point number of the layout
of math/dfixed.h: an integer limb and 17 fraction limbs of nine digits, cut
(truncated) after 153 decimals, so that every stored value lies below the
true one by less than 10^-153.

The values come from mpmath at 200 digits. Run with a Python that has
mpmath (the Debian /usr/bin/python3 does):
    /usr/bin/python3 tools/gen_ln_table.py
"""

from mpmath import mpf, log

from fixed_limb_table import row, write_table

# (s, reach): the step's scale and the largest |j| it serves.
STAGES = [(2, 70), (4, 110), (6, 60), (8, 60)]


def main():
    rows = [row(abs(log(1 - mpf(j) / mpf(10) ** s)), f"s = {s}, j = {j}")
            for s, reach in STAGES for j in range(-reach, reach + 1)]
    rows.append(row(log(3), "ln 3"))
    rows.append(row(log(10), "ln 10"))
    write_table("dfelem_ln_table.cpp", "gen_ln_table.py",
                ["|ln(1 - j/10^s)| for the reduction steps s = 2 (j = -70..70),",
                 "s = 4 (j = -110..110), s = 6 and s = 8 (j = -60..60), then ln 3 and",
                 "ln 10, as fixed-point limbs cut after 153 decimals."],
                "const uint32_t dfelem_ln_table[DFELEM_LN_ROWS][DFELEM_LN_LIMBS]", rows)


if __name__ == "__main__":
    main()
