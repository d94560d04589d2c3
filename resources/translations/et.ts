<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Quarkulatori teave</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulatori meeskond</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Peaautor | Logo | Hooldaja</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Põhiarendajad</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Algne autor</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Matemaatikamootor</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Tänusõnad</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Kõigile, kes on teatanud probleemist, testinud väljalaset või programmi tõlkinud</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Autoriõigus © 2026 Quarkulatori meeskond</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator on vaba tarkvara: võite seda kasutada, kopeerida, muuta ja jagada selle lähtekoodiga avaldatud litsentsi tingimustel.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Seda levitatakse lootuses, et see on kasulik, kuid ilma igasuguse garantiita; isegi ilma kaudse garantiita müügikõlblikkuse või konkreetseks otstarbeks sobivuse kohta.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Nulli bitid</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Pööra bitid</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Nihuta bitte vasakule</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Nihuta bitte paremale</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Sisukord</translation>
    </message>
    <message>
        <source>area</source>
        <translation>pindala</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>ümbermõõt</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diameeter</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>raadius</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>ruumala</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>täispindala</translation>
    </message>
    <message>
        <source>height</source>
        <translation>kõrgus</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>moodustaja pikkus</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>tahu diagonaal</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>ruumidiagonaal</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>serva pikkus</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>kaare pikkus</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>kesknurk (kraadides)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>takistus</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>pinge</translation>
    </message>
    <message>
        <source>current</source>
        <translation>voolutugevus</translation>
    </message>
    <message>
        <source>power</source>
        <translation>võimsus</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>induktiivtakistus</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>mahtuvustakistus</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>induktiivsus</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>mahtuvus</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>sagedus</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>resonantssagedus</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>dielektriline läbitavus</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>välisjuhi siseläbimõõt</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>sisejuhi välisläbimõõt</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>valguse kiirus</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>sisendvõimsus</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>peegeldunud võimsus</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>edastatud võimsus</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>tagasipeegeldumiskadu</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>peegeldustegur</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>seisulaine suhe</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>normeeritud impedants</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>sagedus (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Koonus</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kuup</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Silinder</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Ringi sektor</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kera</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Ruutvõrrand</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Logaritmi aluse vahetus</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Ohmi seadus</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Võimsus</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reaktiivtakistus</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Resonants</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Raadiosagedus</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Lainetakistus (koaksiaalkaabel)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Levikiirus (koaksiaalkaabel)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Seisulaine suhe ja tagasipeegeldumiskadu</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Lainepikkus vabas ruumis</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antennid</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Algebra</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geomeetria</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Elektroonika</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Valemiraamat</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Otsi konstante</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Vasteid ei leitud</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Matemaatika</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Füüsika (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Keemia (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronoomia</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Liigitamata</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universaalsed</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elektromagnetilised</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Füüsikalis-keemilised</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Aatomi- ja tuumafüüsika — üldine</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Aatomi- ja tuumafüüsika — elektronõrk</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Aatomi- ja tuumafüüsika — elektron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Aatomi- ja tuumafüüsika — müüon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Aatomi- ja tuumafüüsika — tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Aatomi- ja tuumafüüsika — prooton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Aatomi- ja tuumafüüsika — neutron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Aatomi- ja tuumafüüsika — deuteron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Aatomi- ja tuumafüüsika — triton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Aatomi- ja tuumafüüsika — helion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Aatomi- ja tuumafüüsika — alfaosake</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Aatomi- ja tuumafüüsika — aatomiühikud</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Aatomi- ja tuumafüüsika — energia teisendusseosed</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Aatomi- ja tuumafüüsika — röntgeniühikud</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Aatomi- ja tuumafüüsika — magnetvarjestuse parandid</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Massid</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Eluead</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Molaarmassid</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegatiivsus</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Ionisatsioonienergia</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Nominaalkonstandid (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Praegused parimad hinnangud (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>vaakumi lainetakistus (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>taandatud Plancki konstant (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>vaakumi dielektriline läbitavus (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>Newtoni gravitatsioonikonstant (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>vaakumi magnetiline läbitavus (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Plancki konstant (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>valguse kiirus vaakumis (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>normaalne raskuskiirendus (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>Newtoni gravitatsioonikonstant jagatud ℏc-ga</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Plancki pikkus</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>Plancki konstant ühikutes eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Plancki mass</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>Plancki massi energiaekvivalent ühikutes GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Plancki temperatuur</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Plancki aeg</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>taandatud Plancki konstant ühikutes eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>taandatud Plancki konstant korda c ühikutes MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>Bohri magneton</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>juhtivuskvant (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>Coulombi konstant (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>elementaarlaeng (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>elementaarlaeng jagatud ℏ-ga</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>Josephsoni konstandi kokkuleppeline väärtus</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Josephsoni konstant</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>ampeer-90 kokkuleppeline väärtus</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>kulon-90 kokkuleppeline väärtus</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>farad-90 kokkuleppeline väärtus</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>henri-90 kokkuleppeline väärtus</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>oom-90 kokkuleppeline väärtus</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>volt-90 kokkuleppeline väärtus</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>vatt-90 kokkuleppeline väärtus</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>magnetvookvant (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>tuumamagneton</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>juhtivuskvandi pöördväärtus</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>von Klitzingi konstandi kokkuleppeline väärtus</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>von Klitzingi konstant</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>magnetilise dipoolmomendi aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>magnetinduktsiooni aatomiühik</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>Bohri magneton ühikutes eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Bohri magneton ühikutes Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>Bohri magneton pöördmeetrites tesla kohta</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>Bohri magneton ühikutes K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>tuumamagneton ühikutes eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>tuumamagneton pöördmeetrites tesla kohta</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>tuumamagneton ühikutes K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>tuumamagneton ühikutes MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>Bohri raadius (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>peenstruktuuri konstant (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>Hartree energia (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>Hartree energia ühikutes eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>tsirkulatsioonikvant</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>tsirkulatsioonikvant korda 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Rydbergi konstant (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>aatommassiühiku ja hartree vastavus</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>aatommassiühiku ja hertsi vastavus</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>aatommassiühiku ja pöördmeetri vastavus</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>aatommassiühiku ja džauli vastavus</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>aatommassiühiku ja kelvini vastavus</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>aatommassiühiku ja kilogrammi vastavus</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>esimese hüperpolariseeritavuse aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>teise hüperpolariseeritavuse aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>laengu aatomiühik (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>laengutiheduse aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>voolutugevuse aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>elektrilise dipoolmomendi aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>elektrivälja tugevuse aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>elektrivälja gradiendi aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>elektrilise polariseeritavuse aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>elektrilise potentsiaali aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>elektrilise kvadrupoolmomendi aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>mõju aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>energia aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>jõu aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>pikkuse aatomiühik</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>hertsi ja aatommassiühiku vastavus</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>hertsi ja elektronvoldi vastavus</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>hertsi ja hartree vastavus</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>hertsi ja pöördmeetri vastavus</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>hertsi ja džauli vastavus</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>hertsi ja kelvini vastavus</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>hertsi ja kilogrammi vastavus</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>Cs-133 ülipeenstruktuuri ülemineku sagedus</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>peenstruktuuri konstandi pöördväärtus (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>pöördmeetri ja aatommassiühiku vastavus</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>pöördmeetri ja elektronvoldi vastavus</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>pöördmeetri ja hartree vastavus</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>pöördmeetri ja hertsi vastavus</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>pöördmeetri ja džauli vastavus</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>pöördmeetri ja kelvini vastavus</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>pöördmeetri ja kilogrammi vastavus</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>džauli ja aatommassiühiku vastavus</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>džauli ja elektronvoldi vastavus</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>džauli ja hertsi vastavus</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>džauli ja hartree vastavus</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>džauli ja pöördmeetri vastavus</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>džauli ja kelvini vastavus</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>džauli ja kilogrammi vastavus</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>kelvini ja aatommassiühiku vastavus</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>kelvini ja elektronvoldi vastavus</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>kelvini ja hertsi vastavus</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>kelvini ja hartree vastavus</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>kelvini ja pöördmeetri vastavus</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>kelvini ja džauli vastavus</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>kelvini ja kilogrammi vastavus</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>kilogrammi ja aatommassiühiku vastavus</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>kilogrammi ja elektronvoldi vastavus</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>kilogrammi ja hertsi vastavus</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>kilogrammi ja hartree vastavus</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>kilogrammi ja pöördmeetri vastavus</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>kilogrammi ja džauli vastavus</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>kilogrammi ja kelvini vastavus</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>räni võreparameeter (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>valgusviljakus</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>energia loomulik ühik</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>energia loomulik ühik ühikutes MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>mõju loomulik ühik (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>mõju loomulik ühik ühikutes eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>pikkuse loomulik ühik</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>massi loomulik ühik</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>impulsi loomulik ühik</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>impulsi loomulik ühik ühikutes MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>aja loomulik ühik</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>kiiruse loomulik ühik</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Rydbergi konstant korda c ühikutes Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>Rydbergi konstant korda hc ühikutes eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>Rydbergi konstant korda hc ühikutes J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermi seosekonstant</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>nõrga segunemise nurk</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W- ja Z-bosoni masside suhe</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Thomsoni ristlõige (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>elektroni mass (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>elektroni mass ühikutes u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>elektroni massi energiaekvivalent (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>elektroni massi energiaekvivalent ühikutes MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Comptoni lainepikkus</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>taandatud Comptoni lainepikkus</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>elektroni klassikaline raadius (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>elektroni erilaeng</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>elektroni ja deuteroni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>elektroni ja deuteroni masside suhe</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>elektroni g-tegur (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>elektroni güromagnetiline suhe (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>elektroni güromagnetiline suhe ühikutes MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>elektroni ja helioni masside suhe</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>elektroni magnetmoment (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>elektroni magnetmomendi anomaalia (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>elektroni magnetmomendi ja Bohri magnetoni suhe</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>elektroni magnetmomendi ja tuumamagnetoni suhe</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>elektroni molaarmass (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>elektroni ja müüoni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>elektroni ja müüoni masside suhe</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>elektroni ja neutroni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>elektroni ja neutroni masside suhe</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>elektroni ja prootoni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>elektroni ja prootoni masside suhe</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>elektroni suhteline aatommass (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>elektroni ja tau masside suhe</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>elektroni ja alfaosakese masside suhe</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>elektroni ja varjestatud helioni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>elektroni ja varjestatud prootoni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>elektroni ja tritoni masside suhe</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>elektronvoldi ja aatommassiühiku vastavus</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>elektronvoldi ja hartree vastavus</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>elektronvoldi ja hertsi vastavus</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>elektronvoldi ja pöördmeetri vastavus</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>elektronvoldi ja džauli vastavus</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>elektronvoldi ja kelvini vastavus</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>elektronvoldi ja kilogrammi vastavus</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>hartree ja aatommassiühiku vastavus</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>hartree ja elektronvoldi vastavus</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>müüoni Comptoni lainepikkus</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>müüoni ja elektroni masside suhe</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>müüoni g-tegur</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>müüoni magnetmoment</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>müüoni magnetmomendi anomaalia</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>müüoni magnetmomendi ja Bohri magnetoni suhe</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>müüoni magnetmomendi ja tuumamagnetoni suhe</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>müüoni mass</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>müüoni massi energiaekvivalent</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>müüoni massi energiaekvivalent ühikutes MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>müüoni mass ühikutes u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>müüoni molaarmass</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>müüoni ja neutroni masside suhe</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>müüoni ja prootoni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>müüoni ja prootoni masside suhe</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>müüoni ja tau masside suhe</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>müüoni taandatud Comptoni lainepikkus</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>tau taandatud Comptoni lainepikkus</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>tau Comptoni lainepikkus</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>tau ja elektroni masside suhe</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>tau mass</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>tau massi energiaekvivalent</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>tau mass ühikutes u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>tau molaarmass</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>tau ja müüoni masside suhe</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>tau ja neutroni masside suhe</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>tau ja prootoni masside suhe</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>prootoni erilaeng</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>prootoni Comptoni lainepikkus</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>prootoni ja elektroni masside suhe</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>prootoni g-tegur (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>prootoni güromagnetiline suhe (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>prootoni güromagnetiline suhe ühikutes MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>prootoni magnetmoment (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>prootoni magnetmomendi ja Bohri magnetoni suhe</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>prootoni magnetmomendi ja tuumamagnetoni suhe</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>prootoni magnetvarjestuse parand</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>prootoni mass (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>prootoni massi energiaekvivalent</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>prootoni massi energiaekvivalent ühikutes MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>prootoni mass ühikutes u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>prootoni molaarmass (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>prootoni ja müüoni masside suhe</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>prootoni ja neutroni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>prootoni ja neutroni masside suhe</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>prootoni suhteline aatommass (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>prootoni laengu ruutkeskmine raadius</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>prootoni ja tau masside suhe</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>prootoni taandatud Comptoni lainepikkus</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>varjestatud prootoni güromagnetiline suhe</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>varjestatud prootoni güromagnetiline suhe ühikutes MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>varjestatud prootoni magnetmoment</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>varjestatud prootoni magnetmomendi ja Bohri magnetoni suhe</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>varjestatud prootoni magnetmomendi ja tuumamagnetoni suhe</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>neutroni Comptoni lainepikkus</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>neutroni ja elektroni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>neutroni ja elektroni masside suhe</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>neutroni g-tegur (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>neutroni güromagnetiline suhe (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>neutroni güromagnetiline suhe ühikutes MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>neutroni magnetmoment (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>neutroni magnetmomendi ja Bohri magnetoni suhe</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>neutroni magnetmomendi ja tuumamagnetoni suhe</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>neutroni mass (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>neutroni massi energiaekvivalent</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>neutroni massi energiaekvivalent ühikutes MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>neutroni mass ühikutes u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>neutroni molaarmass (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>neutroni ja müüoni masside suhe</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>neutroni ja prootoni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>neutroni ja prootoni masside vahe</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>neutroni ja prootoni masside vahe energiaekvivalent</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>neutroni ja prootoni masside vahe energiaekvivalent ühikutes MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>neutroni ja prootoni masside vahe ühikutes u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>neutroni ja prootoni masside suhe</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>neutroni suhteline aatommass (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>neutroni ja tau masside suhe</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>neutroni ja varjestatud prootoni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>neutroni taandatud Comptoni lainepikkus</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>deuteroni ja elektroni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>deuteroni ja elektroni masside suhe</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>deuteroni g-tegur</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>deuteroni magnetmoment</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>deuteroni magnetmomendi ja Bohri magnetoni suhe</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>deuteroni magnetmomendi ja tuumamagnetoni suhe</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>deuteroni mass</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>deuteroni massi energiaekvivalent</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>deuteroni massi energiaekvivalent ühikutes MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>deuteroni mass ühikutes u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>deuteroni molaarmass</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>deuteroni ja neutroni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>deuteroni ja prootoni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>deuteroni ja prootoni masside suhe</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>deuteroni suhteline aatommass (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>deuteroni laengu ruutkeskmine raadius</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>tritoni ja elektroni masside suhe</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>tritoni g-tegur (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>tritoni magnetmoment (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>tritoni magnetmomendi ja Bohri magnetoni suhe</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>tritoni magnetmomendi ja tuumamagnetoni suhe</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>tritoni mass (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>tritoni massi energiaekvivalent</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>tritoni massi energiaekvivalent ühikutes MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>tritoni mass ühikutes u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>tritoni molaarmass (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>tritoni ja prootoni masside suhe</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>tritoni suhteline aatommass (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>tritoni ja prootoni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>helioni ja elektroni masside suhe</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>helioni g-tegur (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>helioni magnetmoment (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>helioni magnetmomendi ja Bohri magnetoni suhe</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>helioni magnetmomendi ja tuumamagnetoni suhe</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>helioni mass (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>helioni massi energiaekvivalent</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>helioni massi energiaekvivalent ühikutes MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>helioni mass ühikutes u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>helioni molaarmass (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>helioni ja prootoni masside suhe</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>helioni suhteline aatommass (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>helioni varjestusnihe</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>varjestatud helioni güromagnetiline suhe</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>varjestatud helioni güromagnetiline suhe ühikutes MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>varjestatud helioni magnetmoment</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>varjestatud helioni magnetmomendi ja Bohri magnetoni suhe</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>varjestatud helioni magnetmomendi ja tuumamagnetoni suhe</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>varjestatud helioni ja prootoni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>varjestatud helioni ja varjestatud prootoni magnetmomentide suhe</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>alfaosakese mass</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>alfaosakese mass ühikutes u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>alfaosakese massi energiaekvivalent</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>alfaosakese massi energiaekvivalent ühikutes MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>alfaosakese ja elektroni masside suhe</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>alfaosakese ja prootoni masside suhe</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>alfaosakese laengu ruutkeskmine raadius</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>alfaosakese molaarmass</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>alfaosakese suhteline aatommass (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>aatommassi konstant (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>Avogadro konstant</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>Boltzmanni konstant (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>Boltzmanni konstant ühikutes eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Boltzmanni konstant ühikutes Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>Boltzmanni konstant pöördmeetrites kelvini kohta</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elektronvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>Faraday konstant (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>esimene kiirguskonstant (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>esimene kiirguskonstant spektraalse kiirgustiheduse jaoks</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>molaarne gaasikonstant (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>Loschmidti konstant (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>Loschmidti konstant (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>molaarne Plancki konstant</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>teine kiirguskonstant (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefani–Boltzmanni konstant (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>ideaalse Si võretasandite vahekaugus (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>aatommassi konstandi energiaekvivalent</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>aatommassi konstandi energiaekvivalent ühikutes MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>aatommassiühiku ja elektronvoldi vastavus</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>molaarmassi konstant (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>süsinik-12 molaarmass</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>ideaalgaasi molaarruumala (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>ideaalgaasi molaarruumala (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>räni molaarruumala</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Sackuri–Tetrode konstant (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Sackuri–Tetrode konstant (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>Wieni nihkeseaduse konstant sageduse jaoks</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>Wieni nihkeseaduse konstant lainepikkuse jaoks</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>normaalatmosfäär (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>standardolekurõhk (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angström-tärn (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>vase x-ühik</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>molübdeeni x-ühik</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>magneeditavuse aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>massi aatomiühik (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>impulsi aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>dielektrilise läbitavuse aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>aja aatomiühik</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>kiiruse aatomiühik</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>hartree ja hertsi vastavus</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>hartree ja pöördmeetri vastavus</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>hartree ja džauli vastavus</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>hartree ja kelvini vastavus</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>hartree ja kilogrammi vastavus</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>d ja p varjestuse erinevus HD-s</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>t ja p varjestuse erinevus HT-s</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pii (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>Euleri arv (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>kuldlõige (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Euleri–Mascheroni konstant (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>Päikese nominaalne raadius</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>Päikese nominaalne koguirradiants</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>Päikese nominaalne heledus</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>Päikese nominaalne efektiivtemperatuur</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>Päikese nominaalne massiparameeter</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>Maa nominaalne ekvatoriaalraadius</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>Maa nominaalne polaarraadius</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>Maa nominaalne massiparameeter</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>Jupiteri nominaalne ekvatoriaalraadius</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>Jupiteri nominaalne polaarraadius</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>Jupiteri nominaalne massiparameeter</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>üks miinus TCG käigukiiruse suhe TCB-sse, keskmine väärtus</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>Päikese massiparameeter (TCB-ga ühilduv)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>Päikese massiparameeter (TDB-ga ühilduv)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>Maa ekvatoriaalraadius (TT-ga ühilduv)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>Maa dünaamiline kujutegur</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>Maa dünaamilise kujuteguri muutumise kiirus</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>geotsentriline gravitatsioonikonstant (TCB-ga ühilduv)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>geotsentriline gravitatsioonikonstant (TT-ga ühilduv)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>geotsentriline gravitatsioonikonstant (TDB-ga ühilduv)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>geoidi potentsiaal</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>Maa nominaalne keskmine nurkkiirus (TT-ga ühilduv)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>Kuu ja Maa masside suhe</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>Päikese ja Merkuuri masside suhe</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>Päikese ja Veenuse masside suhe</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>Päikese ja Marsi masside suhe</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>Päikese ja Jupiteri masside suhe</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>Päikese ja Saturni masside suhe</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>Päikese ja Uraani masside suhe</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>Päikese ja Neptuuni masside suhe</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>Päikese ja (134340) Pluuto masside suhe</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>Päikese ja (136199) Erise masside suhe</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>(1) Cerese ja Päikese masside suhe</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>(2) Pallase ja Päikese masside suhe</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>(4) Vesta ja Päikese masside suhe</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>ekliptika keskmine kalle epohhil J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Valdkond</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Alamvaldkond</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Otsi</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Vasteid ei leitud</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Väärtus</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Ühik</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kõik</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstandid</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Põhiline</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Teaduslik (lai)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Teaduslik (kitsas)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Kohandatud klahvistik</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Kopeeri eelseadistus</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Read:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Veerud:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Eelseadistus:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rida</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Veerg</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Silt</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Käitumine</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Klõpsake „Kopeeri eelseadistus“, et asendada tabel valitud paigutusega.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Topeltklõpsake lahtrit Silt või Tekst, et seda muuta. Silt kuvatakse nupul. Tekst lisatakse avaldisse.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Rakenduse diagnostika</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopeeri lõikelauale</translation>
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
        <translation>meeter</translation>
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
        <translation>mool</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>kandela</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radiaan</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>steradiaan</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>herts</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>njuuton</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>paskal</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>džaul</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>vatt</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>kulon</translation>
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
        <translation>oom</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>siimens</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>veeber</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>tesla</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>henri</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>Celsiuse kraad</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>luumen</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>luks</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>bekerell</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>grei</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>siivert</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>katal</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>kuupmeeter</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>kuupmillimeeter</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>kuupsentimeeter</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>kuupdetsimeeter</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kuupkilomeeter</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>ruutmillimeeter</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>ruutkilomeeter</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>ruutmeeter</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>tund</translation>
    </message>
    <message>
        <source>day</source>
        <translation>ööpäev</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>astronoomiline ühik</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>kraad</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>kaareminut</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>kaaresekund</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>kaare millisekund</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>kaare mikrosekund</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hektar</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>liiter</translation>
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
        <translation>aaker</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>angström</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmosfäär</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>aatommassiühik</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>baar</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bitt</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>Briti soojusühik</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>bait</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>kalor</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karaat (mass)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>tass</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>tass (Briti)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>tass (Jaapani)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>tass (USA)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>Fahrenheiti kraad</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>süld</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>vedelikuunts (Briti)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>vedelikuunts (USA)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>vedelikudrahm (Briti)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>vedelikudrahm (USA)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>jalg</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>ruutjalg</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>kuupjalg</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>gallon (Briti)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>gallon (USA)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (Briti)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (USA)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>goon</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>graan</translation>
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
        <translation>Hartree energiaühik</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>hobujõud</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>toll</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>ruuttoll</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>kuuptoll</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karaat (proov)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>sõlm</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>valgusminut</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>valgussekund</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>valgusaasta</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>pikk tonn</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>miil</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>ruutmiil</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>kuupmiil</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>miili tunnis</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilomeetrit tunnis</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>meremiil</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>unts</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsek</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pint (Briti)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pint (USA)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>nael</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>naela ruuttolli kohta</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>kvart (Briti)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>kvart (USA)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>naftabarrel</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>õllebarrel (USA)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>ruutjard</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>kuupjard</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>lühike tonn</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>supilusikas</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>supilusikas (Austraalia)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>supilusikas (Briti)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>supilusikas (USA)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>magustoidulusikas</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>teelusikas</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>teelusikas (Briti)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>teelusikas (USA)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>täispööre</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>pööre</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>pööret minutis</translation>
    </message>
    <message>
        <source>week</source>
        <translation>nädal</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilovatt-tund</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>elavhõbedasamba millimeeter</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>quad</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>jard</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>Juliuse sajand</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>Juliuse aasta</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>sideeriline aasta</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>troopiline aasta</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Praegune tulemus:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Valiku tulemus: puudub</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Valiku tulemus:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Valiku tulemus: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Kasutaja ühik</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Ühik</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Kasutaja funktsioon</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Avaldis</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 on reserveeritud nimi, valige mõni muu</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 on globaalne kasutaja definitsioon ja seda ei saa selles seansis üle kirjutada.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 on muutuja nimi, valige mõni muu või kustutage muutuja</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>argumenti %1 kasutatakse rohkem kui üks kord</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 on sisseehitatud ühiku nimi, valige mõni muu</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>ühik ei tohi olla null</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 on kasutaja funktsiooni nimi, valige mõni muu või kustutage funktsioon</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>süntaksiviga</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>NaN-väärtusega ei saa arvutada</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Arvutus katkestati – tekkis arvuline ebastabiilsus</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>alatäitumine – väga väike tulemus on väljaspool Quarkulatori arvuvahemikku</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>ületäitumine – väga suur tulemus on väljaspool Quarkulatori arvuvahemikku</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>nulliga jagamine</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>ületäitumine – loogikatehte tulemus ületab 256 biti piiri</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>ületäitumine – täisarvuline tulemus ületab täisarvude ülempiiri</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>liiga aeganõudev – arvutusest keelduti</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimensioonide mittevastavus – erineva dimensiooniga suurusi ei saa võrrelda, liita jne</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>vigane dimensioon – tehe võib nõuda dimensioonita argumente</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>tehe pole nende argumentide jaoks määratud</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>ei aktsepteeri argumendina NaN-i</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>argumendi määramispiirkonnas pole määratud</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>tulemus on lubatud vahemikust väljas</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>sisemine viga, palun teatage veast</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>arvutus on liiga kulukas</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>vale arv argumente</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>vigane dimensioon – funktsioon võib nõuda dimensioonita argumente</translation>
    </message>
    <message>
        <source>error</source>
        <translation>viga</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>vigane avaldis</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>tundmatu ühik</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>tundmatu funktsioon või muutuja</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>rekursioon pole toetatud</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>salvestatud definitsioon on rikutud; defineerige funktsioon uuesti</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>teisenduse siht peab olema ühik</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Teisendus nurjus – dimensioonide mittevastavus</translation>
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
        <translation>lihttekstidokument</translation>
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
        <translation>Miinimum</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Korrutis</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Summeerimine</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Arv</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Loendi literaal</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Kaarekraadid</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Goonid</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiaanid</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Täispöörded</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Absoluutväärtus</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Kuupjuur</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Ümardamine üles (lagi)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Ümardamine alla (põrand)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Murdosa</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Täisosa</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Ümardamine, pool nullist eemale</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; täpsus]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Ümardamine, pool paarisarvuni</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Signumfunktsioon</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>N-es juur</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Ruutjuur</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Ümardamine nulli suunas (kärpimine)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Teisenda kahendesitusse</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Teisenda täidetud kahendesitusse</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Teisenda kümnendesitusse</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Teisenda kuueteistkümnendesitusse</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Teisenda täidetud kuueteistkümnendesitusse</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Teisenda kaheksandesitusse</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Teisenda täidetud kaheksandesitusse</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Loogiline JA (AND)</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Maskeeri bitisuuruseni</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Loogiline EI (NOT)</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Loogiline VÕI (OR)</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Ühebittide arv (Hammingi kaal)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Aritmeetiline nihe vasakule</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Aritmeetiline nihe paremale</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Väärtuse märgilaiendus</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Välistav VÕI (XOR)</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Aine mass</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molaarsus</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Molaarmass</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Kombinatsioon (binoomkordaja)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutatsioon (variatsioon)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Kaaskompleksarv</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Imaginaarosa</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Kompleksarvu faas</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Reaalosa</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Teisenda kompleksarv ristkoordinaatkujule</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Teisenda kompleksarv trigonomeetrilisele kujule</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Teisenda kompleksarv eksponentkujule</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Teisenda kompleksarv cis-kujule</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Teisenda kompleksarv osuti kujule</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Teisenda Unixi ajatempel kuupäevaks</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unixi_ajatempel; x tundi nihet GMT suhtes</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Teisenda kuupäev Unixi ajatempliks</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>aaaakkpp.ttmmss; x tundi nihet GMT suhtes</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentfunktsioon</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Naturaallogaritm</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logaritm suvalisel alusel</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>alus; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Kümnendlogaritm</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Kahendlogaritm</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Dekodeeri IEEE-754 kahendväärtus</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; eksponendi_bitid; mantissi_bitid [; eksponendi_nihe]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Dekodeeri 64-bitine topelttäpsusega väärtus</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Kodeeri 64-bitine topelttäpsusega väärtus</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64-bitise topelttäpsusega ümardamise jääk</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Kodeeri IEEE-754 kahendväärtus</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32-bitise üksiktäpsusega ümardamise jääk</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Dekodeeri 16-bitine pooltäpsusega väärtus</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Kodeeri 16-bitine pooltäpsusega väärtus</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16-bitise pooltäpsusega ümardamise jääk</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Dekodeeri 128-bitine neljakordse täpsusega väärtus</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Kodeeri 128-bitine neljakordse täpsusega väärtus</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128-bitise neljakordse täpsusega ümardamise jääk</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Ümarda 64-bitiseks topelttäpsusega väärtuseks</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Ümarda 32-bitiseks üksiktäpsusega väärtuseks</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Ümarda 16-bitiseks pooltäpsusega väärtuseks</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Ümarda 128-bitiseks neljakordse täpsusega väärtuseks</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Dekodeeri 32-bitine üksiktäpsusega väärtus</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Kodeeri 32-bitine üksiktäpsusega väärtus</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Eukleidiline jääk</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>väärtus; moodul</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Suurim ühistegur</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Täisarvuline jagatis</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>jagatav; jagaja</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Vähim ühiskordne</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Jääk mooduli järgi</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Modulaarne astendamine</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>alus; astendaja; moodul</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Teisenda kuuekümnendkujule</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Teisenda insenerikujule</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Teisenda ratsionaalarvuks</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Teisenda teaduslikule kujule</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Suuruse arvväärtus</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Binoomjaotuse jaotusfunktsioon</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>maks; katsed; tõenäosus</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Binoomjaotuse keskväärtus</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>katsed; tõenäosus</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Binoomjaotuse tõenäosusfunktsioon</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>õnnestumised; katsed; tõenäosus</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Binoomjaotuse dispersioon</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Hüpergeomeetrilise jaotuse jaotusfunktsioon</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>maks; kokku; õnnestumised; katsed</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Hüpergeomeetrilise jaotuse keskväärtus</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>kokku; õnnestumised; katsed</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Hüpergeomeetrilise jaotuse tõenäosusfunktsioon</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>arv; kokku; õnnestumised; katsed</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Hüpergeomeetrilise jaotuse dispersioon</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Poissoni jaotuse jaotusfunktsioon</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>sündmused; keskmine_sündmuste_arv</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Poissoni jaotuse keskväärtus</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>keskmine_sündmuste_arv</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Poissoni jaotuse tõenäosusfunktsioon</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Poissoni jaotuse dispersioon</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Juhuslik kümnendarv</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[numbrid]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Juhuslik täisarv</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>maks [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Veafunktsioon</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Täiendav veafunktsioon</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Faktoriaali üldistus [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Keskmine absoluutne hälve</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Keskmine (aritmeetiline keskmine)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Keskmine</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Geomeetriline keskmine</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Mediaanne absoluutne hälve</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Mediaan (50. protsentiil)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Üldkogumi standardhälve (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Valimi standardhälve (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Üldkogumi dispersioon (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Valimi dispersioon (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Maatriksi veergude arv</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Üldkogumi korrelatsioonimaatriks (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Valimi korrelatsioonimaatriks (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Üldkogumi kovariatsioonimaatriks (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Valimi kovariatsioonimaatriks (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Vektorkorrutis</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinant</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Skalaarkorrutis</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Maatriksi lamendamine</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Pöördmaatriks</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Vektori või maatriksi norm</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Maatriksi astak</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Maatriksi ridade arv</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Loendi või maatriksi kuju</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Maatriksi jälg</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transponeeri maatriks</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arkuskoosinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Areakoosinus</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arkussiinus</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arkustangens kahe argumendiga</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Areasiinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Areatangens</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Koosinus</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Hüperboolne koosinus</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Koosinus pluss imaginaarne siinus</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Kootangens</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Koosekans</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Seekans</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Siinus</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Hüperboolne siinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Hüperboolne tangens</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Aritmeetika</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Keemia</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Kompleksarvud</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatoorika</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Tõenäosus</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Koondamine</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Juhuslikud arvud</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Arvusüsteemi teisendus</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Arvude vormindus</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Täisarvuaritmeetika</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Erifunktsioonid</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Eksponent- ja logaritmfunktsioonid</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Nurkade teisendus</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonomeetria</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bititehted</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Ujukoma</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Kuupäev ja kellaaeg</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Lineaaralgebra</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Kõik</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifikaator</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Otsi</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Valdkond</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Vasteid ei leitud</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktsioonid</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Eemalda kõik ülalolevad arvutused</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Eemalda see arvutus</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Eemalda kõik allolevad arvutused</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ajalugu</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Avaldiseredaktor</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vaade</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Tulemuste kerimine</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Konstantide otsing</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Eelmine avaldis ajaloost</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Järgmine avaldis ajaloost</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Suurenda</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Vähenda</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Keri tulemusi lehekülg üles</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Keri tulemusi lehekülg alla</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Keri tulemusi rida üles</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Keri tulemusi rida alla</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Keri esimese tulemuseni</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Keri viimase tulemuseni</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Kiirklahvid</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Otsi toiminguid:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Otsi toimingu, kategooria või kiirklahvi järgi</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Toiming</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Vaikimisi</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kohandatud</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Klõpsake lahtril ja vajutage kiirklahvi. Rea menüüst saate selle keelata või vaikeväärtuse taastada.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Taasta kõik vaikeväärtused</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Klõpsake lahtril „Kohandatud“ ja vajutage oma kiirklahvi. Rea menüüst saate kiirklahvi keelata või vaikeväärtuse taastada. Jada võib sisaldada kuni nelja klahvikombinatsiooni.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Kohandatud kiirklahv: %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Kiirklahvi valikud: %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Keela kiirklahv</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Taasta vaikeväärtus</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Puudub</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>See kiirklahv on keelatud.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Kohandatud kiirklahv: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Kasutab vaikimisi kiirklahvi: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Töötab avaldiseredaktoris.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Töötab aktiivses Quarkulatori aknas.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Kiirklahvi salvestamine asendab olemasolevad alternatiivid.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Süsteemi kiirklahvid võidakse kinni püüda enne, kui need Quarkulatorini jõuavad.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Vajutage kiirklahvi...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Keelatud</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Kasuta vaikimisi</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Vigane kiirklahv</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Valige määratav klahvikombinatsioon.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Reserveeritud klahv</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter ja Return arvutavad avaldisi. Escape sulgeb hüpikaknad ja Tab liigutab fookust. Valige mõni muu kiirklahv.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Kiirklahv on juba määratud</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>See kiirklahv on vastuolus järgmisega:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Kas määrata see ümber ja eemaldada vastuolus sidumised? Lühem jada on vastuolus ka jadadega, mis algavad samade klahvidega.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Määra ümber</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Arvuta avaldis</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Liitmine</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Lahutamine</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Korrutamine</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Jagamine</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Kümnenderaldaja</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Tühjenda avaldis</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Teaduslik kuju</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Vasak sulg</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Parem sulg</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Aste</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Ruutjuur</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>N-es juur</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Kümnendlogaritm</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Jääk mooduli järgi</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Tagasilüke</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Kontekstipõhine protsent</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Faktoriaal</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pii</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Viimane tulemus</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Ruut</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Argumentide eraldaja</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentfunktsioon</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Naturaallogaritm</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Siinus</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arkussiinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Koosinus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arkuskoosinus</translation>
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
        <translation>Globaalne kasutaja muutuja</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Globaalne kasutaja funktsioon</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Globaalne kasutaja ühik</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Säilita</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Muuda privaatseks...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Keelatud</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Keela</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Keela</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigeerimine</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vaade</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muu</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Lih&amp;ttekst</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Impordi...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Kas&amp;utaja definitsioonid...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Uus &amp;kaart</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Uus &amp;privaatne kaart</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Uus &amp;aken</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>A&amp;va...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Nimeta ümber...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>Kl&amp;ooni...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Tühjenda ajalu&amp;gu</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Sulge kaart</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Ava suletud kaart &amp;uuesti</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Ava seansside kaus&amp;t</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Väl&amp;ju</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Võta tagasi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tee uuesti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Lõika</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Tühjenda avaldi&amp;s</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Lähtesta</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Kopeeri viimane t&amp;ulemus</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopeeri</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Kl&amp;eebi</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>V&amp;ali avaldis</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>&amp;Pane sulgudesse</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Konstandid</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>&amp;Täisekraanirežiim</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Funktsioonid</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Ajalugu</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Põhiline</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Teaduslik (lai)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Teaduslik (kitsas)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>K&amp;ohandatud</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Valemiraamat</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Olekuriba</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;Peamenüü</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Kasutaja &amp;muutujad</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bitiväli</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Vasakule</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Paremale</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Üles</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Alla</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>&amp;Sulge paan</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Kasutaja f&amp;unktsioonid</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Kasutaja ü&amp;hikud</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Kraad</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radiaan</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;Goon</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Täispööre</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>&amp;Pööre</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Alati &amp;pealmine</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Ava käivitamisel privaatne kaart</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Ava ja fookusta uus privaatne kaart iga kord, kui Quarkulator käivitub.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Aktiveeri olemasolev aken</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Ava uus aken</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Ava uus kaart</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Lisa a&amp;ns automaatselt</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Kui uus avaldis algab märgiga +, -, * või /, lisab Quarkulator kõigepealt „ans“.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Automaatne &amp;lõpetamine</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Nõustu Enteriga</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Nõustu praeguse automaatlõpetuse soovitusega Enteriga, ilma et peaks seda enne nooleklahvidega valima.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Sisseehitatud funktsioonid</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Sisseehitatud &amp;muutujad</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>Ü&amp;hikud</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Kasutaja &amp;funktsioonid</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Kasutaja mu&amp;utujad</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Säilita avaldis pärast arvutamist</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Pärast Enteri vajutamist jääb sisestatud avaldis redaktoris valituks.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Arvuvorming...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Lähtesta kõik sätted...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>K&amp;iirklahvid...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Muuda kohandatud k&amp;lahvistikku...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Suu&amp;renda</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Väh&amp;enda</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Seansi järgmine kaart või paan</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Seansi eelmine kaart või paan</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Fookus järgmisele juhtelemendile</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Fookus eelmisele juhtelemendile</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Esitus &amp;&amp; täpsus...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mitte kunagi</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alati</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Ainult üherealiste avaldiste puhul</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Näita tulemuse &amp;eelvaadet kirjutamise ajal</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Salvesta väljumisel &amp;akna asukoht</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Süntaksi &amp;esiletõstmine</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Rühmita &amp;sisestatud numbrid</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Rühmita sisestatud numbrid valitud arvuvormingu järgi.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Sisestuse automaatsed &amp;korrigeerimised</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Korrigeeri automaatselt tehtemärke, tühikuid, sulge ja astmeid ning piira sisestus lubatud märkidega.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Vilkuv kursor</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Kursor vilgub avaldiseredaktoris.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape tühjendab redaktori</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Tühjenda fookuses olev avaldiseredaktor Escape&apos;iga pärast hüpikakna või eelvaate sulgemist.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Esiletõstmine kursori all</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Keelatud</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Väike tühik</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Keskmine tühik</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Suur tühik</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Rühmita ainult täisosa</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Kopeeri uued tulemused automaatselt</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Jäta ajaloo tühjendamise kinnitus vahele</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Lihtsusta kuvatud avaldisi</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Ajaloo suuruse pii&amp;rang...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Font...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Teema...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassikaline</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Kasuta Quarkulator 0.12-ga sarnast välimust</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moodne</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Kasuta Quarkulatori teemat kõigis akna osades</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hübriid</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Kasuta klassikalist välimust Quarkulatori teemaga paneelidega</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>K&amp;ohandatud</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Järgi süsteemi</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hele</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Tume</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Süsteem</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulatori &amp;teema</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Keel...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Koma</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Süsteemi vaikeväärtus</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Punkt</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Punkt &amp;ja koma</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 kohta</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 kohta</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 kohta</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 kohta</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 kohta</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 kohta</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Kohandatud...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Lähim, pool nullist &amp;eemale (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Lähim, pool &amp;paarisarvuni (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>&amp;Nulli suunas (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Üles (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Alla (fl&amp;oor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automaatne</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>K&amp;ahendsüsteem</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Inseneriesitus</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Eemalda lõpu&amp;nullid</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Fikseeritud koht</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>Kuuete&amp;istkümnendsüsteem</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>Ka&amp;heksandsüsteem</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Ratsionaalarv</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Teaduslik</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Ristkoordinaatkuju</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentkuju</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonomeetriline kuju</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Osutikuju</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>K&amp;uuekümnendsüsteem</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Astendajaga (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Murdjoonega (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>Kasutaja&amp;juhend</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Kontrolli &amp;uuendusi</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Probleemid ja &amp;tagasiside</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Kogukond</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Lähtekood</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>A&amp;nneta</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;Quarkulatori teave</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Rakenduse &amp;diagnostika</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Kontekstiabi</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Ümberarvutamine arvutusest %1 alates nurjus: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Ajaloo suuruse piirang on täis</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>See arvutus täidab ajaloo viimase vaba koha. Edaspidised arvutused eemaldavad ajaloost vanima arvutuse. Piirangut saate suurendada menüüst Seanss &gt; Ajaloo suuruse piirang.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Vigane ümberarvutamise alguse indeks</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Arvutuse muutmine. Tühistamiseks vajutage kaks korda Esc.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Praegune väärtus: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Tühjenda ajalugu</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Kas tühjendada selle seansi arvutused ja lõpetamata avaldis?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Seansi muutujad, funktsioonid ja ühikud säilitatakse.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Lähtesta</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Kas lähtestada selle seansi arvutused, lõpetamata avaldis, muutujad, funktsioonid ja ühikud?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Globaalsed kasutaja definitsioonid säilitatakse.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Arvutuse sätted</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testi tulemusi</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Rakenda tulemused</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Kasutaja definitsioonid salvestati.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Kasutaja definitsioonid</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Kasutaja definitsioonide faili ei saanud kirjutada.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstandid</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktsioonid</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Kasutaja muutujad</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Kasutaja funktsioonid</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Kasutaja ühikud</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ajalugu</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Impordi seanss</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON-fail (*.json);;Mis tahes fail (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Failist %1 ei saa lugeda</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Valitud fail pole korrektne JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Valitud fail pole Quarkulatori seansi JSON-fail.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>See fail kasutab Quarkulatori seansi aegunud vormingut ja seda ei saa importida.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Valitud JSON-failist puudub kohustuslik väli $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Valitud JSON-fail kasutab toetamata JSON-skeemi: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Valitud JSON-failist puudub Quarkulatori seansi skeemi identifikaator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Valitud JSON-fail kasutab Quarkulatori seansi toetamata vormingut: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Valitud JSON-failist puudub kohustuslik seansi nimi.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Valitud JSON-failis on seansi nimi tühi.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Valitud JSON-failis on Quarkulatori seansi andmed vigased või puudulikud.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Seanssi ei saanud salvestada asukohta %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Ekspordi seanss HTML-ina</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML-fail (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Ekspordi seanss JSON-ina</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Ekspordi seanss lihttekstina</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Tekstifail (*.txt);;Mis tahes fail (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Viga</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Faili %1 ei saa kirjutada</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Ava seansside kaust</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Seansside kausta ei saanud luua: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Seansside kausta ei saanud avada: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Sulge eelvaade</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Privaatne seanss: sisu visatakse sulgemisel ära.
Tavaliseks seansiks muutmiseks valige Seanss &gt; Säilita.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [privaatne]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Lähtesta kõik sätted</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Kas lähtestada kõik sätted vaikeväärtustele?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>See hõlmab välimust, redigeerimist, tulemuste vorminguid, kiirklahve ja akende eelistusi. Teie arvutused, avatud seansid ja kasutaja definitsioonid säilitatakse.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Sätete faili ei saanud kirjutada.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Sätteid ei saanud salvestada asukohta %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Kohandatud täpsus</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Murdosa numbrid:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Ajaloo suuruse piirang</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Selle seansi ajalookirjete suurim arv (0 = piiramatu):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kohandatud</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Kümnendkohad:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Seansi nimi:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Ava seanss</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Seansifaili %1 ei saanud avada.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Kustuta seanss</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Nimeta seanss ümber</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Seanss nimega %1 on juba olemas.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Seansifaili %1 ei saanud salvestada.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Seansifaili %1 ei saanud kustutada.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Klooni seanss</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Seansifaili %1 ei saanud kirjutada.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Muuda seanss privaatseks</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Salvestatud seanss %1 kustutatakse. Selle sisu jääb avatuks privaatses seansis ja visatakse ära, kui see seanss suletakse või Quarkulator lõpetab töö.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Muuda privaatseks</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Salvestatud seanssi %1 ei saanud kustutada.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Säilita seanss</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Seanssi ei saanud salvestada. See jääb privaatseks.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Nimeta ümber...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klooni...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Sulge kaart</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Uus kaart</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Uus privaatne kaart</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ava...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Ava suletud kaart uuesti</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Poolita</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasakule</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Paremale</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Üles</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Sulge paan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Nurgaühik:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Esitus:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Täpsus:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiaan</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Goon</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Täispööre</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Pööre</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Kraad</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Automaatne kümnendesitus</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Fikseeritud kohaga kümnendesitus</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Teaduslik kümnendesitus</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Inseneri kümnendesitus</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Ratsionaalarv</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Kahendsüsteem</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Kaheksandsüsteem</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Kuueteistkümnendsüsteem</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Kuuekümnendsüsteem</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaatne</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Sulge seanss</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Seanss</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigeeri</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vaade</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>K&amp;lahvistik</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>Pool&amp;ita</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Sä&amp;tted</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Välimus</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;Stiili eelseadistused</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Süsteemi &amp;värvirežiim</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menüüd</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>P&amp;aneelid</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>S&amp;isestus ja tulemused</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Suurendus</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>Re&amp;digeerimine</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>Automaatne &amp;lõpetamine</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Ajalugu üles-/allanoolega</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Tulemused</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Ümardusviis</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Kompleksarvu kuju</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Imaginaarühik</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Ühikute esitus</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Nurgaühik</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Aken</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Järgmisel käivitamisel</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Esitus</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Kümnendesitus</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Täpsus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Abi</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Värvid</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Heledad teemad</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Tumedad teemad</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eelvaade</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Impordi...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Ekspordi...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Vali värv: %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Impordi teema</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Teemafail (*.json);;Kõik failid (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Kirjuta teema üle</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Ekspordi teema</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Vigane teemafail.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Teemat „%1“ ei saa importida, sest see on vastuolus sisseehitatud teemaga.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Kirjutatavat teemakausta ei leitud.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Teemafaili %1 ei saa üle kirjutada</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Teemafaili ei saa kopeerida asukohta %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Kohandatud teema nimega „%1“ on juba olemas. Kas soovite selle üle kirjutada?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Teemat ei saa eksportida nimega „%1“, sest see nimi on vastuolus sisseehitatud teemaga.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Süsteemi vaikeväärtus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Valige keel:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Redaktori ja tulemuste font</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Ekspordi</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>&amp;Kohtspikrid</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>pole sobiv definitsioon</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Vigadega kasutaja definitsioonid: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Ekspordi salvestamata seansid</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Teemafaili %1 ei saa importida, sest selle nimi on tühi või algab punktiga.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Teemafaili %1 ei saa eksportida, sest selle nimi on tühi või algab punktiga.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Seansifaili %1 ei saanud lugeda: %2; see jäeti muutmata</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Kas kustutada seanss „%1“ ja selle fail?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Salvestatud paigutust lihtsustati, et seda taastada; kõik kaardid jäeti alles.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Seanssi eksporditakse asukohta %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Seanss eksporditi asukohta %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulatori kasutusjuhend</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulatori kasutusjuhend</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Kasutusjuhendit ei saa avada.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Arvuvorming</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Valige tulemuste arvuvorming ja sisestatud numbrite rühmitamine.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Märkus: sisestatud arvude puhul aktsepteeritakse ilmseid vorminguid ka siis, kui need erinevad valitud kuvavormingust.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Automaatne kümnendesitus</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Fikseeritud kohaga kümnendesitus</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Inseneri kümnendesitus</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Teaduslik kümnendesitus</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Ratsionaalarv</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Kahendsüsteem</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Kaheksandsüsteem</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Kuueteistkümnendsüsteem</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Kuuekümnendsüsteem</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Lisa tekst</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Tagasilüke</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Tühjenda avaldis</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Arvuta avaldis</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulatorit ei saa käivitada</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator ei saa ühendust töötava eksemplariga ega saa käivitada oma kohalikku serverit. Oodake hetk ja proovige uuesti.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>kirjutamine ebaõnnestus</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>kirjutamine katkestati</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>pole Quarkulatori seansifail</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator juba töötab andmekaustaga %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Veebilehte ei saanud avada: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Sulge privaatne seanss</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Kas sulgeda privaatne seanss „%1“? Selle arvutusi ei saa taastada.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Andmekausta lukku hoiab teine kasutaja.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>see ei ole ainult teile kuuluv fail</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>see ei ole ainult teile kuuluv kaust</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 ei saa kasutada: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator ei saa tagada, et tema teine koopia ei kasuta andmekausta %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Eemaldage või parandage see, mis takistab mõnda neist lukkudest, ja käivitage Quarkulator uuesti.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>fail muutus lugemise ajal</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Salvestamata arvutused</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Ekspordi...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Välju ikkagi</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Neid faile ei saanud salvestada:
%1

Proovige uuesti, eksportige seansid teise kausta või väljuge neid salvestamata.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Sätteid ei saanud salvestada:
%1

Kõik seansid on salvestatud. Proovige uuesti, kui faili saab kirjutada, või väljuge sätteid salvestamata.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Neid seansse ja sätteid ei saanud salvestada:
%1

Proovige uuesti, eksportige seansid teise kausta või väljuge neid salvestamata. Eksport hõlmab ainult seansse: sätted salvestatakse ainult uuesti proovides.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Tühista muutmine</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopeeri tulemus</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Muuda avaldist</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Muuda sätteid</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Eemalda arvutus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Valik</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Avaldis</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Tulemus</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Arvutus</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Arvutus ühel real</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vali kõik</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Muuda avaldist</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Muuda sätteid</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eemalda</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>See arvutus</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Kõik ülalolevad arvutused</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Kõik allolevad arvutused</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Uus kaart</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Uus privaatne kaart</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Seanss</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ava...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Impordi...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Ekspordi</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Lih&amp;ttekst</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klooni...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Nimeta ümber...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Säilita</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Muuda privaatseks...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Tühjenda ajalugu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Poolita</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasakule</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Paremale</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Üles</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Sulge paan</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Peamenüü</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Keri lõppu</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Tulemused</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Põhirida</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Lisarida nr 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Lisarida nr 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Lisarida nr 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Lisarida nr 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Esitus ja täpsus</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Tulemuse rida</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Lubatud</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Esitus</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Kümnendkohad</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Autom.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>sätete failist ei saanud töökoopiat teha</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>sätteid ei saanud kirjutada</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>sätteid ei saanud täielikult kirjutada</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>sätete kausta ei saanud luua</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Salvestamata failid: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Kasutaja definitsioonid</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Need definitsioonid on globaalsed ja laaditakse igasse seanssi.
Seansid ei saa neid muuta ning need alistavad seansiredaktori samanimelised definitsioonid.
Sisestage üks definitsioon rea kohta.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Näited:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Rakenda</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Kontrolli</translation>
    </message>
    <message>
        <source>none</source>
        <translation>puudub</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Imporditud muutujad: %1
Imporditud funktsioonid: %2
Imporditud ühikud: %3
Vigaste ridade numbrid: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Rida %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Neis ridades on vead:
%1

Kas salvestada definitsioonid ikkagi?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Väärtus</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kirjeldus</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Otsi</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Vasteid ei leitud</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muuda</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Kustuta kõik</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Kasutaja funktsioonid</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Väärtus</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kirjeldus</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Otsi</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Vasteid ei leitud</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muuda</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Kustuta kõik</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Kasutaja ühikud</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Väärtus</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kirjeldus</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Otsi</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Vasteid ei leitud</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muuda</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Kustuta kõik</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Kasutaja muutujad</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Kontrolli uuendusi</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Ühendus puudub. Kontrollige internetiühendust ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Uusimat saadaolevat versiooni ei õnnestunud kontrollida.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 on ajakohane.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uuendus saadaval</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Saadaval on uuem versioon (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Laadige see alla veebisaidilt.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
