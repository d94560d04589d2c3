<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Über Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Das Quarkulator-Team</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Hauptautor | Logo | Betreuer</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Kernentwickler</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Ursprünglicher Autor</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Rechenkern</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Dank</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Allen, die einen Fehler gemeldet, eine Version getestet oder das Programm übersetzt haben</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 Das Quarkulator-Team</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator ist freie Software: Sie dürfen sie unter den Bedingungen der mit ihrem Quellcode veröffentlichten Lizenz verwenden, kopieren, ändern und weitergeben.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Sie wird in der Hoffnung verbreitet, dass sie nützlich ist, jedoch ohne jede Gewährleistung, sogar ohne die stillschweigende Gewährleistung der Marktreife oder der Eignung für einen bestimmten Zweck.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Bits auf null setzen</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Bits invertieren</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Bits nach links schieben</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Bits nach rechts schieben</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>Mantellinie</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>Flächendiagonale</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>Raumdiagonale</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>Kantenlänge</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>Bogenlänge</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>Mittelpunktswinkel (Grad)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>Widerstand</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>current</source>
        <translation>Stromstärke</translation>
    </message>
    <message>
        <source>power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>induktiver Blindwiderstand</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>kapazitiver Blindwiderstand</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>Induktivität</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>Resonanzfrequenz</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>Dielektrizitätszahl</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>Innendurchmesser des Außenleiters</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>Außendurchmesser des Innenleiters</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>Lichtgeschwindigkeit</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>Eingangsleistung</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>reflektierte Leistung</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>übertragene Leistung</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>Rückflussdämpfung</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>Reflexionsfaktor</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>Stehwellenverhältnis</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>normierte Impedanz</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>Frequenz (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Kreisausschnitt</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Quadratische Gleichung</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Basiswechsel des Logarithmus</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Ohm&apos;sches Gesetz</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Blindwiderstand</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Resonanz</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Hochfrequenz</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Wellenwiderstand (Koaxialkabel)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Ausbreitungsgeschwindigkeit (Koaxialkabel)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Stehwellenverhältnis &amp; Rückflussdämpfung</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Wellenlänge im freien Raum</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antennen</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Algebra</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Elektronik</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Formelsammlung</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Konstanten suchen</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Kein Treffer</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Mathematik</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Physik (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Chemie (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomie</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Ohne Kategorie</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universell</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elektromagnetisch</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Physikalisch-chemisch</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atom- &amp; Kernphysik — Allgemein</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atom- &amp; Kernphysik — Elektroschwach</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atom- &amp; Kernphysik — Elektron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atom- &amp; Kernphysik — Myon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atom- &amp; Kernphysik — Tauon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atom- &amp; Kernphysik — Proton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atom- &amp; Kernphysik — Neutron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atom- &amp; Kernphysik — Deuteron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atom- &amp; Kernphysik — Triton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atom- &amp; Kernphysik — Helion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atom- &amp; Kernphysik — Alphateilchen</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atom- &amp; Kernphysik — Atomare Einheiten</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atom- &amp; Kernphysik — Energieumrechnungen</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atom- &amp; Kernphysik — Röntgeneinheiten</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atom- &amp; Kernphysik — Magnetische Abschirmkorrekturen</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Massen</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Lebensdauern</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Molare Massen</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativität</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Ionisierungsenergie</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Nominelle Konstanten (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Aktuelle Bestwerte (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>Wellenwiderstand des Vakuums (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>reduzierte Planck-Konstante (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>elektrische Feldkonstante (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>Gravitationskonstante (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>magnetische Feldkonstante (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Planck-Konstante (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>Lichtgeschwindigkeit im Vakuum (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>Normfallbeschleunigung (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>Gravitationskonstante geteilt durch ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Planck-Länge</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>Planck-Konstante in eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Planck-Masse</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>Energieäquivalent der Planck-Masse in GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Planck-Temperatur</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Planck-Zeit</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>reduzierte Planck-Konstante in eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>reduzierte Planck-Konstante mal c in MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>Bohr-Magneton</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>Leitwertquantum (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>Coulomb-Konstante (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>Elementarladung (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>Elementarladung geteilt durch ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>konventioneller Wert der Josephson-Konstante</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Josephson-Konstante</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>konventioneller Wert des Ampere-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>konventioneller Wert des Coulomb-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>konventioneller Wert des Farad-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>konventioneller Wert des Henry-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>konventioneller Wert des Ohm-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>konventioneller Wert des Volt-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>konventioneller Wert des Watt-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>magnetisches Flussquantum (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>Kernmagneton</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>Kehrwert des Leitwertquantums</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>konventioneller Wert der von-Klitzing-Konstante</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>von-Klitzing-Konstante</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>atomare Einheit des magnetischen Dipolmoments</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>atomare Einheit der magnetischen Flussdichte</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>Bohr-Magneton in eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Bohr-Magneton in Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>Bohr-Magneton in reziproken Metern pro Tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>Bohr-Magneton in K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>Kernmagneton in eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>Kernmagneton in reziproken Metern pro Tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>Kernmagneton in K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>Kernmagneton in MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>Bohr&apos;scher Radius (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>Feinstrukturkonstante (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>Hartree-Energie (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>Hartree-Energie in eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>Zirkulationsquantum</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>Zirkulationsquantum mal 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Rydberg-Konstante (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>Beziehung atomare Masseneinheit–Hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>Beziehung atomare Masseneinheit–Hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>Beziehung atomare Masseneinheit–reziproker Meter</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>Beziehung atomare Masseneinheit–Joule</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>Beziehung atomare Masseneinheit–Kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>Beziehung atomare Masseneinheit–Kilogramm</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>atomare Einheit der ersten Hyperpolarisierbarkeit</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>atomare Einheit der zweiten Hyperpolarisierbarkeit</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>atomare Einheit der Ladung (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>atomare Einheit der Ladungsdichte</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>atomare Einheit der Stromstärke</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>atomare Einheit des elektrischen Dipolmoments</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>atomare Einheit der elektrischen Feldstärke</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>atomare Einheit des elektrischen Feldgradienten</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>atomare Einheit der elektrischen Polarisierbarkeit</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>atomare Einheit des elektrischen Potenzials</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>atomare Einheit des elektrischen Quadrupolmoments</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>atomare Einheit der Wirkung</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>atomare Einheit der Energie</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>atomare Einheit der Kraft</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>atomare Einheit der Länge</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>Beziehung Hertz–atomare Masseneinheit</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>Beziehung Hertz–Elektronvolt</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>Beziehung Hertz–Hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>Beziehung Hertz–reziproker Meter</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>Beziehung Hertz–Joule</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>Beziehung Hertz–Kelvin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>Beziehung Hertz–Kilogramm</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>Frequenz des Hyperfeinstrukturübergangs von Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>Kehrwert der Feinstrukturkonstante (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>Beziehung reziproker Meter–atomare Masseneinheit</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>Beziehung reziproker Meter–Elektronvolt</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>Beziehung reziproker Meter–Hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>Beziehung reziproker Meter–Hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>Beziehung reziproker Meter–Joule</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>Beziehung reziproker Meter–Kelvin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>Beziehung reziproker Meter–Kilogramm</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>Beziehung Joule–atomare Masseneinheit</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>Beziehung Joule–Elektronvolt</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>Beziehung Joule–Hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>Beziehung Joule–Hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>Beziehung Joule–reziproker Meter</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>Beziehung Joule–Kelvin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>Beziehung Joule–Kilogramm</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>Beziehung Kelvin–atomare Masseneinheit</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>Beziehung Kelvin–Elektronvolt</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>Beziehung Kelvin–Hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>Beziehung Kelvin–Hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>Beziehung Kelvin–reziproker Meter</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>Beziehung Kelvin–Joule</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>Beziehung Kelvin–Kilogramm</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>Beziehung Kilogramm–atomare Masseneinheit</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>Beziehung Kilogramm–Elektronvolt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>Beziehung Kilogramm–Hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>Beziehung Kilogramm–Hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>Beziehung Kilogramm–reziproker Meter</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>Beziehung Kilogramm–Joule</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>Beziehung Kilogramm–Kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>Gitterkonstante von Silicium (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>photometrisches Strahlungsäquivalent</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>natürliche Einheit der Energie</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>natürliche Einheit der Energie in MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>natürliche Einheit der Wirkung (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>natürliche Einheit der Wirkung in eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>natürliche Einheit der Länge</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>natürliche Einheit der Masse</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>natürliche Einheit des Impulses</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>natürliche Einheit des Impulses in MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>natürliche Einheit der Zeit</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>natürliche Einheit der Geschwindigkeit</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Rydberg-Konstante mal c in Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>Rydberg-Konstante mal hc in eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>Rydberg-Konstante mal hc in J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermi-Kopplungskonstante</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>schwacher Mischungswinkel</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>Massenverhältnis W/Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Thomson-Wirkungsquerschnitt (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>Masse des Elektrons (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>Masse des Elektrons in u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>Energieäquivalent der Masse des Elektrons (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>Energieäquivalent der Masse des Elektrons in MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Compton-Wellenlänge</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>reduzierte Compton-Wellenlänge</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>klassischer Elektronenradius (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>Verhältnis von Ladung zu Masse des Elektrons</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente Elektron/Deuteron</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>Massenverhältnis Elektron/Deuteron</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>g-Faktor des Elektrons (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>gyromagnetisches Verhältnis des Elektrons (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetisches Verhältnis des Elektrons in MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>Massenverhältnis Elektron/Helion</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>magnetisches Moment des Elektrons (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>Anomalie des magnetischen Moments des Elektrons (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>magnetisches Moment des Elektrons in Bohr-Magnetonen</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>magnetisches Moment des Elektrons in Kernmagnetonen</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>molare Masse des Elektrons (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente Elektron/Myon</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>Massenverhältnis Elektron/Myon</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente Elektron/Neutron</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>Massenverhältnis Elektron/Neutron</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente Elektron/Proton</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>Massenverhältnis Elektron/Proton</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>relative Atommasse des Elektrons (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>Massenverhältnis Elektron/Tauon</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>Massenverhältnis Elektron/Alphateilchen</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente Elektron/abgeschirmtes Helion</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente Elektron/abgeschirmtes Proton</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>Massenverhältnis Elektron/Triton</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>Beziehung Elektronvolt–atomare Masseneinheit</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>Beziehung Elektronvolt–Hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>Beziehung Elektronvolt–Hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>Beziehung Elektronvolt–reziproker Meter</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>Beziehung Elektronvolt–Joule</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>Beziehung Elektronvolt–Kelvin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>Beziehung Elektronvolt–Kilogramm</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>Beziehung Hartree–atomare Masseneinheit</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>Beziehung Hartree–Elektronvolt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>Compton-Wellenlänge des Myons</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>Massenverhältnis Myon/Elektron</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>g-Faktor des Myons</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>magnetisches Moment des Myons</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>Anomalie des magnetischen Moments des Myons</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>magnetisches Moment des Myons in Bohr-Magnetonen</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>magnetisches Moment des Myons in Kernmagnetonen</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>Masse des Myons</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>Energieäquivalent der Masse des Myons</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>Energieäquivalent der Masse des Myons in MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>Masse des Myons in u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>molare Masse des Myons</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>Massenverhältnis Myon/Neutron</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente Myon/Proton</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>Massenverhältnis Myon/Proton</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>Massenverhältnis Myon/Tauon</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>reduzierte Compton-Wellenlänge des Myons</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>reduzierte Compton-Wellenlänge des Tauons</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>Compton-Wellenlänge des Tauons</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>Massenverhältnis Tauon/Elektron</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>Masse des Tauons</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>Energieäquivalent der Masse des Tauons</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>Masse des Tauons in u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>molare Masse des Tauons</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>Massenverhältnis Tauon/Myon</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>Massenverhältnis Tauon/Neutron</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>Massenverhältnis Tauon/Proton</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>Verhältnis von Ladung zu Masse des Protons</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>Compton-Wellenlänge des Protons</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>Massenverhältnis Proton/Elektron</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>g-Faktor des Protons (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>gyromagnetisches Verhältnis des Protons (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetisches Verhältnis des Protons in MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>magnetisches Moment des Protons (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>magnetisches Moment des Protons in Bohr-Magnetonen</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>magnetisches Moment des Protons in Kernmagnetonen</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>magnetische Abschirmkorrektur des Protons</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>Masse des Protons (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>Energieäquivalent der Masse des Protons</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>Energieäquivalent der Masse des Protons in MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>Masse des Protons in u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>molare Masse des Protons (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>Massenverhältnis Proton/Myon</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente Proton/Neutron</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>Massenverhältnis Proton/Neutron</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>relative Atommasse des Protons (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>quadratisch gemittelter Ladungsradius des Protons</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>Massenverhältnis Proton/Tauon</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>reduzierte Compton-Wellenlänge des Protons</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>gyromagnetisches Verhältnis des abgeschirmten Protons</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetisches Verhältnis des abgeschirmten Protons in MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>magnetisches Moment des abgeschirmten Protons</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>magnetisches Moment des abgeschirmten Protons in Bohr-Magnetonen</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>magnetisches Moment des abgeschirmten Protons in Kernmagnetonen</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>Compton-Wellenlänge des Neutrons</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente Neutron/Elektron</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>Massenverhältnis Neutron/Elektron</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>g-Faktor des Neutrons (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>gyromagnetisches Verhältnis des Neutrons (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetisches Verhältnis des Neutrons in MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>magnetisches Moment des Neutrons (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>magnetisches Moment des Neutrons in Bohr-Magnetonen</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>magnetisches Moment des Neutrons in Kernmagnetonen</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>Masse des Neutrons (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>Energieäquivalent der Masse des Neutrons</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>Energieäquivalent der Masse des Neutrons in MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>Masse des Neutrons in u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>molare Masse des Neutrons (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>Massenverhältnis Neutron/Myon</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente Neutron/Proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>Massendifferenz Neutron–Proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>Energieäquivalent der Massendifferenz Neutron–Proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>Energieäquivalent der Massendifferenz Neutron–Proton in MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>Massendifferenz Neutron–Proton in u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>Massenverhältnis Neutron/Proton</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>relative Atommasse des Neutrons (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>Massenverhältnis Neutron/Tauon</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente Neutron/abgeschirmtes Proton</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>reduzierte Compton-Wellenlänge des Neutrons</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente Deuteron/Elektron</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>Massenverhältnis Deuteron/Elektron</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>g-Faktor des Deuterons</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>magnetisches Moment des Deuterons</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>magnetisches Moment des Deuterons in Bohr-Magnetonen</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>magnetisches Moment des Deuterons in Kernmagnetonen</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>Masse des Deuterons</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>Energieäquivalent der Masse des Deuterons</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>Energieäquivalent der Masse des Deuterons in MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>Masse des Deuterons in u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>molare Masse des Deuterons</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente Deuteron/Neutron</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente Deuteron/Proton</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>Massenverhältnis Deuteron/Proton</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>relative Atommasse des Deuterons (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>quadratisch gemittelter Ladungsradius des Deuterons</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>Massenverhältnis Triton/Elektron</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>g-Faktor des Tritons (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>magnetisches Moment des Tritons (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>magnetisches Moment des Tritons in Bohr-Magnetonen</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>magnetisches Moment des Tritons in Kernmagnetonen</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>Masse des Tritons (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>Energieäquivalent der Masse des Tritons</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>Energieäquivalent der Masse des Tritons in MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>Masse des Tritons in u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>molare Masse des Tritons (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>Massenverhältnis Triton/Proton</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>relative Atommasse des Tritons (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente Triton/Proton</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>Massenverhältnis Helion/Elektron</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>g-Faktor des Helions (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>magnetisches Moment des Helions (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>magnetisches Moment des Helions in Bohr-Magnetonen</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>magnetisches Moment des Helions in Kernmagnetonen</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>Masse des Helions (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>Energieäquivalent der Masse des Helions</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>Energieäquivalent der Masse des Helions in MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>Masse des Helions in u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>molare Masse des Helions (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>Massenverhältnis Helion/Proton</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>relative Atommasse des Helions (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>Abschirmverschiebung des Helions</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>gyromagnetisches Verhältnis des abgeschirmten Helions</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetisches Verhältnis des abgeschirmten Helions in MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>magnetisches Moment des abgeschirmten Helions</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>magnetisches Moment des abgeschirmten Helions in Bohr-Magnetonen</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>magnetisches Moment des abgeschirmten Helions in Kernmagnetonen</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente abgeschirmtes Helion/Proton</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>Verhältnis der magnetischen Momente abgeschirmtes Helion/abgeschirmtes Proton</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>Masse des Alphateilchens</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>Masse des Alphateilchens in u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>Energieäquivalent der Masse des Alphateilchens</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>Energieäquivalent der Masse des Alphateilchens in MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>Massenverhältnis Alphateilchen/Elektron</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>Massenverhältnis Alphateilchen/Proton</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>quadratisch gemittelter Ladungsradius des Alphateilchens</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>molare Masse des Alphateilchens</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>relative Atommasse des Alphateilchens (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>atomare Massenkonstante (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>Avogadro-Konstante</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>Boltzmann-Konstante (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>Boltzmann-Konstante in eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Boltzmann-Konstante in Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>Boltzmann-Konstante in reziproken Metern pro Kelvin</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>Elektronvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>Faraday-Konstante (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>erste Strahlungskonstante (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>erste Strahlungskonstante für die spektrale Strahldichte</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>molare Gaskonstante (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>Loschmidt-Konstante (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>Loschmidt-Konstante (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>molare Planck-Konstante</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>zweite Strahlungskonstante (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefan-Boltzmann-Konstante (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>Netzebenenabstand von idealem Si (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>Energieäquivalent der atomaren Massenkonstante</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>Energieäquivalent der atomaren Massenkonstante in MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>Beziehung atomare Masseneinheit–Elektronvolt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>molare Massenkonstante (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>molare Masse von Kohlenstoff-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>molares Volumen des idealen Gases (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>molares Volumen des idealen Gases (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>molares Volumen von Silicium</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Sackur-Tetrode-Konstante (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Sackur-Tetrode-Konstante (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>Wien-Konstante des Verschiebungsgesetzes (Frequenz)</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>Wien-Konstante des Verschiebungsgesetzes (Wellenlänge)</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>Normatmosphäre (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>Standarddruck (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>Ångström-Stern (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>X-Einheit (Kupfer)</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>X-Einheit (Molybdän)</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>atomare Einheit der Magnetisierbarkeit</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>atomare Einheit der Masse (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>atomare Einheit des Impulses</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>atomare Einheit der Permittivität</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>atomare Einheit der Zeit</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>atomare Einheit der Geschwindigkeit</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>Beziehung Hartree–Hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>Beziehung Hartree–reziproker Meter</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>Beziehung Hartree–Joule</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>Beziehung Hartree–Kelvin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>Beziehung Hartree–Kilogramm</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>Abschirmdifferenz von d und p in HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>Abschirmdifferenz von t und p in HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>Pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>Euler&apos;sche Zahl (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>Goldener Schnitt (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Euler-Mascheroni-Konstante (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>nomineller Sonnenradius</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>nominelle Solarkonstante</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>nominelle Sonnenleuchtkraft</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>nominelle effektive Sonnentemperatur</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>nomineller Massenparameter der Sonne</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>nomineller Äquatorradius der Erde</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>nomineller Polradius der Erde</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>nomineller Massenparameter der Erde</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>nomineller Äquatorradius des Jupiter</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>nomineller Polradius des Jupiter</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>nomineller Massenparameter des Jupiter</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>Mittelwert von eins minus der Gangrate von TCG gegenüber TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>Massenparameter der Sonne (TCB-kompatibel)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>Massenparameter der Sonne (TDB-kompatibel)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>Äquatorradius der Erde (TT-kompatibel)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>dynamischer Formfaktor der Erde</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>zeitliche Änderungsrate des dynamischen Formfaktors der Erde</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>geozentrische Gravitationskonstante (TCB-kompatibel)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>geozentrische Gravitationskonstante (TT-kompatibel)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>geozentrische Gravitationskonstante (TDB-kompatibel)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>Potenzial des Geoids</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>nominelle mittlere Winkelgeschwindigkeit der Erde (TT-kompatibel)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>Massenverhältnis Mond/Erde</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>Massenverhältnis Sonne/Merkur</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>Massenverhältnis Sonne/Venus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>Massenverhältnis Sonne/Mars</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>Massenverhältnis Sonne/Jupiter</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>Massenverhältnis Sonne/Saturn</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>Massenverhältnis Sonne/Uranus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>Massenverhältnis Sonne/Neptun</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>Massenverhältnis Sonne/(134340) Pluto</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>Massenverhältnis Sonne/(136199) Eris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>Massenverhältnis (1) Ceres/Sonne</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>Massenverhältnis (2) Pallas/Sonne</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>Massenverhältnis (4) Vesta/Sonne</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>mittlere Schiefe der Ekliptik zu J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Teilbereich</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstanten</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Wissenschaftlich (breit)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Wissenschaftlich (schmal)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Eigenes Tastenfeld</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Vorlage kopieren</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Klicken Sie auf „Vorlage kopieren“, um die Tabelle durch die gewählte Anordnung zu ersetzen.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Doppelklicken Sie auf eine Zelle „Beschriftung“ oder „Text“, um sie zu bearbeiten. Die Beschriftung steht auf der Taste, der Text wird in den Ausdruck eingefügt.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Programmdiagnose</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>Kilogramm</translation>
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
        <translation>Mol</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>Candela</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>Radiant</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>Steradiant</translation>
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
        <translation>Grad Celsius</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>Lumen</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>Lux</translation>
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
        <translation>Sievert</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>Katal</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>Kubikmeter</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>Kubikmillimeter</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>Kubikzentimeter</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>Kubikdezimeter</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>Kubikkilometer</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>Quadratmillimeter</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>Quadratkilometer</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>Quadratmeter</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>Astronomische Einheit</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>Bogenminute</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>Bogensekunde</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>Millibogensekunde</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>Mikrobogensekunde</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>Hektar</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>Dalton</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>Elektronvolt</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>Acre</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>Ångström</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>Atmosphäre</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>atomare Masseneinheit</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>British Thermal Unit</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>Kalorie</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>metrisches Karat</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>Tasse</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>Tasse (imperial)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>Tasse (japanisch)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>Tasse (US)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>Grad Fahrenheit</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>Faden</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>Flüssigunze (imperial)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>Flüssigunze (US)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>Flüssigdrachme (imperial)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>Flüssigdrachme (US)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>Quadratfuß</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>Kubikfuß</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>Furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>Gallone (imperial)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>Gallone (US)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>Gill (imperial)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>Gill (US)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>Gon</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>Hartley</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>Hartree-Energieeinheit</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>Pferdestärke</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>Quadratzoll</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>Kubikzoll</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>Karat (Goldfeingehalt)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>Lichtminute</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>Lichtsekunde</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>Lichtjahr</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>Long Ton (britische Tonne)</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>Meile</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>Quadratmeile</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>Kubikmeile</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>Meile pro Stunde</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>Kilometer pro Stunde</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>Nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>Seemeile</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>Unze</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>Parsec</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>Pint (imperial)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>Pint (US)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>Pfund pro Quadratzoll</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>Quart (imperial)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>Quart (US)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>Ölbarrel</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>Bierbarrel (US)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>Rute</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>Quadratyard</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>Kubikyard</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>Short Ton (amerikanische Tonne)</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>Stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>Esslöffel</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>Esslöffel (australisch)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>Esslöffel (imperial)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>Esslöffel (US)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>Dessertlöffel</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>Teelöffel</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>Teelöffel (imperial)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>Teelöffel (US)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>Torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>Vollwinkel</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>Umdrehung</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>Umdrehung pro Minute</translation>
    </message>
    <message>
        <source>week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>Kilowattstunde</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>Millimeter Quecksilbersäule</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>Quad</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>julianisches Jahrhundert</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>julianisches Jahr</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>siderisches Jahr</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>tropisches Jahr</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Aktuelles Ergebnis:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Ergebnis der Auswahl: –</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Ergebnis der Auswahl:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Ergebnis der Auswahl: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Benutzereinheit</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Benutzerfunktion</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 ist ein reservierter Name, bitte wählen Sie einen anderen</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 ist eine globale Benutzerdefinition und kann in dieser Sitzung nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 ist ein Variablenname, bitte wählen Sie einen anderen oder löschen Sie die Variable</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>Argument %1 wird mehrfach verwendet</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 ist der Name einer eingebauten Einheit, bitte wählen Sie einen anderen</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>die Einheit darf nicht null sein</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 ist der Name einer Benutzerfunktion, bitte wählen Sie einen anderen oder löschen Sie die Funktion</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>Syntaxfehler</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>mit NaN kann nicht gerechnet werden</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Berechnung abgebrochen - numerische Instabilität festgestellt</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>Unterlauf - das winzige Ergebnis liegt außerhalb des Zahlenbereichs von Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>Überlauf - das riesige Ergebnis liegt außerhalb des Zahlenbereichs von Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>Überlauf - das logische Ergebnis überschreitet das Maximum von 256 Bit</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>Überlauf - das ganzzahlige Ergebnis überschreitet die Obergrenze für ganze Zahlen</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>zu zeitaufwendig - die Berechnung wurde abgelehnt</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>Dimensionen passen nicht - Größen verschiedener Dimension lassen sich nicht vergleichen, addieren usw.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>ungültige Dimension - die Operation verlangt womöglich dimensionslose Argumente</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>die Operation ist für diese Argumente nicht definiert</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>akzeptiert NaN nicht als Argument</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>für diesen Argumentbereich nicht definiert</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>Ergebnis außerhalb des Wertebereichs</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>interner Fehler, bitte melden Sie ihn</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>Berechnung zu aufwendig</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>falsche Anzahl von Argumenten</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>ungültige Dimension - die Funktion verlangt womöglich dimensionslose Argumente</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>ungültiger Ausdruck</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>unbekannte Einheit</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>unbekannte Funktion oder Variable</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>Rekursion wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>die gespeicherte Definition ist beschädigt; bitte definieren Sie die Funktion neu</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>das Umrechnungsziel muss eine Einheit sein</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Umrechnung fehlgeschlagen - Dimensionen passen nicht</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON-Dokument</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>Einfaches Textdokument</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML-Dokument</translation>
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
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Summation</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Listenliteral</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Winkelgrad</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Gon</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiant</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Vollwinkel</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Kubikwurzel</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Aufrunden (Aufrundungsfunktion)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Abrunden (Abrundungsfunktion)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Nachkommaanteil</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Ganzzahliger Anteil</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Runden, Hälfte von null weg</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; Genauigkeit]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Runden, Hälfte zur geraden Zahl</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Signum (Vorzeichenfunktion)</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>n-te Wurzel</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Runden gegen null (Abschneiden)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>In Binärdarstellung umwandeln</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>In Binärdarstellung mit führenden Nullen umwandeln</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>In Dezimaldarstellung umwandeln</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>In Hexadezimaldarstellung umwandeln</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>In Hexadezimaldarstellung mit führenden Nullen umwandeln</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>In Oktaldarstellung umwandeln</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>In Oktaldarstellung mit führenden Nullen umwandeln</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Logisches UND</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Auf eine Bitbreite maskieren</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Logisches NICHT</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Logisches ODER</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Anzahl gesetzter Bits (Hamming-Gewicht)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Arithmetische Linksverschiebung</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Arithmetische Rechtsverschiebung</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Wert mit Vorzeichen erweitern</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Logisches XOR</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Stoffmasse</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molarität</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Molare Masse</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Kombination (Binomialkoeffizient)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutation (Variation)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Konjugiert komplexe Zahl</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Imaginärteil</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Argument (Phase) einer komplexen Zahl</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Realteil</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>In kartesische Form umwandeln</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>In trigonometrische Form umwandeln</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>In Exponentialform umwandeln</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>In cis-Form umwandeln</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>In Zeigerform umwandeln</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Unix-Zeitstempel in Datum umwandeln</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>Unix-Zeitstempel; x Stunden Abstand zu GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Datum in Unix-Zeitstempel umwandeln</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>JJJJMMTT.hhmmss; x Stunden Abstand zu GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentialfunktion</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logarithmus zu beliebiger Basis</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>Basis; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Dekadischer Logarithmus</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Binärer Logarithmus</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>IEEE-754-Binärwert dekodieren</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; Exponentenbits; Signifikandenbits [; Exponentenverschiebung]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>64-Bit-Wert doppelter Genauigkeit dekodieren</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>64-Bit-Wert doppelter Genauigkeit kodieren</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Rest der Rundung auf 64 Bit doppelter Genauigkeit</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>IEEE-754-Binärwert kodieren</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Rest der Rundung auf 32 Bit einfacher Genauigkeit</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>16-Bit-Wert halber Genauigkeit dekodieren</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>16-Bit-Wert halber Genauigkeit kodieren</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Rest der Rundung auf 16 Bit halber Genauigkeit</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>128-Bit-Wert vierfacher Genauigkeit dekodieren</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>128-Bit-Wert vierfacher Genauigkeit kodieren</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Rest der Rundung auf 128 Bit vierfacher Genauigkeit</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Auf 64-Bit-Wert doppelter Genauigkeit runden</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Auf 32-Bit-Wert einfacher Genauigkeit runden</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Auf 16-Bit-Wert halber Genauigkeit runden</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Auf 128-Bit-Wert vierfacher Genauigkeit runden</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>32-Bit-Wert einfacher Genauigkeit dekodieren</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>32-Bit-Wert einfacher Genauigkeit kodieren</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Euklidischer Modulo</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>Wert; Modul</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Größter gemeinsamer Teiler</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Ganzzahliger Quotient</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>Dividend; Divisor</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Kleinstes gemeinsames Vielfaches</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Modulare Potenzierung</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>Basis; Exponent; Modul</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>In Sexagesimaldarstellung umwandeln</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>In technische Notation umwandeln</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>In Bruchdarstellung umwandeln</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>In wissenschaftliche Notation umwandeln</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Zahlenwert einer Größe</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Verteilungsfunktion der Binomialverteilung</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>max; Versuche; Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Erwartungswert der Binomialverteilung</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>Versuche; Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Wahrscheinlichkeitsfunktion der Binomialverteilung</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>Treffer; Versuche; Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Varianz der Binomialverteilung</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Verteilungsfunktion der hypergeometrischen Verteilung</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>max; Gesamtzahl; Treffer; Versuche</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Erwartungswert der hypergeometrischen Verteilung</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>Gesamtzahl; Treffer; Versuche</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Wahrscheinlichkeitsfunktion der hypergeometrischen Verteilung</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>Anzahl; Gesamtzahl; Treffer; Versuche</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Varianz der hypergeometrischen Verteilung</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Verteilungsfunktion der Poisson-Verteilung</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>Ereignisse; mittlere_Ereignisse</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Erwartungswert der Poisson-Verteilung</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>mittlere_Ereignisse</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Wahrscheinlichkeitsfunktion der Poisson-Verteilung</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Varianz der Poisson-Verteilung</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Zufällige Dezimalzahl</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[Stellen]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Zufällige ganze Zahl</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>max [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Fehlerfunktion</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Komplementäre Fehlerfunktion</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Erweiterung der Fakultät [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Mittlere absolute Abweichung</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Durchschnitt (arithmetisches Mittel)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Geometrisches Mittel</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Median der absoluten Abweichungen</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Median (50. Perzentil)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Standardabweichung der Grundgesamtheit (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Stichprobenstandardabweichung (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Varianz der Grundgesamtheit (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Stichprobenvarianz (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Spaltenzahl einer Matrix</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Korrelationsmatrix der Grundgesamtheit (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Korrelationsmatrix der Stichprobe (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Kovarianzmatrix der Grundgesamtheit (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Kovarianzmatrix der Stichprobe (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Kreuzprodukt</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinante</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Skalarprodukt</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Matrix in Liste umwandeln</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Inverse Matrix</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Vektor- oder Matrixnorm</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Rang einer Matrix</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Zeilenzahl einer Matrix</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Form einer Liste oder Matrix</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Spur einer Matrix</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transponierte Matrix</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Areakosinus hyperbolicus</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arkustangens mit zwei Argumenten</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Areasinus hyperbolicus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Areatangens hyperbolicus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Kosinus hyperbolicus</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Kosinus plus i mal Sinus</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Kotangens</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Kosekans</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Sekans</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Sinus hyperbolicus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Tangens hyperbolicus</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Arithmetik</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Chemie</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Komplexe Zahlen</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatorik</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Aggregation</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Zahlensysteme</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Zahlenformatierung</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Ganzzahlarithmetik</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Spezielle Funktionen</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Exponential &amp; Logarithmus</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Winkelumrechnung</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometrie</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bitweise</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Gleitkomma</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Uhrzeit</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Lineare Algebra</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Bezeichner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Alle Berechnungen darüber entfernen</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Diese Berechnung entfernen</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Alle Berechnungen darunter entfernen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Ausdruckseditor</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Ergebnisse blättern</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Konstanten suchen</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Vorheriger Ausdruck im Verlauf</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Nächster Ausdruck im Verlauf</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Ergebnisse eine Seite nach oben</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Ergebnisse eine Seite nach unten</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Ergebnisse eine Zeile nach oben</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Ergebnisse eine Zeile nach unten</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Zum ersten Ergebnis</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Zum letzten Ergebnis</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>Aktionen &amp;suchen:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Nach Aktion, Kategorie oder Tastenkürzel suchen</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Klicken Sie in ein Feld und drücken Sie ein Tastenkürzel. Über das Zeilenmenü können Sie es deaktivieren oder den Standard wiederherstellen.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Alle Standards wiederherstellen</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Klicken Sie in ein Feld „Eigene“ und drücken Sie Ihr Tastenkürzel. Über das Zeilenmenü können Sie ein Tastenkürzel deaktivieren oder seinen Standard wiederherstellen. Folgen können bis zu vier Tastenkombinationen enthalten.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Eigenes Tastenkürzel für %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Tastenkürzel-Optionen für %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Tastenkürzel deaktivieren</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Dieses Tastenkürzel ist deaktiviert.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Eigenes Tastenkürzel: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Verwendet das Standardkürzel: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Wirkt im Ausdruckseditor.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Wirkt im aktiven Quarkulator-Fenster.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Das Aufnehmen eines Tastenkürzels ersetzt die bisherigen Alternativen.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Systemkürzel werden womöglich abgefangen, bevor sie Quarkulator erreichen.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Tastenkürzel drücken...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Ungültiges Tastenkürzel</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Wählen Sie eine Tastenkombination zum Zuweisen.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Reservierte Taste</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter und Eingabe werten Ausdrücke aus, Escape schließt Popups und Tab verschiebt den Fokus. Wählen Sie ein anderes Tastenkürzel.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Tastenkürzel bereits vergeben</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Dieses Tastenkürzel kollidiert mit:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Neu zuweisen und die kollidierenden Belegungen entfernen? Eine kürzere Folge kollidiert auch mit Folgen, die mit denselben Tasten beginnen.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Neu zuweisen</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Ausdruck auswerten</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Ausdruck löschen</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Wissenschaftliche Notation</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Öffnende Klammer</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Schließende Klammer</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenz</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>n-te Wurzel</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Dekadischer Logarithmus</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Prozent nach Kontext</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fakultät</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Das letzte Ergebnis</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Argumenttrennzeichen</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentialfunktion</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arkustangens</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Globale Benutzervariable</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Globale Benutzerfunktion</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Globale Benutzereinheit</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Privat machen...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Deaktiviert</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Deaktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Reiner &amp;Text</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Benutzer&amp;definitionen...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Neuer &amp;Tab</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Neuer &amp;privater Tab</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Neues F&amp;enster</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Klonen...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>&amp;Verlauf löschen</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Tab &amp;schließen</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Geschlossenen Tab &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Sitzungs&amp;ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Ausdruck lö&amp;schen</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>&amp;Letztes Ergebnis kopieren</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>Ausdr&amp;uck auswählen</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>In Kla&amp;mmern setzen</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Konstanten</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>V&amp;ollbildmodus</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>F&amp;unktionen</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Einfach</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Wissenschaftlich (breit)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Wissenschaftlich (schmal)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>E&amp;igenes</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Formelsammlung</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;Hauptmenü</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Benutzerv&amp;ariablen</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bitfeld</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Unten</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Bereich schl&amp;ießen</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Benutze&amp;rfunktionen</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Benutzer&amp;einheiten</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Grad</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radiant</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>G&amp;on</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Vollwinkel</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>&amp;Umdrehung</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Beim Start einen privaten Tab öffnen</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Bei jedem Start von Quarkulator einen neuen privaten Tab öffnen und fokussieren.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Vorhandenes Fenster aktivieren</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Neues Fenster öffnen</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Neuen Tab öffnen</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>a&amp;ns automatisch einfügen</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Beginnt ein neuer Ausdruck mit +, -, * oder /, setzt Quarkulator „ans“ davor.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Automatische &amp;Vervollständigung</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>Mit &amp;Enter übernehmen</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Den aktuellen Vorschlag der Autovervollständigung mit Enter übernehmen, ohne ihn vorher mit den Pfeiltasten auszuwählen.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>Eingebaute &amp;Funktionen</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Eingebaute &amp;Variablen</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>Ein&amp;heiten</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>&amp;Benutzerfunktionen</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Benutze&amp;rvariablen</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Ausdruck nach der Auswertung behalten</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Nach dem Drücken von Enter bleibt der eingegebene Ausdruck im Editor ausgewählt.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Zahlenformat...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Alle Einstellungen zurücksetzen...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Tastenkürzel...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Eigenes Tastenfeld &amp;anpassen...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Verklei&amp;nern</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Nächster Sitzungstab oder Bereich</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Vorheriger Sitzungstab oder Bereich</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Nächstes Bedienelement fokussieren</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Vorheriges Bedienelement fokussieren</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Notation &amp;&amp; Genauigkeit...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Nur bei einzeiligen Ausdrücken</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>&amp;Vorschau des Ergebnisses anzeigen</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>&amp;Fensterposition beim Beenden speichern</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Syntax&amp;hervorhebung</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Ziffern in der Eingabe &amp;gruppieren</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Ziffern der Eingabe nach dem gewählten Zahlenformat gruppieren.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Automatische Eingabe&amp;anpassungen</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Operatoren, Abstände, Klammern und Potenzen automatisch anpassen und die Eingabe auf gültige Zeichen beschränken.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Blinkender Cursor</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Den Cursor im Ausdruckseditor blinken lassen.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape leert den Editor</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Den fokussierten Ausdruckseditor mit Escape leeren, nachdem offene Popups oder Vorschauen geschlossen wurden.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Hervorhebung unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Schmales Leerzeichen</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Mittleres Leerzeichen</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Breites Leerzeichen</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Nur den ganzzahligen Teil gruppieren</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Neue Ergebnisse automatisch kopieren</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Rückfrage beim Löschen des Verlaufs überspringen</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Angezeigte Ausdrücke vereinfachen</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Verlaufs&amp;grenze...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schriftart...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Design...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Ein Erscheinungsbild ähnlich wie Quarkulator 0.12 verwenden</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Modern</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Das Quarkulator-Design in allen Teilen des Fensters verwenden</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hybrid</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Das klassische Erscheinungsbild mit Andockfenstern im Quarkulator-Design verwenden</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Eigenes</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;System folgen</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator-&amp;Design</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Sprache...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Komma</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Systemstandard</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Punkt</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Punkt &amp;und Komma</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 Stellen</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 Stellen</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 Stellen</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 Stellen</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 Stellen</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 Stellen</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Eigene...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Nächster Wert, Hälfte &amp;weg von null (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Nächster Wert, Hälfte zur &amp;geraden Zahl (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Gegen &amp;null (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>&amp;Aufrunden (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>A&amp;brunden (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binär</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Technisch</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Nachfolgende &amp;Nullen entfernen</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Festkomma</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Hexadezimal</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Oktal</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Rational</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Wissenschaftlich</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Kartesisch</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentiell</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometrisch</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>&amp;Sexagesimal</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Exponenten (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Bruch (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Nach &amp;Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>&amp;Fehler und Rückmeldungen</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Quellcode</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;Über Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Programm&amp;diagnose</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Kontexthilfe</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Neuberechnung ab Berechnung %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Grenze des Verlaufs erreicht</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Diese Berechnung belegt den letzten freien Platz im Verlauf. Künftige Berechnungen entfernen die älteste Berechnung aus dem Verlauf. Sie können die Grenze unter Sitzung &gt; Verlaufsgrenze erhöhen.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Ungültiger Startindex für die Neuberechnung</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Berechnung wird bearbeitet. Zweimal Esc drücken zum Abbrechen.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Aktueller Wert: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Die Berechnungen und den unfertigen Ausdruck dieser Sitzung löschen?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Variablen, Funktionen und Einheiten der Sitzung bleiben erhalten.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Berechnungen, unfertigen Ausdruck, Variablen, Funktionen und Einheiten dieser Sitzung zurücksetzen?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Globale Benutzerdefinitionen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Berechnungseinstellungen</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testergebnisse</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Ergebnis des Anwendens</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Benutzerdefinitionen gespeichert.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Benutzerdefinitionen</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Die Datei der Benutzerdefinitionen konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstanten</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Benutzervariablen</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Benutzerfunktionen</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Benutzereinheiten</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Sitzung importieren</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON-Datei (*.json);;Beliebige Datei (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Die gewählte Datei ist kein gültiges JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Die gewählte Datei ist keine JSON-Sitzungsdatei von Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Diese Datei verwendet ein veraltetes Sitzungsformat von Quarkulator und kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Der gewählten JSON-Datei fehlt das erforderliche Feld $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Die gewählte JSON-Datei verwendet ein nicht unterstütztes JSON-Schema: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Der gewählten JSON-Datei fehlt die Schemakennung einer Quarkulator-Sitzung ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Die gewählte JSON-Datei verwendet ein nicht unterstütztes Sitzungsformat von Quarkulator: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Der gewählten JSON-Datei fehlt der erforderliche Sitzungsname.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Die gewählte JSON-Datei hat einen leeren Sitzungsnamen.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Die gewählte JSON-Datei enthält ungültige oder unvollständige Sitzungsdaten von Quarkulator.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Die Sitzung konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Sitzung als HTML exportieren</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML-Datei (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Sitzung als JSON exportieren</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Sitzung als reinen Text exportieren</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Textdatei (*.txt);;Beliebige Datei (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>In Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Sitzungsordner öffnen</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Der Sitzungsordner konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Der Sitzungsordner konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Vorschau schließen</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Private Sitzung: Der Inhalt wird beim Schließen verworfen.
Wählen Sie Sitzung &gt; Behalten, um daraus eine normale Sitzung zu machen.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Privat]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Alle Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Alle Einstellungen auf ihre Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Das betrifft Erscheinungsbild, Bearbeitung, Ergebnisformate, Tastenkürzel und Fenstereinstellungen. Ihre Berechnungen, offenen Sitzungen und Benutzerdefinitionen bleiben erhalten.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Die Einstellungsdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Eigene Genauigkeit</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Nachkommastellen:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Verlaufsgrenze</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Höchstzahl der Verlaufseinträge dieser Sitzung (0 = unbegrenzt):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Nachkommastellen:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Sitzungsname:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Sitzung öffnen</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Die Sitzungsdatei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Sitzung löschen</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Sitzung umbenennen</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Eine Sitzung namens %1 existiert bereits.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Die Sitzungsdatei %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Die Sitzungsdatei %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Sitzung klonen</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Die Sitzungsdatei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Sitzung privat machen</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Die gespeicherte Sitzung %1 wird gelöscht. Ihr Inhalt bleibt in einer privaten Sitzung geöffnet und wird verworfen, wenn diese Sitzung geschlossen oder Quarkulator beendet wird.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Privat machen</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Die gespeicherte Sitzung %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Sitzung behalten</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Die Sitzung konnte nicht gespeichert werden. Sie bleibt privat.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonen...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Neuer Tab</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Neuer privater Tab</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Geschlossenen Tab wiederherstellen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Aufteilen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Bereich schließen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Winkelmaß:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Notation:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Genauigkeit:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiant</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Gon</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Vollwinkel</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Umdrehung</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatische Notation</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Festkommanotation</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Wissenschaftliche Notation</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Technische Notation</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rational</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexagesimal</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Sitzung schließen</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Sitzung</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Tastenfeld</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>Auftei&amp;len</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Erscheinungsbild</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>Stil&amp;vorlagen</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>System&amp;farbmodus</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menüs</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Andockfenster</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Eingabe und Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Bearbeitung</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>A&amp;utovervollständigung</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Verlauf mit Pfeil hoch/runter</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>Er&amp;gebnisse</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Rundungsmodus</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Komplexe Form</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Imaginäre Einheit</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Einheitenschreibweise</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Winkelmaß</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Bei weiterem Programmstart</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notation</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Dezimal</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Genauigkeit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Helle Designs</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Dunkle Designs</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Farbe für %1 auswählen</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Design importieren</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Design-Datei (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Design überschreiben</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Design exportieren</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Ungültige Design-Datei.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Das Design „%1“ kann nicht importiert werden, da es mit einem eingebauten Design kollidiert.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Es wurde kein beschreibbarer Design-Ordner gefunden.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Die Design-Datei %1 kann nicht überschrieben werden</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Die Design-Datei kann nicht nach %1 kopiert werden</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Ein eigenes Design namens „%1“ existiert bereits. Möchten Sie es überschreiben?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Das Design kann nicht als „%1“ exportiert werden, da der Name mit einem eingebauten Design kollidiert.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Wählen Sie die Sprache:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Schriftart für Editor und Ergebnisse</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>T&amp;ooltips</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>keine gültige Definition</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Benutzerdefinitionen mit Fehlern: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Nicht gespeicherte Sitzungen exportieren</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Die Design-Datei %1 kann nicht importiert werden, da ihr Name leer ist oder mit einem Punkt beginnt.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Die Design-Datei %1 kann nicht exportiert werden, da ihr Name leer ist oder mit einem Punkt beginnt.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Die Sitzungsdatei %1 konnte nicht gelesen werden: %2; sie wurde nicht verändert</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Die Sitzung „%1“ und ihre Datei löschen?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Das gespeicherte Layout wurde zum Wiederherstellen vereinfacht; alle Tabs wurden beibehalten.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Die Sitzung wird nach %1 exportiert...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Die Sitzung wurde nach %1 exportiert.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator-Handbuch</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator-Handbuch</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Das Handbuch kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Zahlenformat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Wählen Sie das Zahlenformat für Ergebnisse und für die Zifferngruppierung der Eingabe.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Hinweis: Bei eingegebenen Zahlen werden eindeutige Formate auch dann akzeptiert, wenn sie vom gewählten Anzeigeformat abweichen.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatische Notation</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Festkommanotation</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Technische Notation</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Wissenschaftliche Notation</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rational</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexagesimal</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Ausdruck löschen</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Ausdruck auswerten</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulator kann nicht starten</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator kann die laufende Instanz nicht erreichen und seinen lokalen Server nicht starten. Warten Sie einen Moment und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>das Schreiben ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>das Schreiben wurde abgebrochen</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>keine Sitzungsdatei von Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator läuft bereits mit dem Datenordner %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Die Webseite konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Private Sitzung schließen</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Die private Sitzung „%1“ schließen? Ihre Berechnungen können nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Ein anderer Benutzer hält die Sperre des Datenordners.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>es ist keine Datei, die nur Ihnen gehört</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>es ist kein Ordner, der nur Ihnen gehört</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator kann nicht sicherstellen, dass keine zweite Kopie von Quarkulator den Datenordner %1 verwendet.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Entfernen oder beheben Sie, was einer dieser Sperren im Weg steht, und starten Sie Quarkulator dann erneut.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>die Datei hat sich beim Lesen geändert</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Nicht gespeicherte Berechnungen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Diese Dateien konnten nicht gespeichert werden:
%1

Versuchen Sie es erneut, exportieren Sie die Sitzungen in einen anderen Ordner oder beenden Sie, ohne sie zu speichern.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden:
%1

Alle Sitzungen sind gespeichert. Versuchen Sie es erneut, sobald die Datei geschrieben werden kann, oder beenden Sie, ohne die Einstellungen zu speichern.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Diese Sitzungen und die Einstellungen konnten nicht gespeichert werden:
%1

Versuchen Sie es erneut, exportieren Sie die Sitzungen in einen anderen Ordner oder beenden Sie, ohne sie zu speichern. Ein Export umfasst nur die Sitzungen: Die Einstellungen werden nur durch einen erneuten Versuch gespeichert.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Bearbeitung abbrechen</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Ausdruck bearbeiten</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Berechnung entfernen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Berechnung als einzelne Zeile</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Ausdruck bearbeiten</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Diese Berechnung</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Alle Berechnungen darüber</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Alle Berechnungen darunter</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Neuer Tab</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Neuer privater Tab</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Reiner &amp;Text</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonen...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Privat machen...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Aufteilen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Bereich schließen</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Zum Ende blättern</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Hauptzeile</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Zusatzzeile Nr. 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Zusatzzeile Nr. 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Zusatzzeile Nr. 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Zusatzzeile Nr. 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Notation &amp; Genauigkeit</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Ergebniszeile</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Nachkommastellen</translation>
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
        <translation>es konnte keine Arbeitskopie der Einstellungsdatei angelegt werden</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>die Einstellungen konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>die Einstellungen konnten nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>der Einstellungsordner konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Nicht gespeicherte Dateien: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Benutzerdefinitionen</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Diese Definitionen sind global und werden in jede Sitzung geladen.
Sitzungen können sie nicht ändern, und sie haben Vorrang vor gleichnamigen Definitionen aus dem Editor der Sitzung.
Geben Sie eine Definition pro Zeile ein.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Beispiele:
mein_satz=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Importierte Variablen: %1
Importierte Funktionen: %2
Importierte Einheiten: %3
Zeilennummern mit Fehlern: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Diese Zeilen enthalten Fehler:
%1

Die Definitionen trotzdem speichern?</translation>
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
        <translation>Wert</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Benutzerfunktionen</translation>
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
        <translation>Wert</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Benutzereinheiten</translation>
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
        <translation>Wert</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Benutzervariablen</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Keine Verbindung. Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Die neueste verfügbare Version konnte nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 ist aktuell.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Eine neuere Version (%1) ist verfügbar.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Zum Herunterladen die Website besuchen.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
