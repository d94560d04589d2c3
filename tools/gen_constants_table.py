#!/usr/bin/python3
"""Generates catalogues/constantstable.cpp: the 394 rows of the built-in
constants catalogue, and tests/data/coulomb_reference.txt: the Coulomb
constant at 40 significant digits, the reference the catalogue test checks
the table's 21-digit value against.

Run with Debian's python (it has python3-mpmath):

    /usr/bin/python3 tools/gen_constants_table.py          # rewrite both files
    /usr/bin/python3 tools/gen_constants_table.py --check  # only compare with the checked-in files

The build itself needs no Python: both outputs are checked in.

Where the rows come from
------------------------
* Names, units, the order of the rows and their domain and subdomain codes
  are the table BLOCKS below. Names and units are written with their exact
  code points: U+2126 OHM SIGN for the ohm, U+03F5 for the lunate epsilon,
  U+00B7 MIDDLE DOT between unit factors, superscript digits and U+207B
  SUPERSCRIPT MINUS for exponents.
* The Mathematics and Astronomy values stand in BLOCKS as printed.
* Every Physics value but the Coulomb constant is the CODATA 2022
  recommended value, read from the NIST ASCII listing codata-2022.txt (see
  codata_path()): the value column with its digit-group blanks and its "..."
  dropped, so " e" joins the mantissa; trailing zeros stay, the mantissa is
  not normalised, and an exact value the listing cuts short keeps only the
  printed digits.
* A catalogue name finds its line in the listing through name_in_listing():
  the symbol the catalogue adds in parentheses is dropped, a middle dot in a
  unit inside a name is the listing's blank, and the listing's abbreviations
  ("mag. mom.", "gyromag.", ...) are written out. The script stops unless
  every Physics row but one matches exactly one line and no line is used
  twice.
* The Coulomb constant is 1/(4 pi eps0) with eps0 the value of the vacuum
  electric permittivity row, worked out by mpmath at 60 digits and rounded
  to 21 significant digits.
"""

import os
import re
import sys

from mpmath import mp, mpf, nstr

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
OUTPUT = os.path.join(ROOT, "catalogues", "constantstable.cpp")
REFERENCE = os.path.join(ROOT, "tests", "data", "coulomb_reference.txt")
LISTING = os.path.join("shared", "data", "codata-2022.txt")

COULOMB_NAME = "Coulomb constant (kₑ)"
PERMITTIVITY_NAME = "vacuum electric permittivity (ϵ₀)"
COULOMB_DIGITS = 21
REFERENCE_DIGITS = 40

# The listing's abbreviations, longest first, and what they stand for.
ABBREVIATIONS = [
    ("mag. mom.", "magnetic moment"),
    ("gyromag.", "gyromagnetic"),
    ("mag.", "magnetic"),
    ("mom.", "moment"),
]

# Symbols the catalogue writes inside a parenthesis that the listing keeps.
SYMBOLS_INSIDE = [
    ("(n₀, ", "("),
    ("(d₂₂₀)", "(220)"),
]

