<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>O programu Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Ekipa Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Glavni avtor | Logotip | Vzdrževalec</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Glavni razvijalci</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Prvotni avtor</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Matematični pogon</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Zahvale</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Vsem, ki so prijavili težavo, preizkusili izdajo ali prevedli program</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Avtorske pravice © 2026 Ekipa Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator je prosto programje: lahko ga uporabljate, kopirate, spreminjate in delite pod pogoji licence, objavljene skupaj z njegovo izvorno kodo.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Razširja se v upanju, da bo uporaben, vendar brez kakršnega koli jamstva; celo brez implicitnega jamstva za prodajnost ali primernost za določen namen.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Ponastavi bite na nič</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Obrni bite</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Premakni bite levo</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Premakni bite desno</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Stvarno kazalo</translation>
    </message>
    <message>
        <source>area</source>
        <translation>ploščina</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>obseg</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>premer</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>polmer</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>prostornina</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>površina</translation>
    </message>
    <message>
        <source>height</source>
        <translation>višina</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>stranica plašča</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>ploskovna diagonala</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>telesna diagonala</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>dolžina roba</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>dolžina loka</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>središčni kot (stopinje)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>upornost</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>napetost</translation>
    </message>
    <message>
        <source>current</source>
        <translation>tok</translation>
    </message>
    <message>
        <source>power</source>
        <translation>moč</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>induktivna reaktanca</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>kapacitivna reaktanca</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>induktivnost</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>kapacitivnost</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frekvenca</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>resonančna frekvenca</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>dielektrična konstanta</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>notranji premer zunanjega vodnika</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>zunanji premer notranjega vodnika</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>hitrost svetlobe</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>vhodna moč</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>odbita moč</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>prenesena moč</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>povratna izguba</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>odbojni koeficient</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>razmerje stojnega vala</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>normirana impedanca</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>frekvenca (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Krog</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Stožec</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kocka</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Valj</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Krožni izsek</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Krogla</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Kvadratna enačba</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Menjava osnove logaritma</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Ohmov zakon</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moč</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reaktanca</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Resonanca</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radijska frekvenca</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Karakteristična impedanca (koaksialni kabel)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Hitrost razširjanja (koaksialni kabel)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Razmerje stojnega vala in povratna izguba</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Valovna dolžina v praznem prostoru</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antene</translation>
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
        <translation>Zbirka formul</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Išči konstante</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ni zadetkov</translation>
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
        <translation>Kemija (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomija</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Brez kategorije</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Univerzalne</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elektromagnetne</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fizikalno-kemijske</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atomske in jedrske — Splošno</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atomske in jedrske — Elektrošibke</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atomske in jedrske — Elektron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atomske in jedrske — Mion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atomske in jedrske — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atomske in jedrske — Proton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atomske in jedrske — Nevtron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atomske in jedrske — Devteron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atomske in jedrske — Triton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atomske in jedrske — Helion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atomske in jedrske — Delec alfa</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atomske in jedrske — Atomske enote</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atomske in jedrske — Razmerja za pretvorbo energije</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atomske in jedrske — Rentgenske enote</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atomske in jedrske — Popravki magnetnega zasenčenja</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Mase</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Življenjske dobe</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Molske mase</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativnost</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Ionizacijska energija</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Nazivne konstante (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Trenutno najboljše ocene (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>karakteristična impedanca vakuuma (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>reducirana Planckova konstanta (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>influenčna konstanta (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>Newtonova gravitacijska konstanta (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>indukcijska konstanta (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Planckova konstanta (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>hitrost svetlobe v vakuumu (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>normni težni pospešek (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>Newtonova gravitacijska konstanta, deljena s h-črtico c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Planckova dolžina</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>Planckova konstanta v eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Planckova masa</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>energijski ekvivalent Planckove mase v GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Planckova temperatura</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Planckov čas</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>reducirana Planckova konstanta v eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>reducirana Planckova konstanta, pomnožena s c, v MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>Bohrov magneton</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>kvant prevodnosti (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>Coulombova konstanta (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>osnovni naboj (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>osnovni naboj, deljen s h-črtico</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>dogovorjena vrednost Josephsonove konstante</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Josephsonova konstanta</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>dogovorjena vrednost ampera-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>dogovorjena vrednost coulomba-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>dogovorjena vrednost farada-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>dogovorjena vrednost henryja-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>dogovorjena vrednost ohma-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>dogovorjena vrednost volta-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>dogovorjena vrednost vata-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>kvant magnetnega pretoka (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>jedrski magneton</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>obratna vrednost kvanta prevodnosti</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>dogovorjena vrednost von Klitzingove konstante</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>von Klitzingova konstanta</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>atomska enota magnetnega dipolnega momenta</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>atomska enota gostote magnetnega pretoka</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>Bohrov magneton v eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Bohrov magneton v Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>Bohrov magneton v obratnih metrih na tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>Bohrov magneton v K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>jedrski magneton v eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>jedrski magneton v obratnih metrih na tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>jedrski magneton v K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>jedrski magneton v MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>Bohrov polmer (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>konstanta fine strukture (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>Hartreejeva energija (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>Hartreejeva energija v eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>kvant cirkulacije</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>kvant cirkulacije, pomnožen z 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Rydbergova konstanta (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>razmerje atomska enota mase–hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>razmerje atomska enota mase–hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>razmerje atomska enota mase–obratni meter</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>razmerje atomska enota mase–joule</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>razmerje atomska enota mase–kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>razmerje atomska enota mase–kilogram</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>atomska enota prve hiperpolarizabilnosti</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>atomska enota druge hiperpolarizabilnosti</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>atomska enota naboja (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>atomska enota gostote naboja</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>atomska enota toka</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>atomska enota električnega dipolnega momenta</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>atomska enota električne poljske jakosti</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>atomska enota gradienta električnega polja</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>atomska enota električne polarizabilnosti</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>atomska enota električnega potenciala</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>atomska enota električnega kvadrupolnega momenta</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>atomska enota akcije</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>atomska enota energije</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>atomska enota sile</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>atomska enota dolžine</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>razmerje hertz–atomska enota mase</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>razmerje hertz–elektronvolt</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>razmerje hertz–hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>razmerje hertz–obratni meter</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>razmerje hertz–joule</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>razmerje hertz–kelvin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>razmerje hertz–kilogram</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>frekvenca hiperfinega prehoda Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>obratna vrednost konstante fine strukture (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>razmerje obratni meter–atomska enota mase</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>razmerje obratni meter–elektronvolt</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>razmerje obratni meter–hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>razmerje obratni meter–hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>razmerje obratni meter–joule</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>razmerje obratni meter–kelvin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>razmerje obratni meter–kilogram</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>razmerje joule–atomska enota mase</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>razmerje joule–elektronvolt</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>razmerje joule–hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>razmerje joule–hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>razmerje joule–obratni meter</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>razmerje joule–kelvin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>razmerje joule–kilogram</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>razmerje kelvin–atomska enota mase</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>razmerje kelvin–elektronvolt</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>razmerje kelvin–hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>razmerje kelvin–hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>razmerje kelvin–obratni meter</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>razmerje kelvin–joule</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>razmerje kelvin–kilogram</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>razmerje kilogram–atomska enota mase</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>razmerje kilogram–elektronvolt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>razmerje kilogram–hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>razmerje kilogram–hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>razmerje kilogram–obratni meter</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>razmerje kilogram–joule</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>razmerje kilogram–kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>mrežni parameter silicija (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>svetlobni izkoristek</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>naravna enota energije</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>naravna enota energije v MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>naravna enota akcije (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>naravna enota akcije v eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>naravna enota dolžine</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>naravna enota mase</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>naravna enota gibalne količine</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>naravna enota gibalne količine v MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>naravna enota časa</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>naravna enota hitrosti</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Rydbergova konstanta, pomnožena s c, v Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>Rydbergova konstanta, pomnožena s hc, v eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>Rydbergova konstanta, pomnožena s hc, v J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermijeva sklopitvena konstanta</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>šibki mešalni kot</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>masno razmerje W/Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Thomsonov sipalni presek (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>masa elektrona (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>masa elektrona v u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>energijski ekvivalent mase elektrona (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>energijski ekvivalent mase elektrona v MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Comptonova valovna dolžina</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>reducirana Comptonova valovna dolžina</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>klasični polmer elektrona (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>razmerje med nabojem in maso elektrona</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov elektron/devteron</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>masno razmerje elektron/devteron</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>g-faktor elektrona (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>giromagnetno razmerje elektrona (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>giromagnetno razmerje elektrona v MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>masno razmerje elektron/helion</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>magnetni moment elektrona (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>anomalija magnetnega momenta elektrona (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>razmerje magnetnega momenta elektrona in Bohrovega magnetona</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>razmerje magnetnega momenta elektrona in jedrskega magnetona</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>molska masa elektrona (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov elektron/mion</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>masno razmerje elektron/mion</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov elektron/nevtron</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>masno razmerje elektron/nevtron</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov elektron/proton</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>masno razmerje elektron/proton</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>relativna atomska masa elektrona (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>masno razmerje elektron/tau</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>masno razmerje elektron/delec alfa</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov elektron/zasenčeni helion</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov elektron/zasenčeni proton</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>masno razmerje elektron/triton</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>razmerje elektronvolt–atomska enota mase</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>razmerje elektronvolt–hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>razmerje elektronvolt–hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>razmerje elektronvolt–obratni meter</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>razmerje elektronvolt–joule</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>razmerje elektronvolt–kelvin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>razmerje elektronvolt–kilogram</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>razmerje hartree–atomska enota mase</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>razmerje hartree–elektronvolt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>Comptonova valovna dolžina miona</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>masno razmerje mion/elektron</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>g-faktor miona</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>magnetni moment miona</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>anomalija magnetnega momenta miona</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>razmerje magnetnega momenta miona in Bohrovega magnetona</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>razmerje magnetnega momenta miona in jedrskega magnetona</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>masa miona</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>energijski ekvivalent mase miona</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>energijski ekvivalent mase miona v MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>masa miona v u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>molska masa miona</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>masno razmerje mion/nevtron</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov mion/proton</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>masno razmerje mion/proton</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>masno razmerje mion/tau</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>reducirana Comptonova valovna dolžina miona</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>reducirana Comptonova valovna dolžina tauona</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>Comptonova valovna dolžina tauona</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>masno razmerje tau/elektron</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>masa tauona</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>energijski ekvivalent mase tauona</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>masa tauona v u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>molska masa tauona</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>masno razmerje tau/mion</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>masno razmerje tau/nevtron</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>masno razmerje tau/proton</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>razmerje med nabojem in maso protona</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>Comptonova valovna dolžina protona</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>masno razmerje proton/elektron</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>g-faktor protona (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>giromagnetno razmerje protona (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>giromagnetno razmerje protona v MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>magnetni moment protona (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>razmerje magnetnega momenta protona in Bohrovega magnetona</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>razmerje magnetnega momenta protona in jedrskega magnetona</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>popravek magnetnega zasenčenja protona</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>masa protona (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>energijski ekvivalent mase protona</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>energijski ekvivalent mase protona v MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>masa protona v u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>molska masa protona (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>masno razmerje proton/mion</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov proton/nevtron</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>masno razmerje proton/nevtron</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>relativna atomska masa protona (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>efektivni polmer naboja protona (rms)</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>masno razmerje proton/tau</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>reducirana Comptonova valovna dolžina protona</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>giromagnetno razmerje zasenčenega protona</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>giromagnetno razmerje zasenčenega protona v MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>magnetni moment zasenčenega protona</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>razmerje magnetnega momenta zasenčenega protona in Bohrovega magnetona</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>razmerje magnetnega momenta zasenčenega protona in jedrskega magnetona</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>Comptonova valovna dolžina nevtrona</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov nevtron/elektron</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>masno razmerje nevtron/elektron</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>g-faktor nevtrona (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>giromagnetno razmerje nevtrona (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>giromagnetno razmerje nevtrona v MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>magnetni moment nevtrona (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>razmerje magnetnega momenta nevtrona in Bohrovega magnetona</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>razmerje magnetnega momenta nevtrona in jedrskega magnetona</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>masa nevtrona (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>energijski ekvivalent mase nevtrona</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>energijski ekvivalent mase nevtrona v MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>masa nevtrona v u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>molska masa nevtrona (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>masno razmerje nevtron/mion</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov nevtron/proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>masna razlika nevtron–proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>energijski ekvivalent masne razlike nevtron–proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>energijski ekvivalent masne razlike nevtron–proton v MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>masna razlika nevtron–proton v u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>masno razmerje nevtron/proton</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>relativna atomska masa nevtrona (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>masno razmerje nevtron/tau</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov nevtron/zasenčeni proton</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>reducirana Comptonova valovna dolžina nevtrona</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov devteron/elektron</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>masno razmerje devteron/elektron</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>g-faktor devterona</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>magnetni moment devterona</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>razmerje magnetnega momenta devterona in Bohrovega magnetona</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>razmerje magnetnega momenta devterona in jedrskega magnetona</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>masa devterona</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>energijski ekvivalent mase devterona</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>energijski ekvivalent mase devterona v MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>masa devterona v u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>molska masa devterona</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov devteron/nevtron</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov devteron/proton</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>masno razmerje devteron/proton</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>relativna atomska masa devterona (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>efektivni polmer naboja devterona (rms)</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>masno razmerje triton/elektron</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>g-faktor tritona (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>magnetni moment tritona (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>razmerje magnetnega momenta tritona in Bohrovega magnetona</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>razmerje magnetnega momenta tritona in jedrskega magnetona</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>masa tritona (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>energijski ekvivalent mase tritona</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>energijski ekvivalent mase tritona v MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>masa tritona v u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>molska masa tritona (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>masno razmerje triton/proton</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>relativna atomska masa tritona (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov triton/proton</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>masno razmerje helion/elektron</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>g-faktor heliona (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>magnetni moment heliona (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>razmerje magnetnega momenta heliona in Bohrovega magnetona</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>razmerje magnetnega momenta heliona in jedrskega magnetona</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>masa heliona (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>energijski ekvivalent mase heliona</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>energijski ekvivalent mase heliona v MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>masa heliona v u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>molska masa heliona (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>masno razmerje helion/proton</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>relativna atomska masa heliona (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>premik zasenčenja heliona</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>giromagnetno razmerje zasenčenega heliona</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>giromagnetno razmerje zasenčenega heliona v MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>magnetni moment zasenčenega heliona</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>razmerje magnetnega momenta zasenčenega heliona in Bohrovega magnetona</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>razmerje magnetnega momenta zasenčenega heliona in jedrskega magnetona</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov zasenčeni helion/proton</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>razmerje magnetnih momentov zasenčeni helion/zasenčeni proton</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>masa delca alfa</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>masa delca alfa v u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>energijski ekvivalent mase delca alfa</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>energijski ekvivalent mase delca alfa v MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>masno razmerje delec alfa/elektron</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>masno razmerje delec alfa/proton</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>efektivni polmer naboja delca alfa (rms)</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>molska masa delca alfa</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>relativna atomska masa delca alfa (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>atomska masna konstanta (mᵤ)</translation>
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
        <translation>Boltzmannova konstanta v obratnih metrih na kelvin</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elektronvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>Faradayeva konstanta (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>prva sevalna konstanta (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>prva sevalna konstanta za spektralno sevalnost</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>splošna plinska konstanta (R)</translation>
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
        <translation>molska Planckova konstanta</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>druga sevalna konstanta (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefan-Boltzmannova konstanta (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>mrežni razmik idealnega Si (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>energijski ekvivalent atomske masne konstante</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>energijski ekvivalent atomske masne konstante v MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>razmerje atomska enota mase–elektronvolt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>konstanta molske mase (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>molska masa ogljika-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>molska prostornina idealnega plina (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>molska prostornina idealnega plina (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>molska prostornina silicija</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Sackur-Tetrodejeva konstanta (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Sackur-Tetrodejeva konstanta (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>konstanta Wienovega zakona premika za frekvenco</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>konstanta Wienovega zakona premika za valovno dolžino</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>normalna atmosfera (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>tlak standardnega stanja (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angstrem z zvezdico (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>bakrova enota x</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>molibdenova enota x</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>atomska enota magnetizabilnosti</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>atomska enota mase (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>atomska enota gibalne količine</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>atomska enota influenčnosti</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>atomska enota časa</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>atomska enota hitrosti</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>razmerje hartree–hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>razmerje hartree–obratni meter</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>razmerje hartree–joule</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>razmerje hartree–kelvin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>razmerje hartree–kilogram</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>razlika zasenčenja d in p v HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>razlika zasenčenja t in p v HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>Eulerjevo število (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>zlato razmerje (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Euler-Mascheronijeva konstanta (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>nazivni polmer Sonca</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>nazivna celotna sončna obsevanost</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>nazivni izsev Sonca</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>nazivna efektivna temperatura Sonca</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>nazivni masni parameter Sonca</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>nazivni ekvatorski polmer Zemlje</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>nazivni polarni polmer Zemlje</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>nazivni masni parameter Zemlje</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>nazivni ekvatorski polmer Jupitra</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>nazivni polarni polmer Jupitra</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>nazivni masni parameter Jupitra</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>povprečna vrednost ena minus hitrosti teka TCG glede na TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>masni parameter Sonca (združljiv s TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>masni parameter Sonca (združljiv s TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>ekvatorski polmer Zemlje (združljiv s TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>dinamični oblikovni faktor Zemlje</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>časovna sprememba dinamičnega oblikovnega faktorja Zemlje</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>geocentrična gravitacijska konstanta (združljiva s TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>geocentrična gravitacijska konstanta (združljiva s TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>geocentrična gravitacijska konstanta (združljiva s TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>potencial geoida</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>nazivna povprečna kotna hitrost Zemlje (združljiva s TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>razmerje mase Lune in Zemlje</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>razmerje mase Sonca in Merkurja</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>razmerje mase Sonca in Venere</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>razmerje mase Sonca in Marsa</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>razmerje mase Sonca in Jupitra</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>razmerje mase Sonca in Saturna</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>razmerje mase Sonca in Urana</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>razmerje mase Sonca in Neptuna</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>razmerje mase Sonca in (134340) Plutona</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>razmerje mase Sonca in (136199) Eride</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>razmerje mase (1) Cerere in Sonca</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>razmerje mase (2) Palade in Sonca</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>razmerje mase (4) Veste in Sonca</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>srednji naklon ekliptike ob J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Področje</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Podpodročje</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ni zadetkov</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enota</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstante</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Osnovna</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Znanstvena (široka)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Znanstvena (ozka)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Tipkovnica po meri</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Kopiraj predlogo</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Vrstice:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Stolpci:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predloga:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Vrstica</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Stolpec</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Vedenje</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Kliknite Kopiraj predlogo, da tabelo zamenjate z izbrano razporeditvijo.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Dvokliknite celico Oznaka ali Besedilo, da jo uredite. Oznaka je prikazana na gumbu. Besedilo se vstavi v izraz.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Diagnostika programa</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiraj v odložišče</translation>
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
        <translation>kandela</translation>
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
        <translation>vat</translation>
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
        <translation>stopinja Celzija</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>lumen</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>luks</translation>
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
        <translation>kubični meter</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>kubični milimeter</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>kubični centimeter</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>kubični decimeter</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kubični kilometer</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>kvadratni milimeter</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kvadratni kilometer</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>kvadratni meter</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuta</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ura</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dan</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>astronomska enota</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>stopinja</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>kotna minuta</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>kotna sekunda</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>kotna milisekunda</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>kotna mikrosekunda</translation>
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
        <translation>tona</translation>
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
        <translation>aker</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>angstrem</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmosfera</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>atomska enota mase</translation>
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
        <translation>britanska toplotna enota</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>bajt</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>kalorija</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karat (dragi kamni)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>skodelica</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>skodelica (britanska)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>skodelica (japonska)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>skodelica (ameriška)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>stopinja Fahrenheita</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>seženj</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>tekočinska unča (britanska)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>tekočinska unča (ameriška)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>tekočinski dram (britanski)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>tekočinski dram (ameriški)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>čevelj</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>kvadratni čevelj</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>kubični čevelj</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>galona (britanska)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>galona (ameriška)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (britanski)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (ameriški)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>gradian</translation>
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
        <translation>Hartreejeva enota energije</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>konjska moč</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>palec</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>kvadratni palec</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>kubični palec</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karat (čistina zlata)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>vozel</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>svetlobna minuta</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>svetlobna sekunda</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>svetlobno leto</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>dolga tona</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milja</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>kvadratna milja</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>kubična milja</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>milja na uro</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilometer na uro</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>navtična milja</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>unča</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsek</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pinta (britanska)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pinta (ameriška)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>funt</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>funt na kvadratni palec</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>kvart (britanski)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>kvart (ameriški)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>naftni sod</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>pivski sod (ameriški)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rod</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>kvadratni jard</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>kubični jard</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>kratka tona</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>jedilna žlica</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>jedilna žlica (avstralska)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>jedilna žlica (britanska)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>jedilna žlica (ameriška)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>desertna žlica</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>čajna žlička</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>čajna žlička (britanska)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>čajna žlička (ameriška)</translation>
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
        <translation>vrtljaj</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>vrtljaj na minuto</translation>
    </message>
    <message>
        <source>week</source>
        <translation>teden</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilovatna ura</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>milimeter živega srebra</translation>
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
        <translation>julijansko stoletje</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>julijansko leto</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>zvezdno leto</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>tropsko leto</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Trenutni rezultat:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Rezultat izbora: ni na voljo</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Rezultat izbora:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Rezultat izbora: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Uporabniška enota</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enota</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Uporabniška funkcija</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Izraz</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 je rezervirano ime, izberite drugo</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 je globalna uporabniška definicija in je v tej seji ni mogoče preglasiti.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 je ime spremenljivke, izberite drugo ali izbrišite spremenljivko</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>argument %1 je uporabljen večkrat</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 je ime vgrajene enote, izberite drugo</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>enota ne sme biti nič</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 je ime uporabniške funkcije, izberite drugo ali izbrišite funkcijo</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>skladenjska napaka</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>z NaN ni mogoče računati</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Izračun prekinjen – pojavila se je numerična nestabilnost</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>podkoračitev – zelo majhen rezultat je zunaj številskega obsega programa Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>prekoračitev – zelo velik rezultat je zunaj številskega obsega programa Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>deljenje z nič</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>prekoračitev – logični rezultat presega največ 256 bitov</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>prekoračitev – celoštevilski rezultat presega največjo dovoljeno vrednost</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>preveč zamudno – izračun je bil zavrnjen</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>neujemanje dimenzij – količin z različnimi dimenzijami ni mogoče primerjati, seštevati ipd.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>neveljavna dimenzija – operacija morda zahteva brezdimenzijske argumente</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>operacija za te argumente ni definirana</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>ne sprejme NaN kot argumenta</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>ni definirano za to definicijsko območje argumenta</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>rezultat je zunaj obsega</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>notranja napaka, prosimo, prijavite hrošča</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>izračun je prezahteven</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>napačno število argumentov</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>neveljavna dimenzija – funkcija morda zahteva brezdimenzijske argumente</translation>
    </message>
    <message>
        <source>error</source>
        <translation>napaka</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>neveljaven izraz</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>neznana enota</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>neznana funkcija ali spremenljivka</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>rekurzija ni podprta</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>shranjena definicija je poškodovana; funkcijo definirajte znova</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>cilj pretvorbe mora biti enota</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Pretvorba ni uspela – neujemanje dimenzij</translation>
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
        <translation>dokument z navadnim besedilom</translation>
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
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Zmnožek</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Vsota</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Seštevanje</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Število</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Literal seznama</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Kotne stopinje</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Kotni gradiani</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiani</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Obrati</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Absolutna vrednost</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Kubični koren</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Zaokroži navzgor (strop)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Zaokroži navzdol (tla)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Neceli del</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Celi del</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Zaokroži polovico stran od nič</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; natančnost]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Zaokroži polovico na sodo</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Predznak (signum)</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>N-ti koren</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Kvadratni koren</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Zaokroži proti nič (odrezanje)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Pretvori v dvojiški zapis</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Pretvori v dopolnjeni dvojiški zapis</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Pretvori v desetiški zapis</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Pretvori v šestnajstiški zapis</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Pretvori v dopolnjeni šestnajstiški zapis</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Pretvori v osmiški zapis</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Pretvori v dopolnjeni osmiški zapis</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Logični IN</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Maskiraj na velikost v bitih</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Logični NE</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Logični ALI</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Število enic (Hammingova utež)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Aritmetični pomik levo</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Aritmetični pomik desno</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Razširi vrednost s predznakom</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Logični izključni ALI</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Masa snovi</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molarnost</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Molska masa</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Kombinacija (binomski koeficient)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutacija (variacija)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Konjugirano kompleksno število</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Imaginarni del</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Faza kompleksnega števila</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Realni del</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Pretvori v pravokotno kompleksno obliko</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Pretvori v trigonometrično kompleksno obliko</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Pretvori v eksponentno kompleksno obliko</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Pretvori v kompleksno obliko cis</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Pretvori v kompleksno obliko kazalca</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Pretvori časovni žig Unix v datum</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>časovni_žig_unix; zamik x ur glede na GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Pretvori datum v časovni žig Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>llllmmdd.uummss; zamik x ur glede na GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentna funkcija</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Naravni logaritem</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logaritem s poljubno osnovo</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>osnova; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Desetiški logaritem</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Dvojiški logaritem</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Dekodiraj dvojiško vrednost IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; biti_eksponenta; biti_mantise [; odmik_eksponenta]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Dekodiraj 64-bitno vrednost dvojne natančnosti</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Kodiraj 64-bitno vrednost dvojne natančnosti</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Ostanek po zaokroževanju na 64-bitno dvojno natančnost</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Kodiraj dvojiško vrednost IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Ostanek po zaokroževanju na 32-bitno enojno natančnost</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Dekodiraj 16-bitno vrednost polovične natančnosti</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Kodiraj 16-bitno vrednost polovične natančnosti</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Ostanek po zaokroževanju na 16-bitno polovično natančnost</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Dekodiraj 128-bitno vrednost četverne natančnosti</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Kodiraj 128-bitno vrednost četverne natančnosti</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Ostanek po zaokroževanju na 128-bitno četverno natančnost</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Zaokroži na 64-bitno vrednost dvojne natančnosti</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Zaokroži na 32-bitno vrednost enojne natančnosti</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Zaokroži na 16-bitno vrednost polovične natančnosti</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Zaokroži na 128-bitno vrednost četverne natančnosti</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Dekodiraj 32-bitno vrednost enojne natančnosti</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Kodiraj 32-bitno vrednost enojne natančnosti</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Evklidski ostanek</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>vrednost; modul</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Največji skupni delitelj</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Celoštevilski količnik</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>deljenec; delitelj</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Najmanjši skupni večkratnik</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Ostanek (modulo)</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Modularno potenciranje</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>osnova; eksponent; modul</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Pretvori v šestdesetiški zapis</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Pretvori v inženirski zapis</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Pretvori v racionalni zapis</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Pretvori v znanstveni zapis</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Številska vrednost količine</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Porazdelitvena funkcija binomske porazdelitve</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>največ; poskusi; verjetnost</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Pričakovana vrednost binomske porazdelitve</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>poskusi; verjetnost</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Verjetnostna funkcija binomske porazdelitve</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>uspehi; poskusi; verjetnost</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Varianca binomske porazdelitve</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Porazdelitvena funkcija hipergeometrijske porazdelitve</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>največ; skupaj; uspehi; poskusi</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Pričakovana vrednost hipergeometrijske porazdelitve</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>skupaj; uspehi; poskusi</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Verjetnostna funkcija hipergeometrijske porazdelitve</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>število; skupaj; uspehi; poskusi</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Varianca hipergeometrijske porazdelitve</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Porazdelitvena funkcija Poissonove porazdelitve</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>dogodki; povprečno_število_dogodkov</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Pričakovana vrednost Poissonove porazdelitve</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>povprečno_število_dogodkov</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Verjetnostna funkcija Poissonove porazdelitve</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Varianca Poissonove porazdelitve</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Naključno decimalno število</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[števke]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Naključno celo število</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>največ [; najmanj]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Funkcija napake</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Komplementarna funkcija napake</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Razširitev fakultete [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Absolutni odklon</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Povprečje (aritmetična sredina)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Povprečje</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Geometrijska sredina</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Mediana absolutnih odklonov</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Mediana (50. percentil)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Standardni odklon populacije (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Standardni odklon vzorca (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Varianca populacije (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Varianca vzorca (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Število stolpcev matrike</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Korelacijska matrika populacije (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Korelacijska matrika vzorca (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Kovariančna matrika populacije (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Kovariančna matrika vzorca (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Vektorski produkt</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinanta</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Skalarni produkt</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Splošči matriko</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Inverzna matrika</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Norma vektorja ali matrike</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Rang matrike</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Število vrstic matrike</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Oblika seznama ali matrike</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Sled matrike</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transponiraj matriko</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arkus kosinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Area hiperbolični kosinus</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arkus sinus</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arkus tangens</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arkus tangens z dvema argumentoma</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Area hiperbolični sinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Area hiperbolični tangens</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Hiperbolični kosinus</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Kosinus plus imaginarni sinus</translation>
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
        <translation>Hiperbolični sinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Hiperbolični tangens</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Aritmetika</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Kemija</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Kompleksna števila</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatorika</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Verjetnost</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Združevanje</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Naključno</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Pretvorba številskih sistemov</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Oblikovanje števil</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Celoštevilska aritmetika</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Posebne funkcije</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Eksponentne in logaritemske</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Pretvorba kotov</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometrija</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bitne operacije</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Plavajoča vejica</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum in čas</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Linearna algebra</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifikator</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Področje</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ni zadetkov</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funkcije</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Odstrani vse izračune zgoraj</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Odstrani ta izračun</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Odstrani vse izračune spodaj</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Zgodovina</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Urejevalnik izrazov</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Drsenje rezultatov</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Išči konstante</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Prejšnji izraz iz zgodovine</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Naslednji izraz iz zgodovine</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Pomakni rezultate za stran navzgor</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Pomakni rezultate za stran navzdol</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Pomakni rezultate za vrstico navzgor</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Pomakni rezultate za vrstico navzdol</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Pomakni na prvi rezultat</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Pomakni na zadnji rezultat</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Bližnjice na tipkovnici</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Išči dejanja:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Iskanje po dejanju, kategoriji ali bližnjici</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Dejanje</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Privzeto</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Po meri</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Kliknite polje in pritisnite bližnjico. Z menijem vrstice jo lahko onemogočite ali obnovite privzeto.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Obnovi vse privzete</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Kliknite polje Po meri in pritisnite svojo bližnjico. Z menijem vrstice lahko bližnjico onemogočite ali obnovite privzeto. Zaporedja lahko vsebujejo do štiri kombinacije tipk.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Bližnjica po meri za %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Možnosti bližnjice za %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Onemogoči bližnjico</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Obnovi privzeto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brez</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Ta bližnjica je onemogočena.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Bližnjica po meri: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Uporablja privzeto bližnjico: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Deluje v urejevalniku izrazov.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Deluje v dejavnem oknu programa Quarkulator.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Snemanje bližnjice nadomesti obstoječe možnosti.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Sistemske bližnjice so lahko prestrežene, preden dosežejo Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Pritisnite bližnjico...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Onemogočeno</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Uporabi privzeto</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Neveljavna bližnjica</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Izberite kombinacijo tipk za dodelitev.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Rezervirana tipka</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter in Return izračunata izraz. Escape zapre pojavna okna, Tab premakne fokus. Izberite drugo bližnjico.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Bližnjica je že dodeljena</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Ta bližnjica je v sporu z:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Jo želite dodeliti znova in odstraniti sporne vezave? Krajše zaporedje je v sporu tudi z zaporedji, ki se začnejo z enakimi tipkami.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Dodeli znova</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Izračunaj izraz</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Seštevanje</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Odštevanje</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Množenje</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Deljenje</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimalno ločilo</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Počisti izraz</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Znanstveni zapis</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Levi oklepaj</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Desni oklepaj</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenca</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Kvadratni koren</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>N-ti koren</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Desetiški logaritem</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Ostanek (modulo)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Vračalka</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Kontekstni odstotek</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fakulteta</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Zadnji rezultat</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kvadrat</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Ločilo argumentov</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentna funkcija</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Naravni logaritem</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Inverzni sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Inverzni kosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Inverzni tangens</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Globalna uporabniška spremenljivka</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Globalna uporabniška funkcija</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Globalna uporabniška enota</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Obdrži</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Naredi zasebno...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Onemogočeno</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Onemogoči</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Onemogoči</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Krmarjenje</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Navadno &amp;besedilo</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Uvozi...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Uporabniške &amp;definicije...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Nov &amp;zavihek</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Nov za&amp;sebni zavihek</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Novo &amp;okno</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>O&amp;dpri...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>P&amp;reimenuj...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Kloniraj...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Počisti z&amp;godovino</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Zapri zavi&amp;hek</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Z&amp;nova odpri zaprti zavihek</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Odpri &amp;mapo sej</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Kon&amp;čaj</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Razveljavi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Uveljavi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Izreži</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Počisti izr&amp;az</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Ponastavi</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Kopiraj &amp;zadnji rezultat</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Prilepi</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>Iz&amp;beri izraz</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Obdaj z &amp;oklepaji</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Konstante</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Celozaslonski n&amp;ačin</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Funkcije</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>Z&amp;godovina</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>Os&amp;novna</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Znanstvena (široka)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Znanstvena (ozka)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Po &amp;meri</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Zbirka formul</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Vrstica stanja</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>Glavni me&amp;ni</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Uporabniške &amp;spremenljivke</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bitno polje</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Levo</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Desno</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Gor</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>D&amp;ol</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Zapri &amp;podokno</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Uporabniške f&amp;unkcije</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Uporabniške &amp;enote</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Stopinje</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radiani</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;Gradiani</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Obrati</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>&amp;Vrtljaji</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Vedno na &amp;vrhu</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Ob zagonu odpri zasebni zavihek</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Ob vsakem zagonu programa Quarkulator odpri nov zasebni zavihek in ga postavi v fokus.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Aktiviraj obstoječe okno</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Odpri novo okno</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Odpri nov zavihek</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Samodejno vstavi a&amp;ns</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Če se nov izraz začne z +, -, * ali /, Quarkulator najprej vstavi &quot;ans&quot;.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Samodejno &amp;dokončanje</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Sprejmi z Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Trenutni predlog samodejnega dokončanja sprejmi z Enter, ne da bi ga prej izbrali s puščicami.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Vgrajene funkcije</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Vgrajene s&amp;premenljivke</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Enote</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Uporabniške &amp;funkcije</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Uporabniške sp&amp;remenljivke</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Obdrži izraz po izračunu</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Po pritisku Enter naj vneseni izraz ostane izbran v urejevalniku.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Oblika števil...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Ponastavi vse nastavitve...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Bližnjice na tipkovnici...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Uredi tipkovnico po &amp;meri...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Pove&amp;čaj</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;manjšaj</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Naslednji zavihek ali podokno seje</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Prejšnji zavihek ali podokno seje</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Fokus na naslednji kontrolnik</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Fokus na prejšnji kontrolnik</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Zapis &amp;&amp; natančnost...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikoli</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vedno</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Samo za enovrstične izraze</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Prikaži sprotni &amp;predogled rezultata</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Ob izhodu shrani &amp;položaj okna</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Poudarjanje s&amp;kladnje</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Združuj števke pri &amp;vnosu</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Združuj vnesene števke glede na izbrano obliko števil.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Samodejni &amp;popravki vnosa</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Samodejno popravljaj operatorje, presledke, oklepaje in potence ter omeji vnos na veljavne znake.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Utripajoč kazalec</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Kazalec v urejevalniku izrazov utripa.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape počisti urejevalnik</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Z Escape počisti urejevalnik izrazov v fokusu, potem ko se zapre pojavno okno ali predogled.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Poudarjanje pod kazalcem</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Onemogočeno</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Majhen presledek</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Srednji presledek</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Velik presledek</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Združuj samo celi del</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Samodejno kopiraj nove rezultate</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Preskoči potrditev brisanja zgodovine</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Poenostavi prikazane izraze</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Omejitev &amp;velikosti zgodovine...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Pisava...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>T&amp;ema...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasični</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Uporabi videz, podoben programu Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Sodobni</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Uporabi temo Quarkulator v vseh delih okna</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hibridni</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Uporabi klasični videz s sidrišči v temi Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Po meri</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Sledi sistemu</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>S&amp;vetli</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Temni</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistemski</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;Tema Quarkulator</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Jezik...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Vejica</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Sistemsko privzeto</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Pika</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Pika &amp;in vejica</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 števk</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 števk</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 števki</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 števke</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 števk</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 števk</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Po meri...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Najbližje, polovica &amp;stran od nič (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Najbližje, polovica na sod&amp;o (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Proti &amp;nič (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Zaokroži navz&amp;gor (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Zaokroži navz&amp;dol (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Samodejno</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>D&amp;vojiško</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Inženirski</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Odstrani končne &amp;ničle</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Fiksna vejica</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>Šestnajs&amp;tiško</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Osmiško</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Racionalno</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Znanstveni</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Pravokotna</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentna</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometrična</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Kazalec</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>Še&amp;stdesetiško</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Eksponentni (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Ulomek (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>Uporabniški &amp;priročnik</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Preveri po&amp;sodobitve</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Težave in &amp;odziv</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Skupnost</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Izvorna koda</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doniraj</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>O p&amp;rogramu Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Diag&amp;nostika programa</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Pomoč glede na vsebino</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Ponoven izračun od izračuna %1 ni uspel: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Dosežena omejitev velikosti zgodovine</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Ta izračun zapolni zadnje prosto mesto v zgodovini. Nadaljnji izračuni bodo iz zgodovine odstranjevali najstarejši izračun. Omejitev lahko povečate v Seja &gt; Omejitev velikosti zgodovine.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Neveljaven začetni indeks ponovnega izračuna</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Urejanje izračuna. Za preklic dvakrat pritisnite Esc.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Trenutna vrednost: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Počisti zgodovino</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Želite počistiti izračune in nedokončani izraz te seje?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Spremenljivke, funkcije in enote seje se ohranijo.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ponastavi</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Želite ponastaviti izračune, nedokončani izraz, spremenljivke, funkcije in enote te seje?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Globalne uporabniške definicije se ohranijo.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Nastavitve izračuna</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Preizkusi rezultate</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Uporabi rezultate</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Uporabniške definicije so shranjene.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Uporabniške definicije</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Datoteke uporabniških definicij ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstante</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Uporabniške spremenljivke</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Uporabniške funkcije</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Uporabniške enote</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Zgodovina</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Uvozi sejo</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Datoteka JSON (*.json);;Vse datoteke (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Iz datoteke %1 ni mogoče brati</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Izbrana datoteka ni veljaven JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Izbrana datoteka ni datoteka JSON s sejo programa Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Ta datoteka uporablja zastarelo obliko seje programa Quarkulator in je ni mogoče uvoziti.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>V izbrani datoteki JSON manjka obvezno polje $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Izbrana datoteka JSON uporablja nepodprto shemo JSON: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>V izbrani datoteki JSON manjka identifikator sheme seje programa Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Izbrana datoteka JSON uporablja nepodprto obliko seje programa Quarkulator: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>V izbrani datoteki JSON manjka obvezno ime seje.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Izbrana datoteka JSON ima prazno ime seje.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Izbrana datoteka JSON vsebuje neveljavne ali nepopolne podatke seje programa Quarkulator.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Seje ni bilo mogoče shraniti v %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Izvozi sejo kot HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Datoteka HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Izvozi sejo kot JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Izvozi sejo kot navadno besedilo</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Besedilna datoteka (*.txt);;Vse datoteke (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>V datoteko %1 ni mogoče pisati</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Odpri mapo sej</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Mape sej ni bilo mogoče ustvariti: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Mape sej ni bilo mogoče odpreti: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Zapri predogled</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Zasebna seja: vsebina se ob zaprtju zavrže.
Izberite Seja &gt; Obdrži, da jo spremenite v običajno sejo.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Zasebno]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Ponastavi vse nastavitve</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Želite vse nastavitve ponastaviti na privzete vrednosti?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>To vključuje videz, urejanje, oblike rezultatov, bližnjice na tipkovnici in nastavitve okna. Vaši izračuni, odprte seje in uporabniške definicije se ohranijo.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Datoteke z nastavitvami ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Nastavitev ni bilo mogoče shraniti v %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Natančnost po meri</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Decimalne števke:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Omejitev velikosti zgodovine</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Največje število vnosov zgodovine za to sejo (0 = brez omejitve):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Po meri</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimalna mesta:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Ime seje:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Odpri sejo</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Datoteke seje %1 ni bilo mogoče odpreti.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Izbriši sejo</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Preimenuj sejo</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Seja z imenom %1 že obstaja.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Datoteke seje %1 ni bilo mogoče shraniti.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Datoteke seje %1 ni bilo mogoče izbrisati.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Kloniraj sejo</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Datoteke seje %1 ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Naredi sejo zasebno</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Shranjena seja %1 bo izbrisana. Njena vsebina ostane odprta v zasebni seji in bo zavržena, ko se ta seja zapre ali ko se Quarkulator konča.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Naredi zasebno</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Shranjene seje %1 ni bilo mogoče izbrisati.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Obdrži sejo</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Seje ni bilo mogoče shraniti. Ostaja zasebna.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Preimenuj...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Kloniraj...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Zapri zavihek</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nov zavihek</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nov zasebni zavihek</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Odpri...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Znova odpri zaprti zavihek</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Razdeli</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Gor</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dol</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Zapri podokno</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Kotni način:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Zapis:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Natančnost:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiani</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Gradiani</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Obrati</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Vrtljaji</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Stopinje</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Samodejni desetiški</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Desetiški s fiksno vejico</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Znanstveni desetiški</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Inženirski desetiški</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racionalno</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dvojiško</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Osmiško</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Šestnajstiško</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Šestdesetiško</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Zapri sejo</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Seja</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Urejanje</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Pogled</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Tipkovnica</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Razdeli</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Nastavitve</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Videz</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;Prednastavitve sloga</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Sistemski &amp;barvni način</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Meniji</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Sidrišča</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>V&amp;nos in rezultati</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>P&amp;ovečava</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>Možnosti &amp;urejanja</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>Samodejno &amp;dokončanje</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Zgodovina s puščicama gor/dol</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Rezultati</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Način zaokroževanja</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Kompleksna oblika</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Imaginarna enota</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Zapis enot</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Kotni način</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Ob naslednjem zagonu</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Zapis</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Desetiško</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Natančnost</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moč</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barve</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Svetle teme</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Temne teme</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Predogled</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Uvozi...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Izvozi...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Izbira barve: %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Uvozi temo</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Datoteka teme (*.json);;Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Prepiši temo</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Izvozi temo</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Neveljavna datoteka teme.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Teme &quot;%1&quot; ni mogoče uvoziti, ker je v konfliktu z vgrajeno temo.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Mape za teme, v katero je mogoče pisati, ni mogoče najti.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Datoteke teme %1 ni mogoče prepisati</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Datoteke teme ni mogoče kopirati v %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Tema po meri z imenom &quot;%1&quot; že obstaja. Ali jo želite prepisati?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Teme ni mogoče izvoziti kot &quot;%1&quot;, ker je v konfliktu z vgrajeno temo.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Sistemsko privzeto</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Izberite jezik:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Pisava urejevalnika in rezultatov</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Izvozi</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>&amp;Opisi orodij</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>ni veljavna definicija</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Uporabniške definicije z napakami: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Izvozi neshranjene seje</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Datoteke teme %1 ni mogoče uvoziti, ker je njeno ime prazno ali se začne s piko.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Datoteke teme %1 ni mogoče izvoziti, ker je njeno ime prazno ali se začne s piko.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Datoteke seje %1 ni bilo mogoče prebrati: %2; ostala je nespremenjena</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Želite izbrisati sejo &quot;%1&quot; in njeno datoteko?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Shranjena postavitev je bila za obnovitev poenostavljena; vsi zavihki so ohranjeni.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Izvažanje seje v %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Seja je bila izvožena v %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Priročnik za Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Priročnik za Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Priročnika ni mogoče odpreti.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Oblika števil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Izberite obliko števil za rezultate in združevanje števk pri vnosu.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Opomba: pri vnesenih številih so sprejete očitne oblike, tudi če se razlikujejo od izbrane oblike prikaza.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Samodejni desetiški</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Desetiški s fiksno vejico</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Inženirski desetiški</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Znanstveni desetiški</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racionalno</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dvojiško</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Osmiško</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Šestnajstiško</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Šestdesetiško</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Vstavi besedilo</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Vračalka</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Počisti izraz</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Izračunaj izraz</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Programa Quarkulator ni mogoče zagnati</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator ne more vzpostaviti stika z zagnanim primerkom ali zagnati svojega lokalnega strežnika. Počakajte trenutek in poskusite znova.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>pisanje ni uspelo</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>pisanje preklicano</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>ni datoteka seje programa Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator že teče z mapo podatkov %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Spletne strani ni bilo mogoče odpreti: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Zapri zasebno sejo</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Želite zapreti zasebno sejo &quot;%1&quot;? Njenih izračunov ne bo mogoče obnoviti.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Zaklep mape podatkov drži drug uporabnik.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>to ni datoteka, ki bi pripadala samo vam</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>to ni mapa, ki bi pripadala samo vam</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 ni mogoče uporabiti: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator ne more zagotoviti, da njegova druga kopija ne uporablja mape podatkov %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Odstranite ali popravite tisto, kar ovira enega od teh zaklepov, nato znova zaženite Quarkulator.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>datoteka se je med branjem spremenila</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Neshranjeni izračuni</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Poskusi znova</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Izvozi...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Vseeno končaj</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Teh datotek ni bilo mogoče shraniti:
%1

Poskusite znova, izvozite seje v drugo mapo ali končajte, ne da bi jih shranili.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Nastavitev ni bilo mogoče shraniti:
%1

Vse seje so shranjene. Poskusite znova, ko bo datoteko mogoče zapisati, ali končajte, ne da bi shranili nastavitve.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Teh sej in nastavitev ni bilo mogoče shraniti:
%1

Poskusite znova, izvozite seje v drugo mapo ali končajte, ne da bi jih shranili. Izvoz zajame samo seje: nastavitve se shranijo samo z vnovičnim poskusom.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Prekliči urejanje</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopiraj rezultat</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Uredi izraz</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Spremeni nastavitve</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Odstrani izračun</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Izbor</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Izraz</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Izračun</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Izračun v eni vrstici</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izberi vse</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Uredi izraz</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Spremeni nastavitve</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Ta izračun</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Vsi izračuni zgoraj</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Vsi izračuni spodaj</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nov zavihek</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nov zasebni zavihek</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Seja</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Odpri...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Uvozi...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Izvozi</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Navadno &amp;besedilo</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Kloniraj...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Preimenuj...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Obdrži</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Naredi zasebno...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Počisti zgodovino</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Razdeli</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Gor</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dol</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Zapri podokno</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Glavni meni</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Pomakni na dno</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Rezultati</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Glavna vrstica</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Dodatna vrstica št. 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Dodatna vrstica št. 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Dodatna vrstica št. 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Dodatna vrstica št. 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Zapis in natančnost</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Vrstica rezultata</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Omogočeno</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Decimalna mesta</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>delovne kopije datoteke z nastavitvami ni bilo mogoče ustvariti</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>nastavitev ni bilo mogoče zapisati</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>nastavitev ni bilo mogoče v celoti zapisati</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>mape z nastavitvami ni bilo mogoče ustvariti</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Neshranjene datoteke: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Uporabniške definicije</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Te definicije so globalne in se naložijo v vsako sejo.
Seje jih ne morejo spreminjati, preglasijo pa istoimenske definicije iz urejevalnika seje.
Vnesite eno definicijo na vrstico.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Primeri:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uporabi</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Preveri</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brez</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Uvožene spremenljivke: %1
Uvožene funkcije: %2
Uvožene enote: %3
Številke vrstic z napakami: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Vrstica %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Te vrstice vsebujejo napake:
%1

Želite definicije vseeno shraniti?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ni zadetkov</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vstavi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Izbriši vse</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Uporabniške funkcije</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ni zadetkov</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vstavi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Izbriši vse</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Uporabniške enote</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ni zadetkov</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vstavi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Izbriši vse</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Uporabniške spremenljivke</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Preveri posodobitve</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Ni povezave. Preverite internetno povezavo in poskusite znova.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Najnovejše razpoložljive različice ni bilo mogoče preveriti.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 je posodobljen.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Na voljo je posodobitev</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Na voljo je novejša različica (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Obiščite spletno mesto za prenos.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
