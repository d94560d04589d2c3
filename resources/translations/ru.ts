<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>О программе Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Команда Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Основной автор | Логотип | Сопровождающий</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Основные разработчики</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Первоначальный автор</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Математическое ядро</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Всем, кто сообщал о проблемах, тестировал выпуски или переводил программу</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 Команда Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator — свободное программное обеспечение: вы можете использовать, копировать, изменять и распространять его на условиях лицензии, опубликованной вместе с его исходным кодом.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Программа распространяется в надежде, что она будет полезной, но без каких-либо гарантий; даже без подразумеваемой гарантии товарной пригодности или пригодности для определённой цели.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Обнулить биты</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Инвертировать биты</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Сдвинуть биты влево</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Сдвинуть биты вправо</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>area</source>
        <translation>площадь</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>периметр</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>диаметр</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>радиус</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>объём</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>площадь поверхности</translation>
    </message>
    <message>
        <source>height</source>
        <translation>высота</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>образующая</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>диагональ грани</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>пространственная диагональ</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>длина ребра</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>длина дуги</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>центральный угол (в градусах)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>сопротивление</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>напряжение</translation>
    </message>
    <message>
        <source>current</source>
        <translation>ток</translation>
    </message>
    <message>
        <source>power</source>
        <translation>мощность</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>индуктивное сопротивление</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>ёмкостное сопротивление</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>индуктивность</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>ёмкость</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>частота</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>резонансная частота</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>диэлектрическая проницаемость</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>внутренний диаметр внешнего проводника</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>внешний диаметр внутреннего проводника</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>скорость света</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>входная мощность</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>отражённая мощность</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>переданная мощность</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>возвратные потери</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>коэффициент отражения</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>коэффициент стоячей волны</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>нормированный импеданс</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>частота (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Окружность</translation>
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
        <translation>Цилиндр</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Шар</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Квадратное уравнение</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Переход к другому основанию логарифма</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Закон Ома</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Реактивное сопротивление</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Резонанс</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Радиочастота</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Волновое сопротивление (коаксиальный кабель)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Скорость распространения (коаксиальный кабель)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Коэффициент стоячей волны и возвратные потери</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Длина волны в свободном пространстве</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Антенны</translation>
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
        <translation>Электроника</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Справочник формул</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Поиск констант</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Совпадений не найдено</translation>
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
        <translation>Без категории</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Универсальные</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Электромагнитные</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Физико-химические</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Атомные и ядерные — Общие</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Атомные и ядерные — Электрослабые</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Атомные и ядерные — Электрон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Атомные и ядерные — Мюон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Атомные и ядерные — Тау-лептон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Атомные и ядерные — Протон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Атомные и ядерные — Нейтрон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Атомные и ядерные — Дейтрон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Атомные и ядерные — Тритон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Атомные и ядерные — Гелион</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Атомные и ядерные — Альфа-частица</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Атомные и ядерные — Атомные единицы</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Атомные и ядерные — Соотношения для пересчёта энергии</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Атомные и ядерные — Рентгеновские единицы</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Атомные и ядерные — Поправки на магнитное экранирование</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Массы</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Времена жизни</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Молярные массы</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Электроотрицательность</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Энергия ионизации</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Номинальные константы (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Текущие наилучшие оценки (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>волновое сопротивление вакуума (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>приведённая постоянная Планка (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>электрическая постоянная (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>гравитационная постоянная (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>магнитная постоянная (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>постоянная Планка (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>скорость света в вакууме (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>стандартное ускорение свободного падения (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>гравитационная постоянная, делённая на ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>планковская длина</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>постоянная Планка в eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>планковская масса</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>энергетический эквивалент планковской массы в GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>планковская температура</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>планковское время</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>приведённая постоянная Планка в eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>приведённая постоянная Планка, умноженная на c, в MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>магнетон Бора</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>квант проводимости (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>постоянная Кулона (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>элементарный заряд (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>элементарный заряд, делённый на ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>условное значение постоянной Джозефсона</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>постоянная Джозефсона</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>условное значение ампера-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>условное значение кулона-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>условное значение фарада-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>условное значение генри-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>условное значение ома-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>условное значение вольта-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>условное значение ватта-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>квант магнитного потока (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>ядерный магнетон</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>величина, обратная кванту проводимости</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>условное значение постоянной фон Клитцинга</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>постоянная фон Клитцинга</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>атомная единица магнитного дипольного момента</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>атомная единица магнитной индукции</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>магнетон Бора в eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>магнетон Бора в Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>магнетон Бора в обратных метрах на тесла</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>магнетон Бора в K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>ядерный магнетон в eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>ядерный магнетон в обратных метрах на тесла</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>ядерный магнетон в K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>ядерный магнетон в MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>боровский радиус (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>постоянная тонкой структуры (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>энергия Хартри (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>энергия Хартри в eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>квант циркуляции</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>квант циркуляции, умноженный на 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>постоянная Ридберга (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>соотношение атомная единица массы — хартри</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>соотношение атомная единица массы — герц</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>соотношение атомная единица массы — обратный метр</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>соотношение атомная единица массы — джоуль</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>соотношение атомная единица массы — кельвин</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>соотношение атомная единица массы — килограмм</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>атомная единица первой гиперполяризуемости</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>атомная единица второй гиперполяризуемости</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>атомная единица заряда (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>атомная единица плотности заряда</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>атомная единица силы тока</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>атомная единица электрического дипольного момента</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>атомная единица напряжённости электрического поля</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>атомная единица градиента электрического поля</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>атомная единица электрической поляризуемости</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>атомная единица электрического потенциала</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>атомная единица электрического квадрупольного момента</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>атомная единица действия</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>атомная единица энергии</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>атомная единица силы</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>атомная единица длины</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>соотношение герц — атомная единица массы</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>соотношение герц — электронвольт</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>соотношение герц — хартри</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>соотношение герц — обратный метр</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>соотношение герц — джоуль</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>соотношение герц — кельвин</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>соотношение герц — килограмм</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>частота сверхтонкого перехода Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>обратная постоянная тонкой структуры (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>соотношение обратный метр — атомная единица массы</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>соотношение обратный метр — электронвольт</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>соотношение обратный метр — хартри</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>соотношение обратный метр — герц</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>соотношение обратный метр — джоуль</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>соотношение обратный метр — кельвин</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>соотношение обратный метр — килограмм</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>соотношение джоуль — атомная единица массы</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>соотношение джоуль — электронвольт</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>соотношение джоуль — герц</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>соотношение джоуль — хартри</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>соотношение джоуль — обратный метр</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>соотношение джоуль — кельвин</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>соотношение джоуль — килограмм</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>соотношение кельвин — атомная единица массы</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>соотношение кельвин — электронвольт</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>соотношение кельвин — герц</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>соотношение кельвин — хартри</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>соотношение кельвин — обратный метр</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>соотношение кельвин — джоуль</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>соотношение кельвин — килограмм</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>соотношение килограмм — атомная единица массы</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>соотношение килограмм — электронвольт</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>соотношение килограмм — герц</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>соотношение килограмм — хартри</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>соотношение килограмм — обратный метр</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>соотношение килограмм — джоуль</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>соотношение килограмм — кельвин</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>параметр решётки кремния (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>световая эффективность</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>естественная единица энергии</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>естественная единица энергии в MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>естественная единица действия (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>естественная единица действия в eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>естественная единица длины</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>естественная единица массы</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>естественная единица импульса</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>естественная единица импульса в MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>естественная единица времени</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>естественная единица скорости</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>постоянная Ридберга, умноженная на c, в Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>постоянная Ридберга, умноженная на hc, в eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>постоянная Ридберга, умноженная на hc, в J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>константа связи Ферми</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>угол слабого смешивания</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>отношение масс W- и Z-бозонов</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>томсоновское сечение рассеяния (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>масса электрона (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>масса электрона в u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>энергетический эквивалент массы электрона (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>энергетический эквивалент массы электрона в MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>комптоновская длина волны</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>приведённая комптоновская длина волны</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>классический радиус электрона (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>отношение заряда электрона к массе</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>отношение магнитных моментов электрона и дейтрона</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>отношение масс электрона и дейтрона</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>g-фактор электрона (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>гиромагнитное отношение электрона (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>гиромагнитное отношение электрона в MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>отношение масс электрона и гелиона</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>магнитный момент электрона (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>аномалия магнитного момента электрона (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>отношение магнитного момента электрона к магнетону Бора</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>отношение магнитного момента электрона к ядерному магнетону</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>молярная масса электрона (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>отношение магнитных моментов электрона и мюона</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>отношение масс электрона и мюона</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>отношение магнитных моментов электрона и нейтрона</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>отношение масс электрона и нейтрона</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>отношение магнитных моментов электрона и протона</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>отношение масс электрона и протона</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>относительная атомная масса электрона (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>отношение масс электрона и тау-лептона</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>отношение масс электрона и альфа-частицы</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>отношение магнитных моментов электрона и экранированного гелиона</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>отношение магнитных моментов электрона и экранированного протона</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>отношение масс электрона и тритона</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>соотношение электронвольт — атомная единица массы</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>соотношение электронвольт — хартри</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>соотношение электронвольт — герц</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>соотношение электронвольт — обратный метр</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>соотношение электронвольт — джоуль</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>соотношение электронвольт — кельвин</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>соотношение электронвольт — килограмм</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>соотношение хартри — атомная единица массы</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>соотношение хартри — электронвольт</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>комптоновская длина волны мюона</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>отношение масс мюона и электрона</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>g-фактор мюона</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>магнитный момент мюона</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>аномалия магнитного момента мюона</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>отношение магнитного момента мюона к магнетону Бора</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>отношение магнитного момента мюона к ядерному магнетону</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>масса мюона</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>энергетический эквивалент массы мюона</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>энергетический эквивалент массы мюона в MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>масса мюона в u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>молярная масса мюона</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>отношение масс мюона и нейтрона</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>отношение магнитных моментов мюона и протона</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>отношение масс мюона и протона</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>отношение масс мюона и тау-лептона</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>приведённая комптоновская длина волны мюона</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>приведённая комптоновская длина волны тау-лептона</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>комптоновская длина волны тау-лептона</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>отношение масс тау-лептона и электрона</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>масса тау-лептона</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>энергетический эквивалент массы тау-лептона</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>масса тау-лептона в u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>молярная масса тау-лептона</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>отношение масс тау-лептона и мюона</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>отношение масс тау-лептона и нейтрона</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>отношение масс тау-лептона и протона</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>отношение заряда протона к массе</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>комптоновская длина волны протона</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>отношение масс протона и электрона</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>g-фактор протона (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>гиромагнитное отношение протона (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>гиромагнитное отношение протона в MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>магнитный момент протона (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>отношение магнитного момента протона к магнетону Бора</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>отношение магнитного момента протона к ядерному магнетону</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>поправка на магнитное экранирование протона</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>масса протона (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>энергетический эквивалент массы протона</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>энергетический эквивалент массы протона в MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>масса протона в u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>молярная масса протона (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>отношение масс протона и мюона</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>отношение магнитных моментов протона и нейтрона</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>отношение масс протона и нейтрона</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>относительная атомная масса протона (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>среднеквадратичный зарядовый радиус протона</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>отношение масс протона и тау-лептона</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>приведённая комптоновская длина волны протона</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>гиромагнитное отношение экранированного протона</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>гиромагнитное отношение экранированного протона в MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>магнитный момент экранированного протона</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>отношение магнитного момента экранированного протона к магнетону Бора</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>отношение магнитного момента экранированного протона к ядерному магнетону</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>комптоновская длина волны нейтрона</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>отношение магнитных моментов нейтрона и электрона</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>отношение масс нейтрона и электрона</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>g-фактор нейтрона (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>гиромагнитное отношение нейтрона (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>гиромагнитное отношение нейтрона в MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>магнитный момент нейтрона (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>отношение магнитного момента нейтрона к магнетону Бора</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>отношение магнитного момента нейтрона к ядерному магнетону</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>масса нейтрона (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>энергетический эквивалент массы нейтрона</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>энергетический эквивалент массы нейтрона в MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>масса нейтрона в u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>молярная масса нейтрона (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>отношение масс нейтрона и мюона</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>отношение магнитных моментов нейтрона и протона</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>разность масс нейтрона и протона</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>энергетический эквивалент разности масс нейтрона и протона</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>энергетический эквивалент разности масс нейтрона и протона в MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>разность масс нейтрона и протона в u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>отношение масс нейтрона и протона</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>относительная атомная масса нейтрона (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>отношение масс нейтрона и тау-лептона</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>отношение магнитных моментов нейтрона и экранированного протона</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>приведённая комптоновская длина волны нейтрона</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>отношение магнитных моментов дейтрона и электрона</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>отношение масс дейтрона и электрона</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>g-фактор дейтрона</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>магнитный момент дейтрона</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>отношение магнитного момента дейтрона к магнетону Бора</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>отношение магнитного момента дейтрона к ядерному магнетону</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>масса дейтрона</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>энергетический эквивалент массы дейтрона</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>энергетический эквивалент массы дейтрона в MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>масса дейтрона в u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>молярная масса дейтрона</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>отношение магнитных моментов дейтрона и нейтрона</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>отношение магнитных моментов дейтрона и протона</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>отношение масс дейтрона и протона</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>относительная атомная масса дейтрона (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>среднеквадратичный зарядовый радиус дейтрона</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>отношение масс тритона и электрона</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>g-фактор тритона (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>магнитный момент тритона (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>отношение магнитного момента тритона к магнетону Бора</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>отношение магнитного момента тритона к ядерному магнетону</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>масса тритона (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>энергетический эквивалент массы тритона</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>энергетический эквивалент массы тритона в MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>масса тритона в u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>молярная масса тритона (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>отношение масс тритона и протона</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>относительная атомная масса тритона (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>отношение магнитных моментов тритона и протона</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>отношение масс гелиона и электрона</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>g-фактор гелиона (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>магнитный момент гелиона (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>отношение магнитного момента гелиона к магнетону Бора</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>отношение магнитного момента гелиона к ядерному магнетону</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>масса гелиона (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>энергетический эквивалент массы гелиона</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>энергетический эквивалент массы гелиона в MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>масса гелиона в u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>молярная масса гелиона (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>отношение масс гелиона и протона</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>относительная атомная масса гелиона (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>сдвиг экранирования гелиона</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>гиромагнитное отношение экранированного гелиона</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>гиромагнитное отношение экранированного гелиона в MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>магнитный момент экранированного гелиона</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>отношение магнитного момента экранированного гелиона к магнетону Бора</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>отношение магнитного момента экранированного гелиона к ядерному магнетону</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>отношение магнитных моментов экранированного гелиона и протона</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>отношение магнитных моментов экранированного гелиона и экранированного протона</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>масса альфа-частицы</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>масса альфа-частицы в u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>энергетический эквивалент массы альфа-частицы</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>энергетический эквивалент массы альфа-частицы в MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>отношение масс альфа-частицы и электрона</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>отношение масс альфа-частицы и протона</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>среднеквадратичный зарядовый радиус альфа-частицы</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>молярная масса альфа-частицы</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>относительная атомная масса альфа-частицы (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>атомная постоянная массы (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>постоянная Авогадро</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>постоянная Больцмана (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>постоянная Больцмана в eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>постоянная Больцмана в Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>постоянная Больцмана в обратных метрах на кельвин</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>электронвольт (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>постоянная Фарадея (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>первая радиационная постоянная (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>первая радиационная постоянная для спектральной энергетической яркости</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>молярная газовая постоянная (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>постоянная Лошмидта (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>постоянная Лошмидта (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>молярная постоянная Планка</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>вторая радиационная постоянная (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>постоянная Стефана — Больцмана (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>межплоскостное расстояние идеального Si (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>энергетический эквивалент атомной постоянной массы</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>энергетический эквивалент атомной постоянной массы в MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>соотношение атомная единица массы — электронвольт</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>постоянная молярной массы (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>молярная масса углерода-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>молярный объём идеального газа (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>молярный объём идеального газа (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>молярный объём кремния</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>постоянная Закура — Тетроде (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>постоянная Закура — Тетроде (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>постоянная закона смещения Вина для частоты</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>постоянная закона смещения Вина для длины волны</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>стандартная атмосфера (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>давление стандартного состояния (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>ангстрем-звезда (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>икс-единица меди</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>икс-единица молибдена</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>атомная единица магнитной поляризуемости</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>атомная единица массы (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>атомная единица импульса</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>атомная единица диэлектрической проницаемости</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>атомная единица времени</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>атомная единица скорости</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>соотношение хартри — герц</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>соотношение хартри — обратный метр</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>соотношение хартри — джоуль</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>соотношение хартри — кельвин</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>соотношение хартри — килограмм</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>разность экранирования d и p в HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>разность экранирования t и p в HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>пи (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>число Эйлера (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>золотое сечение (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>постоянная Эйлера — Маскерони (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>номинальный радиус Солнца</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>номинальная полная солнечная освещённость</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>номинальная светимость Солнца</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>номинальная эффективная температура Солнца</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>номинальный параметр массы Солнца</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>номинальный экваториальный радиус Земли</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>номинальный полярный радиус Земли</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>номинальный параметр массы Земли</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>номинальный экваториальный радиус Юпитера</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>номинальный полярный радиус Юпитера</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>номинальный параметр массы Юпитера</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>среднее значение единицы минус скорость хода TCG относительно TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>параметр массы Солнца (совместимый с TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>параметр массы Солнца (совместимый с TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>экваториальный радиус Земли (совместимый с TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>динамический коэффициент формы Земли</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>скорость изменения динамического коэффициента формы Земли</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>геоцентрическая гравитационная постоянная (совместимая с TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>геоцентрическая гравитационная постоянная (совместимая с TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>геоцентрическая гравитационная постоянная (совместимая с TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>потенциал геоида</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>номинальная средняя угловая скорость Земли (совместимая с TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>отношение массы Луны к массе Земли</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>отношение массы Солнца к массе Меркурия</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>отношение массы Солнца к массе Венеры</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>отношение массы Солнца к массе Марса</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>отношение массы Солнца к массе Юпитера</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>отношение массы Солнца к массе Сатурна</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>отношение массы Солнца к массе Урана</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>отношение массы Солнца к массе Нептуна</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>отношение массы Солнца к массе (134340) Плутона</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>отношение массы Солнца к массе (136199) Эриды</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>отношение массы (1) Цереры к массе Солнца</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>отношение массы (2) Паллады к массе Солнца</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>отношение массы (4) Весты к массе Солнца</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>средний наклон эклиптики на эпоху J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Подобласть</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Совпадений не найдено</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Константы</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Базовая</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Научная (широкая)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Научная (узкая)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Настраиваемая клавиатура</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Копировать шаблон</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Строки:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Столбцы:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Надпись</translation>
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
        <translation>Нажмите «Копировать шаблон», чтобы заменить таблицу выбранной раскладкой.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Дважды щёлкните ячейку «Надпись» или «Текст», чтобы изменить её. Надпись показывается на кнопке. Текст вставляется в выражение.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Диагностика приложения</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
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
        <translation>метр</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>килограмм</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>ампер</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>кельвин</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>моль</translation>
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
        <translation>герц</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>ньютон</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>паскаль</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>джоуль</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>ватт</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>кулон</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>вольт</translation>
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
        <translation>генри</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>градус Цельсия</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>люмен</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>люкс</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>беккерель</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>грей</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>зиверт</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>катал</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>кубический метр</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>кубический миллиметр</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>кубический сантиметр</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>кубический дециметр</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>кубический километр</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>квадратный миллиметр</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>квадратный километр</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>квадратный метр</translation>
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
        <translation>сутки</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>астрономическая единица</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>градус</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>угловая минута</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>угловая секунда</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>угловая миллисекунда</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>угловая микросекунда</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>гектар</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>литр</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>тонна</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>дальтон</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>электронвольт</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>акр</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>ангстрем</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>атмосфера</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>атомная единица массы</translation>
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
        <translation>британская тепловая единица</translation>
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
        <translation>карат</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>чашка</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>чашка (британская)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>чашка (японская)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>чашка (американская)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>градус Фаренгейта</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>морская сажень</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>жидкая унция (британская)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>жидкая унция (американская)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>жидкая драхма (британская)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>жидкая драхма (американская)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>фут</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>квадратный фут</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>кубический фут</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>фурлонг</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>галлон (британский)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>галлон (американский)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>джилл (британский)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>джилл (американский)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>град (гон)</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>гран</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>грамм</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>хартли</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>единица энергии Хартри</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>лошадиная сила</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>квадратный дюйм</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>кубический дюйм</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>карат (проба)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>узел</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>световая минута</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>световая секунда</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>световой год</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>длинная тонна</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>миля</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>квадратная миля</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>кубическая миля</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>миля в час</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>километр в час</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>нат</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>морская миля</translation>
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
        <translation>пинта (британская)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>пинта (американская)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>фунт</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>фунт на квадратный дюйм</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>кварта (британская)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>кварта (американская)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>нефтяной баррель</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>пивной баррель (американский)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>род</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>квадратный ярд</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>кубический ярд</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>короткая тонна</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>стоун</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>столовая ложка</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>столовая ложка (австралийская)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>столовая ложка (британская)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>столовая ложка (американская)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>десертная ложка</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>чайная ложка</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>чайная ложка (британская)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>чайная ложка (американская)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>торр</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>оборот</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>полный угол</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>оборотов в минуту</translation>
    </message>
    <message>
        <source>week</source>
        <translation>неделя</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>киловатт-час</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>миллиметр ртутного столба</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>квад</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>ярд</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>юлианское столетие</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>юлианский год</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>звёздный год</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>тропический год</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Текущий результат:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Результат выделения: нет</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Результат выделения:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Результат выделения: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Пользовательская единица</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Пользовательская функция</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Аргумент</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Выражение</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 — зарезервированное имя, выберите другое</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 — глобальное пользовательское определение, его нельзя переопределить в этом сеансе.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 — имя переменной, выберите другое или удалите переменную</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>аргумент %1 используется более одного раза</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 — имя встроенной единицы, выберите другое</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>единица не может быть равна нулю</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 — имя пользовательской функции, выберите другое или удалите функцию</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>синтаксическая ошибка</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>невозможно выполнить операцию с NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Вычисление прервано — обнаружена численная неустойчивость</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>потеря значимости — очень малый результат вне диапазона чисел Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>переполнение — очень большой результат вне диапазона чисел Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>деление на ноль</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>переполнение — логический результат превышает максимум в 256 бит</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>переполнение — целочисленный результат превышает предел для целых чисел</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>слишком долго — вычисление отклонено</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>несоответствие размерностей — величины разных размерностей нельзя сравнивать, складывать и т. д.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>недопустимая размерность — операции могут требоваться безразмерные аргументы</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>операция не определена для этих аргументов</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>не принимает NaN в качестве аргумента</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>не определено в области определения аргумента</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>результат вне допустимого диапазона</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>внутренняя ошибка, пожалуйста, сообщите о ней</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>вычисление слишком затратно</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>неверное число аргументов</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>недопустимая размерность — функции могут требоваться безразмерные аргументы</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>недопустимое выражение</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>неизвестная единица</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>неизвестная функция или переменная</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>рекурсия не поддерживается</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>сохранённое определение повреждено; определите функцию заново</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>целью преобразования должна быть единица</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Преобразование не удалось — несоответствие размерностей</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>документ JSON</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>простой текстовый документ</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>документ HTML</translation>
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
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Суммирование</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Литерал списка</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Градусы дуги</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Грады дуги</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Радианы</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Обороты</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Модуль (абсолютное значение)</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Кубический корень</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Округление вверх (потолок)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Округление вниз (пол)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Дробная часть</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Целая часть</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Округление половины от нуля</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; точность]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Округление половины до чётного</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Знак числа (сигнум)</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>Корень n-й степени</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Округление к нулю (отбрасывание)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Преобразовать в двоичное представление</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Преобразовать в дополненное двоичное представление</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Преобразовать в десятичное представление</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Преобразовать в шестнадцатеричное представление</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Преобразовать в дополненное шестнадцатеричное представление</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Преобразовать в восьмеричное представление</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Преобразовать в дополненное восьмеричное представление</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Логическое И</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Маска до разрядности в битах</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Логическое НЕ</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Логическое ИЛИ</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Число единичных битов (вес Хэмминга)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Арифметический сдвиг влево</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Арифметический сдвиг вправо</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Знаковое расширение значения</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Логическое исключающее ИЛИ (XOR)</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Масса вещества</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Молярность</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Молярная масса</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Сочетания (биномиальный коэффициент)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Размещения (перестановки)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Комплексно сопряжённое</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Мнимая часть</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Аргумент (фаза) комплексного числа</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Действительная часть</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Преобразовать в алгебраическую форму комплексного числа</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Преобразовать в тригонометрическую форму комплексного числа</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Преобразовать в показательную форму комплексного числа</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Преобразовать в форму cis комплексного числа</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Преобразовать в форму фазора комплексного числа</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Преобразовать метку времени Unix в дату</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>метка_unix; смещение x часов от GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Преобразовать дату в метку времени Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; смещение x часов от GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Экспонента</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Натуральный логарифм</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Логарифм по произвольному основанию</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>основание; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Десятичный логарифм</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Двоичный логарифм</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Декодировать двоичное значение IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; биты_порядка; биты_мантиссы [; смещение_порядка]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Декодировать 64-битное значение двойной точности</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Закодировать 64-битное значение двойной точности</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Погрешность округления до 64-битной двойной точности</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Закодировать двоичное значение IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Погрешность округления до 32-битной одинарной точности</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Декодировать 16-битное значение половинной точности</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Закодировать 16-битное значение половинной точности</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Погрешность округления до 16-битной половинной точности</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Декодировать 128-битное значение четверной точности</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Закодировать 128-битное значение четверной точности</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Погрешность округления до 128-битной четверной точности</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Округлить до 64-битного значения двойной точности</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Округлить до 32-битного значения одинарной точности</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Округлить до 16-битного значения половинной точности</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Округлить до 128-битного значения четверной точности</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Декодировать 32-битное значение одинарной точности</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Закодировать 32-битное значение одинарной точности</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Евклидов остаток</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>значение; модуль</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Наибольший общий делитель</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Целочисленное частное</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>делимое; делитель</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Наименьшее общее кратное</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Остаток от деления (modulo)</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Возведение в степень по модулю</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>основание; показатель; модуль</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Преобразовать в шестидесятеричную запись</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Преобразовать в инженерную запись</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Преобразовать в рациональное представление</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Преобразовать в научную запись</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Числовое значение величины</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Функция распределения биномиального распределения</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>макс; испытания; вероятность</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Математическое ожидание биномиального распределения</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>испытания; вероятность</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Функция вероятности биномиального распределения</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>успехи; испытания; вероятность</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Дисперсия биномиального распределения</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Функция распределения гипергеометрического распределения</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>макс; всего; успехи; испытания</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Математическое ожидание гипергеометрического распределения</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>всего; успехи; испытания</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Функция вероятности гипергеометрического распределения</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>количество; всего; успехи; испытания</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Дисперсия гипергеометрического распределения</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Функция распределения распределения Пуассона</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>события; среднее_число_событий</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Математическое ожидание распределения Пуассона</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>среднее_число_событий</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Функция вероятности распределения Пуассона</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Дисперсия распределения Пуассона</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Случайное десятичное число</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[цифры]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Случайное целое число</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>макс [; мин]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Функция ошибок</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Дополнительная функция ошибок</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Обобщение факториала [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Абсолютное отклонение</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Среднее (среднее арифметическое)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее значение</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Среднее геометрическое</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Медианное абсолютное отклонение</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Медиана (50-й процентиль)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Стандартное отклонение генеральной совокупности (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Выборочное стандартное отклонение (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Дисперсия генеральной совокупности (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Выборочная дисперсия (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Число столбцов матрицы</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Корреляционная матрица генеральной совокупности (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Выборочная корреляционная матрица (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Ковариационная матрица генеральной совокупности (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Выборочная ковариационная матрица (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Векторное произведение</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Определитель</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Скалярное произведение</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Развернуть матрицу в вектор</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Обратная матрица</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Норма вектора или матрицы</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Ранг матрицы</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Число строк матрицы</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Размер списка или матрицы</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>След матрицы</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Транспонировать матрицу</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Арккосинус</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Гиперболический ареакосинус</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Арксинус</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Арктангенс</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Арктангенс двух аргументов</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Гиперболический ареасинус</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Гиперболический ареатангенс</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Гиперболический косинус</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Косинус плюс мнимый синус</translation>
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
        <translation>Гиперболический синус</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Гиперболический тангенс</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Арифметика</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Химия</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Комплексные числа</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Комбинаторика</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Вероятность</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Агрегирование</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайные числа</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Перевод систем счисления</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Форматирование чисел</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Целочисленная арифметика</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Специальные функции</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Показательные и логарифмические</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Преобразование углов</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Тригонометрия</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Побитовые операции</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Числа с плавающей запятой</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Линейная алгебра</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Совпадений не найдено</translation>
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
        <translation>Удалить все вычисления выше</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Удалить это вычисление</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Удалить все вычисления ниже</translation>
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
        <translation>Редактор выражений</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Прокрутка результатов</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Поиск констант</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Предыдущее выражение из истории</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Следующее выражение из истории</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить масштаб</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить масштаб</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Прокрутить результаты на страницу вверх</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Прокрутить результаты на страницу вниз</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Прокрутить результаты на строку вверх</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Прокрутить результаты на строку вниз</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Прокрутить к первому результату</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Прокрутить к последнему результату</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Поиск действий:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Поиск по действию, категории или сочетанию клавиш</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своё</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Щёлкните поле и нажмите сочетание клавиш. Через меню строки его можно отключить или восстановить значение по умолчанию.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Восстановить все значения по умолчанию</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Щёлкните поле «Своё» и нажмите нужное сочетание клавиш. Через меню строки сочетание можно отключить или восстановить значение по умолчанию. Последовательность может содержать до четырёх сочетаний клавиш.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Своё сочетание клавиш для %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Параметры сочетания клавиш для %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Отключить сочетание клавиш</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Это сочетание клавиш отключено.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Своё сочетание клавиш: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Используется сочетание клавиш по умолчанию: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Работает в редакторе выражений.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Работает в активном окне Quarkulator.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Записанное сочетание клавиш заменяет существующие варианты.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Системные сочетания клавиш могут быть перехвачены до того, как дойдут до Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Нажмите сочетание клавиш...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Недопустимое сочетание клавиш</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Выберите сочетание клавиш для назначения.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Зарезервированная клавиша</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter и Return вычисляют выражения. Escape закрывает всплывающие окна, а Tab перемещает фокус. Выберите другое сочетание клавиш.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Сочетание клавиш уже назначено</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Это сочетание клавиш конфликтует с:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Переназначить его и удалить конфликтующие привязки? Более короткая последовательность также конфликтует с последовательностями, начинающимися с тех же клавиш.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Переназначить</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Вычислить выражение</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Сложение</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Вычитание</translation>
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
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Очистить выражение</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Научная запись</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Левая скобка</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Правая скобка</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Возведение в степень</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>Корень n-й степени</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Десятичный логарифм</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Остаток от деления (modulo)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Удалить символ слева</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Контекстный процент</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Факториал</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Пи</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Последний результат</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Возведение в квадрат</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Разделитель аргументов</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Экспонента</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Натуральный логарифм</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Синус</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Арксинус</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Арккосинус</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Арктангенс</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Глобальная пользовательская переменная</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Глобальная пользовательская функция</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Глобальная пользовательская единица</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Сделать приватным...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Отключена</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Отключить</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Простой &amp;текст</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>&amp;Пользовательские определения...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Новая &amp;вкладка</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Новая &amp;приватная вкладка</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Новое &amp;окно</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>О&amp;ткрыть...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>П&amp;ереименовать...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Клонировать...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Очистить ис&amp;торию</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Закрыть вкладку</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Восстановить закрытую вкла&amp;дку</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Открыть папку се&amp;ансов</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Оч&amp;истить выражение</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Копировать последний &amp;результат</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>В&amp;ыделить выражение</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Заключить в &amp;скобки</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>К&amp;онстанты</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Полноэкранный ре&amp;жим</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>Фу&amp;нкции</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;История</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Базовая</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Научная (широкая)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Научная (узкая)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Своя</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>Справочник &amp;формул</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;Главное меню</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Пользовательские &amp;переменные</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Битовое поле</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Влево</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>В&amp;право</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Вв&amp;ерх</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Вн&amp;из</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>&amp;Закрыть область</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Пользовательские функ&amp;ции</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Пользовательские &amp;единицы</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Градусы</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Радианы</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>Гра&amp;ды</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Обороты</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>&amp;Полные углы</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>&amp;Поверх всех окон</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Открывать приватную вкладку при запуске</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Открывать новую приватную вкладку и переводить на неё фокус при каждом запуске Quarkulator.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Активировать существующее окно</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Открыть новое окно</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Открыть новую вкладку</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Автовставка a&amp;ns</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Если новое выражение начинается с +, -, * или /, Quarkulator сначала вставляет «ans».</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>&amp;Автодополнение</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Принимать по Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Принимать текущее предложение автодополнения по Enter, не выбирая его предварительно клавишами со стрелками.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Встроенные функции</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Встроенные п&amp;еременные</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>Е&amp;диницы</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Пользовательские &amp;функции</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Пользовательские переме&amp;нные</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Сохранять выражение после вычисления</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>После нажатия Enter введённое выражение остаётся выделенным в редакторе.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Формат чисел...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Сбросить все настройки...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Сочетания клавиш...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Изменить &amp;настраиваемую клавиатуру...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Следующая вкладка или область сеанса</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Предыдущая вкладка или область сеанса</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Фокус на следующий элемент управления</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Фокус на предыдущий элемент управления</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Запись &amp;&amp; точность...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Всегда</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Только для однострочных выражений</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Показывать &amp;предпросмотр результата</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Сохранять положение &amp;окна при выходе</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Подсветка с&amp;интаксиса</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Группировать цифры при &amp;вводе</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Группировать вводимые цифры согласно выбранному формату чисел.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Автоматическая &amp;корректировка ввода</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Автоматически корректировать операторы, пробелы, скобки и степени и ограничивать ввод допустимыми символами.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Мигающий курсор</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Курсор мигает в редакторе выражений.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape очищает редактор</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Очищать активный редактор выражений клавишей Escape после закрытия всплывающих окон или предпросмотра.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Подсветка при наведении</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Малый пробел</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Средний пробел</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Большой пробел</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Группировать только целую часть</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Автоматически копировать новые результаты</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Не запрашивать подтверждение очистки истории</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Упрощать отображаемые выражения</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>&amp;Лимит размера истории...</translation>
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
        <translation>&amp;Классический</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Использовать оформление, похожее на Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Современный</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Использовать тему Quarkulator во всех частях окна</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Гибридный</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Использовать классическое оформление с панелями в теме Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>Сво&amp;й</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Как в системе</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Светлый</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Тёмный</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Системные</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;Тема Quarkulator</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Язык...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Запятая</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Системный по умолчанию</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Точка</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Точка &amp;и запятая</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 цифр</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 цифр</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 цифры</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 цифры</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 цифр</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 цифр</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Своя...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>К ближайшему, половина &amp;от нуля (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>К ближайшему, половина к &amp;чётному (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>К &amp;нулю (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Вверх (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Вниз (fl&amp;oor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Автоматически</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>Дво&amp;ичная</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Инженерная</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Удалять конечные &amp;нули</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>С &amp;фиксированной запятой</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Шестнадцатеричная</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Восьмеричная</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Рациональная</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Научная</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Алгебраическая</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Показательная</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Тригонометрическая</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Фазорная</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>Шестидесятери&amp;чная</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Степени (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Дробь (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Руководство пользователя</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Проверить о&amp;бновления</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Проблемы и &amp;отзывы</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Исходный код</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Пожертвовать</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>О про&amp;грамме Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>&amp;Диагностика приложения</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Контекстная справка</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Не удалось пересчитать, начиная с вычисления %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Достигнут лимит размера истории</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Это вычисление занимает последнее свободное место в истории. Последующие вычисления будут удалять из истории самое старое вычисление. Лимит можно увеличить в меню Сеанс &gt; Лимит размера истории.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Недопустимый начальный индекс пересчёта</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Вычисление редактируется. Нажмите Esc дважды для отмены.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Текущее значение: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Очистить вычисления и незаконченное выражение этого сеанса?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Переменные, функции и единицы сеанса сохраняются.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Сбросить вычисления, незаконченное выражение, переменные, функции и единицы этого сеанса?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Глобальные пользовательские определения сохраняются.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Параметры вычисления</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Проверить результаты</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Применить результаты</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Пользовательские определения сохранены.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Пользовательские определения</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Не удалось записать файл пользовательских определений.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Константы</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Пользовательские переменные</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Пользовательские функции</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Пользовательские единицы</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Импорт сеанса</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Файл JSON (*.json);;Любой файл (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Не удаётся прочитать файл %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Выбранный файл не является корректным JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Выбранный файл не является JSON-файлом сеанса Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>В этом файле используется устаревший формат сеанса Quarkulator, его нельзя импортировать.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>В выбранном файле JSON отсутствует обязательное поле $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>В выбранном файле JSON используется неподдерживаемая схема JSON: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>В выбранном файле JSON отсутствует идентификатор схемы сеанса Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>В выбранном файле JSON используется неподдерживаемый формат сеанса Quarkulator: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>В выбранном файле JSON отсутствует обязательное имя сеанса.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>В выбранном файле JSON пустое имя сеанса.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Выбранный файл JSON содержит недопустимые или неполные данные сеанса Quarkulator.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Не удалось сохранить сеанс в %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Экспорт сеанса в HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Файл HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Экспорт сеанса в JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Экспорт сеанса в простой текст</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Текстовый файл (*.txt);;Любой файл (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Не удаётся записать в файл %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Открыть папку сеансов</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Не удалось создать папку сеансов: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Не удалось открыть папку сеансов: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Закрыть предпросмотр</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Приватный сеанс: при закрытии содержимое удаляется.
Выберите Сеанс &gt; Оставить, чтобы сделать его обычным сеансом.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Приватный]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Сброс всех настроек</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Сбросить все настройки до значений по умолчанию?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Это касается оформления, редактирования, форматов результатов, сочетаний клавиш и параметров окна. Ваши вычисления, открытые сеансы и пользовательские определения будут сохранены.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Не удалось записать файл настроек.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Не удалось сохранить настройки в %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Своя точность</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Цифры дробной части:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Лимит размера истории</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Максимальное число записей истории для этого сеанса (0 = без ограничений):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своё</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Знаков после запятой:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Имя сеанса:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Открыть сеанс</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Не удалось открыть файл сеанса %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Удалить сеанс</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Переименовать сеанс</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Сеанс с именем %1 уже существует.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Не удалось сохранить файл сеанса %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Не удалось удалить файл сеанса %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Клонировать сеанс</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Не удалось записать файл сеанса %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Сделать сеанс приватным</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Сохранённый сеанс %1 будет удалён. Его содержимое останется открытым в приватном сеансе и будет удалено, когда этот сеанс закроется или Quarkulator завершит работу.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Сделать приватным</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Не удалось удалить сохранённый сеанс %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Оставить сеанс</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Не удалось сохранить сеанс. Он остаётся приватным.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Переименовать...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Клонировать...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Закрыть вкладку</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Новая вкладка</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Новая приватная вкладка</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Восстановить закрытую вкладку</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Закрыть область</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Единица углов:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Запись:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Точность:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Радианы</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Грады</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Обороты</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Полные углы</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Градусы</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Автоматическая десятичная</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Десятичная с фиксированной запятой</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Научная десятичная</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Инженерная десятичная</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Рациональная</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичная</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Восьмеричная</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Шестнадцатеричная</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Шестидесятеричная</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Закрыть сеанс</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Сеанс</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Клавиатура</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Разделить</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Внешний вид</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>Стилевые &amp;шаблоны</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>&amp;Цветовой режим системы</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Меню</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Панели</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Ввод и результаты</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Масштаб</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Редактирование</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>&amp;Автодополнение</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>История по стрелкам вверх/вниз</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>Р&amp;езультаты</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Режим округления</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Комплексная форма</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Мнимая единица</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Запись единиц</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>Единица &amp;углов</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>При последующих запусках</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Запись</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Десятичная</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Точность</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Светлые темы</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Тёмные темы</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Выбор цвета: %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Импорт темы</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Файл темы (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Перезапись темы</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Экспорт темы</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Недопустимый файл темы.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Не удаётся импортировать тему &quot;%1&quot;, так как она конфликтует со встроенной темой.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Не удаётся найти папку тем, доступную для записи.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Не удаётся перезаписать файл темы %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Не удаётся скопировать файл темы в %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Настраиваемая тема с именем &quot;%1&quot; уже существует. Перезаписать её?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Не удаётся экспортировать тему как &quot;%1&quot;, так как она конфликтует со встроенной темой.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Системный по умолчанию</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Выберите язык:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Шрифт редактора и результатов</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>Подска&amp;зки</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>недопустимое определение</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Пользовательские определения с ошибками: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Экспорт несохранённых сеансов</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Не удаётся импортировать файл темы %1, так как его имя пустое или начинается с точки.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Не удаётся экспортировать файл темы %1, так как его имя пустое или начинается с точки.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Не удалось прочитать файл сеанса %1: %2; файл оставлен без изменений</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Удалить сеанс &quot;%1&quot; и его файл?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Сохранённый макет был упрощён для восстановления; все вкладки сохранены.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Экспорт сеанса в %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Сеанс экспортирован в %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Руководство Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Руководство Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Не удаётся открыть руководство.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Формат чисел</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Выберите формат чисел для результатов и группировку цифр при вводе.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Примечание: при вводе чисел очевидные форматы принимаются, даже если они отличаются от выбранного формата отображения.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Автоматическая десятичная</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Десятичная с фиксированной запятой</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Инженерная десятичная</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Научная десятичная</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Рациональная</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичная</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Восьмеричная</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Шестнадцатеричная</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Шестидесятеричная</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Вставить текст</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Удалить символ слева</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Очистить выражение</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Вычислить выражение</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Не удаётся запустить Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator не может связаться с запущенным экземпляром или запустить свой локальный сервер. Подождите немного и попробуйте снова.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>ошибка записи</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>запись отменена</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>не является файлом сеанса Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator уже запущен с папкой данных %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Не удалось открыть веб-страницу: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Закрыть приватный сеанс</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Закрыть приватный сеанс &quot;%1&quot;? Его вычисления нельзя будет восстановить.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Блокировку папки данных удерживает другой пользователь.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>это не файл, принадлежащий только вам</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>это не папка, принадлежащая только вам</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>Невозможно использовать %1: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator не может гарантировать, что вторая копия программы не использует папку данных %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Удалите или исправьте то, что мешает одной из этих блокировок, затем снова запустите Quarkulator.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>файл изменился во время чтения</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Несохранённые вычисления</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Всё равно выйти</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Не удалось сохранить эти файлы:
%1

Попробуйте снова, экспортируйте сеансы в другую папку или выйдите, не сохраняя их.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Не удалось сохранить настройки:
%1

Все сеансы сохранены. Попробуйте снова, когда файл можно будет записать, или выйдите, не сохраняя настройки.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Не удалось сохранить эти сеансы и настройки:
%1

Попробуйте снова, экспортируйте сеансы в другую папку или выйдите, не сохраняя их. Экспорт охватывает только сеансы: настройки сохраняются только повторной попыткой.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Отменить редактирование</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Копировать результат</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Изменить выражение</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Изменить параметры</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Удалить вычисление</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделенное</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Выражение</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Вычисление</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Вычисление одной строкой</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Изменить выражение</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Изменить параметры</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Это вычисление</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Все вычисления выше</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Все вычисления ниже</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Новая вкладка</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Новая приватная вкладка</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Простой &amp;текст</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Клонировать...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Переименовать...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Сделать приватным...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Закрыть область</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Прокрутить вниз</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Основная строка</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Дополнительная строка #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Дополнительная строка #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Дополнительная строка #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Дополнительная строка #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Запись и точность</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Строка результата</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Знаков после запятой</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>не удалось создать рабочую копию файла настроек</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>не удалось записать настройки</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>не удалось записать настройки полностью</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>не удалось создать папку настроек</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Несохранённые файлы: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Пользовательские определения</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Эти определения глобальны и загружаются в каждый сеанс.
В сеансах их нельзя изменить, и они переопределяют одноимённые определения из редактора сеанса.
Вводите по одному определению на строку.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Примеры:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Импортировано переменных: %1
Импортировано функций: %2
Импортировано единиц: %3
Номера строк с ошибками: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>В этих строках есть ошибки:
%1

Всё равно сохранить определения?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Совпадений не найдено</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Пользовательские функции</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Совпадений не найдено</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Пользовательские единицы</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Совпадений не найдено</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Пользовательские переменные</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Нет подключения. Проверьте подключение к интернету и попробуйте снова.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Не удалось проверить последнюю доступную версию.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 — последняя версия.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Доступна более новая версия (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Перейдите на сайт, чтобы скачать её.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