# (domain, subdomain, rows) in catalogue order; a row is (name, unit) when
# its value comes from the listing, (name, unit, value) otherwise.
BLOCKS = [
    # rows 1 to 17
    (2, 1, [
        ("characteristic impedance of vacuum (Z₀)", "Ω"),
        ("reduced Planck constant (ℏ)", "J·s"),
        ("vacuum electric permittivity (ϵ₀)", "F·m⁻¹"),
        ("Newtonian constant of gravitation (G)", "m³·kg⁻¹·s⁻²"),
        ("vacuum magnetic permeability (μ₀)", "N·A⁻²"),
        ("Planck constant (h)", "J·s"),
        ("speed of light in vacuum (c)", "m·s⁻¹"),
        ("standard acceleration of gravity (gₙ)", "m·s⁻²"),
        ("Newtonian constant of gravitation over h-bar c", "(GeV/c²)⁻²"),
        ("Planck length", "m"),
        ("Planck constant in eV/Hz (h)", "eV·Hz⁻¹"),
        ("Planck mass", "kg"),
        ("Planck mass energy equivalent in GeV", "GeV"),
        ("Planck temperature", "K"),
        ("Planck time", "s"),
        ("reduced Planck constant in eV·s (ℏ)", "eV·s"),
        ("reduced Planck constant times c in MeV·fm", "MeV·fm"),
    ]),
    # rows 18 to 46
    (2, 2, [
        ("Bohr magneton", "J·T⁻¹"),
        ("conductance quantum (G₀)", "S"),
        ("Coulomb constant (kₑ)", "N·m²·C⁻²"),
        ("elementary charge (e)", "C"),
        ("elementary charge over h-bar", "A·J⁻¹"),
        ("conventional value of Josephson constant", "Hz·V⁻¹"),
        ("Josephson constant", "Hz·V⁻¹"),
        ("conventional value of ampere-90", "A"),
        ("conventional value of coulomb-90", "C"),
        ("conventional value of farad-90", "F"),
        ("conventional value of henry-90", "H"),
        ("conventional value of ohm-90", "Ω"),
        ("conventional value of volt-90", "V"),
        ("conventional value of watt-90", "W"),
        ("magnetic flux quantum (Φ₀)", "Wb"),
        ("nuclear magneton", "J·T⁻¹"),
        ("inverse of conductance quantum", "Ω"),
        ("conventional value of von Klitzing constant", "Ω"),
        ("von Klitzing constant", "Ω"),
        ("atomic unit of magnetic dipole moment", "J·T⁻¹"),
        ("atomic unit of magnetic flux density", "T"),
        ("Bohr magneton in eV/T", "eV·T⁻¹"),
        ("Bohr magneton in Hz/T", "Hz·T⁻¹"),
        ("Bohr magneton in inverse meter per tesla", "m⁻¹·T⁻¹"),
        ("Bohr magneton in K/T", "K·T⁻¹"),
        ("nuclear magneton in eV/T", "eV·T⁻¹"),
        ("nuclear magneton in inverse meter per tesla", "m⁻¹·T⁻¹"),
        ("nuclear magneton in K/T", "K·T⁻¹"),
        ("nuclear magneton in MHz/T", "MHz·T⁻¹"),
    ]),
    # rows 47 to 126
    (2, 4, [
        ("Bohr radius (a₀)", "m"),
        ("fine-structure constant (α)", ""),
        ("Hartree energy (Eₕ)", "J"),
        ("Hartree energy in eV", "eV"),
        ("quantum of circulation", "m²·s⁻¹"),
        ("quantum of circulation times 2", "m²·s⁻¹"),
        ("Rydberg constant (R∞)", "m⁻¹"),
        ("atomic mass unit-hartree relationship", "E_h"),
        ("atomic mass unit-hertz relationship", "Hz"),
        ("atomic mass unit-inverse meter relationship", "m⁻¹"),
        ("atomic mass unit-joule relationship", "J"),
        ("atomic mass unit-kelvin relationship", "K"),
        ("atomic mass unit-kilogram relationship", "kg"),
        ("atomic unit of 1st hyperpolarizability", "C³·m³·J⁻²"),
        ("atomic unit of 2nd hyperpolarizability", "C⁴·m⁴·J⁻³"),
        ("atomic unit of charge (e)", "C"),
        ("atomic unit of charge density", "C·m⁻³"),
        ("atomic unit of current", "A"),
        ("atomic unit of electric dipole moment", "C·m"),
        ("atomic unit of electric field", "V·m⁻¹"),
        ("atomic unit of electric field gradient", "V·m⁻²"),
        ("atomic unit of electric polarizability", "C²·m²·J⁻¹"),
        ("atomic unit of electric potential", "V"),
        ("atomic unit of electric quadrupole moment", "C·m²"),
        ("atomic unit of action", "J·s"),
        ("atomic unit of energy", "J"),
        ("atomic unit of force", "N"),
        ("atomic unit of length", "m"),
        ("hertz-atomic mass unit relationship", "u"),
        ("hertz-electron volt relationship", "eV"),
        ("hertz-hartree relationship", "E_h"),
        ("hertz-inverse meter relationship", "m⁻¹"),
        ("hertz-joule relationship", "J"),
        ("hertz-kelvin relationship", "K"),
        ("hertz-kilogram relationship", "kg"),
        ("hyperfine transition frequency of Cs-133", "Hz"),
        ("inverse fine-structure constant (α⁻¹)", ""),
        ("inverse meter-atomic mass unit relationship", "u"),
        ("inverse meter-electron volt relationship", "eV"),
        ("inverse meter-hartree relationship", "E_h"),
        ("inverse meter-hertz relationship", "Hz"),
        ("inverse meter-joule relationship", "J"),
        ("inverse meter-kelvin relationship", "K"),
        ("inverse meter-kilogram relationship", "kg"),
        ("joule-atomic mass unit relationship", "u"),
        ("joule-electron volt relationship", "eV"),
        ("joule-hertz relationship", "Hz"),
        ("joule-hartree relationship", "E_h"),
        ("joule-inverse meter relationship", "m⁻¹"),
        ("joule-kelvin relationship", "K"),
        ("joule-kilogram relationship", "kg"),
        ("kelvin-atomic mass unit relationship", "u"),
        ("kelvin-electron volt relationship", "eV"),
        ("kelvin-hertz relationship", "Hz"),
        ("kelvin-hartree relationship", "E_h"),
        ("kelvin-inverse meter relationship", "m⁻¹"),
        ("kelvin-joule relationship", "J"),
        ("kelvin-kilogram relationship", "kg"),
        ("kilogram-atomic mass unit relationship", "u"),
        ("kilogram-electron volt relationship", "eV"),
        ("kilogram-hertz relationship", "Hz"),
        ("kilogram-hartree relationship", "E_h"),
        ("kilogram-inverse meter relationship", "m⁻¹"),
        ("kilogram-joule relationship", "J"),
        ("kilogram-kelvin relationship", "K"),
        ("lattice parameter of silicon (a)", "m"),
        ("luminous efficacy", "lm·W⁻¹"),
        ("natural unit of energy", "J"),
        ("natural unit of energy in MeV", "MeV"),
        ("natural unit of action (ℏ)", "J·s"),
        ("natural unit of action in eV·s", "eV·s"),
        ("natural unit of length", "m"),
        ("natural unit of mass", "kg"),
        ("natural unit of momentum", "kg·m·s⁻¹"),
        ("natural unit of momentum in MeV/c", "MeV/c"),
        ("natural unit of time", "s"),
        ("natural unit of velocity", "m·s⁻¹"),
        ("Rydberg constant times c in Hz", "Hz"),
        ("Rydberg constant times hc in eV", "eV"),
        ("Rydberg constant times hc in J", "J"),
    ]),
    # rows 127 to 129
    (2, 5, [
        ("Fermi coupling constant", "GeV⁻²"),
        ("weak mixing angle", ""),
        ("W to Z mass ratio", ""),
    ]),
    # rows 130 to 170
    (2, 6, [
        ("Thomson cross section (σₑ)", "m²"),
        ("electron mass (mₑ)", "kg"),
        ("electron mass in u", "u"),
        ("electron mass energy equivalent (mₑ·c²)", "J"),
        ("electron mass energy equivalent in MeV", "MeV"),
        ("Compton wavelength", "m"),
        ("reduced Compton wavelength", "m"),
        ("classical electron radius (rₑ)", "m"),
        ("electron charge to mass quotient", "C·kg⁻¹"),
        ("electron-deuteron magnetic moment ratio", ""),
        ("electron-deuteron mass ratio", ""),
        ("electron g factor (gₑ)", ""),
        ("electron gyromagnetic ratio (γₑ)", "s⁻¹·T⁻¹"),
        ("electron gyromagnetic ratio in MHz/T", "MHz·T⁻¹"),
        ("electron-helion mass ratio", ""),
        ("electron magnetic moment (μₑ)", "J·T⁻¹"),
        ("electron magnetic moment anomaly (aₑ)", ""),
        ("electron magnetic moment to Bohr magneton ratio", ""),
        ("electron magnetic moment to nuclear magneton ratio", ""),
        ("electron molar mass (Mₑ)", "kg·mol⁻¹"),
        ("electron-muon magnetic moment ratio", ""),
        ("electron-muon mass ratio", ""),
        ("electron-neutron magnetic moment ratio", ""),
        ("electron-neutron mass ratio", ""),
        ("electron-proton magnetic moment ratio", ""),
        ("electron-proton mass ratio", ""),
        ("electron relative atomic mass (Ar(e))", ""),
        ("electron-tau mass ratio", ""),
        ("electron to alpha particle mass ratio", ""),
        ("electron to shielded helion magnetic moment ratio", ""),
        ("electron to shielded proton magnetic moment ratio", ""),
        ("electron-triton mass ratio", ""),
        ("electron volt-atomic mass unit relationship", "u"),
        ("electron volt-hartree relationship", "E_h"),
        ("electron volt-hertz relationship", "Hz"),
        ("electron volt-inverse meter relationship", "m⁻¹"),
        ("electron volt-joule relationship", "J"),
        ("electron volt-kelvin relationship", "K"),
        ("electron volt-kilogram relationship", "kg"),
        ("hartree-atomic mass unit relationship", "u"),
        ("hartree-electron volt relationship", "eV"),
    ]),
    # rows 171 to 187
    (2, 7, [
        ("muon Compton wavelength", "m"),
        ("muon-electron mass ratio", ""),
        ("muon g factor", ""),
        ("muon magnetic moment", "J·T⁻¹"),
        ("muon magnetic moment anomaly", ""),
        ("muon magnetic moment to Bohr magneton ratio", ""),
        ("muon magnetic moment to nuclear magneton ratio", ""),
        ("muon mass", "kg"),
        ("muon mass energy equivalent", "J"),
        ("muon mass energy equivalent in MeV", "MeV"),
        ("muon mass in u", "u"),
        ("muon molar mass", "kg·mol⁻¹"),
        ("muon-neutron mass ratio", ""),
        ("muon-proton magnetic moment ratio", ""),
        ("muon-proton mass ratio", ""),
        ("muon-tau mass ratio", ""),
        ("reduced muon Compton wavelength", "m"),
    ]),
    # rows 188 to 197
    (2, 8, [
        ("reduced tau Compton wavelength", "m"),
        ("tau Compton wavelength", "m"),
        ("tau-electron mass ratio", ""),
        ("tau mass", "kg"),
        ("tau mass energy equivalent", "J"),
        ("tau mass in u", "u"),
        ("tau molar mass", "kg·mol⁻¹"),
        ("tau-muon mass ratio", ""),
        ("tau-neutron mass ratio", ""),
        ("tau-proton mass ratio", ""),
    ]),
    # rows 198 to 224
    (2, 9, [
        ("proton charge to mass quotient", "C·kg⁻¹"),
        ("proton Compton wavelength", "m"),
        ("proton-electron mass ratio", ""),
        ("proton g factor (gₚ)", ""),
        ("proton gyromagnetic ratio (γₚ)", "s⁻¹·T⁻¹"),
        ("proton gyromagnetic ratio in MHz/T", "MHz·T⁻¹"),
        ("proton magnetic moment (μₚ)", "J·T⁻¹"),
        ("proton magnetic moment to Bohr magneton ratio", ""),
        ("proton magnetic moment to nuclear magneton ratio", ""),
        ("proton magnetic shielding correction", ""),
        ("proton mass (mₚ)", "kg"),
        ("proton mass energy equivalent", "J"),
        ("proton mass energy equivalent in MeV", "MeV"),
        ("proton mass in u", "u"),
        ("proton molar mass (Mₚ)", "kg·mol⁻¹"),
        ("proton-muon mass ratio", ""),
        ("proton-neutron magnetic moment ratio", ""),
        ("proton-neutron mass ratio", ""),
        ("proton relative atomic mass (Ar(p))", ""),
        ("proton rms charge radius", "m"),
        ("proton-tau mass ratio", ""),
        ("reduced proton Compton wavelength", "m"),
        ("shielded proton gyromagnetic ratio", "s⁻¹·T⁻¹"),
        ("shielded proton gyromagnetic ratio in MHz/T", "MHz·T⁻¹"),
        ("shielded proton magnetic moment", "J·T⁻¹"),
        ("shielded proton magnetic moment to Bohr magneton ratio", ""),
        ("shielded proton magnetic moment to nuclear magneton ratio", ""),
    ]),
    # rows 225 to 249
    (2, 10, [
        ("neutron Compton wavelength", "m"),
        ("neutron-electron magnetic moment ratio", ""),
        ("neutron-electron mass ratio", ""),
        ("neutron g factor (gₙ)", ""),
        ("neutron gyromagnetic ratio (γₙ)", "s⁻¹·T⁻¹"),
        ("neutron gyromagnetic ratio in MHz/T", "MHz·T⁻¹"),
        ("neutron magnetic moment (μₙ)", "J·T⁻¹"),
        ("neutron magnetic moment to Bohr magneton ratio", ""),
        ("neutron magnetic moment to nuclear magneton ratio", ""),
        ("neutron mass (mₙ)", "kg"),
        ("neutron mass energy equivalent", "J"),
        ("neutron mass energy equivalent in MeV", "MeV"),
        ("neutron mass in u", "u"),
        ("neutron molar mass (Mₙ)", "kg·mol⁻¹"),
        ("neutron-muon mass ratio", ""),
        ("neutron-proton magnetic moment ratio", ""),
        ("neutron-proton mass difference", "kg"),
        ("neutron-proton mass difference energy equivalent", "J"),
        ("neutron-proton mass difference energy equivalent in MeV", "MeV"),
        ("neutron-proton mass difference in u", "u"),
        ("neutron-proton mass ratio", ""),
        ("neutron relative atomic mass (Ar(n))", ""),
        ("neutron-tau mass ratio", ""),
        ("neutron to shielded proton magnetic moment ratio", ""),
        ("reduced neutron Compton wavelength", "m"),
    ]),
    # rows 250 to 265
    (2, 11, [
        ("deuteron-electron magnetic moment ratio", ""),
        ("deuteron-electron mass ratio", ""),
        ("deuteron g factor", ""),
        ("deuteron magnetic moment", "J·T⁻¹"),
        ("deuteron magnetic moment to Bohr magneton ratio", ""),
        ("deuteron magnetic moment to nuclear magneton ratio", ""),
        ("deuteron mass", "kg"),
        ("deuteron mass energy equivalent", "J"),
        ("deuteron mass energy equivalent in MeV", "MeV"),
        ("deuteron mass in u", "u"),
        ("deuteron molar mass", "kg·mol⁻¹"),
        ("deuteron-neutron magnetic moment ratio", ""),
        ("deuteron-proton magnetic moment ratio", ""),
        ("deuteron-proton mass ratio", ""),
        ("deuteron relative atomic mass (Ar(d))", ""),
        ("deuteron rms charge radius", "m"),
    ]),
    # rows 266 to 278
    (2, 12, [
        ("triton-electron mass ratio", ""),
        ("triton g factor (gₜ)", ""),
        ("triton magnetic moment (μₜ)", "J·T⁻¹"),
        ("triton magnetic moment to Bohr magneton ratio", ""),
        ("triton magnetic moment to nuclear magneton ratio", ""),
        ("triton mass (mₜ)", "kg"),
        ("triton mass energy equivalent", "J"),
        ("triton mass energy equivalent in MeV", "MeV"),
        ("triton mass in u", "u"),
        ("triton molar mass (Mₜ)", "kg·mol⁻¹"),
        ("triton-proton mass ratio", ""),
        ("triton relative atomic mass (Ar(t))", ""),
        ("triton to proton magnetic moment ratio", ""),
    ]),
    # rows 279 to 298
    (2, 13, [
        ("helion-electron mass ratio", ""),
        ("helion g factor (gₕ)", ""),
        ("helion magnetic moment (μₕ)", "J·T⁻¹"),
        ("helion magnetic moment to Bohr magneton ratio", ""),
        ("helion magnetic moment to nuclear magneton ratio", ""),
        ("helion mass (mₕ)", "kg"),
        ("helion mass energy equivalent", "J"),
        ("helion mass energy equivalent in MeV", "MeV"),
        ("helion mass in u", "u"),
        ("helion molar mass (Mₕ)", "kg·mol⁻¹"),
        ("helion-proton mass ratio", ""),
        ("helion relative atomic mass (Ar(h))", ""),
        ("helion shielding shift", ""),
        ("shielded helion gyromagnetic ratio", "s⁻¹·T⁻¹"),
        ("shielded helion gyromagnetic ratio in MHz/T", "MHz·T⁻¹"),
        ("shielded helion magnetic moment", "J·T⁻¹"),
        ("shielded helion magnetic moment to Bohr magneton ratio", ""),
        ("shielded helion magnetic moment to nuclear magneton ratio", ""),
        ("shielded helion to proton magnetic moment ratio", ""),
        ("shielded helion to shielded proton magnetic moment ratio", ""),
    ]),
    # rows 299 to 307
    (2, 14, [
        ("alpha particle mass", "kg"),
        ("alpha particle mass in u", "u"),
        ("alpha particle mass energy equivalent", "J"),
        ("alpha particle mass energy equivalent in MeV", "MeV"),
        ("alpha particle-electron mass ratio", ""),
        ("alpha particle-proton mass ratio", ""),
        ("alpha particle rms charge radius", "m"),
        ("alpha particle molar mass", "kg·mol⁻¹"),
        ("alpha particle relative atomic mass (Ar(α))", ""),
    ]),
    # rows 308 to 338
    (2, 3, [
        ("atomic mass constant (mᵤ)", "kg"),
        ("Avogadro constant", "mol⁻¹"),
        ("Boltzmann constant (k)", "J·K⁻¹"),
        ("Boltzmann constant in eV/K", "eV·K⁻¹"),
        ("Boltzmann constant in Hz/K", "Hz·K⁻¹"),
        ("Boltzmann constant in inverse meter per kelvin", "m⁻¹·K⁻¹"),
        ("electron volt (eV)", "J"),
        ("Faraday constant (F)", "C·mol⁻¹"),
        ("first radiation constant (c₁)", "W·m²"),
        ("first radiation constant for spectral radiance", "W·m²·sr⁻¹"),
        ("molar gas constant (R)", "J·K⁻¹·mol⁻¹"),
        ("Loschmidt constant (n₀, 273.15 K, 100 kPa)", "m⁻³"),
        ("Loschmidt constant (n₀, 273.15 K, 101.325 kPa)", "m⁻³"),
        ("molar Planck constant", "J·s·mol⁻¹"),
        ("second radiation constant (c₂)", "m·K"),
        ("Stefan-Boltzmann constant (σ)", "W·m⁻²·K⁻⁴"),
        ("lattice spacing of ideal Si (d₂₂₀)", "m"),
        ("atomic mass constant energy equivalent", "J"),
        ("atomic mass constant energy equivalent in MeV", "MeV"),
        ("atomic mass unit-electron volt relationship", "eV"),
        ("molar mass constant (Mᵤ)", "kg·mol⁻¹"),
        ("molar mass of carbon-12", "kg·mol⁻¹"),
        ("molar volume of ideal gas (273.15 K, 100 kPa)", "m³·mol⁻¹"),
        ("molar volume of ideal gas (273.15 K, 101.325 kPa)", "m³·mol⁻¹"),
        ("molar volume of silicon", "m³·mol⁻¹"),
        ("Sackur-Tetrode constant (1 K, 100 kPa)", ""),
        ("Sackur-Tetrode constant (1 K, 101.325 kPa)", ""),
        ("Wien frequency displacement law constant", "Hz·K⁻¹"),
        ("Wien wavelength displacement law constant", "m·K"),
        ("standard atmosphere (atm)", "Pa"),
        ("standard-state pressure (p°)", "Pa"),
    ]),
    # rows 339 to 341
    (2, 17, [
        ("Angstrom star (Å*)", "m"),
        ("Copper x unit", "m"),
        ("Molybdenum x unit", "m"),
    ]),
    # rows 342 to 347
    (2, 15, [
        ("atomic unit of magnetizability", "J·T⁻²"),
        ("atomic unit of mass (mₑ)", "kg"),
        ("atomic unit of momentum", "kg·m·s⁻¹"),
        ("atomic unit of permittivity", "F·m⁻¹"),
        ("atomic unit of time", "s"),
        ("atomic unit of velocity", "m·s⁻¹"),
    ]),
    # rows 348 to 352
    (2, 16, [
        ("hartree-hertz relationship", "Hz"),
        ("hartree-inverse meter relationship", "m⁻¹"),
        ("hartree-joule relationship", "J"),
        ("hartree-kelvin relationship", "K"),
        ("hartree-kilogram relationship", "kg"),
    ]),
    # rows 353 to 354
    (2, 18, [
        ("shielding difference of d and p in HD", ""),
        ("shielding difference of t and p in HT", ""),
    ]),
    # rows 355 to 358
    (1, 0, [
        ("pi (π)", "", "3.14159265358979323846264338327950288419716939937511"),
        ("Euler's number (e)", "", "2.71828182845904523536028747135266249775724709369996"),
        ("golden ratio (φ)", "", "1.61803398874989484820458683436563811772030917980576"),
        ("Euler-Mascheroni constant (γ)", "", "0.57721566490153286060651209008240243104215933593992"),
    ]),
    # rows 359 to 369
    (4, 24, [
        ("nominal solar radius", "m", "6.957e8"),
        ("nominal solar total irradiance", "W·m⁻²", "1361"),
        ("nominal solar luminosity", "W", "3.828e26"),
        ("nominal solar effective temperature", "K", "5772"),
        ("nominal solar mass parameter", "m³·s⁻²", "1.3271244e20"),
        ("nominal terrestrial equatorial radius", "m", "6.3781e6"),
        ("nominal terrestrial polar radius", "m", "6.3568e6"),
        ("nominal terrestrial mass parameter", "m³·s⁻²", "3.986004e14"),
        ("nominal jovian equatorial radius", "m", "7.1492e7"),
        ("nominal jovian polar radius", "m", "6.6854e7"),
        ("nominal jovian mass parameter", "m³·s⁻²", "1.2668653e17"),
    ]),
    # rows 370 to 394
    (4, 25, [
        ("average value of one minus the rate of TCG relative to TCB", "", "1.48082686741e-8"),
        ("solar mass parameter (TCB-compatible)", "m³·s⁻²", "1.32712442099e20"),
        ("solar mass parameter (TDB-compatible)", "m³·s⁻²", "1.32712440041e20"),
        ("equatorial radius of the Earth (TT-compatible)", "m", "6.3781366e6"),
        ("dynamical form factor of the Earth", "", "1.0826359e-3"),
        ("time rate of change in the dynamical form factor of the Earth", "cy_jul⁻¹", "-3.0e-9"),
        ("geocentric gravitational constant (TCB-compatible)", "m³·s⁻²", "3.986004418e14"),
        ("geocentric gravitational constant (TT-compatible)", "m³·s⁻²", "3.986004415e14"),
        ("geocentric gravitational constant (TDB-compatible)", "m³·s⁻²", "3.986004356e14"),
        ("potential of the geoid", "m²·s⁻²", "62636853.4"),
        ("nominal mean angular velocity of the Earth (TT-compatible)", "rad·s⁻¹", "7.292115e-5"),
        ("ratio mass of the Moon to the Earth", "", "1.23000371e-2"),
        ("ratio of the mass of the Sun to Mercury", "", "6.023657330e6"),
        ("ratio of the mass of the Sun to Venus", "", "4.08523719e5"),
        ("ratio of the mass of the Sun to Mars", "", "3.09870359e6"),
        ("ratio of the mass of the Sun to Jupiter", "", "1.047348644e3"),
        ("ratio of the mass of the Sun to Saturn", "", "3.4979018e3"),
        ("ratio of the mass of the Sun to Uranus", "", "2.2902951e4"),
        ("ratio of the mass of the Sun to Neptune", "", "1.941226e4"),
        ("ratio of the mass of the Sun to (134340) Pluto", "", "1.3605e8"),
        ("ratio of the mass of the Sun to (136199) Eris", "", "1.191e8"),
        ("ratio of the mass of (1) Ceres to the Sun", "", "4.72e-10"),
        ("ratio of the mass of (2) Pallas to the Sun", "", "1.03e-10"),
        ("ratio of the mass of (4) Vesta to the Sun", "", "1.3026846e-10"),
        ("mean obliquity of the ecliptic at J2000.0", "arcsec", "84381.406"),
    ]),
]


