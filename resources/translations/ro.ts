<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Despre Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Echipa Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Autor principal | Logo | Întreținător</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Dezvoltatori principali</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Autor inițial</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Motor matematic</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Mulțumiri</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Tuturor celor care au raportat o problemă, au testat o versiune sau au tradus programul</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 Echipa Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator este software liber: îl puteți folosi, copia, modifica și distribui în condițiile licenței publicate împreună cu codul său sursă.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Este distribuit în speranța că va fi util, dar fără nicio garanție; nici măcar garanția implicită a vandabilității sau a potrivirii pentru un anumit scop.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Resetează biții la zero</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Inversează biții</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Deplasează biții la stânga</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Deplasează biții la dreapta</translation>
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
        <translation>aria</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>perimetrul</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diametrul</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>raza</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volumul</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>aria suprafeței</translation>
    </message>
    <message>
        <source>height</source>
        <translation>înălțimea</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>apotema</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>diagonala feței</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>diagonala spațială</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>lungimea muchiei</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>lungimea arcului</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>unghiul la centru (grade)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>rezistența</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>tensiunea</translation>
    </message>
    <message>
        <source>current</source>
        <translation>curentul</translation>
    </message>
    <message>
        <source>power</source>
        <translation>puterea</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>reactanța inductivă</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>reactanța capacitivă</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>inductanța</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>capacitatea</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frecvența</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>frecvența de rezonanță</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>constanta dielectrică</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>diametrul interior al conductorului exterior</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>diametrul exterior al conductorului interior</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>viteza luminii</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>puterea de intrare</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>puterea reflectată</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>puterea transmisă</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>pierderea de reflexie</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>coeficientul de reflexie</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>raportul de undă staționară</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>impedanța normalizată</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>frecvența (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerc</translation>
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
        <translation>Cilindru</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector de cerc</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sferă</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Ecuația de gradul al doilea</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Schimbarea bazei logaritmului</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Legea lui Ohm</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Putere</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reactanță</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Rezonanță</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radiofrecvență</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Impedanța caracteristică (cablu coaxial)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Viteza de propagare (cablu coaxial)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Raportul de undă staționară și pierderea de reflexie</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Lungimea de undă în spațiul liber</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antene</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Algebră</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Electronică</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Culegere de formule</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Caută constante</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nu s-a găsit nicio potrivire</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Matematică</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Fizică (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Chimie (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomie</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Necategorisite</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universale</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Electromagnetice</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fizico-chimice</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atomice și nucleare — Generale</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atomice și nucleare — Electroslabe</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atomice și nucleare — Electron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atomice și nucleare — Miuon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atomice și nucleare — Tauon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atomice și nucleare — Proton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atomice și nucleare — Neutron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atomice și nucleare — Deuteron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atomice și nucleare — Triton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atomice și nucleare — Helion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atomice și nucleare — Particula alfa</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atomice și nucleare — Unități atomice</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atomice și nucleare — Relații de conversie a energiei</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atomice și nucleare — Unități pentru raze X</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atomice și nucleare — Corecții de ecranare magnetică</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Mase</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Timpi de viață</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Mase molare</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Electronegativitate</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Energie de ionizare</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Constante nominale (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Cele mai bune estimări actuale (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>impedanța caracteristică a vidului (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>constanta Planck redusă (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>permitivitatea electrică a vidului (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>constanta gravitațională newtoniană (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>permeabilitatea magnetică a vidului (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>constanta Planck (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>viteza luminii în vid (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>accelerația gravitațională standard (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>constanta gravitațională newtoniană împărțită la ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>lungimea Planck</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>constanta Planck în eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>masa Planck</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>echivalentul energetic al masei Planck în GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>temperatura Planck</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>timpul Planck</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>constanta Planck redusă în eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>constanta Planck redusă înmulțită cu c în MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>magnetonul Bohr</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>cuanta de conductanță (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>constanta lui Coulomb (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>sarcina elementară (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>sarcina elementară împărțită la ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>valoarea convențională a constantei Josephson</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>constanta Josephson</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>valoarea convențională a amperului-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>valoarea convențională a coulombului-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>valoarea convențională a faradului-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>valoarea convențională a henry-ului-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>valoarea convențională a ohmului-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>valoarea convențională a voltului-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>valoarea convențională a wattului-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>cuanta de flux magnetic (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>magnetonul nuclear</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>inversul cuantei de conductanță</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>valoarea convențională a constantei von Klitzing</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>constanta von Klitzing</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>unitatea atomică de moment dipolar magnetic</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>unitatea atomică de inducție magnetică</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>magnetonul Bohr în eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>magnetonul Bohr în Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>magnetonul Bohr în metri inverși pe tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>magnetonul Bohr în K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>magnetonul nuclear în eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>magnetonul nuclear în metri inverși pe tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>magnetonul nuclear în K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>magnetonul nuclear în MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>raza Bohr (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>constanta structurii fine (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>energia Hartree (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>energia Hartree în eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>cuanta de circulație</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>cuanta de circulație înmulțită cu 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>constanta Rydberg (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>relația unitate atomică de masă–hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>relația unitate atomică de masă–hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>relația unitate atomică de masă–metru invers</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>relația unitate atomică de masă–joule</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>relația unitate atomică de masă–kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>relația unitate atomică de masă–kilogram</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>unitatea atomică de hiperpolarizabilitate de ordinul 1</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>unitatea atomică de hiperpolarizabilitate de ordinul 2</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>unitatea atomică de sarcină (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>unitatea atomică de densitate de sarcină</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>unitatea atomică de curent</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>unitatea atomică de moment dipolar electric</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>unitatea atomică de câmp electric</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>unitatea atomică de gradient de câmp electric</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>unitatea atomică de polarizabilitate electrică</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>unitatea atomică de potențial electric</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>unitatea atomică de moment cvadrupolar electric</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>unitatea atomică de acțiune</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>unitatea atomică de energie</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>unitatea atomică de forță</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>unitatea atomică de lungime</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>relația hertz–unitate atomică de masă</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>relația hertz–electronvolt</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>relația hertz–hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>relația hertz–metru invers</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>relația hertz–joule</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>relația hertz–kelvin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>relația hertz–kilogram</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>frecvența tranziției hiperfine a Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>inversul constantei structurii fine (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>relația metru invers–unitate atomică de masă</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>relația metru invers–electronvolt</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>relația metru invers–hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>relația metru invers–hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>relația metru invers–joule</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>relația metru invers–kelvin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>relația metru invers–kilogram</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>relația joule–unitate atomică de masă</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>relația joule–electronvolt</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>relația joule–hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>relația joule–hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>relația joule–metru invers</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>relația joule–kelvin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>relația joule–kilogram</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>relația kelvin–unitate atomică de masă</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>relația kelvin–electronvolt</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>relația kelvin–hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>relația kelvin–hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>relația kelvin–metru invers</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>relația kelvin–joule</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>relația kelvin–kilogram</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>relația kilogram–unitate atomică de masă</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>relația kilogram–electronvolt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>relația kilogram–hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>relația kilogram–hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>relația kilogram–metru invers</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>relația kilogram–joule</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>relația kilogram–kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>parametrul rețelei siliciului (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>eficacitatea luminoasă</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>unitatea naturală de energie</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>unitatea naturală de energie în MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>unitatea naturală de acțiune (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>unitatea naturală de acțiune în eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>unitatea naturală de lungime</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>unitatea naturală de masă</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>unitatea naturală de impuls</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>unitatea naturală de impuls în MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>unitatea naturală de timp</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>unitatea naturală de viteză</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>constanta Rydberg înmulțită cu c în Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>constanta Rydberg înmulțită cu hc în eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>constanta Rydberg înmulțită cu hc în J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>constanta de cuplaj Fermi</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>unghiul de amestec slab</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>raportul dintre masa W și masa Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>secțiunea eficace Thomson (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>masa electronului (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>masa electronului în u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>echivalentul energetic al masei electronului (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>echivalentul energetic al masei electronului în MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>lungimea de undă Compton</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>lungimea de undă Compton redusă</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>raza clasică a electronului (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>raportul dintre sarcina și masa electronului</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al electronului și cel al deuteronului</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>raportul dintre masa electronului și masa deuteronului</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>factorul g al electronului (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>raportul giromagnetic al electronului (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>raportul giromagnetic al electronului în MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>raportul dintre masa electronului și masa helionului</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>momentul magnetic al electronului (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>anomalia momentului magnetic al electronului (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>raportul dintre momentul magnetic al electronului și magnetonul Bohr</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>raportul dintre momentul magnetic al electronului și magnetonul nuclear</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>masa molară a electronului (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al electronului și cel al miuonului</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>raportul dintre masa electronului și masa miuonului</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al electronului și cel al neutronului</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>raportul dintre masa electronului și masa neutronului</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al electronului și cel al protonului</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>raportul dintre masa electronului și masa protonului</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>masa atomică relativă a electronului (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>raportul dintre masa electronului și masa tauonului</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>raportul dintre masa electronului și masa particulei alfa</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al electronului și cel al helionului ecranat</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al electronului și cel al protonului ecranat</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>raportul dintre masa electronului și masa tritonului</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>relația electronvolt–unitate atomică de masă</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>relația electronvolt–hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>relația electronvolt–hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>relația electronvolt–metru invers</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>relația electronvolt–joule</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>relația electronvolt–kelvin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>relația electronvolt–kilogram</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>relația hartree–unitate atomică de masă</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>relația hartree–electronvolt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>lungimea de undă Compton a miuonului</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>raportul dintre masa miuonului și masa electronului</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>factorul g al miuonului</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>momentul magnetic al miuonului</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>anomalia momentului magnetic al miuonului</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>raportul dintre momentul magnetic al miuonului și magnetonul Bohr</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>raportul dintre momentul magnetic al miuonului și magnetonul nuclear</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>masa miuonului</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>echivalentul energetic al masei miuonului</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>echivalentul energetic al masei miuonului în MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>masa miuonului în u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>masa molară a miuonului</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>raportul dintre masa miuonului și masa neutronului</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al miuonului și cel al protonului</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>raportul dintre masa miuonului și masa protonului</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>raportul dintre masa miuonului și masa tauonului</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>lungimea de undă Compton redusă a miuonului</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>lungimea de undă Compton redusă a tauonului</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>lungimea de undă Compton a tauonului</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>raportul dintre masa tauonului și masa electronului</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>masa tauonului</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>echivalentul energetic al masei tauonului</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>masa tauonului în u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>masa molară a tauonului</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>raportul dintre masa tauonului și masa miuonului</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>raportul dintre masa tauonului și masa neutronului</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>raportul dintre masa tauonului și masa protonului</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>raportul dintre sarcina și masa protonului</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>lungimea de undă Compton a protonului</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>raportul dintre masa protonului și masa electronului</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>factorul g al protonului (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>raportul giromagnetic al protonului (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>raportul giromagnetic al protonului în MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>momentul magnetic al protonului (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>raportul dintre momentul magnetic al protonului și magnetonul Bohr</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>raportul dintre momentul magnetic al protonului și magnetonul nuclear</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>corecția de ecranare magnetică a protonului</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>masa protonului (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>echivalentul energetic al masei protonului</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>echivalentul energetic al masei protonului în MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>masa protonului în u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>masa molară a protonului (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>raportul dintre masa protonului și masa miuonului</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al protonului și cel al neutronului</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>raportul dintre masa protonului și masa neutronului</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>masa atomică relativă a protonului (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>raza medie pătratică de sarcină a protonului</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>raportul dintre masa protonului și masa tauonului</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>lungimea de undă Compton redusă a protonului</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>raportul giromagnetic al protonului ecranat</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>raportul giromagnetic al protonului ecranat în MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>momentul magnetic al protonului ecranat</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>raportul dintre momentul magnetic al protonului ecranat și magnetonul Bohr</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>raportul dintre momentul magnetic al protonului ecranat și magnetonul nuclear</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>lungimea de undă Compton a neutronului</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al neutronului și cel al electronului</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>raportul dintre masa neutronului și masa electronului</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>factorul g al neutronului (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>raportul giromagnetic al neutronului (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>raportul giromagnetic al neutronului în MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>momentul magnetic al neutronului (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>raportul dintre momentul magnetic al neutronului și magnetonul Bohr</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>raportul dintre momentul magnetic al neutronului și magnetonul nuclear</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>masa neutronului (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>echivalentul energetic al masei neutronului</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>echivalentul energetic al masei neutronului în MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>masa neutronului în u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>masa molară a neutronului (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>raportul dintre masa neutronului și masa miuonului</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al neutronului și cel al protonului</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>diferența de masă neutron-proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>echivalentul energetic al diferenței de masă neutron-proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>echivalentul energetic al diferenței de masă neutron-proton în MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>diferența de masă neutron-proton în u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>raportul dintre masa neutronului și masa protonului</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>masa atomică relativă a neutronului (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>raportul dintre masa neutronului și masa tauonului</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al neutronului și cel al protonului ecranat</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>lungimea de undă Compton redusă a neutronului</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al deuteronului și cel al electronului</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>raportul dintre masa deuteronului și masa electronului</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>factorul g al deuteronului</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>momentul magnetic al deuteronului</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>raportul dintre momentul magnetic al deuteronului și magnetonul Bohr</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>raportul dintre momentul magnetic al deuteronului și magnetonul nuclear</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>masa deuteronului</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>echivalentul energetic al masei deuteronului</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>echivalentul energetic al masei deuteronului în MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>masa deuteronului în u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>masa molară a deuteronului</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al deuteronului și cel al neutronului</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al deuteronului și cel al protonului</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>raportul dintre masa deuteronului și masa protonului</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>masa atomică relativă a deuteronului (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>raza medie pătratică de sarcină a deuteronului</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>raportul dintre masa tritonului și masa electronului</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>factorul g al tritonului (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>momentul magnetic al tritonului (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>raportul dintre momentul magnetic al tritonului și magnetonul Bohr</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>raportul dintre momentul magnetic al tritonului și magnetonul nuclear</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>masa tritonului (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>echivalentul energetic al masei tritonului</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>echivalentul energetic al masei tritonului în MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>masa tritonului în u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>masa molară a tritonului (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>raportul dintre masa tritonului și masa protonului</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>masa atomică relativă a tritonului (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al tritonului și cel al protonului</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>raportul dintre masa helionului și masa electronului</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>factorul g al helionului (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>momentul magnetic al helionului (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>raportul dintre momentul magnetic al helionului și magnetonul Bohr</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>raportul dintre momentul magnetic al helionului și magnetonul nuclear</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>masa helionului (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>echivalentul energetic al masei helionului</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>echivalentul energetic al masei helionului în MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>masa helionului în u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>masa molară a helionului (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>raportul dintre masa helionului și masa protonului</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>masa atomică relativă a helionului (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>deplasarea de ecranare a helionului</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>raportul giromagnetic al helionului ecranat</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>raportul giromagnetic al helionului ecranat în MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>momentul magnetic al helionului ecranat</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>raportul dintre momentul magnetic al helionului ecranat și magnetonul Bohr</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>raportul dintre momentul magnetic al helionului ecranat și magnetonul nuclear</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al helionului ecranat și cel al protonului</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>raportul dintre momentul magnetic al helionului ecranat și cel al protonului ecranat</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>masa particulei alfa</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>masa particulei alfa în u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>echivalentul energetic al masei particulei alfa</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>echivalentul energetic al masei particulei alfa în MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>raportul dintre masa particulei alfa și masa electronului</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>raportul dintre masa particulei alfa și masa protonului</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>raza medie pătratică de sarcină a particulei alfa</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>masa molară a particulei alfa</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>masa atomică relativă a particulei alfa (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>constanta masei atomice (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>constanta lui Avogadro</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>constanta lui Boltzmann (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>constanta lui Boltzmann în eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>constanta lui Boltzmann în Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>constanta lui Boltzmann în metri inverși pe kelvin</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>electronvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>constanta lui Faraday (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>prima constantă a radiației (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>prima constantă a radiației pentru radianța spectrală</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>constanta molară a gazelor (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>constanta lui Loschmidt (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>constanta lui Loschmidt (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>constanta Planck molară</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>a doua constantă a radiației (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>constanta Stefan-Boltzmann (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>distanța interplanară în Si ideal (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>echivalentul energetic al constantei masei atomice</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>echivalentul energetic al constantei masei atomice în MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>relația unitate atomică de masă–electronvolt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>constanta masei molare (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>masa molară a carbonului-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>volumul molar al gazului ideal (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>volumul molar al gazului ideal (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>volumul molar al siliciului</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>constanta Sackur-Tetrode (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>constanta Sackur-Tetrode (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>constanta de frecvență din legea deplasării a lui Wien</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>constanta de lungime de undă din legea deplasării a lui Wien</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>atmosfera standard (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>presiunea stării standard (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angstrom stea (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>unitatea x a cuprului</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>unitatea x a molibdenului</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>unitatea atomică de magnetizabilitate</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>unitatea atomică de masă (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>unitatea atomică de impuls</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>unitatea atomică de permitivitate</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>unitatea atomică de timp</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>unitatea atomică de viteză</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>relația hartree–hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>relația hartree–metru invers</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>relația hartree–joule</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>relația hartree–kelvin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>relația hartree–kilogram</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>diferența de ecranare dintre d și p în HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>diferența de ecranare dintre t și p în HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>numărul lui Euler (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>secțiunea de aur (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>constanta Euler-Mascheroni (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>raza solară nominală</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>iradianța solară totală nominală</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>luminozitatea solară nominală</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>temperatura efectivă solară nominală</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>parametrul de masă solar nominal</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>raza ecuatorială terestră nominală</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>raza polară terestră nominală</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>parametrul de masă terestru nominal</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>raza ecuatorială joviană nominală</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>raza polară joviană nominală</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>parametrul de masă jovian nominal</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>valoarea medie a lui unu minus rata TCG față de TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>parametrul de masă solar (compatibil TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>parametrul de masă solar (compatibil TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>raza ecuatorială a Pământului (compatibilă TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>factorul de formă dinamic al Pământului</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>rata de variație în timp a factorului de formă dinamic al Pământului</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>constanta gravitațională geocentrică (compatibilă TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>constanta gravitațională geocentrică (compatibilă TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>constanta gravitațională geocentrică (compatibilă TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>potențialul geoidului</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>viteza unghiulară medie nominală a Pământului (compatibilă TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>raportul dintre masa Lunii și masa Pământului</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>raportul dintre masa Soarelui și masa lui Mercur</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>raportul dintre masa Soarelui și masa lui Venus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>raportul dintre masa Soarelui și masa lui Marte</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>raportul dintre masa Soarelui și masa lui Jupiter</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>raportul dintre masa Soarelui și masa lui Saturn</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>raportul dintre masa Soarelui și masa lui Uranus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>raportul dintre masa Soarelui și masa lui Neptun</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>raportul dintre masa Soarelui și masa lui (134340) Pluto</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>raportul dintre masa Soarelui și masa lui (136199) Eris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>raportul dintre masa lui (1) Ceres și masa Soarelui</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>raportul dintre masa lui (2) Pallas și masa Soarelui</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>raportul dintre masa lui (4) Vesta și masa Soarelui</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>oblicitatea medie a eclipticii la J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Domeniu</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Subdomeniu</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nu s-a găsit nicio potrivire</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Constante</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>De bază</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Științifică (lată)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Științifică (îngustă)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Tastatură personalizată</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Copiază presetarea</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rânduri:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Coloane:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Presetare:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rând</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coloană</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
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
        <translation>Faceți clic pe Copiază presetarea pentru a înlocui tabelul cu aranjamentul selectat.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Faceți dublu clic pe o celulă Etichetă sau Text pentru a o edita. Eticheta este afișată pe buton. Textul este inserat în expresie.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Diagnosticarea aplicației</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiază în clipboard</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>secundă</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metru</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogram</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>amper</translation>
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
        <translation>candelă</translation>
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
        <translation>grad Celsius</translation>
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
        <translation>metru cub</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>milimetru cub</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>centimetru cub</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>decimetru cub</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kilometru cub</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>milimetru pătrat</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kilometru pătrat</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>metru pătrat</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>oră</translation>
    </message>
    <message>
        <source>day</source>
        <translation>zi</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>unitate astronomică</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>grad</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>minut de arc</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>secundă de arc</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>milisecundă de arc</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>microsecundă de arc</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hectar</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litru</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>tonă</translation>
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
        <translation>acru</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>angstrom</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmosferă</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>unitate atomică de masă</translation>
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
        <translation>unitate termică britanică</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>octet</translation>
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
        <translation>cană</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>cană (imperială)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>cană (japoneză)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>cană (SUA)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>grad Fahrenheit</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>stânjen</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>uncie lichidă (imperială)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>uncie lichidă (SUA)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>dram lichid (imperial)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>dram lichid (SUA)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>picior</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>picior pătrat</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>picior cub</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>galon (imperial)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>galon (SUA)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (imperial)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (SUA)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>grad centezimal</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>gran</translation>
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
        <translation>unitate de energie Hartree</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>cal-putere</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>inch pătrat</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>inch cub</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>carat (puritate)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>nod</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>minut-lumină</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>secundă-lumină</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>an-lumină</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>tonă lungă</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milă</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>milă pătrată</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>milă cubă</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>milă pe oră</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilometru pe oră</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>milă marină</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>uncie</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsec</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pintă (imperială)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pintă (SUA)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>livră</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>livre pe inch pătrat</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>quart (imperial)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>quart (SUA)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>baril de petrol</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>baril de bere (SUA)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rod</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>yard pătrat</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>yard cub</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>tonă scurtă</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>lingură</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>lingură (australiană)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>lingură (imperială)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>lingură (SUA)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>lingură de desert</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>linguriță</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>linguriță (imperială)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>linguriță (SUA)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>tură</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>rotație</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>rotații pe minut</translation>
    </message>
    <message>
        <source>week</source>
        <translation>săptămână</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowatt-oră</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>milimetru coloană de mercur</translation>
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
        <translation>secol iulian</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>an iulian</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>an sideral</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>an tropic</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Rezultatul curent:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Rezultatul selecției: indisponibil</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Rezultatul selecției:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Rezultatul selecției: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Unitate de utilizator</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Funcție de utilizator</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresia</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 este un nume rezervat, alegeți altul</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 este o definiție globală de utilizator și nu poate fi suprascrisă în această sesiune.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 este numele unei variabile, alegeți altul sau ștergeți variabila</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>argumentul %1 este folosit de mai multe ori</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 este numele unei unități predefinite, alegeți altul</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>unitatea nu poate fi zero</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 este numele unei funcții de utilizator, alegeți altul sau ștergeți funcția</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>eroare de sintaxă</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>nu se pot efectua operații cu NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Calcul întrerupt - s-a întâlnit instabilitate numerică</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>depășire inferioară - rezultatul foarte mic este în afara domeniului numeric al Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>depășire - rezultatul foarte mare este în afara domeniului numeric al Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>împărțire la zero</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>depășire - rezultatul logic depășește maximul de 256 de biți</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>depășire - rezultatul întreg depășește limita maximă pentru numere întregi</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>durează prea mult - calculul a fost respins</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>nepotrivire de dimensiuni - mărimile cu dimensiuni diferite nu pot fi comparate, adunate etc.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>dimensiune nevalidă - operația poate necesita argumente adimensionale</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>operația nu este definită pentru aceste argumente</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>nu acceptă NaN ca argument</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>nedefinită pe domeniul argumentului</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>rezultat în afara domeniului</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>eroare internă, vă rugăm să raportați defectul</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>calcul prea costisitor</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>număr greșit de argumente</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>dimensiune nevalidă - funcția poate necesita argumente adimensionale</translation>
    </message>
    <message>
        <source>error</source>
        <translation>eroare</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>expresie nevalidă</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>unitate necunoscută</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>funcție sau variabilă necunoscută</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>recursivitatea nu este acceptată</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>definiția salvată este deteriorată; definiți din nou funcția</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>ținta conversiei trebuie să fie o unitate</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Conversie eșuată - nepotrivire de dimensiuni</translation>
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
        <translation>document text simplu</translation>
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
        <translation>Maxim</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minim</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produs</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Însumare</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Număr de elemente</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Literal de listă</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Grade de arc</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Grade centezimale de arc</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiani</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Ture</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Valoare absolută</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Rădăcină cubică</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Rotunjire în sus (parte întreagă superioară)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Rotunjire în jos (parte întreagă inferioară)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Partea fracționară</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Partea întreagă</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Rotunjire a jumătății departe de zero</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; precizie]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Rotunjire a jumătății la par</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Funcția semn (signum)</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>Rădăcina de ordinul n</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Rădăcina pătrată</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Rotunjire spre zero (trunchiere)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Conversie în reprezentare binară</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Conversie în reprezentare binară completată</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Conversie în reprezentare zecimală</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Conversie în reprezentare hexazecimală</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Conversie în reprezentare hexazecimală completată</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Conversie în reprezentare octală</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Conversie în reprezentare octală completată</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>ȘI logic</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Mascare la o dimensiune în biți</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>NU logic</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>SAU logic</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Numărul de biți setați (ponderea Hamming)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Deplasare aritmetică la stânga</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Deplasare aritmetică la dreapta</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Extinderea semnului unei valori</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>XOR logic</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Masa substanței</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molaritate</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Masă molară</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Combinări (coeficient binomial)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Aranjamente (permutări)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Conjugatul complex</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Partea imaginară</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Argumentul numărului complex (faza)</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Partea reală</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Conversie în forma algebrică a numărului complex</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Conversie în forma trigonometrică a numărului complex</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Conversie în forma exponențială a numărului complex</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Conversie în forma cis a numărului complex</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Conversie în forma fazorială a numărului complex</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Conversie a marcajului de timp Unix în dată</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>marcaj_unix; decalaj de x ore față de GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Conversie a datei în marcaj de timp Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; decalaj de x ore față de GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Funcția exponențială</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Logaritm natural</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logaritm într-o bază oarecare</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>baza; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Logaritm zecimal</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Logaritm binar</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Decodificare a unei valori binare IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; biți_exponent; biți_semnificand [; deplasare_exponent]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Decodificare a unei valori pe 64 de biți în dublă precizie</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Codificare a unei valori pe 64 de biți în dublă precizie</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Rest al rotunjirii la dublă precizie pe 64 de biți</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Codificare a unei valori binare IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Rest al rotunjirii la simplă precizie pe 32 de biți</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Decodificare a unei valori pe 16 biți în semiprecizie</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Codificare a unei valori pe 16 biți în semiprecizie</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Rest al rotunjirii la semiprecizie pe 16 biți</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Decodificare a unei valori pe 128 de biți în precizie cvadruplă</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Codificare a unei valori pe 128 de biți în precizie cvadruplă</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Rest al rotunjirii la precizie cvadruplă pe 128 de biți</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Rotunjire la o valoare pe 64 de biți în dublă precizie</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Rotunjire la o valoare pe 32 de biți în simplă precizie</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Rotunjire la o valoare pe 16 biți în semiprecizie</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Rotunjire la o valoare pe 128 de biți în precizie cvadruplă</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Decodificare a unei valori pe 32 de biți în simplă precizie</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Codificare a unei valori pe 32 de biți în simplă precizie</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Modulo euclidian</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>valoare; modul</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Cel mai mare divizor comun</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Cât întreg</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>deîmpărțit; împărțitor</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Cel mai mic multiplu comun</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Exponențiere modulară</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>baza; exponent; modul</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Conversie în notație sexagesimală</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Conversie în notație inginerească</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Conversie în reprezentare rațională</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Conversie în notație științifică</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Valoarea numerică a mărimii</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Funcția de repartiție a distribuției binomiale</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>max; încercări; probabilitate</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Media distribuției binomiale</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>încercări; probabilitate</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Funcția de probabilitate a distribuției binomiale</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>succese; încercări; probabilitate</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Dispersia distribuției binomiale</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Funcția de repartiție a distribuției hipergeometrice</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>max; total; succese; încercări</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Media distribuției hipergeometrice</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>total; succese; încercări</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Funcția de probabilitate a distribuției hipergeometrice</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>număr; total; succese; încercări</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Dispersia distribuției hipergeometrice</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Funcția de repartiție a distribuției Poisson</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>evenimente; medie_evenimente</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Media distribuției Poisson</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>medie_evenimente</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Funcția de probabilitate a distribuției Poisson</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Dispersia distribuției Poisson</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Număr zecimal aleator</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[cifre]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Număr întreg aleator</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>max [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Funcția eroare</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Funcția eroare complementară</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Extinderea factorialului [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Abaterea absolută</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Media (media aritmetică)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Media geometrică</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Abaterea absolută mediană</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Mediana (percentila 50)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Abaterea standard a populației (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Abaterea standard de selecție (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Dispersia populației (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Dispersia de selecție (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Numărul de coloane ale matricei</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Matricea de corelație a populației (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Matricea de corelație de selecție (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Matricea de covarianță a populației (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Matricea de covarianță de selecție (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Produs vectorial</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinant</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Produs scalar</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Aplatizarea matricei</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Matricea inversă</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Norma vectorului sau a matricei</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Rangul matricei</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Numărul de rânduri ale matricei</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Forma listei sau a matricei</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Urma matricei</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transpusa matricei</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arccosinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Argument cosinus hiperbolic</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arcsinus</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arctangentă</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arctangentă cu două argumente</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Argument sinus hiperbolic</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Argument tangentă hiperbolică</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Cosinus hiperbolic</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Cosinus plus sinus imaginar</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangentă</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Cosecantă</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Secantă</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Sinus hiperbolic</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangentă</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Tangentă hiperbolică</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Aritmetică</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Chimie</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Numere complexe</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Combinatorică</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilități</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistică</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Agregare</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatoare</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Conversie între baze</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Formatarea numerelor</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Aritmetica numerelor întregi</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Funcții speciale</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Exponențiale și logaritmice</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Conversia unghiurilor</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometrie</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Operații pe biți</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Virgulă mobilă</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dată și oră</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Algebră liniară</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identificator</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domeniu</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nu s-a găsit nicio potrivire</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funcții</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Elimină toate calculele de deasupra</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Elimină acest calcul</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Elimină toate calculele de dedesubt</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istoric</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Editorul de expresii</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Derularea rezultatelor</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Caută constante</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Expresia anterioară din istoric</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Expresia următoare din istoric</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Mărește</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Micșorează</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Derulează rezultatele o pagină în sus</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Derulează rezultatele o pagină în jos</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Derulează rezultatele un rând în sus</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Derulează rezultatele un rând în jos</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Derulează la primul rezultat</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Derulează la ultimul rezultat</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Comenzi rapide de la tastatură</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Caută acțiuni:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Caută după acțiune, categorie sau comandă rapidă</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acțiune</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicită</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizată</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Faceți clic într-o casetă și apăsați o comandă rapidă. Folosiți meniul rândului pentru a o dezactiva sau a restabili valoarea implicită.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Restabilește toate valorile implicite</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Faceți clic într-o casetă Personalizată și apăsați comanda rapidă dorită. Folosiți meniul rândului pentru a dezactiva o comandă rapidă sau a restabili valoarea implicită. Secvențele pot conține până la patru combinații de taste.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Comandă rapidă personalizată pentru %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Opțiuni de comandă rapidă pentru %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Dezactivează comanda rapidă</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restabilește valoarea implicită</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Această comandă rapidă este dezactivată.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Comandă rapidă personalizată: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Folosește comanda rapidă implicită: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Funcționează în editorul de expresii.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Funcționează în fereastra Quarkulator activă.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Înregistrarea unei comenzi rapide înlocuiește alternativele existente.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Comenzile rapide ale sistemului pot fi interceptate înainte de a ajunge la Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Apăsați comanda rapidă...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Dezactivată</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Folosește valoarea implicită</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Comandă rapidă nevalidă</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Alegeți o combinație de taste de atribuit.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Tastă rezervată</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter și Return evaluează expresiile. Escape închide ferestrele pop-up, iar Tab mută focalizarea. Alegeți altă comandă rapidă.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Comanda rapidă este deja atribuită</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Această comandă rapidă intră în conflict cu:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>O reatribuiți și eliminați asocierile aflate în conflict? O secvență mai scurtă intră în conflict și cu secvențele care încep cu aceleași taste.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Reatribuie</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Evaluează expresia</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Adunare</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Scădere</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Înmulțire</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Împărțire</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separator zecimal</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Golește expresia</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Notație științifică</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Paranteză stângă</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Paranteză dreaptă</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ridicare la putere</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Rădăcină pătrată</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>Rădăcină de ordinul n</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logaritm zecimal</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Șterge înapoi</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Procent contextual</translation>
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
        <translation>Ultimul rezultat</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Ridicare la pătrat</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Separator de argumente</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Funcția exponențială</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritm natural</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arcsinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arccosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangentă</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arctangentă</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Variabilă globală de utilizator</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Funcție globală de utilizator</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Unitate globală de utilizator</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Păstrează</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Fă privată...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Dezactivată</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Dezactivează</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Dezactivează</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigare</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>&amp;Text simplu</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;mportă...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>&amp;Definiții de utilizator...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Filă &amp;nouă</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Filă &amp;privată nouă</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>&amp;Fereastră nouă</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Deschide...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Redenumește...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Clonează...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Golește &amp;istoricul</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Închide fil&amp;a</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Redeschide fila înc&amp;hisă</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Deschide d&amp;osarul sesiunilor</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anulează</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refă</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taie</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Golește e&amp;xpresia</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Re&amp;setează</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Copiază &amp;ultimul rezultat</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiază</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lipește</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Selectează expresia</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>&amp;Încadrează în paranteze</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>C&amp;onstante</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Mod ecran comp&amp;let</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Funcții</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Istoric</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>De &amp;bază</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Științifică (lată)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Științifică (îngustă)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalizată</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Culegere de formule</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Bară de stare</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>M&amp;eniul principal</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>&amp;Variabile de utilizator</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Câmp de biți</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>La &amp;stânga</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>La &amp;dreapta</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>În s&amp;us</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>În &amp;jos</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Închide &amp;zona</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Funcții de utilizato&amp;r</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>&amp;Unități de utilizator</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Grade</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radiani</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>Grade &amp;centezimale</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Ture</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>R&amp;otații</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Mereu &amp;deasupra</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Deschide o filă privată la pornire</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Deschide și focalizează o filă privată nouă de fiecare dată când pornește Quarkulator.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Activează fereastra existentă</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Deschide o fereastră nouă</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Deschide o filă nouă</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Inserează automat a&amp;ns</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Dacă o expresie nouă începe cu +, -, * sau /, Quarkulator inserează mai întâi „ans”.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>&amp;Completare automată</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Acceptă cu Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Acceptă sugestia curentă de completare automată cu Enter, fără a o selecta mai întâi cu tastele săgeți.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Funcții predefinite</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>&amp;Variabile predefinite</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unități</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Funcți&amp;i de utilizator</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Va&amp;riabile de utilizator</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Păstrează expresia după evaluare</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>După apăsarea tastei Enter, expresia introdusă rămâne selectată în editor.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Formatul numerelor...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Resetează toate setările...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Comenzi rapide de la tastatură...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Editează &amp;tastatura personalizată...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Mărește</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Mic&amp;șorează</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Fila sau zona următoare a sesiunii</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Fila sau zona anterioară a sesiunii</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Focalizează controlul următor</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Focalizează controlul anterior</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Notație &amp;&amp; precizie...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Niciodată</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Întotdeauna</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Doar pentru expresii pe un singur rând</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Afișează &amp;previzualizarea rezultatului</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Salvează poziția &amp;ferestrei la ieșire</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Evi&amp;dențierea sintaxei</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Grupează cifrele la &amp;intrare</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Grupează cifrele introduse folosind formatul de număr selectat.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>&amp;Ajustări automate ale intrării</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Ajustează automat operatorii, spațierea, parantezele și puterile și restrânge intrarea la caractere valide.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Cursor clipitor</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Cursorul clipește în editorul de expresii.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape golește editorul</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Golește cu Escape editorul de expresii focalizat, după închiderea oricărei ferestre pop-up sau previzualizări.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Evidențiere la trecerea cursorului</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Dezactivată</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Spațiu mic</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Spațiu mediu</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Spațiu mare</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Grupează doar partea întreagă</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Copiază automat rezultatele noi</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Omite confirmarea golirii istoricului</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Simplifică expresiile afișate</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>&amp;Limita mărimii istoricului...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Font...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>T&amp;emă...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clasic</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Folosește un aspect asemănător cu Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Modern</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Folosește tema Quarkulator în toate părțile ferestrei</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hibrid</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Folosește aspectul clasic cu panouri în tema Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Personalizat</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Urmează sistemul</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Luminos</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Întunecat</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistem</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;Tema Quarkulator</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Limbă...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Virgulă</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Implicit al sistemului</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Punct</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Punct ș&amp;i virgulă</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 cifre</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 cifre</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 cifre</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 cifre</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 de cifre</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 cifre</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personalizată...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Cel mai apropiat, jumătatea &amp;departe de zero (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Cel mai apropiat, jumătatea la &amp;par (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Spre &amp;zero (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Rotunjire în sus (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Rotunjire în jos (fl&amp;oor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automat</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binar</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Inginerească</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Elimină &amp;zerourile de la final</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>Virgulă fi&amp;xă</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Hexazecimal</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Octal</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Rațional</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>Ș&amp;tiințifică</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Algebrică</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponențială</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometrică</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fazorială</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>&amp;Sexagesimal</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Exponent (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Fracție (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Manualul utilizatorului</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Caută &amp;actualizări</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Probleme și &amp;feedback</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunitate</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Cod sursă</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donează</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>Despre &amp;Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Diag&amp;nosticarea aplicației</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Ajutor contextual</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Nu s-a putut recalcula de la calculul %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>S-a atins limita mărimii istoricului</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Acest calcul ocupă ultimul loc disponibil în istoric. Calculele viitoare vor elimina cel mai vechi calcul din istoric. Puteți mări limita din Sesiune &gt; Limita mărimii istoricului.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Index de început al recalculării nevalid</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Se editează calculul. Apăsați Esc de două ori pentru a anula.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Valoarea curentă: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Golește istoricul</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Goliți calculele și expresia neterminată ale acestei sesiuni?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Variabilele, funcțiile și unitățile sesiunii se păstrează.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Resetați calculele, expresia neterminată, variabilele, funcțiile și unitățile acestei sesiuni?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Definițiile globale de utilizator se păstrează.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Setări de calcul</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testează rezultatele</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Aplică rezultatele</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Definițiile de utilizator au fost salvate.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Definiții de utilizator</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Fișierul definițiilor de utilizator nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funcții</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Variabile de utilizator</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Funcții de utilizator</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Unități de utilizator</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istoric</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Importă sesiunea</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Fișier JSON (*.json);;Orice fișier (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Nu se poate citi din fișierul %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Fișierul selectat nu este JSON valid: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Fișierul selectat nu este un fișier JSON de sesiune Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Acest fișier folosește un format de sesiune Quarkulator învechit și nu poate fi importat.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Fișierului JSON selectat îi lipsește câmpul obligatoriu $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Fișierul JSON selectat folosește o schemă JSON neacceptată: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Fișierului JSON selectat îi lipsește identificatorul schemei de sesiune Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Fișierul JSON selectat folosește un format de sesiune Quarkulator neacceptat: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Fișierului JSON selectat îi lipsește numele obligatoriu al sesiunii.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Fișierul JSON selectat are un nume de sesiune gol.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Fișierul JSON selectat conține date de sesiune Quarkulator nevalide sau incomplete.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Nu s-a putut salva sesiunea în %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Exportă sesiunea ca HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Fișier HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Exportă sesiunea ca JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Exportă sesiunea ca text simplu</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Fișier text (*.txt);;Orice fișier (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Nu se poate scrie în fișierul %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Deschide dosarul sesiunilor</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Nu s-a putut crea dosarul sesiunilor: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Nu s-a putut deschide dosarul sesiunilor: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Închide previzualizarea</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Sesiune privată: conținutul este eliminat la închidere.
Alegeți Sesiune &gt; Păstrează pentru a o transforma într-o sesiune obișnuită.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Privată]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Resetează toate setările</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Resetați toate setările la valorile implicite?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Aceasta include aspectul, editarea, formatele rezultatelor, comenzile rapide de la tastatură și preferințele ferestrei. Calculele, sesiunile deschise și definițiile de utilizator vor fi păstrate.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Fișierul de setări nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Nu s-au putut salva setările în %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Precizie personalizată</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Cifre fracționare:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Limita mărimii istoricului</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Numărul maxim de intrări în istoric pentru această sesiune (0 = nelimitat):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizată</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Zecimale:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Numele sesiunii:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Deschide sesiunea</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Nu s-a putut deschide fișierul sesiunii %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Șterge sesiunea</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Redenumește sesiunea</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Există deja o sesiune numită %1.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Nu s-a putut salva fișierul sesiunii %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Nu s-a putut șterge fișierul sesiunii %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Clonează sesiunea</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Nu s-a putut scrie fișierul sesiunii %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Fă sesiunea privată</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Sesiunea salvată %1 va fi ștearsă. Conținutul ei va rămâne deschis într-o sesiune privată și va fi eliminat când acea sesiune este închisă sau când Quarkulator se închide.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Fă privată</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Nu s-a putut șterge sesiunea salvată %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Păstrează sesiunea</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Nu s-a putut salva sesiunea. Rămâne privată.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Redenumește...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Clonează...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Închide fila</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Filă nouă</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Filă privată nouă</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Deschide...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Redeschide fila închisă</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Scindează zona</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>La stânga</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>La dreapta</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>În sus</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>În jos</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Închide zona</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Unitatea unghiurilor:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Notație:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Precizie:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiani</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Grade centezimale</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Ture</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Rotații</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Zecimal automat</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Zecimal cu virgulă fixă</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Zecimal științific</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Zecimal ingineresc</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rațional</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binar</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexazecimal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexagesimal</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Închide sesiunea</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Sesiune</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editare</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vizualizare</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Tastatură</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Scindează zona</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Se&amp;tări</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Aspect</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;Presetări de stil</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Modul de &amp;culoare al sistemului</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Meniuri</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>Pa&amp;nouri</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Intrare și rezultate</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>Opțiuni de &amp;editare</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>Completare a&amp;utomată</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Istoric cu săgețile sus/jos</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Rezultate</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Modul de rotunjire</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>Forma &amp;complexă</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>Unitatea &amp;imaginară</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Notația unităților</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Unitatea unghiurilor</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fereastră</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>La pornirile următoare</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notație</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Zecimal</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Precizie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Culori</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Teme luminoase</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Teme întunecate</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importă...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportă...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Selectează culoarea pentru %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importă tema</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Fișier de temă (*.json);;Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Suprascrie tema</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Exportă tema</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Fișier de temă nevalid.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Nu se poate importa tema &quot;%1&quot; deoarece intră în conflict cu o temă predefinită.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Nu se poate găsi un dosar de teme în care să se poată scrie.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Nu se poate suprascrie fișierul de temă %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Nu se poate copia fișierul de temă în %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Există deja o temă personalizată numită &quot;%1&quot;. Doriți să o suprascrieți?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Nu se poate exporta tema ca &quot;%1&quot; deoarece intră în conflict cu o temă predefinită.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Implicit al sistemului</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Selectați limba:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Fontul editorului și al rezultatelor</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Exportă</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>&amp;Sfaturi</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>nu este o definiție validă</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Definiții de utilizator cu erori: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Exportă sesiunile nesalvate</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Nu se poate importa fișierul de temă %1 deoarece numele său este gol sau începe cu un punct.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Nu se poate exporta fișierul de temă %1 deoarece numele său este gol sau începe cu un punct.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Nu s-a putut citi fișierul sesiunii %1: %2; a fost lăsat neschimbat</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Ștergeți sesiunea &quot;%1&quot; și fișierul acesteia?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Aspectul salvat a fost simplificat pentru a putea fi restaurat; toate filele au fost păstrate.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Se exportă sesiunea în %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Sesiunea a fost exportată în %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Manualul Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Manualul Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Manualul nu poate fi deschis.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Formatul numerelor</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Selectați formatul numerelor pentru rezultate și gruparea cifrelor la intrare.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Notă: pentru numerele introduse sunt acceptate formatele evidente chiar dacă diferă de formatul de afișare selectat.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Zecimal automat</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Zecimal cu virgulă fixă</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Zecimal ingineresc</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Zecimal științific</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rațional</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binar</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexazecimal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexagesimal</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Inserează text</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Șterge înapoi</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Golește expresia</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Evaluează expresia</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulator nu poate porni</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator nu poate contacta instanța care rulează și nici nu își poate porni serverul local. Așteptați puțin și încercați din nou.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>scrierea a eșuat</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>scrierea a fost anulată</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>nu este un fișier de sesiune Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator rulează deja cu dosarul de date %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Nu s-a putut deschide pagina web: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Închide sesiunea privată</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Închideți sesiunea privată &quot;%1&quot;? Calculele acesteia nu vor mai putea fi recuperate.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Un alt utilizator deține blocarea dosarului de date.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>nu este un fișier doar al dumneavoastră</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>nu este un dosar doar al dumneavoastră</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 nu poate fi folosit: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator nu poate garanta că o a doua copie a sa nu folosește dosarul de date %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Eliminați sau reparați ceea ce împiedică una dintre aceste blocări, apoi porniți din nou Quarkulator.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>fișierul s-a schimbat în timp ce era citit</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Calcule nesalvate</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reîncercați</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportă...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Ieși oricum</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Aceste fișiere nu au putut fi salvate:
%1

Încercați din nou, exportați sesiunile în alt dosar sau ieșiți fără a le salva.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Setările nu au putut fi salvate:
%1

Toate sesiunile sunt salvate. Încercați din nou când fișierul va putea fi scris sau ieșiți fără a salva setările.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Aceste sesiuni și setările nu au putut fi salvate:
%1

Încercați din nou, exportați sesiunile în alt dosar sau ieșiți fără a le salva. Exportul cuprinde doar sesiunile: setările se salvează doar încercând din nou.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Anulează editarea</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copiază rezultatul</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Editează expresia</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Modifică setările</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Elimină calculul</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selecția</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresia</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultatul</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calculul</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Calculul pe un singur rând</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Editează expresia</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Modifică setările</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Acest calcul</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Toate calculele de deasupra</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Toate calculele de dedesubt</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Filă nouă</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Filă privată nouă</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesiune</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Deschide...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;mportă...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportă</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>&amp;Text simplu</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Clonează...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Redenumește...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Păstrează</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Fă privată...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Golește istoricul</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Scindează zona</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>La stânga</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>La dreapta</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>În sus</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>În jos</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Închide zona</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Meniul principal</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Derulează până jos</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Rezultate</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Rândul principal</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Rândul suplimentar #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Rândul suplimentar #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Rândul suplimentar #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Rândul suplimentar #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Notație și precizie</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Rândul rezultatului</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Notație</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Zecimale</translation>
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
        <translation>nu s-a putut crea o copie de lucru a fișierului de setări</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>setările nu au putut fi scrise</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>setările nu au putut fi scrise complet</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>dosarul setărilor nu a putut fi creat</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Fișiere nesalvate: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Definiții de utilizator</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Aceste definiții sunt globale și se încarcă în fiecare sesiune.
Nu pot fi modificate în sesiuni și au prioritate față de definițiile cu același nume din editorul sesiunii.
Introduceți câte o definiție pe rând.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Exemple:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplică</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validează</translation>
    </message>
    <message>
        <source>none</source>
        <translation>niciuna</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Variabile importate: %1
Funcții importate: %2
Unități importate: %3
Numerele rândurilor cu erori: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Rândul %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Aceste rânduri au erori:
%1

Salvați totuși definițiile?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nu s-a găsit nicio potrivire</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserează</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Șterge tot</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Funcții de utilizator</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nu s-a găsit nicio potrivire</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserează</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Șterge tot</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Unități de utilizator</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nu s-a găsit nicio potrivire</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserează</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Șterge tot</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Variabile de utilizator</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Caută actualizări</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Nu există conexiune. Verificați conexiunea la internet și încercați din nou.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Nu s-a putut verifica cea mai recentă versiune disponibilă.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 este la zi.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualizare disponibilă</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>O versiune mai nouă (%1) este disponibilă.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Vizitați site-ul pentru descărcare.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
