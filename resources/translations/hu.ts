<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>A Quarkulator névjegye</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>A Quarkulator csapata</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Fő szerző | Logó | Karbantartó</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Fő fejlesztők</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Eredeti szerző</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Matematikai motor</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Köszönet</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Mindenkinek, aki hibát jelentett, kiadást tesztelt vagy lefordította a programot</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 A Quarkulator csapata</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>A Quarkulator szabad szoftver: a forráskódjával együtt közzétett licenc feltételei szerint használhatja, másolhatja, módosíthatja és megoszthatja.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Abban a reményben terjesztjük, hogy hasznos lesz, de minden garancia nélkül; még az eladhatóságra vagy egy adott célra való alkalmasságra vonatkozó hallgatólagos garanciát sem vállaljuk.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Bitek nullázása</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Bitek invertálása</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Bitek eltolása balra</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Bitek eltolása jobbra</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Tárgymutató</translation>
    </message>
    <message>
        <source>area</source>
        <translation>terület</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>kerület</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>átmérő</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>sugár</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>térfogat</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>felszín</translation>
    </message>
    <message>
        <source>height</source>
        <translation>magasság</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>alkotó hossza</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>lapátló</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>testátló</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>élhossz</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>ívhossz</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>középponti szög (fokban)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>ellenállás</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>feszültség</translation>
    </message>
    <message>
        <source>current</source>
        <translation>áramerősség</translation>
    </message>
    <message>
        <source>power</source>
        <translation>teljesítmény</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>induktív reaktancia</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>kapacitív reaktancia</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>induktivitás</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>kapacitás</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frekvencia</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>rezonanciafrekvencia</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>dielektromos állandó</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>a külső vezető belső átmérője</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>a belső vezető külső átmérője</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>fénysebesség</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>bemenő teljesítmény</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>visszavert teljesítmény</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>átvitt teljesítmény</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>reflexiós csillapítás</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>reflexiós tényező</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>állóhullámarány</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>normált impedancia</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>frekvencia (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kúp</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kocka</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Henger</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Körcikk</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Gömb</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Másodfokú egyenlet</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Logaritmus alapjának átváltása</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Ohm törvénye</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Teljesítmény</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reaktancia</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Rezonancia</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Rádiófrekvencia</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Hullámimpedancia (koaxiális kábel)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Terjedési sebesség (koaxiális kábel)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Állóhullámarány és reflexiós csillapítás</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Szabadtéri hullámhossz</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antennák</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Algebra</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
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
        <translation>Képletgyűjtemény</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Állandók keresése</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nincs találat</translation>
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
        <translation>Fizika (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Kémia (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Csillagászat</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Kategória nélkül</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Univerzális</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elektromágneses</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fizikai-kémiai</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atom- és magfizika — Általános</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atom- és magfizika — Elektrogyenge</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atom- és magfizika — Elektron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atom- és magfizika — Müon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atom- és magfizika — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atom- és magfizika — Proton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atom- és magfizika — Neutron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atom- és magfizika — Deuteron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atom- és magfizika — Triton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atom- és magfizika — Helion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atom- és magfizika — Alfa-részecske</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atom- és magfizika — Atomi egységek</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atom- és magfizika — Energiaátváltási kapcsolatok</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atom- és magfizika — Röntgen-egységek</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atom- és magfizika — Mágneses árnyékolási korrekciók</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Tömegek</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Élettartamok</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Moláris tömegek</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativitás</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Ionizációs energia</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Névleges állandók (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Jelenlegi legjobb becslések (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>a vákuum hullámimpedanciája (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>redukált Planck-állandó (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>a vákuum permittivitása (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>newtoni gravitációs állandó (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>a vákuum permeabilitása (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Planck-állandó (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>fénysebesség vákuumban (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>normál nehézségi gyorsulás (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>newtoni gravitációs állandó osztva h-vonás c-vel</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Planck-hossz</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>Planck-állandó eV/Hz-ben (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Planck-tömeg</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>Planck-tömeg energiaegyenértéke GeV-ben</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Planck-hőmérséklet</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Planck-idő</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>redukált Planck-állandó eV·s-ban (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>redukált Planck-állandó szorozva c-vel MeV·fm-ben</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>Bohr-magneton</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>vezetőképesség-kvantum (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>Coulomb-állandó (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>elemi töltés (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>elemi töltés osztva h-vonással</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>a Josephson-állandó hagyományos értéke</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Josephson-állandó</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>az amper-90 hagyományos értéke</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>a coulomb-90 hagyományos értéke</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>a farad-90 hagyományos értéke</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>a henry-90 hagyományos értéke</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>az ohm-90 hagyományos értéke</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>a volt-90 hagyományos értéke</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>a watt-90 hagyományos értéke</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>mágnesesfluxus-kvantum (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>magmagneton</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>a vezetőképesség-kvantum reciproka</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>a von Klitzing-állandó hagyományos értéke</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>von Klitzing-állandó</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>a mágneses dipólusmomentum atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>a mágneses indukció atomi egysége</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>Bohr-magneton eV/T-ben</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Bohr-magneton Hz/T-ben</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>Bohr-magneton reciprok méter per teslában</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>Bohr-magneton K/T-ben</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>magmagneton eV/T-ben</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>magmagneton reciprok méter per teslában</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>magmagneton K/T-ben</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>magmagneton MHz/T-ben</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>Bohr-sugár (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>finomszerkezeti állandó (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>Hartree-energia (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>Hartree-energia eV-ban</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>cirkulációkvantum</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>cirkulációkvantum szorozva 2-vel</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Rydberg-állandó (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>atomi tömegegység–hartree kapcsolat</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>atomi tömegegység–hertz kapcsolat</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>atomi tömegegység–reciprok méter kapcsolat</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>atomi tömegegység–joule kapcsolat</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>atomi tömegegység–kelvin kapcsolat</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>atomi tömegegység–kilogramm kapcsolat</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>az első hiperpolarizálhatóság atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>a második hiperpolarizálhatóság atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>a töltés atomi egysége (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>a töltéssűrűség atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>az áramerősség atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>az elektromos dipólusmomentum atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>az elektromos térerősség atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>az elektromos térerősség gradiensének atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>az elektromos polarizálhatóság atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>az elektromos potenciál atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>az elektromos kvadrupólusmomentum atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>a hatás atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>az energia atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>az erő atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>a hosszúság atomi egysége</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>hertz–atomi tömegegység kapcsolat</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>hertz–elektronvolt kapcsolat</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>hertz–hartree kapcsolat</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>hertz–reciprok méter kapcsolat</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>hertz–joule kapcsolat</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>hertz–kelvin kapcsolat</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>hertz–kilogramm kapcsolat</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>a Cs-133 hiperfinom átmenetének frekvenciája</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>a finomszerkezeti állandó reciproka (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>reciprok méter–atomi tömegegység kapcsolat</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>reciprok méter–elektronvolt kapcsolat</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>reciprok méter–hartree kapcsolat</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>reciprok méter–hertz kapcsolat</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>reciprok méter–joule kapcsolat</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>reciprok méter–kelvin kapcsolat</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>reciprok méter–kilogramm kapcsolat</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>joule–atomi tömegegység kapcsolat</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>joule–elektronvolt kapcsolat</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>joule–hertz kapcsolat</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>joule–hartree kapcsolat</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>joule–reciprok méter kapcsolat</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>joule–kelvin kapcsolat</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>joule–kilogramm kapcsolat</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>kelvin–atomi tömegegység kapcsolat</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>kelvin–elektronvolt kapcsolat</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>kelvin–hertz kapcsolat</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>kelvin–hartree kapcsolat</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>kelvin–reciprok méter kapcsolat</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>kelvin–joule kapcsolat</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>kelvin–kilogramm kapcsolat</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>kilogramm–atomi tömegegység kapcsolat</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>kilogramm–elektronvolt kapcsolat</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>kilogramm–hertz kapcsolat</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>kilogramm–hartree kapcsolat</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>kilogramm–reciprok méter kapcsolat</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>kilogramm–joule kapcsolat</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>kilogramm–kelvin kapcsolat</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>a szilícium rácsállandója (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>fényhasznosítás</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>az energia természetes egysége</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>az energia természetes egysége MeV-ban</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>a hatás természetes egysége (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>a hatás természetes egysége eV·s-ban</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>a hosszúság természetes egysége</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>a tömeg természetes egysége</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>az impulzus természetes egysége</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>az impulzus természetes egysége MeV/c-ben</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>az idő természetes egysége</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>a sebesség természetes egysége</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Rydberg-állandó szorozva c-vel Hz-ben</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>Rydberg-állandó szorozva hc-vel eV-ban</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>Rydberg-állandó szorozva hc-vel J-ban</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermi-féle csatolási állandó</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>gyenge keveredési szög</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W- és Z-tömegarány</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Thomson-hatáskeresztmetszet (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>elektron tömege (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>elektron tömege u-ban</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>elektron tömegének energiaegyenértéke (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>elektron tömegének energiaegyenértéke MeV-ban</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Compton-hullámhossz</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>redukált Compton-hullámhossz</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>klasszikus elektronsugár (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>elektron töltés/tömeg hányadosa</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>elektron–deuteron mágnesesmomentum-arány</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>elektron–deuteron tömegarány</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>elektron g-tényezője (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>elektron giromágneses aránya (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>elektron giromágneses aránya MHz/T-ben</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>elektron–helion tömegarány</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>elektron mágneses momentuma (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>elektron mágnesesmomentum-anomáliája (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>elektron mágneses momentumának és a Bohr-magnetonnak az aránya</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>elektron mágneses momentumának és a magmagnetonnak az aránya</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>elektron moláris tömege (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>elektron–müon mágnesesmomentum-arány</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>elektron–müon tömegarány</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>elektron–neutron mágnesesmomentum-arány</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>elektron–neutron tömegarány</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>elektron–proton mágnesesmomentum-arány</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>elektron–proton tömegarány</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>elektron relatív atomtömege (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>elektron–tau tömegarány</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>elektron és alfa-részecske tömegaránya</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>elektron és árnyékolt helion mágnesesmomentum-aránya</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>elektron és árnyékolt proton mágnesesmomentum-aránya</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>elektron–triton tömegarány</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>elektronvolt–atomi tömegegység kapcsolat</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>elektronvolt–hartree kapcsolat</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>elektronvolt–hertz kapcsolat</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>elektronvolt–reciprok méter kapcsolat</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>elektronvolt–joule kapcsolat</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>elektronvolt–kelvin kapcsolat</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>elektronvolt–kilogramm kapcsolat</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>hartree–atomi tömegegység kapcsolat</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>hartree–elektronvolt kapcsolat</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>müon Compton-hullámhossza</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>müon–elektron tömegarány</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>müon g-tényezője</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>müon mágneses momentuma</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>müon mágnesesmomentum-anomáliája</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>müon mágneses momentumának és a Bohr-magnetonnak az aránya</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>müon mágneses momentumának és a magmagnetonnak az aránya</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>müon tömege</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>müon tömegének energiaegyenértéke</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>müon tömegének energiaegyenértéke MeV-ban</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>müon tömege u-ban</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>müon moláris tömege</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>müon–neutron tömegarány</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>müon–proton mágnesesmomentum-arány</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>müon–proton tömegarány</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>müon–tau tömegarány</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>müon redukált Compton-hullámhossza</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>tau redukált Compton-hullámhossza</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>tau Compton-hullámhossza</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>tau–elektron tömegarány</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>tau tömege</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>tau tömegének energiaegyenértéke</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>tau tömege u-ban</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>tau moláris tömege</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>tau–müon tömegarány</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>tau–neutron tömegarány</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>tau–proton tömegarány</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>proton töltés/tömeg hányadosa</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>proton Compton-hullámhossza</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>proton–elektron tömegarány</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>proton g-tényezője (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>proton giromágneses aránya (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>proton giromágneses aránya MHz/T-ben</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>proton mágneses momentuma (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>proton mágneses momentumának és a Bohr-magnetonnak az aránya</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>proton mágneses momentumának és a magmagnetonnak az aránya</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>proton mágneses árnyékolási korrekciója</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>proton tömege (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>proton tömegének energiaegyenértéke</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>proton tömegének energiaegyenértéke MeV-ban</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>proton tömege u-ban</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>proton moláris tömege (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>proton–müon tömegarány</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>proton–neutron mágnesesmomentum-arány</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>proton–neutron tömegarány</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>proton relatív atomtömege (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>proton töltéssugara (rms)</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>proton–tau tömegarány</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>proton redukált Compton-hullámhossza</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>árnyékolt proton giromágneses aránya</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>árnyékolt proton giromágneses aránya MHz/T-ben</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>árnyékolt proton mágneses momentuma</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>árnyékolt proton mágneses momentumának és a Bohr-magnetonnak az aránya</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>árnyékolt proton mágneses momentumának és a magmagnetonnak az aránya</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>neutron Compton-hullámhossza</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>neutron–elektron mágnesesmomentum-arány</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>neutron–elektron tömegarány</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>neutron g-tényezője (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>neutron giromágneses aránya (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>neutron giromágneses aránya MHz/T-ben</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>neutron mágneses momentuma (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>neutron mágneses momentumának és a Bohr-magnetonnak az aránya</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>neutron mágneses momentumának és a magmagnetonnak az aránya</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>neutron tömege (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>neutron tömegének energiaegyenértéke</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>neutron tömegének energiaegyenértéke MeV-ban</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>neutron tömege u-ban</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>neutron moláris tömege (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>neutron–müon tömegarány</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>neutron–proton mágnesesmomentum-arány</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>neutron–proton tömegkülönbség</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>neutron–proton tömegkülönbség energiaegyenértéke</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>neutron–proton tömegkülönbség energiaegyenértéke MeV-ban</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>neutron–proton tömegkülönbség u-ban</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>neutron–proton tömegarány</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>neutron relatív atomtömege (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>neutron–tau tömegarány</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>neutron és árnyékolt proton mágnesesmomentum-aránya</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>neutron redukált Compton-hullámhossza</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>deuteron–elektron mágnesesmomentum-arány</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>deuteron–elektron tömegarány</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>deuteron g-tényezője</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>deuteron mágneses momentuma</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>deuteron mágneses momentumának és a Bohr-magnetonnak az aránya</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>deuteron mágneses momentumának és a magmagnetonnak az aránya</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>deuteron tömege</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>deuteron tömegének energiaegyenértéke</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>deuteron tömegének energiaegyenértéke MeV-ban</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>deuteron tömege u-ban</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>deuteron moláris tömege</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>deuteron–neutron mágnesesmomentum-arány</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>deuteron–proton mágnesesmomentum-arány</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>deuteron–proton tömegarány</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>deuteron relatív atomtömege (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>deuteron töltéssugara (rms)</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>triton–elektron tömegarány</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>triton g-tényezője (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>triton mágneses momentuma (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>triton mágneses momentumának és a Bohr-magnetonnak az aránya</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>triton mágneses momentumának és a magmagnetonnak az aránya</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>triton tömege (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>triton tömegének energiaegyenértéke</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>triton tömegének energiaegyenértéke MeV-ban</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>triton tömege u-ban</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>triton moláris tömege (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>triton–proton tömegarány</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>triton relatív atomtömege (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>triton és proton mágnesesmomentum-aránya</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>helion–elektron tömegarány</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>helion g-tényezője (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>helion mágneses momentuma (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>helion mágneses momentumának és a Bohr-magnetonnak az aránya</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>helion mágneses momentumának és a magmagnetonnak az aránya</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>helion tömege (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>helion tömegének energiaegyenértéke</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>helion tömegének energiaegyenértéke MeV-ban</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>helion tömege u-ban</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>helion moláris tömege (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>helion–proton tömegarány</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>helion relatív atomtömege (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>helion árnyékolási eltolódása</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>árnyékolt helion giromágneses aránya</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>árnyékolt helion giromágneses aránya MHz/T-ben</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>árnyékolt helion mágneses momentuma</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>árnyékolt helion mágneses momentumának és a Bohr-magnetonnak az aránya</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>árnyékolt helion mágneses momentumának és a magmagnetonnak az aránya</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>árnyékolt helion és proton mágnesesmomentum-aránya</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>árnyékolt helion és árnyékolt proton mágnesesmomentum-aránya</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>alfa-részecske tömege</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>alfa-részecske tömege u-ban</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>alfa-részecske tömegének energiaegyenértéke</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>alfa-részecske tömegének energiaegyenértéke MeV-ban</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>alfa-részecske–elektron tömegarány</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>alfa-részecske–proton tömegarány</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>alfa-részecske töltéssugara (rms)</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>alfa-részecske moláris tömege</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>alfa-részecske relatív atomtömege (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>atomitömeg-állandó (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>Avogadro-állandó</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>Boltzmann-állandó (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>Boltzmann-állandó eV/K-ben</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Boltzmann-állandó Hz/K-ben</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>Boltzmann-állandó reciprok méter per kelvinben</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elektronvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>Faraday-állandó (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>első sugárzási állandó (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>első sugárzási állandó spektrális radianciára</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>moláris gázállandó (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>Loschmidt-állandó (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>Loschmidt-állandó (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>moláris Planck-állandó</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>második sugárzási állandó (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefan–Boltzmann-állandó (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>ideális Si rácssíktávolsága (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>atomitömeg-állandó energiaegyenértéke</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>atomitömeg-állandó energiaegyenértéke MeV-ban</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>atomi tömegegység–elektronvolt kapcsolat</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>moláristömeg-állandó (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>a szén-12 moláris tömege</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>ideális gáz moláris térfogata (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>ideális gáz moláris térfogata (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>a szilícium moláris térfogata</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Sackur–Tetrode-állandó (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Sackur–Tetrode-állandó (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>Wien-féle eltolódási törvény állandója (frekvencia)</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>Wien-féle eltolódási törvény állandója (hullámhossz)</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>normál légkör (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>standard állapot nyomása (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angström-csillag (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>réz x-egység</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>molibdén x-egység</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>a mágnesezhetőség atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>a tömeg atomi egysége (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>az impulzus atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>a permittivitás atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>az idő atomi egysége</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>a sebesség atomi egysége</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>hartree–hertz kapcsolat</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>hartree–reciprok méter kapcsolat</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>hartree–joule kapcsolat</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>hartree–kelvin kapcsolat</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>hartree–kilogramm kapcsolat</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>d és p árnyékolási különbsége HD-ben</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>t és p árnyékolási különbsége HT-ben</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>Euler-féle szám (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>aranymetszés aránya (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Euler–Mascheroni-állandó (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>névleges napsugár</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>névleges teljes napsugárzás</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>névleges napluminozitás</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>névleges effektív naphőmérséklet</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>névleges nap-tömegparaméter</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>névleges földi egyenlítői sugár</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>névleges földi sarki sugár</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>névleges földi tömegparaméter</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>névleges Jupiter-egyenlítői sugár</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>névleges Jupiter sarki sugara</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>névleges Jupiter-tömegparaméter</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>egy mínusz a TCG TCB-hez viszonyított ütemének átlagértéke</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>a Nap tömegparamétere (TCB-kompatibilis)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>a Nap tömegparamétere (TDB-kompatibilis)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>a Föld egyenlítői sugara (TT-kompatibilis)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>a Föld dinamikai alaktényezője</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>a Föld dinamikai alaktényezőjének időbeli változási üteme</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>geocentrikus gravitációs állandó (TCB-kompatibilis)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>geocentrikus gravitációs állandó (TT-kompatibilis)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>geocentrikus gravitációs állandó (TDB-kompatibilis)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>a geoid potenciálja</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>a Föld névleges közepes szögsebessége (TT-kompatibilis)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>a Hold és a Föld tömegének aránya</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>a Nap és a Merkúr tömegének aránya</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>a Nap és a Vénusz tömegének aránya</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>a Nap és a Mars tömegének aránya</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>a Nap és a Jupiter tömegének aránya</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>a Nap és a Szaturnusz tömegének aránya</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>a Nap és az Uránusz tömegének aránya</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>a Nap és a Neptunusz tömegének aránya</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>a Nap és a (134340) Plútó tömegének aránya</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>a Nap és a (136199) Erisz tömegének aránya</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>az (1) Ceres és a Nap tömegének aránya</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>a (2) Pallasz és a Nap tömegének aránya</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>a (4) Vesta és a Nap tömegének aránya</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>az ekliptika közepes ferdesége J2000.0-kor</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Szakterület</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Részterület</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nincs találat</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Állandók</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Alap</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Tudományos (széles)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Tudományos (keskeny)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Egyéni gombsor</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Sablon másolása</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Sorok:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Oszlopok:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Sablon:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Sor</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Oszlop</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Felirat</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Viselkedés</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Kattintson a Sablon másolása gombra, hogy a táblázatot a kiválasztott elrendezésre cserélje.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Kattintson duplán egy Felirat vagy Szöveg cellára a szerkesztéséhez. A felirat a gombon jelenik meg. A szöveg a kifejezésbe kerül.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Alkalmazásdiagnosztika</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>másodperc</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>méter</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogramm</translation>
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
        <translation>mól</translation>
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
        <translation>szteradián</translation>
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
        <translation>Celsius-fok</translation>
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
        <translation>köbméter</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>köbmilliméter</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>köbcentiméter</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>köbdeciméter</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>köbkilométer</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>négyzetmilliméter</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>négyzetkilométer</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>négyzetméter</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>day</source>
        <translation>nap</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>csillagászati egység</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>fok</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>ívperc</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>ívmásodperc</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>ezred ívmásodperc</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>milliomod ívmásodperc</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hektár</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>liter</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>tonna</translation>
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
        <translation>acre</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>angström</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmoszféra</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>atomi tömegegység</translation>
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
        <translation>brit hőegység</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>bájt</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>kalória</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karát</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>csésze</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>csésze (angolszász)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>csésze (japán)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>csésze (amerikai)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>Fahrenheit-fok</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>öl (fathom)</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>folyadékuncia (angolszász)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>folyadékuncia (amerikai)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>folyadékdram (angolszász)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>folyadékdram (amerikai)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>láb</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>négyzetláb</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>köbláb</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>gallon (angolszász)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>gallon (amerikai)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (angolszász)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (amerikai)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>újfok</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>gran</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gramm</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>hartley</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>Hartree-energiaegység</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>lóerő</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>hüvelyk</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>négyzethüvelyk</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>köbhüvelyk</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karát (aranytartalom)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>csomó</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>fényperc</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>fénymásodperc</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>fényév</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>hosszú tonna</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mérföld</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>négyzetmérföld</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>köbmérföld</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>mérföld per óra</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilométer per óra</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>tengeri mérföld</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>uncia</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parszek</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pint (angolszász)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pint (amerikai)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>font</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>font per négyzethüvelyk</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>quart (angolszász)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>quart (amerikai)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>olajhordó</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>sörhordó (amerikai)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rúd</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>négyzetyard</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>köbyard</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>rövid tonna</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>evőkanál</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>evőkanál (ausztrál)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>evőkanál (angolszász)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>evőkanál (amerikai)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>desszertkanál</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>teáskanál</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>teáskanál (angolszász)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>teáskanál (amerikai)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>fordulat</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>körülfordulás</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>fordulat per perc</translation>
    </message>
    <message>
        <source>week</source>
        <translation>hét</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowattóra</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>higanymilliméter</translation>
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
        <translation>Julián évszázad</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>Julián év</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>sziderikus év</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>tropikus év</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Aktuális eredmény:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>A kijelölés eredménye: nincs</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>A kijelölés eredménye:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>A kijelölés eredménye: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Felhasználói mértékegység</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Felhasználói függvény</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argumentum</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Kifejezés</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 foglalt név, válasszon másikat</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 globális felhasználói definíció, ebben a munkamenetben nem írható felül.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 egy változó neve, válasszon másikat, vagy törölje a változót</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>a(z) %1 argumentum többször szerepel</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 egy beépített mértékegység neve, válasszon másikat</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>a mértékegység nem lehet nulla</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 egy felhasználói függvény neve, válasszon másikat, vagy törölje a függvényt</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>szintaktikai hiba</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>NaN értéken nem végezhető művelet</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>A számítás megszakadt – numerikus instabilitás lépett fel</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>alulcsordulás – az igen kicsi eredmény kívül esik a Quarkulator számtartományán</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>túlcsordulás – az igen nagy eredmény kívül esik a Quarkulator számtartományán</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>nullával való osztás</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>túlcsordulás – a logikai eredmény meghaladja a 256 bites maximumot</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>túlcsordulás – az egész eredmény meghaladja az egész számok felső korlátját</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>túl időigényes – a számítás elutasítva</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimenzióeltérés – különböző dimenziójú mennyiségek nem hasonlíthatók össze, nem adhatók össze stb.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>érvénytelen dimenzió – a művelet valószínűleg dimenzió nélküli argumentumokat igényel</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>a művelet nincs értelmezve ezekre az argumentumokra</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>nem fogad el NaN argumentumot</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>az argumentum értelmezési tartományán kívül nincs értelmezve</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>az eredmény a tartományon kívül esik</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>belső hiba, kérjük, jelentse</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>a számítás túl költséges</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>hibás az argumentumok száma</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>érvénytelen dimenzió – a függvény valószínűleg dimenzió nélküli argumentumokat igényel</translation>
    </message>
    <message>
        <source>error</source>
        <translation>hiba</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>érvénytelen kifejezés</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>ismeretlen mértékegység</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>ismeretlen függvény vagy változó</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>a rekurzió nem támogatott</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>a tárolt definíció sérült; definiálja újra a függvényt</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>az átváltás célja csak mértékegység lehet</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Az átváltás nem sikerült – dimenzióeltérés</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON dokumentum</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>egyszerű szöveges dokumentum</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML dokumentum</translation>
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
        <translation>Szorzat</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Összeg</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Darabszám</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Listaliterál</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Ívfok</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Ív újfokban</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radián</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Fordulat</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Abszolút érték</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Köbgyök</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Felfelé kerekítés (plafon)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Lefelé kerekítés (padló)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Törtrész</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Egészrész</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Kerekítés, a fél nullától távolodva</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; pontosság]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Kerekítés, a fél párosra</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Előjelfüggvény</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>n-edik gyök</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Négyzetgyök</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Kerekítés nulla felé (csonkítás)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Átalakítás bináris alakra</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Átalakítás kitöltött bináris alakra</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Átalakítás decimális alakra</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Átalakítás hexadecimális alakra</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Átalakítás kitöltött hexadecimális alakra</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Átalakítás oktális alakra</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Átalakítás kitöltött oktális alakra</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Logikai ÉS</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Maszkolás adott bitméretre</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Logikai NEM</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Logikai VAGY</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Egyesbitek száma (Hamming-súly)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Aritmetikai eltolás balra</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Aritmetikai eltolás jobbra</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Érték előjeles kiterjesztése</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Logikai kizáró VAGY</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Anyag tömege</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molaritás</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Moláris tömeg</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Kombináció (binomiális együttható)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Variáció (permutáció)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Komplex konjugált</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Képzetes rész</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Komplex szám szöge</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Valós rész</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Átalakítás algebrai komplex alakra</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Átalakítás trigonometrikus komplex alakra</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Átalakítás exponenciális komplex alakra</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Átalakítás cis komplex alakra</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Átalakítás fázor komplex alakra</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Unix-időbélyeg átalakítása dátummá</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_időbélyeg; x óra eltérés a GMT-hez képest</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Dátum átalakítása Unix-időbélyeggé</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; x óra eltérés a GMT-hez képest</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponenciális függvény</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Természetes alapú logaritmus</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Tetszőleges alapú logaritmus</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>alap; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Tízes alapú logaritmus</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Kettes alapú logaritmus</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>IEEE-754 bináris érték dekódolása</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; kitevő_bitek; mantissza_bitek [; kitevő_eltolás]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>64 bites dupla pontosságú érték dekódolása</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>64 bites dupla pontosságú érték kódolása</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64 bites dupla pontosságú kerekítés maradéka</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>IEEE-754 bináris érték kódolása</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32 bites egyszeres pontosságú kerekítés maradéka</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>16 bites félpontosságú érték dekódolása</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>16 bites félpontosságú érték kódolása</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16 bites félpontosságú kerekítés maradéka</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>128 bites négyszeres pontosságú érték dekódolása</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>128 bites négyszeres pontosságú érték kódolása</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128 bites négyszeres pontosságú kerekítés maradéka</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Kerekítés 64 bites dupla pontosságú értékre</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Kerekítés 32 bites egyszeres pontosságú értékre</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Kerekítés 16 bites félpontosságú értékre</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Kerekítés 128 bites négyszeres pontosságú értékre</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>32 bites egyszeres pontosságú érték dekódolása</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>32 bites egyszeres pontosságú érték kódolása</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Euklideszi maradék</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>érték; modulus</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Legnagyobb közös osztó</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Egészhányados</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>osztandó; osztó</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Legkisebb közös többszörös</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Maradék (modulo)</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Moduláris hatványozás</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>alap; kitevő; modulus</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Átalakítás hatvanas számrendszerbeli jelölésre</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Átalakítás mérnöki jelölésre</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Átalakítás racionális alakra</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Átalakítás normálalakra</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Mennyiség számértéke</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Binomiális eloszlásfüggvény</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>max; kísérletek; valószínűség</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Binomiális eloszlás várható értéke</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>kísérletek; valószínűség</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Binomiális valószínűségi függvény</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>találatok; kísérletek; valószínűség</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Binomiális eloszlás varianciája</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Hipergeometrikus eloszlásfüggvény</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>max; összes; találatok; kísérletek</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Hipergeometrikus eloszlás várható értéke</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>összes; találatok; kísérletek</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Hipergeometrikus valószínűségi függvény</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>darab; összes; találatok; kísérletek</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Hipergeometrikus eloszlás varianciája</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Poisson-eloszlásfüggvény</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>események; átlagos_események</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Poisson-eloszlás várható értéke</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>átlagos_események</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Poisson valószínűségi függvény</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Poisson-eloszlás varianciája</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Véletlen tizedes tört</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[számjegyek]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Véletlen egész szám</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>max [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Hibafüggvény</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Kiegészítő hibafüggvény</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>A faktoriális kiterjesztése [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Átlagos abszolút eltérés</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Átlag (számtani közép)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Középérték</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Mértani közép</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Medián abszolút eltérés</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Medián (50. percentilis)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Sokasági szórás (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Minta szórása (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Sokasági variancia (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Minta varianciája (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Mátrix oszlopainak száma</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Sokasági korrelációs mátrix (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Minta korrelációs mátrixa (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Sokasági kovarianciamátrix (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Minta kovarianciamátrixa (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Vektoriális szorzat</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determináns</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Skaláris szorzat</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Mátrix kilapítása</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Inverz mátrix</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Vektor vagy mátrix normája</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Mátrix rangja</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Mátrix sorainak száma</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Lista vagy mátrix alakja</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Mátrix nyoma</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Mátrix transzponálása</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arkusz koszinusz</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Area koszinusz hiperbolikusz</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arkusz szinusz</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arkusz tangens</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arkusz tangens két argumentummal</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Area szinusz hiperbolikusz</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Area tangens hiperbolikusz</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Koszinusz</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Koszinusz hiperbolikusz</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Koszinusz plusz i-szer szinusz</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Kotangens</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Koszekáns</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Szekáns</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Szinusz</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Szinusz hiperbolikusz</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Tangens hiperbolikusz</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Aritmetika</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Kémia</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Komplex számok</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatorika</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Valószínűség</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Összesítés</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Véletlen számok</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Számrendszer-átváltás</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Számformázás</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Egész aritmetika</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Speciális függvények</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Exponenciális és logaritmus</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Szögátváltás</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometria</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bitműveletek</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Lebegőpontos számok</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dátum és idő</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Lineáris algebra</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Szakterület</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nincs találat</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Függvények</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Az összes fenti számítás eltávolítása</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Ennek a számításnak az eltávolítása</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Az összes lenti számítás eltávolítása</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Kifejezésszerkesztő</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Eredmények görgetése</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Állandók keresése</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Előző kifejezés az előzményekből</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Következő kifejezés az előzményekből</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Eredmények görgetése egy oldallal feljebb</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Eredmények görgetése egy oldallal lejjebb</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Eredmények görgetése egy sorral feljebb</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Eredmények görgetése egy sorral lejjebb</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Görgetés az első eredményhez</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Görgetés az utolsó eredményhez</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Billentyűparancsok</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Műveletek keresése:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Keresés művelet, kategória vagy billentyűparancs szerint</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Kattintson egy mezőre, és nyomja le a billentyűparancsot. A sor menüjével letilthatja, vagy visszaállíthatja az alapértelmezést.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Minden alapértelmezés visszaállítása</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Kattintson egy Egyéni mezőre, és nyomja le a billentyűparancsát. A sor menüjével letilthat egy billentyűparancsot, vagy visszaállíthatja az alapértelmezését. Egy sorozat legfeljebb négy billentyűkombinációból állhat.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Egyéni billentyűparancs ehhez: %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Billentyűparancs-beállítások ehhez: %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Billentyűparancs letiltása</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Alapértelmezés visszaállítása</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Ez a billentyűparancs le van tiltva.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Egyéni billentyűparancs: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Az alapértelmezett billentyűparancsot használja: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>A kifejezésszerkesztőben működik.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Az aktív Quarkulator-ablakban működik.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Egy billentyűparancs rögzítése lecseréli a meglévő alternatívákat.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>A rendszer billentyűparancsait a rendszer elfoghatja, mielőtt a Quarkulatorhoz érnének.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Nyomja le a billentyűparancsot...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Alapértelmezés használata</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Érvénytelen billentyűparancs</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Válassza ki a hozzárendelendő billentyűkombinációt.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Foglalt billentyű</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Az Enter és a Return kiértékeli a kifejezést. Az Escape bezárja a felugró ablakokat, a Tab pedig továbbviszi a fókuszt. Válasszon másik billentyűparancsot.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>A billentyűparancs már foglalt</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Ez a billentyűparancs ütközik ezzel:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Hozzárendeli újra, és eltávolítja az ütköző hozzárendeléseket? Egy rövidebb sorozat az ugyanazokkal a billentyűkkel kezdődő sorozatokkal is ütközik.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Újbóli hozzárendelés</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Kifejezés kiértékelése</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Összeadás</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Kivonás</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Szorzás</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Osztás</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Tizedesjel</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Kifejezés törlése</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Normálalak</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Nyitó zárójel</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Záró zárójel</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Hatvány</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Négyzetgyök</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>n-edik gyök</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Tízes alapú logaritmus</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Maradék (modulo)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Visszatörlés</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Környezetfüggő százalék</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Faktoriális</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Az utolsó eredmény</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Négyzet</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Argumentumelválasztó</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponenciális függvény</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Természetes alapú logaritmus</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Szinusz</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arkusz szinusz</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Koszinusz</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arkusz koszinusz</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arkusz tangens</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Globális felhasználói változó</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Globális felhasználói függvény</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Globális felhasználói mértékegység</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Megtartás</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Priváttá tétel...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Letiltva</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Letiltás</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Letiltás</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigáció</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>&amp;Egyszerű szöveg</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importálás...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Felhasználói &amp;definíciók...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Új &amp;lap</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Új &amp;privát lap</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Új &amp;ablak</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Megnyitás...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Át&amp;nevezés...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Klónozás...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>&amp;Előzmények törlése</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Lap &amp;bezárása</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Bezárt lap &amp;újranyitása</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Munkamene&amp;t-mappa megnyitása</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Kilépé&amp;s</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ismét</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Kifejezés &amp;törlése</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Alap&amp;helyzet</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>&amp;Utolsó eredmény másolása</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Beillesztés</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>Kifejezés kije&amp;lölése</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>&amp;Zárójelbe tétel</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>Állan&amp;dók</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>&amp;Teljes képernyős mód</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Függvények</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Előzmények</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Alap</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Tudományos (széles)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Tudományos (keskeny)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Egyéni</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Képletgyűjtemény</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Állapotsor</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>F&amp;őmenü</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Felhasználói &amp;változók</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bitmező</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Balra</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Jobbra</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Fel</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Le</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Panel &amp;bezárása</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Felhasználói függvén&amp;yek</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Felhasználói &amp;mértékegységek</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Fok</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radián</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>Ú&amp;jfok</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>F&amp;ordulat</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>Kör&amp;ülfordulás</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Mindig &amp;felül</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Privát lap megnyitása indításkor</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>A Quarkulator minden indításakor nyisson meg egy új privát lapot, és helyezze rá a fókuszt.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>A meglévő ablak aktiválása</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Új ablak megnyitása</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Új lap megnyitása</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>&amp;ans automatikus beszúrása</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Ha egy új kifejezés +, -, * vagy / jellel kezdődik, a Quarkulator először beszúrja az &quot;ans&quot; szót.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Automatikus &amp;kiegészítés</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Elfogadás Enterrel</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Az aktuális automatikus kiegészítési javaslat elfogadása Enterrel, anélkül hogy előbb a nyílbillentyűkkel ki kellene jelölni.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Beépített függvények</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Beépített &amp;változók</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Mértékegységek</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Felhasználói &amp;függvények</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Felhasználói vá&amp;ltozók</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Kifejezés megtartása kiértékelés után</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Az Enter lenyomása után a beírt kifejezés kijelölve marad a szerkesztőben.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Számformátum...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Minden beállítás visszaállítása...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Billentyűparancsok...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Egyéni &amp;gombsor szerkesztése...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Nagyítás</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ki&amp;csinyítés</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>A munkamenet következő lapja vagy panelje</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>A munkamenet előző lapja vagy panelje</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Fókusz a következő vezérlőre</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Fókusz az előző vezérlőre</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Jelölés &amp;&amp; pontosság...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Soha</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Mindig</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Csak egysoros kifejezéseknél</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>&amp;Élő eredményelőnézet megjelenítése</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Ablakpozíció &amp;mentése kilépéskor</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Szintaxis&amp;kiemelés</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Számjegyek csoportosítása a &amp;bevitelben</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>A bevitt számjegyek csoportosítása a kiválasztott számformátum szerint.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Automatikus beviteli &amp;igazítások</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Az operátorok, szóközök, zárójelek és hatványok automatikus igazítása, és a bevitel korlátozása az érvényes karakterekre.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Villogó kurzor</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>A kurzor villogjon a kifejezésszerkesztőben.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>Az &amp;Escape törli a szerkesztőt</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>A fókuszban lévő kifejezésszerkesztő törlése Escape-pel, miután bezárta a felugró ablakot vagy előnézetet.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Kiemelés rámutatáskor</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Kis szóköz</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Közepes szóköz</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Nagy szóköz</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Csak az egészrész csoportosítása</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Új eredmények automatikus másolása</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Előzménytörlés megerősítésének kihagyása</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Megjelenített kifejezések egyszerűsítése</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Előzmények mé&amp;retkorlátja...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Betűtípus...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Téma...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasszikus</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>A Quarkulator 0.12-höz hasonló megjelenés használata</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Modern</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>A Quarkulator témájának használata az ablak minden részén</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hibrid</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Klasszikus megjelenés Quarkulator-témájú dokkolt panelekkel</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Egyéni</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Rendszer szerint</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Világos</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sötét</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Rendszer</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;Quarkulator-téma</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Nyelv...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Vessző</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Rendszer alapértelmezése</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Pont</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Pont &amp;és vessző</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 számjegy</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 számjegy</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 számjegy</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 számjegy</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 számjegy</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 számjegy</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Egyéni...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Legközelebbi, a fél nullától &amp;távolodva (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Legközelebbi, a fél &amp;párosra (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>&amp;Nulla felé (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Felfelé kerekítés (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Lefelé kerekítés (fl&amp;oor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatikus</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Bináris</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Mérnöki</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>&amp;Záró nullák elhagyása</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Fixpontos</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Hexadecimális</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Oktális</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Racionális</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Normálalak</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Algebrai</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponenciális</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometrikus</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fázor</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>Hat&amp;vanas</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Exponenciális (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Tört alakú (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Felhasználói kézikönyv</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>F&amp;rissítések keresése</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Hibák és &amp;visszajelzés</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Közösség</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Forráskód</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Adományozás</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>A Quarkulator &amp;névjegye</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Alkalmazás&amp;diagnosztika</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Környezetfüggő súgó</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Nem sikerült újraszámolni a(z) %1. számítástól: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Az előzmények méretkorlátja elérve</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Ez a számítás az előzmények utolsó szabad helyét foglalja el. A további számítások az előzményekből a legrégebbi számítást törlik. A korlátot a Munkamenet &gt; Előzmények méretkorlátja menüpontban növelheti.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Érvénytelen kezdőindex az újraszámoláshoz</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Számítás szerkesztése. A megszakításhoz nyomja le kétszer az Esc billentyűt.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Aktuális érték: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Előzmények törlése</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Törli ennek a munkamenetnek a számításait és a befejezetlen kifejezést?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>A munkamenet változói, függvényei és mértékegységei megmaradnak.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Alaphelyzet</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Alaphelyzetbe állítja ennek a munkamenetnek a számításait, a befejezetlen kifejezést, a változókat, a függvényeket és a mértékegységeket?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>A globális felhasználói definíciók megmaradnak.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Számítási beállítások</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Eredmények tesztelése</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Eredmények alkalmazása</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>A felhasználói definíciók mentve.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Felhasználói definíciók</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>A felhasználói definíciók fájlja nem írható.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Állandók</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Függvények</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Felhasználói változók</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Felhasználói függvények</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Felhasználói mértékegységek</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Munkamenet importálása</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON-fájl (*.json);;Bármilyen fájl (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Nem olvasható a fájl: %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>A kiválasztott fájl nem érvényes JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>A kiválasztott fájl nem Quarkulator-munkamenet JSON-fájlja.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Ez a fájl elavult Quarkulator-munkamenetformátumot használ, és nem importálható.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>A kiválasztott JSON-fájlból hiányzik a kötelező $schema mező.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>A kiválasztott JSON-fájl nem támogatott JSON-sémát használ: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>A kiválasztott JSON-fájlból hiányzik a Quarkulator-munkamenet sémaazonosítója ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>A kiválasztott JSON-fájl nem támogatott Quarkulator-munkamenetformátumot használ: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>A kiválasztott JSON-fájlból hiányzik a kötelező munkamenetnév.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>A kiválasztott JSON-fájlban üres a munkamenet neve.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>A kiválasztott JSON-fájl érvénytelen vagy hiányos Quarkulator-munkamenetadatokat tartalmaz.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Nem sikerült menteni a munkamenetet ide: %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Munkamenet exportálása HTML-ként</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML-fájl (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Munkamenet exportálása JSON-ként</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Munkamenet exportálása egyszerű szövegként</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Szövegfájl (*.txt);;Bármilyen fájl (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Nem írható a fájl: %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Munkamenet-mappa megnyitása</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Nem sikerült létrehozni a munkamenet-mappát: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Nem sikerült megnyitni a munkamenet-mappát: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Előnézet bezárása</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Privát munkamenet: a tartalma bezáráskor elvész.
Válassza a Munkamenet &gt; Megtartás pontot, hogy normál munkamenetté alakítsa.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Privát]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Minden beállítás visszaállítása</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Visszaállít minden beállítást az alapértékére?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Ez magában foglalja a megjelenést, a szerkesztést, az eredményformátumokat, a billentyűparancsokat és az ablakbeállításokat. A számítások, a megnyitott munkamenetek és a felhasználói definíciók megmaradnak.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>A beállításfájl nem írható.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Nem sikerült menteni a beállításokat ide: %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Egyéni pontosság</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Tizedesjegyek:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Előzmények méretkorlátja</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Az előzménybejegyzések legnagyobb száma ebben a munkamenetben (0 = korlátlan):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Tizedesjegyek:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Munkamenet neve:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Munkamenet megnyitása</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Nem sikerült megnyitni a munkamenetfájlt: %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Munkamenet törlése</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Munkamenet átnevezése</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Már létezik %1 nevű munkamenet.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Nem sikerült menteni a munkamenetfájlt: %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Nem sikerült törölni a munkamenetfájlt: %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Munkamenet klónozása</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Nem sikerült írni a munkamenetfájlt: %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Munkamenet priváttá tétele</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>A(z) %1 mentett munkamenet törlődik. A tartalma nyitva marad egy privát munkamenetben, és elvész, amikor azt a munkamenetet bezárja, vagy kilép a Quarkulatorból.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Priváttá tétel</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Nem sikerült törölni a(z) %1 mentett munkamenetet.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Munkamenet megtartása</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Nem sikerült menteni a munkamenetet. Privát marad.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Átnevezés...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klónozás...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Lap bezárása</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Új lap</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Új privát lap</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Megnyitás...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Bezárt lap újranyitása</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Felosztás</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Balra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobbra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Panel bezárása</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Szögmód:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Jelölés:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Pontosság:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radián</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Újfok</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Fordulat</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Körülfordulás</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Fok</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatikus tizedes</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Fixpontos tizedes</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Normálalakos tizedes</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Mérnöki tizedes</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racionális</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Bináris</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktális</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimális</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Hatvanas</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Munkamenet bezárása</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Munkamenet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Szerkesztés</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Gombsor</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>Fel&amp;osztás</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Megjelenés</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;Stílussablonok</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>&amp;Rendszer színmódja</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menük</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Dokkolt panelek</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Bevitel és eredmények</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>Mé&amp;retezés</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Szerkesztési beállítások</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>Automatikus &amp;kiegészítés</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Előzmények a Fel/Le nyilakkal</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Eredmények</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Kerekítési mód</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Komplex alak</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>Ké&amp;pzetes egység</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Mértékegységek jelölése</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>Sz&amp;ögmód</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ablak</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Következő indításkor</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Jelölés</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Tizedes</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Pontosság</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>S&amp;úgó</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Színek</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Világos témák</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Sötét témák</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importálás...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportálás...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Szín kiválasztása ehhez: %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Téma importálása</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Témafájl (*.json);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Téma felülírása</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Téma exportálása</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Érvénytelen témafájl.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>A(z) &quot;%1&quot; téma nem importálható, mert ütközik egy beépített témával.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Nem található írható témamappa.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Nem írható felül a témafájl: %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Nem másolható a témafájl ide: %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Már létezik &quot;%1&quot; nevű egyéni téma. Felül szeretné írni?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>A téma nem exportálható &quot;%1&quot; néven, mert ez a név ütközik egy beépített témával.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Rendszer alapértelmezése</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Válassza ki a nyelvet:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>A szerkesztő és az eredmények betűtípusa</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Exportálás</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>&amp;Eszköztippek</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>nem érvényes definíció</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Hibás felhasználói definíciók: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Nem mentett munkamenetek exportálása</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>A(z) %1 témafájl nem importálható, mert a neve üres vagy ponttal kezdődik.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>A(z) %1 témafájl nem exportálható, mert a neve üres vagy ponttal kezdődik.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Nem sikerült beolvasni a(z) %1 munkamenetfájlt: %2; változatlanul maradt</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Törli a(z) &quot;%1&quot; munkamenetet és a fájlját?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>A mentett elrendezés a visszaállításhoz egyszerűsítve lett; minden lap megmaradt.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>A munkamenet exportálása ide: %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>A munkamenet exportálva ide: %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator kézikönyv</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator kézikönyv</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>A kézikönyv nem nyitható meg.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Számformátum</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Válassza ki az eredmények számformátumát és a bevitt számjegyek csoportosítását.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Megjegyzés: a bevitt számoknál az egyértelmű formátumokat akkor is elfogadjuk, ha eltérnek a kiválasztott megjelenítési formátumtól.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatikus tizedes</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Fixpontos tizedes</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Mérnöki tizedes</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Normálalakos tizedes</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racionális</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Bináris</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktális</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimális</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Hatvanas</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Szöveg beszúrása</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Visszatörlés</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Kifejezés törlése</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Kifejezés kiértékelése</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>A Quarkulator nem indítható</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>A Quarkulator nem éri el a futó példányt, és nem tudja elindítani a helyi kiszolgálóját. Várjon egy kicsit, és próbálja újra.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>az írás sikertelen</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>az írás megszakítva</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>nem Quarkulator-munkamenetfájl</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>A Quarkulator már fut a(z) %1 adatmappával.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Nem sikerült megnyitni a weboldalt: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Privát munkamenet bezárása</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Bezárja a(z) &quot;%1&quot; privát munkamenetet? A számításai nem állíthatók vissza.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Egy másik felhasználó tartja az adatmappa zárolását.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>nem csak az Ön saját fájlja</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>nem csak az Ön saját mappája</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>A(z) %1 nem használható: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>A Quarkulator nem tudja biztosítani, hogy egy második példánya ne használja a(z) %1 adatmappát.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Távolítsa el vagy hozza rendbe azt, ami valamelyik zárolás útjában áll, majd indítsa újra a Quarkulatort.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>a fájl megváltozott olvasás közben</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Nem mentett számítások</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Újrapróbálás</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportálás...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Kilépés mégis</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Ezeket a fájlokat nem sikerült menteni:
%1

Próbálja újra, exportálja a munkameneteket egy másik mappába, vagy lépjen ki mentés nélkül.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Nem sikerült menteni a beállításokat:
%1

Minden munkamenet mentve van. Próbálja újra, amikor a fájl írható, vagy lépjen ki a beállítások mentése nélkül.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Ezeket a munkameneteket és a beállításokat nem sikerült menteni:
%1

Próbálja újra, exportálja a munkameneteket egy másik mappába, vagy lépjen ki mentés nélkül. Az exportálás csak a munkameneteket menti: a beállítások csak újabb próbálkozással menthetők.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Szerkesztés megszakítása</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Eredmény másolása</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Kifejezés szerkesztése</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Beállítások módosítása</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Számítás eltávolítása</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Kijelölés</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Kifejezés</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Számítás</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Számítás egy sorban</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Az összes kijelölése</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Kifejezés szerkesztése</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Beállítások módosítása</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Ez a számítás</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Az összes fenti számítás</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Az összes lenti számítás</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Új lap</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Új privát lap</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Munkamenet</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Megnyitás...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importálás...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportálás</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>&amp;Egyszerű szöveg</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klónozás...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Átnevezés...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Megtartás</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Priváttá tétel...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Előzmények törlése</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Felosztás</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Balra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobbra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Panel bezárása</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Főmenü</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Görgetés az aljára</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Eredmények</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Fő sor</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>1. további sor</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>2. további sor</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>3. további sor</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>4. további sor</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Jelölés és pontosság</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Eredménysor</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Jelölés</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Tizedesjegyek</translation>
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
        <translation>nem sikerült munkapéldányt készíteni a beállításfájlról</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>a beállításokat nem sikerült kiírni</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>a beállításokat nem sikerült teljesen kiírni</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>nem sikerült létrehozni a beállítások mappáját</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Nem mentett fájlok: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Felhasználói definíciók</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Ezek a definíciók globálisak, és minden munkamenetbe betöltődnek.
A munkamenetek nem módosíthatják őket, és felülírják a munkamenet-szerkesztő azonos nevű definícióit.
Soronként egy definíciót adjon meg.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Példák:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmazás</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Ellenőrzés</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Importált változók: %1
Importált függvények: %2
Importált mértékegységek: %3
Hibás sorok sorszáma: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1. sor: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Ezekben a sorokban hiba van:
%1

Mégis menti a definíciókat?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nincs találat</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Beszúrás</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Felhasználói függvények</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nincs találat</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Beszúrás</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Felhasználói mértékegységek</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nincs találat</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Beszúrás</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Felhasználói változók</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Nincs kapcsolat. Ellenőrizze az internetkapcsolatot, és próbálja újra.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Nem sikerült ellenőrizni a legújabb elérhető verziót.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>A Quarkulator %1 naprakész.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Frissítés érhető el</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Újabb verzió (%1) érhető el.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;A letöltéshez látogasson el a webhelyre.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
