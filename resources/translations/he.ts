<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>אודות Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>צוות Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>מחבר ראשי | סמליל | מתחזק</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>מפתחי הליבה</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>המחבר המקורי</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>מנוע מתמטי</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>תודות</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>לכל מי שדיווח על תקלה, בדק גרסה או תרגם את התוכנה</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>זכויות יוצרים © 2026 צוות Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator היא תוכנה חופשית: מותר להשתמש בה, להעתיק, לשנות ולשתף אותה לפי תנאי הרישיון המתפרסם עם קוד המקור שלה.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>היא מופצת בתקווה שתועיל, אך ללא כל אחריות; אף ללא האחריות המשתמעת לסחירות או להתאמה למטרה מסוימת.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>איפוס הסיביות לאפס</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>היפוך הסיביות</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>הזזת הסיביות שמאלה</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>הזזת הסיביות ימינה</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>מפתח</translation>
    </message>
    <message>
        <source>area</source>
        <translation>שטח</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>היקף</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>קוטר</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>רדיוס</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>נפח</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>שטח פנים</translation>
    </message>
    <message>
        <source>height</source>
        <translation>גובה</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>קו יוצר</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>אלכסון פאה</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>אלכסון מרחבי</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>אורך מקצוע</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>אורך קשת</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>זווית מרכזית (במעלות)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>התנגדות</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>מתח</translation>
    </message>
    <message>
        <source>current</source>
        <translation>זרם</translation>
    </message>
    <message>
        <source>power</source>
        <translation>הספק</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>היגב השראותי</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>היגב קיבולי</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>השראות</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>קיבול</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>תדירות</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>תדירות תהודה</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>מקדם דיאלקטרי</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>הקוטר הפנימי של המוליך החיצוני</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>הקוטר החיצוני של המוליך הפנימי</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>מהירות האור</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>הספק מבוא</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>הספק מוחזר</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>הספק מועבר</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>הפסד החזרה</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>מקדם החזרה</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>יחס גל עומד</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>עכבה מנורמלת</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>תדירות (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>מעגל</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>חרוט</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>קובייה</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>גליל</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>גזרה</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>כדור</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>משוואה ריבועית</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>המרת בסיס של לוגריתם</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>חוק אוהם</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>הספק</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>היגב</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>תהודה</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>תדר רדיו</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>עכבה אופיינית (כבל קואקסיאלי)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>מהירות התפשטות (כבל קואקסיאלי)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>יחס גל עומד והפסד החזרה</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>אורך גל במרחב חופשי</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>אנטנות</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>אלגברה</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>גאומטריה</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>אלקטרוניקה</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>ספר הנוסחאות</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>חיפוש קבועים</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>לא נמצאה התאמה</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>מתמטיקה</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>פיזיקה (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>כימיה (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>אסטרונומיה</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>ללא קטגוריה</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>אוניברסליים</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>אלקטרומגנטיים</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>פיזיקו־כימיים</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>אטומי וגרעיני — כללי</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>אטומי וגרעיני — אלקטרו־חלש</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>אטומי וגרעיני — אלקטרון</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>אטומי וגרעיני — מיואון</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>אטומי וגרעיני — טאו</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>אטומי וגרעיני — פרוטון</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>אטומי וגרעיני — נייטרון</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>אטומי וגרעיני — דויטרון</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>אטומי וגרעיני — טריטון</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>אטומי וגרעיני — הליון</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>אטומי וגרעיני — חלקיק אלפא</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>אטומי וגרעיני — יחידות אטומיות</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>אטומי וגרעיני — קשרי המרת אנרגיה</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>אטומי וגרעיני — יחידות קרני X</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>אטומי וגרעיני — תיקוני סיכוך מגנטי</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>מסות</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>זמני חיים</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>מסות מולריות</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>אלקטרושליליות</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>אנרגיית יינון</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>קבועים נומינליים (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>האומדנים הטובים ביותר הנוכחיים (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>העכבה האופיינית של הריק (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>קבוע פלאנק המצומצם (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>הפרמיטיביות החשמלית של הריק (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>קבוע הכבידה של ניוטון (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>הפרמאביליות המגנטית של הריק (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>קבוע פלאנק (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>מהירות האור בריק (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>תאוצת הכובד התקנית (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>קבוע הכבידה של ניוטון חלקי h-bar c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>אורך פלאנק</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>קבוע פלאנק ב־eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>מסת פלאנק</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>שקילות מסה–אנרגיה של מסת פלאנק ב־GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>טמפרטורת פלאנק</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>זמן פלאנק</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>קבוע פלאנק המצומצם ב־eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>קבוע פלאנק המצומצם כפול c ב־MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>מגנטון בוהר</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>קוונט המוליכות (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>קבוע קולון (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>המטען היסודי (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>המטען היסודי חלקי h-bar</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>הערך המוסכם של קבוע ג&apos;וזפסון</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>קבוע ג&apos;וזפסון</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>הערך המוסכם של אמפר־90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>הערך המוסכם של קולון־90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>הערך המוסכם של פאראד־90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>הערך המוסכם של הנרי־90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>הערך המוסכם של אוהם־90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>הערך המוסכם של וולט־90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>הערך המוסכם של ואט־90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>קוונט השטף המגנטי (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>המגנטון הגרעיני</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>ההופכי של קוונט המוליכות</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>הערך המוסכם של קבוע פון קליצינג</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>קבוע פון קליצינג</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>יחידה אטומית של מומנט דיפול מגנטי</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>יחידה אטומית של צפיפות שטף מגנטי</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>מגנטון בוהר ב־eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>מגנטון בוהר ב־Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>מגנטון בוהר במטר הפוך לטסלה</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>מגנטון בוהר ב־K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>המגנטון הגרעיני ב־eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>המגנטון הגרעיני במטר הפוך לטסלה</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>המגנטון הגרעיני ב־K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>המגנטון הגרעיני ב־MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>רדיוס בוהר (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>קבוע המבנה הדק (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>אנרגיית הארטרי (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>אנרגיית הארטרי ב־eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>קוונט הסירקולציה</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>קוונט הסירקולציה כפול 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>קבוע רידברג (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>הקשר יחידת מסה אטומית–הארטרי</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>הקשר יחידת מסה אטומית–הרץ</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>הקשר יחידת מסה אטומית–מטר הפוך</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>הקשר יחידת מסה אטומית–ג&apos;אול</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>הקשר יחידת מסה אטומית–קלווין</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>הקשר יחידת מסה אטומית–קילוגרם</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>יחידה אטומית של ההיפר־קיטוביות הראשונה</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>יחידה אטומית של ההיפר־קיטוביות השנייה</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>יחידה אטומית של מטען (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>יחידה אטומית של צפיפות מטען</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>יחידה אטומית של זרם</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>יחידה אטומית של מומנט דיפול חשמלי</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>יחידה אטומית של שדה חשמלי</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>יחידה אטומית של גרדיאנט שדה חשמלי</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>יחידה אטומית של קיטוביות חשמלית</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>יחידה אטומית של פוטנציאל חשמלי</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>יחידה אטומית של מומנט קוודרופול חשמלי</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>יחידה אטומית של פעולה</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>יחידה אטומית של אנרגיה</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>יחידה אטומית של כוח</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>יחידה אטומית של אורך</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>הקשר הרץ–יחידת מסה אטומית</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>הקשר הרץ–אלקטרון־וולט</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>הקשר הרץ–הארטרי</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>הקשר הרץ–מטר הפוך</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>הקשר הרץ–ג&apos;אול</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>הקשר הרץ–קלווין</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>הקשר הרץ–קילוגרם</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>תדירות מעבר העל־דק של Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>ההופכי של קבוע המבנה הדק (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>הקשר מטר הפוך–יחידת מסה אטומית</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>הקשר מטר הפוך–אלקטרון־וולט</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>הקשר מטר הפוך–הארטרי</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>הקשר מטר הפוך–הרץ</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>הקשר מטר הפוך–ג&apos;אול</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>הקשר מטר הפוך–קלווין</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>הקשר מטר הפוך–קילוגרם</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>הקשר ג&apos;אול–יחידת מסה אטומית</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>הקשר ג&apos;אול–אלקטרון־וולט</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>הקשר ג&apos;אול–הרץ</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>הקשר ג&apos;אול–הארטרי</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>הקשר ג&apos;אול–מטר הפוך</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>הקשר ג&apos;אול–קלווין</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>הקשר ג&apos;אול–קילוגרם</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>הקשר קלווין–יחידת מסה אטומית</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>הקשר קלווין–אלקטרון־וולט</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>הקשר קלווין–הרץ</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>הקשר קלווין–הארטרי</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>הקשר קלווין–מטר הפוך</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>הקשר קלווין–ג&apos;אול</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>הקשר קלווין–קילוגרם</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>הקשר קילוגרם–יחידת מסה אטומית</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>הקשר קילוגרם–אלקטרון־וולט</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>הקשר קילוגרם–הרץ</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>הקשר קילוגרם–הארטרי</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>הקשר קילוגרם–מטר הפוך</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>הקשר קילוגרם–ג&apos;אול</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>הקשר קילוגרם–קלווין</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>פרמטר הסריג של הסיליקון (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>נצילות אורית</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>יחידה טבעית של אנרגיה</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>יחידה טבעית של אנרגיה ב־MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>יחידה טבעית של פעולה (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>יחידה טבעית של פעולה ב־eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>יחידה טבעית של אורך</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>יחידה טבעית של מסה</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>יחידה טבעית של תנע</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>יחידה טבעית של תנע ב־MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>יחידה טבעית של זמן</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>יחידה טבעית של מהירות</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>קבוע רידברג כפול c ב־Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>קבוע רידברג כפול hc ב־eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>קבוע רידברג כפול hc ב־J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>קבוע הצימוד של פרמי</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>זווית הערבוב החלשה</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>יחס המסות W ל־Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>חתך הפעולה של תומסון (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>מסת האלקטרון (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>מסת האלקטרון ב־u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>שקילות מסה–אנרגיה של האלקטרון (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>שקילות מסה–אנרגיה של האלקטרון ב־MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>אורך הגל של קומפטון</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>אורך הגל המצומצם של קומפטון</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>הרדיוס הקלאסי של האלקטרון (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>מנת המטען למסה של האלקטרון</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>יחס המומנטים המגנטיים אלקטרון–דויטרון</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>יחס המסות אלקטרון–דויטרון</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>גורם g של האלקטרון (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>היחס הגירומגנטי של האלקטרון (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>היחס הגירומגנטי של האלקטרון ב־MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>יחס המסות אלקטרון–הליון</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>המומנט המגנטי של האלקטרון (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>האנומליה של המומנט המגנטי של האלקטרון (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>יחס המומנט המגנטי של האלקטרון למגנטון בוהר</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>יחס המומנט המגנטי של האלקטרון למגנטון הגרעיני</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>המסה המולרית של האלקטרון (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>יחס המומנטים המגנטיים אלקטרון–מיואון</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>יחס המסות אלקטרון–מיואון</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>יחס המומנטים המגנטיים אלקטרון–נייטרון</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>יחס המסות אלקטרון–נייטרון</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>יחס המומנטים המגנטיים אלקטרון–פרוטון</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>יחס המסות אלקטרון–פרוטון</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>המסה האטומית היחסית של האלקטרון (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>יחס המסות אלקטרון–טאו</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>יחס מסת האלקטרון למסת חלקיק אלפא</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>יחס המומנט המגנטי של האלקטרון לזה של הליון מסוכך</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>יחס המומנט המגנטי של האלקטרון לזה של פרוטון מסוכך</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>יחס המסות אלקטרון–טריטון</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>הקשר אלקטרון־וולט–יחידת מסה אטומית</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>הקשר אלקטרון־וולט–הארטרי</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>הקשר אלקטרון־וולט–הרץ</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>הקשר אלקטרון־וולט–מטר הפוך</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>הקשר אלקטרון־וולט–ג&apos;אול</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>הקשר אלקטרון־וולט–קלווין</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>הקשר אלקטרון־וולט–קילוגרם</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>הקשר הארטרי–יחידת מסה אטומית</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>הקשר הארטרי–אלקטרון־וולט</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>אורך הגל של קומפטון של המיואון</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>יחס המסות מיואון–אלקטרון</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>גורם g של המיואון</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>המומנט המגנטי של המיואון</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>האנומליה של המומנט המגנטי של המיואון</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>יחס המומנט המגנטי של המיואון למגנטון בוהר</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>יחס המומנט המגנטי של המיואון למגנטון הגרעיני</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>מסת המיואון</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>שקילות מסה–אנרגיה של המיואון</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>שקילות מסה–אנרגיה של המיואון ב־MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>מסת המיואון ב־u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>המסה המולרית של המיואון</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>יחס המסות מיואון–נייטרון</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>יחס המומנטים המגנטיים מיואון–פרוטון</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>יחס המסות מיואון–פרוטון</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>יחס המסות מיואון–טאו</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>אורך הגל המצומצם של קומפטון של המיואון</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>אורך הגל המצומצם של קומפטון של הטאו</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>אורך הגל של קומפטון של הטאו</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>יחס המסות טאו–אלקטרון</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>מסת הטאו</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>שקילות מסה–אנרגיה של הטאו</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>מסת הטאו ב־u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>המסה המולרית של הטאו</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>יחס המסות טאו–מיואון</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>יחס המסות טאו–נייטרון</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>יחס המסות טאו–פרוטון</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>מנת המטען למסה של הפרוטון</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>אורך הגל של קומפטון של הפרוטון</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>יחס המסות פרוטון–אלקטרון</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>גורם g של הפרוטון (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>היחס הגירומגנטי של הפרוטון (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>היחס הגירומגנטי של הפרוטון ב־MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>המומנט המגנטי של הפרוטון (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>יחס המומנט המגנטי של הפרוטון למגנטון בוהר</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>יחס המומנט המגנטי של הפרוטון למגנטון הגרעיני</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>תיקון הסיכוך המגנטי של הפרוטון</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>מסת הפרוטון (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>שקילות מסה–אנרגיה של הפרוטון</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>שקילות מסה–אנרגיה של הפרוטון ב־MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>מסת הפרוטון ב־u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>המסה המולרית של הפרוטון (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>יחס המסות פרוטון–מיואון</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>יחס המומנטים המגנטיים פרוטון–נייטרון</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>יחס המסות פרוטון–נייטרון</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>המסה האטומית היחסית של הפרוטון (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>רדיוס המטען (rms) של הפרוטון</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>יחס המסות פרוטון–טאו</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>אורך הגל המצומצם של קומפטון של הפרוטון</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>היחס הגירומגנטי של פרוטון מסוכך</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>היחס הגירומגנטי של פרוטון מסוכך ב־MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>המומנט המגנטי של פרוטון מסוכך</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>יחס המומנט המגנטי של פרוטון מסוכך למגנטון בוהר</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>יחס המומנט המגנטי של פרוטון מסוכך למגנטון הגרעיני</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>אורך הגל של קומפטון של הנייטרון</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>יחס המומנטים המגנטיים נייטרון–אלקטרון</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>יחס המסות נייטרון–אלקטרון</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>גורם g של הנייטרון (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>היחס הגירומגנטי של הנייטרון (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>היחס הגירומגנטי של הנייטרון ב־MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>המומנט המגנטי של הנייטרון (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>יחס המומנט המגנטי של הנייטרון למגנטון בוהר</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>יחס המומנט המגנטי של הנייטרון למגנטון הגרעיני</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>מסת הנייטרון (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>שקילות מסה–אנרגיה של הנייטרון</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>שקילות מסה–אנרגיה של הנייטרון ב־MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>מסת הנייטרון ב־u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>המסה המולרית של הנייטרון (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>יחס המסות נייטרון–מיואון</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>יחס המומנטים המגנטיים נייטרון–פרוטון</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>הפרש המסות נייטרון–פרוטון</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>שקילות מסה–אנרגיה של הפרש המסות נייטרון–פרוטון</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>שקילות מסה–אנרגיה של הפרש המסות נייטרון–פרוטון ב־MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>הפרש המסות נייטרון–פרוטון ב־u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>יחס המסות נייטרון–פרוטון</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>המסה האטומית היחסית של הנייטרון (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>יחס המסות נייטרון–טאו</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>יחס המומנט המגנטי של הנייטרון לזה של פרוטון מסוכך</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>אורך הגל המצומצם של קומפטון של הנייטרון</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>יחס המומנטים המגנטיים דויטרון–אלקטרון</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>יחס המסות דויטרון–אלקטרון</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>גורם g של הדויטרון</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>המומנט המגנטי של הדויטרון</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>יחס המומנט המגנטי של הדויטרון למגנטון בוהר</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>יחס המומנט המגנטי של הדויטרון למגנטון הגרעיני</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>מסת הדויטרון</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>שקילות מסה–אנרגיה של הדויטרון</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>שקילות מסה–אנרגיה של הדויטרון ב־MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>מסת הדויטרון ב־u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>המסה המולרית של הדויטרון</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>יחס המומנטים המגנטיים דויטרון–נייטרון</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>יחס המומנטים המגנטיים דויטרון–פרוטון</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>יחס המסות דויטרון–פרוטון</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>המסה האטומית היחסית של הדויטרון (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>רדיוס המטען (rms) של הדויטרון</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>יחס המסות טריטון–אלקטרון</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>גורם g של הטריטון (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>המומנט המגנטי של הטריטון (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>יחס המומנט המגנטי של הטריטון למגנטון בוהר</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>יחס המומנט המגנטי של הטריטון למגנטון הגרעיני</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>מסת הטריטון (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>שקילות מסה–אנרגיה של הטריטון</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>שקילות מסה–אנרגיה של הטריטון ב־MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>מסת הטריטון ב־u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>המסה המולרית של הטריטון (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>יחס המסות טריטון–פרוטון</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>המסה האטומית היחסית של הטריטון (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>יחס המומנט המגנטי של הטריטון לזה של הפרוטון</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>יחס המסות הליון–אלקטרון</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>גורם g של ההליון (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>המומנט המגנטי של ההליון (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>יחס המומנט המגנטי של ההליון למגנטון בוהר</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>יחס המומנט המגנטי של ההליון למגנטון הגרעיני</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>מסת ההליון (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>שקילות מסה–אנרגיה של ההליון</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>שקילות מסה–אנרגיה של ההליון ב־MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>מסת ההליון ב־u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>המסה המולרית של ההליון (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>יחס המסות הליון–פרוטון</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>המסה האטומית היחסית של ההליון (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>הסטת הסיכוך של ההליון</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>היחס הגירומגנטי של הליון מסוכך</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>היחס הגירומגנטי של הליון מסוכך ב־MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>המומנט המגנטי של הליון מסוכך</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>יחס המומנט המגנטי של הליון מסוכך למגנטון בוהר</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>יחס המומנט המגנטי של הליון מסוכך למגנטון הגרעיני</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>יחס המומנט המגנטי של הליון מסוכך לזה של הפרוטון</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>יחס המומנט המגנטי של הליון מסוכך לזה של פרוטון מסוכך</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>מסת חלקיק אלפא</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>מסת חלקיק אלפא ב־u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>שקילות מסה–אנרגיה של חלקיק אלפא</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>שקילות מסה–אנרגיה של חלקיק אלפא ב־MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>יחס המסות חלקיק אלפא–אלקטרון</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>יחס המסות חלקיק אלפא–פרוטון</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>רדיוס המטען (rms) של חלקיק אלפא</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>המסה המולרית של חלקיק אלפא</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>המסה האטומית היחסית של חלקיק אלפא (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>קבוע מסה אטומית (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>קבוע אבוגדרו</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>קבוע בולצמן (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>קבוע בולצמן ב־eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>קבוע בולצמן ב־Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>קבוע בולצמן במטר הפוך לקלווין</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>אלקטרון־וולט (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>קבוע פאראדיי (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>קבוע הקרינה הראשון (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>קבוע הקרינה הראשון לזוהר ספקטרלי</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>קבוע הגזים המולרי (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>קבוע לושמידט (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>קבוע לושמידט (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>קבוע פלאנק המולרי</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>קבוע הקרינה השני (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>קבוע סטפן–בולצמן (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>מרווח הסריג של Si אידאלי (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>שקילות מסה–אנרגיה של קבוע המסה האטומית</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>שקילות מסה–אנרגיה של קבוע המסה האטומית ב־MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>הקשר יחידת מסה אטומית–אלקטרון־וולט</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>קבוע המסה המולרית (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>המסה המולרית של פחמן־12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>הנפח המולרי של גז אידאלי (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>הנפח המולרי של גז אידאלי (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>הנפח המולרי של הסיליקון</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>קבוע זקור–טטרודה (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>קבוע זקור–טטרודה (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>קבוע ההעתקה של וין לתדירות</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>קבוע ההעתקה של וין לאורך גל</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>אטמוספרה תקנית (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>לחץ המצב התקני (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>אנגסטרום כוכב (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>יחידת x של נחושת</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>יחידת x של מוליבדן</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>יחידה אטומית של מגנטיזביליות</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>יחידה אטומית של מסה (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>יחידה אטומית של תנע</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>יחידה אטומית של פרמיטיביות</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>יחידה אטומית של זמן</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>יחידה אטומית של מהירות</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>הקשר הארטרי–הרץ</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>הקשר הארטרי–מטר הפוך</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>הקשר הארטרי–ג&apos;אול</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>הקשר הארטרי–קלווין</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>הקשר הארטרי–קילוגרם</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>הפרש הסיכוך של d ו־p ב־HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>הפרש הסיכוך של t ו־p ב־HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>פאי (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>המספר של אוילר (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>יחס הזהב (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>קבוע אוילר–מסקרוני (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>רדיוס השמש הנומינלי</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>הקרינה הכוללת הנומינלית של השמש</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>עוצמת ההארה הנומינלית של השמש</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>הטמפרטורה האפקטיבית הנומינלית של השמש</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>פרמטר המסה הנומינלי של השמש</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>רדיוס המשווה הנומינלי של כדור הארץ</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>הרדיוס הקוטבי הנומינלי של כדור הארץ</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>פרמטר המסה הנומינלי של כדור הארץ</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>רדיוס המשווה הנומינלי של צדק</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>הרדיוס הקוטבי הנומינלי של צדק</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>פרמטר המסה הנומינלי של צדק</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>הערך הממוצע של אחד פחות קצב TCG ביחס ל־TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>פרמטר המסה של השמש (תואם TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>פרמטר המסה של השמש (תואם TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>רדיוס המשווה של כדור הארץ (תואם TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>גורם הצורה הדינמי של כדור הארץ</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>קצב השינוי בזמן של גורם הצורה הדינמי של כדור הארץ</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>קבוע הכבידה הגאוצנטרי (תואם TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>קבוע הכבידה הגאוצנטרי (תואם TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>קבוע הכבידה הגאוצנטרי (תואם TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>הפוטנציאל של הגאואיד</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>מהירות הזווית הממוצעת הנומינלית של כדור הארץ (תואם TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>יחס מסת הירח למסת כדור הארץ</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>יחס מסת השמש למסת כוכב חמה</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>יחס מסת השמש למסת נוגה</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>יחס מסת השמש למסת מאדים</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>יחס מסת השמש למסת צדק</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>יחס מסת השמש למסת שבתאי</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>יחס מסת השמש למסת אורנוס</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>יחס מסת השמש למסת נפטון</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>יחס מסת השמש למסת (134340) פלוטו</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>יחס מסת השמש למסת (136199) אריס</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>יחס מסת (1) קרס למסת השמש</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>יחס מסת (2) פאלאס למסת השמש</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>יחס מסת (4) וסטה למסת השמש</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>הנטייה הממוצעת של המילקה ב־J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>תחום</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>תת־תחום</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>לא נמצאה התאמה</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>יחידה</translation>
    </message>
    <message>
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>קבועים</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>בסיסי</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>מדעי (רחב)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>מדעי (צר)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>לוח מקשים מותאם אישית</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>העתקת תבנית</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>שורות:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>עמודות:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>תבנית:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>שורה</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>עמודה</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>תווית</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>התנהגות</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>לחצו על „העתקת תבנית” כדי להחליף את הטבלה בפריסה שנבחרה.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>לחצו לחיצה כפולה על תא של תווית או טקסט כדי לערוך אותו. התווית מוצגת על הכפתור. הטקסט מוכנס לביטוי.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>אבחון היישום</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>העתקה ללוח</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>שנייה</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>מטר</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>קילוגרם</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>אמפר</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>קלווין</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>מול</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>קנדלה</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>רדיאן</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>סטרדיאן</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>הרץ</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>ניוטון</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>פסקל</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>ג&apos;אול</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>ואט</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>קולון</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>וולט</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>פאראד</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>אוהם</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>סימנס</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>ובר</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>טסלה</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>הנרי</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>מעלת צלזיוס</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>לומן</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>לוקס</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>בקרל</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>גריי</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>זיוורט</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>קטאל</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>מטר מעוקב</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>מילימטר מעוקב</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>סנטימטר מעוקב</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>דצימטר מעוקב</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>קילומטר מעוקב</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>מילימטר רבוע</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>קילומטר רבוע</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>מטר רבוע</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>דקה</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>day</source>
        <translation>יום</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>יחידה אסטרונומית</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>מעלה</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>דקת קשת</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>שניית קשת</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>מילי־שניית קשת</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>מיקרו־שניית קשת</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>הקטאר</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>ליטר</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>טון</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>דלטון</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>אלקטרון־וולט</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>אקר</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>אנגסטרום</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>אטמוספרה</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>יחידת מסה אטומית</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>בר</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>סיבית</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>יחידת חום בריטית</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>בית</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>קלוריה</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>קראט</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>כוס</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>כוס (אימפריאלית)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>כוס (יפנית)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>כוס (ארה״ב)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>מעלת פרנהייט</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>פאתום</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>אונקיית נוזל (אימפריאלית)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>אונקיית נוזל (ארה״ב)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>דראם נוזל (אימפריאלי)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>דראם נוזל (ארה״ב)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>רגל</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>רגל רבועה</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>רגל מעוקבת</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>פרלונג</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>גלון (אימפריאלי)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>גלון (ארה״ב)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>גיל (אימפריאלי)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>גיל (ארה״ב)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>גראד</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>גרעין</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>גרם</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>הארטלי</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>יחידת אנרגיה הארטרי</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>כוח סוס</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>אינץ&apos;</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>אינץ&apos; רבוע</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>אינץ&apos; מעוקב</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>קראט (טוהר זהב)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>קשר</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>דקת אור</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>שניית אור</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>שנת אור</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>טון ארוך</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>מייל</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>מייל רבוע</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>מייל מעוקב</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>מייל לשעה</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>קילומטר לשעה</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>נאט</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>מייל ימי</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>אונקיה</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>פרסק</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>פיינט (אימפריאלי)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>פיינט (ארה״ב)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>ליברה</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>ליברות לאינץ&apos; רבוע</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>קווארט (אימפריאלי)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>קווארט (ארה״ב)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>חבית נפט</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>חבית בירה (ארה״ב)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>מוט</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>יארד רבוע</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>יארד מעוקב</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>טון קצר</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>סטון</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>כף</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>כף (אוסטרלית)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>כף (אימפריאלית)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>כף (ארה״ב)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>כף קינוח</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>כפית</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>כפית (אימפריאלית)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>כפית (ארה״ב)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>טור</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>סיבוב</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>סיבוב שלם</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>סיבובים לדקה</translation>
    </message>
    <message>
        <source>week</source>
        <translation>שבוע</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>קילוואט־שעה</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>מילימטר כספית</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>קוואד</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>יארד</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>מאה יוליאנית</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>שנה יוליאנית</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>שנה סידרית</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>שנה טרופית</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>התוצאה הנוכחית:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>תוצאת הבחירה: אין</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>תוצאת הבחירה:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>תוצאת הבחירה: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>יחידת משתמש</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>יחידה</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>פונקציית משתמש</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>ארגומנט</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>ביטוי</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 הוא שם שמור, נא לבחור שם אחר</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 היא הגדרת משתמש גלובלית ואי אפשר לדרוס אותה בהפעלה זו.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 הוא שם של משתנה, נא לבחור שם אחר או למחוק את המשתנה</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>הארגומנט %1 מופיע יותר מפעם אחת</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 הוא שם של יחידה מובנית, נא לבחור שם אחר</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>היחידה לא יכולה להיות אפס</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 הוא שם של פונקציית משתמש, נא לבחור שם אחר או למחוק את הפונקציה</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>שגיאת תחביר</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>אי אפשר לבצע פעולה על NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>החישוב בוטל – נתגלתה אי־יציבות נומרית</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>תת־גלישה – התוצאה הזעירה מחוץ לטווח המספרים של Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>גלישה – התוצאה העצומה מחוץ לטווח המספרים של Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>חלוקה באפס</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>גלישה – התוצאה הלוגית חורגת מהמקסימום של 256 סיביות</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>גלישה – התוצאה השלמה חורגת מהמגבלה המרבית למספרים שלמים</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>גוזל זמן רב מדי – החישוב נדחה</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>אי־התאמת ממדים – אי אפשר להשוות, לחבר וכו&apos; גדלים בעלי ממדים שונים</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>ממד לא תקין – ייתכן שהפעולה דורשת ארגומנטים חסרי ממד</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>הפעולה אינה מוגדרת עבור ארגומנטים אלה</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>אינה מקבלת NaN כארגומנט</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>לא מוגדרת בתחום הארגומנט</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>התוצאה מחוץ לטווח</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>שגיאה פנימית, נא לדווח על באג</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>החישוב יקר מדי</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>מספר ארגומנטים שגוי</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>ממד לא תקין – ייתכן שהפונקציה דורשת ארגומנטים חסרי ממד</translation>
    </message>
    <message>
        <source>error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>ביטוי לא תקין</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>יחידה לא ידועה</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>פונקציה או משתנה לא ידועים</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>רקורסיה אינה נתמכת</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>ההגדרה השמורה פגומה; נא להגדיר את הפונקציה מחדש</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>יעד ההמרה חייב להיות יחידה</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>ההמרה נכשלה – אי־התאמת ממדים</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>מסמך JSON</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>מסמך טקסט פשוט</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>מסמך HTML</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>מקסימום</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>מינימום</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>מכפלה</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>סכום</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>סכימה</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>ספירה</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>רשימה מילולית</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>מעלות קשת</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>גראדים של קשת</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>רדיאנים</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>סיבובים</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>ערך מוחלט</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>שורש שלישי</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>עיגול כלפי מעלה (תקרה)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>עיגול כלפי מטה (רצפה)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>חלק שברי</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>חלק שלם</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>עיגול של חצי הרחק מאפס</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; דיוק]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>עיגול של חצי לזוגי</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>פונקציית הסימן</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>שורש n־י</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>שורש ריבועי</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>עיגול לכיוון אפס (קיטוע)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>המרה לייצוג בינארי</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>המרה לייצוג בינארי מרופד</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>המרה לייצוג עשרוני</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>המרה לייצוג הקסדצימלי</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>המרה לייצוג הקסדצימלי מרופד</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>המרה לייצוג אוקטלי</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>המרה לייצוג אוקטלי מרופד</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>AND לוגי</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>מיסוך לגודל סיביות</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>NOT לוגי</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>OR לוגי</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>ספירת אוכלוסייה (משקל המינג)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>הזזה אריתמטית שמאלה</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>הזזה אריתמטית ימינה</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>הרחבת סימן של ערך</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>XOR לוגי</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>מסת החומר</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>מולריות</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>מסה מולרית</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>צירוף (מקדם בינומי)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>תמורה (חליפה)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>צמוד מרוכב</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>החלק המדומה</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>מופע של מספר מרוכב</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>החלק הממשי</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>המרה לצורה מרוכבת קרטזית</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>המרה לצורה מרוכבת טריגונומטרית</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>המרה לצורה מרוכבת מעריכית</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>המרה לצורה מרוכבת cis</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>המרה לצורה מרוכבת של פאזור</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>המרת חותמת זמן Unix לתאריך</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>חותמת_זמן_unix; הפרש של x שעות מ־GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>המרת תאריך לחותמת זמן Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; הפרש של x שעות מ־GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>פונקציה מעריכית</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>לוגריתם טבעי</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>לוגריתם לפי בסיס כלשהו</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>בסיס; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>לוגריתם עשרוני</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>לוגריתם בינארי</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>פענוח ערך בינארי IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; סיביות_מעריך; סיביות_מנטיסה [; הסטת_מעריך]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>פענוח ערך בדיוק כפול של 64 סיביות</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>קידוד ערך בדיוק כפול של 64 סיביות</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>השארית מעיגול לדיוק כפול של 64 סיביות</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>קידוד ערך בינארי IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>השארית מעיגול לדיוק יחיד של 32 סיביות</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>פענוח ערך בחצי דיוק של 16 סיביות</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>קידוד ערך בחצי דיוק של 16 סיביות</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>השארית מעיגול לחצי דיוק של 16 סיביות</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>פענוח ערך בדיוק מרובע של 128 סיביות</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>קידוד ערך בדיוק מרובע של 128 סיביות</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>השארית מעיגול לדיוק מרובע של 128 סיביות</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>עיגול לערך בדיוק כפול של 64 סיביות</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>עיגול לערך בדיוק יחיד של 32 סיביות</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>עיגול לערך בחצי דיוק של 16 סיביות</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>עיגול לערך בדיוק מרובע של 128 סיביות</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>פענוח ערך בדיוק יחיד של 32 סיביות</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>קידוד ערך בדיוק יחיד של 32 סיביות</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>מודולו אוקלידי</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>ערך; מודולו</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>המחלק המשותף הגדול ביותר</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>מנה שלמה</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>מחולק; מחלק</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>הכפולה המשותפת הקטנה ביותר</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>מודולו</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>העלאה בחזקה מודולרית</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>בסיס; מעריך; מודולו</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>המרה לכתיב שישים</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>המרה לכתיב הנדסי</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>המרה לייצוג רציונלי</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>המרה לכתיב מדעי</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>הערך המספרי של גודל</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>פונקציית ההתפלגות המצטברת הבינומית</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>מקסימום; ניסויים; הסתברות</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>תוחלת ההתפלגות הבינומית</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>ניסויים; הסתברות</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>פונקציית ההסתברות הבינומית</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>הצלחות; ניסויים; הסתברות</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>שונות ההתפלגות הבינומית</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>פונקציית ההתפלגות המצטברת ההיפרגאומטרית</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>מקסימום; סך_הכול; הצלחות; ניסויים</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>תוחלת ההתפלגות ההיפרגאומטרית</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>סך_הכול; הצלחות; ניסויים</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>פונקציית ההסתברות ההיפרגאומטרית</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>מספר; סך_הכול; הצלחות; ניסויים</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>שונות ההתפלגות ההיפרגאומטרית</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>פונקציית ההתפלגות המצטברת של פואסון</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>אירועים; ממוצע_אירועים</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>תוחלת התפלגות פואסון</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>ממוצע_אירועים</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>פונקציית ההסתברות של פואסון</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>שונות התפלגות פואסון</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>מספר עשרוני אקראי</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[ספרות]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>מספר שלם אקראי</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>מקסימום [; מינימום]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>פונקציית השגיאה</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>פונקציית השגיאה המשלימה</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>הרחבה של העצרת [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>סטייה מוחלטת</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>ממוצע (ממוצע חשבוני)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>ממוצע</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>ממוצע הנדסי</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>סטיית חציון מוחלטת</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>חציון (המאון ה־50)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>סטיית תקן של אוכלוסייה (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>סטיית תקן של מדגם (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>שונות של אוכלוסייה (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>שונות של מדגם (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>מספר העמודות במטריצה</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>מטריצת מתאמים של אוכלוסייה (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>מטריצת מתאמים של מדגם (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>מטריצת שונויות משותפות של אוכלוסייה (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>מטריצת שונויות משותפות של מדגם (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>מכפלה וקטורית</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>דטרמיננטה</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>מכפלה סקלרית</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>שיטוח מטריצה</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>מטריצה הופכית</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>נורמה של וקטור או מטריצה</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>דרגת מטריצה</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>מספר השורות במטריצה</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>צורת רשימה או מטריצה</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>עקבת מטריצה</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>שחלוף מטריצה</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>ארקוס קוסינוס</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>ארקוס קוסינוס היפרבולי</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>ארקוס סינוס</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>ארקוס טנגנס</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>ארקוס טנגנס עם שני ארגומנטים</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>ארקוס סינוס היפרבולי</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>ארקוס טנגנס היפרבולי</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>קוסינוס</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>קוסינוס היפרבולי</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>קוסינוס ועוד i כפול סינוס</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>קוטנגנס</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>קוסקנס</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>סקנס</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>סינוס</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>סינוס היפרבולי</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>טנגנס</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>טנגנס היפרבולי</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>חשבון</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>כימיה</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>מספרים מרוכבים</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>קומבינטוריקה</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>הסתברות</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>סטטיסטיקה</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>צבירה</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>מספרים אקראיים</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>המרת בסיס</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>עיצוב מספרים</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>חשבון שלמים</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>פונקציות מיוחדות</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>מעריכיות ולוגריתמים</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>המרת זוויות</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>טריגונומטריה</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>פעולות על סיביות</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>נקודה צפה</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>תאריך ושעה</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>אלגברה לינארית</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>מזהה</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>תחום</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>לא נמצאה התאמה</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>פונקציות</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>הסרת כל החישובים שמעל</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>הסרת חישוב זה</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>הסרת כל החישובים שמתחת</translation>
    </message>
    <message>
        <source>History</source>
        <translation>היסטוריה</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>עורך הביטויים</translation>
    </message>
    <message>
        <source>View</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>גלילת התוצאות</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>חיפוש קבועים</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>הביטוי הקודם בהיסטוריה</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>הביטוי הבא בהיסטוריה</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>הגדלת התצוגה</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>הקטנת התצוגה</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>גלילת התוצאות עמוד אחד למעלה</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>גלילת התוצאות עמוד אחד למטה</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>גלילת התוצאות שורה אחת למעלה</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>גלילת התוצאות שורה אחת למטה</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>גלילה לתוצאה הראשונה</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>גלילה לתוצאה האחרונה</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>קיצורי מקשים</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;חיפוש פעולות:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>חיפוש לפי פעולה, קטגוריה או קיצור</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>פעולה</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>מותאם אישית</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>לחצו על תיבה והקישו קיצור. השתמשו בתפריט השורה כדי להשבית אותו או להחזיר את ברירת המחדל שלו.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>שחזור כל ברירות המחדל</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>לחצו על תיבה „מותאם אישית” והקישו את הקיצור שלכם. השתמשו בתפריט השורה כדי להשבית קיצור או להחזיר את ברירת המחדל שלו. רצף יכול להכיל עד ארבעה צירופי מקשים.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>קיצור מותאם אישית עבור %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>אפשרויות קיצור עבור %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>השבתת הקיצור</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>שחזור ברירת המחדל</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>קיצור זה מושבת.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>קיצור מותאם אישית: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>משתמש בקיצור ברירת המחדל: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>פועל בעורך הביטויים.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>פועל בחלון Quarkulator הפעיל.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>הקלטת קיצור מחליפה את החלופות הקיימות.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>ייתכן שקיצורי מערכת ייתפסו לפני שיגיעו אל Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>הקישו קיצור...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>שימוש בברירת המחדל</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>קיצור לא תקין</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>בחרו צירוף מקשים להקצאה.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>מקש שמור</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter ו־Return מחשבים ביטויים. Escape סוגר חלונות קופצים, ו־Tab מעביר את המיקוד. בחרו קיצור אחר.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>הקיצור כבר מוקצה</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>קיצור זה מתנגש עם:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>להקצות אותו מחדש ולהסיר את הצירופים המתנגשים? רצף קצר יותר מתנגש גם ברצפים שמתחילים באותם מקשים.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>הקצאה מחדש</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>חישוב הביטוי</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>חיבור</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>חיסור</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>כפל</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>חילוק</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>מפריד עשרוני</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>ניקוי הביטוי</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>כתיב מדעי</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>סוגר שמאלי</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>סוגר ימני</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>חזקה</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>שורש ריבועי</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>שורש n־י</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>לוגריתם עשרוני</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>מודולו</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>מחיקה לאחור</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>אחוז לפי הקשר</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>עצרת</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>פאי</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>התוצאה האחרונה</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>ריבוע</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>מפריד ארגומנטים</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>פונקציה מעריכית</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>לוגריתם טבעי</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>סינוס</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>ארקסינוס</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>קוסינוס</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>ארקקוסינוס</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>טנגנס</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>ארקטנגנס</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>משתנה משתמש גלובלי</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>פונקציית משתמש גלובלית</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>יחידת משתמש גלובלית</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>הפיכה לפרטית...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>מ&amp;ושבת</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>ה&amp;שבתה</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>השבתה</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ניווט</translation>
    </message>
    <message>
        <source>View</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>אחר</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>&amp;טקסט פשוט</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>י&amp;בוא...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>&amp;הגדרות משתמש...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>&amp;לשונית חדשה</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>לשונית פר&amp;טית חדשה</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>&amp;חלון חדש</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;פתיחה...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;שינוי שם...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>ש&amp;כפול...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>ניקוי ה&amp;היסטוריה</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;סגירת הלשונית</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>פתיחה מחדש של לשונית ס&amp;גורה</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>פתיחת &amp;תיקיית ההפעלות</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ב&amp;יצוע מחדש</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;גזירה</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>&amp;ניקוי הביטוי</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;איפוס</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>העתקת התוצאה ה&amp;אחרונה</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ה&amp;עתקה</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבקה</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>ב&amp;חירת הביטוי</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>עטיפה ב&amp;סוגריים</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;קבועים</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>מצב מסך מל&amp;א</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;פונקציות</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;היסטוריה</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;בסיסי</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;מדעי (רחב)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>מדעי (צר)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>מותאם &amp;אישית</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;ספר הנוסחאות</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;שורת המצב</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;תפריט ראשי</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>&amp;משתני משתמש</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>שדה סיביות</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;שמאלה</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;ימינה</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;למעלה</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>למ&amp;טה</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>סגירת ה&amp;חלונית</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>פונק&amp;ציות משתמש</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>&amp;יחידות משתמש</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;מעלה</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;רדיאן</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;גראד</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;סיבוב</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>סיבוב &amp;שלם</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>תמיד &amp;עליון</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>פתיחת לשונית פרטית עם פתיחת התוכנה</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>פתיחת לשונית פרטית חדשה והעברת המיקוד אליה בכל פעם ש־Quarkulator נפתח.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>הפעלת החלון הקיים</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>פתיחת חלון חדש</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>פתיחת לשונית חדשה</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>הוספה אוטומטית של &amp;ans</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>אם ביטוי חדש מתחיל ב־+, -, * או /, Quarkulator מוסיף תחילה &quot;ans&quot;.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>&amp;השלמה אוטומטית</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;אישור ב־Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>אישור הצעת ההשלמה האוטומטית הנוכחית ב־Enter בלי לבחור אותה קודם במקשי החצים.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>פונקציות &amp;מובנות</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>מש&amp;תנים מובנים</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;יחידות</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>פונק&amp;ציות משתמש</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>מ&amp;שתני משתמש</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>שמירת הביטוי לאחר החישוב</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>לאחר הקשה על Enter, הביטוי שהוזן נשאר בחור בעורך.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>תבנית מספרים...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>איפוס כל ההגדרות...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;קיצורי מקשים...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>עריכת &amp;לוח המקשים המותאם...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>ה&amp;גדלת התצוגה</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>הק&amp;טנת התצוגה</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>הלשונית או החלונית הבאה של ההפעלה</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>הלשונית או החלונית הקודמת של ההפעלה</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>מיקוד ברכיב הבקרה הבא</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>מיקוד ברכיב הבקרה הקודם</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>כתיב &amp;&amp; דיוק...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>תמיד</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>רק לביטויים בני שורה אחת</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>הצגת &amp;תצוגה מקדימה חיה של התוצאה</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>שמירת מיקום ה&amp;חלון ביציאה</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>הדגשת &amp;תחביר</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>קיבוץ ספרות ב&amp;קלט</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>קיבוץ ספרות הקלט לפי תבנית המספרים שנבחרה.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>&amp;התאמות קלט אוטומטיות</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>התאמה אוטומטית של אופרטורים, רווחים, סוגריים וחזקות, והגבלת הקלט לתווים תקינים.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;סמן מהבהב</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>הבהוב הסמן בעורך הביטויים.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape מנקה את העורך</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>ניקוי עורך הביטויים שבמיקוד ב־Escape לאחר סגירת חלון קופץ או תצוגה מקדימה.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>הדגשה במעבר העכבר</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>רווח קטן</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>רווח בינוני</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>רווח גדול</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>קיבוץ החלק השלם בלבד</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>העתקה אוטומטית של תוצאות חדשות</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>דילוג על אישור ניקוי ההיסטוריה</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>פישוט הביטויים המוצגים</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>&amp;מגבלת גודל ההיסטוריה...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;גופן...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;ערכת נושא...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;קלאסי</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>שימוש במראה הדומה ל־Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;מודרני</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>שימוש בערכת הנושא של Quarkulator בכל חלקי החלון</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;היברידי</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>שימוש במראה הקלאסי עם מעגנים בערכת הנושא של Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>מותאם &amp;אישית</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;לפי המערכת</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;בהיר</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;כהה</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;מערכת</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;ערכת הנושא של Quarkulator</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;שפה...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;פסיק</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>ברירת המחדל של ה&amp;מערכת</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;נקודה</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>נקודה &amp;ופסיק</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 ספרות</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 ספרות</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 ספרות</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 ספרות</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 ספרות</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 ספרות</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;מותאם אישית...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>הקרוב ביותר, חצי &amp;הרחק מאפס (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>הקרוב ביותר, חצי ל&amp;זוגי (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>לכיוון &amp;אפס (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>עיגול כלפי מעלה (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>עיגול כלפי מטה (fl&amp;oor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;אוטומטי</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;בינארי</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;הנדסי</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>הסרת &amp;אפסים עוקבים</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;נקודה קבועה</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;הקסדצימלי</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;אוקטלי</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;רציונלי</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;מדעי</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;קרטזית</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>מעריכית</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>טריגונומטרית</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>פאזור</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>&amp;שישים</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;מעריכית (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;שברית (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;מדריך למשתמש</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>&amp;בדיקת עדכונים</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>&amp;תקלות ומשוב</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>קהילה</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>קוד מקור</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>תר&amp;ומה</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;אודות Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>אבחון ה&amp;יישום</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>עזרה לפי הקשר</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>לא ניתן היה לחשב מחדש מהחישוב %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>הגעת למגבלת גודל ההיסטוריה</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>חישוב זה ממלא את המקום הפנוי האחרון בהיסטוריה. חישובים עתידיים יסירו מההיסטוריה את החישוב הישן ביותר. אפשר להגדיל את המגבלה דרך הפעלה &gt; מגבלת גודל ההיסטוריה.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>אינדקס התחלה לא תקין לחישוב מחדש</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>עריכת חישוב. הקישו Esc פעמיים כדי לבטל.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>הערך הנוכחי: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>ניקוי ההיסטוריה</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>לנקות את החישובים ואת הביטוי שלא הושלם של הפעלה זו?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>המשתנים, הפונקציות והיחידות של ההפעלה נשמרים.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>לאפס את החישובים, הביטוי שלא הושלם, המשתנים, הפונקציות והיחידות של הפעלה זו?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>הגדרות המשתמש הגלובליות נשמרות.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>הגדרות החישוב</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>בדיקת התוצאות</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>החלת התוצאות</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>הגדרות המשתמש נשמרו.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>הגדרות משתמש</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>לא ניתן היה לכתוב את קובץ הגדרות המשתמש.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>קבועים</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>פונקציות</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>משתני משתמש</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>פונקציות משתמש</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>יחידות משתמש</translation>
    </message>
    <message>
        <source>History</source>
        <translation>היסטוריה</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>ייבוא הפעלה</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>קובץ JSON ⁦(*.json);;כל קובץ ⁦(*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>לא ניתן לקרוא מהקובץ %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>הקובץ שנבחר אינו JSON תקין: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>הקובץ שנבחר אינו קובץ JSON של הפעלת Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>קובץ זה משתמש בתבנית הפעלה מיושנת של Quarkulator ואי אפשר לייבא אותו.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>בקובץ ה־JSON שנבחר חסר השדה הנדרש $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>קובץ ה־JSON שנבחר משתמש בסכמת JSON שאינה נתמכת: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>בקובץ ה־JSON שנבחר חסר מזהה הסכמה של הפעלת Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>קובץ ה־JSON שנבחר משתמש בתבנית הפעלה של Quarkulator שאינה נתמכת: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>בקובץ ה־JSON שנבחר חסר שם ההפעלה הנדרש.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>בקובץ ה־JSON שנבחר שם ההפעלה ריק.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>בקובץ ה־JSON שנבחר נתוני הפעלה של Quarkulator לא תקינים או לא שלמים.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>לא ניתן היה לשמור את ההפעלה אל %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>ייצוא ההפעלה כ־HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>קובץ HTML ⁦(*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>ייצוא ההפעלה כ־JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>ייצוא ההפעלה כטקסט פשוט</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>קובץ טקסט ⁦(*.txt);;כל קובץ ⁦(*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>לא ניתן לכתוב לקובץ %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>פתיחת תיקיית ההפעלות</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>לא ניתן היה ליצור את תיקיית ההפעלות: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>לא ניתן היה לפתוח את תיקיית ההפעלות: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>סגירת התצוגה המקדימה</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
הפעלה פרטית: התוכן נמחק עם הסגירה.
בחרו הפעלה &gt; שמירה כדי להפוך אותה להפעלה רגילה.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [פרטית]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>איפוס כל ההגדרות</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>לאפס את כל ההגדרות לערכי ברירת המחדל שלהן?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>הדבר כולל מראה, עריכה, תבניות תוצאה, קיצורי מקשים והעדפות חלון. החישובים, ההפעלות הפתוחות והגדרות המשתמש שלכם יישמרו.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>לא ניתן היה לכתוב את קובץ ההגדרות.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>לא ניתן היה לשמור את ההגדרות אל %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>דיוק מותאם אישית</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>ספרות אחרי הנקודה:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>מגבלת גודל ההיסטוריה</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>המספר המרבי של רשומות היסטוריה בהפעלה זו (0 = ללא הגבלה):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>מותאם אישית</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>מקומות עשרוניים:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>שם ההפעלה:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>פתיחת הפעלה</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>לא ניתן היה לפתוח את קובץ ההפעלה %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>מחיקת הפעלה</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>שינוי שם ההפעלה</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>כבר קיימת הפעלה בשם %1.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>לא ניתן היה לשמור את קובץ ההפעלה %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>לא ניתן היה למחוק את קובץ ההפעלה %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>שכפול הפעלה</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>לא ניתן היה לכתוב את קובץ ההפעלה %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>הפיכת ההפעלה לפרטית</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>ההפעלה השמורה %1 תימחק. התוכן שלה יישאר פתוח בהפעלה פרטית וימחק כשהפעלה זו תיסגר או כש־Quarkulator ייצא.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>הפיכה לפרטית</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>לא ניתן היה למחוק את ההפעלה השמורה %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>שמירת ההפעלה</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>לא ניתן היה לשמור את ההפעלה. היא נשארת פרטית.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>שינוי שם...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>שכפול...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>סגירת הלשונית</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>לשונית חדשה</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>לשונית פרטית חדשה</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>פתיחה...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>פתיחה מחדש של לשונית סגורה</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>פיצול</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>שמאלה</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ימינה</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>למטה</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>סגירת החלונית</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>מצב זווית:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>כתיב:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>דיוק:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>רדיאן</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>גראד</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>סיבוב</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>סיבוב שלם</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>מעלה</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>עשרוני אוטומטי</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>עשרוני בנקודה קבועה</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>עשרוני מדעי</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>עשרוני הנדסי</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>רציונלי</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>בינארי</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>אוקטלי</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>הקסדצימלי</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>שישים</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>סגירת ההפעלה</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;הפעלה</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;עריכה</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;תצוגה</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;לוח מקשים</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>פיצ&amp;ול</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>הגד&amp;רות</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;מראה</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;סגנונות מוכנים</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>מצב ה&amp;צבעים של המערכת</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>תפ&amp;ריטים</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;מעגנים</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;קלט ותוצאות</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;זום</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>אפשרויות &amp;עריכה</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>השלמה &amp;אוטומטית</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>היסטוריה בחיצים למעלה/למטה</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;תוצאות</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>שיטת עיגול</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;צורה מרוכבת</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>יחידה &amp;מדומה</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>כתיב יחידות</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>מצב &amp;זווית</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;חלון</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>בפתיחות הבאות של התוכנה</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;כתיב</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;עשרוני</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;דיוק</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ע&amp;זרה</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>ערכת נושא</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>צבעים</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>ערכות נושא בהירות</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>ערכות נושא כהות</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>תצוגה מקדימה</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>ייבוא...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>ייצוא...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>בחירת צבע עבור %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>ייבוא ערכת נושא</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>קובץ ערכת נושא ⁦(*.json);;כל הקבצים ⁦(*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>דריסת ערכת נושא</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>ייצוא ערכת נושא</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>קובץ ערכת הנושא אינו תקין.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>לא ניתן לייבא את ערכת הנושא &quot;%1&quot; כי היא מתנגשת עם ערכת נושא מובנית.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>לא נמצאה תיקיית ערכות נושא שניתן לכתוב אליה.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>לא ניתן לדרוס את קובץ ערכת הנושא %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>לא ניתן להעתיק את קובץ ערכת הנושא אל %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>כבר קיימת ערכת נושא מותאמת אישית בשם &quot;%1&quot;. האם ברצונכם לדרוס אותה?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>לא ניתן לייצא את ערכת הנושא בשם &quot;%1&quot; כי השם מתנגש עם ערכת נושא מובנית.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>ברירת המחדל של המערכת</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>בחרו את השפה:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>גופן העורך והתוצאות</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;ייצוא</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>תיאורי &amp;כלים</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>אינה הגדרה תקינה</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>הגדרות משתמש עם שגיאות: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>ייצוא ההפעלות שלא נשמרו</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>לא ניתן לייבא את קובץ ערכת הנושא %1 כי שמו ריק או מתחיל בנקודה.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>לא ניתן לייצא את קובץ ערכת הנושא %1 כי שמו ריק או מתחיל בנקודה.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>לא ניתן היה לקרוא את קובץ ההפעלה %1: %2; הוא נותר ללא שינוי</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>למחוק את ההפעלה &quot;%1&quot; ואת הקובץ שלה?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>הפריסה השמורה פושטה כדי שניתן יהיה לשחזר אותה; כל הלשוניות נשמרו.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>מייצא את ההפעלה אל %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>ההפעלה יוצאה אל %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>המדריך של Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - המדריך של Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>לא ניתן לפתוח את המדריך.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>תבנית מספרים</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;בחרו את תבנית המספרים לתוצאות ולקיבוץ ספרות הקלט.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;הערה: במספרי קלט מתקבלות תבניות ברורות גם כשהן שונות מתבנית התצוגה שנבחרה.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>עשרוני אוטומטי</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>עשרוני בנקודה קבועה</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>עשרוני הנדסי</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>עשרוני מדעי</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>רציונלי</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>בינארי</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>אוקטלי</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>הקסדצימלי</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>שישים</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>הוספת טקסט</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>מחיקה לאחור</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>ניקוי הביטוי</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>חישוב הביטוי</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>לא ניתן להפעיל את Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator לא מצליח ליצור קשר עם המופע הפועל או להפעיל את השרת המקומי שלו. המתינו רגע ונסו שוב.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>הכתיבה נכשלה</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>הכתיבה בוטלה</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>אינו קובץ הפעלה של Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator כבר פועל עם תיקיית הנתונים %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>לא ניתן היה לפתוח את דף האינטרנט: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>סגירת הפעלה פרטית</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>לסגור את ההפעלה הפרטית &quot;%1&quot;? לא ניתן יהיה לשחזר את החישובים שלה.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>משתמש אחר מחזיק בנעילה של תיקיית הנתונים.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>זה אינו קובץ השייך לכם בלבד</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>זו אינה תיקייה השייכת לכם בלבד</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>לא ניתן להשתמש ב־%1: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator לא יכול לוודא שעותק שני שלו אינו משתמש בתיקיית הנתונים %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>הסירו או תקנו את מה שמפריע לאחת מהנעילות האלה, ואז הפעילו את Quarkulator מחדש.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>הקובץ השתנה בזמן שנקרא</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>חישובים שלא נשמרו</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>ייצוא...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>יציאה בכל זאת</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>לא ניתן היה לשמור את הקבצים האלה:
%1

נסו שוב, ייצאו את ההפעלות לתיקייה אחרת או צאו בלי לשמור אותן.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>לא ניתן היה לשמור את ההגדרות:
%1

כל ההפעלות שמורות. נסו שוב כשניתן יהיה לכתוב את הקובץ, או צאו בלי לשמור את ההגדרות.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>לא ניתן היה לשמור את ההפעלות האלה ואת ההגדרות:
%1

נסו שוב, ייצאו את ההפעלות לתיקייה אחרת או צאו בלי לשמור אותן. ייצוא כולל את ההפעלות בלבד: ההגדרות נשמרות רק בניסיון חוזר.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>ביטול העריכה</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>העתקת התוצאה</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>עריכת הביטוי</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>שינוי ההגדרות</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>הסרת החישוב</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>בחירה</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>ביטוי</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>תוצאה</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>חישוב</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>חישוב כשורה אחת</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחירת הכול</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>עריכת הביטוי</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>שינוי ההגדרות</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>חישוב זה</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>כל החישובים שמעל</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>כל החישובים שמתחת</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>לשונית חדשה</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>לשונית פרטית חדשה</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>פתיחה...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>י&amp;בוא...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;ייצוא</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>&amp;טקסט פשוט</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>שכפול...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>שינוי שם...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>הפיכה לפרטית...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>ניקוי ההיסטוריה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>פיצול</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>שמאלה</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ימינה</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>למטה</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>סגירת החלונית</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>תפריט ראשי</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>גלילה לתחתית</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>תוצאות</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>שורה ראשית</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>שורה נוספת מס׳ 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>שורה נוספת מס׳ 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>שורה נוספת מס׳ 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>שורה נוספת מס׳ 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>כתיב ודיוק</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>שורת תוצאה</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>מופעל</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>כתיב</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>מקומות עשרוניים</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>אוטומטי</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>לא ניתן היה ליצור עותק עבודה של קובץ ההגדרות</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>לא ניתן היה לכתוב את ההגדרות</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>לא ניתן היה לכתוב את ההגדרות במלואן</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>לא ניתן היה ליצור את תיקיית ההגדרות</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>קבצים שלא נשמרו: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>הגדרות משתמש</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>הגדרות אלה גלובליות ונטענות לכל הפעלה.
אי אפשר לשנות אותן מתוך ההפעלות, והן גוברות על הגדרות בעלות אותו שם מעורך ההפעלה.
יש להזין הגדרה אחת בכל שורה.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>דוגמאות:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>החלה</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>אימות</translation>
    </message>
    <message>
        <source>none</source>
        <translation>אין</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>משתנים שיובאו: %1
פונקציות שיובאו: %2
יחידות שיובאו: %3
מספרי שורות עם שגיאות: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>שורה %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>בשורות האלה יש שגיאות:
%1

לשמור את ההגדרות בכל זאת?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>לא נמצאה התאמה</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>מחיקת הכול</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>פונקציות משתמש</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>לא נמצאה התאמה</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>מחיקת הכול</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>יחידות משתמש</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>לא נמצאה התאמה</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>מחיקת הכול</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>משתני משתמש</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>בדיקת עדכונים</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>אין חיבור. נא לבדוק את החיבור לאינטרנט ולנסות שוב.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>לא ניתן היה לאמת את הגרסה העדכנית ביותר.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 מעודכן.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>יש עדכון זמין</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>גרסה חדשה יותר (%1) זמינה.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;בקרו באתר כדי להוריד אותה.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
