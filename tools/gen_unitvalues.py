#!/usr/bin/env python3
"""Writes tests/data/unitvalues_reference.txt: the size of every built-in unit
in SI base units, worked out from the published definitions of the units
(international yard and pound, US and imperial gallons, standard gravity,
thermochemical calorie, IT British thermal unit, Julian year, IAU astronomical
unit) and, for the measured and defined physical constants, from the CODATA
2022 table in /work/shared/data/codata-2022.txt.

The figures are derived here on their own terms (exact fractions, and mpmath at
120 digits where pi or a logarithm enters), not by retracing the calculator's
own chain of definitions, so a wrong factor or a wrong order of operations in
the calculator shows up as a mismatch.

Each line is
    <identifier> <TAB> <dimension> <TAB> <value> <TAB> <digits>
<dimension> lists "id:exponent" pairs of the base dimensions (1 length,
2 time, 3 mass, 4 electric current, 5 temperature, 6 amount, 7 luminous
intensity, 8 information) separated by blanks, or "-" for a dimensionless
unit. <value> is printed with 100 significant digits. <digits> is the number
of leading significant digits the calculator's value must share with it: 78
for a value that the definitions fix exactly (the number engine keeps 81 digits
and a definition chain may lose a unit or two in the last places), and the
number of digits the CODATA figure carries for a measured constant.

Run: python3 tools/gen_unitvalues.py (needs mpmath)
"""

import os
import re
import sys
from fractions import Fraction as F

import mpmath
from mpmath import mp, mpf

mp.dps = 120

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "tests", "data", "unitvalues_reference.txt")
CODATA = "/work/shared/data/codata-2022.txt"

EXACT_DIGITS = 78


def codata(name):
    """(value as Fraction, significant digits, exact flag) of a CODATA row."""
    with open(CODATA, encoding="utf-8") as f:
        for line in f:
            if line[:60].rstrip() == name:
                rest = line[60:]
                value = rest[:25].strip()
                uncertainty = rest[25:50].strip()
                text = value.replace(" ", "")
                mantissa = text.split("e")[0]
                digits = len(re.sub(r"^0+", "", mantissa.replace(".", "").replace("-", "")))
                return F(text), digits, uncertainty == "(exact)"
    raise SystemExit("CODATA row not found: " + name)


# Base quantities as dimension maps.
def dim(**kw):
    ids = {"L": 1, "T": 2, "M": 3, "I": 4, "K": 5, "N": 6, "J": 7, "B": 8}
    return {ids[k]: v for k, v in kw.items() if v}


# Exact figures of the published unit definitions.
METRE = F(1)
INCH = F(254, 10000)                  # international inch, 1959
FOOT = 12 * INCH
YARD = 3 * FOOT
MILE = 5280 * FOOT
POUND = F(45359237, 10 ** 8)          # international avoirdupois pound
GALLON_US = 231 * INCH ** 3           # Queen Anne wine gallon, 231 cubic inches
GALLON_IMP = F(454609, 10 ** 8)       # 4.54609 litres
LITRE = F(1, 1000)
MINUTE = F(60)
HOUR = F(3600)
DAY = F(86400)
JULIAN_YEAR = F(36525, 100) * DAY

c, c_digits, c_exact = codata("speed of light in vacuum")
g0, g_digits, g_exact = codata("standard acceleration of gravity")
atm, atm_digits, atm_exact = codata("standard atmosphere")
ev, ev_digits, ev_exact = codata("electron volt")
amu, amu_digits, amu_exact = codata("atomic mass constant")
hartree, hartree_digits, hartree_exact = codata("Hartree energy")
assert c_exact and g_exact and atm_exact and ev_exact
assert not amu_exact and not hartree_exact

AU = F(149597870700)                  # IAU 2012 resolution B2
BTU_IT = F("1055.05585262")           # International Table British thermal unit
CAL_TH = F("4.184")                   # thermochemical calorie
MMHG = F("133.322387415")             # conventional millimetre of mercury
PI = mp.pi
LN2 = mpmath.log(2)
LN10 = mpmath.log(10)

ENERGY = dim(M=1, L=2, T=-2)
POWER = dim(M=1, L=2, T=-3)
PRESSURE = dim(M=1, L=-1, T=-2)
VOLUME = dim(L=3)
AREA = dim(L=2)
SPEED = dim(L=1, T=-1)

# identifier -> (value, dimension, digits or None for exact)
units = {}


def unit(name, value, dimension, digits=None):
    assert name not in units, name
    units[name] = (value, dimension, digits)


# Base units.
unit("metre", F(1), dim(L=1))
unit("second", F(1), dim(T=1))
unit("kilogram", F(1), dim(M=1))
unit("ampere", F(1), dim(I=1))
unit("kelvin", F(1), dim(K=1))
unit("mole", F(1), dim(N=1))
unit("candela", F(1), dim(J=1))
unit("byte", F(1), dim(B=1))

