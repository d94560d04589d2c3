#!/usr/bin/env python3
"""Molar masses of chemical formulas, summed exactly with decimal arithmetic.

The standard atomic masses below are the abridged IUPAC values (five
significant figures, whole mass numbers for elements without stable
isotopes). Each formula is expanded by hand-written element counts (not by
parsing the formula text), so the test checks the reader's grammar and its
arithmetic against independent sums. Output: tests/data/chemistry_molar_masses.txt,
one line per formula: the formula, a tab, the molar mass in g/mol.
"""
from decimal import Decimal
import pathlib

MASS = {
    "H": "1.008", "He": "4.0026", "Li": "6.94", "Be": "9.0122", "B": "10.81",
    "C": "12.011", "N": "14.007", "O": "15.999", "F": "18.998", "Ne": "20.180",
    "Na": "22.990", "Mg": "24.305", "Al": "26.982", "Si": "28.085", "P": "30.974",
    "S": "32.06", "Cl": "35.45", "K": "39.098", "Ca": "40.078", "Ti": "47.867",
    "Cr": "51.996", "Mn": "54.938", "Fe": "55.845", "Co": "58.933", "Cu": "63.546",
    "Zn": "65.38", "Br": "79.904", "Ag": "107.87", "Sn": "118.71", "I": "126.90",
    "Ba": "137.33", "W": "183.84", "Pt": "195.08", "Au": "196.97", "Hg": "200.59",
    "Pb": "207.2", "U": "238.03", "Pu": "244", "Og": "294",
}

# formula text -> element counts, written out by hand
FORMULAS = [
    ("H2O", {"H": 2, "O": 1}),
    ("NaCl", {"Na": 1, "Cl": 1}),
    ("C6H12O6", {"C": 6, "H": 12, "O": 6}),
    ("CO", {"C": 1, "O": 1}),
    ("Co", {"Co": 1}),
    ("O", {"O": 1}),
    ("U", {"U": 1}),
    ("Og", {"Og": 1}),
    ("CO2", {"C": 1, "O": 2}),
    ("H2SO4", {"H": 2, "S": 1, "O": 4}),
    ("CH3COOH", {"C": 2, "H": 4, "O": 2}),
    ("C2H5OH", {"C": 2, "H": 6, "O": 1}),
    ("CaCO3", {"Ca": 1, "C": 1, "O": 3}),
    ("Fe2O3", {"Fe": 2, "O": 3}),
    ("KMnO4", {"K": 1, "Mn": 1, "O": 4}),
    ("C12H22O11", {"C": 12, "H": 22, "O": 11}),
    ("UF6", {"U": 1, "F": 6}),
    ("PuO2", {"Pu": 1, "O": 2}),
    ("AgNO3", {"Ag": 1, "N": 1, "O": 3}),
    ("HgCl2", {"Hg": 1, "Cl": 2}),
    ("PbI2", {"Pb": 1, "I": 2}),
    ("C100H202", {"C": 100, "H": 202}),
    ("HHe", {"H": 1, "He": 1}),
    ("K2Cr2O7", {"K": 2, "Cr": 2, "O": 7}),
    ("Na20", {"Na": 20}),
]


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "tests" / "data" / "chemistry_molar_masses.txt"
    lines = ["# formula\tmolar mass in g/mol (exact decimal sums of abridged IUPAC masses)"]
    for text, counts in FORMULAS:
        total = sum(Decimal(MASS[e]) * n for e, n in counts.items())
        lines.append(f"{text}\t{total}")
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
