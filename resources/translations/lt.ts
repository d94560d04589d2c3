<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Apie Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator komanda</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Pagrindinis autorius | Logotipas | Prižiūrėtojas</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Pagrindiniai kūrėjai</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Pirminis autorius</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Matematikos variklis</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Padėkos</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Visiems, kurie pranešė apie problemą, išbandė laidą ar išvertė programą</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Autorių teisės © 2026 Quarkulator komanda</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator yra laisva programinė įranga: galite ją naudoti, kopijuoti, keisti ir platinti pagal licencijos, paskelbtos kartu su jos pirminiu kodu, sąlygas.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Ji platinama tikintis, kad bus naudinga, tačiau be jokios garantijos; netgi be numanomos tinkamumo parduoti ar tinkamumo konkrečiam tikslui garantijos.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Nustatyti bitus į nulį</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Invertuoti bitus</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Postumti bitus į kairę</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Postumti bitus į dešinę</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Rodyklė</translation>
    </message>
    <message>
        <source>area</source>
        <translation>plotas</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>perimetras</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>skersmuo</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>spindulys</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>tūris</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>paviršiaus plotas</translation>
    </message>
    <message>
        <source>height</source>
        <translation>aukštinė</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>sudaromoji</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>sienos įstrižainė</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>erdvinė įstrižainė</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>briaunos ilgis</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>lanko ilgis</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>centrinis kampas (laipsniais)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>varža</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>įtampa</translation>
    </message>
    <message>
        <source>current</source>
        <translation>srovė</translation>
    </message>
    <message>
        <source>power</source>
        <translation>galia</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>induktyvioji reaktyvioji varža</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>talpinė reaktyvioji varža</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>induktyvumas</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>talpa</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>dažnis</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>rezonansinis dažnis</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>dielektrinė skvarba</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>išorinio laidininko vidinis skersmuo</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>vidinio laidininko išorinis skersmuo</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>šviesos greitis</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>įėjimo galia</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>atspindėtoji galia</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>perduotoji galia</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>atspindžio nuostoliai</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>atspindžio koeficientas</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>stovinčiosios bangos koeficientas</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>normuotoji varža</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>dažnis (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Apskritimas</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kūgis</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kubas</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindras</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Išpjova</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Rutulys</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Kvadratinė lygtis</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Logaritmo pagrindo keitimas</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Omo dėsnis</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Galia</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reaktyvioji varža</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Rezonansas</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radijo dažnis</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Banginė varža (koaksialinis kabelis)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Sklidimo greitis (koaksialinis kabelis)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Stovinčiosios bangos koeficientas ir atspindžio nuostoliai</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Bangos ilgis laisvojoje erdvėje</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antenos</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Algebra</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrija</translation>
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
        <translation>Formulių knyga</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Ieškoti konstantų</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Atitikmenų nerasta</translation>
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
        <translation>Chemija (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomija</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Be kategorijos</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universaliosios</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elektromagnetinės</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fizikinės cheminės</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atominės ir branduolinės — Bendrosios</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atominės ir branduolinės — Elektrosilpnoji sąveika</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atominės ir branduolinės — Elektronas</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atominės ir branduolinės — Miuonas</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atominės ir branduolinės — Tau leptonas</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atominės ir branduolinės — Protonas</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atominės ir branduolinės — Neutronas</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atominės ir branduolinės — Deuteronas</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atominės ir branduolinės — Tritonas</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atominės ir branduolinės — Helionas</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atominės ir branduolinės — Alfa dalelė</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atominės ir branduolinės — Atominiai vienetai</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atominės ir branduolinės — Energijos perskaičiavimo sąryšiai</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atominės ir branduolinės — Rentgeno spindulių vienetai</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atominės ir branduolinės — Magnetinio ekranavimo pataisos</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Masės</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Gyvavimo trukmės</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Molinės masės</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektringumas</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Jonizacijos energija</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Nominaliosios konstantos (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Dabartiniai geriausi įverčiai (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>vakuumo banginė varža (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>redukuotoji Planko konstanta (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>vakuumo dielektrinė skvarba (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>Niutono gravitacijos konstanta (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>vakuumo magnetinė skvarba (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Planko konstanta (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>šviesos greitis vakuume (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>normalinis laisvojo kritimo pagreitis (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>Niutono gravitacijos konstanta, padalyta iš ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Planko ilgis</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>Planko konstanta eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Planko masė</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>Planko masės energijos ekvivalentas GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Planko temperatūra</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Planko laikas</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>redukuotoji Planko konstanta eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>redukuotoji Planko konstanta, padauginta iš c, MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>Boro magnetonas</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>laidumo kvantas (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>Kulono konstanta (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>elementarusis krūvis (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>elementarusis krūvis, padalytas iš ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>sutartinė Džozefsono konstantos vertė</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Džozefsono konstanta</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>sutartinė ampero-90 vertė</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>sutartinė kulono-90 vertė</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>sutartinė farado-90 vertė</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>sutartinė henrio-90 vertė</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>sutartinė omo-90 vertė</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>sutartinė volto-90 vertė</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>sutartinė vato-90 vertė</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>magnetinio srauto kvantas (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>branduolinis magnetonas</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>atvirkštinis laidumo kvantas</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>sutartinė fon Klitzingo konstantos vertė</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>fon Klitzingo konstanta</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>magnetinio dipolio momento atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>magnetinės indukcijos atominis vienetas</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>Boro magnetonas eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Boro magnetonas Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>Boro magnetonas atvirkštiniais metrais teslai</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>Boro magnetonas K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>branduolinis magnetonas eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>branduolinis magnetonas atvirkštiniais metrais teslai</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>branduolinis magnetonas K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>branduolinis magnetonas MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>Boro spindulys (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>smulkiosios struktūros konstanta (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>Hartrio energija (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>Hartrio energija eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>cirkuliacijos kvantas</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>cirkuliacijos kvantas, padaugintas iš 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Rydbergo konstanta (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>atominio masės vieneto ir hartrio sąryšis</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>atominio masės vieneto ir herco sąryšis</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>atominio masės vieneto ir atvirkštinio metro sąryšis</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>atominio masės vieneto ir džaulio sąryšis</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>atominio masės vieneto ir kelvino sąryšis</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>atominio masės vieneto ir kilogramo sąryšis</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>1-osios hiperpoliarizuojamumo atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>2-osios hiperpoliarizuojamumo atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>krūvio atominis vienetas (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>krūvio tankio atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>srovės atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>elektrinio dipolio momento atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>elektrinio lauko atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>elektrinio lauko gradiento atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>elektrinio poliarizuojamumo atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>elektrinio potencialo atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>elektrinio kvadrupolio momento atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>veikimo atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>energijos atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>jėgos atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>ilgio atominis vienetas</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>herco ir atominio masės vieneto sąryšis</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>herco ir elektronvolto sąryšis</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>herco ir hartrio sąryšis</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>herco ir atvirkštinio metro sąryšis</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>herco ir džaulio sąryšis</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>herco ir kelvino sąryšis</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>herco ir kilogramo sąryšis</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>Cs-133 hipersmulkiosios struktūros šuolio dažnis</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>atvirkštinė smulkiosios struktūros konstanta (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>atvirkštinio metro ir atominio masės vieneto sąryšis</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>atvirkštinio metro ir elektronvolto sąryšis</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>atvirkštinio metro ir hartrio sąryšis</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>atvirkštinio metro ir herco sąryšis</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>atvirkštinio metro ir džaulio sąryšis</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>atvirkštinio metro ir kelvino sąryšis</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>atvirkštinio metro ir kilogramo sąryšis</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>džaulio ir atominio masės vieneto sąryšis</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>džaulio ir elektronvolto sąryšis</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>džaulio ir herco sąryšis</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>džaulio ir hartrio sąryšis</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>džaulio ir atvirkštinio metro sąryšis</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>džaulio ir kelvino sąryšis</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>džaulio ir kilogramo sąryšis</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>kelvino ir atominio masės vieneto sąryšis</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>kelvino ir elektronvolto sąryšis</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>kelvino ir herco sąryšis</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>kelvino ir hartrio sąryšis</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>kelvino ir atvirkštinio metro sąryšis</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>kelvino ir džaulio sąryšis</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>kelvino ir kilogramo sąryšis</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>kilogramo ir atominio masės vieneto sąryšis</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>kilogramo ir elektronvolto sąryšis</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>kilogramo ir herco sąryšis</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>kilogramo ir hartrio sąryšis</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>kilogramo ir atvirkštinio metro sąryšis</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>kilogramo ir džaulio sąryšis</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>kilogramo ir kelvino sąryšis</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>silicio gardelės parametras (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>šviesinis efektyvumas</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>energijos natūralusis vienetas</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>energijos natūralusis vienetas MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>veikimo natūralusis vienetas (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>veikimo natūralusis vienetas eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>ilgio natūralusis vienetas</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>masės natūralusis vienetas</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>judesio kiekio natūralusis vienetas</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>judesio kiekio natūralusis vienetas MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>laiko natūralusis vienetas</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>greičio natūralusis vienetas</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Rydbergo konstanta, padauginta iš c, Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>Rydbergo konstanta, padauginta iš hc, eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>Rydbergo konstanta, padauginta iš hc, J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermio sąveikos konstanta</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>silpnosios sąveikos maišymosi kampas</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W ir Z bozonų masių santykis</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Tomsono skerspjūvis (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>elektrono masė (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>elektrono masė u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>elektrono masės energijos ekvivalentas (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>elektrono masės energijos ekvivalentas MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Komptono bangos ilgis</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>redukuotasis Komptono bangos ilgis</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>klasikinis elektrono spindulys (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>elektrono krūvio ir masės santykis</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>elektrono ir deuterono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>elektrono ir deuterono masių santykis</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>elektrono g faktorius (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>elektrono giromagnetinis santykis (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>elektrono giromagnetinis santykis MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>elektrono ir heliono masių santykis</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>elektrono magnetinis momentas (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>elektrono magnetinio momento anomalija (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>elektrono magnetinio momento ir Boro magnetono santykis</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>elektrono magnetinio momento ir branduolinio magnetono santykis</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>elektrono molinė masė (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>elektrono ir miuono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>elektrono ir miuono masių santykis</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>elektrono ir neutrono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>elektrono ir neutrono masių santykis</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>elektrono ir protono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>elektrono ir protono masių santykis</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>elektrono santykinė atominė masė (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>elektrono ir tau leptono masių santykis</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>elektrono ir alfa dalelės masių santykis</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>elektrono ir ekranuoto heliono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>elektrono ir ekranuoto protono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>elektrono ir tritono masių santykis</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>elektronvolto ir atominio masės vieneto sąryšis</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>elektronvolto ir hartrio sąryšis</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>elektronvolto ir herco sąryšis</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>elektronvolto ir atvirkštinio metro sąryšis</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>elektronvolto ir džaulio sąryšis</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>elektronvolto ir kelvino sąryšis</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>elektronvolto ir kilogramo sąryšis</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>hartrio ir atominio masės vieneto sąryšis</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>hartrio ir elektronvolto sąryšis</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>miuono Komptono bangos ilgis</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>miuono ir elektrono masių santykis</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>miuono g faktorius</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>miuono magnetinis momentas</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>miuono magnetinio momento anomalija</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>miuono magnetinio momento ir Boro magnetono santykis</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>miuono magnetinio momento ir branduolinio magnetono santykis</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>miuono masė</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>miuono masės energijos ekvivalentas</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>miuono masės energijos ekvivalentas MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>miuono masė u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>miuono molinė masė</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>miuono ir neutrono masių santykis</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>miuono ir protono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>miuono ir protono masių santykis</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>miuono ir tau leptono masių santykis</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>redukuotasis miuono Komptono bangos ilgis</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>redukuotasis tau leptono Komptono bangos ilgis</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>tau leptono Komptono bangos ilgis</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>tau leptono ir elektrono masių santykis</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>tau leptono masė</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>tau leptono masės energijos ekvivalentas</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>tau leptono masė u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>tau leptono molinė masė</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>tau leptono ir miuono masių santykis</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>tau leptono ir neutrono masių santykis</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>tau leptono ir protono masių santykis</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>protono krūvio ir masės santykis</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>protono Komptono bangos ilgis</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>protono ir elektrono masių santykis</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>protono g faktorius (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>protono giromagnetinis santykis (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>protono giromagnetinis santykis MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>protono magnetinis momentas (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>protono magnetinio momento ir Boro magnetono santykis</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>protono magnetinio momento ir branduolinio magnetono santykis</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>protono magnetinio ekranavimo pataisa</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>protono masė (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>protono masės energijos ekvivalentas</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>protono masės energijos ekvivalentas MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>protono masė u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>protono molinė masė (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>protono ir miuono masių santykis</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>protono ir neutrono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>protono ir neutrono masių santykis</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>protono santykinė atominė masė (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>protono krūvio spindulio vidutinė kvadratinė vertė</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>protono ir tau leptono masių santykis</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>redukuotasis protono Komptono bangos ilgis</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>ekranuoto protono giromagnetinis santykis</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>ekranuoto protono giromagnetinis santykis MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>ekranuoto protono magnetinis momentas</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>ekranuoto protono magnetinio momento ir Boro magnetono santykis</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>ekranuoto protono magnetinio momento ir branduolinio magnetono santykis</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>neutrono Komptono bangos ilgis</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>neutrono ir elektrono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>neutrono ir elektrono masių santykis</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>neutrono g faktorius (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>neutrono giromagnetinis santykis (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>neutrono giromagnetinis santykis MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>neutrono magnetinis momentas (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>neutrono magnetinio momento ir Boro magnetono santykis</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>neutrono magnetinio momento ir branduolinio magnetono santykis</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>neutrono masė (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>neutrono masės energijos ekvivalentas</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>neutrono masės energijos ekvivalentas MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>neutrono masė u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>neutrono molinė masė (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>neutrono ir miuono masių santykis</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>neutrono ir protono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>neutrono ir protono masių skirtumas</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>neutrono ir protono masių skirtumo energijos ekvivalentas</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>neutrono ir protono masių skirtumo energijos ekvivalentas MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>neutrono ir protono masių skirtumas u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>neutrono ir protono masių santykis</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>neutrono santykinė atominė masė (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>neutrono ir tau leptono masių santykis</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>neutrono ir ekranuoto protono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>redukuotasis neutrono Komptono bangos ilgis</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>deuterono ir elektrono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>deuterono ir elektrono masių santykis</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>deuterono g faktorius</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>deuterono magnetinis momentas</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>deuterono magnetinio momento ir Boro magnetono santykis</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>deuterono magnetinio momento ir branduolinio magnetono santykis</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>deuterono masė</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>deuterono masės energijos ekvivalentas</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>deuterono masės energijos ekvivalentas MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>deuterono masė u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>deuterono molinė masė</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>deuterono ir neutrono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>deuterono ir protono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>deuterono ir protono masių santykis</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>deuterono santykinė atominė masė (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>deuterono krūvio spindulio vidutinė kvadratinė vertė</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>tritono ir elektrono masių santykis</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>tritono g faktorius (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>tritono magnetinis momentas (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>tritono magnetinio momento ir Boro magnetono santykis</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>tritono magnetinio momento ir branduolinio magnetono santykis</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>tritono masė (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>tritono masės energijos ekvivalentas</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>tritono masės energijos ekvivalentas MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>tritono masė u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>tritono molinė masė (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>tritono ir protono masių santykis</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>tritono santykinė atominė masė (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>tritono ir protono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>heliono ir elektrono masių santykis</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>heliono g faktorius (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>heliono magnetinis momentas (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>heliono magnetinio momento ir Boro magnetono santykis</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>heliono magnetinio momento ir branduolinio magnetono santykis</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>heliono masė (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>heliono masės energijos ekvivalentas</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>heliono masės energijos ekvivalentas MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>heliono masė u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>heliono molinė masė (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>heliono ir protono masių santykis</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>heliono santykinė atominė masė (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>heliono ekranavimo poslinkis</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>ekranuoto heliono giromagnetinis santykis</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>ekranuoto heliono giromagnetinis santykis MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>ekranuoto heliono magnetinis momentas</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>ekranuoto heliono magnetinio momento ir Boro magnetono santykis</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>ekranuoto heliono magnetinio momento ir branduolinio magnetono santykis</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>ekranuoto heliono ir protono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>ekranuoto heliono ir ekranuoto protono magnetinių momentų santykis</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>alfa dalelės masė</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>alfa dalelės masė u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>alfa dalelės masės energijos ekvivalentas</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>alfa dalelės masės energijos ekvivalentas MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>alfa dalelės ir elektrono masių santykis</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>alfa dalelės ir protono masių santykis</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>alfa dalelės krūvio spindulio vidutinė kvadratinė vertė</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>alfa dalelės molinė masė</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>alfa dalelės santykinė atominė masė (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>atominės masės konstanta (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>Avogadro konstanta</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>Bolcmano konstanta (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>Bolcmano konstanta eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Bolcmano konstanta Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>Bolcmano konstanta atvirkštiniais metrais kelvinui</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elektronvoltas (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>Faradėjaus konstanta (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>pirmoji spinduliavimo konstanta (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>pirmoji spinduliavimo konstanta spektriniam energiniam skaisčiui</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>universalioji dujų konstanta (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>Lošmito konstanta (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>Lošmito konstanta (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>molinė Planko konstanta</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>antroji spinduliavimo konstanta (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefano ir Bolcmano konstanta (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>idealaus Si gardelės tarpplokštuminis atstumas (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>atominės masės konstantos energijos ekvivalentas</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>atominės masės konstantos energijos ekvivalentas MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>atominio masės vieneto ir elektronvolto sąryšis</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>molinės masės konstanta (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>anglies-12 molinė masė</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>idealiųjų dujų molinis tūris (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>idealiųjų dujų molinis tūris (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>silicio molinis tūris</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Sakuro ir Tetrodės konstanta (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Sakuro ir Tetrodės konstanta (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>Vyno poslinkio dėsnio dažnio konstanta</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>Vyno poslinkio dėsnio bangos ilgio konstanta</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>normalioji atmosfera (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>standartinės būsenos slėgis (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angstremo žvaigždutė (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>vario x vienetas</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>molibdeno x vienetas</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>įmagnetinamumo atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>masės atominis vienetas (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>judesio kiekio atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>dielektrinės skvarbos atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>laiko atominis vienetas</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>greičio atominis vienetas</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>hartrio ir herco sąryšis</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>hartrio ir atvirkštinio metro sąryšis</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>hartrio ir džaulio sąryšis</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>hartrio ir kelvino sąryšis</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>hartrio ir kilogramo sąryšis</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>d ir p ekranavimo skirtumas HD molekulėje</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>t ir p ekranavimo skirtumas HT molekulėje</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>Oilerio skaičius (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>aukso pjūvis (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Oilerio ir Maskeronio konstanta (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>nominalusis Saulės spindulys</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>nominalioji Saulės visuminė apšvita</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>nominalusis Saulės šviesis</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>nominalioji Saulės efektinė temperatūra</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>nominalusis Saulės masės parametras</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>nominalusis Žemės pusiaujo spindulys</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>nominalusis Žemės ašigalio spindulys</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>nominalusis Žemės masės parametras</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>nominalusis Jupiterio pusiaujo spindulys</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>nominalusis Jupiterio ašigalio spindulys</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>nominalusis Jupiterio masės parametras</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>vidutinė vieneto ir TCG eigos greičio TCB atžvilgiu skirtumo vertė</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>Saulės masės parametras (suderinamas su TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>Saulės masės parametras (suderinamas su TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>Žemės pusiaujo spindulys (suderinamas su TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>Žemės dinaminis formos faktorius</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>Žemės dinaminio formos faktoriaus kitimo sparta</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>geocentrinė gravitacijos konstanta (suderinama su TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>geocentrinė gravitacijos konstanta (suderinama su TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>geocentrinė gravitacijos konstanta (suderinama su TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>geoido potencialas</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>nominalusis vidutinis Žemės kampinis greitis (suderinamas su TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>Mėnulio ir Žemės masių santykis</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>Saulės ir Merkurijaus masių santykis</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>Saulės ir Veneros masių santykis</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>Saulės ir Marso masių santykis</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>Saulės ir Jupiterio masių santykis</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>Saulės ir Saturno masių santykis</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>Saulės ir Urano masių santykis</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>Saulės ir Neptūno masių santykis</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>Saulės ir (134340) Plutono masių santykis</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>Saulės ir (136199) Eridės masių santykis</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>(1) Cereros ir Saulės masių santykis</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>(2) Paladės ir Saulės masių santykis</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>(4) Vestos ir Saulės masių santykis</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>vidutinis ekliptikos polinkis epochai J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Sritis</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Posritis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Atitikmenų nerasta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vertė</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Vienetas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Visos</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstantos</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Paprasta</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Mokslinė (plati)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Mokslinė (siaura)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Pasirinktinė klaviatūra</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Kopijuoti šabloną</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Eilutės:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Stulpeliai:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Šablonas:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Eilutė</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Stulpelis</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Užrašas</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Elgsena</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekstas</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Spustelėkite „Kopijuoti šabloną“, kad lentelę pakeistumėte pasirinktu išdėstymu.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Dukart spustelėkite langelį „Užrašas“ arba „Tekstas“, kad jį redaguotumėte. Užrašas rodomas ant mygtuko. Tekstas įterpiamas į reiškinį.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Programos diagnostika</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopijuoti į iškarpinę</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>sekundė</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metras</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogramas</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>amperas</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>kelvinas</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>molis</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>kandela</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radianas</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>steradianas</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>hercas</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>niutonas</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>paskalis</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>džaulis</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>vatas</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>kulonas</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>voltas</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>faradas</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>omas</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>simensas</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>veberis</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>tesla</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>henris</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>Celsijaus laipsnis</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>liumenas</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>liuksas</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>bekerelis</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>grėjus</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>zivertas</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>katalis</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>kubinis metras</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>kubinis milimetras</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>kubinis centimetras</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>kubinis decimetras</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kubinis kilometras</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>kvadratinis milimetras</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kvadratinis kilometras</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>kvadratinis metras</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minutė</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>valanda</translation>
    </message>
    <message>
        <source>day</source>
        <translation>para</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>astronominis vienetas</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>laipsnis</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>kampo minutė</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>kampo sekundė</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>kampo milisekundė</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>kampo mikrosekundė</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hektaras</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litras</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>tona</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>daltonas</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>elektronvoltas</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>akras</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>angstremas</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmosfera</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>atominis masės vienetas</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>baras</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bitas</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>britiškasis šilumos vienetas</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>baitas</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>kalorija</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karatas</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>puodelis</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>puodelis (britiškas)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>puodelis (japoniškas)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>puodelis (JAV)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>Farenheito laipsnis</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>fatomas</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>skysčio uncija (britiška)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>skysčio uncija (JAV)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>skysčio drachma (britiška)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>skysčio drachma (JAV)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>pėda</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>kvadratinė pėda</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>kubinė pėda</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>farlongas</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>galonas (britiškas)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>galonas (JAV)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>džilas (britiškas)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>džilas (JAV)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>gradianas</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>granas</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gramas</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>hartlis</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>Hartrio energijos vienetas</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>arklio galia</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>colis</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>kvadratinis colis</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>kubinis colis</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karatas (prabos)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>mazgas</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>šviesos minutė</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>šviesos sekundė</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>šviesmetis</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>ilgoji tona</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mylia</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>kvadratinė mylia</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>kubinė mylia</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>mylia per valandą</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilometras per valandą</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>natas</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>jūrmylė</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>uncija</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsekas</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pinta (britiška)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pinta (JAV)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>svaras</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>svarai kvadratiniam coliui</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>kvorta (britiška)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>kvorta (JAV)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>naftos barelis</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>alaus barelis (JAV)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rodas</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>kvadratinis jardas</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>kubinis jardas</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>trumpoji tona</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stounas</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>valgomasis šaukštas</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>valgomasis šaukštas (australiškas)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>valgomasis šaukštas (britiškas)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>valgomasis šaukštas (JAV)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>desertinis šaukštas</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>arbatinis šaukštelis</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>arbatinis šaukštelis (britiškas)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>arbatinis šaukštelis (JAV)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>toras</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>apsisukimas</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>apsisukimas (sūkis)</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>apsisukimai per minutę</translation>
    </message>
    <message>
        <source>week</source>
        <translation>savaitė</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilovatvalandė</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>gyvsidabrio stulpelio milimetras</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>kvadas</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>jardas</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>Julijaus šimtmetis</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>Julijaus metai</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>žvaigždiniai metai</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>tropiniai metai</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Dabartinis rezultatas:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Pažymėjimo rezultatas: nėra</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Pažymėjimo rezultatas:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Pažymėjimo rezultatas: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Naudotojo vienetas</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Vienetas</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Naudotojo funkcija</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argumentas</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Reiškinys</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 yra rezervuotas vardas, pasirinkite kitą</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 yra globalusis naudotojo apibrėžimas, jo negalima perrašyti šioje sesijoje.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 yra kintamojo vardas, pasirinkite kitą arba pašalinkite kintamąjį</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>argumentas %1 naudojamas daugiau nei kartą</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 yra įtaisytojo vieneto pavadinimas, pasirinkite kitą</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>vienetas negali būti nulis</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 yra naudotojo funkcijos vardas, pasirinkite kitą arba pašalinkite funkciją</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>sintaksės klaida</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>negalima atlikti veiksmų su NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Skaičiavimas nutrauktas - aptiktas skaitinis nestabilumas</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>per mažas - labai mažas rezultatas nepatenka į Quarkulator skaičių intervalą</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>perpildymas - labai didelis rezultatas nepatenka į Quarkulator skaičių intervalą</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>dalyba iš nulio</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>perpildymas - loginis rezultatas viršija 256 bitų maksimumą</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>perpildymas - sveikasis rezultatas viršija didžiausią sveikųjų skaičių ribą</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>užtruktų per ilgai - skaičiavimas atmestas</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimensijų neatitikimas - skirtingų dimensijų dydžių negalima lyginti, sudėti ir pan.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>netinkama dimensija - veiksmui gali reikėti bedimensių argumentų</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>veiksmas šiems argumentams neapibrėžtas</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>nepriima NaN kaip argumento</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>neapibrėžta argumento apibrėžimo srityje</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>rezultatas už intervalo ribų</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>vidinė klaida, praneškite apie programos klaidą</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>skaičiavimas per daug imlus</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>netinkamas argumentų skaičius</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>netinkama dimensija - funkcijai gali reikėti bedimensių argumentų</translation>
    </message>
    <message>
        <source>error</source>
        <translation>klaida</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>netinkamas reiškinys</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>nežinomas vienetas</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>nežinoma funkcija arba kintamasis</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>rekursija nepalaikoma</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>išsaugotas apibrėžimas sugadintas; apibrėžkite funkciją iš naujo</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>keitimo tikslas turi būti vienetas</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Keitimas nepavyko - dimensijų neatitikimas</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON dokumentas</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>paprastas tekstinis dokumentas</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML dokumentas</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>Maksimumas</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimumas</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Sandauga</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Sumavimas</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Kiekis</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Sąrašo literalas</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Lanko laipsniai</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Lanko gradianai</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianai</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Apsisukimai</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Modulis (absoliutinė vertė)</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Kubinė šaknis</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Apvalinti aukštyn (lubos)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Apvalinti žemyn (grindys)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Trupmeninė dalis</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Sveikoji dalis</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Apvalinti pusę tolyn nuo nulio</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; tikslumas]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Apvalinti pusę iki lyginio</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Ženklo funkcija (signum)</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>N-tojo laipsnio šaknis</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Kvadratinė šaknis</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Apvalinti link nulio (nukirtimas)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Keisti į dvejetainę išraišką</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Keisti į papildytą dvejetainę išraišką</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Keisti į dešimtainę išraišką</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Keisti į šešioliktainę išraišką</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Keisti į papildytą šešioliktainę išraišką</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Keisti į aštuntainę išraišką</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Keisti į papildytą aštuntainę išraišką</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Loginis IR</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Kaukė iki bitų dydžio</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Loginis NE</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Loginis ARBA</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Vienetinių bitų skaičius (Hamingo svoris)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Aritmetinis postūmis į kairę</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Aritmetinis postūmis į dešinę</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Išplėsti vertę su ženklu</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Loginis XOR</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Medžiagos masė</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molinė koncentracija</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Molinė masė</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Deriniai (binominis koeficientas)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Gretiniai (perstatymas)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Jungtinis kompleksinis skaičius</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Menamoji dalis</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Kompleksinio skaičiaus argumentas (fazė)</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Realioji dalis</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Keisti į algebrinę kompleksinio skaičiaus formą</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Keisti į trigonometrinę kompleksinio skaičiaus formą</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Keisti į rodiklinę kompleksinio skaičiaus formą</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Keisti į cis kompleksinio skaičiaus formą</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Keisti į fazorinę kompleksinio skaičiaus formą</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Keisti Unix laiko žymą į datą</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_laiko_žyma; x valandų poslinkis nuo GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Keisti datą į Unix laiko žymą</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; x valandų poslinkis nuo GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Rodiklinė funkcija</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Natūrinis logaritmas</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logaritmas bet kuriuo pagrindu</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>pagrindas; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Dešimtainis logaritmas</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Dvejetainis logaritmas</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Dekoduoti IEEE-754 dvejetainę vertę</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; eksponentės_bitai; mantisės_bitai [; eksponentės_poslinkis]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Dekoduoti 64 bitų dvigubo tikslumo vertę</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Koduoti 64 bitų dvigubo tikslumo vertę</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64 bitų dvigubo tikslumo apvalinimo liekana</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Koduoti IEEE-754 dvejetainę vertę</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32 bitų viengubo tikslumo apvalinimo liekana</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Dekoduoti 16 bitų pusinio tikslumo vertę</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Koduoti 16 bitų pusinio tikslumo vertę</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16 bitų pusinio tikslumo apvalinimo liekana</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Dekoduoti 128 bitų keturgubo tikslumo vertę</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Koduoti 128 bitų keturgubo tikslumo vertę</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128 bitų keturgubo tikslumo apvalinimo liekana</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Apvalinti iki 64 bitų dvigubo tikslumo vertės</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Apvalinti iki 32 bitų viengubo tikslumo vertės</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Apvalinti iki 16 bitų pusinio tikslumo vertės</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Apvalinti iki 128 bitų keturgubo tikslumo vertės</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Dekoduoti 32 bitų viengubo tikslumo vertę</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Koduoti 32 bitų viengubo tikslumo vertę</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Euklido liekana</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>vertė; modulis</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Didžiausias bendras daliklis</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Sveikasis dalmuo</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>dalinys; daliklis</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Mažiausias bendras kartotinis</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Liekana (modulo)</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Kėlimas laipsniu moduliu</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>pagrindas; rodiklis; modulis</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Keisti į šešiasdešimtainį užrašą</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Keisti į inžinerinį užrašą</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Keisti į racionaliąją išraišką</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Keisti į standartinį (mokslinį) užrašą</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Dydžio skaitinė vertė</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Binominio skirstinio pasiskirstymo funkcija</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>maks; bandymai; tikimybė</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Binominio skirstinio vidurkis</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>bandymai; tikimybė</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Binominio skirstinio tikimybių funkcija</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>sėkmės; bandymai; tikimybė</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Binominio skirstinio dispersija</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Hipergeometrinio skirstinio pasiskirstymo funkcija</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>maks; iš_viso; sėkmės; bandymai</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Hipergeometrinio skirstinio vidurkis</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>iš_viso; sėkmės; bandymai</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Hipergeometrinio skirstinio tikimybių funkcija</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>kiekis; iš_viso; sėkmės; bandymai</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Hipergeometrinio skirstinio dispersija</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Puasono skirstinio pasiskirstymo funkcija</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>įvykiai; vidutinis_įvykių_skaičius</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Puasono skirstinio vidurkis</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>vidutinis_įvykių_skaičius</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Puasono skirstinio tikimybių funkcija</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Puasono skirstinio dispersija</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Atsitiktinis dešimtainis skaičius</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[skaitmenys]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Atsitiktinis sveikasis skaičius</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>maks [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Paklaidų funkcija</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Papildomoji paklaidų funkcija</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Faktorialo apibendrinimas [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Absoliutusis nuokrypis</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Vidurkis (aritmetinis vidurkis)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Vidurkis</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Geometrinis vidurkis</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Medianinis absoliutusis nuokrypis</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Mediana (50-asis procentilis)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Generalinės aibės standartinis nuokrypis (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Imties standartinis nuokrypis (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Generalinės aibės dispersija (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Imties dispersija (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Matricos stulpelių skaičius</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Generalinės aibės koreliacijos matrica (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Imties koreliacijos matrica (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Generalinės aibės kovariacijos matrica (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Imties kovariacijos matrica (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Vektorinė sandauga</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinantas</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Skaliarinė sandauga</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Ištiesinti matricą</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Atvirkštinė matrica</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Vektoriaus arba matricos norma</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Matricos rangas</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Matricos eilučių skaičius</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Sąrašo arba matricos forma</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Matricos pėdsakas</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transponuoti matricą</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arkkosinusas</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Areakosinusas</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arksinusas</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arktangentas</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Dviejų argumentų arktangentas</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Areasinusas</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Areatangentas</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinusas</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Hiperbolinis kosinusas</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Kosinusas plius menamasis sinusas</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Kotangentas</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Kosekantas</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Sekantas</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinusas</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Hiperbolinis sinusas</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangentas</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Hiperbolinis tangentas</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Aritmetika</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Chemija</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Kompleksiniai skaičiai</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatorika</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Tikimybės</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Agregavimas</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Atsitiktiniai</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Skaičiavimo sistemų keitimas</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Skaičių formatavimas</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Sveikųjų skaičių aritmetika</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Specialiosios funkcijos</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Rodiklinės ir logaritminės</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Kampų keitimas</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometrija</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bitinės operacijos</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Slankusis kablelis</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data ir laikas</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Tiesinė algebra</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Visos</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifikatorius</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Sritis</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Atitikmenų nerasta</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funkcijos</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Pašalinti visus skaičiavimus aukščiau</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Pašalinti šį skaičiavimą</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Pašalinti visus skaičiavimus žemiau</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istorija</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Reiškinių rengyklė</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Rodymas</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Rezultatų slinkimas</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Ieškoti konstantų</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Ankstesnis istorijos reiškinys</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Kitas istorijos reiškinys</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Didinti</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Mažinti</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Slinkti rezultatus vienu puslapiu aukštyn</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Slinkti rezultatus vienu puslapiu žemyn</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Slinkti rezultatus viena eilute aukštyn</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Slinkti rezultatus viena eilute žemyn</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Slinkti į pirmą rezultatą</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Slinkti į paskutinį rezultatą</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavišų kombinacijos</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Ieškoti veiksmų:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Ieškoti pagal veiksmą, kategoriją arba kombinaciją</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Veiksmas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Numatytoji</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pasirinktinė</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Spustelėkite langelį ir paspauskite klavišų kombinaciją. Eilutės meniu galite ją išjungti arba atkurti numatytąją.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Atkurti visas numatytąsias</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Spustelėkite langelį „Pasirinktinė“ ir paspauskite savo klavišų kombinaciją. Eilutės meniu galite kombinaciją išjungti arba atkurti numatytąją. Seką gali sudaryti iki keturių klavišų kombinacijų.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Pasirinktinė kombinacija veiksmui %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Kombinacijos parinktys veiksmui %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Išjungti kombinaciją</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Atkurti numatytąją</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nėra</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Ši kombinacija išjungta.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Pasirinktinė kombinacija: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Naudojama numatytoji kombinacija: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Veikia reiškinių rengyklėje.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Veikia aktyviame Quarkulator lange.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Įrašyta kombinacija pakeičia esamas alternatyvas.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Sistemos kombinacijas gali perimti sistema, kol jos nepasiekė Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Paspauskite kombinaciją...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Naudoti numatytąją</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Netinkama kombinacija</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Pasirinkite priskirtiną klavišų kombinaciją.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Rezervuotas klavišas</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter ir Return apskaičiuoja reiškinius. Escape uždaro iškylančiuosius langus, o Tab perkelia židinį. Pasirinkite kitą kombinaciją.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Kombinacija jau priskirta</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Ši kombinacija konfliktuoja su:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Priskirti iš naujo ir pašalinti konfliktuojančius priskyrimus? Trumpesnė seka taip pat konfliktuoja su sekomis, prasidedančiomis tais pačiais klavišais.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Priskirti iš naujo</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Apskaičiuoti reiškinį</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Sudėtis</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Atimtis</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Daugyba</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Dalyba</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dešimtainis skyriklis</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Išvalyti reiškinį</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Standartinis (mokslinis) užrašas</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Kairysis skliaustas</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Dešinysis skliaustas</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Kėlimas laipsniu</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Kvadratinė šaknis</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>N-tojo laipsnio šaknis</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Dešimtainis logaritmas</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Liekana (modulo)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Trinti atgal</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Kontekstinis procentas</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Faktorialas</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Paskutinis rezultatas</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kėlimas kvadratu</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Argumentų skyriklis</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Rodiklinė funkcija</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natūrinis logaritmas</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinusas</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arksinusas</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinusas</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arkkosinusas</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangentas</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arktangentas</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Globalusis naudotojo kintamasis</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Globalioji naudotojo funkcija</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Globalusis naudotojo vienetas</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Išlaikyti</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Padaryti privačia...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Išjungta</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Išjungti</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Išjungti</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Naršymas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Rodymas</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Kita</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Grynas &amp;tekstas</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuoti...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Naudotojo &amp;apibrėžimai...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Nauja &amp;kortelė</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Nauja &amp;privati kortelė</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Naujas &amp;langas</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>At&amp;verti...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Pervadi&amp;nti...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>Kl&amp;onuoti...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Išvalyti is&amp;toriją</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Uždaryti kortelę</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>&amp;Grąžinti uždarytą kortelę</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Atverti sesijų &amp;aplanką</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Baigti darbą</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atšaukti</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Grąžinti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Iškirpti</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>I&amp;švalyti reiškinį</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>A&amp;tstatyti</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Kopijuoti paskutinį &amp;rezultatą</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopijuoti</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Įk&amp;lijuoti</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Pažymėti reiškinį</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Įdėti į &amp;skliaustus</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>K&amp;onstantos</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Viso ekrano &amp;režimas</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>F&amp;unkcijos</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Istorija</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Paprasta</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Mokslinė (plati)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Mokslinė (siaura)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>P&amp;asirinktinė</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Formulių knyga</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Būsenos juosta</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>Pagrindinis m&amp;eniu</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Naudotojo ki&amp;ntamieji</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bitų laukas</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Kairėn</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Dešinėn</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Aukštyn</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Žemyn</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Uždaryti &amp;sritį</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Naudoto&amp;jo funkcijos</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Naudotojo &amp;vienetai</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Laipsniai</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radianai</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;Gradianai</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Apsisukimai</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>&amp;Sūkiai</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Visada &amp;viršuje</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Paleidžiant atverti privačią kortelę</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Kiekvieną kartą paleidus Quarkulator atverti naują privačią kortelę ir perkelti į ją židinį.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Suaktyvinti esamą langą</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Atverti naują langą</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Atverti naują kortelę</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Automatiškai įterpti a&amp;ns</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Jei naujas reiškinys prasideda +, -, * arba /, Quarkulator pirmiausia įterpia „ans“.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Automatinis &amp;užbaigimas</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Priimti su Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Priimti dabartinį automatinio užbaigimo pasiūlymą klavišu Enter, prieš tai nepasirinkus jo rodyklių klavišais.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>Į&amp;taisytosios funkcijos</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Įtaisytieji &amp;kintamieji</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Vienetai</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Naudotojo &amp;funkcijos</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Naudotojo ki&amp;ntamieji</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Palikti reiškinį po apskaičiavimo</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Paspaudus Enter, palikti įvestą reiškinį pažymėtą rengyklėje.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Skaičių formatas...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Atstatyti visas nuostatas...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Klavišų k&amp;ombinacijos...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Redaguoti &amp;pasirinktinę klaviatūrą...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Didinti</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Mažinti</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Kita sesijos kortelė arba sritis</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Ankstesnė sesijos kortelė arba sritis</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Židinys į kitą valdiklį</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Židinys į ankstesnį valdiklį</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Užrašas &amp;&amp; tikslumas...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Niekada</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Visada</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Tik vienos eilutės reiškiniams</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Rodyti tiesioginę rezultato &amp;peržiūrą</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Išeinant įrašyti &amp;lango padėtį</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Sint&amp;aksės paryškinimas</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Grupuoti skaitmenis į&amp;vestyje</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Grupuoti įvedamus skaitmenis pagal pasirinktą skaičių formatą.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Automatiniai įvesties &amp;pataisymai</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Automatiškai taisyti operatorius, tarpus, skliaustus ir laipsnius bei leisti įvesti tik leistinus simbolius.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Mirksintis žymeklis</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Reiškinių rengyklėje žymeklis mirksi.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape išvalo rengyklę</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Klavišu Escape išvalyti aktyvią reiškinių rengyklę, kai jau uždaryti iškylantieji langai ir peržiūra.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Paryškinimas užvedus pelę</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Mažas tarpas</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Vidutinis tarpas</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Didelis tarpas</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Grupuoti tik sveikąją dalį</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Automatiškai kopijuoti naujus rezultatus</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Neklausti patvirtinimo valant istoriją</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Suprastinti rodomus reiškinius</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Istorijos dydžio &amp;riba...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Šriftas...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Tema...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasikinė</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Naudoti išvaizdą, panašią į Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderni</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Naudoti Quarkulator temą visose lango dalyse</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hibridinė</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Naudoti klasikinę išvaizdą su Quarkulator temos skydeliais</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Pasirinktinė</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Pagal sistemą</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Šviesi</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Tamsi</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistemos</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator &amp;tema</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Kalba...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Kablelis</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Sistemos numatytasis</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Taškas</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Taškas &amp;ir kablelis</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 skaitmenų</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 skaitmenų</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 skaitmenys</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 skaitmenys</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 skaitmenų</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 skaitmenys</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Pasirinktinis...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Artimiausias, pusė &amp;tolyn (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Artimiausias, pusė iki &amp;lyginio (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Link &amp;nulio (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Aukštyn (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Žemyn (fl&amp;oor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatinis</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>D&amp;vejetainė</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Inžinerinis</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Šalinti galinius &amp;nulius</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Fiksuoto kablelio</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Šešioliktainė</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Aštuntainė</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Racionalioji</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Mokslinis</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Algebrinė</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Rodiklinė</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometrinė</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fazorinė</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>Š&amp;ešiasdešimtainė</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Laipsniais (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Trupmena (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>Naudotojo &amp;vadovas</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Ieškoti atna&amp;ujinimų</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Problemos ir atsi&amp;liepimai</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Bendruomenė</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Pirminis kodas</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Paaukoti</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;Apie Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Programos &amp;diagnostika</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Kontekstinė pagalba</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Nepavyko perskaičiuoti nuo skaičiavimo %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Pasiekta istorijos dydžio riba</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Šis skaičiavimas užpildo paskutinę laisvą istorijos vietą. Tolesni skaičiavimai šalins seniausią skaičiavimą iš istorijos. Ribą galite padidinti meniu Sesija &gt; Istorijos dydžio riba.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Netinkamas perskaičiavimo pradžios indeksas</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Redaguojamas skaičiavimas. Norėdami atšaukti, dukart paspauskite Esc.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Dabartinė vertė: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Išvalyti istoriją</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Išvalyti šios sesijos skaičiavimus ir nebaigtą reiškinį?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Sesijos kintamieji, funkcijos ir vienetai išlieka.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atstatyti</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Atstatyti šios sesijos skaičiavimus, nebaigtą reiškinį, kintamuosius, funkcijas ir vienetus?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Globalieji naudotojo apibrėžimai išlieka.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Skaičiavimo nuostatos</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Išbandyti rezultatus</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Taikyti rezultatus</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Naudotojo apibrėžimai įrašyti.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Naudotojo apibrėžimai</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Nepavyko įrašyti naudotojo apibrėžimų failo.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstantos</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funkcijos</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Naudotojo kintamieji</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Naudotojo funkcijos</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Naudotojo vienetai</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istorija</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Importuoti sesiją</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON failas (*.json);;Bet koks failas (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Nepavyko skaityti failo %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Pasirinktas failas nėra tinkamas JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Pasirinktas failas nėra Quarkulator sesijos JSON failas.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Šiame faile naudojamas pasenęs Quarkulator sesijos formatas, jo importuoti negalima.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Pasirinktame JSON faile trūksta privalomo lauko $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Pasirinktame JSON faile naudojama nepalaikoma JSON schema: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Pasirinktame JSON faile trūksta Quarkulator sesijos schemos identifikatoriaus ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Pasirinktame JSON faile naudojamas nepalaikomas Quarkulator sesijos formatas: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Pasirinktame JSON faile trūksta privalomo sesijos pavadinimo.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Pasirinktame JSON faile sesijos pavadinimas tuščias.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Pasirinktame JSON faile yra netinkamų arba neišsamių Quarkulator sesijos duomenų.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Nepavyko įrašyti sesijos į %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Eksportuoti sesiją kaip HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML failas (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Eksportuoti sesiją kaip JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Eksportuoti sesiją kaip gryną tekstą</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Tekstinis failas (*.txt);;Bet koks failas (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Nepavyko rašyti į failą %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Atverti sesijų aplanką</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Nepavyko sukurti sesijų aplanko: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Nepavyko atverti sesijų aplanko: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Uždaryti peržiūrą</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Privati sesija: uždarius jos turinys atmetamas.
Pasirinkite Sesija &gt; Išlaikyti, kad ji taptų įprasta sesija.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Privati]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Atstatyti visas nuostatas</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Atstatyti visų nuostatų numatytąsias vertes?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Tai apima išvaizdą, redagavimą, rezultatų formatus, klavišų kombinacijas ir lango nuostatas. Jūsų skaičiavimai, atvertos sesijos ir naudotojo apibrėžimai išliks.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Nepavyko įrašyti nuostatų failo.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Nepavyko įrašyti nuostatų į %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Pasirinktinis tikslumas</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Trupmeninės dalies skaitmenys:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Istorijos dydžio riba</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Didžiausias šios sesijos istorijos įrašų skaičius (0 = neribota):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pasirinktinė</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Skaitmenys po kablelio:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Sesijos pavadinimas:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Atverti sesiją</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Nepavyko atverti sesijos failo %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Pašalinti sesiją</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Pervadinti sesiją</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Sesija pavadinimu %1 jau yra.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Nepavyko įrašyti sesijos failo %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Nepavyko pašalinti sesijos failo %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Klonuoti sesiją</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Nepavyko rašyti sesijos failo %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Padaryti sesiją privačia</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Įrašyta sesija %1 bus pašalinta. Jos turinys liks atvertas privačioje sesijoje ir bus atmestas, kai ta sesija bus uždaryta arba Quarkulator baigs darbą.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Padaryti privačia</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Nepavyko pašalinti įrašytos sesijos %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Išlaikyti sesiją</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Nepavyko įrašyti sesijos. Ji lieka privati.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Pervadinti...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonuoti...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Uždaryti kortelę</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nauja kortelė</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nauja privati kortelė</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Atverti...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Grąžinti uždarytą kortelę</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Padalyti</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kairėn</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dešinėn</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Aukštyn</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Žemyn</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Uždaryti sritį</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Kampų matas:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Užrašas:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Tikslumas:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radianai</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Gradianai</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Apsisukimai</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Sūkiai</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Laipsniai</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatinis dešimtainis</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Dešimtainis fiksuoto kablelio</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Dešimtainis mokslinis</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Dešimtainis inžinerinis</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racionalusis</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dvejetainis</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Aštuntainis</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Šešioliktainis</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Šešiasdešimtainis</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatinis</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Uždaryti sesiją</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Sesija</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Taisa</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Rodymas</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Klaviatūra</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Padalyti</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Nuostatos</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Išvaizda</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;Stiliaus šablonai</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Sistemos spalvų &amp;režimas</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Meniu</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>Sk&amp;ydeliai</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>Į&amp;vestis ir rezultatai</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>Ma&amp;stelis</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Redagavimas</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>A&amp;utomatinis užbaigimas</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Istorija rodyklėmis aukštyn/žemyn</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>Re&amp;zultatai</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Apvalinimo režimas</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Kompleksinė forma</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Menamasis vienetas</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Vienetų užrašas</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>Kampų &amp;matas</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Langas</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Kitą kartą paleidus</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Užrašas</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Dešimtainė</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Tikslumas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pagalba</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Spalvos</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Šviesios temos</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Tamsios temos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Peržiūra</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importuoti...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuoti...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Spalvos pasirinkimas: %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importuoti temą</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Temos failas (*.json);;Visi failai (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Perrašyti temą</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Eksportuoti temą</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Netinkamas temos failas.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Nepavyko importuoti temos &quot;%1&quot;, nes ji konfliktuoja su įtaisytąja tema.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Nepavyko rasti temų aplanko, į kurį galima rašyti.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Nepavyko perrašyti temos failo %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Nepavyko nukopijuoti temos failo į %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Pasirinktinė tema pavadinimu &quot;%1&quot; jau yra. Ar norite ją perrašyti?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Nepavyko eksportuoti temos kaip &quot;%1&quot;, nes ji konfliktuoja su įtaisytąja tema.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Sistemos numatytasis</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Pasirinkite kalbą:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Rengyklės ir rezultatų šriftas</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Eksportuoti</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>&amp;Patarimai</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>netinkamas apibrėžimas</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Naudotojo apibrėžimai su klaidomis: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Eksportuoti neįrašytas sesijas</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Nepavyko importuoti temos failo %1, nes jo pavadinimas tuščias arba prasideda tašku.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Nepavyko eksportuoti temos failo %1, nes jo pavadinimas tuščias arba prasideda tašku.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Nepavyko perskaityti sesijos failo %1: %2; jis paliktas nepakeistas</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Pašalinti sesiją &quot;%1&quot; ir jos failą?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Įrašytas išdėstymas buvo supaprastintas, kad jį būtų galima atkurti; visos kortelės išsaugotos.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Sesija eksportuojama į %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Sesija eksportuota į %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator vadovas</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator vadovas</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Vadovo atverti negalima.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Skaičių formatas</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Pasirinkite rezultatų skaičių formatą ir įvesties skaitmenų grupavimą.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Pastaba: įvedant skaičius priimami ir akivaizdūs formatai, net jei jie skiriasi nuo pasirinkto rodymo formato.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatinis dešimtainis</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Dešimtainis fiksuoto kablelio</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Dešimtainis inžinerinis</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Dešimtainis mokslinis</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racionalusis</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dvejetainis</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Aštuntainis</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Šešioliktainis</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Šešiasdešimtainis</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Įterpti tekstą</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Trinti atgal</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Išvalyti reiškinį</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Apskaičiuoti reiškinį</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Nepavyksta paleisti Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator negali susisiekti su veikiančia kopija arba paleisti savo vietinio serverio. Palaukite ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>rašymas nepavyko</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>rašymas atšauktas</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>tai ne Quarkulator sesijos failas</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator jau veikia su duomenų aplanku %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Nepavyko atverti tinklalapio: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Uždaryti privačią sesiją</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Uždaryti privačią sesiją &quot;%1&quot;? Jos skaičiavimų nebus galima atkurti.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Duomenų aplanko užraktą laiko kitas naudotojas.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>tai nėra tik jums priklausantis failas</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>tai nėra tik jums priklausantis aplankas</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 negalima naudoti: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator negali užtikrinti, kad antroji jo kopija nenaudotų duomenų aplanko %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Pašalinkite arba sutvarkykite tai, kas trukdo kuriam nors iš šių užraktų, tada vėl paleiskite Quarkulator.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>failas pasikeitė jį skaitant</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Neįrašyti skaičiavimai</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Bandyti dar kartą</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuoti...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Vis tiek baigti</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Šių failų nepavyko įrašyti:
%1

Bandykite dar kartą, eksportuokite sesijas į kitą aplanką arba baikite jų neįrašę.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Nepavyko įrašyti nuostatų:
%1

Visos sesijos įrašytos. Bandykite dar kartą, kai failą bus galima įrašyti, arba baikite neįrašę nuostatų.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Šių sesijų ir nuostatų nepavyko įrašyti:
%1

Bandykite dar kartą, eksportuokite sesijas į kitą aplanką arba baikite jų neįrašę. Eksportuojamos tik sesijos: nuostatos įrašomos tik bandant dar kartą.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Atšaukti redagavimą</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopijuoti rezultatą</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Redaguoti reiškinį</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Keisti nuostatas</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Pašalinti skaičiavimą</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Pažymėjimas</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Reiškinys</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultatas</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Skaičiavimas</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Skaičiavimas viena eilute</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pažymėti viską</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Redaguoti reiškinį</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Keisti nuostatas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Šis skaičiavimas</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Visi skaičiavimai aukščiau</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Visi skaičiavimai žemiau</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nauja kortelė</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nauja privati kortelė</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesija</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Atverti...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuoti...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportuoti</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Grynas &amp;tekstas</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonuoti...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Pervadinti...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Išlaikyti</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Padaryti privačia...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Išvalyti istoriją</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Padalyti</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kairėn</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dešinėn</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Aukštyn</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Žemyn</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Uždaryti sritį</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Pagrindinis meniu</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Slinkti į apačią</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Rezultatai</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Pagrindinė eilutė</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Papildoma eilutė #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Papildoma eilutė #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Papildoma eilutė #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Papildoma eilutė #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Užrašas ir tikslumas</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Rezultato eilutė</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Įjungta</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Užrašas</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Skaitmenys po kablelio</translation>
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
        <translation>nepavyko sukurti nuostatų failo darbinės kopijos</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>nepavyko įrašyti nuostatų</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>nepavyko iki galo įrašyti nuostatų</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>nepavyko sukurti nuostatų aplanko</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Neįrašyti failai: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Naudotojo apibrėžimai</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Šie apibrėžimai yra globalieji ir įkeliami į kiekvieną sesiją.
Sesijose jų keisti negalima, jie nustelbia to paties vardo apibrėžimus iš sesijos rengyklės.
Įveskite po vieną apibrėžimą eilutėje.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Pavyzdžiai:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Taikyti</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Patikrinti</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nėra</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Importuoti kintamieji: %1
Importuotos funkcijos: %2
Importuoti vienetai: %3
Eilučių su klaidomis numeriai: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 eilutė: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Šiose eilutėse yra klaidų:
%1

Vis tiek įrašyti apibrėžimus?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vertė</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Atitikmenų nerasta</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Įterpti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redaguoti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Pašalinti visus</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Naudotojo funkcijos</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vertė</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Atitikmenų nerasta</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Įterpti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redaguoti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Pašalinti visus</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Naudotojo vienetai</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vertė</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Atitikmenų nerasta</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Įterpti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redaguoti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Pašalinti visus</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Naudotojo kintamieji</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Ieškoti atnaujinimų</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Nėra ryšio. Patikrinkite interneto ryšį ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Nepavyko patikrinti naujausios prieinamos versijos.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 yra naujausia versija.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Yra atnaujinimas</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Yra naujesnė versija (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Atsisiųskite ją svetainėje.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
