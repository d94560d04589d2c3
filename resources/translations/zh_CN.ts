<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>关于 Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator 团队</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>主要作者 | 标志 | 维护者</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>核心开发者</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>原作者</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>数学引擎</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>所有报告问题、测试版本或翻译本程序的人</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>版权所有 © 2026 Quarkulator 团队</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator 是自由软件：您可以依照随源代码发布的许可证条款使用、复制、修改和分享它。</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>发布本程序是希望它有用，但不提供任何担保；甚至不提供适销性或特定用途适用性的默示担保。</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>将位重置为零</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>按位取反</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>位左移</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>位右移</translation>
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
        <translation>面积</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>周长</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>表面积</translation>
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
        <translation>面对角线</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>体对角线</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>棱长</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>弧长</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>圆心角（度）</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>电阻</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>current</source>
        <translation>电流</translation>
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
        <translation>电感</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>电容</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>谐振频率</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>介电常数</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>外导体内径</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>内导体外径</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>光速</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>输入功率</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>反射功率</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>传输功率</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>回波损耗</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>反射系数</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>驻波比</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>归一化阻抗</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>频率（Hz）</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>圆锥</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>立方体</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圆柱</translation>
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
        <translation>二次方程</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>对数换底</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>欧姆定律</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>电抗</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>谐振</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>射频</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>特性阻抗（同轴电缆）</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>传播速度（同轴电缆）</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>驻波比与回波损耗</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>自由空间波长</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>天线</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>代数</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>电子学</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>公式手册</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>搜索常数</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>未找到匹配项</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>数学</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>物理（CODATA 2022）</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>化学（IUPAC - CIAAW 2021）</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>天文</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>未分类</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>通用常数</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>电磁常数</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>物理化学常数</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>原子与核物理 — 一般</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>原子与核物理 — 电弱</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>原子与核物理 — 电子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>原子与核物理 — μ子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>原子与核物理 — τ子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>原子与核物理 — 质子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>原子与核物理 — 中子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>原子与核物理 — 氘核</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>原子与核物理 — 氚核</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>原子与核物理 — 氦核</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>原子与核物理 — α粒子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>原子与核物理 — 原子单位</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>原子与核物理 — 能量换算关系</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>原子与核物理 — X射线单位</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>原子与核物理 — 磁屏蔽修正</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>寿命</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>摩尔质量</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>电负性</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>电离能</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>标称常数（IAU 2015）</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>当前最佳估计值（IAU NSFA 2026-04）</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>真空特性阻抗（Z₀）</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>约化普朗克常数（ℏ）</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>真空电容率（ϵ₀）</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>牛顿引力常数（G）</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>真空磁导率（μ₀）</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>普朗克常数（h）</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>真空中光速（c）</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>标准重力加速度（gₙ）</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>牛顿引力常数除以 ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>普朗克长度</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>普朗克常数，以 eV/Hz 计（h）</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>普朗克质量</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>普朗克质量能量当量，以 GeV 计</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>普朗克温度</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>普朗克时间</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>约化普朗克常数，以 eV·s 计（ℏ）</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>约化普朗克常数乘以 c，以 MeV·fm 计</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>玻尔磁子</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>电导量子（G₀）</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>库仑常数（kₑ）</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>元电荷（e）</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>元电荷除以 ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>约瑟夫森常数约定值</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>约瑟夫森常数</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>安培-90 约定值</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>库仑-90 约定值</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>法拉-90 约定值</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>亨利-90 约定值</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>欧姆-90 约定值</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>伏特-90 约定值</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>瓦特-90 约定值</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>磁通量子（Φ₀）</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>核磁子</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>电导量子的倒数</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>冯·克利青常数约定值</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>冯·克利青常数</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>磁偶极矩原子单位</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>磁通密度原子单位</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>玻尔磁子，以 eV/T 计</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>玻尔磁子，以 Hz/T 计</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>玻尔磁子，以每特斯拉每米计</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>玻尔磁子，以 K/T 计</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>核磁子，以 eV/T 计</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>核磁子，以每特斯拉每米计</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>核磁子，以 K/T 计</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>核磁子，以 MHz/T 计</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>玻尔半径（a₀）</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>精细结构常数（α）</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>哈特里能量（Eₕ）</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>哈特里能量，以 eV 计</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>环流量子</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>环流量子乘以 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>里德伯常数（R∞）</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>原子质量单位-哈特里关系</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>原子质量单位-赫兹关系</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>原子质量单位-倒米关系</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>原子质量单位-焦耳关系</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>原子质量单位-开尔文关系</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>原子质量单位-千克关系</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>一阶超极化率原子单位</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>二阶超极化率原子单位</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>电荷原子单位（e）</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>电荷密度原子单位</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>电流原子单位</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>电偶极矩原子单位</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>电场强度原子单位</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>电场梯度原子单位</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>电极化率原子单位</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>电势原子单位</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>电四极矩原子单位</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>作用量原子单位</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>能量原子单位</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>力原子单位</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>长度原子单位</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>赫兹-原子质量单位关系</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>赫兹-电子伏特关系</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>赫兹-哈特里关系</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>赫兹-倒米关系</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>赫兹-焦耳关系</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>赫兹-开尔文关系</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>赫兹-千克关系</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>铯-133 超精细跃迁频率</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>精细结构常数的倒数（α⁻¹）</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>倒米-原子质量单位关系</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>倒米-电子伏特关系</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>倒米-哈特里关系</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>倒米-赫兹关系</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>倒米-焦耳关系</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>倒米-开尔文关系</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>倒米-千克关系</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>焦耳-原子质量单位关系</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>焦耳-电子伏特关系</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>焦耳-赫兹关系</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>焦耳-哈特里关系</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>焦耳-倒米关系</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>焦耳-开尔文关系</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>焦耳-千克关系</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>开尔文-原子质量单位关系</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>开尔文-电子伏特关系</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>开尔文-赫兹关系</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>开尔文-哈特里关系</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>开尔文-倒米关系</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>开尔文-焦耳关系</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>开尔文-千克关系</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>千克-原子质量单位关系</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>千克-电子伏特关系</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>千克-赫兹关系</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>千克-哈特里关系</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>千克-倒米关系</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>千克-焦耳关系</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>千克-开尔文关系</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>硅的晶格参数（a）</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>发光效能</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>能量自然单位</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>能量自然单位，以 MeV 计</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>作用量自然单位（ℏ）</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>作用量自然单位，以 eV·s 计</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>长度自然单位</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>质量自然单位</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>动量自然单位</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>动量自然单位，以 MeV/c 计</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>时间自然单位</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>速度自然单位</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>里德伯常数乘以 c，以 Hz 计</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>里德伯常数乘以 hc，以 eV 计</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>里德伯常数乘以 hc，以 J 计</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>费米耦合常数</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>弱混合角</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W 与 Z 玻色子质量比</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>汤姆孙散射截面（σₑ）</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>电子质量（mₑ）</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>电子质量，以 u 计</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>电子质量能量当量（mₑ·c²）</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>电子质量能量当量，以 MeV 计</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>康普顿波长</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>约化康普顿波长</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>经典电子半径（rₑ）</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>电子荷质比</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>电子-氘核磁矩比</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>电子-氘核质量比</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>电子 g 因子（gₑ）</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>电子旋磁比（γₑ）</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>电子旋磁比，以 MHz/T 计</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>电子-氦核质量比</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>电子磁矩（μₑ）</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>电子磁矩异常（aₑ）</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>电子磁矩与玻尔磁子之比</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>电子磁矩与核磁子之比</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>电子摩尔质量（Mₑ）</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>电子-μ子磁矩比</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>电子-μ子质量比</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>电子-中子磁矩比</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>电子-中子质量比</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>电子-质子磁矩比</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>电子-质子质量比</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>电子相对原子质量（Ar(e)）</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>电子-τ子质量比</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>电子与α粒子质量比</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>电子与屏蔽氦核磁矩比</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>电子与屏蔽质子磁矩比</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>电子-氚核质量比</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>电子伏特-原子质量单位关系</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>电子伏特-哈特里关系</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>电子伏特-赫兹关系</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>电子伏特-倒米关系</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>电子伏特-焦耳关系</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>电子伏特-开尔文关系</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>电子伏特-千克关系</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>哈特里-原子质量单位关系</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>哈特里-电子伏特关系</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>μ子康普顿波长</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>μ子-电子质量比</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>μ子 g 因子</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>μ子磁矩</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>μ子磁矩异常</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>μ子磁矩与玻尔磁子之比</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>μ子磁矩与核磁子之比</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>μ子质量</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>μ子质量能量当量</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>μ子质量能量当量，以 MeV 计</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>μ子质量，以 u 计</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>μ子摩尔质量</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>μ子-中子质量比</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>μ子-质子磁矩比</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>μ子-质子质量比</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>μ子-τ子质量比</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>约化μ子康普顿波长</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>约化τ子康普顿波长</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>τ子康普顿波长</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>τ子-电子质量比</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>τ子质量</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>τ子质量能量当量</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>τ子质量，以 u 计</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>τ子摩尔质量</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>τ子-μ子质量比</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>τ子-中子质量比</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>τ子-质子质量比</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>质子荷质比</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>质子康普顿波长</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>质子-电子质量比</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>质子 g 因子（gₚ）</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>质子旋磁比（γₚ）</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>质子旋磁比，以 MHz/T 计</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>质子磁矩（μₚ）</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>质子磁矩与玻尔磁子之比</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>质子磁矩与核磁子之比</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>质子磁屏蔽修正</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>质子质量（mₚ）</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>质子质量能量当量</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>质子质量能量当量，以 MeV 计</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>质子质量，以 u 计</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>质子摩尔质量（Mₚ）</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>质子-μ子质量比</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>质子-中子磁矩比</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>质子-中子质量比</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>质子相对原子质量（Ar(p)）</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>质子方均根电荷半径</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>质子-τ子质量比</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>约化质子康普顿波长</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>屏蔽质子旋磁比</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>屏蔽质子旋磁比，以 MHz/T 计</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>屏蔽质子磁矩</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>屏蔽质子磁矩与玻尔磁子之比</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>屏蔽质子磁矩与核磁子之比</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>中子康普顿波长</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>中子-电子磁矩比</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>中子-电子质量比</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>中子 g 因子（gₙ）</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>中子旋磁比（γₙ）</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>中子旋磁比，以 MHz/T 计</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>中子磁矩（μₙ）</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>中子磁矩与玻尔磁子之比</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>中子磁矩与核磁子之比</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>中子质量（mₙ）</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>中子质量能量当量</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>中子质量能量当量，以 MeV 计</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>中子质量，以 u 计</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>中子摩尔质量（Mₙ）</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>中子-μ子质量比</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>中子-质子磁矩比</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>中子-质子质量差</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>中子-质子质量差能量当量</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>中子-质子质量差能量当量，以 MeV 计</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>中子-质子质量差，以 u 计</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>中子-质子质量比</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>中子相对原子质量（Ar(n)）</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>中子-τ子质量比</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>中子与屏蔽质子磁矩比</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>约化中子康普顿波长</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>氘核-电子磁矩比</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>氘核-电子质量比</translation>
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
        <translation>氘核磁矩与玻尔磁子之比</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>氘核磁矩与核磁子之比</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>氘核质量</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>氘核质量能量当量</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>氘核质量能量当量，以 MeV 计</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>氘核质量，以 u 计</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>氘核摩尔质量</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>氘核-中子磁矩比</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>氘核-质子磁矩比</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>氘核-质子质量比</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>氘核相对原子质量（Ar(d)）</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>氘核方均根电荷半径</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>氚核-电子质量比</translation>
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
        <translation>氚核磁矩与玻尔磁子之比</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>氚核磁矩与核磁子之比</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>氚核质量（mₜ）</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>氚核质量能量当量</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>氚核质量能量当量，以 MeV 计</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>氚核质量，以 u 计</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>氚核摩尔质量（Mₜ）</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>氚核-质子质量比</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>氚核相对原子质量（Ar(t)）</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>氚核与质子磁矩比</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>氦核-电子质量比</translation>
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
        <translation>氦核磁矩与玻尔磁子之比</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>氦核磁矩与核磁子之比</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>氦核质量（mₕ）</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>氦核质量能量当量</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>氦核质量能量当量，以 MeV 计</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>氦核质量，以 u 计</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>氦核摩尔质量（Mₕ）</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>氦核-质子质量比</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>氦核相对原子质量（Ar(h)）</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>氦核屏蔽位移</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>屏蔽氦核旋磁比</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>屏蔽氦核旋磁比，以 MHz/T 计</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>屏蔽氦核磁矩</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>屏蔽氦核磁矩与玻尔磁子之比</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>屏蔽氦核磁矩与核磁子之比</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>屏蔽氦核与质子磁矩比</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>屏蔽氦核与屏蔽质子磁矩比</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>α粒子质量</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>α粒子质量，以 u 计</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>α粒子质量能量当量</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>α粒子质量能量当量，以 MeV 计</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>α粒子-电子质量比</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>α粒子-质子质量比</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>α粒子方均根电荷半径</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>α粒子摩尔质量</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>α粒子相对原子质量（Ar(α)）</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>原子质量常数（mᵤ）</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>阿伏伽德罗常数</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>玻尔兹曼常数（k）</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>玻尔兹曼常数，以 eV/K 计</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>玻尔兹曼常数，以 Hz/K 计</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>玻尔兹曼常数，以每开尔文每米计</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>电子伏特（eV）</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>法拉第常数（F）</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>第一辐射常数（c₁）</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>光谱辐亮度第一辐射常数</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>摩尔气体常数（R）</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>洛施密特常数（n₀，273.15 K，100 kPa）</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>洛施密特常数（n₀，273.15 K，101.325 kPa）</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>摩尔普朗克常数</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>第二辐射常数（c₂）</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>斯特藩-玻尔兹曼常数（σ）</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>理想硅的晶面间距（d₂₂₀）</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>原子质量常数能量当量</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>原子质量常数能量当量，以 MeV 计</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>原子质量单位-电子伏特关系</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>摩尔质量常数（Mᵤ）</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>碳-12 的摩尔质量</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>理想气体摩尔体积（273.15 K，100 kPa）</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>理想气体摩尔体积（273.15 K，101.325 kPa）</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>硅的摩尔体积</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>萨克尔-特特罗德常数（1 K，100 kPa）</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>萨克尔-特特罗德常数（1 K，101.325 kPa）</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>维恩频率位移定律常数</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>维恩波长位移定律常数</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>标准大气压（atm）</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>标准状态压力（p°）</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>埃星（Å*）</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>铜 X 单位</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>钼 X 单位</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>磁化率原子单位</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>质量原子单位（mₑ）</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>动量原子单位</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>电容率原子单位</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>时间原子单位</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>速度原子单位</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>哈特里-赫兹关系</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>哈特里-倒米关系</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>哈特里-焦耳关系</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>哈特里-开尔文关系</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>哈特里-千克关系</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>HD 中 d 与 p 的屏蔽差</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>HT 中 t 与 p 的屏蔽差</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>圆周率（π）</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>欧拉数（e）</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>黄金比例（φ）</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>欧拉-马歇罗尼常数（γ）</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>标称太阳半径</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>标称太阳总辐照度</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>标称太阳光度</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>标称太阳有效温度</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>标称太阳质量参数</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>标称地球赤道半径</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>标称地球极半径</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>标称地球质量参数</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>标称木星赤道半径</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>标称木星极半径</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>标称木星质量参数</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>1 减 TCG 相对 TCB 速率的平均值</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>太阳质量参数（与 TCB 相容）</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>太阳质量参数（与 TDB 相容）</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>地球赤道半径（与 TT 相容）</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>地球动力学形状因子</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>地球动力学形状因子的时间变化率</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>地心引力常数（与 TCB 相容）</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>地心引力常数（与 TT 相容）</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>地心引力常数（与 TDB 相容）</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>大地水准面位</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>地球标称平均角速度（与 TT 相容）</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>月球与地球质量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>太阳与水星质量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>太阳与金星质量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>太阳与火星质量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>太阳与木星质量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>太阳与土星质量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>太阳与天王星质量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>太阳与海王星质量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>太阳与 (134340) 冥王星质量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>太阳与 (136199) 阋神星质量比</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>(1) 谷神星与太阳质量比</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>(2) 智神星与太阳质量比</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>(4) 灶神星与太阳质量比</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>J2000.0 平黄赤交角</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>领域</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>子领域</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>未找到匹配项</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>常数</translation>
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
        <translation>科学（宽）</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>科学（窄）</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>自定义键盘</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>复制预设</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预设：</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>行为</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>点击“复制预设”以用所选布局替换表格。</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>双击“标签”或“文本”单元格进行编辑。标签显示在按钮上，文本插入到表达式中。</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>应用诊断</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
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
        <translation>米</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>千克</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>安培</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>开尔文</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>摩尔</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>坎德拉</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>弧度</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>球面度</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>赫兹</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>牛顿</translation>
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
        <translation>库仑</translation>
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
        <translation>欧姆</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>西门子</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>韦伯</translation>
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
        <translation>摄氏度</translation>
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
        <translation>贝可勒尔</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>戈瑞</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>希沃特</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>开特</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>立方米</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>立方毫米</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>立方厘米</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>立方分米</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>立方千米</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>平方毫米</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>平方千米</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>平方米</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>天文单位</translation>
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
        <translation>公顷</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>升</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>吨</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>道尔顿</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>电子伏特</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>英亩</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>埃</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>大气压</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>原子质量单位</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>巴</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>比特</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>英热单位</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>字节</translation>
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
        <translation>华氏度</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>英寻</translation>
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
        <translation>液量打兰（英制）</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>液量打兰（美制）</translation>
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
        <translation>弗隆</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>加仑（英制）</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>加仑（美制）</translation>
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
        <translation>克</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>哈特莱</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>哈特里能量单位</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>马力</translation>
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
        <translation>开（金纯度）</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>节</translation>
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
        <translation>长吨</translation>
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
        <translation>英里每小时</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>千米每小时</translation>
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
        <translation>品脱（英制）</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>品脱（美制）</translation>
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
        <translation>夸脱（英制）</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>夸脱（美制）</translation>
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
        <translation>杆</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>平方码</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>立方码</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>短吨</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>英石</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>汤匙</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>汤匙（澳大利亚）</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>汤匙（英制）</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>汤匙（美制）</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>甜品匙</translation>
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
        <translation>转</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>转每分钟</translation>
    </message>
    <message>
        <source>week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>千瓦时</translation>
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
        <translation>码</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>儒略世纪</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>儒略年</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>恒星年</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>回归年</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>当前结果：&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>选区结果：不适用</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>选区结果：&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>选区结果：%1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>用户单位</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>用户函数</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表达式</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 是保留名称，请另选一个</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 是全局用户定义，不能在此会话中覆盖。</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 是变量名，请另选一个或删除该变量</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>参数 %1 被使用了多次</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 是内置单位名，请另选一个</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>单位不能为零</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 是用户函数名，请另选一个或删除该函数</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>语法错误</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>无法对 NaN 进行运算</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>计算已中止 - 遇到数值不稳定</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>下溢 - 结果过小，超出 Quarkulator 的数值范围</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>上溢 - 结果过大，超出 Quarkulator 的数值范围</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>除以零</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>上溢 - 逻辑运算结果超过 256 位上限</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>上溢 - 整数结果超过整数上限</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>过于耗时 - 计算被拒绝</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>量纲不匹配 - 不同量纲的量不能比较、相加等</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>量纲无效 - 该运算可能需要无量纲参数</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>该运算对这些参数没有定义</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>不接受 NaN 作为参数</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>在参数定义域内无定义</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>结果超出范围</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>内部错误，请报告此缺陷</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>计算代价过高</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>参数个数错误</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>量纲无效 - 该函数可能需要无量纲参数</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>无效的表达式</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>未知单位</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>未知的函数或变量</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>不支持递归</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>存储的定义已损坏；请重新定义该函数</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>转换目标必须是单位</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>转换失败 - 量纲不匹配</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON 文档</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>纯文本文档</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML 文档</translation>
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
        <translation>乘积</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>和</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>求和</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>列表字面量</translation>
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
        <translation>圈数</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>绝对值</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>立方根</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>向上取整</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>向下取整</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>小数部分</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>整数部分</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>四舍五入（远离零）</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; 精度]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>四舍六入五成双</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>符号函数</translation>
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
        <translation>向零取整（截断）</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>转换为二进制表示</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>转换为补齐位数的二进制表示</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>转换为十进制表示</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>转换为十六进制表示</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>转换为补齐位数的十六进制表示</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>转换为八进制表示</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>转换为补齐位数的八进制表示</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>逻辑与</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>按位数掩码</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>逻辑非</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>逻辑或</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>置位计数（汉明重量）</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>算术左移</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>算术右移</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>符号扩展</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>逻辑异或</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>物质质量</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>物质的量浓度</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>摩尔质量</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>组合（二项式系数）</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>共轭复数</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>虚部</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>复数的辐角</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>实部</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>转换为直角坐标复数形式</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>转换为三角复数形式</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>转换为指数复数形式</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>转换为 cis 复数形式</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>转换为相量复数形式</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>将 Unix 时间戳转换为日期</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_timestamp; 相对 GMT 的 x 小时偏移</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>将日期转换为 Unix 时间戳</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; 相对 GMT 的 x 小时偏移</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>指数函数</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>自然对数</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>任意底数的对数</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>底数; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>常用对数</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>以 2 为底的对数</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>解码 IEEE-754 二进制值</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; 指数位数; 尾数位数 [; 指数偏移]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>解码 64 位双精度值</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>编码 64 位双精度值</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64 位双精度舍入的残差</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>编码 IEEE-754 二进制值</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32 位单精度舍入的残差</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>解码 16 位半精度值</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>编码 16 位半精度值</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16 位半精度舍入的残差</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>解码 128 位四倍精度值</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>编码 128 位四倍精度值</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128 位四倍精度舍入的残差</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>舍入为 64 位双精度值</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>舍入为 32 位单精度值</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>舍入为 16 位半精度值</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>舍入为 128 位四倍精度值</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>解码 32 位单精度值</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>编码 32 位单精度值</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>欧几里得模</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>值; 模数</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>最大公约数</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>整数商</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>被除数; 除数</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>最小公倍数</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>取模</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>模幂</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>底数; 指数; 模数</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>转换为六十进制记数法</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>转换为工程记数法</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>转换为有理数表示</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>转换为科学记数法</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>量的数值</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>二项分布累积分布函数</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>最大值; 试验次数; 概率</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>二项分布均值</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>试验次数; 概率</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>二项分布概率质量函数</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>成功次数; 试验次数; 概率</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>二项分布方差</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>超几何分布累积分布函数</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>最大值; 总数; 成功数; 抽取次数</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>超几何分布均值</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>总数; 成功数; 抽取次数</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>超几何分布概率质量函数</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>计数; 总数; 成功数; 抽取次数</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>超几何分布方差</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>泊松分布累积分布函数</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>事件数; 平均事件数</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>泊松分布均值</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>平均事件数</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>泊松分布概率质量函数</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>泊松分布方差</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>随机小数</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[位数]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>随机整数</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>最大值 [; 最小值]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>误差函数</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>互补误差函数</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>阶乘的推广 [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>平均绝对偏差</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>平均值（算术平均数）</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>几何平均数</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>中位数绝对偏差</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>中位数（第 50 百分位数）</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>总体标准差 (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>样本标准差 (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>总体方差 (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>样本方差 (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>矩阵列数</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>总体相关矩阵 (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>样本相关矩阵 (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>总体协方差矩阵 (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>样本协方差矩阵 (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>叉积</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>行列式</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>点积</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>展平矩阵</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>逆矩阵</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>向量或矩阵范数</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>矩阵的秩</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>矩阵行数</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>列表或矩阵形状</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>矩阵的迹</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>转置矩阵</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>反余弦</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>反双曲余弦</translation>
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
        <translation>双参数反正切</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>反双曲正弦</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>反双曲正切</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>余弦</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>双曲余弦</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>余弦加虚数正弦</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>余切</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>余割</translation>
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
        <translation>双曲正弦</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>正切</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>双曲正切</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>算术</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>化学</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>复数</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>组合数学</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>概率</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>聚合</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>进制转换</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>数字格式</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>整数运算</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>特殊函数</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>指数与对数</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>角度换算</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>三角函数</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>按位运算</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>浮点数</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期与时间</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>线性代数</translation>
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
        <translation>标识符</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>领域</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>未找到匹配项</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>函数</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>删除上方所有计算</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>删除此计算</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>删除下方所有计算</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>表达式编辑器</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>结果滚动</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>搜索常数</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>上一个历史表达式</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>下一个历史表达式</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>结果向上滚动一页</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>结果向下滚动一页</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>结果向上滚动一行</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>结果向下滚动一行</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>滚动到第一个结果</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>滚动到最后一个结果</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>搜索操作(&amp;S)：</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>按操作、类别或快捷键搜索</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>点击一个方框并按下快捷键。使用行菜单可禁用快捷键或恢复其默认值。</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>全部恢复默认</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>点击一个“自定义”方框并按下您的快捷键。使用行菜单可禁用快捷键或恢复其默认值。按键序列最多可包含四个组合键。</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>%1 的自定义快捷键</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>%1 的快捷键选项</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>禁用快捷键</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>此快捷键已禁用。</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>自定义快捷键：%1。</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>使用默认快捷键：%1。</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>在表达式编辑器中有效。</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>在当前 Quarkulator 窗口中有效。</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>录制快捷键会替换现有的备选快捷键。</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>系统快捷键可能在到达 Quarkulator 之前被拦截。</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>请按快捷键...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>使用默认值</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>无效的快捷键</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>请选择要分配的组合键。</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>保留按键</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter 和 Return 用于计算表达式，Escape 关闭弹出窗口，Tab 移动焦点。请选择其他快捷键。</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>快捷键已被分配</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>此快捷键与以下项冲突：
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>重新分配并移除冲突的绑定吗？较短的按键序列也会与以相同按键开头的序列冲突。</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>重新分配</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>计算表达式</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>加法</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>减法</translation>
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
        <translation>小数分隔符</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>清除表达式</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>科学记数法</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>左括号</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>右括号</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>幂</translation>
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
        <translation>常用对数</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>取模</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>上下文百分比</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>阶乘</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>圆周率</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>上一个结果</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>平方</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>参数分隔符</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>指数函数</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>自然对数</translation>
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
        <translation>余弦</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>反余弦</translation>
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
        <translation>全局用户变量</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>全局用户函数</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>全局用户单位</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>设为私密...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>已禁用(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>禁用(&amp;D)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>纯文本(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>用户定义(&amp;D)...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>新建标签页(&amp;T)</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>新建私密标签页(&amp;P)</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>新建窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>重命名(&amp;R)...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>克隆(&amp;N)...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>清除历史(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>关闭标签页(&amp;C)</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>重新打开已关闭的标签页(&amp;S)</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>打开会话文件夹(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>清除表达式(&amp;X)</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>重置(&amp;E)</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>复制上一个结果(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>选择表达式(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>用括号括起(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>常数(&amp;C)</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>全屏模式(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>函数(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>历史(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>基本(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>科学（宽）(&amp;S)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>科学（窄）</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>自定义(&amp;C)</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>公式手册(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>主菜单(&amp;M)</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>用户变量(&amp;V)</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>位域</translation>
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
        <translation>关闭窗格(&amp;N)</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>用户函数(&amp;R)</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>用户单位(&amp;U)</translation>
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
        <translation>转(&amp;V)</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>窗口置顶(&amp;T)</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>启动时打开私密标签页</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>每次 Quarkulator 启动时打开并聚焦一个新的私密标签页。</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>激活现有窗口</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>打开新窗口</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>打开新标签页</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>自动插入 ans(&amp;N)</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>如果新表达式以 +、-、* 或 / 开头，Quarkulator 会先插入“ans”。</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>自动补全(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>按 Enter 接受(&amp;A)</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>按 Enter 直接接受当前自动补全建议，无需先用方向键选中。</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>内置函数(&amp;B)</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>内置变量(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>单位(&amp;U)</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>用户函数(&amp;F)</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>用户变量(&amp;R)</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>计算后保留表达式</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>按 Enter 后，在编辑器中保留已输入的表达式并将其选中。</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>数字格式...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>重置所有设置...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>键盘快捷键(&amp;K)...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>编辑自定义键盘(&amp;C)...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>下一个会话标签页或窗格</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>上一个会话标签页或窗格</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>聚焦下一个控件</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>聚焦上一个控件</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>记数法与精度...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>总是</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>仅用于单行表达式</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>显示实时结果预览(&amp;P)</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>退出时保存窗口位置(&amp;W)</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>语法高亮(&amp;H)</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>输入时数字分组(&amp;I)</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>按所选数字格式对输入的数字进行分组。</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>自动调整输入(&amp;A)</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>自动调整运算符、空格、括号和幂，并将输入限制为有效字符。</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>光标闪烁(&amp;B)</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>在表达式编辑器中让光标闪烁。</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>Esc 清除编辑器(&amp;E)</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>在关闭弹出窗口或预览后，用 Escape 清除获得焦点的表达式编辑器。</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>悬停高亮</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>小间距</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>中间距</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>大间距</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>仅对整数部分分组</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>自动复制新结果</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>清除历史时不再确认</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>简化显示的表达式</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>历史条数上限(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>字体(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>主题(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>经典(&amp;C)</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>使用与 Quarkulator 0.12 相似的外观</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>现代(&amp;M)</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>在窗口的所有部分使用 Quarkulator 主题</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>混合(&amp;H)</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>使用经典外观，停靠窗口采用 Quarkulator 主题</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>自定义(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>跟随系统(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>浅色(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>深色(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>系统(&amp;S)</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator 主题(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>语言(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>逗号(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>系统默认(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>点(&amp;D)</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>点和逗号(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>0 位(&amp;0)</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>15 位(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>2 位(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>3 位(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>50 位(&amp;5)</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>8 位(&amp;8)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>自定义(&amp;C)...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>最近值，五入远离零 (round)(&amp;A)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>最近值，五入取偶 (roundeven)(&amp;E)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>向零取整 (trunc)(&amp;Z)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>向上取整 (ceil)(&amp;C)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>向下取整 (floor)(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>自动(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>二进制(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>工程(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>去除末尾的零(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>定点(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>十六进制(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>八进制(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>有理数(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>科学(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>直角坐标(&amp;R)</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>指数形式</translation>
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
        <translation>六十进制(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>指数形式 (m·s⁻¹)(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>分数形式 (m/s)(&amp;F)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>用户手册(&amp;M)</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>检查更新(&amp;U)</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>问题与反馈(&amp;F)</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>源代码</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>捐助(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>关于 Quarkulator(&amp;A)</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>应用诊断(&amp;N)</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>上下文帮助</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>无法从第 %1 个计算开始重新计算：%2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>已达到历史条数上限</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>此计算占用了最后一个可用的历史位置。之后的计算将从历史中移除最早的计算。您可以在“会话 &gt; 历史条数上限”中提高上限。</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>无效的重新计算起始索引</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>正在编辑计算。按两次 Esc 取消。</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>当前值：%1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>清除此会话的计算和未完成的表达式吗？</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>会话中的变量、函数和单位会保留。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>重置此会话的计算、未完成的表达式、变量、函数和单位吗？</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>全局用户定义会保留。</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>计算设置</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>测试结果</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>应用结果</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>用户定义已保存。</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>用户定义</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>无法写入用户定义文件。</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>常数</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>函数</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>用户变量</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>用户函数</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>用户单位</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>导入会话</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON 文件 (*.json);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>无法读取文件 %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>所选文件不是有效的 JSON：%1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>所选文件不是 Quarkulator 会话 JSON 文件。</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>此文件使用已过时的 Quarkulator 会话格式，无法导入。</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>所选 JSON 文件缺少必需的 $schema 字段。</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>所选 JSON 文件使用了不受支持的 JSON 模式：%1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>所选 JSON 文件缺少 Quarkulator 会话模式标识符（$id）。</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>所选 JSON 文件使用了不受支持的 Quarkulator 会话格式：%1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>所选 JSON 文件缺少必需的会话名称。</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>所选 JSON 文件的会话名称为空。</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>所选 JSON 文件包含无效或不完整的 Quarkulator 会话数据。</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>无法将会话保存到 %1：%2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>将会话导出为 HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML 文件 (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>将会话导出为 JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>将会话导出为纯文本</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>无法写入文件 %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>打开会话文件夹</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>无法创建会话文件夹：%1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>无法打开会话文件夹：%1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>关闭预览</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
私密会话：关闭时内容将被丢弃。
选择“会话 &gt; 保留”可将其转为普通会话。</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [私密]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>重置所有设置</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>将所有设置重置为默认值吗？</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>这包括外观、编辑、结果格式、键盘快捷键和窗口偏好。您的计算、打开的会话和用户定义将被保留。</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>无法写入设置文件。</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>无法将设置保存到 %1：%2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>自定义精度</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>小数位数：</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>历史条数上限</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>此会话的历史条目最大数量（0 = 无限制）：</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>小数位数：</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>会话名称：</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>打开会话</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>无法打开会话文件 %1。</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>删除会话</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>重命名会话</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>名为 %1 的会话已存在。</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>无法保存会话文件 %1。</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>无法删除会话文件 %1。</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>克隆会话</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>无法写入会话文件 %1。</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>将会话设为私密</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>已保存的会话 %1 将被删除。其内容将在私密会话中保持打开，并在该会话关闭或 Quarkulator 退出时丢弃。</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>设为私密</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>无法删除已保存的会话 %1。</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>保留会话</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>无法保存会话。它仍为私密会话。</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>重命名...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>克隆...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>关闭标签页</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>新建标签页</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>新建私密标签页</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>重新打开已关闭的标签页</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆分</translation>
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
        <translation>关闭窗格</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>角度模式：</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>记数法：</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>精度：</translation>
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
        <translation>转</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>自动十进制</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>定点十进制</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>科学记数十进制</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>工程记数十进制</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>有理数</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>二进制</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>八进制</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>六十进制</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>关闭会话</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>会话(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>键盘(&amp;K)</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>拆分(&amp;P)</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>设置(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>外观(&amp;A)</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>样式预设(&amp;P)</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>系统颜色模式(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>菜单(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>停靠窗口(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>输入与结果(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>缩放(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>编辑选项(&amp;E)</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>自动补全(&amp;U)</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>用上/下方向键浏览历史</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>结果(&amp;R)</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>舍入模式</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>复数形式(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>虚数单位(&amp;I)</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>单位记法</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>角度模式(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>之后启动时</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>记数法(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>十进制(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>精度(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>浅色主题</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>深色主题</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>为 %1 选择颜色</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>导入主题</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>主题文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>覆盖主题</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>导出主题</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>无效的主题文件。</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>无法导入主题“%1”，因为它与内置主题冲突。</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>找不到可写入的主题文件夹。</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>无法覆盖主题文件 %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>无法将主题文件复制到 %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>名为“%1”的自定义主题已存在。要覆盖它吗？</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>无法将主题导出为“%1”，因为它与内置主题冲突。</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>选择语言：</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>编辑器和结果字体</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>导出(&amp;X)</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>工具提示(&amp;O)</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>不是有效的定义</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>有错误的用户定义：%1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>导出未保存的会话</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>无法导入主题文件 %1，因为其名称为空或以点开头。</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>无法导出主题文件 %1，因为其名称为空或以点开头。</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>无法读取会话文件 %1：%2；该文件保持不变</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>删除会话“%1”及其文件？</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>已简化保存的布局以便恢复；所有标签页均已保留。</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>正在将会话导出到 %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>会话已导出到 %1。</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator 手册</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator 手册</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>无法打开手册。</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>数字格式</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;选择结果的数字格式和输入数字的分组方式。&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;注意：对于输入的数字，即使与所选显示格式不同，明显的格式也会被接受。&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>自动十进制</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>定点十进制</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>工程记数十进制</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>科学记数十进制</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>有理数</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>二进制</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>八进制</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>六十进制</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>插入文本</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>清除表达式</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>计算表达式</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>无法启动 Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator 无法联系正在运行的实例，也无法启动其本地服务器。请稍候再试。</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>写入失败</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>写入已取消</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>不是 Quarkulator 会话文件</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator 已在使用数据文件夹 %1 运行。</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>无法打开网页：%1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>关闭私密会话</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>关闭私密会话“%1”？其中的计算将无法恢复。</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>另一位用户持有数据文件夹的锁。</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>它不是仅属于您的文件</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>它不是仅属于您的文件夹</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>无法使用 %1：%2。</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator 无法确保不会有第二个 Quarkulator 副本使用数据文件夹 %1。</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>请移除或修复妨碍其中任一锁的内容，然后重新启动 Quarkulator。</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>文件在读取时发生了更改</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>未保存的计算</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>仍然退出</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>无法保存以下文件：
%1

请重试、将会话导出到其他文件夹，或不保存而退出。</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>无法保存设置：
%1

所有会话均已保存。请在文件可写入时重试，或不保存设置而退出。</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>无法保存以下会话和设置：
%1

请重试、将会话导出到其他文件夹，或不保存而退出。导出只包含会话：设置只能通过重试来保存。</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>取消编辑</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>编辑表达式</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>更改设置</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>删除计算</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选区</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表达式</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>单行形式的计算</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>编辑表达式</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>更改设置</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>此计算</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>上方所有计算</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>下方所有计算</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>新建标签页</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>新建私密标签页</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>纯文本(&amp;T)</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>克隆...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>重命名...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>设为私密...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆分</translation>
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
        <translation>关闭窗格</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>滚动到底部</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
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
        <translation>附加行 #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>附加行 #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>附加行 #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>附加行 #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>记数法与精度</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>结果行</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>记数法</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>小数位数</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>无法创建设置文件的工作副本</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>无法写入设置</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>无法完整写入设置</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>无法创建设置文件夹</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>未保存的文件：%1。%2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>用户定义</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>这些定义是全局的，会加载到每个会话中。
它们在会话中不可更改，并会覆盖会话编辑器中的同名定义。
每行输入一个定义。</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>示例：
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>导入的变量：%1
导入的函数：%2
导入的单位：%3
有错误的行号：%4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>以下行有错误：
%1

仍然保存这些定义吗？</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>搜索</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>未找到匹配项</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>用户函数</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>搜索</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>未找到匹配项</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>用户单位</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>搜索</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>未找到匹配项</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>用户变量</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>无网络连接。请检查您的互联网连接后重试。</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>无法确认最新的可用版本。</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 已是最新版本。</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>有更新的版本（%1）可用。&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;访问网站下载。&lt;/a&gt;</translation>
    </message>
</context>
</TS>