# Decimal multipliers and the two constants that only serve other units.
unit("centi", F(1, 100), {})
unit("deci", F(1, 10), {})
unit("milli", F(1, 1000), {})
unit("micro", F(1, 10 ** 6), {})
unit("kilo", F(1000), {})
unit("mega", F(10 ** 6), {})
unit("peta", F(10 ** 15), {})
unit("gravity", g0, dim(L=1, T=-2))
unit("speed_of_light", c, SPEED)

# Length.
unit("inch", INCH, dim(L=1))
unit("foot", FOOT, dim(L=1))
unit("yard", YARD, dim(L=1))
unit("mile", MILE, dim(L=1))
unit("fathom", 6 * FOOT, dim(L=1))
unit("rod", F(33, 2) * FOOT, dim(L=1))                 # 16.5 ft
unit("furlong", 660 * FOOT, dim(L=1))
unit("nautical_mile", F(1852), dim(L=1))
unit("angstrom", F(1, 10 ** 10), dim(L=1))
unit("astronomical_unit", AU, dim(L=1))
unit("parsec", mpf(AU.numerator) * 648000 / PI, dim(L=1))  # 1 au subtends 1 arcsecond
unit("lightsecond", c, dim(L=1))
unit("lightminute", c * 60, dim(L=1))
unit("lightyear", c * JULIAN_YEAR, dim(L=1))

# Area.
unit("square_metre", F(1), AREA)
unit("square_millimetre", F(1, 10 ** 6), AREA)
unit("square_kilometre", F(10 ** 6), AREA)
unit("square_inch", INCH ** 2, AREA)
unit("square_foot", FOOT ** 2, AREA)
unit("square_yard", YARD ** 2, AREA)
unit("square_mile", MILE ** 2, AREA)
unit("acre", 43560 * FOOT ** 2, AREA)                  # 43 560 square feet
unit("hectare", F(10000), AREA)

# Volume.
unit("cubic_metre", F(1), VOLUME)
unit("cubic_millimetre", F(1, 10 ** 9), VOLUME)
unit("cubic_centimetre", F(1, 10 ** 6), VOLUME)
unit("cubic_decimetre", F(1, 1000), VOLUME)
unit("cubic_kilometre", F(10 ** 9), VOLUME)
unit("cubic_inch", INCH ** 3, VOLUME)
unit("cubic_foot", FOOT ** 3, VOLUME)
unit("cubic_yard", YARD ** 3, VOLUME)
unit("cubic_mile", MILE ** 3, VOLUME)
unit("litre", LITRE, VOLUME)
unit("gallon_us", GALLON_US, VOLUME)
unit("quart_us", GALLON_US / 4, VOLUME)
unit("pint_us", GALLON_US / 8, VOLUME)
unit("cup_us", GALLON_US / 16, VOLUME)
unit("gill_us", GALLON_US / 32, VOLUME)
unit("fluid_ounce_us", GALLON_US / 128, VOLUME)
unit("tablespoon_us", GALLON_US / 256, VOLUME)       # half a US fluid ounce
unit("fluid_dram_us", GALLON_US / 1024, VOLUME)
unit("teaspoon_us", GALLON_US / 768, VOLUME)         # a third of a tablespoon
unit("gallon_imp", GALLON_IMP, VOLUME)
unit("quart_imp", GALLON_IMP / 4, VOLUME)
unit("pint_imp", GALLON_IMP / 8, VOLUME)
unit("cup_imp", GALLON_IMP / 16, VOLUME)
unit("gill_imp", GALLON_IMP / 32, VOLUME)
unit("fluid_ounce_imp", GALLON_IMP / 160, VOLUME)
unit("fluid_dram_imp", GALLON_IMP / 1280, VOLUME)
unit("tablespoon_imp", GALLON_IMP / 256, VOLUME)
unit("teaspoon_imp", GALLON_IMP / 768, VOLUME)
unit("cup", F(240) * LITRE / 1000, VOLUME)           # metric "legal" cup, 240 mL
unit("cup_jp", F(200) * LITRE / 1000, VOLUME)
unit("tablespoon", F(15) * LITRE / 1000, VOLUME)
unit("tablespoon_au", F(20) * LITRE / 1000, VOLUME)
unit("teaspoon", F(5) * LITRE / 1000, VOLUME)
unit("dessert_spoon", F(10) * LITRE / 1000, VOLUME)
unit("barrel_oil", 42 * GALLON_US, VOLUME)
unit("barrel_beer_us", F(63, 2) * GALLON_US, VOLUME)

