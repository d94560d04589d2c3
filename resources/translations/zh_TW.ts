<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>關於 Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator 團隊</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>主要作者 | 標誌 | 維護者</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>核心開發者</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>原作者</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>數學引擎</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>致謝</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>所有回報問題、測試版本或翻譯本程式的人</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>版權所有 © 2026 Quarkulator 團隊</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator 是自由軟體：您可依照隨原始碼發布的授權條款使用、複製、修改及分享。</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>散布本程式是希望它有用，但不提供任何擔保；亦不提供適售性或特定用途適用性的默示擔保。</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>將位元重設為零</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>反轉位元</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>位元左移</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>位元右移</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>周長</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>直徑</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>體積</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>表面積</translation>
    </message>
    <message>
        <source>height</source>
        <translation>高</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>斜高</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>面對角線</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>體對角線</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>稜長</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>弧長</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>圓心角（度）</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>電阻</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>感抗</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>容抗</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>電感</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>電容</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>共振頻率</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>介電常數</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>外導體內徑</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>內導體外徑</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>光速</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>輸入功率</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>反射功率</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>傳輸功率</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>回波損耗</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>反射係數</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>駐波比</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>正規化阻抗</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>頻率（Hz）</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圓</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>圓錐</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>立方體</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圓柱</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>扇形</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>球</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>二次方程式</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>對數換底</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>歐姆定律</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>電抗</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>共振</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>射頻</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>特性阻抗（同軸電纜）</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>傳播速度（同軸電纜）</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>駐波比與回波損耗</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>自由空間波長</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>天線</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>代數</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>幾何</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>電子學</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>公式手冊</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>搜尋常數</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>找不到相符項目</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>數學</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>物理（CODATA 2022）</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>化學（IUPAC - CIAAW 2021）</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>天文</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>未分類</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>通用常數</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>電磁常數</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>物理化學常數</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>原子與核物理 — 一般</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>原子與核物理 — 電弱</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>原子與核物理 — 電子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>原子與核物理 — 緲子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>原子與核物理 — 陶子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>原子與核物理 — 質子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>原子與核物理 — 中子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>原子與核物理 — 氘核</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>原子與核物理 — 氚核</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>原子與核物理 — 氦核</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>原子與核物理 — α粒子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>原子與核物理 — 原子單位</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>原子與核物理 — 能量換算關係</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>原子與核物理 — X射線單位</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>原子與核物理 — 磁屏蔽修正</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>質量</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>生命期</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>莫耳質量</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>電負度</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>游離能</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>標稱常數（IAU 2015）</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>目前最佳估計值（IAU NSFA 2026-04）</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>真空特性阻抗（Z₀）</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>約化普朗克常數（ℏ）</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>真空電容率（ϵ₀）</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>牛頓重力常數（G）</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>真空磁導率（μ₀）</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>普朗克常數（h）</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>真空中光速（c）</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>標準重力加速度（gₙ）</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>牛頓重力常數除以 ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>普朗克長度</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>普朗克常數，以 eV/Hz 為單位（h）</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>普朗克質量</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>普朗克質量能量當量，以 GeV 為單位</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>普朗克溫度</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>普朗克時間</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>約化普朗克常數，以 eV·s 為單位（ℏ）</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>約化普朗克常數乘以 c，以 MeV·fm 為單位</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>波耳磁元</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>電導量子（G₀）</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>庫侖常數（kₑ）</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>基本電荷（e）</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>基本電荷除以 ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>約瑟夫森常數約定值</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>約瑟夫森常數</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>安培-90 約定值</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>庫侖-90 約定值</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>法拉-90 約定值</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>亨利-90 約定值</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>歐姆-90 約定值</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>伏特-90 約定值</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>瓦特-90 約定值</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>磁通量子（Φ₀）</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>核磁元</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>電導量子的倒數</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>馮·克立曾常數約定值</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>馮·克立曾常數</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>磁偶極矩原子單位</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>磁通密度原子單位</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>波耳磁元，以 eV/T 為單位</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>波耳磁元，以 Hz/T 為單位</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>波耳磁元，以每特斯拉每公尺為單位</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>波耳磁元，以 K/T 為單位</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>核磁元，以 eV/T 為單位</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>核磁元，以每特斯拉每公尺為單位</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>核磁元，以 K/T 為單位</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>核磁元，以 MHz/T 為單位</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>波耳半徑（a₀）</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>精細結構常數（α）</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>哈崔能量（Eₕ）</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>哈崔能量，以 eV 為單位</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>環流量子</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>環流量子乘以 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>芮得柏常數（R∞）</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>原子質量單位-哈崔關係</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>原子質量單位-赫茲關係</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>原子質量單位-倒公尺關係</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>原子質量單位-焦耳關係</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>原子質量單位-克耳文關係</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>原子質量單位-公斤關係</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>一階超極化率原子單位</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>二階超極化率原子單位</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>電荷原子單位（e）</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>電荷密度原子單位</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>電流原子單位</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>電偶極矩原子單位</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>電場原子單位</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>電場梯度原子單位</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>電極化率原子單位</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>電位原子單位</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>電四極矩原子單位</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>作用量原子單位</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>能量原子單位</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>力原子單位</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>長度原子單位</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>赫茲-原子質量單位關係</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>赫茲-電子伏特關係</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>赫茲-哈崔關係</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>赫茲-倒公尺關係</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>赫茲-焦耳關係</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>赫茲-克耳文關係</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>赫茲-公斤關係</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>銫-133 超精細躍遷頻率</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>精細結構常數的倒數（α⁻¹）</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>倒公尺-原子質量單位關係</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>倒公尺-電子伏特關係</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>倒公尺-哈崔關係</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>倒公尺-赫茲關係</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>倒公尺-焦耳關係</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>倒公尺-克耳文關係</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>倒公尺-公斤關係</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>焦耳-原子質量單位關係</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>焦耳-電子伏特關係</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>焦耳-赫茲關係</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>焦耳-哈崔關係</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>焦耳-倒公尺關係</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>焦耳-克耳文關係</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>焦耳-公斤關係</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>克耳文-原子質量單位關係</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>克耳文-電子伏特關係</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>克耳文-赫茲關係</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>克耳文-哈崔關係</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>克耳文-倒公尺關係</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>克耳文-焦耳關係</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>克耳文-公斤關係</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>公斤-原子質量單位關係</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>公斤-電子伏特關係</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>公斤-赫茲關係</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>公斤-哈崔關係</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>公斤-倒公尺關係</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>公斤-焦耳關係</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>公斤-克耳文關係</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>矽的晶格參數（a）</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>發光效能</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>能量自然單位</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>能量自然單位，以 MeV 為單位</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>作用量自然單位（ℏ）</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>作用量自然單位，以 eV·s 為單位</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>長度自然單位</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>質量自然單位</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>動量自然單位</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>動量自然單位，以 MeV/c 為單位</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>時間自然單位</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>速度自然單位</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>芮得柏常數乘以 c，以 Hz 為單位</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>芮得柏常數乘以 hc，以 eV 為單位</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>芮得柏常數乘以 hc，以 J 為單位</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>費米耦合常數</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>弱混合角</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W 與 Z 玻色子質量比</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>湯姆森截面（σₑ）</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>電子質量（mₑ）</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>電子質量，以 u 為單位</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>電子質量能量當量（mₑ·c²）</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>電子質量能量當量，以 MeV 為單位</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>康普頓波長</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>約化康普頓波長</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>古典電子半徑（rₑ）</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>電子荷質比</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>電子-氘核磁矩比</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>電子-氘核質量比</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>電子 g 因子（gₑ）</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>電子磁旋比（γₑ）</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>電子磁旋比，以 MHz/T 為單位</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>電子-氦核質量比</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>電子磁矩（μₑ）</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>電子磁矩異常（aₑ）</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>電子磁矩與波耳磁元之比</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>電子磁矩與核磁元之比</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>電子莫耳質量（Mₑ）</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>電子-緲子磁矩比</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>電子-緲子質量比</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>電子-中子磁矩比</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>電子-中子質量比</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>電子-質子磁矩比</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>電子-質子質量比</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>電子相對原子質量（Ar(e)）</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>電子-陶子質量比</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>電子與α粒子質量比</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>電子與屏蔽氦核磁矩比</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>電子與屏蔽質子磁矩比</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>電子-氚核質量比</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>電子伏特-原子質量單位關係</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>電子伏特-哈崔關係</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>電子伏特-赫茲關係</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>電子伏特-倒公尺關係</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>電子伏特-焦耳關係</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>電子伏特-克耳文關係</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>電子伏特-公斤關係</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>哈崔-原子質量單位關係</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>哈崔-電子伏特關係</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>緲子康普頓波長</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>緲子-電子質量比</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>緲子 g 因子</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>緲子磁矩</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>緲子磁矩異常</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>緲子磁矩與波耳磁元之比</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>緲子磁矩與核磁元之比</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>緲子質量</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>緲子質量能量當量</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>緲子質量能量當量，以 MeV 為單位</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>緲子質量，以 u 為單位</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>緲子莫耳質量</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>緲子-中子質量比</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>緲子-質子磁矩比</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>緲子-質子質量比</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>緲子-陶子質量比</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>約化緲子康普頓波長</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>約化陶子康普頓波長</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>陶子康普頓波長</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>陶子-電子質量比</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>陶子質量</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>陶子質量能量當量</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>陶子質量，以 u 為單位</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>陶子莫耳質量</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>陶子-緲子質量比</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>陶子-中子質量比</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>陶子-質子質量比</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>質子荷質比</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>質子康普頓波長</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>質子-電子質量比</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>質子 g 因子（gₚ）</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>質子磁旋比（γₚ）</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>質子磁旋比，以 MHz/T 為單位</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>質子磁矩（μₚ）</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>質子磁矩與波耳磁元之比</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>質子磁矩與核磁元之比</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>質子磁屏蔽修正</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>質子質量（mₚ）</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>質子質量能量當量</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>質子質量能量當量，以 MeV 為單位</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>質子質量，以 u 為單位</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>質子莫耳質量（Mₚ）</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>質子-緲子質量比</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>質子-中子磁矩比</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>質子-中子質量比</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>質子相對原子質量（Ar(p)）</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>質子均方根電荷半徑</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>質子-陶子質量比</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>約化質子康普頓波長</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>屏蔽質子磁旋比</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>屏蔽質子磁旋比，以 MHz/T 為單位</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>屏蔽質子磁矩</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>屏蔽質子磁矩與波耳磁元之比</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>屏蔽質子磁矩與核磁元之比</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>中子康普頓波長</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>中子-電子磁矩比</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>中子-電子質量比</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>中子 g 因子（gₙ）</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>中子磁旋比（γₙ）</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>中子磁旋比，以 MHz/T 為單位</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>中子磁矩（μₙ）</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>中子磁矩與波耳磁元之比</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>中子磁矩與核磁元之比</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>中子質量（mₙ）</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>中子質量能量當量</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>中子質量能量當量，以 MeV 為單位</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>中子質量，以 u 為單位</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>中子莫耳質量（Mₙ）</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>中子-緲子質量比</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>中子-質子磁矩比</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>中子-質子質量差</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>中子-質子質量差能量當量</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>中子-質子質量差能量當量，以 MeV 為單位</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>中子-質子質量差，以 u 為單位</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>中子-質子質量比</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>中子相對原子質量（Ar(n)）</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>中子-陶子質量比</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>中子與屏蔽質子磁矩比</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>約化中子康普頓波長</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>氘核-電子磁矩比</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>氘核-電子質量比</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>氘核 g 因子</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>氘核磁矩</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>氘核磁矩與波耳磁元之比</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>氘核磁矩與核磁元之比</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>氘核質量</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>氘核質量能量當量</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>氘核質量能量當量，以 MeV 為單位</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>氘核質量，以 u 為單位</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>氘核莫耳質量</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>氘核-中子磁矩比</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>氘核-質子磁矩比</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>氘核-質子質量比</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>氘核相對原子質量（Ar(d)）</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>氘核均方根電荷半徑</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>氚核-電子質量比</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>氚核 g 因子（gₜ）</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>氚核磁矩（μₜ）</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>氚核磁矩與波耳磁元之比</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>氚核磁矩與核磁元之比</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>氚核質量（mₜ）</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>氚核質量能量當量</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>氚核質量能量當量，以 MeV 為單位</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>氚核質量，以 u 為單位</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>氚核莫耳質量（Mₜ）</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>氚核-質子質量比</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>氚核相對原子質量（Ar(t)）</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>氚核與質子磁矩比</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>氦核-電子質量比</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>氦核 g 因子（gₕ）</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>氦核磁矩（μₕ）</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>氦核磁矩與波耳磁元之比</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>氦核磁矩與核磁元之比</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>氦核質量（mₕ）</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>氦核質量能量當量</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>氦核質量能量當量，以 MeV 為單位</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>氦核質量，以 u 為單位</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>氦核莫耳質量（Mₕ）</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>氦核-質子質量比</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>氦核相對原子質量（Ar(h)）</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>氦核屏蔽位移</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>屏蔽氦核磁旋比</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>屏蔽氦核磁旋比，以 MHz/T 為單位</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>屏蔽氦核磁矩</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>屏蔽氦核磁矩與波耳磁元之比</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>屏蔽氦核磁矩與核磁元之比</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>屏蔽氦核與質子磁矩比</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>屏蔽氦核與屏蔽質子磁矩比</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>α粒子質量</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>α粒子質量，以 u 為單位</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>α粒子質量能量當量</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>α粒子質量能量當量，以 MeV 為單位</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>α粒子-電子質量比</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>α粒子-質子質量比</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>α粒子均方根電荷半徑</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>α粒子莫耳質量</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>α粒子相對原子質量（Ar(α)）</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>原子質量常數（mᵤ）</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>亞佛加厥常數</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>波茲曼常數（k）</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>波茲曼常數，以 eV/K 為單位</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>波茲曼常數，以 Hz/K 為單位</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>波茲曼常數，以每克耳文每公尺為單位</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>電子伏特（eV）</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>法拉第常數（F）</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>第一輻射常數（c₁）</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>光譜輻射率第一輻射常數</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>莫耳氣體常數（R）</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>洛施密特常數（n₀，273.15 K，100 kPa）</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>洛施密特常數（n₀，273.15 K，101.325 kPa）</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>莫耳普朗克常數</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>第二輻射常數（c₂）</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>史蒂芬-波茲曼常數（σ）</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>理想矽的晶面間距（d₂₂₀）</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>原子質量常數能量當量</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>原子質量常數能量當量，以 MeV 為單位</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>原子質量單位-電子伏特關係</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>莫耳質量常數（Mᵤ）</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>碳-12 的莫耳質量</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>理想氣體莫耳體積（273.15 K，100 kPa）</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>理想氣體莫耳體積（273.15 K，101.325 kPa）</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>矽的莫耳體積</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>薩克爾-泰特羅德常數（1 K，100 kPa）</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>薩克爾-泰特羅德常數（1 K，101.325 kPa）</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>維恩頻率位移定律常數</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>維恩波長位移定律常數</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>標準大氣壓（atm）</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>標準狀態壓力（p°）</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>埃星（Å*）</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>銅 X 單位</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>鉬 X 單位</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>磁化率原子單位</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>質量原子單位（mₑ）</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>動量原子單位</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>電容率原子單位</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>時間原子單位</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>速度原子單位</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>哈崔-赫茲關係</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>哈崔-倒公尺關係</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>哈崔-焦耳關係</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>哈崔-克耳文關係</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>哈崔-公斤關係</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>HD 中 d 與 p 的屏蔽差</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>HT 中 t 與 p 的屏蔽差</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>圓周率（π）</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>歐拉數（e）</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>黃金比例（φ）</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>歐拉-馬斯刻若尼常數（γ）</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>標稱太陽半徑</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>標稱太陽總輻照度</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>標稱太陽光度</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>標稱太陽有效溫度</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>標稱太陽質量參數</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>標稱地球赤道半徑</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>標稱地球極半徑</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>標稱地球質量參數</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>標稱木星赤道半徑</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>標稱木星極半徑</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>標稱木星質量參數</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>1 減 TCG 相對 TCB 速率的平均值</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>太陽質量參數（與 TCB 相容）</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>太陽質量參數（與 TDB 相容）</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>地球赤道半徑（與 TT 相容）</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>地球動力學形狀因子</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>地球動力學形狀因子的時間變化率</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>地心重力常數（與 TCB 相容）</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>地心重力常數（與 TT 相容）</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>地心重力常數（與 TDB 相容）</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>大地水準面位勢</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>地球標稱平均角速度（與 TT 相容）</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>月球與地球質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>太陽與水星質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>太陽與金星質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>太陽與火星質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>太陽與木星質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>太陽與土星質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>太陽與天王星質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>太陽與海王星質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>太陽與 (134340) 冥王星質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>太陽與 (136199) 鬩神星質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>(1) 穀神星與太陽質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>(2) 智神星與太陽質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>(4) 灶神星與太陽質量比</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>J2000.0 平黃赤交角</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>領域</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>子領域</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>找不到相符項目</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>常數</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>科學（寬）</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>科學（窄）</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>自訂按鍵面板</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>複製預設配置</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>列數：</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>欄數：</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>預設配置：</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>行為</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>按一下「複製預設配置」以所選版面取代表格。</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>按兩下「標籤」或「文字」儲存格進行編輯。標籤顯示在按鈕上，文字會插入運算式中。</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>應用程式診斷</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>公尺</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>公斤</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>安培</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>克耳文</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>莫耳</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>燭光</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>弧度</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>立體弧度</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>赫茲</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>牛頓</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>帕斯卡</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>焦耳</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>瓦特</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>庫侖</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>伏特</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>法拉</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>歐姆</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>西門子</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>韋伯</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>特斯拉</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>亨利</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>攝氏度</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>流明</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>勒克斯</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>貝克</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>戈雷</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>西弗</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>開特</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>立方公尺</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>立方公釐</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>立方公分</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>立方公寸</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>立方公里</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>平方公釐</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>平方公里</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>平方公尺</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>天文單位</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>度</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>角分</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>角秒</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>毫角秒</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>微角秒</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>公頃</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>公升</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>公噸</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>道耳頓</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>電子伏特</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>英畝</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>埃</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>大氣壓</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>原子質量單位</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>巴</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>位元</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>英熱單位</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>位元組</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>卡路里</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>克拉</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>杯</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>杯（英制）</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>杯（日本）</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>杯（美制）</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>華氏度</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>英尋</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>液量盎司（英制）</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>液量盎司（美制）</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>液量打蘭（英制）</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>液量打蘭（美制）</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>英尺</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>平方英尺</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>立方英尺</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>浪</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>加侖（英制）</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>加侖（美制）</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>及耳（英制）</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>及耳（美制）</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>百分度</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>格令</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>公克</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>哈特萊</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>哈崔能量單位</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>馬力</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>平方英寸</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>立方英寸</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>K（黃金純度）</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>節</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>光分</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>光秒</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>光年</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>長噸</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>英里</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>平方英里</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>立方英里</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>英里每小時</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>公里每小時</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>奈特</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>海里</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>盎司</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>秒差距</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>品脫（英制）</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>品脫（美制）</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>磅</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>磅力每平方英寸</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>夸脫（英制）</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>夸脫（美制）</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>石油桶</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>啤酒桶（美制）</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>桿</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>平方碼</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>立方碼</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>短噸</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>英石</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>湯匙</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>湯匙（澳洲）</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>湯匙（英制）</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>湯匙（美制）</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>點心匙</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>茶匙</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>茶匙（英制）</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>茶匙（美制）</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>托</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>圈</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>轉</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>每分鐘轉數</translation>
    </message>
    <message>
        <source>week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>千瓦小時</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>毫米汞柱</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>夸德</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>碼</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>儒略世紀</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>儒略年</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>恆星年</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>回歸年</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>目前結果：&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>選取範圍結果：不適用</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>選取範圍結果：&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>選取範圍結果：%1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>使用者單位</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>使用者函數</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>引數</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>運算式</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 是保留名稱，請另選一個</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 是全域使用者定義，無法在此工作階段中覆寫。</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 是變數名稱，請另選一個或刪除該變數</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>引數 %1 被使用了不只一次</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 是內建單位名稱，請另選一個</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>單位不可為零</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 是使用者函數名稱，請另選一個或刪除該函數</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>語法錯誤</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>無法對 NaN 進行運算</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>計算已中止 - 發生數值不穩定</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>下溢位 - 結果太小，超出 Quarkulator 的數值範圍</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>溢位 - 結果太大，超出 Quarkulator 的數值範圍</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>除以零</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>溢位 - 邏輯運算結果超過 256 位元上限</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>溢位 - 整數結果超過整數上限</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>太過耗時 - 計算遭拒絕</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>因次不符 - 不同因次的量無法比較、相加等</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>因次無效 - 此運算可能需要無因次引數</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>此運算對這些引數沒有定義</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>不接受 NaN 作為引數</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>在引數定義域內沒有定義</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>結果超出範圍</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>內部錯誤，請回報此錯誤</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>計算成本過高</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>引數數目錯誤</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>因次無效 - 此函數可能需要無因次引數</translation>
    </message>
    <message>
        <source>error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>無效的運算式</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>未知的單位</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>未知的函數或變數</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>不支援遞迴</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>儲存的定義已損毀；請重新定義此函數</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>轉換目標必須是單位</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>轉換失敗 - 因次不符</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON 文件</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>純文字文件</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML 文件</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>乘積</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>和</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>總和</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>計數</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>清單字面值</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>角度（度）</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>角度（百分度）</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>弧度</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>圈數</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>絕對值</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>立方根</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>無條件進位（上取整）</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>無條件捨去（下取整）</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>小數部分</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>整數部分</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>四捨五入（遠離零）</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; 精確度]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>四捨六入五成雙</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>符號函數</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>n 次方根</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>向零捨入（截斷）</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>轉換為二進位表示</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>轉換為補齊位數的二進位表示</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>轉換為十進位表示</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>轉換為十六進位表示</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>轉換為補齊位數的十六進位表示</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>轉換為八進位表示</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>轉換為補齊位數的八進位表示</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>邏輯 AND</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>遮罩至指定位元數</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>邏輯 NOT</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>邏輯 OR</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>位元計數（漢明權重）</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>算術左移</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>算術右移</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>符號延伸</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>邏輯 XOR</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>物質質量</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>體積莫耳濃度</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>莫耳質量</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>組合（二項式係數）</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>共軛複數</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>虛部</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>複數的幅角</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>實部</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>轉換為直角座標複數形式</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>轉換為三角複數形式</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>轉換為指數複數形式</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>轉換為 cis 複數形式</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>轉換為相量複數形式</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>將 Unix 時間戳記轉換為日期</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_timestamp; 相對 GMT 的 x 小時時差</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>將日期轉換為 Unix 時間戳記</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; 相對 GMT 的 x 小時時差</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>指數函數</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>自然對數</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>任意底數的對數</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>底數; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>常用對數</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>以 2 為底的對數</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>解碼 IEEE-754 二進位值</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; 指數位元數; 尾數位元數 [; 指數偏差]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>解碼 64 位元倍精度值</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>編碼 64 位元倍精度值</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64 位元倍精度捨入的餘差</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>編碼 IEEE-754 二進位值</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32 位元單精度捨入的餘差</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>解碼 16 位元半精度值</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>編碼 16 位元半精度值</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16 位元半精度捨入的餘差</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>解碼 128 位元四倍精度值</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>編碼 128 位元四倍精度值</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128 位元四倍精度捨入的餘差</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>捨入為 64 位元倍精度值</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>捨入為 32 位元單精度值</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>捨入為 16 位元半精度值</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>捨入為 128 位元四倍精度值</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>解碼 32 位元單精度值</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>編碼 32 位元單精度值</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>歐幾里得模數</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>值; 模數</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>最大公因數</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>整數商</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>被除數; 除數</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>最小公倍數</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>模數運算</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>模冪</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>底數; 指數; 模數</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>轉換為六十進位記號</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>轉換為工程記號</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>轉換為有理數表示</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>轉換為科學記號</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>量的數值</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>二項分布累積分布函數</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>最大值; 試驗次數; 機率</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>二項分布平均數</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>試驗次數; 機率</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>二項分布機率質量函數</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>成功次數; 試驗次數; 機率</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>二項分布變異數</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>超幾何分布累積分布函數</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>最大值; 總數; 成功數; 抽取次數</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>超幾何分布平均數</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>總數; 成功數; 抽取次數</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>超幾何分布機率質量函數</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>計數; 總數; 成功數; 抽取次數</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>超幾何分布變異數</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>卜瓦松分布累積分布函數</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>事件數; 平均事件數</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>卜瓦松分布平均數</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>平均事件數</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>卜瓦松分布機率質量函數</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>卜瓦松分布變異數</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>隨機小數</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[位數]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>隨機整數</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>最大值 [; 最小值]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>誤差函數</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>互補誤差函數</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>階乘的推廣 [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>平均絕對離差</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>平均數（算術平均數）</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均數</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>幾何平均數</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>中位數絕對離差</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>中位數（第 50 百分位數）</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>母體標準差 (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>樣本標準差 (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>母體變異數 (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>樣本變異數 (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>矩陣行數</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>母體相關矩陣 (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>樣本相關矩陣 (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>母體共變異數矩陣 (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>樣本共變異數矩陣 (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>外積</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>行列式</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>內積</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>矩陣展平</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>反矩陣</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>向量或矩陣範數</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>矩陣的秩</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>矩陣列數</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>清單或矩陣形狀</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>矩陣的跡</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>轉置矩陣</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>反餘弦</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>反雙曲餘弦</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>反正弦</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>反正切</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>雙引數反正切</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>反雙曲正弦</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>反雙曲正切</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>餘弦</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>雙曲餘弦</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>餘弦加虛數正弦</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>餘切</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>餘割</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>正割</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>正弦</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>雙曲正弦</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>正切</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>雙曲正切</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>算術</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>化學</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>複數</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>組合數學</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>機率</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>彙總</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>隨機</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>進位制轉換</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>數字格式</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>整數運算</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>特殊函數</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>指數與對數</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>角度換算</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>三角函數</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>位元運算</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>浮點數</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期與時間</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>線性代數</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>識別碼</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>領域</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>找不到相符項目</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>函數</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>移除上方所有計算</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>移除此計算</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>移除下方所有計算</translation>
    </message>
    <message>
        <source>History</source>
        <translation>歷史記錄</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>運算式編輯器</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>結果捲動</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>搜尋常數</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>上一個歷史運算式</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>下一個歷史運算式</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>結果向上捲動一頁</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>結果向下捲動一頁</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>結果向上捲動一行</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>結果向下捲動一行</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>捲動到第一個結果</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>捲動到最後一個結果</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>搜尋動作(&amp;S)：</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>依動作、類別或快速鍵搜尋</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>按一下方塊並按下快速鍵。使用列選單可停用快速鍵或還原其預設值。</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>全部還原為預設值</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>按一下「自訂」方塊並按下您的快速鍵。使用列選單可停用快速鍵或還原其預設值。按鍵序列最多可包含四個組合鍵。</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>%1 的自訂快速鍵</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>%1 的快速鍵選項</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>停用快速鍵</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>此快速鍵已停用。</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>自訂快速鍵：%1。</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>使用預設快速鍵：%1。</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>在運算式編輯器中有效。</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>在使用中的 Quarkulator 視窗中有效。</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>錄製快速鍵會取代現有的替代快速鍵。</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>系統快速鍵可能在傳到 Quarkulator 之前就被攔截。</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>請按下快速鍵...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>使用預設值</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>無效的快速鍵</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>請選擇要指派的組合鍵。</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>保留的按鍵</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter 與 Return 用來計算運算式，Escape 關閉快顯視窗，Tab 移動焦點。請選擇其他快速鍵。</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>快速鍵已被指派</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>此快速鍵與下列項目衝突：
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>要重新指派並移除衝突的繫結嗎？較短的按鍵序列也會與開頭按鍵相同的序列衝突。</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>重新指派</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>計算運算式</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>加法</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>減法</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>乘法</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>除法</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>小數點符號</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>清除運算式</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>科學記號</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>左括號</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>右括號</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>次方</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>n 次方根</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>常用對數</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>模數運算</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>情境百分比</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>階乘</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>圓周率</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>上一個結果</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>平方</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>引數分隔符號</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>指數函數</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>自然對數</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>正弦</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>反正弦</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>餘弦</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>反餘弦</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>正切</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>反正切</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>全域使用者變數</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>全域使用者函數</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>全域使用者單位</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>設為私密...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>已停用(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>停用(&amp;D)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>導覽</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>純文字(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>匯入(&amp;I)...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>使用者定義(&amp;D)...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>新增分頁(&amp;T)</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>新增私密分頁(&amp;P)</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>新增視窗(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開啟(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>重新命名(&amp;R)...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>建立副本(&amp;N)...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>清除歷史記錄(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>關閉分頁(&amp;C)</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>重新開啟已關閉的分頁(&amp;S)</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>開啟工作階段資料夾(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>取消復原(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>清除運算式(&amp;X)</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>重設(&amp;E)</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>複製上一個結果(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>選取運算式(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>以括號括住(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>常數(&amp;C)</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>全螢幕模式(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>函數(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>歷史記錄(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>基本(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>科學（寬）(&amp;S)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>科學（窄）</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>自訂(&amp;C)</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>公式手冊(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>狀態列(&amp;S)</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>主選單(&amp;M)</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>使用者變數(&amp;V)</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>位元欄位</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>左(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>右(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>上(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>下(&amp;D)</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>關閉窗格(&amp;N)</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>使用者函數(&amp;R)</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>使用者單位(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>度(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>弧度(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>百分度(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>圈(&amp;T)</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>轉(&amp;V)</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>永遠在最上層(&amp;T)</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>啟動時開啟私密分頁</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>每次 Quarkulator 啟動時開啟並聚焦一個新的私密分頁。</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>啟用現有視窗</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>開啟新視窗</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>開啟新分頁</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>自動插入 ans(&amp;N)</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>如果新運算式以 +、-、* 或 / 開頭，Quarkulator 會先插入「ans」。</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>自動完成(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>按 Enter 接受(&amp;A)</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>按 Enter 直接接受目前的自動完成建議，不必先用方向鍵選取。</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>內建函數(&amp;B)</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>內建變數(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>單位(&amp;U)</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>使用者函數(&amp;F)</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>使用者變數(&amp;R)</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>計算後保留運算式</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>按下 Enter 後，在編輯器中保留已輸入的運算式並將其選取。</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>數字格式...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>重設所有設定...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>鍵盤快速鍵(&amp;K)...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>編輯自訂按鍵面板(&amp;C)...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>下一個工作階段分頁或窗格</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>上一個工作階段分頁或窗格</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>聚焦下一個控制項</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>聚焦上一個控制項</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>記號與精確度...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>一律</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>僅限單行運算式</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>顯示即時結果預覽(&amp;P)</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>結束時儲存視窗位置(&amp;W)</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>語法突顯(&amp;H)</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>輸入時數字分組(&amp;I)</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>依所選數字格式將輸入的數字分組。</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>自動調整輸入(&amp;A)</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>自動調整運算子、空格、括號與次方，並將輸入限制為有效字元。</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>游標閃爍(&amp;B)</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>讓運算式編輯器中的游標閃爍。</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>Esc 清除編輯器(&amp;E)</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>在關閉快顯視窗或預覽後，以 Escape 清除具有焦點的運算式編輯器。</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>游標停留時突顯</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>小間距</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>中間距</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>大間距</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>僅將整數部分分組</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>自動複製新結果</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>清除歷史記錄時不再確認</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>簡化顯示的運算式</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>歷史記錄筆數上限(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>字型(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>佈景主題(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>經典(&amp;C)</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>使用與 Quarkulator 0.12 相似的外觀</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>現代(&amp;M)</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>在視窗的所有部分使用 Quarkulator 佈景主題</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>混合(&amp;H)</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>使用經典外觀，停駐視窗則採用 Quarkulator 佈景主題</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>自訂(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>跟隨系統(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>淺色(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>深色(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>系統(&amp;S)</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator 佈景主題(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>語言(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>逗號(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>系統預設值(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>句點(&amp;D)</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>句點與逗號(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>0 位數(&amp;0)</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>15 位數(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>2 位數(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>3 位數(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>50 位數(&amp;5)</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>8 位數(&amp;8)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>自訂(&amp;C)...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>最接近值，0.5 遠離零 (round)(&amp;A)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>最接近值，0.5 取偶數 (roundeven)(&amp;E)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>向零捨入 (trunc)(&amp;Z)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>無條件進位 (ceil)(&amp;C)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>無條件捨去 (floor)(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>自動(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>二進位(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>工程(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>移除尾端的零(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>定點(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>十六進位(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>八進位(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>有理數(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>科學(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>直角座標(&amp;R)</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>指數形式</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>三角</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>相量</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>六十進位(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>指數形式 (m·s⁻¹)(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>分數形式 (m/s)(&amp;F)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>使用手冊(&amp;M)</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>檢查更新(&amp;U)</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>問題與意見回饋(&amp;F)</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社群</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>原始碼</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>捐款(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>關於 Quarkulator(&amp;A)</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>應用程式診斷(&amp;N)</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>情境說明</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>無法從第 %1 個計算開始重新計算：%2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>已達歷史記錄筆數上限</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>此計算佔用了最後一個可用的歷史記錄位置。之後的計算會從歷史記錄中移除最舊的計算。您可以在「工作階段 &gt; 歷史記錄筆數上限」中提高上限。</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>無效的重新計算起始索引</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>正在編輯計算。按兩次 Esc 可取消。</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>目前的值：%1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除歷史記錄</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>要清除此工作階段的計算與未完成的運算式嗎？</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>工作階段中的變數、函數與單位會保留。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>要重設此工作階段的計算、未完成的運算式、變數、函數與單位嗎？</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>全域使用者定義會保留。</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>計算設定</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>測試結果</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>套用結果</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>使用者定義已儲存。</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>使用者定義</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>無法寫入使用者定義檔案。</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>常數</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>函數</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>使用者變數</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>使用者函數</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>使用者單位</translation>
    </message>
    <message>
        <source>History</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>匯入工作階段</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON 檔案 (*.json);;所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>無法讀取檔案 %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>所選檔案不是有效的 JSON：%1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>所選檔案不是 Quarkulator 工作階段 JSON 檔案。</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>此檔案使用已淘汰的 Quarkulator 工作階段格式，無法匯入。</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>所選 JSON 檔案缺少必要的 $schema 欄位。</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>所選 JSON 檔案使用不支援的 JSON 結構描述：%1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>所選 JSON 檔案缺少 Quarkulator 工作階段結構描述識別碼（$id）。</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>所選 JSON 檔案使用不支援的 Quarkulator 工作階段格式：%1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>所選 JSON 檔案缺少必要的工作階段名稱。</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>所選 JSON 檔案的工作階段名稱是空的。</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>所選 JSON 檔案含有無效或不完整的 Quarkulator 工作階段資料。</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>無法將工作階段儲存到 %1：%2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>將工作階段匯出為 HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML 檔案 (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>將工作階段匯出為 JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>將工作階段匯出為純文字</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>文字檔 (*.txt);;所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>無法寫入檔案 %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>開啟工作階段資料夾</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>無法建立工作階段資料夾：%1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>無法開啟工作階段資料夾：%1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>關閉預覽</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
私密工作階段：關閉時內容會被捨棄。
選擇「工作階段 &gt; 保留」可將它轉為一般工作階段。</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [私密]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>重設所有設定</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>要將所有設定重設為預設值嗎？</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>這包括外觀、編輯、結果格式、鍵盤快速鍵與視窗偏好設定。您的計算、開啟的工作階段與使用者定義會保留。</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>無法寫入設定檔。</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>無法將設定儲存到 %1：%2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>自訂精確度</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>小數位數：</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>歷史記錄筆數上限</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>此工作階段的歷史記錄項目上限（0 = 不限）：</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>小數位數：</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>工作階段名稱：</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>開啟工作階段</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>無法開啟工作階段檔案 %1。</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>刪除工作階段</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>重新命名工作階段</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>名為 %1 的工作階段已存在。</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>無法儲存工作階段檔案 %1。</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>無法刪除工作階段檔案 %1。</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>建立工作階段副本</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>無法寫入工作階段檔案 %1。</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>將工作階段設為私密</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>已儲存的工作階段 %1 將被刪除。其內容會在私密工作階段中保持開啟，並在該工作階段關閉或 Quarkulator 結束時捨棄。</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>設為私密</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>無法刪除已儲存的工作階段 %1。</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>保留工作階段</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>無法儲存工作階段。它仍是私密工作階段。</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>重新命名...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>建立副本...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>關閉分頁</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>新增分頁</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>新增私密分頁</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開啟...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>重新開啟已關閉的分頁</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>關閉窗格</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>角度模式：</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>記號：</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>精確度：</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>弧度</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>百分度</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>圈</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>轉</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>自動十進位</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>定點十進位</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>科學記號十進位</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>工程記號十進位</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>有理數</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>二進位</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>八進位</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>十六進位</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>六十進位</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>關閉工作階段</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>工作階段(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>按鍵面板(&amp;K)</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>分割(&amp;P)</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>設定(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>外觀(&amp;A)</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>樣式預設組合(&amp;P)</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>系統色彩模式(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>選單(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>停駐視窗(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>輸入與結果(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>縮放(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>編輯選項(&amp;E)</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>自動完成(&amp;U)</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>以上/下方向鍵瀏覽歷史記錄</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>結果(&amp;R)</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>捨入模式</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>複數形式(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>虛數單位(&amp;I)</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>單位記法</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>角度模式(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>視窗(&amp;W)</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>之後啟動時</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>記號(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>十進位(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>精確度(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>淺色佈景主題</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>深色佈景主題</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>匯入...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>匯出...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>選取 %1 的色彩</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>匯入佈景主題</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>佈景主題檔案 (*.json);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>覆寫佈景主題</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>匯出佈景主題</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>無效的佈景主題檔案。</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>無法匯入佈景主題「%1」，因為它與內建佈景主題衝突。</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>找不到可寫入的佈景主題資料夾。</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>無法覆寫佈景主題檔案 %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>無法將佈景主題檔案複製到 %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>已存在名為「%1」的自訂佈景主題。要覆寫它嗎？</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>無法將佈景主題匯出為「%1」，因為它與內建佈景主題衝突。</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系統預設值</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>選取語言：</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>編輯器與結果字型</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>匯出(&amp;X)</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>工具提示(&amp;O)</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>不是有效的定義</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>有錯誤的使用者定義：%1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>匯出未儲存的工作階段</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>無法匯入佈景主題檔案 %1，因為其名稱為空白或以點開頭。</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>無法匯出佈景主題檔案 %1，因為其名稱為空白或以點開頭。</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>無法讀取工作階段檔案 %1：%2；該檔案保持不變</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>刪除工作階段「%1」及其檔案？</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>已簡化儲存的版面配置以便還原；所有分頁均已保留。</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>正在將工作階段匯出到 %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>工作階段已匯出到 %1。</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator 手冊</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator 手冊</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>無法開啟手冊。</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>數字格式</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;選擇結果的數字格式與輸入數字的分組方式。&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;注意：輸入數字時，即使與所選的顯示格式不同，明確的格式也會被接受。&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>自動十進位</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>定點十進位</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>工程記號十進位</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>科學記號十進位</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>有理數</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>二進位</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>八進位</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>十六進位</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>六十進位</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>插入文字</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>清除運算式</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>計算運算式</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>無法啟動 Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator 無法聯繫正在執行的執行個體，也無法啟動其本機伺服器。請稍候再試。</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>寫入失敗</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>寫入已取消</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>不是 Quarkulator 工作階段檔案</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator 已在使用資料資料夾 %1 執行。</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>無法開啟網頁：%1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>關閉私密工作階段</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>關閉私密工作階段「%1」？其中的計算將無法復原。</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>另一位使用者持有資料資料夾的鎖定。</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>它不是僅屬於您的檔案</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>它不是僅屬於您的資料夾</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>無法使用 %1：%2。</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator 無法確保不會有第二個 Quarkulator 副本使用資料資料夾 %1。</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>請移除或修正妨礙其中任一鎖定的項目，然後重新啟動 Quarkulator。</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>檔案在讀取時發生了變更</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>未儲存的計算</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>匯出...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>仍然結束</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>無法儲存下列檔案：
%1

請重試、將工作階段匯出到其他資料夾，或不儲存就結束。</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>無法儲存設定：
%1

所有工作階段皆已儲存。請在檔案可寫入時重試，或不儲存設定就結束。</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>無法儲存下列工作階段和設定：
%1

請重試、將工作階段匯出到其他資料夾，或不儲存就結束。匯出只包含工作階段：設定只能透過重試來儲存。</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>取消編輯</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>複製結果</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>編輯運算式</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>變更設定</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>移除計算</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選取範圍</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>運算式</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>單行形式的計算</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>編輯運算式</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>變更設定</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>此計算</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>上方所有計算</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>下方所有計算</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>新增分頁</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>新增私密分頁</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>工作階段</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開啟...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>匯入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>匯出(&amp;E)</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>純文字(&amp;T)</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>建立副本...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>重新命名...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>設為私密...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除歷史記錄</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>關閉窗格</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>主選單</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>捲動到底部</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>主行</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>額外行 #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>額外行 #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>額外行 #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>額外行 #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>記號與精確度</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>結果行</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>記號</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>小數位數</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>無法建立設定檔的工作副本</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>無法寫入設定</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>無法完整寫入設定</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>無法建立設定資料夾</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>未儲存的檔案：%1。%2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>使用者定義</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>這些定義是全域的，會載入到每個工作階段中。
它們在工作階段中不可變更，並會覆寫工作階段編輯器中的同名定義。
每行輸入一個定義。</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>範例：
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>驗證</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>匯入的變數：%1
匯入的函數：%2
匯入的單位：%3
有錯誤的行號：%4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>下列各行有錯誤：
%1

仍要儲存這些定義嗎？</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>找不到相符項目</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>使用者函數</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>找不到相符項目</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>使用者單位</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>找不到相符項目</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>使用者變數</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>沒有網路連線。請檢查您的網際網路連線後再試一次。</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>無法確認最新的可用版本。</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 已是最新版本。</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>有較新的版本（%1）可供使用。&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;前往網站下載。&lt;/a&gt;</translation>
    </message>
</context>
</TS>
