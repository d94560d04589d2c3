<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Om Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator-holdet</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Hovedforfatter | Logo | Vedligeholder</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Kerneudviklere</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Oprindelig forfatter</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Matematikmotor</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Alle, der har rapporteret et problem, testet en udgivelse eller oversat programmet</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 Quarkulator-holdet</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator er fri software: Du må bruge, kopiere, ændre og dele det på de betingelser, der står i licensen, som er udgivet sammen med kildekoden.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Det distribueres i håbet om, at det vil være nyttigt, men uden nogen garanti; endda uden den underforståede garanti for salgbarhed eller egnethed til et bestemt formål.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Nulstil bit til nul</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Invertér bit</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Forskyd bit mod venstre</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Forskyd bit mod højre</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>area</source>
        <translation>areal</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>omkreds</translation>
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
        <translation>rumfang</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>overfladeareal</translation>
    </message>
    <message>
        <source>height</source>
        <translation>højde</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>sidelinje</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>sidefladediagonal</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>rumdiagonal</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>kantlængde</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>buelængde</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>centervinkel (grader)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>modstand</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>spænding</translation>
    </message>
    <message>
        <source>current</source>
        <translation>strøm</translation>
    </message>
    <message>
        <source>power</source>
        <translation>effekt</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>induktiv reaktans</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>kapacitiv reaktans</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>induktans</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>kapacitans</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frekvens</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>resonansfrekvens</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>dielektricitetskonstant</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>yderlederens indvendige diameter</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>inderlederens udvendige diameter</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>lysets hastighed</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>indgangseffekt</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>reflekteret effekt</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>transmitteret effekt</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>returtab</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>refleksionskoefficient</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>stående bølge-forhold</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>normaliseret impedans</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>frekvens (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegle</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Terning</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Cirkeludsnit</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugle</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Andengradsligning</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Skift af logaritmegrundtal</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Ohms lov</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reaktans</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Resonans</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radiofrekvens</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Karakteristisk impedans (koaksialkabel)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Udbredelseshastighed (koaksialkabel)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Stående bølge-forhold og returtab</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Bølgelængde i frit rum</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antenner</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Algebra</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometri</translation>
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
        <translation>Formelsamling</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Søg i konstanter</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Intet match fundet</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Matematik</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Fysik (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Kemi (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomi</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Ukategoriseret</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universelle</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elektromagnetiske</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fysisk-kemiske</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atom- og kernefysik — Generelt</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atom- og kernefysik — Elektrosvag</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atom- og kernefysik — Elektron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atom- og kernefysik — Myon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atom- og kernefysik — Tauon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atom- og kernefysik — Proton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atom- og kernefysik — Neutron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atom- og kernefysik — Deuteron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atom- og kernefysik — Triton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atom- og kernefysik — Helion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atom- og kernefysik — Alfapartikel</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atom- og kernefysik — Atomare enheder</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atom- og kernefysik — Energiomregningsrelationer</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atom- og kernefysik — Røntgenenheder</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atom- og kernefysik — Magnetiske skærmningskorrektioner</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Masser</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Levetider</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Molære masser</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativitet</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Ioniseringsenergi</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Nominelle konstanter (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Aktuelle bedste skøn (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>vakuummets karakteristiske impedans (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>reduceret Plancks konstant (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>vakuummets elektriske permittivitet (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>Newtons gravitationskonstant (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>vakuummets magnetiske permeabilitet (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Plancks konstant (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>lysets hastighed i vakuum (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>standardtyngdeacceleration (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>Newtons gravitationskonstant divideret med h-streg c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Planck-længde</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>Plancks konstant i eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Planck-masse</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>energiækvivalent af Planck-massen i GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Planck-temperatur</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Planck-tid</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>reduceret Plancks konstant i eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>reduceret Plancks konstant gange c i MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>Bohr-magneton</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>konduktanskvant (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>Coulombs konstant (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>elementarladning (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>elementarladning divideret med h-streg</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>konventionel værdi af Josephsons konstant</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Josephsons konstant</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>konventionel værdi af ampere-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>konventionel værdi af coulomb-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>konventionel værdi af farad-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>konventionel værdi af henry-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>konventionel værdi af ohm-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>konventionel værdi af volt-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>konventionel værdi af watt-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>magnetisk fluxkvant (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>kernemagneton</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>reciprokt konduktanskvant</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>konventionel værdi af von Klitzings konstant</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>von Klitzings konstant</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>atomar enhed for magnetisk dipolmoment</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>atomar enhed for magnetisk fluxtæthed</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>Bohr-magneton i eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Bohr-magneton i Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>Bohr-magneton i reciprok meter per tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>Bohr-magneton i K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>kernemagneton i eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>kernemagneton i reciprok meter per tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>kernemagneton i K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>kernemagneton i MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>Bohr-radius (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>finstrukturkonstanten (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>Hartree-energi (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>Hartree-energi i eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>cirkulationskvant</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>cirkulationskvant gange 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Rydbergs konstant (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>relationen atommasseenhed-hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>relationen atommasseenhed-hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>relationen atommasseenhed-reciprok meter</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>relationen atommasseenhed-joule</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>relationen atommasseenhed-kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>relationen atommasseenhed-kilogram</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>atomar enhed for første hyperpolariserbarhed</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>atomar enhed for anden hyperpolariserbarhed</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>atomar enhed for ladning (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>atomar enhed for ladningstæthed</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>atomar enhed for strøm</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>atomar enhed for elektrisk dipolmoment</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>atomar enhed for elektrisk felt</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>atomar enhed for elektrisk feltgradient</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>atomar enhed for elektrisk polariserbarhed</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>atomar enhed for elektrisk potential</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>atomar enhed for elektrisk kvadrupolmoment</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>atomar enhed for virkning</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>atomar enhed for energi</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>atomar enhed for kraft</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>atomar enhed for længde</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>relationen hertz-atommasseenhed</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>relationen hertz-elektronvolt</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>relationen hertz-hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>relationen hertz-reciprok meter</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>relationen hertz-joule</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>relationen hertz-kelvin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>relationen hertz-kilogram</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>hyperfin overgangsfrekvens for Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>reciprok finstrukturkonstant (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>relationen reciprok meter-atommasseenhed</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>relationen reciprok meter-elektronvolt</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>relationen reciprok meter-hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>relationen reciprok meter-hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>relationen reciprok meter-joule</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>relationen reciprok meter-kelvin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>relationen reciprok meter-kilogram</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>relationen joule-atommasseenhed</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>relationen joule-elektronvolt</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>relationen joule-hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>relationen joule-hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>relationen joule-reciprok meter</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>relationen joule-kelvin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>relationen joule-kilogram</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>relationen kelvin-atommasseenhed</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>relationen kelvin-elektronvolt</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>relationen kelvin-hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>relationen kelvin-hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>relationen kelvin-reciprok meter</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>relationen kelvin-joule</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>relationen kelvin-kilogram</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>relationen kilogram-atommasseenhed</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>relationen kilogram-elektronvolt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>relationen kilogram-hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>relationen kilogram-hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>relationen kilogram-reciprok meter</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>relationen kilogram-joule</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>relationen kilogram-kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>gitterparameter for silicium (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>lysudbytte</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>naturlig enhed for energi</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>naturlig enhed for energi i MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>naturlig enhed for virkning (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>naturlig enhed for virkning i eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>naturlig enhed for længde</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>naturlig enhed for masse</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>naturlig enhed for impuls</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>naturlig enhed for impuls i MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>naturlig enhed for tid</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>naturlig enhed for hastighed</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Rydbergs konstant gange c i Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>Rydbergs konstant gange hc i eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>Rydbergs konstant gange hc i J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermis koblingskonstant</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>svag blandingsvinkel</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>masseforholdet W/Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Thomson-tværsnit (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>elektronens masse (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>elektronens masse i u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>energiækvivalent af elektronens masse (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>energiækvivalent af elektronens masse i MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Compton-bølgelængde</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>reduceret Compton-bølgelængde</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>klassisk elektronradius (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>forholdet mellem elektronens ladning og masse</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter elektron-deuteron</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>masseforholdet elektron-deuteron</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>elektronens g-faktor (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>elektronens gyromagnetiske forhold (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>elektronens gyromagnetiske forhold i MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>masseforholdet elektron-helion</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>elektronens magnetiske moment (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>anomalien i elektronens magnetiske moment (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellem elektronens magnetiske moment og Bohr-magnetonen</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellem elektronens magnetiske moment og kernemagnetonen</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>elektronens molare masse (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter elektron-myon</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>masseforholdet elektron-myon</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter elektron-neutron</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>masseforholdet elektron-neutron</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter elektron-proton</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>masseforholdet elektron-proton</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>elektronens relative atommasse (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>masseforholdet elektron-tauon</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>masseforholdet elektron-alfapartikel</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter elektron-skærmet helion</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter elektron-skærmet proton</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>masseforholdet elektron-triton</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>relationen elektronvolt-atommasseenhed</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>relationen elektronvolt-hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>relationen elektronvolt-hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>relationen elektronvolt-reciprok meter</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>relationen elektronvolt-joule</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>relationen elektronvolt-kelvin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>relationen elektronvolt-kilogram</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>relationen hartree-atommasseenhed</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>relationen hartree-elektronvolt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>myonens Compton-bølgelængde</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>masseforholdet myon-elektron</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>myonens g-faktor</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>myonens magnetiske moment</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>anomalien i myonens magnetiske moment</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellem myonens magnetiske moment og Bohr-magnetonen</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellem myonens magnetiske moment og kernemagnetonen</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>myonens masse</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>energiækvivalent af myonens masse</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>energiækvivalent af myonens masse i MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>myonens masse i u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>myonens molare masse</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>masseforholdet myon-neutron</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter myon-proton</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>masseforholdet myon-proton</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>masseforholdet myon-tauon</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>myonens reducerede Compton-bølgelængde</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>tauonens reducerede Compton-bølgelængde</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>tauonens Compton-bølgelængde</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>masseforholdet tauon-elektron</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>tauonens masse</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>energiækvivalent af tauonens masse</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>tauonens masse i u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>tauonens molare masse</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>masseforholdet tauon-myon</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>masseforholdet tauon-neutron</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>masseforholdet tauon-proton</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>forholdet mellem protonens ladning og masse</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>protonens Compton-bølgelængde</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>masseforholdet proton-elektron</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>protonens g-faktor (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>protonens gyromagnetiske forhold (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>protonens gyromagnetiske forhold i MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>protonens magnetiske moment (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellem protonens magnetiske moment og Bohr-magnetonen</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellem protonens magnetiske moment og kernemagnetonen</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>protonens magnetiske skærmningskorrektion</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>protonens masse (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>energiækvivalent af protonens masse</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>energiækvivalent af protonens masse i MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>protonens masse i u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>protonens molare masse (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>masseforholdet proton-myon</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter proton-neutron</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>masseforholdet proton-neutron</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>protonens relative atommasse (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>protonens rms-ladningsradius</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>masseforholdet proton-tauon</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>protonens reducerede Compton-bølgelængde</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>den skærmede protons gyromagnetiske forhold</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>den skærmede protons gyromagnetiske forhold i MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>den skærmede protons magnetiske moment</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellem den skærmede protons magnetiske moment og Bohr-magnetonen</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellem den skærmede protons magnetiske moment og kernemagnetonen</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>neutronens Compton-bølgelængde</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter neutron-elektron</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>masseforholdet neutron-elektron</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>neutronens g-faktor (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>neutronens gyromagnetiske forhold (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>neutronens gyromagnetiske forhold i MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>neutronens magnetiske moment (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellem neutronens magnetiske moment og Bohr-magnetonen</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellem neutronens magnetiske moment og kernemagnetonen</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>neutronens masse (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>energiækvivalent af neutronens masse</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>energiækvivalent af neutronens masse i MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>neutronens masse i u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>neutronens molare masse (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>masseforholdet neutron-myon</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter neutron-proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>masseforskel neutron-proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>energiækvivalent af masseforskellen neutron-proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>energiækvivalent af masseforskellen neutron-proton i MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>masseforskel neutron-proton i u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>masseforholdet neutron-proton</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>neutronens relative atommasse (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>masseforholdet neutron-tauon</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter neutron-skærmet proton</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>neutronens reducerede Compton-bølgelængde</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter deuteron-elektron</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>masseforholdet deuteron-elektron</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>deuteronens g-faktor</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>deuteronens magnetiske moment</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellem deuteronens magnetiske moment og Bohr-magnetonen</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellem deuteronens magnetiske moment og kernemagnetonen</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>deuteronens masse</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>energiækvivalent af deuteronens masse</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>energiækvivalent af deuteronens masse i MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>deuteronens masse i u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>deuteronens molare masse</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter deuteron-neutron</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter deuteron-proton</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>masseforholdet deuteron-proton</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>deuteronens relative atommasse (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>deuteronens rms-ladningsradius</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>masseforholdet triton-elektron</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>tritonens g-faktor (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>tritonens magnetiske moment (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellem tritonens magnetiske moment og Bohr-magnetonen</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellem tritonens magnetiske moment og kernemagnetonen</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>tritonens masse (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>energiækvivalent af tritonens masse</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>energiækvivalent af tritonens masse i MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>tritonens masse i u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>tritonens molare masse (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>masseforholdet triton-proton</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>tritonens relative atommasse (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter triton-proton</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>masseforholdet helion-elektron</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>helionens g-faktor (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>helionens magnetiske moment (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellem helionens magnetiske moment og Bohr-magnetonen</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellem helionens magnetiske moment og kernemagnetonen</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>helionens masse (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>energiækvivalent af helionens masse</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>energiækvivalent af helionens masse i MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>helionens masse i u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>helionens molare masse (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>masseforholdet helion-proton</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>helionens relative atommasse (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>helions skærmningsforskydning</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>den skærmede helions gyromagnetiske forhold</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>den skærmede helions gyromagnetiske forhold i MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>den skærmede helions magnetiske moment</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellem den skærmede helions magnetiske moment og Bohr-magnetonen</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellem den skærmede helions magnetiske moment og kernemagnetonen</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter skærmet helion-proton</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>forholdet mellem magnetiske momenter skærmet helion-skærmet proton</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>alfapartiklens masse</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>alfapartiklens masse i u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>energiækvivalent af alfapartiklens masse</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>energiækvivalent af alfapartiklens masse i MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>masseforholdet alfapartikel-elektron</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>masseforholdet alfapartikel-proton</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>alfapartiklens rms-ladningsradius</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>alfapartiklens molare masse</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>alfapartiklens relative atommasse (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>atommassekonstant (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>Avogadros konstant</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>Boltzmanns konstant (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>Boltzmanns konstant i eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Boltzmanns konstant i Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>Boltzmanns konstant i reciprok meter per kelvin</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elektronvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>Faradays konstant (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>første strålingskonstant (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>første strålingskonstant for spektral radians</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>molær gaskonstant (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>Loschmidts konstant (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>Loschmidts konstant (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>molær Plancks konstant</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>anden strålingskonstant (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefan-Boltzmanns konstant (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>gitterplanafstand i ideelt Si (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>energiækvivalent af atommassekonstanten</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>energiækvivalent af atommassekonstanten i MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>relationen atommasseenhed-elektronvolt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>molmassekonstant (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>molær masse af kulstof-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>molært volumen af ideal gas (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>molært volumen af ideal gas (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>molært volumen af silicium</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Sackur-Tetrodes konstant (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Sackur-Tetrodes konstant (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>konstant i Wiens forskydningslov for frekvens</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>konstant i Wiens forskydningslov for bølgelængde</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>standardatmosfære (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>standardtilstandstryk (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>ångström-stjerne (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>kobber-x-enhed</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>molybdæn-x-enhed</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>atomar enhed for magnetiserbarhed</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>atomar enhed for masse (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>atomar enhed for impuls</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>atomar enhed for permittivitet</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>atomar enhed for tid</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>atomar enhed for hastighed</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>relationen hartree-hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>relationen hartree-reciprok meter</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>relationen hartree-joule</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>relationen hartree-kelvin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>relationen hartree-kilogram</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>skærmningsforskel mellem d og p i HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>skærmningsforskel mellem t og p i HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>Eulers tal (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>det gyldne snit (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Euler-Mascheronis konstant (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>nominel solradius</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>nominel samlet solindstråling</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>nominel sollysstyrke</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>nominel effektiv soltemperatur</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>nominel solmasseparameter</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>nominel jordisk ækvatorradius</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>nominel jordisk polradius</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>nominel jordisk masseparameter</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>nominel jovisk ækvatorradius</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>nominel jovisk polradius</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>nominel jovisk masseparameter</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>middelværdi af én minus hastigheden af TCG i forhold til TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>solmasseparameter (TCB-kompatibel)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>solmasseparameter (TDB-kompatibel)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>Jordens ækvatorradius (TT-kompatibel)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>Jordens dynamiske formfaktor</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>tidslig ændring af Jordens dynamiske formfaktor</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>geocentrisk gravitationskonstant (TCB-kompatibel)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>geocentrisk gravitationskonstant (TT-kompatibel)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>geocentrisk gravitationskonstant (TDB-kompatibel)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>geoidens potential</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>nominel middelvinkelhastighed for Jorden (TT-kompatibel)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>forholdet mellem Månens og Jordens masse</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>forholdet mellem Solens og Merkurs masse</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>forholdet mellem Solens og Venus&apos; masse</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>forholdet mellem Solens og Mars&apos; masse</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>forholdet mellem Solens og Jupiters masse</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>forholdet mellem Solens og Saturns masse</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>forholdet mellem Solens og Uranus&apos; masse</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>forholdet mellem Solens og Neptuns masse</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>forholdet mellem Solens og (134340) Plutos masse</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>forholdet mellem Solens og (136199) Eris&apos; masse</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>forholdet mellem (1) Ceres&apos; og Solens masse</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>forholdet mellem (2) Pallas&apos; og Solens masse</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>forholdet mellem (4) Vestas og Solens masse</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>ekliptikas middelhældning ved J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Område</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Delområde</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Intet match fundet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstanter</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Grundlæggende</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Videnskabelig (bred)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Videnskabelig (smal)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Brugerdefineret tastatur</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Kopiér forvalg</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rækker:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolonner:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Forvalg:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Række</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolonne</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Adfærd</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Klik på Kopiér forvalg for at erstatte tabellen med det valgte layout.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Dobbeltklik på en Etiket- eller Tekst-celle for at redigere den. Etiketten vises på knappen. Teksten indsættes i udtrykket.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Programdiagnosticering</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiér til udklipsholderen</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>meter</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogram</translation>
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
        <translation>grad celsius</translation>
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
        <translation>kubikmeter</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>kubikmillimeter</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>kubikcentimeter</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>kubikdecimeter</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kubikkilometer</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>kvadratmillimeter</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kvadratkilometer</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>kvadratmeter</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>time</translation>
    </message>
    <message>
        <source>day</source>
        <translation>døgn</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>astronomisk enhed</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>grad</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>bueminut</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>buesekund</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>millibuesekund</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>mikrobuesekund</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hektar</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>liter</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>ton</translation>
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
        <translation>ångström</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmosfære</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>atommasseenhed</translation>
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
        <translation>britisk varmeenhed</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>kalorie</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karat</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>kop</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>kop (britisk)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>kop (japansk)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>kop (amerikansk)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>grad fahrenheit</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>favn</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>flydende unse (britisk)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>flydende unse (amerikansk)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>flydende dram (britisk)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>flydende dram (amerikansk)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>fod</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>kvadratfod</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>kubikfod</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>gallon (britisk)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>gallon (amerikansk)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (britisk)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (amerikansk)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>nygrad</translation>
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
        <translation>Hartree-energienhed</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>hestekraft</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>tomme</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>kvadrattomme</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>kubiktomme</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karat (guldrenhed)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>knob</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>lysminut</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>lyssekund</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>lysår</translation>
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
        <translation>kvadratmile</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>kubikmile</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>mile i timen</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilometer i timen</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>sømil</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>unse</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsec</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pint (britisk)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pint (amerikansk)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>pund</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>pund per kvadrattomme</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>quart (britisk)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>quart (amerikansk)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>olietønde</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>øltønde (amerikansk)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rod</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>kvadratyard</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>kubikyard</translation>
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
        <translation>spiseskefuld</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>spiseskefuld (australsk)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>spiseskefuld (britisk)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>spiseskefuld (amerikansk)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>dessertskefuld</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>teskefuld</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>teskefuld (britisk)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>teskefuld (amerikansk)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>omgang</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>omdrejning</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>omdrejning per minut</translation>
    </message>
    <message>
        <source>week</source>
        <translation>uge</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowatttime</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>millimeter kviksølv</translation>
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
        <translation>juliansk århundrede</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>juliansk år</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>siderisk år</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>tropisk år</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Aktuelt resultat:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Resultat af markering: ikke tilgængeligt</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Resultat af markering:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Resultat af markering: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Brugerenhed</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Brugerfunktion</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Udtryk</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 er et reserveret navn, vælg et andet</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 er en global brugerdefinition og kan ikke tilsidesættes i denne session.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 er navnet på en variabel, vælg et andet, eller slet variablen</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>argumentet %1 bruges mere end én gang</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 er navnet på en indbygget enhed, vælg et andet</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>enheden må ikke være nul</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 er navnet på en brugerfunktion, vælg et andet, eller slet funktionen</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>syntaksfejl</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>kan ikke regne med en NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Beregningen blev afbrudt - der opstod numerisk ustabilitet</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>underløb - det meget lille resultat ligger uden for Quarkulators talområde</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>overløb - det meget store resultat ligger uden for Quarkulators talområde</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>division med nul</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>overløb - det logiske resultat overskrider maksimum på 256 bit</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>overløb - heltalsresultatet overskrider den øvre grænse for heltal</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>for tidskrævende - beregningen blev afvist</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimensioner passer ikke sammen - størrelser med forskellige dimensioner kan ikke sammenlignes, lægges sammen osv.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>ugyldig dimension - operationen kræver måske dimensionsløse argumenter</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>operationen er ikke defineret for disse argumenter</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>tager ikke NaN som argument</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>ikke defineret for argumentets definitionsmængde</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>resultatet er uden for området</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>intern fejl, rapportér venligst fejlen</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>beregningen er for krævende</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>forkert antal argumenter</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>ugyldig dimension - funktionen kræver måske dimensionsløse argumenter</translation>
    </message>
    <message>
        <source>error</source>
        <translation>fejl</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>ugyldigt udtryk</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>ukendt enhed</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>ukendt funktion eller variabel</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>rekursion understøttes ikke</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>den gemte definition er beskadiget; definér funktionen igen</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>konverteringens mål skal være en enhed</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Konverteringen mislykkedes - dimensionerne passer ikke sammen</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON-dokument</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>rent tekstdokument</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML-dokument</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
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
        <translation>Sum</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Summation</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Listeliteral</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Grader</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Nygrader</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianer</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Omgange</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Absolut værdi</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Kubikrod</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Rund op (loft)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Rund ned (gulv)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Brøkdel</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Heltalsdel</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Afrund halve væk fra nul</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; præcision]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Afrund halve til lige</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Fortegn (signum)</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>N&apos;te rod</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Kvadratrod</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Afrund mod nul (trunkering)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Konvertér til binær repræsentation</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Konvertér til udfyldt binær repræsentation</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Konvertér til decimal repræsentation</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Konvertér til hexadecimal repræsentation</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Konvertér til udfyldt hexadecimal repræsentation</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Konvertér til oktal repræsentation</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Konvertér til udfyldt oktal repræsentation</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Logisk OG</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Maskér til en bitstørrelse</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Logisk IKKE</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Logisk ELLER</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Populationstælling (Hamming-vægt)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Aritmetisk venstreskift</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Aritmetisk højreskift</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Fortegnsudvid en værdi</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Logisk XELLER</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Stofmasse</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molaritet</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Molær masse</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Kombination (binomialkoefficient)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutation (ordnet udtagelse)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Kompleks konjugeret</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Imaginærdel</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Argument af komplekst tal</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Realdel</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Konvertér til rektangulær kompleks form</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Konvertér til trigonometrisk kompleks form</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Konvertér til eksponentiel kompleks form</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Konvertér til kompleks cis-form</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Konvertér til kompleks viserform</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Konvertér Unix-tidsstempel til dato</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_tidsstempel; x timers forskydning fra GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Konvertér dato til Unix-tidsstempel</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; x timers forskydning fra GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentialfunktion</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Naturlig logaritme</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logaritme med vilkårligt grundtal</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>grundtal; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Titalslogaritme</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Totalslogaritme</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Afkod IEEE-754-binær værdi</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; eksponent_bit; signifikand_bit [; eksponent_forskydning]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Afkod 64-bit værdi med dobbelt præcision</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Kod 64-bit værdi med dobbelt præcision</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Rest fra afrunding til 64-bit dobbelt præcision</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Kod IEEE-754-binær værdi</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Rest fra afrunding til 32-bit enkelt præcision</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Afkod 16-bit værdi med halv præcision</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Kod 16-bit værdi med halv præcision</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Rest fra afrunding til 16-bit halv præcision</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Afkod 128-bit værdi med firedobbelt præcision</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Kod 128-bit værdi med firedobbelt præcision</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Rest fra afrunding til 128-bit firedobbelt præcision</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Afrund til 64-bit værdi med dobbelt præcision</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Afrund til 32-bit værdi med enkelt præcision</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Afrund til 16-bit værdi med halv præcision</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Afrund til 128-bit værdi med firedobbelt præcision</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Afkod 32-bit værdi med enkelt præcision</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Kod 32-bit værdi med enkelt præcision</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Euklidisk modulo</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>værdi; modulus</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Største fælles divisor</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Heltalskvotient</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>dividend; divisor</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Mindste fælles multiplum</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Modulær potensopløftning</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>grundtal; eksponent; modulus</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Konvertér til seksagesimal notation</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Konvertér til ingeniørnotation</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Konvertér til rationel repræsentation</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Konvertér til videnskabelig notation</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Talværdi af en størrelse</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Binomial kumulativ fordelingsfunktion</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>maks; forsøg; sandsynlighed</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Middelværdi af binomialfordeling</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>forsøg; sandsynlighed</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Binomial sandsynlighedsfunktion</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>succeser; forsøg; sandsynlighed</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Varians af binomialfordeling</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Hypergeometrisk kumulativ fordelingsfunktion</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>maks; i_alt; succeser; forsøg</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Middelværdi af hypergeometrisk fordeling</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>i_alt; succeser; forsøg</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Hypergeometrisk sandsynlighedsfunktion</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>antal; i_alt; succeser; forsøg</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Varians af hypergeometrisk fordeling</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Poisson kumulativ fordelingsfunktion</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>hændelser; gennemsnitlige_hændelser</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Middelværdi af poissonfordeling</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>gennemsnitlige_hændelser</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Poisson sandsynlighedsfunktion</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Varians af poissonfordeling</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Tilfældigt decimaltal</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[cifre]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Tilfældigt heltal</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>maks [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Fejlfunktion</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Komplementær fejlfunktion</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Udvidelse af fakultet [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Absolut afvigelse</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Gennemsnit (aritmetisk middelværdi)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Middelværdi</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Geometrisk middelværdi</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Median absolut afvigelse</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Median (50. percentil)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Populationsstandardafvigelse (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Stikprøvestandardafvigelse (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Populationsvarians (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Stikprøvevarians (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Antal søjler i matrix</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Populationskorrelationsmatrix (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Stikprøvekorrelationsmatrix (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Populationskovariansmatrix (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Stikprøvekovariansmatrix (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Krydsprodukt</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinant</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Prikprodukt</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Flad matrix ud</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Invers matrix</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Norm af vektor eller matrix</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Rang af matrix</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Antal rækker i matrix</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Form af liste eller matrix</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Spor af matrix</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transponér matrix</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arcus cosinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Areacosinus hyperbolicus</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arcus sinus</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arcus tangens</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arcus tangens med to argumenter</translation>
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
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Hyperbolsk cosinus</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Cosinus plus imaginær sinus</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangens</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Cosekant</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Sekant</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Hyperbolsk sinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Hyperbolsk tangens</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Aritmetik</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Kemi</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Komplekse tal</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatorik</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Sandsynlighed</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Aggregering</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Tilfældige tal</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Talsystemkonvertering</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Talformatering</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Heltalsaritmetik</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Specielle funktioner</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Eksponential- og logaritmefunktioner</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Vinkelkonvertering</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometri</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bitvis</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Flydende komma</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dato og tid</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Lineær algebra</translation>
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
        <translation>Identifikator</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Område</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Intet match fundet</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktioner</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Fjern alle beregninger ovenfor</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Fjern denne beregning</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Fjern alle beregninger nedenfor</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Udtrykseditor</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Rulning af resultater</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Søg i konstanter</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Forrige udtryk i historikken</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Næste udtryk i historikken</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Rul resultaterne én side op</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Rul resultaterne én side ned</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Rul resultaterne én linje op</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Rul resultaterne én linje ned</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Rul til første resultat</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Rul til sidste resultat</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastaturgenveje</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Søg i handlinger:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Søg efter handling, kategori eller genvej</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Klik på et felt, og tryk på en genvej. Brug rækkens menu til at deaktivere den eller gendanne standarden.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Gendan alle standarder</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Klik på et Brugerdefineret-felt, og tryk på din genvej. Brug rækkens menu til at deaktivere en genvej eller gendanne standarden. Sekvenser kan indeholde op til fire tastekombinationer.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Brugerdefineret genvej til %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Genvejsindstillinger for %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Deaktivér genvej</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Gendan standard</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Denne genvej er deaktiveret.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Brugerdefineret genvej: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Bruger standardgenvejen: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Virker i udtrykseditoren.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Virker i det aktive Quarkulator-vindue.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Når en genvej optages, erstatter den de eksisterende alternativer.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Systemgenveje kan blive opfanget, før de når frem til Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Tryk på genvej...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiveret</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Brug standard</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Ugyldig genvej</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Vælg en tastekombination, der skal tildeles.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Reserveret tast</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter og Retur evaluerer udtryk. Escape lukker pop op-vinduer, og Tab flytter fokus. Vælg en anden genvej.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Genvejen er allerede tildelt</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Denne genvej er i konflikt med:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Vil du tildele den igen og fjerne de tildelinger, der er i konflikt? En kortere sekvens er også i konflikt med sekvenser, der begynder med de samme taster.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Tildel igen</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Evaluér udtryk</translation>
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
        <translation>Decimaltegn</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Ryd udtryk</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Videnskabelig notation</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Venstreparentes</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Højreparentes</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potens</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Kvadratrod</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>N&apos;te rod</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Titalslogaritme</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Tilbagetast</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Kontekstafhængig procent</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fakultet</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Det seneste resultat</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kvadrat</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Argumentskilletegn</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentialfunktion</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Naturlig logaritme</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Invers sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Invers cosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Invers tangens</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Global brugervariabel</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Global brugerfunktion</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Global brugerenhed</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behold</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Gør privat...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Deaktiveret</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Deaktivér</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivér</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Ren &amp;tekst</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importér...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>&amp;Brugerdefinitioner...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Ny &amp;fane</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Ny &amp;privat fane</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Nyt &amp;vindue</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Å&amp;bn...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Omdøb...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Klon...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Ryd &amp;historikken</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Luk fane</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Genåbn lukke&amp;t fane</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Åbn &amp;sessionsmappe</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gentag</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Klip</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Ryd &amp;udtrykket</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Nulstil</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Kopiér &amp;seneste resultat</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opiér</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Indsæt</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Markér udtrykket</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Omslut med &amp;parenteser</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Konstanter</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Fuldskær&amp;mstilstand</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>Fu&amp;nktioner</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historik</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Grundlæggende</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Videnskabelig (bred)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Videnskabelig (smal)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Brugerdefineret</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Formelsamling</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statuslinje</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>Ho&amp;vedmenu</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>&amp;Brugervariabler</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bitfelt</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Venstre</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Højre</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Op</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Ned</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>&amp;Luk rude</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>B&amp;rugerfunktioner</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Bruger&amp;enheder</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Grad</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radian</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;Nygrad</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Omgang</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>Om&amp;drejning</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>&amp;Altid øverst</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Åbn en privat fane ved opstart</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Åbn og fokusér en ny privat fane, hver gang Quarkulator starter.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Aktivér det eksisterende vindue</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Åbn nyt vindue</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Åbn ny fane</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Indsæt a&amp;ns automatisk</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Hvis et nyt udtryk begynder med +, -, * eller /, indsætter Quarkulator først &quot;ans&quot;.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Automatisk &amp;fuldførelse</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Acceptér med Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Acceptér det aktuelle autofuldførelsesforslag med Enter uden først at vælge det med piletasterne.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Indbyggede funktioner</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Indbyggede &amp;variabler</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Enheder</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>&amp;Brugerfunktioner</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>B&amp;rugervariabler</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Behold udtrykket efter evaluering</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Behold det indtastede udtryk markeret i editoren, når der er trykket på Enter.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Talformat...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Nulstil alle indstillinger...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Tastaturgenveje...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Redigér brugerdefineret t&amp;astatur...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;ind</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;ud</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Næste sessionsfane eller rude</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Forrige sessionsfane eller rude</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Fokusér næste kontrolelement</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Fokusér forrige kontrolelement</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Notation &amp;&amp; præcision...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altid</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Kun for udtryk på én linje</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Vis &amp;forhåndsvisning af resultatet</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Gem &amp;vinduets placering ved afslutning</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Synta&amp;ksfremhævning</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>&amp;Gruppér cifre i inddata</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Gruppér cifrene i inddata efter det valgte talformat.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>&amp;Automatiske justeringer af inddata</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Justér automatisk operatorer, mellemrum, parenteser og potenser, og begræns inddata til gyldige tegn.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Blinkende markør</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Lad markøren blinke i udtrykseditoren.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape rydder editoren</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Ryd den fokuserede udtrykseditor med Escape, efter at et eventuelt pop op-vindue eller en forhåndsvisning er lukket.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Fremhævning ved mouseover</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiveret</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Lille mellemrum</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Mellemstort mellemrum</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Stort mellemrum</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Gruppér kun heltalsdelen</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Kopiér nye resultater automatisk</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Spring bekræftelse af rydning af historik over</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Forenkl viste udtryk</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>&amp;Grænse for historikkens størrelse...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Skrifttype...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>T&amp;ema...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisk</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Brug et udseende, der ligner Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderne</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Brug Quarkulator-temaet i alle dele af vinduet</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hybrid</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Brug det klassiske udseende med paneler i Quarkulator-tema</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Brugerdefineret</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Følg systemet</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Lys</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Mørk</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator-&amp;tema</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Sprog...</translation>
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
        <translation>&amp;Punktum</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Punktum &amp;og komma</translation>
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
        <translation>&amp;50 cifre</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 cifre</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Brugerdefineret...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Nærmeste, halve &amp;væk fra nul (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Nærmeste, halve til &amp;lige (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Mod &amp;nul (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Rund op (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Rund ned (fl&amp;oor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisk</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binær</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Ingeniør</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Fjern &amp;efterstillede nuller</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Fast komma</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Hexadecimal</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Oktal</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Rationel</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Videnskabelig</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Rektangulær</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentialfunktion</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometrisk</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Viser</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>&amp;Seksagesimal</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Eksponentiel (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Brøk (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>Bruger&amp;manual</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Søg efter &amp;opdateringer</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Problemer og &amp;feedback</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Fællesskab</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Kildekode</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donér</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>Om &amp;Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Programdiag&amp;nosticering</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Kontekstafhængig hjælp</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Kunne ikke genberegne fra beregning %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Grænsen for historikkens størrelse er nået</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Denne beregning fylder den sidste ledige plads i historikken. Fremtidige beregninger fjerner den ældste beregning fra historikken. Du kan hæve grænsen under Session &gt; Grænse for historikkens størrelse.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Ugyldigt startindeks for genberegning</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Redigerer beregning. Tryk to gange på Esc for at annullere.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Aktuel værdi: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Ryd historik</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Vil du rydde denne sessions beregninger og det ufærdige udtryk?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Sessionens variabler, funktioner og enheder bevares.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Vil du nulstille denne sessions beregninger, ufærdige udtryk, variabler, funktioner og enheder?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Globale brugerdefinitioner bevares.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Beregningsindstillinger</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testresultater</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Resultater af anvendelsen</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Brugerdefinitionerne er gemt.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Brugerdefinitioner</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Filen med brugerdefinitioner kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstanter</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Brugervariabler</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Brugerfunktioner</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Brugerenheder</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Importér session</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON-fil (*.json);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Kan ikke læse fra filen %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Den valgte fil er ikke gyldig JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Den valgte fil er ikke en Quarkulator-sessionsfil i JSON.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Denne fil bruger et forældet Quarkulator-sessionsformat og kan ikke importeres.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Den valgte JSON-fil mangler det påkrævede felt $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Den valgte JSON-fil bruger et JSON-skema, der ikke understøttes: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Den valgte JSON-fil mangler identifikatoren for Quarkulators sessionsskema ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Den valgte JSON-fil bruger et Quarkulator-sessionsformat, der ikke understøttes: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Den valgte JSON-fil mangler det påkrævede sessionsnavn.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Den valgte JSON-fil har et tomt sessionsnavn.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Den valgte JSON-fil har ugyldige eller ufuldstændige Quarkulator-sessionsdata.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Kunne ikke gemme sessionen i %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Eksportér session som HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML-fil (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Eksportér session som JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Eksportér session som ren tekst</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Tekstfil (*.txt);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Kan ikke skrive til filen %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Åbn sessionsmappe</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Kunne ikke oprette sessionsmappen: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Kunne ikke åbne sessionsmappen: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Luk forhåndsvisning</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Privat session: indholdet kasseres, når den lukkes.
Vælg Session &gt; Behold for at gøre den til en almindelig session.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Privat]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Nulstil alle indstillinger</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Vil du nulstille alle indstillinger til standardværdierne?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Det omfatter udseende, redigering, resultatformater, tastaturgenveje og vinduesindstillinger. Dine beregninger, åbne sessioner og brugerdefinitioner bevares.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Indstillingsfilen kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Kunne ikke gemme indstillingerne i %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Brugerdefineret præcision</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Decimaler efter kommaet:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Grænse for historikkens størrelse</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Største antal poster i historikken for denne session (0 = ubegrænset):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimaler:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Sessionsnavn:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Åbn session</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Kunne ikke åbne sessionsfilen %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Slet session</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Omdøb session</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Der findes allerede en session med navnet %1.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Kunne ikke gemme sessionsfilen %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Kunne ikke slette sessionsfilen %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Klon session</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Kunne ikke skrive sessionsfilen %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Gør session privat</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Den gemte session %1 bliver slettet. Dens indhold forbliver åbent i en privat session og kasseres, når den session lukkes, eller Quarkulator afsluttes.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Gør privat</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Kunne ikke slette den gemte session %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Behold session</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Kunne ikke gemme sessionen. Den forbliver privat.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Omdøb...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klon...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Luk fane</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Ny fane</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Ny privat fane</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Åbn...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Genåbn lukket fane</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Opdel</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Luk rude</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Vinkeltilstand:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Notation:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Præcision:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radian</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Nygrad</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Omgang</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Omdrejning</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatisk decimal</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Decimal med fast komma</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Videnskabelig decimal</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Ingeniørdecimal</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rationel</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binær</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Seksagesimal</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Luk session</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Session</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>R&amp;ediger</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Tastatur</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Opdel</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Udseende</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>Stilfor&amp;valg</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Systemets &amp;farvetilstand</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menuer</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Paneler</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Inddata og resultater</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Redigering</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>A&amp;utofuldførelse</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Historik med op/ned-piletasterne</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>R&amp;esultater</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Afrundingstilstand</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Kompleks form</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Imaginær enhed</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Enhedsnotation</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Vinkeltilstand</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Vi&amp;ndue</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Ved senere opstart</translation>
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
        <translation>&amp;Præcision</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farver</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Lyse temaer</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Mørke temaer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importér...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportér...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Vælg farve til %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importér tema</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Temafil (*.json);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Overskriv tema</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Eksportér tema</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Ugyldig temafil.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Kan ikke importere temaet &quot;%1&quot;, fordi det er i konflikt med et indbygget tema.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Kan ikke finde en temamappe, der kan skrives til.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Kan ikke overskrive temafilen %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Kan ikke kopiere temafilen til %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Der findes allerede et brugerdefineret tema med navnet &quot;%1&quot;. Vil du overskrive det?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Kan ikke eksportere temaet som &quot;%1&quot;, fordi navnet er i konflikt med et indbygget tema.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Vælg sproget:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Skrifttype til editor og resultater</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Eksportér</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>Væ&amp;rktøjstip</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>ikke en gyldig definition</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Brugerdefinitioner med fejl: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Eksportér sessioner, der ikke er gemt</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Kan ikke importere temafilen %1, fordi dens navn er tomt eller begynder med et punktum.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Kan ikke eksportere temafilen %1, fordi dens navn er tomt eller begynder med et punktum.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Kunne ikke læse sessionsfilen %1: %2; den er ikke blevet ændret</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Slet sessionen &quot;%1&quot; og dens fil?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Det gemte layout blev forenklet for at kunne gendannes; alle faner blev bevaret.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Eksporterer sessionen til %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Sessionen er eksporteret til %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator-manual</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator-manual</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Manualen kan ikke åbnes.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Talformat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Vælg talformatet for resultater og gruppering af cifre i inddata.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Bemærk: For indtastede tal accepteres indlysende formater, også når de afviger fra det valgte visningsformat.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatisk decimal</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Decimal med fast komma</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Ingeniørdecimal</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Videnskabelig decimal</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rationel</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binær</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Seksagesimal</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Indsæt tekst</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Tilbagetast</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Ryd udtryk</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Evaluér udtryk</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Kan ikke starte Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator kan ikke kontakte den kørende instans eller starte sin lokale server. Vent et øjeblik, og prøv igen.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>skrivning mislykkedes</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>skrivning annulleret</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>ikke en Quarkulator-sessionsfil</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator kører allerede med datamappen %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Kunne ikke åbne websiden: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Luk privat session</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Luk den private session &quot;%1&quot;? Dens beregninger kan ikke gendannes.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>En anden bruger holder låsen på datamappen.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>det er ikke en fil, som kun tilhører dig</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>det er ikke en mappe, som kun tilhører dig</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 kan ikke bruges: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator kan ikke sikre, at en anden kopi af programmet ikke bruger datamappen %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Fjern eller ret det, der står i vejen for en af disse låse, og start derefter Quarkulator igen.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>filen blev ændret, mens den blev læst</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Beregninger, der ikke er gemt</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportér...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Afslut alligevel</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Disse filer kunne ikke gemmes:
%1

Prøv igen, eksportér sessionerne til en anden mappe, eller afslut uden at gemme dem.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Indstillingerne kunne ikke gemmes:
%1

Alle sessioner er gemt. Prøv igen, når filen kan skrives, eller afslut uden at gemme indstillingerne.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Disse sessioner og indstillingerne kunne ikke gemmes:
%1

Prøv igen, eksportér sessionerne til en anden mappe, eller afslut uden at gemme dem. En eksport omfatter kun sessionerne: indstillingerne gemmes kun ved at prøve igen.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Annullér redigering</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopiér resultat</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Redigér udtryk</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Skift indstillinger</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Fjern beregning</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Udtryk</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Beregning</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Beregning på én linje</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Redigér udtryk</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Skift indstillinger</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Denne beregning</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Alle beregninger ovenfor</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Alle beregninger nedenfor</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Ny fane</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Ny privat fane</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Åbn...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importér...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportér</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Ren &amp;tekst</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klon...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Omdøb...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behold</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Gør privat...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Ryd historik</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Opdel</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Luk rude</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hovedmenu</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Rul til bunden</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultater</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Hovedlinje</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Ekstra linje nr. 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Ekstra linje nr. 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Ekstra linje nr. 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Ekstra linje nr. 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Notation og præcision</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Resultatlinje</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiveret</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Decimaler</translation>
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
        <translation>der kunne ikke laves en arbejdskopi af indstillingsfilen</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>indstillingerne kunne ikke skrives</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>indstillingerne kunne ikke skrives fuldstændigt</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>indstillingsmappen kunne ikke oprettes</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Filer, der ikke er gemt: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Brugerdefinitioner</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Disse definitioner er globale og indlæses i alle sessioner.
Sessionerne kan ikke ændre dem, og de tilsidesætter definitioner med samme navn fra sessionens editor.
Skriv én definition per linje.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Eksempler:
min_sats=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validér</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Importerede variabler: %1
Importerede funktioner: %2
Importerede enheder: %3
Linjenumre med fejl: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linje %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Disse linjer indeholder fejl:
%1

Vil du gemme definitionerne alligevel?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Intet match fundet</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Slet alle</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Brugerfunktioner</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Intet match fundet</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Slet alle</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Brugerenheder</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Intet match fundet</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Slet alle</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Brugervariabler</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Ingen forbindelse. Kontrollér din internetforbindelse, og prøv igen.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Kunne ikke kontrollere den seneste tilgængelige version.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 er opdateret.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Opdatering tilgængelig</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>En nyere version (%1) er tilgængelig.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Besøg webstedet for at hente den.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
