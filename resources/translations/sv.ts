<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Om Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator-teamet</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Huvudförfattare | Logotyp | Underhållare</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Kärnutvecklare</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Ursprunglig författare</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Matematikmotor</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Tack</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Alla som rapporterat ett problem, testat en version eller översatt programmet</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 Quarkulator-teamet</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator är fri programvara: du får använda, kopiera, ändra och dela den enligt villkoren i den licens som publiceras med dess källkod.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Den distribueras i förhoppningen att den ska vara användbar, men utan någon garanti; inte ens underförstådd garanti om säljbarhet eller lämplighet för ett visst ändamål.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Nollställ bitar</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Invertera bitar</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Skifta bitar åt vänster</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Skifta bitar åt höger</translation>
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
        <translation>area</translation>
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
        <translation>radie</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volym</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>begränsningsarea</translation>
    </message>
    <message>
        <source>height</source>
        <translation>höjd</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>sidohöjd</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>sidodiagonal</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>rymddiagonal</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>kantlängd</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>båglängd</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>medelpunktsvinkel (grader)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>resistans</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>spänning</translation>
    </message>
    <message>
        <source>current</source>
        <translation>ström</translation>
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
        <translation>ytterledarens innerdiameter</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>innerledarens ytterdiameter</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>ljusets hastighet</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>ineffekt</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>reflekterad effekt</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>överförd effekt</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>returdämpning</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>reflektionskoefficient</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>ståendevågförhållande</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>normerad impedans</translation>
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
        <translation>Kon</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kub</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Cirkelsektor</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sfär</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Andragradsekvation</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Byte av logaritmbas</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Ohms lag</translation>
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
        <translation>Karakteristisk impedans (koax)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Utbredningshastighet (koax)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Ståendevågförhållande &amp; returdämpning</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Våglängd i fria rymden</translation>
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
        <translation>Sök konstanter</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ingen träff</translation>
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
        <translation>Okategoriserade</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universella</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elektromagnetiska</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fysikalisk-kemiska</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atom- och kärnfysik — Allmänt</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atom- och kärnfysik — Elektrosvag</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atom- och kärnfysik — Elektron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atom- och kärnfysik — Myon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atom- och kärnfysik — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atom- och kärnfysik — Proton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atom- och kärnfysik — Neutron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atom- och kärnfysik — Deuteron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atom- och kärnfysik — Triton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atom- och kärnfysik — Helion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atom- och kärnfysik — Alfapartikel</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atom- och kärnfysik — Atomära enheter</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atom- och kärnfysik — Energiomräkningssamband</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atom- och kärnfysik — Röntgenenheter</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atom- och kärnfysik — Magnetiska skärmningskorrektioner</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Massor</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Livstider</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Molmassor</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativitet</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Joniseringsenergi</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Nominella konstanter (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Bästa aktuella uppskattningar (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>vakuumets karakteristiska impedans (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>reducerad Plancks konstant (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>vakuumets permittivitet (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>Newtons gravitationskonstant (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>vakuumets permeabilitet (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Plancks konstant (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>ljusets hastighet i vakuum (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>standardtyngdacceleration (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>Newtons gravitationskonstant delad med h-streck c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Plancklängd</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>Plancks konstant i eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Planckmassa</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>Planckmassans energiekvivalent i GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Plancktemperatur</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Plancktid</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>reducerad Plancks konstant i eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>reducerad Plancks konstant gånger c i MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>Bohrmagneton</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>konduktanskvantum (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>Coulombs konstant (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>elementarladdning (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>elementarladdning delad med h-streck</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>konventionellt värde på Josephsonkonstanten</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Josephsonkonstanten</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>konventionellt värde på ampere-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>konventionellt värde på coulomb-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>konventionellt värde på farad-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>konventionellt värde på henry-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>konventionellt värde på ohm-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>konventionellt värde på volt-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>konventionellt värde på watt-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>magnetiskt flödeskvantum (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>kärnmagneton</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>inversen av konduktanskvantum</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>konventionellt värde på von Klitzing-konstanten</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>von Klitzing-konstanten</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>atomär enhet för magnetiskt dipolmoment</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>atomär enhet för magnetisk flödestäthet</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>Bohrmagneton i eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Bohrmagneton i Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>Bohrmagneton i inverterad meter per tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>Bohrmagneton i K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>kärnmagneton i eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>kärnmagneton i inverterad meter per tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>kärnmagneton i K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>kärnmagneton i MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>Bohrradie (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>finstrukturkonstanten (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>Hartreeenergi (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>Hartreeenergi i eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>cirkulationskvantum</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>cirkulationskvantum gånger 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Rydbergkonstanten (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>samband atommassenhet–hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>samband atommassenhet–hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>samband atommassenhet–inverterad meter</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>samband atommassenhet–joule</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>samband atommassenhet–kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>samband atommassenhet–kilogram</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>atomär enhet för första hyperpolariserbarhet</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>atomär enhet för andra hyperpolariserbarhet</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>atomär enhet för laddning (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>atomär enhet för laddningstäthet</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>atomär enhet för ström</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>atomär enhet för elektriskt dipolmoment</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>atomär enhet för elektriskt fält</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>atomär enhet för elektrisk fältgradient</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>atomär enhet för elektrisk polariserbarhet</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>atomär enhet för elektrisk potential</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>atomär enhet för elektriskt kvadrupolmoment</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>atomär enhet för verkan</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>atomär enhet för energi</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>atomär enhet för kraft</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>atomär enhet för längd</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>samband hertz–atommassenhet</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>samband hertz–elektronvolt</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>samband hertz–hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>samband hertz–inverterad meter</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>samband hertz–joule</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>samband hertz–kelvin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>samband hertz–kilogram</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>hyperfin övergångsfrekvens för Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>inverterad finstrukturkonstant (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>samband inverterad meter–atommassenhet</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>samband inverterad meter–elektronvolt</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>samband inverterad meter–hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>samband inverterad meter–hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>samband inverterad meter–joule</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>samband inverterad meter–kelvin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>samband inverterad meter–kilogram</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>samband joule–atommassenhet</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>samband joule–elektronvolt</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>samband joule–hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>samband joule–hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>samband joule–inverterad meter</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>samband joule–kelvin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>samband joule–kilogram</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>samband kelvin–atommassenhet</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>samband kelvin–elektronvolt</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>samband kelvin–hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>samband kelvin–hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>samband kelvin–inverterad meter</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>samband kelvin–joule</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>samband kelvin–kilogram</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>samband kilogram–atommassenhet</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>samband kilogram–elektronvolt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>samband kilogram–hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>samband kilogram–hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>samband kilogram–inverterad meter</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>samband kilogram–joule</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>samband kilogram–kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>gitterparameter för kisel (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>ljusutbyte</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>naturlig enhet för energi</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>naturlig enhet för energi i MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>naturlig enhet för verkan (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>naturlig enhet för verkan i eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>naturlig enhet för längd</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>naturlig enhet för massa</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>naturlig enhet för rörelsemängd</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>naturlig enhet för rörelsemängd i MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>naturlig enhet för tid</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>naturlig enhet för hastighet</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Rydbergkonstanten gånger c i Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>Rydbergkonstanten gånger hc i eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>Rydbergkonstanten gånger hc i J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermis kopplingskonstant</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>svag blandningsvinkel</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>massförhållande W/Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Thomsons spridningstvärsnitt (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>elektronmassa (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>elektronmassa i u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>elektronmassans energiekvivalent (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>elektronmassans energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Comptonvåglängd</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>reducerad Comptonvåglängd</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>klassisk elektronradie (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>elektronens kvot laddning/massa</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande elektron/deuteron</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>massförhållande elektron/deuteron</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>elektronens g-faktor (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>elektronens gyromagnetiska förhållande (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>elektronens gyromagnetiska förhållande i MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>massförhållande elektron/helion</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>elektronens magnetiska moment (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>elektronens magnetiska momentanomali (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>elektronens magnetiska moment i förhållande till Bohrmagnetonen</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>elektronens magnetiska moment i förhållande till kärnmagnetonen</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>elektronens molmassa (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande elektron/myon</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>massförhållande elektron/myon</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande elektron/neutron</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>massförhållande elektron/neutron</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande elektron/proton</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>massförhållande elektron/proton</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>elektronens relativa atommassa (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>massförhållande elektron/tau</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>massförhållande elektron/alfapartikel</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande elektron/skärmad helion</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande elektron/skärmad proton</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>massförhållande elektron/triton</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>samband elektronvolt–atommassenhet</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>samband elektronvolt–hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>samband elektronvolt–hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>samband elektronvolt–inverterad meter</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>samband elektronvolt–joule</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>samband elektronvolt–kelvin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>samband elektronvolt–kilogram</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>samband hartree–atommassenhet</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>samband hartree–elektronvolt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>myonens Comptonvåglängd</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>massförhållande myon/elektron</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>myonens g-faktor</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>myonens magnetiska moment</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>myonens magnetiska momentanomali</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>myonens magnetiska moment i förhållande till Bohrmagnetonen</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>myonens magnetiska moment i förhållande till kärnmagnetonen</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>myonmassa</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>myonmassans energiekvivalent</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>myonmassans energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>myonmassa i u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>myonens molmassa</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>massförhållande myon/neutron</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande myon/proton</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>massförhållande myon/proton</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>massförhållande myon/tau</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>myonens reducerade Comptonvåglängd</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>tauons reducerade Comptonvåglängd</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>tauons Comptonvåglängd</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>massförhållande tau/elektron</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>taumassa</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>taumassans energiekvivalent</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>taumassa i u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>tauons molmassa</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>massförhållande tau/myon</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>massförhållande tau/neutron</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>massförhållande tau/proton</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>protonens kvot laddning/massa</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>protonens Comptonvåglängd</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>massförhållande proton/elektron</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>protonens g-faktor (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>protonens gyromagnetiska förhållande (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>protonens gyromagnetiska förhållande i MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>protonens magnetiska moment (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>protonens magnetiska moment i förhållande till Bohrmagnetonen</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>protonens magnetiska moment i förhållande till kärnmagnetonen</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>protonens magnetiska skärmningskorrektion</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>protonmassa (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>protonmassans energiekvivalent</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>protonmassans energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>protonmassa i u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>protonens molmassa (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>massförhållande proton/myon</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande proton/neutron</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>massförhållande proton/neutron</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>protonens relativa atommassa (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>protonens rms-laddningsradie</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>massförhållande proton/tau</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>protonens reducerade Comptonvåglängd</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>skärmad protons gyromagnetiska förhållande</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>skärmad protons gyromagnetiska förhållande i MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>skärmad protons magnetiska moment</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>skärmad protons magnetiska moment i förhållande till Bohrmagnetonen</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>skärmad protons magnetiska moment i förhållande till kärnmagnetonen</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>neutronens Comptonvåglängd</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande neutron/elektron</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>massförhållande neutron/elektron</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>neutronens g-faktor (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>neutronens gyromagnetiska förhållande (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>neutronens gyromagnetiska förhållande i MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>neutronens magnetiska moment (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>neutronens magnetiska moment i förhållande till Bohrmagnetonen</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>neutronens magnetiska moment i förhållande till kärnmagnetonen</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>neutronmassa (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>neutronmassans energiekvivalent</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>neutronmassans energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>neutronmassa i u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>neutronens molmassa (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>massförhållande neutron/myon</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande neutron/proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>massdifferens neutron–proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>energiekvivalent för massdifferensen neutron–proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>energiekvivalent för massdifferensen neutron–proton i MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>massdifferens neutron–proton i u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>massförhållande neutron/proton</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>neutronens relativa atommassa (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>massförhållande neutron/tau</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande neutron/skärmad proton</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>neutronens reducerade Comptonvåglängd</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande deuteron/elektron</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>massförhållande deuteron/elektron</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>deuteronens g-faktor</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>deuteronens magnetiska moment</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>deuteronens magnetiska moment i förhållande till Bohrmagnetonen</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>deuteronens magnetiska moment i förhållande till kärnmagnetonen</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>deuteronmassa</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>deuteronmassans energiekvivalent</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>deuteronmassans energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>deuteronmassa i u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>deuteronens molmassa</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande deuteron/neutron</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande deuteron/proton</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>massförhållande deuteron/proton</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>deuteronens relativa atommassa (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>deuteronens rms-laddningsradie</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>massförhållande triton/elektron</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>tritonens g-faktor (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>tritonens magnetiska moment (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>tritonens magnetiska moment i förhållande till Bohrmagnetonen</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>tritonens magnetiska moment i förhållande till kärnmagnetonen</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>tritonmassa (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>tritonmassans energiekvivalent</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>tritonmassans energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>tritonmassa i u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>tritonens molmassa (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>massförhållande triton/proton</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>tritonens relativa atommassa (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande triton/proton</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>massförhållande helion/elektron</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>helionens g-faktor (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>helionens magnetiska moment (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>helionens magnetiska moment i förhållande till Bohrmagnetonen</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>helionens magnetiska moment i förhållande till kärnmagnetonen</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>helionmassa (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>helionmassans energiekvivalent</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>helionmassans energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>helionmassa i u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>helionens molmassa (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>massförhållande helion/proton</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>helionens relativa atommassa (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>helionens skärmningsförskjutning</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>skärmad helions gyromagnetiska förhållande</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>skärmad helions gyromagnetiska förhållande i MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>skärmad helions magnetiska moment</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>skärmad helions magnetiska moment i förhållande till Bohrmagnetonen</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>skärmad helions magnetiska moment i förhållande till kärnmagnetonen</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande skärmad helion/proton</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>magnetiskt momentförhållande skärmad helion/skärmad proton</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>alfapartikelns massa</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>alfapartikelns massa i u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>alfapartikelmassans energiekvivalent</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>alfapartikelmassans energiekvivalent i MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>massförhållande alfapartikel/elektron</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>massförhållande alfapartikel/proton</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>alfapartikelns rms-laddningsradie</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>alfapartikelns molmassa</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>alfapartikelns relativa atommassa (Ar(α))</translation>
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
        <translation>Boltzmanns konstant i inverterad meter per kelvin</translation>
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
        <translation>första strålningskonstanten (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>första strålningskonstanten för spektral radians</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>allmänna gaskonstanten (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>Loschmidts konstant (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>Loschmidts konstant (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>molära Plancks konstant</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>andra strålningskonstanten (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefan–Boltzmanns konstant (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>gitteravstånd i idealt Si (d₂₂₀)</translation>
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
        <translation>samband atommassenhet–elektronvolt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>molmassekonstanten (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>molmassa för kol-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>molvolym för ideal gas (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>molvolym för ideal gas (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>molvolym för kisel</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Sackur–Tetrodes konstant (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Sackur–Tetrodes konstant (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>Wiens förskjutningskonstant för frekvens</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>Wiens förskjutningskonstant för våglängd</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>standardatmosfär (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>standardtillståndstryck (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>ångströmstjärna (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>x-enhet för koppar</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>x-enhet för molybden</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>atomär enhet för magnetiserbarhet</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>atomär enhet för massa (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>atomär enhet för rörelsemängd</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>atomär enhet för permittivitet</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>atomär enhet för tid</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>atomär enhet för hastighet</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>samband hartree–hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>samband hartree–inverterad meter</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>samband hartree–joule</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>samband hartree–kelvin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>samband hartree–kilogram</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>skärmningsskillnad mellan d och p i HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>skärmningsskillnad mellan t och p i HT</translation>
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
        <translation>gyllene snittet (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Euler–Mascheronis konstant (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>nominell solradie</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>nominell total solinstrålning</translation>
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
        <translation>nominell solmassparameter</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>nominell jordisk ekvatorsradie</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>nominell jordisk polradie</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>nominell jordisk massparameter</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>nominell jupiteriansk ekvatorsradie</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>nominell jupiteriansk polradie</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>nominell jupiteriansk massparameter</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>medelvärde av ett minus takten för TCG relativt TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>solmassparameter (TCB-kompatibel)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>solmassparameter (TDB-kompatibel)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>jordens ekvatorsradie (TT-kompatibel)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>jordens dynamiska formfaktor</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>tidsderivata av jordens dynamiska formfaktor</translation>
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
        <translation>jordens nominella medelvinkelhastighet (TT-kompatibel)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>massförhållande månen/jorden</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>massförhållande solen/Merkurius</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>massförhållande solen/Venus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>massförhållande solen/Mars</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>massförhållande solen/Jupiter</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>massförhållande solen/Saturnus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>massförhållande solen/Uranus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>massförhållande solen/Neptunus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>massförhållande solen/(134340) Pluto</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>massförhållande solen/(136199) Eris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>massförhållande (1) Ceres/solen</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>massförhållande (2) Pallas/solen</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>massförhållande (4) Vesta/solen</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>ekliptikans medellutning vid J2000.0</translation>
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
        <translation>Sök</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ingen träff</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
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
        <translation>Vetenskaplig (bred)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Vetenskaplig (smal)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Anpassad knappsats</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Kopiera förval</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rader:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolumner:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Förval:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumn</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Beteende</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Klicka på Kopiera förval för att ersätta tabellen med den valda layouten.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Dubbelklicka på en Etikett- eller Text-cell för att redigera den. Etiketten visas på knappen. Texten infogas i uttrycket.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Programdiagnostik</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiera till urklipp</translation>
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
        <translation>timme</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dygn</translation>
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
        <translation>bågminut</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>bågsekund</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>millibågsekund</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>mikrobågsekund</translation>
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
        <translation>atmosfär</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>atommassenhet</translation>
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
        <translation>brittisk värmeenhet (BTU)</translation>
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
        <translation>karat (ädelsten)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>kopp</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>kopp (brittisk)</translation>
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
        <translation>grad Fahrenheit</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>famn</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>vätskeuns (brittisk)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>vätskeuns (amerikansk)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>vätskedram (brittisk)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>vätskedram (amerikansk)</translation>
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
        <translation>kubikfot</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>gallon (brittisk)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>gallon (amerikansk)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (brittisk)</translation>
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
        <translation>grän</translation>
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
        <translation>Hartree-energienhet</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>hästkraft</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>tum</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>kvadrattum</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>kubiktum</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karat (guldhalt)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>knop</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>ljusminut</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>ljussekund</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>ljusår</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>long ton</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>engelsk mil</translation>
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
        <translation>engelska mil per timme</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilometer per timme</translation>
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
        <translation>uns</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsec</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pint (brittisk)</translation>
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
        <translation>pund per kvadrattum</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>quart (brittisk)</translation>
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
        <translation>ölfat (amerikanskt)</translation>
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
        <translation>matsked</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>matsked (australisk)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>matsked (brittisk)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>matsked (amerikansk)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>dessertsked</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>tesked</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>tesked (brittisk)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>tesked (amerikansk)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>helvinkel</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>varv</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>varv per minut</translation>
    </message>
    <message>
        <source>week</source>
        <translation>vecka</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowattimme</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>millimeter kvicksilver</translation>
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
        <translation>julianskt sekel</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>julianskt år</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>sideriskt år</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>tropiskt år</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Aktuellt resultat:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Markeringens resultat: saknas</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Markeringens resultat:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Markeringens resultat: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Användarenhet</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Användarfunktion</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Uttryck</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 är ett reserverat namn, välj ett annat</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 är en global användardefinition och kan inte åsidosättas i denna session.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 är ett variabelnamn, välj ett annat eller ta bort variabeln</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>argumentet %1 används mer än en gång</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 är ett inbyggt enhetsnamn, välj ett annat</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>enheten får inte vara noll</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 är ett användarfunktionsnamn, välj ett annat eller ta bort funktionen</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>syntaxfel</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>kan inte räkna med NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Beräkningen avbröts – numerisk instabilitet uppstod</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>underflöde – det mycket lilla resultatet ligger utanför Quarkulators talområde</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>överflöde – det mycket stora resultatet ligger utanför Quarkulators talområde</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>division med noll</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>överflöde – logiskt resultat överskrider maximalt 256 bitar</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>överflöde – heltalsresultat överskrider största tillåtna heltal</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>för tidskrävande – beräkningen avvisades</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimensionskonflikt – storheter med olika dimensioner kan inte jämföras, adderas osv.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>ogiltig dimension – operationen kan kräva dimensionslösa argument</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>operationen är inte definierad för dessa argument</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>tar inte NaN som argument</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>odefinierad för argumentets definitionsmängd</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>resultatet ligger utanför tillåtet intervall</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>internt fel, rapportera gärna en bugg</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>beräkningen är för kostsam</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>fel antal argument</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>ogiltig dimension – funktionen kan kräva dimensionslösa argument</translation>
    </message>
    <message>
        <source>error</source>
        <translation>fel</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>ogiltigt uttryck</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>okänd enhet</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>okänd funktion eller variabel</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>rekursion stöds inte</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>den sparade definitionen är skadad; definiera funktionen igen</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>omvandlingens mål måste vara en enhet</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Omvandlingen misslyckades – dimensionskonflikt</translation>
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
        <translation>vanligt textdokument</translation>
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
        <translation>Summa</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Summering</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Listliteral</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Bågrader</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Gon</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianer</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Helvinklar</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Absolutbelopp</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Kubikrot</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Avrunda uppåt (tak)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Avrunda nedåt (golv)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Bråkdel</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Heltalsdel</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Avrunda halva bort från noll</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; precision]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Avrunda halva till jämnt</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Teckenfunktion</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>N:te roten</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Kvadratrot</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Avrunda mot noll (trunkering)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Omvandla till binär representation</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Omvandla till binär representation med inledande nollor</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Omvandla till decimal representation</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Omvandla till hexadecimal representation</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Omvandla till hexadecimal representation med inledande nollor</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Omvandla till oktal representation</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Omvandla till oktal representation med inledande nollor</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Logiskt OCH</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Maska till en bitstorlek</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Logiskt ICKE</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Logiskt ELLER</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Antal ettbitar (Hammingvikt)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Aritmetisk vänsterskiftning</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Aritmetisk högerskiftning</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Teckenutvidga ett värde</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Logiskt XELLER</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Substansmassa</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molaritet</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Molmassa</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Kombination (binomialkoefficient)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutation (variation)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Komplexkonjugat</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Imaginärdel</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Fas för komplext tal</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Realdel</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Omvandla till rektangulär komplex form</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Omvandla till trigonometrisk komplex form</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Omvandla till exponentiell komplex form</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Omvandla till cis-form</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Omvandla till visarform</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Omvandla Unix-tidsstämpel till datum</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_tidsstämpel; x timmars förskjutning mot GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Omvandla datum till Unix-tidsstämpel</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>ååååmmdd.hhmmss; x timmars förskjutning mot GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentialfunktion</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Naturlig logaritm</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logaritm med godtycklig bas</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>bas; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Tiologaritm</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Binär logaritm</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Avkoda binärt IEEE-754-värde</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; exponentbitar; signifikandbitar [; exponentförskjutning]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Avkoda 64-bitars värde med dubbel precision</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Koda 64-bitars värde med dubbel precision</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Rest från avrundning till 64-bitars dubbel precision</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Koda binärt IEEE-754-värde</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Rest från avrundning till 32-bitars enkel precision</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Avkoda 16-bitars värde med halv precision</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Koda 16-bitars värde med halv precision</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Rest från avrundning till 16-bitars halv precision</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Avkoda 128-bitars värde med fyrdubbel precision</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Koda 128-bitars värde med fyrdubbel precision</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Rest från avrundning till 128-bitars fyrdubbel precision</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Avrunda till 64-bitars värde med dubbel precision</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Avrunda till 32-bitars värde med enkel precision</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Avrunda till 16-bitars värde med halv precision</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Avrunda till 128-bitars värde med fyrdubbel precision</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Avkoda 32-bitars värde med enkel precision</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Koda 32-bitars värde med enkel precision</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Euklidisk modulo</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>värde; modul</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Största gemensamma delare</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Heltalskvot</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>dividend; divisor</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Minsta gemensamma multipel</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Modulär exponentiering</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>bas; exponent; modul</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Omvandla till sexagesimal notation</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Omvandla till teknisk notation</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Omvandla till rationell representation</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Omvandla till vetenskaplig notation</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Storhetens mätetal</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Binomialfördelningens kumulativa fördelningsfunktion</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>max; försök; sannolikhet</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Binomialfördelningens väntevärde</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>försök; sannolikhet</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Binomialfördelningens sannolikhetsfunktion</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>träffar; försök; sannolikhet</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Binomialfördelningens varians</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Hypergeometriska fördelningens kumulativa fördelningsfunktion</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>max; totalt; träffar; försök</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Hypergeometriska fördelningens väntevärde</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>totalt; träffar; försök</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Hypergeometriska fördelningens sannolikhetsfunktion</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>antal; totalt; träffar; försök</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Hypergeometriska fördelningens varians</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Poissonfördelningens kumulativa fördelningsfunktion</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>händelser; medelantal_händelser</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Poissonfördelningens väntevärde</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>medelantal_händelser</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Poissonfördelningens sannolikhetsfunktion</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Poissonfördelningens varians</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Slumpmässigt decimaltal</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[siffror]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Slumpmässigt heltal</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>max [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Felfunktionen</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Komplementära felfunktionen</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Utvidgning av fakulteten [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Absolut avvikelse</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Medelvärde (aritmetiskt)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Medelvärde</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Geometriskt medelvärde</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Medianabsolutavvikelse</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Median (50:e percentilen)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Populationens standardavvikelse (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Stickprovets standardavvikelse (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Populationens varians (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Stickprovets varians (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Matrisens antal kolumner</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Populationens korrelationsmatris (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Stickprovets korrelationsmatris (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Populationens kovariansmatris (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Stickprovets kovariansmatris (n-1)</translation>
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
        <translation>Skalärprodukt</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Platta ut matris</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Invers matris</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Vektor- eller matrisnorm</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Matrisens rang</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Matrisens antal rader</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Listans eller matrisens form</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Matrisens spår</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transponera matris</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arcus cosinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Areahyperbolisk cosinus</translation>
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
        <translation>Arcus tangens med två argument</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Areahyperbolisk sinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Areahyperbolisk tangens</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Hyperbolisk cosinus</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Cosinus plus imaginär sinus</translation>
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
        <translation>Hyperbolisk sinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Hyperbolisk tangens</translation>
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
        <translation>Komplexa tal</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatorik</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Sannolikhet</translation>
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
        <translation>Slump</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Talbasomvandling</translation>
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
        <translation>Specialfunktioner</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Exponential- och logaritmfunktioner</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Vinkelomvandling</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometri</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bitvisa operationer</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Flyttal</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Linjär algebra</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifierare</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Område</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ingen träff</translation>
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
        <translation>Ta bort alla beräkningar ovanför</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Ta bort denna beräkning</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Ta bort alla beräkningar nedanför</translation>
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
        <translation>Uttrycksredigerare</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Resultatrullning</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Sök konstanter</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Föregående uttryck i historiken</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Nästa uttryck i historiken</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Rulla resultaten upp en sida</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Rulla resultaten ned en sida</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Rulla resultaten upp en rad</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Rulla resultaten ned en rad</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Rulla till första resultatet</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Rulla till sista resultatet</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Kortkommandon</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Sök åtgärder:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Sök efter åtgärd, kategori eller kortkommando</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassat</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Klicka i en ruta och tryck ett kortkommando. Använd radens meny för att inaktivera det eller återställa standardvärdet.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Återställ alla standardvärden</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Klicka i en Anpassat-ruta och tryck ditt kortkommando. Använd radens meny för att inaktivera ett kortkommando eller återställa standardvärdet. Sekvenser kan innehålla upp till fyra tangentkombinationer.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Anpassat kortkommando för %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Alternativ för kortkommandot för %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Inaktivera kortkommando</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Återställ standard</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Inget</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Detta kortkommando är inaktiverat.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Anpassat kortkommando: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Använder standardkortkommandot: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Fungerar i uttrycksredigeraren.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Fungerar i det aktiva Quarkulator-fönstret.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Att spela in ett kortkommando ersätter de befintliga alternativen.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Systemets kortkommandon kan fångas upp innan de når Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Tryck kortkommando...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverat</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Använd standard</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Ogiltigt kortkommando</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Välj en tangentkombination att tilldela.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Reserverad tangent</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter och Retur beräknar uttryck. Escape stänger poppuppfönster och Tab flyttar fokus. Välj ett annat kortkommando.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Kortkommandot är redan tilldelat</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Detta kortkommando krockar med:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Tilldela om det och ta bort de krockande bindningarna? En kortare sekvens krockar också med sekvenser som börjar med samma tangenter.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Tilldela om</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Beräkna uttrycket</translation>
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
        <translation>Decimaltecken</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Rensa uttrycket</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Vetenskaplig notation</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Vänsterparentes</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Högerparentes</translation>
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
        <translation>N:te roten</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Tiologaritm</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backsteg</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Kontextuell procentsats</translation>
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
        <translation>Det senaste resultatet</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kvadrat</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Argumentavgränsare</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentialfunktion</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Naturlig logaritm</translation>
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
        <translation>Global användarvariabel</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Global användarfunktion</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Global användarenhet</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behåll</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Gör privat...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Inaktiverat</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Inaktivera</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigering</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Ren &amp;text</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importera...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Användar&amp;definitioner...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>N&amp;y flik</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Ny pri&amp;vat flik</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Nytt f&amp;önster</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ppna...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Byt namn...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Klona...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Rensa &amp;historik</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>St&amp;äng flik</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Öppna stä&amp;ngd flik igen</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Öppna sessions&amp;mappen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Rensa u&amp;ttryck</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Åte&amp;rställ</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Kopiera s&amp;enaste resultat</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Markera uttrycket</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Omge med &amp;parenteser</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>K&amp;onstanter</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>He&amp;lskärmsläge</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>Funk&amp;tioner</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historik</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Enkel</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Vetenskaplig (bred)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Vetenskaplig (smal)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Anpassat</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Formelsamling</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusfält</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>Huvud&amp;meny</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Användar&amp;variabler</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bitfält</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Vänster</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Höger</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Upp</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Ned</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Stäng &amp;ruta</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Användarf&amp;unktioner</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Användar&amp;enheter</translation>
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
        <translation>&amp;Helvinklar</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>&amp;Varv</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Alltid &amp;överst</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Öppna en privat flik vid start</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Öppna och fokusera en ny privat flik varje gång Quarkulator startar.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Aktivera befintligt fönster</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Öppna nytt fönster</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Öppna ny flik</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Infoga a&amp;ns automatiskt</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Om ett nytt uttryck börjar med +, -, * eller / infogar Quarkulator först &quot;ans&quot;.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Automatisk &amp;komplettering</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Godkänn med Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Godkänn det aktuella kompletteringsförslaget med Enter utan att först välja det med piltangenterna.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Inbyggda funktioner</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Inbyggda &amp;variabler</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Enheter</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Användar&amp;funktioner</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Användarva&amp;riabler</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Behåll uttrycket efter beräkning</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Behåll det inmatade uttrycket markerat i redigeraren efter att du tryckt Enter.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Talformat...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Återställ alla inställningar...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Kortkommandon...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Redigera &amp;anpassad knappsats...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zooma &amp;in</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Zooma ut</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Nästa sessionsflik eller ruta</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Föregående sessionsflik eller ruta</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Fokusera nästa kontroll</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Fokusera föregående kontroll</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Notation &amp;&amp; precision...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alltid</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Endast för enradiga uttryck</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Visa direkt &amp;förhandsvisning av resultat</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Spara &amp;fönsterposition vid avslut</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Synta&amp;xfärgning</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Gruppera siffror i &amp;inmatning</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Gruppera inmatade siffror enligt det valda talformatet.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Automatiska inmatnings&amp;justeringar</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Justera automatiskt operatorer, mellanrum, parenteser och potenser, och begränsa inmatningen till giltiga tecken.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Blinkande markör</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Låt markören blinka i uttrycksredigeraren.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape rensar redigeraren</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Rensa den fokuserade uttrycksredigeraren med Escape efter att eventuellt poppuppfönster eller förhandsvisning stängts.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Markering vid hovring</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverat</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Litet mellanrum</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Medelstort mellanrum</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Stort mellanrum</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Gruppera endast heltalsdelen</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Kopiera nya resultat automatiskt</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Hoppa över bekräftelse vid rensning av historik</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Förenkla visade uttryck</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>&amp;Gräns för historikens storlek...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Teckensnitt...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>T&amp;ema...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassiskt</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Använd ett utseende som liknar Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Modernt</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Använd Quarkulator-temat i alla delar av fönstret</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hybrid</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Använd det klassiska utseendet med paneler i Quarkulator-temat</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>A&amp;npassat</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Följ systemet</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Ljust</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Mörkt</translation>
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
        <translation>&amp;Punkt</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Punkt &amp;och komma</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 siffror</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 siffror</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 siffror</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 siffror</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 siffror</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 siffror</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>An&amp;passad...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Närmaste, halva &amp;bort från noll (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Närmaste, halva till &amp;jämnt (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Mot &amp;noll (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Avrunda &amp;uppåt (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Avrunda ne&amp;dåt (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisk</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binär</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Teknisk</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Ta bort avslutande &amp;nollor</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Fast decimal</translation>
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
        <translation>&amp;Rationell</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Vetenskaplig</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Rektangulär</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentiell</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometrisk</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Visare</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>&amp;Sexagesimal</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Exponentiell (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Bråk (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>Användar&amp;handbok</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Sök efter &amp;uppdateringar</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Problem och &amp;återkoppling</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Gemenskap</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Källkod</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donera</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;Om Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Programdia&amp;gnostik</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Sammanhangsberoende hjälp</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Kunde inte beräkna om från beräkning %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Historikens storleksgräns nådd</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Denna beräkning fyller den sista lediga platsen i historiken. Framtida beräkningar tar bort den äldsta beräkningen ur historiken. Du kan höja gränsen under Session &gt; Gräns för historikens storlek.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Ogiltigt startindex för omberäkning</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Redigerar beräkning. Tryck Esc två gånger för att avbryta.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Aktuellt värde: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Rensa historik</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Rensa denna sessions beräkningar och ofärdiga uttryck?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Sessionens variabler, funktioner och enheter behålls.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Återställ denna sessions beräkningar, ofärdiga uttryck, variabler, funktioner och enheter?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Globala användardefinitioner behålls.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Beräkningsinställningar</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testresultat</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Tillämpa resultat</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Användardefinitionerna sparades.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Användardefinitioner</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Filen med användardefinitioner kunde inte skrivas.</translation>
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
        <translation>Användarvariabler</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Användarfunktioner</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Användarenheter</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Importera session</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON-fil (*.json);;Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Kan inte läsa från filen %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Den valda filen är inte giltig JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Den valda filen är inte en JSON-fil med en Quarkulator-session.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Filen använder ett föråldrat sessionsformat för Quarkulator och kan inte importeras.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Den valda JSON-filen saknar det obligatoriska fältet $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Den valda JSON-filen använder ett JSON-schema som inte stöds: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Den valda JSON-filen saknar identifieraren för Quarkulators sessionsschema ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Den valda JSON-filen använder ett sessionsformat för Quarkulator som inte stöds: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Den valda JSON-filen saknar det obligatoriska sessionsnamnet.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Den valda JSON-filen har ett tomt sessionsnamn.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Den valda JSON-filen har ogiltiga eller ofullständiga sessionsdata för Quarkulator.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Kunde inte spara sessionen till %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Exportera session som HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML-fil (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Exportera session som JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Exportera session som ren text</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Textfil (*.txt);;Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Kan inte skriva till filen %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Öppna sessionsmappen</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Kunde inte skapa sessionsmappen: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Kunde inte öppna sessionsmappen: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Stäng förhandsvisning</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Privat session: innehållet kasseras när den stängs.
Välj Session &gt; Behåll för att göra den till en vanlig session.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Privat]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Återställ alla inställningar</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Återställ alla inställningar till standardvärdena?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Detta omfattar utseende, redigering, resultatformat, kortkommandon och fönsterinställningar. Dina beräkningar, öppna sessioner och användardefinitioner behålls.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Inställningsfilen kunde inte skrivas.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Kunde inte spara inställningarna till %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Anpassad precision</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Decimaler:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Gräns för historikens storlek</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Största antal historikposter för denna session (0 = obegränsat):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassat</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimaler:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Sessionsnamn:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Öppna session</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Kunde inte öppna sessionsfilen %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Ta bort session</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Byt namn på session</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>En session med namnet %1 finns redan.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Kunde inte spara sessionsfilen %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Kunde inte ta bort sessionsfilen %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Klona session</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Kunde inte skriva sessionsfilen %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Gör sessionen privat</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Den sparade sessionen %1 tas bort. Dess innehåll förblir öppet i en privat session och kasseras när den sessionen stängs eller Quarkulator avslutas.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Gör privat</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Kunde inte ta bort den sparade sessionen %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Behåll session</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Kunde inte spara sessionen. Den förblir privat.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Byt namn...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klona...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Stäng flik</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Ny flik</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Ny privat flik</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öppna...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Öppna stängd flik igen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dela upp</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Stäng ruta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Vinkelläge:</translation>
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
        <translation>Radianer</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Gon</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Helvinklar</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Varv</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grader</translation>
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
        <translation>Vetenskaplig decimal</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Teknisk decimal</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rationell</translation>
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
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexagesimal</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Stäng session</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Session</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Knappsats</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Dela upp</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Utseende</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>Stil&amp;förval</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Systemets färg&amp;läge</translation>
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
        <translation>Inmatning och &amp;resultat</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>R&amp;edigering</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>Autok&amp;omplettering</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Historik med upp-/nedpil</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Resultat</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Avrundningsläge</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Komplex form</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Imaginär enhet</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Enhetsnotation</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Vinkelläge</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fönster</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Vid senare start</translation>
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
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Färger</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Ljusa teman</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Mörka teman</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importera...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportera...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Välj färg för %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importera tema</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Temafil (*.json);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Skriv över tema</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Exportera tema</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Ogiltig temafil.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Kan inte importera temat &quot;%1&quot; eftersom det krockar med ett inbyggt tema.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Hittar ingen temamapp som går att skriva till.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Kan inte skriva över temafilen %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Kan inte kopiera temafilen till %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Ett anpassat tema med namnet &quot;%1&quot; finns redan. Vill du skriva över det?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Kan inte exportera temat som &quot;%1&quot; eftersom det krockar med ett inbyggt tema.</translation>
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
        <translation>Välj språk:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Teckensnitt för redigerare och resultat</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Exportera</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>&amp;Verktygstips</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>ingen giltig definition</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Användardefinitioner med fel: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Exportera osparade sessioner</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Kan inte importera temafilen %1 eftersom dess namn är tomt eller börjar med en punkt.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Kan inte exportera temafilen %1 eftersom dess namn är tomt eller börjar med en punkt.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Kunde inte läsa sessionsfilen %1: %2; den lämnades oförändrad</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Ta bort sessionen &quot;%1&quot; och dess fil?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Den sparade layouten förenklades för att kunna återställas; alla flikar behölls.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Exporterar sessionen till %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Sessionen exporterades till %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulators handbok</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulators handbok</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Handboken kan inte öppnas.</translation>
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
        <translation>&lt;b&gt;Välj talformat för resultat och siffergruppering vid inmatning.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Obs: för inmatade tal godtas uppenbara format även när de skiljer sig från det valda visningsformatet.&lt;br/&gt;</translation>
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
        <translation>Teknisk decimal</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Vetenskaplig decimal</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rationell</translation>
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
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexagesimal</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Infoga text</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backsteg</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Rensa uttrycket</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Beräkna uttrycket</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Kan inte starta Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator kan inte kontakta den körande instansen eller starta sin lokala server. Vänta en stund och försök igen.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>skrivningen misslyckades</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>skrivningen avbröts</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>inte en sessionsfil för Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator körs redan med datamappen %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Kunde inte öppna webbsidan: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Stäng privat session</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Stäng den privata sessionen &quot;%1&quot;? Dess beräkningar kan inte återställas.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>En annan användare håller låset på datamappen.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>det är inte en fil som bara tillhör dig</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>det är inte en mapp som bara tillhör dig</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 kan inte användas: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator kan inte säkerställa att en andra kopia av programmet inte använder datamappen %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Ta bort eller åtgärda det som står i vägen för ett av dessa lås och starta sedan Quarkulator igen.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>filen ändrades medan den lästes</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Osparade beräkningar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportera...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Avsluta ändå</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>De här filerna kunde inte sparas:
%1

Försök igen, exportera sessionerna till en annan mapp eller avsluta utan att spara dem.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Inställningarna kunde inte sparas:
%1

Alla sessioner är sparade. Försök igen när filen kan skrivas, eller avsluta utan att spara inställningarna.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>De här sessionerna och inställningarna kunde inte sparas:
%1

Försök igen, exportera sessionerna till en annan mapp eller avsluta utan att spara dem. En export omfattar bara sessionerna: inställningarna sparas bara genom att försöka igen.</translation>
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
        <translation>Kopiera resultat</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Redigera uttryck</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Ändra inställningar</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Ta bort beräkning</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Uttryck</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Beräkning</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Beräkning som en rad</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Redigera uttryck</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Ändra inställningar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Denna beräkning</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Alla beräkningar ovanför</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Alla beräkningar nedanför</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Ny flik</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Ny privat flik</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öppna...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importera...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportera</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Ren &amp;text</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klona...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Byt namn...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behåll</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Gör privat...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Rensa historik</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dela upp</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Stäng ruta</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Huvudmeny</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Rulla till slutet</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultat</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Huvudrad</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Extrarad 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Extrarad 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Extrarad 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Extrarad 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Notation och precision</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Resultatrad</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverad</translation>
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
        <translation>ingen arbetskopia av inställningsfilen kunde skapas</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>inställningarna kunde inte skrivas</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>inställningarna kunde inte skrivas fullständigt</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>inställningsmappen kunde inte skapas</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Osparade filer: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Användardefinitioner</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Dessa definitioner är globala och läses in i varje session.
De kan inte ändras av sessioner och åsidosätter definitioner med samma namn från sessionsredigeraren.
Ange en definition per rad.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Exempel:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tillämpa</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validera</translation>
    </message>
    <message>
        <source>none</source>
        <translation>inga</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Importerade variabler: %1
Importerade funktioner: %2
Importerade enheter: %3
Radnummer med fel: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Rad %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>De här raderna innehåller fel:
%1

Vill du spara definitionerna ändå?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ingen träff</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Infoga</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Användarfunktioner</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ingen träff</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Infoga</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Användarenheter</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ingen träff</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Infoga</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Användarvariabler</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Ingen anslutning. Kontrollera din internetanslutning och försök igen.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Kunde inte kontrollera den senaste tillgängliga versionen.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 är aktuell.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>En nyare version (%1) finns tillgänglig.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Besök webbplatsen för att ladda ner.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
