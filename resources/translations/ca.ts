<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Quant a Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>L&apos;equip de Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Autor principal | Logotip | Mantenidor</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Desenvolupadors principals</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Autor original</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Motor matemàtic</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Agraïments</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>A tothom qui ha informat d&apos;un problema, ha provat una versió o ha traduït el programa</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 L&apos;equip de Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator és programari lliure: podeu utilitzar-lo, copiar-lo, modificar-lo i compartir-lo segons els termes de la llicència publicada amb el seu codi font.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Es distribueix amb l&apos;esperança que sigui útil, però sense cap garantia; ni tan sols la garantia implícita de comerciabilitat o d&apos;adequació a un propòsit particular.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Posa els bits a zero</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Inverteix els bits</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Desplaça els bits a l&apos;esquerra</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Desplaça els bits a la dreta</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Índex</translation>
    </message>
    <message>
        <source>area</source>
        <translation>àrea</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>perímetre</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diàmetre</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>radi</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volum</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>àrea de la superfície</translation>
    </message>
    <message>
        <source>height</source>
        <translation>altura</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>generatriu</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>diagonal d&apos;una cara</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>diagonal de l&apos;espai</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>longitud de l&apos;aresta</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>longitud de l&apos;arc</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>angle central (graus)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>resistència</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>tensió</translation>
    </message>
    <message>
        <source>current</source>
        <translation>corrent</translation>
    </message>
    <message>
        <source>power</source>
        <translation>potència</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>reactància inductiva</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>reactància capacitiva</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>inductància</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>capacitat</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>freqüència</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>freqüència de ressonància</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>constant dielèctrica</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>diàmetre interior del conductor exterior</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>diàmetre exterior del conductor interior</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>velocitat de la llum</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>potència d&apos;entrada</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>potència reflectida</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>potència transmesa</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>pèrdua de retorn</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>coeficient de reflexió</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>raó d&apos;ona estacionària</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>impedància normalitzada</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>freqüència (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Con</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cub</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindre</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector circular</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Equació de segon grau</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Canvi de base dels logaritmes</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Llei d&apos;Ohm</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potència</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reactància</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Ressonància</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radiofreqüència</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Impedància característica (coaxial)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Velocitat de propagació (coaxial)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Raó d&apos;ona estacionària i pèrdua de retorn</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Longitud d&apos;ona en l&apos;espai lliure</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antenes</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Àlgebra</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Electrònica</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Llibre de fórmules</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Cerca constants</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No s&apos;ha trobat cap coincidència</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Matemàtiques</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Física (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Química (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomia</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Sense categoria</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universals</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Electromagnètiques</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fisicoquímiques</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atòmiques i nuclears — Generals</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atòmiques i nuclears — Electrofebles</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atòmiques i nuclears — Electró</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atòmiques i nuclears — Muó</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atòmiques i nuclears — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atòmiques i nuclears — Protó</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atòmiques i nuclears — Neutró</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atòmiques i nuclears — Deuteró</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atòmiques i nuclears — Tritó</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atòmiques i nuclears — Helió</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atòmiques i nuclears — Partícula alfa</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atòmiques i nuclears — Unitats atòmiques</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atòmiques i nuclears — Relacions de conversió d&apos;energia</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atòmiques i nuclears — Unitats de raigs X</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atòmiques i nuclears — Correccions d&apos;apantallament magnètic</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Masses</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Vides mitjanes</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Masses molars</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Electronegativitat</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Energia d&apos;ionització</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Constants nominals (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Millors estimacions actuals (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>impedància característica del buit (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>constant de Planck reduïda (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>permitivitat elèctrica del buit (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>constant de la gravitació universal (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>permeabilitat magnètica del buit (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>constant de Planck (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>velocitat de la llum en el buit (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>acceleració normal de la gravetat (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>constant de la gravitació universal dividida per h barra c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>longitud de Planck</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>constant de Planck en eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>massa de Planck</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>energia equivalent a la massa de Planck en GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>temperatura de Planck</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>temps de Planck</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>constant de Planck reduïda en eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>constant de Planck reduïda per c en MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>magnetó de Bohr</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>quàntum de conductància (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>constant de Coulomb (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>càrrega elemental (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>càrrega elemental dividida per h barra</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>valor convencional de la constant de Josephson</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>constant de Josephson</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>valor convencional de l&apos;ampere-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>valor convencional del coulomb-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>valor convencional del farad-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>valor convencional del henry-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>valor convencional de l&apos;ohm-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>valor convencional del volt-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>valor convencional del watt-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>quàntum de flux magnètic (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>magnetó nuclear</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>invers del quàntum de conductància</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>valor convencional de la constant de von Klitzing</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>constant de von Klitzing</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>unitat atòmica de moment dipolar magnètic</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>unitat atòmica de densitat de flux magnètic</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>magnetó de Bohr en eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>magnetó de Bohr en Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>magnetó de Bohr en metres inversos per tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>magnetó de Bohr en K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>magnetó nuclear en eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>magnetó nuclear en metres inversos per tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>magnetó nuclear en K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>magnetó nuclear en MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>radi de Bohr (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>constant d&apos;estructura fina (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>energia de Hartree (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>energia de Hartree en eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>quàntum de circulació</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>quàntum de circulació per 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>constant de Rydberg (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>relació unitat de massa atòmica-hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>relació unitat de massa atòmica-hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>relació unitat de massa atòmica-metre invers</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>relació unitat de massa atòmica-joule</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>relació unitat de massa atòmica-kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>relació unitat de massa atòmica-quilogram</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>unitat atòmica de primera hiperpolaritzabilitat</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>unitat atòmica de segona hiperpolaritzabilitat</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>unitat atòmica de càrrega (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>unitat atòmica de densitat de càrrega</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>unitat atòmica de corrent</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>unitat atòmica de moment dipolar elèctric</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>unitat atòmica de camp elèctric</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>unitat atòmica de gradient de camp elèctric</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>unitat atòmica de polaritzabilitat elèctrica</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>unitat atòmica de potencial elèctric</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>unitat atòmica de moment quadrupolar elèctric</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>unitat atòmica d&apos;acció</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>unitat atòmica d&apos;energia</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>unitat atòmica de força</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>unitat atòmica de longitud</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>relació hertz-unitat de massa atòmica</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>relació hertz-electronvolt</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>relació hertz-hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>relació hertz-metre invers</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>relació hertz-joule</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>relació hertz-kelvin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>relació hertz-quilogram</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>freqüència de la transició hiperfina del Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>inversa de la constant d&apos;estructura fina (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>relació metre invers-unitat de massa atòmica</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>relació metre invers-electronvolt</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>relació metre invers-hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>relació metre invers-hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>relació metre invers-joule</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>relació metre invers-kelvin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>relació metre invers-quilogram</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>relació joule-unitat de massa atòmica</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>relació joule-electronvolt</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>relació joule-hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>relació joule-hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>relació joule-metre invers</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>relació joule-kelvin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>relació joule-quilogram</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>relació kelvin-unitat de massa atòmica</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>relació kelvin-electronvolt</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>relació kelvin-hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>relació kelvin-hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>relació kelvin-metre invers</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>relació kelvin-joule</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>relació kelvin-quilogram</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>relació quilogram-unitat de massa atòmica</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>relació quilogram-electronvolt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>relació quilogram-hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>relació quilogram-hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>relació quilogram-metre invers</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>relació quilogram-joule</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>relació quilogram-kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>paràmetre de xarxa del silici (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>eficàcia lluminosa</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>unitat natural d&apos;energia</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>unitat natural d&apos;energia en MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>unitat natural d&apos;acció (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>unitat natural d&apos;acció en eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>unitat natural de longitud</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>unitat natural de massa</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>unitat natural de quantitat de moviment</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>unitat natural de quantitat de moviment en MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>unitat natural de temps</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>unitat natural de velocitat</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>constant de Rydberg per c en Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>constant de Rydberg per hc en eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>constant de Rydberg per hc en J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>constant d&apos;acoblament de Fermi</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>angle de mescla feble</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>raó de masses W/Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>secció eficaç de Thomson (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>massa de l&apos;electró (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>massa de l&apos;electró en u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>energia equivalent a la massa de l&apos;electró (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>energia equivalent a la massa de l&apos;electró en MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>longitud d&apos;ona de Compton</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>longitud d&apos;ona de Compton reduïda</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>radi clàssic de l&apos;electró (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>quocient entre la càrrega i la massa de l&apos;electró</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>raó de moments magnètics electró-deuteró</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>raó de masses electró-deuteró</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>factor g de l&apos;electró (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>raó giromagnètica de l&apos;electró (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>raó giromagnètica de l&apos;electró en MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>raó de masses electró-helió</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>moment magnètic de l&apos;electró (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>anomalia del moment magnètic de l&apos;electró (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>raó entre el moment magnètic de l&apos;electró i el magnetó de Bohr</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>raó entre el moment magnètic de l&apos;electró i el magnetó nuclear</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>massa molar de l&apos;electró (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>raó de moments magnètics electró-muó</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>raó de masses electró-muó</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>raó de moments magnètics electró-neutró</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>raó de masses electró-neutró</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>raó de moments magnètics electró-protó</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>raó de masses electró-protó</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>massa atòmica relativa de l&apos;electró (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>raó de masses electró-tau</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>raó de masses electró-partícula alfa</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>raó de moments magnètics electró-helió apantallat</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>raó de moments magnètics electró-protó apantallat</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>raó de masses electró-tritó</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>relació electronvolt-unitat de massa atòmica</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>relació electronvolt-hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>relació electronvolt-hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>relació electronvolt-metre invers</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>relació electronvolt-joule</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>relació electronvolt-kelvin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>relació electronvolt-quilogram</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>relació hartree-unitat de massa atòmica</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>relació hartree-electronvolt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>longitud d&apos;ona de Compton del muó</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>raó de masses muó-electró</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>factor g del muó</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>moment magnètic del muó</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>anomalia del moment magnètic del muó</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>raó entre el moment magnètic del muó i el magnetó de Bohr</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>raó entre el moment magnètic del muó i el magnetó nuclear</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>massa del muó</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>energia equivalent a la massa del muó</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>energia equivalent a la massa del muó en MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>massa del muó en u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>massa molar del muó</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>raó de masses muó-neutró</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>raó de moments magnètics muó-protó</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>raó de masses muó-protó</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>raó de masses muó-tau</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>longitud d&apos;ona de Compton reduïda del muó</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>longitud d&apos;ona de Compton reduïda del tau</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>longitud d&apos;ona de Compton del tau</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>raó de masses tau-electró</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>massa del tau</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>energia equivalent a la massa del tau</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>massa del tau en u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>massa molar del tau</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>raó de masses tau-muó</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>raó de masses tau-neutró</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>raó de masses tau-protó</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>quocient entre la càrrega i la massa del protó</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>longitud d&apos;ona de Compton del protó</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>raó de masses protó-electró</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>factor g del protó (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>raó giromagnètica del protó (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>raó giromagnètica del protó en MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>moment magnètic del protó (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>raó entre el moment magnètic del protó i el magnetó de Bohr</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>raó entre el moment magnètic del protó i el magnetó nuclear</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>correcció d&apos;apantallament magnètic del protó</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>massa del protó (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>energia equivalent a la massa del protó</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>energia equivalent a la massa del protó en MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>massa del protó en u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>massa molar del protó (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>raó de masses protó-muó</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>raó de moments magnètics protó-neutró</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>raó de masses protó-neutró</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>massa atòmica relativa del protó (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>radi quadràtic mitjà de càrrega del protó</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>raó de masses protó-tau</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>longitud d&apos;ona de Compton reduïda del protó</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>raó giromagnètica del protó apantallat</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>raó giromagnètica del protó apantallat en MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>moment magnètic del protó apantallat</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>raó entre el moment magnètic del protó apantallat i el magnetó de Bohr</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>raó entre el moment magnètic del protó apantallat i el magnetó nuclear</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>longitud d&apos;ona de Compton del neutró</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>raó de moments magnètics neutró-electró</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>raó de masses neutró-electró</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>factor g del neutró (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>raó giromagnètica del neutró (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>raó giromagnètica del neutró en MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>moment magnètic del neutró (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>raó entre el moment magnètic del neutró i el magnetó de Bohr</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>raó entre el moment magnètic del neutró i el magnetó nuclear</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>massa del neutró (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>energia equivalent a la massa del neutró</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>energia equivalent a la massa del neutró en MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>massa del neutró en u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>massa molar del neutró (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>raó de masses neutró-muó</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>raó de moments magnètics neutró-protó</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>diferència de masses neutró-protó</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>energia equivalent a la diferència de masses neutró-protó</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>energia equivalent a la diferència de masses neutró-protó en MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>diferència de masses neutró-protó en u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>raó de masses neutró-protó</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>massa atòmica relativa del neutró (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>raó de masses neutró-tau</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>raó de moments magnètics neutró-protó apantallat</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>longitud d&apos;ona de Compton reduïda del neutró</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>raó de moments magnètics deuteró-electró</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>raó de masses deuteró-electró</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>factor g del deuteró</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>moment magnètic del deuteró</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>raó entre el moment magnètic del deuteró i el magnetó de Bohr</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>raó entre el moment magnètic del deuteró i el magnetó nuclear</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>massa del deuteró</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>energia equivalent a la massa del deuteró</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>energia equivalent a la massa del deuteró en MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>massa del deuteró en u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>massa molar del deuteró</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>raó de moments magnètics deuteró-neutró</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>raó de moments magnètics deuteró-protó</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>raó de masses deuteró-protó</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>massa atòmica relativa del deuteró (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>radi quadràtic mitjà de càrrega del deuteró</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>raó de masses tritó-electró</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>factor g del tritó (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>moment magnètic del tritó (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>raó entre el moment magnètic del tritó i el magnetó de Bohr</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>raó entre el moment magnètic del tritó i el magnetó nuclear</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>massa del tritó (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>energia equivalent a la massa del tritó</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>energia equivalent a la massa del tritó en MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>massa del tritó en u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>massa molar del tritó (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>raó de masses tritó-protó</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>massa atòmica relativa del tritó (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>raó de moments magnètics tritó-protó</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>raó de masses helió-electró</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>factor g de l&apos;helió (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>moment magnètic de l&apos;helió (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>raó entre el moment magnètic de l&apos;helió i el magnetó de Bohr</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>raó entre el moment magnètic de l&apos;helió i el magnetó nuclear</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>massa de l&apos;helió (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>energia equivalent a la massa de l&apos;helió</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>energia equivalent a la massa de l&apos;helió en MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>massa de l&apos;helió en u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>massa molar de l&apos;helió (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>raó de masses helió-protó</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>massa atòmica relativa de l&apos;helió (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>desplaçament per apantallament de l&apos;helió</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>raó giromagnètica de l&apos;helió apantallat</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>raó giromagnètica de l&apos;helió apantallat en MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>moment magnètic de l&apos;helió apantallat</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>raó entre el moment magnètic de l&apos;helió apantallat i el magnetó de Bohr</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>raó entre el moment magnètic de l&apos;helió apantallat i el magnetó nuclear</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>raó de moments magnètics helió apantallat-protó</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>raó de moments magnètics helió apantallat-protó apantallat</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>massa de la partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>massa de la partícula alfa en u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>energia equivalent a la massa de la partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>energia equivalent a la massa de la partícula alfa en MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>raó de masses partícula alfa-electró</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>raó de masses partícula alfa-protó</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>radi quadràtic mitjà de càrrega de la partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>massa molar de la partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>massa atòmica relativa de la partícula alfa (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>constant de massa atòmica (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>constant d&apos;Avogadro</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>constant de Boltzmann (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>constant de Boltzmann en eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>constant de Boltzmann en Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>constant de Boltzmann en metres inversos per kelvin</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>electronvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>constant de Faraday (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>primera constant de radiació (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>primera constant de radiació per a la radiància espectral</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>constant molar dels gasos (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>constant de Loschmidt (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>constant de Loschmidt (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>constant de Planck molar</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>segona constant de radiació (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>constant de Stefan-Boltzmann (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>distància interplanar del Si ideal (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>energia equivalent a la constant de massa atòmica</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>energia equivalent a la constant de massa atòmica en MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>relació unitat de massa atòmica-electronvolt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>constant de massa molar (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>massa molar del carboni 12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>volum molar del gas ideal (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>volum molar del gas ideal (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>volum molar del silici</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>constant de Sackur-Tetrode (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>constant de Sackur-Tetrode (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>constant de la llei de desplaçament de Wien per a la freqüència</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>constant de la llei de desplaçament de Wien per a la longitud d&apos;ona</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>atmosfera normal (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>pressió de l&apos;estat normal (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>àngstrom estrella (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>unitat x del coure</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>unitat x del molibdè</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>unitat atòmica de magnetitzabilitat</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>unitat atòmica de massa (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>unitat atòmica de quantitat de moviment</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>unitat atòmica de permitivitat</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>unitat atòmica de temps</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>unitat atòmica de velocitat</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>relació hartree-hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>relació hartree-metre invers</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>relació hartree-joule</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>relació hartree-kelvin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>relació hartree-quilogram</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>diferència d&apos;apantallament entre d i p en HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>diferència d&apos;apantallament entre t i p en HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>nombre d&apos;Euler (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>nombre auri (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>constant d&apos;Euler-Mascheroni (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>radi solar nominal</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>irradiància solar total nominal</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>lluminositat solar nominal</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>temperatura efectiva solar nominal</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>paràmetre de massa solar nominal</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>radi equatorial terrestre nominal</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>radi polar terrestre nominal</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>paràmetre de massa terrestre nominal</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>radi equatorial jovià nominal</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>radi polar jovià nominal</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>paràmetre de massa jovià nominal</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>valor mitjà d&apos;u menys el ritme del TCG respecte del TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>paràmetre de massa solar (compatible amb TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>paràmetre de massa solar (compatible amb TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>radi equatorial de la Terra (compatible amb TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>factor de forma dinàmic de la Terra</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>variació temporal del factor de forma dinàmic de la Terra</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>constant gravitatòria geocèntrica (compatible amb TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>constant gravitatòria geocèntrica (compatible amb TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>constant gravitatòria geocèntrica (compatible amb TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>potencial del geoide</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>velocitat angular mitjana nominal de la Terra (compatible amb TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>raó entre la massa de la Lluna i la de la Terra</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>raó entre la massa del Sol i la de Mercuri</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>raó entre la massa del Sol i la de Venus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>raó entre la massa del Sol i la de Mart</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>raó entre la massa del Sol i la de Júpiter</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>raó entre la massa del Sol i la de Saturn</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>raó entre la massa del Sol i la d&apos;Urà</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>raó entre la massa del Sol i la de Neptú</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>raó entre la massa del Sol i la de (134340) Plutó</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>raó entre la massa del Sol i la de (136199) Eris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>raó entre la massa de (1) Ceres i la del Sol</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>raó entre la massa de (2) Pal·les i la del Sol</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>raó entre la massa de (4) Vesta i la del Sol</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>obliqüitat mitjana de l&apos;eclíptica a J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Domini</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Subdomini</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No s&apos;ha trobat cap coincidència</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unitat</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Totes</translation>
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
        <translation>Bàsic</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Científic (ample)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Científic (estret)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Teclat personalitzat</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Copia la predefinició</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Files:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnes:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predefinició:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportament</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Feu clic a Copia la predefinició per substituir la taula per la disposició seleccionada.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Feu doble clic en una cel·la d&apos;Etiqueta o de Text per editar-la. L&apos;etiqueta es mostra al botó. El text s&apos;insereix a l&apos;expressió.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Diagnòstic de l&apos;aplicació</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia al porta-retalls</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>segon</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metre</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>quilogram</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>ampere</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>kelvin</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>mol</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>candela</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radiant</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>estereoradiant</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>hertz</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>newton</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>pascal</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>joule</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>watt</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>coulomb</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>volt</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>farad</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>ohm</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>siemens</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>weber</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>tesla</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>henry</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>grau Celsius</translation>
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
        <translation>becquerel</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>gray</translation>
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
        <translation>metre cúbic</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>mil·límetre cúbic</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>centímetre cúbic</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>decímetre cúbic</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>quilòmetre cúbic</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>mil·límetre quadrat</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>quilòmetre quadrat</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>metre quadrat</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dia</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>unitat astronòmica</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>minut d&apos;arc</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>segon d&apos;arc</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>mil·lisegon d&apos;arc</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>microsegon d&apos;arc</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hectàrea</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litre</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>tona</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>dalton</translation>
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
        <translation>àngstrom</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmosfera</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>unitat de massa atòmica</translation>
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
        <translation>unitat tèrmica britànica</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>caloria</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>quirat</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>tassa</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>tassa (imperial)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>tassa (japonesa)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>tassa (EUA)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>grau Fahrenheit</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>braça</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>unça líquida (imperial)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>unça líquida (EUA)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>dracma líquida (imperial)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>dracma líquida (EUA)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>peu quadrat</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>peu cúbic</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>estadi anglès</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>galó (imperial)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>galó (EUA)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (imperial)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (EUA)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>gradià</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>gra</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gram</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>hartley</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>unitat d&apos;energia de Hartree</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>cavall de potència</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>polzada</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>polzada quadrada</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>polzada cúbica</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>quirat d&apos;or</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>nus</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>minut llum</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>segon llum</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>any llum</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>tona llarga</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milla</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>milla quadrada</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>milla cúbica</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>milla per hora</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>quilòmetre per hora</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>milla nàutica</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>unça</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsec</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pinta (imperial)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pinta (EUA)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>lliura</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>lliures per polzada quadrada</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>quart de galó (imperial)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>quart de galó (EUA)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>barril de petroli</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>barril de cervesa (EUA)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rod</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>iarda quadrada</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>iarda cúbica</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>tona curta</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>cullerada</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>cullerada (australiana)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>cullerada (imperial)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>cullerada (EUA)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>cullera de postres</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>culleradeta</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>culleradeta (imperial)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>culleradeta (EUA)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>volta</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>revolució</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>revolució per minut</translation>
    </message>
    <message>
        <source>week</source>
        <translation>setmana</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>quilowatt hora</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>mil·límetre de mercuri</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>quad</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>iarda</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>segle julià</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>any julià</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>any sideri</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>any tròpic</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Resultat actual:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Resultat de la selecció: n/d</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Resultat de la selecció:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Resultat de la selecció: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Unitat d&apos;usuari</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unitat</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Funció d&apos;usuari</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressió</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 és un nom reservat; trieu-ne un altre</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 és una definició global de l&apos;usuari i no es pot redefinir en aquesta sessió.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 és el nom d&apos;una variable; trieu-ne un altre o suprimiu la variable</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>l&apos;argument %1 s&apos;utilitza més d&apos;una vegada</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 és el nom d&apos;una unitat integrada; trieu-ne un altre</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>la unitat no pot ser zero</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 és el nom d&apos;una funció d&apos;usuari; trieu-ne un altre o suprimiu la funció</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>error de sintaxi</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>no es pot operar amb un NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>S&apos;ha interromput el càlcul: s&apos;ha produït una inestabilitat numèrica</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>desbordament per sota: el resultat, massa petit, és fora de l&apos;interval numèric de Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>desbordament: el resultat, massa gran, és fora de l&apos;interval numèric de Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>divisió per zero</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>desbordament: el resultat lògic supera el màxim de 256 bits</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>desbordament: el resultat enter supera el límit màxim per als enters</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>massa temps de càlcul: s&apos;ha rebutjat el càlcul</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimensions incompatibles: les magnituds de dimensions diferents no es poden comparar, sumar, etc.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>dimensió no vàlida: l&apos;operació podria requerir arguments adimensionals</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>l&apos;operació no està definida per a aquests arguments</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>no admet NaN com a argument</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>no definida en el domini de l&apos;argument</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>resultat fora de l&apos;interval</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>error intern; informeu de l&apos;error, si us plau</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>càlcul massa costós</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>nombre d&apos;arguments incorrecte</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>dimensió no vàlida: la funció podria requerir arguments adimensionals</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>expressió no vàlida</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>unitat desconeguda</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>funció o variable desconeguda</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>la recursió no és admesa</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>la definició desada està malmesa; torneu a definir la funció</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>el destí de la conversió ha de ser una unitat</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Ha fallat la conversió: dimensions incompatibles</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>document JSON</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>document de text pla</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>document HTML</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>Màxim</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínim</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producte</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Sumatori</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recompte</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Llista literal</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Graus sexagesimals</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Gradians</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiants</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Voltes</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Valor absolut</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Arrel cúbica</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Arrodoniment cap amunt (sostre)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Arrodoniment cap avall (terra)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Part fraccionària</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Part entera</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Arrodoniment de la meitat allunyant-se de zero</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; precisió]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Arrodoniment de la meitat al parell</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Signe</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>Arrel enèsima</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Arrel quadrada</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Arrodoniment cap a zero (truncament)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Converteix a representació binària</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Converteix a representació binària amb farciment</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Converteix a representació decimal</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Converteix a representació hexadecimal</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Converteix a representació hexadecimal amb farciment</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Converteix a representació octal</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Converteix a representació octal amb farciment</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>I lògica</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Emmascara a una mida en bits</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>NO lògica</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>O lògica</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Recompte de població (pes de Hamming)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Desplaçament aritmètic a l&apos;esquerra</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Desplaçament aritmètic a la dreta</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Estén el signe d&apos;un valor</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>O exclusiva lògica</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Massa de substància</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molaritat</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Massa molar</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Combinació (coeficient binomial)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutació (variació)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Conjugat complex</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Part imaginària</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Fase d&apos;un nombre complex</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Part real</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Converteix a forma complexa rectangular</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Converteix a forma complexa trigonomètrica</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Converteix a forma complexa exponencial</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Converteix a forma complexa cis</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Converteix a forma complexa fasorial</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Converteix una marca de temps Unix en data</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>marca_de_temps_unix; x hores de desfasament respecte de GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Converteix una data en marca de temps Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; x hores de desfasament respecte de GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Logaritme natural</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logaritme en base arbitrària</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>base; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Logaritme decimal</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Logaritme binari</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Descodifica un valor binari IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; bits_exponent; bits_significand [; biaix_exponent]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Descodifica un valor de doble precisió de 64 bits</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Codifica un valor de doble precisió de 64 bits</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Residu de l&apos;arrodoniment a doble precisió de 64 bits</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Codifica un valor binari IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Residu de l&apos;arrodoniment a precisió simple de 32 bits</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Descodifica un valor de mitja precisió de 16 bits</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Codifica un valor de mitja precisió de 16 bits</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Residu de l&apos;arrodoniment a mitja precisió de 16 bits</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Descodifica un valor de precisió quàdruple de 128 bits</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Codifica un valor de precisió quàdruple de 128 bits</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Residu de l&apos;arrodoniment a precisió quàdruple de 128 bits</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Arrodoneix a un valor de doble precisió de 64 bits</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Arrodoneix a un valor de precisió simple de 32 bits</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Arrodoneix a un valor de mitja precisió de 16 bits</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Arrodoneix a un valor de precisió quàdruple de 128 bits</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Descodifica un valor de precisió simple de 32 bits</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Codifica un valor de precisió simple de 32 bits</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Mòdul euclidià</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>valor; mòdul</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Màxim comú divisor</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Quocient enter</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>dividend; divisor</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Mínim comú múltiple</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Mòdul</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Exponenciació modular</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>base; exponent; mòdul</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Converteix a notació sexagesimal</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Converteix a notació d&apos;enginyeria</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Converteix a representació racional</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Converteix a notació científica</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Valor numèric d&apos;una magnitud</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Funció de distribució acumulada binomial</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>màx; assajos; probabilitat</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Mitjana de la distribució binomial</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>assajos; probabilitat</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Funció de probabilitat binomial</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>encerts; assajos; probabilitat</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Variància de la distribució binomial</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Funció de distribució acumulada hipergeomètrica</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>màx; total; encerts; assajos</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Mitjana de la distribució hipergeomètrica</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>total; encerts; assajos</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Funció de probabilitat hipergeomètrica</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>quantitat; total; encerts; assajos</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Variància de la distribució hipergeomètrica</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Funció de distribució acumulada de Poisson</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>esdeveniments; mitjana_esdeveniments</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Mitjana de la distribució de Poisson</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>mitjana_esdeveniments</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Funció de probabilitat de Poisson</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Variància de la distribució de Poisson</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Nombre decimal aleatori</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[dígits]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Nombre enter aleatori</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>màx [; mín]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Funció d&apos;error</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Funció d&apos;error complementària</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Extensió del factorial [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Desviació absoluta</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Mitjana (mitjana aritmètica)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mitjana</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Mitjana geomètrica</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Desviació absoluta mediana</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Mediana (percentil 50)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Desviació típica poblacional (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Desviació típica mostral (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Variància poblacional (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Variància mostral (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Nombre de columnes de la matriu</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Matriu de correlació poblacional (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Matriu de correlació mostral (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Matriu de covariància poblacional (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Matriu de covariància mostral (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Producte vectorial</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinant</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Producte escalar</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Aplana la matriu</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Matriu inversa</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Norma d&apos;un vector o d&apos;una matriu</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Rang de la matriu</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Nombre de files de la matriu</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Forma de la llista o de la matriu</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Traça de la matriu</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transposa la matriu</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arc cosinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Argument cosinus hiperbòlic</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arc sinus</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arc tangent</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arc tangent de dos arguments</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Argument sinus hiperbòlic</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Argument tangent hiperbòlica</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Cosinus hiperbòlic</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Cosinus més sinus imaginari</translation>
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
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Sinus hiperbòlic</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Tangent hiperbòlica</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Aritmètica</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Química</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Nombres complexos</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Combinatòria</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilitat</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Agregació</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Nombres aleatoris</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Conversió de base</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Format dels nombres</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Aritmètica entera</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Funcions especials</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Exponencials i logarítmiques</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Conversió d&apos;angles</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometria</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Operacions bit a bit</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Coma flotant</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data i hora</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Àlgebra lineal</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Totes</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domini</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No s&apos;ha trobat cap coincidència</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funcions</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Elimina tots els càlculs anteriors</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Elimina aquest càlcul</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Elimina tots els càlculs posteriors</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Editor d&apos;expressions</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualització</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Desplaçament dels resultats</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Cerca constants</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Expressió anterior de l&apos;historial</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Expressió següent de l&apos;historial</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Amplia</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Redueix</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Desplaça els resultats una pàgina amunt</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Desplaça els resultats una pàgina avall</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Desplaça els resultats una línia amunt</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Desplaça els resultats una línia avall</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Ves al primer resultat</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Ves a l&apos;últim resultat</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Dreceres de teclat</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Cerca accions:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Cerca per acció, categoria o drecera</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acció</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Per defecte</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalitzada</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Feu clic en una casella i premeu una drecera. Useu el menú de la fila per desactivar-la o restaurar-ne el valor per defecte.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Restaura tots els valors per defecte</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Feu clic en una casella Personalitzada i premeu la drecera. Useu el menú de la fila per desactivar una drecera o restaurar-ne el valor per defecte. Les seqüències poden contenir fins a quatre combinacions de tecles.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Drecera personalitzada per a %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Opcions de drecera per a %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Desactiva la drecera</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restaura el valor per defecte</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Aquesta drecera està desactivada.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Drecera personalitzada: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Usa la drecera per defecte: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Funciona a l&apos;editor d&apos;expressions.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Funciona a la finestra activa de Quarkulator.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Enregistrar una drecera substitueix les alternatives existents.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>És possible que les dreceres del sistema s&apos;interceptin abans d&apos;arribar a Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Premeu una drecera...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Usa el valor per defecte</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Drecera no vàlida</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Trieu una combinació de tecles per assignar.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Tecla reservada</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Retorn i Intro avaluen expressions. Esc tanca les finestres emergents i Tab mou el focus. Trieu una altra drecera.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Drecera ja assignada</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Aquesta drecera entra en conflicte amb:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Voleu reassignar-la i eliminar les assignacions en conflicte? Una seqüència més curta també entra en conflicte amb les seqüències que comencen amb les mateixes tecles.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Reassigna</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Avalua l&apos;expressió</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicació</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisió</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Esborra l&apos;expressió</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Notació científica</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Parèntesi d&apos;obertura</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Parèntesi de tancament</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potència</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Arrel quadrada</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>Arrel enèsima</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logaritme decimal</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Mòdul</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retrocés</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Percentatge contextual</translation>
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
        <translation>L&apos;últim resultat</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Separador d&apos;arguments</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritme natural</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Sinus invers</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Cosinus invers</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Tangent inversa</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Variable global de l&apos;usuari</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Funció global de l&apos;usuari</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Unitat global de l&apos;usuari</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserva</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Fes-la privada...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Desactivat</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Desactiva</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactiva</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegació</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualització</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altres</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>&amp;Text sense format</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>&amp;Definicions d&apos;usuari...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>&amp;Pestanya nova</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Pestanya p&amp;rivada nova</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>&amp;Finestra nova</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Obre...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Canvia el nom...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>C&amp;lona...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Esborra l&apos;&amp;historial</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Tanca la pestanya</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Reobre la pestanya tanca&amp;da</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Obre la carpeta de &amp;sessions</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>S&amp;urt</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refés</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Re&amp;talla</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Esborra l&apos;e&amp;xpressió</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Buida la sessió</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Copia l&apos;ú&amp;ltim resultat</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Enganxa</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Selecciona l&apos;expressió</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Envolta amb &amp;parèntesis</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Constants</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Pantalla compl&amp;eta</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Funcions</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Bàsic</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Científic (ample)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Científic (estret)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalitzat</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Llibre de fórmules</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra d&apos;e&amp;stat</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;Menú principal</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>&amp;Variables d&apos;usuari</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Camp de bits</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Esquerra</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Dreta</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Amunt</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>A&amp;vall</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Tanca la su&amp;bfinestra</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Funcions d&apos;&amp;usuari</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>U&amp;nitats d&apos;usuari</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Grau</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radiant</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>Gra&amp;dià</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Volta</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>R&amp;evolució</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Sempre &amp;damunt</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Obre una pestanya privada en iniciar</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Obre i enfoca una pestanya privada nova cada vegada que s&apos;inicia Quarkulator.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Activa la finestra existent</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Obre una finestra nova</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Obre una pestanya nova</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Insereix a&amp;ns automàticament</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Si una expressió nova comença amb +, -, * o /, Quarkulator hi insereix primer &quot;ans&quot;.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Compleció &amp;automàtica</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Accepta amb Retorn</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Accepta el suggeriment actual de compleció automàtica amb Retorn sense haver-lo seleccionat abans amb les tecles de fletxa.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>Funcions &amp;integrades</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>&amp;Variables integrades</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unitats</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>&amp;Funcions d&apos;usuari</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Va&amp;riables d&apos;usuari</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Conserva l&apos;expressió després d&apos;avaluar-la</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Després de prémer Retorn, manté seleccionada a l&apos;editor l&apos;expressió introduïda.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Format numèric...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Restableix tota la configuració...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Dreceres de &amp;teclat...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Edita el teclat &amp;personalitzat...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Amplia</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Redueix</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Pestanya o subfinestra de sessió següent</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Pestanya o subfinestra de sessió anterior</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Enfoca el control següent</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Enfoca el control anterior</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Notació &amp;&amp; precisió...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Només per a expressions d&apos;una línia</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Mostra la &amp;previsualització del resultat</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Desa la &amp;posició de la finestra en sortir</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>&amp;Ressaltat de sintaxi</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Agrupa els dígits de l&apos;&amp;entrada</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Agrupa els dígits de l&apos;entrada segons el format numèric seleccionat.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>&amp;Ajustaments automàtics de l&apos;entrada</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Ajusta automàticament els operadors, els espais, els parèntesis i les potències, i limita l&apos;entrada a caràcters vàlids.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Cursor parpellejant</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Fa parpellejar el cursor a l&apos;editor d&apos;expressions.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>Esc &amp;buida l&apos;editor</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Buida amb Esc l&apos;editor d&apos;expressions actiu després de tancar qualsevol finestra emergent o previsualització.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Ressaltat en passar el punter</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Espai petit</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Espai mitjà</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Espai gran</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Agrupa només la part entera</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Copia automàticament els resultats nous</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Omet la confirmació en esborrar l&apos;historial</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Simplifica les expressions mostrades</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Límit de la mida de l&apos;&amp;historial...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Tipus de lletra...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>Tem&amp;a...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clàssic</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Usa una aparença semblant a la de Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Modern</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Usa el tema de Quarkulator a totes les parts de la finestra</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Híbrid</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Usa l&apos;aparença clàssica amb plafons amb el tema de Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Personalitzat</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Segueix el sistema</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Clar</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Fosc</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;Tema de Quarkulator</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Coma</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Per defecte del sistema</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>P&amp;unt</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Punt &amp;i coma</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 dígits</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 dígits</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 dígits</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 dígits</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 dígits</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 dígits</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personalitzada...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Al més proper, meitat &amp;allunyant-se de zero (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Al més proper, meitat al &amp;parell (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Cap a &amp;zero (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Cap amunt (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Cap avall (fl&amp;oor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automàtica</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binari</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Enginyeria</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Elimina els &amp;zeros finals</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>Coma fi&amp;xa</translation>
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
        <translation>&amp;Racional</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Científica</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Rectangular</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonomètrica</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fasorial</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>&amp;Sexagesimal</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Exponencial (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Fraccionària (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Manual de l&apos;usuari</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Cerca &amp;actualitzacions</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Problemes i &amp;comentaris</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunitat</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Codi font</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Fes una donació</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;Quant a Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Diag&amp;nòstic de l&apos;aplicació</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Ajuda contextual</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>No s&apos;ha pogut recalcular a partir del càlcul %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>S&apos;ha arribat al límit de la mida de l&apos;historial</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Aquest càlcul ocupa l&apos;última posició disponible de l&apos;historial. Els càlculs futurs eliminaran de l&apos;historial el càlcul més antic. Podeu augmentar el límit a Sessió &gt; Límit de la mida de l&apos;historial.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>L&apos;índex d&apos;inici del recàlcul no és vàlid</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>S&apos;està editant el càlcul. Premeu Esc dues vegades per cancel·lar.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Valor actual: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Esborra l&apos;historial</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Voleu esborrar els càlculs d&apos;aquesta sessió i l&apos;expressió inacabada?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Es conserven les variables, les funcions i les unitats de la sessió.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Buida la sessió</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Voleu esborrar els càlculs, l&apos;expressió inacabada, les variables, les funcions i les unitats d&apos;aquesta sessió?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Es conserven les definicions globals de l&apos;usuari.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Configuració del càlcul</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Resultats de la prova</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Resultats de l&apos;aplicació</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>S&apos;han desat les definicions d&apos;usuari.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Definicions d&apos;usuari</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>No s&apos;ha pogut escriure el fitxer de definicions d&apos;usuari.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Constants</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funcions</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Variables d&apos;usuari</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Funcions d&apos;usuari</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Unitats d&apos;usuari</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Importa una sessió</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Fitxer JSON (*.json);;Qualsevol fitxer (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>No es pot llegir el fitxer %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>El fitxer seleccionat no és un JSON vàlid: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>El fitxer seleccionat no és un fitxer JSON de sessió de Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Aquest fitxer usa un format de sessió de Quarkulator obsolet i no es pot importar.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Al fitxer JSON seleccionat li falta el camp obligatori $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>El fitxer JSON seleccionat usa un esquema JSON no compatible: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Al fitxer JSON seleccionat li falta l&apos;identificador de l&apos;esquema de sessió de Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>El fitxer JSON seleccionat usa un format de sessió de Quarkulator no compatible: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Al fitxer JSON seleccionat li falta el nom de sessió obligatori.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>El fitxer JSON seleccionat té un nom de sessió buit.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>El fitxer JSON seleccionat conté dades de sessió de Quarkulator no vàlides o incompletes.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>No s&apos;ha pogut desar la sessió a %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Exporta la sessió com a HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Fitxer HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Exporta la sessió com a JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Exporta la sessió com a text sense format</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Fitxer de text (*.txt);;Qualsevol fitxer (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>No es pot escriure al fitxer %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Obre la carpeta de sessions</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>No s&apos;ha pogut crear la carpeta de sessions: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>No s&apos;ha pogut obrir la carpeta de sessions: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Tanca la previsualització</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Sessió privada: el contingut es descarta en tancar-la.
Trieu Sessió &gt; Conserva per convertir-la en una sessió normal.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Privada]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Restableix tota la configuració</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Voleu restablir tota la configuració als valors per defecte?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Això inclou l&apos;aparença, l&apos;edició, els formats dels resultats, les dreceres de teclat i les preferències de la finestra. Es conservaran els vostres càlculs, les sessions obertes i les definicions d&apos;usuari.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>No s&apos;ha pogut escriure el fitxer de configuració.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>No s&apos;ha pogut desar la configuració a %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Precisió personalitzada</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Dígits fraccionaris:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Límit de la mida de l&apos;historial</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Nombre màxim d&apos;entrades de l&apos;historial d&apos;aquesta sessió (0 = il·limitat):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalitzada</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Posicions decimals:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Nom de la sessió:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Obre una sessió</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>No s&apos;ha pogut obrir el fitxer de sessió %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Suprimeix la sessió</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Canvia el nom de la sessió</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Ja existeix una sessió anomenada %1.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>No s&apos;ha pogut desar el fitxer de sessió %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>No s&apos;ha pogut suprimir el fitxer de sessió %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Clona la sessió</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>No s&apos;ha pogut escriure el fitxer de sessió %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Fes privada la sessió</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Se suprimirà la sessió desada %1. El seu contingut continuarà obert en una sessió privada i es descartarà quan es tanqui aquesta sessió o se surti de Quarkulator.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Fes-la privada</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>No s&apos;ha pogut suprimir la sessió desada %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Conserva la sessió</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>No s&apos;ha pogut desar la sessió. Continua sent privada.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Canvia el nom...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Clona...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tanca la pestanya</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Pestanya nova</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Pestanya privada nova</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Obre...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Reobre la pestanya tancada</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divideix la subfinestra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreta</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Amunt</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Avall</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Tanca la subfinestra</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Mode d&apos;angle:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Notació:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Precisió:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiant</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Gradià</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Volta</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Revolució</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Decimal automàtic</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Decimal de coma fixa</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Decimal científic</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Decimal d&apos;enginyeria</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racional</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binària</translation>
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
        <translation>Automàtica</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Tanca la sessió</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Sessió</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualitza</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Teclat</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Divideix la subfinestra</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Configuració</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Aparença</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>Estils &amp;predefinits</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Mode de &amp;color del sistema</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menús</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>Pla&amp;fons</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Entrada i resultats</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Edició</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>Compleció a&amp;utomàtica</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Historial amb les fletxes amunt/avall</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Resultats</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Mode d&apos;arrodoniment</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Forma complexa</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>Unitat &amp;imaginària</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Notació de les unitats</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Mode d&apos;angle</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>En els inicis posteriors</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notació</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Decimal</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Precisió</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Temes clars</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Temes foscos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previsualització</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporta...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Selecciona el color per a %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importa un tema</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Fitxer de tema (*.json);;Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Sobreescriu el tema</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Exporta el tema</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>El fitxer de tema no és vàlid.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>No es pot importar el tema &quot;%1&quot; perquè entra en conflicte amb un tema integrat.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>No es troba cap carpeta de temes on es pugui escriure.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>No es pot sobreescriure el fitxer de tema %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>No es pot copiar el fitxer de tema a %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Ja existeix un tema personalitzat anomenat &quot;%1&quot;. Voleu sobreescriure&apos;l?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>No es pot exportar el tema com a &quot;%1&quot; perquè entra en conflicte amb un tema integrat.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Per defecte del sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Seleccioneu l&apos;idioma:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Tipus de lletra de l&apos;editor i dels resultats</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xporta</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>&amp;Indicadors de funció</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>no és una definició vàlida</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Definicions d&apos;usuari amb errors: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Exporta les sessions sense desar</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>No es pot importar el fitxer de tema %1 perquè el seu nom és buit o comença amb un punt.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>No es pot exportar el fitxer de tema %1 perquè el seu nom és buit o comença amb un punt.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>No s&apos;ha pogut llegir el fitxer de sessió %1: %2; s&apos;ha deixat sense canvis</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Voleu suprimir la sessió &quot;%1&quot; i el seu fitxer?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>La disposició desada s&apos;ha simplificat per poder-la restaurar; s&apos;han conservat totes les pestanyes.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>S&apos;està exportant la sessió a %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>S&apos;ha exportat la sessió a %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Manual de Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Manual de Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>No es pot obrir el manual.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Format numèric</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Seleccioneu el format numèric dels resultats i l&apos;agrupació de dígits de l&apos;entrada.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Nota: en els nombres introduïts s&apos;accepten els formats evidents encara que difereixin del format de visualització seleccionat.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Decimal automàtic</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Decimal de coma fixa</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Decimal d&apos;enginyeria</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Decimal científic</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racional</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binària</translation>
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
        <translation>Insereix text</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retrocés</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Esborra l&apos;expressió</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Avalua l&apos;expressió</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>No es pot iniciar Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator no es pot comunicar amb la instància en execució ni iniciar el seu servidor local. Espereu un moment i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>l&apos;escriptura ha fallat</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>l&apos;escriptura s&apos;ha cancel·lat</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>no és un fitxer de sessió de Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator ja s&apos;està executant amb la carpeta de dades %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>No s&apos;ha pogut obrir la pàgina web: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Tanca la sessió privada</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Voleu tancar la sessió privada &quot;%1&quot;? Els seus càlculs no es podran recuperar.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Un altre usuari té el bloqueig de la carpeta de dades.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>no és un fitxer només vostre</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>no és una carpeta només vostra</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>No es pot utilitzar %1: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator no pot garantir que una segona còpia seva no utilitzi la carpeta de dades %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Suprimiu o arregleu el que impedeix un d&apos;aquests bloquejos i torneu a iniciar Quarkulator.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>el fitxer ha canviat mentre es llegia</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Càlculs sense desar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Torna-ho a provar</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporta...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Surt igualment</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>No s&apos;han pogut desar aquests fitxers:
%1

Torneu-ho a provar, exporteu les sessions a una altra carpeta o sortiu sense desar-les.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>No s&apos;ha pogut desar la configuració:
%1

Totes les sessions estan desades. Torneu-ho a provar quan es pugui escriure el fitxer o sortiu sense desar la configuració.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>No s&apos;han pogut desar aquestes sessions ni la configuració:
%1

Torneu-ho a provar, exporteu les sessions a una altra carpeta o sortiu sense desar-les. L&apos;exportació només inclou les sessions: la configuració només es desa tornant-ho a provar.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Cancel·la l&apos;edició</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copia el resultat</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Edita l&apos;expressió</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Canvia la configuració</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Elimina el càlcul</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selecció</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressió</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Càlcul</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Càlcul en una sola línia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecciona-ho tot</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Edita l&apos;expressió</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Canvia la configuració</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Aquest càlcul</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Tots els càlculs anteriors</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Tots els càlculs posteriors</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Pestanya nova</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Pestanya privada nova</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessió</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Obre...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporta</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>&amp;Text sense format</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Clona...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Canvia el nom...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserva</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Fes-la privada...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Esborra l&apos;historial</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divideix la subfinestra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreta</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Amunt</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Avall</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Tanca la subfinestra</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Desplaça fins al final</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultats</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Línia principal</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Línia addicional núm. 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Línia addicional núm. 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Línia addicional núm. 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Línia addicional núm. 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Notació i precisió</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Línia de resultat</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Notació</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Posicions decimals</translation>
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
        <translation>no s&apos;ha pogut fer una còpia de treball del fitxer de configuració</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>no s&apos;ha pogut escriure la configuració</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>no s&apos;ha pogut escriure la configuració completament</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>no s&apos;ha pogut crear la carpeta de configuració</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Fitxers sense desar: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Definicions d&apos;usuari</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Aquestes definicions són globals i es carreguen a totes les sessions.
Les sessions no les poden modificar i prevalen sobre les definicions amb el mateix nom fetes a l&apos;editor de la sessió.
Introduïu una definició per línia.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Exemples:
el_meu_tipus=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplica</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Valida</translation>
    </message>
    <message>
        <source>none</source>
        <translation>cap</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Variables importades: %1
Funcions importades: %2
Unitats importades: %3
Números de línia amb errors: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línia %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Aquestes línies tenen errors:
%1

Voleu desar les definicions igualment?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripció</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No s&apos;ha trobat cap coincidència</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insereix</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Suprimeix-les totes</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Funcions d&apos;usuari</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripció</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No s&apos;ha trobat cap coincidència</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insereix</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Suprimeix-les totes</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Unitats d&apos;usuari</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripció</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No s&apos;ha trobat cap coincidència</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insereix</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Suprimeix-les totes</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Variables d&apos;usuari</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca actualitzacions</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>No hi ha connexió. Comproveu la connexió a Internet i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>No s&apos;ha pogut comprovar quina és l&apos;última versió disponible.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 està actualitzat.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Hi ha una actualització disponible</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Hi ha disponible una versió més nova (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visiteu el lloc web per baixar-la.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
