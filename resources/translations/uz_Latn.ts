<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz_Latn" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Quarkulator haqida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Yopish</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator jamoasi</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Bosh muallif | Logotip | Qoʻllab-quvvatlovchi</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Asosiy dasturchilar</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Dastlabki muallif</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Matematik dvigatel</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Minnatdorchilik</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Muammo haqida xabar bergan, relizni sinagan yoki dasturni tarjima qilgan barchaga</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Mualliflik huquqi © 2026 Quarkulator jamoasi</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator erkin dasturiy taʼminot: uni manba kodi bilan birga eʼlon qilingan litsenziya shartlariga koʻra ishlatishingiz, nusxalashingiz, oʻzgartirishingiz va tarqatishingiz mumkin.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>U foydali boʻladi degan umidda tarqatiladi, ammo hech qanday kafolatsiz; hatto tijoriy yaroqlilik yoki muayyan maqsadga muvofiqlik haqidagi nazarda tutilgan kafolatsiz ham.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Bitlarni nolga tiklash</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Bitlarni inversiyalash</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Bitlarni chapga surish</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Bitlarni oʻngga surish</translation>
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
        <translation>yuza</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>perimetr</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diametr</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>radius</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>hajm</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>sirt yuzasi</translation>
    </message>
    <message>
        <source>height</source>
        <translation>balandlik</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>yasovchi balandligi</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>yoq diagonali</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>fazoviy diagonal</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>qirra uzunligi</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>yoy uzunligi</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>markaziy burchak (gradus)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>qarshilik</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>kuchlanish</translation>
    </message>
    <message>
        <source>current</source>
        <translation>tok kuchi</translation>
    </message>
    <message>
        <source>power</source>
        <translation>quvvat</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>induktiv reaktiv qarshilik</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>sigʻim reaktiv qarshiligi</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>induktivlik</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>sigʻim</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>chastota</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>rezonans chastotasi</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>dielektrik doimiysi</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>tashqi oʻtkazgichning ichki diametri</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>ichki oʻtkazgichning tashqi diametri</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>yorugʻlik tezligi</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>kirish quvvati</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>qaytgan quvvat</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>uzatilgan quvvat</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>qaytish yoʻqotishi</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>qaytish koeffitsiyenti</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>turgʻun toʻlqin koeffitsiyenti</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>normallashtirilgan impedans</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>chastota (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Aylana</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Konus</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kub</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Silindr</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Shar</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Kvadrat tenglama</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Logarifm asosini almashtirish</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Om qonuni</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Quvvat</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reaktiv qarshilik</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Rezonans</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radiochastota</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Toʻlqin qarshiligi (koaksial kabel)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Tarqalish tezligi (koaksial kabel)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Turgʻun toʻlqin koeffitsiyenti va qaytish yoʻqotishi</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Erkin fazodagi toʻlqin uzunligi</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antennalar</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Algebra</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometriya</translation>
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
        <translation>Formulalar kitobi</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Doimiylarni qidirish</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Mos keladigan natija topilmadi</translation>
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
        <translation>Kimyo (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomiya</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Turkumlanmagan</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elektromagnit</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fizik-kimyoviy</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atom va yadro — Umumiy</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atom va yadro — Elektrokuchsiz</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atom va yadro — Elektron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atom va yadro — Myuon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atom va yadro — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atom va yadro — Proton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atom va yadro — Neytron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atom va yadro — Deytron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atom va yadro — Triton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atom va yadro — Gelion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atom va yadro — Alfa zarra</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atom va yadro — Atom birliklari</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atom va yadro — Energiya almashtirish munosabatlari</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atom va yadro — Rentgen birliklari</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atom va yadro — Magnit ekranlash tuzatishlari</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Massalar</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Yashash vaqtlari</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Molyar massalar</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektromanfiylik</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Ionlanish energiyasi</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Nominal doimiylar (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Joriy eng yaxshi baholar (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>vakuumning toʻlqin qarshiligi (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>keltirilgan Plank doimiysi (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>vakuumning elektr singdiruvchanligi (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>Nyutonning gravitatsiya doimiysi (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>vakuumning magnit singdiruvchanligi (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Plank doimiysi (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>vakuumdagi yorugʻlik tezligi (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>standart erkin tushish tezlanishi (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>Nyutonning gravitatsiya doimiysi boʻlingan ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Plank uzunligi</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>Plank doimiysi, eV/Hz da (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Plank massasi</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>Plank massasining energiya ekvivalenti, GeV da</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Plank harorati</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Plank vaqti</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>keltirilgan Plank doimiysi, eV·s da (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>keltirilgan Plank doimiysi koʻpaytirilgan c, MeV·fm da</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>Bor magnetoni</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>oʻtkazuvchanlik kvanti (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>Kulon doimiysi (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>elementar zaryad (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>elementar zaryad boʻlingan ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>Jozefson doimiysining shartli qiymati</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Jozefson doimiysi</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>amper-90 ning shartli qiymati</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>kulon-90 ning shartli qiymati</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>farad-90 ning shartli qiymati</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>genri-90 ning shartli qiymati</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>om-90 ning shartli qiymati</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>volt-90 ning shartli qiymati</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>vatt-90 ning shartli qiymati</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>magnit oqimi kvanti (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>yadro magnetoni</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>oʻtkazuvchanlik kvantiga teskari kattalik</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>fon Klitsing doimiysining shartli qiymati</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>fon Klitsing doimiysi</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>magnit dipol momentining atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>magnit induksiyasining atom birligi</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>Bor magnetoni, eV/T da</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Bor magnetoni, Hz/T da</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>Bor magnetoni, teslaga teskari metrda</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>Bor magnetoni, K/T da</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>yadro magnetoni, eV/T da</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>yadro magnetoni, teslaga teskari metrda</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>yadro magnetoni, K/T da</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>yadro magnetoni, MHz/T da</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>Bor radiusi (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>nozik struktura doimiysi (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>Xartri energiyasi (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>Xartri energiyasi, eV da</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>sirkulyatsiya kvanti</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>sirkulyatsiya kvanti koʻpaytirilgan 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Ridberg doimiysi (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>atom massa birligi-xartri munosabati</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>atom massa birligi-gers munosabati</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>atom massa birligi-teskari metr munosabati</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>atom massa birligi-joul munosabati</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>atom massa birligi-kelvin munosabati</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>atom massa birligi-kilogramm munosabati</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>1-tartibli giperqutblanuvchanlikning atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>2-tartibli giperqutblanuvchanlikning atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>zaryadning atom birligi (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>zaryad zichligining atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>tok kuchining atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>elektr dipol momentining atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>elektr maydonining atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>elektr maydon gradiyentining atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>elektr qutblanuvchanlikning atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>elektr potensialining atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>elektr kvadrupol momentining atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>taʼsirning atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>energiyaning atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>kuchning atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>uzunlikning atom birligi</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>gers-atom massa birligi munosabati</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>gers-elektronvolt munosabati</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>gers-xartri munosabati</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>gers-teskari metr munosabati</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>gers-joul munosabati</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>gers-kelvin munosabati</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>gers-kilogramm munosabati</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>Cs-133 ning oʻta nozik oʻtish chastotasi</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>nozik struktura doimiysiga teskari kattalik (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>teskari metr-atom massa birligi munosabati</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>teskari metr-elektronvolt munosabati</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>teskari metr-xartri munosabati</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>teskari metr-gers munosabati</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>teskari metr-joul munosabati</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>teskari metr-kelvin munosabati</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>teskari metr-kilogramm munosabati</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>joul-atom massa birligi munosabati</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>joul-elektronvolt munosabati</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>joul-gers munosabati</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>joul-xartri munosabati</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>joul-teskari metr munosabati</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>joul-kelvin munosabati</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>joul-kilogramm munosabati</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>kelvin-atom massa birligi munosabati</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>kelvin-elektronvolt munosabati</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>kelvin-gers munosabati</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>kelvin-xartri munosabati</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>kelvin-teskari metr munosabati</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>kelvin-joul munosabati</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>kelvin-kilogramm munosabati</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>kilogramm-atom massa birligi munosabati</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>kilogramm-elektronvolt munosabati</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>kilogramm-gers munosabati</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>kilogramm-xartri munosabati</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>kilogramm-teskari metr munosabati</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>kilogramm-joul munosabati</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>kilogramm-kelvin munosabati</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>kremniyning panjara parametri (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>yorugʻlik samaradorligi</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>energiyaning tabiiy birligi</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>energiyaning tabiiy birligi, MeV da</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>taʼsirning tabiiy birligi (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>taʼsirning tabiiy birligi, eV·s da</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>uzunlikning tabiiy birligi</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>massaning tabiiy birligi</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>impulsning tabiiy birligi</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>impulsning tabiiy birligi, MeV/c da</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>vaqtning tabiiy birligi</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>tezlikning tabiiy birligi</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Ridberg doimiysi koʻpaytirilgan c, Hz da</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>Ridberg doimiysi koʻpaytirilgan hc, eV da</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>Ridberg doimiysi koʻpaytirilgan hc, J da</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermi bogʻlanish doimiysi</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>kuchsiz aralashish burchagi</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W va Z massalari nisbati</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Tomson kesimi (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>elektron massasi (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>elektron massasi, u da</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>elektron massasining energiya ekvivalenti (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>elektron massasining energiya ekvivalenti, MeV da</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Kompton toʻlqin uzunligi</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>keltirilgan Kompton toʻlqin uzunligi</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>klassik elektron radiusi (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>elektron zaryadining massasiga nisbati</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>elektron-deytron magnit momentlari nisbati</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>elektron-deytron massalari nisbati</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>elektron g-omili (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>elektron giromagnit nisbati (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>elektron giromagnit nisbati, MHz/T da</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>elektron-gelion massalari nisbati</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>elektron magnit momenti (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>elektron magnit momenti anomaliyasi (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>elektron magnit momentining Bor magnetoniga nisbati</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>elektron magnit momentining yadro magnetoniga nisbati</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>elektron molyar massasi (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>elektron-myuon magnit momentlari nisbati</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>elektron-myuon massalari nisbati</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>elektron-neytron magnit momentlari nisbati</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>elektron-neytron massalari nisbati</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>elektron-proton magnit momentlari nisbati</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>elektron-proton massalari nisbati</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>elektronning nisbiy atom massasi (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>elektron-tau massalari nisbati</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>elektron massasining alfa zarra massasiga nisbati</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>elektron magnit momentining ekranlangan gelion magnit momentiga nisbati</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>elektron magnit momentining ekranlangan proton magnit momentiga nisbati</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>elektron-triton massalari nisbati</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>elektronvolt-atom massa birligi munosabati</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>elektronvolt-xartri munosabati</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>elektronvolt-gers munosabati</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>elektronvolt-teskari metr munosabati</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>elektronvolt-joul munosabati</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>elektronvolt-kelvin munosabati</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>elektronvolt-kilogramm munosabati</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>xartri-atom massa birligi munosabati</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>xartri-elektronvolt munosabati</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>myuonning Kompton toʻlqin uzunligi</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>myuon-elektron massalari nisbati</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>myuon g-omili</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>myuon magnit momenti</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>myuon magnit momenti anomaliyasi</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>myuon magnit momentining Bor magnetoniga nisbati</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>myuon magnit momentining yadro magnetoniga nisbati</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>myuon massasi</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>myuon massasining energiya ekvivalenti</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>myuon massasining energiya ekvivalenti, MeV da</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>myuon massasi, u da</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>myuon molyar massasi</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>myuon-neytron massalari nisbati</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>myuon-proton magnit momentlari nisbati</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>myuon-proton massalari nisbati</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>myuon-tau massalari nisbati</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>myuonning keltirilgan Kompton toʻlqin uzunligi</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>tauning keltirilgan Kompton toʻlqin uzunligi</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>tauning Kompton toʻlqin uzunligi</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>tau-elektron massalari nisbati</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>tau massasi</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>tau massasining energiya ekvivalenti</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>tau massasi, u da</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>tau molyar massasi</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>tau-myuon massalari nisbati</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>tau-neytron massalari nisbati</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>tau-proton massalari nisbati</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>proton zaryadining massasiga nisbati</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>protonning Kompton toʻlqin uzunligi</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>proton-elektron massalari nisbati</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>proton g-omili (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>proton giromagnit nisbati (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>proton giromagnit nisbati, MHz/T da</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>proton magnit momenti (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>proton magnit momentining Bor magnetoniga nisbati</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>proton magnit momentining yadro magnetoniga nisbati</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>protonning magnit ekranlash tuzatishi</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>proton massasi (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>proton massasining energiya ekvivalenti</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>proton massasining energiya ekvivalenti, MeV da</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>proton massasi, u da</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>proton molyar massasi (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>proton-myuon massalari nisbati</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>proton-neytron magnit momentlari nisbati</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>proton-neytron massalari nisbati</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>protonning nisbiy atom massasi (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>protonning oʻrtacha kvadratik zaryad radiusi</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>proton-tau massalari nisbati</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>protonning keltirilgan Kompton toʻlqin uzunligi</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>ekranlangan proton giromagnit nisbati</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>ekranlangan proton giromagnit nisbati, MHz/T da</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>ekranlangan proton magnit momenti</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>ekranlangan proton magnit momentining Bor magnetoniga nisbati</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>ekranlangan proton magnit momentining yadro magnetoniga nisbati</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>neytronning Kompton toʻlqin uzunligi</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>neytron-elektron magnit momentlari nisbati</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>neytron-elektron massalari nisbati</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>neytron g-omili (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>neytron giromagnit nisbati (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>neytron giromagnit nisbati, MHz/T da</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>neytron magnit momenti (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>neytron magnit momentining Bor magnetoniga nisbati</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>neytron magnit momentining yadro magnetoniga nisbati</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>neytron massasi (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>neytron massasining energiya ekvivalenti</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>neytron massasining energiya ekvivalenti, MeV da</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>neytron massasi, u da</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>neytron molyar massasi (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>neytron-myuon massalari nisbati</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>neytron-proton magnit momentlari nisbati</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>neytron-proton massalari farqi</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>neytron-proton massalari farqining energiya ekvivalenti</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>neytron-proton massalari farqining energiya ekvivalenti, MeV da</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>neytron-proton massalari farqi, u da</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>neytron-proton massalari nisbati</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>neytronning nisbiy atom massasi (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>neytron-tau massalari nisbati</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>neytron magnit momentining ekranlangan proton magnit momentiga nisbati</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>neytronning keltirilgan Kompton toʻlqin uzunligi</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>deytron-elektron magnit momentlari nisbati</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>deytron-elektron massalari nisbati</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>deytron g-omili</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>deytron magnit momenti</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>deytron magnit momentining Bor magnetoniga nisbati</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>deytron magnit momentining yadro magnetoniga nisbati</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>deytron massasi</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>deytron massasining energiya ekvivalenti</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>deytron massasining energiya ekvivalenti, MeV da</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>deytron massasi, u da</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>deytron molyar massasi</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>deytron-neytron magnit momentlari nisbati</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>deytron-proton magnit momentlari nisbati</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>deytron-proton massalari nisbati</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>deytronning nisbiy atom massasi (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>deytronning oʻrtacha kvadratik zaryad radiusi</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>triton-elektron massalari nisbati</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>triton g-omili (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>triton magnit momenti (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>triton magnit momentining Bor magnetoniga nisbati</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>triton magnit momentining yadro magnetoniga nisbati</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>triton massasi (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>triton massasining energiya ekvivalenti</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>triton massasining energiya ekvivalenti, MeV da</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>triton massasi, u da</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>triton molyar massasi (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>triton-proton massalari nisbati</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>tritonning nisbiy atom massasi (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>triton magnit momentining proton magnit momentiga nisbati</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>gelion-elektron massalari nisbati</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>gelion g-omili (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>gelion magnit momenti (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>gelion magnit momentining Bor magnetoniga nisbati</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>gelion magnit momentining yadro magnetoniga nisbati</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>gelion massasi (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>gelion massasining energiya ekvivalenti</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>gelion massasining energiya ekvivalenti, MeV da</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>gelion massasi, u da</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>gelion molyar massasi (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>gelion-proton massalari nisbati</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>gelionning nisbiy atom massasi (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>gelionning ekranlash siljishi</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>ekranlangan gelion giromagnit nisbati</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>ekranlangan gelion giromagnit nisbati, MHz/T da</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>ekranlangan gelion magnit momenti</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>ekranlangan gelion magnit momentining Bor magnetoniga nisbati</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>ekranlangan gelion magnit momentining yadro magnetoniga nisbati</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>ekranlangan gelion magnit momentining proton magnit momentiga nisbati</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>ekranlangan gelion magnit momentining ekranlangan proton magnit momentiga nisbati</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>alfa zarra massasi</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>alfa zarra massasi, u da</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>alfa zarra massasining energiya ekvivalenti</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>alfa zarra massasining energiya ekvivalenti, MeV da</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>alfa zarra-elektron massalari nisbati</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>alfa zarra-proton massalari nisbati</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>alfa zarraning oʻrtacha kvadratik zaryad radiusi</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>alfa zarra molyar massasi</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>alfa zarraning nisbiy atom massasi (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>atom massa doimiysi (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>Avogadro doimiysi</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>Bolsman doimiysi (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>Bolsman doimiysi, eV/K da</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Bolsman doimiysi, Hz/K da</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>Bolsman doimiysi, kelvinga teskari metrda</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elektronvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>Faradey doimiysi (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>birinchi nurlanish doimiysi (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>spektral energetik yorqinlik uchun birinchi nurlanish doimiysi</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>molyar gaz doimiysi (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>Loshmidt doimiysi (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>Loshmidt doimiysi (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>molyar Plank doimiysi</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>ikkinchi nurlanish doimiysi (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefan-Bolsman doimiysi (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>ideal Si ning panjara oraligʻi (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>atom massa doimiysining energiya ekvivalenti</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>atom massa doimiysining energiya ekvivalenti, MeV da</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>atom massa birligi-elektronvolt munosabati</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>molyar massa doimiysi (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>uglerod-12 ning molyar massasi</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>ideal gazning molyar hajmi (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>ideal gazning molyar hajmi (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>kremniyning molyar hajmi</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Zakur-Tetrode doimiysi (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Zakur-Tetrode doimiysi (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>Vinning chastota boʻyicha siljish qonuni doimiysi</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>Vinning toʻlqin uzunligi boʻyicha siljish qonuni doimiysi</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>standart atmosfera (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>standart holat bosimi (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angstrem yulduzcha (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>misning x birligi</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>molibdenning x birligi</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>magnitlanuvchanlikning atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>massaning atom birligi (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>impulsning atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>singdiruvchanlikning atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>vaqtning atom birligi</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>tezlikning atom birligi</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>xartri-gers munosabati</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>xartri-teskari metr munosabati</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>xartri-joul munosabati</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>xartri-kelvin munosabati</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>xartri-kilogramm munosabati</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>HD da d va p ning ekranlash farqi</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>HT da t va p ning ekranlash farqi</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>Eyler soni (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>oltin nisbat (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Eyler-Maskeroni doimiysi (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>Quyoshning nominal radiusi</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>Quyoshning nominal toʻliq nurlanish oqimi zichligi</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>Quyoshning nominal yorqinligi</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>Quyoshning nominal effektiv harorati</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>Quyoshning nominal massa parametri</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>Yerning nominal ekvatorial radiusi</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>Yerning nominal qutbiy radiusi</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>Yerning nominal massa parametri</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>Yupiterning nominal ekvatorial radiusi</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>Yupiterning nominal qutbiy radiusi</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>Yupiterning nominal massa parametri</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>birdan TCG ning TCB ga nisbatan tezligi ayirmasining oʻrtacha qiymati</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>Quyosh massa parametri (TCB ga mos)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>Quyosh massa parametri (TDB ga mos)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>Yerning ekvatorial radiusi (TT ga mos)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>Yerning dinamik shakl omili</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>Yer dinamik shakl omilining vaqt boʻyicha oʻzgarish tezligi</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>geosentrik gravitatsiya doimiysi (TCB ga mos)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>geosentrik gravitatsiya doimiysi (TT ga mos)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>geosentrik gravitatsiya doimiysi (TDB ga mos)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>geoid potensiali</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>Yerning nominal oʻrtacha burchak tezligi (TT ga mos)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>Oy massasining Yer massasiga nisbati</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>Quyosh massasining Merkuriy massasiga nisbati</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>Quyosh massasining Venera massasiga nisbati</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>Quyosh massasining Mars massasiga nisbati</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>Quyosh massasining Yupiter massasiga nisbati</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>Quyosh massasining Saturn massasiga nisbati</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>Quyosh massasining Uran massasiga nisbati</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>Quyosh massasining Neptun massasiga nisbati</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>Quyosh massasining (134340) Pluton massasiga nisbati</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>Quyosh massasining (136199) Erida massasiga nisbati</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>(1) Serera massasining Quyosh massasiga nisbati</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>(2) Pallada massasining Quyosh massasiga nisbati</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>(4) Vesta massasining Quyosh massasiga nisbati</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>J2000.0 dagi ekliptikaning oʻrtacha ogʻmaligi</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Soha</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Quyi soha</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Qidirish</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Mos keladigan natija topilmadi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Qiymati</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birlik</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Hammasi</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Doimiylar</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Asosiy</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Ilmiy (keng)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Ilmiy (tor)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Maxsus klaviatura</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Andozadan nusxa olish</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Qatorlar:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Ustunlar:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Andoza:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Qator</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Ustun</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Yorliq</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Xatti-harakat</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Matn</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Jadvalni tanlangan tartib bilan almashtirish uchun “Andozadan nusxa olish” tugmasini bosing.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Tahrirlash uchun Yorliq yoki Matn katakchasini ikki marta bosing. Yorliq tugmada koʻrsatiladi. Matn ifodaga qoʻyiladi.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Ilova diagnostikasi</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Almashuv buferiga nusxalash</translation>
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
        <translation>metr</translation>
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
        <translation>gers</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>nyuton</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>paskal</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>joul</translation>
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
        <translation>om</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>simens</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>veber</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>tesla</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>genri</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>Selsiy gradusi</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>lyumen</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>lyuks</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>bekkerel</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>zivert</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>katal</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>kub metr</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>kub millimetr</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>kub santimetr</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>kub detsimetr</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kub kilometr</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>kvadrat millimetr</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kvadrat kilometr</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>kvadrat metr</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>daqiqa</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>soat</translation>
    </message>
    <message>
        <source>day</source>
        <translation>sutka</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>astronomik birlik</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>gradus</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>yoy daqiqasi</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>yoy soniyasi</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>milli yoy soniyasi</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>mikro yoy soniyasi</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>gektar</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litr</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>tonna</translation>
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
        <translation>atom massa birligi</translation>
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
        <translation>Britaniya issiqlik birligi</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>bayt</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>kaloriya</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karat (massa)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>stakan</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>stakan (imperial)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>stakan (yapon)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>stakan (AQSh)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>Farengeyt gradusi</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>fatom</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>suyuqlik unsiyasi (imperial)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>suyuqlik unsiyasi (AQSh)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>suyuqlik draxmasi (imperial)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>suyuqlik draxmasi (AQSh)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>fut</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>kvadrat fut</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>kub fut</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>gallon (imperial)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>gallon (AQSh)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (imperial)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (AQSh)</translation>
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
        <translation>gramm</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>xartli</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>Xartri energiya birligi</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>ot kuchi</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>dyuym</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>kvadrat dyuym</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>kub dyuym</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karat (oltin sofligi)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>uzel</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>yorugʻlik daqiqasi</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>yorugʻlik soniyasi</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>yorugʻlik yili</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>uzun tonna</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mil</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>kvadrat mil</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>kub mil</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>mil soatiga</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilometr soatiga</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>dengiz mili</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>unsiya</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsek</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pinta (imperial)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pinta (AQSh)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>funt</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>funt kvadrat dyuymga</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>kvarta (imperial)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>kvarta (AQSh)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>neft barreli</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>pivo barreli (AQSh)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rod</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>kvadrat yard</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>kub yard</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>qisqa tonna</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stoun</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>osh qoshiq</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>osh qoshiq (Avstraliya)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>osh qoshiq (imperial)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>osh qoshiq (AQSh)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>desert qoshigʻi</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>choy qoshiq</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>choy qoshiq (imperial)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>choy qoshiq (AQSh)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>aylanish</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>aylanma</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>daqiqasiga aylanishlar</translation>
    </message>
    <message>
        <source>week</source>
        <translation>hafta</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilovatt-soat</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>simob ustuni millimetri</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>kvad</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>yard</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>Yulian asri</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>Yulian yili</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>yulduz yili</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>tropik yil</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Joriy natija:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Tanlov natijasi: yoʻq</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Tanlov natijasi:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Tanlov natijasi: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Foydalanuvchi birligi</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birlik</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Foydalanuvchi funksiyasi</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Ifoda</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 band qilingan nom, iltimos, boshqasini tanlang</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 global foydalanuvchi taʼrifi va uni bu seansda qayta aniqlab boʻlmaydi.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 oʻzgaruvchi nomi, iltimos, boshqasini tanlang yoki oʻzgaruvchini oʻchiring</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>%1 argumenti bir necha marta ishlatilgan</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 oʻrnatilgan birlik nomi, iltimos, boshqasini tanlang</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>birlik nolga teng boʻlmasligi kerak</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 foydalanuvchi funksiyasi nomi, iltimos, boshqasini tanlang yoki funksiyani oʻchiring</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>sintaksis xatosi</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>NaN ustida amal bajarib boʻlmaydi</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Hisoblash toʻxtatildi - sonli beqarorlik yuz berdi</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>quyi toʻlib ketish - juda kichik natija Quarkulator son diapazonidan tashqarida</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>toʻlib ketish - juda katta natija Quarkulator son diapazonidan tashqarida</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>nolga boʻlish</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>toʻlib ketish - mantiqiy natija 256 bit chegarasidan oshdi</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>toʻlib ketish - butun son natijasi butun sonlar chegarasidan oshdi</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>juda koʻp vaqt talab qiladi - hisoblash rad etildi</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>oʻlchamlar mos emas - turli oʻlchamli kattaliklarni solishtirish, qoʻshish va h.k. mumkin emas</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>notoʻgʻri oʻlcham - amal oʻlchamsiz argumentlarni talab qilishi mumkin</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>bu argumentlar uchun amal aniqlanmagan</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>NaN ni argument sifatida qabul qilmaydi</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>argumentning aniqlanish sohasida aniqlanmagan</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>natija diapazondan tashqarida</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>ichki xato, iltimos, xato haqida xabar bering</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>hisoblash juda qimmat</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>argumentlar soni notoʻgʻri</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>notoʻgʻri oʻlcham - funksiya oʻlchamsiz argumentlarni talab qilishi mumkin</translation>
    </message>
    <message>
        <source>error</source>
        <translation>xato</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>notoʻgʻri ifoda</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>nomaʼlum birlik</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>nomaʼlum funksiya yoki oʻzgaruvchi</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>rekursiya qoʻllab-quvvatlanmaydi</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>saqlangan taʼrif shikastlangan; iltimos, funksiyani qayta aniqlang</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>konvertatsiya maqsadi birlik boʻlishi kerak</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Konvertatsiya amalga oshmadi - oʻlchamlar mos emas</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON hujjati</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>oddiy matn hujjati</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML hujjati</translation>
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
        <translation>Koʻpaytma</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Yigʻindi</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Yigʻish</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Soni</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Roʻyxat literali</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Yoy graduslari</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Yoy gradlari</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianlar</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Aylanishlar</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Absolyut qiymat</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Kub ildiz</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Yuqoriga yaxlitlash (ship)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Pastga yaxlitlash (pol)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Kasr qismi</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Butun qismi</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Yarmini noldan uzoqqa yaxlitlash</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; aniqlik]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Yarmini juft songa yaxlitlash</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Ishora funksiyasi</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>n-darajali ildiz</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Kvadrat ildiz</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Nolga qarab yaxlitlash (kesish)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Ikkilik koʻrinishga oʻtkazish</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Toʻldirilgan ikkilik koʻrinishga oʻtkazish</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Oʻnlik koʻrinishga oʻtkazish</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Oʻn oltilik koʻrinishga oʻtkazish</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Toʻldirilgan oʻn oltilik koʻrinishga oʻtkazish</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Sakkizlik koʻrinishga oʻtkazish</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Toʻldirilgan sakkizlik koʻrinishga oʻtkazish</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Mantiqiy VA (AND)</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Bit oʻlchamiga niqoblash</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Mantiqiy INKOR (NOT)</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Mantiqiy YOKI (OR)</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Birlik bitlar soni (Hemming vazni)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Arifmetik chapga surish</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Arifmetik oʻngga surish</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Qiymat ishorasini kengaytirish</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Mantiqiy istisno YOKI (XOR)</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Modda massasi</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molyarlik</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Molyar massa</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Guruhlash (binomial koeffitsiyent)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Oʻrinlashtirish</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Qoʻshma kompleks son</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Mavhum qism</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Kompleks son fazasi</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Haqiqiy qism</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Toʻgʻri burchakli kompleks shaklga oʻtkazish</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Trigonometrik kompleks shaklga oʻtkazish</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Koʻrsatkichli kompleks shaklga oʻtkazish</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Cis kompleks shaklga oʻtkazish</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Fazor kompleks shaklga oʻtkazish</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Unix vaqt belgisini sanaga oʻtkazish</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_timestamp; GMT ga nisbatan x soat siljish</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Sanani Unix vaqt belgisiga oʻtkazish</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; GMT ga nisbatan x soat siljish</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Koʻrsatkichli funksiya</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Natural logarifm</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Ixtiyoriy asosli logarifm</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>asos; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Oʻnli logarifm</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Ikkilik logarifm</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>IEEE-754 ikkilik qiymatini dekodlash</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; koʻrsatkich_bitlari; mantissa_bitlari [; koʻrsatkich_siljishi]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>64 bitli ikki karra aniqlikdagi qiymatni dekodlash</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>64 bitli ikki karra aniqlikdagi qiymatga kodlash</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64 bitli ikki karra aniqlikka yaxlitlash qoldigʻi</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>IEEE-754 ikkilik qiymatiga kodlash</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32 bitli bir karra aniqlikka yaxlitlash qoldigʻi</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>16 bitli yarim aniqlikdagi qiymatni dekodlash</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>16 bitli yarim aniqlikdagi qiymatga kodlash</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16 bitli yarim aniqlikka yaxlitlash qoldigʻi</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>128 bitli toʻrt karra aniqlikdagi qiymatni dekodlash</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>128 bitli toʻrt karra aniqlikdagi qiymatga kodlash</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128 bitli toʻrt karra aniqlikka yaxlitlash qoldigʻi</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>64 bitli ikki karra aniqlikdagi qiymatga yaxlitlash</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>32 bitli bir karra aniqlikdagi qiymatga yaxlitlash</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>16 bitli yarim aniqlikdagi qiymatga yaxlitlash</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>128 bitli toʻrt karra aniqlikdagi qiymatga yaxlitlash</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>32 bitli bir karra aniqlikdagi qiymatni dekodlash</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>32 bitli bir karra aniqlikdagi qiymatga kodlash</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Yevklid moduli</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>qiymat; modul</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Eng katta umumiy boʻluvchi</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Butun boʻlinma</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>boʻlinuvchi; boʻluvchi</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Eng kichik umumiy karrali</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modul boʻyicha qoldiq</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Modul boʻyicha darajaga koʻtarish</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>asos; daraja_koʻrsatkichi; modul</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Oltmishlik yozuvga oʻtkazish</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Muhandislik yozuviga oʻtkazish</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Ratsional koʻrinishga oʻtkazish</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Ilmiy yozuvga oʻtkazish</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Kattalikning son qiymati</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Binomial taqsimotning kumulyativ funksiyasi</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>maksimum; sinovlar; ehtimollik</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Binomial taqsimotning oʻrtacha qiymati</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>sinovlar; ehtimollik</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Binomial ehtimollik massasi funksiyasi</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>muvaffaqiyatlar; sinovlar; ehtimollik</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Binomial taqsimot dispersiyasi</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Gipergeometrik taqsimotning kumulyativ funksiyasi</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>maksimum; jami; muvaffaqiyatlar; tanlovlar</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Gipergeometrik taqsimotning oʻrtacha qiymati</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>jami; muvaffaqiyatlar; tanlovlar</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Gipergeometrik ehtimollik massasi funksiyasi</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>soni; jami; muvaffaqiyatlar; tanlovlar</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Gipergeometrik taqsimot dispersiyasi</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Puasson taqsimotining kumulyativ funksiyasi</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>hodisalar; oʻrtacha_hodisalar</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Puasson taqsimotining oʻrtacha qiymati</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>oʻrtacha_hodisalar</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Puasson ehtimollik massasi funksiyasi</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Puasson taqsimoti dispersiyasi</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Tasodifiy oʻnli son</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[raqamlar]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Tasodifiy butun son</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>maksimum [; minimum]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Xatolik funksiyasi</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Qoʻshimcha xatolik funksiyasi</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Faktorialning umumlashmasi [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Absolyut chetlanish</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Oʻrtacha (oʻrta arifmetik)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Oʻrtacha</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Oʻrta geometrik</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Medianadan absolyut chetlanish</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Mediana (50-protsentil)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Bosh toʻplam standart chetlanishi (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Tanlanma standart chetlanishi (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Bosh toʻplam dispersiyasi (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Tanlanma dispersiyasi (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Matritsa ustunlari soni</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Bosh toʻplam korrelyatsiya matritsasi (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Tanlanma korrelyatsiya matritsasi (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Bosh toʻplam kovariatsiya matritsasi (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Tanlanma kovariatsiya matritsasi (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Vektor koʻpaytma</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinant</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Skalyar koʻpaytma</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Matritsani yassilash</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Teskari matritsa</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Vektor yoki matritsa normasi</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Matritsa rangi</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Matritsa qatorlari soni</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Roʻyxat yoki matritsa shakli</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Matritsa izi</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transponirlangan matritsa</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arkkosinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Giperbolik areakosinus</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arksinus</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arktangens</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Ikki argumentli arktangens</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Giperbolik areasinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Giperbolik areatangens</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Giperbolik kosinus</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Kosinus plyus mavhum sinus</translation>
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
        <translation>Giperbolik sinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Giperbolik tangens</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Arifmetika</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Kimyo</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Kompleks sonlar</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatorika</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Ehtimollik</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Agregatsiya</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Tasodifiy</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Sanoq sistemasini oʻzgartirish</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Son formati</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Butun sonlar arifmetikasi</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Maxsus funksiyalar</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Koʻrsatkichli va logarifmik</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Burchak oʻlchovini oʻzgartirish</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometriya</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bitli amallar</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Suzuvchi nuqta</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Sana va vaqt</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Chiziqli algebra</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Hammasi</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifikator</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Qidirish</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Soha</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Mos keladigan natija topilmadi</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funksiyalar</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Yuqoridagi barcha hisoblarni olib tashlash</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Bu hisobni olib tashlash</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Pastdagi barcha hisoblarni olib tashlash</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Tarix</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Ifoda muharriri</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Koʻrinish</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Natijalarni aylantirish</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Doimiylarni qidirish</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Tarixdagi oldingi ifoda</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Tarixdagi keyingi ifoda</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Kattalashtirish</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Kichiklashtirish</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Natijalarni bir sahifa yuqoriga aylantirish</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Natijalarni bir sahifa pastga aylantirish</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Natijalarni bir qator yuqoriga aylantirish</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Natijalarni bir qator pastga aylantirish</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Birinchi natijaga oʻtish</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Oxirgi natijaga oʻtish</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klaviatura yorliqlari</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>Amallarni qidiri&amp;sh:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Amal, turkum yoki yorliq boʻyicha qidirish</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Amal</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Maxsus</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Katakni bosing va yorliq tugmalarini bosing. Uni oʻchirish yoki standart holatini tiklash uchun qator menyusidan foydalaning.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Barcha standartlarni tiklash</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Maxsus katakni bosing va yorligʻingizni bosing. Yorliqni oʻchirish yoki standart holatini tiklash uchun qator menyusidan foydalaning. Ketma-ketliklar toʻrttagacha tugmalar birikmasidan iborat boʻlishi mumkin.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>%1 uchun maxsus yorliq</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>%1 uchun yorliq parametrlari</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Yorliqni oʻchirish</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Standartni tiklash</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yoʻq</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Bu yorliq oʻchirilgan.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Maxsus yorliq: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Standart yorliq ishlatiladi: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Ifoda muharririda ishlaydi.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Faol Quarkulator oynasida ishlaydi.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Yorliqni yozib olish mavjud muqobillarni almashtiradi.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Tizim yorliqlari Quarkulator ga yetib kelmasdan ushlab qolinishi mumkin.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Yorliqni bosing...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Oʻchirilgan</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Standartni ishlatish</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Notoʻgʻri yorliq</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Tayinlash uchun tugmalar birikmasini tanlang.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Band qilingan tugma</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter va Return ifodalarni hisoblaydi. Escape qalqib chiquvchi oynalarni yopadi, Tab fokusni siljitadi. Boshqa yorliq tanlang.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Yorliq allaqachon tayinlangan</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Bu yorliq quyidagilar bilan toʻqnashadi:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Qayta tayinlab, toʻqnashgan bogʻlamalarni olib tashlaysizmi? Qisqaroq ketma-ketlik ham xuddi shu tugmalar bilan boshlanadigan ketma-ketliklar bilan toʻqnashadi.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Qayta tayinlash</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Ifodani hisoblash</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Qoʻshish</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Ayirish</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Koʻpaytirish</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Boʻlish</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Oʻnlik ajratgich</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Ifodani tozalash</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Ilmiy yozuv</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Chap qavs</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Oʻng qavs</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Daraja</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Kvadrat ildiz</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>n-darajali ildiz</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Oʻnli logarifm</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modul boʻyicha qoldiq</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Orqaga oʻchirish</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Kontekstli foiz</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Faktorial</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Oxirgi natija</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kvadrat</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Argument ajratgichi</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Koʻrsatkichli funksiya</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natural logarifm</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arksinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arkkosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arktangens</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Global foydalanuvchi oʻzgaruvchisi</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Global foydalanuvchi funksiyasi</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Global foydalanuvchi birligi</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Saqlab qolish</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Shaxsiy qilish...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Oʻchirilgan</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Oʻchirish</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Oʻchirish</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatsiya</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Koʻrinish</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Boshqa</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Oddiy ma&amp;tn</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Foy&amp;dalanuvchi taʼriflari...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>&amp;Yangi varaq</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Yangi &amp;shaxsiy varaq</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Yangi &amp;oyna</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>O&amp;chish...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Nomini oʻzga&amp;rtirish...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>Klo&amp;nlash...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Tarixni tozalas&amp;h</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Varaqni yopish</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Yopilgan varaqni &amp;qayta ochish</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Seanslar &amp;jildini ochish</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Chiqish (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Bekor qilish</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Qayta&amp;rish</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kesib olish</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>&amp;Ifodani tozalash</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Tiklash</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Oxirgi natijadan nusxa o&amp;lish</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Nusxa olish</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Qoʻyish</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>Ifodani belgila&amp;sh</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Qavsga &amp;olish</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Doimiylar</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Toʻliq &amp;ekran rejimi</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Funksiyalar</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Tarix</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Asosiy</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Ilmiy (keng)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Ilmiy (tor)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Maxsus</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>Formulalar kito&amp;bi</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Holat paneli</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>Bosh &amp;menyu</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Foydalanu&amp;vchi oʻzgaruvchilari</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bit maydoni</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Chapga</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Oʻngga</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Y&amp;uqoriga</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Pastga</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Soha&amp;ni yopish</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Foydalanuvchi funksiyala&amp;ri</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Foydalan&amp;uvchi birliklari</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>Gra&amp;dus</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radian</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;Grad</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Aylanish</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>A&amp;ylanma</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>&amp;Doim yuqorida</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Ishga tushganda shaxsiy varaqni ochish</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Quarkulator har safar ishga tushganda yangi shaxsiy varaqni ochish va unga fokus berish.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Mavjud oynani faollashtirish</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Yangi oyna ochish</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Yangi varaq ochish</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>a&amp;ns ni avtomatik qoʻyish</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Yangi ifoda +, -, * yoki / bilan boshlansa, Quarkulator avval “ans” ni qoʻyadi.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>&amp;Avtomatik toʻldirish</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>Enter bil&amp;an qabul qilish</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Joriy avtomatik toʻldirish taklifini strelka tugmalari bilan oldin tanlamasdan Enter bilan qabul qilish.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Oʻrnatilgan funksiyalar</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Oʻrnatilgan oʻzgaru&amp;vchilar</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Birliklar</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>&amp;Foydalanuvchi funksiyalari</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Foydalanuvchi oʻzga&amp;ruvchilari</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Hisoblashdan keyin ifodani saqlash</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Enter bosilgandan keyin kiritilgan ifoda muharrirda belgilangan holda qoladi.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Son formati...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Barcha sozlamalarni tiklash...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Klaviatura yorliqlari...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Ma&amp;xsus klaviaturani tahrirlash...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Kattalasht&amp;irish</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ki&amp;chiklashtirish</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Keyingi seans varagʻi yoki sohasi</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Oldingi seans varagʻi yoki sohasi</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Keyingi boshqaruv elementiga fokus</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Oldingi boshqaruv elementiga fokus</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Yozuv &amp;&amp; aniqlik...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hech qachon</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Har doim</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Faqat bir qatorli ifodalar uchun</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>&amp;Jonli natija koʻrinishini koʻrsatish</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>&amp;Chiqishda oyna joylashuvini saqlash</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>&amp;Sintaksisni ajratib koʻrsatish</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>K&amp;iritishda raqamlarni guruhlash</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Kiritilgan raqamlarni tanlangan son formatiga koʻra guruhlash.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Kiritishni &amp;avtomatik moslash</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Operatorlar, boʻshliqlar, qavslar va darajalarni avtomatik moslash hamda kiritishni toʻgʻri belgilar bilan cheklash.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Miltillovchi kursor</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Ifoda muharririda kursorni miltillatish.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape muharrirni tozalaydi</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Qalqib chiquvchi oyna yoki koʻrinish yopilgandan keyin fokusdagi ifoda muharririni Escape bilan tozalash.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Ustiga kelganda ajratib koʻrsatish</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Oʻchirilgan</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Kichik boʻshliq</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Oʻrtacha boʻshliq</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Katta boʻshliq</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Faqat butun qismni guruhlash</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Yangi natijalarni avtomatik nusxalash</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Tarixni tozalashda tasdiqlashni oʻtkazib yuborish</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Koʻrsatiladigan ifodalarni soddalashtirish</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Tarix &amp;hajmi chegarasi...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>Shri&amp;ft...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Mavzu...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassik</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Quarkulator 0.12 ga oʻxshash koʻrinishdan foydalanish</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>Za&amp;monaviy</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Oynaning barcha qismlarida Quarkulator mavzusidan foydalanish</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Gibrid</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Klassik koʻrinishni Quarkulator mavzusidagi panellar bilan ishlatish</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>Maxs&amp;us</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Tizimga ergashish</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Yorugʻ</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Qorongʻi</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Tizim</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;Quarkulator mavzusi</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Ti&amp;l...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Vergul</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Tizim &amp;standarti</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Nuqta</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Nuqt&amp;a va vergul</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 xona</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 xona</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 xona</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 xona</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 xona</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 xona</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Maxsus...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Eng y&amp;aqin, yarmi noldan uzoqqa (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>&amp;Eng yaqin, yarmi juftga (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>&amp;Nolga qarab (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Yuqoriga yaxlitlash (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Pastga yaxlitlash (fl&amp;oor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Avtomatik</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Ikkilik</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Muhandislik</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>&amp;Oxirgi nollarni olib tashlash</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Qoʻzgʻalmas nuqta</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>Oʻ&amp;n oltilik</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Sakkizlik</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Ratsional</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Ilmiy</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>Toʻgʻ&amp;ri burchakli</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Koʻrsatkichli shakl</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometrik</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fazor</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>O&amp;ltmishlik</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Koʻrsatkichli (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>Kasr (&amp;m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>Foydalanuvchi qoʻllan&amp;masi</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>&amp;Yangilanishlarni tekshirish</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>M&amp;uammolar va fikr-mulohazalar</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Hamjamiyat</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Manba kodi</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Xayriya</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>Qu&amp;arkulator haqida</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Ilova diag&amp;nostikasi</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Kontekstli yordam</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>%1-hisobdan qayta hisoblab boʻlmadi: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Tarix hajmi chegarasiga yetildi</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Bu hisob tarixdagi oxirgi boʻsh oʻrinni egallaydi. Keyingi hisoblar tarixdan eng eski hisobni olib tashlaydi. Chegarani Seans &gt; Tarix hajmi chegarasi orqali oshirishingiz mumkin.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Qayta hisoblashning boshlangʻich indeksi notoʻgʻri</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Hisob tahrirlanmoqda. Bekor qilish uchun Esc ni ikki marta bosing.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Joriy qiymat: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Tarixni tozalash</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Bu seansning hisoblari va tugallanmagan ifodasi tozalansinmi?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Seans oʻzgaruvchilari, funksiyalari va birliklari saqlanadi.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tiklash</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Bu seansning hisoblari, tugallanmagan ifodasi, oʻzgaruvchilari, funksiyalari va birliklari tiklansinmi?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Global foydalanuvchi taʼriflari saqlanadi.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Hisoblash sozlamalari</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Sinov natijalari</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Natijalarni qoʻllash</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Foydalanuvchi taʼriflari saqlandi.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Foydalanuvchi taʼriflari</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Foydalanuvchi taʼriflari faylini yozib boʻlmadi.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Doimiylar</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funksiyalar</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Foydalanuvchi oʻzgaruvchilari</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Foydalanuvchi funksiyalari</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Foydalanuvchi birliklari</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Tarix</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Seansni import qilish</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON fayli (*.json);;Istalgan fayl (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>%1 faylidan oʻqib boʻlmadi</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Tanlangan fayl yaroqli JSON emas: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Tanlangan fayl Quarkulator seansining JSON fayli emas.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Bu fayl eskirgan Quarkulator seans formatidan foydalanadi va uni import qilib boʻlmaydi.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Tanlangan JSON faylida majburiy $schema maydoni yoʻq.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Tanlangan JSON fayli qoʻllab-quvvatlanmaydigan JSON sxemasidan foydalanadi: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Tanlangan JSON faylida Quarkulator seans sxemasi identifikatori ($id) yoʻq.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Tanlangan JSON fayli qoʻllab-quvvatlanmaydigan Quarkulator seans formatidan foydalanadi: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Tanlangan JSON faylida majburiy seans nomi yoʻq.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Tanlangan JSON faylidagi seans nomi boʻsh.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Tanlangan JSON faylida notoʻgʻri yoki toʻliq boʻlmagan Quarkulator seans maʼlumotlari bor.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Seansni %1 ga saqlab boʻlmadi: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Seansni HTML sifatida eksport qilish</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML fayli (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Seansni JSON sifatida eksport qilish</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Seansni oddiy matn sifatida eksport qilish</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Matn fayli (*.txt);;Istalgan fayl (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Xato</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>%1 fayliga yozib boʻlmadi</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Seanslar jildini ochish</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Seanslar jildini yaratib boʻlmadi: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Seanslar jildini ochib boʻlmadi: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Koʻrinishni yopish</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Shaxsiy seans: yopilganda tarkibi oʻchib ketadi.
Uni oddiy seansga aylantirish uchun Seans &gt; Saqlab qolish ni tanlang.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Shaxsiy]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Barcha sozlamalarni tiklash</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Barcha sozlamalar standart qiymatlariga tiklansinmi?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Bunga koʻrinish, tahrirlash, natija formatlari, klaviatura yorliqlari va oyna afzalliklari kiradi. Hisoblaringiz, ochiq seanslar va foydalanuvchi taʼriflari saqlanadi.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Sozlamalar faylini yozib boʻlmadi.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Sozlamalarni %1 ga saqlab boʻlmadi: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Maxsus aniqlik</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Kasr xonalari:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Tarix hajmi chegarasi</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Bu seans uchun tarix yozuvlarining eng koʻp soni (0 = cheklanmagan):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Maxsus</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Oʻnli xonalar:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Seans nomi:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Seansni ochish</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>%1 seans faylini ochib boʻlmadi.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Seansni oʻchirish</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Seans nomini oʻzgartirish</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>%1 nomli seans allaqachon mavjud.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>%1 seans faylini saqlab boʻlmadi.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>%1 seans faylini oʻchirib boʻlmadi.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Seansni klonlash</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>%1 seans fayliga yozib boʻlmadi.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Seansni shaxsiy qilish</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Saqlangan %1 seansi oʻchiriladi. Uning tarkibi shaxsiy seansda ochiq qoladi va u seans yopilganda yoki Quarkulator yopilganda oʻchib ketadi.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Shaxsiy qilish</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Saqlangan %1 seansini oʻchirib boʻlmadi.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Seansni saqlab qolish</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Seansni saqlab boʻlmadi. U shaxsiyligicha qoladi.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Nomini oʻzgartirish...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonlash...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Varaqni yopish</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Yangi varaq</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Yangi shaxsiy varaq</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ochish...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Yopilgan varaqni qayta ochish</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Ajratish</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Chapga</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oʻngga</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yuqoriga</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pastga</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Sohani yopish</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Oʻchirish</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Burchak rejimi:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Yozuv:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Aniqlik:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radian</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Aylanish</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Aylanma</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Gradus</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Avtomatik oʻnlik</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Qoʻzgʻalmas nuqtali oʻnlik</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Ilmiy oʻnlik</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Muhandislik oʻnlik</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Ratsional</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Ikkilik</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Sakkizlik</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Oʻn oltilik</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Oltmishlik</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Avtomatik</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Seansni yopish</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Seans</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Tahrir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Koʻrinish</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Klaviatura</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Ajratish</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>S&amp;ozlamalar</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>T&amp;ashqi koʻrinish</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;Uslub andozalari</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>&amp;Tizim rang rejimi</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>M&amp;enyular</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Panellar</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>K&amp;iritish va natijalar</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>M&amp;asshtab</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Tahrirlash</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>Avtomatik &amp;toʻldirish</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Yuqoriga/pastga strelka bilan tarix</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>Natijala&amp;r</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Yaxlitlash rejimi</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Kompleks shakl</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>Mavhum b&amp;irlik</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Birlik yozuvi</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>Burchak reji&amp;mi</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Oyna</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Keyingi ishga tushirishlarda</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Yozuv</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Oʻnlik</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Aniqlik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yordam</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Mavzu</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Ranglar</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Yorugʻ mavzular</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Qorongʻi mavzular</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Oldindan koʻrish</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Import qilish...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksport...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>%1 uchun rangni tanlang</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Mavzuni import qilish</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Mavzu fayli (*.json);;Barcha fayllar (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Mavzuni qayta yozish</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Mavzuni eksport qilish</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Mavzu fayli yaroqsiz.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>&quot;%1&quot; mavzusini import qilib boʻlmaydi, chunki u oʻrnatilgan mavzu bilan toʻqnashadi.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Yozish mumkin boʻlgan mavzular jildi topilmadi.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>%1 mavzu faylini qayta yozib boʻlmaydi</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Mavzu faylini %1 ga nusxalab boʻlmaydi</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>&quot;%1&quot; nomli maxsus mavzu allaqachon mavjud. Uni qayta yozmoqchimisiz?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Mavzuni &quot;%1&quot; sifatida eksport qilib boʻlmaydi, chunki u oʻrnatilgan mavzu bilan toʻqnashadi.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Tizim standarti</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Tilni tanlang:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Muharrir va natijalar shrifti</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Eksport</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>M&amp;aslahatlar</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>yaroqli taʼrif emas</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Xatosi bor foydalanuvchi taʼriflari: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Saqlanmagan seanslarni eksport qilish</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>%1 mavzu faylini import qilib boʻlmaydi, chunki uning nomi boʻsh yoki nuqta bilan boshlanadi.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>%1 mavzu faylini eksport qilib boʻlmaydi, chunki uning nomi boʻsh yoki nuqta bilan boshlanadi.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>%1 seans faylini oʻqib boʻlmadi: %2; u oʻzgarishsiz qoldirildi</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>&quot;%1&quot; seansi va uning fayli oʻchirilsinmi?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Saqlangan joylashuv tiklash uchun soddalashtirildi; barcha varaqlar saqlab qolindi.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Seans %1 ga eksport qilinmoqda...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Seans %1 ga eksport qilindi.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator qoʻllanmasi</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator qoʻllanmasi</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Qoʻllanmani ochib boʻlmaydi.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Son formati</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Natijalar uchun son formatini va kiritilgan raqamlarni guruhlashni tanlang.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Eslatma: kiritilgan sonlar uchun tanlangan koʻrsatish formatidan farq qilsa ham, aniq formatlar qabul qilinadi.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Avtomatik oʻnlik</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Qoʻzgʻalmas nuqtali oʻnlik</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Muhandislik oʻnlik</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Ilmiy oʻnlik</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Ratsional</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Ikkilik</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Sakkizlik</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Oʻn oltilik</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Oltmishlik</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Matn qoʻyish</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Orqaga oʻchirish</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Ifodani tozalash</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Ifodani hisoblash</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulator ni ishga tushirib boʻlmadi</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator ishlayotgan nusxa bilan bogʻlana olmaydi yoki oʻzining mahalliy serverini ishga tushira olmaydi. Biroz kuting va qayta urinib koʻring.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>yozib boʻlmadi</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>yozish bekor qilindi</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>Quarkulator seans fayli emas</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator allaqachon %1 maʼlumotlar jildi bilan ishlamoqda.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Veb-sahifani ochib boʻlmadi: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Shaxsiy seansni yopish</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>&quot;%1&quot; shaxsiy seansi yopilsinmi? Undagi hisoblarni tiklab boʻlmaydi.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Maʼlumotlar jildining qulfini boshqa foydalanuvchi ushlab turibdi.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>bu faqat sizga tegishli fayl emas</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>bu faqat sizga tegishli jild emas</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 dan foydalanib boʻlmaydi: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator ikkinchi nusxasi %1 maʼlumotlar jildidan foydalanmayotganiga ishonch hosil qila olmaydi.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Ushbu qulflardan biriga toʻsqinlik qilayotgan narsani olib tashlang yoki tuzating, soʻng Quarkulator dasturini qayta ishga tushiring.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>fayl oʻqilayotganda oʻzgardi</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Saqlanmagan hisob-kitoblar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Qayta urinish</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksport...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Baribir chiqish</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Bu fayllarni saqlab boʻlmadi:
%1

Qayta urinib koʻring, seanslarni boshqa jildga eksport qiling yoki ularni saqlamasdan chiqing.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Sozlamalarni saqlab boʻlmadi:
%1

Barcha seanslar saqlangan. Faylga yozish mumkin boʻlganda qayta urinib koʻring yoki sozlamalarni saqlamasdan chiqing.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Bu seanslar va sozlamalarni saqlab boʻlmadi:
%1

Qayta urinib koʻring, seanslarni boshqa jildga eksport qiling yoki ularni saqlamasdan chiqing. Eksport faqat seanslarni oʻz ichiga oladi: sozlamalar faqat qayta urinish orqali saqlanadi.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Tahrirlashni bekor qilish</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Natijadan nusxa olish</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Ifodani tahrirlash</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Sozlamalarni oʻzgartirish</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Hisobni olib tashlash</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Nusxa olish</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Tanlov</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Ifoda</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Natija</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Hisob</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Bir qatorli hisob</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Hammasini belgilash</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Ifodani tahrirlash</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Sozlamalarni oʻzgartirish</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Olib tashlash</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Bu hisob</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Yuqoridagi barcha hisoblar</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Pastdagi barcha hisoblar</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Yangi varaq</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Yangi shaxsiy varaq</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Seans</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ochish...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksport</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Oddiy ma&amp;tn</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonlash...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Nomini oʻzgartirish...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Saqlab qolish</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Shaxsiy qilish...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Tarixni tozalash</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Oʻchirish</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Yopish</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Ajratish</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Chapga</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oʻngga</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yuqoriga</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pastga</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Sohani yopish</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Bosh menyu</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Pastga aylantirish</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Natijalar</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Asosiy qator</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Qoʻshimcha qator #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Qoʻshimcha qator #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Qoʻshimcha qator #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Qoʻshimcha qator #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Yozuv va aniqlik</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Natija qatori</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Yoqilgan</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Yozuv</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Oʻnli xonalar</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Avto</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>sozlamalar faylining ishchi nusxasini yaratib boʻlmadi</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>sozlamalarni yozib boʻlmadi</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>sozlamalarni toʻliq yozib boʻlmadi</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>sozlamalar jildini yaratib boʻlmadi</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Saqlanmagan fayllar: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Foydalanuvchi taʼriflari</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Bu taʼriflar global va har bir seansga yuklanadi.
Ularni seanslarda oʻzgartirib boʻlmaydi va ular seans muharriridagi bir xil nomli taʼriflarni almashtiradi.
Har bir qatorga bitta taʼrif kiriting.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Misollar:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Qoʻllash</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Tekshirish</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yoʻq</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Import qilingan oʻzgaruvchilar: %1
Import qilingan funksiyalar: %2
Import qilingan birliklar: %3
Xato bor qator raqamlari: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1-qator: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Bu qatorlarda xatolar bor:
%1

Taʼriflar baribir saqlansinmi?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Qiymati</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Tavsif</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Qidirish</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Mos keladigan natija topilmadi</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Qoʻyish</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Tahrirlash</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Oʻchirish</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Hammasini oʻchirish</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Foydalanuvchi funksiyalari</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Qiymati</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Tavsif</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Qidirish</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Mos keladigan natija topilmadi</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Qoʻyish</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Tahrirlash</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Oʻchirish</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Hammasini oʻchirish</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Foydalanuvchi birliklari</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Qiymati</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Tavsif</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Qidirish</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Mos keladigan natija topilmadi</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Qoʻyish</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Tahrirlash</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Oʻchirish</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Hammasini oʻchirish</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Foydalanuvchi oʻzgaruvchilari</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Yangilanishlarni tekshirish</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Ulanish yoʻq. Internet ulanishingizni tekshiring va qayta urinib koʻring.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Mavjud eng soʻnggi versiyani tekshirib boʻlmadi.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 eng soʻnggi versiya.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Yangilanish mavjud</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Yangiroq versiya (%1) mavjud.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Yuklab olish uchun veb-saytga kiring.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
