"""Digit strings for quotient rows whose limb estimates lie next to integers.

Shared by gen_long_float_reference.py and gen_long_kernel_reference.py; each
passes its own random source, so its rows stay as they are.
"""


def near_integer_digits(rng, k, style, last_nonzero=False):
    """k digits: random, mostly 9, or 1 0...0 1; the last one not 0 when asked
    (and always for 1 0...0 1)."""
    if style == "one-zeros-one":
        return "1" + "0" * (k - 2) + "1"
    if style == "nines":
        s = ["9" if rng.random() < 0.9 else str(rng.randint(0, 9)) for _ in range(k)]
        s[0] = "9"
    else:
        s = [str(rng.randint(0, 9)) for _ in range(k)]
        s[0] = str(rng.randint(1, 9))
    if last_nonzero:
        s[-1] = str(rng.randint(1, 9))
    return "".join(s)
