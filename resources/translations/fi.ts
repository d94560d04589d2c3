<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Tietoja Quarkulatorista</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator-tiimi</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Pääkehittäjä | Logo | Ylläpitäjä</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Ydinkehittäjät</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Alkuperäinen tekijä</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Matematiikkamoottori</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Kiitokset</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Kaikille, jotka ovat ilmoittaneet ongelmasta, testanneet julkaisua tai kääntäneet ohjelman</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 Quarkulator-tiimi</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator on vapaa ohjelma: saat käyttää, kopioida, muuttaa ja jakaa sitä sen lähdekoodin mukana julkaistun lisenssin ehtojen mukaisesti.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Sitä levitetään siinä toivossa, että se on hyödyllinen, mutta ilman mitään takuuta; ilman edes oletettua takuuta kaupallisesta soveltuvuudesta tai soveltuvuudesta tiettyyn tarkoitukseen.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Nollaa bitit</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Käännä bitit</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Siirrä bittejä vasemmalle</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Siirrä bittejä oikealle</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Hakemisto</translation>
    </message>
    <message>
        <source>area</source>
        <translation>pinta-ala</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>piiri</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>halkaisija</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>säde</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>tilavuus</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>kokonaispinta-ala</translation>
    </message>
    <message>
        <source>height</source>
        <translation>korkeus</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>sivujanan pituus</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>tahkon lävistäjä</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>avaruuslävistäjä</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>särmän pituus</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>kaaren pituus</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>keskuskulma (asteina)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>resistanssi</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>jännite</translation>
    </message>
    <message>
        <source>current</source>
        <translation>virta</translation>
    </message>
    <message>
        <source>power</source>
        <translation>teho</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>induktiivinen reaktanssi</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>kapasitiivinen reaktanssi</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>induktanssi</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>kapasitanssi</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>taajuus</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>resonanssitaajuus</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>suhteellinen permittiivisyys</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>ulkojohtimen sisähalkaisija</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>sisäjohtimen ulkohalkaisija</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>valonnopeus</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>syöttöteho</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>heijastunut teho</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>välittynyt teho</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>paluuvaimennus</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>heijastuskerroin</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>seisovan aallon suhde</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>normitettu impedanssi</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>taajuus (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Ympyrä</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kartio</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kuutio</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Lieriö</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektori</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Pallo</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Toisen asteen yhtälö</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Logaritmin kantaluvun vaihto</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Ohmin laki</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Teho</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reaktanssi</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Resonanssi</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radiotaajuus</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Ominaisimpedanssi (koaksiaali)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Etenemisnopeus (koaksiaali)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Seisovan aallon suhde ja paluuvaimennus</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Aallonpituus vapaassa tilassa</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antennit</translation>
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
        <translation>Elektroniikka</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Kaavakirja</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Hae vakioita</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ei osumia</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Matematiikka</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Fysiikka (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Kemia (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Tähtitiede</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Luokittelemattomat</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Sähkömagneettiset</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fysikaalis-kemialliset</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atomi- ja ydinfysiikka — yleiset</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atomi- ja ydinfysiikka — sähköheikko vuorovaikutus</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atomi- ja ydinfysiikka — elektroni</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atomi- ja ydinfysiikka — myoni</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atomi- ja ydinfysiikka — tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atomi- ja ydinfysiikka — protoni</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atomi- ja ydinfysiikka — neutroni</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atomi- ja ydinfysiikka — deuteroni</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atomi- ja ydinfysiikka — tritoni</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atomi- ja ydinfysiikka — helioni</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atomi- ja ydinfysiikka — alfahiukkanen</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atomi- ja ydinfysiikka — atomiyksiköt</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atomi- ja ydinfysiikka — energian muuntosuhteet</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atomi- ja ydinfysiikka — röntgenyksiköt</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atomi- ja ydinfysiikka — magneettisen varjostuksen korjaukset</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Massat</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Elinajat</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Moolimassat</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegatiivisuus</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Ionisaatioenergia</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Nimellisvakiot (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Nykyiset parhaat arviot (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>tyhjiön ominaisimpedanssi (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>redusoitu Planckin vakio (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>tyhjiön permittiivisyys (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>Newtonin gravitaatiovakio (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>tyhjiön permeabiliteetti (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Planckin vakio (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>valonnopeus tyhjiössä (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>normaaliputoamiskiihtyvyys (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>Newtonin gravitaatiovakio jaettuna ℏc:llä</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Planckin pituus</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>Planckin vakio yksikössä eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Planckin massa</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>Planckin massan energiaekvivalentti yksikössä GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Planckin lämpötila</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Planckin aika</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>redusoitu Planckin vakio yksikössä eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>redusoitu Planckin vakio kertaa c yksikössä MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>Bohrin magnetoni</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>konduktanssikvantti (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>Coulombin vakio (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>alkeisvaraus (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>alkeisvaraus jaettuna ℏ:lla</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>Josephsonin vakion sovittu arvo</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Josephsonin vakio</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>ampeeri-90:n sovittu arvo</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>coulombi-90:n sovittu arvo</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>faradi-90:n sovittu arvo</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>henry-90:n sovittu arvo</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>ohmi-90:n sovittu arvo</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>voltti-90:n sovittu arvo</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>watti-90:n sovittu arvo</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>magneettivuon kvantti (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>ydinmagnetoni</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>konduktanssikvantin käänteisarvo</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>von Klitzingin vakion sovittu arvo</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>von Klitzingin vakio</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>magneettisen dipolimomentin atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>magneettivuon tiheyden atomiyksikkö</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>Bohrin magnetoni yksikössä eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Bohrin magnetoni yksikössä Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>Bohrin magnetoni käänteismetreinä teslaa kohden</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>Bohrin magnetoni yksikössä K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>ydinmagnetoni yksikössä eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>ydinmagnetoni käänteismetreinä teslaa kohden</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>ydinmagnetoni yksikössä K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>ydinmagnetoni yksikössä MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>Bohrin säde (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>hienorakennevakio (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>Hartreen energia (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>Hartreen energia yksikössä eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>kiertokvantti</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>kiertokvantti kertaa 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Rydbergin vakio (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>atomimassayksikön ja hartreen vastaavuus</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>atomimassayksikön ja hertsin vastaavuus</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>atomimassayksikön ja käänteismetrin vastaavuus</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>atomimassayksikön ja joulen vastaavuus</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>atomimassayksikön ja kelvinin vastaavuus</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>atomimassayksikön ja kilogramman vastaavuus</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>ensimmäisen hyperpolarisoituvuuden atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>toisen hyperpolarisoituvuuden atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>varauksen atomiyksikkö (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>varaustiheyden atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>sähkövirran atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>sähköisen dipolimomentin atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>sähkökentän atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>sähkökentän gradientin atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>sähköisen polarisoituvuuden atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>sähköisen potentiaalin atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>sähköisen kvadrupolimomentin atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>vaikutuksen atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>energian atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>voiman atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>pituuden atomiyksikkö</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>hertsin ja atomimassayksikön vastaavuus</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>hertsin ja elektronivoltin vastaavuus</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>hertsin ja hartreen vastaavuus</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>hertsin ja käänteismetrin vastaavuus</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>hertsin ja joulen vastaavuus</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>hertsin ja kelvinin vastaavuus</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>hertsin ja kilogramman vastaavuus</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>Cs-133:n hyperhienorakennesiirtymän taajuus</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>hienorakennevakion käänteisarvo (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>käänteismetrin ja atomimassayksikön vastaavuus</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>käänteismetrin ja elektronivoltin vastaavuus</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>käänteismetrin ja hartreen vastaavuus</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>käänteismetrin ja hertsin vastaavuus</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>käänteismetrin ja joulen vastaavuus</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>käänteismetrin ja kelvinin vastaavuus</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>käänteismetrin ja kilogramman vastaavuus</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>joulen ja atomimassayksikön vastaavuus</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>joulen ja elektronivoltin vastaavuus</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>joulen ja hertsin vastaavuus</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>joulen ja hartreen vastaavuus</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>joulen ja käänteismetrin vastaavuus</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>joulen ja kelvinin vastaavuus</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>joulen ja kilogramman vastaavuus</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>kelvinin ja atomimassayksikön vastaavuus</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>kelvinin ja elektronivoltin vastaavuus</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>kelvinin ja hertsin vastaavuus</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>kelvinin ja hartreen vastaavuus</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>kelvinin ja käänteismetrin vastaavuus</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>kelvinin ja joulen vastaavuus</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>kelvinin ja kilogramman vastaavuus</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>kilogramman ja atomimassayksikön vastaavuus</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>kilogramman ja elektronivoltin vastaavuus</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>kilogramman ja hertsin vastaavuus</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>kilogramman ja hartreen vastaavuus</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>kilogramman ja käänteismetrin vastaavuus</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>kilogramman ja joulen vastaavuus</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>kilogramman ja kelvinin vastaavuus</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>piin hilaparametri (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>valotehokkuus</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>energian luonnollinen yksikkö</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>energian luonnollinen yksikkö yksikössä MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>vaikutuksen luonnollinen yksikkö (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>vaikutuksen luonnollinen yksikkö yksikössä eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>pituuden luonnollinen yksikkö</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>massan luonnollinen yksikkö</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>liikemäärän luonnollinen yksikkö</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>liikemäärän luonnollinen yksikkö yksikössä MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>ajan luonnollinen yksikkö</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>nopeuden luonnollinen yksikkö</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Rydbergin vakio kertaa c yksikössä Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>Rydbergin vakio kertaa hc yksikössä eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>Rydbergin vakio kertaa hc yksikössä J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermin kytkentävakio</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>heikko sekoituskulma</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W- ja Z-bosonin massasuhde</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Thomsonin vaikutusala (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>elektronin massa (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>elektronin massa yksikössä u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>elektronin massan energiaekvivalentti (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>elektronin massan energiaekvivalentti yksikössä MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Comptonin aallonpituus</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>redusoitu Comptonin aallonpituus</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>elektronin klassinen säde (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>elektronin varauksen ja massan suhde</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>elektronin ja deuteronin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>elektronin ja deuteronin massasuhde</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>elektronin g-tekijä (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>elektronin gyromagneettinen suhde (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>elektronin gyromagneettinen suhde yksikössä MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>elektronin ja helionin massasuhde</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>elektronin magneettinen momentti (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>elektronin magneettisen momentin anomalia (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>elektronin magneettisen momentin ja Bohrin magnetonin suhde</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>elektronin magneettisen momentin ja ydinmagnetonin suhde</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>elektronin moolimassa (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>elektronin ja myonin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>elektronin ja myonin massasuhde</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>elektronin ja neutronin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>elektronin ja neutronin massasuhde</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>elektronin ja protonin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>elektronin ja protonin massasuhde</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>elektronin suhteellinen atomimassa (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>elektronin ja taun massasuhde</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>elektronin ja alfahiukkasen massasuhde</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>elektronin ja varjostetun helionin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>elektronin ja varjostetun protonin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>elektronin ja tritonin massasuhde</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>elektronivoltin ja atomimassayksikön vastaavuus</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>elektronivoltin ja hartreen vastaavuus</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>elektronivoltin ja hertsin vastaavuus</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>elektronivoltin ja käänteismetrin vastaavuus</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>elektronivoltin ja joulen vastaavuus</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>elektronivoltin ja kelvinin vastaavuus</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>elektronivoltin ja kilogramman vastaavuus</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>hartreen ja atomimassayksikön vastaavuus</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>hartreen ja elektronivoltin vastaavuus</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>myonin Comptonin aallonpituus</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>myonin ja elektronin massasuhde</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>myonin g-tekijä</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>myonin magneettinen momentti</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>myonin magneettisen momentin anomalia</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>myonin magneettisen momentin ja Bohrin magnetonin suhde</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>myonin magneettisen momentin ja ydinmagnetonin suhde</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>myonin massa</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>myonin massan energiaekvivalentti</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>myonin massan energiaekvivalentti yksikössä MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>myonin massa yksikössä u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>myonin moolimassa</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>myonin ja neutronin massasuhde</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>myonin ja protonin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>myonin ja protonin massasuhde</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>myonin ja taun massasuhde</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>myonin redusoitu Comptonin aallonpituus</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>taun redusoitu Comptonin aallonpituus</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>taun Comptonin aallonpituus</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>taun ja elektronin massasuhde</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>taun massa</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>taun massan energiaekvivalentti</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>taun massa yksikössä u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>taun moolimassa</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>taun ja myonin massasuhde</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>taun ja neutronin massasuhde</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>taun ja protonin massasuhde</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>protonin varauksen ja massan suhde</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>protonin Comptonin aallonpituus</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>protonin ja elektronin massasuhde</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>protonin g-tekijä (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>protonin gyromagneettinen suhde (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>protonin gyromagneettinen suhde yksikössä MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>protonin magneettinen momentti (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>protonin magneettisen momentin ja Bohrin magnetonin suhde</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>protonin magneettisen momentin ja ydinmagnetonin suhde</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>protonin magneettisen varjostuksen korjaus</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>protonin massa (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>protonin massan energiaekvivalentti</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>protonin massan energiaekvivalentti yksikössä MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>protonin massa yksikössä u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>protonin moolimassa (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>protonin ja myonin massasuhde</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>protonin ja neutronin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>protonin ja neutronin massasuhde</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>protonin suhteellinen atomimassa (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>protonin varausjakauman rms-säde</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>protonin ja taun massasuhde</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>protonin redusoitu Comptonin aallonpituus</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>varjostetun protonin gyromagneettinen suhde</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>varjostetun protonin gyromagneettinen suhde yksikössä MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>varjostetun protonin magneettinen momentti</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>varjostetun protonin magneettisen momentin ja Bohrin magnetonin suhde</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>varjostetun protonin magneettisen momentin ja ydinmagnetonin suhde</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>neutronin Comptonin aallonpituus</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>neutronin ja elektronin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>neutronin ja elektronin massasuhde</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>neutronin g-tekijä (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>neutronin gyromagneettinen suhde (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>neutronin gyromagneettinen suhde yksikössä MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>neutronin magneettinen momentti (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>neutronin magneettisen momentin ja Bohrin magnetonin suhde</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>neutronin magneettisen momentin ja ydinmagnetonin suhde</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>neutronin massa (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>neutronin massan energiaekvivalentti</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>neutronin massan energiaekvivalentti yksikössä MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>neutronin massa yksikössä u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>neutronin moolimassa (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>neutronin ja myonin massasuhde</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>neutronin ja protonin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>neutronin ja protonin massaero</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>neutronin ja protonin massaeron energiaekvivalentti</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>neutronin ja protonin massaeron energiaekvivalentti yksikössä MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>neutronin ja protonin massaero yksikössä u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>neutronin ja protonin massasuhde</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>neutronin suhteellinen atomimassa (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>neutronin ja taun massasuhde</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>neutronin ja varjostetun protonin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>neutronin redusoitu Comptonin aallonpituus</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>deuteronin ja elektronin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>deuteronin ja elektronin massasuhde</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>deuteronin g-tekijä</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>deuteronin magneettinen momentti</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>deuteronin magneettisen momentin ja Bohrin magnetonin suhde</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>deuteronin magneettisen momentin ja ydinmagnetonin suhde</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>deuteronin massa</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>deuteronin massan energiaekvivalentti</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>deuteronin massan energiaekvivalentti yksikössä MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>deuteronin massa yksikössä u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>deuteronin moolimassa</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>deuteronin ja neutronin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>deuteronin ja protonin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>deuteronin ja protonin massasuhde</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>deuteronin suhteellinen atomimassa (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>deuteronin varausjakauman rms-säde</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>tritonin ja elektronin massasuhde</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>tritonin g-tekijä (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>tritonin magneettinen momentti (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>tritonin magneettisen momentin ja Bohrin magnetonin suhde</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>tritonin magneettisen momentin ja ydinmagnetonin suhde</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>tritonin massa (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>tritonin massan energiaekvivalentti</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>tritonin massan energiaekvivalentti yksikössä MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>tritonin massa yksikössä u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>tritonin moolimassa (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>tritonin ja protonin massasuhde</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>tritonin suhteellinen atomimassa (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>tritonin ja protonin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>helionin ja elektronin massasuhde</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>helionin g-tekijä (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>helionin magneettinen momentti (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>helionin magneettisen momentin ja Bohrin magnetonin suhde</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>helionin magneettisen momentin ja ydinmagnetonin suhde</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>helionin massa (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>helionin massan energiaekvivalentti</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>helionin massan energiaekvivalentti yksikössä MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>helionin massa yksikössä u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>helionin moolimassa (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>helionin ja protonin massasuhde</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>helionin suhteellinen atomimassa (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>helionin varjostussiirtymä</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>varjostetun helionin gyromagneettinen suhde</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>varjostetun helionin gyromagneettinen suhde yksikössä MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>varjostetun helionin magneettinen momentti</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>varjostetun helionin magneettisen momentin ja Bohrin magnetonin suhde</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>varjostetun helionin magneettisen momentin ja ydinmagnetonin suhde</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>varjostetun helionin ja protonin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>varjostetun helionin ja varjostetun protonin magneettisten momenttien suhde</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>alfahiukkasen massa</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>alfahiukkasen massa yksikössä u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>alfahiukkasen massan energiaekvivalentti</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>alfahiukkasen massan energiaekvivalentti yksikössä MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>alfahiukkasen ja elektronin massasuhde</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>alfahiukkasen ja protonin massasuhde</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>alfahiukkasen varausjakauman rms-säde</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>alfahiukkasen moolimassa</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>alfahiukkasen suhteellinen atomimassa (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>atomimassavakio (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>Avogadron vakio</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>Boltzmannin vakio (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>Boltzmannin vakio yksikössä eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Boltzmannin vakio yksikössä Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>Boltzmannin vakio käänteismetreinä kelviniä kohden</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elektronivoltti (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>Faradayn vakio (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>ensimmäinen säteilyvakio (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>ensimmäinen säteilyvakio spektriselle radianssille</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>moolinen kaasuvakio (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>Loschmidtin vakio (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>Loschmidtin vakio (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>moolinen Planckin vakio</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>toinen säteilyvakio (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefanin–Boltzmannin vakio (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>ideaalisen piin hilatasojen väli (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>atomimassavakion energiaekvivalentti</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>atomimassavakion energiaekvivalentti yksikössä MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>atomimassayksikön ja elektronivoltin vastaavuus</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>moolimassavakio (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>hiili-12:n moolimassa</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>ideaalikaasun moolitilavuus (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>ideaalikaasun moolitilavuus (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>piin moolitilavuus</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Sackurin–Tetroden vakio (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Sackurin–Tetroden vakio (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>Wienin siirtymälain vakio taajuudelle</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>Wienin siirtymälain vakio aallonpituudelle</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>normaali-ilmakehä (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>standarditilan paine (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>ångström-tähti (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>kuparin x-yksikkö</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>molybdeenin x-yksikkö</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>magnetoituvuuden atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>massan atomiyksikkö (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>liikemäärän atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>permittiivisyyden atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>ajan atomiyksikkö</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>nopeuden atomiyksikkö</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>hartreen ja hertsin vastaavuus</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>hartreen ja käänteismetrin vastaavuus</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>hartreen ja joulen vastaavuus</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>hartreen ja kelvinin vastaavuus</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>hartreen ja kilogramman vastaavuus</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>d:n ja p:n varjostusero HD:ssä</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>t:n ja p:n varjostusero HT:ssä</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pii (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>Neperin luku (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>kultainen leikkaus (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Eulerin–Mascheronin vakio (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>Auringon nimellinen säde</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>Auringon nimellinen kokonaissäteilyvoimakkuus</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>Auringon nimellinen luminositeetti</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>Auringon nimellinen efektiivinen lämpötila</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>Auringon nimellinen massaparametri</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>Maan nimellinen ekvaattorisäde</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>Maan nimellinen napasäde</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>Maan nimellinen massaparametri</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>Jupiterin nimellinen ekvaattorisäde</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>Jupiterin nimellinen napasäde</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>Jupiterin nimellinen massaparametri</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>yksi miinus TCG:n käyntinopeus suhteessa TCB:hen, keskiarvo</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>Auringon massaparametri (TCB-yhteensopiva)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>Auringon massaparametri (TDB-yhteensopiva)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>Maan ekvaattorisäde (TT-yhteensopiva)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>Maan dynaaminen muototekijä</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>Maan dynaamisen muototekijän muutosnopeus</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>geosentrinen gravitaatiovakio (TCB-yhteensopiva)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>geosentrinen gravitaatiovakio (TT-yhteensopiva)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>geosentrinen gravitaatiovakio (TDB-yhteensopiva)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>geoidin potentiaali</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>Maan nimellinen keskimääräinen kulmanopeus (TT-yhteensopiva)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>Kuun ja Maan massojen suhde</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>Auringon ja Merkuriuksen massojen suhde</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>Auringon ja Venuksen massojen suhde</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>Auringon ja Marsin massojen suhde</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>Auringon ja Jupiterin massojen suhde</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>Auringon ja Saturnuksen massojen suhde</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>Auringon ja Uranuksen massojen suhde</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>Auringon ja Neptunuksen massojen suhde</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>Auringon ja (134340) Pluton massojen suhde</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>Auringon ja (136199) Eriksen massojen suhde</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>(1) Ceresin ja Auringon massojen suhde</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>(2) Pallaksen ja Auringon massojen suhde</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>(4) Vestan ja Auringon massojen suhde</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>ekliptikan keskimääräinen kaltevuus epookkina J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Aihealue</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Osa-alue</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Haku</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ei osumia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Yksikkö</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Vakiot</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Perus</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Tieteellinen (leveä)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Tieteellinen (kapea)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Mukautettu näppäimistö</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Kopioi esiasetus</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rivit:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Sarakkeet:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Esiasetus:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rivi</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Sarake</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nimiö</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Toiminta</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Napsauta Kopioi esiasetus korvataksesi taulukon valitulla asettelulla.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Muokkaa Nimiö- tai Teksti-solua kaksoisnapsauttamalla. Nimiö näkyy painikkeessa. Teksti lisätään lausekkeeseen.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Sovelluksen diagnostiikka</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopioi leikepöydälle</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>sekunti</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metri</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogramma</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>ampeeri</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>kelvin</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>mooli</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>kandela</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radiaani</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>steradiaani</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>hertsi</translation>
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
        <translation>watti</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>coulombi</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>voltti</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>faradi</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>ohmi</translation>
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
        <translation>celsiusaste</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>luumen</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>luksi</translation>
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
        <translation>kuutiometri</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>kuutiomillimetri</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>kuutiosenttimetri</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>kuutiodesimetri</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kuutiokilometri</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>neliömillimetri</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>neliökilometri</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>neliömetri</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuutti</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>tunti</translation>
    </message>
    <message>
        <source>day</source>
        <translation>vuorokausi</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>tähtitieteellinen yksikkö</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>aste</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>kaariminuutti</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>kaarisekunti</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>millikaarisekunti</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>mikrokaarisekunti</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hehtaari</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litra</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>tonni</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>dalton</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>elektronivoltti</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>eekkeri</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>ångström</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>ilmakehä</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>atomimassayksikkö</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>baari</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bitti</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>brittiläinen lämpöyksikkö</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>tavu</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>kalori</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karaatti (massa)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>kuppi</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>kuppi (brittiläinen)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>kuppi (japanilainen)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>kuppi (amerikkalainen)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>fahrenheitaste</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>syli</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>nesteunssi (brittiläinen)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>nesteunssi (amerikkalainen)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>nestedrakma (brittiläinen)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>nestedrakma (amerikkalainen)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>jalka</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>neliöjalka</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>kuutiojalka</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlongi</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>gallona (brittiläinen)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>gallona (amerikkalainen)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (brittiläinen)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (amerikkalainen)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>gooni</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>graani</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gramma</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>hartley</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>Hartreen energiayksikkö</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>hevosvoima</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>tuuma</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>neliötuuma</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>kuutiotuuma</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karaatti (pitoisuus)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>solmu</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>valominuutti</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>valosekunti</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>valovuosi</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>pitkä tonni</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>maili</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>neliömaili</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>kuutiomaili</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>maili tunnissa</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilometri tunnissa</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>meripeninkulma</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>unssi</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsek</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pintti (brittiläinen)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pintti (amerikkalainen)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>pauna</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>pauna neliötuumaa kohden</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>kvartti (brittiläinen)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>kvartti (amerikkalainen)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>öljybarreli</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>olutbarreli (amerikkalainen)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rod</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>neliöjaardi</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>kuutiojaardi</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>lyhyt tonni</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>ruokalusikka</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>ruokalusikka (australialainen)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>ruokalusikka (brittiläinen)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>ruokalusikka (amerikkalainen)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>jälkiruokalusikka</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>teelusikka</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>teelusikka (brittiläinen)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>teelusikka (amerikkalainen)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>kierros</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>pyörähdys</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>kierrosta minuutissa</translation>
    </message>
    <message>
        <source>week</source>
        <translation>viikko</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowattitunti</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>elohopeamillimetri</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>quad</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>jaardi</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>juliaaninen vuosisata</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>juliaaninen vuosi</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>sideerinen vuosi</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>trooppinen vuosi</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Nykyinen tulos:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Valinnan tulos: ei saatavilla</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Valinnan tulos:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Valinnan tulos: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Käyttäjän yksikkö</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Yksikkö</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Käyttäjän funktio</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argumentti</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Lauseke</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 on varattu nimi, valitse toinen</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 on yleinen käyttäjän määritelmä, eikä sitä voi korvata tässä istunnossa.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 on muuttujan nimi, valitse toinen tai poista muuttuja</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>argumenttia %1 käytetään useammin kuin kerran</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 on sisäänrakennetun yksikön nimi, valitse toinen</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>yksikkö ei saa olla nolla</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 on käyttäjän funktion nimi, valitse toinen tai poista funktio</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>syntaksivirhe</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>NaN-arvolla ei voi laskea</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Laskenta keskeytetty – numeerista epävakautta</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>alivuoto – hyvin pieni tulos on Quarkulatorin lukualueen ulkopuolella</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>ylivuoto – valtava tulos on Quarkulatorin lukualueen ulkopuolella</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>jako nollalla</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>ylivuoto – loogisen operaation tulos ylittää 256 bitin enimmäiskoon</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>ylivuoto – kokonaislukutulos ylittää kokonaislukujen ylärajan</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>liian aikaa vievä – laskenta hylättiin</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimensioristiriita – eri dimensioisia suureita ei voi verrata, laskea yhteen jne.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>virheellinen dimensio – operaatio saattaa vaatia dimensiottomia argumentteja</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>operaatiota ei ole määritelty näille argumenteille</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>ei hyväksy argumentiksi NaN-arvoa</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>ei määritelty argumentin arvoalueella</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>tulos on sallitun alueen ulkopuolella</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>sisäinen virhe, ilmoita ohjelmavirheestä</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>laskenta on liian raskas</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>väärä määrä argumentteja</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>virheellinen dimensio – funktio saattaa vaatia dimensiottomia argumentteja</translation>
    </message>
    <message>
        <source>error</source>
        <translation>virhe</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>virheellinen lauseke</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>tuntematon yksikkö</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>tuntematon funktio tai muuttuja</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>rekursiota ei tueta</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>tallennettu määritelmä on vioittunut; määrittele funktio uudelleen</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>muunnoksen kohteen on oltava yksikkö</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Muunnos epäonnistui – dimensioristiriita</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON-asiakirja</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>perustekstiasiakirja</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML-asiakirja</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>Maksimi</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimi</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Tulo</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Summaus</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Lukumäärä</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Listaliteraali</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Kaariasteet</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Goonit</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiaanit</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Kierrokset</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Itseisarvo</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Kuutiojuuri</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Pyöristys ylöspäin (katto)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Pyöristys alaspäin (lattia)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Desimaaliosa</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Kokonaisosa</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Pyöristys, puolikas poispäin nollasta</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; tarkkuus]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Pyöristys, puolikas parilliseen</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Etumerkkifunktio</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>N:s juuri</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Neliöjuuri</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Pyöristys kohti nollaa (katkaisu)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Muunna binääriesitykseen</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Muunna täytettyyn binääriesitykseen</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Muunna desimaaliesitykseen</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Muunna heksadesimaaliesitykseen</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Muunna täytettyyn heksadesimaaliesitykseen</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Muunna oktaaliesitykseen</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Muunna täytettyyn oktaaliesitykseen</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Looginen JA (AND)</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Peitä bittikokoon</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Looginen EI (NOT)</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Looginen TAI (OR)</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Ykkösbittien määrä (Hammingin paino)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Aritmeettinen siirto vasemmalle</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Aritmeettinen siirto oikealle</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Arvon etumerkkilaajennus</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Looginen poissulkeva TAI (XOR)</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Aineen massa</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molaarisuus</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Moolimassa</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Kombinaatio (binomikerroin)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutaatio (variaatio)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Kompleksikonjugaatti</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Imaginaariosa</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Kompleksiluvun vaihekulma</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Reaaliosa</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Muunna suorakulmaiseen kompleksimuotoon</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Muunna trigonometriseen kompleksimuotoon</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Muunna eksponentiaaliseen kompleksimuotoon</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Muunna cis-kompleksimuotoon</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Muunna osoitinmuotoon</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Muunna Unix-aikaleima päivämääräksi</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_aikaleima; x tunnin ero GMT:hen</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Muunna päivämäärä Unix-aikaleimaksi</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>vvvvkkpp.hhmmss; x tunnin ero GMT:hen</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponenttifunktio</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Luonnollinen logaritmi</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logaritmi mielivaltaisessa kannassa</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>kanta; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Kymmenkantainen logaritmi</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Kaksikantainen logaritmi</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Pura IEEE-754-binääriarvo</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; eksponentin_bitit; mantissan_bitit [; eksponentin_siirto]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Pura 64-bittinen kaksoistarkkuuden arvo</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Koodaa 64-bittinen kaksoistarkkuuden arvo</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64-bittisen kaksoistarkkuuden pyöristyksen jäännös</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Koodaa IEEE-754-binääriarvo</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32-bittisen yksinkertaisen tarkkuuden pyöristyksen jäännös</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Pura 16-bittinen puolitarkkuuden arvo</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Koodaa 16-bittinen puolitarkkuuden arvo</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16-bittisen puolitarkkuuden pyöristyksen jäännös</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Pura 128-bittinen nelinkertaisen tarkkuuden arvo</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Koodaa 128-bittinen nelinkertaisen tarkkuuden arvo</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128-bittisen nelinkertaisen tarkkuuden pyöristyksen jäännös</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Pyöristä 64-bittiseksi kaksoistarkkuuden arvoksi</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Pyöristä 32-bittiseksi yksinkertaisen tarkkuuden arvoksi</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Pyöristä 16-bittiseksi puolitarkkuuden arvoksi</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Pyöristä 128-bittiseksi nelinkertaisen tarkkuuden arvoksi</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Pura 32-bittinen yksinkertaisen tarkkuuden arvo</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Koodaa 32-bittinen yksinkertaisen tarkkuuden arvo</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Euklidinen jakojäännös</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>arvo; moduli</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Suurin yhteinen tekijä</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Kokonaislukuosamäärä</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>jaettava; jakaja</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Pienin yhteinen jaettava</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Jakojäännös</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Modulaarinen potenssi</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>kanta; eksponentti; moduli</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Muunna seksagesimaalimuotoon</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Muunna insinöörimuotoon</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Muunna rationaaliesitykseen</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Muunna tieteelliseen muotoon</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Suureen lukuarvo</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Binomijakauman kertymäfunktio</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>maks; toistot; todennäköisyys</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Binomijakauman odotusarvo</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>toistot; todennäköisyys</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Binomijakauman pistetodennäköisyysfunktio</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>onnistumiset; toistot; todennäköisyys</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Binomijakauman varianssi</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Hypergeometrisen jakauman kertymäfunktio</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>maks; yhteensä; onnistumiset; toistot</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Hypergeometrisen jakauman odotusarvo</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>yhteensä; onnistumiset; toistot</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Hypergeometrisen jakauman pistetodennäköisyysfunktio</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>määrä; yhteensä; onnistumiset; toistot</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Hypergeometrisen jakauman varianssi</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Poissonin jakauman kertymäfunktio</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>tapahtumat; tapahtumien_keskiarvo</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Poissonin jakauman odotusarvo</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>tapahtumien_keskiarvo</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Poissonin jakauman pistetodennäköisyysfunktio</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Poissonin jakauman varianssi</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Satunnainen desimaaliluku</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[numerot]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Satunnainen kokonaisluku</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>maks [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Virhefunktio</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Komplementaarinen virhefunktio</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Kertoman yleistys [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Keskipoikkeama</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Keskiarvo (aritmeettinen keskiarvo)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Keskiarvo</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Geometrinen keskiarvo</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Mediaanipoikkeama</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Mediaani (50. persentiili)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Populaation keskihajonta (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Otoksen keskihajonta (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Populaation varianssi (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Otoksen varianssi (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Matriisin sarakkeiden määrä</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Populaation korrelaatiomatriisi (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Otoksen korrelaatiomatriisi (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Populaation kovarianssimatriisi (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Otoksen kovarianssimatriisi (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Ristitulo</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinantti</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Pistetulo</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Litistä matriisi</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Käänteismatriisi</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Vektorin tai matriisin normi</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Matriisin aste</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Matriisin rivien määrä</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Listan tai matriisin muoto</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Matriisin jälki</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transponoi matriisi</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arkuskosini</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Areakosini</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arkussini</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arkustangentti</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arkustangentti kahdella argumentilla</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Areasini</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Areatangentti</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosini</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Hyperbolinen kosini</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Kosini plus imaginaarinen sini</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Kotangentti</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Kosekantti</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Sekantti</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sini</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Hyperbolinen sini</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangentti</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Hyperbolinen tangentti</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Aritmetiikka</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Kemia</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Kompleksiluvut</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatoriikka</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Todennäköisyys</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Kooste</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Satunnaisluvut</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Lukujärjestelmämuunnos</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Lukujen muotoilu</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Kokonaislukuaritmetiikka</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Erikoisfunktiot</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Eksponentti- ja logaritmifunktiot</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Kulmamuunnos</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometria</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bittioperaatiot</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Liukuluvut</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Päivämäärä ja aika</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Lineaarialgebra</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Tunniste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Haku</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Aihealue</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ei osumia</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktiot</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Poista kaikki yllä olevat laskut</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Poista tämä lasku</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Poista kaikki alla olevat laskut</translation>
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
        <translation>Lausekemuokkain</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Tulosten vieritys</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Hae vakioita</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Edellinen lauseke historiasta</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Seuraava lauseke historiasta</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Vieritä tuloksia sivu ylöspäin</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Vieritä tuloksia sivu alaspäin</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Vieritä tuloksia rivi ylöspäin</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Vieritä tuloksia rivi alaspäin</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Vieritä ensimmäiseen tulokseen</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Vieritä viimeiseen tulokseen</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Pikanäppäimet</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Hae toimintoja:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Hae toiminnon, luokan tai pikanäppäimen mukaan</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Napsauta ruutua ja paina pikanäppäintä. Rivin valikosta voit poistaa sen käytöstä tai palauttaa oletuksen.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Palauta kaikki oletukset</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Napsauta Mukautettu-ruutua ja paina pikanäppäintäsi. Rivin valikosta voit poistaa pikanäppäimen käytöstä tai palauttaa oletuksen. Sarjassa voi olla enintään neljä näppäinyhdistelmää.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Mukautettu pikanäppäin: %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Pikanäppäimen asetukset: %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Poista pikanäppäin käytöstä</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Palauta oletus</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Tämä pikanäppäin on poistettu käytöstä.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Mukautettu pikanäppäin: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Käyttää oletuspikanäppäintä: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Toimii lausekemuokkaimessa.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Toimii aktiivisessa Quarkulator-ikkunassa.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Pikanäppäimen tallentaminen korvaa nykyiset vaihtoehdot.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Järjestelmän pikanäppäimet voivat siepata painallukset ennen kuin ne tavoittavat Quarkulatorin.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Paina pikanäppäintä...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Käytä oletusta</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Virheellinen pikanäppäin</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Valitse määritettävä näppäinyhdistelmä.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Varattu näppäin</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter ja Return laskevat lausekkeet. Escape sulkee ponnahdusikkunat ja Tab siirtää kohdistusta. Valitse toinen pikanäppäin.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Pikanäppäin on jo käytössä</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Tämä pikanäppäin on ristiriidassa seuraavien kanssa:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Määritetäänkö se uudelleen ja poistetaan ristiriitaiset sidokset? Lyhyempi sarja on ristiriidassa myös niiden sarjojen kanssa, jotka alkavat samoilla näppäimillä.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Määritä uudelleen</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Laske lauseke</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Yhteenlasku</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Vähennyslasku</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Kertolasku</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Jakolasku</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Desimaalierotin</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Tyhjennä lauseke</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Tieteellinen merkintä</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Vasen sulje</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Oikea sulje</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenssi</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Neliöjuuri</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>N:s juuri</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Kymmenkantainen logaritmi</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Jakojäännös</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Askelpalautin</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Tilannekohtainen prosentti</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Kertoma</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pii</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Viimeisin tulos</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Neliö</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Argumenttien erotin</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponenttifunktio</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Luonnollinen logaritmi</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sini</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arkussini</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosini</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arkuskosini</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangentti</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arkustangentti</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Yleinen käyttäjän muuttuja</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Yleinen käyttäjän funktio</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Yleinen käyttäjän yksikkö</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Säilytä</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Muuta yksityiseksi...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Ei käytössä</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>Poista &amp;käytöstä</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Poista käytöstä</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Siirtyminen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Pelkkä &amp;teksti</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Tuo...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Käyttäjän mää&amp;ritelmät...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Uusi &amp;välilehti</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Uusi &amp;yksityinen välilehti</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Uusi &amp;ikkuna</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Avaa...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Nimeä uudelleen...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Kloonaa...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Tyhjennä &amp;historia</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Sulje välilehti</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Avaa suljettu välilehti &amp;uudelleen</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Avaa istuntojen kansi&amp;o</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Kumoa</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tee uudelleen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Leikkaa</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Tyhjennä lausek&amp;e</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Palauta alkutilaan</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Kopioi &amp;viimeisin tulos</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opioi</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>L&amp;iitä</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>Valitse lau&amp;seke</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Sulje s&amp;ulkeisiin</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Vakiot</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Koko näytön til&amp;a</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Funktiot</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Perus</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Tieteellinen (leveä)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Tieteellinen (kapea)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Mukautettu</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Kaavakirja</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Tilarivi</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;Päävalikko</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Käyttäjän &amp;muuttujat</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bittikenttä</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Vasemmalle</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Oikealle</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Ylös</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Alas</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Sulje &amp;ruutu</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Käyttäjän f&amp;unktiot</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Käyttäjän &amp;yksiköt</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Aste</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radiaani</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;Gooni</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Kierros</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>&amp;Pyörähdys</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Aina &amp;päällimmäisenä</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Avaa yksityinen välilehti käynnistettäessä</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Avaa uusi yksityinen välilehti ja siirrä kohdistus siihen aina, kun Quarkulator käynnistyy.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Aktivoi olemassa oleva ikkuna</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Avaa uusi ikkuna</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Avaa uusi välilehti</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Lisää a&amp;ns automaattisesti</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Jos uusi lauseke alkaa merkillä +, -, * tai /, Quarkulator lisää ensin ”ans”.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Automaattinen &amp;täydennys</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Hyväksy Enterillä</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Hyväksy nykyinen täydennysehdotus Enterillä valitsematta sitä ensin nuolinäppäimillä.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Sisäänrakennetut funktiot</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Sisäänrakennetut &amp;muuttujat</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Yksiköt</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Käyttäjän &amp;funktiot</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Käyttäjän mu&amp;uttujat</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Säilytä lauseke laskemisen jälkeen</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Kun Enteriä on painettu, syötetty lauseke jää valituksi muokkaimeen.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Lukumuoto...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Palauta kaikki asetukset...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Pikanäppäimet...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Muokkaa mukautettua &amp;näppäimistöä...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Lähennä</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>L&amp;oitonna</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Seuraava istunnon välilehti tai ruutu</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Edellinen istunnon välilehti tai ruutu</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Kohdista seuraavaan säätimeen</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Kohdista edelliseen säätimeen</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Esitysmuoto &amp;&amp; tarkkuus...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ei koskaan</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Aina</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Vain yksirivisille lausekkeille</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Näytä tuloksen &amp;esikatselu kirjoitettaessa</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Tallenna &amp;ikkunan sijainti lopetettaessa</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Syntaksin k&amp;orostus</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Ryhmittele &amp;syötteen numerot</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Ryhmittele syötteen numerot valitun lukumuodon mukaan.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Syötteen automaattiset &amp;korjaukset</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Korjaa automaattisesti operaattorit, välit, sulkeet ja potenssit ja rajoita syöte kelvollisiin merkkeihin.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Vilkkuva kohdistin</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Kohdistin vilkkuu lausekemuokkaimessa.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape tyhjentää muokkaimen</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Tyhjennä kohdistettu lausekemuokkain Escapella, kun ponnahdusikkuna tai esikatselu on ensin suljettu.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Korostus osoitettaessa</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Pieni väli</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Keskikokoinen väli</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Suuri väli</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Ryhmittele vain kokonaisosa</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Kopioi uudet tulokset automaattisesti</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Ohita historian tyhjennyksen vahvistus</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Yksinkertaista näytetyt lausekkeet</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>&amp;Historian kokoraja...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Fontti...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>Tee&amp;ma...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassinen</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Käytä Quarkulator 0.12:ta muistuttavaa ulkoasua</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderni</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Käytä Quarkulator-teemaa ikkunan kaikissa osissa</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hybridi</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Käytä klassista ulkoasua Quarkulator-teemaisin paneelein</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>M&amp;ukautettu</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Seuraa järjestelmää</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Vaalea</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Tumma</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Järjestelmä</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator-&amp;teema</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Kieli...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Pilkku</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Järjestelmän oletus</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>Pis&amp;te</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Piste &amp;ja pilkku</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 numeroa</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 numeroa</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 numeroa</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 numeroa</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 numeroa</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 numeroa</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Mukautettu...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Lähimpään, puolikas &amp;poispäin nollasta (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Lähimpään, puolikas p&amp;arilliseen (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Kohti &amp;nollaa (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Ylöspäin (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Alaspäin (fl&amp;oor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automaattinen</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binääri</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Insinöörimuoto</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Poista lopun &amp;nollat</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Kiinteä desimaalimäärä</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Heksadesimaali</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Oktaali</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Rationaaliluku</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Tieteellinen</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Suorakulmainen</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentiaalinen</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometrinen</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Osoitinmuoto</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>S&amp;eksagesimaali</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Eksponentti (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Murtoviiva (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>Käyttö&amp;opas</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Ta&amp;rkista päivitykset</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Ongelmat ja &amp;palaute</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Yhteisö</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Lähdekoodi</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Lahjoita</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;Tietoja Quarkulatorista</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Sovelluksen &amp;diagnostiikka</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Tilannekohtainen ohje</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Uudelleenlaskenta laskusta %1 alkaen epäonnistui: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Historian kokoraja saavutettu</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Tämä lasku täyttää historian viimeisen vapaan paikan. Tulevat laskut poistavat historiasta vanhimman laskun. Voit kasvattaa rajaa kohdasta Istunto &gt; Historian kokoraja.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Virheellinen uudelleenlaskennan aloitusindeksi</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Muokataan laskua. Peruuta painamalla Esc kahdesti.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Nykyinen arvo: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Tyhjennä historia</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Tyhjennetäänkö tämän istunnon laskut ja keskeneräinen lauseke?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Istunnon muuttujat, funktiot ja yksiköt säilytetään.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Palauta alkutilaan</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Palautetaanko tämän istunnon laskut, keskeneräinen lauseke, muuttujat, funktiot ja yksiköt alkutilaan?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Yleiset käyttäjän määritelmät säilytetään.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Laskenta-asetukset</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testaa tulokset</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Käytä tuloksia</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Käyttäjän määritelmät tallennettu.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Käyttäjän määritelmät</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Käyttäjän määritelmien tiedostoa ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Vakiot</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktiot</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Käyttäjän muuttujat</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Käyttäjän funktiot</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Käyttäjän yksiköt</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Tuo istunto</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON-tiedosto (*.json);;Mikä tahansa tiedosto (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Tiedostosta %1 ei voi lukea</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Valittu tiedosto ei ole kelvollista JSONia: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Valittu tiedosto ei ole Quarkulatorin istunnon JSON-tiedosto.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Tämä tiedosto käyttää vanhentunutta Quarkulatorin istuntomuotoa, eikä sitä voi tuoda.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Valitusta JSON-tiedostosta puuttuu pakollinen $schema-kenttä.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Valittu JSON-tiedosto käyttää JSON-skeemaa, jota ei tueta: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Valitusta JSON-tiedostosta puuttuu Quarkulatorin istuntoskeeman tunniste ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Valittu JSON-tiedosto käyttää Quarkulatorin istuntomuotoa, jota ei tueta: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Valitusta JSON-tiedostosta puuttuu pakollinen istunnon nimi.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Valitun JSON-tiedoston istunnon nimi on tyhjä.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Valitun JSON-tiedoston Quarkulator-istuntotiedot ovat virheelliset tai puutteelliset.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Istuntoa ei voitu tallentaa kohteeseen %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Vie istunto HTML-muodossa</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML-tiedosto (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Vie istunto JSON-muodossa</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Vie istunto pelkkänä tekstinä</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Tekstitiedosto (*.txt);;Mikä tahansa tiedosto (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Tiedostoon %1 ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Avaa istuntojen kansio</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Istuntojen kansiota ei voitu luoda: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Istuntojen kansiota ei voitu avata: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Sulje esikatselu</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Yksityinen istunto: sisältö hylätään suljettaessa.
Valitse Istunto &gt; Säilytä, niin siitä tulee tavallinen istunto.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [yksityinen]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Palauta kaikki asetukset</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Palautetaanko kaikki asetukset oletusarvoihin?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Tämä koskee ulkoasua, muokkausta, tulosten muotoja, pikanäppäimiä ja ikkunoiden asetuksia. Laskusi, avoimet istunnot ja käyttäjän määritelmät säilytetään.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Asetustiedostoa ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Asetuksia ei voitu tallentaa kohteeseen %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Mukautettu tarkkuus</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Desimaalit:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Historian kokoraja</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Tämän istunnon historiamerkintöjen enimmäismäärä (0 = rajoittamaton):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Desimaalien määrä:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Istunnon nimi:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Avaa istunto</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Istuntotiedostoa %1 ei voitu avata.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Poista istunto</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Nimeä istunto uudelleen</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Istunto nimeltä %1 on jo olemassa.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Istuntotiedostoa %1 ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Istuntotiedostoa %1 ei voitu poistaa.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Kloonaa istunto</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Istuntotiedostoa %1 ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Muuta istunto yksityiseksi</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Tallennettu istunto %1 poistetaan. Sen sisältö jää auki yksityiseen istuntoon, ja se hylätään, kun istunto suljetaan tai Quarkulator lopetetaan.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Muuta yksityiseksi</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Tallennettua istuntoa %1 ei voitu poistaa.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Säilytä istunto</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Istuntoa ei voitu tallentaa. Se pysyy yksityisenä.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Nimeä uudelleen...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Kloonaa...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Sulje välilehti</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Uusi välilehti</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Uusi yksityinen välilehti</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Avaa...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Avaa suljettu välilehti uudelleen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Jaa osiin</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasemmalle</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikealle</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Sulje ruutu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Kulmayksikkö:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Esitysmuoto:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Tarkkuus:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiaani</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Gooni</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Kierros</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Pyörähdys</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Aste</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Automaattinen desimaali</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Kiinteä desimaali</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Tieteellinen desimaali</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Insinöörimuotoinen desimaali</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rationaaliluku</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binääri</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktaali</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Heksadesimaali</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Seksagesimaali</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Sulje istunto</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Istunto</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Näytä</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Näppäimistö</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Jaa osiin</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Ulkoasu</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>T&amp;yylin esiasetukset</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Järjestelmän &amp;väritila</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>V&amp;alikot</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Paneelit</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Syöte ja tulokset</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoomaus</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Muokkaus</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>Automaattinen &amp;täydennys</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Historia ylä- ja alanuolella</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Tulokset</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Pyöristystapa</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Kompleksimuoto</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Imaginaariyksikkö</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Yksiköiden merkintätapa</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>Kulma&amp;yksikkö</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ikkuna</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Seuraavalla käynnistyskerralla</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Esitysmuoto</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Desimaali</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Tarkkuus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Värit</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Vaaleat teemat</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Tummat teemat</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Tuo...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Vie...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Valitse väri: %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Tuo teema</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Teematiedosto (*.json);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Korvaa teema</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Vie teema</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Virheellinen teematiedosto.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Teemaa ”%1” ei voi tuoda, koska se on ristiriidassa sisäänrakennetun teeman kanssa.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Kirjoitettavaa teemakansiota ei löydy.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Teematiedostoa %1 ei voi korvata</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Teematiedostoa ei voi kopioida kohteeseen %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Mukautettu teema nimeltä ”%1” on jo olemassa. Haluatko korvata sen?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Teemaa ei voi viedä nimellä ”%1”, koska nimi on ristiriidassa sisäänrakennetun teeman kanssa.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Järjestelmän oletus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Valitse kieli:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Muokkaimen ja tulosten fontti</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>Vi&amp;e</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>Työ&amp;kaluvihjeet</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>ei kelvollinen määritelmä</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Virheelliset käyttäjän määritelmät: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Vie tallentamattomat istunnot</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Teematiedostoa %1 ei voi tuoda, koska sen nimi on tyhjä tai alkaa pisteellä.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Teematiedostoa %1 ei voi viedä, koska sen nimi on tyhjä tai alkaa pisteellä.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Istuntotiedostoa %1 ei voitu lukea: %2; se jätettiin ennalleen</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Poistetaanko istunto ”%1” ja sen tiedosto?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Tallennettua asettelua yksinkertaistettiin, jotta se voitiin palauttaa; kaikki välilehdet säilytettiin.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Viedään istuntoa kohteeseen %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Istunto vietiin kohteeseen %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulatorin käyttöopas</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulatorin käyttöopas</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Käyttöopasta ei voi avata.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Lukumuoto</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Valitse tulosten lukumuoto ja syötteen numeroiden ryhmittely.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Huomaa: syötettävissä luvuissa hyväksytään ilmeiset muodot, vaikka ne poikkeaisivat valitusta näyttömuodosta.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Automaattinen desimaali</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Kiinteä desimaali</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Insinöörimuotoinen desimaali</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Tieteellinen desimaali</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rationaaliluku</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binääri</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktaali</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Heksadesimaali</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Seksagesimaali</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Lisää teksti</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Askelpalautin</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Tyhjennä lauseke</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Laske lauseke</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulatoria ei voi käynnistää</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator ei saa yhteyttä käynnissä olevaan ohjelmaan eikä voi käynnistää paikallista palvelintaan. Odota hetki ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>kirjoitus epäonnistui</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>kirjoitus peruttiin</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>ei ole Quarkulatorin istuntotiedosto</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator on jo käynnissä datakansiolla %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Verkkosivua ei voitu avata: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Sulje yksityinen istunto</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Suljetaanko yksityinen istunto ”%1”? Sen laskutoimituksia ei voi palauttaa.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Toinen käyttäjä pitää datakansion lukkoa.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>se ei ole pelkästään sinun tiedostosi</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>se ei ole pelkästään sinun kansiosi</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>Kohdetta %1 ei voi käyttää: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator ei voi varmistaa, ettei sen toinen kopio käytä datakansiota %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Poista tai korjaa se, mikä estää jonkin näistä lukoista, ja käynnistä sitten Quarkulator uudelleen.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>tiedosto muuttui lukemisen aikana</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Tallentamattomat laskut</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Vie...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Lopeta silti</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Näitä tiedostoja ei voitu tallentaa:
%1

Yritä uudelleen, vie istunnot toiseen kansioon tai lopeta tallentamatta niitä.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Asetuksia ei voitu tallentaa:
%1

Kaikki istunnot on tallennettu. Yritä uudelleen, kun tiedostoon voi kirjoittaa, tai lopeta tallentamatta asetuksia.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Näitä istuntoja ja asetuksia ei voitu tallentaa:
%1

Yritä uudelleen, vie istunnot toiseen kansioon tai lopeta tallentamatta niitä. Vienti kattaa vain istunnot: asetukset tallentuvat vain yrittämällä uudelleen.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Peruuta muokkaus</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopioi tulos</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Muokkaa lauseketta</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Muuta asetuksia</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Poista lasku</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Valinta</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Lauseke</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Lasku</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Lasku yhdellä rivillä</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Muokkaa lauseketta</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Muuta asetuksia</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Tämä lasku</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Kaikki yllä olevat laskut</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Kaikki alla olevat laskut</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Uusi välilehti</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Uusi yksityinen välilehti</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Istunto</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Avaa...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Tuo...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Vie</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Pelkkä &amp;teksti</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Kloonaa...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Nimeä uudelleen...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Säilytä</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Muuta yksityiseksi...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Tyhjennä historia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Jaa osiin</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasemmalle</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikealle</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Sulje ruutu</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Päävalikko</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Vieritä loppuun</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Tulokset</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Päärivi</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Lisärivi 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Lisärivi 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Lisärivi 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Lisärivi 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Esitysmuoto ja tarkkuus</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Tulosrivi</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Esitysmuoto</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Desimaalien määrä</translation>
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
        <translation>asetustiedostosta ei voitu tehdä työkopiota</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>asetuksia ei voitu kirjoittaa</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>asetuksia ei voitu kirjoittaa kokonaan</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>asetuskansiota ei voitu luoda</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Tallentamattomat tiedostot: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Käyttäjän määritelmät</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Nämä määritelmät ovat yleisiä, ja ne ladataan jokaiseen istuntoon.
Istunnot eivät voi muuttaa niitä, ja ne ohittavat istuntomuokkaimen samannimiset määritelmät.
Kirjoita yksi määritelmä riville.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Esimerkkejä:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Tarkista</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ei mitään</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Tuodut muuttujat: %1
Tuodut funktiot: %2
Tuodut yksiköt: %3
Virheelliset rivinumerot: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Rivi %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Näillä riveillä on virheitä:
%1

Tallennetaanko määritelmät silti?</translation>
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
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Haku</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ei osumia</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Poista kaikki</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Käyttäjän funktiot</translation>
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
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Haku</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ei osumia</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Poista kaikki</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Käyttäjän yksiköt</translation>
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
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Haku</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Ei osumia</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Poista kaikki</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Käyttäjän muuttujat</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Ei verkkoyhteyttä. Tarkista internetyhteytesi ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Uusinta saatavilla olevaa versiota ei voitu tarkistaa.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 on ajan tasalla.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Päivitys saatavilla</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Uudempi versio (%1) on saatavilla.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Lataa se verkkosivustolta.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