def codata_path():
    """The listing, looked for in shared/data/ beside the project root or
    beside one of its parent folders (a worktree sits one level deeper)."""
    folder = ROOT
    while True:
        parent = os.path.dirname(folder)
        candidate = os.path.join(parent, LISTING)
        if os.path.exists(candidate):
            return candidate
        if parent == folder:
            raise SystemExit(f"{LISTING} not found beside {ROOT} or its parent folders")
        folder = parent


def read_listing(path):
    """Map of the expanded quantity name to the value text of each line."""
    listing = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.strip():
                continue
            name = line[:60].rstrip()
            for short, full in ABBREVIATIONS:
                name = name.replace(short, full)
            value = line[60:85].replace(" ", "").replace("...", "")
            if not re.fullmatch(r"-?\d+(\.\d+)?(e-?\d+)?", value):
                raise SystemExit(f"unexpected value text in the listing: {line.rstrip()}")
            if name in listing:
                raise SystemExit(f"quantity listed twice: {name}")
            listing[name] = value
    return listing


def without_symbol(name):
    """The name without a trailing " (symbol)", parentheses nested or not."""
    if not name.endswith(")"):
        return name
    depth = 0
    for i in range(len(name) - 1, -1, -1):
        depth += {")": 1, "(": -1}.get(name[i], 0)
        if depth == 0:
            return name[:i - 1] if i > 0 and name[i - 1] == " " else name
    return name


