<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>درباره Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>تیم Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>نویسنده اصلی | نشان | نگهدارنده</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>توسعه‌دهندگان اصلی</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>نویسنده نخستین</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>موتور ریاضی</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>سپاس‌گزاری</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>همه کسانی که مشکلی را گزارش کردند، نسخه‌ای را آزمودند یا برنامه را ترجمه کردند</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>حق نشر © 2026 تیم Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator نرم‌افزاری آزاد است: می‌توانید آن را بر پایه شرایط پروانه‌ای که همراه کد منبع آن منتشر شده است به کار ببرید، رونوشت کنید، تغییر دهید و به اشتراک بگذارید.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>این برنامه به امید سودمند بودن توزیع می‌شود، اما بدون هیچ ضمانتی؛ حتی بدون ضمانت ضمنی قابلیت فروش یا تناسب برای هدفی خاص.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>صفر کردن بیت‌ها</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>وارونه کردن بیت‌ها</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>جابه‌جایی بیت‌ها به چپ</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>جابه‌جایی بیت‌ها به راست</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>نمایه</translation>
    </message>
    <message>
        <source>area</source>
        <translation>مساحت</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>محیط</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>قطر</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>شعاع</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>حجم</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>مساحت رویه</translation>
    </message>
    <message>
        <source>height</source>
        <translation>ارتفاع</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>ارتفاع مایل</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>قطر وجه</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>قطر فضایی</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>طول یال</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>طول کمان</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>زاویه مرکزی (درجه)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>مقاومت</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>ولتاژ</translation>
    </message>
    <message>
        <source>current</source>
        <translation>جریان</translation>
    </message>
    <message>
        <source>power</source>
        <translation>توان</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>راکتانس القایی</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>راکتانس خازنی</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>ضریب خودالقایی</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>ظرفیت خازنی</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>بسامد</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>بسامد تشدید</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>ثابت دی‌الکتریک</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>قطر درونی رسانای بیرونی</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>قطر بیرونی رسانای درونی</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>تندی نور</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>توان ورودی</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>توان بازتابیده</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>توان عبوری</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>افت بازگشتی</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>ضریب بازتاب</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>نسبت موج ایستاده</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>امپدانس بهنجارشده</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>بسامد (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>دایره</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>مخروط</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>مکعب</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>استوانه</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>قطاع دایره</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>کره</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>معادله درجه دوم</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>تبدیل پایه لگاریتم</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>قانون اهم</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>توان</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>راکتانس</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>تشدید</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>بسامد رادیویی</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>امپدانس مشخصه (کابل هم‌محور)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>سرعت انتشار (کابل هم‌محور)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>نسبت موج ایستاده و افت بازگشتی</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>طول موج در فضای آزاد</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>آنتن‌ها</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>جبر</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>هندسه</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>الکترونیک</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>کتاب فرمول‌ها</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>جست‌وجوی ثابت‌ها</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>موردی یافت نشد</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>ریاضیات</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>فیزیک (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>شیمی (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>نجوم</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>دسته‌بندی‌نشده</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>همگانی</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>الکترومغناطیسی</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>فیزیکی‌شیمیایی</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>اتمی و هسته‌ای — عمومی</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>اتمی و هسته‌ای — الکتروضعیف</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>اتمی و هسته‌ای — الکترون</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>اتمی و هسته‌ای — میون</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>اتمی و هسته‌ای — تاو</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>اتمی و هسته‌ای — پروتون</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>اتمی و هسته‌ای — نوترون</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>اتمی و هسته‌ای — دوترون</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>اتمی و هسته‌ای — تریتون</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>اتمی و هسته‌ای — هلیون</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>اتمی و هسته‌ای — ذره آلفا</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>اتمی و هسته‌ای — یکاهای اتمی</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>اتمی و هسته‌ای — روابط تبدیل انرژی</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>اتمی و هسته‌ای — یکاهای پرتو ایکس</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>اتمی و هسته‌ای — تصحیح‌های پوشش مغناطیسی</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>جرم‌ها</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>طول عمرها</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>جرم‌های مولی</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>الکترونگاتیوی</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>انرژی یونش</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>ثابت‌های اسمی (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>بهترین برآوردهای کنونی (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>امپدانس مشخصه خلأ (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>ثابت کاهیده پلانک (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>گذردهی الکتریکی خلأ (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>ثابت گرانش نیوتون (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>تراوایی مغناطیسی خلأ (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>ثابت پلانک (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>تندی نور در خلأ (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>شتاب استاندارد گرانش (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>ثابت گرانش نیوتون تقسیم بر h-bar c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>طول پلانک</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>ثابت پلانک برحسب eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>جرم پلانک</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>هم‌ارز انرژی جرم پلانک برحسب GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>دمای پلانک</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>زمان پلانک</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>ثابت کاهیده پلانک برحسب eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>ثابت کاهیده پلانک ضرب در c برحسب MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>مگنتون بور</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>کوانتوم رسانایی (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>ثابت کولن (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>بار بنیادی (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>بار بنیادی تقسیم بر h-bar</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>مقدار قراردادی ثابت جوزفسون</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>ثابت جوزفسون</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>مقدار قراردادی آمپر-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>مقدار قراردادی کولن-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>مقدار قراردادی فاراد-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>مقدار قراردادی هانری-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>مقدار قراردادی اهم-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>مقدار قراردادی ولت-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>مقدار قراردادی وات-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>کوانتوم شار مغناطیسی (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>مگنتون هسته‌ای</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>وارون کوانتوم رسانایی</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>مقدار قراردادی ثابت فون کلیتزینگ</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>ثابت فون کلیتزینگ</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>یکای اتمی گشتاور دوقطبی مغناطیسی</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>یکای اتمی چگالی شار مغناطیسی</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>مگنتون بور برحسب eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>مگنتون بور برحسب Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>مگنتون بور برحسب وارون متر بر تسلا</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>مگنتون بور برحسب K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>مگنتون هسته‌ای برحسب eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>مگنتون هسته‌ای برحسب وارون متر بر تسلا</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>مگنتون هسته‌ای برحسب K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>مگنتون هسته‌ای برحسب MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>شعاع بور (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>ثابت ساختار ریز (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>انرژی هارتری (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>انرژی هارتری برحسب eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>کوانتوم گردش</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>کوانتوم گردش ضرب در 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>ثابت ریدبرگ (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>رابطه یکای جرم اتمی و هارتری</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>رابطه یکای جرم اتمی و هرتز</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>رابطه یکای جرم اتمی و وارون متر</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>رابطه یکای جرم اتمی و ژول</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>رابطه یکای جرم اتمی و کلوین</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>رابطه یکای جرم اتمی و کیلوگرم</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>یکای اتمی ابرقطبش‌پذیری نخست</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>یکای اتمی ابرقطبش‌پذیری دوم</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>یکای اتمی بار (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>یکای اتمی چگالی بار</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>یکای اتمی جریان</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>یکای اتمی گشتاور دوقطبی الکتریکی</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>یکای اتمی میدان الکتریکی</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>یکای اتمی گرادیان میدان الکتریکی</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>یکای اتمی قطبش‌پذیری الکتریکی</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>یکای اتمی پتانسیل الکتریکی</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>یکای اتمی گشتاور چارقطبی الکتریکی</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>یکای اتمی کنش</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>یکای اتمی انرژی</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>یکای اتمی نیرو</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>یکای اتمی طول</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>رابطه هرتز و یکای جرم اتمی</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>رابطه هرتز و الکترون‌ولت</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>رابطه هرتز و هارتری</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>رابطه هرتز و وارون متر</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>رابطه هرتز و ژول</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>رابطه هرتز و کلوین</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>رابطه هرتز و کیلوگرم</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>بسامد گذار فوق‌ریز سزیم-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>وارون ثابت ساختار ریز (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>رابطه وارون متر و یکای جرم اتمی</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>رابطه وارون متر و الکترون‌ولت</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>رابطه وارون متر و هارتری</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>رابطه وارون متر و هرتز</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>رابطه وارون متر و ژول</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>رابطه وارون متر و کلوین</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>رابطه وارون متر و کیلوگرم</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>رابطه ژول و یکای جرم اتمی</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>رابطه ژول و الکترون‌ولت</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>رابطه ژول و هرتز</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>رابطه ژول و هارتری</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>رابطه ژول و وارون متر</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>رابطه ژول و کلوین</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>رابطه ژول و کیلوگرم</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>رابطه کلوین و یکای جرم اتمی</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>رابطه کلوین و الکترون‌ولت</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>رابطه کلوین و هرتز</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>رابطه کلوین و هارتری</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>رابطه کلوین و وارون متر</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>رابطه کلوین و ژول</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>رابطه کلوین و کیلوگرم</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>رابطه کیلوگرم و یکای جرم اتمی</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>رابطه کیلوگرم و الکترون‌ولت</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>رابطه کیلوگرم و هرتز</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>رابطه کیلوگرم و هارتری</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>رابطه کیلوگرم و وارون متر</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>رابطه کیلوگرم و ژول</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>رابطه کیلوگرم و کلوین</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>ثابت شبکه سیلیسیم (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>کارایی نوری</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>یکای طبیعی انرژی</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>یکای طبیعی انرژی برحسب MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>یکای طبیعی کنش (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>یکای طبیعی کنش برحسب eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>یکای طبیعی طول</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>یکای طبیعی جرم</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>یکای طبیعی تکانه</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>یکای طبیعی تکانه برحسب MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>یکای طبیعی زمان</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>یکای طبیعی سرعت</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>ثابت ریدبرگ ضرب در c برحسب Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>ثابت ریدبرگ ضرب در hc برحسب eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>ثابت ریدبرگ ضرب در hc برحسب J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>ثابت جفت‌شدگی فرمی</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>زاویه آمیختگی ضعیف</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>نسبت جرم W به Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>سطح مقطع تامسون (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>جرم الکترون (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>جرم الکترون برحسب u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>هم‌ارز انرژی جرم الکترون (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>هم‌ارز انرژی جرم الکترون برحسب MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>طول موج کامپتون</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>طول موج کاهیده کامپتون</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>شعاع کلاسیک الکترون (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>نسبت بار به جرم الکترون</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی الکترون به دوترون</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>نسبت جرم الکترون به دوترون</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>ضریب g الکترون (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>نسبت ژیرومغناطیسی الکترون (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>نسبت ژیرومغناطیسی الکترون برحسب MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>نسبت جرم الکترون به هلیون</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>گشتاور مغناطیسی الکترون (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>ناهنجاری گشتاور مغناطیسی الکترون (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی الکترون به مگنتون بور</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی الکترون به مگنتون هسته‌ای</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>جرم مولی الکترون (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی الکترون به میون</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>نسبت جرم الکترون به میون</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی الکترون به نوترون</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>نسبت جرم الکترون به نوترون</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی الکترون به پروتون</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>نسبت جرم الکترون به پروتون</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>جرم اتمی نسبی الکترون (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>نسبت جرم الکترون به تاو</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>نسبت جرم الکترون به ذره آلفا</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی الکترون به هلیون پوشیده</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی الکترون به پروتون پوشیده</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>نسبت جرم الکترون به تریتون</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>رابطه الکترون‌ولت و یکای جرم اتمی</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>رابطه الکترون‌ولت و هارتری</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>رابطه الکترون‌ولت و هرتز</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>رابطه الکترون‌ولت و وارون متر</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>رابطه الکترون‌ولت و ژول</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>رابطه الکترون‌ولت و کلوین</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>رابطه الکترون‌ولت و کیلوگرم</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>رابطه هارتری و یکای جرم اتمی</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>رابطه هارتری و الکترون‌ولت</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>طول موج کامپتون میون</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>نسبت جرم میون به الکترون</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>ضریب g میون</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>گشتاور مغناطیسی میون</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>ناهنجاری گشتاور مغناطیسی میون</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی میون به مگنتون بور</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی میون به مگنتون هسته‌ای</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>جرم میون</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>هم‌ارز انرژی جرم میون</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>هم‌ارز انرژی جرم میون برحسب MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>جرم میون برحسب u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>جرم مولی میون</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>نسبت جرم میون به نوترون</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی میون به پروتون</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>نسبت جرم میون به پروتون</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>نسبت جرم میون به تاو</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>طول موج کاهیده کامپتون میون</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>طول موج کاهیده کامپتون تاو</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>طول موج کامپتون تاو</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>نسبت جرم تاو به الکترون</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>جرم تاو</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>هم‌ارز انرژی جرم تاو</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>جرم تاو برحسب u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>جرم مولی تاو</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>نسبت جرم تاو به میون</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>نسبت جرم تاو به نوترون</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>نسبت جرم تاو به پروتون</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>نسبت بار به جرم پروتون</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>طول موج کامپتون پروتون</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>نسبت جرم پروتون به الکترون</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>ضریب g پروتون (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>نسبت ژیرومغناطیسی پروتون (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>نسبت ژیرومغناطیسی پروتون برحسب MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>گشتاور مغناطیسی پروتون (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی پروتون به مگنتون بور</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی پروتون به مگنتون هسته‌ای</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>تصحیح پوشش مغناطیسی پروتون</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>جرم پروتون (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>هم‌ارز انرژی جرم پروتون</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>هم‌ارز انرژی جرم پروتون برحسب MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>جرم پروتون برحسب u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>جرم مولی پروتون (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>نسبت جرم پروتون به میون</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی پروتون به نوترون</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>نسبت جرم پروتون به نوترون</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>جرم اتمی نسبی پروتون (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>شعاع بار پروتون (جذر میانگین مربعی)</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>نسبت جرم پروتون به تاو</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>طول موج کاهیده کامپتون پروتون</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>نسبت ژیرومغناطیسی پروتون پوشیده</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>نسبت ژیرومغناطیسی پروتون پوشیده برحسب MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>گشتاور مغناطیسی پروتون پوشیده</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی پروتون پوشیده به مگنتون بور</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی پروتون پوشیده به مگنتون هسته‌ای</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>طول موج کامپتون نوترون</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی نوترون به الکترون</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>نسبت جرم نوترون به الکترون</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>ضریب g نوترون (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>نسبت ژیرومغناطیسی نوترون (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>نسبت ژیرومغناطیسی نوترون برحسب MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>گشتاور مغناطیسی نوترون (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی نوترون به مگنتون بور</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی نوترون به مگنتون هسته‌ای</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>جرم نوترون (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>هم‌ارز انرژی جرم نوترون</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>هم‌ارز انرژی جرم نوترون برحسب MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>جرم نوترون برحسب u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>جرم مولی نوترون (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>نسبت جرم نوترون به میون</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی نوترون به پروتون</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>اختلاف جرم نوترون و پروتون</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>هم‌ارز انرژی اختلاف جرم نوترون و پروتون</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>هم‌ارز انرژی اختلاف جرم نوترون و پروتون برحسب MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>اختلاف جرم نوترون و پروتون برحسب u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>نسبت جرم نوترون به پروتون</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>جرم اتمی نسبی نوترون (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>نسبت جرم نوترون به تاو</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی نوترون به پروتون پوشیده</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>طول موج کاهیده کامپتون نوترون</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی دوترون به الکترون</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>نسبت جرم دوترون به الکترون</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>ضریب g دوترون</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>گشتاور مغناطیسی دوترون</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی دوترون به مگنتون بور</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی دوترون به مگنتون هسته‌ای</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>جرم دوترون</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>هم‌ارز انرژی جرم دوترون</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>هم‌ارز انرژی جرم دوترون برحسب MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>جرم دوترون برحسب u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>جرم مولی دوترون</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی دوترون به نوترون</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی دوترون به پروتون</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>نسبت جرم دوترون به پروتون</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>جرم اتمی نسبی دوترون (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>شعاع بار دوترون (جذر میانگین مربعی)</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>نسبت جرم تریتون به الکترون</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>ضریب g تریتون (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>گشتاور مغناطیسی تریتون (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی تریتون به مگنتون بور</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی تریتون به مگنتون هسته‌ای</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>جرم تریتون (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>هم‌ارز انرژی جرم تریتون</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>هم‌ارز انرژی جرم تریتون برحسب MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>جرم تریتون برحسب u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>جرم مولی تریتون (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>نسبت جرم تریتون به پروتون</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>جرم اتمی نسبی تریتون (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی تریتون به پروتون</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>نسبت جرم هلیون به الکترون</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>ضریب g هلیون (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>گشتاور مغناطیسی هلیون (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی هلیون به مگنتون بور</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی هلیون به مگنتون هسته‌ای</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>جرم هلیون (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>هم‌ارز انرژی جرم هلیون</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>هم‌ارز انرژی جرم هلیون برحسب MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>جرم هلیون برحسب u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>جرم مولی هلیون (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>نسبت جرم هلیون به پروتون</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>جرم اتمی نسبی هلیون (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>جابه‌جایی پوشش هلیون</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>نسبت ژیرومغناطیسی هلیون پوشیده</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>نسبت ژیرومغناطیسی هلیون پوشیده برحسب MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>گشتاور مغناطیسی هلیون پوشیده</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی هلیون پوشیده به مگنتون بور</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>نسبت گشتاور مغناطیسی هلیون پوشیده به مگنتون هسته‌ای</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی هلیون پوشیده به پروتون</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>نسبت گشتاور مغناطیسی هلیون پوشیده به پروتون پوشیده</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>جرم ذره آلفا</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>جرم ذره آلفا برحسب u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>هم‌ارز انرژی جرم ذره آلفا</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>هم‌ارز انرژی جرم ذره آلفا برحسب MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>نسبت جرم ذره آلفا به الکترون</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>نسبت جرم ذره آلفا به پروتون</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>شعاع بار ذره آلفا (جذر میانگین مربعی)</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>جرم مولی ذره آلفا</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>جرم اتمی نسبی ذره آلفا (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>ثابت جرم اتمی (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>ثابت آووگادرو</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>ثابت بولتزمن (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>ثابت بولتزمن برحسب eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>ثابت بولتزمن برحسب Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>ثابت بولتزمن برحسب وارون متر بر کلوین</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>الکترون‌ولت (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>ثابت فاراده (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>ثابت تابش نخست (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>ثابت تابش نخست برای تابندگی طیفی</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>ثابت مولی گازها (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>ثابت لوشمیت (n₀، 273.15 K، 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>ثابت لوشمیت (n₀، 273.15 K، 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>ثابت مولی پلانک</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>ثابت تابش دوم (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>ثابت استفان-بولتزمن (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>فاصله شبکه سیلیسیم آرمانی (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>هم‌ارز انرژی ثابت جرم اتمی</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>هم‌ارز انرژی ثابت جرم اتمی برحسب MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>رابطه یکای جرم اتمی و الکترون‌ولت</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>ثابت جرم مولی (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>جرم مولی کربن-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>حجم مولی گاز آرمانی (273.15 K، 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>حجم مولی گاز آرمانی (273.15 K، 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>حجم مولی سیلیسیم</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>ثابت ساکور-تترود (1 K، 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>ثابت ساکور-تترود (1 K، 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>ثابت قانون جابه‌جایی وین برای بسامد</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>ثابت قانون جابه‌جایی وین برای طول موج</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>جو استاندارد (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>فشار حالت استاندارد (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>آنگستروم ستاره (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>یکای x مس</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>یکای x مولیبدن</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>یکای اتمی مغناطش‌پذیری</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>یکای اتمی جرم (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>یکای اتمی تکانه</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>یکای اتمی گذردهی</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>یکای اتمی زمان</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>یکای اتمی سرعت</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>رابطه هارتری و هرتز</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>رابطه هارتری و وارون متر</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>رابطه هارتری و ژول</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>رابطه هارتری و کلوین</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>رابطه هارتری و کیلوگرم</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>اختلاف پوشش d و p در HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>اختلاف پوشش t و p در HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>پی (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>عدد اویلر (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>نسبت طلایی (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>ثابت اویلر-ماسکرونی (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>شعاع اسمی خورشید</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>تابش کل اسمی خورشید</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>درخشندگی اسمی خورشید</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>دمای مؤثر اسمی خورشید</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>پارامتر جرم اسمی خورشید</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>شعاع استوایی اسمی زمین</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>شعاع قطبی اسمی زمین</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>پارامتر جرم اسمی زمین</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>شعاع استوایی اسمی مشتری</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>شعاع قطبی اسمی مشتری</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>پارامتر جرم اسمی مشتری</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>مقدار میانگین یک منهای آهنگ TCG نسبت به TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>پارامتر جرم خورشید (سازگار با TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>پارامتر جرم خورشید (سازگار با TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>شعاع استوایی زمین (سازگار با TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>ضریب شکل دینامیکی زمین</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>آهنگ زمانی تغییر ضریب شکل دینامیکی زمین</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>ثابت گرانشی زمین‌مرکزی (سازگار با TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>ثابت گرانشی زمین‌مرکزی (سازگار با TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>ثابت گرانشی زمین‌مرکزی (سازگار با TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>پتانسیل ژئوئید</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>سرعت زاویه‌ای میانگین اسمی زمین (سازگار با TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>نسبت جرم ماه به زمین</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>نسبت جرم خورشید به عطارد</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>نسبت جرم خورشید به زهره</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>نسبت جرم خورشید به مریخ</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>نسبت جرم خورشید به مشتری</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>نسبت جرم خورشید به زحل</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>نسبت جرم خورشید به اورانوس</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>نسبت جرم خورشید به نپتون</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>نسبت جرم خورشید به (134340) پلوتو</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>نسبت جرم خورشید به (136199) اریس</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>نسبت جرم (1) سرس به خورشید</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>نسبت جرم (2) پالاس به خورشید</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>نسبت جرم (4) وستا به خورشید</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>میل میانگین دایرةالبروج در J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>حوزه</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>زیرحوزه</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>جست‌وجو</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>موردی یافت نشد</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>یکا</translation>
    </message>
    <message>
        <source>All</source>
        <translation>همه</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>ثابت‌ها</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>پایه</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>علمی (پهن)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>علمی (باریک)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>صفحه‌دکمه سفارشی</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>رونوشت از پیش‌تنظیم</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>ردیف‌ها:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>ستون‌ها:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>پیش‌تنظیم:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>ردیف</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>ستون</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>برچسب</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>رفتار</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>برای جایگزینی جدول با چیدمان برگزیده، روی «رونوشت از پیش‌تنظیم» کلیک کنید.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>برای ویرایش یک خانه «برچسب» یا «متن»، روی آن دوبار کلیک کنید. برچسب روی دکمه نمایش داده می‌شود. متن در عبارت درج می‌شود.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>عیب‌یابی برنامه</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>رونوشت در حافظه موقت</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>ثانیه</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>متر</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>کیلوگرم</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>آمپر</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>کلوین</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>مول</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>کاندلا</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>رادیان</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>استرادیان</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>هرتز</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>نیوتون</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>پاسکال</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>ژول</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>وات</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>کولن</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>ولت</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>فاراد</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>اهم</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>زیمنس</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>وبر</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>تسلا</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>هانری</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>درجه سلسیوس</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>لومن</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>لوکس</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>بکرل</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>گری</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>سیورت</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>کاتال</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>متر مکعب</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>میلی‌متر مکعب</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>سانتی‌متر مکعب</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>دسی‌متر مکعب</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>کیلومتر مکعب</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>میلی‌متر مربع</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>کیلومتر مربع</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>متر مربع</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>دقیقه</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ساعت</translation>
    </message>
    <message>
        <source>day</source>
        <translation>روز</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>یکای نجومی</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>درجه</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>دقیقه قوسی</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>ثانیه قوسی</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>میلی‌ثانیه قوسی</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>میکروثانیه قوسی</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>هکتار</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>لیتر</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>تن</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>دالتون</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>الکترون‌ولت</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>جریب انگلیسی (acre)</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>آنگستروم</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>اتمسفر</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>یکای جرم اتمی</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>بار (یکای فشار)</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>بیت</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>یکای گرمایی بریتانیایی</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>بایت</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>کالری</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>قیراط</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>پیمانه</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>پیمانه (امپریال)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>پیمانه (ژاپنی)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>پیمانه (آمریکایی)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>درجه فارنهایت</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>فاتوم</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>اونس مایع (امپریال)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>اونس مایع (آمریکایی)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>درم مایع (امپریال)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>درم مایع (آمریکایی)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>فوت</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>فوت مربع</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>فوت مکعب</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>فرلانگ</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>گالن (امپریال)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>گالن (آمریکایی)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>گیل (امپریال)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>گیل (آمریکایی)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>گراد</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>گرین</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>گرم</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>هارتلی</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>یکای انرژی هارتری</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>اسب بخار</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>اینچ</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>اینچ مربع</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>اینچ مکعب</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>عیار (طلا)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>گره</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>دقیقه نوری</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>ثانیه نوری</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>سال نوری</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>تن بلند</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>مایل</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>مایل مربع</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>مایل مکعب</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>مایل بر ساعت</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>کیلومتر بر ساعت</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>نت</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>مایل دریایی</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>اونس</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>پارسک</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>پاینت (امپریال)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>پاینت (آمریکایی)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>پوند</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>پوند بر اینچ مربع</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>کوارت (امپریال)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>کوارت (آمریکایی)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>بشکه نفت</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>بشکه آبجو (آمریکایی)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>راد</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>یارد مربع</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>یارد مکعب</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>تن کوتاه</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>استون</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>قاشق غذاخوری</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>قاشق غذاخوری (استرالیایی)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>قاشق غذاخوری (امپریال)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>قاشق غذاخوری (آمریکایی)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>قاشق دسرخوری</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>قاشق چای‌خوری</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>قاشق چای‌خوری (امپریال)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>قاشق چای‌خوری (آمریکایی)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>تور</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>دور</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>گردش</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>دور در دقیقه</translation>
    </message>
    <message>
        <source>week</source>
        <translation>هفته</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>کیلووات‌ساعت</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>میلی‌متر جیوه</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>کواد</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>یارد</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>سده ژولینی</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>سال ژولینی</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>سال نجومی</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>سال گرمسیری</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>نتیجه کنونی:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>نتیجه بخش برگزیده: ناموجود</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>نتیجه بخش برگزیده:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>نتیجه بخش برگزیده: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>یکای کاربر</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>یکا</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>تابع کاربر</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>آرگومان</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>عبارت</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 نامی رزروشده است، لطفاً نام دیگری برگزینید</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 تعریف سراسری کاربر است و در این نشست نمی‌توان آن را بازنویسی کرد.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 نام یک متغیر است، لطفاً نام دیگری برگزینید یا متغیر را حذف کنید</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>آرگومان %1 بیش از یک بار به کار رفته است</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 نام یک یکای داخلی است، لطفاً نام دیگری برگزینید</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>یکا نباید صفر باشد</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 نام یک تابع کاربر است، لطفاً نام دیگری برگزینید یا تابع را حذف کنید</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>خطای نحوی</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>روی NaN نمی‌توان عملیات انجام داد</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>محاسبه متوقف شد - ناپایداری عددی رخ داد</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>زیرریز - نتیجه بسیار کوچک خارج از بازه اعداد Quarkulator است</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>سرریز - نتیجه بسیار بزرگ خارج از بازه اعداد Quarkulator است</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>تقسیم بر صفر</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>سرریز - نتیجه منطقی از بیشینه 256 بیت فراتر می‌رود</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>سرریز - نتیجه صحیح از بیشینه مجاز برای اعداد صحیح فراتر می‌رود</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>بسیار زمان‌بر - محاسبه رد شد</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>ناسازگاری ابعاد - کمیت‌هایی با ابعاد گوناگون را نمی‌توان مقایسه کرد، با هم جمع کرد و مانند آن</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>بُعد نامعتبر - ممکن است عملیات آرگومان‌های بی‌بعد نیاز داشته باشد</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>عملیات برای این آرگومان‌ها تعریف نشده است</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>NaN را به‌عنوان آرگومان نمی‌پذیرد</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>برای دامنه آرگومان تعریف نشده است</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>نتیجه خارج از بازه است</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>خطای درونی، لطفاً اشکال را گزارش کنید</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>محاسبه بیش از حد پرهزینه است</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>تعداد آرگومان‌ها نادرست است</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>بُعد نامعتبر - ممکن است تابع آرگومان‌های بی‌بعد نیاز داشته باشد</translation>
    </message>
    <message>
        <source>error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>عبارت نامعتبر</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>یکای ناشناخته</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>تابع یا متغیر ناشناخته</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>بازگشت پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>تعریف ذخیره‌شده آسیب دیده است؛ لطفاً تابع را دوباره تعریف کنید</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>مقصد تبدیل باید یک یکا باشد</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>تبدیل ناموفق بود - ناسازگاری ابعاد</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>سند JSON</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>سند متنی ساده</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>سند HTML</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>بیشینه</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>کمینه</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>حاصل‌ضرب</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>جمع</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>مجموع سری</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>شمارش</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>فهرست صریح</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>درجه‌های کمان</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>گرادهای کمان</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>رادیان‌ها</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>دورها</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>قدر مطلق</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>ریشه سوم</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>گرد کردن رو به بالا (سقف)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>گرد کردن رو به پایین (کف)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>بخش کسری</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>بخش صحیح</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>گرد کردن نیمه به دور از صفر</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; دقت]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>گرد کردن نیمه به زوج</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>تابع علامت</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>ریشه n-ام</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>ریشه دوم</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>گرد کردن رو به صفر (برش)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>تبدیل به نمایش دودویی</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>تبدیل به نمایش دودویی با پرکننده</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>تبدیل به نمایش ده‌دهی</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>تبدیل به نمایش شانزده‌شانزدهی</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>تبدیل به نمایش شانزده‌شانزدهی با پرکننده</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>تبدیل به نمایش هشت‌هشتی</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>تبدیل به نمایش هشت‌هشتی با پرکننده</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>AND منطقی</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>پوشاندن تا اندازه بیتی</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>NOT منطقی</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>OR منطقی</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>شمار بیت‌های یک (وزن همینگ)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>جابه‌جایی حسابی به چپ</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>جابه‌جایی حسابی به راست</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>گسترش علامت یک مقدار</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>XOR منطقی</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>جرم ماده</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>مولاریته</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>جرم مولی</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>ترکیب (ضریب دوجمله‌ای)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>جایگشت (ترتیب)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>مزدوج مختلط</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>بخش موهومی</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>فاز عدد مختلط</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>بخش حقیقی</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>تبدیل به شکل دکارتی عدد مختلط</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>تبدیل به شکل مثلثاتی عدد مختلط</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>تبدیل به شکل نمایی عدد مختلط</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>تبدیل به شکل cis عدد مختلط</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>تبدیل به شکل فازوری عدد مختلط</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>تبدیل مهر زمانی یونیکس به تاریخ</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>مهر_زمانی_یونیکس; x ساعت اختلاف با GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>تبدیل تاریخ به مهر زمانی یونیکس</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; x ساعت اختلاف با GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>تابع نمایی</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>لگاریتم طبیعی</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>لگاریتم در پایه دلخواه</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>پایه; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>لگاریتم اعشاری</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>لگاریتم دودویی</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>کدگشایی مقدار دودویی IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; بیت‌های_نما; بیت‌های_مانتیس [; بایاس_نما]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>کدگشایی مقدار دودقتی 64 بیتی</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>کدگذاری مقدار دودقتی 64 بیتی</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>باقی‌مانده گرد کردن به دودقتی 64 بیتی</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>کدگذاری مقدار دودویی IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>باقی‌مانده گرد کردن به تک‌دقتی 32 بیتی</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>کدگشایی مقدار نیم‌دقتی 16 بیتی</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>کدگذاری مقدار نیم‌دقتی 16 بیتی</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>باقی‌مانده گرد کردن به نیم‌دقتی 16 بیتی</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>کدگشایی مقدار 128 بیتی با دقت چهارگانه</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>کدگذاری مقدار 128 بیتی با دقت چهارگانه</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>باقی‌مانده گرد کردن به دقت چهارگانه 128 بیتی</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>گرد کردن به مقدار دودقتی 64 بیتی</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>گرد کردن به مقدار تک‌دقتی 32 بیتی</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>گرد کردن به مقدار نیم‌دقتی 16 بیتی</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>گرد کردن به مقدار 128 بیتی با دقت چهارگانه</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>کدگشایی مقدار تک‌دقتی 32 بیتی</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>کدگذاری مقدار تک‌دقتی 32 بیتی</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>باقی‌مانده اقلیدسی</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>مقدار; پیمانه</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>بزرگ‌ترین مقسوم‌علیه مشترک</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>خارج‌قسمت صحیح</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>مقسوم; مقسوم‌علیه</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>کوچک‌ترین مضرب مشترک</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>باقی‌مانده</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>توان‌رسانی پیمانه‌ای</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>پایه; نما; پیمانه</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>تبدیل به نمادگذاری شصت‌گانی</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>تبدیل به نمادگذاری مهندسی</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>تبدیل به نمایش گویا</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>تبدیل به نمادگذاری علمی</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>مقدار عددی کمیت</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>تابع توزیع تجمعی دوجمله‌ای</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>بیشینه; آزمایش‌ها; احتمال</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>میانگین توزیع دوجمله‌ای</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>آزمایش‌ها; احتمال</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>تابع جرم احتمال دوجمله‌ای</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>موفقیت‌ها; آزمایش‌ها; احتمال</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>واریانس توزیع دوجمله‌ای</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>تابع توزیع تجمعی فوق‌هندسی</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>بیشینه; کل; موفقیت‌ها; آزمایش‌ها</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>میانگین توزیع فوق‌هندسی</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>کل; موفقیت‌ها; آزمایش‌ها</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>تابع جرم احتمال فوق‌هندسی</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>تعداد; کل; موفقیت‌ها; آزمایش‌ها</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>واریانس توزیع فوق‌هندسی</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>تابع توزیع تجمعی پواسون</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>رویدادها; میانگین_رویدادها</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>میانگین توزیع پواسون</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>میانگین_رویدادها</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>تابع جرم احتمال پواسون</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>واریانس توزیع پواسون</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>عدد اعشاری تصادفی</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[رقم‌ها]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>عدد صحیح تصادفی</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>بیشینه [; کمینه]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>تابع خطا</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>تابع خطای مکمل</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>تعمیم فاکتوریل [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>انحراف مطلق</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>میانگین (میانگین حسابی)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>میانگین</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>میانگین هندسی</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>میانه انحراف مطلق</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>میانه (صدک پنجاهم)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>انحراف معیار جامعه (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>انحراف معیار نمونه (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>واریانس جامعه (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>واریانس نمونه (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>تعداد ستون‌های ماتریس</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>ماتریس همبستگی جامعه (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>ماتریس همبستگی نمونه (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>ماتریس کوواریانس جامعه (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>ماتریس کوواریانس نمونه (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>ضرب برداری</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>دترمینان</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>ضرب نقطه‌ای</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>تخت کردن ماتریس</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>ماتریس وارون</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>نرم بردار یا ماتریس</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>رتبه ماتریس</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>تعداد ردیف‌های ماتریس</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>شکل فهرست یا ماتریس</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>اثر ماتریس</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>ترانهاده ماتریس</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>آرک‌کسینوس</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>کسینوس هذلولوی وارون</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>آرک‌سینوس</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>آرک‌تانژانت</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>آرک‌تانژانت با دو آرگومان</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>سینوس هذلولوی وارون</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>تانژانت هذلولوی وارون</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>کسینوس</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>کسینوس هذلولوی</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>کسینوس به‌علاوه سینوس موهومی</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>کتانژانت</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>کسکانت</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>سکانت</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>سینوس</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>سینوس هذلولوی</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>تانژانت</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>تانژانت هذلولوی</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>شیمی</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>اعداد مختلط</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>ترکیبیات</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>احتمال</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>آمار</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>تجمیع</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>اعداد تصادفی</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>تبدیل مبنا</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>قالب‌بندی اعداد</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>حساب اعداد صحیح</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>توابع ویژه</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>نمایی و لگاریتمی</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>تبدیل زاویه</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>مثلثات</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>بیتی</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>ممیز شناور</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>تاریخ و زمان</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>جبر خطی</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>همه</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>شناسه</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>جست‌وجو</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>حوزه</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>موردی یافت نشد</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>توابع</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>حذف همه محاسبه‌های بالا</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>حذف این محاسبه</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>حذف همه محاسبه‌های پایین</translation>
    </message>
    <message>
        <source>History</source>
        <translation>تاریخچه</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>ویرایشگر عبارت</translation>
    </message>
    <message>
        <source>View</source>
        <translation>نما</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>پیمایش نتیجه‌ها</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>جست‌وجوی ثابت‌ها</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>عبارت پیشین تاریخچه</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>عبارت بعدی تاریخچه</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>کوچک‌نمایی</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>پیمایش نتیجه‌ها یک صفحه به بالا</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>پیمایش نتیجه‌ها یک صفحه به پایین</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>پیمایش نتیجه‌ها یک خط به بالا</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>پیمایش نتیجه‌ها یک خط به پایین</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>رفتن به نخستین نتیجه</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>رفتن به آخرین نتیجه</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>میان‌برهای صفحه‌کلید</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>جست‌وجوی کنش‌ها(&amp;S):</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>جست‌وجو بر پایه کنش، دسته یا میان‌بر</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>کنش</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>پیش‌فرض</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>سفارشی</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>روی یک خانه کلیک کنید و میان‌بری را فشار دهید. برای غیرفعال کردن آن یا بازگرداندن پیش‌فرض، از منوی ردیف استفاده کنید.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>بازگرداندن همه پیش‌فرض‌ها</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>روی یک خانه «سفارشی» کلیک کنید و میان‌بر خود را فشار دهید. برای غیرفعال کردن یک میان‌بر یا بازگرداندن پیش‌فرض آن، از منوی ردیف استفاده کنید. هر دنباله می‌تواند تا چهار ترکیب کلید داشته باشد.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>میان‌بر سفارشی برای %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>گزینه‌های میان‌بر برای %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>غیرفعال کردن میان‌بر</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>بازگرداندن پیش‌فرض</translation>
    </message>
    <message>
        <source>None</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>این میان‌بر غیرفعال است.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>میان‌بر سفارشی: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>از میان‌بر پیش‌فرض استفاده می‌کند: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>در ویرایشگر عبارت کار می‌کند.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>در پنجره فعال Quarkulator کار می‌کند.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>ضبط یک میان‌بر جایگزین میان‌برهای موجود می‌شود.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>ممکن است میان‌برهای سیستم پیش از رسیدن به Quarkulator گرفته شوند.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>میان‌بر را فشار دهید...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>استفاده از پیش‌فرض</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>میان‌بر نامعتبر</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>یک ترکیب کلید برای تخصیص برگزینید.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>کلید رزروشده</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>کلیدهای Enter و Return عبارت‌ها را ارزیابی می‌کنند، Escape پنجره‌های بازشو را می‌بندد و Tab تمرکز را جابه‌جا می‌کند. میان‌بر دیگری برگزینید.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>میان‌بر پیش‌تر تخصیص یافته است</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>این میان‌بر با این موارد تداخل دارد:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>آیا آن را دوباره تخصیص می‌دهید و پیوندهای متداخل را حذف می‌کنید؟ یک دنباله کوتاه‌تر با دنباله‌هایی که با همان کلیدها آغاز می‌شوند نیز تداخل دارد.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>تخصیص دوباره</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>ارزیابی عبارت</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>جمع</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>تفریق</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>ضرب</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>تقسیم</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>جداکننده اعشار</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>پاک کردن عبارت</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>نمادگذاری علمی</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>پرانتز چپ</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>پرانتز راست</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>توان</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>ریشه دوم</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>ریشه n-ام</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>لگاریتم اعشاری</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>باقی‌مانده</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>پس‌بر</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>درصد وابسته به بافت</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>فاکتوریل</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>پی</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>آخرین نتیجه</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>مربع</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>جداکننده آرگومان‌ها</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>تابع نمایی</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>لگاریتم طبیعی</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>سینوس</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>سینوس وارون</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>کسینوس</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>کسینوس وارون</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>تانژانت</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>تانژانت وارون</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>متغیر سراسری کاربر</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>تابع سراسری کاربر</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>یکای سراسری کاربر</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>نگه داشتن</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>خصوصی کردن...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>غیرفعال(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>غیرفعال کردن(&amp;D)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>غیرفعال کردن</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>پیمایش</translation>
    </message>
    <message>
        <source>View</source>
        <translation>نما</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>سایر</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>متن ساده(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>درون‌برد(&amp;I)...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>تعریف‌های کاربر(&amp;D)...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>زبانه تازه(&amp;T)</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>زبانه خصوصی تازه(&amp;P)</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>پنجره تازه(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>باز کردن(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>تغییر نام(&amp;R)...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>همانندسازی(&amp;N)...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>پاک کردن تاریخچه(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>بستن زبانه(&amp;C)</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>بازگشایی زبانه بسته‌شده(&amp;S)</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>باز کردن پوشه نشست‌ها(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>خروج(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>واگرد(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ازنو(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>برش(&amp;T)</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>پاک کردن عبارت(&amp;X)</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>بازنشانی(&amp;E)</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>رونوشت آخرین نتیجه(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>رونوشت(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>چسباندن(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>گزینش عبارت(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>قرار دادن در پرانتز(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>ثابت‌ها(&amp;C)</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>حالت تمام‌صفحه(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>توابع(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>تاریخچه(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>پایه(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>علمی (پهن)(&amp;S)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>علمی (باریک)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>سفارشی(&amp;C)</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>کتاب فرمول‌ها(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>نوار وضعیت(&amp;S)</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>منوی اصلی(&amp;M)</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>متغیرهای کاربر(&amp;V)</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>میدان بیتی</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>چپ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>راست(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>بالا(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>پایین(&amp;D)</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>بستن قاب(&amp;N)</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>توابع کاربر(&amp;R)</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>یکاهای کاربر(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>درجه(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>رادیان(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>گراد(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>دور(&amp;T)</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>گردش(&amp;V)</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>همیشه در بالا(&amp;T)</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>باز کردن زبانه خصوصی هنگام آغاز</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>هر بار که Quarkulator آغاز می‌شود، یک زبانه خصوصی تازه باز و روی آن متمرکز شود.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>فعال کردن پنجره موجود</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>باز کردن پنجره تازه</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>باز کردن زبانه تازه</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>درج خودکار ans(&amp;N)</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>اگر عبارت تازه‌ای با + یا - یا * یا / آغاز شود، Quarkulator نخست &quot;ans&quot; را درج می‌کند.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>تکمیل خودکار(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>پذیرش با Enter(&amp;A)</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>پیشنهاد کنونی تکمیل خودکار با Enter پذیرفته شود، بی‌آنکه نخست با کلیدهای جهت‌نما گزینش شود.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>توابع داخلی(&amp;B)</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>متغیرهای داخلی(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>یکاها(&amp;U)</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>توابع کاربر(&amp;F)</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>متغیرهای کاربر(&amp;R)</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>نگه داشتن عبارت پس از ارزیابی</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>پس از فشردن Enter، عبارت واردشده در ویرایشگر گزیده بماند.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>قالب اعداد...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>بازنشانی همه تنظیمات...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>میان‌برهای صفحه‌کلید(&amp;K)...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>ویرایش صفحه‌دکمه سفارشی(&amp;C)...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>بزرگ‌نمایی(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>کوچک‌نمایی(&amp;O)</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>زبانه نشست یا قاب بعدی</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>زبانه نشست یا قاب پیشین</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>تمرکز روی کنترل بعدی</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>تمرکز روی کنترل پیشین</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>نمادگذاری &amp;&amp; دقت...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>هرگز</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>همیشه</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>تنها برای عبارت‌های تک‌خطی</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>نمایش پیش‌نمایش زنده نتیجه(&amp;P)</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>ذخیره جای پنجره هنگام خروج(&amp;W)</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>رنگ‌آمیزی نحوی(&amp;H)</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>گروه‌بندی رقم‌ها در ورودی(&amp;I)</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>رقم‌های ورودی با قالب اعداد برگزیده گروه‌بندی شوند.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>تنظیم‌های خودکار ورودی(&amp;A)</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>عملگرها، فاصله‌گذاری، پرانتزها و توان‌ها خودکار تنظیم شوند و ورودی به نویسه‌های معتبر محدود شود.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>مکان‌نمای چشمک‌زن(&amp;B)</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>مکان‌نما در ویرایشگر عبارت چشمک بزند.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>Escape ویرایشگر را پاک می‌کند(&amp;E)</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>ویرایشگر عبارتِ دارای تمرکز، پس از بستن هر پنجره بازشو یا پیش‌نمایش، با Escape پاک شود.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>برجسته‌سازی زیر نشانگر</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>فاصله کوچک</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>فاصله متوسط</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>فاصله بزرگ</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>گروه‌بندی تنها بخش صحیح</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>رونوشت خودکار نتیجه‌های تازه</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>رد شدن از تأیید پاک کردن تاریخچه</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>ساده‌سازی عبارت‌های نمایش‌داده‌شده</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>حد اندازه تاریخچه(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>قلم(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>پوسته(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>کلاسیک(&amp;C)</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>استفاده از ظاهری همانند Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>نوین(&amp;M)</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>استفاده از پوسته Quarkulator در همه بخش‌های پنجره</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>دورگه(&amp;H)</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>استفاده از ظاهر کلاسیک با پنل‌هایی به پوسته Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>سفارشی(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>پیروی از سیستم(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>روشن(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>تیره(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>سیستم(&amp;S)</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>پوسته Quarkulator(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>زبان(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>ویرگول(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>پیش‌فرض سیستم(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>نقطه(&amp;D)</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>نقطه و ویرگول(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>0 رقم(&amp;0)</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>15 رقم(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>2 رقم(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>3 رقم(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>50 رقم(&amp;5)</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>8 رقم(&amp;8)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>سفارشی(&amp;C)...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>نزدیک‌ترین، نیمه به دور از صفر (round)(&amp;A)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>نزدیک‌ترین، نیمه به زوج (roundeven)(&amp;E)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>رو به صفر (trunc)(&amp;Z)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>گرد کردن رو به بالا (ceil)(&amp;C)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>گرد کردن رو به پایین (floor)(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>خودکار(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>دودویی(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>مهندسی(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>حذف صفرهای انتهایی(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>ممیز ثابت(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>شانزده‌شانزدهی(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>هشت‌هشتی(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>گویا(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>علمی(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>دکارتی(&amp;R)</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>نمایی</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>مثلثاتی</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>فازوری</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>شصت‌گانی(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>نمایی (m·s⁻¹)(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>کسری (m/s)(&amp;F)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>راهنمای کاربر(&amp;M)</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>بررسی به‌روزرسانی‌ها(&amp;U)</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>مشکلات و بازخورد(&amp;F)</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>جامعه کاربران</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>کد منبع</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>کمک مالی(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>درباره Quarkulator(&amp;A)</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>عیب‌یابی برنامه(&amp;N)</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>راهنمای بافتاری</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>محاسبه دوباره از محاسبه %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>به حد اندازه تاریخچه رسیدید</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>این محاسبه آخرین جای خالی تاریخچه را پر می‌کند. محاسبه‌های بعدی قدیمی‌ترین محاسبه را از تاریخچه حذف می‌کنند. می‌توانید این حد را از نشست &gt; حد اندازه تاریخچه افزایش دهید.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>نمایه آغاز محاسبه دوباره نامعتبر است</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>در حال ویرایش محاسبه. برای لغو، دو بار Esc را فشار دهید.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>مقدار کنونی: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>پاک کردن تاریخچه</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>محاسبه‌های این نشست و عبارت ناتمام پاک شوند؟</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>متغیرها، توابع و یکاهای نشست نگه داشته می‌شوند.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>بازنشانی</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>محاسبه‌های این نشست، عبارت ناتمام، متغیرها، توابع و یکاها بازنشانی شوند؟</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>تعریف‌های سراسری کاربر نگه داشته می‌شوند.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>تنظیمات محاسبه</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>نتیجه‌های آزمایش</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>نتیجه‌های اعمال</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>تعریف‌های کاربر ذخیره شدند.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>تعریف‌های کاربر</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>پرونده تعریف‌های کاربر نوشته نشد.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>ثابت‌ها</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>توابع</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>متغیرهای کاربر</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>توابع کاربر</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>یکاهای کاربر</translation>
    </message>
    <message>
        <source>History</source>
        <translation>تاریخچه</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>درون‌برد نشست</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>پرونده JSON ⁦(*.json);;هر پرونده ⁦(*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>خواندن از پرونده %1 ممکن نیست</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>پرونده برگزیده JSON معتبر نیست: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>پرونده برگزیده پرونده JSON نشست Quarkulator نیست.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>این پرونده از قالب منسوخ نشست‌های Quarkulator استفاده می‌کند و درون‌برد نمی‌شود.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>فیلد الزامی $schema در پرونده JSON برگزیده نیست.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>پرونده JSON برگزیده از طرح‌واره JSON پشتیبانی‌نشده‌ای استفاده می‌کند: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>شناسه طرح‌واره نشست Quarkulator ‏($id) در پرونده JSON برگزیده نیست.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>پرونده JSON برگزیده از قالب پشتیبانی‌نشده‌ای برای نشست Quarkulator استفاده می‌کند: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>نام الزامی نشست در پرونده JSON برگزیده نیست.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>نام نشست در پرونده JSON برگزیده خالی است.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>داده‌های نشست Quarkulator در پرونده JSON برگزیده نامعتبر یا ناقص است.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>ذخیره نشست در %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>برون‌برد نشست به HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>پرونده HTML ⁦(*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>برون‌برد نشست به JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>برون‌برد نشست به متن ساده</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>پرونده متنی ⁦(*.txt);;هر پرونده ⁦(*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>نوشتن در پرونده %1 ممکن نیست</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>باز کردن پوشه نشست‌ها</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>ساختن پوشه نشست‌ها ممکن نشد: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>باز کردن پوشه نشست‌ها ممکن نشد: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>بستن پیش‌نمایش</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
نشست خصوصی: محتوای آن هنگام بستن دور ریخته می‌شود.
برای تبدیل آن به نشست عادی، نشست &gt; نگه داشتن را برگزینید.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [خصوصی]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>بازنشانی همه تنظیمات</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>همه تنظیمات به مقدارهای پیش‌فرض بازنشانی شوند؟</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>این کار ظاهر، ویرایش، قالب‌های نتیجه، میان‌برهای صفحه‌کلید و ترجیحات پنجره را در بر می‌گیرد. محاسبه‌ها، نشست‌های باز و تعریف‌های کاربر شما نگه داشته می‌شوند.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>پرونده تنظیمات نوشته نشد.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>ذخیره تنظیمات در %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>دقت سفارشی</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>رقم‌های کسری:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>حد اندازه تاریخچه</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>بیشینه شمار مدخل‌های تاریخچه برای این نشست (0 = نامحدود):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>سفارشی</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>رقم‌های اعشار:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>نام نشست:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>باز کردن نشست</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>باز کردن پرونده نشست %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>حذف نشست</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>تغییر نام نشست</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>نشستی با نام %1 از پیش وجود دارد.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>ذخیره پرونده نشست %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>حذف پرونده نشست %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>همانندسازی نشست</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>نوشتن پرونده نشست %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>خصوصی کردن نشست</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>نشست ذخیره‌شده %1 حذف خواهد شد. محتوای آن در یک نشست خصوصی باز می‌ماند و هنگام بستن آن نشست یا خروج از Quarkulator دور ریخته می‌شود.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>خصوصی کردن</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>حذف نشست ذخیره‌شده %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>نگه داشتن نشست</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>ذخیره نشست ممکن نشد. نشست خصوصی می‌ماند.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>تغییر نام...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>همانندسازی...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>بستن زبانه</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>زبانه تازه</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>زبانه خصوصی تازه</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>باز کردن...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>بازگشایی زبانه بسته‌شده</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>تقسیم</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>پایین</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>بستن قاب</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>حالت زاویه:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>نمادگذاری:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>دقت:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>رادیان</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>گراد</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>دور</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>گردش</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>درجه</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>اعشاری خودکار</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>اعشاری ممیز ثابت</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>اعشاری علمی</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>اعشاری مهندسی</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>گویا</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>دودویی</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>هشت‌هشتی</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>شانزده‌شانزدهی</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>شصت‌گانی</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>بستن نشست</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>نشست(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>ویرایش(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>نما(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>صفحه‌دکمه(&amp;K)</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>تقسیم(&amp;P)</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>تنظیمات(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>ظاهر(&amp;A)</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>سبک‌های آماده(&amp;P)</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>حالت رنگ سیستم(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>منوها(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>پنل‌ها(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>ورودی و نتیجه‌ها(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>بزرگ‌نمایی(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>گزینه‌های ویرایش(&amp;E)</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>تکمیل خودکار(&amp;U)</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>تاریخچه با کلیدهای جهت‌نمای بالا/پایین</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>نتیجه‌ها(&amp;R)</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>حالت گرد کردن</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>شکل عدد مختلط(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>یکه موهومی(&amp;I)</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>نمادگذاری یکاها</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>حالت زاویه(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>پنجره(&amp;W)</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>در اجراهای بعدی</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>نمادگذاری(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>اعشاری(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>دقت(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>راهنما(&amp;H)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>پوسته</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>رنگ‌ها</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>پوسته‌های روشن</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>پوسته‌های تیره</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>پیش‌نمایش</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>درون‌برد...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>برون‌برد...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>گزینش رنگ برای %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>درون‌برد پوسته</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>پرونده پوسته ⁦(*.json);;همه پرونده‌ها ⁦(*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>بازنویسی پوسته</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>برون‌برد پوسته</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>پرونده پوسته نامعتبر است.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>درون‌برد پوسته &quot;%1&quot; ممکن نیست، زیرا با یک پوسته داخلی تداخل دارد.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>پوشه‌ای برای پوسته‌ها که بتوان در آن نوشت پیدا نشد.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>بازنویسی پرونده پوسته %1 ممکن نیست</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>رونوشت‌برداری از پرونده پوسته در %1 ممکن نیست</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>پوسته‌ای سفارشی با نام &quot;%1&quot; از پیش وجود دارد. آیا می‌خواهید آن را بازنویسی کنید؟</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>برون‌برد پوسته با نام &quot;%1&quot; ممکن نیست، زیرا این نام با یک پوسته داخلی تداخل دارد.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>پیش‌فرض سیستم</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>زبان را برگزینید:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>قلم ویرایشگر و نتیجه‌ها</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>برون‌برد(&amp;X)</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>راهنمای ابزار(&amp;O)</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>تعریف معتبری نیست</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>تعریف‌های کاربر دارای خطا: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>برون‌برد نشست‌های ذخیره‌نشده</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>درون‌برد پرونده پوسته %1 ممکن نیست، زیرا نام آن خالی است یا با نقطه آغاز می‌شود.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>برون‌برد پرونده پوسته %1 ممکن نیست، زیرا نام آن خالی است یا با نقطه آغاز می‌شود.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>خواندن پرونده نشست %1 ممکن نشد: %2؛ بدون تغییر باقی ماند</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>نشست &quot;%1&quot; و پرونده آن حذف شود؟</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>چیدمان ذخیره‌شده برای بازیابی ساده شد؛ همهٔ زبانه‌ها حفظ شدند.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>در حال برون‌برد نشست به %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>نشست به %1 برون‌برد شد.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>راهنمای Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - راهنمای Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>امکان باز کردن راهنما وجود ندارد.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>قالب اعداد</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;قالب اعداد را برای نتیجه‌ها و گروه‌بندی رقم‌های ورودی برگزینید.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;نکته: در اعداد ورودی، قالب‌های آشکار پذیرفته می‌شوند، حتی اگر با قالب نمایش برگزیده فرق داشته باشند.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>اعشاری خودکار</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>اعشاری ممیز ثابت</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>اعشاری مهندسی</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>اعشاری علمی</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>گویا</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>دودویی</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>هشت‌هشتی</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>شانزده‌شانزدهی</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>شصت‌گانی</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>درج متن</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>پس‌بر</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>پاک کردن عبارت</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>ارزیابی عبارت</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulator آغاز نمی‌شود</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator نمی‌تواند با نمونه در حال اجرا تماس بگیرد یا کارساز محلی خود را آغاز کند. کمی صبر کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>نوشتن ناموفق بود</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>نوشتن لغو شد</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>پرونده نشست Quarkulator نیست</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator هم‌اکنون با پوشه داده %1 در حال اجرا است.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>باز کردن صفحه وب ممکن نشد: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>بستن نشست خصوصی</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>نشست خصوصی &quot;%1&quot; بسته شود؟ محاسبات آن قابل بازیابی نیستند.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>کاربر دیگری قفل پوشه داده را در دست دارد.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>پرونده‌ای نیست که فقط به شما تعلق داشته باشد</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>پوشه‌ای نیست که فقط به شما تعلق داشته باشد</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>نمی‌توان از %1 استفاده کرد: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator نمی‌تواند مطمئن شود که نسخه دومی از آن از پوشه داده %1 استفاده نمی‌کند.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>آنچه را که مانع یکی از این قفل‌ها است بردارید یا اصلاح کنید، سپس Quarkulator را دوباره آغاز کنید.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>پرونده هنگام خواندن تغییر کرد</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>محاسبه‌های ذخیره‌نشده</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>تلاش دوباره</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>برون‌برد...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>خروج در هر حال</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>ذخیره این پرونده‌ها ممکن نشد:
%1

دوباره تلاش کنید، نشست‌ها را به پوشه دیگری برون‌برد کنید، یا بدون ذخیره کردن آن‌ها خارج شوید.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>ذخیره تنظیمات ممکن نشد:
%1

همه نشست‌ها ذخیره شده‌اند. وقتی نوشتن پرونده ممکن شد دوباره تلاش کنید، یا بدون ذخیره تنظیمات خارج شوید.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>ذخیره این نشست‌ها و تنظیمات ممکن نشد:
%1

دوباره تلاش کنید، نشست‌ها را به پوشه دیگری برون‌برد کنید، یا بدون ذخیره کردن آن‌ها خارج شوید. برون‌برد فقط نشست‌ها را دربر می‌گیرد: تنظیمات فقط با تلاش دوباره ذخیره می‌شوند.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>لغو ویرایش</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>رونوشت نتیجه</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>ویرایش عبارت</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>تغییر تنظیمات</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>حذف محاسبه</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>بخش برگزیده</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>عبارت</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>نتیجه</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>محاسبه</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>محاسبه در یک خط</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>گزینش همه</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>ویرایش عبارت</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>تغییر تنظیمات</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>این محاسبه</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>همه محاسبه‌های بالا</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>همه محاسبه‌های پایین</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>زبانه تازه</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>زبانه خصوصی تازه</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>نشست</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>باز کردن...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>درون‌برد(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>برون‌برد(&amp;E)</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>متن ساده(&amp;T)</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>همانندسازی...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>تغییر نام...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>نگه داشتن</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>خصوصی کردن...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>پاک کردن تاریخچه</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>تقسیم</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>پایین</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>بستن قاب</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>منوی اصلی</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>رفتن به پایین</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>نتیجه‌ها</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>خط اصلی</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>خط اضافی شماره 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>خط اضافی شماره 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>خط اضافی شماره 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>خط اضافی شماره 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>نمادگذاری و دقت</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>خط نتیجه</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>نمادگذاری</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>رقم‌های اعشار</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>خودکار</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>ساختن رونوشت کاری از پرونده تنظیمات ممکن نشد</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>نوشتن تنظیمات ممکن نشد</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>نوشتن کامل تنظیمات ممکن نشد</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>ساختن پوشه تنظیمات ممکن نشد</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>پرونده‌های ذخیره‌نشده: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>تعریف‌های کاربر</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>این تعریف‌ها سراسری‌اند و در هر نشست بار می‌شوند.
نشست‌ها نمی‌توانند آن‌ها را تغییر دهند و این تعریف‌ها بر تعریف‌های هم‌نام ویرایشگر نشست برتری دارند.
در هر خط یک تعریف وارد کنید.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>نمونه‌ها:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>اعتبارسنجی</translation>
    </message>
    <message>
        <source>none</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>متغیرهای درون‌بردشده: %1
توابع درون‌بردشده: %2
یکاهای درون‌بردشده: %3
شماره خط‌های دارای خطا: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>خط %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>این خط‌ها خطا دارند:
%1

تعریف‌ها در هر حال ذخیره شوند؟</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>توضیح</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>جست‌وجو</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>موردی یافت نشد</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>درج</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>حذف همه</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>توابع کاربر</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>توضیح</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>جست‌وجو</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>موردی یافت نشد</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>درج</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>حذف همه</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>یکاهای کاربر</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>توضیح</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>جست‌وجو</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>موردی یافت نشد</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>درج</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>حذف همه</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>متغیرهای کاربر</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>بررسی به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>اتصال برقرار نیست. لطفاً اتصال اینترنت خود را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>بررسی آخرین نسخه موجود ممکن نشد.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 به‌روز است.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>به‌روزرسانی موجود است</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>نسخه تازه‌تری (%1) موجود است.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;برای بارگیری به وبگاه بروید.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
