<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Kuhusu Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Timu ya Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Mwandishi mkuu | Nembo | Mtunzaji</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Wasanidi wakuu</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Mwandishi wa awali</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Injini ya hisabati</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Shukrani</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Kila aliyeripoti tatizo, aliyejaribu toleo au aliyetafsiri programu</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Hakimiliki © 2026 Timu ya Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator ni programu huru: unaweza kuitumia, kuinakili, kuibadilisha na kuishiriki chini ya masharti ya leseni iliyochapishwa pamoja na msimbo wake wa chanzo.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Inasambazwa kwa matumaini kwamba itakuwa na manufaa, lakini bila dhamana yoyote; hata bila dhamana inayodokezwa ya kufaa kuuzwa au kufaa kwa madhumuni fulani.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Weka biti kuwa sifuri</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Geuza biti</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Sogeza biti kushoto</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Sogeza biti kulia</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Faharasa</translation>
    </message>
    <message>
        <source>area</source>
        <translation>eneo</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>mzingo</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>kipenyo</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>nusukipenyo</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>ujazo</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>eneo la uso</translation>
    </message>
    <message>
        <source>height</source>
        <translation>kimo</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>kimo cha mshazari</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>mlalo wa uso</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>mlalo wa ndani</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>urefu wa ukingo</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>urefu wa tao</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>pembe ya kitovu (nyuzi)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>ukinzani</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>volteji</translation>
    </message>
    <message>
        <source>current</source>
        <translation>mkondo</translation>
    </message>
    <message>
        <source>power</source>
        <translation>nguvu</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>ukinzani mwitiko wa koili</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>ukinzani mwitiko wa kapasita</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>indaktansi</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>kapasitansi</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>masafa</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>masafa ya mwangwi</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>kisabiti cha dielektriki</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>kipenyo cha ndani cha kondakta wa nje</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>kipenyo cha nje cha kondakta wa ndani</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>kasi ya mwanga</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>nguvu ya kuingiza</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>nguvu iliyoakisiwa</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>nguvu iliyopitishwa</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>hasara ya kurudi</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>mgawo wa uakisi</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>uwiano wa wimbi simama</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>impedansi iliyosawazishwa</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>masafa (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Duara</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Koni</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Mchemraba</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Silinda</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Kisekta</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Tufe</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Mlinganyo wa Kipeo cha Pili</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Ubadilishaji wa Msingi wa Logariti</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Sheria ya Ohm</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Nguvu</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Ukinzani Mwitiko</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Mwangwi</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Masafa ya Redio</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Impedansi Bainifu (koaksia)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Kasi ya Uenezi (koaksia)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Uwiano wa Wimbi Simama na Hasara ya Kurudi</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Urefu wa Wimbi katika Anga Huru</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antena</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Aljebra</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Jiometri</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Elektroniki</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Kitabu cha Fomula</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Tafuta visabiti</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Hakuna kinacholingana</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Hisabati</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Fizikia (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Kemia (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomia</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Bila kategoria</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Vya ulimwengu wote</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Vya sumakuumeme</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Vya fizikia-kemia</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atomiki na Kinyuklia — Jumla</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atomiki na Kinyuklia — Elektrodhaifu</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atomiki na Kinyuklia — Elektroni</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atomiki na Kinyuklia — Muoni</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atomiki na Kinyuklia — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atomiki na Kinyuklia — Protoni</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atomiki na Kinyuklia — Nyutroni</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atomiki na Kinyuklia — Dyuteroni</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atomiki na Kinyuklia — Tritoni</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atomiki na Kinyuklia — Helioni</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atomiki na Kinyuklia — Chembe alfa</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atomiki na Kinyuklia — Vipimo vya atomiki</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atomiki na Kinyuklia — Mahusiano ya ubadilishaji wa nishati</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atomiki na Kinyuklia — Vipimo vya eksirei</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atomiki na Kinyuklia — Masahihisho ya kinga ya sumaku</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Masi</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Muda wa maisha</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Masi za Moli</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Uelektrohasi</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Nishati ya Uayonishaji</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Visabiti Rasmi (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Makadirio Bora ya Sasa (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>impedansi bainifu ya ombwe (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>kisabiti cha Planck kilichopunguzwa (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>upitishaji umeme wa ombwe (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>kisabiti cha mvutano cha Newton (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>upitishaji sumaku wa ombwe (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>kisabiti cha Planck (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>kasi ya mwanga katika ombwe (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>mchapuko sanifu wa mvutano (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>kisabiti cha mvutano cha Newton kugawanywa kwa h-mstari c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>urefu wa Planck</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>kisabiti cha Planck katika eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>masi ya Planck</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>nishati sawa na masi ya Planck katika GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>halijoto ya Planck</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>muda wa Planck</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>kisabiti cha Planck kilichopunguzwa katika eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>kisabiti cha Planck kilichopunguzwa mara c katika MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>magnetoni ya Bohr</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>kwanta ya upitishaji (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>kisabiti cha Coulomb (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>chaji ya msingi (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>chaji ya msingi kugawanywa kwa h-mstari</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>thamani ya kimapokeo ya kisabiti cha Josephson</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>kisabiti cha Josephson</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>thamani ya kimapokeo ya ampea-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>thamani ya kimapokeo ya kulombu-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>thamani ya kimapokeo ya faradi-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>thamani ya kimapokeo ya henri-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>thamani ya kimapokeo ya ohm-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>thamani ya kimapokeo ya volti-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>thamani ya kimapokeo ya wati-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>kwanta ya fluksi sumaku (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>magnetoni ya kinyuklia</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>kinyume cha kwanta ya upitishaji</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>thamani ya kimapokeo ya kisabiti cha von Klitzing</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>kisabiti cha von Klitzing</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>kipimo cha atomiki cha momenti dipoli sumaku</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>kipimo cha atomiki cha msongamano wa fluksi sumaku</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>magnetoni ya Bohr katika eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>magnetoni ya Bohr katika Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>magnetoni ya Bohr katika mita kinyume kwa tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>magnetoni ya Bohr katika K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>magnetoni ya kinyuklia katika eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>magnetoni ya kinyuklia katika mita kinyume kwa tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>magnetoni ya kinyuklia katika K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>magnetoni ya kinyuklia katika MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>nusukipenyo cha Bohr (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>kisabiti cha muundo laini (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>nishati ya Hartree (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>nishati ya Hartree katika eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>kwanta ya mzunguko</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>kwanta ya mzunguko mara 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>kisabiti cha Rydberg (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>uhusiano kipimo cha masi atomiki–hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>uhusiano kipimo cha masi atomiki–hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>uhusiano kipimo cha masi atomiki–mita kinyume</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>uhusiano kipimo cha masi atomiki–jouli</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>uhusiano kipimo cha masi atomiki–kelvini</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>uhusiano kipimo cha masi atomiki–kilogramu</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>kipimo cha atomiki cha upolarishaji-juu wa kwanza</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>kipimo cha atomiki cha upolarishaji-juu wa pili</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>kipimo cha atomiki cha chaji (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>kipimo cha atomiki cha msongamano wa chaji</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>kipimo cha atomiki cha mkondo</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>kipimo cha atomiki cha momenti dipoli ya umeme</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>kipimo cha atomiki cha uga wa umeme</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>kipimo cha atomiki cha gradienti ya uga wa umeme</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>kipimo cha atomiki cha upolarishaji wa umeme</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>kipimo cha atomiki cha potenshali ya umeme</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>kipimo cha atomiki cha momenti kwadrupoli ya umeme</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>kipimo cha atomiki cha tendo</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>kipimo cha atomiki cha nishati</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>kipimo cha atomiki cha nguvu</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>kipimo cha atomiki cha urefu</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>uhusiano hertz–kipimo cha masi atomiki</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>uhusiano hertz–elektronivolti</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>uhusiano hertz–hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>uhusiano hertz–mita kinyume</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>uhusiano hertz–jouli</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>uhusiano hertz–kelvini</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>uhusiano hertz–kilogramu</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>masafa ya mpito laini sana wa Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>kinyume cha kisabiti cha muundo laini (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>uhusiano mita kinyume–kipimo cha masi atomiki</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>uhusiano mita kinyume–elektronivolti</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>uhusiano mita kinyume–hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>uhusiano mita kinyume–hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>uhusiano mita kinyume–jouli</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>uhusiano mita kinyume–kelvini</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>uhusiano mita kinyume–kilogramu</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>uhusiano jouli–kipimo cha masi atomiki</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>uhusiano jouli–elektronivolti</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>uhusiano jouli–hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>uhusiano jouli–hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>uhusiano jouli–mita kinyume</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>uhusiano jouli–kelvini</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>uhusiano jouli–kilogramu</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>uhusiano kelvini–kipimo cha masi atomiki</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>uhusiano kelvini–elektronivolti</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>uhusiano kelvini–hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>uhusiano kelvini–hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>uhusiano kelvini–mita kinyume</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>uhusiano kelvini–jouli</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>uhusiano kelvini–kilogramu</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>uhusiano kilogramu–kipimo cha masi atomiki</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>uhusiano kilogramu–elektronivolti</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>uhusiano kilogramu–hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>uhusiano kilogramu–hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>uhusiano kilogramu–mita kinyume</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>uhusiano kilogramu–jouli</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>uhusiano kilogramu–kelvini</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>kigezo cha kimiani cha silikoni (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>ufanisi wa mwangaza</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>kipimo asilia cha nishati</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>kipimo asilia cha nishati katika MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>kipimo asilia cha tendo (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>kipimo asilia cha tendo katika eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>kipimo asilia cha urefu</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>kipimo asilia cha masi</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>kipimo asilia cha momentamu</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>kipimo asilia cha momentamu katika MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>kipimo asilia cha muda</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>kipimo asilia cha kasi</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>kisabiti cha Rydberg mara c katika Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>kisabiti cha Rydberg mara hc katika eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>kisabiti cha Rydberg mara hc katika J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>kisabiti cha muungano cha Fermi</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>pembe ya mchanganyiko dhaifu</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>uwiano wa masi W kwa Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>eneo mtawanyiko la Thomson (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>masi ya elektroni (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>masi ya elektroni katika u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>nishati sawa na masi ya elektroni (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>nishati sawa na masi ya elektroni katika MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>urefu wa wimbi wa Compton</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>urefu wa wimbi wa Compton uliopunguzwa</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>nusukipenyo cha kawaida cha elektroni (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>uwiano wa chaji kwa masi ya elektroni</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku elektroni–dyuteroni</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>uwiano wa masi elektroni–dyuteroni</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>kipengele g cha elektroni (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>uwiano wa jiromagneti wa elektroni (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>uwiano wa jiromagneti wa elektroni katika MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>uwiano wa masi elektroni–helioni</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>momenti sumaku ya elektroni (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>hitilafu ya momenti sumaku ya elektroni (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya elektroni kwa magnetoni ya Bohr</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya elektroni kwa magnetoni ya kinyuklia</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>masi ya moli ya elektroni (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku elektroni–muoni</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>uwiano wa masi elektroni–muoni</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku elektroni–nyutroni</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>uwiano wa masi elektroni–nyutroni</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku elektroni–protoni</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>uwiano wa masi elektroni–protoni</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>masi atomiki linganifu ya elektroni (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>uwiano wa masi elektroni–tau</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>uwiano wa masi ya elektroni kwa chembe alfa</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku ya elektroni kwa helioni iliyokingwa</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku ya elektroni kwa protoni iliyokingwa</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>uwiano wa masi elektroni–tritoni</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>uhusiano elektronivolti–kipimo cha masi atomiki</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>uhusiano elektronivolti–hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>uhusiano elektronivolti–hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>uhusiano elektronivolti–mita kinyume</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>uhusiano elektronivolti–jouli</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>uhusiano elektronivolti–kelvini</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>uhusiano elektronivolti–kilogramu</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>uhusiano hartree–kipimo cha masi atomiki</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>uhusiano hartree–elektronivolti</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>urefu wa wimbi wa Compton wa muoni</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>uwiano wa masi muoni–elektroni</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>kipengele g cha muoni</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>momenti sumaku ya muoni</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>hitilafu ya momenti sumaku ya muoni</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya muoni kwa magnetoni ya Bohr</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya muoni kwa magnetoni ya kinyuklia</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>masi ya muoni</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>nishati sawa na masi ya muoni</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>nishati sawa na masi ya muoni katika MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>masi ya muoni katika u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>masi ya moli ya muoni</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>uwiano wa masi muoni–nyutroni</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku muoni–protoni</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>uwiano wa masi muoni–protoni</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>uwiano wa masi muoni–tau</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>urefu wa wimbi wa Compton uliopunguzwa wa muoni</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>urefu wa wimbi wa Compton uliopunguzwa wa tau</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>urefu wa wimbi wa Compton wa tau</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>uwiano wa masi tau–elektroni</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>masi ya tau</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>nishati sawa na masi ya tau</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>masi ya tau katika u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>masi ya moli ya tau</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>uwiano wa masi tau–muoni</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>uwiano wa masi tau–nyutroni</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>uwiano wa masi tau–protoni</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>uwiano wa chaji kwa masi ya protoni</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>urefu wa wimbi wa Compton wa protoni</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>uwiano wa masi protoni–elektroni</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>kipengele g cha protoni (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>uwiano wa jiromagneti wa protoni (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>uwiano wa jiromagneti wa protoni katika MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>momenti sumaku ya protoni (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya protoni kwa magnetoni ya Bohr</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya protoni kwa magnetoni ya kinyuklia</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>sahihisho la kinga ya sumaku ya protoni</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>masi ya protoni (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>nishati sawa na masi ya protoni</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>nishati sawa na masi ya protoni katika MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>masi ya protoni katika u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>masi ya moli ya protoni (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>uwiano wa masi protoni–muoni</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku protoni–nyutroni</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>uwiano wa masi protoni–nyutroni</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>masi atomiki linganifu ya protoni (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>nusukipenyo cha chaji (rms) cha protoni</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>uwiano wa masi protoni–tau</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>urefu wa wimbi wa Compton uliopunguzwa wa protoni</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>uwiano wa jiromagneti wa protoni iliyokingwa</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>uwiano wa jiromagneti wa protoni iliyokingwa katika MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>momenti sumaku ya protoni iliyokingwa</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya protoni iliyokingwa kwa magnetoni ya Bohr</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya protoni iliyokingwa kwa magnetoni ya kinyuklia</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>urefu wa wimbi wa Compton wa nyutroni</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku nyutroni–elektroni</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>uwiano wa masi nyutroni–elektroni</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>kipengele g cha nyutroni (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>uwiano wa jiromagneti wa nyutroni (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>uwiano wa jiromagneti wa nyutroni katika MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>momenti sumaku ya nyutroni (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya nyutroni kwa magnetoni ya Bohr</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya nyutroni kwa magnetoni ya kinyuklia</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>masi ya nyutroni (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>nishati sawa na masi ya nyutroni</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>nishati sawa na masi ya nyutroni katika MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>masi ya nyutroni katika u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>masi ya moli ya nyutroni (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>uwiano wa masi nyutroni–muoni</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku nyutroni–protoni</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>tofauti ya masi nyutroni–protoni</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>nishati sawa na tofauti ya masi nyutroni–protoni</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>nishati sawa na tofauti ya masi nyutroni–protoni katika MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>tofauti ya masi nyutroni–protoni katika u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>uwiano wa masi nyutroni–protoni</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>masi atomiki linganifu ya nyutroni (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>uwiano wa masi nyutroni–tau</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku ya nyutroni kwa protoni iliyokingwa</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>urefu wa wimbi wa Compton uliopunguzwa wa nyutroni</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku dyuteroni–elektroni</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>uwiano wa masi dyuteroni–elektroni</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>kipengele g cha dyuteroni</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>momenti sumaku ya dyuteroni</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya dyuteroni kwa magnetoni ya Bohr</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya dyuteroni kwa magnetoni ya kinyuklia</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>masi ya dyuteroni</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>nishati sawa na masi ya dyuteroni</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>nishati sawa na masi ya dyuteroni katika MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>masi ya dyuteroni katika u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>masi ya moli ya dyuteroni</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku dyuteroni–nyutroni</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku dyuteroni–protoni</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>uwiano wa masi dyuteroni–protoni</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>masi atomiki linganifu ya dyuteroni (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>nusukipenyo cha chaji (rms) cha dyuteroni</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>uwiano wa masi tritoni–elektroni</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>kipengele g cha tritoni (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>momenti sumaku ya tritoni (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya tritoni kwa magnetoni ya Bohr</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya tritoni kwa magnetoni ya kinyuklia</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>masi ya tritoni (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>nishati sawa na masi ya tritoni</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>nishati sawa na masi ya tritoni katika MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>masi ya tritoni katika u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>masi ya moli ya tritoni (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>uwiano wa masi tritoni–protoni</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>masi atomiki linganifu ya tritoni (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku ya tritoni kwa protoni</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>uwiano wa masi helioni–elektroni</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>kipengele g cha helioni (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>momenti sumaku ya helioni (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya helioni kwa magnetoni ya Bohr</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya helioni kwa magnetoni ya kinyuklia</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>masi ya helioni (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>nishati sawa na masi ya helioni</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>nishati sawa na masi ya helioni katika MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>masi ya helioni katika u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>masi ya moli ya helioni (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>uwiano wa masi helioni–protoni</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>masi atomiki linganifu ya helioni (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>mhamo wa kinga wa helioni</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>uwiano wa jiromagneti wa helioni iliyokingwa</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>uwiano wa jiromagneti wa helioni iliyokingwa katika MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>momenti sumaku ya helioni iliyokingwa</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya helioni iliyokingwa kwa magnetoni ya Bohr</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>uwiano wa momenti sumaku ya helioni iliyokingwa kwa magnetoni ya kinyuklia</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku ya helioni iliyokingwa kwa protoni</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>uwiano wa momenti sumaku ya helioni iliyokingwa kwa protoni iliyokingwa</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>masi ya chembe alfa</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>masi ya chembe alfa katika u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>nishati sawa na masi ya chembe alfa</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>nishati sawa na masi ya chembe alfa katika MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>uwiano wa masi chembe alfa–elektroni</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>uwiano wa masi chembe alfa–protoni</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>nusukipenyo cha chaji (rms) cha chembe alfa</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>masi ya moli ya chembe alfa</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>masi atomiki linganifu ya chembe alfa (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>kisabiti cha masi atomiki (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>kisabiti cha Avogadro</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>kisabiti cha Boltzmann (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>kisabiti cha Boltzmann katika eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>kisabiti cha Boltzmann katika Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>kisabiti cha Boltzmann katika mita kinyume kwa kelvini</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elektronivolti (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>kisabiti cha Faraday (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>kisabiti cha kwanza cha mnururisho (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>kisabiti cha kwanza cha mnururisho kwa mng&apos;ao wa spektra</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>kisabiti cha gesi cha moli (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>kisabiti cha Loschmidt (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>kisabiti cha Loschmidt (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>kisabiti cha Planck cha moli</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>kisabiti cha pili cha mnururisho (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>kisabiti cha Stefan-Boltzmann (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>nafasi ya kimiani ya Si bora (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>nishati sawa na kisabiti cha masi atomiki</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>nishati sawa na kisabiti cha masi atomiki katika MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>uhusiano kipimo cha masi atomiki–elektronivolti</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>kisabiti cha masi ya moli (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>masi ya moli ya kaboni-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>ujazo wa moli wa gesi bora (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>ujazo wa moli wa gesi bora (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>ujazo wa moli wa silikoni</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>kisabiti cha Sackur-Tetrode (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>kisabiti cha Sackur-Tetrode (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>kisabiti cha sheria ya uhamisho ya Wien kwa masafa</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>kisabiti cha sheria ya uhamisho ya Wien kwa urefu wa wimbi</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>angahewa sanifu (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>shinikizo la hali sanifu (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angstromu nyota (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>kipimo x cha shaba</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>kipimo x cha molibdeni</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>kipimo cha atomiki cha usumakishaji</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>kipimo cha atomiki cha masi (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>kipimo cha atomiki cha momentamu</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>kipimo cha atomiki cha upitishaji umeme</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>kipimo cha atomiki cha muda</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>kipimo cha atomiki cha kasi</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>uhusiano hartree–hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>uhusiano hartree–mita kinyume</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>uhusiano hartree–jouli</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>uhusiano hartree–kelvini</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>uhusiano hartree–kilogramu</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>tofauti ya kinga ya d na p katika HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>tofauti ya kinga ya t na p katika HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pai (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>namba ya Euler (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>uwiano wa dhahabu (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>kisabiti cha Euler-Mascheroni (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>nusukipenyo rasmi cha Jua</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>mnururisho jumla rasmi wa Jua</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>mwangaza rasmi wa Jua</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>halijoto bainifu rasmi ya Jua</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>kigezo rasmi cha masi ya Jua</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>nusukipenyo rasmi cha ikweta ya Dunia</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>nusukipenyo rasmi cha ncha za Dunia</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>kigezo rasmi cha masi ya Dunia</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>nusukipenyo rasmi cha ikweta ya Jupita</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>nusukipenyo rasmi cha ncha za Jupita</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>kigezo rasmi cha masi ya Jupita</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>thamani ya wastani ya moja kutoa kasi ya TCG ikilinganishwa na TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>kigezo cha masi ya Jua (kinachoendana na TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>kigezo cha masi ya Jua (kinachoendana na TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>nusukipenyo cha ikweta ya Dunia (kinachoendana na TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>kipengele cha umbo dinamiki cha Dunia</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>kasi ya mabadiliko ya kipengele cha umbo dinamiki cha Dunia kwa muda</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>kisabiti cha mvutano cha kitovu-dunia (kinachoendana na TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>kisabiti cha mvutano cha kitovu-dunia (kinachoendana na TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>kisabiti cha mvutano cha kitovu-dunia (kinachoendana na TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>potenshali ya jiodi</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>kasi ya pembe ya wastani rasmi ya Dunia (inayoendana na TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>uwiano wa masi ya Mwezi kwa Dunia</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>uwiano wa masi ya Jua kwa Zebaki</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>uwiano wa masi ya Jua kwa Zuhura</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>uwiano wa masi ya Jua kwa Mihiri</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>uwiano wa masi ya Jua kwa Jupita</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>uwiano wa masi ya Jua kwa Zohali</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>uwiano wa masi ya Jua kwa Uranasi</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>uwiano wa masi ya Jua kwa Neptuni</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>uwiano wa masi ya Jua kwa (134340) Pluto</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>uwiano wa masi ya Jua kwa (136199) Eris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>uwiano wa masi ya (1) Ceres kwa Jua</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>uwiano wa masi ya (2) Pallas kwa Jua</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>uwiano wa masi ya (4) Vesta kwa Jua</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>mshazari wa wastani wa ekliptiki katika J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Fani</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Fani ndogo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Hakuna kinacholingana</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jina</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Thamani</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Kipimo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Zote</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Visabiti</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Msingi</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Kisayansi (pana)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Kisayansi (nyembamba)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Kibodi Maalum ya Vitufe</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Nakili Mpangilio Tayari</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Safu mlalo:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Safu wima:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Mpangilio tayari:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Safu mlalo</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Safu wima</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Lebo</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Tabia</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Maandishi</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Bofya Nakili Mpangilio Tayari ili kubadilisha jedwali kwa mpangilio uliochaguliwa.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Bofya mara mbili kisanduku cha Lebo au Maandishi ili kukihariri. Lebo huonyeshwa kwenye kitufe. Maandishi huingizwa katika usemi.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Uchunguzi wa Programu</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Nakili kwenye Ubao Klipu</translation>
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
        <translation>mita</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogramu</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>ampea</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>kelvini</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>moli</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>kandela</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radiani</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>steradiani</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>hertz</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>newtoni</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>paskali</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>jouli</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>wati</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>kulombu</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>volti</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>faradi</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>ohm</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>simensi</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>weba</translation>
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
        <translation>nyuzi Selsiasi</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>lumeni</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>lux</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>bekereli</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>grei</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>sieveti</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>katali</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>mita ya ujazo</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>milimita ya ujazo</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>sentimita ya ujazo</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>desimita ya ujazo</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kilomita ya ujazo</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>milimita ya mraba</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kilomita ya mraba</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>mita ya mraba</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>saa</translation>
    </message>
    <message>
        <source>day</source>
        <translation>siku</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>kipimo cha astronomia</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>nyuzi</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>dakika ya tao</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>sekunde ya tao</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>milisekunde ya tao</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>maikrosekunde ya tao</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hekta</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>lita</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>tani</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>daltoni</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>elektronivolti</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>ekari</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>angstromu</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>angahewa</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>kipimo cha masi atomiki</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bari</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>biti</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>kipimo cha joto cha Uingereza</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>baiti</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>kalori</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karati (vito)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>kikombe</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>kikombe (Uingereza)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>kikombe (Japani)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>kikombe (Marekani)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>nyuzi Fahrenheiti</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>pima</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>aunsi ya kiowevu (Uingereza)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>aunsi ya kiowevu (Marekani)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>dramu ya kiowevu (Uingereza)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>dramu ya kiowevu (Marekani)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>futi</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>futi ya mraba</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>futi ya ujazo</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlongi</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>galoni (Uingereza)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>galoni (Marekani)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gili (Uingereza)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gili (Marekani)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>gradi</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>graini</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gramu</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>hartley</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>kipimo cha nishati cha Hartree</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>nguvu farasi</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inchi</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>inchi ya mraba</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>inchi ya ujazo</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karati (dhahabu)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>noti</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>dakika ya mwanga</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>sekunde ya mwanga</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>mwaka wa mwanga</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>tani ndefu</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>maili</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>maili ya mraba</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>maili ya ujazo</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>maili kwa saa</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilomita kwa saa</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>maili ya baharini</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>aunsi</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parseki</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>painti (Uingereza)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>painti (Marekani)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>ratili</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>ratili kwa inchi ya mraba</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>kwati (Uingereza)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>kwati (Marekani)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>pipa la mafuta</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>pipa la bia (Marekani)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rodi</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>yadi ya mraba</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>yadi ya ujazo</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>tani fupi</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stoni</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>kijiko kikubwa</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>kijiko kikubwa (Australia)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>kijiko kikubwa (Uingereza)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>kijiko kikubwa (Marekani)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>kijiko cha kitindamlo</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>kijiko cha chai</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>kijiko cha chai (Uingereza)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>kijiko cha chai (Marekani)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>tori</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>mzunguko</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>mzunguko kamili</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>mizunguko kwa dakika</translation>
    </message>
    <message>
        <source>week</source>
        <translation>wiki</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowati saa</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>milimita ya zebaki</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>kwadi</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>yadi</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>karne ya Juliani</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>mwaka wa Juliani</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>mwaka wa nyota</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>mwaka wa kitropiki</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Tokeo la sasa:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Tokeo la uteuzi: halipo</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Tokeo la uteuzi:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Tokeo la uteuzi: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Kipimo cha mtumiaji</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Kipimo</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Kitendakazi cha mtumiaji</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Usemi</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 ni jina lililohifadhiwa, tafadhali chagua jingine</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 ni ufafanuzi wa jumla wa mtumiaji na hauwezi kubatilishwa katika kipindi hiki.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 ni jina la kigeu, tafadhali chagua jingine au ufute kigeu</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>hoja %1 imetumika zaidi ya mara moja</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 ni jina la kipimo kilichojengwa ndani, tafadhali chagua jingine</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>kipimo hakipaswi kuwa sifuri</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 ni jina la kitendakazi cha mtumiaji, tafadhali chagua jingine au ufute kitendakazi</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>kosa la sintaksia</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>haiwezekani kukokotoa kwa NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Ukokotoaji umekatishwa - kuyumba kwa kinambari kumetokea</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>upungufu - tokeo dogo mno liko nje ya masafa ya namba ya Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>ufurikaji - tokeo kubwa mno liko nje ya masafa ya namba ya Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>kugawanya kwa sifuri</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>ufurikaji - tokeo la kimantiki linazidi kiwango cha juu cha biti 256</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>ufurikaji - tokeo la namba kamili linazidi kikomo cha juu cha namba kamili</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>inachukua muda mwingi mno - ukokotoaji umekataliwa</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimensheni hazilingani - viasi vyenye dimensheni tofauti haviwezi kulinganishwa, kujumlishwa, n.k.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>dimensheni si halali - operesheni inaweza kuhitaji hoja zisizo na dimensheni</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>operesheni haijafafanuliwa kwa hoja hizi</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>haikubali NaN kama hoja</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>haijafafanuliwa kwa kikoa hiki cha hoja</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>tokeo liko nje ya masafa</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>kosa la ndani, tafadhali ripoti hitilafu</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>ukokotoaji ni ghali mno</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>idadi ya hoja si sahihi</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>dimensheni si halali - kitendakazi kinaweza kuhitaji hoja zisizo na dimensheni</translation>
    </message>
    <message>
        <source>error</source>
        <translation>kosa</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>usemi si halali</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>kipimo kisichojulikana</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>kitendakazi au kigeu kisichojulikana</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>urejeshi hautumiki</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>ufafanuzi uliohifadhiwa umeharibika; tafadhali fafanua kitendakazi tena</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>lengo la ubadilishaji lazima liwe kipimo</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Ubadilishaji umeshindwa - dimensheni hazilingani</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>hati ya JSON</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>hati ya maandishi wazi</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>hati ya HTML</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>Upeo</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Kiwango cha chini</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Zao</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Jumla</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Ujumlishaji</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Idadi</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Orodha Halisi</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Nyuzi za Tao</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Gradi za tao</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiani</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Mizunguko</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Thamani Halisi</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Kipeuo cha Tatu</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Kadiria Juu (Dari)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Kadiria Chini (Sakafu)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Sehemu ya Desimali</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Sehemu ya Namba Kamili</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Kadiria Nusu Mbali na Sifuri</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; usahihi]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Kadiria Nusu kwa Shufwa</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Kitendakazi cha Ishara</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>Kipeuo cha N</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Kipeuo cha Pili</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Kadiria Kuelekea Sifuri (Ukataji)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Badilisha kuwa Uwakilishi wa Kibinari</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Badilisha kuwa Uwakilishi wa Kibinari Uliojazwa</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Badilisha kuwa Uwakilishi wa Desimali</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Badilisha kuwa Uwakilishi wa Heksadesimali</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Badilisha kuwa Uwakilishi wa Heksadesimali Uliojazwa</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Badilisha kuwa Uwakilishi wa Oktali</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Badilisha kuwa Uwakilishi wa Oktali Uliojazwa</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>NA ya Kimantiki</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Funika hadi Ukubwa wa Biti</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>SI ya Kimantiki</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>AU ya Kimantiki</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Hesabu ya Biti Moja (Uzito wa Hamming)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Hamisho la Kiaritmetiki Kushoto</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Hamisho la Kiaritmetiki Kulia</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Panua Thamani kwa Ishara</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>AU-pekee ya Kimantiki</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Masi ya Dutu</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Umolari</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Masi ya Moli</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Michanganyiko (Mgawo wa Binomia)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Vibali (Mpangilio)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Kiunganishi Changamani</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Sehemu ya Kufikirika</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Fazi ya Namba Changamani</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Sehemu Halisi</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Badilisha kuwa Umbo Changamani la Mstatili</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Badilisha kuwa Umbo Changamani la Kitrigonometria</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Badilisha kuwa Umbo Changamani la Kielelezo</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Badilisha kuwa Umbo Changamani la Cis</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Badilisha kuwa Umbo Changamani la Fasori</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Badilisha Mhuri wa Muda wa Unix kuwa Tarehe</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>mhuri_wa_unix; tofauti ya saa x kutoka GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Badilisha Tarehe kuwa Mhuri wa Muda wa Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>mmmmmwsk.ssddss; tofauti ya saa x kutoka GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Kitendakazi Kielelezo</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Logariti Asilia</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logariti kwa Msingi Wowote</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>msingi; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Logariti ya Kawaida</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Logariti ya Kibinari</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Simbua Thamani ya Kibinari ya IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; biti_za_kielelezo; biti_za_sehemu_muhimu [; upendeleo_wa_kielelezo]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Simbua Thamani ya Usahihi Maradufu ya Biti 64</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Simba Thamani ya Usahihi Maradufu ya Biti 64</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Baki kutokana na Ukadiriaji wa Usahihi Maradufu wa Biti 64</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Simba Thamani ya Kibinari ya IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Baki kutokana na Ukadiriaji wa Usahihi Mmoja wa Biti 32</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Simbua Thamani ya Nusu-Usahihi ya Biti 16</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Simba Thamani ya Nusu-Usahihi ya Biti 16</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Baki kutokana na Ukadiriaji wa Nusu-Usahihi wa Biti 16</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Simbua Thamani ya Usahihi Mara Nne ya Biti 128</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Simba Thamani ya Usahihi Mara Nne ya Biti 128</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Baki kutokana na Ukadiriaji wa Usahihi Mara Nne wa Biti 128</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Kadiria kuwa Thamani ya Usahihi Maradufu ya Biti 64</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Kadiria kuwa Thamani ya Usahihi Mmoja ya Biti 32</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Kadiria kuwa Thamani ya Nusu-Usahihi ya Biti 16</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Kadiria kuwa Thamani ya Usahihi Mara Nne ya Biti 128</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Simbua Thamani ya Usahihi Mmoja ya Biti 32</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Simba Thamani ya Usahihi Mmoja ya Biti 32</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Modulo ya Euklidi</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>thamani; modulo</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Kigawanyo Kikuu cha Shirika</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Kiasi cha Namba Kamili</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>kigawanywa; kigawanyo</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Kigawe Kidogo cha Shirika</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Upeoishaji wa Modulo</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>msingi; kipeo; modulo</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Badilisha kuwa Nukuu ya Sitini</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Badilisha kuwa Nukuu ya Kihandisi</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Badilisha kuwa Uwakilishi wa Kiwiano</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Badilisha kuwa Nukuu ya Kisayansi</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Thamani ya Kinambari ya Kiasi</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Kitendakazi cha Mgawanyo Limbikizi wa Binomia</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>upeo; majaribio; uwezekano</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Wastani wa Mgawanyo wa Binomia</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>majaribio; uwezekano</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Kitendakazi cha Uwezekano wa Mgawanyo wa Binomia</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>mafanikio; majaribio; uwezekano</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Vairiansi ya Mgawanyo wa Binomia</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Kitendakazi cha Mgawanyo Limbikizi wa Kihaipajiometri</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>upeo; jumla; mafanikio; majaribio</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Wastani wa Mgawanyo wa Kihaipajiometri</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>jumla; mafanikio; majaribio</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Kitendakazi cha Uwezekano wa Mgawanyo wa Kihaipajiometri</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>idadi; jumla; mafanikio; majaribio</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Vairiansi ya Mgawanyo wa Kihaipajiometri</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Kitendakazi cha Mgawanyo Limbikizi wa Poisson</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>matukio; wastani_wa_matukio</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Wastani wa Mgawanyo wa Poisson</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>wastani_wa_matukio</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Kitendakazi cha Uwezekano wa Mgawanyo wa Poisson</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Vairiansi ya Mgawanyo wa Poisson</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Namba ya Desimali ya Nasibu</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[tarakimu]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Namba Kamili ya Nasibu</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>upeo [; kiwango_cha_chini]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Kitendakazi cha Kosa</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Kitendakazi cha Kosa Kikamilishi</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Upanuzi wa Kifaktoria [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Mkengeuko Halisi</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Wastani (Wastani wa Kiaritmetiki)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Wastani</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Wastani wa Kijiometri</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Mkengeuko Halisi wa Wastani wa Kati</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Wastani wa Kati (Asilimia ya 50)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Mkengeuko Sanifu wa Jamii (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Mkengeuko Sanifu wa Sampuli (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Vairiansi ya Jamii (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Vairiansi ya Sampuli (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Idadi ya Safu Wima za Matriki</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Matriki ya Uhusiano wa Jamii (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Matriki ya Uhusiano wa Sampuli (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Matriki ya Utegemeano wa Jamii (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Matriki ya Utegemeano wa Sampuli (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Zao la Vekta</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Diterminanti</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Zao la Skala</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Bapaisha Matriki</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Matriki Kinyume</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Nomu ya Vekta au Matriki</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Cheo cha Matriki</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Idadi ya Safu Mlalo za Matriki</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Umbo la Orodha au Matriki</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Jumla ya Kiulalo cha Matriki</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Pindua Matriki</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Kosaini Kinyume</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Kosaini Hipabolia Kinyume</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Saini Kinyume</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Tanjenti Kinyume</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Tanjenti Kinyume yenye Hoja Mbili</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Saini Hipabolia Kinyume</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Tanjenti Hipabolia Kinyume</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosaini</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Kosaini Hipabolia</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Kosaini jumlisha Saini ya Kufikirika</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Kotanjenti</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Kosekanti</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Sekanti</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Saini</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Saini Hipabolia</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tanjenti</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Tanjenti Hipabolia</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Aritmetiki</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Kemia</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Changamani</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Kombinatoria</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Uwezekano</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Takwimu</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Ujumuishaji</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Nasibu</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Ubadilishaji wa msingi</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Uumbizaji wa namba</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Hesabu ya namba kamili</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Vitendakazi maalum</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Kielelezo na Logariti</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Ubadilishaji wa pembe</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometria</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Kibiti</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Nukta ielea</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Tarehe na Saa</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Aljebra linear</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Zote</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Kitambulisho</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jina</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Fani</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Hakuna kinacholingana</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Vitendakazi</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Ondoa Hesabu Zote za Juu</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Ondoa Hesabu Hii</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Ondoa Hesabu Zote za Chini</translation>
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
        <translation>Kihariri cha Usemi</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Mwonekano</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Usogezaji wa Matokeo</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Tafuta Visabiti</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Usemi Uliotangulia katika Historia</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Usemi Unaofuata katika Historia</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Kuza</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Punguza</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Sogeza Matokeo Juu Ukurasa Mmoja</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Sogeza Matokeo Chini Ukurasa Mmoja</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Sogeza Matokeo Juu Mstari Mmoja</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Sogeza Matokeo Chini Mstari Mmoja</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Nenda kwenye Tokeo la Kwanza</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Nenda kwenye Tokeo la Mwisho</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Njia za Mkato za Kibodi</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Tafuta vitendo:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Tafuta kwa kitendo, kategoria au njia ya mkato</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Kitendo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Chaguomsingi</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Maalum</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Bofya kisanduku kisha ubonyeze njia ya mkato. Tumia menyu ya safu kuizima au kurejesha chaguomsingi.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Rejesha Chaguomsingi Zote</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Bofya kisanduku cha Maalum kisha ubonyeze njia yako ya mkato. Tumia menyu ya safu kuzima njia ya mkato au kurejesha chaguomsingi. Mfuatano unaweza kuwa na michanganyiko ya vitufe hadi minne.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Njia ya mkato maalum ya %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Chaguo za njia ya mkato ya %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Zima Njia ya Mkato</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Rejesha Chaguomsingi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hakuna</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Njia hii ya mkato imezimwa.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Njia ya mkato maalum: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Inatumia njia ya mkato chaguomsingi: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Hufanya kazi katika kihariri cha usemi.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Hufanya kazi katika dirisha amilifu la Quarkulator.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Kurekodi njia ya mkato hubadilisha mbadala zilizopo.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Njia za mkato za mfumo zinaweza kunaswa kabla hazijafika Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Bonyeza njia ya mkato...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Imezimwa</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Tumia chaguomsingi</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Njia ya Mkato si Halali</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Chagua mchanganyiko wa vitufe wa kukabidhi.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Kitufe Kilichohifadhiwa</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter na Return hukokotoa usemi. Escape hufunga madirisha ibukizi, na Tab huhamisha kiini. Chagua njia nyingine ya mkato.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Njia ya Mkato Tayari Imekabidhiwa</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Njia hii ya mkato inagongana na:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Ikabidhi upya na kuondoa ufungaji unaogongana? Mfuatano mfupi zaidi pia unagongana na mifuatano inayoanza na vitufe vilevile.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Kabidhi Upya</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Kokotoa usemi</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Kujumlisha</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Kutoa</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Kuzidisha</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Kugawanya</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Kitenganishi cha desimali</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Futa usemi</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Nukuu ya kisayansi</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Mabano ya kushoto</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Mabano ya kulia</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Kipeo</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Kipeuo cha pili</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>Kipeuo cha N</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logariti ya kawaida</translation>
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
        <translation>Asilimia kwa muktadha</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Kifaktoria</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pai</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Tokeo la mwisho</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Mraba (kipeo cha pili)</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Kitenganishi cha hoja</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Kitendakazi Kielelezo</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logariti asilia</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Saini</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Saini kinyume</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosaini</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Kosaini kinyume</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tanjenti</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Tanjenti kinyume</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Kigeu cha Jumla cha Mtumiaji</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Kitendakazi cha Jumla cha Mtumiaji</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Kipimo cha Jumla cha Mtumiaji</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Dumisha</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Fanya Binafsi...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Imezimwa</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Zima</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zima</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Urambazaji</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Mwonekano</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Nyingine</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Maandishi &amp;matupu</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Ingiza...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>&amp;Fafanuzi za Mtumiaji...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Kichupo &amp;Kipya</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Kichupo Kipya cha &amp;Binafsi</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>&amp;Dirisha Jipya</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Fungua...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Badilisha &amp;Jina...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>R&amp;udufu...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Futa &amp;Historia</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Fun&amp;ga Kichupo</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Fungua &amp;Tena Kichupo Kilichofungwa</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Fungua Folda ya &amp;Vipindi</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ondok&amp;a</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Tendua</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rudia</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kata</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Futa &amp;Usemi</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Weka Upya</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Nakili Tokeo la &amp;Mwisho</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Nakili</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Bandika</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Chagua Usemi</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>&amp;Zungushia Mabano</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>Vi&amp;sabiti</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Hali ya Skrini &amp;Nzima</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>Vi&amp;tendakazi</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>Histo&amp;ria</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Msingi</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Kisayansi (pana)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Kisayansi (nyembamba)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>M&amp;aalum</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>Kitabu cha &amp;Fomula</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Upau wa &amp;Hali</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;Menyu Kuu</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Vigeu vya Mt&amp;umiaji</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Uga wa biti</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Kushoto</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>K&amp;ulia</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Juu</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Chini</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Funga &amp;Kidirisha</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Vitendakazi vya Mtum&amp;iaji</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Vipimo vya Mtumi&amp;aji</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Nyuzi</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radiani</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;Gradi</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Mzunguko</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>Mzunguko &amp;Kamili</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Daima &amp;Juu</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Fungua Kichupo cha Binafsi Wakati wa Kuanza</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Fungua na uelekeze kwenye kichupo kipya cha binafsi kila Quarkulator inapoanza.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Amilisha Dirisha Lililopo</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Fungua Dirisha Jipya</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Fungua Kichupo Kipya</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Ingiza a&amp;ns Kiotomatiki</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Usemi mpya ukianza na +, -, * au /, Quarkulator huingiza &quot;ans&quot; kwanza.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>&amp;Ukamilishaji wa Kiotomatiki</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Kubali kwa Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Kubali pendekezo la sasa la ukamilishaji kwa Enter bila kulichagua kwanza kwa vitufe vya mishale.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>Vitendakazi &amp;Vilivyojengwa Ndani</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Vigeu Vilivyojengwa &amp;Ndani</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>V&amp;ipimo</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Vitendakazi vya &amp;Mtumiaji</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Vigeu vya Mtumia&amp;ji</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Hifadhi Usemi Baada ya Ukokotoaji</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Baada ya kubonyeza Enter, acha usemi ulioingizwa ukiwa umechaguliwa katika kihariri.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Muundo wa Namba...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Weka Upya Mipangilio Yote...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Njia za &amp;Mkato za Kibodi...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Hariri Kibodi Maalum ya &amp;Vitufe...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ku&amp;za</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Punguza</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Kichupo au Kidirisha Kinachofuata cha Kipindi</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Kichupo au Kidirisha Kilichotangulia cha Kipindi</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Lenga Kidhibiti Kinachofuata</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Lenga Kidhibiti Kilichotangulia</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Nukuu &amp;&amp; Usahihi...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Kamwe</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Daima</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Kwa Usemi wa Mstari Mmoja Pekee</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Onyesha &amp;Hakikisho la Tokeo Moja kwa Moja</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Hifadhi &amp;Nafasi ya Dirisha Wakati wa Kutoka</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Uangaziaji wa &amp;Sintaksia</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Panga Tarakimu katika &amp;Uingizaji</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Panga tarakimu zinazoingizwa kwa kutumia muundo wa namba uliochaguliwa.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>&amp;Marekebisho ya Uingizaji ya Kiotomatiki</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Rekebisha kiotomatiki viendeshi, nafasi, mabano na vipeo, na uzuie uingizaji kwa herufi halali pekee.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>Kiteuzi &amp;Kinachopepesa</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Pepesa kiteuzi katika kihariri cha usemi.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape Hufuta Kihariri</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Futa kihariri cha usemi kilicholengwa kwa Escape baada ya kufunga dirisha ibukizi au hakikisho lolote.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Uangaziaji wa Kuelea</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Imezimwa</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Nafasi Ndogo</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Nafasi ya Wastani</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Nafasi Kubwa</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Panga Sehemu ya Namba Kamili Pekee</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Nakili Matokeo Mapya Kiotomatiki</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Ruka Uthibitisho wa Kufuta Historia</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Rahisisha Usemi Unaoonyeshwa</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Kik&amp;omo cha Ukubwa wa Historia...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Fonti...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Mandhari...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Kawaida</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Tumia mwonekano unaofanana na Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>Ki&amp;sasa</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Tumia mandhari ya Quarkulator katika sehemu zote za dirisha</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Mseto</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Tumia mwonekano wa Kawaida pamoja na viegesho vyenye mandhari ya Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>M&amp;aalum</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Fuata Mfumo</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Angavu</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Giza</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Mfumo</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Mandhari ya &amp;Quarkulator</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Lugha...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Koma</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Chaguomsingi la Mfumo</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Nukta</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Nukta &amp;na Koma</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>Tarakimu &amp;0</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>Tarakimu &amp;15</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>Tarakimu &amp;2</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>Tarakimu &amp;3</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>Tarakimu &amp;50</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>Tarakimu &amp;8</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>M&amp;aalum...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Karibu Zaidi, Nusu &amp;Mbali (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Karibu Zaidi, Nusu kwa &amp;Shufwa (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Kuelekea Si&amp;furi (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Kadiria &amp;Juu (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Kadiria &amp;Chini (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Kiotomatiki</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Kibinari</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>Ki&amp;handisi</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Ondoa &amp;Sifuri za Mwisho</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>Nukta &amp;Isiyobadilika</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Heksadesimali</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Oktali</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>Kiw&amp;iano</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>Ki&amp;sayansi</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Mstatili</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Kielelezo</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Kitrigonometria</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fasori</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>Si&amp;tini</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Kielelezo (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Sehemu (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Mwongozo wa Mtumiaji</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Angalia Ma&amp;sasisho</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Masuala na Ma&amp;oni</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Jumuiya</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Msimbo wa Chanzo</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Changia</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;Kuhusu Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Uchunguzi wa &amp;Programu</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Msaada wa Muktadha</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Haikuweza kukokotoa upya kuanzia hesabu %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Kikomo cha Ukubwa wa Historia Kimefikiwa</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Hesabu hii inajaza nafasi ya mwisho iliyopo katika historia. Hesabu zijazo zitaondoa hesabu ya zamani zaidi kutoka historia. Unaweza kuongeza kikomo kupitia Kipindi &gt; Kikomo cha Ukubwa wa Historia.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Faharasa ya kuanza kukokotoa upya si halali</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Inahariri hesabu. Bonyeza Esc mara mbili kughairi.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Thamani ya sasa: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Futa Historia</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Futa hesabu na usemi ambao haujakamilika wa kipindi hiki?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Vigeu, vitendakazi na vipimo vya kipindi vitahifadhiwa.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Weka Upya</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Weka upya hesabu, usemi ambao haujakamilika, vigeu, vitendakazi na vipimo vya kipindi hiki?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Fafanuzi za jumla za mtumiaji zitahifadhiwa.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Mipangilio ya Ukokotoaji</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Jaribu Matokeo</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Tumia Matokeo</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Fafanuzi za mtumiaji zimehifadhiwa.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Fafanuzi za Mtumiaji</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Faili ya fafanuzi za mtumiaji haikuweza kuandikwa.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Visabiti</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Vitendakazi</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Vigeu vya Mtumiaji</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Vitendakazi vya Mtumiaji</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Vipimo vya Mtumiaji</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Ingiza Kipindi</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Faili ya JSON (*.json);;Faili yoyote (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Haiwezi kusoma kutoka faili %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Faili iliyochaguliwa si JSON halali: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Faili iliyochaguliwa si faili ya JSON ya kipindi cha Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Faili hii inatumia muundo wa kipindi wa Quarkulator uliopitwa na wakati na haiwezi kuingizwa.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Faili ya JSON iliyochaguliwa inakosa sehemu ya lazima $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Faili ya JSON iliyochaguliwa inatumia skima ya JSON isiyotumika: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Faili ya JSON iliyochaguliwa inakosa kitambulisho cha skima ya kipindi cha Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Faili ya JSON iliyochaguliwa inatumia muundo wa kipindi wa Quarkulator usiotumika: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Faili ya JSON iliyochaguliwa inakosa jina la lazima la kipindi.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Faili ya JSON iliyochaguliwa ina jina tupu la kipindi.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Faili ya JSON iliyochaguliwa ina data ya kipindi cha Quarkulator isiyo halali au isiyokamilika.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Haikuweza kuhifadhi kipindi kwenye %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Hamisha kipindi kama HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Faili ya HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Hamisha kipindi kama JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Hamisha kipindi kama maandishi matupu</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Faili ya maandishi (*.txt);;Faili yoyote (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kosa</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Haiwezi kuandika kwenye faili %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Fungua Folda ya Vipindi</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Haikuweza kuunda folda ya vipindi: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Haikuweza kufungua folda ya vipindi: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Funga hakikisho</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Kipindi binafsi: maudhui hutupwa kinapofungwa.
Chagua Kipindi &gt; Dumisha ili kukigeuza kuwa kipindi cha kawaida.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Binafsi]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Weka Upya Mipangilio Yote</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Weka upya mipangilio yote kwa thamani zake chaguomsingi?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Hii inajumuisha mwonekano, uhariri, miundo ya matokeo, njia za mkato za kibodi na mapendeleo ya dirisha. Hesabu zako, vipindi vilivyofunguliwa na fafanuzi za mtumiaji zitahifadhiwa.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Faili ya mipangilio haikuweza kuandikwa.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Haikuweza kuhifadhi mipangilio kwenye %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Usahihi Maalum</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Tarakimu za desimali:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Kikomo cha Ukubwa wa Historia</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Idadi ya juu ya maingizo ya historia kwa kipindi hiki (0 = bila kikomo):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Maalum</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Nafasi za desimali:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Jina la kipindi:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Fungua Kipindi</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Haikuweza kufungua faili ya kipindi %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Futa Kipindi</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Badilisha Jina la Kipindi</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Kipindi chenye jina %1 tayari kipo.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Haikuweza kuhifadhi faili ya kipindi %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Haikuweza kufuta faili ya kipindi %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Rudufu Kipindi</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Haikuweza kuandika faili ya kipindi %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Fanya Kipindi Kiwe Binafsi</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Kipindi kilichohifadhiwa %1 kitafutwa. Maudhui yake yatabaki wazi katika kipindi binafsi na yatatupwa kipindi hicho kikifungwa au Quarkulator ikifungwa.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Fanya Binafsi</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Haikuweza kufuta kipindi kilichohifadhiwa %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Dumisha Kipindi</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Haikuweza kuhifadhi kipindi. Kinabaki binafsi.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Badilisha Jina...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Rudufu...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Funga Kichupo</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Kichupo Kipya</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Kichupo Kipya cha Binafsi</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Fungua...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Fungua Tena Kichupo Kilichofungwa</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Gawa</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kushoto</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kulia</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Juu</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Chini</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Funga Kidirisha</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Hali ya Pembe:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Nukuu:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Usahihi:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiani</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Mzunguko</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Mzunguko Kamili</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Nyuzi</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Desimali ya kiotomatiki</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Desimali ya nukta isiyobadilika</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Desimali ya kisayansi</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Desimali ya kihandisi</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Kiwiano</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Kibinari</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktali</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Heksadesimali</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sitini</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Kiotomatiki</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Funga Kipindi</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Kipindi</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Hariri</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Mwonekano</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>Kibodi ya &amp;Vitufe</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Gawa</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Mi&amp;pangilio</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>M&amp;wonekano</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>Mitindo &amp;Tayari</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Hali ya &amp;Rangi ya Mfumo</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>Me&amp;nyu</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>Vie&amp;gesho</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Uingizaji na Matokeo</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>K&amp;uza</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>U&amp;hariri</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>Ukamilishaji wa Kio&amp;tomatiki</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Historia kwa Mishale Juu/Chini</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>Ma&amp;tokeo</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Hali ya Ukadiriaji</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>Umbo &amp;Changamani</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>Kipimo cha &amp;Kufikirika</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Nukuu ya Vipimo</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>Hali ya &amp;Pembe</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Dirisha</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Katika Uzinduzi Unaofuata</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Nukuu</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Desimali</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Usahihi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Msaa&amp;da</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Mandhari</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Rangi</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Mandhari Angavu</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Mandhari ya Giza</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Hakikisho</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Ingiza...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Hamisha...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Chagua rangi ya %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Ingiza Mandhari</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Faili ya mandhari (*.json);;Faili zote (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Andika Juu ya Mandhari</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Hamisha Mandhari</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Faili ya mandhari si sahihi.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Haiwezi kuingiza mandhari &quot;%1&quot; kwa sababu yanakinzana na mandhari yaliyojengwa ndani.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Haiwezi kupata folda ya mandhari inayoweza kuandikwa.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Haiwezi kuandika juu ya faili ya mandhari %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Haiwezi kunakili faili ya mandhari kwenda %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Mandhari maalum yenye jina &quot;%1&quot; tayari yapo. Je, unataka kuandika juu yake?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Haiwezi kuhamisha mandhari kama &quot;%1&quot; kwa sababu yanakinzana na mandhari yaliyojengwa ndani.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Chaguomsingi la Mfumo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lugha</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Chagua lugha:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Fonti ya Kihariri na Matokeo</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Hamisha</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>Vi&amp;dokezo</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>si fafanuzi halali</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Fafanuzi za mtumiaji zenye makosa: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Hamisha Vipindi Ambavyo Havijahifadhiwa</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Haiwezi kuingiza faili ya mandhari %1 kwa sababu jina lake ni tupu au linaanza na nukta.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Haiwezi kuhamisha faili ya mandhari %1 kwa sababu jina lake ni tupu au linaanza na nukta.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Haikuweza kusoma faili ya kipindi %1: %2; imeachwa bila kubadilishwa</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Ufute kipindi &quot;%1&quot; pamoja na faili lake?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Mpangilio uliohifadhiwa ulirahisishwa ili urejeshwe; kila kichupo kimehifadhiwa.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Inahamisha kipindi kwenda %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Kipindi kimehamishwa kwenda %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Mwongozo wa Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Mwongozo wa Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Mwongozo hauwezi kufunguliwa.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Muundo wa Namba</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Chagua muundo wa namba kwa matokeo na upangaji wa tarakimu zinazoingizwa.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Kumbuka: kwa namba zinazoingizwa, miundo iliyo wazi inakubaliwa hata inapotofautiana na muundo wa kuonyesha uliochaguliwa.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Desimali ya kiotomatiki</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Desimali ya nukta isiyobadilika</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Desimali ya kihandisi</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Desimali ya kisayansi</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Kiwiano</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Kibinari</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktali</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Heksadesimali</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sitini</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Ingiza maandishi</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Futa usemi</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Kokotoa usemi</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Haiwezi Kuanzisha Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator haiwezi kuwasiliana na nakala inayoendeshwa wala kuanzisha seva yake ya ndani. Subiri kidogo kisha ujaribu tena.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>kuandika kumeshindwa</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>kuandika kumeghairiwa</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>si faili ya kipindi cha Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator tayari inaendeshwa na folda ya data %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Haikuweza kufungua ukurasa wa wavuti: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Funga Kipindi cha Binafsi</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Ufunge kipindi cha binafsi &quot;%1&quot;? Hesabu zake haziwezi kurejeshwa.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Mtumiaji mwingine ameshikilia kufuli ya folda ya data.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>si faili lako peke yako</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>si folda yako peke yako</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 haiwezi kutumika: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator haiwezi kuhakikisha kuwa nakala yake ya pili haitumii folda ya data %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Ondoa au rekebisha kinachozuia mojawapo ya kufuli hizi, kisha uanzishe Quarkulator tena.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>faili lilibadilika wakati likisomwa</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Hesabu ambazo hazijahifadhiwa</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Jaribu Tena</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Hamisha...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Funga Hata Hivyo</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Faili hizi hazikuweza kuhifadhiwa:
%1

Jaribu tena, hamisha vipindi kwenye folda nyingine, au funga bila kuvihifadhi.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Mipangilio haikuweza kuhifadhiwa:
%1

Vipindi vyote vimehifadhiwa. Jaribu tena faili litakapoweza kuandikwa, au funga bila kuhifadhi mipangilio.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Vipindi hivi na mipangilio havikuweza kuhifadhiwa:
%1

Jaribu tena, hamisha vipindi kwenye folda nyingine, au funga bila kuvihifadhi. Uhamishaji unajumuisha vipindi pekee: mipangilio huhifadhiwa tu kwa kujaribu tena.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Ghairi uhariri</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Nakili tokeo</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Hariri usemi</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Badilisha mipangilio</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Ondoa hesabu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Nakili</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Uteuzi</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Usemi</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Tokeo</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Hesabu</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Hesabu kama Mstari Mmoja</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chagua Zote</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Hariri Usemi</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Badilisha Mipangilio</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Hesabu Hii</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Hesabu Zote za Juu</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Hesabu Zote za Chini</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Kichupo Kipya</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Kichupo Kipya cha Binafsi</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Kipindi</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Fungua...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Ingiza...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Hamisha</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Maandishi &amp;matupu</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Rudufu...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Badilisha Jina...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Dumisha</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Fanya Binafsi...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Futa Historia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Gawa</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kushoto</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kulia</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Juu</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Chini</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Funga Kidirisha</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menyu Kuu</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Nenda hadi chini</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Matokeo</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Mstari Mkuu</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Mstari wa Ziada Na. 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Mstari wa Ziada Na. 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Mstari wa Ziada Na. 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Mstari wa Ziada Na. 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Nukuu na Usahihi</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Mstari wa Tokeo</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Imewashwa</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Nukuu</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Nafasi za Desimali</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatiki</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>nakala ya kufanyia kazi ya faili ya mipangilio haikuweza kuundwa</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>mipangilio haikuweza kuandikwa</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>mipangilio haikuweza kuandikwa kikamilifu</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>folda ya mipangilio haikuweza kuundwa</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Faili ambazo hazijahifadhiwa: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Fafanuzi za Mtumiaji</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Fafanuzi hizi ni za jumla na hupakiwa katika kila kipindi.
Vipindi haviwezi kuzibadilisha, na zinabatilisha fafanuzi zenye jina lilelile kutoka kihariri cha kipindi.
Ingiza ufafanuzi mmoja kwa kila mstari.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Mifano:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tumia</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Thibitisha</translation>
    </message>
    <message>
        <source>none</source>
        <translation>hakuna</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Vigeu vilivyoingizwa: %1
Vitendakazi vilivyoingizwa: %2
Vipimo vilivyoingizwa: %3
Namba za mistari yenye makosa: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Mstari %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Mistari hii ina makosa:
%1

Uhifadhi fafanuzi hata hivyo?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Jina</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Thamani</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Maelezo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Hakuna kinacholingana</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ingiza</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Futa Zote</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Vitendakazi vya Mtumiaji</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Jina</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Thamani</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Maelezo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Hakuna kinacholingana</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ingiza</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Futa Zote</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Vipimo vya Mtumiaji</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Jina</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Thamani</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Maelezo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Hakuna kinacholingana</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ingiza</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Futa Zote</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Vigeu vya Mtumiaji</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Angalia Masasisho</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Hakuna muunganisho. Tafadhali angalia muunganisho wako wa intaneti kisha ujaribu tena.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Haikuweza kuthibitisha toleo jipya zaidi lililopo.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 ni ya kisasa.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Sasisho Linapatikana</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Toleo jipya zaidi (%1) linapatikana.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Tembelea tovuti kupakua.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
