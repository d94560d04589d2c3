<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Om Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator-teamet</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Hovedforfatter | Logo | Vedlikeholder</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Kjerneutviklere</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Opprinnelig forfatter</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Matematikkmotor</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Takk</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Alle som har rapportert et problem, testet en utgave eller oversatt programmet</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Opphavsrett © 2026 Quarkulator-teamet</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator er fri programvare: du kan bruke, kopiere, endre og dele den på vilkårene i lisensen som er publisert sammen med kildekoden.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Den distribueres i håp om at den vil være nyttig, men uten noen garanti; heller ikke underforstått garanti for salgbarhet eller egnethet for et bestemt formål.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Nullstill bitene</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Inverter bitene</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Skift bitene mot venstre</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Skift bitene mot høyre</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>area</source>
        <translation>areal</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>omkrets</translation>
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
        <translation>volum</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>overflateareal</translation>
    </message>
    <message>
        <source>height</source>
        <translation>høyde</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>sidehøyde</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>sideflatediagonal</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>romdiagonal</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>kantlengde</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>buelengde</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>sentralvinkel (grader)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>resistans</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>spenning</translation>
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
        <translation>kapasitiv reaktans</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>induktans</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>kapasitans</translation>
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
        <translation>dielektrisitetskonstant</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>ytterlederens indre diameter</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>innerlederens ytre diameter</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>lyshastighet</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>inngangseffekt</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>reflektert effekt</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>overført effekt</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>returtap</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>refleksjonskoeffisient</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>ståendebølgeforhold</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>normalisert impedans</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>frekvens (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Sirkel</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kjegle</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kube</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Sylinder</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sirkelsektor</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kule</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Andregradslikning</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Bytte av logaritmegrunntall</translation>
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
        <translation>Utbredelseshastighet (koaksialkabel)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Ståendebølgeforhold og returtap</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Bølgelengde i fritt rom</translation>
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
        <translation>Elektronikk</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Formelbok</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Søk i konstanter</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ingen treff</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Matematikk</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Fysikk (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Kjemi (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomi</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Ukategorisert</translation>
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
        <translation>Fysikalsk-kjemiske</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atom- og kjernefysikk — Generelt</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atom- og kjernefysikk — Elektrosvak</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atom- og kjernefysikk — Elektron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atom- og kjernefysikk — Myon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atom- og kjernefysikk — Tauon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atom- og kjernefysikk — Proton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atom- og kjernefysikk — Nøytron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atom- og kjernefysikk — Deuteron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atom- og kjernefysikk — Triton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atom- og kjernefysikk — Helion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atom- og kjernefysikk — Alfapartikkel</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atom- og kjernefysikk — Atomære enheter</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atom- og kjernefysikk — Omregningsforhold for energi</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atom- og kjernefysikk — Røntgenenheter</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atom- og kjernefysikk — Magnetiske skjermingskorreksjoner</translation>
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
        <translation>Molare masser</translation>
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
        <translation>Nåværende beste estimater (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>vakuumets karakteristiske impedans (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>redusert Planck-konstant (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>vakuumets permittivitet (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>Newtons gravitasjonskonstant (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>vakuumets permeabilitet (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Planck-konstanten (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>lyshastigheten i vakuum (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>standard tyngdeakselerasjon (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>Newtons gravitasjonskonstant delt på ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Planck-lengde</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>Planck-konstanten i eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Planck-masse</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>Planck-massens energiekvivalent i GeV</translation>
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
        <translation>redusert Planck-konstant i eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>redusert Planck-konstant ganger c i MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>bohrmagneton</translation>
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
        <translation>elementærladning (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>elementærladning delt på ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>konvensjonell verdi av Josephson-konstanten</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Josephson-konstanten</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>konvensjonell verdi av ampere-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>konvensjonell verdi av coulomb-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>konvensjonell verdi av farad-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>konvensjonell verdi av henry-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>konvensjonell verdi av ohm-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>konvensjonell verdi av volt-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>konvensjonell verdi av watt-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>magnetisk flukskvant (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>kjernemagneton</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>invers konduktanskvant</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>konvensjonell verdi av von Klitzing-konstanten</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>von Klitzing-konstanten</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>atomær enhet for magnetisk dipolmoment</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>atomær enhet for magnetisk flukstetthet</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>bohrmagneton i eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>bohrmagneton i Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>bohrmagneton i invers meter per tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>bohrmagneton i K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>kjernemagneton i eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>kjernemagneton i invers meter per tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>kjernemagneton i K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>kjernemagneton i MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>bohrradius (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>finstrukturkonstanten (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>hartreeenergi (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>hartreeenergi i eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>sirkulasjonskvant</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>sirkulasjonskvant ganger 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Rydberg-konstanten (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>sammenheng atommasseenhet–hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>sammenheng atommasseenhet–hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>sammenheng atommasseenhet–invers meter</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>sammenheng atommasseenhet–joule</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>sammenheng atommasseenhet–kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>sammenheng atommasseenhet–kilogram</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>atomær enhet for første hyperpolariserbarhet</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>atomær enhet for andre hyperpolariserbarhet</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>atomær enhet for ladning (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>atomær enhet for ladningstetthet</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>atomær enhet for strøm</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>atomær enhet for elektrisk dipolmoment</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>atomær enhet for elektrisk felt</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>atomær enhet for elektrisk feltgradient</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>atomær enhet for elektrisk polariserbarhet</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>atomær enhet for elektrisk potensial</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>atomær enhet for elektrisk kvadrupolmoment</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>atomær enhet for virkning</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>atomær enhet for energi</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>atomær enhet for kraft</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>atomær enhet for lengde</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>sammenheng hertz–atommasseenhet</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>sammenheng hertz–elektronvolt</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>sammenheng hertz–hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>sammenheng hertz–invers meter</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>sammenheng hertz–joule</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>sammenheng hertz–kelvin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>sammenheng hertz–kilogram</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>hyperfin overgangsfrekvens for Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>invers finstrukturkonstant (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>sammenheng invers meter–atommasseenhet</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>sammenheng invers meter–elektronvolt</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>sammenheng invers meter–hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>sammenheng invers meter–hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>sammenheng invers meter–joule</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>sammenheng invers meter–kelvin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>sammenheng invers meter–kilogram</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>sammenheng joule–atommasseenhet</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>sammenheng joule–elektronvolt</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>sammenheng joule–hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>sammenheng joule–hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>sammenheng joule–invers meter</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>sammenheng joule–kelvin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>sammenheng joule–kilogram</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>sammenheng kelvin–atommasseenhet</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>sammenheng kelvin–elektronvolt</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>sammenheng kelvin–hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>sammenheng kelvin–hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>sammenheng kelvin–invers meter</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>sammenheng kelvin–joule</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>sammenheng kelvin–kilogram</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>sammenheng kilogram–atommasseenhet</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>sammenheng kilogram–elektronvolt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>sammenheng kilogram–hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>sammenheng kilogram–hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>sammenheng kilogram–invers meter</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>sammenheng kilogram–joule</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>sammenheng kilogram–kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>gitterparameter for silisium (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>lysutbytte</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>naturlig enhet for energi</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>naturlig enhet for energi i MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>naturlig enhet for virkning (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>naturlig enhet for virkning i eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>naturlig enhet for lengde</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>naturlig enhet for masse</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>naturlig enhet for bevegelsesmengde</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>naturlig enhet for bevegelsesmengde i MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>naturlig enhet for tid</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>naturlig enhet for hastighet</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Rydberg-konstanten ganger c i Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>Rydberg-konstanten ganger hc i eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>Rydberg-konstanten ganger hc i J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermis koblingskonstant</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>svak blandingsvinkel</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>masseforhold W–Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Thomson-tverrsnitt (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>elektronets masse (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>elektronets masse i u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>elektronets masse som energiekvivalent (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>elektronets masse som energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>comptonbølgelengde</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>redusert comptonbølgelengde</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>klassisk elektronradius (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>forholdet mellom elektronets ladning og masse</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>magnetisk momentforhold elektron–deuteron</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>masseforhold elektron–deuteron</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>elektronets g-faktor (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>elektronets gyromagnetiske forhold (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>elektronets gyromagnetiske forhold i MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>masseforhold elektron–helion</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>elektronets magnetiske moment (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>elektronets magnetiske momentanomali (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellom elektronets magnetiske moment og bohrmagnetonet</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellom elektronets magnetiske moment og kjernemagnetonet</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>elektronets molare masse (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>magnetisk momentforhold elektron–myon</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>masseforhold elektron–myon</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>magnetisk momentforhold elektron–nøytron</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>masseforhold elektron–nøytron</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>magnetisk momentforhold elektron–proton</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>masseforhold elektron–proton</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>elektronets relative atommasse (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>masseforhold elektron–tauon</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>masseforhold elektron–alfapartikkel</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>magnetisk momentforhold elektron–skjermet helion</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>magnetisk momentforhold elektron–skjermet proton</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>masseforhold elektron–triton</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>sammenheng elektronvolt–atommasseenhet</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>sammenheng elektronvolt–hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>sammenheng elektronvolt–hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>sammenheng elektronvolt–invers meter</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>sammenheng elektronvolt–joule</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>sammenheng elektronvolt–kelvin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>sammenheng elektronvolt–kilogram</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>sammenheng hartree–atommasseenhet</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>sammenheng hartree–elektronvolt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>myonets comptonbølgelengde</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>masseforhold myon–elektron</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>myonets g-faktor</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>myonets magnetiske moment</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>myonets magnetiske momentanomali</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellom myonets magnetiske moment og bohrmagnetonet</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellom myonets magnetiske moment og kjernemagnetonet</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>myonets masse</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>myonets masse som energiekvivalent</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>myonets masse som energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>myonets masse i u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>myonets molare masse</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>masseforhold myon–nøytron</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>magnetisk momentforhold myon–proton</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>masseforhold myon–proton</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>masseforhold myon–tauon</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>myonets reduserte comptonbølgelengde</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>tauonets reduserte comptonbølgelengde</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>tauonets comptonbølgelengde</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>masseforhold tauon–elektron</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>tauonets masse</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>tauonets masse som energiekvivalent</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>tauonets masse i u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>tauonets molare masse</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>masseforhold tauon–myon</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>masseforhold tauon–nøytron</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>masseforhold tauon–proton</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>forholdet mellom protonets ladning og masse</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>protonets comptonbølgelengde</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>masseforhold proton–elektron</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>protonets g-faktor (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>protonets gyromagnetiske forhold (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>protonets gyromagnetiske forhold i MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>protonets magnetiske moment (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellom protonets magnetiske moment og bohrmagnetonet</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellom protonets magnetiske moment og kjernemagnetonet</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>protonets magnetiske skjermingskorreksjon</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>protonets masse (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>protonets masse som energiekvivalent</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>protonets masse som energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>protonets masse i u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>protonets molare masse (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>masseforhold proton–myon</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>magnetisk momentforhold proton–nøytron</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>masseforhold proton–nøytron</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>protonets relative atommasse (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>protonets rms-ladningsradius</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>masseforhold proton–tauon</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>protonets reduserte comptonbølgelengde</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>det skjermede protonets gyromagnetiske forhold</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>det skjermede protonets gyromagnetiske forhold i MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>det skjermede protonets magnetiske moment</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellom det skjermede protonets magnetiske moment og bohrmagnetonet</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellom det skjermede protonets magnetiske moment og kjernemagnetonet</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>nøytronets comptonbølgelengde</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>magnetisk momentforhold nøytron–elektron</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>masseforhold nøytron–elektron</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>nøytronets g-faktor (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>nøytronets gyromagnetiske forhold (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>nøytronets gyromagnetiske forhold i MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>nøytronets magnetiske moment (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellom nøytronets magnetiske moment og bohrmagnetonet</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellom nøytronets magnetiske moment og kjernemagnetonet</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>nøytronets masse (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>nøytronets masse som energiekvivalent</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>nøytronets masse som energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>nøytronets masse i u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>nøytronets molare masse (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>masseforhold nøytron–myon</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>magnetisk momentforhold nøytron–proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>massedifferanse nøytron–proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>energiekvivalent for massedifferansen nøytron–proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>energiekvivalent for massedifferansen nøytron–proton i MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>massedifferanse nøytron–proton i u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>masseforhold nøytron–proton</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>nøytronets relative atommasse (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>masseforhold nøytron–tauon</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>magnetisk momentforhold nøytron–skjermet proton</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>nøytronets reduserte comptonbølgelengde</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>magnetisk momentforhold deuteron–elektron</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>masseforhold deuteron–elektron</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>deuteronets g-faktor</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>deuteronets magnetiske moment</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellom deuteronets magnetiske moment og bohrmagnetonet</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellom deuteronets magnetiske moment og kjernemagnetonet</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>deuteronets masse</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>deuteronets masse som energiekvivalent</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>deuteronets masse som energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>deuteronets masse i u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>deuteronets molare masse</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>magnetisk momentforhold deuteron–nøytron</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>magnetisk momentforhold deuteron–proton</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>masseforhold deuteron–proton</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>deuteronets relative atommasse (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>deuteronets rms-ladningsradius</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>masseforhold triton–elektron</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>tritonets g-faktor (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>tritonets magnetiske moment (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellom tritonets magnetiske moment og bohrmagnetonet</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellom tritonets magnetiske moment og kjernemagnetonet</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>tritonets masse (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>tritonets masse som energiekvivalent</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>tritonets masse som energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>tritonets masse i u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>tritonets molare masse (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>masseforhold triton–proton</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>tritonets relative atommasse (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>magnetisk momentforhold triton–proton</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>masseforhold helion–elektron</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>helionets g-faktor (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>helionets magnetiske moment (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellom helionets magnetiske moment og bohrmagnetonet</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellom helionets magnetiske moment og kjernemagnetonet</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>helionets masse (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>helionets masse som energiekvivalent</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>helionets masse som energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>helionets masse i u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>helionets molare masse (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>masseforhold helion–proton</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>helionets relative atommasse (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>helionets skjermingsforskyvning</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>det skjermede helionets gyromagnetiske forhold</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>det skjermede helionets gyromagnetiske forhold i MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>det skjermede helionets magnetiske moment</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>forholdet mellom det skjermede helionets magnetiske moment og bohrmagnetonet</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>forholdet mellom det skjermede helionets magnetiske moment og kjernemagnetonet</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>magnetisk momentforhold skjermet helion–proton</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>magnetisk momentforhold skjermet helion–skjermet proton</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>alfapartikkelens masse</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>alfapartikkelens masse i u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>alfapartikkelens masse som energiekvivalent</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>alfapartikkelens masse som energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>masseforhold alfapartikkel–elektron</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>masseforhold alfapartikkel–proton</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>alfapartikkelens rms-ladningsradius</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>alfapartikkelens molare masse</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>alfapartikkelens relative atommasse (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>atommassekonstanten (mᵤ)</translation>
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
        <translation>Boltzmanns konstant i invers meter per kelvin</translation>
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
        <translation>molar gasskonstant (R)</translation>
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
        <translation>molar Planck-konstant</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>andre strålingskonstant (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefan–Boltzmanns konstant (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>gitteravstand i ideelt Si (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>atommassekonstantens energiekvivalent</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>atommassekonstantens energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>sammenheng atommasseenhet–elektronvolt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>molarmassekonstanten (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>molar masse for karbon-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>molart volum for ideell gass (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>molart volum for ideell gass (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>molart volum for silisium</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Sackur–Tetrode-konstanten (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Sackur–Tetrode-konstanten (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>frekvenskonstant i Wiens forskyvningslov</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>bølgelengdekonstant i Wiens forskyvningslov</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>standardatmosfære (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>standardtilstandstrykk (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>ångstrømstjerne (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>kobber-x-enhet</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>molybden-x-enhet</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>atomær enhet for magnetiserbarhet</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>atomær enhet for masse (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>atomær enhet for bevegelsesmengde</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>atomær enhet for permittivitet</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>atomær enhet for tid</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>atomær enhet for hastighet</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>sammenheng hartree–hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>sammenheng hartree–invers meter</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>sammenheng hartree–joule</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>sammenheng hartree–kelvin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>sammenheng hartree–kilogram</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>skjermingsdifferanse mellom d og p i HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>skjermingsdifferanse mellom t og p i HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>Eulers tall (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>det gylne snitt (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Euler–Mascheronis konstant (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>nominell solradius</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>nominell total solinnstråling</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>nominell solluminositet</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>nominell effektiv soltemperatur</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>nominell solmasseparameter</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>nominell ekvatorradius for jorden</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>nominell polradius for jorden</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>nominell masseparameter for jorden</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>nominell ekvatorradius for Jupiter</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>nominell polradius for Jupiter</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>nominell masseparameter for Jupiter</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>middelverdi av én minus gangraten til TCG relativt til TCB</translation>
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
        <translation>jordens ekvatorradius (TT-kompatibel)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>jordens dynamiske formfaktor</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>tidsendringsraten for jordens dynamiske formfaktor</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>geosentrisk gravitasjonskonstant (TCB-kompatibel)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>geosentrisk gravitasjonskonstant (TT-kompatibel)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>geosentrisk gravitasjonskonstant (TDB-kompatibel)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>geoidens potensial</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>nominell midlere vinkelhastighet for jorden (TT-kompatibel)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>masseforhold mellom Månen og Jorden</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>masseforhold mellom Solen og Merkur</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>masseforhold mellom Solen og Venus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>masseforhold mellom Solen og Mars</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>masseforhold mellom Solen og Jupiter</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>masseforhold mellom Solen og Saturn</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>masseforhold mellom Solen og Uranus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>masseforhold mellom Solen og Neptun</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>masseforhold mellom Solen og (134340) Pluto</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>masseforhold mellom Solen og (136199) Eris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>masseforhold mellom (1) Ceres og Solen</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>masseforhold mellom (2) Pallas og Solen</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>masseforhold mellom (4) Vesta og Solen</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>ekliptikkens midlere skråstilling ved J2000.0</translation>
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
        <translation>Søk</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ingen treff</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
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
        <translation>Enkel</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Vitenskapelig (bred)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Vitenskapelig (smal)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Egendefinert tastatur</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Kopier forhåndsvalg</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rader:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolonner:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Forhåndsvalg:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolonne</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Oppførsel</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Klikk Kopier forhåndsvalg for å erstatte tabellen med det valgte oppsettet.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Dobbeltklikk en Etikett- eller Tekst-celle for å redigere den. Etiketten vises på knappen. Teksten settes inn i uttrykket.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Programdiagnostikk</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopier til utklippstavlen</translation>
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
        <translation>kubikkmeter</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>kubikkmillimeter</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>kubikkcentimeter</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>kubikkdesimeter</translation>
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
        <translation>minutt</translation>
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
        <translation>astronomisk enhet</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>grad</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>bueminutt</translation>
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
        <translation>tonn</translation>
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
        <translation>ångstrøm</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmosfære</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>atommasseenhet</translation>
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
        <translation>britisk termisk enhet</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>kalori</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karat</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>kopp</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>kopp (britisk)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>kopp (japansk)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>kopp (amerikansk)</translation>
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
        <translation>væskeunse (britisk)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>væskeunse (amerikansk)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>væskedram (britisk)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>væskedram (amerikansk)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>fot</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>kvadratfot</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>kubikkfot</translation>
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
        <translation>gon</translation>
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
        <translation>hartree-energienhet</translation>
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
        <translation>kubikktomme</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karat (gullfinhet)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>knop</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>lysminutt</translation>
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
        <translation>lang tonn</translation>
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
        <translation>kubikkmile</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>mile per time</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilometer per time</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>nautisk mil</translation>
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
        <translation>oljefat</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>ølfat (amerikansk)</translation>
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
        <translation>kubikkyard</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>kort tonn</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>spiseskje</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>spiseskje (australsk)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>spiseskje (britisk)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>spiseskje (amerikansk)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>dessertskje</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>teskje</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>teskje (britisk)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>teskje (amerikansk)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>omdreining</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>full vinkel</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>omdreininger per minutt</translation>
    </message>
    <message>
        <source>week</source>
        <translation>uke</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowattime</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>millimeter kvikksølv</translation>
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
        <translation>juliansk århundre</translation>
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
        <translation>Gjeldende resultat:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Resultat av markering: i/t</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Resultat av markering:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Resultat av markering: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Brukerenhet</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Brukerfunksjon</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Uttrykk</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 er et reservert navn, velg et annet</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 er en global brukerdefinisjon og kan ikke overstyres i denne økten.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 er et variabelnavn, velg et annet eller slett variabelen</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>argumentet %1 brukes mer enn én gang</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 er navnet på en innebygd enhet, velg et annet</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>enheten kan ikke være null</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 er navnet på en brukerfunksjon, velg et annet eller slett funksjonen</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>syntaksfeil</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>kan ikke regne med NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Beregningen ble avbrutt - numerisk ustabilitet oppstod</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>underflyt - det svært lille resultatet er utenfor tallområdet til Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>overflyt - det svært store resultatet er utenfor tallområdet til Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>divisjon med null</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>overflyt - logisk resultat overskrider maksimum på 256 biter</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>overflyt - heltallsresultatet overskrider grensen for heltall</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>for tidkrevende - beregningen ble avvist</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimensjonene stemmer ikke - størrelser med ulike dimensjoner kan ikke sammenlignes, adderes osv.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>ugyldig dimensjon - operasjonen kan kreve dimensjonsløse argumenter</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>operasjonen er ikke definert for disse argumentene</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>tar ikke NaN som argument</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>udefinert i argumentets definisjonsmengde</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>resultatet er utenfor gyldig område</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>intern feil, vennligst meld fra om en programfeil</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>beregningen er for kostbar</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>feil antall argumenter</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>ugyldig dimensjon - funksjonen kan kreve dimensjonsløse argumenter</translation>
    </message>
    <message>
        <source>error</source>
        <translation>feil</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>ugyldig uttrykk</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>ukjent enhet</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>ukjent funksjon eller variabel</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>rekursjon støttes ikke</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>den lagrede definisjonen er skadet; definer funksjonen på nytt</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>målet for konverteringen må være en enhet</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Konverteringen mislyktes - dimensjonene stemmer ikke</translation>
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
        <translation>vanlig tekstdokument</translation>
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
        <translation>Summering</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antall</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Listeliteral</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Buegrader</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Buegon</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianer</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Omdreininger</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Absoluttverdi</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Kubikkrot</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Rund opp (tak)</translation>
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
        <translation>Heltallsdel</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Rund halv bort fra null</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; presisjon]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Rund halv til partall</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Fortegnsfunksjon (signum)</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>N-te rot</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Kvadratrot</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Rund mot null (avkorting)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Konverter til binær representasjon</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Konverter til utfylt binær representasjon</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Konverter til desimal representasjon</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Konverter til heksadesimal representasjon</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Konverter til utfylt heksadesimal representasjon</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Konverter til oktal representasjon</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Konverter til utfylt oktal representasjon</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Logisk OG</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Masker til en bitstørrelse</translation>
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
        <translation>Antall satte biter (Hamming-vekt)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Aritmetisk venstreskift</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Aritmetisk høyreskift</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Fortegnsutvid en verdi</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Logisk XOR</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Stoffmasse</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molaritet</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Molar masse</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Kombinasjoner (binomialkoeffisient)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutasjoner (ordnede utvalg)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Kompleks konjugert</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Imaginærdel</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Fase til komplekst tall</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Realdel</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Konverter til rektangulær kompleks form</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Konverter til trigonometrisk kompleks form</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Konverter til eksponentiell kompleks form</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Konverter til cis-kompleks form</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Konverter til fasor-kompleks form</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Konverter Unix-tidsstempel til dato</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_tidsstempel; x timers forskyvning fra GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Konverter dato til Unix-tidsstempel</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; x timers forskyvning fra GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentialfunksjon</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Naturlig logaritme</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logaritme med vilkårlig grunntall</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>grunntall; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Briggsk logaritme (titallslogaritme)</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Binær logaritme</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Dekod binær IEEE-754-verdi</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; eksponentbiter; signifikandbiter [; eksponentforskyvning]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Dekod 64-biters verdi med dobbel presisjon</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Kod 64-biters verdi med dobbel presisjon</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Rest fra avrunding til 64-biters dobbel presisjon</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Kod binær IEEE-754-verdi</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Rest fra avrunding til 32-biters enkel presisjon</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Dekod 16-biters verdi med halv presisjon</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Kod 16-biters verdi med halv presisjon</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Rest fra avrunding til 16-biters halv presisjon</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Dekod 128-biters verdi med firedobbel presisjon</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Kod 128-biters verdi med firedobbel presisjon</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Rest fra avrunding til 128-biters firedobbel presisjon</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Rund av til 64-biters verdi med dobbel presisjon</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Rund av til 32-biters verdi med enkel presisjon</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Rund av til 16-biters verdi med halv presisjon</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Rund av til 128-biters verdi med firedobbel presisjon</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Dekod 32-biters verdi med enkel presisjon</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Kod 32-biters verdi med enkel presisjon</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Euklidsk modulo</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>verdi; modulus</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Største felles divisor</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Heltallskvotient</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>dividend; divisor</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Minste felles multiplum</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Modulær potensering</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>grunntall; eksponent; modulus</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Konverter til seksagesimal notasjon</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Konverter til ingeniørnotasjon</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Konverter til rasjonal representasjon</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Konverter til vitenskapelig notasjon</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Tallverdi av størrelse</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Kumulativ fordelingsfunksjon for binomisk fordeling</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>maks; forsøk; sannsynlighet</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Forventning i binomisk fordeling</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>forsøk; sannsynlighet</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Punktsannsynlighet for binomisk fordeling</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>treff; forsøk; sannsynlighet</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Varians i binomisk fordeling</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Kumulativ fordelingsfunksjon for hypergeometrisk fordeling</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>maks; totalt; treff; forsøk</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Forventning i hypergeometrisk fordeling</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>totalt; treff; forsøk</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Punktsannsynlighet for hypergeometrisk fordeling</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>antall; totalt; treff; forsøk</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Varians i hypergeometrisk fordeling</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Kumulativ fordelingsfunksjon for poissonfordeling</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>hendelser; gjennomsnittlige_hendelser</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Forventning i poissonfordeling</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>gjennomsnittlige_hendelser</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Punktsannsynlighet for poissonfordeling</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Varians i poissonfordeling</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Tilfeldig desimaltall</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[sifre]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Tilfeldig heltall</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>maks [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Feilfunksjonen</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Komplementær feilfunksjon</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Utvidelse av fakultet [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Absolutt avvik</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Gjennomsnitt (aritmetisk middel)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Middelverdi</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Geometrisk middel</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Medianens absolutte avvik</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Median (50. persentil)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Populasjonens standardavvik (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Utvalgets standardavvik (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Populasjonens varians (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Utvalgets varians (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Antall kolonner i matrise</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Populasjonens korrelasjonsmatrise (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Utvalgets korrelasjonsmatrise (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Populasjonens kovariansmatrise (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Utvalgets kovariansmatrise (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Kryssprodukt</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinant</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Skalarprodukt</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Flat ut matrise</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Invers matrise</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Norm av vektor eller matrise</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Rang av matrise</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Antall rader i matrise</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Form på liste eller matrise</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Spor av matrise</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transponer matrise</translation>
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
        <translation>Cosinus hyperbolicus</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Cosinus pluss imaginær sinus</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangens</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Cosekans</translation>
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
        <translation>Aritmetikk</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Kjemi</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Komplekse tall</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatorikk</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Sannsynlighet</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistikk</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Aggregering</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Tilfeldig</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Tallsystemkonvertering</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Tallformatering</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Heltallsaritmetikk</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Spesielle funksjoner</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Eksponential og logaritme</translation>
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
        <translation>Bitvise operasjoner</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Flyttall</translation>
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
        <translation>Søk</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Område</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ingen treff</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funksjoner</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Fjern alle beregninger over</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Fjern denne beregningen</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Fjern alle beregninger under</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historikk</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Uttrykksredigering</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Rulling av resultater</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Søk i konstanter</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Forrige uttrykk i historikken</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Neste uttrykk i historikken</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Rull resultatene én side opp</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Rull resultatene én side ned</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Rull resultatene én linje opp</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Rull resultatene én linje ned</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Rull til første resultat</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Rull til siste resultat</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastatursnarveier</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Søk i handlinger:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Søk etter handling, kategori eller snarvei</translation>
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
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Klikk i en boks og trykk en snarvei. Bruk radmenyen for å deaktivere den eller gjenopprette standarden.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Gjenopprett alle standarder</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Klikk i en Egendefinert-boks og trykk snarveien din. Bruk radmenyen for å deaktivere en snarvei eller gjenopprette standarden. Sekvenser kan inneholde opptil fire tastekombinasjoner.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Egendefinert snarvei for %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Snarveisvalg for %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Deaktiver snarvei</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Gjenopprett standard</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Denne snarveien er deaktivert.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Egendefinert snarvei: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Bruker standardsnarveien: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Virker i uttrykksredigeringen.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Virker i det aktive Quarkulator-vinduet.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Når en snarvei spilles inn, erstattes de eksisterende alternativene.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Systemsnarveier kan fanges opp før de når Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Trykk snarvei...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Bruk standard</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Ugyldig snarvei</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Velg en tastekombinasjon som skal tilordnes.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Reservert tast</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter og Return beregner uttrykk. Escape lukker oppsprettvinduer, og Tab flytter fokus. Velg en annen snarvei.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Snarveien er allerede tilordnet</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Denne snarveien er i konflikt med:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Tilordne på nytt og fjerne de motstridende bindingene? En kortere sekvens er også i konflikt med sekvenser som begynner med de samme tastene.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Tilordne på nytt</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Beregn uttrykket</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addisjon</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraksjon</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikasjon</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisjon</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Desimalskilletegn</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Tøm uttrykket</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Vitenskapelig notasjon</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Venstreparentes</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Høyreparentes</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potens</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Kvadratrot</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>N-te rot</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Briggsk logaritme</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Kontekstavhengig prosent</translation>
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
        <translation>Siste resultat</translation>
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
        <translation>Eksponentialfunksjon</translation>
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
        <translation>Arcus sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arcus cosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arcus tangens</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Global brukervariabel</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Global brukerfunksjon</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Global brukerenhet</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behold</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Gjør privat...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Deaktivert</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Deaktiver</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiver</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigasjon</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Ren &amp;tekst</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Bruker&amp;definisjoner...</translation>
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
        <translation>Nytt &amp;vindu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Åpne...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Gi nytt navn...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Klon...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Tøm &amp;historikken</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Lukk fane</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Gjenåpne lukket fa&amp;ne</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Åpne &amp;mappen for økter</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gjør om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>&amp;Tøm uttrykket</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Tilbakestill</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Kopier &amp;siste resultat</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Merk uttrykket</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Sett i &amp;parenteser</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Konstanter</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Fullsk&amp;jermmodus</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>F&amp;unksjoner</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historikk</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Enkel</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Vitenskapelig (bred)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Vitenskapelig (smal)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>E&amp;gendefinert</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Formelbok</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statuslinje</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>Hoved&amp;meny</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Bruker&amp;variabler</translation>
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
        <translation>&amp;Høyre</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Opp</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Ned</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>&amp;Lukk rute</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Brukerfunksjone&amp;r</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Brukerenh&amp;eter</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Grader</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radianer</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>G&amp;on</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>Om&amp;dreininger</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>&amp;Fulle vinkler</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Alltid &amp;øverst</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Åpne en privat fane ved oppstart</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Åpne og fokuser en ny privat fane hver gang Quarkulator starter.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Aktiver eksisterende vindu</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Åpne nytt vindu</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Åpne ny fane</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Sett inn a&amp;ns automatisk</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Hvis et nytt uttrykk begynner med +, -, * eller /, setter Quarkulator inn «ans» først.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Automatisk &amp;fullføring</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Godta med Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Godta gjeldende autofullføringsforslag med Enter uten å velge det først med piltastene.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Innebygde funksjoner</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Innebygde &amp;variabler</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Enheter</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Bruker&amp;funksjoner</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Brukervariable&amp;r</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Behold uttrykket etter beregning</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Etter at Enter er trykket, forblir det innskrevne uttrykket markert i redigeringsfeltet.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Tallformat...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Tilbakestill alle innstillinger...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Tastatursnarveier...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Rediger &amp;egendefinert tastatur...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;inn</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Z&amp;oom ut</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Neste øktfane eller rute</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Forrige øktfane eller rute</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Fokuser neste kontroll</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Fokuser forrige kontroll</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Notasjon &amp;&amp; presisjon...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldri</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alltid</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Bare for uttrykk på én linje</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Vis &amp;forhåndsvisning av resultat</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Lagre &amp;vindusposisjon ved avslutning</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Syntaks&amp;utheving</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Grupper sifre i &amp;inndata</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Grupper sifrene i inndata etter det valgte tallformatet.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Automatiske &amp;justeringer av inndata</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Juster operatorer, mellomrom, parenteser og potenser automatisk, og begrens inndata til gyldige tegn.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Blinkende markør</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>La markøren blinke i uttrykksredigeringen.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape tømmer redigeringsfeltet</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Tøm den aktive uttrykksredigeringen med Escape etter at eventuelle oppsprettvinduer eller forhåndsvisninger er lukket.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Utheving ved pekeren</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Lite mellomrom</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Middels mellomrom</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Stort mellomrom</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Grupper bare heltallsdelen</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Kopier nye resultater automatisk</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Hopp over bekreftelse ved tømming av historikk</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Forenkle viste uttrykk</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Grense for historikk&amp;størrelse...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Skrift...</translation>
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
        <translation>Bruk et utseende som ligner Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderne</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Bruk Quarkulator-temaet i alle deler av vinduet</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hybrid</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Bruk det klassiske utseendet med paneler i Quarkulator-tema</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Egendefinert</translation>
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
        <translation>&amp;Språk...</translation>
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
        <translation>&amp;0 sifre</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 sifre</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 sifre</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 sifre</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 sifre</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 sifre</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Egendefinert...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Nærmeste, halv &amp;bort (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Nærmeste, halv til &amp;partall (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Mot &amp;null (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Rund opp (&amp;ceil)</translation>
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
        <translation>Fjern etterfølgende &amp;nuller</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Fast komma</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Heksadesimal</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Oktal</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Rasjonal</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Vitenskapelig</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Rektangulær</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentiell</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometrisk</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fasor</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>&amp;Seksagesimal</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Eksponent (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Brøk (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Brukerhåndbok</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Se etter o&amp;ppdateringer</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Problemer og &amp;tilbakemeldinger</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Fellesskap</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Kildekode</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doner</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;Om Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Programdiag&amp;nostikk</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Kontekstavhengig hjelp</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Kunne ikke beregne på nytt fra beregning %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Grensen for historikkstørrelse er nådd</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Denne beregningen fyller den siste ledige plassen i historikken. Fremtidige beregninger vil fjerne den eldste beregningen fra historikken. Du kan øke grensen under Økt &gt; Grense for historikkstørrelse.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Ugyldig startindeks for ny beregning</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Redigerer beregning. Trykk Esc to ganger for å avbryte.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Gjeldende verdi: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Tøm historikken</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Tømme beregningene og det uferdige uttrykket i denne økten?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Øktens variabler, funksjoner og enheter beholdes.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Tilbakestille beregningene, det uferdige uttrykket, variablene, funksjonene og enhetene i denne økten?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Globale brukerdefinisjoner beholdes.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Beregningsinnstillinger</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Test resultatene</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Bruk resultatene</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Brukerdefinisjonene er lagret.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Brukerdefinisjoner</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Filen med brukerdefinisjoner kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstanter</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funksjoner</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Brukervariabler</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Brukerfunksjoner</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Brukerenheter</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historikk</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Importer økt</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON-fil (*.json);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Kan ikke lese fra filen %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Den valgte filen er ikke gyldig JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Den valgte filen er ikke en JSON-fil for en Quarkulator-økt.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Denne filen bruker et foreldet format for Quarkulator-økter og kan ikke importeres.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Den valgte JSON-filen mangler det påkrevde feltet $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Den valgte JSON-filen bruker et JSON-skjema som ikke støttes: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Den valgte JSON-filen mangler skjemaidentifikatoren for Quarkulator-økter ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Den valgte JSON-filen bruker et format for Quarkulator-økter som ikke støttes: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Den valgte JSON-filen mangler det påkrevde øktnavnet.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Den valgte JSON-filen har et tomt øktnavn.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Den valgte JSON-filen har ugyldige eller ufullstendige data for en Quarkulator-økt.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Kunne ikke lagre økten til %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Eksporter økten som HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML-fil (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Eksporter økten som JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Eksporter økten som ren tekst</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Tekstfil (*.txt);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Kan ikke skrive til filen %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Åpne mappen for økter</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Kunne ikke opprette mappen for økter: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Kunne ikke åpne mappen for økter: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Lukk forhåndsvisning</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Privat økt: innholdet forkastes når den lukkes.
Velg Økt &gt; Behold for å gjøre den til en vanlig økt.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Privat]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Tilbakestill alle innstillinger</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Tilbakestille alle innstillinger til standardverdiene?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Dette omfatter utseende, redigering, resultatformater, tastatursnarveier og vindusinnstillinger. Beregningene, de åpne øktene og brukerdefinisjonene dine beholdes.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Innstillingsfilen kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Kunne ikke lagre innstillingene til %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Egendefinert presisjon</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Desimalsifre:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Grense for historikkstørrelse</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Største antall historikkoppføringer for denne økten (0 = ubegrenset):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Desimaler:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Øktnavn:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Åpne økt</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Kunne ikke åpne øktfilen %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Slett økt</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Gi økten nytt navn</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>En økt med navnet %1 finnes allerede.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Kunne ikke lagre øktfilen %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Kunne ikke slette øktfilen %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Klon økt</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Kunne ikke skrive øktfilen %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Gjør økten privat</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Den lagrede økten %1 blir slettet. Innholdet forblir åpent i en privat økt og forkastes når den økten lukkes eller Quarkulator avsluttes.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Gjør privat</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Kunne ikke slette den lagrede økten %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Behold økt</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Kunne ikke lagre økten. Den forblir privat.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Gi nytt navn...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klon...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Lukk fane</translation>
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
        <translation>Åpne...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Gjenåpne lukket fane</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Del opp</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Høyre</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Opp</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Lukk rute</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Vinkelmål:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Notasjon:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Presisjon:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radianer</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Gon</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Omdreininger</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Fulle vinkler</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grader</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatisk desimal</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Desimal med fast komma</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Vitenskapelig desimal</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Ingeniørdesimal</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rasjonal</translation>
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
        <translation>Heksadesimal</translation>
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
        <translation>Lukk økt</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Økt</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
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
        <translation>&amp;Del opp</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Utseende</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>Stilforhånds&amp;valg</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Systemets &amp;fargemodus</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menyer</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Paneler</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Inndata og resultater</translation>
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
        <translation>A&amp;utofullføring</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Historikk med pil opp/ned</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>Resu&amp;ltater</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Avrundingsmodus</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Kompleks form</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Imaginær enhet</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Enhetsnotasjon</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Vinkelmål</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Vi&amp;ndu</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Ved senere oppstart</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notasjon</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Desimal</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Presisjon</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farger</translation>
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
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksporter...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Velg farge for %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importer tema</translation>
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
        <translation>Eksporter tema</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Ugyldig temafil.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Kan ikke importere temaet &quot;%1&quot; fordi det er i konflikt med et innebygd tema.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Finner ingen temamappe det kan skrives til.</translation>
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
        <translation>Et egendefinert tema med navnet &quot;%1&quot; finnes allerede. Vil du overskrive det?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Kan ikke eksportere temaet som &quot;%1&quot; fordi det er i konflikt med et innebygd tema.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Velg språk:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Skrift for redigering og resultater</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Eksporter</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>Ver&amp;ktøytips</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>ikke en gyldig definisjon</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Brukerdefinisjoner med feil: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Eksporter økter som ikke er lagret</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Kan ikke importere temafilen %1 fordi navnet er tomt eller begynner med punktum.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Kan ikke eksportere temafilen %1 fordi navnet er tomt eller begynner med punktum.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Kunne ikke lese øktfilen %1: %2; den ble ikke endret</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Slette økten &quot;%1&quot; og filen dens?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Det lagrede oppsettet ble forenklet for å kunne gjenopprettes; alle faner ble beholdt.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Eksporterer økten til %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Økten er eksportert til %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator-håndbok</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator-håndbok</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Håndboken kan ikke åpnes.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Tallformat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Velg tallformat for resultater og siffergruppering i inndata.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Merk: for inndata godtas åpenbare formater selv om de avviker fra det valgte visningsformatet.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatisk desimal</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Desimal med fast komma</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Ingeniørdesimal</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Vitenskapelig desimal</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rasjonal</translation>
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
        <translation>Heksadesimal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Seksagesimal</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Sett inn tekst</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Tøm uttrykket</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Beregn uttrykket</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Kan ikke starte Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator får ikke kontakt med den kjørende instansen eller kan ikke starte sin lokale tjener. Vent litt og prøv igjen.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>skrivingen mislyktes</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>skrivingen ble avbrutt</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>ikke en øktfil for Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator kjører allerede med datamappen %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Kunne ikke åpne nettsiden: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Lukk privat økt</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Lukke den private økten &quot;%1&quot;? Beregningene i den kan ikke gjenopprettes.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>En annen bruker holder låsen på datamappen.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>det er ikke en fil som bare tilhører deg</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>det er ikke en mappe som bare tilhører deg</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 kan ikke brukes: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator kan ikke sikre at en annen kopi av programmet ikke bruker datamappen %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Fjern eller rett opp det som står i veien for en av disse låsene, og start deretter Quarkulator på nytt.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>filen ble endret mens den ble lest</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Beregninger som ikke er lagret</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksporter...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Avslutt likevel</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Disse filene kunne ikke lagres:
%1

Prøv igjen, eksporter øktene til en annen mappe, eller avslutt uten å lagre dem.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Innstillingene kunne ikke lagres:
%1

Alle øktene er lagret. Prøv igjen når filen kan skrives, eller avslutt uten å lagre innstillingene.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Disse øktene og innstillingene kunne ikke lagres:
%1

Prøv igjen, eksporter øktene til en annen mappe, eller avslutt uten å lagre dem. En eksport omfatter bare øktene: innstillingene lagres bare ved å prøve igjen.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Avbryt redigering</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopier resultatet</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Rediger uttrykket</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Endre innstillinger</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Fjern beregningen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Uttrykk</translation>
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
        <translation>Merk alt</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Rediger uttrykk</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Endre innstillinger</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Denne beregningen</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Alle beregninger over</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Alle beregninger under</translation>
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
        <translation>Økt</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Åpne...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksporter</translation>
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
        <translation>Gi nytt navn...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behold</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Gjør privat...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Tøm historikken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Del opp</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Høyre</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Opp</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Lukk rute</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hovedmeny</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Rull til bunnen</translation>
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
        <translation>Ekstra linje #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Ekstra linje #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Ekstra linje #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Ekstra linje #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Notasjon og presisjon</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Resultatlinje</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktivert</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Notasjon</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Desimaler</translation>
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
        <translation>kunne ikke lage en arbeidskopi av innstillingsfilen</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>innstillingene kunne ikke skrives</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>innstillingene kunne ikke skrives fullstendig</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>innstillingsmappen kunne ikke opprettes</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Filer som ikke er lagret: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Brukerdefinisjoner</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Disse definisjonene er globale og lastes inn i hver økt.
De kan ikke endres i øktene og overstyrer definisjoner med samme navn fra øktens redigering.
Skriv én definisjon per linje.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Eksempler:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Valider</translation>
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
        <translation>Importerte variabler: %1
Importerte funksjoner: %2
Importerte enheter: %3
Linjenumre med feil: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linje %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Disse linjene inneholder feil:
%1

Vil du lagre definisjonene likevel?</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ingen treff</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Sett inn</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Slett alle</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Brukerfunksjoner</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ingen treff</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Sett inn</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Slett alle</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Brukerenheter</translation>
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
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ingen treff</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Sett inn</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Slett alle</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Brukervariabler</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Ingen tilkobling. Kontroller internettilkoblingen og prøv igjen.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Kunne ikke kontrollere den nyeste tilgjengelige versjonen.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 er oppdatert.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>En nyere versjon (%1) er tilgjengelig.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Gå til nettstedet for å laste ned.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
