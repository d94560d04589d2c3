<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>За Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Екипът на Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Основен автор | Лого | Поддръжка</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Основни разработчици</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Първоначален автор</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Математическо ядро</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>На всички, които съобщиха за проблем, тестваха версия или преведоха програмата</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Авторски права © 2026 Екипът на Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator е свободен софтуер: можете да го използвате, копирате, променяте и споделяте при условията на лиценза, публикуван заедно с изходния му код.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Разпространява се с надеждата, че ще бъде полезен, но без каквато и да е гаранция; дори без подразбиращата се гаранция за продаваемост или пригодност за определена цел.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Нулиране на битовете</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Инвертиране на битовете</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Изместване на битовете наляво</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Изместване на битовете надясно</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Съдържание</translation>
    </message>
    <message>
        <source>area</source>
        <translation>лице</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>периметър</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>диаметър</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>радиус</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>обем</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>повърхнина</translation>
    </message>
    <message>
        <source>height</source>
        <translation>височина</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>образуваща</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>диагонал на стена</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>пространствен диагонал</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>дължина на ръба</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>дължина на дъгата</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>централен ъгъл (градуси)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>съпротивление</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>напрежение</translation>
    </message>
    <message>
        <source>current</source>
        <translation>ток</translation>
    </message>
    <message>
        <source>power</source>
        <translation>мощност</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>индуктивно съпротивление</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>капацитивно съпротивление</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>индуктивност</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>капацитет</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>честота</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>резонансна честота</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>диелектрична проницаемост</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>вътрешен диаметър на външния проводник</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>външен диаметър на вътрешния проводник</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>скорост на светлината</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>входна мощност</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>отразена мощност</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>предадена мощност</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>загуби от отражение</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>коефициент на отражение</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>коефициент на стояща вълна</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>нормиран импеданс</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>честота (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Окръжност</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Конус</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Куб</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Цилиндър</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Кръгов сектор</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Сфера</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Квадратно уравнение</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Смяна на основата на логаритъм</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Закон на Ом</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощност</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Реактивно съпротивление</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Резонанс</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Радиочестоти</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Вълново съпротивление (коаксиален кабел)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Скорост на разпространение (коаксиален кабел)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Коефициент на стояща вълна и загуби от отражение</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Дължина на вълната в свободно пространство</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Антени</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Алгебра</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Електроника</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Справочник с формули</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Търсене на константи</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Няма съвпадения</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Математика</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Физика (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Химия (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Астрономия</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Без категория</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Универсални</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Електромагнитни</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Физикохимични</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Атомни и ядрени — общи</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Атомни и ядрени — електрослаби</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Атомни и ядрени — електрон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Атомни и ядрени — мюон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Атомни и ядрени — тау</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Атомни и ядрени — протон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Атомни и ядрени — неутрон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Атомни и ядрени — дейтрон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Атомни и ядрени — тритон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Атомни и ядрени — хелион</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Атомни и ядрени — алфа-частица</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Атомни и ядрени — атомни единици</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Атомни и ядрени — енергийни съответствия</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Атомни и ядрени — рентгенови единици</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Атомни и ядрени — поправки за магнитно екраниране</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Маси</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Времена на живот</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Моларни маси</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Електроотрицателност</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Йонизационна енергия</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Номинални константи (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Текущи най-добри оценки (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>вълново съпротивление на вакуума (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>редуцирана константа на Планк (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>електрическа константа (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>гравитационна константа на Нютон (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>магнитна константа (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>константа на Планк (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>скорост на светлината във вакуум (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>стандартно земно ускорение (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>гравитационна константа на Нютон, разделена на ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>Планкова дължина</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>константа на Планк в eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>Планкова маса</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>енергиен еквивалент на Планковата маса в GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>Планкова температура</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>Планково време</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>редуцирана константа на Планк в eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>редуцирана константа на Планк по c в MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>магнетон на Бор</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>квант на проводимостта (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>константа на Кулон (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>елементарен заряд (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>елементарен заряд, разделен на ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>условна стойност на константата на Джозефсън</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>константа на Джозефсън</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>условна стойност на ампер-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>условна стойност на кулон-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>условна стойност на фарад-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>условна стойност на хенри-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>условна стойност на ом-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>условна стойност на волт-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>условна стойност на ват-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>квант на магнитния поток (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>ядрен магнетон</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>реципрочна стойност на кванта на проводимостта</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>условна стойност на константата на фон Клитцинг</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>константа на фон Клитцинг</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>атомна единица за магнитен диполен момент</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>атомна единица за магнитна индукция</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>магнетон на Бор в eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>магнетон на Бор в Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>магнетон на Бор в обратни метри на тесла</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>магнетон на Бор в K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>ядрен магнетон в eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>ядрен магнетон в обратни метри на тесла</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>ядрен магнетон в K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>ядрен магнетон в MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>радиус на Бор (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>константа на фината структура (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>енергия на Хартри (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>енергия на Хартри в eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>квант на циркулацията</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>квант на циркулацията по 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>константа на Ридберг (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>съответствие атомна единица за маса – хартри</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>съответствие атомна единица за маса – херц</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>съответствие атомна единица за маса – обратен метър</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>съответствие атомна единица за маса – джаул</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>съответствие атомна единица за маса – келвин</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>съответствие атомна единица за маса – килограм</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>атомна единица за първа хиперполяризуемост</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>атомна единица за втора хиперполяризуемост</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>атомна единица за заряд (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>атомна единица за плътност на заряда</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>атомна единица за ток</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>атомна единица за електричен диполен момент</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>атомна единица за интензитет на електричното поле</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>атомна единица за градиент на електричното поле</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>атомна единица за електрична поляризуемост</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>атомна единица за електричен потенциал</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>атомна единица за електричен квадруполен момент</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>атомна единица за действие</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>атомна единица за енергия</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>атомна единица за сила</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>атомна единица за дължина</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>съответствие херц – атомна единица за маса</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>съответствие херц – електронволт</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>съответствие херц – хартри</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>съответствие херц – обратен метър</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>съответствие херц – джаул</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>съответствие херц – келвин</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>съответствие херц – килограм</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>честота на свръхфиния преход на Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>реципрочна константа на фината структура (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>съответствие обратен метър – атомна единица за маса</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>съответствие обратен метър – електронволт</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>съответствие обратен метър – хартри</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>съответствие обратен метър – херц</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>съответствие обратен метър – джаул</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>съответствие обратен метър – келвин</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>съответствие обратен метър – килограм</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>съответствие джаул – атомна единица за маса</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>съответствие джаул – електронволт</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>съответствие джаул – херц</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>съответствие джаул – хартри</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>съответствие джаул – обратен метър</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>съответствие джаул – келвин</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>съответствие джаул – килограм</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>съответствие келвин – атомна единица за маса</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>съответствие келвин – електронволт</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>съответствие келвин – херц</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>съответствие келвин – хартри</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>съответствие келвин – обратен метър</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>съответствие келвин – джаул</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>съответствие келвин – килограм</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>съответствие килограм – атомна единица за маса</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>съответствие килограм – електронволт</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>съответствие килограм – херц</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>съответствие килограм – хартри</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>съответствие килограм – обратен метър</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>съответствие килограм – джаул</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>съответствие килограм – келвин</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>параметър на решетката на силиция (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>светлинна ефективност</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>естествена единица за енергия</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>естествена единица за енергия в MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>естествена единица за действие (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>естествена единица за действие в eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>естествена единица за дължина</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>естествена единица за маса</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>естествена единица за импулс</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>естествена единица за импулс в MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>естествена единица за време</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>естествена единица за скорост</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>константа на Ридберг по c в Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>константа на Ридберг по hc в eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>константа на Ридберг по hc в J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>константа на Ферми</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>ъгъл на слабото смесване</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>отношение на масите на W и Z бозоните</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>томсъново сечение (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>маса на електрона (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>маса на електрона в u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>енергиен еквивалент на масата на електрона (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>енергиен еквивалент на масата на електрона в MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>Комптънова дължина на вълната</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>редуцирана Комптънова дължина на вълната</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>класически радиус на електрона (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>специфичен заряд на електрона</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на електрона и дейтрона</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>отношение на масите на електрона и дейтрона</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>g-фактор на електрона (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>жиромагнитно отношение на електрона (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>жиромагнитно отношение на електрона в MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>отношение на масите на електрона и хелиона</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>магнитен момент на електрона (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>аномалия на магнитния момент на електрона (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>отношение на магнитния момент на електрона към магнетона на Бор</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>отношение на магнитния момент на електрона към ядрения магнетон</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>моларна маса на електрона (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на електрона и мюона</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>отношение на масите на електрона и мюона</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на електрона и неутрона</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>отношение на масите на електрона и неутрона</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на електрона и протона</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>отношение на масите на електрона и протона</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>относителна атомна маса на електрона (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>отношение на масите на електрона и тау-частицата</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>отношение на масите на електрона и алфа-частицата</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на електрона и екранирания хелион</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на електрона и екранирания протон</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>отношение на масите на електрона и тритона</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>съответствие електронволт – атомна единица за маса</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>съответствие електронволт – хартри</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>съответствие електронволт – херц</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>съответствие електронволт – обратен метър</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>съответствие електронволт – джаул</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>съответствие електронволт – келвин</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>съответствие електронволт – килограм</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>съответствие хартри – атомна единица за маса</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>съответствие хартри – електронволт</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>Комптънова дължина на вълната на мюона</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>отношение на масите на мюона и електрона</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>g-фактор на мюона</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>магнитен момент на мюона</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>аномалия на магнитния момент на мюона</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>отношение на магнитния момент на мюона към магнетона на Бор</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>отношение на магнитния момент на мюона към ядрения магнетон</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>маса на мюона</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>енергиен еквивалент на масата на мюона</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>енергиен еквивалент на масата на мюона в MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>маса на мюона в u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>моларна маса на мюона</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>отношение на масите на мюона и неутрона</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на мюона и протона</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>отношение на масите на мюона и протона</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>отношение на масите на мюона и тау-частицата</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>редуцирана Комптънова дължина на вълната на мюона</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>редуцирана Комптънова дължина на вълната на тау-частицата</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>Комптънова дължина на вълната на тау-частицата</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>отношение на масите на тау-частицата и електрона</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>маса на тау-частицата</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>енергиен еквивалент на масата на тау-частицата</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>маса на тау-частицата в u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>моларна маса на тау-частицата</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>отношение на масите на тау-частицата и мюона</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>отношение на масите на тау-частицата и неутрона</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>отношение на масите на тау-частицата и протона</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>специфичен заряд на протона</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>Комптънова дължина на вълната на протона</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>отношение на масите на протона и електрона</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>g-фактор на протона (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>жиромагнитно отношение на протона (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>жиромагнитно отношение на протона в MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>магнитен момент на протона (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>отношение на магнитния момент на протона към магнетона на Бор</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>отношение на магнитния момент на протона към ядрения магнетон</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>поправка за магнитно екраниране на протона</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>маса на протона (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>енергиен еквивалент на масата на протона</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>енергиен еквивалент на масата на протона в MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>маса на протона в u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>моларна маса на протона (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>отношение на масите на протона и мюона</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на протона и неутрона</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>отношение на масите на протона и неутрона</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>относителна атомна маса на протона (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>средноквадратичен радиус на заряда на протона</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>отношение на масите на протона и тау-частицата</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>редуцирана Комптънова дължина на вълната на протона</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>жиромагнитно отношение на екранирания протон</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>жиромагнитно отношение на екранирания протон в MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>магнитен момент на екранирания протон</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>отношение на магнитния момент на екранирания протон към магнетона на Бор</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>отношение на магнитния момент на екранирания протон към ядрения магнетон</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>Комптънова дължина на вълната на неутрона</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на неутрона и електрона</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>отношение на масите на неутрона и електрона</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>g-фактор на неутрона (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>жиромагнитно отношение на неутрона (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>жиромагнитно отношение на неутрона в MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>магнитен момент на неутрона (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>отношение на магнитния момент на неутрона към магнетона на Бор</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>отношение на магнитния момент на неутрона към ядрения магнетон</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>маса на неутрона (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>енергиен еквивалент на масата на неутрона</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>енергиен еквивалент на масата на неутрона в MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>маса на неутрона в u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>моларна маса на неутрона (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>отношение на масите на неутрона и мюона</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на неутрона и протона</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>разлика в масите на неутрона и протона</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>енергиен еквивалент на разликата в масите на неутрона и протона</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>енергиен еквивалент на разликата в масите на неутрона и протона в MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>разлика в масите на неутрона и протона в u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>отношение на масите на неутрона и протона</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>относителна атомна маса на неутрона (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>отношение на масите на неутрона и тау-частицата</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на неутрона и екранирания протон</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>редуцирана Комптънова дължина на вълната на неутрона</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на дейтрона и електрона</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>отношение на масите на дейтрона и електрона</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>g-фактор на дейтрона</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>магнитен момент на дейтрона</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>отношение на магнитния момент на дейтрона към магнетона на Бор</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>отношение на магнитния момент на дейтрона към ядрения магнетон</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>маса на дейтрона</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>енергиен еквивалент на масата на дейтрона</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>енергиен еквивалент на масата на дейтрона в MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>маса на дейтрона в u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>моларна маса на дейтрона</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на дейтрона и неутрона</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на дейтрона и протона</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>отношение на масите на дейтрона и протона</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>относителна атомна маса на дейтрона (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>средноквадратичен радиус на заряда на дейтрона</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>отношение на масите на тритона и електрона</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>g-фактор на тритона (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>магнитен момент на тритона (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>отношение на магнитния момент на тритона към магнетона на Бор</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>отношение на магнитния момент на тритона към ядрения магнетон</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>маса на тритона (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>енергиен еквивалент на масата на тритона</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>енергиен еквивалент на масата на тритона в MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>маса на тритона в u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>моларна маса на тритона (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>отношение на масите на тритона и протона</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>относителна атомна маса на тритона (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на тритона и протона</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>отношение на масите на хелиона и електрона</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>g-фактор на хелиона (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>магнитен момент на хелиона (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>отношение на магнитния момент на хелиона към магнетона на Бор</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>отношение на магнитния момент на хелиона към ядрения магнетон</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>маса на хелиона (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>енергиен еквивалент на масата на хелиона</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>енергиен еквивалент на масата на хелиона в MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>маса на хелиона в u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>моларна маса на хелиона (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>отношение на масите на хелиона и протона</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>относителна атомна маса на хелиона (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>отместване от екранирането на хелиона</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>жиромагнитно отношение на екранирания хелион</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>жиромагнитно отношение на екранирания хелион в MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>магнитен момент на екранирания хелион</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>отношение на магнитния момент на екранирания хелион към магнетона на Бор</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>отношение на магнитния момент на екранирания хелион към ядрения магнетон</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на екранирания хелион и протона</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>отношение на магнитните моменти на екранирания хелион и екранирания протон</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>маса на алфа-частицата</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>маса на алфа-частицата в u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>енергиен еквивалент на масата на алфа-частицата</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>енергиен еквивалент на масата на алфа-частицата в MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>отношение на масите на алфа-частицата и електрона</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>отношение на масите на алфа-частицата и протона</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>средноквадратичен радиус на заряда на алфа-частицата</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>моларна маса на алфа-частицата</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>относителна атомна маса на алфа-частицата (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>атомна масова константа (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>константа на Авогадро</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>константа на Болцман (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>константа на Болцман в eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>константа на Болцман в Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>константа на Болцман в обратни метри на келвин</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>електронволт (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>константа на Фарадей (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>първа радиационна константа (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>първа радиационна константа за спектрална енергийна яркост</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>моларна газова константа (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>константа на Лошмит (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>константа на Лошмит (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>моларна константа на Планк</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>втора радиационна константа (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>константа на Стефан–Болцман (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>междуплоскостно разстояние на идеален Si (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>енергиен еквивалент на атомната масова константа</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>енергиен еквивалент на атомната масова константа в MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>съответствие атомна единица за маса – електронволт</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>моларна масова константа (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>моларна маса на въглерод-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>моларен обем на идеален газ (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>моларен обем на идеален газ (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>моларен обем на силиция</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>константа на Закур–Тетроде (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>константа на Закур–Тетроде (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>константа в закона за отместването на Вин за честота</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>константа в закона за отместването на Вин за дължина на вълната</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>нормална атмосфера (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>стандартно налягане (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>ангстрьом звезда (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>рентгенова единица на медта</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>рентгенова единица на молибдена</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>атомна единица за магнитна възприемчивост</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>атомна единица за маса (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>атомна единица за импулс</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>атомна единица за диелектрична проницаемост</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>атомна единица за време</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>атомна единица за скорост</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>съответствие хартри – херц</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>съответствие хартри – обратен метър</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>съответствие хартри – джаул</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>съответствие хартри – келвин</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>съответствие хартри – килограм</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>разлика в екранирането на d и p в HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>разлика в екранирането на t и p в HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>пи (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>число на Ойлер (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>златно сечение (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>константа на Ойлер–Маскерони (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>номинален радиус на Слънцето</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>номинална пълна слънчева облъченост</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>номинална светимост на Слънцето</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>номинална ефективна температура на Слънцето</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>номинален масов параметър на Слънцето</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>номинален екваториален радиус на Земята</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>номинален полярен радиус на Земята</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>номинален масов параметър на Земята</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>номинален екваториален радиус на Юпитер</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>номинален полярен радиус на Юпитер</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>номинален масов параметър на Юпитер</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>средна стойност на единица минус темпа на TCG спрямо TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>масов параметър на Слънцето (съвместим с TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>масов параметър на Слънцето (съвместим с TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>екваториален радиус на Земята (съвместим с TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>динамичен фактор на формата на Земята</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>скорост на изменение на динамичния фактор на формата на Земята</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>геоцентрична гравитационна константа (съвместима с TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>геоцентрична гравитационна константа (съвместима с TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>геоцентрична гравитационна константа (съвместима с TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>потенциал на геоида</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>номинална средна ъглова скорост на Земята (съвместима с TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>отношение на масите на Луната и Земята</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>отношение на масите на Слънцето и Меркурий</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>отношение на масите на Слънцето и Венера</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>отношение на масите на Слънцето и Марс</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>отношение на масите на Слънцето и Юпитер</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>отношение на масите на Слънцето и Сатурн</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>отношение на масите на Слънцето и Уран</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>отношение на масите на Слънцето и Нептун</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>отношение на масите на Слънцето и (134340) Плутон</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>отношение на масите на Слънцето и (136199) Ерида</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>отношение на масите на (1) Церера и Слънцето</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>отношение на масите на (2) Палада и Слънцето</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>отношение на масите на (4) Веста и Слънцето</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>среден наклон на еклиптиката за епоха J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Област</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Подобласт</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Няма съвпадения</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Константи</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Основна</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Научна (широка)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Научна (тясна)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Потребителска клавиатура</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Копиране на шаблон</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Редове:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Колони:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ред</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Колона</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Надпис</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Поведение</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Щракнете върху „Копиране на шаблон“, за да замените таблицата с избраната подредба.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Щракнете двукратно върху клетка „Надпис“ или „Текст“, за да я редактирате. Надписът се показва на бутона. Текстът се вмъква в израза.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Диагностика на приложението</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копиране в клипборда</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>секунда</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>метър</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>килограм</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>ампер</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>келвин</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>мол</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>кандела</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>радиан</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>стерадиан</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>херц</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>нютон</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>паскал</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>джаул</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>ват</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>кулон</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>волт</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>фарад</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>ом</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>сименс</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>вебер</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>тесла</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>хенри</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>градус Целзий</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>лумен</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>лукс</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>бекерел</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>грей</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>сиверт</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>катал</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>кубичен метър</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>кубичен милиметър</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>кубичен сантиметър</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>кубичен дециметър</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>кубичен километър</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>квадратен милиметър</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>квадратен километър</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>квадратен метър</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>минута</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>час</translation>
    </message>
    <message>
        <source>day</source>
        <translation>денонощие</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>астрономическа единица</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>градус</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>дъгова минута</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>дъгова секунда</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>дъгова милисекунда</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>дъгова микросекунда</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>хектар</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>литър</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>тон</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>далтон</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>електронволт</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>акър</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>ангстрьом</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>атмосфера</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>атомна единица за маса</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>бар</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>бит</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>британска топлинна единица</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>калория</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>карат (маса)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>чаша</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>чаша (британска)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>чаша (японска)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>чаша (американска)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>градус Фаренхайт</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>фатом</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>течна унция (британска)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>течна унция (американска)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>течна драхма (британска)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>течна драхма (американска)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>фут</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>квадратен фут</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>кубичен фут</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>фърлонг</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>галон (британски)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>галон (американски)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>гил (британски)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>гил (американски)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>град</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>гран</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>грам</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>хартли</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>единица за енергия на Хартри</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>конска сила</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>инч</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>квадратен инч</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>кубичен инч</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>карат (проба)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>възел</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>светлинна минута</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>светлинна секунда</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>светлинна година</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>дълъг тон</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>миля</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>квадратна миля</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>кубична миля</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>миля в час</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>километър в час</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>нат</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>морска миля</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>унция</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>парсек</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>пинта (британска)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>пинта (американска)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>фунт</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>фунт на квадратен инч</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>кварта (британска)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>кварта (американска)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>петролен барел</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>бирен барел (американски)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>род</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>квадратен ярд</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>кубичен ярд</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>къс тон</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>стоун</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>супена лъжица</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>супена лъжица (австралийска)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>супена лъжица (британска)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>супена лъжица (американска)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>десертна лъжица</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>чаена лъжичка</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>чаена лъжичка (британска)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>чаена лъжичка (американска)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>тор</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>пълен оборот</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>оборот</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>оборот в минута</translation>
    </message>
    <message>
        <source>week</source>
        <translation>седмица</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>киловатчас</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>милиметър живачен стълб</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>куад</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>ярд</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>юлиански век</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>юлианска година</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>звездна година</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>тропическа година</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Текущ резултат:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Резултат от селекцията: няма</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Резултат от селекцията:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Резултат от селекцията: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Потребителска единица</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Потребителска функция</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Аргумент</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Израз</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 е запазено име, изберете друго</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 е глобална потребителска дефиниция и не може да бъде заменена в тази сесия.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 е име на променлива, изберете друго или изтрийте променливата</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>аргументът %1 е използван повече от веднъж</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 е име на вградена единица, изберете друго</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>единицата не трябва да е нула</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 е име на потребителска функция, изберете друго или изтрийте функцията</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>синтактична грешка</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>не може да се работи с NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Изчислението е прекъснато – възникна числена нестабилност</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>препълване отдолу – много малкият резултат е извън числовия обхват на Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>препълване – огромният резултат е извън числовия обхват на Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>деление на нула</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>препълване – логическият резултат надхвърля максимума от 256 бита</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>препълване – целочисленият резултат надхвърля максималната граница за цели числа</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>твърде времеемко – изчислението е отхвърлено</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>несъответствие на размерностите – величини с различна размерност не могат да се сравняват, събират и т.н.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>невалидна размерност – операцията може да изисква безразмерни аргументи</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>операцията не е дефинирана за тези аргументи</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>не приема NaN като аргумент</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>не е дефинирана в тази област на аргумента</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>резултатът е извън обхвата</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>вътрешна грешка, моля, съобщете за нея</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>изчислението е твърде скъпо</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>грешен брой аргументи</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>невалидна размерност – функцията може да изисква безразмерни аргументи</translation>
    </message>
    <message>
        <source>error</source>
        <translation>грешка</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>невалиден израз</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>непозната единица</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>непозната функция или променлива</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>рекурсията не се поддържа</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>запазената дефиниция е повредена; дефинирайте функцията отново</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>целта на преобразуването трябва да е единица</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Преобразуването е неуспешно – несъответствие на размерностите</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>Документ — JSON</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>Документ с неформатиран текст</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>Документ — HTML</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Произведение</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Сумиране</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Брой</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Литерал на списък</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Дъгови градуси</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Градове</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Радиани</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Пълни обороти</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Абсолютна стойност</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Кубичен корен</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Закръгляне нагоре (таван)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Закръгляне надолу (под)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Дробна част</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Цяла част</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Закръгляне на половината далеч от нулата</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; точност]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Закръгляне на половината към четно</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Знак (signum)</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>Корен от n-та степен</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Квадратен корен</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Закръгляне към нулата (отрязване)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Преобразуване в двоичен запис</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Преобразуване в допълнен двоичен запис</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Преобразуване в десетичен запис</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Преобразуване в шестнадесетичен запис</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Преобразуване в допълнен шестнадесетичен запис</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Преобразуване в осмичен запис</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Преобразуване в допълнен осмичен запис</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Логическо И (AND)</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Маскиране до брой битове</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Логическо НЕ (NOT)</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Логическо ИЛИ (OR)</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Брой единични битове (тегло на Хеминг)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Аритметично изместване наляво</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Аритметично изместване надясно</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Знаково разширение на стойност</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Изключващо ИЛИ (XOR)</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Маса на веществото</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Моларност</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Моларна маса</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Комбинация (биномен коефициент)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Пермутация (вариация)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Комплексно спрегнато</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Имагинерна част</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Аргумент на комплексно число</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Реална част</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Преобразуване в алгебричен вид на комплексно число</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Преобразуване в тригонометричен вид на комплексно число</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Преобразуване в експоненциален вид на комплексно число</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Преобразуване във вид cis на комплексно число</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Преобразуване във фазорен вид на комплексно число</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Преобразуване на Unix време в дата</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_време; x часа отместване спрямо GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Преобразуване на дата в Unix време</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>ггггммдд.ччммсс; x часа отместване спрямо GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Експонента</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Натурален логаритъм</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Логаритъм при произволна основа</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>основа; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Десетичен логаритъм</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Двоичен логаритъм</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Декодиране на двоична стойност по IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; битове_на_експонента; битове_на_мантиса [; отместване_на_експонента]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Декодиране на 64-битова стойност с двойна точност</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Кодиране на 64-битова стойност с двойна точност</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Остатък от закръгляне до 64-битова двойна точност</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Кодиране на двоична стойност по IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Остатък от закръгляне до 32-битова единична точност</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Декодиране на 16-битова стойност с половинна точност</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Кодиране на 16-битова стойност с половинна точност</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Остатък от закръгляне до 16-битова половинна точност</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Декодиране на 128-битова стойност с четворна точност</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Кодиране на 128-битова стойност с четворна точност</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Остатък от закръгляне до 128-битова четворна точност</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Закръгляне до 64-битова стойност с двойна точност</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Закръгляне до 32-битова стойност с единична точност</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Закръгляне до 16-битова стойност с половинна точност</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Закръгляне до 128-битова стойност с четворна точност</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Декодиране на 32-битова стойност с единична точност</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Кодиране на 32-битова стойност с единична точност</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Евклидов остатък</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>стойност; модул</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Най-голям общ делител</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Целочислено частно</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>делимо; делител</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Най-малко общо кратно</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Остатък по модул</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Степенуване по модул</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>основа; степенен показател; модул</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Преобразуване в шестдесетичен запис</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Преобразуване в инженерен запис</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Преобразуване в рационален вид</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Преобразуване в научен запис</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Числена стойност на величина</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Функция на разпределение на биномното разпределение</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>макс; опити; вероятност</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Средна стойност на биномното разпределение</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>опити; вероятност</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Вероятностна функция на биномното разпределение</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>успехи; опити; вероятност</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Дисперсия на биномното разпределение</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Функция на разпределение на хипергеометричното разпределение</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>макс; общо; успехи; опити</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Средна стойност на хипергеометричното разпределение</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>общо; успехи; опити</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Вероятностна функция на хипергеометричното разпределение</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>брой; общо; успехи; опити</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Дисперсия на хипергеометричното разпределение</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Функция на разпределение на разпределението на Поасон</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>събития; среден_брой_събития</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Средна стойност на разпределението на Поасон</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>среден_брой_събития</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Вероятностна функция на разпределението на Поасон</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Дисперсия на разпределението на Поасон</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Случайно десетично число</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[цифри]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Случайно цяло число</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>макс [; мин]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Функция на грешките</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Допълнителна функция на грешките</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Обобщение на факториела [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Абсолютно отклонение</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Средно (средноаритметично)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Средна стойност</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Средногеометрично</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Медианно абсолютно отклонение</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Медиана (50-и персентил)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Стандартно отклонение на генералната съвкупност (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Стандартно отклонение на извадката (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Дисперсия на генералната съвкупност (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Дисперсия на извадката (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Брой колони на матрица</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Корелационна матрица на генералната съвкупност (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Корелационна матрица на извадката (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Ковариационна матрица на генералната съвкупност (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Ковариационна матрица на извадката (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Векторно произведение</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Детерминанта</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Скаларно произведение</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Изравняване на матрица</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Обратна матрица</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Норма на вектор или матрица</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Ранг на матрица</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Брой редове на матрица</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Форма на списък или матрица</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Следа на матрица</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Транспониране на матрица</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Аркускосинус</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Аркус хиперболичен косинус</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Аркуссинус</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Аркустангенс</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Аркустангенс с два аргумента</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Аркус хиперболичен синус</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Аркус хиперболичен тангенс</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Хиперболичен косинус</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Косинус плюс имагинерен синус</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Котангенс</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Косеканс</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Секанс</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Синус</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Хиперболичен синус</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Хиперболичен тангенс</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Аритметика</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Химия</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Комплексни числа</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Комбинаторика</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Вероятности</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Агрегиране</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайни числа</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Преобразуване между бройни системи</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Форматиране на числа</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Целочислена аритметика</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Специални функции</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Експоненциални и логаритмични</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Преобразуване на ъгли</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Тригонометрия</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Побитови операции</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Плаваща запетая</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Дата и час</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Линейна алгебра</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Област</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Няма съвпадения</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Функции</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Премахване на всички изчисления отгоре</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Премахване на това изчисление</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Премахване на всички изчисления отдолу</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Редактор на изрази</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Изглед</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Превъртане на резултатите</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Търсене на константи</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Предишен израз от историята</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Следващ израз от историята</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличаване</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Намаляване</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Превъртане на резултатите една страница нагоре</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Превъртане на резултатите една страница надолу</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Превъртане на резултатите един ред нагоре</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Превъртане на резултатите един ред надолу</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Превъртане до първия резултат</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Превъртане до последния резултат</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Клавишни комбинации</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Търсене на действия:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Търсене по действие, категория или клавишна комбинация</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По подразбиране</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Потребителска</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Щракнете в поле и натиснете клавишна комбинация. С менюто на реда можете да я изключите или да възстановите стойността по подразбиране.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Възстановяване на всички стойности по подразбиране</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Щракнете в поле „Потребителска“ и натиснете своята клавишна комбинация. С менюто на реда можете да я изключите или да възстановите стойността по подразбиране. Последователността може да съдържа до четири клавишни комбинации.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Потребителска клавишна комбинация за %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Настройки на клавишната комбинация за %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Изключване на клавишната комбинация</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Възстановяване по подразбиране</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Няма</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Тази клавишна комбинация е изключена.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Потребителска клавишна комбинация: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Използва клавишната комбинация по подразбиране: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Действа в редактора на изрази.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Действа в активния прозорец на Quarkulator.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Записът на клавишна комбинация заменя съществуващите алтернативи.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Системните клавишни комбинации може да бъдат прихванати, преди да достигнат до Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Натиснете клавишна комбинация...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Изключено</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>По подразбиране</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Невалидна клавишна комбинация</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Изберете клавишна комбинация за присвояване.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Запазен клавиш</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter и Return изчисляват изрази. Escape затваря изскачащите прозорци, а Tab премества фокуса. Изберете друга клавишна комбинация.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Клавишната комбинация вече е присвоена</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Тази клавишна комбинация е в конфликт с:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Да се присвои ли отново и да се премахнат конфликтните присвоявания? По-кратка последователност е в конфликт и с последователностите, които започват със същите клавиши.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Присвояване отново</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Изчисляване на израза</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Събиране</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Изваждане</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Деление</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десетичен разделител</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Изчистване на израза</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Научен запис</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Лява скоба</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Дясна скоба</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Степен</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Квадратен корен</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>Корен от n-та степен</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Десетичен логаритъм</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Остатък по модул</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Контекстен процент</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Факториел</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Пи</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Последният резултат</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Разделител на аргументи</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Експонента</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Натурален логаритъм</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Синус</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Аркуссинус</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Аркускосинус</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Аркустангенс</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Глобална потребителска променлива</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Глобална потребителска функция</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Глобална потребителска единица</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Запазване</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Превръщане в частна...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Изключено</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Изключване</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Изключване</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Изглед</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Други</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Обикновен &amp;текст</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импортиране...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Потребителски де&amp;финиции...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Нов &amp;раздел</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Нов &amp;частен раздел</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Нов &amp;прозорец</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Отваряне...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Преи&amp;менуване...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Клониране...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Изчистване на истори&amp;ята</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Затваряне на раздела</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Пов&amp;торно отваряне на затворен раздел</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Отваряне на папката със &amp;сесии</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Из&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отмяна</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторение</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Изрязване</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Изчистване на и&amp;зраза</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Нулиране</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Копиране на последния &amp;резултат</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копиране</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Пос&amp;тавяне</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Маркиране на израза</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Оградяне в &amp;скоби</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>К&amp;онстанти</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>&amp;Цял екран</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Функции</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;История</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Основна</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Научна (широка)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Научна (тясна)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Потребителска</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Справочник с формули</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Лента на състоянието</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>Главно &amp;меню</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Потребителски &amp;променливи</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Битово поле</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>На&amp;ляво</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>На&amp;дясно</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>На&amp;горе</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Надол&amp;у</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>&amp;Затваряне на областта</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Потребителски ф&amp;ункции</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Потребителски &amp;единици</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>Гра&amp;дус</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Радиан</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;Град</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Пълен оборот</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>&amp;Оборот</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Винаги &amp;отгоре</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Отваряне на частен раздел при стартиране</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Отваряне на нов частен раздел с фокус при всяко стартиране на Quarkulator.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Активиране на съществуващия прозорец</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Отваряне на нов прозорец</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Отваряне на нов раздел</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Автоматично вмъкване на a&amp;ns</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Ако нов израз започва с +, -, * или /, Quarkulator първо вмъква „ans“.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Автоматично &amp;довършване</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Приемане с Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Приемане на текущото предложение за довършване с Enter, без да е нужно първо да се избере със стрелките.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Вградени функции</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Вградени про&amp;менливи</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Единици</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Потребителски &amp;функции</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Потребителски п&amp;роменливи</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Запазване на израза след изчисляване</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>След натискане на Enter въведеният израз остава маркиран в редактора.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Числов формат...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Нулиране на всички настройки...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Клавишни комбинации...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Редактиране на потребителската клави&amp;атура...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>У&amp;величаване</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Намал&amp;яване</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Следващ раздел или област на сесията</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Предишен раздел или област на сесията</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Фокус върху следващата контрола</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Фокус върху предишната контрола</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Запис &amp;&amp; точност...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никога</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Винаги</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Само за едноредови изрази</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Преглед на резултата на &amp;живо</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Запазване на позицията на &amp;прозореца при изход</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Оцветяване на &amp;синтаксиса</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Групиране на цифрите при &amp;въвеждане</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Групиране на въвежданите цифри според избрания числов формат.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Автоматични корекции при в&amp;ъвеждане</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Автоматично коригиране на операторите, интервалите, скобите и степените и ограничаване на въвеждането до допустими знаци.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Мигащ курсор</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Курсорът в редактора на изрази мига.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape изчиства редактора</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Изчистване на редактора на изрази на фокус с Escape след затваряне на изскачащ прозорец или преглед.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Осветяване при посочване</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Изключено</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Малък интервал</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Среден интервал</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Голям интервал</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Групиране само на цялата част</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Автоматично копиране на новите резултати</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Без потвърждение при изчистване на историята</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Опростяване на показваните изрази</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Огр&amp;аничение на историята...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Шрифт...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Тема...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Класически</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Вид, подобен на Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Модерен</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Темата на Quarkulator във всички части на прозореца</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Хибриден</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Класически вид с панели в темата на Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>П&amp;отребителски</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>Спо&amp;ред системата</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Светъл</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Тъмен</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Системен</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;Тема на Quarkulator</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Език...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Запетая</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Системна настройка</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Точка</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Точка &amp;и запетая</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 цифри</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 цифри</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 цифри</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 цифри</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 цифри</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 цифри</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Потребителска...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Към най-близкото, половината &amp;далеч от нулата (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Към най-близкото, половината към &amp;четно (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Към &amp;нулата (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Нагоре (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Надолу (fl&amp;oor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Автоматичен</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>Дво&amp;ичен</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Инженерен</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Премахване на крайните &amp;нули</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Фиксирана запетая</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Шестнадесетичен</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Осмичен</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Рационален</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Научен</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Алгебричен</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Експоненциален</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Тригонометричен</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Фазорен</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>Ш&amp;естдесетичен</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Степенен (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Дробен (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Ръководство за потребителя</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>&amp;Проверка за обновления</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Проблеми и &amp;обратна връзка</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Общност</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Изходен код</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Дарение</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;За Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Диа&amp;гностика на приложението</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Контекстна помощ</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Неуспешно преизчисляване от изчисление %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Достигнато е ограничението на историята</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Това изчисление заема последното свободно място в историята. Следващите изчисления ще премахват най-старото изчисление от историята. Можете да увеличите ограничението от Сесия &gt; Ограничение на историята.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Невалиден начален индекс за преизчисляване</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Редактиране на изчисление. Натиснете Esc два пъти за отказ.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Текуща стойност: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Изчистване на историята</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Да се изчистят ли изчисленията и незавършеният израз на тази сесия?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Променливите, функциите и единиците на сесията се запазват.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Нулиране</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Да се нулират ли изчисленията, незавършеният израз, променливите, функциите и единиците на тази сесия?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Глобалните потребителски дефиниции се запазват.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Настройки на изчислението</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Проверка на резултатите</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Прилагане на резултатите</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Потребителските дефиниции са запазени.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Потребителски дефиниции</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Файлът с потребителски дефиниции не може да бъде записан.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Константи</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Потребителски променливи</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Потребителски функции</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Потребителски единици</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Импортиране на сесия</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Файл JSON (*.json);;Всеки файл (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Файлът %1 не може да бъде прочетен</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Избраният файл не е валиден JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Избраният файл не е JSON файл със сесия на Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Този файл използва остарял формат на сесия на Quarkulator и не може да бъде импортиран.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>В избрания JSON файл липсва задължителното поле $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Избраният JSON файл използва неподдържана JSON схема: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>В избрания JSON файл липсва идентификаторът на схемата за сесия на Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Избраният JSON файл използва неподдържан формат на сесия на Quarkulator: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>В избрания JSON файл липсва задължителното име на сесията.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Избраният JSON файл съдържа празно име на сесия.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Избраният JSON файл съдържа невалидни или непълни данни за сесия на Quarkulator.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Сесията не може да бъде запазена в %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Експортиране на сесията като HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Файл HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Експортиране на сесията като JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Експортиране на сесията като обикновен текст</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Текстов файл (*.txt);;Всеки файл (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Във файла %1 не може да се записва</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Отваряне на папката със сесии</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Папката със сесии не може да бъде създадена: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Папката със сесии не може да бъде отворена: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Затваряне на прегледа</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Частна сесия: съдържанието се изхвърля при затваряне.
Изберете Сесия &gt; Запазване, за да я превърнете в обикновена сесия.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [частна]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Нулиране на всички настройки</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Да се върнат ли всички настройки към стойностите по подразбиране?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Това включва външния вид, редактирането, форматите на резултатите, клавишните комбинации и настройките на прозорците. Вашите изчисления, отворените сесии и потребителските дефиниции ще бъдат запазени.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Файлът с настройки не може да бъде записан.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Настройките не могат да бъдат запазени в %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Потребителска точност</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Цифри след запетаята:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Ограничение на историята</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Максимален брой записи в историята на тази сесия (0 = без ограничение):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Потребителска</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Десетични знаци:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Име на сесията:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Отваряне на сесия</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Файлът на сесията %1 не може да бъде отворен.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Изтриване на сесия</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Преименуване на сесия</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Вече съществува сесия с име %1.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Файлът на сесията %1 не може да бъде запазен.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Файлът на сесията %1 не може да бъде изтрит.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Клониране на сесия</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Файлът на сесията %1 не може да бъде записан.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Превръщане на сесията в частна</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Запазената сесия %1 ще бъде изтрита. Съдържанието ѝ ще остане отворено в частна сесия и ще бъде изхвърлено, когато тази сесия бъде затворена или при изход от Quarkulator.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Превръщане в частна</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Запазената сесия %1 не може да бъде изтрита.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Запазване на сесията</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Сесията не може да бъде запазена. Тя остава частна.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Преименуване...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Клониране...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Затваряне на раздела</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Нов раздел</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Нов частен раздел</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Отваряне...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Повторно отваряне на затворен раздел</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделяне</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Наляво</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Надясно</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Нагоре</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Надолу</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Затваряне на областта</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Мярка за ъгли:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Запис:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Точност:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Радиан</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Град</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Пълен оборот</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Оборот</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Градус</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Автоматичен десетичен</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Десетичен с фиксирана запетая</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Научен десетичен</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Инженерен десетичен</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Рационален</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичен</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Осмичен</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Шестнадесетичен</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Шестдесетичен</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматичен</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Затваряне на сесията</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Сесия</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редактиране</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Изглед</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Клавиатура</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>Р&amp;азделяне</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Външен вид</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;Шаблони за стил</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Системен &amp;цветови режим</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Менюта</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>П&amp;анели</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Въвеждане и резултати</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>Ма&amp;щаб</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>Опции за ре&amp;дактиране</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>&amp;Автоматично довършване</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>История със стрелки нагоре/надолу</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Резултати</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Режим на закръгляне</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Комплексен вид</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Имагинерна единица</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Запис на единиците</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Мярка за ъгли</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Прозорец</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>При следващо стартиране</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Запис</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Десетичен</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Точност</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цветове</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Светли теми</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Тъмни теми</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импортиране...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Експортиране...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Избор на цвят за %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Импортиране на тема</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Файл с тема (*.json);;Всички файлове (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Презаписване на тема</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Експортиране на тема</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Невалиден файл с тема.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Темата „%1“ не може да бъде импортирана, защото е в конфликт с вградена тема.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Не може да бъде намерена папка за теми, в която да се записва.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Файлът с тема %1 не може да бъде презаписан</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Файлът с тема не може да бъде копиран в %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Вече съществува потребителска тема с име „%1“. Искате ли да я презапишете?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Темата не може да бъде експортирана като „%1“, защото това име е в конфликт с вградена тема.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Системна настройка</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Изберете език:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Шрифт на редактора и резултатите</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Експортиране</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>&amp;Подсказки</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>не е валидна дефиниция</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Потребителски дефиниции с грешки: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Експортиране на незапазените сесии</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Файлът с тема %1 не може да бъде импортиран, защото името му е празно или започва с точка.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Файлът с тема %1 не може да бъде експортиран, защото името му е празно или започва с точка.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Файлът на сесията %1 не може да бъде прочетен: %2; оставен е непроменен</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Изтриване на сесията „%1“ и нейния файл?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Запазената подредба беше опростена, за да бъде възстановена; всички раздели са запазени.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Сесията се експортира в %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Сесията е експортирана в %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Ръководство на Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Ръководство на Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Ръководството не може да бъде отворено.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Числов формат</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Изберете числовия формат за резултатите и групирането на цифрите при въвеждане.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Забележка: при въвеждане на числа се приемат и очевидни формати, дори когато се различават от избрания формат за показване.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Автоматичен десетичен</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Десетичен с фиксирана запетая</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Инженерен десетичен</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Научен десетичен</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Рационален</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичен</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Осмичен</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Шестнадесетичен</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Шестдесетичен</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Вмъкване на текст</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Изчистване на израза</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Изчисляване на израза</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulator не може да стартира</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator не може да се свърже с работещия екземпляр, нито да стартира своя локален сървър. Изчакайте малко и опитайте отново.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>записът е неуспешен</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>записът е отменен</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>не е файл на сесия на Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator вече работи с папката с данни %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Уеб страницата не може да бъде отворена: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Затваряне на частната сесия</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Затваряне на частната сесия „%1“? Изчисленията в нея не могат да бъдат възстановени.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Друг потребител държи заключването на папката с данни.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>това не е файл, който принадлежи само на вас</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>това не е папка, която принадлежи само на вас</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 не може да се използва: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator не може да гарантира, че второ негово копие не използва папката с данни %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Премахнете или поправете това, което пречи на някое от тези заключвания, и стартирайте Quarkulator отново.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>файлът се промени, докато се четеше</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Незапазени изчисления</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Нов опит</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Експортиране...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Изход въпреки това</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Тези файлове не могат да бъдат запазени:
%1

Опитайте отново, експортирайте сесиите в друга папка или излезте, без да ги запазвате.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Настройките не могат да бъдат запазени:
%1

Всички сесии са запазени. Опитайте отново, когато файлът може да бъде записан, или излезте, без да запазвате настройките.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Тези сесии и настройките не могат да бъдат запазени:
%1

Опитайте отново, експортирайте сесиите в друга папка или излезте, без да ги запазвате. Експортът обхваща само сесиите: настройките се запазват само с нов опит.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Отказ от редактирането</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Копиране на резултата</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Редактиране на израза</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Промяна на настройките</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Премахване на изчислението</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Селекция</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Израз</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Изчисление</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Изчисление на един ред</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Маркиране на всичко</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Редактиране на израза</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Промяна на настройките</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Премахване</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Това изчисление</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Всички изчисления отгоре</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Всички изчисления отдолу</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Нов раздел</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Нов частен раздел</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сесия</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Отваряне...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импортиране...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Експортиране</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Обикновен &amp;текст</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Клониране...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Преименуване...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Запазване</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Превръщане в частна...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Изчистване на историята</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделяне</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Наляво</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Надясно</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Нагоре</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Надолу</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Затваряне на областта</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Главно меню</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Превъртане до края</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Резултати</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Основен ред</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Допълнителен ред №1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Допълнителен ред №2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Допълнителен ред №3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Допълнителен ред №4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Запис и точност</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Ред на резултата</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включен</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Десетични знаци</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авт.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>не може да бъде създадено работно копие на файла с настройки</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>настройките не могат да бъдат записани</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>настройките не могат да бъдат записани изцяло</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>папката с настройки не може да бъде създадена</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Незапазени файлове: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Потребителски дефиниции</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Тези дефиниции са глобални и се зареждат във всяка сесия.
Сесиите не могат да ги променят и те имат предимство пред едноименните дефиниции от редактора на сесията.
Въведете по една дефиниция на ред.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Примери:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Прилагане</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>none</source>
        <translation>няма</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Импортирани променливи: %1
Импортирани функции: %2
Импортирани единици: %3
Номера на редове с грешки: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ред %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Тези редове съдържат грешки:
%1

Да се запазят ли дефинициите въпреки това?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Няма съвпадения</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вмъкване</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Изтриване на всички</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Потребителски функции</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Няма съвпадения</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вмъкване</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Изтриване на всички</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Потребителски единици</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Няма съвпадения</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вмъкване</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Изтриване на всички</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Потребителски променливи</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Проверка за обновления</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Няма връзка. Проверете интернет връзката си и опитайте отново.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Не може да се провери последната налична версия.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 е актуален.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Налично обновление</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Налична е по-нова версия (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Изтеглете я от уебсайта.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
