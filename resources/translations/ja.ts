<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Quarkulator について</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator チーム</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>主著者 | ロゴ | メンテナー</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>コア開発者</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>原作者</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>数値演算エンジン</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>問題を報告し、リリースをテストし、またはプログラムを翻訳してくださったすべての皆さん</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 Quarkulator チーム</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator はフリーソフトウェアです。ソースコードとともに公開されているライセンスの条件に従って、使用、複製、変更、共有することができます。</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>本ソフトウェアは有用であることを願って配布されていますが、いかなる保証もありません。商品性または特定目的への適合性についての黙示の保証もありません。</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>ビットをゼロにリセット</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>ビットを反転</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>ビットを左にシフト</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>ビットを右にシフト</translation>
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
        <translation>周の長さ</translation>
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
        <translation>体積</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>表面積</translation>
    </message>
    <message>
        <source>height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>母線の長さ</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>面の対角線</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>空間対角線</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>辺の長さ</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>弧の長さ</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>中心角 (度)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>抵抗</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>電圧</translation>
    </message>
    <message>
        <source>current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>power</source>
        <translation>電力</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>誘導性リアクタンス</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>容量性リアクタンス</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>インダクタンス</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>静電容量</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>共振周波数</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>比誘電率</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>外部導体の内径</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>内部導体の外径</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>光速</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>入力電力</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>反射電力</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>透過電力</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>リターンロス</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>反射係数</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>定在波比</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>正規化インピーダンス</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>周波数 (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>円錐</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>立方体</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>円柱</translation>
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
        <translation>対数の底の変換</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>オームの法則</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電力</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>リアクタンス</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>共振</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>無線周波数</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>特性インピーダンス (同軸)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>伝搬速度 (同軸)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>定在波比とリターンロス</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>自由空間波長</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>アンテナ</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>代数</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>幾何</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>電子工学</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>公式集</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>定数を検索</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>一致するものがありません</translation>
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
        <translation>物理学 (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>化学 (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>天文学</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>未分類</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>普遍定数</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>電磁気</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>物理化学</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>原子・原子核 — 一般</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>原子・原子核 — 電弱</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>原子・原子核 — 電子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>原子・原子核 — ミュー粒子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>原子・原子核 — タウ粒子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>原子・原子核 — 陽子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>原子・原子核 — 中性子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>原子・原子核 — 重陽子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>原子・原子核 — 三重陽子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>原子・原子核 — ヘリオン</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>原子・原子核 — アルファ粒子</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>原子・原子核 — 原子単位</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>原子・原子核 — エネルギー換算関係</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>原子・原子核 — X 線単位</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>原子・原子核 — 磁気遮蔽補正</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>質量</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>寿命</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>モル質量</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>電気陰性度</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>イオン化エネルギー</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>公称定数 (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>現時点の最良推定値 (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>真空の特性インピーダンス (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>換算プランク定数 (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>真空の誘電率 (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>万有引力定数 (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>真空の透磁率 (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>プランク定数 (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>真空中の光速 (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>標準重力加速度 (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>万有引力定数を h-bar c で割った値</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>プランク長</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>eV/Hz 単位のプランク定数 (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>プランク質量</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>GeV 単位のプランク質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>プランク温度</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>プランク時間</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>eV·s 単位の換算プランク定数 (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>MeV·fm 単位の換算プランク定数と c の積</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>ボーア磁子</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>コンダクタンス量子 (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>クーロン定数 (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>電気素量 (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>電気素量を h-bar で割った値</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>ジョセフソン定数の協定値</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>ジョセフソン定数</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>アンペア-90 の協定値</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>クーロン-90 の協定値</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>ファラド-90 の協定値</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>ヘンリー-90 の協定値</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>オーム-90 の協定値</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>ボルト-90 の協定値</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>ワット-90 の協定値</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>磁束量子 (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>核磁子</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>コンダクタンス量子の逆数</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>フォン・クリッツィング定数の協定値</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>フォン・クリッツィング定数</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>磁気双極子モーメントの原子単位</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>磁束密度の原子単位</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>eV/T 単位のボーア磁子</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Hz/T 単位のボーア磁子</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>毎メートル毎テスラ単位のボーア磁子</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>K/T 単位のボーア磁子</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>eV/T 単位の核磁子</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>毎メートル毎テスラ単位の核磁子</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>K/T 単位の核磁子</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>MHz/T 単位の核磁子</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>ボーア半径 (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>微細構造定数 (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>ハートリーエネルギー (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>eV 単位のハートリーエネルギー</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>循環量子</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>循環量子の 2 倍</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>リュードベリ定数 (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>原子質量単位-ハートリー関係</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>原子質量単位-ヘルツ関係</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>原子質量単位-毎メートル関係</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>原子質量単位-ジュール関係</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>原子質量単位-ケルビン関係</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>原子質量単位-キログラム関係</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>第 1 超分極率の原子単位</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>第 2 超分極率の原子単位</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>電荷の原子単位 (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>電荷密度の原子単位</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>電流の原子単位</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>電気双極子モーメントの原子単位</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>電場の原子単位</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>電場勾配の原子単位</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>電気分極率の原子単位</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>電位の原子単位</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>電気四重極モーメントの原子単位</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>作用の原子単位</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>エネルギーの原子単位</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>力の原子単位</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>長さの原子単位</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>ヘルツ-原子質量単位関係</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>ヘルツ-電子ボルト関係</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>ヘルツ-ハートリー関係</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>ヘルツ-毎メートル関係</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>ヘルツ-ジュール関係</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>ヘルツ-ケルビン関係</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>ヘルツ-キログラム関係</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>Cs-133 の超微細遷移周波数</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>微細構造定数の逆数 (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>毎メートル-原子質量単位関係</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>毎メートル-電子ボルト関係</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>毎メートル-ハートリー関係</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>毎メートル-ヘルツ関係</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>毎メートル-ジュール関係</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>毎メートル-ケルビン関係</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>毎メートル-キログラム関係</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>ジュール-原子質量単位関係</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>ジュール-電子ボルト関係</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>ジュール-ヘルツ関係</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>ジュール-ハートリー関係</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>ジュール-毎メートル関係</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>ジュール-ケルビン関係</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>ジュール-キログラム関係</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>ケルビン-原子質量単位関係</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>ケルビン-電子ボルト関係</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>ケルビン-ヘルツ関係</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>ケルビン-ハートリー関係</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>ケルビン-毎メートル関係</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>ケルビン-ジュール関係</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>ケルビン-キログラム関係</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>キログラム-原子質量単位関係</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>キログラム-電子ボルト関係</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>キログラム-ヘルツ関係</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>キログラム-ハートリー関係</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>キログラム-毎メートル関係</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>キログラム-ジュール関係</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>キログラム-ケルビン関係</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>シリコンの格子定数 (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>視感効果度</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>エネルギーの自然単位</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>MeV 単位のエネルギーの自然単位</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>作用の自然単位 (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>eV·s 単位の作用の自然単位</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>長さの自然単位</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>質量の自然単位</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>運動量の自然単位</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>MeV/c 単位の運動量の自然単位</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>時間の自然単位</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>速度の自然単位</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Hz 単位のリュードベリ定数と c の積</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>eV 単位のリュードベリ定数と hc の積</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>J 単位のリュードベリ定数と hc の積</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>フェルミ結合定数</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>弱混合角</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W ボソンと Z ボソンの質量比</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>トムソン散乱断面積 (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>電子の質量 (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>u 単位の電子の質量</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>電子の質量のエネルギー換算値 (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>MeV 単位の電子の質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>コンプトン波長</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>換算コンプトン波長</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>古典電子半径 (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>電子の比電荷</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>電子と重陽子の磁気モーメント比</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>電子と重陽子の質量比</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>電子の g 因子 (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>電子の磁気回転比 (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T 単位の電子の磁気回転比</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>電子とヘリオンの質量比</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>電子の磁気モーメント (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>電子の磁気モーメント異常 (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>電子の磁気モーメントとボーア磁子の比</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>電子の磁気モーメントと核磁子の比</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>電子のモル質量 (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>電子とミュー粒子の磁気モーメント比</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>電子とミュー粒子の質量比</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>電子と中性子の磁気モーメント比</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>電子と中性子の質量比</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>電子と陽子の磁気モーメント比</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>電子と陽子の質量比</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>電子の相対原子質量 (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>電子とタウ粒子の質量比</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>電子とアルファ粒子の質量比</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>電子と遮蔽されたヘリオンの磁気モーメント比</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>電子と遮蔽された陽子の磁気モーメント比</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>電子と三重陽子の質量比</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>電子ボルト-原子質量単位関係</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>電子ボルト-ハートリー関係</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>電子ボルト-ヘルツ関係</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>電子ボルト-毎メートル関係</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>電子ボルト-ジュール関係</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>電子ボルト-ケルビン関係</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>電子ボルト-キログラム関係</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>ハートリー-原子質量単位関係</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>ハートリー-電子ボルト関係</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>ミュー粒子のコンプトン波長</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>ミュー粒子と電子の質量比</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>ミュー粒子の g 因子</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>ミュー粒子の磁気モーメント</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>ミュー粒子の磁気モーメント異常</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>ミュー粒子の磁気モーメントとボーア磁子の比</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>ミュー粒子の磁気モーメントと核磁子の比</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>ミュー粒子の質量</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>ミュー粒子の質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>MeV 単位のミュー粒子の質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>u 単位のミュー粒子の質量</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>ミュー粒子のモル質量</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>ミュー粒子と中性子の質量比</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>ミュー粒子と陽子の磁気モーメント比</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>ミュー粒子と陽子の質量比</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>ミュー粒子とタウ粒子の質量比</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>ミュー粒子の換算コンプトン波長</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>タウ粒子の換算コンプトン波長</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>タウ粒子のコンプトン波長</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>タウ粒子と電子の質量比</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>タウ粒子の質量</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>タウ粒子の質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>u 単位のタウ粒子の質量</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>タウ粒子のモル質量</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>タウ粒子とミュー粒子の質量比</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>タウ粒子と中性子の質量比</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>タウ粒子と陽子の質量比</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>陽子の比電荷</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>陽子のコンプトン波長</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>陽子と電子の質量比</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>陽子の g 因子 (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>陽子の磁気回転比 (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T 単位の陽子の磁気回転比</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>陽子の磁気モーメント (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>陽子の磁気モーメントとボーア磁子の比</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>陽子の磁気モーメントと核磁子の比</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>陽子の磁気遮蔽補正</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>陽子の質量 (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>陽子の質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>MeV 単位の陽子の質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>u 単位の陽子の質量</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>陽子のモル質量 (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>陽子とミュー粒子の質量比</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>陽子と中性子の磁気モーメント比</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>陽子と中性子の質量比</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>陽子の相対原子質量 (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>陽子の rms 電荷半径</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>陽子とタウ粒子の質量比</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>陽子の換算コンプトン波長</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>遮蔽された陽子の磁気回転比</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T 単位の遮蔽された陽子の磁気回転比</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>遮蔽された陽子の磁気モーメント</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>遮蔽された陽子の磁気モーメントとボーア磁子の比</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>遮蔽された陽子の磁気モーメントと核磁子の比</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>中性子のコンプトン波長</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>中性子と電子の磁気モーメント比</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>中性子と電子の質量比</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>中性子の g 因子 (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>中性子の磁気回転比 (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T 単位の中性子の磁気回転比</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>中性子の磁気モーメント (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>中性子の磁気モーメントとボーア磁子の比</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>中性子の磁気モーメントと核磁子の比</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>中性子の質量 (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>中性子の質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>MeV 単位の中性子の質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>u 単位の中性子の質量</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>中性子のモル質量 (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>中性子とミュー粒子の質量比</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>中性子と陽子の磁気モーメント比</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>中性子と陽子の質量差</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>中性子と陽子の質量差のエネルギー換算値</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>MeV 単位の中性子と陽子の質量差のエネルギー換算値</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>u 単位の中性子と陽子の質量差</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>中性子と陽子の質量比</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>中性子の相対原子質量 (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>中性子とタウ粒子の質量比</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>中性子と遮蔽された陽子の磁気モーメント比</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>中性子の換算コンプトン波長</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>重陽子と電子の磁気モーメント比</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>重陽子と電子の質量比</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>重陽子の g 因子</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>重陽子の磁気モーメント</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>重陽子の磁気モーメントとボーア磁子の比</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>重陽子の磁気モーメントと核磁子の比</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>重陽子の質量</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>重陽子の質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>MeV 単位の重陽子の質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>u 単位の重陽子の質量</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>重陽子のモル質量</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>重陽子と中性子の磁気モーメント比</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>重陽子と陽子の磁気モーメント比</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>重陽子と陽子の質量比</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>重陽子の相対原子質量 (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>重陽子の rms 電荷半径</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>三重陽子と電子の質量比</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>三重陽子の g 因子 (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>三重陽子の磁気モーメント (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>三重陽子の磁気モーメントとボーア磁子の比</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>三重陽子の磁気モーメントと核磁子の比</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>三重陽子の質量 (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>三重陽子の質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>MeV 単位の三重陽子の質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>u 単位の三重陽子の質量</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>三重陽子のモル質量 (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>三重陽子と陽子の質量比</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>三重陽子の相対原子質量 (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>三重陽子と陽子の磁気モーメント比</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>ヘリオンと電子の質量比</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>ヘリオンの g 因子 (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>ヘリオンの磁気モーメント (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>ヘリオンの磁気モーメントとボーア磁子の比</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>ヘリオンの磁気モーメントと核磁子の比</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>ヘリオンの質量 (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>ヘリオンの質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>MeV 単位のヘリオンの質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>u 単位のヘリオンの質量</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>ヘリオンのモル質量 (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>ヘリオンと陽子の質量比</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>ヘリオンの相対原子質量 (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>ヘリオンの遮蔽シフト</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>遮蔽されたヘリオンの磁気回転比</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T 単位の遮蔽されたヘリオンの磁気回転比</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>遮蔽されたヘリオンの磁気モーメント</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>遮蔽されたヘリオンの磁気モーメントとボーア磁子の比</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>遮蔽されたヘリオンの磁気モーメントと核磁子の比</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>遮蔽されたヘリオンと陽子の磁気モーメント比</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>遮蔽されたヘリオンと遮蔽された陽子の磁気モーメント比</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>アルファ粒子の質量</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>u 単位のアルファ粒子の質量</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>アルファ粒子の質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>MeV 単位のアルファ粒子の質量のエネルギー換算値</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>アルファ粒子と電子の質量比</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>アルファ粒子と陽子の質量比</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>アルファ粒子の rms 電荷半径</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>アルファ粒子のモル質量</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>アルファ粒子の相対原子質量 (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>原子質量定数 (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>アボガドロ定数</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>ボルツマン定数 (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>eV/K 単位のボルツマン定数</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Hz/K 単位のボルツマン定数</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>毎メートル毎ケルビン単位のボルツマン定数</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>電子ボルト (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>ファラデー定数 (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>第 1 放射定数 (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>分光放射輝度に対する第 1 放射定数</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>モル気体定数 (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>ロシュミット定数 (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>ロシュミット定数 (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>モルプランク定数</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>第 2 放射定数 (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>シュテファン＝ボルツマン定数 (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>理想的な Si の格子面間隔 (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>原子質量定数のエネルギー換算値</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>MeV 単位の原子質量定数のエネルギー換算値</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>原子質量単位-電子ボルト関係</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>モル質量定数 (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>炭素 12 のモル質量</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>理想気体のモル体積 (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>理想気体のモル体積 (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>シリコンのモル体積</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>ザックール＝テトロード定数 (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>ザックール＝テトロード定数 (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>ウィーンの変位則定数 (周波数)</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>ウィーンの変位則定数 (波長)</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>標準大気圧 (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>標準状態の圧力 (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>オングストローム・スター (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>銅の X 単位</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>モリブデンの X 単位</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>磁気分極率の原子単位</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>質量の原子単位 (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>運動量の原子単位</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>誘電率の原子単位</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>時間の原子単位</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>速度の原子単位</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>ハートリー-ヘルツ関係</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>ハートリー-毎メートル関係</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>ハートリー-ジュール関係</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>ハートリー-ケルビン関係</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>ハートリー-キログラム関係</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>HD における d と p の遮蔽差</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>HT における t と p の遮蔽差</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>円周率 (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>ネイピア数 (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>黄金比 (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>オイラー＝マスケローニ定数 (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>公称太陽半径</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>公称太陽全放射照度</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>公称太陽光度</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>公称太陽有効温度</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>公称太陽質量パラメータ</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>公称地球赤道半径</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>公称地球極半径</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>公称地球質量パラメータ</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>公称木星赤道半径</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>公称木星極半径</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>公称木星質量パラメータ</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>1 から TCB に対する TCG の進み率を引いた値の平均</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>太陽質量パラメータ (TCB 準拠)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>太陽質量パラメータ (TDB 準拠)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>地球の赤道半径 (TT 準拠)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>地球の力学的形状係数</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>地球の力学的形状係数の時間変化率</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>地心重力定数 (TCB 準拠)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>地心重力定数 (TT 準拠)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>地心重力定数 (TDB 準拠)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>ジオイドのポテンシャル</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>地球の公称平均角速度 (TT 準拠)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>月と地球の質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>太陽と水星の質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>太陽と金星の質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>太陽と火星の質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>太陽と木星の質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>太陽と土星の質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>太陽と天王星の質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>太陽と海王星の質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>太陽と (134340) 冥王星の質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>太陽と (136199) エリスの質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>(1) ケレスと太陽の質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>(2) パラスと太陽の質量比</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>(4) ベスタと太陽の質量比</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>J2000.0 における黄道の平均傾斜角</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>分野</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>小分野</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>一致するものがありません</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>定数</translation>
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
        <translation>関数電卓 (横長)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>関数電卓 (縦長)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>カスタムキーパッド</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>プリセットをコピー</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>プリセット:</translation>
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
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>[プリセットをコピー] をクリックすると、表が選択したレイアウトに置き換わります。</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>ラベルまたはテキストのセルをダブルクリックすると編集できます。ラベルはボタンに表示されます。テキストは式に挿入されます。</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>アプリの診断</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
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
        <translation>メートル</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>キログラム</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>アンペア</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>ケルビン</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>モル</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>カンデラ</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>ラジアン</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>ステラジアン</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>ヘルツ</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>ニュートン</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>パスカル</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>ジュール</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>ワット</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>クーロン</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>ボルト</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>ファラド</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>オーム</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>ジーメンス</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>ウェーバ</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>テスラ</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>ヘンリー</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>セルシウス度</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>ルーメン</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>ルクス</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>ベクレル</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレイ</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>シーベルト</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>カタール</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>立方メートル</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>立方ミリメートル</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>立方センチメートル</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>立方デシメートル</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>立方キロメートル</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>平方ミリメートル</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>平方キロメートル</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>平方メートル</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>天文単位</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>度</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>分 (角度)</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>秒 (角度)</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>ミリ秒角</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>マイクロ秒角</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>ヘクタール</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>リットル</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>トン</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>ダルトン</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>電子ボルト</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>エーカー</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>オングストローム</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>気圧</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>原子質量単位</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>バール</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>ビット</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>英国熱量単位</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>バイト</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>カロリー</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>カラット</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>カップ</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>カップ (英)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>カップ (日本)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>カップ (米)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>華氏度</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>ファゾム</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>液量オンス (英)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>液量オンス (米)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>液量ドラム (英)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>液量ドラム (米)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>フィート</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>平方フィート</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>立方フィート</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>ハロン</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>ガロン (英)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>ガロン (米)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>ジル (英)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>ジル (米)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>グラード</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>グレーン</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>グラム</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>ハートレー</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>ハートリーエネルギー単位</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>馬力</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>平方インチ</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>立方インチ</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>カラット (金の純度)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>ノット</translation>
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
        <translation>英トン</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>マイル</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>平方マイル</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>立方マイル</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>マイル毎時</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>キロメートル毎時</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>ナット</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>海里</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>オンス</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>パーセク</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>パイント (英)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>パイント (米)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>ポンド</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>重量ポンド毎平方インチ</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>クォート (英)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>クォート (米)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>石油バレル</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>ビールバレル (米)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>ロッド</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>平方ヤード</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>立方ヤード</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>米トン</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>ストーン</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>大さじ</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>大さじ (オーストラリア)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>大さじ (英)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>大さじ (米)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>デザートスプーン</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>小さじ</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>小さじ (英)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>小さじ (米)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>トル</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>周</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>毎分回転数</translation>
    </message>
    <message>
        <source>week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>キロワット時</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>水銀柱ミリメートル</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>クアッド</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>ヤード</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>ユリウス世紀</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>ユリウス年</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>恒星年</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>太陽年</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>現在の結果:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>選択範囲の結果: なし</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>選択範囲の結果:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>選択範囲の結果: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>ユーザー単位</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>ユーザー関数</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>引数</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>式</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 は予約済みの名前です。別の名前を選んでください</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 はグローバルなユーザー定義のため、このセッションでは上書きできません。</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 は変数名です。別の名前を選ぶか、変数を削除してください</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>引数 %1 が複数回使われています</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 は組み込み単位の名前です。別の名前を選んでください</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>単位はゼロにできません</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 はユーザー関数の名前です。別の名前を選ぶか、関数を削除してください</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>構文エラー</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>NaN に対して演算できません</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>計算を中止しました - 数値的な不安定性が発生しました</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>アンダーフロー - 結果が小さすぎて Quarkulator の数値範囲外です</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>オーバーフロー - 結果が大きすぎて Quarkulator の数値範囲外です</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>ゼロ除算</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>オーバーフロー - 論理演算の結果が最大 256 ビットを超えています</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>オーバーフロー - 整数の結果が整数の上限を超えています</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>時間がかかりすぎます - 計算を拒否しました</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>次元の不一致 - 次元の異なる量は比較や加算などができません</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>無効な次元 - この演算には無次元の引数が必要な可能性があります</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>これらの引数に対して演算が定義されていません</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>引数として NaN を受け付けません</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>引数の定義域外では定義されていません</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>結果が範囲外です</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>内部エラーです。バグを報告してください</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>計算コストが高すぎます</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>引数の個数が正しくありません</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>無効な次元 - この関数には無次元の引数が必要な可能性があります</translation>
    </message>
    <message>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>無効な式</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>不明な単位</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>不明な関数または変数</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>再帰はサポートされていません</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>保存された定義が破損しています。関数を定義し直してください</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>変換先は単位でなければなりません</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>変換に失敗しました - 次元の不一致</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON ドキュメント</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>プレーンテキストドキュメント</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML ドキュメント</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>積</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>和</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>総和</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>リストリテラル</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>度 (角度)</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>グラード (角度)</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>ラジアン</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>絶対値</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>立方根</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>切り上げ (天井関数)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>切り捨て (床関数)</translation>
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
        <translation>四捨五入 (0.5 はゼロから遠い方へ)</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; 精度]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>偶数丸め (0.5 は偶数へ)</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>符号関数</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>n 乗根</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>ゼロ方向への丸め (切り捨て)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>2 進数表現に変換</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>ゼロ埋め 2 進数表現に変換</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>10 進数表現に変換</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>16 進数表現に変換</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>ゼロ埋め 16 進数表現に変換</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>8 進数表現に変換</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>ゼロ埋め 8 進数表現に変換</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>論理積 (AND)</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>ビット幅でマスク</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>論理否定 (NOT)</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>論理和 (OR)</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>ポピュレーションカウント (ハミング重み)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>算術左シフト</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>算術右シフト</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>値を符号拡張</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>排他的論理和 (XOR)</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>物質の質量</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>モル濃度</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>モル質量</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>組み合わせ (二項係数)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>順列</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>複素共役</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>虚部</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>複素数の偏角</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>実部</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>直交形式の複素数に変換</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>三角関数形式の複素数に変換</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>指数形式の複素数に変換</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>cis 形式の複素数に変換</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>フェーザ形式の複素数に変換</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Unix タイムスタンプを日付に変換</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_タイムスタンプ; GMT との時差 x 時間</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>日付を Unix タイムスタンプに変換</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; GMT との時差 x 時間</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>指数関数</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>自然対数</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>任意の底の対数</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>底; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>常用対数</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>2 を底とする対数</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>IEEE-754 バイナリ値をデコード</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; 指数部ビット数; 仮数部ビット数 [; 指数バイアス]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>64 ビット倍精度値をデコード</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>64 ビット倍精度値にエンコード</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64 ビット倍精度への丸めの残差</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>IEEE-754 バイナリ値にエンコード</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32 ビット単精度への丸めの残差</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>16 ビット半精度値をデコード</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>16 ビット半精度値にエンコード</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16 ビット半精度への丸めの残差</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>128 ビット四倍精度値をデコード</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>128 ビット四倍精度値にエンコード</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128 ビット四倍精度への丸めの残差</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>64 ビット倍精度値に丸める</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>32 ビット単精度値に丸める</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>16 ビット半精度値に丸める</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>128 ビット四倍精度値に丸める</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>32 ビット単精度値をデコード</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>32 ビット単精度値にエンコード</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>ユークリッド剰余</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>値; 法</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>最大公約数</translation>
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
        <translation>剰余</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>冪剰余</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>底; 指数; 法</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>60 進表記に変換</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>工学表記に変換</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>有理数表現に変換</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>科学表記に変換</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>量の数値</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>二項分布の累積分布関数</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>最大値; 試行回数; 確率</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>二項分布の平均</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>試行回数; 確率</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>二項分布の確率質量関数</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>成功回数; 試行回数; 確率</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>二項分布の分散</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>超幾何分布の累積分布関数</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>最大値; 総数; 成功数; 試行回数</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>超幾何分布の平均</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>総数; 成功数; 試行回数</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>超幾何分布の確率質量関数</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>個数; 総数; 成功数; 試行回数</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>超幾何分布の分散</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>ポアソン分布の累積分布関数</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>事象数; 平均事象数</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>ポアソン分布の平均</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>平均事象数</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>ポアソン分布の確率質量関数</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>ポアソン分布の分散</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>ランダムな小数</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[桁数]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>ランダムな整数</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>最大値 [; 最小値]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>誤差関数</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>相補誤差関数</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>階乗の拡張 [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>平均絶対偏差</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>平均 (算術平均)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>幾何平均</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>中央絶対偏差</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>中央値 (50 パーセンタイル)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>母標準偏差 (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>標本標準偏差 (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>母分散 (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>標本分散 (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>行列の列数</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>母相関行列 (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>標本相関行列 (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>母共分散行列 (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>標本共分散行列 (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>クロス積</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>行列式</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>ドット積</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>行列の平坦化</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>逆行列</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>ベクトルまたは行列のノルム</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>行列の階数</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>行列の行数</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>リストまたは行列の形状</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>行列のトレース</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>転置行列</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>逆余弦</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>逆双曲線余弦</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>逆正弦</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>逆正接</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>2 引数の逆正接</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>逆双曲線正弦</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>逆双曲線正接</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>余弦</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>双曲線余弦</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>余弦 + i 正弦</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>余接</translation>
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
        <translation>双曲線正弦</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>正接</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>双曲線正接</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>算術</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>化学</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>複素数</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>組合せ論</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>確率</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>集計</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>乱数</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>基数変換</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>数値の書式</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>整数演算</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>特殊関数</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>指数と対数</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>角度の変換</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>三角法</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>ビット演算</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>浮動小数点</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>線形代数</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>識別子</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>分野</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>一致するものがありません</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>関数</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>これより上の計算をすべて削除</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>この計算を削除</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>これより下の計算をすべて削除</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>式エディター</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>結果のスクロール</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>定数を検索</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>履歴の前の式</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>履歴の次の式</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>結果を 1 ページ上にスクロール</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>結果を 1 ページ下にスクロール</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>結果を 1 行上にスクロール</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>結果を 1 行下にスクロール</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>最初の結果までスクロール</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>最後の結果までスクロール</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>アクションを検索(&amp;S):</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>アクション、カテゴリ、ショートカットで検索</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>ボックスをクリックしてショートカットを押します。行メニューで無効にしたり、既定に戻したりできます。</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>すべて既定に戻す</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>カスタムのボックスをクリックして、ショートカットを押します。行メニューでショートカットを無効にしたり、既定に戻したりできます。シーケンスには最大 4 つのキーの組み合わせを含められます。</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>%1 のカスタムショートカット</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>%1 のショートカットオプション</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>ショートカットを無効にする</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>既定に戻す</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>このショートカットは無効です。</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>カスタムショートカット: %1。</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>既定のショートカットを使用: %1。</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>式エディターで動作します。</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>アクティブな Quarkulator ウィンドウで動作します。</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>ショートカットを記録すると、既存の代替ショートカットは置き換えられます。</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>システムのショートカットは Quarkulator に届く前に横取りされる場合があります。</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>ショートカットを押してください...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>既定を使用</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>無効なショートカット</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>割り当てるキーの組み合わせを選んでください。</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>予約済みのキー</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter と Return は式を評価します。Escape はポップアップを閉じ、Tab はフォーカスを移動します。別のショートカットを選んでください。</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>ショートカットは割り当て済みです</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>このショートカットは次と競合しています:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>割り当て直して、競合する割り当てを削除しますか? 短いシーケンスは、同じキーで始まるシーケンスとも競合します。</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>割り当て直す</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>式を評価</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>加算</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>減算</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>除算</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>式をクリア</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>科学表記</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>左括弧</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>右括弧</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>べき乗</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>n 乗根</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>常用対数</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>剰余</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>バックスペース</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>文脈に応じたパーセント</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>階乗</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>円周率</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>直前の結果</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>2 乗</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>引数の区切り</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>指数関数</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>自然対数</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>正弦</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>逆正弦</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>余弦</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>逆余弦</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>正接</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>逆正接</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>グローバルなユーザー変数</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>グローバルなユーザー関数</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>グローバルなユーザー単位</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>プライベートにする...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>無効(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>無効にする(&amp;D)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>プレーンテキスト(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>ユーザー定義(&amp;D)...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>新しいタブ(&amp;T)</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>新しいプライベートタブ(&amp;P)</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>新しいウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>名前の変更(&amp;R)...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>複製(&amp;N)...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>履歴をクリア(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>タブを閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>閉じたタブを再度開く(&amp;S)</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>セッションフォルダーを開く(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>式をクリア(&amp;X)</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>リセット(&amp;E)</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>直前の結果をコピー(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>式を選択(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>括弧で囲む(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>定数(&amp;C)</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>全画面モード(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>関数(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>履歴(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>基本(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>関数電卓 (横長)(&amp;S)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>関数電卓 (縦長)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>カスタム(&amp;C)</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>公式集(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータスバー(&amp;S)</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>メインメニュー(&amp;M)</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>ユーザー変数(&amp;V)</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>ビットフィールド</translation>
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
        <translation>ペインを閉じる(&amp;N)</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>ユーザー関数(&amp;R)</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>ユーザー単位(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>度(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>ラジアン(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>グラード(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>回転(&amp;T)</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>周(&amp;V)</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>常に手前に表示(&amp;T)</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>起動時にプライベートタブを開く</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Quarkulator の起動時に、新しいプライベートタブを開いてフォーカスします。</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>既存のウィンドウをアクティブにする</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>新しいウィンドウを開く</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>新しいタブを開く</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>ans を自動挿入(&amp;N)</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>新しい式が +、-、*、/ で始まる場合、Quarkulator は先頭に &quot;ans&quot; を挿入します。</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>自動補完(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>Enter で確定(&amp;A)</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>矢印キーで選択しなくても、現在の自動補完候補を Enter で確定します。</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>組み込み関数(&amp;B)</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>組み込み変数(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>単位(&amp;U)</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>ユーザー関数(&amp;F)</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>ユーザー変数(&amp;R)</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>評価後も式を残す</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Enter を押した後も、入力した式をエディターで選択したままにします。</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>数値の書式...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>すべての設定をリセット...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>キーボードショートカット(&amp;K)...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>カスタムキーパッドを編集(&amp;C)...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>次のセッションタブまたはペイン</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>前のセッションタブまたはペイン</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>次のコントロールにフォーカス</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>前のコントロールにフォーカス</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>表記 &amp;&amp; 精度...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常に</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>1 行の式のみ</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>結果のライブプレビューを表示(&amp;P)</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>終了時にウィンドウの位置を保存(&amp;W)</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>構文の強調表示(&amp;H)</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>入力の桁区切り(&amp;I)</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>選択した数値の書式で入力の桁を区切ります。</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>入力の自動調整(&amp;A)</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>演算子、空白、括弧、べき乗を自動的に調整し、入力を有効な文字に制限します。</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>カーソルの点滅(&amp;B)</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>式エディターでカーソルを点滅させます。</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>Escape でエディターをクリア(&amp;E)</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>ポップアップやプレビューを閉じた後、フォーカスのある式エディターを Escape でクリアします。</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>ホバー時の強調表示</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>狭いスペース</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>中くらいのスペース</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>広いスペース</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>整数部分のみ区切る</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>新しい結果を自動的にコピー</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>履歴クリアの確認を省略</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>表示する式を簡略化</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>履歴の上限(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>フォント(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>テーマ(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>クラシック(&amp;C)</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Quarkulator 0.12 に似た外観を使用します</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>モダン(&amp;M)</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>ウィンドウのすべての部分で Quarkulator のテーマを使用します</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>ハイブリッド(&amp;H)</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>クラシックの外観に Quarkulator テーマのドックを組み合わせます</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>カスタム(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>システムに従う(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>ライト(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>ダーク(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>システム(&amp;S)</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator テーマ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>言語(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>コンマ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>システムの既定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>ドット(&amp;D)</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>ドットとコンマ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>0 桁(&amp;0)</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>15 桁(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>2 桁(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>3 桁(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>50 桁(&amp;5)</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>8 桁(&amp;8)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>カスタム(&amp;C)...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>最近接、0.5 はゼロから遠い方へ(&amp;A) (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>最近接、0.5 は偶数へ(&amp;E) (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>ゼロ方向(&amp;Z) (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>切り上げ(&amp;C) (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>切り捨て(&amp;F) (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>自動(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>2 進数(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>工学表記(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>末尾のゼロを削除(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>固定小数点(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>16 進数(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>8 進数(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>有理数(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>科学表記(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>直交形式(&amp;R)</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>指数形式</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>三角関数形式</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>フェーザ形式</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>60 進数(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>指数形式(&amp;E) (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>分数形式(&amp;F) (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>ユーザーマニュアル(&amp;M)</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>アップデートを確認(&amp;U)</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>問題とフィードバック(&amp;F)</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>コミュニティ</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>ソースコード</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>寄付(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>Quarkulator について(&amp;A)</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>アプリの診断(&amp;N)</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>状況に応じたヘルプ</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>計算 %1 から再計算できませんでした: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>履歴の上限に達しました</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>この計算で履歴の最後の空きが埋まりました。今後の計算では、最も古い計算が履歴から削除されます。上限は [セッション] &gt; [履歴の上限] で引き上げられます。</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>再計算の開始インデックスが無効です</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>計算を編集中です。キャンセルするには Esc を 2 回押してください。</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>現在の値: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴をクリア</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>このセッションの計算と入力途中の式をクリアしますか?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>セッションの変数、関数、単位は保持されます。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>このセッションの計算、入力途中の式、変数、関数、単位をリセットしますか?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>グローバルなユーザー定義は保持されます。</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>計算の設定</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>結果をテスト</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>結果を適用</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>ユーザー定義を保存しました。</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>ユーザー定義ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>関数</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>ユーザー変数</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>ユーザー関数</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>ユーザー単位</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>セッションのインポート</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON ファイル (*.json);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>ファイル %1 から読み込めません</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>選択したファイルは有効な JSON ではありません: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>選択したファイルは Quarkulator のセッション JSON ファイルではありません。</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>このファイルは古い Quarkulator セッション形式を使っているため、インポートできません。</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>選択した JSON ファイルに必須の $schema フィールドがありません。</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>選択した JSON ファイルはサポートされていない JSON スキーマを使っています: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>選択した JSON ファイルに Quarkulator セッションのスキーマ識別子 ($id) がありません。</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>選択した JSON ファイルはサポートされていない Quarkulator セッション形式を使っています: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>選択した JSON ファイルに必須のセッション名がありません。</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>選択した JSON ファイルのセッション名が空です。</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>選択した JSON ファイルの Quarkulator セッションデータが無効または不完全です。</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>セッションを %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>セッションを HTML としてエクスポート</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML ファイル (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>セッションを JSON としてエクスポート</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>セッションをプレーンテキストとしてエクスポート</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>ファイル %1 に書き込めません</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>セッションフォルダーを開く</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>セッションフォルダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>セッションフォルダーを開けませんでした: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>プレビューを閉じる</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
プライベートセッション: 閉じると内容は破棄されます。
通常のセッションにするには [セッション] &gt; [保持] を選んでください。</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [プライベート]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>すべての設定をリセット</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>すべての設定を既定値に戻しますか?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>外観、編集、結果の書式、キーボードショートカット、ウィンドウの設定が対象です。計算、開いているセッション、ユーザー定義は保持されます。</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>設定ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>設定を %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>カスタム精度</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>小数部の桁数:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>履歴の上限</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>このセッションの履歴の最大件数 (0 = 無制限):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>小数点以下の桁数:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>セッション名:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>セッションを開く</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>セッションファイル %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>セッションの削除</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>セッション名の変更</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>%1 という名前のセッションは既に存在します。</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>セッションファイル %1 を保存できませんでした。</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>セッションファイル %1 を削除できませんでした。</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>セッションの複製</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>セッションファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>セッションをプライベートにする</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>保存済みのセッション %1 は削除されます。内容はプライベートセッションで開いたままになり、そのセッションを閉じるか Quarkulator を終了すると破棄されます。</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>プライベートにする</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>保存済みのセッション %1 を削除できませんでした。</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>セッションを保持</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>セッションを保存できませんでした。プライベートのままです。</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>名前の変更...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>複製...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>タブを閉じる</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>新しいタブ</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>新しいプライベートタブ</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>閉じたタブを再度開く</translation>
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
        <translation>ペインを閉じる</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>角度モード:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>表記:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>精度:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>ラジアン</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>グラード</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>自動 (10 進)</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>固定小数点 (10 進)</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>科学表記 (10 進)</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>工学表記 (10 進)</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>有理数</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>2 進数</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>8 進数</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>16 進数</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>60 進数</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>セッションを閉じる</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>セッション(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>キーパッド(&amp;K)</translation>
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
        <translation>外観(&amp;A)</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>スタイルのプリセット(&amp;P)</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>システムのカラーモード(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>メニュー(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>ドック(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>入力と結果(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>ズーム(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>編集オプション(&amp;E)</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>自動補完(&amp;U)</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>上下矢印キーで履歴</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>結果(&amp;R)</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>丸めモード</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>複素数の形式(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>虚数単位(&amp;I)</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>単位の表記</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>角度モード(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>次回以降の起動時</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>表記(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>10 進数(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>精度(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>ライトテーマ</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>ダークテーマ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>インポート...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>エクスポート...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>%1 の色を選択</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>テーマのインポート</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>テーマファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>テーマの上書き</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>テーマのエクスポート</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>テーマファイルが無効です。</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>テーマ &quot;%1&quot; は組み込みテーマと競合するため、インポートできません。</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>書き込み可能なテーマフォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>テーマファイル %1 を上書きできません</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>テーマファイルを %1 にコピーできません</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>&quot;%1&quot; という名前のカスタムテーマは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>組み込みテーマと競合するため、テーマを &quot;%1&quot; としてエクスポートできません。</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>言語を選択してください:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>エディターと結果のフォント</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>エクスポート(&amp;X)</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>ツールチップ(&amp;O)</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>有効な定義ではありません</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>エラーのあるユーザー定義: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>保存されていないセッションをエクスポート</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>テーマファイル %1 は、名前が空かドットで始まっているため、インポートできません。</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>テーマファイル %1 は、名前が空かドットで始まっているため、エクスポートできません。</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>セッションファイル %1 を読み込めませんでした: %2。ファイルは変更されていません</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>セッション &quot;%1&quot; とそのファイルを削除しますか?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>保存されたレイアウトは復元のために簡略化されました。すべてのタブは保持されています。</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>セッションを %1 にエクスポートしています...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>セッションを %1 にエクスポートしました。</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator マニュアル</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator マニュアル</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>マニュアルを開けません。</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>数値の書式</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;結果の数値の書式と入力の桁区切りを選択します。&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;注: 入力する数値については、選択した表示形式と異なっていても、明らかな形式であれば受け付けます。&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>自動 (10 進)</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>固定小数点 (10 進)</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>工学表記 (10 進)</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>科学表記 (10 進)</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>有理数</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>2 進数</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>8 進数</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>16 進数</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>60 進数</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>テキストを挿入</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>バックスペース</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>式をクリア</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>式を評価</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulator を起動できません</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator は実行中のインスタンスに接続することも、ローカルサーバーを起動することもできません。しばらく待ってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>書き込みに失敗しました</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>書き込みがキャンセルされました</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>Quarkulator のセッションファイルではありません</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator はデータフォルダー %1 で既に実行中です。</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Web ページを開けませんでした: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>プライベートセッションを閉じる</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>プライベートセッション &quot;%1&quot; を閉じますか? その計算は復元できません。</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>別のユーザーがデータフォルダーのロックを保持しています。</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>あなただけのファイルではありません</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>あなただけのフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 は使用できません: %2。</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator は、自身の 2 つ目のコピーがデータフォルダー %1 を使用しないことを確認できません。</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>これらのロックのいずれかを妨げているものを削除または修正してから、Quarkulator をもう一度起動してください。</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>読み込み中にファイルが変更されました</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>保存されていない計算</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>エクスポート...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>それでも終了</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>次のファイルを保存できませんでした:
%1

再試行するか、セッションを別のフォルダーにエクスポートするか、保存せずに終了してください。</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>設定を保存できませんでした:
%1

セッションはすべて保存されています。ファイルに書き込めるようになったら再試行するか、設定を保存せずに終了してください。</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>次のセッションと設定を保存できませんでした:
%1

再試行するか、セッションを別のフォルダーにエクスポートするか、保存せずに終了してください。エクスポートされるのはセッションだけです。設定は再試行でのみ保存されます。</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>編集をキャンセル</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>結果をコピー</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>式を編集</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>設定を変更</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>計算を削除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択範囲</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>式</translation>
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
        <translation>1 行にした計算</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>式を編集</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>設定を変更</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>この計算</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>これより上のすべての計算</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>これより下のすべての計算</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>新しいタブ</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>新しいプライベートタブ</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>エクスポート(&amp;E)</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>プレーンテキスト(&amp;T)</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>複製...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>名前の変更...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>プライベートにする...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴をクリア</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>ペインを閉じる</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>メインメニュー</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>最下部へスクロール</translation>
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
        <translation>メインの行</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>追加の行 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>追加の行 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>追加の行 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>追加の行 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>表記と精度</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>結果の行</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>表記</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>小数点以下の桁数</translation>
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
        <translation>設定ファイルの作業用コピーを作成できませんでした</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>設定を書き込めませんでした</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>設定を完全には書き込めませんでした</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>設定フォルダーを作成できませんでした</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>保存されていないファイル: %1。%2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>これらの定義はグローバルで、すべてのセッションに読み込まれます。
セッションからは変更できず、セッションエディターの同名の定義より優先されます。
1 行に 1 つの定義を入力してください。</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>例:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>インポートした変数: %1
インポートした関数: %2
インポートした単位: %3
エラーのある行番号: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>次の行にエラーがあります:
%1

それでも定義を保存しますか?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>一致するものがありません</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>ユーザー関数</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>一致するものがありません</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>ユーザー単位</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>一致するものがありません</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>ユーザー変数</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートの確認</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>接続できません。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>最新バージョンを確認できませんでした。</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 は最新です。</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>新しいバージョン (%1) があります。&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Web サイトからダウンロードしてください。&lt;/a&gt;</translation>
    </message>
</context>
</TS>
