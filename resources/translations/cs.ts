<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>O programu Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Tým Quarkulatoru</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Hlavní autor | Logo | Správce</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Hlavní vývojáři</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Původní autor</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Matematické jádro</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Poděkování</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Všem, kdo nahlásili chybu, testovali vydání nebo program přeložili</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 Tým Quarkulatoru</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator je svobodný software: smíte jej používat, kopírovat, měnit a sdílet za podmínek licence zveřejněné spolu s jeho zdrojovým kódem.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Je šířen v naději, že bude užitečný, ale bez jakékoli záruky; dokonce i bez předpokládané záruky prodejnosti nebo vhodnosti pro určitý účel.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Vynulovat bity</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Invertovat bity</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Posunout bity doleva</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Posunout bity doprava</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Rejstřík</translation>
    </message>
    <message>
        <source>area</source>
        <translation>obsah</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>obvod</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>průměr</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>poloměr</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>objem</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>povrch</translation>
    </message>
    <message>
        <source>height</source>
        <translation>výška</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>délka strany pláště</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>stěnová úhlopříčka</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>tělesová úhlopříčka</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>délka hrany</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>délka oblouku</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>středový úhel (stupně)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>odpor</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>napětí</translation>
    </message>
    <message>
        <source>current</source>
        <translation>proud</translation>
    </message>
    <message>
        <source>power</source>
        <translation>výkon</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>induktivní reaktance</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>kapacitní reaktance</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>indukčnost</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>kapacita</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frekvence</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>rezonanční frekvence</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>relativní permitivita</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>vnitřní průměr vnějšího vodiče</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>vnější průměr vnitřního vodiče</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>rychlost světla</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>vstupní výkon</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>odražený výkon</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>přenesený výkon</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>útlum odrazu</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>činitel odrazu</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>poměr stojatých vln</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>normovaná impedance</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>frekvence (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kruh</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kužel</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Krychle</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Válec</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Kruhová výseč</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Koule</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Kvadratická rovnice</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Změna základu logaritmu</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Ohmův zákon</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reaktance</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Rezonance</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radiofrekvence</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Charakteristická impedance (koax)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Rychlost šíření (koax)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Poměr stojatých vln a útlum odrazu</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Vlnová délka ve volném prostoru</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antény</translation>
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
        <translation>Elektronika</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Kniha vzorců</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Hledat konstanty</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nic nenalezeno</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Matematika</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Fyzika (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Chemie (IUPAC – CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomie</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Nezařazené</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Univerzální</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elektromagnetické</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fyzikálně-chemické</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atomové a jaderné — obecné</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atomové a jaderné — elektroslabé</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atomové a jaderné — elektron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atomové a jaderné — mion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atomové a jaderné — tauon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atomové a jaderné — proton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atomové a jaderné — neutron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atomové a jaderné — deuteron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atomové a jaderné — triton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atomové a jaderné — helion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atomové a jaderné — částice alfa</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atomové a jaderné — atomové jednotky</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atomové a jaderné — převodní vztahy energie</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atomové a jaderné — rentgenové jednotky</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atomové a jaderné — korekce magnetického stínění</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Hmotnosti</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Doby života</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Molární hmotnosti</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativita</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Ionizační energie</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Nominální konstanty (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Současné nejlepší odhady (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>charakteristická impedance vakua (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>redukovaná Planckova konstanta (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>permitivita vakua (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>Newtonova gravitační konstanta (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>permeabilita vakua (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Planckova konstanta (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>rychlost světla ve vakuu (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>normální tíhové zrychlení (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>Newtonova gravitační konstanta dělená ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Planckova délka</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>Planckova konstanta v eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Planckova hmotnost</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>energetický ekvivalent Planckovy hmotnosti v GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Planckova teplota</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Planckův čas</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>redukovaná Planckova konstanta v eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>redukovaná Planckova konstanta krát c v MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>Bohrův magneton</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>kvantum vodivosti (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>Coulombova konstanta (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>elementární náboj (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>elementární náboj dělený ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>konvenční hodnota Josephsonovy konstanty</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Josephsonova konstanta</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>konvenční hodnota ampéru-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>konvenční hodnota coulombu-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>konvenční hodnota faradu-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>konvenční hodnota henry-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>konvenční hodnota ohmu-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>konvenční hodnota voltu-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>konvenční hodnota wattu-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>kvantum magnetického toku (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>jaderný magneton</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>převrácená hodnota kvanta vodivosti</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>konvenční hodnota von Klitzingovy konstanty</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>von Klitzingova konstanta</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>atomová jednotka magnetického dipólového momentu</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>atomová jednotka magnetické indukce</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>Bohrův magneton v eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Bohrův magneton v Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>Bohrův magneton v převrácených metrech na tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>Bohrův magneton v K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>jaderný magneton v eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>jaderný magneton v převrácených metrech na tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>jaderný magneton v K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>jaderný magneton v MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>Bohrův poloměr (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>konstanta jemné struktury (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>Hartreeho energie (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>Hartreeho energie v eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>kvantum cirkulace</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>dvojnásobek kvanta cirkulace</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Rydbergova konstanta (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>vztah atomová hmotnostní jednotka–hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>vztah atomová hmotnostní jednotka–hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>vztah atomová hmotnostní jednotka–převrácený metr</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>vztah atomová hmotnostní jednotka–joule</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>vztah atomová hmotnostní jednotka–kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>vztah atomová hmotnostní jednotka–kilogram</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>atomová jednotka první hyperpolarizovatelnosti</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>atomová jednotka druhé hyperpolarizovatelnosti</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>atomová jednotka náboje (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>atomová jednotka hustoty náboje</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>atomová jednotka proudu</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>atomová jednotka elektrického dipólového momentu</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>atomová jednotka intenzity elektrického pole</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>atomová jednotka gradientu elektrického pole</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>atomová jednotka elektrické polarizovatelnosti</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>atomová jednotka elektrického potenciálu</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>atomová jednotka elektrického kvadrupólového momentu</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>atomová jednotka účinku</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>atomová jednotka energie</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>atomová jednotka síly</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>atomová jednotka délky</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>vztah hertz–atomová hmotnostní jednotka</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>vztah hertz–elektronvolt</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>vztah hertz–hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>vztah hertz–převrácený metr</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>vztah hertz–joule</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>vztah hertz–kelvin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>vztah hertz–kilogram</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>frekvence hyperjemného přechodu Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>převrácená hodnota konstanty jemné struktury (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>vztah převrácený metr–atomová hmotnostní jednotka</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>vztah převrácený metr–elektronvolt</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>vztah převrácený metr–hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>vztah převrácený metr–hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>vztah převrácený metr–joule</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>vztah převrácený metr–kelvin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>vztah převrácený metr–kilogram</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>vztah joule–atomová hmotnostní jednotka</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>vztah joule–elektronvolt</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>vztah joule–hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>vztah joule–hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>vztah joule–převrácený metr</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>vztah joule–kelvin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>vztah joule–kilogram</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>vztah kelvin–atomová hmotnostní jednotka</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>vztah kelvin–elektronvolt</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>vztah kelvin–hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>vztah kelvin–hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>vztah kelvin–převrácený metr</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>vztah kelvin–joule</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>vztah kelvin–kilogram</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>vztah kilogram–atomová hmotnostní jednotka</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>vztah kilogram–elektronvolt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>vztah kilogram–hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>vztah kilogram–hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>vztah kilogram–převrácený metr</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>vztah kilogram–joule</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>vztah kilogram–kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>mřížková konstanta křemíku (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>světelná účinnost</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>přirozená jednotka energie</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>přirozená jednotka energie v MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>přirozená jednotka účinku (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>přirozená jednotka účinku v eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>přirozená jednotka délky</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>přirozená jednotka hmotnosti</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>přirozená jednotka hybnosti</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>přirozená jednotka hybnosti v MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>přirozená jednotka času</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>přirozená jednotka rychlosti</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Rydbergova konstanta krát c v Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>Rydbergova konstanta krát hc v eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>Rydbergova konstanta krát hc v J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermiho vazbová konstanta</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>směšovací úhel slabé interakce</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>poměr hmotností W a Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Thomsonův účinný průřez (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>hmotnost elektronu (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>hmotnost elektronu v u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>energetický ekvivalent hmotnosti elektronu (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti elektronu v MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Comptonova vlnová délka</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>redukovaná Comptonova vlnová délka</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>klasický poloměr elektronu (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>měrný náboj elektronu</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>poměr magnetických momentů elektronu a deuteronu</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>poměr hmotností elektronu a deuteronu</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>g-faktor elektronu (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>gyromagnetický poměr elektronu (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetický poměr elektronu v MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>poměr hmotností elektronu a helionu</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>magnetický moment elektronu (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>anomálie magnetického momentu elektronu (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>poměr magnetického momentu elektronu a Bohrova magnetonu</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>poměr magnetického momentu elektronu a jaderného magnetonu</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>molární hmotnost elektronu (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>poměr magnetických momentů elektronu a mionu</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>poměr hmotností elektronu a mionu</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>poměr magnetických momentů elektronu a neutronu</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>poměr hmotností elektronu a neutronu</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>poměr magnetických momentů elektronu a protonu</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>poměr hmotností elektronu a protonu</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>relativní atomová hmotnost elektronu (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>poměr hmotností elektronu a tauonu</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>poměr hmotností elektronu a částice alfa</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>poměr magnetických momentů elektronu a stíněného helionu</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>poměr magnetických momentů elektronu a stíněného protonu</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>poměr hmotností elektronu a tritonu</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>vztah elektronvolt–atomová hmotnostní jednotka</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>vztah elektronvolt–hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>vztah elektronvolt–hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>vztah elektronvolt–převrácený metr</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>vztah elektronvolt–joule</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>vztah elektronvolt–kelvin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>vztah elektronvolt–kilogram</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>vztah hartree–atomová hmotnostní jednotka</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>vztah hartree–elektronvolt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>Comptonova vlnová délka mionu</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>poměr hmotností mionu a elektronu</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>g-faktor mionu</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>magnetický moment mionu</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>anomálie magnetického momentu mionu</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>poměr magnetického momentu mionu a Bohrova magnetonu</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>poměr magnetického momentu mionu a jaderného magnetonu</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>hmotnost mionu</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti mionu</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti mionu v MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>hmotnost mionu v u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>molární hmotnost mionu</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>poměr hmotností mionu a neutronu</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>poměr magnetických momentů mionu a protonu</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>poměr hmotností mionu a protonu</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>poměr hmotností mionu a tauonu</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>redukovaná Comptonova vlnová délka mionu</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>redukovaná Comptonova vlnová délka tauonu</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>Comptonova vlnová délka tauonu</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>poměr hmotností tauonu a elektronu</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>hmotnost tauonu</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti tauonu</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>hmotnost tauonu v u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>molární hmotnost tauonu</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>poměr hmotností tauonu a mionu</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>poměr hmotností tauonu a neutronu</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>poměr hmotností tauonu a protonu</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>měrný náboj protonu</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>Comptonova vlnová délka protonu</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>poměr hmotností protonu a elektronu</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>g-faktor protonu (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>gyromagnetický poměr protonu (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetický poměr protonu v MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>magnetický moment protonu (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>poměr magnetického momentu protonu a Bohrova magnetonu</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>poměr magnetického momentu protonu a jaderného magnetonu</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>korekce magnetického stínění protonu</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>hmotnost protonu (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti protonu</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti protonu v MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>hmotnost protonu v u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>molární hmotnost protonu (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>poměr hmotností protonu a mionu</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>poměr magnetických momentů protonu a neutronu</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>poměr hmotností protonu a neutronu</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>relativní atomová hmotnost protonu (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>střední kvadratický poloměr náboje protonu</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>poměr hmotností protonu a tauonu</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>redukovaná Comptonova vlnová délka protonu</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>gyromagnetický poměr stíněného protonu</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetický poměr stíněného protonu v MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>magnetický moment stíněného protonu</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>poměr magnetického momentu stíněného protonu a Bohrova magnetonu</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>poměr magnetického momentu stíněného protonu a jaderného magnetonu</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>Comptonova vlnová délka neutronu</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>poměr magnetických momentů neutronu a elektronu</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>poměr hmotností neutronu a elektronu</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>g-faktor neutronu (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>gyromagnetický poměr neutronu (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetický poměr neutronu v MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>magnetický moment neutronu (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>poměr magnetického momentu neutronu a Bohrova magnetonu</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>poměr magnetického momentu neutronu a jaderného magnetonu</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>hmotnost neutronu (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti neutronu</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti neutronu v MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>hmotnost neutronu v u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>molární hmotnost neutronu (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>poměr hmotností neutronu a mionu</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>poměr magnetických momentů neutronu a protonu</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>rozdíl hmotností neutronu a protonu</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>energetický ekvivalent rozdílu hmotností neutronu a protonu</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>energetický ekvivalent rozdílu hmotností neutronu a protonu v MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>rozdíl hmotností neutronu a protonu v u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>poměr hmotností neutronu a protonu</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>relativní atomová hmotnost neutronu (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>poměr hmotností neutronu a tauonu</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>poměr magnetických momentů neutronu a stíněného protonu</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>redukovaná Comptonova vlnová délka neutronu</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>poměr magnetických momentů deuteronu a elektronu</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>poměr hmotností deuteronu a elektronu</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>g-faktor deuteronu</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>magnetický moment deuteronu</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>poměr magnetického momentu deuteronu a Bohrova magnetonu</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>poměr magnetického momentu deuteronu a jaderného magnetonu</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>hmotnost deuteronu</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti deuteronu</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti deuteronu v MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>hmotnost deuteronu v u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>molární hmotnost deuteronu</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>poměr magnetických momentů deuteronu a neutronu</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>poměr magnetických momentů deuteronu a protonu</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>poměr hmotností deuteronu a protonu</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>relativní atomová hmotnost deuteronu (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>střední kvadratický poloměr náboje deuteronu</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>poměr hmotností tritonu a elektronu</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>g-faktor tritonu (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>magnetický moment tritonu (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>poměr magnetického momentu tritonu a Bohrova magnetonu</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>poměr magnetického momentu tritonu a jaderného magnetonu</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>hmotnost tritonu (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti tritonu</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti tritonu v MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>hmotnost tritonu v u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>molární hmotnost tritonu (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>poměr hmotností tritonu a protonu</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>relativní atomová hmotnost tritonu (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>poměr magnetických momentů tritonu a protonu</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>poměr hmotností helionu a elektronu</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>g-faktor helionu (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>magnetický moment helionu (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>poměr magnetického momentu helionu a Bohrova magnetonu</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>poměr magnetického momentu helionu a jaderného magnetonu</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>hmotnost helionu (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti helionu</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti helionu v MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>hmotnost helionu v u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>molární hmotnost helionu (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>poměr hmotností helionu a protonu</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>relativní atomová hmotnost helionu (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>posun stínění helionu</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>gyromagnetický poměr stíněného helionu</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetický poměr stíněného helionu v MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>magnetický moment stíněného helionu</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>poměr magnetického momentu stíněného helionu a Bohrova magnetonu</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>poměr magnetického momentu stíněného helionu a jaderného magnetonu</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>poměr magnetických momentů stíněného helionu a protonu</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>poměr magnetických momentů stíněného helionu a stíněného protonu</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>hmotnost částice alfa</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>hmotnost částice alfa v u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti částice alfa</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti částice alfa v MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>poměr hmotností částice alfa a elektronu</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>poměr hmotností částice alfa a protonu</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>střední kvadratický poloměr náboje částice alfa</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>molární hmotnost částice alfa</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>relativní atomová hmotnost částice alfa (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>atomová hmotnostní konstanta (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>Avogadrova konstanta</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>Boltzmannova konstanta (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>Boltzmannova konstanta v eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Boltzmannova konstanta v Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>Boltzmannova konstanta v převrácených metrech na kelvin</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elektronvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>Faradayova konstanta (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>první vyzařovací konstanta (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>první vyzařovací konstanta pro spektrální zář</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>molární plynová konstanta (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>Loschmidtova konstanta (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>Loschmidtova konstanta (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>molární Planckova konstanta</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>druhá vyzařovací konstanta (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefanova–Boltzmannova konstanta (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>mezirovinná vzdálenost ideálního Si (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>energetický ekvivalent atomové hmotnostní konstanty</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>energetický ekvivalent atomové hmotnostní konstanty v MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>vztah atomová hmotnostní jednotka–elektronvolt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>konstanta molární hmotnosti (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>molární hmotnost uhlíku-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>molární objem ideálního plynu (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>molární objem ideálního plynu (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>molární objem křemíku</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Sackurova–Tetrodeho konstanta (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Sackurova–Tetrodeho konstanta (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>konstanta Wienova posunovacího zákona pro frekvenci</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>konstanta Wienova posunovacího zákona pro vlnovou délku</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>normální atmosféra (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>standardní tlak (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angstrom hvězdička (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>rentgenová jednotka mědi</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>rentgenová jednotka molybdenu</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>atomová jednotka magnetizovatelnosti</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>atomová jednotka hmotnosti (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>atomová jednotka hybnosti</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>atomová jednotka permitivity</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>atomová jednotka času</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>atomová jednotka rychlosti</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>vztah hartree–hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>vztah hartree–převrácený metr</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>vztah hartree–joule</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>vztah hartree–kelvin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>vztah hartree–kilogram</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>rozdíl stínění d a p v HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>rozdíl stínění t a p v HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pí (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>Eulerovo číslo (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>zlatý řez (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Eulerova–Mascheroniho konstanta (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>nominální poloměr Slunce</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>nominální celková sluneční ozářenost</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>nominální zářivý výkon Slunce</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>nominální efektivní teplota Slunce</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>nominální hmotnostní parametr Slunce</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>nominální rovníkový poloměr Země</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>nominální polární poloměr Země</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>nominální hmotnostní parametr Země</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>nominální rovníkový poloměr Jupiteru</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>nominální polární poloměr Jupiteru</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>nominální hmotnostní parametr Jupiteru</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>střední hodnota jedné minus poměru tempa TCG vůči TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>hmotnostní parametr Slunce (kompatibilní s TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>hmotnostní parametr Slunce (kompatibilní s TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>rovníkový poloměr Země (kompatibilní s TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>dynamický tvarový faktor Země</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>časová změna dynamického tvarového faktoru Země</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>geocentrická gravitační konstanta (kompatibilní s TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>geocentrická gravitační konstanta (kompatibilní s TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>geocentrická gravitační konstanta (kompatibilní s TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>potenciál geoidu</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>nominální střední úhlová rychlost Země (kompatibilní s TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>poměr hmotností Měsíce a Země</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>poměr hmotností Slunce a Merkuru</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>poměr hmotností Slunce a Venuše</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>poměr hmotností Slunce a Marsu</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>poměr hmotností Slunce a Jupiteru</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>poměr hmotností Slunce a Saturnu</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>poměr hmotností Slunce a Uranu</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>poměr hmotností Slunce a Neptunu</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>poměr hmotností Slunce a (134340) Pluta</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>poměr hmotností Slunce a (136199) Eris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>poměr hmotností (1) Ceres a Slunce</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>poměr hmotností (2) Pallas a Slunce</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>poměr hmotností (4) Vesty a Slunce</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>střední sklon ekliptiky v epoše J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Obor</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Podobor</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nic nenalezeno</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstanty</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Základní</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Vědecká (široká)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Vědecká (úzká)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Vlastní klávesnice</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Kopírovat předvolbu</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Řádky:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Sloupce:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Předvolba:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Řádek</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Sloupec</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Popisek</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Chování</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Klepnutím na Kopírovat předvolbu nahradíte tabulku vybraným rozložením.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Poklepáním na buňku Popisek nebo Text ji upravíte. Popisek se zobrazuje na tlačítku. Text se vkládá do výrazu.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Diagnostika aplikace</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>sekunda</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metr</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogram</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>ampér</translation>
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
        <translation>kandela</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radián</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>steradián</translation>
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
        <translation>stupeň Celsia</translation>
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
        <translation>metr krychlový</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>milimetr krychlový</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>centimetr krychlový</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>decimetr krychlový</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kilometr krychlový</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>milimetr čtvereční</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kilometr čtvereční</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>metr čtvereční</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuta</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hodina</translation>
    </message>
    <message>
        <source>day</source>
        <translation>den</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>astronomická jednotka</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>stupeň</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>úhlová minuta</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>úhlová vteřina</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>úhlová milivteřina</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>úhlová mikrovteřina</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hektar</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litr</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>tuna</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>dalton</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>elektronvolt</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>akr</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>angstrom</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmosféra</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>atomová hmotnostní jednotka</translation>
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
        <translation>britská tepelná jednotka</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>bajt</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>kalorie</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karát (hmotnost)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>hrnek</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>hrnek (britský)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>hrnek (japonský)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>hrnek (americký)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>stupeň Fahrenheita</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>sáh</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>kapalinová unce (britská)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>kapalinová unce (americká)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>kapalinový dram (britský)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>kapalinový dram (americký)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>stopa</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>stopa čtvereční</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>stopa krychlová</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>galon (britský)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>galon (americký)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (britský)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (americký)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>grad</translation>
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
        <translation>hartley</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>Hartreeho jednotka energie</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>koňská síla</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>palec</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>palec čtvereční</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>palec krychlový</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karát (ryzost)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>uzel</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>světelná minuta</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>světelná sekunda</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>světelný rok</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>dlouhá tuna</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>míle</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>míle čtvereční</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>míle krychlová</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>míle za hodinu</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilometr za hodinu</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>námořní míle</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>unce</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsek</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pinta (britská)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pinta (americká)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>libra</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>libra na čtvereční palec</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>kvart (britský)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>kvart (americký)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>barel ropy</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>pivní barel (americký)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>prut</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>yard čtvereční</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>yard krychlový</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>krátká tuna</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>polévková lžíce</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>polévková lžíce (australská)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>polévková lžíce (britská)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>polévková lžíce (americká)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>dezertní lžíce</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>čajová lžička</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>čajová lžička (britská)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>čajová lžička (americká)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>obrat</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>plný úhel</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>otáčka za minutu</translation>
    </message>
    <message>
        <source>week</source>
        <translation>týden</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowatthodina</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>milimetr rtuťového sloupce</translation>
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
        <translation>juliánské století</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>juliánský rok</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>siderický rok</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>tropický rok</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Aktuální výsledek:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Výsledek výběru: není k dispozici</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Výsledek výběru:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Výsledek výběru: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Uživatelská jednotka</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Uživatelská funkce</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Výraz</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 je vyhrazený název, zvolte prosím jiný</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 je globální uživatelská definice a v této relaci ji nelze přepsat.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 je název proměnné, zvolte prosím jiný nebo proměnnou smažte</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>argument %1 je použit vícekrát</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 je název vestavěné jednotky, zvolte prosím jiný</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>jednotka nesmí být nulová</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 je název uživatelské funkce, zvolte prosím jiný nebo funkci smažte</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>chyba syntaxe</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>s hodnotou NaN nelze počítat</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Výpočet přerušen – nastala numerická nestabilita</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>podtečení – nepatrný výsledek je mimo číselný rozsah Quarkulatoru</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>přetečení – obrovský výsledek je mimo číselný rozsah Quarkulatoru</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>dělení nulou</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>přetečení – logický výsledek překračuje maximum 256 bitů</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>přetečení – celočíselný výsledek překračuje maximální mez pro celá čísla</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>příliš časově náročné – výpočet byl odmítnut</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>nesoulad rozměrů – veličiny různých rozměrů nelze porovnávat, sčítat atd.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>neplatný rozměr – operace může vyžadovat bezrozměrné argumenty</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>operace není pro tyto argumenty definována</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>nepřijímá NaN jako argument</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>pro tento obor argumentů není definováno</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>výsledek je mimo rozsah</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>vnitřní chyba, nahlaste prosím chybu</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>výpočet je příliš náročný</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>nesprávný počet argumentů</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>neplatný rozměr – funkce může vyžadovat bezrozměrné argumenty</translation>
    </message>
    <message>
        <source>error</source>
        <translation>chyba</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>neplatný výraz</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>neznámá jednotka</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>neznámá funkce nebo proměnná</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>rekurze není podporována</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>uložená definice je poškozená; definujte prosím funkci znovu</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>cílem převodu musí být jednotka</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Převod se nezdařil – nesoulad rozměrů</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>dokument JSON</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>prostý textový dokument</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>dokument HTML</translation>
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
        <translation>Součin</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Součet</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Sumace</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Literál seznamu</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Stupně</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Grady</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiány</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Obraty</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Absolutní hodnota</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Třetí odmocnina</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Zaokrouhlení nahoru (strop)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Zaokrouhlení dolů (podlaha)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Necelá část</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Celá část</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Zaokrouhlení poloviny od nuly</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; přesnost]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Zaokrouhlení poloviny k sudé</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Signum</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>N-tá odmocnina</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Druhá odmocnina</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Zaokrouhlení k nule (useknutí)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Převod do dvojkového zápisu</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Převod do dvojkového zápisu s doplněním</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Převod do desítkového zápisu</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Převod do šestnáctkového zápisu</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Převod do šestnáctkového zápisu s doplněním</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Převod do osmičkového zápisu</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Převod do osmičkového zápisu s doplněním</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Logický součin (AND)</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Maskování na počet bitů</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Logická negace (NOT)</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Logický součet (OR)</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Počet jedničkových bitů (Hammingova váha)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Aritmetický posun doleva</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Aritmetický posun doprava</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Znaménkové rozšíření hodnoty</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Výlučný logický součet (XOR)</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Hmotnost látky</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molarita</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Molární hmotnost</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Kombinace (kombinační číslo)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutace (variace)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Komplexně sdružené číslo</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Imaginární část</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Argument komplexního čísla</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Reálná část</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Převod do algebraického tvaru komplexního čísla</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Převod do goniometrického tvaru komplexního čísla</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Převod do exponenciálního tvaru komplexního čísla</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Převod do tvaru cis komplexního čísla</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Převod do fázorového tvaru komplexního čísla</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Převod časového razítka Unix na datum</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_časové_razítko; x hodin posunu vůči GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Převod data na časové razítko Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>rrrrmmdd.hhmmss; x hodin posunu vůči GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponenciála</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Přirozený logaritmus</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logaritmus o libovolném základu</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>základ; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Dekadický logaritmus</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Dvojkový logaritmus</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Dekódování binární hodnoty IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; bity_exponentu; bity_mantisy [; posun_exponentu]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Dekódování 64bitové hodnoty dvojité přesnosti</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Zakódování 64bitové hodnoty dvojité přesnosti</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Zbytek po zaokrouhlení na 64bitovou dvojitou přesnost</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Zakódování binární hodnoty IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Zbytek po zaokrouhlení na 32bitovou jednoduchou přesnost</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Dekódování 16bitové hodnoty poloviční přesnosti</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Zakódování 16bitové hodnoty poloviční přesnosti</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Zbytek po zaokrouhlení na 16bitovou poloviční přesnost</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Dekódování 128bitové hodnoty čtyřnásobné přesnosti</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Zakódování 128bitové hodnoty čtyřnásobné přesnosti</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Zbytek po zaokrouhlení na 128bitovou čtyřnásobnou přesnost</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Zaokrouhlení na 64bitovou hodnotu dvojité přesnosti</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Zaokrouhlení na 32bitovou hodnotu jednoduché přesnosti</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Zaokrouhlení na 16bitovou hodnotu poloviční přesnosti</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Zaokrouhlení na 128bitovou hodnotu čtyřnásobné přesnosti</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Dekódování 32bitové hodnoty jednoduché přesnosti</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Zakódování 32bitové hodnoty jednoduché přesnosti</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Eukleidovský zbytek po dělení</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>hodnota; modul</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Největší společný dělitel</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Celočíselný podíl</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>dělenec; dělitel</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Nejmenší společný násobek</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Modulární umocňování</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>základ; exponent; modul</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Převod do šedesátkového zápisu</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Převod do inženýrského zápisu</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Převod na zlomek</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Převod do vědeckého zápisu</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Číselná hodnota veličiny</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Distribuční funkce binomického rozdělení</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>max; pokusy; pravděpodobnost</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Střední hodnota binomického rozdělení</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>pokusy; pravděpodobnost</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Pravděpodobnostní funkce binomického rozdělení</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>úspěchy; pokusy; pravděpodobnost</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Rozptyl binomického rozdělení</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Distribuční funkce hypergeometrického rozdělení</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>max; celkem; úspěchy; pokusy</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Střední hodnota hypergeometrického rozdělení</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>celkem; úspěchy; pokusy</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Pravděpodobnostní funkce hypergeometrického rozdělení</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>počet; celkem; úspěchy; pokusy</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Rozptyl hypergeometrického rozdělení</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Distribuční funkce Poissonova rozdělení</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>události; průměr_událostí</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Střední hodnota Poissonova rozdělení</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>průměr_událostí</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Pravděpodobnostní funkce Poissonova rozdělení</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Rozptyl Poissonova rozdělení</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Náhodné desetinné číslo</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[číslice]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Náhodné celé číslo</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>max [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Chybová funkce</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Doplňková chybová funkce</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Zobecnění faktoriálu [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Absolutní odchylka</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Průměr (aritmetický průměr)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Střední hodnota</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Geometrický průměr</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Medián absolutních odchylek</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Medián (50. percentil)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Směrodatná odchylka základního souboru (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Výběrová směrodatná odchylka (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Rozptyl základního souboru (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Výběrový rozptyl (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Počet sloupců matice</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Korelační matice základního souboru (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Výběrová korelační matice (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Kovarianční matice základního souboru (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Výběrová kovarianční matice (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Vektorový součin</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinant</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Skalární součin</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Zploštění matice</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Inverzní matice</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Norma vektoru nebo matice</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Hodnost matice</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Počet řádků matice</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Tvar seznamu nebo matice</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Stopa matice</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transponovaná matice</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Hyperbolický argument kosinu</translation>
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
        <translation>Arkustangens se dvěma argumenty</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Hyperbolický argument sinu</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Hyperbolický argument tangens</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Hyperbolický kosinus</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Kosinus plus imaginární sinus</translation>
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
        <translation>Hyperbolický sinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Hyperbolický tangens</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Aritmetika</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Chemie</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Komplexní čísla</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatorika</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Pravděpodobnost</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Agregace</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Náhodná čísla</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Převod soustav</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Formátování čísel</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Celočíselná aritmetika</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Speciální funkce</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Exponenciální a logaritmické</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Převod úhlů</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Goniometrie</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bitové operace</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Plovoucí řádová čárka</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Lineární algebra</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifikátor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Obor</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nic nenalezeno</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funkce</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Odstranit všechny výpočty nad</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Odstranit tento výpočet</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Odstranit všechny výpočty pod</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Editor výrazů</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Posouvání výsledků</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Hledání konstant</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Předchozí výraz z historie</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Další výraz z historie</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Posunout výsledky o stránku nahoru</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Posunout výsledky o stránku dolů</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Posunout výsledky o řádek nahoru</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Posunout výsledky o řádek dolů</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Přejít na první výsledek</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Přejít na poslední výsledek</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Hledat akce:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Hledat podle akce, kategorie nebo zkratky</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Klepněte do pole a stiskněte zkratku. Nabídkou řádku ji můžete vypnout nebo obnovit výchozí.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Obnovit všechny výchozí</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Klepněte do pole Vlastní a stiskněte svou zkratku. Nabídkou řádku můžete zkratku vypnout nebo obnovit výchozí. Sekvence může obsahovat až čtyři kombinace kláves.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Vlastní zkratka pro %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Možnosti zkratky pro %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Vypnout zkratku</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Tato zkratka je vypnutá.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Vlastní zkratka: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Používá výchozí zkratku: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Funguje v editoru výrazů.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Funguje v aktivním okně Quarkulatoru.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Záznam zkratky nahradí stávající alternativy.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Systémové zkratky mohou být zachyceny dříve, než se dostanou ke Quarkulatoru.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Stiskněte zkratku...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Použít výchozí</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Neplatná zkratka</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Zvolte kombinaci kláves, kterou chcete přiřadit.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Vyhrazená klávesa</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter a Return vyhodnocují výrazy. Escape zavírá vyskakovací okna a Tab přesouvá fokus. Zvolte jinou zkratku.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Zkratka je již přiřazena</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Tato zkratka je v konfliktu s:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Přiřadit ji znovu a odstranit konfliktní přiřazení? Kratší sekvence je v konfliktu i se sekvencemi, které začínají stejnými klávesami.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Přiřadit znovu</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Vyhodnotit výraz</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Sčítání</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Odčítání</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Násobení</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Dělení</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Desetinný oddělovač</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Vymazat výraz</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Vědecký zápis</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Levá závorka</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Pravá závorka</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Mocnina</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Druhá odmocnina</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>N-tá odmocnina</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Dekadický logaritmus</translation>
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
        <translation>Kontextové procento</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Faktoriál</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pí</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Poslední výsledek</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Druhá mocnina</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Oddělovač argumentů</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponenciála</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Přirozený logaritmus</translation>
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
        <translation>Globální uživatelská proměnná</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Globální uživatelská funkce</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Globální uživatelská jednotka</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachovat</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Změnit na soukromou...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>V&amp;ypnuto</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>V&amp;ypnout</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigace</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Prostý &amp;text</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importovat...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Uživatelské &amp;definice...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Nová &amp;karta</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Nová &amp;soukromá karta</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Nové &amp;okno</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Otevří&amp;t...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Přejmenovat...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>Klo&amp;novat...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Vymazat &amp;historii</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Zavřít kartu</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Znovu otevřít zavřenou k&amp;artu</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Otevřít složku &amp;relací</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Zno&amp;vu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Vymazat vý&amp;raz</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Vyprázdnit relaci</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Kopírovat posled&amp;ní výsledek</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>Vybrat výr&amp;az</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Uzavřít do záv&amp;orek</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>K&amp;onstanty</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Režim &amp;celé obrazovky</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Funkce</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historie</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Základní</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Vědecká (široká)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Vědecká (úzká)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>V&amp;lastní</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>Kniha &amp;vzorců</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Stavový řádek</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>Hlavní &amp;nabídka</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Uživatelské &amp;proměnné</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bitové pole</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Do&amp;leva</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>Dop&amp;rava</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nahor&amp;u</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Dolů</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>&amp;Zavřít podokno</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Uživatelské f&amp;unkce</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Uživatelské &amp;jednotky</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Stupně</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radiány</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;Grady</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Obraty</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>&amp;Plné úhly</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Vždy na&amp;hoře</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Při spuštění otevřít soukromou kartu</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Při každém spuštění Quarkulatoru otevřít novou soukromou kartu a přesunout na ni fokus.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Aktivovat existující okno</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Otevřít nové okno</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Otevřít novou kartu</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Automaticky vložit a&amp;ns</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Začíná-li nový výraz znakem +, -, * nebo /, vloží Quarkulator nejprve „ans“.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Automatické &amp;doplňování</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Potvrdit klávesou Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Potvrdit aktuální návrh doplňování klávesou Enter, aniž by jej bylo nutné nejprve vybrat šipkami.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Vestavěné funkce</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Vestavěné pro&amp;měnné</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Jednotky</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Uživatelské &amp;funkce</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Uživatelské p&amp;roměnné</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Zachovat výraz po vyhodnocení</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Po stisknutí klávesy Enter ponechat zadaný výraz v editoru vybraný.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Formát čísel...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Obnovit všechna nastavení...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Klávesové zkratky...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Upravit vlastní k&amp;lávesnici...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Př&amp;iblížit</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>O&amp;ddálit</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Další karta nebo podokno relace</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Předchozí karta nebo podokno relace</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Fokus na další ovládací prvek</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Fokus na předchozí ovládací prvek</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Zápis &amp;&amp; přesnost...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vždy</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Jen u jednořádkových výrazů</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Zobrazovat živý ná&amp;hled výsledku</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Při ukončení uložit polohu &amp;okna</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Zvýrazňování s&amp;yntaxe</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>&amp;Seskupovat číslice na vstupu</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Seskupovat číslice na vstupu podle zvoleného formátu čísel.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Automatické úpravy &amp;vstupu</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Automaticky upravovat operátory, mezery, závorky a mocniny a omezit vstup na platné znaky.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Blikající kurzor</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Kurzor v editoru výrazů bliká.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape maže editor</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Klávesou Escape vymazat aktivní editor výrazů, jakmile se zavře vyskakovací okno nebo náhled.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Zvýrazňování pod ukazatelem</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Malá mezera</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Střední mezera</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Velká mezera</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Seskupovat jen celou část</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Automaticky kopírovat nové výsledky</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Nepotvrzovat vymazání historie</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Zjednodušovat zobrazené výrazy</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>&amp;Limit velikosti historie...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Písmo...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Motiv...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasický</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Použít vzhled podobný Quarkulatoru 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderní</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Použít motiv Quarkulatoru ve všech částech okna</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hybridní</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Použít klasický vzhled s panely v motivu Quarkulatoru</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>V&amp;lastní</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Podle systému</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Světlý</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Tmavý</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>S&amp;ystémový</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;Motiv Quarkulatoru</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Jazyk...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>Čár&amp;ka</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Výchozí systému</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Tečka</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Tečk&amp;a i čárka</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 číslic</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 číslic</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 číslice</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 číslice</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 číslic</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 číslic</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Vlastní...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Nejbližší, polovina &amp;od nuly (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Nejbližší, polovina k &amp;sudé (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>K &amp;nule (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Nahoru (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>&amp;Dolů (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatický</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>D&amp;vojkový</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Inženýrský</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Odstranit koncové &amp;nuly</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Pevná řádová čárka</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>Šes&amp;tnáctkový</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Osmičkový</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Zlomek</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Vědecký</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Algebraický</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponenciální</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Goniometrický</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fázorový</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>Šede&amp;sátkový</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Exponentový (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Zlomkový (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>Uživatelská &amp;příručka</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Zkontrolovat &amp;aktualizace</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Problémy a &amp;zpětná vazba</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Komunita</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Zdrojový kód</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Po&amp;dpořit</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;O programu Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Diag&amp;nostika aplikace</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Kontextová nápověda</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Nelze přepočítat od výpočtu %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Dosažen limit velikosti historie</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Tento výpočet zaplnil poslední volné místo v historii. Další výpočty budou z historie odstraňovat nejstarší výpočet. Limit můžete zvýšit v nabídce Relace &gt; Limit velikosti historie.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Neplatný počáteční index přepočtu</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Úprava výpočtu. Zrušíte dvojím stisknutím Esc.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Aktuální hodnota: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Vymazat historii</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Vymazat výpočty této relace a nedokončený výraz?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Proměnné, funkce a jednotky relace zůstanou zachovány.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vyprázdnit relaci</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Vymazat výpočty této relace, nedokončený výraz, proměnné, funkce a jednotky?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Globální uživatelské definice zůstanou zachovány.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Nastavení výpočtu</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Otestovat výsledky</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Použít výsledky</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Uživatelské definice uloženy.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Uživatelské definice</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Soubor uživatelských definic nelze zapsat.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstanty</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Uživatelské proměnné</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Uživatelské funkce</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Uživatelské jednotky</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Importovat relaci</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Soubor JSON (*.json);;Libovolný soubor (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Ze souboru %1 nelze číst</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Vybraný soubor není platný JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Vybraný soubor není soubor JSON s relací Quarkulatoru.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Tento soubor používá zastaralý formát relace Quarkulatoru a nelze jej importovat.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Ve vybraném souboru JSON chybí povinné pole $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Vybraný soubor JSON používá nepodporované schéma JSON: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Ve vybraném souboru JSON chybí identifikátor schématu relace Quarkulatoru ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Vybraný soubor JSON používá nepodporovaný formát relace Quarkulatoru: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Ve vybraném souboru JSON chybí povinný název relace.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Vybraný soubor JSON má prázdný název relace.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Vybraný soubor JSON obsahuje neplatná nebo neúplná data relace Quarkulatoru.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Relaci nelze uložit do %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Exportovat relaci jako HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Soubor HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Exportovat relaci jako JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Exportovat relaci jako prostý text</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Textový soubor (*.txt);;Libovolný soubor (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Do souboru %1 nelze zapisovat</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Otevřít složku relací</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Složku relací nelze vytvořit: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Složku relací nelze otevřít: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Zavřít náhled</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Soukromá relace: obsah se při zavření zahodí.
Volbou Relace &gt; Zachovat z ní uděláte běžnou relaci.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [soukromá]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Obnovit všechna nastavení</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Obnovit všechna nastavení na výchozí hodnoty?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Týká se to vzhledu, úprav, formátů výsledků, klávesových zkratek a předvoleb oken. Vaše výpočty, otevřené relace a uživatelské definice zůstanou zachovány.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Soubor nastavení nelze zapsat.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Nastavení nelze uložit do %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Vlastní přesnost</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Číslice za desetinnou čárkou:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Limit velikosti historie</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Maximální počet položek historie této relace (0 = bez omezení):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Desetinná místa:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Název relace:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Otevřít relaci</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Soubor relace %1 nelze otevřít.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Smazat relaci</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Přejmenovat relaci</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Relace s názvem %1 již existuje.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Soubor relace %1 nelze uložit.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Soubor relace %1 nelze smazat.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Klonovat relaci</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Soubor relace %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Změnit relaci na soukromou</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Uložená relace %1 bude smazána. Její obsah zůstane otevřen v soukromé relaci a bude zahozen, jakmile se tato relace zavře nebo se Quarkulator ukončí.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Změnit na soukromou</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Uloženou relaci %1 nelze smazat.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Zachovat relaci</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Relaci nelze uložit. Zůstává soukromá.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Přejmenovat...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonovat...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Zavřít kartu</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nová karta</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nová soukromá karta</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otevřít...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Znovu otevřít zavřenou kartu</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdělit</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Doleva</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doprava</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Zavřít podokno</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Úhlová míra:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Zápis:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Přesnost:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiány</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Grady</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Obraty</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Plné úhly</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Stupně</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatický desetinný</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Desetinný s pevnou řádovou čárkou</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Vědecký desetinný</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Inženýrský desetinný</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Zlomek</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dvojkový</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Osmičkový</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Šestnáctkový</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Šedesátkový</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatický</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Zavřít relaci</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Relace</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ú&amp;pravy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Klávesnice</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Rozdělit</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Nastavení</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>V&amp;zhled</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;Předvolby stylu</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>&amp;Barevný režim systému</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Nabídky</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>P&amp;anely</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Vstup a výsledky</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zvětšení</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>A&amp;utomatické doplňování</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Historie šipkami nahoru/dolů</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Výsledky</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Režim zaokrouhlování</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Komplexní tvar</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Imaginární jednotka</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Zápis jednotek</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>Úhlová &amp;míra</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Při dalším spuštění</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Zápis</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Desetinný</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Přesnost</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Světlé motivy</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Tmavé motivy</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importovat...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportovat...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Vybrat barvu pro %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importovat motiv</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Soubor motivu (*.json);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Přepsat motiv</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Exportovat motiv</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Neplatný soubor motivu.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Motiv „%1“ nelze importovat, protože je v konfliktu s vestavěným motivem.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Nelze najít složku motivů, do které lze zapisovat.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Soubor motivu %1 nelze přepsat</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Soubor motivu nelze zkopírovat do %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Vlastní motiv s názvem „%1“ již existuje. Chcete jej přepsat?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Motiv nelze exportovat jako „%1“, protože je tento název v konfliktu s vestavěným motivem.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Výchozí systému</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Vyberte jazyk:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Písmo editoru a výsledků</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Exportovat</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>&amp;Tipy</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>není platná definice</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Uživatelské definice s chybami: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Exportovat neuložené relace</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Soubor motivu %1 nelze importovat, protože jeho název je prázdný nebo začíná tečkou.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Soubor motivu %1 nelze exportovat, protože jeho název je prázdný nebo začíná tečkou.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Soubor relace %1 nelze přečíst: %2; zůstal beze změny</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Smazat relaci „%1“ a její soubor?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Uložené rozvržení bylo kvůli obnovení zjednodušeno; všechny karty zůstaly zachovány.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Relace se exportuje do %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Relace byla exportována do %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Příručka Quarkulatoru</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Příručka Quarkulatoru</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Příručku nelze otevřít.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Formát čísel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Zvolte formát čísel pro výsledky a pro seskupování číslic na vstupu.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Poznámka: u vstupních čísel se přijímají i zřejmé formáty, které se od zvoleného formátu zobrazení liší.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatický desetinný</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Desetinný s pevnou řádovou čárkou</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Inženýrský desetinný</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Vědecký desetinný</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Zlomek</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dvojkový</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Osmičkový</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Šestnáctkový</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Šedesátkový</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Vložit text</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Vymazat výraz</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Vyhodnotit výraz</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulator nelze spustit</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator se nemůže spojit s běžící instancí ani spustit svůj místní server. Chvíli počkejte a zkuste to znovu.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>zápis selhal</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>zápis byl zrušen</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>nejde o soubor relace Quarkulatoru</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator již běží se složkou dat %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Webovou stránku nelze otevřít: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Zavřít soukromou relaci</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Zavřít soukromou relaci „%1“? Její výpočty nelze obnovit.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Zámek složky dat drží jiný uživatel.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>nejde o soubor patřící jen vám</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>nejde o složku patřící jen vám</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 nelze použít: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator nemůže zajistit, aby složku dat %1 nepoužívala jeho druhá kopie.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Odstraňte nebo napravte to, co brání některému z těchto zámků, a spusťte Quarkulator znovu.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>soubor se během čtení změnil</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Neuložené výpočty</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportovat...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Přesto ukončit</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Tyto soubory nelze uložit:
%1

Zkuste to znovu, exportujte relace do jiné složky, nebo program ukončete bez jejich uložení.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Nastavení nelze uložit:
%1

Všechny relace jsou uloženy. Zkuste to znovu, až bude možné soubor zapsat, nebo program ukončete bez uložení nastavení.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Tyto relace a nastavení nelze uložit:
%1

Zkuste to znovu, exportujte relace do jiné složky, nebo program ukončete bez jejich uložení. Export zahrnuje jen relace: nastavení se uloží jen dalším pokusem.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Zrušit úpravy</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopírovat výsledek</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Upravit výraz</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Změnit nastavení</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Odstranit výpočet</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Výraz</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Výpočet</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Výpočet na jednom řádku</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Upravit výraz</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Změnit nastavení</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Tento výpočet</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Všechny výpočty nad</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Všechny výpočty pod</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nová karta</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nová soukromá karta</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Relace</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otevřít...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importovat...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportovat</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Prostý &amp;text</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonovat...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Přejmenovat...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachovat</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Změnit na soukromou...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Vymazat historii</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdělit</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Doleva</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doprava</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Zavřít podokno</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hlavní nabídka</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Posunout na konec</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Hlavní řádek</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Další řádek č. 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Další řádek č. 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Další řádek č. 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Další řádek č. 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Zápis a přesnost</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Řádek výsledku</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Zápis</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Desetinná místa</translation>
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
        <translation>nelze vytvořit pracovní kopii souboru nastavení</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>nastavení nelze zapsat</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>nastavení nelze zapsat úplně</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>složku nastavení nelze vytvořit</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Neuložené soubory: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Uživatelské definice</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Tyto definice jsou globální a načítají se do každé relace.
V relacích je nelze měnit a mají přednost před stejnojmennými definicemi z editoru relace.
Zadejte jednu definici na řádek.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Příklady:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Ověřit</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Importované proměnné: %1
Importované funkce: %2
Importované jednotky: %3
Čísla řádků s chybami: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Řádek %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Tyto řádky obsahují chyby:
%1

Přesto definice uložit?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nic nenalezeno</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Smazat vše</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Uživatelské funkce</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nic nenalezeno</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Smazat vše</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Uživatelské jednotky</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nic nenalezeno</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Smazat vše</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Uživatelské proměnné</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Bez připojení. Zkontrolujte prosím připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Nejnovější dostupnou verzi se nepodařilo ověřit.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 je aktuální.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostupná aktualizace</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Je k dispozici novější verze (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Stáhnout ji můžete na webu.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
