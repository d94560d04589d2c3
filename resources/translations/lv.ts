<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Par Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator komanda</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Galvenais autors | Logotips | Uzturētājs</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Galvenie izstrādātāji</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Sākotnējais autors</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Matemātikas dzinējs</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Pateicības</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Visiem, kas ziņoja par problēmu, testēja laidienu vai tulkoja programmu</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Autortiesības © 2026 Quarkulator komanda</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator ir brīva programmatūra: jūs drīkstat to lietot, kopēt, mainīt un izplatīt saskaņā ar licences noteikumiem, kas publicēti kopā ar tās pirmkodu.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Tā tiek izplatīta ar cerību, ka būs noderīga, taču bez jebkādas garantijas; pat bez netiešas garantijas par piemērotību pārdošanai vai noteiktam mērķim.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Atiestatīt bitus uz nulli</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Invertēt bitus</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Bīdīt bitus pa kreisi</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Bīdīt bitus pa labi</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Rādītājs</translation>
    </message>
    <message>
        <source>area</source>
        <translation>laukums</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>perimetrs</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diametrs</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>rādiuss</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>tilpums</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>virsmas laukums</translation>
    </message>
    <message>
        <source>height</source>
        <translation>augstums</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>veidule</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>skaldnes diagonāle</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>telpas diagonāle</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>šķautnes garums</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>loka garums</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>centra leņķis (grādos)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>pretestība</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>spriegums</translation>
    </message>
    <message>
        <source>current</source>
        <translation>strāva</translation>
    </message>
    <message>
        <source>power</source>
        <translation>jauda</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>induktīvā reaktīvā pretestība</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>kapacitatīvā reaktīvā pretestība</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>induktivitāte</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>kapacitāte</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frekvence</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>rezonanses frekvence</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>dielektriskā caurlaidība</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>ārējā vada iekšējais diametrs</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>iekšējā vada ārējais diametrs</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>gaismas ātrums</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>ieejas jauda</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>atstarotā jauda</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>pārraidītā jauda</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>atstarošanās zudumi</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>atstarošanās koeficients</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>stāvviļņa koeficients</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>normētā pilnā pretestība</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>frekvence (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Riņķa līnija</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Konuss</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kubs</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindrs</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektors</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Lode</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Kvadrātvienādojums</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Logaritma bāzes maiņa</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Oma likums</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Jauda</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reaktīvā pretestība</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Rezonanse</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radiofrekvence</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Viļņu pretestība (koaksiālais kabelis)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Izplatīšanās ātrums (koaksiālais kabelis)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Stāvviļņa koeficients un atstarošanās zudumi</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Viļņa garums brīvā telpā</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antenas</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Algebra</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Ģeometrija</translation>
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
        <translation>Formulu grāmata</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Meklēt konstantes</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Atbilstību nav</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Matemātika</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Fizika (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Ķīmija (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomija</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Bez kategorijas</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universālās</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elektromagnētiskās</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fizikāli ķīmiskās</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atomu un kodolu — Vispārīgās</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atomu un kodolu — Elektrovājā mijiedarbība</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atomu un kodolu — Elektrons</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atomu un kodolu — Mions</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atomu un kodolu — Tau leptons</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atomu un kodolu — Protons</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atomu un kodolu — Neitrons</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atomu un kodolu — Deiterons</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atomu un kodolu — Tritons</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atomu un kodolu — Helions</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atomu un kodolu — Alfa daļiņa</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atomu un kodolu — Atomvienības</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atomu un kodolu — Enerģijas pārrēķina sakarības</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atomu un kodolu — Rentgenstaru vienības</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atomu un kodolu — Magnētiskās ekranēšanas korekcijas</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Masas</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Dzīves ilgumi</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Molmasas</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativitāte</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Jonizācijas enerģija</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Nominālās konstantes (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Pašreizējie labākie novērtējumi (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>vakuuma viļņu pretestība (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>reducētā Planka konstante (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>vakuuma elektriskā konstante (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>Ņūtona gravitācijas konstante (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>vakuuma magnētiskā konstante (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Planka konstante (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>gaismas ātrums vakuumā (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>normālais brīvās krišanas paātrinājums (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>Ņūtona gravitācijas konstante, dalīta ar ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Planka garums</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>Planka konstante eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Planka masa</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>Planka masas enerģijas ekvivalents GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Planka temperatūra</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Planka laiks</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>reducētā Planka konstante eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>reducētā Planka konstante, reizināta ar c, MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>Bora magnetons</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>vadītspējas kvants (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>Kulona konstante (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>elementārlādiņš (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>elementārlādiņš, dalīts ar ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>Džozefsona konstantes nosacītā vērtība</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Džozefsona konstante</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>ampēra-90 nosacītā vērtība</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>kulona-90 nosacītā vērtība</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>farada-90 nosacītā vērtība</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>henrija-90 nosacītā vērtība</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>oma-90 nosacītā vērtība</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>volta-90 nosacītā vērtība</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>vata-90 nosacītā vērtība</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>magnētiskās plūsmas kvants (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>kodola magnetons</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>vadītspējas kvanta apgrieztais lielums</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>fon Klicinga konstantes nosacītā vērtība</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>fon Klicinga konstante</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>magnētiskā dipola momenta atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>magnētiskās indukcijas atomvienība</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>Bora magnetons eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Bora magnetons Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>Bora magnetons apgrieztajos metros uz teslu</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>Bora magnetons K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>kodola magnetons eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>kodola magnetons apgrieztajos metros uz teslu</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>kodola magnetons K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>kodola magnetons MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>Bora rādiuss (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>sīkstruktūras konstante (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>Hartrī enerģija (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>Hartrī enerģija eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>cirkulācijas kvants</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>cirkulācijas kvants, reizināts ar 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Ridberga konstante (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>atommasas vienības un hartrī sakarība</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>atommasas vienības un herca sakarība</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>atommasas vienības un apgrieztā metra sakarība</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>atommasas vienības un džoula sakarība</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>atommasas vienības un kelvina sakarība</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>atommasas vienības un kilograma sakarība</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>1. hiperpolarizējamības atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>2. hiperpolarizējamības atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>lādiņa atomvienība (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>lādiņa blīvuma atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>strāvas atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>elektriskā dipola momenta atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>elektriskā lauka atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>elektriskā lauka gradienta atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>elektriskās polarizējamības atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>elektriskā potenciāla atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>elektriskā kvadrupola momenta atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>darbības atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>enerģijas atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>spēka atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>garuma atomvienība</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>herca un atommasas vienības sakarība</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>herca un elektronvolta sakarība</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>herca un hartrī sakarība</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>herca un apgrieztā metra sakarība</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>herca un džoula sakarība</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>herca un kelvina sakarība</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>herca un kilograma sakarība</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>Cs-133 hipersīkstruktūras pārejas frekvence</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>apgrieztā sīkstruktūras konstante (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>apgrieztā metra un atommasas vienības sakarība</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>apgrieztā metra un elektronvolta sakarība</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>apgrieztā metra un hartrī sakarība</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>apgrieztā metra un herca sakarība</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>apgrieztā metra un džoula sakarība</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>apgrieztā metra un kelvina sakarība</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>apgrieztā metra un kilograma sakarība</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>džoula un atommasas vienības sakarība</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>džoula un elektronvolta sakarība</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>džoula un herca sakarība</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>džoula un hartrī sakarība</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>džoula un apgrieztā metra sakarība</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>džoula un kelvina sakarība</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>džoula un kilograma sakarība</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>kelvina un atommasas vienības sakarība</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>kelvina un elektronvolta sakarība</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>kelvina un herca sakarība</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>kelvina un hartrī sakarība</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>kelvina un apgrieztā metra sakarība</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>kelvina un džoula sakarība</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>kelvina un kilograma sakarība</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>kilograma un atommasas vienības sakarība</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>kilograma un elektronvolta sakarība</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>kilograma un herca sakarība</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>kilograma un hartrī sakarība</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>kilograma un apgrieztā metra sakarība</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>kilograma un džoula sakarība</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>kilograma un kelvina sakarība</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>silīcija režģa parametrs (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>gaismas efektivitāte</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>enerģijas dabiskā vienība</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>enerģijas dabiskā vienība MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>darbības dabiskā vienība (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>darbības dabiskā vienība eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>garuma dabiskā vienība</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>masas dabiskā vienība</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>impulsa dabiskā vienība</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>impulsa dabiskā vienība MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>laika dabiskā vienība</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>ātruma dabiskā vienība</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Ridberga konstante, reizināta ar c, Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>Ridberga konstante, reizināta ar hc, eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>Ridberga konstante, reizināta ar hc, J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermi saites konstante</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>vājās mijiedarbības sajaukšanās leņķis</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W un Z bozonu masu attiecība</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Tomsona šķērsgriezums (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>elektrona masa (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>elektrona masa u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>elektrona masas enerģijas ekvivalents (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>elektrona masas enerģijas ekvivalents MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Komptona viļņa garums</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>reducētais Komptona viļņa garums</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>klasiskais elektrona rādiuss (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>elektrona lādiņa un masas attiecība</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>elektrona un deiterona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>elektrona un deiterona masu attiecība</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>elektrona g faktors (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>elektrona giromagnētiskā attiecība (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>elektrona giromagnētiskā attiecība MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>elektrona un heliona masu attiecība</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>elektrona magnētiskais moments (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>elektrona magnētiskā momenta anomālija (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>elektrona magnētiskā momenta un Bora magnetona attiecība</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>elektrona magnētiskā momenta un kodola magnetona attiecība</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>elektrona molmasa (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>elektrona un miona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>elektrona un miona masu attiecība</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>elektrona un neitrona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>elektrona un neitrona masu attiecība</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>elektrona un protona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>elektrona un protona masu attiecība</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>elektrona relatīvā atommasa (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>elektrona un tau leptona masu attiecība</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>elektrona un alfa daļiņas masu attiecība</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>elektrona un ekranēta heliona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>elektrona un ekranēta protona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>elektrona un tritona masu attiecība</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>elektronvolta un atommasas vienības sakarība</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>elektronvolta un hartrī sakarība</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>elektronvolta un herca sakarība</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>elektronvolta un apgrieztā metra sakarība</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>elektronvolta un džoula sakarība</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>elektronvolta un kelvina sakarība</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>elektronvolta un kilograma sakarība</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>hartrī un atommasas vienības sakarība</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>hartrī un elektronvolta sakarība</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>miona Komptona viļņa garums</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>miona un elektrona masu attiecība</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>miona g faktors</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>miona magnētiskais moments</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>miona magnētiskā momenta anomālija</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>miona magnētiskā momenta un Bora magnetona attiecība</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>miona magnētiskā momenta un kodola magnetona attiecība</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>miona masa</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>miona masas enerģijas ekvivalents</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>miona masas enerģijas ekvivalents MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>miona masa u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>miona molmasa</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>miona un neitrona masu attiecība</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>miona un protona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>miona un protona masu attiecība</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>miona un tau leptona masu attiecība</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>miona reducētais Komptona viļņa garums</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>tau leptona reducētais Komptona viļņa garums</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>tau leptona Komptona viļņa garums</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>tau leptona un elektrona masu attiecība</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>tau leptona masa</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>tau leptona masas enerģijas ekvivalents</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>tau leptona masa u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>tau leptona molmasa</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>tau leptona un miona masu attiecība</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>tau leptona un neitrona masu attiecība</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>tau leptona un protona masu attiecība</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>protona lādiņa un masas attiecība</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>protona Komptona viļņa garums</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>protona un elektrona masu attiecība</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>protona g faktors (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>protona giromagnētiskā attiecība (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>protona giromagnētiskā attiecība MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>protona magnētiskais moments (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>protona magnētiskā momenta un Bora magnetona attiecība</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>protona magnētiskā momenta un kodola magnetona attiecība</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>protona magnētiskās ekranēšanas korekcija</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>protona masa (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>protona masas enerģijas ekvivalents</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>protona masas enerģijas ekvivalents MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>protona masa u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>protona molmasa (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>protona un miona masu attiecība</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>protona un neitrona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>protona un neitrona masu attiecība</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>protona relatīvā atommasa (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>protona lādiņa rādiusa vidējā kvadrātiskā vērtība</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>protona un tau leptona masu attiecība</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>protona reducētais Komptona viļņa garums</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>ekranēta protona giromagnētiskā attiecība</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>ekranēta protona giromagnētiskā attiecība MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>ekranēta protona magnētiskais moments</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>ekranēta protona magnētiskā momenta un Bora magnetona attiecība</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>ekranēta protona magnētiskā momenta un kodola magnetona attiecība</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>neitrona Komptona viļņa garums</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>neitrona un elektrona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>neitrona un elektrona masu attiecība</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>neitrona g faktors (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>neitrona giromagnētiskā attiecība (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>neitrona giromagnētiskā attiecība MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>neitrona magnētiskais moments (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>neitrona magnētiskā momenta un Bora magnetona attiecība</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>neitrona magnētiskā momenta un kodola magnetona attiecība</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>neitrona masa (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>neitrona masas enerģijas ekvivalents</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>neitrona masas enerģijas ekvivalents MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>neitrona masa u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>neitrona molmasa (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>neitrona un miona masu attiecība</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>neitrona un protona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>neitrona un protona masu starpība</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>neitrona un protona masu starpības enerģijas ekvivalents</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>neitrona un protona masu starpības enerģijas ekvivalents MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>neitrona un protona masu starpība u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>neitrona un protona masu attiecība</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>neitrona relatīvā atommasa (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>neitrona un tau leptona masu attiecība</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>neitrona un ekranēta protona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>neitrona reducētais Komptona viļņa garums</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>deiterona un elektrona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>deiterona un elektrona masu attiecība</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>deiterona g faktors</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>deiterona magnētiskais moments</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>deiterona magnētiskā momenta un Bora magnetona attiecība</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>deiterona magnētiskā momenta un kodola magnetona attiecība</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>deiterona masa</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>deiterona masas enerģijas ekvivalents</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>deiterona masas enerģijas ekvivalents MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>deiterona masa u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>deiterona molmasa</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>deiterona un neitrona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>deiterona un protona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>deiterona un protona masu attiecība</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>deiterona relatīvā atommasa (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>deiterona lādiņa rādiusa vidējā kvadrātiskā vērtība</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>tritona un elektrona masu attiecība</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>tritona g faktors (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>tritona magnētiskais moments (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>tritona magnētiskā momenta un Bora magnetona attiecība</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>tritona magnētiskā momenta un kodola magnetona attiecība</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>tritona masa (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>tritona masas enerģijas ekvivalents</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>tritona masas enerģijas ekvivalents MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>tritona masa u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>tritona molmasa (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>tritona un protona masu attiecība</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>tritona relatīvā atommasa (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>tritona un protona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>heliona un elektrona masu attiecība</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>heliona g faktors (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>heliona magnētiskais moments (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>heliona magnētiskā momenta un Bora magnetona attiecība</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>heliona magnētiskā momenta un kodola magnetona attiecība</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>heliona masa (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>heliona masas enerģijas ekvivalents</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>heliona masas enerģijas ekvivalents MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>heliona masa u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>heliona molmasa (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>heliona un protona masu attiecība</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>heliona relatīvā atommasa (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>heliona ekranēšanas nobīde</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>ekranēta heliona giromagnētiskā attiecība</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>ekranēta heliona giromagnētiskā attiecība MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>ekranēta heliona magnētiskais moments</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>ekranēta heliona magnētiskā momenta un Bora magnetona attiecība</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>ekranēta heliona magnētiskā momenta un kodola magnetona attiecība</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>ekranēta heliona un protona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>ekranēta heliona un ekranēta protona magnētisko momentu attiecība</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>alfa daļiņas masa</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>alfa daļiņas masa u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>alfa daļiņas masas enerģijas ekvivalents</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>alfa daļiņas masas enerģijas ekvivalents MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>alfa daļiņas un elektrona masu attiecība</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>alfa daļiņas un protona masu attiecība</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>alfa daļiņas lādiņa rādiusa vidējā kvadrātiskā vērtība</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>alfa daļiņas molmasa</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>alfa daļiņas relatīvā atommasa (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>atommasas konstante (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>Avogadro konstante</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>Bolcmaņa konstante (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>Bolcmaņa konstante eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Bolcmaņa konstante Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>Bolcmaņa konstante apgrieztajos metros uz kelvinu</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elektronvolts (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>Faradeja konstante (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>pirmā starojuma konstante (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>pirmā starojuma konstante spektrālajam starjutīgumam</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>universālā gāzu konstante (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>Lošmita konstante (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>Lošmita konstante (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>molārā Planka konstante</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>otrā starojuma konstante (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefana-Bolcmaņa konstante (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>ideāla Si režģa plakņu attālums (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>atommasas konstantes enerģijas ekvivalents</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>atommasas konstantes enerģijas ekvivalents MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>atommasas vienības un elektronvolta sakarība</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>molmasas konstante (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>oglekļa-12 molmasa</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>ideālas gāzes molārais tilpums (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>ideālas gāzes molārais tilpums (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>silīcija molārais tilpums</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Sakura-Tetrodes konstante (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Sakura-Tetrodes konstante (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>Vīna nobīdes likuma frekvences konstante</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>Vīna nobīdes likuma viļņa garuma konstante</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>normālā atmosfēra (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>standartstāvokļa spiediens (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angstrēma zvaigznīte (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>vara x vienība</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>molibdēna x vienība</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>magnetizējamības atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>masas atomvienība (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>impulsa atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>dielektriskās caurlaidības atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>laika atomvienība</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>ātruma atomvienība</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>hartrī un herca sakarība</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>hartrī un apgrieztā metra sakarība</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>hartrī un džoula sakarība</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>hartrī un kelvina sakarība</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>hartrī un kilograma sakarība</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>d un p ekranēšanas starpība HD molekulā</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>t un p ekranēšanas starpība HT molekulā</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pī (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>Eilera skaitlis (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>zelta šķēlums (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Eilera-Maskeroni konstante (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>Saules nominālais rādiuss</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>Saules nominālā kopējā apstarotība</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>Saules nominālā starjauda</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>Saules nominālā efektīvā temperatūra</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>Saules nominālais masas parametrs</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>Zemes nominālais ekvatoriālais rādiuss</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>Zemes nominālais polārais rādiuss</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>Zemes nominālais masas parametrs</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>Jupitera nominālais ekvatoriālais rādiuss</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>Jupitera nominālais polārais rādiuss</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>Jupitera nominālais masas parametrs</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>vidējā vērtība starpībai starp vienu un TCG gaitas ātrumu attiecībā pret TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>Saules masas parametrs (saderīgs ar TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>Saules masas parametrs (saderīgs ar TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>Zemes ekvatoriālais rādiuss (saderīgs ar TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>Zemes dinamiskais formas faktors</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>Zemes dinamiskā formas faktora izmaiņu ātrums laikā</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>ģeocentriskā gravitācijas konstante (saderīga ar TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>ģeocentriskā gravitācijas konstante (saderīga ar TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>ģeocentriskā gravitācijas konstante (saderīga ar TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>ģeoīda potenciāls</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>Zemes nominālais vidējais leņķiskais ātrums (saderīgs ar TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>Mēness un Zemes masu attiecība</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>Saules un Merkura masu attiecība</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>Saules un Venēras masu attiecība</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>Saules un Marsa masu attiecība</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>Saules un Jupitera masu attiecība</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>Saules un Saturna masu attiecība</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>Saules un Urāna masu attiecība</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>Saules un Neptūna masu attiecība</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>Saules un (134340) Plutona masu attiecība</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>Saules un (136199) Eridas masu attiecība</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>(1) Cereras un Saules masu attiecība</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>(2) Pallādas un Saules masu attiecība</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>(4) Vestas un Saules masu attiecība</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>ekliptikas vidējais slīpums epohā J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Joma</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Apakšjoma</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Atbilstību nav</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vērtība</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mērvienība</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Visas</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstantes</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Pamata</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Zinātniskā (plašā)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Zinātniskā (šaurā)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Pielāgotā tastatūra</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Kopēt sagatavi</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rindas:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolonnas:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Sagatave:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rinda</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolonna</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Uzraksts</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Uzvedība</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksts</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Noklikšķiniet uz “Kopēt sagatavi”, lai aizstātu tabulu ar izvēlēto izkārtojumu.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Veiciet dubultklikšķi uz šūnas “Uzraksts” vai “Teksts”, lai to rediģētu. Uzraksts tiek rādīts uz pogas. Teksts tiek ievietots izteiksmē.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Lietotnes diagnostika</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopēt starpliktuvē</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>sekunde</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metrs</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilograms</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>ampērs</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>kelvins</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>mols</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>kandela</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radiāns</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>steradiāns</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>hercs</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>ņūtons</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>paskāls</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>džouls</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>vats</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>kulons</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>volts</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>farads</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>oms</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>sīmenss</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>vēbers</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>tesla</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>henrijs</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>Celsija grāds</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>lūmens</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>lukss</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>bekerels</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>grejs</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>zīverts</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>katals</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>kubikmetrs</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>kubikmilimetrs</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>kubikcentimetrs</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>kubikdecimetrs</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kubikkilometrs</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>kvadrātmilimetrs</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kvadrātkilometrs</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>kvadrātmetrs</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minūte</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>stunda</translation>
    </message>
    <message>
        <source>day</source>
        <translation>diennakts</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>astronomiskā vienība</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>grāds</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>loka minūte</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>loka sekunde</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>loka milisekunde</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>loka mikrosekunde</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hektārs</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litrs</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>tonna</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>daltons</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>elektronvolts</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>akrs</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>angstrēms</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmosfēra</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>atommasas vienība</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bārs</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bits</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>Britu siltuma vienība</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>baits</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>kalorija</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karāts</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>krūze</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>krūze (britu)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>krūze (japāņu)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>krūze (ASV)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>Fārenheita grāds</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>fatoms</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>šķidruma unce (britu)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>šķidruma unce (ASV)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>šķidruma drahma (britu)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>šķidruma drahma (ASV)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>pēda</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>kvadrātpēda</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>kubikpēda</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlongs</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>galons (britu)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>galons (ASV)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>džils (britu)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>džils (ASV)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>gradiāns</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>grains</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>grams</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>hartlijs</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>Hartrī enerģijas vienība</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>zirgspēks</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>colla</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>kvadrātcolla</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>kubikcolla</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karāts (provei)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>mezgls</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>gaismas minūte</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>gaismas sekunde</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>gaismas gads</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>garā tonna</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>jūdze</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>kvadrātjūdze</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>kubikjūdze</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>jūdze stundā</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilometrs stundā</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nats</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>jūras jūdze</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>unce</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parseks</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pinte (britu)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pinte (ASV)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>mārciņa</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>mārciņas uz kvadrātcollu</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>kvarta (britu)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>kvarta (ASV)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>naftas barels</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>alus barels (ASV)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rods</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>kvadrātjards</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>kubikjards</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>īsā tonna</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stouns</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>ēdamkarote</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>ēdamkarote (Austrālijas)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>ēdamkarote (britu)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>ēdamkarote (ASV)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>deserta karote</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>tējkarote</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>tējkarote (britu)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>tējkarote (ASV)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>tors</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>apgrieziens</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>apgrieziens (rotācija)</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>apgriezieni minūtē</translation>
    </message>
    <message>
        <source>week</source>
        <translation>nedēļa</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilovatstunda</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>dzīvsudraba staba milimetrs</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>kvads</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>jards</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>Jūlija gadsimts</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>Jūlija gads</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>siderālais gads</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>tropiskais gads</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Pašreizējais rezultāts:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Atlases rezultāts: nav</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Atlases rezultāts:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Atlases rezultāts: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Lietotāja mērvienība</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mērvienība</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Lietotāja funkcija</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Izteiksme</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 ir rezervēts nosaukums, lūdzu, izvēlieties citu</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 ir globāla lietotāja definīcija, un to nevar pārdefinēt šajā sesijā.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 ir mainīgā nosaukums, lūdzu, izvēlieties citu vai izdzēsiet mainīgo</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>arguments %1 ir izmantots vairāk nekā vienreiz</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 ir iebūvētas mērvienības nosaukums, lūdzu, izvēlieties citu</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>mērvienība nedrīkst būt nulle</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 ir lietotāja funkcijas nosaukums, lūdzu, izvēlieties citu vai izdzēsiet funkciju</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>sintakses kļūda</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>nevar veikt darbības ar NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Aprēķins pārtraukts - konstatēta skaitliska nestabilitāte</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>zemplūde - niecīgais rezultāts ir ārpus Quarkulator skaitļu diapazona</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>pārplūde - milzīgais rezultāts ir ārpus Quarkulator skaitļu diapazona</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>dalīšana ar nulli</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>pārplūde - loģiskais rezultāts pārsniedz 256 bitu maksimumu</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>pārplūde - veselā skaitļa rezultāts pārsniedz veselo skaitļu maksimālo robežu</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>pārāk laikietilpīgs - aprēķins noraidīts</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimensiju neatbilstība - dažādu dimensiju lielumus nevar salīdzināt, saskaitīt utt.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>nederīga dimensija - darbībai var būt vajadzīgi bezdimensiju argumenti</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>darbība šiem argumentiem nav definēta</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>nepieņem NaN kā argumentu</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>nav definēts argumenta definīcijas apgabalā</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>rezultāts ārpus diapazona</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>iekšēja kļūda, lūdzu, ziņojiet par kļūdu</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>aprēķins ir pārāk dārgs</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>nepareizs argumentu skaits</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>nederīga dimensija - funkcijai var būt vajadzīgi bezdimensiju argumenti</translation>
    </message>
    <message>
        <source>error</source>
        <translation>kļūda</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>nederīga izteiksme</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>nezināma mērvienība</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>nezināma funkcija vai mainīgais</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>rekursija netiek atbalstīta</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>saglabātā definīcija ir bojāta; lūdzu, definējiet funkciju vēlreiz</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>pārveides mērķim jābūt mērvienībai</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Pārveide neizdevās - dimensiju neatbilstība</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON dokuments</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>vienkāršs teksta dokuments</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML dokuments</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>Maksimums</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimums</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Reizinājums</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Summēšana</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Skaits</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Saraksta literālis</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Loka grādi</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Loka gradiāni</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiāni</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Apgriezieni</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Absolūtā vērtība (modulis)</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Kubsakne</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Noapaļot uz augšu (griesti)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Noapaļot uz leju (grīda)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Daļveida daļa</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Veselā daļa</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Noapaļot pusi prom no nulles</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; precizitāte]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Noapaļot pusi līdz pāra skaitlim</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Zīmes funkcija (signum)</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>N-tās pakāpes sakne</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Kvadrātsakne</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Noapaļot uz nulles pusi (nogriešana)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Pārveidot binārajā pierakstā</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Pārveidot papildinātā binārajā pierakstā</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Pārveidot decimālajā pierakstā</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Pārveidot heksadecimālajā pierakstā</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Pārveidot papildinātā heksadecimālajā pierakstā</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Pārveidot oktālajā pierakstā</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Pārveidot papildinātā oktālajā pierakstā</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Loģiskais UN</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Maska līdz bitu izmēram</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Loģiskais NE</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Loģiskais VAI</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Vieninieku bitu skaits (Heminga svars)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Aritmētiskā bīde pa kreisi</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Aritmētiskā bīde pa labi</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Paplašināt vērtību ar zīmi</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Loģiskais XOR</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Vielas masa</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molaritāte</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Molmasa</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Kombinācijas (binomiālais koeficients)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Variācijas (izvietojumi)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Kompleksi saistītais skaitlis</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Imaginārā daļa</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Kompleksa skaitļa arguments (fāze)</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Reālā daļa</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Pārveidot kompleksa skaitļa algebriskajā formā</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Pārveidot kompleksa skaitļa trigonometriskajā formā</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Pārveidot kompleksa skaitļa eksponenciālajā formā</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Pārveidot kompleksa skaitļa cis formā</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Pārveidot kompleksa skaitļa fazora formā</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Pārveidot Unix laikspiedolu datumā</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_laikspiedols; x stundu nobīde no GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Pārveidot datumu Unix laikspiedolā</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; x stundu nobīde no GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentfunkcija</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Naturālais logaritms</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logaritms ar patvaļīgu bāzi</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>bāze; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Decimāllogaritms</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Binārais logaritms</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Dekodēt IEEE-754 bināro vērtību</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; eksponentes_biti; mantisas_biti [; eksponentes_nobīde]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Dekodēt 64 bitu dubultprecizitātes vērtību</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Kodēt 64 bitu dubultprecizitātes vērtību</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64 bitu dubultprecizitātes noapaļošanas atlikums</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Kodēt IEEE-754 bināro vērtību</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32 bitu vienkāršas precizitātes noapaļošanas atlikums</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Dekodēt 16 bitu pusprecizitātes vērtību</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Kodēt 16 bitu pusprecizitātes vērtību</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16 bitu pusprecizitātes noapaļošanas atlikums</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Dekodēt 128 bitu četrkāršas precizitātes vērtību</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Kodēt 128 bitu četrkāršas precizitātes vērtību</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128 bitu četrkāršas precizitātes noapaļošanas atlikums</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Noapaļot līdz 64 bitu dubultprecizitātes vērtībai</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Noapaļot līdz 32 bitu vienkāršas precizitātes vērtībai</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Noapaļot līdz 16 bitu pusprecizitātes vērtībai</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Noapaļot līdz 128 bitu četrkāršas precizitātes vērtībai</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Dekodēt 32 bitu vienkāršas precizitātes vērtību</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Kodēt 32 bitu vienkāršas precizitātes vērtību</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Eiklīda atlikums</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>vērtība; modulis</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Lielākais kopīgais dalītājs</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Veselais dalījums</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>dalāmais; dalītājs</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Mazākais kopīgais dalāmais</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Atlikums (modulo)</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Kāpināšana pēc moduļa</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>bāze; kāpinātājs; modulis</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Pārveidot sešdesmitnieku pierakstā</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Pārveidot inženiertehniskajā pierakstā</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Pārveidot racionālajā pierakstā</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Pārveidot zinātniskajā pierakstā</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Lieluma skaitliskā vērtība</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Binomiālā sadalījuma sadalījuma funkcija</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>maks; mēģinājumi; varbūtība</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Binomiālā sadalījuma vidējā vērtība</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>mēģinājumi; varbūtība</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Binomiālā sadalījuma varbūtību funkcija</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>veiksmes; mēģinājumi; varbūtība</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Binomiālā sadalījuma dispersija</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Hiperģeometriskā sadalījuma sadalījuma funkcija</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>maks; kopā; veiksmes; mēģinājumi</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Hiperģeometriskā sadalījuma vidējā vērtība</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>kopā; veiksmes; mēģinājumi</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Hiperģeometriskā sadalījuma varbūtību funkcija</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>skaits; kopā; veiksmes; mēģinājumi</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Hiperģeometriskā sadalījuma dispersija</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Puasona sadalījuma sadalījuma funkcija</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>notikumi; vidējais_notikumu_skaits</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Puasona sadalījuma vidējā vērtība</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>vidējais_notikumu_skaits</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Puasona sadalījuma varbūtību funkcija</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Puasona sadalījuma dispersija</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Gadījuma decimālskaitlis</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[cipari]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Gadījuma vesels skaitlis</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>maks [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Kļūdu funkcija</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Papildu kļūdu funkcija</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Faktoriāla vispārinājums [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Absolūtā novirze</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Vidējais (aritmētiskais vidējais)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Vidējā vērtība</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Ģeometriskais vidējais</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Mediānā absolūtā novirze</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Mediāna (50. procentile)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Ģenerālkopas standartnovirze (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Izlases standartnovirze (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Ģenerālkopas dispersija (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Izlases dispersija (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Matricas kolonnu skaits</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Ģenerālkopas korelācijas matrica (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Izlases korelācijas matrica (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Ģenerālkopas kovariācijas matrica (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Izlases kovariācijas matrica (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Vektoriālais reizinājums</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinants</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Skalārais reizinājums</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Izlīdzināt matricu vektorā</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Inversā matrica</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Vektora vai matricas norma</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Matricas rangs</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Matricas rindu skaits</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Saraksta vai matricas forma</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Matricas pēda</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transponēt matricu</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arkkosinuss</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Hiperboliskais areakosinuss</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arksinuss</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arktangenss</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Divu argumentu arktangenss</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Hiperboliskais areasinuss</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Hiperboliskais areatangenss</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinuss</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Hiperboliskais kosinuss</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Kosinuss plus imaginārais sinuss</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Kotangenss</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Kosekanss</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Sekanss</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinuss</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Hiperboliskais sinuss</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangenss</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Hiperboliskais tangenss</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Aritmētika</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Ķīmija</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Kompleksie skaitļi</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatorika</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Varbūtība</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Apkopošana</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Gadījuma skaitļi</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Skaitīšanas sistēmu maiņa</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Skaitļu formatēšana</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Veselo skaitļu aritmētika</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Speciālās funkcijas</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Eksponentfunkcijas un logaritmi</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Leņķu pārveide</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometrija</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bitu operācijas</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Peldošais komats</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datums un laiks</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Lineārā algebra</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Visas</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifikators</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Joma</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Atbilstību nav</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funkcijas</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Noņemt visus aprēķinus augstāk</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Noņemt šo aprēķinu</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Noņemt visus aprēķinus zemāk</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Vēsture</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Izteiksmju redaktors</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Skats</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Rezultātu ritināšana</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Meklēt konstantes</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Iepriekšējā vēstures izteiksme</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Nākamā vēstures izteiksme</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Tuvināt</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Tālināt</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Ritināt rezultātus vienu lappusi uz augšu</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Ritināt rezultātus vienu lappusi uz leju</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Ritināt rezultātus vienu rindu uz augšu</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Ritināt rezultātus vienu rindu uz leju</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Ritināt uz pirmo rezultātu</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Ritināt uz pēdējo rezultātu</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Īsinājumtaustiņi</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Meklēt darbības:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Meklēt pēc darbības, kategorijas vai īsinājumtaustiņa</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Darbība</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Noklusējuma</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pielāgots</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Noklikšķiniet uz lodziņa un nospiediet īsinājumtaustiņu. Ar rindas izvēlni to var atspējot vai atjaunot noklusējumu.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Atjaunot visus noklusējumus</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Noklikšķiniet uz lodziņa “Pielāgots” un nospiediet savu īsinājumtaustiņu. Ar rindas izvēlni īsinājumtaustiņu var atspējot vai atjaunot tā noklusējumu. Secībā var būt līdz četrām taustiņu kombinācijām.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Pielāgots īsinājumtaustiņš darbībai %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Īsinājumtaustiņa opcijas darbībai %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Atspējot īsinājumtaustiņu</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Atjaunot noklusējumu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nav</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Šis īsinājumtaustiņš ir atspējots.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Pielāgots īsinājumtaustiņš: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Izmanto noklusējuma īsinājumtaustiņu: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Darbojas izteiksmju redaktorā.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Darbojas aktīvajā Quarkulator logā.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Ierakstot īsinājumtaustiņu, tiek aizstātas esošās alternatīvas.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Sistēmas īsinājumtaustiņus var pārtvert, pirms tie sasniedz Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Nospiediet īsinājumtaustiņu...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Atspējots</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Izmantot noklusējumu</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Nederīgs īsinājumtaustiņš</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Izvēlieties piešķiramo taustiņu kombināciju.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Rezervēts taustiņš</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter un Return izrēķina izteiksmes. Escape aizver uznirstošos logus, un Tab pārvieto fokusu. Izvēlieties citu īsinājumtaustiņu.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Īsinājumtaustiņš jau piešķirts</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Šis īsinājumtaustiņš konfliktē ar:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Piešķirt no jauna un noņemt konfliktējošās piesaistes? Īsāka secība konfliktē arī ar secībām, kas sākas ar tiem pašiem taustiņiem.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Piešķirt no jauna</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Izrēķināt izteiksmi</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Saskaitīšana</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Atņemšana</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Reizināšana</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Dalīšana</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimāldaļu atdalītājs</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Notīrīt izteiksmi</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Zinātniskais pieraksts</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Kreisā iekava</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Labā iekava</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Kāpināšana</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Kvadrātsakne</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>N-tās pakāpes sakne</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Decimāllogaritms</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Atlikums (modulo)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Dzēst atpakaļ</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Kontekstuālie procenti</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Faktoriāls</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pī</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Pēdējais rezultāts</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kāpināšana kvadrātā</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Argumentu atdalītājs</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentfunkcija</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Naturālais logaritms</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinuss</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arksinuss</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinuss</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arkkosinuss</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangenss</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arktangenss</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Globāls lietotāja mainīgais</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Globāla lietotāja funkcija</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Globāla lietotāja mērvienība</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Paturēt</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Padarīt privātu...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Atspējota</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Atspējot</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Atspējot</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigācija</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Skats</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Cits</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Vienkāršs &amp;teksts</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importēt...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Lietotāja &amp;definīcijas...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Jauna &amp;cilne</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Jauna &amp;privāta cilne</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Jauns &amp;logs</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Atvērt...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Pā&amp;rdēvēt...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Klonēt...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Notīrīt &amp;vēsturi</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Aizvērt cil&amp;ni</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Atja&amp;unot aizvērto cilni</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Atvērt sesiju &amp;mapi</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beigt</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atsaukt</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>A&amp;tcelt atsaukšanu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Izgriezt</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>&amp;Notīrīt izteiksmi</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>A&amp;tiestatīt</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Kopēt &amp;pēdējo rezultātu</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopēt</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>I&amp;elīmēt</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>At&amp;lasīt izteiksmi</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Ietvert iekavā&amp;s</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Konstantes</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>&amp;Pilnekrāna režīms</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>F&amp;unkcijas</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>Vēstu&amp;re</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Pamata</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Zinātniskā (plašā)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Zinātniskā (šaurā)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Pie&amp;lāgota</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Formulu grāmata</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusa josla</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;Galvenā izvēlne</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Lietotāja &amp;mainīgie</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bitu lauks</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Pa &amp;kreisi</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>Pa &amp;labi</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Augšup</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Le&amp;jup</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Aizvērt rūt&amp;i</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Lietotāja funkci&amp;jas</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Lietotāja mēr&amp;vienības</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Grādi</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radiāni</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>Gra&amp;diāni</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Apgriezieni</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>Ro&amp;tācijas</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Vienmēr &amp;virspusē</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Palaižot atvērt privātu cilni</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Ikreiz, kad Quarkulator tiek palaists, atvērt jaunu privātu cilni un pārvietot uz to fokusu.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Aktivizēt esošo logu</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Atvērt jaunu logu</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Atvērt jaunu cilni</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Automātiski ievietot a&amp;ns</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Ja jauna izteiksme sākas ar +, -, * vai /, Quarkulator vispirms ievieto “ans”.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Automātiskā &amp;pabeigšana</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Apstiprināt ar Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Apstiprināt pašreizējo automātiskās pabeigšanas ieteikumu ar Enter, iepriekš neizvēloties to ar bulttaustiņiem.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Iebūvētās funkcijas</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Iebūvētie &amp;mainīgie</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>Mēr&amp;vienības</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Lietotāja &amp;funkcijas</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Lietotāja mai&amp;nīgie</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Paturēt izteiksmi pēc izrēķināšanas</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Pēc Enter nospiešanas paturēt ievadīto izteiksmi atlasītu redaktorā.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Skaitļu formāts...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Atiestatīt visus iestatījumus...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Ī&amp;sinājumtaustiņi...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Rediģēt &amp;pielāgoto tastatūru...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Tuvi&amp;nāt</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Tā&amp;lināt</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Nākamā sesijas cilne vai rūts</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Iepriekšējā sesijas cilne vai rūts</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Fokuss uz nākamo vadīklu</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Fokuss uz iepriekšējo vadīklu</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Pieraksts &amp;&amp; precizitāte...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nekad</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vienmēr</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Tikai vienrindas izteiksmēm</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Rādīt tiešo rezultāta &amp;priekšskatījumu</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Saglabāt &amp;loga novietojumu, izejot</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Sintakses i&amp;zcelšana</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Grupēt ciparus &amp;ievadē</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Grupēt ievadītos ciparus atbilstoši izvēlētajam skaitļu formātam.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Automātiskas ievades &amp;korekcijas</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Automātiski koriģēt operatorus, atstarpes, iekavas un pakāpes un atļaut ievadīt tikai derīgas rakstzīmes.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Mirgojošs kursors</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Izteiksmju redaktorā kursors mirgo.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape notīra redaktoru</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Ar Escape notīrīt aktīvo izteiksmju redaktoru, kad uznirstošie logi un priekšskatījums jau aizvērti.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Izcelšana, novietojot kursoru</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Atspējots</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Maza atstarpe</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Vidēja atstarpe</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Liela atstarpe</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Grupēt tikai veselo daļu</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Automātiski kopēt jaunos rezultātus</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Neprasīt apstiprinājumu vēstures notīrīšanai</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Vienkāršot attēlotās izteiksmes</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>&amp;Vēstures apjoma ierobežojums...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Fonts...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Motīvs...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasisks</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Izmantot izskatu, kas līdzīgs Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderns</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Izmantot Quarkulator motīvu visās loga daļās</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hibrīds</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Izmantot klasisko izskatu ar Quarkulator motīva paneļiem</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Pielāgots</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Sekot sistēmai</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Gaišs</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Tumšs</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistēmas</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator &amp;motīvs</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Valoda...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Komats</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Sistēmas noklusējums</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Punkts</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Punkts &amp;un komats</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 ciparu</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 cipari</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 cipari</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 cipari</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 cipari</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 cipari</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Pielāgota...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Tuvākais, pusi &amp;prom (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Tuvākais, pusi uz pā&amp;ra (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Uz &amp;nulles pusi (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Uz augšu (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Uz leju (fl&amp;oor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automātiski</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binārais</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Inženiertehniskais</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Noņemt beigu &amp;nulles</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Fiksēts komats</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Heksadecimālais</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Oktālais</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Racionālais</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Zinātniskais</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Algebriskā</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponenciālā</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometriskā</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fazora</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>&amp;Sešdesmitnieku</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Pakāpes (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Daļa (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>Lietotāja &amp;rokasgrāmata</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Meklēt a&amp;tjauninājumus</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Problēmas un &amp;atsauksmes</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Kopiena</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Pirmkods</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Ziedot</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;Par Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Lietotnes &amp;diagnostika</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Konteksta palīdzība</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Neizdevās pārrēķināt no aprēķina %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Sasniegts vēstures apjoma ierobežojums</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Šis aprēķins aizpilda pēdējo brīvo vēstures vietu. Turpmākie aprēķini no vēstures noņems vecāko aprēķinu. Ierobežojumu var palielināt izvēlnē Sesija &gt; Vēstures apjoma ierobežojums.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Nederīgs pārrēķina sākuma indekss</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Aprēķins tiek rediģēts. Lai atceltu, divreiz nospiediet Esc.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Pašreizējā vērtība: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Notīrīt vēsturi</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Notīrīt šīs sesijas aprēķinus un nepabeigto izteiksmi?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Sesijas mainīgie, funkcijas un mērvienības tiek saglabāti.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atiestatīt</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Atiestatīt šīs sesijas aprēķinus, nepabeigto izteiksmi, mainīgos, funkcijas un mērvienības?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Globālās lietotāja definīcijas tiek saglabātas.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Aprēķina iestatījumi</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Pārbaudīt rezultātus</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Lietot rezultātus</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Lietotāja definīcijas saglabātas.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Lietotāja definīcijas</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Lietotāja definīciju failu nevarēja ierakstīt.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstantes</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funkcijas</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Lietotāja mainīgie</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Lietotāja funkcijas</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Lietotāja mērvienības</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Vēsture</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Importēt sesiju</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON fails (*.json);;Jebkurš fails (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Nevar nolasīt no faila %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Izvēlētais fails nav derīgs JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Izvēlētais fails nav Quarkulator sesijas JSON fails.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Šajā failā izmantots novecojis Quarkulator sesijas formāts, un to nevar importēt.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Izvēlētajā JSON failā trūkst obligātā lauka $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Izvēlētajā JSON failā izmantota neatbalstīta JSON shēma: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Izvēlētajā JSON failā trūkst Quarkulator sesijas shēmas identifikatora ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Izvēlētajā JSON failā izmantots neatbalstīts Quarkulator sesijas formāts: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Izvēlētajā JSON failā trūkst obligātā sesijas nosaukuma.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Izvēlētajā JSON failā sesijas nosaukums ir tukšs.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Izvēlētajā JSON failā ir nederīgi vai nepilnīgi Quarkulator sesijas dati.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Neizdevās saglabāt sesiju failā %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Eksportēt sesiju kā HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML fails (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Eksportēt sesiju kā JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Eksportēt sesiju kā vienkāršu tekstu</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Teksta fails (*.txt);;Jebkurš fails (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kļūda</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Nevar rakstīt failā %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Atvērt sesiju mapi</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Neizdevās izveidot sesiju mapi: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Neizdevās atvērt sesiju mapi: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Aizvērt priekšskatījumu</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Privāta sesija: aizverot tās saturs tiek atmests.
Izvēlieties Sesija &gt; Paturēt, lai to pārvērstu par parastu sesiju.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Privāta]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Atiestatīt visus iestatījumus</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Atiestatīt visiem iestatījumiem noklusējuma vērtības?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Tas ietver izskatu, rediģēšanu, rezultātu formātus, īsinājumtaustiņus un loga preferences. Jūsu aprēķini, atvērtās sesijas un lietotāja definīcijas tiks saglabātas.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Iestatījumu failu nevarēja ierakstīt.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Neizdevās saglabāt iestatījumus failā %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Pielāgota precizitāte</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Daļveida daļas cipari:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Vēstures apjoma ierobežojums</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Maksimālais vēstures ierakstu skaits šai sesijai (0 = neierobežots):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pielāgots</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Cipari aiz komata:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Sesijas nosaukums:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Atvērt sesiju</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Neizdevās atvērt sesijas failu %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Dzēst sesiju</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Pārdēvēt sesiju</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Sesija ar nosaukumu %1 jau pastāv.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Neizdevās saglabāt sesijas failu %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Neizdevās izdzēst sesijas failu %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Klonēt sesiju</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Neizdevās ierakstīt sesijas failu %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Padarīt sesiju privātu</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Saglabātā sesija %1 tiks izdzēsta. Tās saturs paliks atvērts privātā sesijā un tiks atmests, kad šī sesija tiks aizvērta vai Quarkulator beigs darbu.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Padarīt privātu</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Neizdevās izdzēst saglabāto sesiju %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Paturēt sesiju</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Neizdevās saglabāt sesiju. Tā paliek privāta.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Pārdēvēt...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonēt...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Aizvērt cilni</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Jauna cilne</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Jauna privāta cilne</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Atvērt...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Atjaunot aizvērto cilni</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Sadalīt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Pa kreisi</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pa labi</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Augšup</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Lejup</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Aizvērt rūti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Leņķa mērvienība:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Pieraksts:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Precizitāte:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiāni</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Gradiāni</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Apgriezieni</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Rotācijas</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grādi</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Automātisks decimālais</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Decimālais ar fiksētu komatu</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Zinātniskais decimālais</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Inženiertehniskais decimālais</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racionālais</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binārais</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktālais</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Heksadecimālais</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sešdesmitnieku</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automātiski</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Aizvērt sesiju</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Sesija</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediģēt</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>S&amp;kats</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Tastatūra</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>Sa&amp;dalīt</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Iestatījumi</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Izskats</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>Stila sagata&amp;ves</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Sistēmas &amp;krāsu režīms</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Izvēlnes</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Paneļi</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>I&amp;evade un rezultāti</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Tālummaiņa</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Rediģēšana</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>A&amp;utomātiskā pabeigšana</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Vēsture ar bultiņām augšup/lejup</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>Re&amp;zultāti</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Noapaļošanas režīms</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Kompleksā forma</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Imaginārā vienība</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Mērvienību pieraksts</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>Leņķa &amp;mērvienība</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Logs</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Nākamajā palaišanas reizē</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Pieraksts</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Decimālais</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>P&amp;recizitāte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motīvs</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Krāsas</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Gaišie motīvi</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Tumšie motīvi</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Priekšskatījums</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importēt...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportēt...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Izvēlēties krāsu: %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importēt motīvu</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Motīva fails (*.json);;Visi faili (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Pārrakstīt motīvu</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Eksportēt motīvu</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Nederīgs motīva fails.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Nevar importēt motīvu &quot;%1&quot;, jo tas konfliktē ar iebūvētu motīvu.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Nevar atrast motīvu mapi, kurā var rakstīt.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Nevar pārrakstīt motīva failu %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Nevar kopēt motīva failu uz %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Pielāgots motīvs ar nosaukumu &quot;%1&quot; jau pastāv. Vai vēlaties to pārrakstīt?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Nevar eksportēt motīvu kā &quot;%1&quot;, jo tas konfliktē ar iebūvētu motīvu.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Sistēmas noklusējums</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Izvēlieties valodu:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Redaktora un rezultātu fonts</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Eksportēt</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>&amp;Rīka padomi</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>nav derīga definīcija</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Lietotāja definīcijas ar kļūdām: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Eksportēt nesaglabātās sesijas</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Nevar importēt motīva failu %1, jo tā nosaukums ir tukšs vai sākas ar punktu.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Nevar eksportēt motīva failu %1, jo tā nosaukums ir tukšs vai sākas ar punktu.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Neizdevās nolasīt sesijas failu %1: %2; tas atstāts nemainīts</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Vai dzēst sesiju &quot;%1&quot; un tās failu?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Saglabātais izkārtojums tika vienkāršots, lai to varētu atjaunot; visas cilnes ir saglabātas.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Sesija tiek eksportēta failā %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Sesija eksportēta failā %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator rokasgrāmata</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator rokasgrāmata</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Rokasgrāmatu nevar atvērt.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Skaitļu formāts</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Izvēlieties rezultātu skaitļu formātu un ievades ciparu grupēšanu.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Piezīme: ievadot skaitļus, tiek pieņemti arī acīmredzami formāti, pat ja tie atšķiras no izvēlētā attēlošanas formāta.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Automātisks decimālais</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Decimālais ar fiksētu komatu</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Inženiertehniskais decimālais</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Zinātniskais decimālais</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racionālais</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binārais</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktālais</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Heksadecimālais</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sešdesmitnieku</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Ievietot tekstu</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Dzēst atpakaļ</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Notīrīt izteiksmi</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Izrēķināt izteiksmi</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Nevar palaist Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator nevar sazināties ar darbojošos instanci vai palaist savu lokālo serveri. Brīdi uzgaidiet un mēģiniet vēlreiz.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>rakstīšana neizdevās</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>rakstīšana atcelta</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>nav Quarkulator sesijas fails</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator jau darbojas ar datu mapi %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Neizdevās atvērt tīmekļa lapu: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Aizvērt privāto sesiju</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Vai aizvērt privāto sesiju &quot;%1&quot;? Tās aprēķinus nevarēs atjaunot.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Datu mapes slēdzeni tur cits lietotājs.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>tas nav tikai jums piederošs fails</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>tā nav tikai jums piederoša mape</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 nevar izmantot: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator nevar nodrošināt, ka tā otrā kopija neizmanto datu mapi %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Noņemiet vai izlabojiet to, kas traucē kādai no šīm slēdzenēm, un pēc tam vēlreiz palaidiet Quarkulator.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>fails mainījās, kamēr tas tika lasīts</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Nesaglabātie aprēķini</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Mēģināt vēlreiz</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportēt...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Tomēr iziet</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Šos failus neizdevās saglabāt:
%1

Mēģiniet vēlreiz, eksportējiet sesijas citā mapē vai izejiet, tās nesaglabājot.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Neizdevās saglabāt iestatījumus:
%1

Visas sesijas ir saglabātas. Mēģiniet vēlreiz, kad failā varēs rakstīt, vai izejiet, nesaglabājot iestatījumus.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Šīs sesijas un iestatījumus neizdevās saglabāt:
%1

Mēģiniet vēlreiz, eksportējiet sesijas citā mapē vai izejiet, tās nesaglabājot. Eksports ietver tikai sesijas: iestatījumi tiek saglabāti, tikai mēģinot vēlreiz.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Atcelt rediģēšanu</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopēt rezultātu</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Rediģēt izteiksmi</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Mainīt iestatījumus</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Noņemt aprēķinu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Atlase</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Izteiksme</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultāts</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Aprēķins</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Aprēķins vienā rindā</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Atlasīt visu</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Rediģēt izteiksmi</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Mainīt iestatījumus</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Noņemt</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Šis aprēķins</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Visi aprēķini augstāk</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Visi aprēķini zemāk</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Jauna cilne</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Jauna privāta cilne</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesija</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Atvērt...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importēt...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportēt</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Vienkāršs &amp;teksts</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonēt...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Pārdēvēt...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Paturēt</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Padarīt privātu...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Notīrīt vēsturi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Sadalīt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Pa kreisi</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pa labi</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Augšup</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Lejup</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Aizvērt rūti</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Galvenā izvēlne</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Ritināt uz leju</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Rezultāti</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Galvenā rinda</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Papildu rinda #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Papildu rinda #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Papildu rinda #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Papildu rinda #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Pieraksts un precizitāte</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Rezultāta rinda</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Iespējots</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Pieraksts</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Cipari aiz komata</translation>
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
        <translation>neizdevās izveidot iestatījumu faila darba kopiju</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>iestatījumus nevarēja ierakstīt</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>iestatījumus nevarēja ierakstīt pilnībā</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>iestatījumu mapi nevarēja izveidot</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Nesaglabātie faili: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Lietotāja definīcijas</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Šīs definīcijas ir globālas un tiek ielādētas katrā sesijā.
Sesijās tās nevar mainīt, un tās aizstāj sesijas redaktora definīcijas ar tādu pašu nosaukumu.
Ievadiet vienu definīciju katrā rindā.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Piemēri:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Lietot</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Pārbaudīt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nav</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Importētie mainīgie: %1
Importētās funkcijas: %2
Importētās mērvienības: %3
Rindu numuri ar kļūdām: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1. rinda: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Šajās rindās ir kļūdas:
%1

Vai tomēr saglabāt definīcijas?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vērtība</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Apraksts</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Atbilstību nav</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ievietot</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediģēt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Dzēst visu</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Lietotāja funkcijas</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vērtība</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Apraksts</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Atbilstību nav</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ievietot</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediģēt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Dzēst visu</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Lietotāja mērvienības</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vērtība</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Apraksts</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Atbilstību nav</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ievietot</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediģēt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Dzēst visu</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Lietotāja mainīgie</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Meklēt atjauninājumus</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Nav savienojuma. Lūdzu, pārbaudiet interneta savienojumu un mēģiniet vēlreiz.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Neizdevās pārbaudīt jaunāko pieejamo versiju.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 ir jaunākā versija.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Pieejams atjauninājums</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Ir pieejama jaunāka versija (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Apmeklējiet vietni, lai lejupielādētu.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
