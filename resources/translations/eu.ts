<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Quarkulator-i buruz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Itxi</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator taldea</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Egile nagusia | Logotipoa | Mantentzailea</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Garatzaile nagusiak</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Jatorrizko egilea</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Motor matematikoa</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Eskerrak</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Arazo baten berri eman, bertsio bat probatu edo programa itzuli duten guztiei</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 Quarkulator taldea</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator software librea da: erabili, kopiatu, aldatu eta partekatu dezakezu, iturburu-kodearekin batera argitaratutako lizentziaren baldintzetan.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Erabilgarria izango delakoan banatzen da, baina inolako bermerik gabe; ezta merkaturatzeko edo helburu jakin baterako egokitasunaren berme inplizitua ere.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Berrezarri bitak zerora</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Alderantzikatu bitak</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Desplazatu bitak ezkerrera</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Desplazatu bitak eskuinera</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Aurkibidea</translation>
    </message>
    <message>
        <source>area</source>
        <translation>azalera</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>perimetroa</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diametroa</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>erradioa</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>bolumena</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>azalera osoa</translation>
    </message>
    <message>
        <source>height</source>
        <translation>altuera</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>sortzailearen luzera</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>aurpegiaren diagonala</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>espazio-diagonala</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>ertzaren luzera</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>arkuaren luzera</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>erdiko angelua (graduak)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>erresistentzia</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>tentsioa</translation>
    </message>
    <message>
        <source>current</source>
        <translation>korrontea</translation>
    </message>
    <message>
        <source>power</source>
        <translation>potentzia</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>erreaktantzia induktiboa</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>erreaktantzia kapazitiboa</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>induktantzia</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>kapazitatea</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>maiztasuna</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>erresonantzia-maiztasuna</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>konstante dielektrikoa</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>kanpoko eroalearen barne-diametroa</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>barneko eroalearen kanpo-diametroa</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>argiaren abiadura</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>sarrerako potentzia</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>islatutako potentzia</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>transmititutako potentzia</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>itzulerako galera</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>isla-koefizientea</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>uhin geldikorren erlazioa</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>inpedantzia normalizatua</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>maiztasuna (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Zirkulua</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Konoa</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kuboa</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zilindroa</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektore zirkularra</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Bigarren mailako ekuazioa</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Logaritmoaren oinarri-aldaketa</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Ohm-en legea</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potentzia</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Erreaktantzia</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Erresonantzia</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Irrati-maiztasuna</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Inpedantzia karakteristikoa (koaxiala)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Hedapen-abiadura (koaxiala)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Uhin geldikorren erlazioa eta itzulerako galera</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Uhin-luzera espazio librean</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antenak</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Aljebra</translation>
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
        <translation>Formula-liburua</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Bilatu konstanteak</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ez da bat datorrenik aurkitu</translation>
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
        <translation>Fisika (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Kimika (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomia</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Kategoriarik gabe</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Unibertsalak</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elektromagnetikoak</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fisikokimikoak</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atomikoak eta nuklearrak — Orokorrak</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atomikoak eta nuklearrak — Elektroahula</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atomikoak eta nuklearrak — Elektroia</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atomikoak eta nuklearrak — Muoia</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atomikoak eta nuklearrak — Taua</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atomikoak eta nuklearrak — Protoia</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atomikoak eta nuklearrak — Neutroia</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atomikoak eta nuklearrak — Deuteroia</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atomikoak eta nuklearrak — Tritoia</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atomikoak eta nuklearrak — Helioia</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atomikoak eta nuklearrak — Alfa partikula</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atomikoak eta nuklearrak — Unitate atomikoak</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atomikoak eta nuklearrak — Energia-bihurketako erlazioak</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atomikoak eta nuklearrak — X izpien unitateak</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atomikoak eta nuklearrak — Pantailatze magnetikoaren zuzenketak</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Masak</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Bizi-iraupenak</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Masa molarrak</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegatibotasuna</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Ionizazio-energia</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Konstante nominalak (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Egungo estimazio onenak (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>hutsaren inpedantzia karakteristikoa (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>Planck-en konstante laburtua (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>hutsaren permitibitate elektrikoa (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>Newton-en grabitazio-konstantea (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>hutsaren permeabilitate magnetikoa (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Planck-en konstantea (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>argiaren abiadura hutsean (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>grabitatearen azelerazio estandarra (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>Newton-en grabitazio-konstantea zati ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Planck-en luzera</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>Planck-en konstantea eV/Hz unitatetan (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Planck-en masa</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>Planck-en masaren energia-baliokidea GeV-etan</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Planck-en tenperatura</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Planck-en denbora</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>Planck-en konstante laburtua eV·s unitatetan (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>Planck-en konstante laburtua bider c MeV·fm unitatetan</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>Bohr-en magnetoia</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>konduktantzia-kuantua (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>Coulomb-en konstantea (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>oinarrizko karga (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>oinarrizko karga zati ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>Josephson-en konstantearen balio konbentzionala</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Josephson-en konstantea</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>ampere-90aren balio konbentzionala</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>coulomb-90aren balio konbentzionala</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>farad-90aren balio konbentzionala</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>henry-90aren balio konbentzionala</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>ohm-90aren balio konbentzionala</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>volt-90aren balio konbentzionala</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>watt-90aren balio konbentzionala</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>fluxu magnetikoaren kuantua (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>magnetoi nuklearra</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>konduktantzia-kuantuaren alderantzizkoa</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>von Klitzing-en konstantearen balio konbentzionala</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>von Klitzing-en konstantea</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>momentu dipolar magnetikoaren unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>fluxu magnetikoaren dentsitatearen unitate atomikoa</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>Bohr-en magnetoia eV/T unitatetan</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Bohr-en magnetoia Hz/T unitatetan</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>Bohr-en magnetoia alderantzizko metro tesla bakoitzeko</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>Bohr-en magnetoia K/T unitatetan</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>magnetoi nuklearra eV/T unitatetan</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>magnetoi nuklearra alderantzizko metro tesla bakoitzeko</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>magnetoi nuklearra K/T unitatetan</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>magnetoi nuklearra MHz/T unitatetan</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>Bohr-en erradioa (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>egitura finaren konstantea (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>Hartree-ren energia (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>Hartree-ren energia eV-etan</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>zirkulazio-kuantua</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>zirkulazio-kuantua bider 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Rydberg-en konstantea (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>masa atomikoaren unitatea–hartree erlazioa</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>masa atomikoaren unitatea–hertz erlazioa</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>masa atomikoaren unitatea–alderantzizko metro erlazioa</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>masa atomikoaren unitatea–joule erlazioa</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>masa atomikoaren unitatea–kelvin erlazioa</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>masa atomikoaren unitatea–kilogramo erlazioa</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>lehen hiperpolarizagarritasunaren unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>bigarren hiperpolarizagarritasunaren unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>kargaren unitate atomikoa (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>karga-dentsitatearen unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>korrontearen unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>momentu dipolar elektrikoaren unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>eremu elektrikoaren unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>eremu elektrikoaren gradientearen unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>polarizagarritasun elektrikoaren unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>potentzial elektrikoaren unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>momentu kuadrupolar elektrikoaren unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>ekintzaren unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>energiaren unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>indarraren unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>luzeraren unitate atomikoa</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>hertz–masa atomikoaren unitatea erlazioa</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>hertz–elektronvolt erlazioa</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>hertz–hartree erlazioa</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>hertz–alderantzizko metro erlazioa</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>hertz–joule erlazioa</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>hertz–kelvin erlazioa</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>hertz–kilogramo erlazioa</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>Cs-133aren trantsizio hiperfinaren maiztasuna</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>egitura finaren konstantearen alderantzizkoa (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>alderantzizko metro–masa atomikoaren unitatea erlazioa</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>alderantzizko metro–elektronvolt erlazioa</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>alderantzizko metro–hartree erlazioa</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>alderantzizko metro–hertz erlazioa</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>alderantzizko metro–joule erlazioa</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>alderantzizko metro–kelvin erlazioa</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>alderantzizko metro–kilogramo erlazioa</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>joule–masa atomikoaren unitatea erlazioa</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>joule–elektronvolt erlazioa</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>joule–hertz erlazioa</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>joule–hartree erlazioa</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>joule–alderantzizko metro erlazioa</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>joule–kelvin erlazioa</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>joule–kilogramo erlazioa</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>kelvin–masa atomikoaren unitatea erlazioa</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>kelvin–elektronvolt erlazioa</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>kelvin–hertz erlazioa</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>kelvin–hartree erlazioa</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>kelvin–alderantzizko metro erlazioa</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>kelvin–joule erlazioa</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>kelvin–kilogramo erlazioa</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>kilogramo–masa atomikoaren unitatea erlazioa</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>kilogramo–elektronvolt erlazioa</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>kilogramo–hertz erlazioa</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>kilogramo–hartree erlazioa</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>kilogramo–alderantzizko metro erlazioa</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>kilogramo–joule erlazioa</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>kilogramo–kelvin erlazioa</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>silizioaren sare-parametroa (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>argi-efikazia</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>energiaren unitate naturala</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>energiaren unitate naturala MeV-etan</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>ekintzaren unitate naturala (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>ekintzaren unitate naturala eV·s unitatetan</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>luzeraren unitate naturala</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>masaren unitate naturala</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>momentu linealaren unitate naturala</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>momentu linealaren unitate naturala MeV/c unitatetan</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>denboraren unitate naturala</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>abiaduraren unitate naturala</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Rydberg-en konstantea bider c Hz-etan</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>Rydberg-en konstantea bider hc eV-etan</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>Rydberg-en konstantea bider hc J-tan</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermi-ren akoplamendu-konstantea</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>nahasketa ahularen angelua</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W eta Z bosoien masen erlazioa</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Thomson-en sekzio eraginkorra (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>elektroiaren masa (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>elektroiaren masa u-tan</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>elektroiaren masaren energia-baliokidea (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>elektroiaren masaren energia-baliokidea MeV-etan</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Compton-en uhin-luzera</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>Compton-en uhin-luzera laburtua</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>elektroiaren erradio klasikoa (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>elektroiaren karga eta masaren zatidura</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>elektroi–deuteroi momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>elektroi–deuteroi masen erlazioa</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>elektroiaren g faktorea (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>elektroiaren erlazio giromagnetikoa (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>elektroiaren erlazio giromagnetikoa MHz/T unitatetan</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>elektroi–helioi masen erlazioa</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>elektroiaren momentu magnetikoa (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>elektroiaren momentu magnetikoaren anomalia (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>elektroiaren momentu magnetikoaren eta Bohr-en magnetoiaren arteko erlazioa</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>elektroiaren momentu magnetikoaren eta magnetoi nuklearraren arteko erlazioa</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>elektroiaren masa molarra (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>elektroi–muoi momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>elektroi–muoi masen erlazioa</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>elektroi–neutroi momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>elektroi–neutroi masen erlazioa</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>elektroi–protoi momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>elektroi–protoi masen erlazioa</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>elektroiaren masa atomiko erlatiboa (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>elektroi–tau masen erlazioa</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>elektroi–alfa partikula masen erlazioa</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>elektroi–helioi pantailatu momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>elektroi–protoi pantailatu momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>elektroi–tritoi masen erlazioa</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>elektronvolt–masa atomikoaren unitatea erlazioa</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>elektronvolt–hartree erlazioa</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>elektronvolt–hertz erlazioa</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>elektronvolt–alderantzizko metro erlazioa</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>elektronvolt–joule erlazioa</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>elektronvolt–kelvin erlazioa</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>elektronvolt–kilogramo erlazioa</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>hartree–masa atomikoaren unitatea erlazioa</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>hartree–elektronvolt erlazioa</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>muoiaren Compton-en uhin-luzera</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>muoi–elektroi masen erlazioa</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>muoiaren g faktorea</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>muoiaren momentu magnetikoa</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>muoiaren momentu magnetikoaren anomalia</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>muoiaren momentu magnetikoaren eta Bohr-en magnetoiaren arteko erlazioa</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>muoiaren momentu magnetikoaren eta magnetoi nuklearraren arteko erlazioa</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>muoiaren masa</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>muoiaren masaren energia-baliokidea</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>muoiaren masaren energia-baliokidea MeV-etan</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>muoiaren masa u-tan</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>muoiaren masa molarra</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>muoi–neutroi masen erlazioa</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>muoi–protoi momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>muoi–protoi masen erlazioa</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>muoi–tau masen erlazioa</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>muoiaren Compton-en uhin-luzera laburtua</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>tauaren Compton-en uhin-luzera laburtua</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>tauaren Compton-en uhin-luzera</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>tau–elektroi masen erlazioa</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>tauaren masa</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>tauaren masaren energia-baliokidea</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>tauaren masa u-tan</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>tauaren masa molarra</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>tau–muoi masen erlazioa</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>tau–neutroi masen erlazioa</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>tau–protoi masen erlazioa</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>protoiaren karga eta masaren zatidura</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>protoiaren Compton-en uhin-luzera</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>protoi–elektroi masen erlazioa</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>protoiaren g faktorea (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>protoiaren erlazio giromagnetikoa (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>protoiaren erlazio giromagnetikoa MHz/T unitatetan</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>protoiaren momentu magnetikoa (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>protoiaren momentu magnetikoaren eta Bohr-en magnetoiaren arteko erlazioa</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>protoiaren momentu magnetikoaren eta magnetoi nuklearraren arteko erlazioa</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>protoiaren pantailatze magnetikoaren zuzenketa</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>protoiaren masa (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>protoiaren masaren energia-baliokidea</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>protoiaren masaren energia-baliokidea MeV-etan</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>protoiaren masa u-tan</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>protoiaren masa molarra (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>protoi–muoi masen erlazioa</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>protoi–neutroi momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>protoi–neutroi masen erlazioa</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>protoiaren masa atomiko erlatiboa (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>protoiaren kargaren erradio koadratiko ertaina</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>protoi–tau masen erlazioa</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>protoiaren Compton-en uhin-luzera laburtua</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>protoi pantailatuaren erlazio giromagnetikoa</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>protoi pantailatuaren erlazio giromagnetikoa MHz/T unitatetan</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>protoi pantailatuaren momentu magnetikoa</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>protoi pantailatuaren momentu magnetikoaren eta Bohr-en magnetoiaren arteko erlazioa</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>protoi pantailatuaren momentu magnetikoaren eta magnetoi nuklearraren arteko erlazioa</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>neutroiaren Compton-en uhin-luzera</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>neutroi–elektroi momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>neutroi–elektroi masen erlazioa</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>neutroiaren g faktorea (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>neutroiaren erlazio giromagnetikoa (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>neutroiaren erlazio giromagnetikoa MHz/T unitatetan</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>neutroiaren momentu magnetikoa (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>neutroiaren momentu magnetikoaren eta Bohr-en magnetoiaren arteko erlazioa</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>neutroiaren momentu magnetikoaren eta magnetoi nuklearraren arteko erlazioa</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>neutroiaren masa (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>neutroiaren masaren energia-baliokidea</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>neutroiaren masaren energia-baliokidea MeV-etan</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>neutroiaren masa u-tan</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>neutroiaren masa molarra (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>neutroi–muoi masen erlazioa</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>neutroi–protoi momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>neutroi–protoi masen diferentzia</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>neutroi–protoi masen diferentziaren energia-baliokidea</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>neutroi–protoi masen diferentziaren energia-baliokidea MeV-etan</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>neutroi–protoi masen diferentzia u-tan</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>neutroi–protoi masen erlazioa</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>neutroiaren masa atomiko erlatiboa (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>neutroi–tau masen erlazioa</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>neutroi–protoi pantailatu momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>neutroiaren Compton-en uhin-luzera laburtua</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>deuteroi–elektroi momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>deuteroi–elektroi masen erlazioa</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>deuteroiaren g faktorea</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>deuteroiaren momentu magnetikoa</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>deuteroiaren momentu magnetikoaren eta Bohr-en magnetoiaren arteko erlazioa</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>deuteroiaren momentu magnetikoaren eta magnetoi nuklearraren arteko erlazioa</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>deuteroiaren masa</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>deuteroiaren masaren energia-baliokidea</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>deuteroiaren masaren energia-baliokidea MeV-etan</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>deuteroiaren masa u-tan</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>deuteroiaren masa molarra</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>deuteroi–neutroi momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>deuteroi–protoi momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>deuteroi–protoi masen erlazioa</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>deuteroiaren masa atomiko erlatiboa (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>deuteroiaren kargaren erradio koadratiko ertaina</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>tritoi–elektroi masen erlazioa</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>tritoiaren g faktorea (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>tritoiaren momentu magnetikoa (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>tritoiaren momentu magnetikoaren eta Bohr-en magnetoiaren arteko erlazioa</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>tritoiaren momentu magnetikoaren eta magnetoi nuklearraren arteko erlazioa</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>tritoiaren masa (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>tritoiaren masaren energia-baliokidea</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>tritoiaren masaren energia-baliokidea MeV-etan</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>tritoiaren masa u-tan</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>tritoiaren masa molarra (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>tritoi–protoi masen erlazioa</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>tritoiaren masa atomiko erlatiboa (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>tritoi–protoi momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>helioi–elektroi masen erlazioa</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>helioiaren g faktorea (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>helioiaren momentu magnetikoa (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>helioiaren momentu magnetikoaren eta Bohr-en magnetoiaren arteko erlazioa</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>helioiaren momentu magnetikoaren eta magnetoi nuklearraren arteko erlazioa</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>helioiaren masa (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>helioiaren masaren energia-baliokidea</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>helioiaren masaren energia-baliokidea MeV-etan</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>helioiaren masa u-tan</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>helioiaren masa molarra (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>helioi–protoi masen erlazioa</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>helioiaren masa atomiko erlatiboa (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>helioiaren pantailatze-desplazamendua</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>helioi pantailatuaren erlazio giromagnetikoa</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>helioi pantailatuaren erlazio giromagnetikoa MHz/T unitatetan</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>helioi pantailatuaren momentu magnetikoa</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>helioi pantailatuaren momentu magnetikoaren eta Bohr-en magnetoiaren arteko erlazioa</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>helioi pantailatuaren momentu magnetikoaren eta magnetoi nuklearraren arteko erlazioa</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>helioi pantailatu–protoi momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>helioi pantailatu–protoi pantailatu momentu magnetikoen erlazioa</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>alfa partikularen masa</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>alfa partikularen masa u-tan</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>alfa partikularen masaren energia-baliokidea</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>alfa partikularen masaren energia-baliokidea MeV-etan</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>alfa partikula–elektroi masen erlazioa</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>alfa partikula–protoi masen erlazioa</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>alfa partikularen kargaren erradio koadratiko ertaina</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>alfa partikularen masa molarra</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>alfa partikularen masa atomiko erlatiboa (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>masa atomikoaren konstantea (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>Avogadro-ren konstantea</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>Boltzmann-en konstantea (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>Boltzmann-en konstantea eV/K unitatetan</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Boltzmann-en konstantea Hz/K unitatetan</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>Boltzmann-en konstantea alderantzizko metro kelvin bakoitzeko</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elektronvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>Faraday-ren konstantea (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>lehen erradiazio-konstantea (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>lehen erradiazio-konstantea distira espektralerako</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>gas-konstante molarra (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>Loschmidt-en konstantea (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>Loschmidt-en konstantea (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>Planck-en konstante molarra</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>bigarren erradiazio-konstantea (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefan–Boltzmann-en konstantea (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>Si idealaren sare-tartea (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>masa atomikoaren konstantearen energia-baliokidea</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>masa atomikoaren konstantearen energia-baliokidea MeV-etan</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>masa atomikoaren unitatea–elektronvolt erlazioa</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>masa molarraren konstantea (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>karbono-12aren masa molarra</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>gas idealaren bolumen molarra (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>gas idealaren bolumen molarra (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>silizioaren bolumen molarra</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Sackur–Tetrode konstantea (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Sackur–Tetrode konstantea (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>Wien-en desplazamendu-legearen maiztasun-konstantea</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>Wien-en desplazamendu-legearen uhin-luzera konstantea</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>atmosfera estandarra (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>egoera estandarraren presioa (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angstrom izarra (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>kobrearen x unitatea</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>molibdenoaren x unitatea</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>magnetizagarritasunaren unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>masaren unitate atomikoa (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>momentu linealaren unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>permitibitatearen unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>denboraren unitate atomikoa</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>abiaduraren unitate atomikoa</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>hartree–hertz erlazioa</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>hartree–alderantzizko metro erlazioa</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>hartree–joule erlazioa</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>hartree–kelvin erlazioa</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>hartree–kilogramo erlazioa</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>d eta p-ren pantailatze-diferentzia HD-n</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>t eta p-ren pantailatze-diferentzia HT-n</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>Euler-en zenbakia (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>urrezko zenbakia (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Euler–Mascheroni konstantea (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>Eguzkiaren erradio nominala</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>Eguzkiaren irradiantzia total nominala</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>Eguzkiaren argitasun nominala</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>Eguzkiaren tenperatura eraginkor nominala</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>Eguzkiaren masa-parametro nominala</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>Lurraren ekuatore-erradio nominala</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>Lurraren erradio polar nominala</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>Lurraren masa-parametro nominala</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>Jupiterren ekuatore-erradio nominala</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>Jupiterren erradio polar nominala</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>Jupiterren masa-parametro nominala</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>bat ken TCGren erritmoa TCBrekiko, batez besteko balioa</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>Eguzkiaren masa-parametroa (TCBrekin bateragarria)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>Eguzkiaren masa-parametroa (TDBrekin bateragarria)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>Lurraren ekuatore-erradioa (TTrekin bateragarria)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>Lurraren forma-faktore dinamikoa</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>Lurraren forma-faktore dinamikoaren aldaketa-abiadura</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>konstante grabitazional geozentrikoa (TCBrekin bateragarria)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>konstante grabitazional geozentrikoa (TTrekin bateragarria)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>konstante grabitazional geozentrikoa (TDBrekin bateragarria)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>geoidearen potentziala</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>Lurraren batez besteko abiadura angeluar nominala (TTrekin bateragarria)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>Ilargiaren eta Lurraren masen erlazioa</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>Eguzkiaren eta Merkurioren masen erlazioa</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>Eguzkiaren eta Artizarraren masen erlazioa</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>Eguzkiaren eta Marteren masen erlazioa</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>Eguzkiaren eta Jupiterren masen erlazioa</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>Eguzkiaren eta Saturnoren masen erlazioa</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>Eguzkiaren eta Uranoren masen erlazioa</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>Eguzkiaren eta Neptunoren masen erlazioa</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>Eguzkiaren eta (134340) Plutonen masen erlazioa</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>Eguzkiaren eta (136199) Erisen masen erlazioa</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>(1) Ceresen eta Eguzkiaren masen erlazioa</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>(2) Palasen eta Eguzkiaren masen erlazioa</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>(4) Vestaren eta Eguzkiaren masen erlazioa</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>ekliptikaren batez besteko makurdura J2000.0 epokan</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Domeinua</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Azpidomeinua</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Bilatu</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ez da bat datorrenik aurkitu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Izena</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Balioa</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unitatea</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Denak</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstanteak</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Oinarrizkoa</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Zientifikoa (zabala)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Zientifikoa (estua)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Teklatu pertsonalizatua</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Kopiatu aurrezarpena</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Errenkadak:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Zutabeak:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Aurrezarpena:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Errenkada</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Zutabea</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiketa</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Portaera</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testua</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Egin klik «Kopiatu aurrezarpena» botoian taula hautatutako diseinuarekin ordezteko.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Egin klik bikoitza Etiketa edo Testua gelaxka batean editatzeko. Etiketa botoian erakusten da. Testua adierazpenean txertatzen da.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Aplikazioaren diagnostikoa</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiatu arbelera</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>segundoa</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metroa</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogramoa</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>amperea</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>kelvina</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>mola</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>kandela</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radiana</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>estereorradiana</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>hertza</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>newtona</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>pascala</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>joulea</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>watta</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>coulomba</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>volta</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>farada</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>ohma</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>siemensa</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>weberra</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>tesla</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>henrya</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>Celsius gradua</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>lumena</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>luxa</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>becquerela</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>graya</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>sieverta</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>katala</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>metro kubikoa</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>milimetro kubikoa</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>zentimetro kubikoa</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>dezimetro kubikoa</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kilometro kubikoa</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>milimetro karratua</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kilometro karratua</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>metro karratua</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minutua</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ordua</translation>
    </message>
    <message>
        <source>day</source>
        <translation>eguna</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>unitate astronomikoa</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>gradua</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>arku-minutua</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>arku-segundoa</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>arku-milisegundoa</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>arku-mikrosegundoa</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hektarea</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litroa</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>tona</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>daltona</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>elektronvolta</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>akrea</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>angstroma</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmosfera</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>masa atomikoaren unitatea</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>barra</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bita</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>britainiar unitate termikoa</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>bytea</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>kaloria</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karata (masa)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>katilua</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>katilua (britainiarra)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>katilua (japoniarra)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>katilua (AEB)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>Fahrenheit gradua</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>besoa (fathom)</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>likido-ontza (britainiarra)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>likido-ontza (AEB)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>likido-drakma (britainiarra)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>likido-drakma (AEB)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>oina</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>oin karratua</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>oin kubikoa</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlonga</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>galoia (britainiarra)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>galoia (AEB)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gilla (britainiarra)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gilla (AEB)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>gradu zentesimala</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>alea (grain)</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gramoa</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>hartleya</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>Hartree-ren energia-unitatea</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>zaldi-potentzia</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>hazbetea</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>hazbete karratua</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>hazbete kubikoa</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karata (purutasuna)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>korapiloa</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>argi-minutua</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>argi-segundoa</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>argi-urtea</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>tona luzea</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milia</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>milia karratua</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>milia kubikoa</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>milia orduko</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilometro orduko</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>itsas milia</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>ontza</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parseka</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pinta (britainiarra)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pinta (AEB)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>libra</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>libra hazbete karratuko</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>kuarta (britainiarra)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>kuarta (AEB)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>petrolio-upela</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>garagardo-upela (AEB)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>haga (rod)</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>yarda karratua</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>yarda kubikoa</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>tona laburra</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stonea</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>koilarakada</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>koilarakada (australiarra)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>koilarakada (britainiarra)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>koilarakada (AEB)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>postre-koilarakada</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>koilaratxokada</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>koilaratxokada (britainiarra)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>koilaratxokada (AEB)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torra</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>bira</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>itzulia</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>itzulia minutuko</translation>
    </message>
    <message>
        <source>week</source>
        <translation>astea</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowatt-ordua</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>merkurio-milimetroa</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>quad</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>yarda</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>mende juliotarra</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>urte juliotarra</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>urte siderala</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>urte tropikala</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Uneko emaitza:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Hautapenaren emaitza: ez dago</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Hautapenaren emaitza:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Hautapenaren emaitza: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Erabiltzaile-unitatea</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unitatea</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Erabiltzaile-funtzioa</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argumentua</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Adierazpena</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 izen erreserbatua da; aukeratu beste bat</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 erabiltzailearen definizio globala da, eta ezin da saio honetan gainidatzi.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 aldagai baten izena da; aukeratu beste bat edo ezabatu aldagaia</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>%1 argumentua behin baino gehiagotan erabiltzen da</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 unitate integratu baten izena da; aukeratu beste bat</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>unitateak ezin du zero izan</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 erabiltzaile-funtzio baten izena da; aukeratu beste bat edo ezabatu funtzioa</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>sintaxi-errorea</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>ezin da NaN batekin eragiketarik egin</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Kalkulua eten da – ezegonkortasun numerikoa gertatu da</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>azpigainezkatzea – emaitza txikiegia da Quarkulator-en zenbaki-barrutirako</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>gainezkatzea – emaitza handiegia da Quarkulator-en zenbaki-barrutirako</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>zeroz zatitzea</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>gainezkatzea – emaitza logikoak 256 biteko muga gainditzen du</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>gainezkatzea – emaitza osoak zenbaki osoen muga gainditzen du</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>denbora gehiegi behar du – kalkulua baztertu da</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimentsioak ez datoz bat – dimentsio desberdineko magnitudeak ezin dira alderatu, batu, etab.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>dimentsio baliogabea – eragiketak dimentsiorik gabeko argumentuak behar ditzake</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>eragiketa ez dago definituta argumentu hauetarako</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>ez du NaN onartzen argumentu gisa</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>ez dago definituta argumentuaren domeinu honetan</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>emaitza barrutitik kanpo dago</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>barne-errorea; jakinarazi akatsa, mesedez</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>kalkulua garestiegia da</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>argumentu kopuru okerra</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>dimentsio baliogabea – funtzioak dimentsiorik gabeko argumentuak behar ditzake</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errorea</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>adierazpen baliogabea</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>unitate ezezaguna</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>funtzio edo aldagai ezezaguna</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>errekurtsioa ez da onartzen</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>gordetako definizioa hondatuta dago; definitu funtzioa berriro</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>bihurketaren helburuak unitate bat izan behar du</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Bihurketak huts egin du – dimentsioak ez datoz bat</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON dokumentua</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>testu soileko dokumentua</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML dokumentua</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>Maximoa</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimoa</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Biderkadura</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Batura</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Batukaria</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Kopurua</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Zerrenda literala</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Arku-graduak</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Gradu zentesimalak</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianak</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Birak</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Balio absolutua</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Erro kubikoa</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Biribildu gora (sabaia)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Biribildu behera (zorua)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Zati hamartarra</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Zati osoa</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Biribildu erdia zerotik urrun</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; zehaztasuna]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Biribildu erdia bikoitira</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Zeinu-funtzioa</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>N. erroa</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Erro karratua</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Biribildu zerorantz (trunkatzea)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Bihurtu adierazpen bitarrera</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Bihurtu adierazpen bitar betera</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Bihurtu adierazpen hamartarrera</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Bihurtu adierazpen hamaseitarrera</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Bihurtu adierazpen hamaseitar betera</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Bihurtu adierazpen zortzitarrera</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Bihurtu adierazpen zortzitar betera</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>ETA logikoa (AND)</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Maskaratu bit-tamaina batera</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>EZ logikoa (NOT)</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>EDO logikoa (OR)</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Bat diren biten kopurua (Hamming pisua)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Desplazamendu aritmetikoa ezkerrera</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Desplazamendu aritmetikoa eskuinera</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Hedatu balio baten zeinua</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>EDO esklusiboa (XOR)</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Substantziaren masa</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molaritatea</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Masa molarra</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Konbinazioa (koefiziente binomiala)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutazioa (aldakuntza)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Konjugatu konplexua</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Zati irudikaria</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Zenbaki konplexuaren fasea</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Zati erreala</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Bihurtu forma konplexu errektangeluarrera</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Bihurtu forma konplexu trigonometrikora</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Bihurtu forma konplexu esponentzialera</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Bihurtu cis forma konplexura</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Bihurtu fasore-forma konplexura</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Bihurtu Unix denbora-zigilua datara</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_denbora_zigilua; x orduko aldea GMTrekiko</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Bihurtu data Unix denbora-zigilura</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>uuuuhhee.oommss; x orduko aldea GMTrekiko</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Esponentziala</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Logaritmo nepertarra</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Edozein oinarritako logaritmoa</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>oinarria; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Logaritmo hamartarra</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Logaritmo bitarra</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Deskodetu IEEE-754 balio bitarra</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; berretzailearen_bitak; mantisaren_bitak [; berretzailearen_desplazamendua]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Deskodetu 64 biteko doitasun bikoitzeko balioa</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Kodetu 64 biteko doitasun bikoitzeko balioa</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64 biteko doitasun bikoitzeko biribiltzearen hondarra</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Kodetu IEEE-754 balio bitarra</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32 biteko doitasun bakuneko biribiltzearen hondarra</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Deskodetu 16 biteko doitasun erdiko balioa</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Kodetu 16 biteko doitasun erdiko balioa</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16 biteko doitasun erdiko biribiltzearen hondarra</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Deskodetu 128 biteko doitasun laukoitzeko balioa</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Kodetu 128 biteko doitasun laukoitzeko balioa</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128 biteko doitasun laukoitzeko biribiltzearen hondarra</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Biribildu 64 biteko doitasun bikoitzeko baliora</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Biribildu 32 biteko doitasun bakuneko baliora</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Biribildu 16 biteko doitasun erdiko baliora</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Biribildu 128 biteko doitasun laukoitzeko baliora</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Deskodetu 32 biteko doitasun bakuneko balioa</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Kodetu 32 biteko doitasun bakuneko balioa</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Modulu euklidearra</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>balioa; modulua</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Zatitzaile komunetako handiena</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Zatidura osoa</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>zatikizuna; zatitzailea</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Multiplo komunetako txikiena</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulua</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Berreketa modularra</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>oinarria; berretzailea; modulua</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Bihurtu idazkera hirurogeitarrera</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Bihurtu ingeniaritza-idazkerara</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Bihurtu adierazpen arrazionalera</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Bihurtu idazkera zientifikora</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Magnitudearen zenbakizko balioa</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Banaketa binomialaren banaketa-funtzioa</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>max; saiakerak; probabilitatea</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Banaketa binomialaren batez bestekoa</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>saiakerak; probabilitatea</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Banaketa binomialaren probabilitate-funtzioa</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>arrakastak; saiakerak; probabilitatea</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Banaketa binomialaren bariantza</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Banaketa hipergeometrikoaren banaketa-funtzioa</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>max; guztira; arrakastak; saiakerak</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Banaketa hipergeometrikoaren batez bestekoa</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>guztira; arrakastak; saiakerak</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Banaketa hipergeometrikoaren probabilitate-funtzioa</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>kopurua; guztira; arrakastak; saiakerak</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Banaketa hipergeometrikoaren bariantza</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Poisson banaketaren banaketa-funtzioa</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>gertaerak; batez_besteko_gertaerak</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Poisson banaketaren batez bestekoa</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>batez_besteko_gertaerak</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Poisson banaketaren probabilitate-funtzioa</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Poisson banaketaren bariantza</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Ausazko zenbaki hamartarra</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[digituak]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Ausazko zenbaki osoa</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>max [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Errore-funtzioa</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Errore-funtzio osagarria</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Faktorialaren hedapena [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Desbideratze absolutua</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Batez bestekoa (batez besteko aritmetikoa)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Batez bestekoa</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Batez besteko geometrikoa</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Medianarekiko desbideratze absolutua</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Mediana (50. pertzentila)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Populazioaren desbideratze estandarra (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Laginaren desbideratze estandarra (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Populazioaren bariantza (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Laginaren bariantza (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Matrizearen zutabe kopurua</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Populazioaren korrelazio-matrizea (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Laginaren korrelazio-matrizea (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Populazioaren kobariantza-matrizea (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Laginaren kobariantza-matrizea (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Biderkadura bektoriala</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinantea</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Biderkadura eskalarra</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Berdindu matrizea</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Alderantzizko matrizea</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Bektorearen edo matrizearen norma</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Matrizearen heina</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Matrizearen errenkada kopurua</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Zerrendaren edo matrizearen forma</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Matrizearen aztarna</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Irauli matrizea</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arku kosinua</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Kosinu hiperbolikoaren alderantzizkoa</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arku sinua</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arku tangentea</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arku tangentea bi argumenturekin</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Sinu hiperbolikoaren alderantzizkoa</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Tangente hiperbolikoaren alderantzizkoa</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinua</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Kosinu hiperbolikoa</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Kosinua gehi sinu irudikaria</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Kotangentea</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Kosekantea</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Sekantea</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinua</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Sinu hiperbolikoa</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangentea</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Tangente hiperbolikoa</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Aritmetika</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Kimika</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Zenbaki konplexuak</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Konbinatoria</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilitatea</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatistika</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Agregazioa</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Ausazko zenbakiak</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Oinarri-bihurketa</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Zenbakien formatua</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Aritmetika osoa</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Funtzio bereziak</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Esponentzialak eta logaritmikoak</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Angelu-bihurketa</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometria</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bit-eragiketak</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Koma mugikorra</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data eta ordua</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Aljebra lineala</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Denak</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifikatzailea</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Izena</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Bilatu</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domeinua</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ez da bat datorrenik aurkitu</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funtzioak</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Kendu goiko kalkulu guztiak</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Kendu kalkulu hau</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Kendu beheko kalkulu guztiak</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Adierazpen-editorea</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ikusi</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Emaitzen korritzea</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Konstanteen bilaketa</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Historiako aurreko adierazpena</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Historiako hurrengo adierazpena</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Handiagotu</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Txikiagotu</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Korritu emaitzak orri bat gora</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Korritu emaitzak orri bat behera</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Korritu emaitzak lerro bat gora</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Korritu emaitzak lerro bat behera</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Korritu lehen emaitzara</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Korritu azken emaitzara</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Laster-teklak</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Bilatu ekintzak:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Bilatu ekintzaren, kategoriaren edo laster-teklaren arabera</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ekintza</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Lehenetsia</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pertsonalizatua</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Egin klik koadro batean eta sakatu laster-tekla bat. Erabili errenkadaren menua desgaitzeko edo lehenetsia berrezartzeko.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Berrezarri lehenetsi guztiak</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Egin klik Pertsonalizatua koadro batean eta sakatu zure laster-tekla. Erabili errenkadaren menua laster-tekla desgaitzeko edo lehenetsia berrezartzeko. Sekuentziek gehienez lau tekla-konbinazio izan ditzakete.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>%1 ekintzaren laster-tekla pertsonalizatua</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>%1 ekintzaren laster-teklaren aukerak</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Desgaitu laster-tekla</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Berrezarri lehenetsia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Bat ere ez</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Laster-tekla hau desgaituta dago.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Laster-tekla pertsonalizatua: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Laster-tekla lehenetsia erabiltzen du: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Adierazpen-editorean dabil.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Quarkulator-en leiho aktiboan dabil.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Laster-tekla bat grabatzean lehengo aukerak ordezten dira.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Baliteke sistemaren laster-teklak Quarkulator-era iritsi aurretik atzematea.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Sakatu laster-tekla...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desgaituta</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Erabili lehenetsia</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Laster-tekla baliogabea</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Aukeratu esleitu beharreko tekla-konbinazioa.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Tekla erreserbatua</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter eta Return teklek adierazpenak ebaluatzen dituzte. Escape teklak leiho gainerakorrak ixten ditu, eta Tab teklak fokua mugitzen du. Aukeratu beste laster-tekla bat.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Laster-tekla esleituta dago jada</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Laster-tekla hau honekin gatazkan dago:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Berriro esleitu eta gatazkan dauden loturak kendu? Sekuentzia laburrago bat tekla berberekin hasten diren sekuentziekin ere gatazkan dago.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Esleitu berriro</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Ebaluatu adierazpena</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Batuketa</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Kenketa</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Biderketa</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Zatiketa</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Bereizle hamartarra</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Garbitu adierazpena</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Idazkera zientifikoa</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Ezkerreko parentesia</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Eskuineko parentesia</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Berreketa</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Erro karratua</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>N. erroa</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logaritmo hamartarra</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulua</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Atzera tekla</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Testuinguruko ehunekoa</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Faktoriala</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Azken emaitza</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Karratua</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Argumentu-bereizlea</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Esponentziala</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo nepertarra</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinua</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Alderantzizko sinua</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinua</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Alderantzizko kosinua</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangentea</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Alderantzizko tangentea</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Erabiltzaile-aldagai globala</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Erabiltzaile-funtzio globala</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Erabiltzaile-unitate globala</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantendu</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Bihurtu pribatu...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Desgaituta</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Desgaitu</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desgaitu</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nabigazioa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ikusi</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Bestelakoak</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Testu &amp;arrunta</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;nportatu...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Erabiltzailearen &amp;definizioak...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>&amp;Fitxa berria</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Fitxa &amp;pribatu berria</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>&amp;Leiho berria</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ireki...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Berrizendatu...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Klonatu...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Garbitu his&amp;toria</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>I&amp;txi fitxa</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Ireki itxitako fitxa berrir&amp;o</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Ireki saioen karpet&amp;a</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>I&amp;rten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desegin</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Berregin</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ebaki</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Garbitu adie&amp;razpena</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Berre&amp;zarri</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Kopiatu &amp;azken emaitza</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiatu</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Itsatsi</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Hautatu adierazpena</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>&amp;Sartu parentesi artean</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Konstanteak</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>&amp;Pantaila osoko modua</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Funtzioak</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Oinarrizkoa</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Zientifikoa (zabala)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Zientifikoa (estua)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Pertsonalizatua</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>Formula-&amp;liburua</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Egoera-barra</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;Menu nagusia</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Erabiltzaile-&amp;aldagaiak</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bit-eremua</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>E&amp;zkerrera</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>Es&amp;kuinera</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Gora</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Behera</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>&amp;Itxi leiho-zatia</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Erabiltzaile-f&amp;untzioak</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Erabiltzaile-u&amp;nitateak</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Gradua</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radiana</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>Gradu &amp;zentesimala</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Bira</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>&amp;Itzulia</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Beti &amp;gainean</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Ireki fitxa pribatu bat abiaraztean</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Ireki fitxa pribatu berri bat eta eman fokua Quarkulator abiarazten den bakoitzean.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Aktibatu lehendik dagoen leihoa</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Ireki leiho berria</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Ireki fitxa berria</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Txertatu a&amp;ns automatikoki</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Adierazpen berri bat +, -, * edo / ikurrarekin hasten bada, Quarkulator-ek «ans» txertatzen du lehenik.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Osatze &amp;automatikoa</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Onartu Enter teklarekin</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Onartu uneko osatze-iradokizuna Enter teklarekin, gezi-teklekin hautatu beharrik gabe.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>Funtzio &amp;integratuak</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Aldagai i&amp;ntegratuak</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unitateak</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Erabiltzaile-&amp;funtzioak</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Erabiltzaile-al&amp;dagaiak</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Mantendu adierazpena ebaluatu ondoren</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Enter sakatu ondoren, idatzitako adierazpena hautatuta geratzen da editorean.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Zenbaki-formatua...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Berrezarri ezarpen guztiak...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>La&amp;ster-teklak...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Editatu &amp;teklatu pertsonalizatua...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Han&amp;diagotu</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Txikiag&amp;otu</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Saioaren hurrengo fitxa edo leiho-zatia</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Saioaren aurreko fitxa edo leiho-zatia</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Fokua hurrengo kontrolean</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Fokua aurreko kontrolean</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Idazkera &amp;&amp; zehaztasuna...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Inoiz ez</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Beti</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Lerro bakarreko adierazpenetan soilik</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Erakutsi emaitzaren &amp;aurrebista zuzenean</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Gorde &amp;leihoaren kokapena irtetean</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Si&amp;ntaxiaren nabarmentzea</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Taldekatu &amp;sarrerako digituak</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Taldekatu sarrerako digituak hautatutako zenbaki-formatuaren arabera.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Sarreraren &amp;doikuntza automatikoak</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Doitu automatikoki eragileak, tarteak, parentesiak eta berreturak, eta mugatu sarrera baliozko karaktereetara.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Kurtsore keinukaria</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Kurtsoreak keinu egiten du adierazpen-editorean.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape teklak editorea garbitzen du</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Garbitu fokua duen adierazpen-editorea Escape teklarekin, leiho gainerakorra edo aurrebista itxi ondoren.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Nabarmendu sagua gainean dagoenean</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desgaituta</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Tarte txikia</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Tarte ertaina</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Tarte handia</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Taldekatu zati osoa soilik</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Kopiatu emaitza berriak automatikoki</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Saltatu historia garbitzeko berrespena</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Sinplifikatu bistaratutako adierazpenak</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Historiaren tamaina-&amp;muga...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Letra-tipoa...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Gaia...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasikoa</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Erabili Quarkulator 0.12ren antzeko itxura</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Modernoa</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Erabili Quarkulator gaia leihoaren atal guztietan</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hibridoa</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Erabili itxura klasikoa Quarkulator gaiko panelekin</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Pertsonalizatua</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Jarraitu sistemari</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Argia</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Iluna</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator &amp;gaia</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Hizkuntza...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Koma</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Sistemaren lehenetsia</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Puntua</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Puntua &amp;eta koma</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 digitu</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 digitu</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 digitu</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 digitu</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 digitu</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 digitu</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Pertsonalizatua...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Hurbilena, erdia zerotik &amp;urrun (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Hurbilena, erdia &amp;bikoitira (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>&amp;Zerorantz (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Gora (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Behera (fl&amp;oor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatikoa</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Bitarra</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Ingeniaritzakoa</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Kendu amaierako &amp;zeroak</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Koma finkoa</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>Ha&amp;maseitarra</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Zortzitarra</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Arrazionala</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>Zien&amp;tifikoa</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Errektangeluarra</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Esponentziala</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometrikoa</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fasorea</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>Hirurogei&amp;tarra</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Esponentziala (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Zatikia (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>Erabiltzailearen &amp;eskuliburua</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Bilatu e&amp;guneratzeak</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Arazoak eta &amp;iritziak</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Komunitatea</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Iturburu-kodea</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Dohaintza egin</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;Quarkulator-i buruz</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Aplikazioaren diag&amp;nostikoa</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Testuinguruko laguntza</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Ezin izan da birkalkulatu %1 kalkulutik aurrera: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Historiaren tamaina-mugara iritsi da</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Kalkulu honek historiako azken toki librea betetzen du. Hurrengo kalkuluek kalkulurik zaharrena kenduko dute historiatik. Muga handitu dezakezu hemen: Saioa &gt; Historiaren tamaina-muga.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Birkalkuluaren hasiera-indize baliogabea</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Kalkulua editatzen. Sakatu Esc bi aldiz uzteko.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Uneko balioa: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Garbitu historia</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Saio honetako kalkuluak eta amaitu gabeko adierazpena garbitu?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Saioaren aldagaiak, funtzioak eta unitateak mantendu egiten dira.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Berrezarri</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Saio honetako kalkuluak, amaitu gabeko adierazpena, aldagaiak, funtzioak eta unitateak berrezarri?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Erabiltzailearen definizio globalak mantendu egiten dira.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Kalkulu-ezarpenak</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Probatu emaitzak</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Aplikatu emaitzak</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Erabiltzailearen definizioak gorde dira.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Erabiltzailearen definizioak</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Ezin izan da erabiltzailearen definizioen fitxategia idatzi.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstanteak</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funtzioak</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Erabiltzaile-aldagaiak</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Erabiltzaile-funtzioak</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Erabiltzaile-unitateak</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Inportatu saioa</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON fitxategia (*.json);;Edozein fitxategi (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Ezin da %1 fitxategitik irakurri</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Hautatutako fitxategia ez da baliozko JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Hautatutako fitxategia ez da Quarkulator saio baten JSON fitxategia.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Fitxategi honek Quarkulator saio-formatu zaharkitua erabiltzen du, eta ezin da inportatu.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Hautatutako JSON fitxategiak ez du derrigorrezko $schema eremua.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Hautatutako JSON fitxategiak onartzen ez den JSON eskema erabiltzen du: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Hautatutako JSON fitxategiak ez du Quarkulator saio-eskemaren identifikatzailea ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Hautatutako JSON fitxategiak onartzen ez den Quarkulator saio-formatua erabiltzen du: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Hautatutako JSON fitxategiak ez du derrigorrezko saio-izena.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Hautatutako JSON fitxategiaren saio-izena hutsik dago.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Hautatutako JSON fitxategiak Quarkulator saio-datu baliogabeak edo osatugabeak ditu.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Ezin izan da saioa %1 helbidean gorde: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Esportatu saioa HTML gisa</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML fitxategia (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Esportatu saioa JSON gisa</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Esportatu saioa testu arrunt gisa</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Testu-fitxategia (*.txt);;Edozein fitxategi (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errorea</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Ezin da %1 fitxategian idatzi</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Ireki saioen karpeta</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Ezin izan da saioen karpeta sortu: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Ezin izan da saioen karpeta ireki: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Itxi aurrebista</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Saio pribatua: edukia baztertu egiten da ixtean.
Aukeratu Saioa &gt; Mantendu saio arrunt bihurtzeko.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [pribatua]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Berrezarri ezarpen guztiak</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Ezarpen guztiak balio lehenetsietara berrezarri?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Honek itxura, edizioa, emaitzen formatuak, laster-teklak eta leihoen hobespenak hartzen ditu barne. Zure kalkuluak, irekitako saioak eta erabiltzailearen definizioak mantendu egingo dira.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Ezin izan da ezarpenen fitxategia idatzi.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Ezin izan dira ezarpenak %1 helbidean gorde: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Zehaztasun pertsonalizatua</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Digitu hamartarrak:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Historiaren tamaina-muga</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Saio honetako historia-sarreren gehieneko kopurua (0 = mugagabea):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pertsonalizatua</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Hamartarrak:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Saioaren izena:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Ireki saioa</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Ezin izan da %1 saio-fitxategia ireki.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Ezabatu saioa</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Berrizendatu saioa</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Badago dagoeneko %1 izeneko saio bat.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Ezin izan da %1 saio-fitxategia gorde.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Ezin izan da %1 saio-fitxategia ezabatu.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Klonatu saioa</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Ezin izan da %1 saio-fitxategia idatzi.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Bihurtu saioa pribatu</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Gordetako %1 saioa ezabatu egingo da. Haren edukia saio pribatu batean irekita geratuko da, eta saio hori ixtean edo Quarkulator-etik irtetean baztertuko da.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Bihurtu pribatu</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Ezin izan da gordetako %1 saioa ezabatu.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Mantendu saioa</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Ezin izan da saioa gorde. Pribatu jarraitzen du.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Berrizendatu...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonatu...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Itxi fitxa</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Fitxa berria</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Fitxa pribatu berria</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ireki...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Ireki itxitako fitxa berriro</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Zatitu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ezkerrera</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Eskuinera</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Gora</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Behera</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Itxi leiho-zatia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Angelu-unitatea:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Idazkera:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Zehaztasuna:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiana</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Gradu zentesimala</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Bira</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Itzulia</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Gradua</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Hamartar automatikoa</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Koma finkoko hamartarra</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Hamartar zientifikoa</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Ingeniaritzako hamartarra</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Arrazionala</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Bitarra</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Zortzitarra</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hamaseitarra</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Hirurogeitarra</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikoa</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Itxi saioa</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Saioa</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editatu</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ikusi</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Teklatua</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Zatitu</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>E&amp;zarpenak</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Itxura</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>Estilo-au&amp;rrezarpenak</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Sistemaren &amp;kolore-modua</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menuak</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Panelak</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Sarrera eta emaitzak</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zooma</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Edizioa</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>Osatze &amp;automatikoa</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Historia gora/behera geziekin</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>E&amp;maitzak</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Biribiltze-modua</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>Forma &amp;konplexua</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>Unitate &amp;irudikaria</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Unitateen idazkera</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Angelu-unitatea</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Leihoa</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Hurrengo abiaraztean</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Idazkera</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Hamartarra</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Zehaztasuna</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Laguntza</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Gaia</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Koloreak</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Gai argiak</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Gai ilunak</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aurrebista</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Inportatu...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esportatu...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Hautatu kolorea: %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Inportatu gaia</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Gai-fitxategia (*.json);;Fitxategi guztiak (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Gainidatzi gaia</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Esportatu gaia</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Gai-fitxategi baliogabea.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Ezin da «%1» gaia inportatu, gai integratu batekin gatazkan dagoelako.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Ezin da aurkitu idazteko moduko gai-karpetarik.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Ezin da %1 gai-fitxategia gainidatzi</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Ezin da gai-fitxategia %1 helbidera kopiatu</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Badago dagoeneko «%1» izeneko gai pertsonalizatu bat. Gainidatzi nahi duzu?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Ezin da gaia «%1» izenarekin esportatu, izen hori gai integratu batekin gatazkan dagoelako.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Sistemaren lehenetsia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Hizkuntza</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Hautatu hizkuntza:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Editorearen eta emaitzen letra-tipoa</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Esportatu</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>&amp;Argibideak</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>ez da definizio baliozkoa</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Erroreak dituzten erabiltzailearen definizioak: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Esportatu gorde gabeko saioak</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Ezin da %1 gai-fitxategia inportatu, bere izena hutsik dagoelako edo puntu batez hasten delako.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Ezin da %1 gai-fitxategia esportatu, bere izena hutsik dagoelako edo puntu batez hasten delako.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Ezin izan da %1 saio-fitxategia irakurri: %2; ez da aldatu</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>«%1» saioa eta haren fitxategia ezabatu?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Gordetako diseinua sinplifikatu egin da leheneratu ahal izateko; fitxa guztiak gorde dira.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Saioa %1 helbidera esportatzen...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Saioa %1 helbidera esportatu da.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator-en eskuliburua</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator-en eskuliburua</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Ezin da eskuliburua ireki.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Zenbaki-formatua</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Hautatu emaitzen zenbaki-formatua eta sarrerako digituen taldekatzea.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Oharra: sarrerako zenbakietan formatu nabariak onartzen dira, hautatutako bistaratze-formatutik desberdinak izan arren.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Hamartar automatikoa</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Koma finkoko hamartarra</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Ingeniaritzako hamartarra</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Hamartar zientifikoa</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Arrazionala</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Bitarra</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Zortzitarra</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hamaseitarra</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Hirurogeitarra</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Txertatu testua</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Atzera tekla</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Garbitu adierazpena</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Ebaluatu adierazpena</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Ezin da Quarkulator abiarazi</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator-ek ezin du martxan dagoen instantziarekin konektatu, ezta bere zerbitzari lokala abiarazi ere. Itxaron une bat eta saiatu berriro.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>idazketak huts egin du</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>idazketa bertan behera utzi da</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>ez da Quarkulator-en saio-fitxategi bat</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator martxan dago dagoeneko %1 datu-karpetarekin.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Ezin izan da web-orria ireki: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Itxi saio pribatua</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>«%1» saio pribatua itxi? Haren kalkuluak ezin izango dira berreskuratu.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Beste erabiltzaile batek du datu-karpetaren blokeoa.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>ez da zurea bakarrik den fitxategi bat</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>ez da zurea bakarrik den karpeta bat</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>Ezin da %1 erabili: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator-ek ezin du ziurtatu bere bigarren kopia batek %1 datu-karpeta erabiltzen ez duenik.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Kendu edo konpondu blokeo horietako bat eragozten duena, eta abiarazi Quarkulator berriro.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>fitxategia aldatu egin da irakurtzen ari zen bitartean</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Gorde gabeko kalkuluak</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Saiatu berriro</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esportatu...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Irten hala ere</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Ezin izan dira fitxategi hauek gorde:
%1

Saiatu berriro, esportatu saioak beste karpeta batera, edo irten haiek gorde gabe.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Ezin izan dira ezarpenak gorde:
%1

Saio guztiak gordeta daude. Saiatu berriro fitxategia idatzi ahal denean, edo irten ezarpenak gorde gabe.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Ezin izan dira saio hauek eta ezarpenak gorde:
%1

Saiatu berriro, esportatu saioak beste karpeta batera, edo irten haiek gorde gabe. Esportazioak saioak bakarrik hartzen ditu: ezarpenak berriro saiatuta bakarrik gordetzen dira.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Utzi edizioa</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopiatu emaitza</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Editatu adierazpena</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Aldatu ezarpenak</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Kendu kalkulua</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiatu</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Hautapena</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Adierazpena</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Emaitza</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Kalkulua</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Kalkulua lerro bakarrean</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Hautatu dena</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Editatu adierazpena</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Aldatu ezarpenak</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kendu</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Kalkulu hau</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Goiko kalkulu guztiak</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Beheko kalkulu guztiak</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Fitxa berria</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Fitxa pribatu berria</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Saioa</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ireki...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;nportatu...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esportatu</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Testu &amp;arrunta</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonatu...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Berrizendatu...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantendu</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Bihurtu pribatu...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Garbitu historia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Itxi</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Zatitu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ezkerrera</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Eskuinera</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Gora</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Behera</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Itxi leiho-zatia</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu nagusia</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Korritu amaierara</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Emaitzak</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Lerro nagusia</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>1. lerro gehigarria</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>2. lerro gehigarria</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>3. lerro gehigarria</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>4. lerro gehigarria</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Idazkera eta zehaztasuna</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Emaitza-lerroa</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Gaituta</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Idazkera</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Hamartarrak</translation>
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
        <translation>ezin izan da ezarpenen fitxategiaren laneko kopiarik egin</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>ezin izan dira ezarpenak idatzi</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>ezin izan dira ezarpenak osorik idatzi</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>ezin izan da ezarpenen karpeta sortu</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Gorde gabeko fitxategiak: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Erabiltzailearen definizioak</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Definizio hauek globalak dira, eta saio guztietan kargatzen dira.
Saioek ezin dituzte aldatu, eta saio-editoreko izen bereko definizioen gainetik daude.
Idatzi definizio bat lerro bakoitzeko.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Adibideak:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplikatu</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Balidatu</translation>
    </message>
    <message>
        <source>none</source>
        <translation>bat ere ez</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Inportatutako aldagaiak: %1
Inportatutako funtzioak: %2
Inportatutako unitateak: %3
Erroreak dituzten lerro-zenbakiak: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1. lerroa: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Lerro hauek erroreak dituzte:
%1

Definizioak gorde nahi dituzu hala ere?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Izena</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Balioa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Deskribapena</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Bilatu</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ez da bat datorrenik aurkitu</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Txertatu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editatu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ezabatu denak</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Erabiltzaile-funtzioak</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Izena</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Balioa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Deskribapena</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Bilatu</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ez da bat datorrenik aurkitu</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Txertatu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editatu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ezabatu denak</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Erabiltzaile-unitateak</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Izena</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Balioa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Deskribapena</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Bilatu</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ez da bat datorrenik aurkitu</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Txertatu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editatu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ezabatu denak</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Erabiltzaile-aldagaiak</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Bilatu eguneratzeak</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Ez dago konexiorik. Egiaztatu Interneteko konexioa eta saiatu berriro.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Ezin izan da egiaztatu eskuragarri dagoen azken bertsioa.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 eguneratuta dago.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Eguneratze bat dago eskuragarri</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Bertsio berriago bat (%1) dago eskuragarri.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Bisitatu webgunea deskargatzeko.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