def name_in_listing(name, listing):
    """The listing's quantity name for a catalogue name, or None."""
    for inside, listed in SYMBOLS_INSIDE:
        name = name.replace(inside, listed)
    name = name.replace("·", " ")
    for candidate in (name, without_symbol(name)):
        if candidate in listing:
            return candidate
    return None


def coulomb_constant(permittivity, digits):
    """1/(4 pi eps0) rounded to the given significant digits, as "d.ddd...eN"."""
    mp.dps = 60
    text = nstr(1 / (4 * mp.pi * mpf(permittivity)), digits, strip_zeros=False, min_fixed=1, max_fixed=0)
    return text.replace("e+", "e")


def resolve_rows():
    """[(domain, subdomain, name, unit, value)] with every value filled in,
    and the Coulomb constant at REFERENCE_DIGITS digits."""
    listing = read_listing(codata_path())
    used = {}
    rows = []
    for domain, subdomain, block in BLOCKS:
        for entry in block:
            name, unit = entry[0], entry[1]
            value = entry[2] if len(entry) == 3 else None
            if value is None and name != COULOMB_NAME:
                listed = name_in_listing(name, listing)
                if listed is None:
                    raise SystemExit(f"no line of the listing for: {name}")
                if listed in used:
                    raise SystemExit(f"{name} and {used[listed]} both match: {listed}")
                used[listed] = name
                value = listing[listed]
            rows.append([domain, subdomain, name, unit, value])
    physics = sum(1 for r in rows if r[0] == 2)
    if len(used) != physics - 1:
        raise SystemExit(f"{len(used)} Physics rows matched the listing, {physics - 1} wanted")
    permittivity = next(r[4] for r in rows if r[2] == PERMITTIVITY_NAME)
    for r in rows:
        if r[2] == COULOMB_NAME:
            r[4] = coulomb_constant(permittivity, COULOMB_DIGITS)
    names = [r[2] for r in rows]
    if len(set(names)) != len(names):
        raise SystemExit("two rows have the same name")
    return rows, coulomb_constant(permittivity, REFERENCE_DIGITS)


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def render_table(rows):
    out = [
        "// The built-in constants catalogue, row by row in catalogue order.",
        "// Generated by tools/gen_constants_table.py from its own table of names and",
        "// units and from the CODATA 2022 listing; do not edit.",
        '#include "constants.h"',
        "",
        "#include <QtGlobal>",
        "",
        "#include <iterator>",
        "",
        "const Constants::Row Constants::table[] = {",
    ]
    block_start = 0
    for domain, subdomain, block in BLOCKS:
        first = block_start + 1
        last = block_start + len(block)
        out.append(f"    // rows {first} to {last}: domain {domain}, subdomain {subdomain}")
        for domain_, subdomain_, name, unit, value in rows[block_start:last]:
            out.append(f'    {{{domain_}, {subdomain_}, QT_TRANSLATE_NOOP("Constants", {c_string(name)}), '
                       f"{c_string(unit)}, {c_string(value)}}},")
        block_start = last
    out += [
        "};",
        "",
        "const int Constants::tableSize = int(std::size(Constants::table));",
        "",
    ]
    return "\n".join(out)


def render_reference(value):
    return ("# The Coulomb constant 1/(4 pi eps0) in N m^2 C^-2 at 40 significant digits,\n"
            "# eps0 = 8.8541878188e-12 F/m (CODATA 2022); worked out by mpmath at 60 digits.\n"
            "# Generated by tools/gen_constants_table.py; do not edit.\n"
            f"{value}\n")


def main():
    check_only = "--check" in sys.argv[1:]
    rows, reference = resolve_rows()
    outputs = [(OUTPUT, render_table(rows)), (REFERENCE, render_reference(reference))]
    for path, text in outputs:
        name = os.path.relpath(path, ROOT)
        if check_only:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    raise SystemExit(f"{name} differs from the generator's output")
            print(f"{name} is up to date")
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            print(f"wrote {name}")


if __name__ == "__main__":
    main()
