<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>O programie Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Zespół Quarkulatora</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Główny autor | Logo | Opiekun</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Główni programiści</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Pierwotny autor</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Silnik matematyczny</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Wszystkim, którzy zgłosili problem, przetestowali wydanie lub przetłumaczyli program</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 Zespół Quarkulatora</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator jest wolnym oprogramowaniem: możesz go używać, kopiować, zmieniać i udostępniać na warunkach licencji opublikowanej wraz z jego kodem źródłowym.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Jest rozpowszechniany w nadziei, że będzie użyteczny, ale bez żadnej gwarancji; nawet bez domyślnej gwarancji przydatności handlowej lub przydatności do określonego celu.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Wyzeruj bity</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Odwróć bity</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Przesuń bity w lewo</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Przesuń bity w prawo</translation>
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
        <translation>pole</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>obwód</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>średnica</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>promień</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>objętość</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>pole powierzchni</translation>
    </message>
    <message>
        <source>height</source>
        <translation>wysokość</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>tworząca</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>przekątna ściany</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>przekątna sześcianu</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>długość krawędzi</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>długość łuku</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>kąt środkowy (stopnie)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>rezystancja</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>napięcie</translation>
    </message>
    <message>
        <source>current</source>
        <translation>prąd</translation>
    </message>
    <message>
        <source>power</source>
        <translation>moc</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>reaktancja indukcyjna</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>reaktancja pojemnościowa</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>indukcyjność</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>pojemność</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>częstotliwość</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>częstotliwość rezonansowa</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>stała dielektryczna</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>średnica wewnętrzna przewodu zewnętrznego</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>średnica zewnętrzna przewodu wewnętrznego</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>prędkość światła</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>moc wejściowa</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>moc odbita</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>moc przesłana</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>tłumienność odbiciowa</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>współczynnik odbicia</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>współczynnik fali stojącej</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>impedancja znormalizowana</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>częstotliwość (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Koło</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Stożek</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Sześcian</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Walec</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Wycinek koła</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kula</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Równanie kwadratowe</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Zmiana podstawy logarytmu</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Prawo Ohma</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reaktancja</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Rezonans</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Częstotliwość radiowa</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Impedancja falowa (kabel koncentryczny)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Prędkość propagacji (kabel koncentryczny)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Współczynnik fali stojącej i tłumienność odbiciowa</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Długość fali w wolnej przestrzeni</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Anteny</translation>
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
        <translation>Zbiór wzorów</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Szukaj stałych</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nie znaleziono dopasowania</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Matematyka</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Fizyka (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Chemia (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomia</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Bez kategorii</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Uniwersalne</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elektromagnetyczne</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fizykochemiczne</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atomowe i jądrowe — Ogólne</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atomowe i jądrowe — Elektrosłabe</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atomowe i jądrowe — Elektron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atomowe i jądrowe — Mion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atomowe i jądrowe — Taon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atomowe i jądrowe — Proton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atomowe i jądrowe — Neutron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atomowe i jądrowe — Deuteron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atomowe i jądrowe — Tryton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atomowe i jądrowe — Helion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atomowe i jądrowe — Cząstka alfa</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atomowe i jądrowe — Jednostki atomowe</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atomowe i jądrowe — Relacje przeliczania energii</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atomowe i jądrowe — Jednostki X</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atomowe i jądrowe — Poprawki na ekranowanie magnetyczne</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Masy</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Czasy życia</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Masy molowe</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektroujemność</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Energia jonizacji</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Stałe nominalne (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Aktualne najlepsze oszacowania (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>impedancja falowa próżni (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>zredukowana stała Plancka (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>przenikalność elektryczna próżni (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>stała grawitacji Newtona (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>przenikalność magnetyczna próżni (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>stała Plancka (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>prędkość światła w próżni (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>standardowe przyspieszenie ziemskie (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>stała grawitacji Newtona podzielona przez h kreślone razy c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>długość Plancka</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>stała Plancka w eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>masa Plancka</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>równoważnik energetyczny masy Plancka w GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>temperatura Plancka</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>czas Plancka</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>zredukowana stała Plancka w eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>zredukowana stała Plancka razy c w MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>magneton Bohra</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>kwant przewodności (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>stała Coulomba (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>ładunek elementarny (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>ładunek elementarny podzielony przez h kreślone</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>umowna wartość stałej Josephsona</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>stała Josephsona</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>umowna wartość ampera-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>umowna wartość kulomba-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>umowna wartość farada-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>umowna wartość henra-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>umowna wartość oma-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>umowna wartość wolta-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>umowna wartość wata-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>kwant strumienia magnetycznego (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>magneton jądrowy</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>odwrotność kwantu przewodności</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>umowna wartość stałej von Klitzinga</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>stała von Klitzinga</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>atomowa jednostka magnetycznego momentu dipolowego</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>atomowa jednostka indukcji magnetycznej</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>magneton Bohra w eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>magneton Bohra w Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>magneton Bohra w odwrotnych metrach na tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>magneton Bohra w K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>magneton jądrowy w eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>magneton jądrowy w odwrotnych metrach na tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>magneton jądrowy w K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>magneton jądrowy w MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>promień Bohra (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>stała struktury subtelnej (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>energia Hartree (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>energia Hartree w eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>kwant cyrkulacji</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>kwant cyrkulacji razy 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>stała Rydberga (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>relacja jednostka masy atomowej–hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>relacja jednostka masy atomowej–herc</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>relacja jednostka masy atomowej–odwrotny metr</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>relacja jednostka masy atomowej–dżul</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>relacja jednostka masy atomowej–kelwin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>relacja jednostka masy atomowej–kilogram</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>atomowa jednostka pierwszej hiperpolaryzowalności</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>atomowa jednostka drugiej hiperpolaryzowalności</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>atomowa jednostka ładunku (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>atomowa jednostka gęstości ładunku</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>atomowa jednostka prądu</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>atomowa jednostka elektrycznego momentu dipolowego</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>atomowa jednostka natężenia pola elektrycznego</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>atomowa jednostka gradientu pola elektrycznego</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>atomowa jednostka polaryzowalności elektrycznej</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>atomowa jednostka potencjału elektrycznego</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>atomowa jednostka elektrycznego momentu kwadrupolowego</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>atomowa jednostka działania</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>atomowa jednostka energii</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>atomowa jednostka siły</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>atomowa jednostka długości</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>relacja herc–jednostka masy atomowej</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>relacja herc–elektronowolt</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>relacja herc–hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>relacja herc–odwrotny metr</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>relacja herc–dżul</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>relacja herc–kelwin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>relacja herc–kilogram</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>częstotliwość przejścia nadsubtelnego Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>odwrotność stałej struktury subtelnej (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>relacja odwrotny metr–jednostka masy atomowej</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>relacja odwrotny metr–elektronowolt</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>relacja odwrotny metr–hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>relacja odwrotny metr–herc</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>relacja odwrotny metr–dżul</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>relacja odwrotny metr–kelwin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>relacja odwrotny metr–kilogram</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>relacja dżul–jednostka masy atomowej</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>relacja dżul–elektronowolt</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>relacja dżul–herc</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>relacja dżul–hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>relacja dżul–odwrotny metr</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>relacja dżul–kelwin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>relacja dżul–kilogram</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>relacja kelwin–jednostka masy atomowej</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>relacja kelwin–elektronowolt</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>relacja kelwin–herc</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>relacja kelwin–hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>relacja kelwin–odwrotny metr</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>relacja kelwin–dżul</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>relacja kelwin–kilogram</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>relacja kilogram–jednostka masy atomowej</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>relacja kilogram–elektronowolt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>relacja kilogram–herc</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>relacja kilogram–hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>relacja kilogram–odwrotny metr</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>relacja kilogram–dżul</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>relacja kilogram–kelwin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>stała sieciowa krzemu (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>skuteczność świetlna</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>naturalna jednostka energii</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>naturalna jednostka energii w MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>naturalna jednostka działania (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>naturalna jednostka działania w eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>naturalna jednostka długości</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>naturalna jednostka masy</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>naturalna jednostka pędu</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>naturalna jednostka pędu w MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>naturalna jednostka czasu</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>naturalna jednostka prędkości</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>stała Rydberga razy c w Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>stała Rydberga razy hc w eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>stała Rydberga razy hc w J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>stała sprzężenia Fermiego</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>kąt mieszania słabego</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>stosunek mas W i Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>przekrój czynny Thomsona (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>masa elektronu (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>masa elektronu w u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>równoważnik energetyczny masy elektronu (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>równoważnik energetyczny masy elektronu w MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>komptonowska długość fali</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>zredukowana komptonowska długość fali</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>klasyczny promień elektronu (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>stosunek ładunku elektronu do jego masy</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>stosunek momentów magnetycznych elektronu i deuteronu</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>stosunek mas elektronu i deuteronu</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>czynnik g elektronu (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>współczynnik żyromagnetyczny elektronu (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>współczynnik żyromagnetyczny elektronu w MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>stosunek mas elektronu i helionu</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>moment magnetyczny elektronu (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>anomalia momentu magnetycznego elektronu (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>stosunek momentu magnetycznego elektronu do magnetonu Bohra</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>stosunek momentu magnetycznego elektronu do magnetonu jądrowego</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>masa molowa elektronu (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>stosunek momentów magnetycznych elektronu i mionu</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>stosunek mas elektronu i mionu</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>stosunek momentów magnetycznych elektronu i neutronu</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>stosunek mas elektronu i neutronu</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>stosunek momentów magnetycznych elektronu i protonu</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>stosunek mas elektronu i protonu</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>względna masa atomowa elektronu (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>stosunek mas elektronu i taonu</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>stosunek masy elektronu do masy cząstki alfa</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>stosunek momentu magnetycznego elektronu do momentu ekranowanego helionu</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>stosunek momentu magnetycznego elektronu do momentu ekranowanego protonu</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>stosunek mas elektronu i trytonu</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>relacja elektronowolt–jednostka masy atomowej</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>relacja elektronowolt–hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>relacja elektronowolt–herc</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>relacja elektronowolt–odwrotny metr</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>relacja elektronowolt–dżul</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>relacja elektronowolt–kelwin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>relacja elektronowolt–kilogram</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>relacja hartree–jednostka masy atomowej</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>relacja hartree–elektronowolt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>komptonowska długość fali mionu</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>stosunek mas mionu i elektronu</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>czynnik g mionu</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>moment magnetyczny mionu</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>anomalia momentu magnetycznego mionu</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>stosunek momentu magnetycznego mionu do magnetonu Bohra</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>stosunek momentu magnetycznego mionu do magnetonu jądrowego</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>masa mionu</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>równoważnik energetyczny masy mionu</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>równoważnik energetyczny masy mionu w MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>masa mionu w u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>masa molowa mionu</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>stosunek mas mionu i neutronu</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>stosunek momentów magnetycznych mionu i protonu</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>stosunek mas mionu i protonu</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>stosunek mas mionu i taonu</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>zredukowana komptonowska długość fali mionu</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>zredukowana komptonowska długość fali taonu</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>komptonowska długość fali taonu</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>stosunek mas taonu i elektronu</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>masa taonu</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>równoważnik energetyczny masy taonu</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>masa taonu w u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>masa molowa taonu</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>stosunek mas taonu i mionu</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>stosunek mas taonu i neutronu</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>stosunek mas taonu i protonu</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>stosunek ładunku protonu do jego masy</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>komptonowska długość fali protonu</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>stosunek mas protonu i elektronu</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>czynnik g protonu (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>współczynnik żyromagnetyczny protonu (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>współczynnik żyromagnetyczny protonu w MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>moment magnetyczny protonu (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>stosunek momentu magnetycznego protonu do magnetonu Bohra</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>stosunek momentu magnetycznego protonu do magnetonu jądrowego</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>poprawka na ekranowanie magnetyczne protonu</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>masa protonu (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>równoważnik energetyczny masy protonu</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>równoważnik energetyczny masy protonu w MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>masa protonu w u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>masa molowa protonu (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>stosunek mas protonu i mionu</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>stosunek momentów magnetycznych protonu i neutronu</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>stosunek mas protonu i neutronu</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>względna masa atomowa protonu (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>średni kwadratowy promień ładunkowy protonu</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>stosunek mas protonu i taonu</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>zredukowana komptonowska długość fali protonu</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>współczynnik żyromagnetyczny ekranowanego protonu</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>współczynnik żyromagnetyczny ekranowanego protonu w MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>moment magnetyczny ekranowanego protonu</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>stosunek momentu magnetycznego ekranowanego protonu do magnetonu Bohra</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>stosunek momentu magnetycznego ekranowanego protonu do magnetonu jądrowego</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>komptonowska długość fali neutronu</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>stosunek momentów magnetycznych neutronu i elektronu</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>stosunek mas neutronu i elektronu</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>czynnik g neutronu (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>współczynnik żyromagnetyczny neutronu (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>współczynnik żyromagnetyczny neutronu w MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>moment magnetyczny neutronu (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>stosunek momentu magnetycznego neutronu do magnetonu Bohra</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>stosunek momentu magnetycznego neutronu do magnetonu jądrowego</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>masa neutronu (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>równoważnik energetyczny masy neutronu</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>równoważnik energetyczny masy neutronu w MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>masa neutronu w u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>masa molowa neutronu (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>stosunek mas neutronu i mionu</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>stosunek momentów magnetycznych neutronu i protonu</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>różnica mas neutronu i protonu</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>równoważnik energetyczny różnicy mas neutronu i protonu</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>równoważnik energetyczny różnicy mas neutronu i protonu w MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>różnica mas neutronu i protonu w u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>stosunek mas neutronu i protonu</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>względna masa atomowa neutronu (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>stosunek mas neutronu i taonu</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>stosunek momentu magnetycznego neutronu do momentu ekranowanego protonu</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>zredukowana komptonowska długość fali neutronu</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>stosunek momentów magnetycznych deuteronu i elektronu</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>stosunek mas deuteronu i elektronu</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>czynnik g deuteronu</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>moment magnetyczny deuteronu</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>stosunek momentu magnetycznego deuteronu do magnetonu Bohra</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>stosunek momentu magnetycznego deuteronu do magnetonu jądrowego</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>masa deuteronu</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>równoważnik energetyczny masy deuteronu</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>równoważnik energetyczny masy deuteronu w MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>masa deuteronu w u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>masa molowa deuteronu</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>stosunek momentów magnetycznych deuteronu i neutronu</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>stosunek momentów magnetycznych deuteronu i protonu</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>stosunek mas deuteronu i protonu</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>względna masa atomowa deuteronu (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>średni kwadratowy promień ładunkowy deuteronu</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>stosunek mas trytonu i elektronu</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>czynnik g trytonu (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>moment magnetyczny trytonu (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>stosunek momentu magnetycznego trytonu do magnetonu Bohra</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>stosunek momentu magnetycznego trytonu do magnetonu jądrowego</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>masa trytonu (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>równoważnik energetyczny masy trytonu</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>równoważnik energetyczny masy trytonu w MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>masa trytonu w u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>masa molowa trytonu (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>stosunek mas trytonu i protonu</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>względna masa atomowa trytonu (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>stosunek momentu magnetycznego trytonu do momentu protonu</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>stosunek mas helionu i elektronu</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>czynnik g helionu (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>moment magnetyczny helionu (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>stosunek momentu magnetycznego helionu do magnetonu Bohra</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>stosunek momentu magnetycznego helionu do magnetonu jądrowego</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>masa helionu (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>równoważnik energetyczny masy helionu</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>równoważnik energetyczny masy helionu w MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>masa helionu w u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>masa molowa helionu (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>stosunek mas helionu i protonu</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>względna masa atomowa helionu (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>przesunięcie ekranowania helionu</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>współczynnik żyromagnetyczny ekranowanego helionu</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>współczynnik żyromagnetyczny ekranowanego helionu w MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>moment magnetyczny ekranowanego helionu</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>stosunek momentu magnetycznego ekranowanego helionu do magnetonu Bohra</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>stosunek momentu magnetycznego ekranowanego helionu do magnetonu jądrowego</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>stosunek momentu magnetycznego ekranowanego helionu do momentu protonu</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>stosunek momentu magnetycznego ekranowanego helionu do momentu ekranowanego protonu</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>masa cząstki alfa</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>masa cząstki alfa w u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>równoważnik energetyczny masy cząstki alfa</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>równoważnik energetyczny masy cząstki alfa w MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>stosunek mas cząstki alfa i elektronu</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>stosunek mas cząstki alfa i protonu</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>średni kwadratowy promień ładunkowy cząstki alfa</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>masa molowa cząstki alfa</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>względna masa atomowa cząstki alfa (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>stała masy atomowej (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>stała Avogadra</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>stała Boltzmanna (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>stała Boltzmanna w eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>stała Boltzmanna w Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>stała Boltzmanna w odwrotnych metrach na kelwin</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elektronowolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>stała Faradaya (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>pierwsza stała promieniowania (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>pierwsza stała promieniowania dla radiancji spektralnej</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>stała gazowa (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>stała Loschmidta (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>stała Loschmidta (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>molowa stała Plancka</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>druga stała promieniowania (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>stała Stefana-Boltzmanna (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>odległość międzypłaszczyznowa idealnego Si (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>równoważnik energetyczny stałej masy atomowej</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>równoważnik energetyczny stałej masy atomowej w MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>relacja jednostka masy atomowej–elektronowolt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>stała masy molowej (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>masa molowa węgla-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>objętość molowa gazu doskonałego (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>objętość molowa gazu doskonałego (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>objętość molowa krzemu</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>stała Sackura-Tetrodego (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>stała Sackura-Tetrodego (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>stała prawa przesunięć Wiena dla częstotliwości</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>stała prawa przesunięć Wiena dla długości fali</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>atmosfera normalna (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>ciśnienie stanu standardowego (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angstrem gwiazdka (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>jednostka X miedzi</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>jednostka X molibdenu</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>atomowa jednostka magnetyzowalności</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>atomowa jednostka masy (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>atomowa jednostka pędu</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>atomowa jednostka przenikalności elektrycznej</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>atomowa jednostka czasu</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>atomowa jednostka prędkości</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>relacja hartree–herc</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>relacja hartree–odwrotny metr</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>relacja hartree–dżul</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>relacja hartree–kelwin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>relacja hartree–kilogram</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>różnica ekranowania d i p w HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>różnica ekranowania t i p w HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>liczba Eulera (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>złota proporcja (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>stała Eulera-Mascheroniego (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>nominalny promień Słońca</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>nominalne całkowite natężenie promieniowania Słońca</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>nominalna jasność Słońca</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>nominalna temperatura efektywna Słońca</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>nominalny parametr masy Słońca</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>nominalny promień równikowy Ziemi</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>nominalny promień biegunowy Ziemi</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>nominalny parametr masy Ziemi</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>nominalny promień równikowy Jowisza</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>nominalny promień biegunowy Jowisza</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>nominalny parametr masy Jowisza</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>średnia wartość jedności minus tempo TCG względem TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>parametr masy Słońca (zgodny z TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>parametr masy Słońca (zgodny z TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>promień równikowy Ziemi (zgodny z TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>dynamiczny współczynnik kształtu Ziemi</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>tempo zmian dynamicznego współczynnika kształtu Ziemi</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>geocentryczna stała grawitacyjna (zgodna z TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>geocentryczna stała grawitacyjna (zgodna z TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>geocentryczna stała grawitacyjna (zgodna z TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>potencjał geoidy</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>nominalna średnia prędkość kątowa Ziemi (zgodna z TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>stosunek masy Księżyca do masy Ziemi</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>stosunek masy Słońca do masy Merkurego</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>stosunek masy Słońca do masy Wenus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>stosunek masy Słońca do masy Marsa</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>stosunek masy Słońca do masy Jowisza</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>stosunek masy Słońca do masy Saturna</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>stosunek masy Słońca do masy Urana</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>stosunek masy Słońca do masy Neptuna</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>stosunek masy Słońca do masy (134340) Plutona</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>stosunek masy Słońca do masy (136199) Eris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>stosunek masy (1) Ceres do masy Słońca</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>stosunek masy (2) Pallas do masy Słońca</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>stosunek masy (4) Westy do masy Słońca</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>średnie nachylenie ekliptyki w epoce J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Dziedzina</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Poddziedzina</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nie znaleziono dopasowania</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Stałe</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Podstawowa</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Naukowa (szeroka)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Naukowa (wąska)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Własna klawiatura</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Kopiuj szablon</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Wiersze:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolumny:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Szablon:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumna</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Zachowanie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Kliknij Kopiuj szablon, aby zastąpić tabelę wybranym układem.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Kliknij dwukrotnie komórkę Etykieta lub Tekst, aby ją edytować. Etykieta jest wyświetlana na przycisku. Tekst jest wstawiany do wyrażenia.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Diagnostyka aplikacji</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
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
        <translation>metr</translation>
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
        <translation>kelwin</translation>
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
        <translation>herc</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>niuton</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>paskal</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>dżul</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>wat</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>kulomb</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>wolt</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>farad</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>om</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>simens</translation>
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
        <translation>henr</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>stopień Celsjusza</translation>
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
        <translation>bekerel</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>grej</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>siwert</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>katal</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>metr sześcienny</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>milimetr sześcienny</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>centymetr sześcienny</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>decymetr sześcienny</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kilometr sześcienny</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>milimetr kwadratowy</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kilometr kwadratowy</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>metr kwadratowy</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuta</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>godzina</translation>
    </message>
    <message>
        <source>day</source>
        <translation>doba</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>jednostka astronomiczna</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>stopień</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>minuta kątowa</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>sekunda kątowa</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>milisekunda kątowa</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>mikrosekunda kątowa</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hektar</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litr</translation>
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
        <translation>elektronowolt</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>akr</translation>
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
        <translation>jednostka masy atomowej</translation>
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
        <translation>brytyjska jednostka ciepła</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>bajt</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>kaloria</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karat (masa)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>filiżanka</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>filiżanka (imperialna)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>filiżanka (japońska)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>filiżanka (USA)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>stopień Fahrenheita</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>sążeń</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>uncja płynu (imperialna)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>uncja płynu (USA)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>drachma płynu (imperialna)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>drachma płynu (USA)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>stopa</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>stopa kwadratowa</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>stopa sześcienna</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>galon (imperialny)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>galon (USA)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (imperialny)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (USA)</translation>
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
        <translation>jednostka energii Hartree</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>koń mechaniczny</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>cal kwadratowy</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>cal sześcienny</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karat (próba złota)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>węzeł</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>minuta świetlna</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>sekunda świetlna</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>rok świetlny</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>tona długa</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mila</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>mila kwadratowa</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>mila sześcienna</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>mila na godzinę</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilometr na godzinę</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>mila morska</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>uncja</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsek</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pinta (imperialna)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pinta (USA)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>funt</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>funt na cal kwadratowy</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>kwarta (imperialna)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>kwarta (USA)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>baryłka ropy</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>baryłka piwa (USA)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>pręt</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>jard kwadratowy</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>jard sześcienny</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>tona krótka</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>łyżka stołowa</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>łyżka stołowa (australijska)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>łyżka stołowa (imperialna)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>łyżka stołowa (USA)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>łyżka deserowa</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>łyżeczka</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>łyżeczka (imperialna)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>łyżeczka (USA)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>tor</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>obrót</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>pełny obrót</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>obroty na minutę</translation>
    </message>
    <message>
        <source>week</source>
        <translation>tydzień</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowatogodzina</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>milimetr słupa rtęci</translation>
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
        <translation>wiek juliański</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>rok juliański</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>rok gwiazdowy</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>rok zwrotnikowy</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Bieżący wynik:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Wynik zaznaczenia: brak</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Wynik zaznaczenia:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Wynik zaznaczenia: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Jednostka użytkownika</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Funkcja użytkownika</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Wyrażenie</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 jest nazwą zastrzeżoną, wybierz inną</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 jest globalną definicją użytkownika i nie może zostać nadpisana w tej sesji.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 jest nazwą zmiennej, wybierz inną lub usuń zmienną</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>argument %1 jest użyty więcej niż raz</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 jest nazwą wbudowanej jednostki, wybierz inną</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>jednostka nie może być zerem</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 jest nazwą funkcji użytkownika, wybierz inną lub usuń funkcję</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>błąd składni</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>nie można wykonać działania na NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Obliczenie przerwane - wystąpiła niestabilność numeryczna</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>niedomiar - znikomo mały wynik jest poza zakresem liczb Quarkulatora</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>nadmiar - ogromny wynik jest poza zakresem liczb Quarkulatora</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>dzielenie przez zero</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>nadmiar - wynik logiczny przekracza maksimum 256 bitów</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>nadmiar - wynik całkowity przekracza maksymalny limit dla liczb całkowitych</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>zbyt czasochłonne - obliczenie odrzucono</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>niezgodność wymiarów - wielkości o różnych wymiarach nie mogą być porównywane, dodawane itp.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>nieprawidłowy wymiar - działanie może wymagać argumentów bezwymiarowych</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>działanie nie jest określone dla tych argumentów</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>nie przyjmuje NaN jako argumentu</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>nieokreślone w dziedzinie argumentu</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>wynik poza zakresem</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>błąd wewnętrzny, zgłoś błąd w programie</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>obliczenie zbyt kosztowne</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>nieprawidłowa liczba argumentów</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>nieprawidłowy wymiar - funkcja może wymagać argumentów bezwymiarowych</translation>
    </message>
    <message>
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>nieprawidłowe wyrażenie</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>nieznana jednostka</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>nieznana funkcja lub zmienna</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>rekurencja nie jest obsługiwana</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>zapisana definicja jest uszkodzona; zdefiniuj funkcję ponownie</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>celem konwersji musi być jednostka</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Konwersja nie powiodła się - niezgodność wymiarów</translation>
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
        <translation>zwykły dokument tekstowy</translation>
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
        <translation>Iloczyn</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Sumowanie</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba elementów</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Literał listy</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Stopnie kątowe</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Grady kątowe</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiany</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Obroty</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Wartość bezwzględna</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Pierwiastek sześcienny</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Zaokrąglenie w górę (sufit)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Zaokrąglenie w dół (podłoga)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Część ułamkowa</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Część całkowita</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Zaokrąglenie połówek od zera</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; dokładność]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Zaokrąglenie połówek do parzystej</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Signum</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>Pierwiastek n-tego stopnia</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Pierwiastek kwadratowy</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Zaokrąglenie w stronę zera (obcięcie)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Konwersja do zapisu dwójkowego</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Konwersja do zapisu dwójkowego z dopełnieniem</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Konwersja do zapisu dziesiętnego</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Konwersja do zapisu szesnastkowego</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Konwersja do zapisu szesnastkowego z dopełnieniem</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Konwersja do zapisu ósemkowego</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Konwersja do zapisu ósemkowego z dopełnieniem</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Logiczne AND</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Maskowanie do rozmiaru w bitach</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Logiczne NOT</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Logiczne OR</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Liczba jedynek (waga Hamminga)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Przesunięcie arytmetyczne w lewo</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Przesunięcie arytmetyczne w prawo</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Rozszerzenie znakowe wartości</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Logiczne XOR</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Masa substancji</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Stężenie molowe</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Masa molowa</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Kombinacja (współczynnik dwumianowy)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutacja (wariacja)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Sprzężenie zespolone</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Część urojona</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Faza liczby zespolonej</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Część rzeczywista</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Konwersja do postaci algebraicznej</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Konwersja do postaci trygonometrycznej</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Konwersja do postaci wykładniczej</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Konwersja do postaci cis</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Konwersja do postaci wskazowej</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Konwersja znacznika czasu Unix na datę</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>znacznik_czasu_unix; x godzin przesunięcia względem GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Konwersja daty na znacznik czasu Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>rrrrmmdd.ggmmss; x godzin przesunięcia względem GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Funkcja wykładnicza</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Logarytm naturalny</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logarytm o dowolnej podstawie</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>podstawa; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Logarytm dziesiętny</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Logarytm dwójkowy</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Dekodowanie wartości binarnej IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; bity_wykładnika; bity_mantysy [; przesunięcie_wykładnika]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Dekodowanie 64-bitowej wartości podwójnej precyzji</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Kodowanie 64-bitowej wartości podwójnej precyzji</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Reszta zaokrąglenia do 64-bitowej podwójnej precyzji</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Kodowanie wartości binarnej IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Reszta zaokrąglenia do 32-bitowej pojedynczej precyzji</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Dekodowanie 16-bitowej wartości połowicznej precyzji</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Kodowanie 16-bitowej wartości połowicznej precyzji</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Reszta zaokrąglenia do 16-bitowej połowicznej precyzji</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Dekodowanie 128-bitowej wartości poczwórnej precyzji</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Kodowanie 128-bitowej wartości poczwórnej precyzji</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Reszta zaokrąglenia do 128-bitowej poczwórnej precyzji</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Zaokrąglenie do 64-bitowej wartości podwójnej precyzji</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Zaokrąglenie do 32-bitowej wartości pojedynczej precyzji</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Zaokrąglenie do 16-bitowej wartości połowicznej precyzji</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Zaokrąglenie do 128-bitowej wartości poczwórnej precyzji</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Dekodowanie 32-bitowej wartości pojedynczej precyzji</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Kodowanie 32-bitowej wartości pojedynczej precyzji</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Modulo euklidesowe</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>wartość; moduł</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Największy wspólny dzielnik</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Iloraz całkowity</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>dzielna; dzielnik</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Najmniejsza wspólna wielokrotność</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Potęgowanie modularne</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>podstawa; wykładnik; moduł</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Konwersja do zapisu sześćdziesiątkowego</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Konwersja do notacji inżynierskiej</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Konwersja do postaci wymiernej</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Konwersja do notacji naukowej</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Wartość liczbowa wielkości</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Dystrybuanta rozkładu dwumianowego</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>max; próby; prawdopodobieństwo</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Wartość oczekiwana rozkładu dwumianowego</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>próby; prawdopodobieństwo</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Funkcja prawdopodobieństwa rozkładu dwumianowego</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>sukcesy; próby; prawdopodobieństwo</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Wariancja rozkładu dwumianowego</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Dystrybuanta rozkładu hipergeometrycznego</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>max; ogółem; sukcesy; próby</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Wartość oczekiwana rozkładu hipergeometrycznego</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>ogółem; sukcesy; próby</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Funkcja prawdopodobieństwa rozkładu hipergeometrycznego</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>liczba; ogółem; sukcesy; próby</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Wariancja rozkładu hipergeometrycznego</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Dystrybuanta rozkładu Poissona</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>zdarzenia; średnia_liczba_zdarzeń</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Wartość oczekiwana rozkładu Poissona</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>średnia_liczba_zdarzeń</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Funkcja prawdopodobieństwa rozkładu Poissona</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Wariancja rozkładu Poissona</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Losowa liczba dziesiętna</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[cyfry]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Losowa liczba całkowita</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>max [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Funkcja błędu</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Uzupełniająca funkcja błędu</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Uogólnienie silni [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Odchylenie bezwzględne</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Średnia (średnia arytmetyczna)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Średnia geometryczna</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Medianowe odchylenie bezwzględne</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Mediana (50. percentyl)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Odchylenie standardowe populacji (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Odchylenie standardowe z próby (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Wariancja populacji (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Wariancja z próby (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Liczba kolumn macierzy</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Macierz korelacji populacji (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Macierz korelacji z próby (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Macierz kowariancji populacji (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Macierz kowariancji z próby (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Iloczyn wektorowy</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Wyznacznik</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Iloczyn skalarny</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Spłaszczenie macierzy</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Macierz odwrotna</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Norma wektora lub macierzy</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Rząd macierzy</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Liczba wierszy macierzy</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Kształt listy lub macierzy</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Ślad macierzy</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transpozycja macierzy</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arcus cosinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Area cosinus hiperboliczny</translation>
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
        <translation>Arcus tangens z dwoma argumentami</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Area sinus hiperboliczny</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Area tangens hiperboliczny</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Cosinus hiperboliczny</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Cosinus plus urojony sinus</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangens</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Cosecans</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Secans</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Sinus hiperboliczny</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Tangens hiperboliczny</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Arytmetyka</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Chemia</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Liczby zespolone</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatoryka</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Prawdopodobieństwo</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Agregacja</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Liczby losowe</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Zmiana systemu liczbowego</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Formatowanie liczb</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Arytmetyka liczb całkowitych</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Funkcje specjalne</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Funkcje wykładnicze i logarytmiczne</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Przeliczanie kątów</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trygonometria</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Operacje bitowe</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Liczby zmiennoprzecinkowe</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data i czas</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Algebra liniowa</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identyfikator</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dziedzina</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nie znaleziono dopasowania</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funkcje</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Usuń wszystkie obliczenia powyżej</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Usuń to obliczenie</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Usuń wszystkie obliczenia poniżej</translation>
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
        <translation>Edytor wyrażeń</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Przewijanie wyników</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Szukaj stałych</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Poprzednie wyrażenie z historii</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Następne wyrażenie z historii</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Przewiń wyniki o stronę w górę</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Przewiń wyniki o stronę w dół</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Przewiń wyniki o wiersz w górę</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Przewiń wyniki o wiersz w dół</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Przewiń do pierwszego wyniku</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Przewiń do ostatniego wyniku</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Szukaj działań:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Szukaj według działania, kategorii lub skrótu</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Kliknij pole i naciśnij skrót. Menu wiersza pozwala go wyłączyć lub przywrócić domyślny.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Przywróć wszystkie domyślne</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Kliknij pole Własny i naciśnij swój skrót. Menu wiersza pozwala wyłączyć skrót lub przywrócić domyślny. Sekwencje mogą zawierać do czterech kombinacji klawiszy.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Własny skrót dla %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Opcje skrótu dla %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Wyłącz skrót</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Przywróć domyślny</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Ten skrót jest wyłączony.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Własny skrót: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Używa domyślnego skrótu: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Działa w edytorze wyrażeń.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Działa w aktywnym oknie Quarkulatora.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Nagranie skrótu zastępuje istniejące alternatywy.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Skróty systemowe mogą zostać przechwycone, zanim dotrą do Quarkulatora.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Naciśnij skrót...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Użyj domyślnego</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Nieprawidłowy skrót</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Wybierz kombinację klawiszy do przypisania.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Zastrzeżony klawisz</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter i Return obliczają wyrażenia. Escape zamyka okienka, a Tab przenosi fokus. Wybierz inny skrót.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Skrót jest już przypisany</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Ten skrót koliduje z:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Przypisać go ponownie i usunąć kolidujące powiązania? Krótsza sekwencja koliduje też z sekwencjami zaczynającymi się od tych samych klawiszy.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Przypisz ponownie</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Oblicz wyrażenie</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separator dziesiętny</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Wyczyść wyrażenie</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Notacja naukowa</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Nawias otwierający</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Nawias zamykający</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potęga</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Pierwiastek kwadratowy</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>Pierwiastek n-tego stopnia</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logarytm dziesiętny</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Procent kontekstowy</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Silnia</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Ostatni wynik</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Separator argumentów</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Funkcja wykładnicza</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logarytm naturalny</translation>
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
        <translation>Globalna zmienna użytkownika</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Globalna funkcja użytkownika</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Globalna jednostka użytkownika</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Ustaw jako prywatną...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Wyłączona</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Wyłącz</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Zwykły &amp;tekst</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>&amp;Definicje użytkownika...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Nowa &amp;karta</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Nowa karta &amp;prywatna</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Nowe &amp;okno</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ot&amp;wórz...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Zmień &amp;nazwę...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>K&amp;lonuj...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Wyczyść &amp;historię</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Zamknij kar&amp;tę</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Prz&amp;ywróć zamkniętą kartę</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Otwórz &amp;folder sesji</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Wyczyść wy&amp;rażenie</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Resetuj</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Kopiuj &amp;ostatni wynik</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Zaznacz wyrażenie</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Ujmij w &amp;nawiasy</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>S&amp;tałe</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Tryb pełnoekr&amp;anowy</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Funkcje</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Podstawowa</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Naukowa (szeroka)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Naukowa (wąska)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Wł&amp;asna</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Zbiór wzorów</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>Menu &amp;główne</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Z&amp;mienne użytkownika</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Pole bitowe</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>W &amp;lewo</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>W p&amp;rawo</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>W &amp;górę</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>W &amp;dół</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Zamknij o&amp;bszar</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Funkcje &amp;użytkownika</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>&amp;Jednostki użytkownika</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Stopnie</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radiany</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;Grady</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Obrót</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>&amp;Pełny obrót</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Zawsze na &amp;wierzchu</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Otwieraj kartę prywatną przy uruchomieniu</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Otwiera nową kartę prywatną i przenosi na nią fokus przy każdym uruchomieniu Quarkulatora.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Aktywuj istniejące okno</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Otwórz nowe okno</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Otwórz nową kartę</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Automatyczne wstawianie a&amp;ns</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Jeśli nowe wyrażenie zaczyna się od +, -, * lub /, Quarkulator najpierw wstawia &quot;ans&quot;.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Automatyczne &amp;uzupełnianie</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Akceptuj klawiszem Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Akceptuj bieżącą podpowiedź autouzupełniania klawiszem Enter bez wcześniejszego wybierania jej strzałkami.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Wbudowane funkcje</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Wbudowane &amp;zmienne</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Jednostki</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>&amp;Funkcje użytkownika</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Zmienne &amp;użytkownika</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Zachowaj wyrażenie po obliczeniu</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Po naciśnięciu Enter wprowadzone wyrażenie pozostaje zaznaczone w edytorze.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Format liczb...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Resetuj wszystkie ustawienia...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Skróty klawiszowe...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Edytuj własną klawiat&amp;urę...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Pow&amp;iększ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>P&amp;omniejsz</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Następna karta sesji lub obszar</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Poprzednia karta sesji lub obszar</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Fokus na następny element</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Fokus na poprzedni element</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Notacja &amp;&amp; dokładność...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Tylko dla wyrażeń jednowierszowych</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Pokaż podgląd &amp;wyniku na żywo</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Zapisz położenie &amp;okna przy wyjściu</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Podświetlanie skł&amp;adni</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Grupowanie cyfr przy &amp;wprowadzaniu</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Grupuj wprowadzane cyfry według wybranego formatu liczb.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Automatyczne &amp;dostosowanie wprowadzania</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Automatycznie dostosowuj operatory, odstępy, nawiasy i potęgi oraz ograniczaj wprowadzanie do dozwolonych znaków.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Migający kursor</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Kursor w edytorze wyrażeń miga.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape czyści edytor</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Klawisz Escape czyści aktywny edytor wyrażeń po zamknięciu ewentualnego okienka lub podglądu.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Podświetlanie pod kursorem myszy</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Mały odstęp</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Średni odstęp</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Duży odstęp</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Grupuj tylko część całkowitą</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Automatycznie kopiuj nowe wyniki</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Pomiń potwierdzenie czyszczenia historii</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Upraszczaj wyświetlane wyrażenia</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Limit rozmiaru &amp;historii...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Czcionka...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Motyw...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasyczny</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Wygląd podobny do Quarkulatora 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Nowoczesny</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Motyw Quarkulatora we wszystkich częściach okna</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hybrydowy</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Wygląd klasyczny z panelami w motywie Quarkulatora</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Własny</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Zgodnie z systemem</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Jasny</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Ciemny</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Systemowy</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;Motyw Quarkulatora</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Język...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Przecinek</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Domyślny systemowy</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Kropka</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Kropka &amp;i przecinek</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 cyfr</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 cyfr</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 cyfry</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 cyfry</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 cyfr</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 cyfr</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Własna...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Do najbliższej, połowa od &amp;zera (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Do najbliższej, połowa do &amp;parzystej (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>W &amp;stronę zera (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>W &amp;górę (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>W &amp;dół (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatyczna</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binarna</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Inżynierska</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Usuń końcowe &amp;zera</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Stałoprzecinkowa</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Szesnastkowa</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>Ósem&amp;kowa</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Wymierna</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Naukowa</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Algebraiczna</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Wykładnicza</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trygonometryczna</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Wskazowa</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>Sz&amp;eśćdziesiątkowa</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Wykładniczy (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Ułamkowy (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Sprawdź &amp;aktualizacje</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Zgłoszenia i &amp;opinie</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Społeczność</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Kod źródłowy</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Wesprzyj</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>O progra&amp;mie Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Diag&amp;nostyka aplikacji</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Pomoc kontekstowa</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Nie można przeliczyć od obliczenia %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Osiągnięto limit rozmiaru historii</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>To obliczenie zajmuje ostatnie wolne miejsce w historii. Kolejne obliczenia będą usuwać z historii najstarsze obliczenie. Limit można zwiększyć w menu Sesja &gt; Limit rozmiaru historii.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Nieprawidłowy indeks początku przeliczania</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Edycja obliczenia. Naciśnij dwukrotnie Esc, aby anulować.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Bieżąca wartość: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Wyczyścić obliczenia tej sesji i niedokończone wyrażenie?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Zmienne, funkcje i jednostki sesji zostaną zachowane.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Zresetować obliczenia tej sesji, niedokończone wyrażenie, zmienne, funkcje i jednostki?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Globalne definicje użytkownika zostaną zachowane.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Ustawienia obliczeń</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testuj wyniki</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Zastosuj wyniki</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Zapisano definicje użytkownika.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Definicje użytkownika</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Nie można zapisać pliku definicji użytkownika.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Stałe</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Zmienne użytkownika</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Funkcje użytkownika</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Jednostki użytkownika</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Importuj sesję</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Plik JSON (*.json);;Dowolny plik (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Nie można odczytać pliku %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Wybrany plik nie jest poprawnym plikiem JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Wybrany plik nie jest plikiem JSON sesji Quarkulatora.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Ten plik używa przestarzałego formatu sesji Quarkulatora i nie może zostać zaimportowany.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>W wybranym pliku JSON brakuje wymaganego pola $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Wybrany plik JSON używa nieobsługiwanego schematu JSON: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>W wybranym pliku JSON brakuje identyfikatora schematu sesji Quarkulatora ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Wybrany plik JSON używa nieobsługiwanego formatu sesji Quarkulatora: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>W wybranym pliku JSON brakuje wymaganej nazwy sesji.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Wybrany plik JSON ma pustą nazwę sesji.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Wybrany plik JSON zawiera nieprawidłowe lub niekompletne dane sesji Quarkulatora.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Nie można zapisać sesji w %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Eksportuj sesję jako HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Plik HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Eksportuj sesję jako JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Eksportuj sesję jako zwykły tekst</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Plik tekstowy (*.txt);;Dowolny plik (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Nie można zapisać do pliku %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Otwórz folder sesji</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Nie można utworzyć folderu sesji: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Nie można otworzyć folderu sesji: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Zamknij podgląd</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Sesja prywatna: zawartość zostanie odrzucona po zamknięciu.
Wybierz Sesja &gt; Zachowaj, aby zmienić ją w zwykłą sesję.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Prywatna]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Resetuj wszystkie ustawienia</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Przywrócić domyślne wartości wszystkich ustawień?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Obejmuje to wygląd, edycję, formaty wyników, skróty klawiszowe i preferencje okna. Twoje obliczenia, otwarte sesje i definicje użytkownika zostaną zachowane.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Nie można zapisać pliku ustawień.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Nie można zapisać ustawień w %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Własna dokładność</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Cyfry po przecinku:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Limit rozmiaru historii</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Maksymalna liczba wpisów historii dla tej sesji (0 = bez ograniczeń):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własna</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Miejsca dziesiętne:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Nazwa sesji:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Otwórz sesję</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Nie można otworzyć pliku sesji %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Usuń sesję</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Zmień nazwę sesji</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Sesja o nazwie %1 już istnieje.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Nie można zapisać pliku sesji %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Nie można usunąć pliku sesji %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Klonuj sesję</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Nie można zapisać pliku sesji %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Ustaw sesję jako prywatną</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Zapisana sesja %1 zostanie usunięta. Jej zawartość pozostanie otwarta w sesji prywatnej i zostanie odrzucona po zamknięciu tej sesji lub wyjściu z Quarkulatora.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Ustaw jako prywatną</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Nie można usunąć zapisanej sesji %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Zachowaj sesję</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Nie można zapisać sesji. Pozostaje prywatna.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Zmień nazwę...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonuj...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Zamknij kartę</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nowa karta</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nowa karta prywatna</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Przywróć zamkniętą kartę</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Podziel</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Zamknij obszar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Tryb kątowy:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Notacja:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Dokładność:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiany</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Grady</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Pełny obrót</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Dziesiętna automatyczna</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Dziesiętna stałoprzecinkowa</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Dziesiętna naukowa</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Dziesiętna inżynierska</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Wymierna</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binarna</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Ósemkowa</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Szesnastkowa</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sześćdziesiątkowa</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatyczna</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Zamknij sesję</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Sesja</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Klawiatura</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Podział</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Wygląd</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;Predefiniowane style</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Systemowy &amp;tryb kolorów</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>M&amp;enu</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>Pa&amp;nele</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Wprowadzanie i wyniki</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Powiększenie</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Edytowanie</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>&amp;Autouzupełnianie</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Przeglądanie historii strzałkami w górę/w dół</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>W&amp;yniki</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Tryb zaokrąglania</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Postać zespolona</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Jednostka urojona</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Zapis jednostek</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>Tryb &amp;kątowy</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Przy kolejnym uruchomieniu</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notacja</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Dziesiętna</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Dokładność</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Motywy jasne</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Motywy ciemne</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importuj...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Wybierz kolor: %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importuj motyw</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Plik motywu (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Zastąp motyw</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Eksportuj motyw</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Nieprawidłowy plik motywu.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Nie można zaimportować motywu &quot;%1&quot;, ponieważ koliduje z motywem wbudowanym.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Nie można znaleźć folderu motywów z prawem zapisu.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Nie można zastąpić pliku motywu %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Nie można skopiować pliku motywu do %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Motyw własny o nazwie &quot;%1&quot; już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Nie można wyeksportować motywu jako &quot;%1&quot;, ponieważ koliduje z motywem wbudowanym.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Domyślny systemowy</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Wybierz język:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Czcionka edytora i wyników</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Eksportuj</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>Po&amp;dpowiedzi</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>nieprawidłowa definicja</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Definicje użytkownika z błędami: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Eksportuj niezapisane sesje</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Nie można zaimportować pliku motywu %1, ponieważ jego nazwa jest pusta lub zaczyna się od kropki.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Nie można wyeksportować pliku motywu %1, ponieważ jego nazwa jest pusta lub zaczyna się od kropki.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Nie można odczytać pliku sesji %1: %2; pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Usunąć sesję &quot;%1&quot; i jej plik?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Zapisany układ został uproszczony, aby można go było przywrócić; wszystkie karty zostały zachowane.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Eksportowanie sesji do %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Wyeksportowano sesję do %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Podręcznik Quarkulatora</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Podręcznik Quarkulatora</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Nie można otworzyć podręcznika.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Format liczb</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Wybierz format liczb dla wyników i grupowania wprowadzanych cyfr.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Uwaga: dla wprowadzanych liczb akceptowane są oczywiste formaty, nawet jeśli różnią się od wybranego formatu wyświetlania.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Dziesiętna automatyczna</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Dziesiętna stałoprzecinkowa</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Dziesiętna inżynierska</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Dziesiętna naukowa</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Wymierna</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binarna</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Ósemkowa</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Szesnastkowa</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sześćdziesiątkowa</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Wstaw tekst</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Wyczyść wyrażenie</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Oblicz wyrażenie</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Nie można uruchomić Quarkulatora</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator nie może połączyć się z działającą instancją ani uruchomić swojego lokalnego serwera. Poczekaj chwilę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>zapis nie powiódł się</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>zapis anulowany</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>to nie jest plik sesji Quarkulatora</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator już działa z folderem danych %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Nie można otworzyć strony internetowej: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Zamknij sesję prywatną</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Zamknąć sesję prywatną &quot;%1&quot;? Jej obliczeń nie będzie można odzyskać.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Inny użytkownik trzyma blokadę folderu danych.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>to nie jest plik należący wyłącznie do Ciebie</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>to nie jest folder należący wyłącznie do Ciebie</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>Nie można użyć %1: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator nie może zagwarantować, że druga kopia programu nie używa folderu danych %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Usuń lub napraw to, co przeszkadza jednej z tych blokad, a następnie uruchom Quarkulator ponownie.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>plik zmienił się podczas odczytu</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Niezapisane obliczenia</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Zakończ mimo to</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Nie można zapisać tych plików:
%1

Spróbuj ponownie, wyeksportuj sesje do innego folderu albo zakończ bez ich zapisywania.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Nie można zapisać ustawień:
%1

Wszystkie sesje są zapisane. Spróbuj ponownie, gdy plik będzie można zapisać, albo zakończ bez zapisywania ustawień.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Nie można zapisać tych sesji ani ustawień:
%1

Spróbuj ponownie, wyeksportuj sesje do innego folderu albo zakończ bez ich zapisywania. Eksport obejmuje tylko sesje: ustawienia zapisuje się tylko przez ponowną próbę.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Anuluj edycję</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopiuj wynik</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Edytuj wyrażenie</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Zmień ustawienia</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Usuń obliczenie</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Zaznaczenie</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Wyrażenie</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Obliczenie</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Obliczenie w jednym wierszu</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Edytuj wyrażenie</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Zmień ustawienia</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>To obliczenie</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Wszystkie obliczenia powyżej</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Wszystkie obliczenia poniżej</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nowa karta</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nowa karta prywatna</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportuj</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Zwykły &amp;tekst</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonuj...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Zmień nazwę...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Ustaw jako prywatną...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Podziel</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Zamknij obszar</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu główne</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Przewiń na dół</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Wiersz główny</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Dodatkowy wiersz nr 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Dodatkowy wiersz nr 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Dodatkowy wiersz nr 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Dodatkowy wiersz nr 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Notacja i dokładność</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Wiersz wyniku</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Notacja</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Miejsca dziesiętne</translation>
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
        <translation>nie można utworzyć kopii roboczej pliku ustawień</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>nie można zapisać ustawień</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>nie można zapisać ustawień w całości</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>nie można utworzyć folderu ustawień</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Niezapisane pliki: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Definicje użytkownika</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Te definicje są globalne i są wczytywane do każdej sesji.
Sesje nie mogą ich zmieniać, a mają one pierwszeństwo przed definicjami o tej samej nazwie z edytora sesji.
Wprowadź jedną definicję w wierszu.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Przykłady:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Zaimportowane zmienne: %1
Zaimportowane funkcje: %2
Zaimportowane jednostki: %3
Numery wierszy z błędami: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Te wiersze zawierają błędy:
%1

Zapisać definicje mimo to?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nie znaleziono dopasowania</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Funkcje użytkownika</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nie znaleziono dopasowania</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Jednostki użytkownika</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nie znaleziono dopasowania</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Zmienne użytkownika</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Brak połączenia. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Nie można sprawdzić najnowszej dostępnej wersji.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 jest aktualny.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Dostępna jest nowsza wersja (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Odwiedź stronę internetową, aby ją pobrać.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