# Mass.
unit("gram", F(1, 1000), dim(M=1))
unit("tonne", F(1000), dim(M=1))
unit("carat", F(2, 10000), dim(M=1))                  # 200 mg
unit("pound", POUND, dim(M=1))
unit("ounce", POUND / 16, dim(M=1))
unit("grain", POUND / 7000, dim(M=1))                 # 64.79891 mg
unit("stone", 14 * POUND, dim(M=1))
unit("short_ton", 2000 * POUND, dim(M=1))
unit("long_ton", 2240 * POUND, dim(M=1))
unit("atomic_mass_unit", amu, dim(M=1), amu_digits)

# Time.
unit("minute", MINUTE, dim(T=1))
unit("hour", HOUR, dim(T=1))
unit("day", DAY, dim(T=1))
unit("week", 7 * DAY, dim(T=1))
unit("julian_year", JULIAN_YEAR, dim(T=1))
unit("julian_century", 100 * JULIAN_YEAR, dim(T=1))
unit("sidereal_year", F("365.256363004") * DAY, dim(T=1))
unit("tropical_year", F("365.242190402") * DAY, dim(T=1))

# Angles (dimensionless).
unit("radian", F(1), {})
unit("steradian", F(1), {})
unit("degree", PI / 180, {})
unit("gradian", PI / 200, {})
unit("arcminute", PI / 10800, {})
unit("arcsecond", PI / 648000, {})
unit("milliarcsecond", PI / 648000000, {})
unit("microarcsecond", PI / 648000000000, {})
unit("revolution", 2 * PI, {})
unit("turn", 2 * PI, {})
unit("karat", F(1, 24), {})

# Mechanics and electricity.
unit("newton", F(1), dim(M=1, L=1, T=-2))
unit("joule", F(1), ENERGY)
unit("watt", F(1), POWER)
unit("pascal", F(1), PRESSURE)
unit("coulomb", F(1), dim(T=1, I=1))
unit("volt", F(1), dim(M=1, L=2, T=-3, I=-1))
unit("ohm", F(1), dim(M=1, L=2, T=-3, I=-2))
unit("siemens", F(1), dim(M=-1, L=-2, T=3, I=2))
unit("farad", F(1), dim(M=-1, L=-2, T=4, I=2))
unit("weber", F(1), dim(M=1, L=2, T=-2, I=-1))
unit("tesla", F(1), dim(M=1, T=-2, I=-1))
unit("henry", F(1), dim(M=1, L=2, T=-2, I=-2))
unit("hertz", F(1), dim(T=-1))
unit("becquerel", F(1), dim(T=-1))
unit("gray", F(1), dim(L=2, T=-2))
unit("sievert", F(1), dim(L=2, T=-2))
unit("katal", F(1), dim(N=1, T=-1))
unit("lumen", F(1), dim(J=1))
unit("lux", F(1), dim(J=1, L=-2))
unit("bar", F(10 ** 5), PRESSURE)
unit("atmosphere", atm, PRESSURE)
unit("torr", atm / 760, PRESSURE)
unit("millimetre_of_mercury", MMHG, PRESSURE)
unit("pounds_per_sqinch", POUND * g0 / INCH ** 2, PRESSURE)   # pound-force per square inch
unit("calorie", CAL_TH, ENERGY)
unit("british_thermal_unit", BTU_IT, ENERGY)
unit("quad", 10 ** 15 * BTU_IT, ENERGY)
unit("electronvolt", ev, ENERGY)
unit("kilowatt_hour", F(3600000), ENERGY)
unit("horsepower", 550 * FOOT * POUND * g0, POWER)            # 550 foot pound-force per second

# Speeds and rates.
unit("kilometre_per_hour", F(1000, 3600), SPEED)
unit("mile_per_hour", MILE / 3600, SPEED)
unit("knot", F(1852, 3600), SPEED)
unit("revolution_per_minute", 2 * PI / 60, dim(T=-1))

# Information.
unit("bit", F(1, 8), dim(B=1))
unit("nat", 1 / (8 * LN2), dim(B=1))
unit("hartley", LN10 / (8 * LN2), dim(B=1))

# The Hartree energy, which the calculator computes anew on every call.
unit("hartree_energy_unit", hartree, ENERGY, hartree_digits)


def text(value):
    if isinstance(value, F):
        value = mpf(value.numerator) / mpf(value.denominator)
    return mpmath.nstr(value, 100, min_fixed=1, max_fixed=0, strip_zeros=False)


def dimension_text(d):
    if not d:
        return "-"
    return " ".join("%d:%d" % (k, d[k]) for k in sorted(d))


def main():
    lines = [
        "# identifier\tdimension\tvalue in SI base units\tdigits",
        "# generated by tools/gen_unitvalues.py from the published unit definitions and CODATA 2022; "
        "do not edit",
    ]
    for name in sorted(units):
        value, d, digits = units[name]
        lines.append("%s\t%s\t%s\t%d" % (name, dimension_text(d), text(value),
                                         EXACT_DIGITS if digits is None else digits))
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote %d units to %s" % (len(units), os.path.normpath(OUT)))


if __name__ == "__main__":
    sys.exit(main())
