<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>surface area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slant height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edge length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arc length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inductance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>return loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No match found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No match found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>candela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>steradian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Henry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sievert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>katal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square metre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hectare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>litre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>acre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fathom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>furlong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gradian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>karat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>knot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long ton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ounce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parsec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square yard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>short ton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>revolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>base; x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average_events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No match found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rational</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tooltips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rational</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No match found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No match found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No match found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
