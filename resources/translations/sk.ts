<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>O programe Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Tím Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Hlavný autor | Logo | Správca</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Hlavní vývojári</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Pôvodný autor</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Matematické jadro</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Poďakovanie</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Všetkým, ktorí nahlásili problém, otestovali vydanie alebo preložili program</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 Tím Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator je slobodný softvér: môžete ho používať, kopírovať, meniť a šíriť za podmienok licencie zverejnenej spolu s jeho zdrojovým kódom.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Šíri sa v nádeji, že bude užitočný, ale bez akejkoľvek záruky; dokonca bez implicitnej záruky predajnosti alebo vhodnosti na konkrétny účel.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Vynulovať bity</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Invertovať bity</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Posunúť bity doľava</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Posunúť bity doprava</translation>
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
        <translation>obsah</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>obvod</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>priemer</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>polomer</translation>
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
        <translation>dĺžka strany plášťa</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>stenová uhlopriečka</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>telesová uhlopriečka</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>dĺžka hrany</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>dĺžka oblúka</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>stredový uhol (stupne)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>odpor</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>napätie</translation>
    </message>
    <message>
        <source>current</source>
        <translation>prúd</translation>
    </message>
    <message>
        <source>power</source>
        <translation>výkon</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>induktívna reaktancia</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>kapacitná reaktancia</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>indukčnosť</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>kapacita</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frekvencia</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>rezonančná frekvencia</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>permitivita dielektrika</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>vnútorný priemer vonkajšieho vodiča</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>vonkajší priemer vnútorného vodiča</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>rýchlosť svetla</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>vstupný výkon</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>odrazený výkon</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>prenesený výkon</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>spätný útlm</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>koeficient odrazu</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>pomer stojatých vĺn</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>normovaná impedancia</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>frekvencia (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kruh</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kužeľ</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kocka</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Valec</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Kruhový výsek</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Guľa</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Kvadratická rovnica</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Zmena základu logaritmu</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Ohmov zákon</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Výkon</translation>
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
        <translation>Rádiová frekvencia</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Charakteristická impedancia (koax)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Rýchlosť šírenia (koax)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Pomer stojatých vĺn a spätný útlm</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Vlnová dĺžka vo voľnom priestore</translation>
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
        <translation>Zbierka vzorcov</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Hľadať konštanty</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nenašla sa žiadna zhoda</translation>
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
        <translation>Chémia (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronómia</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Nezaradené</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Univerzálne</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elektromagnetické</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fyzikálno-chemické</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atómové a jadrové — Všeobecné</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atómové a jadrové — Elektroslabé</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atómové a jadrové — Elektrón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atómové a jadrové — Mión</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atómové a jadrové — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atómové a jadrové — Protón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atómové a jadrové — Neutrón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atómové a jadrové — Deuterón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atómové a jadrové — Tritón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atómové a jadrové — Hélion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atómové a jadrové — Častica alfa</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atómové a jadrové — Atómové jednotky</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atómové a jadrové — Vzťahy na prevod energie</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atómové a jadrové — Röntgenové jednotky</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atómové a jadrové — Korekcie magnetického tienenia</translation>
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
        <translation>Molárne hmotnosti</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativita</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Ionizačná energia</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Nominálne konštanty (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Súčasné najlepšie odhady (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>charakteristická impedancia vákua (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>redukovaná Planckova konštanta (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>permitivita vákua (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>Newtonova gravitačná konštanta (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>permeabilita vákua (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Planckova konštanta (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>rýchlosť svetla vo vákuu (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>normálne tiažové zrýchlenie (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>Newtonova gravitačná konštanta delená h s pruhom c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Planckova dĺžka</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>Planckova konštanta v eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Planckova hmotnosť</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>energetický ekvivalent Planckovej hmotnosti v GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Planckova teplota</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Planckov čas</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>redukovaná Planckova konštanta v eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>redukovaná Planckova konštanta krát c v MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>Bohrov magnetón</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>kvantum vodivosti (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>Coulombova konštanta (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>elementárny náboj (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>elementárny náboj delený h s pruhom</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>konvenčná hodnota Josephsonovej konštanty</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Josephsonova konštanta</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>konvenčná hodnota ampéra-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>konvenčná hodnota coulombu-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>konvenčná hodnota faradu-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>konvenčná hodnota henry-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>konvenčná hodnota ohmu-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>konvenčná hodnota voltu-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>konvenčná hodnota wattu-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>kvantum magnetického toku (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>jadrový magnetón</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>prevrátená hodnota kvanta vodivosti</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>konvenčná hodnota von Klitzingovej konštanty</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>von Klitzingova konštanta</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>atómová jednotka magnetického dipólového momentu</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>atómová jednotka magnetickej indukcie</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>Bohrov magnetón v eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Bohrov magnetón v Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>Bohrov magnetón v recipročných metroch na tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>Bohrov magnetón v K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>jadrový magnetón v eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>jadrový magnetón v recipročných metroch na tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>jadrový magnetón v K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>jadrový magnetón v MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>Bohrov polomer (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>konštanta jemnej štruktúry (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>Hartreeho energia (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>Hartreeho energia v eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>kvantum cirkulácie</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>kvantum cirkulácie krát 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Rydbergova konštanta (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>vzťah atómová hmotnostná jednotka–hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>vzťah atómová hmotnostná jednotka–hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>vzťah atómová hmotnostná jednotka–recipročný meter</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>vzťah atómová hmotnostná jednotka–joule</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>vzťah atómová hmotnostná jednotka–kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>vzťah atómová hmotnostná jednotka–kilogram</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>atómová jednotka prvej hyperpolarizovateľnosti</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>atómová jednotka druhej hyperpolarizovateľnosti</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>atómová jednotka náboja (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>atómová jednotka hustoty náboja</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>atómová jednotka prúdu</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>atómová jednotka elektrického dipólového momentu</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>atómová jednotka intenzity elektrického poľa</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>atómová jednotka gradientu elektrického poľa</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>atómová jednotka elektrickej polarizovateľnosti</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>atómová jednotka elektrického potenciálu</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>atómová jednotka elektrického kvadrupólového momentu</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>atómová jednotka účinku</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>atómová jednotka energie</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>atómová jednotka sily</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>atómová jednotka dĺžky</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>vzťah hertz–atómová hmotnostná jednotka</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>vzťah hertz–elektrónvolt</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>vzťah hertz–hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>vzťah hertz–recipročný meter</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>vzťah hertz–joule</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>vzťah hertz–kelvin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>vzťah hertz–kilogram</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>frekvencia hyperjemného prechodu Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>prevrátená hodnota konštanty jemnej štruktúry (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>vzťah recipročný meter–atómová hmotnostná jednotka</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>vzťah recipročný meter–elektrónvolt</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>vzťah recipročný meter–hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>vzťah recipročný meter–hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>vzťah recipročný meter–joule</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>vzťah recipročný meter–kelvin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>vzťah recipročný meter–kilogram</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>vzťah joule–atómová hmotnostná jednotka</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>vzťah joule–elektrónvolt</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>vzťah joule–hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>vzťah joule–hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>vzťah joule–recipročný meter</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>vzťah joule–kelvin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>vzťah joule–kilogram</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>vzťah kelvin–atómová hmotnostná jednotka</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>vzťah kelvin–elektrónvolt</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>vzťah kelvin–hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>vzťah kelvin–hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>vzťah kelvin–recipročný meter</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>vzťah kelvin–joule</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>vzťah kelvin–kilogram</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>vzťah kilogram–atómová hmotnostná jednotka</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>vzťah kilogram–elektrónvolt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>vzťah kilogram–hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>vzťah kilogram–hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>vzťah kilogram–recipročný meter</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>vzťah kilogram–joule</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>vzťah kilogram–kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>mriežková konštanta kremíka (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>svetelná účinnosť</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>prirodzená jednotka energie</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>prirodzená jednotka energie v MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>prirodzená jednotka účinku (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>prirodzená jednotka účinku v eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>prirodzená jednotka dĺžky</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>prirodzená jednotka hmotnosti</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>prirodzená jednotka hybnosti</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>prirodzená jednotka hybnosti v MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>prirodzená jednotka času</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>prirodzená jednotka rýchlosti</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Rydbergova konštanta krát c v Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>Rydbergova konštanta krát hc v eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>Rydbergova konštanta krát hc v J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermiho väzbová konštanta</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>slabý zmiešavací uhol</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>pomer hmotností W a Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Thomsonov účinný prierez (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>hmotnosť elektrónu (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>hmotnosť elektrónu v u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>energetický ekvivalent hmotnosti elektrónu (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti elektrónu v MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Comptonova vlnová dĺžka</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>redukovaná Comptonova vlnová dĺžka</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>klasický polomer elektrónu (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>podiel náboja a hmotnosti elektrónu</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>pomer magnetických momentov elektrónu a deuterónu</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>pomer hmotností elektrónu a deuterónu</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>g-faktor elektrónu (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>gyromagnetický pomer elektrónu (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetický pomer elektrónu v MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>pomer hmotností elektrónu a hélionu</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>magnetický moment elektrónu (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>anomália magnetického momentu elektrónu (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>pomer magnetického momentu elektrónu a Bohrovho magnetónu</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>pomer magnetického momentu elektrónu a jadrového magnetónu</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>molárna hmotnosť elektrónu (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>pomer magnetických momentov elektrónu a miónu</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>pomer hmotností elektrónu a miónu</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>pomer magnetických momentov elektrónu a neutrónu</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>pomer hmotností elektrónu a neutrónu</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>pomer magnetických momentov elektrónu a protónu</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>pomer hmotností elektrónu a protónu</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>relatívna atómová hmotnosť elektrónu (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>pomer hmotností elektrónu a tau</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>pomer hmotností elektrónu a častice alfa</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>pomer magnetických momentov elektrónu a tieneného hélionu</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>pomer magnetických momentov elektrónu a tieneného protónu</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>pomer hmotností elektrónu a tritónu</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>vzťah elektrónvolt–atómová hmotnostná jednotka</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>vzťah elektrónvolt–hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>vzťah elektrónvolt–hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>vzťah elektrónvolt–recipročný meter</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>vzťah elektrónvolt–joule</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>vzťah elektrónvolt–kelvin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>vzťah elektrónvolt–kilogram</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>vzťah hartree–atómová hmotnostná jednotka</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>vzťah hartree–elektrónvolt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>Comptonova vlnová dĺžka miónu</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>pomer hmotností miónu a elektrónu</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>g-faktor miónu</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>magnetický moment miónu</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>anomália magnetického momentu miónu</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>pomer magnetického momentu miónu a Bohrovho magnetónu</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>pomer magnetického momentu miónu a jadrového magnetónu</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>hmotnosť miónu</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti miónu</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti miónu v MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>hmotnosť miónu v u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>molárna hmotnosť miónu</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>pomer hmotností miónu a neutrónu</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>pomer magnetických momentov miónu a protónu</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>pomer hmotností miónu a protónu</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>pomer hmotností miónu a tau</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>redukovaná Comptonova vlnová dĺžka miónu</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>redukovaná Comptonova vlnová dĺžka tau</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>Comptonova vlnová dĺžka tau</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>pomer hmotností tau a elektrónu</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>hmotnosť tau</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti tau</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>hmotnosť tau v u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>molárna hmotnosť tau</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>pomer hmotností tau a miónu</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>pomer hmotností tau a neutrónu</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>pomer hmotností tau a protónu</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>podiel náboja a hmotnosti protónu</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>Comptonova vlnová dĺžka protónu</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>pomer hmotností protónu a elektrónu</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>g-faktor protónu (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>gyromagnetický pomer protónu (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetický pomer protónu v MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>magnetický moment protónu (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>pomer magnetického momentu protónu a Bohrovho magnetónu</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>pomer magnetického momentu protónu a jadrového magnetónu</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>korekcia magnetického tienenia protónu</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>hmotnosť protónu (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti protónu</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti protónu v MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>hmotnosť protónu v u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>molárna hmotnosť protónu (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>pomer hmotností protónu a miónu</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>pomer magnetických momentov protónu a neutrónu</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>pomer hmotností protónu a neutrónu</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>relatívna atómová hmotnosť protónu (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>stredný kvadratický polomer náboja protónu</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>pomer hmotností protónu a tau</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>redukovaná Comptonova vlnová dĺžka protónu</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>gyromagnetický pomer tieneného protónu</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetický pomer tieneného protónu v MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>magnetický moment tieneného protónu</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>pomer magnetického momentu tieneného protónu a Bohrovho magnetónu</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>pomer magnetického momentu tieneného protónu a jadrového magnetónu</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>Comptonova vlnová dĺžka neutrónu</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>pomer magnetických momentov neutrónu a elektrónu</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>pomer hmotností neutrónu a elektrónu</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>g-faktor neutrónu (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>gyromagnetický pomer neutrónu (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetický pomer neutrónu v MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>magnetický moment neutrónu (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>pomer magnetického momentu neutrónu a Bohrovho magnetónu</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>pomer magnetického momentu neutrónu a jadrového magnetónu</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>hmotnosť neutrónu (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti neutrónu</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti neutrónu v MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>hmotnosť neutrónu v u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>molárna hmotnosť neutrónu (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>pomer hmotností neutrónu a miónu</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>pomer magnetických momentov neutrónu a protónu</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>rozdiel hmotností neutrónu a protónu</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>energetický ekvivalent rozdielu hmotností neutrónu a protónu</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>energetický ekvivalent rozdielu hmotností neutrónu a protónu v MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>rozdiel hmotností neutrónu a protónu v u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>pomer hmotností neutrónu a protónu</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>relatívna atómová hmotnosť neutrónu (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>pomer hmotností neutrónu a tau</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>pomer magnetických momentov neutrónu a tieneného protónu</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>redukovaná Comptonova vlnová dĺžka neutrónu</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>pomer magnetických momentov deuterónu a elektrónu</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>pomer hmotností deuterónu a elektrónu</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>g-faktor deuterónu</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>magnetický moment deuterónu</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>pomer magnetického momentu deuterónu a Bohrovho magnetónu</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>pomer magnetického momentu deuterónu a jadrového magnetónu</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>hmotnosť deuterónu</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti deuterónu</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti deuterónu v MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>hmotnosť deuterónu v u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>molárna hmotnosť deuterónu</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>pomer magnetických momentov deuterónu a neutrónu</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>pomer magnetických momentov deuterónu a protónu</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>pomer hmotností deuterónu a protónu</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>relatívna atómová hmotnosť deuterónu (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>stredný kvadratický polomer náboja deuterónu</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>pomer hmotností tritónu a elektrónu</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>g-faktor tritónu (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>magnetický moment tritónu (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>pomer magnetického momentu tritónu a Bohrovho magnetónu</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>pomer magnetického momentu tritónu a jadrového magnetónu</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>hmotnosť tritónu (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti tritónu</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti tritónu v MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>hmotnosť tritónu v u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>molárna hmotnosť tritónu (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>pomer hmotností tritónu a protónu</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>relatívna atómová hmotnosť tritónu (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>pomer magnetických momentov tritónu a protónu</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>pomer hmotností hélionu a elektrónu</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>g-faktor hélionu (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>magnetický moment hélionu (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>pomer magnetického momentu hélionu a Bohrovho magnetónu</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>pomer magnetického momentu hélionu a jadrového magnetónu</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>hmotnosť hélionu (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti hélionu</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti hélionu v MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>hmotnosť hélionu v u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>molárna hmotnosť hélionu (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>pomer hmotností hélionu a protónu</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>relatívna atómová hmotnosť hélionu (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>posun tienenia hélionu</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>gyromagnetický pomer tieneného hélionu</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetický pomer tieneného hélionu v MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>magnetický moment tieneného hélionu</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>pomer magnetického momentu tieneného hélionu a Bohrovho magnetónu</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>pomer magnetického momentu tieneného hélionu a jadrového magnetónu</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>pomer magnetických momentov tieneného hélionu a protónu</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>pomer magnetických momentov tieneného hélionu a tieneného protónu</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>hmotnosť častice alfa</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>hmotnosť častice alfa v u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>energetický ekvivalent hmotnosti častice alfa</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>energetický ekvivalent hmotnosti častice alfa v MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>pomer hmotností častice alfa a elektrónu</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>pomer hmotností častice alfa a protónu</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>stredný kvadratický polomer náboja častice alfa</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>molárna hmotnosť častice alfa</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>relatívna atómová hmotnosť častice alfa (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>atómová hmotnostná konštanta (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>Avogadrova konštanta</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>Boltzmannova konštanta (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>Boltzmannova konštanta v eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Boltzmannova konštanta v Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>Boltzmannova konštanta v recipročných metroch na kelvin</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elektrónvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>Faradayova konštanta (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>prvá vyžarovacia konštanta (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>prvá vyžarovacia konštanta pre spektrálnu žiarivosť</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>molárna plynová konštanta (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>Loschmidtova konštanta (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>Loschmidtova konštanta (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>molárna Planckova konštanta</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>druhá vyžarovacia konštanta (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefanova–Boltzmannova konštanta (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>medzirovinná vzdialenosť ideálneho Si (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>energetický ekvivalent atómovej hmotnostnej konštanty</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>energetický ekvivalent atómovej hmotnostnej konštanty v MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>vzťah atómová hmotnostná jednotka–elektrónvolt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>konštanta molárnej hmotnosti (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>molárna hmotnosť uhlíka-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>molárny objem ideálneho plynu (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>molárny objem ideálneho plynu (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>molárny objem kremíka</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Sackurova–Tetrodeho konštanta (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Sackurova–Tetrodeho konštanta (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>konštanta Wienovho posunovacieho zákona pre frekvenciu</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>konštanta Wienovho posunovacieho zákona pre vlnovú dĺžku</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>normálna atmosféra (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>tlak štandardného stavu (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angström s hviezdičkou (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>medená jednotka x</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>molybdénová jednotka x</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>atómová jednotka magnetizovateľnosti</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>atómová jednotka hmotnosti (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>atómová jednotka hybnosti</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>atómová jednotka permitivity</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>atómová jednotka času</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>atómová jednotka rýchlosti</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>vzťah hartree–hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>vzťah hartree–recipročný meter</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>vzťah hartree–joule</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>vzťah hartree–kelvin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>vzťah hartree–kilogram</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>rozdiel tienenia d a p v HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>rozdiel tienenia t a p v HT</translation>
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
        <translation>zlatý rez (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Eulerova–Mascheroniho konštanta (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>nominálny polomer Slnka</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>nominálna celková slnečná ožiarenosť</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>nominálny žiarivý výkon Slnka</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>nominálna efektívna teplota Slnka</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>nominálny hmotnostný parameter Slnka</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>nominálny rovníkový polomer Zeme</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>nominálny polárny polomer Zeme</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>nominálny hmotnostný parameter Zeme</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>nominálny rovníkový polomer Jupitera</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>nominálny polárny polomer Jupitera</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>nominálny hmotnostný parameter Jupitera</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>stredná hodnota jednej mínus rýchlosti chodu TCG voči TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>hmotnostný parameter Slnka (kompatibilný s TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>hmotnostný parameter Slnka (kompatibilný s TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>rovníkový polomer Zeme (kompatibilný s TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>dynamický tvarový faktor Zeme</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>časová zmena dynamického tvarového faktora Zeme</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>geocentrická gravitačná konštanta (kompatibilná s TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>geocentrická gravitačná konštanta (kompatibilná s TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>geocentrická gravitačná konštanta (kompatibilná s TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>potenciál geoidu</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>nominálna stredná uhlová rýchlosť Zeme (kompatibilná s TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>pomer hmotnosti Mesiaca a Zeme</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>pomer hmotnosti Slnka a Merkúra</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>pomer hmotnosti Slnka a Venuše</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>pomer hmotnosti Slnka a Marsu</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>pomer hmotnosti Slnka a Jupitera</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>pomer hmotnosti Slnka a Saturnu</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>pomer hmotnosti Slnka a Uránu</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>pomer hmotnosti Slnka a Neptúna</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>pomer hmotnosti Slnka a (134340) Pluta</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>pomer hmotnosti Slnka a (136199) Eris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>pomer hmotnosti (1) Ceres a Slnka</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>pomer hmotnosti (2) Pallas a Slnka</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>pomer hmotnosti (4) Vesty a Slnka</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>stredný sklon ekliptiky v J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Oblasť</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Podoblasť</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nenašla sa žiadna zhoda</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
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
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konštanty</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Základná</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Vedecká (široká)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Vedecká (úzka)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Vlastná klávesnica</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Kopírovať predvoľbu</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Riadky:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Stĺpce:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predvoľba:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riadok</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Stĺpec</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Správanie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Kliknutím na Kopírovať predvoľbu nahradíte tabuľku vybraným rozložením.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Dvojitým kliknutím na bunku Popis alebo Text ju upravíte. Popis sa zobrazuje na tlačidle. Text sa vkladá do výrazu.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Diagnostika aplikácie</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopírovať do schránky</translation>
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
        <translation>meter</translation>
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
        <translation>stupeň Celzia</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>lúmen</translation>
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
        <translation>kubický meter</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>kubický milimeter</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>kubický centimeter</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>kubický decimeter</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kubický kilometer</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>štvorcový milimeter</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>štvorcový kilometer</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>štvorcový meter</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minúta</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hodina</translation>
    </message>
    <message>
        <source>day</source>
        <translation>deň</translation>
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
        <translation>oblúková minúta</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>oblúková sekunda</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>oblúková milisekunda</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>oblúková mikrosekunda</translation>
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
        <translation>tona</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>dalton</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>elektrónvolt</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>aker</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>angström</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmosféra</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>atómová hmotnostná jednotka</translation>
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
        <translation>kalória</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karát (drahokamy)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>šálka</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>šálka (britská)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>šálka (japonská)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>šálka (americká)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>stupeň Fahrenheita</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>siaha</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>tekutá unca (britská)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>tekutá unca (americká)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>tekutý dram (britský)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>tekutý dram (americký)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>stopa</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>štvorcová stopa</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>kubická stopa</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>galón (britský)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>galón (americký)</translation>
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
        <translation>Hartreeho jednotka energie</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>konská sila</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>palec</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>štvorcový palec</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>kubický palec</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karát (rýdzosť zlata)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>uzol</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>svetelná minúta</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>svetelná sekunda</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>svetelný rok</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>dlhá tona</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>míľa</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>štvorcová míľa</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>kubická míľa</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>míľa za hodinu</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilometer za hodinu</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>námorná míľa</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>unca</translation>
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
        <translation>libra na štvorcový palec</translation>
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
        <translation>ropný barel</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>pivný barel (americký)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>prút</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>štvorcový yard</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>kubický yard</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>krátka tona</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>polievková lyžica</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>polievková lyžica (austrálska)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>polievková lyžica (britská)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>polievková lyžica (americká)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>dezertná lyžica</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>čajová lyžička</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>čajová lyžička (britská)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>čajová lyžička (americká)</translation>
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
        <translation>plný uhol</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>otáčka za minútu</translation>
    </message>
    <message>
        <source>week</source>
        <translation>týždeň</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowatthodina</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>milimeter ortuťového stĺpca</translation>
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
        <translation>juliánske storočie</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>juliánsky rok</translation>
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
        <translation>Aktuálny výsledok:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Výsledok výberu: nie je k dispozícii</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Výsledok výberu:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Výsledok výberu: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Používateľská jednotka</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Používateľská funkcia</translation>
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
        <translation>%1 je vyhradený názov, zvoľte iný</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 je globálna používateľská definícia a v tejto relácii ju nemožno prepísať.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 je názov premennej, zvoľte iný alebo premennú odstráňte</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>argument %1 je použitý viac ako raz</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 je názov vstavanej jednotky, zvoľte iný</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>jednotka nesmie byť nula</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 je názov používateľskej funkcie, zvoľte iný alebo funkciu odstráňte</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>syntaktická chyba</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>s hodnotou NaN nemožno počítať</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Výpočet prerušený – nastala numerická nestabilita</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>podtečenie – veľmi malý výsledok je mimo číselného rozsahu programu Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>pretečenie – veľmi veľký výsledok je mimo číselného rozsahu programu Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>delenie nulou</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>pretečenie – logický výsledok presahuje maximum 256 bitov</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>pretečenie – celočíselný výsledok presahuje najväčšiu povolenú hodnotu</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>príliš časovo náročné – výpočet bol odmietnutý</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>nezhoda rozmerov – veličiny s rôznymi rozmermi nemožno porovnávať, sčítať a pod.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>neplatný rozmer – operácia môže vyžadovať bezrozmerné argumenty</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>operácia nie je pre tieto argumenty definovaná</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>neprijíma NaN ako argument</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>nedefinované pre tento definičný obor argumentu</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>výsledok je mimo rozsahu</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>vnútorná chyba, nahláste, prosím, chybu</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>výpočet je príliš náročný</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>nesprávny počet argumentov</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>neplatný rozmer – funkcia môže vyžadovať bezrozmerné argumenty</translation>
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
        <translation>neznáma jednotka</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>neznáma funkcia alebo premenná</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>rekurzia nie je podporovaná</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>uložená definícia je poškodená; definujte funkciu znova</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>cieľ prevodu musí byť jednotka</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Prevod zlyhal – nezhoda rozmerov</translation>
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
        <translation>obyčajný textový dokument</translation>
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
        <translation>Súčin</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Súčet</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Sumácia</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Literál zoznamu</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Oblúkové stupne</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Oblúkové grady</translation>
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
        <translation>Absolútna hodnota</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Tretia odmocnina</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Zaokrúhliť nahor (strop)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Zaokrúhliť nadol (dlážka)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Desatinná časť</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Celá časť</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Zaokrúhliť polovicu od nuly</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; presnosť]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Zaokrúhliť polovicu na párne</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Znamienková funkcia (signum)</translation>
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
        <translation>Zaokrúhliť k nule (orezanie)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Previesť do dvojkového zápisu</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Previesť do doplneného dvojkového zápisu</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Previesť do desiatkového zápisu</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Previesť do šestnástkového zápisu</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Previesť do doplneného šestnástkového zápisu</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Previesť do osmičkového zápisu</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Previesť do doplneného osmičkového zápisu</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Logický súčin (AND)</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Maskovať na počet bitov</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Logická negácia (NOT)</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Logický súčet (OR)</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Počet jednotkových bitov (Hammingova váha)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Aritmetický posun doľava</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Aritmetický posun doprava</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Znamienkovo rozšíriť hodnotu</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Výlučný logický súčet (XOR)</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Hmotnosť látky</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molarita</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Molárna hmotnosť</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Kombinácia (kombinačné číslo)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutácia (variácia)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Komplexne združené číslo</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Imaginárna časť</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Fáza komplexného čísla</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Reálna časť</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Previesť do algebraického tvaru</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Previesť do goniometrického tvaru</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Previesť do exponenciálneho tvaru</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Previesť do tvaru cis</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Previesť do tvaru fázora</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Previesť unixovú časovú pečiatku na dátum</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unixová_pečiatka; posun x hodín voči GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Previesť dátum na unixovú časovú pečiatku</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>rrrrmmdd.hhmmss; posun x hodín voči GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponenciálna funkcia</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Prirodzený logaritmus</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logaritmus so ľubovoľným základom</translation>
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
        <translation>Dekódovať binárnu hodnotu IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; bity_exponentu; bity_mantisy [; posun_exponentu]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Dekódovať 64-bitovú hodnotu s dvojitou presnosťou</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Zakódovať 64-bitovú hodnotu s dvojitou presnosťou</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Zvyšok po zaokrúhlení na 64-bitovú dvojitú presnosť</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Zakódovať binárnu hodnotu IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Zvyšok po zaokrúhlení na 32-bitovú jednoduchú presnosť</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Dekódovať 16-bitovú hodnotu s polovičnou presnosťou</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Zakódovať 16-bitovú hodnotu s polovičnou presnosťou</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Zvyšok po zaokrúhlení na 16-bitovú polovičnú presnosť</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Dekódovať 128-bitovú hodnotu so štvornásobnou presnosťou</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Zakódovať 128-bitovú hodnotu so štvornásobnou presnosťou</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Zvyšok po zaokrúhlení na 128-bitovú štvornásobnú presnosť</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Zaokrúhliť na 64-bitovú hodnotu s dvojitou presnosťou</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Zaokrúhliť na 32-bitovú hodnotu s jednoduchou presnosťou</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Zaokrúhliť na 16-bitovú hodnotu s polovičnou presnosťou</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Zaokrúhliť na 128-bitovú hodnotu so štvornásobnou presnosťou</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Dekódovať 32-bitovú hodnotu s jednoduchou presnosťou</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Zakódovať 32-bitovú hodnotu s jednoduchou presnosťou</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Euklidovský zvyšok</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>hodnota; modul</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Najväčší spoločný deliteľ</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Celočíselný podiel</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>delenec; deliteľ</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Najmenší spoločný násobok</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Zvyšok po delení (modulo)</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Modulárne umocňovanie</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>základ; exponent; modul</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Previesť do šesťdesiatkového zápisu</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Previesť do inžinierskeho zápisu</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Previesť na racionálny zápis</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Previesť do vedeckého zápisu</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Číselná hodnota veličiny</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Distribučná funkcia binomického rozdelenia</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>max; pokusy; pravdepodobnosť</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Stredná hodnota binomického rozdelenia</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>pokusy; pravdepodobnosť</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Pravdepodobnostná funkcia binomického rozdelenia</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>úspechy; pokusy; pravdepodobnosť</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Rozptyl binomického rozdelenia</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Distribučná funkcia hypergeometrického rozdelenia</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>max; celkom; úspechy; pokusy</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Stredná hodnota hypergeometrického rozdelenia</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>celkom; úspechy; pokusy</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Pravdepodobnostná funkcia hypergeometrického rozdelenia</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>počet; celkom; úspechy; pokusy</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Rozptyl hypergeometrického rozdelenia</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Distribučná funkcia Poissonovho rozdelenia</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>udalosti; priemerný_počet_udalostí</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Stredná hodnota Poissonovho rozdelenia</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>priemerný_počet_udalostí</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Pravdepodobnostná funkcia Poissonovho rozdelenia</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Rozptyl Poissonovho rozdelenia</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Náhodné desatinné číslo</translation>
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
        <translation>Chybová funkcia</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Doplnková chybová funkcia</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Rozšírenie faktoriálu [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Absolútna odchýlka</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Priemer (aritmetický priemer)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Priemer</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Geometrický priemer</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Mediánová absolútna odchýlka</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Medián (50. percentil)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Smerodajná odchýlka základného súboru (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Výberová smerodajná odchýlka (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Rozptyl základného súboru (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Výberový rozptyl (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Počet stĺpcov matice</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Korelačná matica základného súboru (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Výberová korelačná matica (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Kovariančná matica základného súboru (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Výberová kovariančná matica (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Vektorový súčin</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinant</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Skalárny súčin</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Sploštiť maticu</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Inverzná matica</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Norma vektora alebo matice</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Hodnosť matice</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Počet riadkov matice</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Tvar zoznamu alebo matice</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Stopa matice</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transponovať maticu</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arkus kosínus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Argument hyperbolického kosínusu</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arkus sínus</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arkus tangens</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arkus tangens s dvoma argumentmi</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Argument hyperbolického sínusu</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Argument hyperbolického tangensu</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosínus</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Hyperbolický kosínus</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Kosínus plus imaginárny sínus</translation>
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
        <translation>Sínus</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Hyperbolický sínus</translation>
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
        <translation>Chémia</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Komplexné čísla</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatorika</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Pravdepodobnosť</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Štatistika</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Agregácia</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Náhodné</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Prevod číselných sústav</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Formátovanie čísel</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Celočíselná aritmetika</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Špeciálne funkcie</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Exponenciálne a logaritmické</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Prevod uhlov</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Goniometria</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bitové operácie</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Pohyblivá čiarka</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dátum a čas</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Lineárna algebra</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifikátor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Oblasť</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nenašla sa žiadna zhoda</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funkcie</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Odstrániť všetky výpočty vyššie</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Odstrániť tento výpočet</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Odstrániť všetky výpočty nižšie</translation>
    </message>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Editor výrazov</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Posúvanie výsledkov</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Hľadať konštanty</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Predchádzajúci výraz z histórie</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Nasledujúci výraz z histórie</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Priblížiť</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Oddialiť</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Posunúť výsledky o stranu nahor</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Posunúť výsledky o stranu nadol</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Posunúť výsledky o riadok nahor</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Posunúť výsledky o riadok nadol</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Posunúť na prvý výsledok</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Posunúť na posledný výsledok</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klávesové skratky</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Hľadať akcie:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Hľadať podľa akcie, kategórie alebo skratky</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolená</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastná</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Kliknite do poľa a stlačte skratku. Ponukou riadka ju môžete vypnúť alebo obnoviť predvolenú.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Obnoviť všetky predvolené</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Kliknite do poľa Vlastná a stlačte svoju skratku. Ponukou riadka môžete skratku vypnúť alebo obnoviť predvolenú. Postupnosti môžu obsahovať až štyri kombinácie kláves.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Vlastná skratka pre %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Možnosti skratky pre %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Vypnúť skratku</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Obnoviť predvolenú</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadna</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Táto skratka je vypnutá.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Vlastná skratka: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Používa predvolenú skratku: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Funguje v editore výrazov.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Funguje v aktívnom okne programu Quarkulator.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Zaznamenanie skratky nahradí existujúce alternatívy.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Systémové skratky môžu byť zachytené skôr, než sa dostanú do programu Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Stlačte skratku...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnutá</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Použiť predvolenú</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Neplatná skratka</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Zvoľte kombináciu kláves, ktorú chcete priradiť.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Vyhradený kláves</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter a Return vyhodnocujú výrazy. Escape zatvára vyskakovacie okná a Tab presúva zameranie. Zvoľte inú skratku.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Skratka je už priradená</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Táto skratka je v konflikte s:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Priradiť ju znova a odstrániť konfliktné priradenia? Kratšia postupnosť je tiež v konflikte s postupnosťami, ktoré začínajú rovnakými klávesmi.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Priradiť znova</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Vyhodnotiť výraz</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Sčítanie</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Odčítanie</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Násobenie</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Delenie</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Desatinný oddeľovač</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Vymazať výraz</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Vedecký zápis</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Ľavá zátvorka</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Pravá zátvorka</translation>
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
        <translation>Zvyšok po delení (modulo)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Kontextové percento</translation>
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
        <translation>Posledný výsledok</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Druhá mocnina</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Oddeľovač argumentov</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponenciálna funkcia</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Prirodzený logaritmus</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sínus</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arkus sínus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosínus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arkus kosínus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arkus tangens</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Globálna používateľská premenná</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Globálna používateľská funkcia</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Globálna používateľská jednotka</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Ponechať</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Zmeniť na súkromnú...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Vypnutá</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Vypnúť</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vypnúť</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigácia</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Obyčajný &amp;text</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importovať...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Používateľské &amp;definície...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Nová &amp;karta</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Nová &amp;súkromná karta</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Nové &amp;okno</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>O&amp;tvoriť...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Pre&amp;menovať...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>Klo&amp;novať...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Vymazať &amp;históriu</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Zavrieť kartu</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Znova otvoriť zat&amp;vorenú kartu</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Otvoriť priečinok &amp;relácií</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončiť</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znova</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Vystrihnúť</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Vymazať vý&amp;raz</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Vy&amp;prázdniť reláciu</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Kopírovať &amp;posledný výsledok</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovať</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložiť</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>Vy&amp;brať výraz</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>&amp;Uzavrieť do zátvoriek</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>K&amp;onštanty</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Režim &amp;celej obrazovky</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Funkcie</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>His&amp;tória</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Základná</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>V&amp;edecká (široká)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Vedecká (úzka)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>V&amp;lastná</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Zbierka vzorcov</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Stavový riadok</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;Hlavná ponuka</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Používateľské &amp;premenné</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bitové pole</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Vľavo</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>V&amp;pravo</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Hore</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Dole</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Z&amp;avrieť podokno</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Používateľské f&amp;unkcie</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Používateľské &amp;jednotky</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Stupne</translation>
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
        <translation>&amp;Plné uhly</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Vždy &amp;navrchu</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Pri spustení otvoriť súkromnú kartu</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Pri každom spustení programu Quarkulator otvoriť novú súkromnú kartu a presunúť na ňu zameranie.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Aktivovať existujúce okno</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Otvoriť nové okno</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Otvoriť novú kartu</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Automaticky vkladať a&amp;ns</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Ak nový výraz začína znakom +, -, * alebo /, Quarkulator najprv vloží &quot;ans&quot;.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Automatické &amp;dopĺňanie</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Prijať klávesom Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Prijať aktuálny návrh automatického dopĺňania klávesom Enter bez toho, aby ste ho najprv vybrali šípkami.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Vstavané funkcie</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Vstavané p&amp;remenné</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Jednotky</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Používateľské &amp;funkcie</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Používateľské pre&amp;menné</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Ponechať výraz po vyhodnotení</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Po stlačení klávesu Enter ponechať zadaný výraz vybraný v editore.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Formát čísel...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Obnoviť všetky nastavenia...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Klávesové skratky...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Upraviť vlastnú klávesni&amp;cu...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Pr&amp;iblížiť</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>O&amp;ddialiť</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Ďalšia karta alebo podokno relácie</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Predchádzajúca karta alebo podokno relácie</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Zamerať ďalší ovládací prvok</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Zamerať predchádzajúci ovládací prvok</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Zápis &amp;&amp; presnosť...</translation>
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
        <translation>Len pre jednoriadkové výrazy</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Zobraziť živý ná&amp;hľad výsledku</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Uložiť &amp;polohu okna pri ukončení</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>&amp;Zvýrazňovanie syntaxe</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>&amp;Zoskupovať číslice pri vstupe</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Zoskupovať zadávané číslice podľa vybraného formátu čísel.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Automatické úpravy &amp;vstupu</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Automaticky upravovať operátory, medzery, zátvorky a mocniny a obmedziť vstup na platné znaky.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Blikajúci kurzor</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Kurzor v editore výrazov bliká.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape vymaže editor</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Po zatvorení vyskakovacieho okna alebo náhľadu vymazať klávesom Escape editor výrazov, ktorý má zameranie.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Zvýraznenie pod kurzorom</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnutá</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Malá medzera</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Stredná medzera</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Veľká medzera</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Zoskupovať len celú časť</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Automaticky kopírovať nové výsledky</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Nepýtať sa na potvrdenie vymazania histórie</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Zjednodušovať zobrazené výrazy</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>&amp;Limit veľkosti histórie...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Písmo...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Téma...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasický</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Použiť vzhľad podobný programu Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderný</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Použiť tému Quarkulator vo všetkých častiach okna</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hybridný</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Použiť klasický vzhľad s panelmi v téme Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Vlastný</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Podľa systému</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>S&amp;vetlý</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Tmavý</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Systémový</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;Téma Quarkulator</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Jazyk...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Čiarka</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Predvolené systémom</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Bodka</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Bodka &amp;a čiarka</translation>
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
        <translation>&amp;Vlastná...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Najbližšie, polovica &amp;od nuly (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Najbližšie, polovica na &amp;párne (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>K &amp;nule (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Zaokrúhliť na&amp;hor (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Zaokrúhliť na&amp;dol (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automaticky</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>D&amp;vojková</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Inžiniersky</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Odstrániť koncové &amp;nuly</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Pevná desatinná čiarka</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>Š&amp;estnástková</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Osmičková</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Racionálna</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Vedecký</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Algebraický</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponenciálny</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Goniometrický</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fázor</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>Šesťdesiat&amp;ková</translation>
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
        <translation>&amp;Používateľská príručka</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Vyhľadať akt&amp;ualizácie</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Problémy a &amp;spätná väzba</translation>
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
        <translation>Prispieť &amp;darom</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;O programe Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Dia&amp;gnostika aplikácie</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Kontextová pomoc</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Nepodarilo sa prepočítať od výpočtu %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Dosiahnutý limit veľkosti histórie</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Tento výpočet zapĺňa posledné voľné miesto v histórii. Ďalšie výpočty budú z histórie odstraňovať najstarší výpočet. Limit môžete zvýšiť v ponuke Relácia &gt; Limit veľkosti histórie.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Neplatný počiatočný index prepočtu</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Upravuje sa výpočet. Zrušíte dvojitým stlačením klávesu Esc.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Aktuálna hodnota: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Vymazať históriu</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Vymazať výpočty a nedokončený výraz tejto relácie?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Premenné, funkcie a jednotky relácie sa zachovajú.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vyprázdniť reláciu</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Vymazať výpočty, nedokončený výraz, premenné, funkcie a jednotky tejto relácie?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Globálne používateľské definície sa zachovajú.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Nastavenia výpočtu</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Otestovať výsledky</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Použiť výsledky</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Používateľské definície boli uložené.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Používateľské definície</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Súbor používateľských definícií sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konštanty</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funkcie</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Používateľské premenné</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Používateľské funkcie</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Používateľské jednotky</translation>
    </message>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Importovať reláciu</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Súbor JSON (*.json);;Všetky súbory (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Zo súboru %1 nemožno čítať</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Vybraný súbor nie je platný JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Vybraný súbor nie je súbor JSON s reláciou programu Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Tento súbor používa zastaraný formát relácie programu Quarkulator a nemožno ho importovať.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Vo vybranom súbore JSON chýba povinné pole $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Vybraný súbor JSON používa nepodporovanú schému JSON: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Vo vybranom súbore JSON chýba identifikátor schémy relácie programu Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Vybraný súbor JSON používa nepodporovaný formát relácie programu Quarkulator: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Vo vybranom súbore JSON chýba povinný názov relácie.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Vybraný súbor JSON má prázdny názov relácie.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Vybraný súbor JSON obsahuje neplatné alebo neúplné údaje relácie programu Quarkulator.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Reláciu sa nepodarilo uložiť do %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Exportovať reláciu ako HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Súbor HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Exportovať reláciu ako JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Exportovať reláciu ako obyčajný text</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Textový súbor (*.txt);;Všetky súbory (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Do súboru %1 nemožno zapisovať</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Otvoriť priečinok relácií</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Priečinok relácií sa nepodarilo vytvoriť: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Priečinok relácií sa nepodarilo otvoriť: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Zavrieť náhľad</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Súkromná relácia: obsah sa po zatvorení zahodí.
Ak z nej chcete urobiť bežnú reláciu, zvoľte Relácia &gt; Ponechať.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Súkromná]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Obnoviť všetky nastavenia</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Obnoviť všetky nastavenia na predvolené hodnoty?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Týka sa to vzhľadu, úprav, formátov výsledkov, klávesových skratiek a predvolieb okna. Vaše výpočty, otvorené relácie a používateľské definície sa zachovajú.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Súbor nastavení sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Nastavenia sa nepodarilo uložiť do %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Vlastná presnosť</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Desatinné číslice:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Limit veľkosti histórie</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Najväčší počet záznamov histórie pre túto reláciu (0 = bez obmedzenia):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastná</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Desatinné miesta:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Názov relácie:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Otvoriť reláciu</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Súbor relácie %1 sa nepodarilo otvoriť.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Odstrániť reláciu</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Premenovať reláciu</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Relácia s názvom %1 už existuje.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Súbor relácie %1 sa nepodarilo uložiť.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Súbor relácie %1 sa nepodarilo odstrániť.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Klonovať reláciu</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Súbor relácie %1 sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Zmeniť reláciu na súkromnú</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Uložená relácia %1 sa odstráni. Jej obsah zostane otvorený v súkromnej relácii a zahodí sa, keď sa táto relácia zatvorí alebo sa Quarkulator ukončí.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Zmeniť na súkromnú</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Uloženú reláciu %1 sa nepodarilo odstrániť.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Ponechať reláciu</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Reláciu sa nepodarilo uložiť. Zostáva súkromná.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Premenovať...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonovať...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Zavrieť kartu</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nová karta</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nová súkromná karta</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otvoriť...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Znova otvoriť zatvorenú kartu</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdeliť</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hore</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Zavrieť podokno</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Režim uhlov:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Zápis:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Presnosť:</translation>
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
        <translation>Plné uhly</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Stupne</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatický desatinný</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Desatinný s pevnou čiarkou</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Vedecký desatinný</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Inžiniersky desatinný</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racionálny</translation>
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
        <translation>Šestnástkový</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Šesťdesiatkový</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Zavrieť reláciu</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Relácia</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úpr&amp;avy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobraziť</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Klávesnica</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Rozdeliť</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Nastavenia</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Vzhľad</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;Predvoľby štýlu</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>&amp;Farebný režim systému</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>Po&amp;nuky</translation>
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
        <translation>&amp;Lupa</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>Možnosti úpr&amp;av</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>A&amp;utomatické dopĺňanie</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>História šípkami hore/dole</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>Vý&amp;sledky</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Režim zaokrúhľovania</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Komplexný tvar</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Imaginárna jednotka</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Zápis jednotiek</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>Režim &amp;uhlov</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Pri ďalšom spustení</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>Zá&amp;pis</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Desatinná</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>P&amp;resnosť</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farby</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Svetlé témy</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Tmavé témy</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importovať...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportovať...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Výber farby: %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importovať tému</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Súbor témy (*.json);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Prepísať tému</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Exportovať tému</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Neplatný súbor témy.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Tému &quot;%1&quot; nemožno importovať, pretože je v konflikte so vstavanou témou.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Nemožno nájsť priečinok tém, do ktorého možno zapisovať.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Súbor témy %1 nemožno prepísať</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Súbor témy nemožno skopírovať do %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Vlastná téma s názvom &quot;%1&quot; už existuje. Chcete ju prepísať?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Tému nemožno exportovať ako &quot;%1&quot;, pretože je v konflikte so vstavanou témou.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predvolené systémom</translation>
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
        <translation>Písmo editora a výsledkov</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Exportovať</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>T&amp;ipy</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>nie je platná definícia</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Používateľské definície s chybami: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Exportovať neuložené relácie</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Súbor témy %1 nemožno importovať, pretože jeho názov je prázdny alebo začína bodkou.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Súbor témy %1 nemožno exportovať, pretože jeho názov je prázdny alebo začína bodkou.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Súbor relácie %1 sa nepodarilo prečítať: %2; zostal nezmenený</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Odstrániť reláciu &quot;%1&quot; a jej súbor?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Uložené rozloženie bolo kvôli obnoveniu zjednodušené; všetky karty zostali zachované.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Relácia sa exportuje do %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Relácia bola exportovaná do %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Príručka programu Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Príručka programu Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Príručku nemožno otvoriť.</translation>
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
        <translation>&lt;b&gt;Zvoľte formát čísel pre výsledky a zoskupovanie zadávaných číslic.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Poznámka: pri zadávaných číslach sa prijímajú zrejmé formáty, aj keď sa líšia od zvoleného formátu zobrazenia.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatický desatinný</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Desatinný s pevnou čiarkou</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Inžiniersky desatinný</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Vedecký desatinný</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racionálny</translation>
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
        <translation>Šestnástkový</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Šesťdesiatkový</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Vložiť text</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Vymazať výraz</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Vyhodnotiť výraz</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulator nemožno spustiť</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator nemôže kontaktovať spustenú inštanciu ani spustiť svoj lokálny server. Chvíľu počkajte a skúste to znova.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>zápis zlyhal</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>zápis bol zrušený</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>nejde o súbor relácie programu Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator už beží s priečinkom údajov %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Webovú stránku sa nepodarilo otvoriť: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Zavrieť súkromnú reláciu</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Zavrieť súkromnú reláciu &quot;%1&quot;? Jej výpočty nebude možné obnoviť.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Zámok priečinka údajov drží iný používateľ.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>nie je to súbor patriaci iba vám</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>nie je to priečinok patriaci iba vám</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 sa nedá použiť: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator nemôže zaručiť, že priečinok údajov %1 nepoužíva jeho druhá kópia.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Odstráňte alebo napravte to, čo bráni niektorému z týchto zámkov, a potom Quarkulator spustite znova.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>súbor sa počas čítania zmenil</translation>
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
        <translation>Skúsiť znova</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportovať...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Napriek tomu ukončiť</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Tieto súbory sa nepodarilo uložiť:
%1

Skúste to znova, exportujte relácie do iného priečinka alebo program ukončite bez ich uloženia.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Nastavenia sa nepodarilo uložiť:
%1

Všetky relácie sú uložené. Skúste to znova, keď bude možné súbor zapísať, alebo program ukončite bez uloženia nastavení.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Tieto relácie a nastavenia sa nepodarilo uložiť:
%1

Skúste to znova, exportujte relácie do iného priečinka alebo program ukončite bez ich uloženia. Export zahŕňa iba relácie: nastavenia sa uložia iba ďalším pokusom.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Zrušiť úpravy</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopírovať výsledok</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Upraviť výraz</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Zmeniť nastavenia</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Odstrániť výpočet</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Výber</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Výraz</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledok</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Výpočet</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Výpočet v jednom riadku</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrať všetko</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Upraviť výraz</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Zmeniť nastavenia</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Tento výpočet</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Všetky výpočty vyššie</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Všetky výpočty nižšie</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nová karta</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nová súkromná karta</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Relácia</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otvoriť...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importovať...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportovať</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Obyčajný &amp;text</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonovať...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Premenovať...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Ponechať</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Zmeniť na súkromnú...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Vymazať históriu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdeliť</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hore</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Zavrieť podokno</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hlavná ponuka</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Posunúť na koniec</translation>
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
        <translation>Hlavný riadok</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Ďalší riadok č. 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Ďalší riadok č. 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Ďalší riadok č. 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Ďalší riadok č. 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Zápis a presnosť</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Riadok výsledku</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Zapnuté</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Zápis</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Desatinné miesta</translation>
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
        <translation>pracovnú kópiu súboru nastavení sa nepodarilo vytvoriť</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>nastavenia sa nepodarilo zapísať</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>nastavenia sa nepodarilo zapísať úplne</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>priečinok nastavení sa nepodarilo vytvoriť</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Neuložené súbory: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Používateľské definície</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Tieto definície sú globálne a načítavajú sa do každej relácie.
Relácie ich nemôžu meniť a prepisujú definície s rovnakým názvom z editora relácie.
Zadajte jednu definíciu na riadok.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Príklady:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Overiť</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Importované premenné: %1
Importované funkcie: %2
Importované jednotky: %3
Čísla riadkov s chybami: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riadok %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Tieto riadky obsahujú chyby:
%1

Napriek tomu definície uložiť?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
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
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nenašla sa žiadna zhoda</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložiť</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Používateľské funkcie</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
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
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nenašla sa žiadna zhoda</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložiť</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Používateľské jednotky</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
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
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nenašla sa žiadna zhoda</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložiť</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Používateľské premenné</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Vyhľadať aktualizácie</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Žiadne pripojenie. Skontrolujte internetové pripojenie a skúste to znova.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Nepodarilo sa overiť najnovšiu dostupnú verziu.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 je aktuálny.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aktualizácia je k dispozícii</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Je k dispozícii novšia verzia (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Navštívte webovú stránku a stiahnite ju.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
