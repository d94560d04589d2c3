<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Quarkulator பற்றி</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator குழு</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>முதன்மை ஆசிரியர் | சின்னம் | பராமரிப்பாளர்</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>முக்கிய உருவாக்குநர்கள்</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>மூல ஆசிரியர்</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>கணித இயந்திரம்</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>நன்றி</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>சிக்கலைப் புகாரளித்த, வெளியீட்டைச் சோதித்த அல்லது நிரலை மொழிபெயர்த்த அனைவருக்கும்</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>பதிப்புரிமை © 2026 Quarkulator குழு</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator ஒரு கட்டற்ற மென்பொருள்: அதன் மூலக் குறியீட்டுடன் வெளியிடப்பட்ட உரிமத்தின் விதிமுறைகளின்படி இதைப் பயன்படுத்தலாம், நகலெடுக்கலாம், மாற்றலாம், பகிரலாம்.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>இது பயனுள்ளதாக இருக்கும் என்ற நம்பிக்கையில் விநியோகிக்கப்படுகிறது, ஆனால் எந்த உத்தரவாதமும் இல்லை; விற்பனைத்தன்மை அல்லது குறிப்பிட்ட நோக்கத்திற்கான பொருத்தம் குறித்த மறைமுக உத்தரவாதமும் இல்லை.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>பிட்களைப் பூஜ்ஜியமாக மீட்டமை</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>பிட்களைத் தலைகீழாக்கு</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>பிட்களை இடப்புறம் நகர்த்து</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>பிட்களை வலப்புறம் நகர்த்து</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>அட்டவணை</translation>
    </message>
    <message>
        <source>area</source>
        <translation>பரப்பளவு</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>சுற்றளவு</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>விட்டம்</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>ஆரம்</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>கனஅளவு</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>மேற்பரப்பு</translation>
    </message>
    <message>
        <source>height</source>
        <translation>உயரம்</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>சாய்வு உயரம்</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>முக மூலைவிட்டம்</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>வெளி மூலைவிட்டம்</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>விளிம்பு நீளம்</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>வில் நீளம்</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>மையக் கோணம் (பாகை)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>மின்தடை</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>மின்னழுத்தம்</translation>
    </message>
    <message>
        <source>current</source>
        <translation>மின்னோட்டம்</translation>
    </message>
    <message>
        <source>power</source>
        <translation>திறன்</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>தூண்டல் எதிர்வினைப்பு</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>கொண்மை எதிர்வினைப்பு</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>மின்தூண்டம்</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>மின்கொண்மம்</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>அதிர்வெண்</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>ஒத்திசைவு அதிர்வெண்</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>மின்கடத்தாப் பொருள் மாறிலி</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>வெளிக் கடத்தியின் உள் விட்டம்</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>உள் கடத்தியின் வெளி விட்டம்</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>ஒளியின் வேகம்</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>உள்ளீட்டுத் திறன்</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>எதிரொளிக்கப்பட்ட திறன்</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>கடத்தப்பட்ட திறன்</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>திரும்பு இழப்பு</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>எதிரொளிப்புக் குணகம்</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>நிலை அலை விகிதம்</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>இயல்பாக்கப்பட்ட மின்மறுப்பு</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>அதிர்வெண் (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>வட்டம்</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>கூம்பு</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>கனசதுரம்</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>உருளை</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>வட்டக்கோணப்பகுதி</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>கோளம்</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>இருபடிச் சமன்பாடு</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>மடக்கை அடிமான மாற்றம்</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>ஓம் விதி</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>திறன்</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>எதிர்வினைப்பு</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>ஒத்திசைவு</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>ரேடியோ அதிர்வெண்</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>சிறப்பியல்பு மின்மறுப்பு (இணையச்சுக் கம்பி)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>பரவல் வேகம் (இணையச்சுக் கம்பி)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>நிலை அலை விகிதம் &amp; திரும்பு இழப்பு</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>வெற்றிட அலைநீளம்</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>அலைவாங்கிகள்</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>இயற்கணிதம்</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>வடிவியல்</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>மின்னணுவியல்</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>சூத்திரப் புத்தகம்</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>மாறிலிகளைத் தேடு</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>பொருத்தம் எதுவும் இல்லை</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>கணிதம்</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>இயற்பியல் (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>வேதியியல் (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>வானியல்</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>வகைப்படுத்தப்படாதவை</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>பொது</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>மின்காந்தம்</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>இயற்பிய வேதியியல்</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>அணு &amp; அணுக்கரு — பொது</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>அணு &amp; அணுக்கரு — மின்மென்விசை</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>அணு &amp; அணுக்கரு — எலக்ட்ரான்</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>அணு &amp; அணுக்கரு — மியூவான்</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>அணு &amp; அணுக்கரு — டௌ</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>அணு &amp; அணுக்கரு — புரோட்டான்</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>அணு &amp; அணுக்கரு — நியூட்ரான்</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>அணு &amp; அணுக்கரு — டியூட்டரான்</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>அணு &amp; அணுக்கரு — டிரைட்டான்</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>அணு &amp; அணுக்கரு — ஹீலியான்</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>அணு &amp; அணுக்கரு — ஆல்பா துகள்</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>அணு &amp; அணுக்கரு — அணு அலகுகள்</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>அணு &amp; அணுக்கரு — ஆற்றல் மாற்றத் தொடர்புகள்</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>அணு &amp; அணுக்கரு — எக்ஸ்-கதிர் அலகுகள்</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>அணு &amp; அணுக்கரு — காந்தக் காப்புத் திருத்தங்கள்</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>நிறைகள்</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>ஆயுட்காலங்கள்</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>மோலார் நிறைகள்</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>மின்னெதிர்த்தன்மை</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>அயனியாக்க ஆற்றல்</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>பெயரளவு மாறிலிகள் (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>தற்போதைய சிறந்த மதிப்பீடுகள் (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>வெற்றிடத்தின் சிறப்பியல்பு மின்மறுப்பு (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>குறைக்கப்பட்ட பிளாங்க் மாறிலி (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>வெற்றிட மின் விடுதிறன் (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>நியூட்டனின் ஈர்ப்பு மாறிலி (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>வெற்றிட காந்த உட்புகுதிறன் (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>பிளாங்க் மாறிலி (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>வெற்றிடத்தில் ஒளியின் வேகம் (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>திட்ட ஈர்ப்பு முடுக்கம் (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>நியூட்டனின் ஈர்ப்பு மாறிலி வகுத்தல் ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>பிளாங்க் நீளம்</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>eV/Hz இல் பிளாங்க் மாறிலி (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>பிளாங்க் நிறை</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>GeV இல் பிளாங்க் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>பிளாங்க் வெப்பநிலை</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>பிளாங்க் நேரம்</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>eV·s இல் குறைக்கப்பட்ட பிளாங்க் மாறிலி (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>MeV·fm இல் குறைக்கப்பட்ட பிளாங்க் மாறிலி பெருக்கல் c</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>போர் மேக்னட்டான்</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>கடத்துதிறன் குவாண்டம் (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>கூலும் மாறிலி (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>அடிப்படை மின்னூட்டம் (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>அடிப்படை மின்னூட்டம் வகுத்தல் ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>ஜோசப்சன் மாறிலியின் மரபு மதிப்பு</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>ஜோசப்சன் மாறிலி</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>ஆம்பியர்-90 இன் மரபு மதிப்பு</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>கூலும்-90 இன் மரபு மதிப்பு</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>ஃபாரட்-90 இன் மரபு மதிப்பு</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>ஹென்றி-90 இன் மரபு மதிப்பு</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>ஓம்-90 இன் மரபு மதிப்பு</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>வோல்ட்-90 இன் மரபு மதிப்பு</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>வாட்-90 இன் மரபு மதிப்பு</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>காந்தப் பாய குவாண்டம் (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>அணுக்கரு மேக்னட்டான்</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>கடத்துதிறன் குவாண்டத்தின் தலைகீழ்</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>வான் கிளிட்சிங் மாறிலியின் மரபு மதிப்பு</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>வான் கிளிட்சிங் மாறிலி</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>காந்த இருமுனைத் திருப்புத்திறனின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>காந்தப் பாய அடர்த்தியின் அணு அலகு</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>eV/T இல் போர் மேக்னட்டான்</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Hz/T இல் போர் மேக்னட்டான்</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>டெஸ்லாவுக்கு தலைகீழ் மீட்டரில் போர் மேக்னட்டான்</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>K/T இல் போர் மேக்னட்டான்</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>eV/T இல் அணுக்கரு மேக்னட்டான்</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>டெஸ்லாவுக்கு தலைகீழ் மீட்டரில் அணுக்கரு மேக்னட்டான்</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>K/T இல் அணுக்கரு மேக்னட்டான்</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>MHz/T இல் அணுக்கரு மேக்னட்டான்</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>போர் ஆரம் (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>நுண்கட்டமைப்பு மாறிலி (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>ஹார்ட்ரீ ஆற்றல் (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>eV இல் ஹார்ட்ரீ ஆற்றல்</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>சுழற்சிக் குவாண்டம்</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>சுழற்சிக் குவாண்டம் பெருக்கல் 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>ரிட்பர்க் மாறிலி (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>அணு நிறை அலகு-ஹார்ட்ரீ தொடர்பு</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>அணு நிறை அலகு-ஹெர்ட்ஸ் தொடர்பு</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>அணு நிறை அலகு-தலைகீழ் மீட்டர் தொடர்பு</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>அணு நிறை அலகு-ஜூல் தொடர்பு</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>அணு நிறை அலகு-கெல்வின் தொடர்பு</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>அணு நிறை அலகு-கிலோகிராம் தொடர்பு</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>முதல் மிகைமுனைவாக்கத்தின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>இரண்டாம் மிகைமுனைவாக்கத்தின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>மின்னூட்டத்தின் அணு அலகு (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>மின்னூட்ட அடர்த்தியின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>மின்னோட்டத்தின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>மின் இருமுனைத் திருப்புத்திறனின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>மின்புலத்தின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>மின்புலச் சரிவின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>மின் முனைவாக்கத்திறனின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>மின்னழுத்தத்தின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>மின் நான்முனைத் திருப்புத்திறனின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>செயலின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>ஆற்றலின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>விசையின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>நீளத்தின் அணு அலகு</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>ஹெர்ட்ஸ்-அணு நிறை அலகு தொடர்பு</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>ஹெர்ட்ஸ்-எலக்ட்ரான் வோல்ட் தொடர்பு</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>ஹெர்ட்ஸ்-ஹார்ட்ரீ தொடர்பு</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>ஹெர்ட்ஸ்-தலைகீழ் மீட்டர் தொடர்பு</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>ஹெர்ட்ஸ்-ஜூல் தொடர்பு</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>ஹெர்ட்ஸ்-கெல்வின் தொடர்பு</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>ஹெர்ட்ஸ்-கிலோகிராம் தொடர்பு</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>Cs-133 இன் மீநுண் நிலைமாற்ற அதிர்வெண்</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>நுண்கட்டமைப்பு மாறிலியின் தலைகீழ் (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>தலைகீழ் மீட்டர்-அணு நிறை அலகு தொடர்பு</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>தலைகீழ் மீட்டர்-எலக்ட்ரான் வோல்ட் தொடர்பு</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>தலைகீழ் மீட்டர்-ஹார்ட்ரீ தொடர்பு</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>தலைகீழ் மீட்டர்-ஹெர்ட்ஸ் தொடர்பு</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>தலைகீழ் மீட்டர்-ஜூல் தொடர்பு</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>தலைகீழ் மீட்டர்-கெல்வின் தொடர்பு</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>தலைகீழ் மீட்டர்-கிலோகிராம் தொடர்பு</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>ஜூல்-அணு நிறை அலகு தொடர்பு</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>ஜூல்-எலக்ட்ரான் வோல்ட் தொடர்பு</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>ஜூல்-ஹெர்ட்ஸ் தொடர்பு</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>ஜூல்-ஹார்ட்ரீ தொடர்பு</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>ஜூல்-தலைகீழ் மீட்டர் தொடர்பு</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>ஜூல்-கெல்வின் தொடர்பு</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>ஜூல்-கிலோகிராம் தொடர்பு</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>கெல்வின்-அணு நிறை அலகு தொடர்பு</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>கெல்வின்-எலக்ட்ரான் வோல்ட் தொடர்பு</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>கெல்வின்-ஹெர்ட்ஸ் தொடர்பு</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>கெல்வின்-ஹார்ட்ரீ தொடர்பு</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>கெல்வின்-தலைகீழ் மீட்டர் தொடர்பு</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>கெல்வின்-ஜூல் தொடர்பு</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>கெல்வின்-கிலோகிராம் தொடர்பு</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>கிலோகிராம்-அணு நிறை அலகு தொடர்பு</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>கிலோகிராம்-எலக்ட்ரான் வோல்ட் தொடர்பு</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>கிலோகிராம்-ஹெர்ட்ஸ் தொடர்பு</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>கிலோகிராம்-ஹார்ட்ரீ தொடர்பு</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>கிலோகிராம்-தலைகீழ் மீட்டர் தொடர்பு</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>கிலோகிராம்-ஜூல் தொடர்பு</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>கிலோகிராம்-கெல்வின் தொடர்பு</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>சிலிக்கானின் அணிக்கோவை அளவுரு (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>ஒளிர்வுத் திறன்</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>ஆற்றலின் இயற்கை அலகு</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>MeV இல் ஆற்றலின் இயற்கை அலகு</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>செயலின் இயற்கை அலகு (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>eV·s இல் செயலின் இயற்கை அலகு</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>நீளத்தின் இயற்கை அலகு</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>நிறையின் இயற்கை அலகு</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>உந்தத்தின் இயற்கை அலகு</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>MeV/c இல் உந்தத்தின் இயற்கை அலகு</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>நேரத்தின் இயற்கை அலகு</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>திசைவேகத்தின் இயற்கை அலகு</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Hz இல் ரிட்பர்க் மாறிலி பெருக்கல் c</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>eV இல் ரிட்பர்க் மாறிலி பெருக்கல் hc</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>J இல் ரிட்பர்க் மாறிலி பெருக்கல் hc</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>ஃபெர்மி பிணைப்பு மாறிலி</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>மென் கலப்புக் கோணம்</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W-Z நிறை விகிதம்</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>தாம்சன் குறுக்குவெட்டு (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>எலக்ட்ரான் நிறை (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>u இல் எலக்ட்ரான் நிறை</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>எலக்ட்ரான் நிறையின் ஆற்றல் சமானம் (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>MeV இல் எலக்ட்ரான் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>காம்ப்டன் அலைநீளம்</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>குறைக்கப்பட்ட காம்ப்டன் அலைநீளம்</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>மரபு எலக்ட்ரான் ஆரம் (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>எலக்ட்ரானின் மின்னூட்ட-நிறை ஈவு</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>எலக்ட்ரான்-டியூட்டரான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>எலக்ட்ரான்-டியூட்டரான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>எலக்ட்ரான் g காரணி (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>எலக்ட்ரான் சுழல்காந்த விகிதம் (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T இல் எலக்ட்ரான் சுழல்காந்த விகிதம்</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>எலக்ட்ரான்-ஹீலியான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>எலக்ட்ரான் காந்தத் திருப்புத்திறன் (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>எலக்ட்ரான் காந்தத் திருப்புத்திறன் பிறழ்வு (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>எலக்ட்ரான் காந்தத் திருப்புத்திறன்-போர் மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>எலக்ட்ரான் காந்தத் திருப்புத்திறன்-அணுக்கரு மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>எலக்ட்ரான் மோலார் நிறை (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>எலக்ட்ரான்-மியூவான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>எலக்ட்ரான்-மியூவான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>எலக்ட்ரான்-நியூட்ரான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>எலக்ட்ரான்-நியூட்ரான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>எலக்ட்ரான்-புரோட்டான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>எலக்ட்ரான்-புரோட்டான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>எலக்ட்ரான் சார் அணு நிறை (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>எலக்ட்ரான்-டௌ நிறை விகிதம்</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>எலக்ட்ரான்-ஆல்பா துகள் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>எலக்ட்ரான்-காக்கப்பட்ட ஹீலியான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>எலக்ட்ரான்-காக்கப்பட்ட புரோட்டான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>எலக்ட்ரான்-டிரைட்டான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>எலக்ட்ரான் வோல்ட்-அணு நிறை அலகு தொடர்பு</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>எலக்ட்ரான் வோல்ட்-ஹார்ட்ரீ தொடர்பு</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>எலக்ட்ரான் வோல்ட்-ஹெர்ட்ஸ் தொடர்பு</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>எலக்ட்ரான் வோல்ட்-தலைகீழ் மீட்டர் தொடர்பு</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>எலக்ட்ரான் வோல்ட்-ஜூல் தொடர்பு</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>எலக்ட்ரான் வோல்ட்-கெல்வின் தொடர்பு</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>எலக்ட்ரான் வோல்ட்-கிலோகிராம் தொடர்பு</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>ஹார்ட்ரீ-அணு நிறை அலகு தொடர்பு</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>ஹார்ட்ரீ-எலக்ட்ரான் வோல்ட் தொடர்பு</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>மியூவான் காம்ப்டன் அலைநீளம்</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>மியூவான்-எலக்ட்ரான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>மியூவான் g காரணி</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>மியூவான் காந்தத் திருப்புத்திறன்</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>மியூவான் காந்தத் திருப்புத்திறன் பிறழ்வு</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>மியூவான் காந்தத் திருப்புத்திறன்-போர் மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>மியூவான் காந்தத் திருப்புத்திறன்-அணுக்கரு மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>மியூவான் நிறை</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>மியூவான் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>MeV இல் மியூவான் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>u இல் மியூவான் நிறை</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>மியூவான் மோலார் நிறை</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>மியூவான்-நியூட்ரான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>மியூவான்-புரோட்டான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>மியூவான்-புரோட்டான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>மியூவான்-டௌ நிறை விகிதம்</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>குறைக்கப்பட்ட மியூவான் காம்ப்டன் அலைநீளம்</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>குறைக்கப்பட்ட டௌ காம்ப்டன் அலைநீளம்</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>டௌ காம்ப்டன் அலைநீளம்</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>டௌ-எலக்ட்ரான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>டௌ நிறை</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>டௌ நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>u இல் டௌ நிறை</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>டௌ மோலார் நிறை</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>டௌ-மியூவான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>டௌ-நியூட்ரான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>டௌ-புரோட்டான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>புரோட்டானின் மின்னூட்ட-நிறை ஈவு</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>புரோட்டான் காம்ப்டன் அலைநீளம்</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>புரோட்டான்-எலக்ட்ரான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>புரோட்டான் g காரணி (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>புரோட்டான் சுழல்காந்த விகிதம் (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T இல் புரோட்டான் சுழல்காந்த விகிதம்</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>புரோட்டான் காந்தத் திருப்புத்திறன் (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>புரோட்டான் காந்தத் திருப்புத்திறன்-போர் மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>புரோட்டான் காந்தத் திருப்புத்திறன்-அணுக்கரு மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>புரோட்டான் காந்தக் காப்புத் திருத்தம்</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>புரோட்டான் நிறை (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>புரோட்டான் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>MeV இல் புரோட்டான் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>u இல் புரோட்டான் நிறை</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>புரோட்டான் மோலார் நிறை (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>புரோட்டான்-மியூவான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>புரோட்டான்-நியூட்ரான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>புரோட்டான்-நியூட்ரான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>புரோட்டான் சார் அணு நிறை (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>புரோட்டான் rms மின்னூட்ட ஆரம்</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>புரோட்டான்-டௌ நிறை விகிதம்</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>குறைக்கப்பட்ட புரோட்டான் காம்ப்டன் அலைநீளம்</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>காக்கப்பட்ட புரோட்டான் சுழல்காந்த விகிதம்</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T இல் காக்கப்பட்ட புரோட்டான் சுழல்காந்த விகிதம்</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>காக்கப்பட்ட புரோட்டான் காந்தத் திருப்புத்திறன்</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>காக்கப்பட்ட புரோட்டான் காந்தத் திருப்புத்திறன்-போர் மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>காக்கப்பட்ட புரோட்டான் காந்தத் திருப்புத்திறன்-அணுக்கரு மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>நியூட்ரான் காம்ப்டன் அலைநீளம்</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>நியூட்ரான்-எலக்ட்ரான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>நியூட்ரான்-எலக்ட்ரான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>நியூட்ரான் g காரணி (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>நியூட்ரான் சுழல்காந்த விகிதம் (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T இல் நியூட்ரான் சுழல்காந்த விகிதம்</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>நியூட்ரான் காந்தத் திருப்புத்திறன் (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>நியூட்ரான் காந்தத் திருப்புத்திறன்-போர் மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>நியூட்ரான் காந்தத் திருப்புத்திறன்-அணுக்கரு மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>நியூட்ரான் நிறை (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>நியூட்ரான் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>MeV இல் நியூட்ரான் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>u இல் நியூட்ரான் நிறை</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>நியூட்ரான் மோலார் நிறை (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>நியூட்ரான்-மியூவான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>நியூட்ரான்-புரோட்டான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>நியூட்ரான்-புரோட்டான் நிறை வேறுபாடு</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>நியூட்ரான்-புரோட்டான் நிறை வேறுபாட்டின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>MeV இல் நியூட்ரான்-புரோட்டான் நிறை வேறுபாட்டின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>u இல் நியூட்ரான்-புரோட்டான் நிறை வேறுபாடு</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>நியூட்ரான்-புரோட்டான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>நியூட்ரான் சார் அணு நிறை (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>நியூட்ரான்-டௌ நிறை விகிதம்</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>நியூட்ரான்-காக்கப்பட்ட புரோட்டான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>குறைக்கப்பட்ட நியூட்ரான் காம்ப்டன் அலைநீளம்</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>டியூட்டரான்-எலக்ட்ரான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>டியூட்டரான்-எலக்ட்ரான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>டியூட்டரான் g காரணி</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>டியூட்டரான் காந்தத் திருப்புத்திறன்</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>டியூட்டரான் காந்தத் திருப்புத்திறன்-போர் மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>டியூட்டரான் காந்தத் திருப்புத்திறன்-அணுக்கரு மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>டியூட்டரான் நிறை</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>டியூட்டரான் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>MeV இல் டியூட்டரான் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>u இல் டியூட்டரான் நிறை</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>டியூட்டரான் மோலார் நிறை</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>டியூட்டரான்-நியூட்ரான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>டியூட்டரான்-புரோட்டான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>டியூட்டரான்-புரோட்டான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>டியூட்டரான் சார் அணு நிறை (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>டியூட்டரான் rms மின்னூட்ட ஆரம்</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>டிரைட்டான்-எலக்ட்ரான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>டிரைட்டான் g காரணி (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>டிரைட்டான் காந்தத் திருப்புத்திறன் (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>டிரைட்டான் காந்தத் திருப்புத்திறன்-போர் மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>டிரைட்டான் காந்தத் திருப்புத்திறன்-அணுக்கரு மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>டிரைட்டான் நிறை (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>டிரைட்டான் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>MeV இல் டிரைட்டான் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>u இல் டிரைட்டான் நிறை</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>டிரைட்டான் மோலார் நிறை (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>டிரைட்டான்-புரோட்டான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>டிரைட்டான் சார் அணு நிறை (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>டிரைட்டான்-புரோட்டான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>ஹீலியான்-எலக்ட்ரான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>ஹீலியான் g காரணி (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>ஹீலியான் காந்தத் திருப்புத்திறன் (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>ஹீலியான் காந்தத் திருப்புத்திறன்-போர் மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>ஹீலியான் காந்தத் திருப்புத்திறன்-அணுக்கரு மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>ஹீலியான் நிறை (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>ஹீலியான் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>MeV இல் ஹீலியான் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>u இல் ஹீலியான் நிறை</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>ஹீலியான் மோலார் நிறை (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>ஹீலியான்-புரோட்டான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>ஹீலியான் சார் அணு நிறை (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>ஹீலியான் காப்பு நகர்வு</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>காக்கப்பட்ட ஹீலியான் சுழல்காந்த விகிதம்</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T இல் காக்கப்பட்ட ஹீலியான் சுழல்காந்த விகிதம்</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>காக்கப்பட்ட ஹீலியான் காந்தத் திருப்புத்திறன்</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>காக்கப்பட்ட ஹீலியான் காந்தத் திருப்புத்திறன்-போர் மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>காக்கப்பட்ட ஹீலியான் காந்தத் திருப்புத்திறன்-அணுக்கரு மேக்னட்டான் விகிதம்</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>காக்கப்பட்ட ஹீலியான்-புரோட்டான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>காக்கப்பட்ட ஹீலியான்-காக்கப்பட்ட புரோட்டான் காந்தத் திருப்புத்திறன் விகிதம்</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>ஆல்பா துகள் நிறை</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>u இல் ஆல்பா துகள் நிறை</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>ஆல்பா துகள் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>MeV இல் ஆல்பா துகள் நிறையின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>ஆல்பா துகள்-எலக்ட்ரான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>ஆல்பா துகள்-புரோட்டான் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>ஆல்பா துகள் rms மின்னூட்ட ஆரம்</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>ஆல்பா துகள் மோலார் நிறை</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>ஆல்பா துகள் சார் அணு நிறை (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>அணு நிறை மாறிலி (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>அவகாட்ரோ மாறிலி</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>போல்ட்ஸ்மான் மாறிலி (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>eV/K இல் போல்ட்ஸ்மான் மாறிலி</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Hz/K இல் போல்ட்ஸ்மான் மாறிலி</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>கெல்வினுக்கு தலைகீழ் மீட்டரில் போல்ட்ஸ்மான் மாறிலி</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>எலக்ட்ரான் வோல்ட் (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>ஃபாரடே மாறிலி (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>முதல் கதிர்வீச்சு மாறிலி (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>நிறமாலைக் கதிர்வீச்சொளிர்வுக்கான முதல் கதிர்வீச்சு மாறிலி</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>மோலார் வாயு மாறிலி (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>லோஷ்மிட் மாறிலி (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>லோஷ்மிட் மாறிலி (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>மோலார் பிளாங்க் மாறிலி</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>இரண்டாம் கதிர்வீச்சு மாறிலி (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>ஸ்டெஃபான்-போல்ட்ஸ்மான் மாறிலி (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>சீர் Si இன் அணிக்கோவை இடைவெளி (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>அணு நிறை மாறிலியின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>MeV இல் அணு நிறை மாறிலியின் ஆற்றல் சமானம்</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>அணு நிறை அலகு-எலக்ட்ரான் வோல்ட் தொடர்பு</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>மோலார் நிறை மாறிலி (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>கார்பன்-12 இன் மோலார் நிறை</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>சீர் வாயுவின் மோலார் கனஅளவு (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>சீர் வாயுவின் மோலார் கனஅளவு (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>சிலிக்கானின் மோலார் கனஅளவு</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>சாக்கர்-டெட்ரோட் மாறிலி (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>சாக்கர்-டெட்ரோட் மாறிலி (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>வீன் அதிர்வெண் இடப்பெயர்ச்சி விதி மாறிலி</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>வீன் அலைநீள இடப்பெயர்ச்சி விதி மாறிலி</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>திட்ட வளிமண்டலம் (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>திட்ட நிலை அழுத்தம் (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>ஆங்ஸ்ட்ரம் ஸ்டார் (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>செப்பு x அலகு</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>மாலிப்டினம் x அலகு</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>காந்தமாக்குதிறனின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>நிறையின் அணு அலகு (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>உந்தத்தின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>விடுதிறனின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>நேரத்தின் அணு அலகு</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>திசைவேகத்தின் அணு அலகு</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>ஹார்ட்ரீ-ஹெர்ட்ஸ் தொடர்பு</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>ஹார்ட்ரீ-தலைகீழ் மீட்டர் தொடர்பு</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>ஹார்ட்ரீ-ஜூல் தொடர்பு</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>ஹார்ட்ரீ-கெல்வின் தொடர்பு</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>ஹார்ட்ரீ-கிலோகிராம் தொடர்பு</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>HD இல் d மற்றும் p இன் காப்பு வேறுபாடு</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>HT இல் t மற்றும் p இன் காப்பு வேறுபாடு</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>பை (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>ஆய்லர் எண் (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>பொன் விகிதம் (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>ஆய்லர்-மஸ்கரோனி மாறிலி (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>பெயரளவு சூரிய ஆரம்</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>பெயரளவு சூரிய மொத்தக் கதிர்வீச்சளவு</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>பெயரளவு சூரிய ஒளிர்வு</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>பெயரளவு சூரிய பயனுறு வெப்பநிலை</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>பெயரளவு சூரிய நிறை அளவுரு</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>பெயரளவு புவி நிலநடுக்கோட்டு ஆரம்</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>பெயரளவு புவி துருவ ஆரம்</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>பெயரளவு புவி நிறை அளவுரு</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>பெயரளவு வியாழன் நிலநடுக்கோட்டு ஆரம்</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>பெயரளவு வியாழன் துருவ ஆரம்</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>பெயரளவு வியாழன் நிறை அளவுரு</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>TCB உடன் ஒப்பிட்ட TCG வீதத்தை ஒன்றிலிருந்து கழித்ததன் சராசரி மதிப்பு</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>சூரிய நிறை அளவுரு (TCB-இணக்கமானது)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>சூரிய நிறை அளவுரு (TDB-இணக்கமானது)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>புவியின் நிலநடுக்கோட்டு ஆரம் (TT-இணக்கமானது)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>புவியின் இயக்கவியல் வடிவக் காரணி</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>புவியின் இயக்கவியல் வடிவக் காரணியின் நேர மாற்ற வீதம்</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>புவிமைய ஈர்ப்பு மாறிலி (TCB-இணக்கமானது)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>புவிமைய ஈர்ப்பு மாறிலி (TT-இணக்கமானது)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>புவிமைய ஈர்ப்பு மாறிலி (TDB-இணக்கமானது)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>ஜியாய்டின் நிலையாற்றல்</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>புவியின் பெயரளவு சராசரி கோணத் திசைவேகம் (TT-இணக்கமானது)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>நிலா-புவி நிறை விகிதம்</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>சூரியன்-புதன் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>சூரியன்-வெள்ளி நிறை விகிதம்</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>சூரியன்-செவ்வாய் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>சூரியன்-வியாழன் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>சூரியன்-சனி நிறை விகிதம்</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>சூரியன்-யுரேனஸ் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>சூரியன்-நெப்டியூன் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>சூரியன்-(134340) புளூட்டோ நிறை விகிதம்</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>சூரியன்-(136199) எரிஸ் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>(1) சீரிஸ்-சூரியன் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>(2) பல்லாஸ்-சூரியன் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>(4) வெஸ்டா-சூரியன் நிறை விகிதம்</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>J2000.0 இல் சூரியப்பாதையின் சராசரிச் சாய்வு</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>களம்</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>உட்களம்</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>தேடு</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>பொருத்தம் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>மதிப்பு</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>அலகு</translation>
    </message>
    <message>
        <source>All</source>
        <translation>அனைத்தும்</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>மாறிலிகள்</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>அடிப்படை</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>அறிவியல் (அகலம்)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>அறிவியல் (குறுகியது)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>தனிப்பயன் விசைப்பலகை</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>முன்னமைவை நகலெடு</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>வரிசைகள்:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>நெடுவரிசைகள்:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>முன்னமைவு:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>வரிசை</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>நெடுவரிசை</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>சிட்டை</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>நடத்தை</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>உரை</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>தேர்ந்தெடுத்த தளவமைப்பால் அட்டவணையை மாற்ற &quot;முன்னமைவை நகலெடு&quot; என்பதைச் சொடுக்கவும்.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>திருத்த சிட்டை அல்லது உரைக் கலத்தை இருமுறை சொடுக்கவும். சிட்டை பொத்தானில் காட்டப்படும். உரை கோவையில் செருகப்படும்.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>பயன்பாட்டுக் கண்டறிதல்</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>இடைநிலைப்பலகைக்கு நகலெடு</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>விநாடி</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>மீட்டர்</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>கிலோகிராம்</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>ஆம்பியர்</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>கெல்வின்</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>மோல்</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>கேண்டெலா</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>ரேடியன்</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>ஸ்டெரேடியன்</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>ஹெர்ட்ஸ்</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>நியூட்டன்</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>பாஸ்கல்</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>ஜூல்</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>வாட்</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>கூலும்</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>வோல்ட்</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>ஃபாரட்</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>ஓம்</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>சீமென்ஸ்</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>வெபர்</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>டெஸ்லா</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>ஹென்றி</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>பாகை செல்சியஸ்</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>லூமென்</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>லக்ஸ்</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>பெக்கரல்</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>கிரே</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>சீவர்ட்</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>கட்டால்</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>கன மீட்டர்</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>கன மில்லிமீட்டர்</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>கன சென்டிமீட்டர்</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>கன டெசிமீட்டர்</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>கன கிலோமீட்டர்</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>சதுர மில்லிமீட்டர்</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>சதுர கிலோமீட்டர்</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>சதுர மீட்டர்</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>நிமிடம்</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>மணி</translation>
    </message>
    <message>
        <source>day</source>
        <translation>நாள்</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>வானியல் அலகு</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>பாகை</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>வில் நிமிடம்</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>வில் விநாடி</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>மில்லி வில் விநாடி</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>மைக்ரோ வில் விநாடி</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>ஹெக்டேர்</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>லிட்டர்</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>டன்</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>டால்டன்</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>எலக்ட்ரான் வோல்ட்</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>ஏக்கர்</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>ஆங்ஸ்ட்ரம்</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>வளிமண்டலம்</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>அணு நிறை அலகு</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>பார்</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>பிட்</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>பிரிட்டிஷ் வெப்ப அலகு</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>பைட்</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>கலோரி</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>காரட் (நிறை)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>கோப்பை</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>கோப்பை (இம்பீரியல்)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>கோப்பை (ஜப்பானிய)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>கோப்பை (அமெரிக்க)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>பாகை ஃபாரன்ஹீட்</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>ஃபேதம்</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>திரவ அவுன்ஸ் (இம்பீரியல்)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>திரவ அவுன்ஸ் (அமெரிக்க)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>திரவ டிராம் (இம்பீரியல்)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>திரவ டிராம் (அமெரிக்க)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>அடி</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>சதுர அடி</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>கன அடி</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>ஃபர்லாங்</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>கேலன் (இம்பீரியல்)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>கேலன் (அமெரிக்க)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>கில் (இம்பீரியல்)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>கில் (அமெரிக்க)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>கிரேடியன்</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>கிரெய்ன்</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>கிராம்</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>ஹார்ட்லி</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>ஹார்ட்ரீ ஆற்றல் அலகு</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>குதிரைத்திறன்</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>அங்குலம்</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>சதுர அங்குலம்</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>கன அங்குலம்</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>கேரட் (தங்கத் தூய்மை)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>நாட்</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>ஒளி நிமிடம்</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>ஒளி விநாடி</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>ஒளியாண்டு</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>நீண்ட டன்</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>மைல்</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>சதுர மைல்</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>கன மைல்</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>மணிக்கு மைல்</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>மணிக்கு கிலோமீட்டர்</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>நாட் (தகவல் அலகு)</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>கடல் மைல்</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>அவுன்ஸ்</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>பார்செக்</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>பைண்ட் (இம்பீரியல்)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>பைண்ட் (அமெரிக்க)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>பவுண்ட்</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>சதுர அங்குலத்திற்குப் பவுண்டுகள்</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>குவார்ட் (இம்பீரியல்)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>குவார்ட் (அமெரிக்க)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>எண்ணெய் பீப்பாய்</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>பீர் பீப்பாய் (அமெரிக்க)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>ராட்</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>சதுர கஜம்</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>கன கஜம்</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>குறு டன்</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>ஸ்டோன்</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>மேசைக்கரண்டி</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>மேசைக்கரண்டி (ஆஸ்திரேலிய)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>மேசைக்கரண்டி (இம்பீரியல்)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>மேசைக்கரண்டி (அமெரிக்க)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>இனிப்புக் கரண்டி</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>தேக்கரண்டி</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>தேக்கரண்டி (இம்பீரியல்)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>தேக்கரண்டி (அமெரிக்க)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>டோர்</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>சுற்று</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>சுழற்சி</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>நிமிடத்திற்குச் சுழற்சிகள்</translation>
    </message>
    <message>
        <source>week</source>
        <translation>வாரம்</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>கிலோவாட் மணி</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>பாதரச மில்லிமீட்டர்</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>குவாட்</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>கஜம்</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>ஜூலியன் நூற்றாண்டு</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>ஜூலியன் ஆண்டு</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>விண்மீன் ஆண்டு</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>வெப்பமண்டல ஆண்டு</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>தற்போதைய முடிவு:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>தேர்வின் முடிவு: பொருந்தாது</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>தேர்வின் முடிவு:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>தேர்வின் முடிவு: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>பயனர் அலகு</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>அலகு</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>பயனர் சார்பு</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>உள்ளீட்டுருபு</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>கோவை</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 ஒதுக்கப்பட்ட பெயர், வேறொன்றைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 ஒரு உலகளாவிய பயனர் வரையறை; இந்த அமர்வில் அதை மேலெழுத முடியாது.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 ஒரு மாறியின் பெயர், வேறொன்றைத் தேர்ந்தெடுக்கவும் அல்லது அந்த மாறியை நீக்கவும்</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>உள்ளீட்டுருபு %1 ஒன்றுக்கு மேற்பட்ட முறை பயன்படுத்தப்பட்டுள்ளது</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 ஒரு உள்ளமைந்த அலகுப் பெயர், வேறொன்றைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>அலகு பூஜ்ஜியமாக இருக்கக் கூடாது</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 ஒரு பயனர் சார்பின் பெயர், வேறொன்றைத் தேர்ந்தெடுக்கவும் அல்லது அந்தச் சார்பை நீக்கவும்</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>தொடரியல் பிழை</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>NaN மீது செயல்பட முடியாது</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>கணக்கீடு நிறுத்தப்பட்டது - எண்ணியல் நிலையற்ற தன்மை ஏற்பட்டது</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>கீழ்வழிவு - மிகச் சிறிய முடிவு Quarkulator இன் எண் வரம்புக்கு வெளியே உள்ளது</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>மேல்வழிவு - மிகப் பெரிய முடிவு Quarkulator இன் எண் வரம்புக்கு வெளியே உள்ளது</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>பூஜ்ஜியத்தால் வகுத்தல்</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>மேல்வழிவு - தர்க்க முடிவு அதிகபட்சமான 256 பிட்களைத் தாண்டுகிறது</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>மேல்வழிவு - முழு எண் முடிவு முழு எண்களுக்கான அதிகபட்ச வரம்பைத் தாண்டுகிறது</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>அதிக நேரம் எடுக்கும் - கணக்கீடு நிராகரிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>பரிமாணப் பொருத்தமின்மை - வெவ்வேறு பரிமாணங்கள் கொண்ட அளவுகளை ஒப்பிடவோ கூட்டவோ முடியாது</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>தவறான பரிமாணம் - செயல்பாட்டுக்குப் பரிமாணமற்ற உள்ளீட்டுருபுகள் தேவைப்படலாம்</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>இந்த உள்ளீட்டுருபுகளுக்குச் செயல்பாடு வரையறுக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>NaN ஐ உள்ளீட்டுருபாக ஏற்காது</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>உள்ளீட்டுருபின் ஆட்களத்தில் வரையறுக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>முடிவு வரம்புக்கு வெளியே உள்ளது</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>உள் பிழை, தயவுசெய்து வழுவைப் புகாரளிக்கவும்</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>கணக்கீடு மிகவும் செலவானது</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>உள்ளீட்டுருபுகளின் எண்ணிக்கை தவறு</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>தவறான பரிமாணம் - சார்புக்குப் பரிமாணமற்ற உள்ளீட்டுருபுகள் தேவைப்படலாம்</translation>
    </message>
    <message>
        <source>error</source>
        <translation>பிழை</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>தவறான கோவை</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>தெரியாத அலகு</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>தெரியாத சார்பு அல்லது மாறி</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>தன்சுழற்சி ஆதரிக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>சேமிக்கப்பட்ட வரையறை சேதமடைந்துள்ளது; சார்பை மீண்டும் வரையறுக்கவும்</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>மாற்று இலக்கு ஒரு அலகாக இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>மாற்றம் தோல்வியடைந்தது - பரிமாணப் பொருத்தமின்மை</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON ஆவணம்</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>எளிய உரை ஆவணம்</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML ஆவணம்</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>பெருமம்</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>சிறுமம்</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>பெருக்கற்பலன்</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>கூட்டுத்தொகை</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>தொகையிடல்</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>எண்ணிக்கை</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>பட்டியல் நேரடி மதிப்பு</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>வில் பாகைகள்</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>வில் கிரேடியன்கள்</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>ரேடியன்கள்</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>சுற்றுகள்</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>தனி மதிப்பு</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>கனமூலம்</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>மேல்நோக்கி முழுமையாக்கு (உச்சவரம்பு)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>கீழ்நோக்கி முழுமையாக்கு (அடிமட்டம்)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>பின்னப் பகுதி</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>முழு எண் பகுதி</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>பாதியைப் பூஜ்ஜியத்திலிருந்து விலக்கி முழுமையாக்கு</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; துல்லியம்]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>பாதியை இரட்டை எண்ணுக்கு முழுமையாக்கு</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>குறிச் சார்பு</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>n-ஆம் படி மூலம்</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>வர்க்கமூலம்</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>பூஜ்ஜியத்தை நோக்கி முழுமையாக்கு (துண்டித்தல்)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>இரும எண் வடிவத்திற்கு மாற்று</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>நிரப்பப்பட்ட இரும வடிவத்திற்கு மாற்று</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>தசம வடிவத்திற்கு மாற்று</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>பதினறும வடிவத்திற்கு மாற்று</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>நிரப்பப்பட்ட பதினறும வடிவத்திற்கு மாற்று</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>எண்ம வடிவத்திற்கு மாற்று</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>நிரப்பப்பட்ட எண்ம வடிவத்திற்கு மாற்று</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>தர்க்க AND</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>பிட் அளவுக்கு மறைப்பு</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>தர்க்க NOT</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>தர்க்க OR</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>1-பிட்களின் எண்ணிக்கை (ஹேமிங் எடை)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>கணித இடப்பெயர்ச்சி இடம்</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>கணித இடப்பெயர்ச்சி வலம்</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>மதிப்பின் குறியை நீட்டு</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>தர்க்க XOR</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>பொருளின் நிறை</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>மோலாரிட்டி</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>மோலார் நிறை</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>சேர்வு (ஈருறுப்புக் குணகம்)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>வரிசைமாற்றம்</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>சிக்கலெண்ணின் இணையியம்</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>கற்பனைப் பகுதி</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>சிக்கலெண்ணின் கட்டம்</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>மெய்ப் பகுதி</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>செவ்வக சிக்கலெண் வடிவத்திற்கு மாற்று</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>முக்கோணவியல் சிக்கலெண் வடிவத்திற்கு மாற்று</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>அடுக்குக்குறி சிக்கலெண் வடிவத்திற்கு மாற்று</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>cis சிக்கலெண் வடிவத்திற்கு மாற்று</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>கட்டவெக்டர் சிக்கலெண் வடிவத்திற்கு மாற்று</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Unix நேரமுத்திரையைத் தேதியாக மாற்று</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_timestamp; GMT இலிருந்து x மணிநேர வேறுபாடு</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>தேதியை Unix நேரமுத்திரையாக மாற்று</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; GMT இலிருந்து x மணிநேர வேறுபாடு</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>அடுக்குக்குறிச் சார்பு</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>இயல் மடக்கை</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>விருப்ப அடிமான மடக்கை</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>அடிமானம்; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>பொது மடக்கை</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>இரும மடக்கை</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>IEEE-754 இரும மதிப்பைக் குறிவிலக்கு</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; அடுக்கு_பிட்கள்; பொருண்மை_பிட்கள் [; அடுக்கு_சார்பு]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>64-பிட் இரட்டைத் துல்லிய மதிப்பைக் குறிவிலக்கு</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>64-பிட் இரட்டைத் துல்லிய மதிப்பாகக் குறியாக்கு</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64-பிட் இரட்டைத் துல்லிய முழுமையாக்கலின் எச்சம்</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>IEEE-754 இரும மதிப்பாகக் குறியாக்கு</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32-பிட் ஒற்றைத் துல்லிய முழுமையாக்கலின் எச்சம்</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>16-பிட் அரைத் துல்லிய மதிப்பைக் குறிவிலக்கு</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>16-பிட் அரைத் துல்லிய மதிப்பாகக் குறியாக்கு</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16-பிட் அரைத் துல்லிய முழுமையாக்கலின் எச்சம்</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>128-பிட் நான்மடித் துல்லிய மதிப்பைக் குறிவிலக்கு</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>128-பிட் நான்மடித் துல்லிய மதிப்பாகக் குறியாக்கு</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128-பிட் நான்மடித் துல்லிய முழுமையாக்கலின் எச்சம்</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>64-பிட் இரட்டைத் துல்லிய மதிப்பாக முழுமையாக்கு</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>32-பிட் ஒற்றைத் துல்லிய மதிப்பாக முழுமையாக்கு</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>16-பிட் அரைத் துல்லிய மதிப்பாக முழுமையாக்கு</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>128-பிட் நான்மடித் துல்லிய மதிப்பாக முழுமையாக்கு</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>32-பிட் ஒற்றைத் துல்லிய மதிப்பைக் குறிவிலக்கு</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>32-பிட் ஒற்றைத் துல்லிய மதிப்பாகக் குறியாக்கு</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>யூக்ளிடிய மட்டு</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>மதிப்பு; மட்டு</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>மீப்பெரு பொது வகுத்தி</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>முழு எண் ஈவு</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>வகுபடுஎண்; வகுத்தி</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>மீச்சிறு பொது மடங்கு</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>மட்டு</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>மட்டு அடுக்கேற்றம்</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>அடிமானம்; அடுக்கு; மட்டு</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>அறுபதின்ம குறியீட்டிற்கு மாற்று</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>பொறியியல் குறியீட்டிற்கு மாற்று</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>விகிதமுறு வடிவத்திற்கு மாற்று</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>அறிவியல் குறியீட்டிற்கு மாற்று</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>அளவின் எண் மதிப்பு</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>ஈருறுப்புத் திரள் பரவல் சார்பு</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>பெருமம்; சோதனைகள்; நிகழ்தகவு</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>ஈருறுப்புப் பரவலின் சராசரி</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>சோதனைகள்; நிகழ்தகவு</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>ஈருறுப்பு நிகழ்தகவு நிறைச் சார்பு</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>வெற்றிகள்; சோதனைகள்; நிகழ்தகவு</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>ஈருறுப்புப் பரவலின் மாறுபாடு</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>மிகைப்பெருக்கத் திரள் பரவல் சார்பு</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>பெருமம்; மொத்தம்; வெற்றிகள்; எடுப்புகள்</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>மிகைப்பெருக்கப் பரவலின் சராசரி</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>மொத்தம்; வெற்றிகள்; எடுப்புகள்</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>மிகைப்பெருக்க நிகழ்தகவு நிறைச் சார்பு</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>எண்ணிக்கை; மொத்தம்; வெற்றிகள்; எடுப்புகள்</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>மிகைப்பெருக்கப் பரவலின் மாறுபாடு</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>பாய்சான் திரள் பரவல் சார்பு</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>நிகழ்வுகள்; சராசரி_நிகழ்வுகள்</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>பாய்சான் பரவலின் சராசரி</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>சராசரி_நிகழ்வுகள்</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>பாய்சான் நிகழ்தகவு நிறைச் சார்பு</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>பாய்சான் பரவலின் மாறுபாடு</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>சீரற்ற தசம எண்</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[இலக்கங்கள்]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>சீரற்ற முழு எண்</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>பெருமம் [; சிறுமம்]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>பிழைச் சார்பு</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>நிரப்புப் பிழைச் சார்பு</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>காரணீயங்களின் நீட்சி [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>தனி விலக்கம்</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>சராசரி (கூட்டுச் சராசரி)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>சராசரி</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>பெருக்கல் சராசரி</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>இடைநிலை தனி விலக்கம்</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>இடைநிலை மதிப்பு (50-ஆம் நூற்றுமானம்)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>முழுமைத்தொகுதி திட்ட விலக்கம் (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>மாதிரி திட்ட விலக்கம் (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>முழுமைத்தொகுதி மாறுபாடு (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>மாதிரி மாறுபாடு (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>அணியின் நெடுவரிசை எண்ணிக்கை</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>முழுமைத்தொகுதி ஒட்டுறவு அணி (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>மாதிரி ஒட்டுறவு அணி (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>முழுமைத்தொகுதி இணைமாறுபாட்டு அணி (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>மாதிரி இணைமாறுபாட்டு அணி (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>குறுக்குப் பெருக்கல்</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>அணிக்கோவை</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>புள்ளிப் பெருக்கல்</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>அணியைத் தட்டையாக்கு</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>நேர்மாறு அணி</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>திசையன் அல்லது அணியின் நெறிமம்</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>அணியின் தரம்</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>அணியின் வரிசை எண்ணிக்கை</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>பட்டியல் அல்லது அணியின் வடிவம்</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>அணியின் சுவடு</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>நிரைநிரல் மாற்று அணி</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>நேர்மாறு கொசைன்</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>நேர்மாறு அதிபரவளைய கொசைன்</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>நேர்மாறு சைன்</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>நேர்மாறு டேன்ஜென்ட்</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>இரு உள்ளீட்டுருபு நேர்மாறு டேன்ஜென்ட்</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>நேர்மாறு அதிபரவளைய சைன்</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>நேர்மாறு அதிபரவளைய டேன்ஜென்ட்</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>கொசைன்</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>அதிபரவளைய கொசைன்</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>கொசைன் கூட்டல் கற்பனை சைன்</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>கோடேன்ஜென்ட்</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>கொசீகண்ட்</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>சீகண்ட்</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>சைன்</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>அதிபரவளைய சைன்</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>டேன்ஜென்ட்</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>அதிபரவளைய டேன்ஜென்ட்</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>எண்கணிதம்</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>வேதியியல்</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>சிக்கலெண்</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>சேர்வியல்</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>நிகழ்தகவு</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>புள்ளியியல்</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>திரட்டல்</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>சீரற்றவை</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>அடிமான மாற்றம்</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>எண் வடிவமைப்பு</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>முழு எண் கணிதம்</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>சிறப்புச் சார்புகள்</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>அடுக்குக்குறி &amp; மடக்கை</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>கோண மாற்றம்</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>முக்கோணவியல்</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>பிட்வாரி</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>மிதவைப் புள்ளி</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>தேதி &amp; நேரம்</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>நேரியல் இயற்கணிதம்</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>அனைத்தும்</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>அடையாளங்காட்டி</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>தேடு</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>களம்</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>பொருத்தம் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>சார்புகள்</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>மேலே உள்ள அனைத்துக் கணக்கீடுகளையும் அகற்று</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>இந்தக் கணக்கீட்டை அகற்று</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>கீழே உள்ள அனைத்துக் கணக்கீடுகளையும் அகற்று</translation>
    </message>
    <message>
        <source>History</source>
        <translation>வரலாறு</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>கோவைத் திருத்தி</translation>
    </message>
    <message>
        <source>View</source>
        <translation>காட்சி</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>முடிவுகளை உருட்டுதல்</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>மாறிலிகளைத் தேடு</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>முந்தைய வரலாற்றுக் கோவை</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>அடுத்த வரலாற்றுக் கோவை</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>பெரிதாக்கு</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>சிறிதாக்கு</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>முடிவுகளை ஒரு பக்கம் மேலே உருட்டு</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>முடிவுகளை ஒரு பக்கம் கீழே உருட்டு</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>முடிவுகளை ஒரு வரி மேலே உருட்டு</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>முடிவுகளை ஒரு வரி கீழே உருட்டு</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>முதல் முடிவுக்கு உருட்டு</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>கடைசி முடிவுக்கு உருட்டு</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>விசைப்பலகைக் குறுக்குவழிகள்</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>செயல்களைத் தேடு(&amp;S):</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>செயல், வகை அல்லது குறுக்குவழியால் தேடு</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>செயல்</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>இயல்புநிலை</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>தனிப்பயன்</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>ஒரு பெட்டியைச் சொடுக்கி குறுக்குவழியை அழுத்தவும். அதை முடக்க அல்லது இயல்புநிலையை மீட்டமைக்க வரிசை மெனுவைப் பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>அனைத்து இயல்புநிலைகளையும் மீட்டமை</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>ஒரு தனிப்பயன் பெட்டியைச் சொடுக்கி உங்கள் குறுக்குவழியை அழுத்தவும். குறுக்குவழியை முடக்க அல்லது அதன் இயல்புநிலையை மீட்டமைக்க வரிசை மெனுவைப் பயன்படுத்தவும். வரிசைமுறைகளில் நான்கு விசைச் சேர்க்கைகள் வரை இருக்கலாம்.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>%1 க்கான தனிப்பயன் குறுக்குவழி</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>%1 க்கான குறுக்குவழி விருப்பங்கள்</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>குறுக்குவழியை முடக்கு</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>இயல்புநிலையை மீட்டமை</translation>
    </message>
    <message>
        <source>None</source>
        <translation>எதுவுமில்லை</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>இந்தக் குறுக்குவழி முடக்கப்பட்டுள்ளது.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>தனிப்பயன் குறுக்குவழி: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>இயல்புநிலைக் குறுக்குவழியைப் பயன்படுத்துகிறது: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>கோவைத் திருத்தியில் செயல்படும்.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>செயலில் உள்ள Quarkulator சாளரத்தில் செயல்படும்.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>குறுக்குவழியைப் பதிவுசெய்வது ஏற்கனவே உள்ள மாற்றுகளை மாற்றும்.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>கணினிக் குறுக்குவழிகள் Quarkulator ஐ அடையும் முன்பே இடைமறிக்கப்படலாம்.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>குறுக்குவழியை அழுத்தவும்...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>முடக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>இயல்புநிலையைப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>தவறான குறுக்குவழி</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>ஒதுக்க ஒரு விசைச் சேர்க்கையைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>ஒதுக்கப்பட்ட விசை</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter மற்றும் Return கோவைகளை மதிப்பிடும். Escape மேல்தோன்றல்களை மூடும், Tab குவியத்தை நகர்த்தும். வேறு குறுக்குவழியைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>குறுக்குவழி ஏற்கனவே ஒதுக்கப்பட்டுள்ளது</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>இந்தக் குறுக்குவழி இவற்றுடன் முரண்படுகிறது:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>மீண்டும் ஒதுக்கி முரண்படும் பிணைப்புகளை அகற்றவா? குறுகிய வரிசைமுறை அதே விசைகளுடன் தொடங்கும் வரிசைமுறைகளுடனும் முரண்படும்.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>மீண்டும் ஒதுக்கு</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>கோவையை மதிப்பிடு</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>கூட்டல்</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>கழித்தல்</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>பெருக்கல்</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>வகுத்தல்</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>தசமப் பிரிப்பான்</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>கோவையை அழி</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>அறிவியல் குறியீடு</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>இடது அடைப்புக்குறி</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>வலது அடைப்புக்குறி</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>அடுக்கு</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>வர்க்கமூலம்</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>n-ஆம் படி மூலம்</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>பொது மடக்கை</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>மட்டு</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>பின்நகர்வு</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>சூழல்சார் சதவீதம்</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>காரணீயம்</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>பை</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>கடைசி முடிவு</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>வர்க்கம்</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>உள்ளீட்டுருபுப் பிரிப்பான்</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>அடுக்குக்குறிச் சார்பு</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>இயல் மடக்கை</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>சைன்</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>நேர்மாறு சைன்</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>கொசைன்</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>நேர்மாறு கொசைன்</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>டேன்ஜென்ட்</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>நேர்மாறு டேன்ஜென்ட்</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>உலகளாவிய பயனர் மாறி</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>உலகளாவிய பயனர் சார்பு</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>உலகளாவிய பயனர் அலகு</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>வைத்திரு</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>தனிப்பட்டதாக்கு...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>முடக்கப்பட்டது(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>முடக்கு(&amp;D)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>முடக்கு</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>வழிசெலுத்தல்</translation>
    </message>
    <message>
        <source>View</source>
        <translation>காட்சி</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>பிற</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>வெற்று உரை(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>இறக்குமதி(&amp;I)...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>பயனர் வரையறைகள்(&amp;D)...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>புதிய தாவல்(&amp;T)</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>புதிய தனிப்பட்ட தாவல்(&amp;P)</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>புதிய சாளரம்(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>திற(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>மறுபெயரிடு(&amp;R)...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>நகல்படி(&amp;N)...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>வரலாற்றை அழி(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>தாவலை மூடு(&amp;C)</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>மூடிய தாவலை மீண்டும் திற(&amp;S)</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>அமர்வுகள் கோப்புறையைத் திற(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>வெளியேறு(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>செயல்தவிர்(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>மீண்டும் செய்(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>வெட்டு(&amp;T)</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>கோவையை அழி(&amp;X)</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>மீட்டமை(&amp;E)</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>கடைசி முடிவை நகலெடு(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>நகலெடு(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ஒட்டு(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>கோவையைத் தேர்ந்தெடு(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>அடைப்புக்குறிகளுக்குள் இடு(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>மாறிலிகள்(&amp;C)</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>முழுத்திரைப் பயன்முறை(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>சார்புகள்(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>வரலாறு(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>அடிப்படை(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>அறிவியல் (அகலம்)(&amp;S)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>அறிவியல் (குறுகியது)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>தனிப்பயன்(&amp;C)</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>சூத்திரப் புத்தகம்(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>நிலைப்பட்டை(&amp;S)</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>முதன்மை மெனு(&amp;M)</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>பயனர் மாறிகள்(&amp;V)</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>பிட்புலம்</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>இடம்(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>வலம்(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>மேல்(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>கீழ்(&amp;D)</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>பலகத்தை மூடு(&amp;N)</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>பயனர் சார்புகள்(&amp;R)</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>பயனர் அலகுகள்(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>பாகை(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>ரேடியன்(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>கிரேடியன்(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>சுற்று(&amp;T)</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>சுழற்சி(&amp;V)</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>எப்போதும் மேலே(&amp;T)</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>தொடக்கத்தில் தனிப்பட்ட தாவலைத் திற</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Quarkulator தொடங்கும் ஒவ்வொரு முறையும் புதிய தனிப்பட்ட தாவலைத் திறந்து குவியப்படுத்து.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>ஏற்கனவே உள்ள சாளரத்தைச் செயல்படுத்து</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>புதிய சாளரத்தைத் திற</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>புதிய தாவலைத் திற</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>ans ஐத் தானாகச் செருகு(&amp;N)</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>புதிய கோவை +, -, * அல்லது / உடன் தொடங்கினால், Quarkulator முதலில் &quot;ans&quot; ஐச் செருகும்.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>தானியங்கு நிறைவு(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>Enter மூலம் ஏற்றுக்கொள்(&amp;A)</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>தற்போதைய தானியங்கு நிறைவுப் பரிந்துரையை அம்பு விசைகளால் முதலில் தேர்ந்தெடுக்காமல் Enter மூலம் ஏற்றுக்கொள்.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>உள்ளமைந்த சார்புகள்(&amp;B)</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>உள்ளமைந்த மாறிகள்(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>அலகுகள்(&amp;U)</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>பயனர் சார்புகள்(&amp;F)</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>பயனர் மாறிகள்(&amp;R)</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>மதிப்பிட்ட பின் கோவையை வைத்திரு</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Enter ஐ அழுத்திய பின், உள்ளிட்ட கோவையைத் திருத்தியில் தேர்ந்தெடுத்த நிலையில் வைத்திரு.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>எண் வடிவம்...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>அனைத்து அமைப்புகளையும் மீட்டமை...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>விசைப்பலகைக் குறுக்குவழிகள்(&amp;K)...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>தனிப்பயன் விசைப்பலகையைத் திருத்து(&amp;C)...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>பெரிதாக்கு(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>சிறிதாக்கு(&amp;O)</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>அடுத்த அமர்வுத் தாவல் அல்லது பலகம்</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>முந்தைய அமர்வுத் தாவல் அல்லது பலகம்</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>அடுத்த கட்டுப்பாட்டுக்குக் குவியம்</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>முந்தைய கட்டுப்பாட்டுக்குக் குவியம்</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>குறியீடு &amp;&amp; துல்லியம்...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>ஒருபோதும் இல்லை</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>எப்போதும்</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>ஒற்றை வரிக் கோவைகளுக்கு மட்டும்</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>நேரடி முடிவு முன்னோட்டத்தைக் காட்டு(&amp;P)</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>வெளியேறும்போது சாளர நிலையைச் சேமி(&amp;W)</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>தொடரியல் சிறப்புக்காட்டல்(&amp;H)</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>உள்ளீட்டில் இலக்கங்களைக் குழுவாக்கு(&amp;I)</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>தேர்ந்தெடுத்த எண் வடிவத்தின்படி உள்ளீட்டு இலக்கங்களைக் குழுவாக்கு.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>தானியங்கு உள்ளீட்டுச் சரிசெய்தல்கள்(&amp;A)</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>செயற்குறிகள், இடைவெளி, அடைப்புக்குறிகள், அடுக்குகளைத் தானாகச் சரிசெய்து, உள்ளீட்டைச் செல்லுபடியான எழுத்துகளுக்குக் கட்டுப்படுத்து.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>இமைக்கும் சுட்டி(&amp;B)</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>கோவைத் திருத்தியில் சுட்டியை இமைக்கச் செய்.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>Escape திருத்தியை அழிக்கும்(&amp;E)</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>மேல்தோன்றலையோ முன்னோட்டத்தையோ மூடிய பின், குவியத்தில் உள்ள கோவைத் திருத்தியை Escape மூலம் அழி.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>மிதவைச் சிறப்புக்காட்டல்</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>முடக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>சிறிய இடைவெளி</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>நடுத்தர இடைவெளி</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>பெரிய இடைவெளி</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>முழு எண் பகுதியை மட்டும் குழுவாக்கு</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>புதிய முடிவுகளைத் தானாக நகலெடு</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>வரலாற்றை அழிக்கும் உறுதிப்படுத்தலைத் தவிர்</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>காட்டப்படும் கோவைகளைச் சுருக்கு</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>வரலாற்று அளவு வரம்பு(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>எழுத்துரு(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>தோற்றக்கரு(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>பாரம்பரியம்(&amp;C)</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Quarkulator 0.12 போன்ற தோற்றத்தைப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>நவீனம்(&amp;M)</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>சாளரத்தின் அனைத்துப் பகுதிகளிலும் Quarkulator தோற்றக்கருவைப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>கலப்பு(&amp;H)</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Quarkulator தோற்றக்கரு கொண்ட இணைப்புப் பலகங்களுடன் பாரம்பரியத் தோற்றத்தைப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>தனிப்பயன்(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>கணினியைப் பின்பற்று(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>வெளிர்(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>இருள்(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>கணினி(&amp;S)</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator தோற்றக்கரு(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>மொழி(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>காற்புள்ளி(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>கணினி இயல்புநிலை(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>புள்ளி(&amp;D)</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>புள்ளியும் காற்புள்ளியும்(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>0 இலக்கங்கள்(&amp;0)</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>15 இலக்கங்கள்(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>2 இலக்கங்கள்(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>3 இலக்கங்கள்(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>50 இலக்கங்கள்(&amp;5)</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>8 இலக்கங்கள்(&amp;8)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>தனிப்பயன்(&amp;C)...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>அருகிலுள்ளது, பாதி பூஜ்ஜியத்திலிருந்து விலகி (round)(&amp;A)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>அருகிலுள்ளது, பாதி இரட்டைக்கு (roundeven)(&amp;E)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>பூஜ்ஜியத்தை நோக்கி (trunc)(&amp;Z)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>மேல்நோக்கி முழுமையாக்கு (ceil)(&amp;C)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>கீழ்நோக்கி முழுமையாக்கு (floor)(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>தானியங்கு(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>இருமம்(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>பொறியியல்(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>இறுதிப் பூஜ்ஜியங்களை அகற்று(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>நிலைப்புள்ளி(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>பதினறுமம்(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>எண்மம்(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>விகிதமுறு(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>அறிவியல்(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>செவ்வகம்(&amp;R)</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>அடுக்குக்குறி வடிவம்</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>முக்கோணவியல்</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>கட்டவெக்டர்</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>அறுபதின்மம்(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>அடுக்குக்குறி (m·s⁻¹)(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>பின்னம் (m/s)(&amp;F)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>பயனர் கையேடு(&amp;M)</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>புதுப்பிப்புகளைச் சரிபார்(&amp;U)</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>சிக்கல்களும் கருத்துகளும்(&amp;F)</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>சமூகம்</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>மூலக் குறியீடு</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>நன்கொடை(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>Quarkulator பற்றி(&amp;A)</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>பயன்பாட்டுக் கண்டறிதல்(&amp;N)</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>சூழல் உதவி</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>கணக்கீடு %1 இலிருந்து மீண்டும் கணக்கிட முடியவில்லை: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>வரலாற்று அளவு வரம்பை அடைந்தது</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>இந்தக் கணக்கீடு கடைசியாகக் கிடைக்கும் வரலாற்று இடத்தை நிரப்புகிறது. இனி வரும் கணக்கீடுகள் மிகப் பழைய கணக்கீட்டை வரலாற்றிலிருந்து அகற்றும். அமர்வு &gt; வரலாற்று அளவு வரம்பு என்பதில் வரம்பை அதிகரிக்கலாம்.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>தவறான மறுகணக்கீட்டுத் தொடக்கக் குறியீட்டெண்</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>கணக்கீடு திருத்தப்படுகிறது. ரத்துசெய்ய Esc ஐ இருமுறை அழுத்தவும்.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>தற்போதைய மதிப்பு: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>வரலாற்றை அழி</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>இந்த அமர்வின் கணக்கீடுகளையும் முடிக்கப்படாத கோவையையும் அழிக்கவா?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>அமர்வின் மாறிகள், சார்புகள், அலகுகள் வைத்திருக்கப்படும்.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>மீட்டமை</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>இந்த அமர்வின் கணக்கீடுகள், முடிக்கப்படாத கோவை, மாறிகள், சார்புகள், அலகுகளை மீட்டமைக்கவா?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>உலகளாவிய பயனர் வரையறைகள் வைத்திருக்கப்படும்.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>கணக்கீட்டு அமைப்புகள்</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>சோதனை முடிவுகள்</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>முடிவுகளைப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>பயனர் வரையறைகள் சேமிக்கப்பட்டன.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>பயனர் வரையறைகள்</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>பயனர் வரையறைக் கோப்பை எழுத முடியவில்லை.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>மாறிலிகள்</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>சார்புகள்</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>பயனர் மாறிகள்</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>பயனர் சார்புகள்</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>பயனர் அலகுகள்</translation>
    </message>
    <message>
        <source>History</source>
        <translation>வரலாறு</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>அமர்வை இறக்குமதிசெய்</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON கோப்பு (*.json);;எந்தக் கோப்பும் (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>கோப்பு %1 இலிருந்து படிக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>தேர்ந்தெடுத்த கோப்பு செல்லுபடியான JSON அல்ல: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>தேர்ந்தெடுத்த கோப்பு Quarkulator அமர்வு JSON கோப்பு அல்ல.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>இந்தக் கோப்பு வழக்கொழிந்த Quarkulator அமர்வு வடிவத்தைப் பயன்படுத்துவதால் இறக்குமதி செய்ய முடியாது.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>தேர்ந்தெடுத்த JSON கோப்பில் தேவையான $schema புலம் இல்லை.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>தேர்ந்தெடுத்த JSON கோப்பு ஆதரிக்கப்படாத JSON திட்டவரைவைப் பயன்படுத்துகிறது: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>தேர்ந்தெடுத்த JSON கோப்பில் Quarkulator அமர்வுத் திட்டவரைவு அடையாளங்காட்டி ($id) இல்லை.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>தேர்ந்தெடுத்த JSON கோப்பு ஆதரிக்கப்படாத Quarkulator அமர்வு வடிவத்தைப் பயன்படுத்துகிறது: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>தேர்ந்தெடுத்த JSON கோப்பில் தேவையான அமர்வுப் பெயர் இல்லை.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>தேர்ந்தெடுத்த JSON கோப்பின் அமர்வுப் பெயர் காலியாக உள்ளது.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>தேர்ந்தெடுத்த JSON கோப்பில் தவறான அல்லது முழுமையற்ற Quarkulator அமர்வுத் தரவு உள்ளது.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>அமர்வை %1 இல் சேமிக்க முடியவில்லை: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>அமர்வை HTML ஆக ஏற்றுமதிசெய்</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML கோப்பு (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>அமர்வை JSON ஆக ஏற்றுமதிசெய்</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>அமர்வை வெற்று உரையாக ஏற்றுமதிசெய்</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>உரைக் கோப்பு (*.txt);;எந்தக் கோப்பும் (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>பிழை</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>கோப்பு %1 இல் எழுத முடியவில்லை</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>அமர்வுகள் கோப்புறையைத் திற</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>அமர்வுகள் கோப்புறையை உருவாக்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>அமர்வுகள் கோப்புறையைத் திறக்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>முன்னோட்டத்தை மூடு</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
தனிப்பட்ட அமர்வு: மூடும்போது உள்ளடக்கம் நிராகரிக்கப்படும்.
வழக்கமான அமர்வாக மாற்ற அமர்வு &gt; வைத்திரு என்பதைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [தனிப்பட்டது]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>அனைத்து அமைப்புகளையும் மீட்டமை</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>அனைத்து அமைப்புகளையும் இயல்புநிலை மதிப்புகளுக்கு மீட்டமைக்கவா?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>இதில் தோற்றம், திருத்துதல், முடிவு வடிவங்கள், விசைப்பலகைக் குறுக்குவழிகள், சாளர விருப்பங்கள் அடங்கும். உங்கள் கணக்கீடுகள், திறந்த அமர்வுகள், பயனர் வரையறைகள் வைத்திருக்கப்படும்.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>அமைப்புகள் கோப்பை எழுத முடியவில்லை.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>அமைப்புகளை %1 இல் சேமிக்க முடியவில்லை: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>தனிப்பயன் துல்லியம்</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>பின்ன இலக்கங்கள்:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>வரலாற்று அளவு வரம்பு</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>இந்த அமர்வுக்கான அதிகபட்ச வரலாற்று உள்ளீடுகள் (0 = வரம்பற்றது):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>தனிப்பயன்</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>தசம இடங்கள்:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>அமர்வுப் பெயர்:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>அமர்வைத் திற</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>அமர்வுக் கோப்பு %1 ஐத் திறக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>அமர்வை நீக்கு</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>அமர்வை மறுபெயரிடு</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>%1 என்ற பெயரில் ஓர் அமர்வு ஏற்கனவே உள்ளது.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>அமர்வுக் கோப்பு %1 ஐச் சேமிக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>அமர்வுக் கோப்பு %1 ஐ நீக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>அமர்வை நகல்படியாக்கு</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>அமர்வுக் கோப்பு %1 ஐ எழுத முடியவில்லை.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>அமர்வைத் தனிப்பட்டதாக்கு</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>சேமிக்கப்பட்ட அமர்வு %1 நீக்கப்படும். அதன் உள்ளடக்கம் ஒரு தனிப்பட்ட அமர்வில் திறந்தே இருக்கும்; அந்த அமர்வு மூடப்படும்போது அல்லது Quarkulator வெளியேறும்போது நிராகரிக்கப்படும்.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>தனிப்பட்டதாக்கு</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>சேமிக்கப்பட்ட அமர்வு %1 ஐ நீக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>அமர்வை வைத்திரு</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>அமர்வைச் சேமிக்க முடியவில்லை. அது தனிப்பட்டதாகவே உள்ளது.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>மறுபெயரிடு...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>நகல்படி...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>தாவலை மூடு</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>புதிய தாவல்</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>புதிய தனிப்பட்ட தாவல்</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>திற...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>மூடிய தாவலை மீண்டும் திற</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>பிரி</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>இடம்</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>வலம்</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>மேல்</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>கீழ்</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>பலகத்தை மூடு</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>கோணப் பயன்முறை:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>குறியீடு:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>துல்லியம்:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>ரேடியன்</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>கிரேடியன்</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>சுற்று</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>சுழற்சி</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>பாகை</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>தானியங்கு தசமம்</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>நிலைப்புள்ளித் தசமம்</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>அறிவியல் தசமம்</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>பொறியியல் தசமம்</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>விகிதமுறு</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>இருமம்</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>எண்மம்</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>பதினறுமம்</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>அறுபதின்மம்</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>தானியங்கு</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>அமர்வை மூடு</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>அமர்வு(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>திருத்து(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>காட்சி(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>விசைப்பலகை(&amp;K)</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>பிரி(&amp;P)</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>அமைப்புகள்(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>தோற்றம்(&amp;A)</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>பாணி முன்னமைவுகள்(&amp;P)</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>கணினி வண்ணப் பயன்முறை(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>மெனுக்கள்(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>இணைப்புப் பலகங்கள்(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>உள்ளீடும் முடிவுகளும்(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>பெரிதாக்கம்(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>திருத்துதல்(&amp;E)</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>தானியங்கு நிறைவு(&amp;U)</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>மேல்/கீழ் அம்புக்குறி வரலாறு</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>முடிவுகள்(&amp;R)</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>முழுமையாக்கல் பயன்முறை</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>சிக்கலெண் வடிவம்(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>கற்பனை அலகு(&amp;I)</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>அலகுக் குறியீடு</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>கோணப் பயன்முறை(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>சாளரம்(&amp;W)</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>அடுத்தடுத்த தொடக்கங்களில்</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>குறியீடு(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>தசமம்(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>துல்லியம்(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>உதவி(&amp;H)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>தீம்</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>வண்ணங்கள்</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>வெளிர் தீம்கள்</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>அடர் தீம்கள்</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>முன்னோட்டம்</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>இறக்குமதி...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>ஏற்றுமதி...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>%1 க்கான வண்ணத்தைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>தீமை இறக்குமதி செய்</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>தீம் கோப்பு (*.json);;அனைத்துக் கோப்புகளும் (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>தீமை மேலெழுது</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>தீமை ஏற்றுமதி செய்</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>தவறான தீம் கோப்பு.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>&quot;%1&quot; தீமை இறக்குமதி செய்ய முடியவில்லை, ஏனெனில் அது ஓர் உள்ளமைந்த தீமுடன் முரண்படுகிறது.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>எழுதக்கூடிய தீம் கோப்புறையைக் கண்டறிய முடியவில்லை.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>தீம் கோப்பு %1 ஐ மேலெழுத முடியவில்லை</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>தீம் கோப்பை %1 க்கு நகலெடுக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>&quot;%1&quot; என்ற பெயரில் ஒரு தனிப்பயன் தீம் ஏற்கெனவே உள்ளது. அதை மேலெழுத விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>தீமை &quot;%1&quot; ஆக ஏற்றுமதி செய்ய முடியவில்லை, ஏனெனில் அது ஓர் உள்ளமைந்த தீமுடன் முரண்படுகிறது.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>கணினி இயல்புநிலை</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>மொழி</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>மொழியைத் தேர்ந்தெடுக்கவும்:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>திருத்தி மற்றும் முடிவுகளுக்கான எழுத்துரு</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>ஏற்றுமதி(&amp;X)</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>கருவிக் குறிப்புகள்(&amp;O)</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>செல்லுபடியான வரையறை அல்ல</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>பிழையுள்ள பயனர் வரையறைகள்: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>சேமிக்கப்படாத அமர்வுகளை ஏற்றுமதிசெய்</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>தீம் கோப்பு %1 ஐ இறக்குமதி செய்ய முடியவில்லை, ஏனெனில் அதன் பெயர் காலியாக உள்ளது அல்லது புள்ளியுடன் தொடங்குகிறது.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>தீம் கோப்பு %1 ஐ ஏற்றுமதி செய்ய முடியவில்லை, ஏனெனில் அதன் பெயர் காலியாக உள்ளது அல்லது புள்ளியுடன் தொடங்குகிறது.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>அமர்வுக் கோப்பு %1 ஐப் படிக்க முடியவில்லை: %2; அது மாற்றப்படாமல் விடப்பட்டது</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>&quot;%1&quot; அமர்வையும் அதன் கோப்பையும் நீக்கவா?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>சேமித்த தளவமைப்பு மீட்டமைக்க எளிதாக்கப்பட்டது; ஒவ்வொரு தாவலும் வைக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>அமர்வு %1 க்கு ஏற்றுமதி செய்யப்படுகிறது...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>அமர்வு %1 க்கு ஏற்றுமதி செய்யப்பட்டது.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator கையேடு</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator கையேடு</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>கையேட்டைத் திறக்க முடியவில்லை.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>எண் வடிவம்</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;முடிவுகளுக்கான எண் வடிவத்தையும் உள்ளீட்டு இலக்கக் குழுவாக்கத்தையும் தேர்ந்தெடுக்கவும்.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;குறிப்பு: உள்ளீட்டு எண்களுக்கு, தேர்ந்தெடுத்த காட்சி வடிவத்திலிருந்து வேறுபட்டாலும் வெளிப்படையான வடிவங்கள் ஏற்கப்படும்.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>தானியங்கு தசமம்</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>நிலைப்புள்ளித் தசமம்</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>பொறியியல் தசமம்</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>அறிவியல் தசமம்</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>விகிதமுறு</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>இருமம்</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>எண்மம்</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>பதினறுமம்</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>அறுபதின்மம்</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>உரையைச் செருகு</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>பின்நகர்வு</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>கோவையை அழி</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>கோவையை மதிப்பிடு</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulator ஐத் தொடங்க முடியவில்லை</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator இயங்கும் நிகழ்வைத் தொடர்புகொள்ளவோ அதன் உள்ளூர் சேவையகத்தைத் தொடங்கவோ முடியவில்லை. சிறிது நேரம் காத்திருந்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>எழுதுதல் தோல்வியடைந்தது</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>எழுதுதல் ரத்துசெய்யப்பட்டது</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>Quarkulator அமர்வுக் கோப்பு அல்ல</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator ஏற்கனவே தரவுக் கோப்புறை %1 உடன் இயங்குகிறது.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>இணையப் பக்கத்தைத் திறக்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>தனிப்பட்ட அமர்வை மூடு</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>&quot;%1&quot; தனிப்பட்ட அமர்வை மூடவா? அதன் கணக்கீடுகளை மீட்டெடுக்க முடியாது.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>வேறொரு பயனர் தரவுக் கோப்புறையின் பூட்டை வைத்திருக்கிறார்.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>இது உங்களுக்கு மட்டுமே உரிய கோப்பு அல்ல</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>இது உங்களுக்கு மட்டுமே உரிய கோப்புறை அல்ல</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 ஐப் பயன்படுத்த முடியாது: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>இரண்டாவது Quarkulator நகல் தரவுக் கோப்புறை %1 ஐப் பயன்படுத்தவில்லை என்பதை Quarkulator ஆல் உறுதிசெய்ய முடியவில்லை.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>இந்தப் பூட்டுகளில் ஒன்றைத் தடுப்பதை அகற்றவும் அல்லது சரிசெய்யவும், பின்னர் Quarkulator ஐ மீண்டும் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>படிக்கும்போது கோப்பு மாறியது</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>சேமிக்கப்படாத கணக்கீடுகள்</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>மீண்டும் முயல்</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>ஏற்றுமதி...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>இருந்தாலும் வெளியேறு</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>இந்தக் கோப்புகளைச் சேமிக்க முடியவில்லை:
%1

மீண்டும் முயலவும், அமர்வுகளை வேறொரு கோப்புறைக்கு ஏற்றுமதி செய்யவும், அல்லது அவற்றைச் சேமிக்காமல் வெளியேறவும்.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>அமைப்புகளைச் சேமிக்க முடியவில்லை:
%1

எல்லா அமர்வுகளும் சேமிக்கப்பட்டுள்ளன. கோப்பில் எழுத முடியும்போது மீண்டும் முயலவும், அல்லது அமைப்புகளைச் சேமிக்காமல் வெளியேறவும்.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>இந்த அமர்வுகளையும் அமைப்புகளையும் சேமிக்க முடியவில்லை:
%1

மீண்டும் முயலவும், அமர்வுகளை வேறொரு கோப்புறைக்கு ஏற்றுமதி செய்யவும், அல்லது அவற்றைச் சேமிக்காமல் வெளியேறவும். ஏற்றுமதி அமர்வுகளை மட்டுமே உள்ளடக்கும்: அமைப்புகள் மீண்டும் முயல்வதால் மட்டுமே சேமிக்கப்படும்.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>திருத்துவதை ரத்துசெய்</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>முடிவை நகலெடு</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>கோவையைத் திருத்து</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>அமைப்புகளை மாற்று</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>கணக்கீட்டை அகற்று</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>நகலெடு</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>தேர்வு</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>கோவை</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>முடிவு</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>கணக்கீடு</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>ஒற்றை வரியாகக் கணக்கீடு</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>அனைத்தையும் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>கோவையைத் திருத்து</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>அமைப்புகளை மாற்று</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>அகற்று</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>இந்தக் கணக்கீடு</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>மேலே உள்ள அனைத்துக் கணக்கீடுகளும்</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>கீழே உள்ள அனைத்துக் கணக்கீடுகளும்</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>புதிய தாவல்</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>புதிய தனிப்பட்ட தாவல்</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>அமர்வு</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>திற...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>இறக்குமதி(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>ஏற்றுமதி(&amp;E)</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>வெற்று உரை(&amp;T)</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>நகல்படி...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>மறுபெயரிடு...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>வைத்திரு</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>தனிப்பட்டதாக்கு...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>வரலாற்றை அழி</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>பிரி</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>இடம்</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>வலம்</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>மேல்</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>கீழ்</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>பலகத்தை மூடு</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>முதன்மை மெனு</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>கீழே உருட்டு</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>முடிவுகள்</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>முதன்மை வரி</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>கூடுதல் வரி #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>கூடுதல் வரி #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>கூடுதல் வரி #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>கூடுதல் வரி #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>குறியீடு &amp; துல்லியம்</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>முடிவு வரி</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>இயக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>குறியீடு</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>தசம இடங்கள்</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>தானியங்கு</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>அமைப்புகள் கோப்பின் பணிநகலை உருவாக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>அமைப்புகளை எழுத முடியவில்லை</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>அமைப்புகளை முழுமையாக எழுத முடியவில்லை</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>அமைப்புகள் கோப்புறையை உருவாக்க முடியவில்லை</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>சேமிக்கப்படாத கோப்புகள்: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>பயனர் வரையறைகள்</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>இந்த வரையறைகள் உலகளாவியவை, ஒவ்வொரு அமர்விலும் ஏற்றப்படும்.
அமர்வுகளில் இவற்றை மாற்ற முடியாது; அமர்வுத் திருத்தியில் உள்ள அதே பெயர் வரையறைகளை இவை மேலெழுதும்.
ஒரு வரிக்கு ஒரு வரையறையை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>எடுத்துக்காட்டுகள்:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>பயன்படுத்து</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>சரிபார்</translation>
    </message>
    <message>
        <source>none</source>
        <translation>எதுவுமில்லை</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>இறக்குமதியான மாறிகள்: %1
இறக்குமதியான சார்புகள்: %2
இறக்குமதியான அலகுகள்: %3
பிழையுள்ள வரி எண்கள்: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>வரி %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>இந்த வரிகளில் பிழைகள் உள்ளன:
%1

இருந்தாலும் வரையறைகளைச் சேமிக்கவா?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>மதிப்பு</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>விளக்கம்</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>தேடு</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>பொருத்தம் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>செருகு</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>திருத்து</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>அனைத்தையும் நீக்கு</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>பயனர் சார்புகள்</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>மதிப்பு</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>விளக்கம்</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>தேடு</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>பொருத்தம் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>செருகு</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>திருத்து</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>அனைத்தையும் நீக்கு</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>பயனர் அலகுகள்</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>மதிப்பு</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>விளக்கம்</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>தேடு</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>பொருத்தம் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>செருகு</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>திருத்து</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>அனைத்தையும் நீக்கு</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>பயனர் மாறிகள்</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>புதுப்பிப்புகளைச் சரிபார்</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>இணைப்பு இல்லை. உங்கள் இணைய இணைப்பைச் சரிபார்த்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>கிடைக்கும் சமீபத்திய பதிப்பைச் சரிபார்க்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 புதுப்பித்த நிலையில் உள்ளது.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>புதுப்பிப்பு கிடைக்கிறது</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>புதிய பதிப்பு (%1) கிடைக்கிறது.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;பதிவிறக்க இணையதளத்தைப் பார்வையிடவும்.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
