<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>حول Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>فريق Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>المؤلف الرئيسي | الشعار | المشرف على الصيانة</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>المطوّرون الأساسيون</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>المؤلف الأصلي</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>محرّك الرياضيات</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>شكر وتقدير</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>كل من أبلغ عن مشكلة أو اختبر إصدارًا أو ترجم البرنامج</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>حقوق النشر © 2026 فريق Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator برنامج حر: يحق لك استخدامه ونسخه وتعديله ومشاركته وفق شروط الترخيص المنشور مع شيفرته المصدرية.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>يُوزَّع على أمل أن يكون مفيدًا، ولكن دون أي ضمان؛ ودون حتى الضمان الضمني لقابلية التسويق أو الملاءمة لغرض معيّن.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>إعادة البتات إلى الصفر</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>عكس البتات</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>إزاحة البتات إلى اليسار</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>إزاحة البتات إلى اليمين</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>الفهرس</translation>
    </message>
    <message>
        <source>area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>المحيط</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>القطر</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>نصف القطر</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>المساحة السطحية</translation>
    </message>
    <message>
        <source>height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>الارتفاع الجانبي</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>قطر الوجه</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>القطر الفراغي</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>طول الحرف</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>طول القوس</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>الزاوية المركزية (بالدرجات)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>المقاومة</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>الجهد</translation>
    </message>
    <message>
        <source>current</source>
        <translation>التيار</translation>
    </message>
    <message>
        <source>power</source>
        <translation>القدرة</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>المفاعلة الحثية</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>المفاعلة السعوية</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>المحاثة</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>السعة</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>تردد الرنين</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>ثابت العزل الكهربائي</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>القطر الداخلي للموصل الخارجي</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>القطر الخارجي للموصل الداخلي</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>سرعة الضوء</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>قدرة الدخل</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>القدرة المنعكسة</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>القدرة المنقولة</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>فقد الارتداد</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>معامل الانعكاس</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>نسبة الموجة الموقوفة</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>الممانعة المعيارية</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>التردد (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>الدائرة</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>المخروط</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>المكعب</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>الأسطوانة</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>القطاع الدائري</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>الكرة</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>المعادلة التربيعية</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>تحويل أساس اللوغاريتم</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>قانون أوم</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>القدرة</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>المفاعلة</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>الرنين</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>الترددات الراديوية</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>الممانعة المميزة (كبل محوري)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>سرعة الانتشار (كبل محوري)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>نسبة الموجة الموقوفة وفقد الارتداد</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>الطول الموجي في الفضاء الحر</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>الهوائيات</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>الجبر</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>الهندسة</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>الإلكترونيات</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>كتاب الصيغ</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>البحث في الثوابت</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>لم يُعثر على تطابق</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>الرياضيات</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>الفيزياء (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>الكيمياء (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>الفلك</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>غير مصنّف</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>عامة</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>كهرومغناطيسية</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>فيزيائية كيميائية</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>ذرية ونووية — عامة</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>ذرية ونووية — الكهروضعيفة</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>ذرية ونووية — الإلكترون</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>ذرية ونووية — الميون</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>ذرية ونووية — التاو</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>ذرية ونووية — البروتون</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>ذرية ونووية — النيوترون</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>ذرية ونووية — الديوترون</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>ذرية ونووية — التريتون</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>ذرية ونووية — الهيليون</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>ذرية ونووية — جسيم ألفا</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>ذرية ونووية — الوحدات الذرية</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>ذرية ونووية — علاقات تحويل الطاقة</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>ذرية ونووية — وحدات الأشعة السينية</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>ذرية ونووية — تصحيحات الحجب المغناطيسي</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>الكتل</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>الأعمار</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>الكتل المولية</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>السالبية الكهربائية</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>طاقة التأين</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>الثوابت الاسمية (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>أفضل التقديرات الحالية (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>الممانعة المميزة للفراغ (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>ثابت بلانك المختزل (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>السماحية الكهربائية للفراغ (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>ثابت الجاذبية النيوتوني (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>النفاذية المغناطيسية للفراغ (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>ثابت بلانك (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>سرعة الضوء في الفراغ (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>تسارع الجاذبية المعياري (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>ثابت الجاذبية النيوتوني مقسومًا على h-bar c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>طول بلانك</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>ثابت بلانك بوحدة eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>كتلة بلانك</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>المكافئ الطاقي لكتلة بلانك بوحدة GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>درجة حرارة بلانك</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>زمن بلانك</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>ثابت بلانك المختزل بوحدة eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>ثابت بلانك المختزل مضروبًا في c بوحدة MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>مغنطون بور</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>كمّ الموصلية (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>ثابت كولوم (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>الشحنة الأولية (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>الشحنة الأولية مقسومة على h-bar</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>القيمة الاصطلاحية لثابت جوزفسون</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>ثابت جوزفسون</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>القيمة الاصطلاحية للأمبير-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>القيمة الاصطلاحية للكولوم-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>القيمة الاصطلاحية للفاراد-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>القيمة الاصطلاحية للهنري-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>القيمة الاصطلاحية للأوم-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>القيمة الاصطلاحية للفولت-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>القيمة الاصطلاحية للواط-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>كمّ التدفق المغناطيسي (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>المغنطون النووي</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>مقلوب كمّ الموصلية</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>القيمة الاصطلاحية لثابت فون كليتزينغ</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>ثابت فون كليتزينغ</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>الوحدة الذرية لعزم ثنائي القطب المغناطيسي</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>الوحدة الذرية لكثافة التدفق المغناطيسي</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>مغنطون بور بوحدة eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>مغنطون بور بوحدة Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>مغنطون بور بوحدة مقلوب المتر لكل تسلا</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>مغنطون بور بوحدة K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>المغنطون النووي بوحدة eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>المغنطون النووي بوحدة مقلوب المتر لكل تسلا</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>المغنطون النووي بوحدة K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>المغنطون النووي بوحدة MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>نصف قطر بور (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>ثابت البنية الدقيقة (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>طاقة هارتري (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>طاقة هارتري بوحدة eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>كمّ الدوران</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>كمّ الدوران مضروبًا في 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>ثابت ريدبرغ (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>علاقة وحدة الكتلة الذرية بالهارتري</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>علاقة وحدة الكتلة الذرية بالهرتز</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>علاقة وحدة الكتلة الذرية بمقلوب المتر</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>علاقة وحدة الكتلة الذرية بالجول</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>علاقة وحدة الكتلة الذرية بالكلفن</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>علاقة وحدة الكتلة الذرية بالكيلوغرام</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>الوحدة الذرية للاستقطابية الفائقة الأولى</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>الوحدة الذرية للاستقطابية الفائقة الثانية</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>الوحدة الذرية للشحنة (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>الوحدة الذرية لكثافة الشحنة</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>الوحدة الذرية للتيار</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>الوحدة الذرية لعزم ثنائي القطب الكهربائي</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>الوحدة الذرية للمجال الكهربائي</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>الوحدة الذرية لتدرّج المجال الكهربائي</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>الوحدة الذرية للاستقطابية الكهربائية</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>الوحدة الذرية للجهد الكهربائي</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>الوحدة الذرية لعزم رباعي القطب الكهربائي</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>الوحدة الذرية للفعل</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>الوحدة الذرية للطاقة</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>الوحدة الذرية للقوة</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>الوحدة الذرية للطول</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>علاقة الهرتز بوحدة الكتلة الذرية</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>علاقة الهرتز بالإلكترون فولت</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>علاقة الهرتز بالهارتري</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>علاقة الهرتز بمقلوب المتر</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>علاقة الهرتز بالجول</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>علاقة الهرتز بالكلفن</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>علاقة الهرتز بالكيلوغرام</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>تردد الانتقال فائق الدقة للسيزيوم-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>مقلوب ثابت البنية الدقيقة (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>علاقة مقلوب المتر بوحدة الكتلة الذرية</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>علاقة مقلوب المتر بالإلكترون فولت</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>علاقة مقلوب المتر بالهارتري</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>علاقة مقلوب المتر بالهرتز</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>علاقة مقلوب المتر بالجول</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>علاقة مقلوب المتر بالكلفن</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>علاقة مقلوب المتر بالكيلوغرام</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>علاقة الجول بوحدة الكتلة الذرية</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>علاقة الجول بالإلكترون فولت</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>علاقة الجول بالهرتز</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>علاقة الجول بالهارتري</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>علاقة الجول بمقلوب المتر</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>علاقة الجول بالكلفن</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>علاقة الجول بالكيلوغرام</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>علاقة الكلفن بوحدة الكتلة الذرية</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>علاقة الكلفن بالإلكترون فولت</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>علاقة الكلفن بالهرتز</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>علاقة الكلفن بالهارتري</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>علاقة الكلفن بمقلوب المتر</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>علاقة الكلفن بالجول</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>علاقة الكلفن بالكيلوغرام</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>علاقة الكيلوغرام بوحدة الكتلة الذرية</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>علاقة الكيلوغرام بالإلكترون فولت</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>علاقة الكيلوغرام بالهرتز</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>علاقة الكيلوغرام بالهارتري</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>علاقة الكيلوغرام بمقلوب المتر</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>علاقة الكيلوغرام بالجول</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>علاقة الكيلوغرام بالكلفن</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>ثابت شبكة السيليكون (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>الفعالية الضوئية</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>الوحدة الطبيعية للطاقة</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>الوحدة الطبيعية للطاقة بوحدة MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>الوحدة الطبيعية للفعل (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>الوحدة الطبيعية للفعل بوحدة eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>الوحدة الطبيعية للطول</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>الوحدة الطبيعية للكتلة</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>الوحدة الطبيعية للزخم</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>الوحدة الطبيعية للزخم بوحدة MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>الوحدة الطبيعية للزمن</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>الوحدة الطبيعية للسرعة</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>ثابت ريدبرغ مضروبًا في c بوحدة Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>ثابت ريدبرغ مضروبًا في hc بوحدة eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>ثابت ريدبرغ مضروبًا في hc بوحدة J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>ثابت اقتران فيرمي</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>زاوية الخلط الضعيف</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>نسبة كتلة W إلى كتلة Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>المقطع العرضي لطومسون (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>كتلة الإلكترون (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>كتلة الإلكترون بوحدة u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>المكافئ الطاقي لكتلة الإلكترون (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>المكافئ الطاقي لكتلة الإلكترون بوحدة MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>طول موجة كومبتون</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>طول موجة كومبتون المختزل</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>نصف القطر الكلاسيكي للإلكترون (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>نسبة شحنة الإلكترون إلى كتلته</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للإلكترون إلى الديوترون</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>نسبة كتلة الإلكترون إلى الديوترون</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>عامل g للإلكترون (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>النسبة الجيرومغناطيسية للإلكترون (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>النسبة الجيرومغناطيسية للإلكترون بوحدة MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>نسبة كتلة الإلكترون إلى الهيليون</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>العزم المغناطيسي للإلكترون (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>شذوذ العزم المغناطيسي للإلكترون (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للإلكترون إلى مغنطون بور</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للإلكترون إلى المغنطون النووي</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>الكتلة المولية للإلكترون (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للإلكترون إلى الميون</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>نسبة كتلة الإلكترون إلى الميون</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للإلكترون إلى النيوترون</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>نسبة كتلة الإلكترون إلى النيوترون</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للإلكترون إلى البروتون</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>نسبة كتلة الإلكترون إلى البروتون</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>الكتلة الذرية النسبية للإلكترون (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>نسبة كتلة الإلكترون إلى التاو</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>نسبة كتلة الإلكترون إلى جسيم ألفا</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للإلكترون إلى الهيليون المحجوب</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للإلكترون إلى البروتون المحجوب</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>نسبة كتلة الإلكترون إلى التريتون</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>علاقة الإلكترون فولت بوحدة الكتلة الذرية</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>علاقة الإلكترون فولت بالهارتري</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>علاقة الإلكترون فولت بالهرتز</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>علاقة الإلكترون فولت بمقلوب المتر</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>علاقة الإلكترون فولت بالجول</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>علاقة الإلكترون فولت بالكلفن</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>علاقة الإلكترون فولت بالكيلوغرام</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>علاقة الهارتري بوحدة الكتلة الذرية</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>علاقة الهارتري بالإلكترون فولت</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>طول موجة كومبتون للميون</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>نسبة كتلة الميون إلى الإلكترون</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>عامل g للميون</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>العزم المغناطيسي للميون</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>شذوذ العزم المغناطيسي للميون</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للميون إلى مغنطون بور</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للميون إلى المغنطون النووي</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>كتلة الميون</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>المكافئ الطاقي لكتلة الميون</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>المكافئ الطاقي لكتلة الميون بوحدة MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>كتلة الميون بوحدة u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>الكتلة المولية للميون</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>نسبة كتلة الميون إلى النيوترون</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للميون إلى البروتون</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>نسبة كتلة الميون إلى البروتون</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>نسبة كتلة الميون إلى التاو</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>طول موجة كومبتون المختزل للميون</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>طول موجة كومبتون المختزل للتاو</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>طول موجة كومبتون للتاو</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>نسبة كتلة التاو إلى الإلكترون</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>كتلة التاو</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>المكافئ الطاقي لكتلة التاو</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>كتلة التاو بوحدة u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>الكتلة المولية للتاو</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>نسبة كتلة التاو إلى الميون</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>نسبة كتلة التاو إلى النيوترون</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>نسبة كتلة التاو إلى البروتون</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>نسبة شحنة البروتون إلى كتلته</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>طول موجة كومبتون للبروتون</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>نسبة كتلة البروتون إلى الإلكترون</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>عامل g للبروتون (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>النسبة الجيرومغناطيسية للبروتون (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>النسبة الجيرومغناطيسية للبروتون بوحدة MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>العزم المغناطيسي للبروتون (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للبروتون إلى مغنطون بور</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للبروتون إلى المغنطون النووي</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>تصحيح الحجب المغناطيسي للبروتون</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>كتلة البروتون (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>المكافئ الطاقي لكتلة البروتون</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>المكافئ الطاقي لكتلة البروتون بوحدة MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>كتلة البروتون بوحدة u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>الكتلة المولية للبروتون (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>نسبة كتلة البروتون إلى الميون</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للبروتون إلى النيوترون</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>نسبة كتلة البروتون إلى النيوترون</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>الكتلة الذرية النسبية للبروتون (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>نصف قطر شحنة البروتون (جذر متوسط المربعات)</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>نسبة كتلة البروتون إلى التاو</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>طول موجة كومبتون المختزل للبروتون</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>النسبة الجيرومغناطيسية للبروتون المحجوب</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>النسبة الجيرومغناطيسية للبروتون المحجوب بوحدة MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>العزم المغناطيسي للبروتون المحجوب</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للبروتون المحجوب إلى مغنطون بور</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للبروتون المحجوب إلى المغنطون النووي</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>طول موجة كومبتون للنيوترون</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للنيوترون إلى الإلكترون</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>نسبة كتلة النيوترون إلى الإلكترون</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>عامل g للنيوترون (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>النسبة الجيرومغناطيسية للنيوترون (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>النسبة الجيرومغناطيسية للنيوترون بوحدة MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>العزم المغناطيسي للنيوترون (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للنيوترون إلى مغنطون بور</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للنيوترون إلى المغنطون النووي</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>كتلة النيوترون (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>المكافئ الطاقي لكتلة النيوترون</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>المكافئ الطاقي لكتلة النيوترون بوحدة MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>كتلة النيوترون بوحدة u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>الكتلة المولية للنيوترون (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>نسبة كتلة النيوترون إلى الميون</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للنيوترون إلى البروتون</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>فرق الكتلة بين النيوترون والبروتون</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>المكافئ الطاقي لفرق الكتلة بين النيوترون والبروتون</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>المكافئ الطاقي لفرق الكتلة بين النيوترون والبروتون بوحدة MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>فرق الكتلة بين النيوترون والبروتون بوحدة u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>نسبة كتلة النيوترون إلى البروتون</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>الكتلة الذرية النسبية للنيوترون (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>نسبة كتلة النيوترون إلى التاو</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للنيوترون إلى البروتون المحجوب</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>طول موجة كومبتون المختزل للنيوترون</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للديوترون إلى الإلكترون</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>نسبة كتلة الديوترون إلى الإلكترون</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>عامل g للديوترون</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>العزم المغناطيسي للديوترون</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للديوترون إلى مغنطون بور</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للديوترون إلى المغنطون النووي</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>كتلة الديوترون</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>المكافئ الطاقي لكتلة الديوترون</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>المكافئ الطاقي لكتلة الديوترون بوحدة MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>كتلة الديوترون بوحدة u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>الكتلة المولية للديوترون</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للديوترون إلى النيوترون</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للديوترون إلى البروتون</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>نسبة كتلة الديوترون إلى البروتون</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>الكتلة الذرية النسبية للديوترون (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>نصف قطر شحنة الديوترون (جذر متوسط المربعات)</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>نسبة كتلة التريتون إلى الإلكترون</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>عامل g للتريتون (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>العزم المغناطيسي للتريتون (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للتريتون إلى مغنطون بور</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للتريتون إلى المغنطون النووي</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>كتلة التريتون (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>المكافئ الطاقي لكتلة التريتون</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>المكافئ الطاقي لكتلة التريتون بوحدة MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>كتلة التريتون بوحدة u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>الكتلة المولية للتريتون (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>نسبة كتلة التريتون إلى البروتون</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>الكتلة الذرية النسبية للتريتون (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للتريتون إلى البروتون</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>نسبة كتلة الهيليون إلى الإلكترون</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>عامل g للهيليون (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>العزم المغناطيسي للهيليون (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للهيليون إلى مغنطون بور</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للهيليون إلى المغنطون النووي</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>كتلة الهيليون (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>المكافئ الطاقي لكتلة الهيليون</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>المكافئ الطاقي لكتلة الهيليون بوحدة MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>كتلة الهيليون بوحدة u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>الكتلة المولية للهيليون (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>نسبة كتلة الهيليون إلى البروتون</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>الكتلة الذرية النسبية للهيليون (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>إزاحة الحجب للهيليون</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>النسبة الجيرومغناطيسية للهيليون المحجوب</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>النسبة الجيرومغناطيسية للهيليون المحجوب بوحدة MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>العزم المغناطيسي للهيليون المحجوب</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للهيليون المحجوب إلى مغنطون بور</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>نسبة العزم المغناطيسي للهيليون المحجوب إلى المغنطون النووي</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للهيليون المحجوب إلى البروتون</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>نسبة العزم المغناطيسي للهيليون المحجوب إلى البروتون المحجوب</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>كتلة جسيم ألفا</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>كتلة جسيم ألفا بوحدة u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>المكافئ الطاقي لكتلة جسيم ألفا</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>المكافئ الطاقي لكتلة جسيم ألفا بوحدة MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>نسبة كتلة جسيم ألفا إلى الإلكترون</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>نسبة كتلة جسيم ألفا إلى البروتون</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>نصف قطر شحنة جسيم ألفا (جذر متوسط المربعات)</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>الكتلة المولية لجسيم ألفا</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>الكتلة الذرية النسبية لجسيم ألفا (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>ثابت الكتلة الذرية (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>ثابت أفوغادرو</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>ثابت بولتزمان (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>ثابت بولتزمان بوحدة eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>ثابت بولتزمان بوحدة Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>ثابت بولتزمان بوحدة مقلوب المتر لكل كلفن</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>الإلكترون فولت (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>ثابت فاراداي (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>ثابت الإشعاع الأول (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>ثابت الإشعاع الأول للإشعاعية الطيفية</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>ثابت الغازات المولي (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>ثابت لوشميت (n₀، 273.15 K، 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>ثابت لوشميت (n₀، 273.15 K، 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>ثابت بلانك المولي</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>ثابت الإشعاع الثاني (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>ثابت ستيفان-بولتزمان (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>تباعد الشبكة للسيليكون المثالي (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>المكافئ الطاقي لثابت الكتلة الذرية</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>المكافئ الطاقي لثابت الكتلة الذرية بوحدة MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>علاقة وحدة الكتلة الذرية بالإلكترون فولت</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>ثابت الكتلة المولية (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>الكتلة المولية للكربون-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>الحجم المولي للغاز المثالي (273.15 K، 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>الحجم المولي للغاز المثالي (273.15 K، 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>الحجم المولي للسيليكون</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>ثابت ساكور-تترود (1 K، 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>ثابت ساكور-تترود (1 K، 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>ثابت قانون إزاحة فين للتردد</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>ثابت قانون إزاحة فين للطول الموجي</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>الضغط الجوي المعياري (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>ضغط الحالة القياسية (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>أنغستروم النجمي (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>وحدة x للنحاس</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>وحدة x للموليبدنوم</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>الوحدة الذرية للقابلية المغناطيسية</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>الوحدة الذرية للكتلة (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>الوحدة الذرية للزخم</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>الوحدة الذرية للسماحية</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>الوحدة الذرية للزمن</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>الوحدة الذرية للسرعة</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>علاقة الهارتري بالهرتز</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>علاقة الهارتري بمقلوب المتر</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>علاقة الهارتري بالجول</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>علاقة الهارتري بالكلفن</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>علاقة الهارتري بالكيلوغرام</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>فرق الحجب بين d وp في HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>فرق الحجب بين t وp في HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>باي (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>عدد أويلر (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>النسبة الذهبية (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>ثابت أويلر-ماسكيروني (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>نصف القطر الشمسي الاسمي</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>الإشعاعية الشمسية الكلية الاسمية</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>الضياء الشمسي الاسمي</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>درجة الحرارة الفعالة الشمسية الاسمية</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>معامل الكتلة الشمسية الاسمي</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>نصف القطر الاستوائي الأرضي الاسمي</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>نصف القطر القطبي الأرضي الاسمي</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>معامل الكتلة الأرضية الاسمي</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>نصف القطر الاستوائي الاسمي للمشتري</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>نصف القطر القطبي الاسمي للمشتري</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>معامل الكتلة الاسمي للمشتري</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>القيمة المتوسطة لواحد ناقص معدل TCG بالنسبة إلى TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>معامل الكتلة الشمسية (متوافق مع TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>معامل الكتلة الشمسية (متوافق مع TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>نصف القطر الاستوائي للأرض (متوافق مع TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>معامل الشكل الديناميكي للأرض</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>المعدل الزمني لتغيّر معامل الشكل الديناميكي للأرض</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>ثابت الجاذبية المركزي الأرضي (متوافق مع TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>ثابت الجاذبية المركزي الأرضي (متوافق مع TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>ثابت الجاذبية المركزي الأرضي (متوافق مع TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>جهد الجيويد</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>السرعة الزاوية المتوسطة الاسمية للأرض (متوافقة مع TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>نسبة كتلة القمر إلى كتلة الأرض</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>نسبة كتلة الشمس إلى عطارد</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>نسبة كتلة الشمس إلى الزهرة</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>نسبة كتلة الشمس إلى المريخ</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>نسبة كتلة الشمس إلى المشتري</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>نسبة كتلة الشمس إلى زحل</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>نسبة كتلة الشمس إلى أورانوس</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>نسبة كتلة الشمس إلى نبتون</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>نسبة كتلة الشمس إلى (134340) بلوتو</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>نسبة كتلة الشمس إلى (136199) إيريس</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>نسبة كتلة (1) سيريس إلى الشمس</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>نسبة كتلة (2) بالاس إلى الشمس</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>نسبة كتلة (4) فيستا إلى الشمس</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>الميل المتوسط لدائرة البروج عند J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>المجال</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>المجال الفرعي</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>لم يُعثر على تطابق</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>الثوابت</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>أساسية</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>علمية (عريضة)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>علمية (ضيقة)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>لوحة أزرار مخصصة</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>نسخ القالب</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>الصفوف:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>الأعمدة:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>القالب:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>الصف</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>العمود</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>السلوك</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>انقر «نسخ القالب» لاستبدال الجدول بالتخطيط المحدد.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>انقر نقرًا مزدوجًا على خلية «التسمية» أو «النص» لتحريرها. تظهر التسمية على الزر، ويُدرَج النص في التعبير.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>تشخيصات التطبيق</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>ثانية</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>متر</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>كيلوغرام</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>أمبير</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>كلفن</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>مول</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>قنديلة</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>راديان</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>ستراديان</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>هرتز</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>نيوتن</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>باسكال</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>جول</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>واط</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>كولوم</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>فولت</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>فاراد</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>أوم</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>سيمنز</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>ويبر</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>تسلا</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>هنري</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>درجة سلسيوس</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>لومن</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>لوكس</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>بيكريل</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>غراي</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>سيفرت</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>كاتال</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>متر مكعب</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>مليمتر مكعب</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>سنتيمتر مكعب</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>ديسيمتر مكعب</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>كيلومتر مكعب</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>مليمتر مربع</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>كيلومتر مربع</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>متر مربع</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>day</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>وحدة فلكية</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>درجة</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>دقيقة قوسية</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>ثانية قوسية</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>ملي ثانية قوسية</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>ميكرو ثانية قوسية</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>هكتار</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>لتر</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>طن</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>دالتون</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>إلكترون فولت</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>فدان إنجليزي</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>أنغستروم</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>ضغط جوي</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>وحدة الكتلة الذرية</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>بار</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>بت</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>الوحدة الحرارية البريطانية</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>بايت</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>سعرة حرارية</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>قيراط</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>كوب</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>كوب (إمبراطوري)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>كوب (ياباني)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>كوب (أمريكي)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>درجة فهرنهايت</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>قامة</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>أونصة سائلة (إمبراطورية)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>أونصة سائلة (أمريكية)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>درهم سائل (إمبراطوري)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>درهم سائل (أمريكي)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>قدم</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>قدم مربع</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>قدم مكعب</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>فرلنغ</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>غالون (إمبراطوري)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>غالون (أمريكي)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>جِل (إمبراطوري)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>جِل (أمريكي)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>غراد</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>حبة</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>غرام</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>هارتلي</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>وحدة طاقة هارتري</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>قدرة حصانية</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>بوصة مربعة</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>بوصة مكعبة</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>قيراط (عيار الذهب)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>عقدة</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>دقيقة ضوئية</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>ثانية ضوئية</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>سنة ضوئية</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>طن طويل</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>ميل</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>ميل مربع</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>ميل مكعب</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>ميل في الساعة</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>كيلومتر في الساعة</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>نات</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>ميل بحري</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>أونصة</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>فرسخ فلكي</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>باينت (إمبراطوري)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>باينت (أمريكي)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>رطل</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>رطل لكل بوصة مربعة</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>كوارت (إمبراطوري)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>كوارت (أمريكي)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>برميل نفط</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>برميل جعة (أمريكي)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>رود</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>ياردة مربعة</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>ياردة مكعبة</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>طن قصير</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>ستون</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>ملعقة كبيرة</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>ملعقة كبيرة (أسترالية)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>ملعقة كبيرة (إمبراطورية)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>ملعقة كبيرة (أمريكية)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>ملعقة حلوى</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>ملعقة صغيرة</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>ملعقة صغيرة (إمبراطورية)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>ملعقة صغيرة (أمريكية)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>تور</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>دورة</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>لفة</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>لفة في الدقيقة</translation>
    </message>
    <message>
        <source>week</source>
        <translation>أسبوع</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>كيلوواط ساعة</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>مليمتر زئبق</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>كواد</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>ياردة</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>قرن يولياني</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>سنة يوليانية</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>سنة نجمية</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>سنة مدارية</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>النتيجة الحالية:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>نتيجة التحديد: غير متاحة</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>نتيجة التحديد:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>نتيجة التحديد: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>وحدة المستخدم</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>وحدة</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>دالة المستخدم</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>وسيط</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>التعبير</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 اسم محجوز، يُرجى اختيار اسم آخر</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 تعريف مستخدم عام ولا يمكن تجاوزه في هذه الجلسة.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 اسم متغير، يُرجى اختيار اسم آخر أو حذف المتغير</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>الوسيط %1 مستخدم أكثر من مرة</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 اسم وحدة مضمّنة، يُرجى اختيار اسم آخر</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>يجب ألا تكون الوحدة صفرًا</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 اسم دالة مستخدم، يُرجى اختيار اسم آخر أو حذف الدالة</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>خطأ في الصياغة</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>لا يمكن إجراء عملية على NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>أُلغيت العملية الحسابية - حدث عدم استقرار عددي</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>تجاوز سفلي - النتيجة الصغيرة جدًا خارج نطاق أعداد Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>تجاوز علوي - النتيجة الكبيرة جدًا خارج نطاق أعداد Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>قسمة على صفر</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>تجاوز علوي - النتيجة المنطقية تتعدى الحد الأقصى البالغ 256 بت</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>تجاوز علوي - النتيجة الصحيحة تتعدى الحد الأقصى للأعداد الصحيحة</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>تستغرق وقتًا طويلًا جدًا - رُفضت العملية الحسابية</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>عدم تطابق الأبعاد - لا يمكن مقارنة الكميات ذات الأبعاد المختلفة أو جمعها وما إلى ذلك</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>بُعد غير صالح - قد تتطلب العملية وسائط بلا أبعاد</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>العملية غير معرّفة لهذه الوسائط</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>لا تقبل NaN وسيطًا</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>غير معرّفة في مجال الوسيط</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>النتيجة خارج النطاق</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>خطأ داخلي، يُرجى الإبلاغ عن العلّة</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>العملية الحسابية مكلفة جدًا</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>عدد الوسائط غير صحيح</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>بُعد غير صالح - قد تتطلب الدالة وسائط بلا أبعاد</translation>
    </message>
    <message>
        <source>error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>تعبير غير صالح</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>وحدة غير معروفة</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>دالة أو متغير غير معروف</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>الاستدعاء الذاتي غير مدعوم</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>التعريف المحفوظ تالف؛ يُرجى تعريف الدالة من جديد</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>يجب أن يكون هدف التحويل وحدة</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>فشل التحويل - عدم تطابق الأبعاد</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>مستند JSON</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>مستند نصي مجرد</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>مستند HTML</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>القيمة العظمى</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>القيمة الصغرى</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>الجداء</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>مجموع المتسلسلة</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>العدّ</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>قائمة حرفية</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>درجات القوس</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>غرادات القوس</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>راديانات</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>دورات</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>القيمة المطلقة</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>الجذر التكعيبي</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>التقريب إلى الأعلى (السقف)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>التقريب إلى الأدنى (الأرضية)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>الجزء الكسري</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>الجزء الصحيح</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>التقريب مع إبعاد النصف عن الصفر</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; الدقة]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>التقريب مع النصف إلى الزوجي</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>دالة الإشارة</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>الجذر النوني</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>الجذر التربيعي</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>التقريب نحو الصفر (البتر)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>التحويل إلى التمثيل الثنائي</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>التحويل إلى التمثيل الثنائي بأصفار بادئة</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>التحويل إلى التمثيل العشري</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>التحويل إلى التمثيل الست عشري</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>التحويل إلى التمثيل الست عشري بأصفار بادئة</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>التحويل إلى التمثيل الثماني</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>التحويل إلى التمثيل الثماني بأصفار بادئة</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>AND المنطقية</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>القناع إلى حجم بتات</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>NOT المنطقية</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>OR المنطقية</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>عدد البتات المضبوطة (وزن هامنغ)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>الإزاحة الحسابية إلى اليسار</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>الإزاحة الحسابية إلى اليمين</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>توسيع الإشارة لقيمة</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>XOR المنطقية</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>كتلة المادة</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>المولارية</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>الكتلة المولية</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>التوافيق (معامل ذي الحدين)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>التباديل (الترتيب)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>المرافق المركب</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>الجزء التخيلي</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>طور العدد المركب</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>الجزء الحقيقي</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>التحويل إلى الصيغة الديكارتية للعدد المركب</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>التحويل إلى الصيغة المثلثية للعدد المركب</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>التحويل إلى الصيغة الأسية للعدد المركب</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>التحويل إلى صيغة cis للعدد المركب</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>التحويل إلى الصيغة الطورية للعدد المركب</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>تحويل الطابع الزمني ليونكس إلى تاريخ</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>طابع_يونكس_الزمني; x ساعات إزاحة عن GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>تحويل التاريخ إلى طابع زمني ليونكس</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; x ساعات إزاحة عن GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>الدالة الأسية</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>اللوغاريتم الطبيعي</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>اللوغاريتم لأساس اختياري</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>الأساس; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>اللوغاريتم العشري</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>اللوغاريتم الثنائي</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>فك ترميز قيمة ثنائية وفق IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; بتات_الأس; بتات_الجزء_المعنوي [; انحياز_الأس]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>فك ترميز قيمة بدقة مضاعفة 64 بت</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>ترميز قيمة بدقة مضاعفة 64 بت</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>باقي التقريب إلى الدقة المضاعفة 64 بت</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>ترميز قيمة ثنائية وفق IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>باقي التقريب إلى الدقة المفردة 32 بت</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>فك ترميز قيمة بنصف دقة 16 بت</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>ترميز قيمة بنصف دقة 16 بت</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>باقي التقريب إلى نصف الدقة 16 بت</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>فك ترميز قيمة بدقة رباعية 128 بت</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>ترميز قيمة بدقة رباعية 128 بت</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>باقي التقريب إلى الدقة الرباعية 128 بت</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>التقريب إلى قيمة بدقة مضاعفة 64 بت</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>التقريب إلى قيمة بدقة مفردة 32 بت</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>التقريب إلى قيمة بنصف دقة 16 بت</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>التقريب إلى قيمة بدقة رباعية 128 بت</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>فك ترميز قيمة بدقة مفردة 32 بت</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>ترميز قيمة بدقة مفردة 32 بت</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>باقي القسمة الإقليدي</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>القيمة; المقياس</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>القاسم المشترك الأكبر</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>خارج القسمة الصحيح</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>المقسوم; المقسوم_عليه</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>المضاعف المشترك الأصغر</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>باقي القسمة</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>الرفع إلى قوة بمقياس</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>الأساس; الأس; المقياس</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>التحويل إلى الترميز الستيني</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>التحويل إلى الترميز الهندسي</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>التحويل إلى التمثيل الكسري</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>التحويل إلى الترميز العلمي</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>القيمة العددية للكمية</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>دالة التوزيع التراكمي ذي الحدين</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>الحد_الأقصى; المحاولات; الاحتمال</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>متوسط التوزيع ذي الحدين</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>المحاولات; الاحتمال</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>دالة الكتلة الاحتمالية ذات الحدين</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>النجاحات; المحاولات; الاحتمال</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>تباين التوزيع ذي الحدين</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>دالة التوزيع التراكمي فوق الهندسي</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>الحد_الأقصى; الإجمالي; النجاحات; المحاولات</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>متوسط التوزيع فوق الهندسي</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>الإجمالي; النجاحات; المحاولات</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>دالة الكتلة الاحتمالية فوق الهندسية</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>العدد; الإجمالي; النجاحات; المحاولات</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>تباين التوزيع فوق الهندسي</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>دالة التوزيع التراكمي لبواسون</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>الأحداث; متوسط_الأحداث</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>متوسط توزيع بواسون</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>متوسط_الأحداث</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>دالة الكتلة الاحتمالية لبواسون</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>تباين توزيع بواسون</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>عدد عشري عشوائي</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[الأرقام]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>عدد صحيح عشوائي</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>الحد_الأقصى [; الحد_الأدنى]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>دالة الخطأ</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>دالة الخطأ المتممة</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>تعميم المضروب [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>الانحراف المطلق</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>المتوسط (الوسط الحسابي)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>الوسط الهندسي</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>الانحراف المطلق الوسيط</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>الوسيط (المئين الخمسون)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>الانحراف المعياري للمجتمع (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>الانحراف المعياري للعينة (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>تباين المجتمع (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>تباين العينة (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>عدد أعمدة المصفوفة</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>مصفوفة ارتباط المجتمع (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>مصفوفة ارتباط العينة (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>مصفوفة تغاير المجتمع (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>مصفوفة تغاير العينة (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>الضرب الاتجاهي</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>المحدِّد</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>الضرب القياسي</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>تسطيح المصفوفة</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>معكوس المصفوفة</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>معيار المتجه أو المصفوفة</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>رتبة المصفوفة</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>عدد صفوف المصفوفة</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>شكل القائمة أو المصفوفة</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>أثر المصفوفة</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>منقول المصفوفة</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>قوس جيب التمام</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>جيب التمام الزائدي العكسي</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>قوس الجيب</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>قوس الظل</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>قوس الظل بوسيطين</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>الجيب الزائدي العكسي</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>الظل الزائدي العكسي</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>جيب التمام</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>جيب التمام الزائدي</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>جيب التمام زائد الجيب التخيلي</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>ظل التمام</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>قاطع التمام</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>القاطع</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>الجيب</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>الجيب الزائدي</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>الظل</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>الظل الزائدي</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>الكيمياء</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>الأعداد المركبة</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>التوافقيات</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>الاحتمالات</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاء</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>التجميع</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>الأعداد العشوائية</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>تحويل الأساس</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>تنسيق الأعداد</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>حساب الأعداد الصحيحة</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>الدوال الخاصة</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>الأسية واللوغاريتمية</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>تحويل الزوايا</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>علم المثلثات</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>العمليات على البتات</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>الفاصلة العائمة</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>الجبر الخطي</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>المجال</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>لم يُعثر على تطابق</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>الدوال</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>حذف كل العمليات الحسابية أعلاه</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>حذف هذه العملية الحسابية</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>حذف كل العمليات الحسابية أدناه</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>محرر التعبيرات</translation>
    </message>
    <message>
        <source>View</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>تمرير النتائج</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>البحث في الثوابت</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>التعبير السابق في السجل</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>التعبير التالي في السجل</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>تمرير النتائج صفحة واحدة لأعلى</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>تمرير النتائج صفحة واحدة لأسفل</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>تمرير النتائج سطرًا واحدًا لأعلى</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>تمرير النتائج سطرًا واحدًا لأسفل</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>التمرير إلى أول نتيجة</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>التمرير إلى آخر نتيجة</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>البحث في الإجراءات(&amp;S):</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>البحث حسب الإجراء أو الفئة أو الاختصار</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>المخصص</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>انقر على خانة واضغط اختصارًا. استخدم قائمة الصف لتعطيله أو استعادة قيمته الافتراضية.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>استعادة كل القيم الافتراضية</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>انقر على خانة «المخصص» واضغط اختصارك. استخدم قائمة الصف لتعطيل اختصار أو استعادة قيمته الافتراضية. يمكن أن تحتوي التتابعات على ما يصل إلى أربع تركيبات مفاتيح.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>اختصار مخصص لـ %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>خيارات الاختصار لـ %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>تعطيل الاختصار</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>هذا الاختصار معطّل.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>اختصار مخصص: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>يستخدم الاختصار الافتراضي: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>يعمل في محرر التعبيرات.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>يعمل في نافذة Quarkulator النشطة.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>تسجيل اختصار يستبدل البدائل الموجودة.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>قد يعترض النظام اختصاراته قبل أن تصل إلى Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>اضغط الاختصار...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>استخدام الافتراضي</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>اختصار غير صالح</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>اختر تركيبة مفاتيح لتعيينها.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>مفتاح محجوز</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>يقيّم مفتاحا Enter وReturn التعبيرات، ويغلق مفتاح Escape النوافذ المنبثقة، وينقل مفتاح Tab التركيز. اختر اختصارًا آخر.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>الاختصار معيّن مسبقًا</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>يتعارض هذا الاختصار مع:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>هل تريد إعادة تعيينه وإزالة الارتباطات المتعارضة؟ يتعارض التتابع الأقصر أيضًا مع التتابعات التي تبدأ بالمفاتيح نفسها.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>إعادة التعيين</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>تقييم التعبير</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>الجمع</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>الطرح</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>الضرب</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>القسمة</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>الفاصلة العشرية</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>مسح التعبير</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>الترميز العلمي</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>القوس الأيسر</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>القوس الأيمن</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>القوة</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>الجذر التربيعي</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>الجذر النوني</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>اللوغاريتم العشري</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>باقي القسمة</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>حذف للخلف</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>النسبة المئوية حسب السياق</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>المضروب</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>باي</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>النتيجة الأخيرة</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>المربع</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>فاصل الوسائط</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>الدالة الأسية</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>اللوغاريتم الطبيعي</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>الجيب</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>الجيب العكسي</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>جيب التمام</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>جيب التمام العكسي</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>الظل</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>الظل العكسي</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>متغير مستخدم عام</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>دالة مستخدم عامة</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>وحدة مستخدم عامة</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>الاحتفاظ</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>جعلها خاصة...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>معطّلة(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>تعطيل(&amp;D)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>التنقل</translation>
    </message>
    <message>
        <source>View</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>نص عادي(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>استيراد(&amp;I)...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>تعريفات المستخدم(&amp;D)...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>علامة تبويب جديدة(&amp;T)</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>علامة تبويب خاصة جديدة(&amp;P)</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>نافذة جديدة(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>فتح(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>إعادة التسمية(&amp;R)...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>استنساخ(&amp;N)...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>مسح السجل(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>إغلاق علامة التبويب(&amp;C)</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>إعادة فتح علامة التبويب المغلقة(&amp;S)</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>فتح مجلد الجلسات(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>إنهاء(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>تراجع(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إعادة(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>قص(&amp;T)</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>مسح التعبير(&amp;X)</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>إعادة الضبط(&amp;E)</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>نسخ آخر نتيجة(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>نسخ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>لصق(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>تحديد التعبير(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>إحاطة بأقواس(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>الثوابت(&amp;C)</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>وضع ملء الشاشة(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>الدوال(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>السجل(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>أساسية(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>علمية (عريضة)(&amp;S)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>علمية (ضيقة)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>مخصصة(&amp;C)</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>كتاب الصيغ(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>شريط الحالة(&amp;S)</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>القائمة الرئيسية(&amp;M)</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>متغيرات المستخدم(&amp;V)</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>حقل البتات</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>يسار(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>يمين(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>أعلى(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>أسفل(&amp;D)</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>إغلاق الجزء(&amp;N)</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>دوال المستخدم(&amp;R)</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>وحدات المستخدم(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>درجة(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>راديان(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>غراد(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>دورة(&amp;T)</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>لفة(&amp;V)</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>دائمًا في المقدمة(&amp;T)</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>فتح علامة تبويب خاصة عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>فتح علامة تبويب خاصة جديدة وتركيز المؤشر عليها كلما بدأ Quarkulator.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>تنشيط النافذة الموجودة</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>فتح نافذة جديدة</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>فتح علامة تبويب جديدة</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>إدراج ans تلقائيًا(&amp;N)</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>إذا بدأ تعبير جديد بـ + أو - أو * أو /، يُدرج Quarkulator ‏&quot;ans&quot; أولًا.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>الإكمال التلقائي(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>القبول بمفتاح Enter(&amp;A)</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>قبول اقتراح الإكمال التلقائي الحالي بمفتاح Enter دون تحديده أولًا بمفاتيح الأسهم.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>الدوال المضمّنة(&amp;B)</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>المتغيرات المضمّنة(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>الوحدات(&amp;U)</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>دوال المستخدم(&amp;F)</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>متغيرات المستخدم(&amp;R)</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>الاحتفاظ بالتعبير بعد التقييم</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>بعد الضغط على Enter، يبقى التعبير المُدخَل محددًا في المحرر.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>تنسيق الأعداد...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>إعادة ضبط كل الإعدادات...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>اختصارات لوحة المفاتيح(&amp;K)...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>تحرير لوحة الأزرار المخصصة(&amp;C)...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>تكبير(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>تصغير(&amp;O)</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>علامة تبويب الجلسة أو الجزء التالي</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>علامة تبويب الجلسة أو الجزء السابق</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>التركيز على عنصر التحكم التالي</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>التركيز على عنصر التحكم السابق</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>الترميز &amp;&amp; الدقة...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>دائمًا</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>للتعبيرات ذات السطر الواحد فقط</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>إظهار معاينة حية للنتيجة(&amp;P)</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>حفظ موضع النافذة عند الخروج(&amp;W)</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>تلوين الصياغة(&amp;H)</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>تجميع الأرقام في الإدخال(&amp;I)</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>تجميع أرقام الإدخال وفق تنسيق الأعداد المحدد.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>تعديلات الإدخال التلقائية(&amp;A)</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>ضبط العوامل والمسافات والأقواس والقوى تلقائيًا، وقصر الإدخال على المحارف الصالحة.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>مؤشر وامض(&amp;B)</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>جعل المؤشر يومض في محرر التعبيرات.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>مفتاح Escape يمسح المحرر(&amp;E)</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>مسح محرر التعبيرات الذي عليه التركيز بمفتاح Escape بعد إغلاق أي نافذة منبثقة أو معاينة.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>التمييز عند التمرير بالمؤشر</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>مسافة صغيرة</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>مسافة متوسطة</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>مسافة كبيرة</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>تجميع الجزء الصحيح فقط</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>نسخ النتائج الجديدة تلقائيًا</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>تخطي تأكيد مسح السجل</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>تبسيط التعبيرات المعروضة</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>حد حجم السجل(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>الخط(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>السمة(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>كلاسيكي(&amp;C)</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>استخدام مظهر مشابه لـ Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>حديث(&amp;M)</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>استخدام سمة Quarkulator في كل أجزاء النافذة</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>هجين(&amp;H)</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>استخدام المظهر الكلاسيكي مع لوحات جانبية بسمة Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>مخصص(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>اتباع النظام(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>فاتح(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>داكن(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>النظام(&amp;S)</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>سمة Quarkulator(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>اللغة(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>فاصلة(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>الافتراضي للنظام(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>نقطة(&amp;D)</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>نقطة وفاصلة(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>0 من الأرقام(&amp;0)</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>15 من الأرقام(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>2 من الأرقام(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>3 من الأرقام(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>50 من الأرقام(&amp;5)</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>8 من الأرقام(&amp;8)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>مخصص(&amp;C)...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>الأقرب، النصف بعيدًا عن الصفر (round)(&amp;A)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>الأقرب، النصف إلى الزوجي (roundeven)(&amp;E)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>نحو الصفر (trunc)(&amp;Z)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>التقريب لأعلى (ceil)(&amp;C)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>التقريب لأسفل (floor)(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>تلقائي(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>ثنائي(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>هندسي(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>إزالة الأصفار الزائدة(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>فاصلة ثابتة(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>ست عشري(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>ثماني(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>كسري(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>علمي(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>ديكارتية(&amp;R)</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>أسية</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>مثلثية</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>طورية</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>ستيني(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>أسية (m·s⁻¹)(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>كسرية (m/s)(&amp;F)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>دليل المستخدم(&amp;M)</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>التحقق من التحديثات(&amp;U)</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>المشكلات والملاحظات(&amp;F)</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>الشيفرة المصدرية</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>التبرع(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>حول Quarkulator(&amp;A)</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>تشخيصات التطبيق(&amp;N)</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>المساعدة السياقية</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>تعذّرت إعادة الحساب بدءًا من العملية الحسابية %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>بلغ السجل حده الأقصى</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>تملأ هذه العملية الحسابية آخر خانة متاحة في السجل. ستحذف العمليات الحسابية اللاحقة أقدم عملية حسابية من السجل. يمكنك زيادة الحد من الجلسة &gt; حد حجم السجل.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>فهرس بدء إعادة الحساب غير صالح</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>تحرير العملية الحسابية. اضغط Esc مرتين للإلغاء.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>القيمة الحالية: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>هل تريد مسح العمليات الحسابية لهذه الجلسة والتعبير غير المكتمل؟</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>يُحتفظ بمتغيرات الجلسة ودوالها ووحداتها.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>هل تريد إعادة ضبط العمليات الحسابية لهذه الجلسة والتعبير غير المكتمل والمتغيرات والدوال والوحدات؟</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>يُحتفظ بتعريفات المستخدم العامة.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>إعدادات الحساب</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>نتائج الاختبار</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>نتائج التطبيق</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>حُفظت تعريفات المستخدم.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>تعريفات المستخدم</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>تعذّرت كتابة ملف تعريفات المستخدم.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>الثوابت</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>الدوال</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>متغيرات المستخدم</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>دوال المستخدم</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>وحدات المستخدم</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>استيراد جلسة</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>ملف JSON ⁦(*.json);;أي ملف ⁦(*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>تتعذّر القراءة من الملف %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>الملف المحدد ليس JSON صالحًا: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>الملف المحدد ليس ملف جلسة Quarkulator بتنسيق JSON.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>يستخدم هذا الملف تنسيق جلسات Quarkulator قديمًا ولا يمكن استيراده.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>ينقص ملف JSON المحدد الحقلُ المطلوب $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>يستخدم ملف JSON المحدد مخطط JSON غير مدعوم: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>ينقص ملف JSON المحدد معرّفُ مخطط جلسة Quarkulator ‏($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>يستخدم ملف JSON المحدد تنسيق جلسة Quarkulator غير مدعوم: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>ينقص ملف JSON المحدد اسمُ الجلسة المطلوب.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>اسم الجلسة فارغ في ملف JSON المحدد.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>يحتوي ملف JSON المحدد على بيانات جلسة Quarkulator غير صالحة أو ناقصة.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>تعذّر حفظ الجلسة في %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>تصدير الجلسة بتنسيق HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>ملف HTML ⁦(*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>تصدير الجلسة بتنسيق JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>تصدير الجلسة نصًا عاديًا</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>ملف نصي ⁦(*.txt);;أي ملف ⁦(*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>تتعذّر الكتابة إلى الملف %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>فتح مجلد الجلسات</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>تعذّر إنشاء مجلد الجلسات: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>تعذّر فتح مجلد الجلسات: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>إغلاق المعاينة</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
جلسة خاصة: تُتجاهَل محتوياتها عند إغلاقها.
اختر الجلسة &gt; الاحتفاظ لتحويلها إلى جلسة عادية.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [خاصة]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>إعادة ضبط كل الإعدادات</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>هل تريد إعادة كل الإعدادات إلى قيمها الافتراضية؟</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>يشمل ذلك المظهر والتحرير وتنسيقات النتائج واختصارات لوحة المفاتيح وتفضيلات النافذة. سيُحتفظ بعملياتك الحسابية وجلساتك المفتوحة وتعريفات المستخدم.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>تعذّرت كتابة ملف الإعدادات.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>تعذّر حفظ الإعدادات في %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>دقة مخصصة</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>الأرقام الكسرية:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>حد حجم السجل</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>الحد الأقصى لعدد مدخلات السجل لهذه الجلسة (0 = بلا حد):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>المنازل العشرية:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>اسم الجلسة:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>فتح جلسة</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>تعذّر فتح ملف الجلسة %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>حذف الجلسة</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>إعادة تسمية الجلسة</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>توجد جلسة باسم %1 مسبقًا.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>تعذّر حفظ ملف الجلسة %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>تعذّر حذف ملف الجلسة %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>استنساخ الجلسة</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>تعذّرت كتابة ملف الجلسة %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>جعل الجلسة خاصة</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>ستُحذف الجلسة المحفوظة %1. وستبقى محتوياتها مفتوحة في جلسة خاصة تُتجاهَل عند إغلاق تلك الجلسة أو الخروج من Quarkulator.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>جعلها خاصة</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>تعذّر حذف الجلسة المحفوظة %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>الاحتفاظ بالجلسة</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>تعذّر حفظ الجلسة. ستبقى خاصة.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>إعادة التسمية...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>استنساخ...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>إغلاق علامة التبويب</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>علامة تبويب جديدة</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>علامة تبويب خاصة جديدة</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>فتح...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>إعادة فتح علامة التبويب المغلقة</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>تقسيم</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>إغلاق الجزء</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>وضع الزاوية:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>الترميز:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>الدقة:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>راديان</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>غراد</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>دورة</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>لفة</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>درجة</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>عشري تلقائي</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>عشري بفاصلة ثابتة</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>عشري علمي</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>عشري هندسي</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>كسري</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>ثنائي</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>ثماني</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>ست عشري</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>ستيني</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>إغلاق الجلسة</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>الجلسة(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>تحرير(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>عرض(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>لوحة الأزرار(&amp;K)</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>تقسيم(&amp;P)</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>إعدادات(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>المظهر(&amp;A)</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>أنماط جاهزة(&amp;P)</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>وضع ألوان النظام(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>القوائم(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>اللوحات الجانبية(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>الإدخال والنتائج(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>التكبير(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>خيارات التحرير(&amp;E)</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>الإكمال التلقائي(&amp;U)</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>السجل بمفتاحي السهمين لأعلى ولأسفل</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>النتائج(&amp;R)</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>وضع التقريب</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>صيغة الأعداد المركبة(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>الوحدة التخيلية(&amp;I)</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>ترميز الوحدات</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>وضع الزاوية(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>النافذة(&amp;W)</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>عند التشغيل اللاحق</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>الترميز(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>عشري(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>الدقة(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعدة(&amp;H)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>السمات الفاتحة</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>السمات الداكنة</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>المعاينة</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>استيراد...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>تصدير...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>اختيار اللون لـ %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>استيراد سمة</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>ملف سمة ⁦(*.json);;كل الملفات ⁦(*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>استبدال السمة</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>تصدير سمة</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>ملف السمة غير صالح.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>يتعذّر استيراد السمة &quot;%1&quot; لأنها تتعارض مع سمة مضمّنة.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>يتعذّر العثور على مجلد سمات قابل للكتابة.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>تتعذّر الكتابة فوق ملف السمة %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>يتعذّر نسخ ملف السمة إلى %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>توجد سمة مخصصة باسم &quot;%1&quot; مسبقًا. هل تريد استبدالها؟</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>يتعذّر تصدير السمة باسم &quot;%1&quot; لأنه يتعارض مع سمة مضمّنة.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>الافتراضي للنظام</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>اختر اللغة:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>خط المحرر والنتائج</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>تصدير(&amp;X)</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>تلميحات الأدوات(&amp;O)</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>ليس تعريفًا صالحًا</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>تعريفات المستخدم التي فيها أخطاء: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>تصدير الجلسات غير المحفوظة</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>يتعذّر استيراد ملف السمة %1 لأن اسمه فارغ أو يبدأ بنقطة.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>يتعذّر تصدير ملف السمة %1 لأن اسمه فارغ أو يبدأ بنقطة.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>تعذّرت قراءة ملف الجلسة %1: %2؛ وقد تُرك دون تغيير</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>حذف الجلسة &quot;%1&quot; وملفها؟</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>تم تبسيط التخطيط المحفوظ ليمكن استعادته؛ واحتُفظ بكل علامات التبويب.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>جارٍ تصدير الجلسة إلى %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>صُدّرت الجلسة إلى %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>دليل Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - دليل Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>لا يمكن فتح الدليل.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>تنسيق الأعداد</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;اختر تنسيق الأعداد للنتائج ولتجميع أرقام الإدخال.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;ملاحظة: تُقبَل في الأعداد المُدخَلة التنسيقات الواضحة حتى لو اختلفت عن تنسيق العرض المحدد.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>عشري تلقائي</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>عشري بفاصلة ثابتة</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>عشري هندسي</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>عشري علمي</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>كسري</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>ثنائي</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>ثماني</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>ست عشري</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>ستيني</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>إدراج نص</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>حذف للخلف</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>مسح التعبير</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>تقييم التعبير</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>يتعذّر بدء Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>لا يستطيع Quarkulator الاتصال بالنسخة العاملة أو بدء الخادم المحلي الخاص به. انتظر لحظة ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>فشلت الكتابة</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>أُلغيت الكتابة</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>ليس ملف جلسة Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator يعمل بالفعل باستخدام مجلد البيانات %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>تعذّر فتح صفحة الويب: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>إغلاق الجلسة الخاصة</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>إغلاق الجلسة الخاصة &quot;%1&quot;؟ لا يمكن استعادة حساباتها.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>مستخدم آخر يحتفظ بقفل مجلد البيانات.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>ليس ملفًا خاصًا بك وحدك</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>ليس مجلدًا خاصًا بك وحدك</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>لا يمكن استخدام %1: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>لا يستطيع Quarkulator التأكد من أن نسخة ثانية منه لا تستخدم مجلد البيانات %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>أزل ما يعترض أحد هذه الأقفال أو أصلحه، ثم شغّل Quarkulator مرة أخرى.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>تغيّر الملف أثناء قراءته</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>عمليات حسابية غير محفوظة</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>تصدير...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>الإنهاء على أي حال</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>تعذّر حفظ هذه الملفات:
%1

أعد المحاولة، أو صدّر الجلسات إلى مجلد آخر، أو أنهِ البرنامج دون حفظها.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>تعذّر حفظ الإعدادات:
%1

كل الجلسات محفوظة. أعد المحاولة عندما تصبح كتابة الملف ممكنة، أو أنهِ البرنامج دون حفظ الإعدادات.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>تعذّر حفظ هذه الجلسات والإعدادات:
%1

أعد المحاولة، أو صدّر الجلسات إلى مجلد آخر، أو أنهِ البرنامج دون حفظها. التصدير يشمل الجلسات فقط: لا تُحفظ الإعدادات إلا بإعادة المحاولة.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>إلغاء التحرير</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>نسخ النتيجة</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>تحرير التعبير</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>تغيير الإعدادات</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>حذف العملية الحسابية</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>التحديد</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>التعبير</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>العملية الحسابية</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>العملية الحسابية في سطر واحد</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>تحرير التعبير</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>تغيير الإعدادات</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>هذه العملية الحسابية</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>كل العمليات الحسابية أعلاه</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>كل العمليات الحسابية أدناه</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>علامة تبويب جديدة</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>علامة تبويب خاصة جديدة</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>فتح...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>استيراد(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>تصدير(&amp;E)</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>نص عادي(&amp;T)</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>استنساخ...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>إعادة التسمية...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>الاحتفاظ</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>جعلها خاصة...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>تقسيم</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>إغلاق الجزء</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>القائمة الرئيسية</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>التمرير إلى الأسفل</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>السطر الرئيسي</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>السطر الإضافي رقم 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>السطر الإضافي رقم 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>السطر الإضافي رقم 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>السطر الإضافي رقم 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>الترميز والدقة</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>سطر النتيجة</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مُفعَّل</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>المنازل العشرية</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>تعذّر إنشاء نسخة عمل من ملف الإعدادات</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>تعذّرت كتابة الإعدادات</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>تعذّرت كتابة الإعدادات كاملةً</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>تعذّر إنشاء مجلد الإعدادات</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>ملفات لم تُحفظ: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>تعريفات المستخدم</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>هذه التعريفات عامة وتُحمَّل في كل جلسة.
لا يمكن تغييرها من الجلسات، وهي تتجاوز التعريفات التي تحمل الاسم نفسه في محرر الجلسة.
أدخل تعريفًا واحدًا في كل سطر.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>أمثلة:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>تحقّق</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>المتغيرات المستوردة: %1
الدوال المستوردة: %2
الوحدات المستوردة: %3
أرقام الأسطر التي فيها أخطاء: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>في هذه الأسطر أخطاء:
%1

هل تريد حفظ التعريفات على أي حال؟</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>لم يُعثر على تطابق</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>دوال المستخدم</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>لم يُعثر على تطابق</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>وحدات المستخدم</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>لم يُعثر على تطابق</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>متغيرات المستخدم</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>لا يوجد اتصال. يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>تعذّر التحقق من أحدث إصدار متاح.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 محدَّث.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>يتوفر إصدار أحدث (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;زر الموقع الإلكتروني للتنزيل.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
