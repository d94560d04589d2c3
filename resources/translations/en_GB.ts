<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>About Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>The Quarkulator team</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Main author | Logo | Maintainer</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Core developers</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Original author</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Maths engine</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Thanks</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Everyone who reported an issue, tested a release or translated the program</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 The Quarkulator team</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Reset bits to zero</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Invert bits</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Shift bits left</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Shift bits right</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>area</source>
        <translation>area</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>perimeter</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diameter</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>radius</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>surface area</translation>
    </message>
    <message>
        <source>height</source>
        <translation>height</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>slant height</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>face diagonal</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>space diagonal</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>edge length</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>arc length</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>central angle (degrees)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>resistance</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>voltage</translation>
    </message>
    <message>
        <source>current</source>
        <translation>current</translation>
    </message>
    <message>
        <source>power</source>
        <translation>power</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>inductive reactance</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>capacitive reactance</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>inductance</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>capacitance</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frequency</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>resonance frequency</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>dielectric constant</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>outer conductor&apos;s inner diameter</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>inner conductor&apos;s outer diameter</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>speed of light</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>input power</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>reflected power</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>transmitted power</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>return loss</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>reflection coefficient</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>standing wave ratio</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>normalised impedance</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>frequency (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Quadratic Equation</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Logarithmic Base Conversion</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Ohm&apos;s Law</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reactance</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Resonance</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radio Frequency</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Characteristic Impedance (coax)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Velocity of Propagation (coax)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Standing Wave Ratio &amp; Return Loss</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Free Space Wavelength</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antennas</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Algebra</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Electronics</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Formula Book</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Search constants</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No match found</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Mathematics</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Physics (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Chemistry (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomy</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Uncategorised</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Electromagnetic</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Physicochemical</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atomic &amp; Nuclear — General</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atomic &amp; Nuclear — Electroweak</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atomic &amp; Nuclear — Electron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atomic &amp; Nuclear — Muon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atomic &amp; Nuclear — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atomic &amp; Nuclear — Proton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atomic &amp; Nuclear — Neutron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atomic &amp; Nuclear — Deuteron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atomic &amp; Nuclear — Triton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atomic &amp; Nuclear — Helion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atomic &amp; Nuclear — Alpha particle</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atomic &amp; Nuclear — Atomic units</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atomic &amp; Nuclear — Energy conversion relationships</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atomic &amp; Nuclear — X-ray units</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atomic &amp; Nuclear — Magnetic shielding corrections</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Masses</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Lifetimes</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Molar Masses</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Electronegativity</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Ionisation Energy</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Nominal Constants (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Current Best Estimates (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>characteristic impedance of vacuum (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>reduced Planck constant (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>vacuum electric permittivity (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>Newtonian constant of gravitation (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>vacuum magnetic permeability (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Planck constant (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>speed of light in vacuum (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>standard acceleration of gravity (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>Newtonian constant of gravitation over h-bar c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Planck length</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>Planck constant in eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Planck mass</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>Planck mass energy equivalent in GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Planck temperature</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Planck time</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>reduced Planck constant in eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>reduced Planck constant times c in MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>Bohr magneton</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>conductance quantum (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>Coulomb constant (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>elementary charge (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>elementary charge over h-bar</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>conventional value of Josephson constant</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Josephson constant</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>conventional value of ampere-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>conventional value of coulomb-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>conventional value of farad-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>conventional value of henry-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>conventional value of ohm-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>conventional value of volt-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>conventional value of watt-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>magnetic flux quantum (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>nuclear magneton</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>inverse of conductance quantum</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>conventional value of von Klitzing constant</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>von Klitzing constant</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>atomic unit of magnetic dipole moment</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>atomic unit of magnetic flux density</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>Bohr magneton in eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Bohr magneton in Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>Bohr magneton in inverse metre per tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>Bohr magneton in K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>nuclear magneton in eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>nuclear magneton in inverse metre per tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>nuclear magneton in K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>nuclear magneton in MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>Bohr radius (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>fine-structure constant (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>Hartree energy (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>Hartree energy in eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>quantum of circulation</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>quantum of circulation times 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Rydberg constant (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>atomic mass unit-hartree relationship</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>atomic mass unit-hertz relationship</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>atomic mass unit-inverse metre relationship</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>atomic mass unit-joule relationship</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>atomic mass unit-kelvin relationship</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>atomic mass unit-kilogram relationship</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>atomic unit of 1st hyperpolarisability</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>atomic unit of 2nd hyperpolarisability</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>atomic unit of charge (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>atomic unit of charge density</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>atomic unit of current</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>atomic unit of electric dipole moment</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>atomic unit of electric field</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>atomic unit of electric field gradient</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>atomic unit of electric polarisability</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>atomic unit of electric potential</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>atomic unit of electric quadrupole moment</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>atomic unit of action</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>atomic unit of energy</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>atomic unit of force</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>atomic unit of length</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>hertz-atomic mass unit relationship</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>hertz-electron volt relationship</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>hertz-hartree relationship</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>hertz-inverse metre relationship</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>hertz-joule relationship</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>hertz-kelvin relationship</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>hertz-kilogram relationship</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>hyperfine transition frequency of Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>inverse fine-structure constant (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>inverse metre-atomic mass unit relationship</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>inverse metre-electron volt relationship</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>inverse metre-hartree relationship</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>inverse metre-hertz relationship</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>inverse metre-joule relationship</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>inverse metre-kelvin relationship</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>inverse metre-kilogram relationship</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>joule-atomic mass unit relationship</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>joule-electron volt relationship</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>joule-hertz relationship</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>joule-hartree relationship</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>joule-inverse metre relationship</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>joule-kelvin relationship</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>joule-kilogram relationship</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>kelvin-atomic mass unit relationship</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>kelvin-electron volt relationship</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>kelvin-hertz relationship</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>kelvin-hartree relationship</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>kelvin-inverse metre relationship</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>kelvin-joule relationship</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>kelvin-kilogram relationship</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>kilogram-atomic mass unit relationship</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>kilogram-electron volt relationship</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>kilogram-hertz relationship</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>kilogram-hartree relationship</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>kilogram-inverse metre relationship</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>kilogram-joule relationship</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>kilogram-kelvin relationship</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>lattice parameter of silicon (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>luminous efficacy</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>natural unit of energy</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>natural unit of energy in MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>natural unit of action (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>natural unit of action in eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>natural unit of length</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>natural unit of mass</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>natural unit of momentum</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>natural unit of momentum in MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>natural unit of time</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>natural unit of velocity</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Rydberg constant times c in Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>Rydberg constant times hc in eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>Rydberg constant times hc in J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermi coupling constant</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>weak mixing angle</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W to Z mass ratio</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Thomson cross section (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>electron mass (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>electron mass in u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>electron mass energy equivalent (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>electron mass energy equivalent in MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Compton wavelength</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>reduced Compton wavelength</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>classical electron radius (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>electron charge to mass quotient</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>electron-deuteron magnetic moment ratio</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>electron-deuteron mass ratio</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>electron g factor (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>electron gyromagnetic ratio (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>electron gyromagnetic ratio in MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>electron-helion mass ratio</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>electron magnetic moment (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>electron magnetic moment anomaly (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>electron magnetic moment to Bohr magneton ratio</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>electron magnetic moment to nuclear magneton ratio</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>electron molar mass (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>electron-muon magnetic moment ratio</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>electron-muon mass ratio</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>electron-neutron magnetic moment ratio</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>electron-neutron mass ratio</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>electron-proton magnetic moment ratio</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>electron-proton mass ratio</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>electron relative atomic mass (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>electron-tau mass ratio</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>electron to alpha particle mass ratio</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>electron to shielded helion magnetic moment ratio</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>electron to shielded proton magnetic moment ratio</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>electron-triton mass ratio</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>electron volt-atomic mass unit relationship</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>electron volt-hartree relationship</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>electron volt-hertz relationship</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>electron volt-inverse metre relationship</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>electron volt-joule relationship</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>electron volt-kelvin relationship</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>electron volt-kilogram relationship</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>hartree-atomic mass unit relationship</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>hartree-electron volt relationship</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>muon Compton wavelength</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>muon-electron mass ratio</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>muon g factor</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>muon magnetic moment</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>muon magnetic moment anomaly</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>muon magnetic moment to Bohr magneton ratio</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>muon magnetic moment to nuclear magneton ratio</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>muon mass</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>muon mass energy equivalent</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>muon mass energy equivalent in MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>muon mass in u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>muon molar mass</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>muon-neutron mass ratio</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>muon-proton magnetic moment ratio</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>muon-proton mass ratio</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>muon-tau mass ratio</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>reduced muon Compton wavelength</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>reduced tau Compton wavelength</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>tau Compton wavelength</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>tau-electron mass ratio</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>tau mass</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>tau mass energy equivalent</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>tau mass in u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>tau molar mass</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>tau-muon mass ratio</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>tau-neutron mass ratio</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>tau-proton mass ratio</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>proton charge to mass quotient</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>proton Compton wavelength</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>proton-electron mass ratio</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>proton g factor (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>proton gyromagnetic ratio (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>proton gyromagnetic ratio in MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>proton magnetic moment (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>proton magnetic moment to Bohr magneton ratio</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>proton magnetic moment to nuclear magneton ratio</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>proton magnetic shielding correction</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>proton mass (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>proton mass energy equivalent</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>proton mass energy equivalent in MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>proton mass in u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>proton molar mass (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>proton-muon mass ratio</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>proton-neutron magnetic moment ratio</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>proton-neutron mass ratio</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>proton relative atomic mass (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>proton rms charge radius</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>proton-tau mass ratio</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>reduced proton Compton wavelength</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>shielded proton gyromagnetic ratio</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>shielded proton gyromagnetic ratio in MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>shielded proton magnetic moment</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>shielded proton magnetic moment to Bohr magneton ratio</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>shielded proton magnetic moment to nuclear magneton ratio</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>neutron Compton wavelength</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>neutron-electron magnetic moment ratio</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>neutron-electron mass ratio</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>neutron g factor (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>neutron gyromagnetic ratio (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>neutron gyromagnetic ratio in MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>neutron magnetic moment (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>neutron magnetic moment to Bohr magneton ratio</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>neutron magnetic moment to nuclear magneton ratio</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>neutron mass (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>neutron mass energy equivalent</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>neutron mass energy equivalent in MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>neutron mass in u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>neutron molar mass (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>neutron-muon mass ratio</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>neutron-proton magnetic moment ratio</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>neutron-proton mass difference</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>neutron-proton mass difference energy equivalent</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>neutron-proton mass difference energy equivalent in MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>neutron-proton mass difference in u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>neutron-proton mass ratio</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>neutron relative atomic mass (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>neutron-tau mass ratio</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>neutron to shielded proton magnetic moment ratio</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>reduced neutron Compton wavelength</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>deuteron-electron magnetic moment ratio</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>deuteron-electron mass ratio</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>deuteron g factor</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>deuteron magnetic moment</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>deuteron magnetic moment to Bohr magneton ratio</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>deuteron magnetic moment to nuclear magneton ratio</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>deuteron mass</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>deuteron mass energy equivalent</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>deuteron mass energy equivalent in MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>deuteron mass in u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>deuteron molar mass</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>deuteron-neutron magnetic moment ratio</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>deuteron-proton magnetic moment ratio</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>deuteron-proton mass ratio</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>deuteron relative atomic mass (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>deuteron rms charge radius</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>triton-electron mass ratio</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>triton g factor (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>triton magnetic moment (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>triton magnetic moment to Bohr magneton ratio</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>triton magnetic moment to nuclear magneton ratio</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>triton mass (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>triton mass energy equivalent</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>triton mass energy equivalent in MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>triton mass in u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>triton molar mass (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>triton-proton mass ratio</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>triton relative atomic mass (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>triton to proton magnetic moment ratio</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>helion-electron mass ratio</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>helion g factor (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>helion magnetic moment (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>helion magnetic moment to Bohr magneton ratio</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>helion magnetic moment to nuclear magneton ratio</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>helion mass (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>helion mass energy equivalent</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>helion mass energy equivalent in MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>helion mass in u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>helion molar mass (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>helion-proton mass ratio</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>helion relative atomic mass (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>helion shielding shift</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>shielded helion gyromagnetic ratio</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>shielded helion gyromagnetic ratio in MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>shielded helion magnetic moment</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>shielded helion magnetic moment to Bohr magneton ratio</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>shielded helion magnetic moment to nuclear magneton ratio</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>shielded helion to proton magnetic moment ratio</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>shielded helion to shielded proton magnetic moment ratio</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>alpha particle mass</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>alpha particle mass in u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>alpha particle mass energy equivalent</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>alpha particle mass energy equivalent in MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>alpha particle-electron mass ratio</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>alpha particle-proton mass ratio</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>alpha particle rms charge radius</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>alpha particle molar mass</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>alpha particle relative atomic mass (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>atomic mass constant (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>Avogadro constant</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>Boltzmann constant (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>Boltzmann constant in eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Boltzmann constant in Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>Boltzmann constant in inverse metre per kelvin</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>electron volt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>Faraday constant (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>first radiation constant (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>first radiation constant for spectral radiance</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>molar gas constant (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>Loschmidt constant (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>molar Planck constant</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>second radiation constant (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefan-Boltzmann constant (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>lattice spacing of ideal Si (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>atomic mass constant energy equivalent</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>atomic mass constant energy equivalent in MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>atomic mass unit-electron volt relationship</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>molar mass constant (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>molar mass of carbon-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>molar volume of ideal gas (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>molar volume of ideal gas (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>molar volume of silicon</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Sackur-Tetrode constant (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Sackur-Tetrode constant (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>Wien frequency displacement law constant</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>Wien wavelength displacement law constant</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>standard atmosphere (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>standard-state pressure (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>Angstrom star (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>Copper x unit</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>Molybdenum x unit</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>atomic unit of magnetisability</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>atomic unit of mass (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>atomic unit of momentum</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>atomic unit of permittivity</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>atomic unit of time</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>atomic unit of velocity</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>hartree-hertz relationship</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>hartree-inverse metre relationship</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>hartree-joule relationship</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>hartree-kelvin relationship</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>hartree-kilogram relationship</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>shielding difference of d and p in HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>shielding difference of t and p in HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>Euler&apos;s number (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>golden ratio (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Euler-Mascheroni constant (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>nominal solar radius</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>nominal solar total irradiance</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>nominal solar luminosity</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>nominal solar effective temperature</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>nominal solar mass parameter</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>nominal terrestrial equatorial radius</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>nominal terrestrial polar radius</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>nominal terrestrial mass parameter</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>nominal jovian equatorial radius</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>nominal jovian polar radius</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>nominal jovian mass parameter</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>average value of one minus the rate of TCG relative to TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>solar mass parameter (TCB-compatible)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>solar mass parameter (TDB-compatible)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>equatorial radius of the Earth (TT-compatible)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>dynamical form factor of the Earth</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>time rate of change in the dynamical form factor of the Earth</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>geocentric gravitational constant (TCB-compatible)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>geocentric gravitational constant (TT-compatible)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>geocentric gravitational constant (TDB-compatible)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>potential of the geoid</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>nominal mean angular velocity of the Earth (TT-compatible)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>ratio mass of the Moon to the Earth</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>ratio of the mass of the Sun to Mercury</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>ratio of the mass of the Sun to Venus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>ratio of the mass of the Sun to Mars</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>ratio of the mass of the Sun to Jupiter</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>ratio of the mass of the Sun to Saturn</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>ratio of the mass of the Sun to Uranus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>ratio of the mass of the Sun to Neptune</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>ratio of the mass of the Sun to (134340) Pluto</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>ratio of the mass of the Sun to (136199) Eris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>ratio of the mass of (1) Ceres to the Sun</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>ratio of the mass of (2) Pallas to the Sun</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>ratio of the mass of (4) Vesta to the Sun</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>mean obliquity of the ecliptic at J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Subdomain</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No match found</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Constants</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Scientific (wide)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Scientific (narrow)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Custom Keypad</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Copy Preset</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Behaviour</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Click Copy Preset to replace the table with the selected layout.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>App Diagnostics</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copy to Clipboard</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>second</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metre</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogram</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>Ampere</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>mole</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>candela</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radian</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>steradian</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>Hertz</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>Newton</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>Pascal</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>Joule</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>Watt</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>Coulomb</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>Farad</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>Siemens</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>Weber</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>Tesla</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>Henry</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>degree Celsius</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>lumen</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>lux</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>Becquerel</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>sievert</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>katal</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>cubic metre</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>cubic millimetre</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>cubic centimetre</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>cubic decimetre</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>cubic kilometre</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>square millimetre</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>square kilometre</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>square metre</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>day</source>
        <translation>day</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>astronomical unit</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>degree</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>arcminute</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>arcsecond</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>milliarcsecond</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>microarcsecond</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hectare</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litre</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>tonne</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>Dalton</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>electronvolt</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>acre</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>Angstrom</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmosphere</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>atomic mass unit</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>British thermal unit</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>calorie</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>carat</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>cup</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>cup (Imperial)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>cup (Japanese)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>cup (US)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>degree Fahrenheit</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>fathom</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>fluid ounce (Imperial)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>fluid ounce (US)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>fluid dram (Imperial)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>fluid dram (US)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>foot</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>square foot</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>cubic foot</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>gallon (Imperial)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>gallon (US)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (Imperial)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (US)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>gradian</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>grain</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gram</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>Hartley</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>Hartree energy unit</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>horsepower</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>square inch</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>cubic inch</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karat</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>knot</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>lightminute</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>lightsecond</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>lightyear</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>long ton</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mile</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>square mile</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>cubic mile</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>mile per hour</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilometre per hour</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>nautical mile</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>ounce</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsec</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pint (Imperial)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pint (US)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>pound</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>pounds per square inch</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>quart (Imperial)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>quart (US)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>oil barrel</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>beer barrel (US)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rod</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>square yard</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>cubic yard</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>short ton</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>tablespoon</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>tablespoon (Australian)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>tablespoon (Imperial)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>tablespoon (US)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>dessert spoon</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>teaspoon</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>teaspoon (Imperial)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>teaspoon (US)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>Torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>turn</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>revolution</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>revolution per minute</translation>
    </message>
    <message>
        <source>week</source>
        <translation>week</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowatt hour</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>millimetre of mercury</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>quad</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>yard</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>Julian century</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>Julian year</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>sidereal year</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>tropical year</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Current result:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Selection result: n/a</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Selection result:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Selection result: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>User unit</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>User function</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 is a reserved name, please choose another</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 is a global user definition and cannot be overridden in this session.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 is a variable name, please choose another or delete the variable</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>argument %1 is used more than once</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 is a built-in unit name, please choose another</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>unit must not be zero</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 is a user function name, please choose another or delete the function</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>syntax error</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>cannot operate on a NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Computation aborted - encountered numerical instability</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>underflow - tiny result is out of Quarkulator&apos;s number range</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>overflow - huge result is out of Quarkulator&apos;s number range</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>overflow - logic result exceeds maximum of 256 bits</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>overflow - integer result exceeds maximum limit for integers</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>too time consuming - computation was rejected</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>invalid dimension - operation might require dimensionless arguments</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>operation is not defined for these arguments</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>does not take NaN as an argument</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>undefined for argument domain</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>result out of range</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>internal error, please report a bug</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>computation too expensive</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>wrong number of arguments</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>invalid dimension - function might require dimensionless arguments</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>invalid expression</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>unknown unit</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>unknown function or variable</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>recursion not supported</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>the stored definition is damaged; please define the function again</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>conversion target must be a unit</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Conversion failed - dimension mismatch</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON document</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>plain text document</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML document</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Summation</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>List Literal</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Degrees of Arc</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Gradians of arc</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Absolute Value</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Cube Root</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Round Up (Ceiling)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Round Down (Floor)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Fractional Part</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Integer Part</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Round Half Away from Zero</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; precision]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Round Half Even</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Signum</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>Nth Root</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Square Root</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Round Towards Zero (Truncation)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Convert to Binary Representation</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Convert to Padded Binary Representation</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Convert to Decimal Representation</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Convert to Hexadecimal Representation</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Convert to Padded Hexadecimal Representation</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Convert to Octal Representation</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Convert to Padded Octal Representation</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Logical AND</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Mask to a bit size</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Logical NOT</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Logical OR</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Population Count (Hamming Weight)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Arithmetic Shift Left</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Arithmetic Shift Right</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Sign-extend a value</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Logical XOR</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Substance Mass</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molarity</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Molar Mass</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Combination (Binomial Coefficient)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutation (Arrangement)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Complex Conjugate</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Imaginary Part</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Phase of Complex Number</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Real Part</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Convert to Rectangular Complex Form</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Convert to Trigonometric Complex Form</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Convert to Exponential Complex Form</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Convert to Cis Complex Form</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Convert to Phasor Complex Form</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Convert Unix timestamp to Date</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_timestamp; x hours offset to GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Convert Date to Unix timestamp</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; x hours offset to GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponential</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Natural Logarithm</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logarithm to Arbitrary Base</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>base; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Common Logarithm</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Binary Logarithm</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Decode IEEE-754 Binary Value</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; exponent_bits; significand_bits [; exponent_bias]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Decode 64-bit Double-Precision Value</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Encode 64-bit Double-Precision Value</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Residual from 64-bit Double-Precision Rounding</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Encode IEEE-754 Binary Value</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Residual from 32-bit Single-Precision Rounding</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Decode 16-bit Half-Precision Value</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Encode 16-bit Half-Precision Value</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Residual from 16-bit Half-Precision Rounding</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Decode 128-bit Quad-Precision Value</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Encode 128-bit Quad-Precision Value</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Residual from 128-bit Quad-Precision Rounding</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Round to 64-bit Double-Precision Value</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Round to 32-bit Single-Precision Value</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Round to 16-bit Half-Precision Value</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Round to 128-bit Quad-Precision Value</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Decode 32-bit Single-Precision Value</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Encode 32-bit Single-Precision Value</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Euclidean Modulo</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>value; modulo</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Greatest Common Divisor</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Integer Quotient</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>dividend; divisor</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Least Common Multiple</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Modular Exponentiation</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>base; exponent; modulo</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Convert to Sexagesimal Notation</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Convert to Engineering Notation</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Convert to Rational Representation</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Convert to Scientific Notation</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Numerical Value of Quantity</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Binomial Cumulative Distribution Function</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>max; trials; probability</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Binomial Distribution Mean</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>trials; probability</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Binomial Probability Mass Function</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>hits; trials; probability</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Binomial Distribution Variance</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Hypergeometric Cumulative Distribution Function</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>max; total; hits; trials</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Hypergeometric Distribution Mean</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>total; hits; trials</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Hypergeometric Probability Mass Function</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>count; total; hits; trials</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Hypergeometric Distribution Variance</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Poissonian Cumulative Distribution Function</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>events; average_events</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Poissonian Distribution Mean</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>average_events</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Poissonian Probability Mass Function</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Poissonian Distribution Variance</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Random Decimal Number</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[digits]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Random Integer Number</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>max [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Error Function</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Complementary Error Function</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Extension of Factorials [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Absolute Deviation</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Average (Arithmetic Mean)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Geometric Mean</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Median Absolute Deviation</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Median Value (50th Percentile)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Population Standard Deviation (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Sample Standard Deviation (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Population Variance (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Sample Variance (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Matrix Column Count</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Population Correlation Matrix (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Sample Correlation Matrix (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Population Covariance Matrix (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Sample Covariance Matrix (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Cross Product</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinant</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Dot Product</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Flatten Matrix</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Inverse Matrix</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Vector or Matrix Norm</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Matrix Rank</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Matrix Row Count</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>List or Matrix Shape</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Matrix Trace</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transpose Matrix</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arc Cosine</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Area Hyperbolic Cosine</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arc Sine</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arc Tangent</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arc Tangent with two Arguments</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Area Hyperbolic Sine</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Area Hyperbolic Tangent</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosine</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Hyperbolic Cosine</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Cosine plus Imaginary Sine</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangent</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Cosecant</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Secant</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Hyperbolic Sine</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Hyperbolic Tangent</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Arithmetic</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Chemistry</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complex</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Combinatorics</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probability</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Aggregation</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Base conversion</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Number formatting</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Integer arithmetic</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Special functions</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Exponential &amp; Logarithmic</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Angle conversion</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometry</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bitwise</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Floating point</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date &amp; Time</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Linear algebra</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No match found</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Functions</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Remove All Calculations Above</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Remove This Calculation</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Remove All Calculations Below</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Expression Editor</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Result Scrolling</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Search Constants</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Previous History Expression</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Next History Expression</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Scroll Results Up One Page</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Scroll Results Down One Page</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Scroll Results Up One Line</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Scroll Results Down One Line</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Scroll to First Result</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Scroll to Last Result</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Search actions:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Search by action, category, or shortcut</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Restore All Defaults</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Custom shortcut for %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Shortcut options for %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Disable Shortcut</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restore Default</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>This shortcut is disabled.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Custom shortcut: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Uses the default shortcut: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Works in the expression editor.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Works in the active Quarkulator window.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Recording a shortcut replaces the existing alternatives.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>System shortcuts may be intercepted before they reach Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Press shortcut...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Use default</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Invalid Shortcut</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Choose a key combination to assign.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Reserved Key</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Shortcut Already Assigned</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>This shortcut conflicts with:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Reassign</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Evaluate expression</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimal separator</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Clear expression</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Scientific notation</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Left parenthesis</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Right parenthesis</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Square root</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>Nth root</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Common logarithm</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Contextual percentage</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Factorial</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>The last result</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Argument separator</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponential</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natural logarithm</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Inverse sine</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosine</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Inverse cosine</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Inverse tangent</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Global User Variable</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Global User Function</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Global User Unit</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Make Private...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Disabled</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Disable</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Plain &amp;text</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>User &amp;Definitions...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>New &amp;Tab</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>New &amp;Private Tab</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>New &amp;Window</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Rename...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>Clo&amp;ne...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Clear &amp;History</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Close Tab</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Reopen Clo&amp;sed Tab</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Open Sessions &amp;Folder</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Clear E&amp;xpression</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>R&amp;eset</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Copy &amp;Last Result</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Select Expression</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>&amp;Wrap in Parentheses</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Constants</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Full Scr&amp;een Mode</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Functions</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Basic</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Scientific (wide)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Scientific (narrow)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Custom</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>Formula &amp;Book</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>Main &amp;Menu</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>User &amp;Variables</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bitfield</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Up</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Down</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Close Pa&amp;ne</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Use&amp;r Functions</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>User &amp;Units</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Degree</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radian</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;Gradian</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Turn</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>Re&amp;volution</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Always on &amp;Top</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Open a Private Tab on Startup</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Open and focus a new private tab whenever Quarkulator starts.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Activate Existing Window</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Open New Window</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Open New Tab</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Auto-Insert a&amp;ns</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Automatic &amp;Completion</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Accept with Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Built-in Functions</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Built-in &amp;Variables</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Units</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>User &amp;Functions</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>User Va&amp;riables</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Keep Expression After Evaluation</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>After pressing Enter, keep the entered expression selected in the editor.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Number Format...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Reset All Settings...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Keyboard Shortcuts...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Edit &amp;Custom Keypad...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Next Session Tab or Pane</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Previous Session Tab or Pane</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Focus Next Control</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Focus Previous Control</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Notation &amp;&amp; Precision...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Only for Single-Line Expressions</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Show Live Result &amp;Preview</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Save &amp;Window Position on Exit</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Syntax &amp;Highlighting</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Group Digits in &amp;Input</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Group input digits using the selected number format.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Automatic Input &amp;Adjustments</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Blinking Cursor</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Blink the cursor in the expression editor.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape Clears Editor</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Clear the focused expression editor with Escape after dismissing any popup or preview.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Hover Highlighting</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Small Space</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Medium Space</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Large Space</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Group Integer Part Only</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Copy New Results Automatically</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Skip Clear History Confirmation</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Simplify Displayed Expressions</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>History Size &amp;Limit...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Font...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Theme...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classic</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Use an appearance similar to Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Modern</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Use the Quarkulator theme in all parts of the window</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hybrid</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Use the Classic appearance with Quarkulator-themed docks</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>C&amp;ustom</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Follow System</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Light</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dark</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator &amp;Theme</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Language...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Comma</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;System Default</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Dot</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Dot &amp;And Comma</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 Digits</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 Digits</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 Digits</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 Digits</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 Digits</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 Digits</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Custom...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Nearest, Half &amp;Away (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Nearest, Half &amp;Even (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Towards &amp;Zero (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Round Up (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Round Down (fl&amp;oor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binary</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Engineering</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Remove Trailing &amp;Zeroes</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Fixed-Point</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Hexadecimal</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Octal</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Rational</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Scientific</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Rectangular</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponential</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometric</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Phasor</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>&amp;Sexagesimal</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Exponential (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Fractional (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>User &amp;Manual</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Check for &amp;Updates</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Issues and &amp;Feedback</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Source Code</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donate</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;About Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>App Diag&amp;nostics</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Context Help</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Could not recalculate from calculation %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>History Size Limit Reached</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Invalid recalculation start index</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Editing calculation. Press Esc twice to cancel.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Current value: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Clear this session&apos;s calculations and unfinished expression?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Session variables, functions, and units are kept.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Global user definitions are kept.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Calculation Settings</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Test Results</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Apply Results</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>User definitions saved.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>User Definitions</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>The user definitions file could not be written.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Constants</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>User Variables</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>User Functions</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>User Units</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Import Session</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON file (*.json);;Any file (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Can&apos;t read from file %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>The selected file is not valid JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>The selected file is not a Quarkulator session JSON file.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>This file uses an obsolete Quarkulator session format and cannot be imported.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>The selected JSON file is missing the required $schema field.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>The selected JSON file uses an unsupported JSON schema: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>The selected JSON file is missing the Quarkulator session schema identifier ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>The selected JSON file uses an unsupported Quarkulator session format: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>The selected JSON file is missing the required session name.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>The selected JSON file has an empty session name.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>The selected JSON file has invalid or incomplete Quarkulator session data.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Could not save the session to %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Export session as HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML file (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Export session as JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Export session as plain text</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Text file (*.txt);;Any file (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Can&apos;t write to file %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Open Sessions Folder</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Could not create the sessions folder: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Could not open the sessions folder: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Close preview</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Private]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Reset All Settings</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Reset all settings to their default values?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>The settings file could not be written.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Could not save the settings to %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Custom Precision</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Fractional digits:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>History Size Limit</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Maximum number of history entries for this session (0 = unlimited):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimal places:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Session name:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Open Session</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Could not open session file %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Delete Session</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Rename Session</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>A session named %1 already exists.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Could not save session file %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Could not delete session file %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Clone Session</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Could not write session file %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Make Session Private</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Make Private</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Could not delete the saved session %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Keep Session</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Could not save the session. It remains private.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Clone...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Close Tab</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>New Tab</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>New Private Tab</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Reopen Closed Tab</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Close Pane</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Angle Mode:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Notation:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Precision:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radian</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Gradian</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Revolution</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degree</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatic decimal</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Fixed-point decimal</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Scientific decimal</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Engineering decimal</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rational</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexagesimal</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Close Session</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Session</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Keypad</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>S&amp;plit</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Se&amp;ttings</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Appearance</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>Style &amp;Presets</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>System &amp;Colour Mode</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menus</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Docks</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Input and Results</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Editing</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>A&amp;utocomplete</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Up/Down Arrow History</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Results</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Rounding Mode</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Complex Form</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Imaginary Unit</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Unit Notation</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>Angle &amp;Mode</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>On Subsequent Launch</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notation</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Decimal</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Precision</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Light Themes</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Dark Themes</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Select colour for %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Import Theme</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Theme file (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Overwrite Theme</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Export Theme</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Invalid theme file.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Can&apos;t find a writable theme folder.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Can&apos;t overwrite theme file %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Can&apos;t copy theme file to %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Select the language:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Editor and Results Font</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>T&amp;ooltips</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>not a valid definition</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>User definitions with errors: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Export Unsaved Sessions</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Could not read session file %1: %2; it was left unchanged</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Delete the session &quot;%1&quot; and its file?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>The saved layout was simplified to be restored; every tab was kept.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Exporting the session to %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>The session was exported to %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator Manual</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator Manual</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>The manual cannot be opened.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Number Format</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatic decimal</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Fixed-point decimal</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Engineering decimal</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Scientific decimal</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rational</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexagesimal</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Insert text</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Clear expression</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Evaluate expression</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Cannot Start Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>write failed</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>write cancelled</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>not a Quarkulator session file</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator is already running with the data folder %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Could not open the web page: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Close Private Session</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Another user holds the lock of the data folder.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>it is not a file of yours alone</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>it is not a folder of yours alone</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 cannot be used: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>the file changed while it was read</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Unsaved Calculations</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Quit Anyway</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Cancel editing</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copy result</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Edit expression</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Change settings</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Remove calculation</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Calculation as Single Line</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Edit Expression</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Change Settings</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>This Calculation</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>All Calculations Above</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>All Calculations Below</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>New Tab</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>New Private Tab</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Plain &amp;text</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Clone...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Make Private...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Close Pane</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Main Menu</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Scroll to bottom</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Main Line</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Extra Line #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Extra Line #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Extra Line #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Extra Line #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Notation &amp; Precision</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Result Line</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Decimal Places</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>no working copy of the settings file could be made</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>the settings could not be written</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>the settings could not be written completely</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>the settings folder could not be made</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Files not saved: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>User Definitions</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validate</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>These lines have errors:
%1

Save the definitions anyway?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No match found</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>User Functions</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No match found</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>User Units</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No match found</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>User Variables</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>No connectivity. Please check your internet connection and try again.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Could not verify the latest available version.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 is up to date.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update Available</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
