<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Quarkulator Hakkında</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator ekibi</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Ana yazar | Logo | Bakımcı</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Çekirdek geliştiriciler</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Özgün yazar</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Matematik motoru</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Teşekkürler</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Bir sorun bildiren, bir sürümü test eden ya da programı çeviren herkese</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Telif hakkı © 2026 Quarkulator ekibi</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator özgür bir yazılımdır: kaynak koduyla birlikte yayımlanan lisansın koşulları altında onu kullanabilir, kopyalayabilir, değiştirebilir ve paylaşabilirsiniz.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Yararlı olacağı umuduyla dağıtılmaktadır, ancak hiçbir garantisi yoktur; satılabilirlik ya da belirli bir amaca uygunluk konusunda örtük bir garanti bile verilmez.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Bitleri sıfırla</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Bitleri ters çevir</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Bitleri sola kaydır</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Bitleri sağa kaydır</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Dizin</translation>
    </message>
    <message>
        <source>area</source>
        <translation>alan</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>çevre</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>çap</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>yarıçap</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>hacim</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>yüzey alanı</translation>
    </message>
    <message>
        <source>height</source>
        <translation>yükseklik</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>ana doğru uzunluğu</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>yüz köşegeni</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>cisim köşegeni</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>ayrıt uzunluğu</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>yay uzunluğu</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>merkez açı (derece)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>direnç</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>gerilim</translation>
    </message>
    <message>
        <source>current</source>
        <translation>akım</translation>
    </message>
    <message>
        <source>power</source>
        <translation>güç</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>endüktif reaktans</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>kapasitif reaktans</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>endüktans</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>kapasitans</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frekans</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>rezonans frekansı</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>dielektrik sabiti</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>dış iletkenin iç çapı</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>iç iletkenin dış çapı</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>ışık hızı</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>giriş gücü</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>yansıyan güç</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>iletilen güç</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>geri dönüş kaybı</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>yansıma katsayısı</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>duran dalga oranı</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>normalize empedans</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>frekans (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Daire</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Koni</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Küp</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Silindir</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Daire dilimi</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Küre</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>İkinci Dereceden Denklem</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Logaritma Tabanı Dönüşümü</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Ohm Yasası</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reaktans</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Rezonans</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radyo Frekansı</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Karakteristik Empedans (koaksiyel)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Yayılma Hızı (koaksiyel)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Duran Dalga Oranı ve Geri Dönüş Kaybı</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Boş Uzay Dalga Boyu</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antenler</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Cebir</translation>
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
        <translation>Formül Kitabı</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Sabitlerde ara</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Eşleşme bulunamadı</translation>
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
        <translation>Fizik (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Kimya (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomi</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Kategorisiz</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Evrensel</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elektromanyetik</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fizikokimyasal</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atom ve Çekirdek — Genel</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atom ve Çekirdek — Elektrozayıf</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atom ve Çekirdek — Elektron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atom ve Çekirdek — Müon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atom ve Çekirdek — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atom ve Çekirdek — Proton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atom ve Çekirdek — Nötron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atom ve Çekirdek — Döteron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atom ve Çekirdek — Triton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atom ve Çekirdek — Helion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atom ve Çekirdek — Alfa parçacığı</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atom ve Çekirdek — Atomik birimler</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atom ve Çekirdek — Enerji dönüşüm bağıntıları</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atom ve Çekirdek — X-ışını birimleri</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atom ve Çekirdek — Manyetik perdeleme düzeltmeleri</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Kütleler</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Ömürler</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Molar Kütleler</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegatiflik</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>İyonlaşma Enerjisi</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Nominal Sabitler (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Güncel En İyi Tahminler (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>boşluğun karakteristik empedansı (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>indirgenmiş Planck sabiti (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>boşluğun elektrik geçirgenliği (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>Newton kütle çekim sabiti (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>boşluğun manyetik geçirgenliği (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>Planck sabiti (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>boşlukta ışık hızı (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>standart yer çekimi ivmesi (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>Newton kütle çekim sabiti bölü h-çizgi c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Planck uzunluğu</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>eV/Hz cinsinden Planck sabiti (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Planck kütlesi</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>GeV cinsinden Planck kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Planck sıcaklığı</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Planck zamanı</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>eV·s cinsinden indirgenmiş Planck sabiti (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>MeV·fm cinsinden indirgenmiş Planck sabiti çarpı c</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>Bohr magnetonu</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>iletkenlik kuantumu (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>Coulomb sabiti (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>temel yük (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>temel yük bölü h-çizgi</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>Josephson sabitinin geleneksel değeri</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>Josephson sabiti</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>amper-90&apos;ın geleneksel değeri</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>coulomb-90&apos;ın geleneksel değeri</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>farad-90&apos;ın geleneksel değeri</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>henry-90&apos;ın geleneksel değeri</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>ohm-90&apos;ın geleneksel değeri</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>volt-90&apos;ın geleneksel değeri</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>watt-90&apos;ın geleneksel değeri</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>manyetik akı kuantumu (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>nükleer magneton</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>iletkenlik kuantumunun tersi</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>von Klitzing sabitinin geleneksel değeri</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>von Klitzing sabiti</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>manyetik dipol momentinin atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>manyetik akı yoğunluğunun atomik birimi</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>eV/T cinsinden Bohr magnetonu</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Hz/T cinsinden Bohr magnetonu</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>ters metre bölü tesla cinsinden Bohr magnetonu</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>K/T cinsinden Bohr magnetonu</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>eV/T cinsinden nükleer magneton</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>ters metre bölü tesla cinsinden nükleer magneton</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>K/T cinsinden nükleer magneton</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>MHz/T cinsinden nükleer magneton</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>Bohr yarıçapı (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>ince yapı sabiti (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>Hartree enerjisi (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>eV cinsinden Hartree enerjisi</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>dolaşım kuantumu</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>dolaşım kuantumu çarpı 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>Rydberg sabiti (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>atomik kütle birimi-hartree bağıntısı</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>atomik kütle birimi-hertz bağıntısı</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>atomik kütle birimi-ters metre bağıntısı</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>atomik kütle birimi-joule bağıntısı</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>atomik kütle birimi-kelvin bağıntısı</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>atomik kütle birimi-kilogram bağıntısı</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>birinci hiperpolarizebilirliğin atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>ikinci hiperpolarizebilirliğin atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>yükün atomik birimi (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>yük yoğunluğunun atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>akımın atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>elektrik dipol momentinin atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>elektrik alanının atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>elektrik alan gradyanının atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>elektrik polarizebilirliğin atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>elektrik potansiyelinin atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>elektrik kuadrupol momentinin atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>etkinin atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>enerjinin atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>kuvvetin atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>uzunluğun atomik birimi</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>hertz-atomik kütle birimi bağıntısı</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>hertz-elektronvolt bağıntısı</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>hertz-hartree bağıntısı</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>hertz-ters metre bağıntısı</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>hertz-joule bağıntısı</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>hertz-kelvin bağıntısı</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>hertz-kilogram bağıntısı</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>Cs-133&apos;ün aşırı ince geçiş frekansı</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>ters ince yapı sabiti (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>ters metre-atomik kütle birimi bağıntısı</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>ters metre-elektronvolt bağıntısı</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>ters metre-hartree bağıntısı</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>ters metre-hertz bağıntısı</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>ters metre-joule bağıntısı</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>ters metre-kelvin bağıntısı</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>ters metre-kilogram bağıntısı</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>joule-atomik kütle birimi bağıntısı</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>joule-elektronvolt bağıntısı</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>joule-hertz bağıntısı</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>joule-hartree bağıntısı</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>joule-ters metre bağıntısı</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>joule-kelvin bağıntısı</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>joule-kilogram bağıntısı</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>kelvin-atomik kütle birimi bağıntısı</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>kelvin-elektronvolt bağıntısı</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>kelvin-hertz bağıntısı</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>kelvin-hartree bağıntısı</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>kelvin-ters metre bağıntısı</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>kelvin-joule bağıntısı</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>kelvin-kilogram bağıntısı</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>kilogram-atomik kütle birimi bağıntısı</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>kilogram-elektronvolt bağıntısı</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>kilogram-hertz bağıntısı</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>kilogram-hartree bağıntısı</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>kilogram-ters metre bağıntısı</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>kilogram-joule bağıntısı</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>kilogram-kelvin bağıntısı</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>silisyumun örgü parametresi (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>ışık etkinliği</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>doğal enerji birimi</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>MeV cinsinden doğal enerji birimi</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>doğal etki birimi (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>eV·s cinsinden doğal etki birimi</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>doğal uzunluk birimi</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>doğal kütle birimi</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>doğal momentum birimi</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>MeV/c cinsinden doğal momentum birimi</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>doğal zaman birimi</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>doğal hız birimi</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Hz cinsinden Rydberg sabiti çarpı c</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>eV cinsinden Rydberg sabiti çarpı hc</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>J cinsinden Rydberg sabiti çarpı hc</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>Fermi bağlaşım sabiti</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>zayıf karışım açısı</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W/Z kütle oranı</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>Thomson tesir kesiti (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>elektron kütlesi (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>u cinsinden elektron kütlesi</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>elektron kütlesi enerji eşdeğeri (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>MeV cinsinden elektron kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Compton dalga boyu</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>indirgenmiş Compton dalga boyu</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>klasik elektron yarıçapı (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>elektronun yük/kütle oranı</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>elektron-döteron manyetik moment oranı</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>elektron-döteron kütle oranı</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>elektron g çarpanı (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>elektron jiromanyetik oranı (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T cinsinden elektron jiromanyetik oranı</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>elektron-helion kütle oranı</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>elektron manyetik momenti (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>elektron manyetik moment anomalisi (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>elektron manyetik momentinin Bohr magnetonuna oranı</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>elektron manyetik momentinin nükleer magnetona oranı</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>elektronun molar kütlesi (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>elektron-müon manyetik moment oranı</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>elektron-müon kütle oranı</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>elektron-nötron manyetik moment oranı</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>elektron-nötron kütle oranı</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>elektron-proton manyetik moment oranı</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>elektron-proton kütle oranı</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>elektronun bağıl atom kütlesi (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>elektron-tau kütle oranı</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>elektronun alfa parçacığına kütle oranı</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>elektronun perdelenmiş helione manyetik moment oranı</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>elektronun perdelenmiş protona manyetik moment oranı</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>elektron-triton kütle oranı</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>elektronvolt-atomik kütle birimi bağıntısı</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>elektronvolt-hartree bağıntısı</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>elektronvolt-hertz bağıntısı</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>elektronvolt-ters metre bağıntısı</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>elektronvolt-joule bağıntısı</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>elektronvolt-kelvin bağıntısı</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>elektronvolt-kilogram bağıntısı</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>hartree-atomik kütle birimi bağıntısı</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>hartree-elektronvolt bağıntısı</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>müon Compton dalga boyu</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>müon-elektron kütle oranı</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>müon g çarpanı</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>müon manyetik momenti</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>müon manyetik moment anomalisi</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>müon manyetik momentinin Bohr magnetonuna oranı</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>müon manyetik momentinin nükleer magnetona oranı</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>müon kütlesi</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>müon kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>MeV cinsinden müon kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>u cinsinden müon kütlesi</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>müonun molar kütlesi</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>müon-nötron kütle oranı</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>müon-proton manyetik moment oranı</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>müon-proton kütle oranı</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>müon-tau kütle oranı</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>indirgenmiş müon Compton dalga boyu</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>indirgenmiş tau Compton dalga boyu</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>tau Compton dalga boyu</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>tau-elektron kütle oranı</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>tau kütlesi</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>tau kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>u cinsinden tau kütlesi</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>tau molar kütlesi</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>tau-müon kütle oranı</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>tau-nötron kütle oranı</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>tau-proton kütle oranı</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>protonun yük/kütle oranı</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>proton Compton dalga boyu</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>proton-elektron kütle oranı</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>proton g çarpanı (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>proton jiromanyetik oranı (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T cinsinden proton jiromanyetik oranı</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>proton manyetik momenti (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>proton manyetik momentinin Bohr magnetonuna oranı</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>proton manyetik momentinin nükleer magnetona oranı</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>proton manyetik perdeleme düzeltmesi</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>proton kütlesi (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>proton kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>MeV cinsinden proton kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>u cinsinden proton kütlesi</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>protonun molar kütlesi (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>proton-müon kütle oranı</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>proton-nötron manyetik moment oranı</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>proton-nötron kütle oranı</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>protonun bağıl atom kütlesi (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>proton rms yük yarıçapı</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>proton-tau kütle oranı</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>indirgenmiş proton Compton dalga boyu</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>perdelenmiş proton jiromanyetik oranı</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T cinsinden perdelenmiş proton jiromanyetik oranı</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>perdelenmiş proton manyetik momenti</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>perdelenmiş proton manyetik momentinin Bohr magnetonuna oranı</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>perdelenmiş proton manyetik momentinin nükleer magnetona oranı</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>nötron Compton dalga boyu</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>nötron-elektron manyetik moment oranı</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>nötron-elektron kütle oranı</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>nötron g çarpanı (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>nötron jiromanyetik oranı (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T cinsinden nötron jiromanyetik oranı</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>nötron manyetik momenti (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>nötron manyetik momentinin Bohr magnetonuna oranı</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>nötron manyetik momentinin nükleer magnetona oranı</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>nötron kütlesi (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>nötron kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>MeV cinsinden nötron kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>u cinsinden nötron kütlesi</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>nötronun molar kütlesi (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>nötron-müon kütle oranı</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>nötron-proton manyetik moment oranı</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>nötron-proton kütle farkı</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>nötron-proton kütle farkı enerji eşdeğeri</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>MeV cinsinden nötron-proton kütle farkı enerji eşdeğeri</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>u cinsinden nötron-proton kütle farkı</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>nötron-proton kütle oranı</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>nötronun bağıl atom kütlesi (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>nötron-tau kütle oranı</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>nötronun perdelenmiş protona manyetik moment oranı</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>indirgenmiş nötron Compton dalga boyu</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>döteron-elektron manyetik moment oranı</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>döteron-elektron kütle oranı</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>döteron g çarpanı</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>döteron manyetik momenti</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>döteron manyetik momentinin Bohr magnetonuna oranı</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>döteron manyetik momentinin nükleer magnetona oranı</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>döteron kütlesi</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>döteron kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>MeV cinsinden döteron kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>u cinsinden döteron kütlesi</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>döteronun molar kütlesi</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>döteron-nötron manyetik moment oranı</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>döteron-proton manyetik moment oranı</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>döteron-proton kütle oranı</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>döteronun bağıl atom kütlesi (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>döteron rms yük yarıçapı</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>triton-elektron kütle oranı</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>triton g çarpanı (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>triton manyetik momenti (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>triton manyetik momentinin Bohr magnetonuna oranı</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>triton manyetik momentinin nükleer magnetona oranı</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>triton kütlesi (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>triton kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>MeV cinsinden triton kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>u cinsinden triton kütlesi</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>tritonun molar kütlesi (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>triton-proton kütle oranı</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>tritonun bağıl atom kütlesi (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>tritonun protona manyetik moment oranı</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>helion-elektron kütle oranı</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>helion g çarpanı (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>helion manyetik momenti (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>helion manyetik momentinin Bohr magnetonuna oranı</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>helion manyetik momentinin nükleer magnetona oranı</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>helion kütlesi (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>helion kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>MeV cinsinden helion kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>u cinsinden helion kütlesi</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>helionun molar kütlesi (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>helion-proton kütle oranı</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>helionun bağıl atom kütlesi (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>helion perdeleme kayması</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>perdelenmiş helion jiromanyetik oranı</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T cinsinden perdelenmiş helion jiromanyetik oranı</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>perdelenmiş helion manyetik momenti</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>perdelenmiş helion manyetik momentinin Bohr magnetonuna oranı</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>perdelenmiş helion manyetik momentinin nükleer magnetona oranı</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>perdelenmiş helionun protona manyetik moment oranı</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>perdelenmiş helionun perdelenmiş protona manyetik moment oranı</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>alfa parçacığı kütlesi</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>u cinsinden alfa parçacığı kütlesi</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>alfa parçacığı kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>MeV cinsinden alfa parçacığı kütlesi enerji eşdeğeri</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>alfa parçacığı-elektron kütle oranı</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>alfa parçacığı-proton kütle oranı</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>alfa parçacığı rms yük yarıçapı</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>alfa parçacığının molar kütlesi</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>alfa parçacığının bağıl atom kütlesi (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>atomik kütle sabiti (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>Avogadro sabiti</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>Boltzmann sabiti (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>eV/K cinsinden Boltzmann sabiti</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Hz/K cinsinden Boltzmann sabiti</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>ters metre bölü kelvin cinsinden Boltzmann sabiti</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elektronvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>Faraday sabiti (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>birinci ışınım sabiti (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>spektral parlaklık için birinci ışınım sabiti</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>molar gaz sabiti (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>Loschmidt sabiti (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>Loschmidt sabiti (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>molar Planck sabiti</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>ikinci ışınım sabiti (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>Stefan-Boltzmann sabiti (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>ideal Si&apos;nin örgü aralığı (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>atomik kütle sabiti enerji eşdeğeri</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>MeV cinsinden atomik kütle sabiti enerji eşdeğeri</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>atomik kütle birimi-elektronvolt bağıntısı</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>molar kütle sabiti (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>karbon-12&apos;nin molar kütlesi</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>ideal gazın molar hacmi (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>ideal gazın molar hacmi (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>silisyumun molar hacmi</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>Sackur-Tetrode sabiti (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>Sackur-Tetrode sabiti (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>Wien frekans kayma yasası sabiti</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>Wien dalga boyu kayma yasası sabiti</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>standart atmosfer (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>standart durum basıncı (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angstrom yıldızı (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>bakır x birimi</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>molibden x birimi</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>mıknatıslanabilirliğin atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>kütlenin atomik birimi (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>momentumun atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>geçirgenliğin atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>zamanın atomik birimi</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>hızın atomik birimi</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>hartree-hertz bağıntısı</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>hartree-ters metre bağıntısı</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>hartree-joule bağıntısı</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>hartree-kelvin bağıntısı</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>hartree-kilogram bağıntısı</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>HD&apos;de d ile p arasındaki perdeleme farkı</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>HT&apos;de t ile p arasındaki perdeleme farkı</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>Euler sayısı (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>altın oran (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>Euler-Mascheroni sabiti (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>nominal Güneş yarıçapı</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>nominal toplam Güneş ışınımı</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>nominal Güneş ışıtması</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>nominal Güneş etkin sıcaklığı</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>nominal Güneş kütle parametresi</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>nominal Dünya ekvator yarıçapı</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>nominal Dünya kutup yarıçapı</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>nominal Dünya kütle parametresi</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>nominal Jüpiter ekvator yarıçapı</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>nominal Jüpiter kutup yarıçapı</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>nominal Jüpiter kütle parametresi</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>TCG&apos;nin TCB&apos;ye göre hızının birden farkının ortalama değeri</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>Güneş kütle parametresi (TCB uyumlu)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>Güneş kütle parametresi (TDB uyumlu)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>Dünya&apos;nın ekvator yarıçapı (TT uyumlu)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>Dünya&apos;nın dinamik biçim çarpanı</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>Dünya&apos;nın dinamik biçim çarpanının zamana göre değişim hızı</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>yer merkezli kütle çekim sabiti (TCB uyumlu)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>yer merkezli kütle çekim sabiti (TT uyumlu)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>yer merkezli kütle çekim sabiti (TDB uyumlu)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>jeoidin potansiyeli</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>Dünya&apos;nın nominal ortalama açısal hızı (TT uyumlu)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>Ay kütlesinin Dünya kütlesine oranı</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>Güneş kütlesinin Merkür kütlesine oranı</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>Güneş kütlesinin Venüs kütlesine oranı</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>Güneş kütlesinin Mars kütlesine oranı</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>Güneş kütlesinin Jüpiter kütlesine oranı</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>Güneş kütlesinin Satürn kütlesine oranı</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>Güneş kütlesinin Uranüs kütlesine oranı</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>Güneş kütlesinin Neptün kütlesine oranı</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>Güneş kütlesinin (134340) Plüton kütlesine oranı</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>Güneş kütlesinin (136199) Eris kütlesine oranı</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>(1) Ceres kütlesinin Güneş kütlesine oranı</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>(2) Pallas kütlesinin Güneş kütlesine oranı</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>(4) Vesta kütlesinin Güneş kütlesine oranı</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>J2000.0&apos;da ekliptiğin ortalama eğikliği</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Alan</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Alt alan</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Eşleşme bulunamadı</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Sabitler</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Bilimsel (geniş)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Bilimsel (dar)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Özel Tuş Takımı</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Hazır Düzeni Kopyala</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Satırlar:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Sütunlar:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Hazır düzen:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Sütun</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Davranış</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Tabloyu seçilen düzenle değiştirmek için Hazır Düzeni Kopyala&apos;ya tıklayın.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Düzenlemek için bir Etiket ya da Metin hücresine çift tıklayın. Etiket düğmede gösterilir. Metin ifadeye eklenir.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Uygulama Tanılama</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Panoya Kopyala</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metre</translation>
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
        <translation>radyan</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>steradyan</translation>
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
        <translation>santigrat derece</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>lümen</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>lüks</translation>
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
        <translation>metreküp</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>milimetreküp</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>santimetreküp</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>desimetreküp</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kilometreküp</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>milimetrekare</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kilometrekare</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>metrekare</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>day</source>
        <translation>gün</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>astronomik birim</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>derece</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>açı dakikası</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>açı saniyesi</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>mili açı saniyesi</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>mikro açı saniyesi</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hektar</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litre</translation>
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
        <translation>akre</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>angstrom</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmosfer</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>atomik kütle birimi</translation>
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
        <translation>İngiliz ısı birimi</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>bayt</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>kalori</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>kırat (mücevher)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>fincan</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>fincan (İngiliz)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>fincan (Japon)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>fincan (ABD)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>Fahrenheit derecesi</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>kulaç</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>sıvı ons (İngiliz)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>sıvı ons (ABD)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>sıvı dram (İngiliz)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>sıvı dram (ABD)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>fit</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>fitkare</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>fitküp</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>galon (İngiliz)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>galon (ABD)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (İngiliz)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (ABD)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>grad</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>gren</translation>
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
        <translation>Hartree enerji birimi</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>beygir gücü</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>inçkare</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>inçküp</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>ayar (altın)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>knot</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>ışık dakikası</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>ışık saniyesi</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>ışık yılı</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>uzun ton</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mil</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>milkare</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>milküp</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>saatte mil</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>saatte kilometre</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>deniz mili</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>ons</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsek</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pint (İngiliz)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pint (ABD)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>inç kare başına libre</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>quart (İngiliz)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>quart (ABD)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>petrol varili</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>bira varili (ABD)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rod</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>yardakare</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>yardaküp</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>kısa ton</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>yemek kaşığı</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>yemek kaşığı (Avustralya)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>yemek kaşığı (İngiliz)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>yemek kaşığı (ABD)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>tatlı kaşığı</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>çay kaşığı</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>çay kaşığı (İngiliz)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>çay kaşığı (ABD)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>tur</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>devir</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>dakikada devir</translation>
    </message>
    <message>
        <source>week</source>
        <translation>hafta</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilovatsaat</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>milimetre cıva</translation>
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
        <translation>Jülyen yüzyılı</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>Jülyen yılı</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>yıldız yılı</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>tropik yıl</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Geçerli sonuç:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Seçim sonucu: yok</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Seçim sonucu:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Seçim sonucu: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Kullanıcı birimi</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Kullanıcı fonksiyonu</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argüman</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>İfade</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 ayrılmış bir addır, lütfen başka bir ad seçin</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 genel bir kullanıcı tanımıdır ve bu oturumda geçersiz kılınamaz.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 bir değişken adıdır, lütfen başka bir ad seçin ya da değişkeni silin</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>%1 argümanı birden fazla kez kullanılmış</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 yerleşik bir birim adıdır, lütfen başka bir ad seçin</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>birim sıfır olmamalıdır</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 bir kullanıcı fonksiyonu adıdır, lütfen başka bir ad seçin ya da fonksiyonu silin</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>sözdizimi hatası</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>NaN üzerinde işlem yapılamaz</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Hesaplama durduruldu - sayısal kararsızlık oluştu</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>alttan taşma - çok küçük sonuç Quarkulator&apos;ın sayı aralığının dışında</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>taşma - çok büyük sonuç Quarkulator&apos;ın sayı aralığının dışında</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>sıfıra bölme</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>taşma - mantıksal sonuç en fazla 256 bit sınırını aşıyor</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>taşma - tamsayı sonucu tamsayılar için en büyük sınırı aşıyor</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>çok zaman alıcı - hesaplama reddedildi</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>boyut uyuşmazlığı - farklı boyutlu nicelikler karşılaştırılamaz, toplanamaz vb.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>geçersiz boyut - işlem boyutsuz argümanlar gerektirebilir</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>işlem bu argümanlar için tanımlı değil</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>NaN&apos;ı argüman olarak kabul etmez</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>argüman tanım kümesinde tanımsız</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>sonuç aralık dışında</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>iç hata, lütfen bir hata bildirin</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>hesaplama çok maliyetli</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>yanlış sayıda argüman</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>geçersiz boyut - fonksiyon boyutsuz argümanlar gerektirebilir</translation>
    </message>
    <message>
        <source>error</source>
        <translation>hata</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>geçersiz ifade</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>bilinmeyen birim</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>bilinmeyen fonksiyon ya da değişken</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>özyineleme desteklenmiyor</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>saklanan tanım bozulmuş; lütfen fonksiyonu yeniden tanımlayın</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>dönüşüm hedefi bir birim olmalıdır</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Dönüşüm başarısız - boyut uyuşmazlığı</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON belgesi</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>düz metin belgesi</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML belgesi</translation>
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
        <translation>Çarpım</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Toplama</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Sayı</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Liste Değişmezi</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Yay Derecesi</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Yay Gradı</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radyan</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Tur</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Mutlak Değer</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Küpkök</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Yukarı Yuvarla (Tavan)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Aşağı Yuvarla (Taban)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Kesir Kısmı</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Tam Kısım</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Yarımı Sıfırdan Uzağa Yuvarla</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; duyarlık]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Yarımı Çifte Yuvarla</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>İşaret Fonksiyonu</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>N. Dereceden Kök</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Karekök</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Sıfıra Doğru Yuvarla (Kesme)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>İkili Gösterime Dönüştür</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Dolgulu İkili Gösterime Dönüştür</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Ondalık Gösterime Dönüştür</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Onaltılık Gösterime Dönüştür</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Dolgulu Onaltılık Gösterime Dönüştür</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Sekizli Gösterime Dönüştür</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Dolgulu Sekizli Gösterime Dönüştür</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Mantıksal VE</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Bir Bit Boyutuna Maskele</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Mantıksal DEĞİL</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Mantıksal VEYA</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Bit Sayımı (Hamming Ağırlığı)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Aritmetik Sola Kaydırma</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Aritmetik Sağa Kaydırma</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Değere İşaret Genişletme Uygula</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Mantıksal ÖZEL VEYA</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Madde Kütlesi</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molarite</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Molar Kütle</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Kombinasyon (Binom Katsayısı)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permütasyon (Düzenleme)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Karmaşık Eşlenik</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Sanal Kısım</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Karmaşık Sayının Fazı</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Gerçel Kısım</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Dikdörtgen Karmaşık Biçime Dönüştür</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Trigonometrik Karmaşık Biçime Dönüştür</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Üstel Karmaşık Biçime Dönüştür</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Cis Karmaşık Biçimine Dönüştür</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Fazör Karmaşık Biçimine Dönüştür</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Unix Zaman Damgasını Tarihe Dönüştür</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_zaman_damgası; GMT&apos;ye göre x saat fark</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Tarihi Unix Zaman Damgasına Dönüştür</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyyaagg.ssddsn; GMT&apos;ye göre x saat fark</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Üstel Fonksiyon</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Doğal Logaritma</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Keyfi Tabanda Logaritma</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>taban; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Onluk Logaritma</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>İkili Logaritma</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>IEEE-754 İkili Değerini Çöz</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; üs_bitleri; anlamlı_kısım_bitleri [; üs_kayması]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>64 Bit Çift Duyarlıklı Değeri Çöz</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>64 Bit Çift Duyarlıklı Değeri Kodla</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64 Bit Çift Duyarlıklı Yuvarlamadan Kalan</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>IEEE-754 İkili Değerini Kodla</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32 Bit Tek Duyarlıklı Yuvarlamadan Kalan</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>16 Bit Yarım Duyarlıklı Değeri Çöz</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>16 Bit Yarım Duyarlıklı Değeri Kodla</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16 Bit Yarım Duyarlıklı Yuvarlamadan Kalan</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>128 Bit Dörtlü Duyarlıklı Değeri Çöz</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>128 Bit Dörtlü Duyarlıklı Değeri Kodla</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128 Bit Dörtlü Duyarlıklı Yuvarlamadan Kalan</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>64 Bit Çift Duyarlıklı Değere Yuvarla</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>32 Bit Tek Duyarlıklı Değere Yuvarla</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>16 Bit Yarım Duyarlıklı Değere Yuvarla</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>128 Bit Dörtlü Duyarlıklı Değere Yuvarla</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>32 Bit Tek Duyarlıklı Değeri Çöz</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>32 Bit Tek Duyarlıklı Değeri Kodla</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Öklid Mod Alma</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>değer; modül</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>En Büyük Ortak Bölen</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Tamsayı Bölümü</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>bölünen; bölen</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>En Küçük Ortak Kat</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Modüler Üs Alma</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>taban; üs; modül</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Altmışlık Gösterime Dönüştür</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Mühendislik Gösterimine Dönüştür</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Rasyonel Gösterime Dönüştür</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Bilimsel Gösterime Dönüştür</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Niceliğin Sayısal Değeri</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Binom Birikimli Dağılım Fonksiyonu</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>en_fazla; deneme; olasılık</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Binom Dağılımı Ortalaması</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>deneme; olasılık</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Binom Olasılık Kütle Fonksiyonu</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>başarı; deneme; olasılık</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Binom Dağılımı Varyansı</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Hipergeometrik Birikimli Dağılım Fonksiyonu</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>en_fazla; toplam; başarı; deneme</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Hipergeometrik Dağılım Ortalaması</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>toplam; başarı; deneme</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Hipergeometrik Olasılık Kütle Fonksiyonu</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>sayı; toplam; başarı; deneme</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Hipergeometrik Dağılım Varyansı</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Poisson Birikimli Dağılım Fonksiyonu</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>olay; ortalama_olay</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Poisson Dağılımı Ortalaması</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>ortalama_olay</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Poisson Olasılık Kütle Fonksiyonu</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Poisson Dağılımı Varyansı</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Rastgele Ondalık Sayı</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[basamak]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Rastgele Tamsayı</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>en_büyük [; en_küçük]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Hata Fonksiyonu</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Tümleyen Hata Fonksiyonu</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Faktöriyelin Genişletilmesi [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Mutlak Sapma</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Ortalama (Aritmetik Ortalama)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Ortalama</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Geometrik Ortalama</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Ortanca Mutlak Sapma</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Ortanca Değer (50. Yüzdelik)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Popülasyon Standart Sapması (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Örneklem Standart Sapması (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Popülasyon Varyansı (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Örneklem Varyansı (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Matris Sütun Sayısı</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Popülasyon Korelasyon Matrisi (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Örneklem Korelasyon Matrisi (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Popülasyon Kovaryans Matrisi (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Örneklem Kovaryans Matrisi (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Vektörel Çarpım</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinant</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Skaler Çarpım</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Matrisi Düzleştir</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Ters Matris</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Vektör ya da Matris Normu</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Matris Rankı</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Matris Satır Sayısı</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Liste ya da Matris Şekli</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Matris İzi</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Matrisin Transpozu</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Ark Kosinüs</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Ters Hiperbolik Kosinüs</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Ark Sinüs</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Ark Tanjant</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>İki Argümanlı Ark Tanjant</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Ters Hiperbolik Sinüs</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Ters Hiperbolik Tanjant</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinüs</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Hiperbolik Kosinüs</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Kosinüs artı Sanal Sinüs</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Kotanjant</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Kosekant</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Sekant</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinüs</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Hiperbolik Sinüs</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tanjant</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Hiperbolik Tanjant</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Aritmetik</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Kimya</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Karmaşık</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatorik</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Olasılık</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistik</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Toplulaştırma</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Rastgele</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Taban dönüşümü</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Sayı biçimlendirme</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Tamsayı aritmetiği</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Özel fonksiyonlar</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Üstel ve Logaritmik</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Açı dönüşümü</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometri</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bit düzeyinde</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Kayan nokta</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Tarih ve Saat</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Doğrusal cebir</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Tanımlayıcı</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Alan</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Eşleşme bulunamadı</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Fonksiyonlar</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Yukarıdaki Tüm Hesaplamaları Kaldır</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Bu Hesaplamayı Kaldır</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Aşağıdaki Tüm Hesaplamaları Kaldır</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>İfade Düzenleyici</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Sonuç Kaydırma</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Sabitlerde Ara</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Geçmişteki Önceki İfade</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Geçmişteki Sonraki İfade</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Sonuçları Bir Sayfa Yukarı Kaydır</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Sonuçları Bir Sayfa Aşağı Kaydır</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Sonuçları Bir Satır Yukarı Kaydır</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Sonuçları Bir Satır Aşağı Kaydır</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>İlk Sonuca Kaydır</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Son Sonuca Kaydır</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Eylem ara:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Eyleme, kategoriye ya da kısayola göre ara</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Bir kutuya tıklayıp bir kısayola basın. Devre dışı bırakmak ya da varsayılanı geri yüklemek için satır menüsünü kullanın.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Tüm Varsayılanları Geri Yükle</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Bir Özel kutusuna tıklayıp kısayolunuza basın. Bir kısayolu devre dışı bırakmak ya da varsayılanı geri yüklemek için satır menüsünü kullanın. Diziler en fazla dört tuş bileşimi içerebilir.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>%1 için özel kısayol</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>%1 için kısayol seçenekleri</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Kısayolu Devre Dışı Bırak</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Varsayılanı Geri Yükle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Bu kısayol devre dışı.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Özel kısayol: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Varsayılan kısayolu kullanır: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>İfade düzenleyicide çalışır.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Etkin Quarkulator penceresinde çalışır.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Bir kısayol kaydetmek mevcut seçeneklerin yerini alır.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Sistem kısayolları Quarkulator&apos;a ulaşmadan önce yakalanabilir.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Kısayola basın...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Varsayılanı kullan</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Geçersiz Kısayol</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Atanacak bir tuş bileşimi seçin.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Ayrılmış Tuş</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter ve Return ifadeleri hesaplar. Escape açılır pencereleri kapatır, Tab odağı taşır. Başka bir kısayol seçin.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Kısayol Zaten Atanmış</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Bu kısayol şunlarla çakışıyor:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Yeniden atayıp çakışan bağlamaları kaldırmak istiyor musunuz? Daha kısa bir dizi, aynı tuşlarla başlayan dizilerle de çakışır.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Yeniden Ata</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>İfadeyi hesapla</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Toplama</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Çıkarma</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Çarpma</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Bölme</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Ondalık ayırıcı</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>İfadeyi temizle</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Bilimsel gösterim</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Sol parantez</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Sağ parantez</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Kuvvet</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Karekök</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>N. dereceden kök</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Onluk logaritma</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Bağlama göre yüzde</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Faktöriyel</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Son sonuç</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kare</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Argüman ayırıcı</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Üstel Fonksiyon</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Doğal logaritma</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinüs</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Ters sinüs</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinüs</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Ters kosinüs</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tanjant</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Ters tanjant</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Genel Kullanıcı Değişkeni</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Genel Kullanıcı Fonksiyonu</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Genel Kullanıcı Birimi</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Koru</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Gizli Yap...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Devre dışı</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı bırak</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Gezinme</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Düz &amp;metin</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;İçe Aktar...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Kullanıcı &amp;Tanımları...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Yeni &amp;Sekme</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Yeni &amp;Gizli Sekme</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Yeni &amp;Pencere</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Aç...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Yeniden Ad&amp;landır...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>Klo&amp;nla...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Geç&amp;mişi Temizle</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Sekmeyi &amp;Kapat</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Kapatılan Sekmeyi &amp;Yeniden Aç</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Oturumlar Klas&amp;örünü Aç</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>İfadeyi &amp;Temizle</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Sıfı&amp;rla</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Son &amp;Sonucu Kopyala</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>İfadeyi S&amp;eç</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Pa&amp;rantez İçine Al</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Sabitler</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Tam Ek&amp;ran Modu</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>Fo&amp;nksiyonlar</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Geçmiş</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Temel</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Bilimsel (geniş)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Bilimsel (dar)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Ö&amp;zel</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Formül Kitabı</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Durum Çubuğu</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>Ana &amp;Menü</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Kullanıcı D&amp;eğişkenleri</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bit alanı</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Sol</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>S&amp;ağ</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Yukarı</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>A&amp;şağı</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Bölmeyi &amp;Kapat</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Kullanıcı F&amp;onksiyonları</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Kullanıcı &amp;Birimleri</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Derece</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radyan</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;Grad</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Tur</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>De&amp;vir</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Her Zaman &amp;Üstte</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Başlangıçta Gizli Sekme Aç</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Quarkulator her başladığında yeni bir gizli sekme açıp ona odaklan.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Mevcut Pencereyi Etkinleştir</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Yeni Pencere Aç</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Yeni Sekme Aç</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>a&amp;ns&apos;ı Otomatik Ekle</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Yeni bir ifade +, -, * ya da / ile başlarsa Quarkulator önce &quot;ans&quot; ekler.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Otomatik &amp;Tamamlama</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Enter ile Kabul Et</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Geçerli otomatik tamamlama önerisini önce ok tuşlarıyla seçmeden Enter ile kabul et.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Yerleşik Fonksiyonlar</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Yerleşik &amp;Değişkenler</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Birimler</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Kullanıcı &amp;Fonksiyonları</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Kullanıcı De&amp;ğişkenleri</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Hesaplamadan Sonra İfadeyi Koru</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Enter&apos;a bastıktan sonra girilen ifadeyi düzenleyicide seçili tut.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Sayı Biçimi...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Tüm Ayarları Sıfırla...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Klavye Kısayolları...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Ö&amp;zel Tuş Takımını Düzenle...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uzaklaştır</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Sonraki Oturum Sekmesi ya da Bölmesi</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Önceki Oturum Sekmesi ya da Bölmesi</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Sonraki Denetime Odaklan</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Önceki Denetime Odaklan</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Gösterim &amp;&amp; Duyarlık...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir Zaman</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Her Zaman</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Yalnızca Tek Satırlı İfadeler İçin</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Canlı Sonuç Önizlemesini &amp;Göster</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Çıkışta &amp;Pencere Konumunu Kaydet</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Sözdizimi &amp;Vurgulama</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>&amp;Girişteki Basamakları Grupla</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Giriş basamaklarını seçilen sayı biçimine göre grupla.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Otomatik Giriş &amp;Düzeltmeleri</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>İşleçleri, boşlukları, parantezleri ve üsleri otomatik düzelt ve girişi geçerli karakterlerle sınırla.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Yanıp Sönen İmleç</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>İfade düzenleyicide imleci yanıp söndür.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape Düzenleyiciyi Temizler</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Açılır pencere ya da önizleme kapatıldıktan sonra odaklı ifade düzenleyiciyi Escape ile temizle.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Üzerine Gelince Vurgulama</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Küçük Boşluk</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Orta Boşluk</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Büyük Boşluk</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Yalnızca Tam Kısmı Grupla</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Yeni Sonuçları Otomatik Kopyala</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Geçmişi Temizleme Onayını Atla</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Gösterilen İfadeleri Sadeleştir</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Geçmiş &amp;Boyutu Sınırı...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Yazı Tipi...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Tema...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasik</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Quarkulator 0.12&apos;ye benzer bir görünüm kullan</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Modern</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Pencerenin tüm bölümlerinde Quarkulator temasını kullan</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>Ka&amp;rma</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Quarkulator temalı panellerle Klasik görünümü kullan</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>Ö&amp;zel</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Sistemi İzle</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Açık</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Koyu</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistem</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator &amp;Teması</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Dil...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Virgül</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Sistem Varsayılanı</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Nokta</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Nokta &amp;ve Virgül</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 Basamak</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 Basamak</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 Basamak</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 Basamak</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 Basamak</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 Basamak</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Ö&amp;zel...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>En Yakın, Yarım &amp;Uzağa (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>En Yakın, Yarım &amp;Çifte (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>&amp;Sıfıra Doğru (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>&amp;Yukarı Yuvarla (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>A&amp;şağı Yuvarla (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Otomatik</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>İ&amp;kili</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Mühendislik</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Sondaki &amp;Sıfırları Kaldır</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Sabit Noktalı</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>On&amp;altılık</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>S&amp;ekizli</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Rasyonel</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Bilimsel</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Dikdörtgen</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Üstel</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometrik</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fazör</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>Alt&amp;mışlık</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>Ü&amp;stel (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Kesirli (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>Kullanıcı &amp;Kılavuzu</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Güncellemeleri &amp;Denetle</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Sorunlar ve &amp;Geri Bildirim</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Topluluk</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Kaynak Kod</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Bağış Yap</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>Quarkulator &amp;Hakkında</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Uygulama &amp;Tanılama</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Bağlam Yardımı</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>%1 numaralı hesaplamadan yeniden hesaplanamadı: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Geçmiş Boyutu Sınırına Ulaşıldı</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Bu hesaplama geçmişteki son boş yeri dolduruyor. Sonraki hesaplamalar en eski hesaplamayı geçmişten kaldıracak. Sınırı Oturum &gt; Geçmiş Boyutu Sınırı&apos;ndan artırabilirsiniz.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Geçersiz yeniden hesaplama başlangıç dizini</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Hesaplama düzenleniyor. İptal etmek için Esc&apos;ye iki kez basın.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Geçerli değer: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geçmişi Temizle</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Bu oturumun hesaplamaları ve bitmemiş ifadesi temizlensin mi?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Oturum değişkenleri, fonksiyonları ve birimleri korunur.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Bu oturumun hesaplamaları, bitmemiş ifadesi, değişkenleri, fonksiyonları ve birimleri sıfırlansın mı?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Genel kullanıcı tanımları korunur.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Hesaplama Ayarları</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Sonuçları Sına</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Sonuçları Uygula</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Kullanıcı tanımları kaydedildi.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Kullanıcı Tanımları</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Kullanıcı tanımları dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Sabitler</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Fonksiyonlar</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Kullanıcı Değişkenleri</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Kullanıcı Fonksiyonları</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Kullanıcı Birimleri</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Oturumu İçe Aktar</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON dosyası (*.json);;Tüm dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>%1 dosyasından okunamıyor</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Seçilen dosya geçerli bir JSON değil: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Seçilen dosya bir Quarkulator oturumu JSON dosyası değil.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Bu dosya eski bir Quarkulator oturum biçimi kullanıyor ve içe aktarılamaz.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Seçilen JSON dosyasında gerekli $schema alanı eksik.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Seçilen JSON dosyası desteklenmeyen bir JSON şeması kullanıyor: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Seçilen JSON dosyasında Quarkulator oturum şeması tanımlayıcısı ($id) eksik.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Seçilen JSON dosyası desteklenmeyen bir Quarkulator oturum biçimi kullanıyor: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Seçilen JSON dosyasında gerekli oturum adı eksik.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Seçilen JSON dosyasının oturum adı boş.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Seçilen JSON dosyasında geçersiz ya da eksik Quarkulator oturum verisi var.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Oturum %1 konumuna kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Oturumu HTML olarak dışa aktar</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML dosyası (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Oturumu JSON olarak dışa aktar</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Oturumu düz metin olarak dışa aktar</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Metin dosyası (*.txt);;Tüm dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>%1 dosyasına yazılamıyor</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Oturumlar Klasörünü Aç</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Oturumlar klasörü oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Oturumlar klasörü açılamadı: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Önizlemeyi kapat</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Gizli oturum: kapatıldığında içeriği atılır.
Normal bir oturuma dönüştürmek için Oturum &gt; Koru&apos;yu seçin.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Gizli]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Tüm Ayarları Sıfırla</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Tüm ayarlar varsayılan değerlerine sıfırlansın mı?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Buna görünüm, düzenleme, sonuç biçimleri, klavye kısayolları ve pencere tercihleri dahildir. Hesaplamalarınız, açık oturumlarınız ve kullanıcı tanımlarınız korunur.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Ayarlar dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Ayarlar %1 konumuna kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Özel Duyarlık</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Kesir basamakları:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Geçmiş Boyutu Sınırı</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Bu oturum için en fazla geçmiş kaydı sayısı (0 = sınırsız):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Ondalık basamaklar:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Oturum adı:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Oturum Aç</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>%1 oturum dosyası açılamadı.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Oturumu Sil</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Oturumu Yeniden Adlandır</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>%1 adlı bir oturum zaten var.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>%1 oturum dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>%1 oturum dosyası silinemedi.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Oturumu Klonla</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>%1 oturum dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Oturumu Gizli Yap</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Kaydedilmiş %1 oturumu silinecek. İçeriği gizli bir oturumda açık kalacak ve o oturum kapatıldığında ya da Quarkulator kapandığında atılacak.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Gizli Yap</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Kaydedilmiş %1 oturumu silinemedi.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Oturumu Koru</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Oturum kaydedilemedi. Gizli olarak kalıyor.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Yeniden Adlandır...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonla...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Sekmeyi Kapat</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Yeni Sekme</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Yeni Gizli Sekme</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Aç...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Kapatılan Sekmeyi Yeniden Aç</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Bölmelere Ayır</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Bölmeyi Kapat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Açı Modu:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Gösterim:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Duyarlık:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radyan</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tur</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Devir</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Derece</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Otomatik ondalık</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Sabit noktalı ondalık</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Bilimsel ondalık</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Mühendislik ondalığı</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rasyonel</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>İkili</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Sekizli</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Onaltılık</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Altmışlık</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Oturumu Kapat</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Oturum</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>Tuş T&amp;akımı</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>Bö&amp;lmelere Ayır</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Ayarlar</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>Gö&amp;rünüm</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>Hazır &amp;Stiller</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Sistem &amp;Renk Modu</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menüler</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Paneller</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Giriş ve Sonuçlar</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Yakınlaştırma</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>Düze&amp;nleme</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>Otomatik &amp;Tamamlama</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Yukarı/Aşağı Ok ile Geçmiş</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Sonuçlar</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Yuvarlama Modu</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Karmaşık Biçim</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>S&amp;anal Birim</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Birim Gösterimi</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>Açı &amp;Modu</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Pencere</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Sonraki Başlatmalarda</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Gösterim</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Ondalık</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Duyarlık</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Açık Temalar</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Koyu Temalar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>İçe Aktar...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Dışa Aktar...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>%1 için renk seç</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Temayı İçe Aktar</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Tema dosyası (*.json);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Temanın Üzerine Yaz</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Temayı Dışa Aktar</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Geçersiz tema dosyası.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>&quot;%1&quot; teması yerleşik bir temayla çakıştığı için içe aktarılamıyor.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Yazılabilir bir tema klasörü bulunamıyor.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>%1 tema dosyasının üzerine yazılamıyor</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Tema dosyası %1 konumuna kopyalanamıyor</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>&quot;%1&quot; adlı özel bir tema zaten var. Üzerine yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Tema yerleşik bir temayla çakıştığı için &quot;%1&quot; olarak dışa aktarılamıyor.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Sistem Varsayılanı</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Dili seçin:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Düzenleyici ve Sonuç Yazı Tipi</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Dışa Aktar</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>Araç İp&amp;uçları</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>geçerli bir tanım değil</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Hatalı kullanıcı tanımları: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Kaydedilmemiş Oturumları Dışa Aktar</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>%1 tema dosyası içe aktarılamıyor, çünkü adı boş ya da nokta ile başlıyor.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>%1 tema dosyası dışa aktarılamıyor, çünkü adı boş ya da nokta ile başlıyor.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>%1 oturum dosyası okunamadı: %2; dosya değiştirilmeden bırakıldı</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>&quot;%1&quot; oturumu ve dosyası silinsin mi?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Kaydedilen düzen geri yüklenebilmesi için basitleştirildi; tüm sekmeler korundu.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Oturum %1 konumuna dışa aktarılıyor...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Oturum %1 konumuna dışa aktarıldı.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator Kılavuzu</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator Kılavuzu</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Kılavuz açılamıyor.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Sayı Biçimi</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Sonuçlar ve giriş basamaklarının gruplanması için sayı biçimini seçin.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Not: giriş sayılarında, seçilen gösterim biçiminden farklı olsalar bile açık biçimler kabul edilir.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Otomatik ondalık</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Sabit noktalı ondalık</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Mühendislik ondalığı</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Bilimsel ondalık</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rasyonel</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>İkili</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Sekizli</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Onaltılık</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Altmışlık</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Metin ekle</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>İfadeyi temizle</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>İfadeyi hesapla</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulator Başlatılamıyor</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator çalışan örnekle iletişim kuramıyor ya da yerel sunucusunu başlatamıyor. Biraz bekleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>yazma başarısız oldu</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>yazma iptal edildi</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>bir Quarkulator oturum dosyası değil</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator, %1 veri klasörüyle zaten çalışıyor.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Web sayfası açılamadı: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Gizli Oturumu Kapat</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>&quot;%1&quot; gizli oturumu kapatılsın mı? Hesaplamaları geri getirilemez.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Veri klasörünün kilidini başka bir kullanıcı tutuyor.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>yalnızca size ait bir dosya değil</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>yalnızca size ait bir klasör değil</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 kullanılamıyor: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator, ikinci bir kopyasının %1 veri klasörünü kullanmadığından emin olamıyor.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Bu kilitlerden birinin önünde duranı kaldırın ya da düzeltin, ardından Quarkulator&apos;ı yeniden başlatın.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>dosya okunurken değişti</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Kaydedilmemiş hesaplamalar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Dışa Aktar...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Yine de Çık</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Bu dosyalar kaydedilemedi:
%1

Yeniden deneyin, oturumları başka bir klasöre dışa aktarın ya da kaydetmeden çıkın.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Ayarlar kaydedilemedi:
%1

Tüm oturumlar kaydedildi. Dosyaya yazılabildiğinde yeniden deneyin ya da ayarları kaydetmeden çıkın.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Bu oturumlar ve ayarlar kaydedilemedi:
%1

Yeniden deneyin, oturumları başka bir klasöre dışa aktarın ya da kaydetmeden çıkın. Dışa aktarma yalnızca oturumları kapsar: ayarlar yalnızca yeniden denenerek kaydedilir.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Düzenlemeyi iptal et</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Sonucu kopyala</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>İfadeyi düzenle</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Ayarları değiştir</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Hesaplamayı kaldır</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seçim</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>İfade</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Hesaplama</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Tek Satır Olarak Hesaplama</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>İfadeyi Düzenle</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Ayarları Değiştir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Bu Hesaplama</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Yukarıdaki Tüm Hesaplamalar</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Aşağıdaki Tüm Hesaplamalar</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Yeni Sekme</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Yeni Gizli Sekme</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Oturum</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Aç...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;İçe Aktar...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Dışa Aktar</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Düz &amp;metin</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonla...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Yeniden Adlandır...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Koru</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Gizli Yap...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geçmişi Temizle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Bölmelere Ayır</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Bölmeyi Kapat</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Ana Menü</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>En alta kaydır</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Ana Satır</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Ek Satır 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Ek Satır 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Ek Satır 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Ek Satır 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Gösterim ve Duyarlık</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Sonuç Satırı</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Gösterim</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Ondalık Basamaklar</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>ayarlar dosyasının çalışma kopyası oluşturulamadı</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>ayarlar yazılamadı</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>ayarlar tamamen yazılamadı</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>ayarlar klasörü oluşturulamadı</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Kaydedilmemiş dosyalar: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Kullanıcı Tanımları</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Bu tanımlar geneldir ve her oturuma yüklenir.
Oturumlar bunları değiştiremez; oturum düzenleyicisindeki aynı adlı tanımları geçersiz kılarlar.
Her satıra bir tanım girin.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Örnekler:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Doğrula</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>İçe aktarılan değişkenler: %1
İçe aktarılan fonksiyonlar: %2
İçe aktarılan birimler: %3
Hatalı satır numaraları: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Satır %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Bu satırlarda hata var:
%1

Tanımlar yine de kaydedilsin mi?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Eşleşme bulunamadı</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tümünü Sil</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Kullanıcı Fonksiyonları</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Eşleşme bulunamadı</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tümünü Sil</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Kullanıcı Birimleri</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Eşleşme bulunamadı</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tümünü Sil</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Kullanıcı Değişkenleri</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Bağlantı yok. Lütfen internet bağlantınızı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Mevcut en son sürüm doğrulanamadı.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 güncel.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Güncelleme Var</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Daha yeni bir sürüm (%1) var.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;İndirmek için web sitesini ziyaret edin.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
