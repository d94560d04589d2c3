<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Про Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Команда Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Головний автор | Логотип | Супровідник</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Основні розробники</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Перший автор</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Математичний рушій</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Подяки</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Усім, хто повідомив про проблему, випробував випуск або переклав програму</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Авторське право © 2026 Команда Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator — вільна програма: ви можете використовувати, копіювати, змінювати та поширювати її на умовах ліцензії, опублікованої разом з її вихідним кодом.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Вона поширюється в надії, що буде корисною, але без жодних гарантій; навіть без неявної гарантії придатності до продажу чи відповідності певній меті.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Скинути біти до нуля</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Інвертувати біти</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Зсунути біти ліворуч</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Зсунути біти праворуч</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Покажчик</translation>
    </message>
    <message>
        <source>area</source>
        <translation>площа</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>периметр</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>діаметр</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>радіус</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>об&apos;єм</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>площа поверхні</translation>
    </message>
    <message>
        <source>height</source>
        <translation>висота</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>твірна</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>діагональ грані</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>просторова діагональ</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>довжина ребра</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>довжина дуги</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>центральний кут (градуси)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>опір</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>напруга</translation>
    </message>
    <message>
        <source>current</source>
        <translation>струм</translation>
    </message>
    <message>
        <source>power</source>
        <translation>потужність</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>індуктивний опір</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>ємнісний опір</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>індуктивність</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>ємність</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>частота</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>резонансна частота</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>діелектрична проникність</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>внутрішній діаметр зовнішнього провідника</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>зовнішній діаметр внутрішнього провідника</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>швидкість світла</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>вхідна потужність</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>відбита потужність</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>передана потужність</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>зворотні втрати</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>коефіцієнт відбиття</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>коефіцієнт стоячої хвилі</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>нормований імпеданс</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>частота (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Коло</translation>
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
        <translation>Циліндр</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Сфера</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Квадратне рівняння</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Перехід до іншої основи логарифма</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Закон Ома</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Потужність</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Реактивний опір</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Резонанс</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Радіочастота</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Хвильовий опір (коаксіальний кабель)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Швидкість поширення (коаксіальний кабель)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Коефіцієнт стоячої хвилі та зворотні втрати</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Довжина хвилі у вільному просторі</translation>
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
        <translation>Геометрія</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Електроніка</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Довідник формул</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Шукати сталі</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Збігів не знайдено</translation>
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
        <translation>Фізика (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Хімія (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Астрономія</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Без категорії</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Універсальні</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Електромагнітні</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Фізико-хімічні</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Атомні та ядерні — Загальні</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Атомні та ядерні — Електрослабкі</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Атомні та ядерні — Електрон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Атомні та ядерні — Мюон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Атомні та ядерні — Тау</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Атомні та ядерні — Протон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Атомні та ядерні — Нейтрон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Атомні та ядерні — Дейтрон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Атомні та ядерні — Тритон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Атомні та ядерні — Гелон</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Атомні та ядерні — Альфа-частинка</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Атомні та ядерні — Атомні одиниці</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Атомні та ядерні — Співвідношення перетворення енергії</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Атомні та ядерні — Рентгенівські одиниці</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Атомні та ядерні — Поправки на магнітне екранування</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Маси</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Часи життя</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Молярні маси</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Електронегативність</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Енергія іонізації</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Номінальні сталі (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Поточні найкращі оцінки (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>хвильовий опір вакууму (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>зведена стала Планка (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>електрична стала (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>гравітаційна стала Ньютона (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>магнітна стала (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>стала Планка (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>швидкість світла у вакуумі (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>стандартне прискорення вільного падіння (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>гравітаційна стала Ньютона, поділена на h з рискою c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>планківська довжина</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>стала Планка в eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>планківська маса</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>енергетичний еквівалент планківської маси в GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>планківська температура</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>планківський час</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>зведена стала Планка в eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>зведена стала Планка, помножена на c, в MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>магнетон Бора</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>квант провідності (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>стала Кулона (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>елементарний заряд (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>елементарний заряд, поділений на h з рискою</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>умовне значення сталої Джозефсона</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>стала Джозефсона</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>умовне значення ампера-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>умовне значення кулона-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>умовне значення фарада-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>умовне значення генрі-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>умовне значення ома-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>умовне значення вольта-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>умовне значення вата-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>квант магнітного потоку (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>ядерний магнетон</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>обернений квант провідності</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>умовне значення сталої фон Клітцинга</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>стала фон Клітцинга</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>атомна одиниця магнітного дипольного моменту</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>атомна одиниця магнітної індукції</translation>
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
        <translation>магнетон Бора в обернених метрах на тесла</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>магнетон Бора в K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>ядерний магнетон в eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>ядерний магнетон в обернених метрах на тесла</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>ядерний магнетон в K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>ядерний магнетон в MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>борівський радіус (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>стала тонкої структури (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>енергія Хартрі (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>енергія Хартрі в eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>квант циркуляції</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>квант циркуляції, помножений на 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>стала Рідберга (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>співвідношення атомна одиниця маси–хартрі</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>співвідношення атомна одиниця маси–герц</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>співвідношення атомна одиниця маси–обернений метр</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>співвідношення атомна одиниця маси–джоуль</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>співвідношення атомна одиниця маси–кельвін</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>співвідношення атомна одиниця маси–кілограм</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>атомна одиниця першої гіперполяризовності</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>атомна одиниця другої гіперполяризовності</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>атомна одиниця заряду (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>атомна одиниця густини заряду</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>атомна одиниця сили струму</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>атомна одиниця електричного дипольного моменту</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>атомна одиниця напруженості електричного поля</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>атомна одиниця градієнта електричного поля</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>атомна одиниця електричної поляризовності</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>атомна одиниця електричного потенціалу</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>атомна одиниця електричного квадрупольного моменту</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>атомна одиниця дії</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>атомна одиниця енергії</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>атомна одиниця сили</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>атомна одиниця довжини</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>співвідношення герц–атомна одиниця маси</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>співвідношення герц–електронвольт</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>співвідношення герц–хартрі</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>співвідношення герц–обернений метр</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>співвідношення герц–джоуль</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>співвідношення герц–кельвін</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>співвідношення герц–кілограм</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>частота надтонкого переходу Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>обернена стала тонкої структури (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>співвідношення обернений метр–атомна одиниця маси</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>співвідношення обернений метр–електронвольт</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>співвідношення обернений метр–хартрі</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>співвідношення обернений метр–герц</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>співвідношення обернений метр–джоуль</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>співвідношення обернений метр–кельвін</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>співвідношення обернений метр–кілограм</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>співвідношення джоуль–атомна одиниця маси</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>співвідношення джоуль–електронвольт</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>співвідношення джоуль–герц</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>співвідношення джоуль–хартрі</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>співвідношення джоуль–обернений метр</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>співвідношення джоуль–кельвін</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>співвідношення джоуль–кілограм</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>співвідношення кельвін–атомна одиниця маси</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>співвідношення кельвін–електронвольт</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>співвідношення кельвін–герц</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>співвідношення кельвін–хартрі</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>співвідношення кельвін–обернений метр</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>співвідношення кельвін–джоуль</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>співвідношення кельвін–кілограм</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>співвідношення кілограм–атомна одиниця маси</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>співвідношення кілограм–електронвольт</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>співвідношення кілограм–герц</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>співвідношення кілограм–хартрі</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>співвідношення кілограм–обернений метр</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>співвідношення кілограм–джоуль</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>співвідношення кілограм–кельвін</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>параметр ґратки кремнію (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>світлова ефективність</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>природна одиниця енергії</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>природна одиниця енергії в MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>природна одиниця дії (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>природна одиниця дії в eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>природна одиниця довжини</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>природна одиниця маси</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>природна одиниця імпульсу</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>природна одиниця імпульсу в MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>природна одиниця часу</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>природна одиниця швидкості</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>стала Рідберга, помножена на c, в Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>стала Рідберга, помножена на hc, в eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>стала Рідберга, помножена на hc, в J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>стала зв&apos;язку Фермі</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>кут слабкого змішування</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>відношення мас W і Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>томсонівський переріз розсіяння (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>маса електрона (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>маса електрона в u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>енергетичний еквівалент маси електрона (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>енергетичний еквівалент маси електрона в MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>комптонівська довжина хвилі</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>зведена комптонівська довжина хвилі</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>класичний радіус електрона (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>відношення заряду електрона до маси</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>відношення магнітних моментів електрона і дейтрона</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>відношення мас електрона і дейтрона</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>g-фактор електрона (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>гіромагнітне відношення електрона (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>гіромагнітне відношення електрона в MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>відношення мас електрона і гелона</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>магнітний момент електрона (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>аномалія магнітного моменту електрона (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>відношення магнітного моменту електрона до магнетона Бора</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>відношення магнітного моменту електрона до ядерного магнетона</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>молярна маса електрона (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>відношення магнітних моментів електрона і мюона</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>відношення мас електрона і мюона</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>відношення магнітних моментів електрона і нейтрона</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>відношення мас електрона і нейтрона</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>відношення магнітних моментів електрона і протона</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>відношення мас електрона і протона</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>відносна атомна маса електрона (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>відношення мас електрона і тау</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>відношення мас електрона і альфа-частинки</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>відношення магнітних моментів електрона і екранованого гелона</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>відношення магнітних моментів електрона і екранованого протона</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>відношення мас електрона і тритона</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>співвідношення електронвольт–атомна одиниця маси</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>співвідношення електронвольт–хартрі</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>співвідношення електронвольт–герц</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>співвідношення електронвольт–обернений метр</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>співвідношення електронвольт–джоуль</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>співвідношення електронвольт–кельвін</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>співвідношення електронвольт–кілограм</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>співвідношення хартрі–атомна одиниця маси</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>співвідношення хартрі–електронвольт</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>комптонівська довжина хвилі мюона</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>відношення мас мюона і електрона</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>g-фактор мюона</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>магнітний момент мюона</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>аномалія магнітного моменту мюона</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>відношення магнітного моменту мюона до магнетона Бора</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>відношення магнітного моменту мюона до ядерного магнетона</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>маса мюона</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>енергетичний еквівалент маси мюона</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>енергетичний еквівалент маси мюона в MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>маса мюона в u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>молярна маса мюона</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>відношення мас мюона і нейтрона</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>відношення магнітних моментів мюона і протона</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>відношення мас мюона і протона</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>відношення мас мюона і тау</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>зведена комптонівська довжина хвилі мюона</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>зведена комптонівська довжина хвилі тау</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>комптонівська довжина хвилі тау</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>відношення мас тау і електрона</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>маса тау</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>енергетичний еквівалент маси тау</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>маса тау в u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>молярна маса тау</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>відношення мас тау і мюона</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>відношення мас тау і нейтрона</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>відношення мас тау і протона</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>відношення заряду протона до маси</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>комптонівська довжина хвилі протона</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>відношення мас протона і електрона</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>g-фактор протона (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>гіромагнітне відношення протона (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>гіромагнітне відношення протона в MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>магнітний момент протона (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>відношення магнітного моменту протона до магнетона Бора</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>відношення магнітного моменту протона до ядерного магнетона</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>поправка на магнітне екранування протона</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>маса протона (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>енергетичний еквівалент маси протона</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>енергетичний еквівалент маси протона в MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>маса протона в u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>молярна маса протона (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>відношення мас протона і мюона</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>відношення магнітних моментів протона і нейтрона</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>відношення мас протона і нейтрона</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>відносна атомна маса протона (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>середньоквадратичний зарядовий радіус протона</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>відношення мас протона і тау</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>зведена комптонівська довжина хвилі протона</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>гіромагнітне відношення екранованого протона</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>гіромагнітне відношення екранованого протона в MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>магнітний момент екранованого протона</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>відношення магнітного моменту екранованого протона до магнетона Бора</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>відношення магнітного моменту екранованого протона до ядерного магнетона</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>комптонівська довжина хвилі нейтрона</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>відношення магнітних моментів нейтрона і електрона</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>відношення мас нейтрона і електрона</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>g-фактор нейтрона (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>гіромагнітне відношення нейтрона (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>гіромагнітне відношення нейтрона в MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>магнітний момент нейтрона (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>відношення магнітного моменту нейтрона до магнетона Бора</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>відношення магнітного моменту нейтрона до ядерного магнетона</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>маса нейтрона (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>енергетичний еквівалент маси нейтрона</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>енергетичний еквівалент маси нейтрона в MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>маса нейтрона в u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>молярна маса нейтрона (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>відношення мас нейтрона і мюона</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>відношення магнітних моментів нейтрона і протона</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>різниця мас нейтрона і протона</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>енергетичний еквівалент різниці мас нейтрона і протона</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>енергетичний еквівалент різниці мас нейтрона і протона в MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>різниця мас нейтрона і протона в u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>відношення мас нейтрона і протона</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>відносна атомна маса нейтрона (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>відношення мас нейтрона і тау</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>відношення магнітних моментів нейтрона і екранованого протона</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>зведена комптонівська довжина хвилі нейтрона</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>відношення магнітних моментів дейтрона і електрона</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>відношення мас дейтрона і електрона</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>g-фактор дейтрона</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>магнітний момент дейтрона</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>відношення магнітного моменту дейтрона до магнетона Бора</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>відношення магнітного моменту дейтрона до ядерного магнетона</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>маса дейтрона</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>енергетичний еквівалент маси дейтрона</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>енергетичний еквівалент маси дейтрона в MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>маса дейтрона в u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>молярна маса дейтрона</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>відношення магнітних моментів дейтрона і нейтрона</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>відношення магнітних моментів дейтрона і протона</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>відношення мас дейтрона і протона</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>відносна атомна маса дейтрона (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>середньоквадратичний зарядовий радіус дейтрона</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>відношення мас тритона і електрона</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>g-фактор тритона (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>магнітний момент тритона (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>відношення магнітного моменту тритона до магнетона Бора</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>відношення магнітного моменту тритона до ядерного магнетона</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>маса тритона (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>енергетичний еквівалент маси тритона</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>енергетичний еквівалент маси тритона в MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>маса тритона в u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>молярна маса тритона (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>відношення мас тритона і протона</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>відносна атомна маса тритона (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>відношення магнітних моментів тритона і протона</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>відношення мас гелона і електрона</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>g-фактор гелона (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>магнітний момент гелона (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>відношення магнітного моменту гелона до магнетона Бора</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>відношення магнітного моменту гелона до ядерного магнетона</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>маса гелона (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>енергетичний еквівалент маси гелона</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>енергетичний еквівалент маси гелона в MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>маса гелона в u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>молярна маса гелона (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>відношення мас гелона і протона</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>відносна атомна маса гелона (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>зсув екранування гелона</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>гіромагнітне відношення екранованого гелона</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>гіромагнітне відношення екранованого гелона в MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>магнітний момент екранованого гелона</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>відношення магнітного моменту екранованого гелона до магнетона Бора</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>відношення магнітного моменту екранованого гелона до ядерного магнетона</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>відношення магнітних моментів екранованого гелона і протона</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>відношення магнітних моментів екранованого гелона і екранованого протона</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>маса альфа-частинки</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>маса альфа-частинки в u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>енергетичний еквівалент маси альфа-частинки</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>енергетичний еквівалент маси альфа-частинки в MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>відношення мас альфа-частинки і електрона</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>відношення мас альфа-частинки і протона</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>середньоквадратичний зарядовий радіус альфа-частинки</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>молярна маса альфа-частинки</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>відносна атомна маса альфа-частинки (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>атомна стала маси (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>стала Авогадро</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>стала Больцмана (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>стала Больцмана в eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>стала Больцмана в Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>стала Больцмана в обернених метрах на кельвін</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>електронвольт (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>стала Фарадея (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>перша радіаційна стала (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>перша радіаційна стала для спектральної енергетичної яскравості</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>молярна газова стала (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>стала Лошмідта (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>стала Лошмідта (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>молярна стала Планка</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>друга радіаційна стала (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>стала Стефана–Больцмана (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>міжплощинна відстань ідеального Si (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>енергетичний еквівалент атомної сталої маси</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>енергетичний еквівалент атомної сталої маси в MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>співвідношення атомна одиниця маси–електронвольт</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>стала молярної маси (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>молярна маса вуглецю-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>молярний об&apos;єм ідеального газу (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>молярний об&apos;єм ідеального газу (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>молярний об&apos;єм кремнію</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>стала Сакура–Тетроде (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>стала Сакура–Тетроде (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>стала закону зміщення Віна для частоти</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>стала закону зміщення Віна для довжини хвилі</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>стандартна атмосфера (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>тиск стандартного стану (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>ангстрем-зірочка (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>мідна ікс-одиниця</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>молібденова ікс-одиниця</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>атомна одиниця магнітної сприйнятливості</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>атомна одиниця маси (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>атомна одиниця імпульсу</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>атомна одиниця діелектричної проникності</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>атомна одиниця часу</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>атомна одиниця швидкості</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>співвідношення хартрі–герц</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>співвідношення хартрі–обернений метр</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>співвідношення хартрі–джоуль</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>співвідношення хартрі–кельвін</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>співвідношення хартрі–кілограм</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>різниця екранування d і p в HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>різниця екранування t і p в HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>пі (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>число Ейлера (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>золотий перетин (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>стала Ейлера–Маскероні (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>номінальний радіус Сонця</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>номінальна повна сонячна освітленість</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>номінальна світність Сонця</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>номінальна ефективна температура Сонця</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>номінальний параметр маси Сонця</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>номінальний екваторіальний радіус Землі</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>номінальний полярний радіус Землі</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>номінальний параметр маси Землі</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>номінальний екваторіальний радіус Юпітера</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>номінальний полярний радіус Юпітера</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>номінальний параметр маси Юпітера</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>середнє значення одиниці мінус темп TCG відносно TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>параметр маси Сонця (сумісний з TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>параметр маси Сонця (сумісний з TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>екваторіальний радіус Землі (сумісний з TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>динамічний фактор форми Землі</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>швидкість зміни динамічного фактора форми Землі з часом</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>геоцентрична гравітаційна стала (сумісна з TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>геоцентрична гравітаційна стала (сумісна з TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>геоцентрична гравітаційна стала (сумісна з TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>потенціал геоїда</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>номінальна середня кутова швидкість Землі (сумісна з TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>відношення маси Місяця до маси Землі</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>відношення маси Сонця до маси Меркурія</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>відношення маси Сонця до маси Венери</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>відношення маси Сонця до маси Марса</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>відношення маси Сонця до маси Юпітера</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>відношення маси Сонця до маси Сатурна</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>відношення маси Сонця до маси Урана</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>відношення маси Сонця до маси Нептуна</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>відношення маси Сонця до маси (134340) Плутона</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>відношення маси Сонця до маси (136199) Ериди</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>відношення маси (1) Церери до маси Сонця</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>відношення маси (2) Паллади до маси Сонця</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>відношення маси (4) Вести до маси Сонця</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>середній нахил екліптики на епоху J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Галузь</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Підгалузь</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Збігів не знайдено</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Сталі</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Базова</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Наукова (широка)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Наукова (вузька)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Власна клавіатура</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Копіювати шаблон</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Рядки:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Стовпці:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Рядок</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Стовпець</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Мітка</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Поведінка</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Натисніть «Копіювати шаблон», щоб замінити таблицю вибраним розкладом.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Двічі клацніть комірку «Мітка» або «Текст», щоб змінити її. Мітка показується на кнопці. Текст вставляється у вираз.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Діагностика програми</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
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
        <translation>кілограм</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>ампер</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>кельвін</translation>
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
        <translation>радіан</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>стерадіан</translation>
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
        <translation>ват</translation>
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
        <translation>генрі</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>градус Цельсія</translation>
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
        <translation>бекерель</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>грей</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>зіверт</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>катал</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>кубічний метр</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>кубічний міліметр</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>кубічний сантиметр</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>кубічний дециметр</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>кубічний кілометр</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>квадратний міліметр</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>квадратний кілометр</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>квадратний метр</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>хвилина</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>година</translation>
    </message>
    <message>
        <source>day</source>
        <translation>доба</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>астрономічна одиниця</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>градус</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>кутова хвилина</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>кутова секунда</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>кутова мілісекунда</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>кутова мікросекунда</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>гектар</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>літр</translation>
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
        <translation>електронвольт</translation>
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
        <translation>атомна одиниця маси</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>бар</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>біт</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>британська теплова одиниця</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>калорія</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>карат (ювелірний)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>чашка</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>чашка (імперська)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>чашка (японська)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>чашка (США)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>градус Фаренгейта</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>морський сажень</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>рідка унція (імперська)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>рідка унція (США)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>рідка драхма (імперська)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>рідка драхма (США)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>фут</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>квадратний фут</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>кубічний фут</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>фурлонг</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>галон (імперський)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>галон (США)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>джил (імперський)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>джил (США)</translation>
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
        <translation>грам</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>хартлі</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>одиниця енергії Хартрі</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>кінська сила</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>квадратний дюйм</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>кубічний дюйм</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>карат (проба золота)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>вузол</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>світлова хвилина</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>світлова секунда</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>світловий рік</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>довга тонна</translation>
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
        <translation>кубічна миля</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>миля на годину</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>кілометр на годину</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>нат</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>морська миля</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>унція</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>парсек</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>пінта (імперська)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>пінта (США)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>фунт</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>фунт на квадратний дюйм</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>кварта (імперська)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>кварта (США)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>нафтовий барель</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>пивний барель (США)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>род</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>квадратний ярд</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>кубічний ярд</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>коротка тонна</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>стоун</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>столова ложка</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>столова ложка (австралійська)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>столова ложка (імперська)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>столова ложка (США)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>десертна ложка</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>чайна ложка</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>чайна ложка (імперська)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>чайна ложка (США)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>торр</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>повний кут</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>оберт</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>оберт за хвилину</translation>
    </message>
    <message>
        <source>week</source>
        <translation>тиждень</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>кіловат-година</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>міліметр ртутного стовпа</translation>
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
        <translation>юліанське століття</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>юліанський рік</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>сидеричний рік</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>тропічний рік</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Поточний результат:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Результат виділення: н/д</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Результат виділення:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Результат виділення: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Одиниця користувача</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Функція користувача</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Аргумент</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Вираз</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 — зарезервоване ім&apos;я, виберіть інше</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 — глобальне визначення користувача, його не можна перевизначити в цьому сеансі.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 — ім&apos;я змінної, виберіть інше або видаліть змінну</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>аргумент %1 використано більше одного разу</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 — ім&apos;я вбудованої одиниці, виберіть інше</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>одиниця не може дорівнювати нулю</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 — ім&apos;я функції користувача, виберіть інше або видаліть функцію</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>синтаксична помилка</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>неможливо виконати дію з NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Обчислення перервано — виникла числова нестійкість</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>антипереповнення — надто малий результат поза діапазоном чисел Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>переповнення — надто великий результат поза діапазоном чисел Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>ділення на нуль</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>переповнення — логічний результат перевищує максимум у 256 бітів</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>переповнення — цілий результат перевищує найбільше допустиме ціле число</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>надто довго — обчислення відхилено</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>невідповідність розмірностей — величини різних розмірностей не можна порівнювати, додавати тощо.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>неприпустима розмірність — дія може вимагати безрозмірних аргументів</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>дію не визначено для цих аргументів</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>не приймає NaN як аргумент</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>не визначено для цієї області визначення аргументу</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>результат поза діапазоном</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>внутрішня помилка, будь ласка, повідомте про ваду</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>обчислення надто витратне</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>неправильна кількість аргументів</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>неприпустима розмірність — функція може вимагати безрозмірних аргументів</translation>
    </message>
    <message>
        <source>error</source>
        <translation>помилка</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>неприпустимий вираз</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>невідома одиниця</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>невідома функція або змінна</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>рекурсія не підтримується</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>збережене визначення пошкоджено; визначте функцію знову</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>ціль перетворення має бути одиницею</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Перетворення не вдалося — невідповідність розмірностей</translation>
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
        <translation>звичайний текстовий документ</translation>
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
        <translation>Мінімум</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Добуток</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Підсумовування</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Літерал списку</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Кутові градуси</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Кутові гради</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Радіани</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Повні кути</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Модуль (абсолютне значення)</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Кубічний корінь</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Округлення вгору (стеля)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Округлення вниз (підлога)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Дробова частина</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Ціла частина</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Округлення половини від нуля</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; точність]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Округлення половини до парного</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Знак числа (signum)</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>Корінь n-го степеня</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Квадратний корінь</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Округлення до нуля (відкидання)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Перетворити у двійкове подання</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Перетворити у доповнене двійкове подання</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Перетворити в десяткове подання</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Перетворити в шістнадцяткове подання</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Перетворити в доповнене шістнадцяткове подання</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Перетворити у вісімкове подання</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Перетворити в доповнене вісімкове подання</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Логічне І</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Маска до розміру в бітах</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Логічне НЕ</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Логічне АБО</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Кількість одиниць (вага Геммінга)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Арифметичний зсув ліворуч</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Арифметичний зсув праворуч</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Розширити значення зі знаком</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Логічне виключне АБО</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Маса речовини</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Молярність</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Молярна маса</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Комбінація (біноміальний коефіцієнт)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Перестановка (розміщення)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Комплексно спряжене</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Уявна частина</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Фаза комплексного числа</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Дійсна частина</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Перетворити в алгебраїчну комплексну форму</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Перетворити в тригонометричну комплексну форму</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Перетворити в показникову комплексну форму</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Перетворити в комплексну форму cis</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Перетворити в комплексну форму фазора</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Перетворити мітку часу Unix у дату</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>мітка_часу_unix; зсув x годин відносно GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Перетворити дату в мітку часу Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>ррррммдд.ггххсс; зсув x годин відносно GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Експонента</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Натуральний логарифм</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Логарифм за довільною основою</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>основа; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Десятковий логарифм</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Двійковий логарифм</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Декодувати двійкове значення IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; біти_порядку; біти_мантиси [; зсув_порядку]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Декодувати 64-бітне значення подвійної точності</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Закодувати 64-бітне значення подвійної точності</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Залишок від округлення до 64-бітної подвійної точності</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Закодувати двійкове значення IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Залишок від округлення до 32-бітної одинарної точності</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Декодувати 16-бітне значення половинної точності</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Закодувати 16-бітне значення половинної точності</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Залишок від округлення до 16-бітної половинної точності</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Декодувати 128-бітне значення четверної точності</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Закодувати 128-бітне значення четверної точності</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Залишок від округлення до 128-бітної четверної точності</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Округлити до 64-бітного значення подвійної точності</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Округлити до 32-бітного значення одинарної точності</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Округлити до 16-бітного значення половинної точності</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Округлити до 128-бітного значення четверної точності</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Декодувати 32-бітне значення одинарної точності</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Закодувати 32-бітне значення одинарної точності</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Евклідова остача</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>значення; модуль</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Найбільший спільний дільник</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Ціла частка</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>ділене; дільник</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Найменше спільне кратне</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Остача за модулем</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Піднесення до степеня за модулем</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>основа; показник; модуль</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Перетворити в шістдесяткову нотацію</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Перетворити в інженерну нотацію</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Перетворити в раціональне подання</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Перетворити в наукову нотацію</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Числове значення величини</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Функція розподілу біноміального розподілу</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>макс; випробування; ймовірність</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Математичне сподівання біноміального розподілу</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>випробування; ймовірність</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Функція ймовірностей біноміального розподілу</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>успіхи; випробування; ймовірність</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Дисперсія біноміального розподілу</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Функція розподілу гіпергеометричного розподілу</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>макс; усього; успіхи; випробування</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Математичне сподівання гіпергеометричного розподілу</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>усього; успіхи; випробування</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Функція ймовірностей гіпергеометричного розподілу</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>кількість; усього; успіхи; випробування</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Дисперсія гіпергеометричного розподілу</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Функція розподілу Пуассона</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>події; середня_кількість_подій</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Математичне сподівання розподілу Пуассона</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>середня_кількість_подій</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Функція ймовірностей розподілу Пуассона</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Дисперсія розподілу Пуассона</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Випадкове десяткове число</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[цифри]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Випадкове ціле число</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>макс [; мін]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Функція помилок</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Додаткова функція помилок</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Узагальнення факторіала [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Абсолютне відхилення</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Середнє (середнє арифметичне)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Середнє геометричне</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Медіанне абсолютне відхилення</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Медіана (50-й процентиль)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Стандартне відхилення генеральної сукупності (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Стандартне відхилення вибірки (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Дисперсія генеральної сукупності (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Дисперсія вибірки (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Кількість стовпців матриці</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Кореляційна матриця генеральної сукупності (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Кореляційна матриця вибірки (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Коваріаційна матриця генеральної сукупності (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Коваріаційна матриця вибірки (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Векторний добуток</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Визначник</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Скалярний добуток</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Розгорнути матрицю</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Обернена матриця</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Норма вектора або матриці</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Ранг матриці</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Кількість рядків матриці</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Форма списку або матриці</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Слід матриці</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Транспонувати матрицю</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Арккосинус</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Ареакосинус гіперболічний</translation>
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
        <translation>Арктангенс двох аргументів</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Ареасинус гіперболічний</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Ареатангенс гіперболічний</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Гіперболічний косинус</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Косинус плюс уявний синус</translation>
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
        <translation>Гіперболічний синус</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Гіперболічний тангенс</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Арифметика</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Хімія</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Комплексні числа</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Комбінаторика</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Ймовірність</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Агрегування</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Випадкові числа</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Перетворення систем числення</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Форматування чисел</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Цілочисельна арифметика</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Спеціальні функції</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Показникові та логарифмічні</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Перетворення кутів</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Тригонометрія</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Побітові</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Рухома кома</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Дата й час</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Лінійна алгебра</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Ідентифікатор</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Галузь</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Збігів не знайдено</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Функції</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Вилучити всі обчислення вище</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Вилучити це обчислення</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Вилучити всі обчислення нижче</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Редактор виразів</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Прокручування результатів</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Шукати сталі</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Попередній вираз з історії</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Наступний вираз з історії</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Збільшити масштаб</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Зменшити масштаб</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Прокрутити результати на сторінку вгору</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Прокрутити результати на сторінку вниз</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Прокрутити результати на рядок вгору</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Прокрутити результати на рядок вниз</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Прокрутити до першого результату</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Прокрутити до останнього результату</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Клавіатурні скорочення</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Шукати дії:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Пошук за дією, категорією або скороченням</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типове</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власне</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Клацніть поле й натисніть скорочення. Меню рядка дає змогу вимкнути його або відновити типове.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Відновити всі типові</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Клацніть поле «Власне» й натисніть своє скорочення. Меню рядка дає змогу вимкнути скорочення або відновити типове. Послідовність може містити до чотирьох комбінацій клавіш.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Власне скорочення для %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Параметри скорочення для %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Вимкнути скорочення</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Відновити типове</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Це скорочення вимкнено.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Власне скорочення: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Використовує типове скорочення: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Працює в редакторі виразів.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Працює в активному вікні Quarkulator.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Запис скорочення замінює наявні альтернативи.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Системні скорочення можуть бути перехоплені, перш ніж дійдуть до Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Натисніть скорочення...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Типове</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Неприпустиме скорочення</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Виберіть комбінацію клавіш для призначення.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Зарезервована клавіша</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter і Return обчислюють вирази. Escape закриває спливні вікна, а Tab переміщує фокус. Виберіть інше скорочення.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Скорочення вже призначено</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Це скорочення конфліктує з:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Перепризначити його та вилучити конфліктні прив&apos;язки? Коротша послідовність також конфліктує з послідовностями, що починаються з тих самих клавіш.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Перепризначити</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Обчислити вираз</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Додавання</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Віднімання</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Множення</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Ділення</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десятковий роздільник</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Очистити вираз</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Наукова нотація</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Ліва дужка</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Права дужка</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Степінь</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Квадратний корінь</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>Корінь n-го степеня</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Десятковий логарифм</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Остача за модулем</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Контекстний відсоток</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Факторіал</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Пі</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Останній результат</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Роздільник аргументів</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Експонента</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Натуральний логарифм</translation>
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
        <translation>Глобальна змінна користувача</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Глобальна функція користувача</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Глобальна одиниця користувача</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Залишити</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Зробити приватним...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Вимкнено</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Вимкнути</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навігація</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Звичайний &amp;текст</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Імпортувати...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Визначення к&amp;ористувача...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Нова &amp;вкладка</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Нова &amp;приватна вкладка</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Нове ві&amp;кно</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ві&amp;дкрити...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Пере&amp;йменувати...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>Клон&amp;увати...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Очистити &amp;історію</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Закрити вкладку</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Відкрити закриту вк&amp;ладку знову</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Відкрити теку &amp;сеансів</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ийти</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Очистити вира&amp;з</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Ски&amp;нути</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Копіювати &amp;останній результат</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставити</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>Виділити в&amp;ираз</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>&amp;Узяти в дужки</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Сталі</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Повноекранний р&amp;ежим</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Функції</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Історія</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Базова</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Наукова (широка)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Наукова (вузька)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>В&amp;ласна</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Довідник формул</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Рядок ст&amp;ану</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;Головне меню</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Змінні &amp;користувача</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Бітове поле</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Ліворуч</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Праворуч</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Вгору</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>&amp;Закрити область</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Функції корис&amp;тувача</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>&amp;Одиниці користувача</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Градуси</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Радіани</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>Гр&amp;ади</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Повні кути</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>&amp;Оберти</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Завжди &amp;згори</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Відкривати приватну вкладку під час запуску</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Відкривати нову приватну вкладку й переводити на неї фокус під час кожного запуску Quarkulator.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Активувати наявне вікно</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Відкрити нове вікно</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Відкрити нову вкладку</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Автоматично вставляти a&amp;ns</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Якщо новий вираз починається з +, -, * або /, Quarkulator спершу вставляє &quot;ans&quot;.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Автоматичне &amp;доповнення</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Приймати клавішею Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Приймати поточну пропозицію автодоповнення клавішею Enter, не вибираючи її спершу стрілками.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Вбудовані функції</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Вбудовані &amp;змінні</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Одиниці</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>&amp;Функції користувача</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Змінні ко&amp;ристувача</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Зберігати вираз після обчислення</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Після натискання Enter залишати введений вираз виділеним у редакторі.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Формат чисел...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Скинути всі налаштування...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Клавіатурні &amp;скорочення...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Змінити в&amp;ласну клавіатуру...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>З&amp;більшити</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>З&amp;меншити</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Наступна вкладка або область сеансу</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Попередня вкладка або область сеансу</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Фокус на наступний елемент</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Фокус на попередній елемент</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Нотація &amp;&amp; точність...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ніколи</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Завжди</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Лише для однорядкових виразів</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Показувати &amp;попередній перегляд результату</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Зберігати &amp;положення вікна під час виходу</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Підсвічування &amp;синтаксису</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>&amp;Групувати цифри під час введення</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Групувати введені цифри за вибраним форматом чисел.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Автоматичне &amp;коригування введення</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Автоматично коригувати оператори, пробіли, дужки та степені й обмежувати введення допустимими символами.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Блимання курсора</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Блимати курсором у редакторі виразів.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape очищує редактор</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Очищувати редактор виразів у фокусі клавішею Escape після закриття спливного вікна або попереднього перегляду.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Підсвічування під курсором</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Малий пробіл</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Середній пробіл</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Великий пробіл</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Групувати лише цілу частину</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Автоматично копіювати нові результати</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Не питати підтвердження очищення історії</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Спрощувати показані вирази</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>&amp;Обмеження розміру історії...</translation>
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
        <translation>&amp;Класичний</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Використовувати вигляд, подібний до Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Сучасний</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Використовувати тему Quarkulator в усіх частинах вікна</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Гібридний</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Використовувати класичний вигляд із панелями в темі Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Власний</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Як у системі</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Світлий</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Темний</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Системне</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;Тема Quarkulator</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Мова...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Кома</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Типове для системи</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Крапка</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Крапка &amp;і кома</translation>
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
        <translation>&amp;2 цифри</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 цифри</translation>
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
        <translation>&amp;Власна...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>До найближчого, половину &amp;від нуля (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>До найближчого, половину до &amp;парного (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>До &amp;нуля (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Округлити вг&amp;ору (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Округлити вни&amp;з (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Автоматично</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>Дв&amp;ійкова</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Інженерна</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Вилучати кінцеві &amp;нулі</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Фіксована кома</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Шістнадцяткова</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Вісімкова</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Раціональна</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Наукова</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Алгебраїчна</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Показникова</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Тригонометрична</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Фазор</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>Шістдесят&amp;кова</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Степенева (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Дробова (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Посібник користувача</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Перевірити &amp;оновлення</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Проблеми та &amp;відгуки</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Спільнота</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Вихідний код</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>По&amp;жертвувати</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>Про &amp;Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>&amp;Діагностика програми</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Контекстна довідка</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Не вдалося переобчислити з обчислення %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Досягнуто обмеження розміру історії</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Це обчислення займає останнє вільне місце в історії. Наступні обчислення вилучатимуть з історії найстаріше обчислення. Збільшити обмеження можна в меню Сеанс &gt; Обмеження розміру історії.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Неприпустимий початковий індекс переобчислення</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Редагування обчислення. Двічі натисніть Esc, щоб скасувати.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Поточне значення: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистити історію</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Очистити обчислення й незавершений вираз цього сеансу?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Змінні, функції та одиниці сеансу буде збережено.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Скинути обчислення, незавершений вираз, змінні, функції та одиниці цього сеансу?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Глобальні визначення користувача буде збережено.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Налаштування обчислення</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Перевірити результати</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Застосувати результати</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Визначення користувача збережено.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Визначення користувача</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Не вдалося записати файл визначень користувача.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Сталі</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Функції</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Змінні користувача</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Функції користувача</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Одиниці користувача</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Імпортувати сеанс</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Файл JSON (*.json);;Усі файли (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Не вдалося прочитати файл %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Вибраний файл не є коректним JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Вибраний файл не є файлом JSON сеансу Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Цей файл використовує застарілий формат сеансу Quarkulator, його неможливо імпортувати.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>У вибраному файлі JSON немає обов&apos;язкового поля $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Вибраний файл JSON використовує непідтримувану схему JSON: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>У вибраному файлі JSON немає ідентифікатора схеми сеансу Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Вибраний файл JSON використовує непідтримуваний формат сеансу Quarkulator: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>У вибраному файлі JSON немає обов&apos;язкової назви сеансу.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>У вибраному файлі JSON порожня назва сеансу.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Вибраний файл JSON містить некоректні або неповні дані сеансу Quarkulator.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Не вдалося зберегти сеанс у %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Експортувати сеанс як HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Файл HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Експортувати сеанс як JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Експортувати сеанс як звичайний текст</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Текстовий файл (*.txt);;Усі файли (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Не вдалося записати у файл %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Відкрити теку сеансів</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Не вдалося створити теку сеансів: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Не вдалося відкрити теку сеансів: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Закрити попередній перегляд</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Приватний сеанс: вміст буде відкинуто після закриття.
Виберіть Сеанс &gt; Залишити, щоб зробити його звичайним сеансом.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Приватний]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Скинути всі налаштування</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Скинути всі налаштування до типових значень?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Це стосується вигляду, редагування, форматів результатів, клавіатурних скорочень і параметрів вікна. Ваші обчислення, відкриті сеанси та визначення користувача буде збережено.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Не вдалося записати файл налаштувань.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Не вдалося зберегти налаштування у %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Власна точність</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Цифр дробової частини:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Обмеження розміру історії</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Найбільша кількість записів історії для цього сеансу (0 = без обмежень):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власне</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Знаків після коми:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Назва сеансу:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Відкрити сеанс</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Не вдалося відкрити файл сеансу %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Видалити сеанс</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Перейменувати сеанс</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Сеанс із назвою %1 уже існує.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Не вдалося зберегти файл сеансу %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Не вдалося видалити файл сеансу %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Клонувати сеанс</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Не вдалося записати файл сеансу %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Зробити сеанс приватним</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Збережений сеанс %1 буде видалено. Його вміст залишиться відкритим у приватному сеансі й буде відкинутий, коли цей сеанс закриють або Quarkulator завершить роботу.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Зробити приватним</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Не вдалося видалити збережений сеанс %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Залишити сеанс</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Не вдалося зберегти сеанс. Він залишається приватним.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Перейменувати...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Клонувати...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Закрити вкладку</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Нова вкладка</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Нова приватна вкладка</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Відкрити...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Відкрити закриту вкладку знову</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Розділити</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Закрити область</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Режим кутів:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Нотація:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Точність:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Радіани</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Гради</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Повні кути</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Оберти</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Градуси</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Автоматичний десятковий</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Десятковий з фіксованою комою</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Науковий десятковий</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Інженерний десятковий</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Раціональний</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двійковий</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Вісімковий</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Шістнадцятковий</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Шістдесятковий</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Закрити сеанс</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Сеанс</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Зміни</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>К&amp;лавіатура</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Розділити</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;Шаблони стилю</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>&amp;Колірний режим системи</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Меню</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Панелі</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Введення й результати</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Масштаб</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>Автодо&amp;повнення</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Історія стрілками вгору/вниз</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>Ре&amp;зультати</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Режим округлення</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Комплексна форма</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Уявна одиниця</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Запис одиниць</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>Режим &amp;кутів</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>В&amp;ікно</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Під час наступних запусків</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Нотація</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Десяткова</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Точність</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Світлі теми</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Темні теми</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Імпортувати...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Експорт...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Вибір кольору: %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Імпортувати тему</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Файл теми (*.json);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Перезаписати тему</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Експортувати тему</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Некоректний файл теми.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Не вдалося імпортувати тему &quot;%1&quot;, оскільки вона конфліктує із вбудованою темою.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Не вдалося знайти теку тем, доступну для запису.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Не вдалося перезаписати файл теми %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Не вдалося скопіювати файл теми до %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Власна тема з назвою &quot;%1&quot; уже існує. Перезаписати її?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Не вдалося експортувати тему як &quot;%1&quot;, оскільки вона конфліктує із вбудованою темою.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Типове для системи</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Виберіть мову:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Шрифт редактора і результатів</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Експорт</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>П&amp;ідказки</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>неприпустиме визначення</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Визначення користувача з помилками: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Експорт незбережених сеансів</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Не вдалося імпортувати файл теми %1, оскільки його назва порожня або починається з крапки.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Не вдалося експортувати файл теми %1, оскільки його назва порожня або починається з крапки.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Не вдалося прочитати файл сеансу %1: %2; його залишено без змін</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Видалити сеанс &quot;%1&quot; і його файл?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Збережений макет спрощено для відновлення; усі вкладки збережено.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Експорт сеансу до %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Сеанс експортовано до %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Посібник Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Посібник Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Не вдається відкрити посібник.</translation>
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
        <translation>&lt;b&gt;Виберіть формат чисел для результатів і групування цифр під час введення.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Примітка: для введених чисел приймаються очевидні формати, навіть якщо вони відрізняються від вибраного формату показу.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Автоматичний десятковий</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Десятковий з фіксованою комою</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Інженерний десятковий</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Науковий десятковий</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Раціональний</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двійковий</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Вісімковий</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Шістнадцятковий</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Шістдесятковий</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Вставити текст</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Очистити вираз</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Обчислити вираз</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Не вдалося запустити Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator не може зв&apos;язатися із запущеним екземпляром або запустити свій локальний сервер. Зачекайте трохи й спробуйте знову.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>помилка запису</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>запис скасовано</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>не є файлом сеансу Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator уже працює з текою даних %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Не вдалося відкрити вебсторінку: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Закрити приватний сеанс</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Закрити приватний сеанс &quot;%1&quot;? Його обчислення не можна буде відновити.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Блокування теки даних утримує інший користувач.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>це не файл, що належить лише вам</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>це не тека, що належить лише вам</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>Неможливо використати %1: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator не може гарантувати, що друга копія програми не використовує теку даних %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Видаліть або виправте те, що заважає одному з цих блокувань, а потім знову запустіть Quarkulator.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>файл змінився під час читання</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Незбережені обчислення</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Експорт...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Однаково вийти</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Не вдалося зберегти ці файли:
%1

Спробуйте ще раз, експортуйте сеанси в іншу теку або вийдіть, не зберігаючи їх.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Не вдалося зберегти налаштування:
%1

Усі сеанси збережено. Спробуйте ще раз, коли файл можна буде записати, або вийдіть, не зберігаючи налаштувань.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Не вдалося зберегти ці сеанси та налаштування:
%1

Спробуйте ще раз, експортуйте сеанси в іншу теку або вийдіть, не зберігаючи їх. Експорт охоплює лише сеанси: налаштування зберігаються лише повторною спробою.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Скасувати редагування</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Копіювати результат</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Редагувати вираз</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Змінити налаштування</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Вилучити обчислення</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Виділення</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Вираз</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Обчислення</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Обчислення в один рядок</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Редагувати вираз</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Змінити налаштування</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Це обчислення</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Усі обчислення вище</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Усі обчислення нижче</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Нова вкладка</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Нова приватна вкладка</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Відкрити...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Імпортувати...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Експорт</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Звичайний &amp;текст</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Клонувати...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Перейменувати...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Залишити</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Зробити приватним...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистити історію</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Розділити</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Закрити область</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Головне меню</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Прокрутити донизу</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результати</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Основний рядок</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Додатковий рядок №1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Додатковий рядок №2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Додатковий рядок №3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Додатковий рядок №4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Нотація й точність</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Рядок результату</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Нотація</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Знаків після коми</translation>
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
        <translation>не вдалося створити робочу копію файлу налаштувань</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>не вдалося записати налаштування</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>не вдалося повністю записати налаштування</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>не вдалося створити теку налаштувань</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Незбережені файли: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Визначення користувача</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Ці визначення глобальні й завантажуються в кожен сеанс.
Сеанси не можуть їх змінити, і вони перевизначають однойменні визначення з редактора сеансу.
Вводьте одне визначення в рядку.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Приклади:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Імпортовано змінних: %1
Імпортовано функцій: %2
Імпортовано одиниць: %3
Номери рядків з помилками: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>У цих рядках є помилки:
%1

Однаково зберегти визначення?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Збігів не знайдено</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Видалити все</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Функції користувача</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Збігів не знайдено</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Видалити все</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Одиниці користувача</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Збігів не знайдено</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Видалити все</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Змінні користувача</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Немає з&apos;єднання. Перевірте підключення до інтернету й спробуйте знову.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Не вдалося перевірити останню доступну версію.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 — найновіша версія.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступне оновлення</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Доступна новіша версія (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Відвідайте вебсайт, щоб завантажити.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
