<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Quarkulator గురించి</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>మూసివేయి</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator బృందం</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>ప్రధాన రచయిత | లోగో | నిర్వాహకుడు</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>ముఖ్య డెవలపర్లు</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>అసలు రచయిత</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>గణిత యంత్రం</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>కృతజ్ఞతలు</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>సమస్యను నివేదించిన, విడుదలను పరీక్షించిన లేదా ప్రోగ్రామ్‌ను అనువదించిన ప్రతి ఒక్కరికీ</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>కాపీరైట్ © 2026 Quarkulator బృందం</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator స్వేచ్ఛా సాఫ్ట్‌వేర్: దాని సోర్స్ కోడ్‌తో ప్రచురించిన లైసెన్స్ నిబంధనల ప్రకారం మీరు దీన్ని ఉపయోగించవచ్చు, కాపీ చేయవచ్చు, మార్చవచ్చు, పంచుకోవచ్చు.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>ఇది ఉపయోగకరంగా ఉంటుందనే ఆశతో పంపిణీ చేయబడుతోంది, కానీ ఎలాంటి హామీ లేకుండా; వాణిజ్యయోగ్యత లేదా నిర్దిష్ట ప్రయోజనానికి తగినదనే అంతర్లీన హామీ కూడా లేకుండా.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>బిట్‌లను సున్నాకు రీసెట్ చేయి</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>బిట్‌లను తారుమారు చేయి</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>బిట్‌లను ఎడమకు జరుపు</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>బిట్‌లను కుడికి జరుపు</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>సూచిక</translation>
    </message>
    <message>
        <source>area</source>
        <translation>వైశాల్యం</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>చుట్టుకొలత</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>వ్యాసం</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>వ్యాసార్ధం</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>ఘనపరిమాణం</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>ఉపరితల వైశాల్యం</translation>
    </message>
    <message>
        <source>height</source>
        <translation>ఎత్తు</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>ఏటవాలు ఎత్తు</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>ముఖ కర్ణం</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>అంతరాళ కర్ణం</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>అంచు పొడవు</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>చాపం పొడవు</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>కేంద్ర కోణం (డిగ్రీలు)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>నిరోధం</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>వోల్టేజ్</translation>
    </message>
    <message>
        <source>current</source>
        <translation>విద్యుత్ ప్రవాహం</translation>
    </message>
    <message>
        <source>power</source>
        <translation>సామర్థ్యం (పవర్)</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>ప్రేరక ప్రతిచర్య</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>కెపాసిటివ్ ప్రతిచర్య</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>ప్రేరకత్వం</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>కెపాసిటెన్స్</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>పౌనఃపున్యం</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>అనునాద పౌనఃపున్యం</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>డైఎలక్ట్రిక్ స్థిరాంకం</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>బయటి వాహకం లోపలి వ్యాసం</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>లోపలి వాహకం బయటి వ్యాసం</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>కాంతి వేగం</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>ఇన్‌పుట్ పవర్</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>పరావర్తిత పవర్</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>ప్రసారిత పవర్</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>రిటర్న్ లాస్</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>పరావర్తన గుణకం</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>స్థిర తరంగ నిష్పత్తి</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>సాధారణీకరించిన ఇంపెడెన్స్</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>పౌనఃపున్యం (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>వృత్తం</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>శంకువు</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>ఘనం</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>స్థూపం</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>వృత్త ఖండం</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>గోళం</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>వర్గ సమీకరణం</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>సంవర్గమాన ఆధార మార్పిడి</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>ఓమ్ నియమం</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>పవర్</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>ప్రతిచర్య</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>అనునాదం</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>రేడియో పౌనఃపున్యం</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>లక్షణ ఇంపెడెన్స్ (కోయాక్స్)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>ప్రసరణ వేగం (కోయాక్స్)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>స్థిర తరంగ నిష్పత్తి &amp; రిటర్న్ లాస్</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>శూన్య అంతరాళ తరంగదైర్ఘ్యం</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>యాంటెన్నాలు</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>బీజగణితం</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>జ్యామితి</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>ఎలక్ట్రానిక్స్</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>సూత్రాల పుస్తకం</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>స్థిరాంకాలను వెతుకు</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>సరిపోలేవీ లేవు</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>గణితం</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>భౌతిక శాస్త్రం (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>రసాయన శాస్త్రం (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>ఖగోళ శాస్త్రం</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>వర్గీకరించనివి</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>సార్వత్రిక</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>విద్యుదయస్కాంత</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>భౌతిక రసాయన</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>పరమాణు &amp; కేంద్రక — సాధారణ</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>పరమాణు &amp; కేంద్రక — విద్యుత్ బలహీన</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>పరమాణు &amp; కేంద్రక — ఎలక్ట్రాన్</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>పరమాణు &amp; కేంద్రక — మ్యూయాన్</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>పరమాణు &amp; కేంద్రక — టౌ</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>పరమాణు &amp; కేంద్రక — ప్రోటాన్</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>పరమాణు &amp; కేంద్రక — న్యూట్రాన్</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>పరమాణు &amp; కేంద్రక — డ్యూటెరాన్</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>పరమాణు &amp; కేంద్రక — ట్రైటాన్</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>పరమాణు &amp; కేంద్రక — హీలియాన్</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>పరమాణు &amp; కేంద్రక — ఆల్ఫా కణం</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>పరమాణు &amp; కేంద్రక — పరమాణు ప్రమాణాలు</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>పరమాణు &amp; కేంద్రక — శక్తి మార్పిడి సంబంధాలు</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>పరమాణు &amp; కేంద్రక — X-కిరణ ప్రమాణాలు</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>పరమాణు &amp; కేంద్రక — అయస్కాంత కవచ సవరణలు</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>ద్రవ్యరాశులు</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>జీవితకాలాలు</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>మోలార్ ద్రవ్యరాశులు</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>ఋణవిద్యుదాత్మకత</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>అయనీకరణ శక్తి</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>నామమాత్ర స్థిరాంకాలు (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>ప్రస్తుత ఉత్తమ అంచనాలు (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>శూన్యం యొక్క లక్షణ ఇంపెడెన్స్ (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>తగ్గించిన ప్లాంక్ స్థిరాంకం (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>శూన్య విద్యుత్ పర్మిటివిటీ (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>న్యూటన్ గురుత్వాకర్షణ స్థిరాంకం (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>శూన్య అయస్కాంత పారగమ్యత (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>ప్లాంక్ స్థిరాంకం (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>శూన్యంలో కాంతి వేగం (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>ప్రామాణిక గురుత్వ త్వరణం (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>న్యూటన్ గురుత్వాకర్షణ స్థిరాంకం భాగహారం ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>ప్లాంక్ పొడవు</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>eV/Hz లో ప్లాంక్ స్థిరాంకం (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>ప్లాంక్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>GeV లో ప్లాంక్ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>ప్లాంక్ ఉష్ణోగ్రత</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>ప్లాంక్ కాలం</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>eV·s లో తగ్గించిన ప్లాంక్ స్థిరాంకం (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>MeV·fm లో తగ్గించిన ప్లాంక్ స్థిరాంకం గుణకారం c</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>బోర్ మాగ్నెటాన్</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>వాహకత్వ క్వాంటం (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>కూలుంబ్ స్థిరాంకం (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>ప్రాథమిక ఆవేశం (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>ప్రాథమిక ఆవేశం భాగహారం ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>జోసెఫ్‌సన్ స్థిరాంకం సంప్రదాయ విలువ</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>జోసెఫ్‌సన్ స్థిరాంకం</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>ఆంపియర్-90 సంప్రదాయ విలువ</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>కూలుంబ్-90 సంప్రదాయ విలువ</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>ఫారడ్-90 సంప్రదాయ విలువ</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>హెన్రీ-90 సంప్రదాయ విలువ</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>ఓమ్-90 సంప్రదాయ విలువ</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>వోల్ట్-90 సంప్రదాయ విలువ</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>వాట్-90 సంప్రదాయ విలువ</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>అయస్కాంత అభివాహ క్వాంటం (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>కేంద్రక మాగ్నెటాన్</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>వాహకత్వ క్వాంటం యొక్క విలోమం</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>వాన్ క్లిట్జింగ్ స్థిరాంకం సంప్రదాయ విలువ</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>వాన్ క్లిట్జింగ్ స్థిరాంకం</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>అయస్కాంత ద్విధ్రువ భ్రామకం యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>అయస్కాంత అభివాహ సాంద్రత యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>eV/T లో బోర్ మాగ్నెటాన్</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Hz/T లో బోర్ మాగ్నెటాన్</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>టెస్లాకు విలోమ మీటర్‌లో బోర్ మాగ్నెటాన్</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>K/T లో బోర్ మాగ్నెటాన్</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>eV/T లో కేంద్రక మాగ్నెటాన్</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>టెస్లాకు విలోమ మీటర్‌లో కేంద్రక మాగ్నెటాన్</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>K/T లో కేంద్రక మాగ్నెటాన్</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>MHz/T లో కేంద్రక మాగ్నెటాన్</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>బోర్ వ్యాసార్ధం (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>సూక్ష్మ నిర్మాణ స్థిరాంకం (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>హార్ట్రీ శక్తి (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>eV లో హార్ట్రీ శక్తి</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>ప్రసరణ క్వాంటం</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>ప్రసరణ క్వాంటం గుణకారం 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>రిడ్‌బర్గ్ స్థిరాంకం (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>పరమాణు ద్రవ్యరాశి ప్రమాణం-హార్ట్రీ సంబంధం</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>పరమాణు ద్రవ్యరాశి ప్రమాణం-హెర్ట్జ్ సంబంధం</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>పరమాణు ద్రవ్యరాశి ప్రమాణం-విలోమ మీటర్ సంబంధం</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>పరమాణు ద్రవ్యరాశి ప్రమాణం-జౌల్ సంబంధం</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>పరమాణు ద్రవ్యరాశి ప్రమాణం-కెల్విన్ సంబంధం</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>పరమాణు ద్రవ్యరాశి ప్రమాణం-కిలోగ్రామ్ సంబంధం</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>1వ అతిధ్రువణీయత యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>2వ అతిధ్రువణీయత యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>ఆవేశం యొక్క పరమాణు ప్రమాణం (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>ఆవేశ సాంద్రత యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>విద్యుత్ ప్రవాహం యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>విద్యుత్ ద్విధ్రువ భ్రామకం యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>విద్యుత్ క్షేత్రం యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>విద్యుత్ క్షేత్ర ప్రవణత యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>విద్యుత్ ధ్రువణీయత యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>విద్యుత్ పొటెన్షియల్ యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>విద్యుత్ చతుర్ధ్రువ భ్రామకం యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>క్రియ యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>శక్తి యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>బలం యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>పొడవు యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>హెర్ట్జ్-పరమాణు ద్రవ్యరాశి ప్రమాణం సంబంధం</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>హెర్ట్జ్-ఎలక్ట్రాన్ వోల్ట్ సంబంధం</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>హెర్ట్జ్-హార్ట్రీ సంబంధం</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>హెర్ట్జ్-విలోమ మీటర్ సంబంధం</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>హెర్ట్జ్-జౌల్ సంబంధం</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>హెర్ట్జ్-కెల్విన్ సంబంధం</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>హెర్ట్జ్-కిలోగ్రామ్ సంబంధం</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>Cs-133 అతిసూక్ష్మ పరివర్తన పౌనఃపున్యం</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>సూక్ష్మ నిర్మాణ స్థిరాంకం యొక్క విలోమం (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>విలోమ మీటర్-పరమాణు ద్రవ్యరాశి ప్రమాణం సంబంధం</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>విలోమ మీటర్-ఎలక్ట్రాన్ వోల్ట్ సంబంధం</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>విలోమ మీటర్-హార్ట్రీ సంబంధం</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>విలోమ మీటర్-హెర్ట్జ్ సంబంధం</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>విలోమ మీటర్-జౌల్ సంబంధం</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>విలోమ మీటర్-కెల్విన్ సంబంధం</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>విలోమ మీటర్-కిలోగ్రామ్ సంబంధం</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>జౌల్-పరమాణు ద్రవ్యరాశి ప్రమాణం సంబంధం</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>జౌల్-ఎలక్ట్రాన్ వోల్ట్ సంబంధం</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>జౌల్-హెర్ట్జ్ సంబంధం</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>జౌల్-హార్ట్రీ సంబంధం</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>జౌల్-విలోమ మీటర్ సంబంధం</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>జౌల్-కెల్విన్ సంబంధం</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>జౌల్-కిలోగ్రామ్ సంబంధం</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>కెల్విన్-పరమాణు ద్రవ్యరాశి ప్రమాణం సంబంధం</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>కెల్విన్-ఎలక్ట్రాన్ వోల్ట్ సంబంధం</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>కెల్విన్-హెర్ట్జ్ సంబంధం</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>కెల్విన్-హార్ట్రీ సంబంధం</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>కెల్విన్-విలోమ మీటర్ సంబంధం</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>కెల్విన్-జౌల్ సంబంధం</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>కెల్విన్-కిలోగ్రామ్ సంబంధం</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>కిలోగ్రామ్-పరమాణు ద్రవ్యరాశి ప్రమాణం సంబంధం</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>కిలోగ్రామ్-ఎలక్ట్రాన్ వోల్ట్ సంబంధం</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>కిలోగ్రామ్-హెర్ట్జ్ సంబంధం</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>కిలోగ్రామ్-హార్ట్రీ సంబంధం</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>కిలోగ్రామ్-విలోమ మీటర్ సంబంధం</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>కిలోగ్రామ్-జౌల్ సంబంధం</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>కిలోగ్రామ్-కెల్విన్ సంబంధం</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>సిలికాన్ జాలక పరామితి (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>ప్రకాశ దక్షత</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>శక్తి యొక్క సహజ ప్రమాణం</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>MeV లో శక్తి యొక్క సహజ ప్రమాణం</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>క్రియ యొక్క సహజ ప్రమాణం (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>eV·s లో క్రియ యొక్క సహజ ప్రమాణం</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>పొడవు యొక్క సహజ ప్రమాణం</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>ద్రవ్యరాశి యొక్క సహజ ప్రమాణం</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>ద్రవ్యవేగం యొక్క సహజ ప్రమాణం</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>MeV/c లో ద్రవ్యవేగం యొక్క సహజ ప్రమాణం</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>కాలం యొక్క సహజ ప్రమాణం</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>వేగం యొక్క సహజ ప్రమాణం</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Hz లో రిడ్‌బర్గ్ స్థిరాంకం గుణకారం c</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>eV లో రిడ్‌బర్గ్ స్థిరాంకం గుణకారం hc</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>J లో రిడ్‌బర్గ్ స్థిరాంకం గుణకారం hc</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>ఫెర్మీ యుగ్మన స్థిరాంకం</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>బలహీన మిశ్రణ కోణం</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W-Z ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>థామ్సన్ అడ్డుకోత వైశాల్యం (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>ఎలక్ట్రాన్ ద్రవ్యరాశి (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>u లో ఎలక్ట్రాన్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>ఎలక్ట్రాన్ ద్రవ్యరాశి శక్తి తుల్యాంకం (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>MeV లో ఎలక్ట్రాన్ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>కాంప్టన్ తరంగదైర్ఘ్యం</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>తగ్గించిన కాంప్టన్ తరంగదైర్ఘ్యం</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>సాంప్రదాయిక ఎలక్ట్రాన్ వ్యాసార్ధం (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>ఎలక్ట్రాన్ ఆవేశ-ద్రవ్యరాశి భాగఫలం</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>ఎలక్ట్రాన్-డ్యూటెరాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>ఎలక్ట్రాన్-డ్యూటెరాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>ఎలక్ట్రాన్ g కారకం (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>ఎలక్ట్రాన్ గైరోమాగ్నెటిక్ నిష్పత్తి (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T లో ఎలక్ట్రాన్ గైరోమాగ్నెటిక్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>ఎలక్ట్రాన్-హీలియాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>ఎలక్ట్రాన్ అయస్కాంత భ్రామకం (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>ఎలక్ట్రాన్ అయస్కాంత భ్రామక అసాధారణత (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>ఎలక్ట్రాన్ అయస్కాంత భ్రామకం-బోర్ మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>ఎలక్ట్రాన్ అయస్కాంత భ్రామకం-కేంద్రక మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>ఎలక్ట్రాన్ మోలార్ ద్రవ్యరాశి (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>ఎలక్ట్రాన్-మ్యూయాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>ఎలక్ట్రాన్-మ్యూయాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>ఎలక్ట్రాన్-న్యూట్రాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>ఎలక్ట్రాన్-న్యూట్రాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>ఎలక్ట్రాన్-ప్రోటాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>ఎలక్ట్రాన్-ప్రోటాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>ఎలక్ట్రాన్ సాపేక్ష పరమాణు ద్రవ్యరాశి (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>ఎలక్ట్రాన్-టౌ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>ఎలక్ట్రాన్-ఆల్ఫా కణ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>ఎలక్ట్రాన్-కవచిత హీలియాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>ఎలక్ట్రాన్-కవచిత ప్రోటాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>ఎలక్ట్రాన్-ట్రైటాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>ఎలక్ట్రాన్ వోల్ట్-పరమాణు ద్రవ్యరాశి ప్రమాణం సంబంధం</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>ఎలక్ట్రాన్ వోల్ట్-హార్ట్రీ సంబంధం</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>ఎలక్ట్రాన్ వోల్ట్-హెర్ట్జ్ సంబంధం</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>ఎలక్ట్రాన్ వోల్ట్-విలోమ మీటర్ సంబంధం</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>ఎలక్ట్రాన్ వోల్ట్-జౌల్ సంబంధం</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>ఎలక్ట్రాన్ వోల్ట్-కెల్విన్ సంబంధం</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>ఎలక్ట్రాన్ వోల్ట్-కిలోగ్రామ్ సంబంధం</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>హార్ట్రీ-పరమాణు ద్రవ్యరాశి ప్రమాణం సంబంధం</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>హార్ట్రీ-ఎలక్ట్రాన్ వోల్ట్ సంబంధం</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>మ్యూయాన్ కాంప్టన్ తరంగదైర్ఘ్యం</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>మ్యూయాన్-ఎలక్ట్రాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>మ్యూయాన్ g కారకం</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>మ్యూయాన్ అయస్కాంత భ్రామకం</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>మ్యూయాన్ అయస్కాంత భ్రామక అసాధారణత</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>మ్యూయాన్ అయస్కాంత భ్రామకం-బోర్ మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>మ్యూయాన్ అయస్కాంత భ్రామకం-కేంద్రక మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>మ్యూయాన్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>మ్యూయాన్ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>MeV లో మ్యూయాన్ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>u లో మ్యూయాన్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>మ్యూయాన్ మోలార్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>మ్యూయాన్-న్యూట్రాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>మ్యూయాన్-ప్రోటాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>మ్యూయాన్-ప్రోటాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>మ్యూయాన్-టౌ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>తగ్గించిన మ్యూయాన్ కాంప్టన్ తరంగదైర్ఘ్యం</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>తగ్గించిన టౌ కాంప్టన్ తరంగదైర్ఘ్యం</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>టౌ కాంప్టన్ తరంగదైర్ఘ్యం</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>టౌ-ఎలక్ట్రాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>టౌ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>టౌ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>u లో టౌ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>టౌ మోలార్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>టౌ-మ్యూయాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>టౌ-న్యూట్రాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>టౌ-ప్రోటాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>ప్రోటాన్ ఆవేశ-ద్రవ్యరాశి భాగఫలం</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>ప్రోటాన్ కాంప్టన్ తరంగదైర్ఘ్యం</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>ప్రోటాన్-ఎలక్ట్రాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>ప్రోటాన్ g కారకం (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>ప్రోటాన్ గైరోమాగ్నెటిక్ నిష్పత్తి (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T లో ప్రోటాన్ గైరోమాగ్నెటిక్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>ప్రోటాన్ అయస్కాంత భ్రామకం (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>ప్రోటాన్ అయస్కాంత భ్రామకం-బోర్ మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>ప్రోటాన్ అయస్కాంత భ్రామకం-కేంద్రక మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>ప్రోటాన్ అయస్కాంత కవచ సవరణ</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>ప్రోటాన్ ద్రవ్యరాశి (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>ప్రోటాన్ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>MeV లో ప్రోటాన్ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>u లో ప్రోటాన్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>ప్రోటాన్ మోలార్ ద్రవ్యరాశి (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>ప్రోటాన్-మ్యూయాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>ప్రోటాన్-న్యూట్రాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>ప్రోటాన్-న్యూట్రాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>ప్రోటాన్ సాపేక్ష పరమాణు ద్రవ్యరాశి (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>ప్రోటాన్ rms ఆవేశ వ్యాసార్ధం</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>ప్రోటాన్-టౌ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>తగ్గించిన ప్రోటాన్ కాంప్టన్ తరంగదైర్ఘ్యం</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>కవచిత ప్రోటాన్ గైరోమాగ్నెటిక్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T లో కవచిత ప్రోటాన్ గైరోమాగ్నెటిక్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>కవచిత ప్రోటాన్ అయస్కాంత భ్రామకం</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>కవచిత ప్రోటాన్ అయస్కాంత భ్రామకం-బోర్ మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>కవచిత ప్రోటాన్ అయస్కాంత భ్రామకం-కేంద్రక మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>న్యూట్రాన్ కాంప్టన్ తరంగదైర్ఘ్యం</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>న్యూట్రాన్-ఎలక్ట్రాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>న్యూట్రాన్-ఎలక్ట్రాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>న్యూట్రాన్ g కారకం (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>న్యూట్రాన్ గైరోమాగ్నెటిక్ నిష్పత్తి (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T లో న్యూట్రాన్ గైరోమాగ్నెటిక్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>న్యూట్రాన్ అయస్కాంత భ్రామకం (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>న్యూట్రాన్ అయస్కాంత భ్రామకం-బోర్ మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>న్యూట్రాన్ అయస్కాంత భ్రామకం-కేంద్రక మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>న్యూట్రాన్ ద్రవ్యరాశి (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>న్యూట్రాన్ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>MeV లో న్యూట్రాన్ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>u లో న్యూట్రాన్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>న్యూట్రాన్ మోలార్ ద్రవ్యరాశి (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>న్యూట్రాన్-మ్యూయాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>న్యూట్రాన్-ప్రోటాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>న్యూట్రాన్-ప్రోటాన్ ద్రవ్యరాశి తేడా</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>న్యూట్రాన్-ప్రోటాన్ ద్రవ్యరాశి తేడా శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>MeV లో న్యూట్రాన్-ప్రోటాన్ ద్రవ్యరాశి తేడా శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>u లో న్యూట్రాన్-ప్రోటాన్ ద్రవ్యరాశి తేడా</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>న్యూట్రాన్-ప్రోటాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>న్యూట్రాన్ సాపేక్ష పరమాణు ద్రవ్యరాశి (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>న్యూట్రాన్-టౌ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>న్యూట్రాన్-కవచిత ప్రోటాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>తగ్గించిన న్యూట్రాన్ కాంప్టన్ తరంగదైర్ఘ్యం</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>డ్యూటెరాన్-ఎలక్ట్రాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>డ్యూటెరాన్-ఎలక్ట్రాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>డ్యూటెరాన్ g కారకం</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>డ్యూటెరాన్ అయస్కాంత భ్రామకం</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>డ్యూటెరాన్ అయస్కాంత భ్రామకం-బోర్ మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>డ్యూటెరాన్ అయస్కాంత భ్రామకం-కేంద్రక మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>డ్యూటెరాన్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>డ్యూటెరాన్ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>MeV లో డ్యూటెరాన్ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>u లో డ్యూటెరాన్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>డ్యూటెరాన్ మోలార్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>డ్యూటెరాన్-న్యూట్రాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>డ్యూటెరాన్-ప్రోటాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>డ్యూటెరాన్-ప్రోటాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>డ్యూటెరాన్ సాపేక్ష పరమాణు ద్రవ్యరాశి (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>డ్యూటెరాన్ rms ఆవేశ వ్యాసార్ధం</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>ట్రైటాన్-ఎలక్ట్రాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>ట్రైటాన్ g కారకం (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>ట్రైటాన్ అయస్కాంత భ్రామకం (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>ట్రైటాన్ అయస్కాంత భ్రామకం-బోర్ మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>ట్రైటాన్ అయస్కాంత భ్రామకం-కేంద్రక మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>ట్రైటాన్ ద్రవ్యరాశి (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>ట్రైటాన్ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>MeV లో ట్రైటాన్ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>u లో ట్రైటాన్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>ట్రైటాన్ మోలార్ ద్రవ్యరాశి (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>ట్రైటాన్-ప్రోటాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>ట్రైటాన్ సాపేక్ష పరమాణు ద్రవ్యరాశి (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>ట్రైటాన్-ప్రోటాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>హీలియాన్-ఎలక్ట్రాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>హీలియాన్ g కారకం (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>హీలియాన్ అయస్కాంత భ్రామకం (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>హీలియాన్ అయస్కాంత భ్రామకం-బోర్ మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>హీలియాన్ అయస్కాంత భ్రామకం-కేంద్రక మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>హీలియాన్ ద్రవ్యరాశి (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>హీలియాన్ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>MeV లో హీలియాన్ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>u లో హీలియాన్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>హీలియాన్ మోలార్ ద్రవ్యరాశి (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>హీలియాన్-ప్రోటాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>హీలియాన్ సాపేక్ష పరమాణు ద్రవ్యరాశి (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>హీలియాన్ కవచ విస్థాపనం</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>కవచిత హీలియాన్ గైరోమాగ్నెటిక్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T లో కవచిత హీలియాన్ గైరోమాగ్నెటిక్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>కవచిత హీలియాన్ అయస్కాంత భ్రామకం</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>కవచిత హీలియాన్ అయస్కాంత భ్రామకం-బోర్ మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>కవచిత హీలియాన్ అయస్కాంత భ్రామకం-కేంద్రక మాగ్నెటాన్ నిష్పత్తి</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>కవచిత హీలియాన్-ప్రోటాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>కవచిత హీలియాన్-కవచిత ప్రోటాన్ అయస్కాంత భ్రామక నిష్పత్తి</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>ఆల్ఫా కణ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>u లో ఆల్ఫా కణ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>ఆల్ఫా కణ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>MeV లో ఆల్ఫా కణ ద్రవ్యరాశి శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>ఆల్ఫా కణ-ఎలక్ట్రాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>ఆల్ఫా కణ-ప్రోటాన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>ఆల్ఫా కణ rms ఆవేశ వ్యాసార్ధం</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>ఆల్ఫా కణ మోలార్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>ఆల్ఫా కణ సాపేక్ష పరమాణు ద్రవ్యరాశి (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>పరమాణు ద్రవ్యరాశి స్థిరాంకం (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>అవొగాడ్రో స్థిరాంకం</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>బోల్ట్జ్‌మన్ స్థిరాంకం (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>eV/K లో బోల్ట్జ్‌మన్ స్థిరాంకం</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Hz/K లో బోల్ట్జ్‌మన్ స్థిరాంకం</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>కెల్విన్‌కు విలోమ మీటర్‌లో బోల్ట్జ్‌మన్ స్థిరాంకం</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>ఎలక్ట్రాన్ వోల్ట్ (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>ఫారడే స్థిరాంకం (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>మొదటి వికిరణ స్థిరాంకం (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>వర్ణపట ప్రకాశ దీప్తికి మొదటి వికిరణ స్థిరాంకం</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>మోలార్ వాయు స్థిరాంకం (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>లోష్మిట్ స్థిరాంకం (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>లోష్మిట్ స్థిరాంకం (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>మోలార్ ప్లాంక్ స్థిరాంకం</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>రెండవ వికిరణ స్థిరాంకం (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>స్టెఫాన్-బోల్ట్జ్‌మన్ స్థిరాంకం (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>ఆదర్శ Si జాలక అంతరం (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>పరమాణు ద్రవ్యరాశి స్థిరాంకం శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>MeV లో పరమాణు ద్రవ్యరాశి స్థిరాంకం శక్తి తుల్యాంకం</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>పరమాణు ద్రవ్యరాశి ప్రమాణం-ఎలక్ట్రాన్ వోల్ట్ సంబంధం</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>మోలార్ ద్రవ్యరాశి స్థిరాంకం (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>కార్బన్-12 మోలార్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>ఆదర్శ వాయువు మోలార్ ఘనపరిమాణం (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>ఆదర్శ వాయువు మోలార్ ఘనపరిమాణం (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>సిలికాన్ మోలార్ ఘనపరిమాణం</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>సాకర్-టెట్రోడ్ స్థిరాంకం (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>సాకర్-టెట్రోడ్ స్థిరాంకం (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>వీన్ పౌనఃపున్య స్థానభ్రంశ నియమ స్థిరాంకం</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>వీన్ తరంగదైర్ఘ్య స్థానభ్రంశ నియమ స్థిరాంకం</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>ప్రామాణిక వాతావరణం (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>ప్రామాణిక-స్థితి పీడనం (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>ఆంగ్‌స్ట్రామ్ స్టార్ (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>రాగి x ప్రమాణం</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>మాలిబ్డినం x ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>అయస్కాంతీకరణీయత యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>ద్రవ్యరాశి యొక్క పరమాణు ప్రమాణం (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>ద్రవ్యవేగం యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>పర్మిటివిటీ యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>కాలం యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>వేగం యొక్క పరమాణు ప్రమాణం</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>హార్ట్రీ-హెర్ట్జ్ సంబంధం</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>హార్ట్రీ-విలోమ మీటర్ సంబంధం</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>హార్ట్రీ-జౌల్ సంబంధం</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>హార్ట్రీ-కెల్విన్ సంబంధం</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>హార్ట్రీ-కిలోగ్రామ్ సంబంధం</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>HD లో d మరియు p కవచ తేడా</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>HT లో t మరియు p కవచ తేడా</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>పై (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>ఆయిలర్ సంఖ్య (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>సువర్ణ నిష్పత్తి (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>ఆయిలర్-మాస్కెరోని స్థిరాంకం (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>నామమాత్ర సౌర వ్యాసార్ధం</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>నామమాత్ర సౌర మొత్తం వికిరణ తీవ్రత</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>నామమాత్ర సౌర దీప్తి</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>నామమాత్ర సౌర ప్రభావిత ఉష్ణోగ్రత</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>నామమాత్ర సౌర ద్రవ్యరాశి పరామితి</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>నామమాత్ర భూ భూమధ్యరేఖా వ్యాసార్ధం</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>నామమాత్ర భూ ధ్రువ వ్యాసార్ధం</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>నామమాత్ర భూ ద్రవ్యరాశి పరామితి</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>నామమాత్ర బృహస్పతి భూమధ్యరేఖా వ్యాసార్ధం</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>నామమాత్ర బృహస్పతి ధ్రువ వ్యాసార్ధం</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>నామమాత్ర బృహస్పతి ద్రవ్యరాశి పరామితి</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>TCB తో పోలిస్తే TCG రేటును ఒకటి నుండి తీసివేసిన సగటు విలువ</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>సౌర ద్రవ్యరాశి పరామితి (TCB-అనుకూలం)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>సౌర ద్రవ్యరాశి పరామితి (TDB-అనుకూలం)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>భూమి భూమధ్యరేఖా వ్యాసార్ధం (TT-అనుకూలం)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>భూమి గతిక ఆకార కారకం</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>భూమి గతిక ఆకార కారకం కాలానుగుణ మార్పు రేటు</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>భూకేంద్రిత గురుత్వ స్థిరాంకం (TCB-అనుకూలం)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>భూకేంద్రిత గురుత్వ స్థిరాంకం (TT-అనుకూలం)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>భూకేంద్రిత గురుత్వ స్థిరాంకం (TDB-అనుకూలం)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>జియాయిడ్ పొటెన్షియల్</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>భూమి నామమాత్ర సగటు కోణీయ వేగం (TT-అనుకూలం)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>చంద్రుడు-భూమి ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>సూర్యుడు-బుధుడు ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>సూర్యుడు-శుక్రుడు ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>సూర్యుడు-అంగారకుడు ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>సూర్యుడు-బృహస్పతి ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>సూర్యుడు-శని ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>సూర్యుడు-యురేనస్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>సూర్యుడు-నెప్ట్యూన్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>సూర్యుడు-(134340) ప్లూటో ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>సూర్యుడు-(136199) ఎరిస్ ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>(1) సెరీస్-సూర్యుడు ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>(2) పల్లాస్-సూర్యుడు ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>(4) వెస్టా-సూర్యుడు ద్రవ్యరాశి నిష్పత్తి</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>J2000.0 వద్ద క్రాంతివృత్తం సగటు వాలు</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>క్షేత్రం</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>ఉపక్షేత్రం</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>వెతుకు</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>సరిపోలేవీ లేవు</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>విలువ</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>ప్రమాణం</translation>
    </message>
    <message>
        <source>All</source>
        <translation>అన్నీ</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>స్థిరాంకాలు</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>ప్రాథమిక</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>శాస్త్రీయ (వెడల్పు)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>శాస్త్రీయ (ఇరుకు)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>అనుకూల కీప్యాడ్</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>ప్రీసెట్‌ను కాపీ చేయి</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>వరుసలు:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>నిలువు వరుసలు:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>ప్రీసెట్:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>వరుస</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>నిలువు వరుస</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>లేబుల్</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>ప్రవర్తన</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>పాఠ్యం</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>ఎంచుకున్న లేఅవుట్‌తో పట్టికను మార్చడానికి &quot;ప్రీసెట్‌ను కాపీ చేయి&quot; నొక్కండి.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>సవరించడానికి లేబుల్ లేదా పాఠ్యం గడిని రెండుసార్లు నొక్కండి. లేబుల్ బటన్‌పై కనిపిస్తుంది. పాఠ్యం వ్యక్తీకరణలో చొప్పించబడుతుంది.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>యాప్ నిర్ధారణ</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>క్లిప్‌బోర్డ్‌కు కాపీ చేయి</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>సెకను</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>మీటర్</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>కిలోగ్రామ్</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>ఆంపియర్</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>కెల్విన్</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>మోల్</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>కాండెలా</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>రేడియన్</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>స్టెరేడియన్</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>హెర్ట్జ్</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>న్యూటన్</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>పాస్కల్</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>జౌల్</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>వాట్</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>కూలుంబ్</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>వోల్ట్</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>ఫారడ్</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>ఓమ్</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>సీమెన్స్</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>వెబర్</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>టెస్లా</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>హెన్రీ</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>డిగ్రీ సెల్సియస్</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>ల్యూమెన్</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>లక్స్</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>బెక్వెరెల్</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>గ్రే</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>సీవర్ట్</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>కటాల్</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>ఘన మీటర్</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>ఘన మిల్లీమీటర్</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>ఘన సెంటీమీటర్</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>ఘన డెసీమీటర్</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>ఘన కిలోమీటర్</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>చదరపు మిల్లీమీటర్</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>చదరపు కిలోమీటర్</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>చదరపు మీటర్</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>నిమిషం</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>గంట</translation>
    </message>
    <message>
        <source>day</source>
        <translation>రోజు</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>ఖగోళ ప్రమాణం</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>డిగ్రీ</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>ఆర్క్ నిమిషం</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>ఆర్క్ సెకను</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>మిల్లీ ఆర్క్ సెకను</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>మైక్రో ఆర్క్ సెకను</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>హెక్టార్</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>లీటర్</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>టన్ను</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>డాల్టన్</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>ఎలక్ట్రాన్ వోల్ట్</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>ఎకరం</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>ఆంగ్‌స్ట్రామ్</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>వాతావరణం</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>పరమాణు ద్రవ్యరాశి ప్రమాణం</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>బార్</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>బిట్</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>బ్రిటిష్ థర్మల్ యూనిట్</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>బైట్</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>కేలరీ</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>క్యారెట్ (ద్రవ్యరాశి)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>కప్పు</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>కప్పు (ఇంపీరియల్)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>కప్పు (జపనీస్)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>కప్పు (US)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>డిగ్రీ ఫారెన్‌హీట్</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>ఫాథమ్</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>ద్రవ ఔన్స్ (ఇంపీరియల్)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>ద్రవ ఔన్స్ (US)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>ద్రవ డ్రామ్ (ఇంపీరియల్)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>ద్రవ డ్రామ్ (US)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>అడుగు</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>చదరపు అడుగు</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>ఘన అడుగు</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>ఫర్లాంగ్</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>గ్యాలన్ (ఇంపీరియల్)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>గ్యాలన్ (US)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>గిల్ (ఇంపీరియల్)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>గిల్ (US)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>గ్రేడియన్</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>గ్రెయిన్</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>గ్రామ్</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>హార్ట్లీ</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>హార్ట్రీ శక్తి ప్రమాణం</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>అశ్వశక్తి</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>అంగుళం</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>చదరపు అంగుళం</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>ఘన అంగుళం</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>క్యారెట్ (బంగారు స్వచ్ఛత)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>నాట్</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>కాంతి నిమిషం</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>కాంతి సెకను</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>కాంతి సంవత్సరం</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>లాంగ్ టన్</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>మైలు</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>చదరపు మైలు</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>ఘన మైలు</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>గంటకు మైళ్లు</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>గంటకు కిలోమీటర్లు</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>నాట్ (సమాచార ప్రమాణం)</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>నాటికల్ మైలు</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>ఔన్స్</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>పార్సెక్</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>పింట్ (ఇంపీరియల్)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>పింట్ (US)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>పౌండ్</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>చదరపు అంగుళానికి పౌండ్లు</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>క్వార్ట్ (ఇంపీరియల్)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>క్వార్ట్ (US)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>చమురు బ్యారెల్</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>బీర్ బ్యారెల్ (US)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>రాడ్</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>చదరపు గజం</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>ఘన గజం</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>షార్ట్ టన్</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>స్టోన్</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>టేబుల్ స్పూన్</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>టేబుల్ స్పూన్ (ఆస్ట్రేలియన్)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>టేబుల్ స్పూన్ (ఇంపీరియల్)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>టేబుల్ స్పూన్ (US)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>డెజర్ట్ స్పూన్</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>టీ స్పూన్</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>టీ స్పూన్ (ఇంపీరియల్)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>టీ స్పూన్ (US)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>టార్</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>మలుపు</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>పరిభ్రమణం</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>నిమిషానికి పరిభ్రమణాలు</translation>
    </message>
    <message>
        <source>week</source>
        <translation>వారం</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>కిలోవాట్ గంట</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>పాదరస మిల్లీమీటర్</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>క్వాడ్</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>గజం</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>జూలియన్ శతాబ్దం</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>జూలియన్ సంవత్సరం</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>నక్షత్ర సంవత్సరం</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>ఉష్ణమండల సంవత్సరం</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>ప్రస్తుత ఫలితం:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>ఎంపిక ఫలితం: వర్తించదు</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>ఎంపిక ఫలితం:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>ఎంపిక ఫలితం: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>వినియోగదారు ప్రమాణం</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>ప్రమాణం</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>వినియోగదారు ప్రమేయం</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>ఆర్గ్యుమెంట్</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>వ్యక్తీకరణ</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 రిజర్వ్ చేయబడిన పేరు, దయచేసి మరొకటి ఎంచుకోండి</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 గ్లోబల్ వినియోగదారు నిర్వచనం, ఈ సెషన్‌లో దీన్ని భర్తీ చేయలేరు.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 చరరాశి పేరు, దయచేసి మరొకటి ఎంచుకోండి లేదా ఆ చరరాశిని తొలగించండి</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>ఆర్గ్యుమెంట్ %1 ఒకటి కంటే ఎక్కువసార్లు ఉపయోగించబడింది</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 అంతర్నిర్మిత ప్రమాణం పేరు, దయచేసి మరొకటి ఎంచుకోండి</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>ప్రమాణం సున్నా కాకూడదు</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 వినియోగదారు ప్రమేయం పేరు, దయచేసి మరొకటి ఎంచుకోండి లేదా ఆ ప్రమేయాన్ని తొలగించండి</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>వాక్యనిర్మాణ దోషం</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>NaN పై పనిచేయలేము</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>గణన నిలిపివేయబడింది - సంఖ్యాత్మక అస్థిరత ఎదురైంది</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>అండర్‌ఫ్లో - అతి చిన్న ఫలితం Quarkulator సంఖ్యా పరిధికి బయట ఉంది</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>ఓవర్‌ఫ్లో - అతి పెద్ద ఫలితం Quarkulator సంఖ్యా పరిధికి బయట ఉంది</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>సున్నాతో భాగహారం</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>ఓవర్‌ఫ్లో - తార్కిక ఫలితం గరిష్ఠ 256 బిట్‌లను మించింది</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>ఓవర్‌ఫ్లో - పూర్ణాంక ఫలితం పూర్ణాంకాల గరిష్ఠ పరిమితిని మించింది</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>చాలా సమయం పడుతుంది - గణన తిరస్కరించబడింది</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>కొలత అసమతుల్యత - వేర్వేరు కొలతలు గల రాశులను పోల్చలేము, కూడలేము మొదలైనవి</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>చెల్లని కొలత - చర్యకు కొలతలేని ఆర్గ్యుమెంట్‌లు అవసరం కావచ్చు</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>ఈ ఆర్గ్యుమెంట్‌లకు చర్య నిర్వచించబడలేదు</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>NaN ను ఆర్గ్యుమెంట్‌గా తీసుకోదు</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>ఆర్గ్యుమెంట్ ప్రదేశంలో నిర్వచించబడలేదు</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>ఫలితం పరిధికి బయట ఉంది</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>అంతర్గత దోషం, దయచేసి బగ్‌ను నివేదించండి</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>గణన చాలా ఖరీదైనది</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>ఆర్గ్యుమెంట్‌ల సంఖ్య తప్పు</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>చెల్లని కొలత - ప్రమేయానికి కొలతలేని ఆర్గ్యుమెంట్‌లు అవసరం కావచ్చు</translation>
    </message>
    <message>
        <source>error</source>
        <translation>దోషం</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>చెల్లని వ్యక్తీకరణ</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>తెలియని ప్రమాణం</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>తెలియని ప్రమేయం లేదా చరరాశి</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>పునరావృతానికి మద్దతు లేదు</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>నిల్వ చేసిన నిర్వచనం దెబ్బతిన్నది; దయచేసి ప్రమేయాన్ని మళ్లీ నిర్వచించండి</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>మార్పిడి లక్ష్యం ఒక ప్రమాణం అయి ఉండాలి</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>మార్పిడి విఫలమైంది - కొలత అసమతుల్యత</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON పత్రం</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>సాదా పాఠ్య పత్రం</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML పత్రం</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>గరిష్ఠం</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>కనిష్ఠం</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>లబ్ధం</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>మొత్తం</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>సంకలనం</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>లెక్క</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>జాబితా లిటరల్</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>చాప డిగ్రీలు</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>చాప గ్రేడియన్లు</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>రేడియన్లు</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>మలుపులు</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>పరమ విలువ</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>ఘనమూలం</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>పైకి రౌండ్ చేయి (సీలింగ్)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>కిందికి రౌండ్ చేయి (ఫ్లోర్)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>భిన్న భాగం</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>పూర్ణాంక భాగం</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>సగాన్ని సున్నా నుండి దూరంగా రౌండ్ చేయి</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; ఖచ్చితత్వం]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>సగాన్ని సరి సంఖ్యకు రౌండ్ చేయి</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>సంజ్ఞా ప్రమేయం</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>n-వ మూలం</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>వర్గమూలం</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>సున్నా వైపు రౌండ్ చేయి (కత్తిరింపు)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>ద్విసంఖ్యా రూపానికి మార్చు</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>నింపిన ద్విసంఖ్యా రూపానికి మార్చు</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>దశాంశ రూపానికి మార్చు</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>షోడశాంశ రూపానికి మార్చు</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>నింపిన షోడశాంశ రూపానికి మార్చు</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>అష్టాంశ రూపానికి మార్చు</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>నింపిన అష్టాంశ రూపానికి మార్చు</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>తార్కిక AND</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>బిట్ పరిమాణానికి మాస్క్ చేయి</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>తార్కిక NOT</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>తార్కిక OR</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>1-బిట్‌ల లెక్క (హామింగ్ బరువు)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>అంకగణిత ఎడమ జరుపు</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>అంకగణిత కుడి జరుపు</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>విలువ సంజ్ఞను విస్తరించు</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>తార్కిక XOR</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>పదార్థ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>మోలారిటీ</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>మోలార్ ద్రవ్యరాశి</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>సంయోగం (ద్విపద గుణకం)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>ప్రస్తారం</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>సంకీర్ణ సంయుగ్మం</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>కల్పిత భాగం</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>సంకీర్ణ సంఖ్య దశ</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>వాస్తవ భాగం</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>దీర్ఘచతురస్ర సంకీర్ణ రూపానికి మార్చు</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>త్రికోణమితీయ సంకీర్ణ రూపానికి మార్చు</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>ఘాతాంక సంకీర్ణ రూపానికి మార్చు</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>cis సంకీర్ణ రూపానికి మార్చు</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>ఫేజర్ సంకీర్ణ రూపానికి మార్చు</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Unix టైమ్‌స్టాంప్‌ను తేదీగా మార్చు</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_timestamp; GMT నుండి x గంటల వ్యత్యాసం</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>తేదీని Unix టైమ్‌స్టాంప్‌గా మార్చు</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; GMT నుండి x గంటల వ్యత్యాసం</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>ఘాతాంక ప్రమేయం</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>సహజ సంవర్గమానం</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>ఏదైనా ఆధారంపై సంవర్గమానం</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>ఆధారం; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>సాధారణ సంవర్గమానం</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>ద్వియాధార సంవర్గమానం</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>IEEE-754 ద్విసంఖ్యా విలువను డీకోడ్ చేయి</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; ఘాతాంక_బిట్‌లు; భిన్నాంశ_బిట్‌లు [; ఘాతాంక_పక్షపాతం]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>64-బిట్ డబుల్-ఖచ్చితత్వ విలువను డీకోడ్ చేయి</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>64-బిట్ డబుల్-ఖచ్చితత్వ విలువగా ఎన్‌కోడ్ చేయి</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64-బిట్ డబుల్-ఖచ్చితత్వ రౌండింగ్ శేషం</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>IEEE-754 ద్విసంఖ్యా విలువగా ఎన్‌కోడ్ చేయి</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32-బిట్ సింగిల్-ఖచ్చితత్వ రౌండింగ్ శేషం</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>16-బిట్ హాఫ్-ఖచ్చితత్వ విలువను డీకోడ్ చేయి</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>16-బిట్ హాఫ్-ఖచ్చితత్వ విలువగా ఎన్‌కోడ్ చేయి</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16-బిట్ హాఫ్-ఖచ్చితత్వ రౌండింగ్ శేషం</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>128-బిట్ క్వాడ్-ఖచ్చితత్వ విలువను డీకోడ్ చేయి</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>128-బిట్ క్వాడ్-ఖచ్చితత్వ విలువగా ఎన్‌కోడ్ చేయి</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128-బిట్ క్వాడ్-ఖచ్చితత్వ రౌండింగ్ శేషం</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>64-బిట్ డబుల్-ఖచ్చితత్వ విలువకు రౌండ్ చేయి</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>32-బిట్ సింగిల్-ఖచ్చితత్వ విలువకు రౌండ్ చేయి</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>16-బిట్ హాఫ్-ఖచ్చితత్వ విలువకు రౌండ్ చేయి</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>128-బిట్ క్వాడ్-ఖచ్చితత్వ విలువకు రౌండ్ చేయి</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>32-బిట్ సింగిల్-ఖచ్చితత్వ విలువను డీకోడ్ చేయి</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>32-బిట్ సింగిల్-ఖచ్చితత్వ విలువగా ఎన్‌కోడ్ చేయి</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>యూక్లిడియన్ మాడ్యులో</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>విలువ; మాడ్యులో</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>గరిష్ఠ సామాన్య భాజకం</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>పూర్ణాంక భాగఫలం</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>భాజ్యం; భాజకం</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>కనిష్ఠ సామాన్య గుణిజం</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>మాడ్యులో</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>మాడ్యులర్ ఘాతాంకం</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>ఆధారం; ఘాతాంకం; మాడ్యులో</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>షష్ట్యంశ సంకేతానికి మార్చు</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>ఇంజనీరింగ్ సంకేతానికి మార్చు</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>అకరణీయ సంఖ్య రూపానికి మార్చు</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>శాస్త్రీయ సంకేతానికి మార్చు</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>రాశి యొక్క సంఖ్యా విలువ</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>ద్విపద సంచిత విభాజన ప్రమేయం</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>గరిష్ఠం; ప్రయత్నాలు; సంభావ్యత</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>ద్విపద విభాజన సగటు</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>ప్రయత్నాలు; సంభావ్యత</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>ద్విపద సంభావ్యత ద్రవ్యరాశి ప్రమేయం</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>విజయాలు; ప్రయత్నాలు; సంభావ్యత</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>ద్విపద విభాజన విస్తృతి</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>హైపర్‌జామెట్రిక్ సంచిత విభాజన ప్రమేయం</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>గరిష్ఠం; మొత్తం; విజయాలు; తీతలు</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>హైపర్‌జామెట్రిక్ విభాజన సగటు</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>మొత్తం; విజయాలు; తీతలు</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>హైపర్‌జామెట్రిక్ సంభావ్యత ద్రవ్యరాశి ప్రమేయం</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>లెక్క; మొత్తం; విజయాలు; తీతలు</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>హైపర్‌జామెట్రిక్ విభాజన విస్తృతి</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>పాయిజాన్ సంచిత విభాజన ప్రమేయం</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>సంఘటనలు; సగటు_సంఘటనలు</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>పాయిజాన్ విభాజన సగటు</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>సగటు_సంఘటనలు</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>పాయిజాన్ సంభావ్యత ద్రవ్యరాశి ప్రమేయం</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>పాయిజాన్ విభాజన విస్తృతి</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>యాదృచ్ఛిక దశాంశ సంఖ్య</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[అంకెలు]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>యాదృచ్ఛిక పూర్ణాంకం</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>గరిష్ఠం [; కనిష్ఠం]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>దోష ప్రమేయం</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>పూరక దోష ప్రమేయం</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>క్రమగుణితాల విస్తరణ [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>పరమ విచలనం</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>సగటు (అంకగణిత మధ్యమం)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>సగటు</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>గుణమధ్యమం</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>మధ్యగత పరమ విచలనం</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>మధ్యగతం (50వ శతాంశం)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>జనాభా ప్రామాణిక విచలనం (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>నమూనా ప్రామాణిక విచలనం (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>జనాభా విస్తృతి (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>నమూనా విస్తృతి (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>మాత్రిక నిలువు వరుసల సంఖ్య</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>జనాభా సహసంబంధ మాత్రిక (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>నమూనా సహసంబంధ మాత్రిక (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>జనాభా సహవిస్తృతి మాత్రిక (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>నమూనా సహవిస్తృతి మాత్రిక (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>సదిశ లబ్ధం</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>నిర్ధారకం</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>అదిశ లబ్ధం</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>మాత్రికను చదును చేయి</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>విలోమ మాత్రిక</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>సదిశ లేదా మాత్రిక నార్మ్</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>మాత్రిక కోటి</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>మాత్రిక వరుసల సంఖ్య</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>జాబితా లేదా మాత్రిక ఆకారం</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>మాత్రిక జాడ</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>పరివర్త మాత్రిక</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>విలోమ కొసైన్</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>విలోమ అతిపరావలయ కొసైన్</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>విలోమ సైన్</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>విలోమ టాంజెంట్</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>రెండు ఆర్గ్యుమెంట్‌ల విలోమ టాంజెంట్</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>విలోమ అతిపరావలయ సైన్</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>విలోమ అతిపరావలయ టాంజెంట్</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>కొసైన్</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>అతిపరావలయ కొసైన్</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>కొసైన్ కూడిక కల్పిత సైన్</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>కోటాంజెంట్</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>కోసెకెంట్</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>సెకెంట్</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>సైన్</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>అతిపరావలయ సైన్</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>టాంజెంట్</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>అతిపరావలయ టాంజెంట్</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>అంకగణితం</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>రసాయన శాస్త్రం</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>సంకీర్ణ సంఖ్యలు</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>సంయోజన గణితం</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>సంభావ్యత</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>గణాంక శాస్త్రం</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>సంకలనం</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>యాదృచ్ఛికం</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>ఆధార మార్పిడి</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>సంఖ్యా ఆకృతీకరణ</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>పూర్ణాంక అంకగణితం</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>ప్రత్యేక ప్రమేయాలు</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>ఘాతాంకం &amp; సంవర్గమానం</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>కోణ మార్పిడి</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>త్రికోణమితి</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>బిట్‌వారీ</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>ఫ్లోటింగ్ పాయింట్</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>తేదీ &amp; సమయం</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>రేఖీయ బీజగణితం</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>అన్నీ</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>గుర్తింపుదారు</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>వెతుకు</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>క్షేత్రం</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>సరిపోలేవీ లేవు</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>ప్రమేయాలు</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>పైనున్న అన్ని గణనలను తీసివేయి</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>ఈ గణనను తీసివేయి</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>కిందనున్న అన్ని గణనలను తీసివేయి</translation>
    </message>
    <message>
        <source>History</source>
        <translation>చరిత్ర</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>వ్యక్తీకరణ ఎడిటర్</translation>
    </message>
    <message>
        <source>View</source>
        <translation>వీక్షణ</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>ఫలితాల స్క్రోలింగ్</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>స్థిరాంకాలను వెతుకు</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>మునుపటి చరిత్ర వ్యక్తీకరణ</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>తదుపరి చరిత్ర వ్యక్తీకరణ</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>పెద్దదిగా చూపు</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>చిన్నదిగా చూపు</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>ఫలితాలను ఒక పేజీ పైకి స్క్రోల్ చేయి</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>ఫలితాలను ఒక పేజీ కిందికి స్క్రోల్ చేయి</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>ఫలితాలను ఒక పంక్తి పైకి స్క్రోల్ చేయి</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>ఫలితాలను ఒక పంక్తి కిందికి స్క్రోల్ చేయి</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>మొదటి ఫలితానికి స్క్రోల్ చేయి</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>చివరి ఫలితానికి స్క్రోల్ చేయి</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>కీబోర్డ్ షార్ట్‌కట్‌లు</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>చర్యలను వెతుకు(&amp;S):</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>చర్య, వర్గం లేదా షార్ట్‌కట్ ద్వారా వెతుకు</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>చర్య</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>డిఫాల్ట్</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>అనుకూలం</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>ఒక పెట్టెను నొక్కి షార్ట్‌కట్‌ను నొక్కండి. దాన్ని నిలిపివేయడానికి లేదా డిఫాల్ట్‌ను పునరుద్ధరించడానికి వరుస మెనూను ఉపయోగించండి.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>అన్ని డిఫాల్ట్‌లను పునరుద్ధరించు</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>ఒక అనుకూల పెట్టెను నొక్కి మీ షార్ట్‌కట్‌ను నొక్కండి. షార్ట్‌కట్‌ను నిలిపివేయడానికి లేదా దాని డిఫాల్ట్‌ను పునరుద్ధరించడానికి వరుస మెనూను ఉపయోగించండి. క్రమాలలో గరిష్ఠంగా నాలుగు కీ కలయికలు ఉండవచ్చు.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>%1 కోసం అనుకూల షార్ట్‌కట్</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>%1 కోసం షార్ట్‌కట్ ఎంపికలు</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>షార్ట్‌కట్‌ను నిలిపివేయి</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>డిఫాల్ట్‌ను పునరుద్ధరించు</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ఏదీ లేదు</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>ఈ షార్ట్‌కట్ నిలిపివేయబడింది.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>అనుకూల షార్ట్‌కట్: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>డిఫాల్ట్ షార్ట్‌కట్‌ను ఉపయోగిస్తుంది: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>వ్యక్తీకరణ ఎడిటర్‌లో పనిచేస్తుంది.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>సక్రియ Quarkulator విండోలో పనిచేస్తుంది.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>షార్ట్‌కట్‌ను రికార్డ్ చేస్తే ఉన్న ప్రత్యామ్నాయాలు భర్తీ అవుతాయి.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>సిస్టమ్ షార్ట్‌కట్‌లు Quarkulator ను చేరకముందే అడ్డగించబడవచ్చు.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>షార్ట్‌కట్‌ను నొక్కండి...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>నిలిపివేయబడింది</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>డిఫాల్ట్‌ను ఉపయోగించు</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>చెల్లని షార్ట్‌కట్</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>కేటాయించడానికి ఒక కీ కలయికను ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>రిజర్వ్ చేయబడిన కీ</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter మరియు Return వ్యక్తీకరణలను గణిస్తాయి. Escape పాప్‌అప్‌లను మూసివేస్తుంది, Tab ఫోకస్‌ను జరుపుతుంది. మరో షార్ట్‌కట్‌ను ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>షార్ట్‌కట్ ఇప్పటికే కేటాయించబడింది</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>ఈ షార్ట్‌కట్ వీటితో విభేదిస్తుంది:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>మళ్లీ కేటాయించి విభేదించే బైండింగ్‌లను తీసివేయాలా? చిన్న క్రమం కూడా అవే కీలతో ప్రారంభమయ్యే క్రమాలతో విభేదిస్తుంది.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>మళ్లీ కేటాయించు</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>వ్యక్తీకరణను గణించు</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>సంకలనం</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>వ్యవకలనం</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>గుణకారం</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>భాగహారం</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>దశాంశ విభాజకం</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>వ్యక్తీకరణను తుడిచివేయి</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>శాస్త్రీయ సంకేతం</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>ఎడమ కుండలీకరణం</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>కుడి కుండలీకరణం</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>ఘాతం</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>వర్గమూలం</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>n-వ మూలం</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>సాధారణ సంవర్గమానం</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>మాడ్యులో</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>బ్యాక్‌స్పేస్</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>సందర్భోచిత శాతం</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>క్రమగుణితం</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>పై</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>చివరి ఫలితం</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>వర్గం</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>ఆర్గ్యుమెంట్ విభాజకం</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>ఘాతాంక ప్రమేయం</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>సహజ సంవర్గమానం</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>సైన్</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>విలోమ సైన్</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>కొసైన్</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>విలోమ కొసైన్</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>టాంజెంట్</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>విలోమ టాంజెంట్</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>గ్లోబల్ వినియోగదారు చరరాశి</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>గ్లోబల్ వినియోగదారు ప్రమేయం</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>గ్లోబల్ వినియోగదారు ప్రమాణం</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>ఉంచు</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>ప్రైవేట్‌గా మార్చు...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>నిలిపివేయబడింది(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>నిలిపివేయి(&amp;D)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>నిలిపివేయి</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>నావిగేషన్</translation>
    </message>
    <message>
        <source>View</source>
        <translation>వీక్షణ</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>ఇతర</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>సాదా పాఠ్యం(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>దిగుమతి(&amp;I)...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>వినియోగదారు నిర్వచనాలు(&amp;D)...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>కొత్త ట్యాబ్(&amp;T)</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>కొత్త ప్రైవేట్ ట్యాబ్(&amp;P)</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>కొత్త విండో(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>తెరువు(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>పేరు మార్చు(&amp;R)...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>క్లోన్(&amp;N)...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>చరిత్రను తుడిచివేయి(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>ట్యాబ్‌ను మూసివేయి(&amp;C)</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>మూసిన ట్యాబ్‌ను మళ్లీ తెరువు(&amp;S)</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>సెషన్‌ల ఫోల్డర్‌ను తెరువు(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>నిష్క్రమించు(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>రద్దుచేయి(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>మళ్లీ చేయి(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>కత్తిరించు(&amp;T)</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>వ్యక్తీకరణను తుడిచివేయి(&amp;X)</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>రీసెట్ చేయి(&amp;E)</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>చివరి ఫలితాన్ని కాపీ చేయి(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>కాపీ చేయి(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>అతికించు(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>వ్యక్తీకరణను ఎంచుకో(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>కుండలీకరణాలలో చుట్టు(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>స్థిరాంకాలు(&amp;C)</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>పూర్తి తెర మోడ్(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>ప్రమేయాలు(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>చరిత్ర(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>ప్రాథమిక(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>శాస్త్రీయ (వెడల్పు)(&amp;S)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>శాస్త్రీయ (ఇరుకు)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>అనుకూలం(&amp;C)</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>సూత్రాల పుస్తకం(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>స్థితి పట్టీ(&amp;S)</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>ప్రధాన మెనూ(&amp;M)</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>వినియోగదారు చరరాశులు(&amp;V)</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>బిట్‌ఫీల్డ్</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>ఎడమ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>కుడి(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>పైకి(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>కిందికి(&amp;D)</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>పేన్‌ను మూసివేయి(&amp;N)</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>వినియోగదారు ప్రమేయాలు(&amp;R)</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>వినియోగదారు ప్రమాణాలు(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>డిగ్రీ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>రేడియన్(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>గ్రేడియన్(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>మలుపు(&amp;T)</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>పరిభ్రమణం(&amp;V)</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>ఎల్లప్పుడూ పైన(&amp;T)</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>ప్రారంభంలో ప్రైవేట్ ట్యాబ్‌ను తెరువు</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Quarkulator ప్రారంభమైన ప్రతిసారీ కొత్త ప్రైవేట్ ట్యాబ్‌ను తెరిచి ఫోకస్ చేయి.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>ఉన్న విండోను సక్రియం చేయి</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>కొత్త విండోను తెరువు</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>కొత్త ట్యాబ్‌ను తెరువు</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>ans ను స్వయంచాలకంగా చొప్పించు(&amp;N)</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>కొత్త వ్యక్తీకరణ +, -, * లేదా / తో ప్రారంభమైతే, Quarkulator ముందుగా &quot;ans&quot; ను చొప్పిస్తుంది.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>స్వయంచాలక పూర్తి(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>Enter తో ఆమోదించు(&amp;A)</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>ప్రస్తుత స్వయంపూర్తి సూచనను బాణం కీలతో ముందుగా ఎంచుకోకుండానే Enter తో ఆమోదించు.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>అంతర్నిర్మిత ప్రమేయాలు(&amp;B)</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>అంతర్నిర్మిత చరరాశులు(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>ప్రమాణాలు(&amp;U)</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>వినియోగదారు ప్రమేయాలు(&amp;F)</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>వినియోగదారు చరరాశులు(&amp;R)</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>గణన తర్వాత వ్యక్తీకరణను ఉంచు</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Enter నొక్కిన తర్వాత, నమోదు చేసిన వ్యక్తీకరణను ఎడిటర్‌లో ఎంచుకున్న స్థితిలో ఉంచు.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>సంఖ్యా ఆకృతి...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>అన్ని సెట్టింగ్‌లను రీసెట్ చేయి...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>కీబోర్డ్ షార్ట్‌కట్‌లు(&amp;K)...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>అనుకూల కీప్యాడ్‌ను సవరించు(&amp;C)...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>పెద్దదిగా చూపు(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>చిన్నదిగా చూపు(&amp;O)</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>తదుపరి సెషన్ ట్యాబ్ లేదా పేన్</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>మునుపటి సెషన్ ట్యాబ్ లేదా పేన్</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>తదుపరి నియంత్రణపై ఫోకస్</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>మునుపటి నియంత్రణపై ఫోకస్</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>సంకేతం &amp;&amp; ఖచ్చితత్వం...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>ఎప్పుడూ కాదు</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>ఎల్లప్పుడూ</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>ఒకే పంక్తి వ్యక్తీకరణలకు మాత్రమే</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>ప్రత్యక్ష ఫలిత ప్రివ్యూను చూపు(&amp;P)</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>నిష్క్రమించేటప్పుడు విండో స్థానాన్ని సేవ్ చేయి(&amp;W)</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>వాక్యనిర్మాణ హైలైటింగ్(&amp;H)</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>ఇన్‌పుట్‌లో అంకెలను సమూహపరచు(&amp;I)</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>ఎంచుకున్న సంఖ్యా ఆకృతి ప్రకారం ఇన్‌పుట్ అంకెలను సమూహపరచు.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>స్వయంచాలక ఇన్‌పుట్ సర్దుబాట్లు(&amp;A)</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>ఆపరేటర్లు, ఖాళీలు, కుండలీకరణాలు, ఘాతాలను స్వయంచాలకంగా సర్దుబాటు చేసి, ఇన్‌పుట్‌ను చెల్లుబాటు అయ్యే అక్షరాలకు పరిమితం చేయి.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>మెరిసే కర్సర్(&amp;B)</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>వ్యక్తీకరణ ఎడిటర్‌లో కర్సర్‌ను మెరిపించు.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>Escape ఎడిటర్‌ను తుడిచివేస్తుంది(&amp;E)</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>పాప్‌అప్ లేదా ప్రివ్యూను మూసివేసిన తర్వాత, ఫోకస్‌లో ఉన్న వ్యక్తీకరణ ఎడిటర్‌ను Escape తో తుడిచివేయి.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>హోవర్ హైలైటింగ్</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>నిలిపివేయబడింది</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>చిన్న ఖాళీ</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>మధ్యస్థ ఖాళీ</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>పెద్ద ఖాళీ</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>పూర్ణాంక భాగాన్ని మాత్రమే సమూహపరచు</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>కొత్త ఫలితాలను స్వయంచాలకంగా కాపీ చేయి</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>చరిత్రను తుడిచేటప్పుడు నిర్ధారణను దాటవేయి</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>ప్రదర్శించే వ్యక్తీకరణలను సరళీకరించు</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>చరిత్ర పరిమాణ పరిమితి(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>ఫాంట్(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>థీమ్(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>క్లాసిక్(&amp;C)</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Quarkulator 0.12 లాంటి రూపాన్ని ఉపయోగించు</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>ఆధునిక(&amp;M)</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>విండోలోని అన్ని భాగాలలో Quarkulator థీమ్‌ను ఉపయోగించు</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>హైబ్రిడ్(&amp;H)</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Quarkulator థీమ్ డాక్‌లతో క్లాసిక్ రూపాన్ని ఉపయోగించు</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>అనుకూలం(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>సిస్టమ్‌ను అనుసరించు(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>లేత(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>ముదురు(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>సిస్టమ్(&amp;S)</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator థీమ్(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>భాష(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>కామా(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>సిస్టమ్ డిఫాల్ట్(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>చుక్క(&amp;D)</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>చుక్క మరియు కామా(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>0 అంకెలు(&amp;0)</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>15 అంకెలు(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>2 అంకెలు(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>3 అంకెలు(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>50 అంకెలు(&amp;5)</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>8 అంకెలు(&amp;8)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>అనుకూలం(&amp;C)...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>సమీపం, సగం సున్నాకు దూరంగా (round)(&amp;A)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>సమీపం, సగం సరి సంఖ్యకు (roundeven)(&amp;E)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>సున్నా వైపు (trunc)(&amp;Z)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>పైకి రౌండ్ చేయి (ceil)(&amp;C)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>కిందికి రౌండ్ చేయి (floor)(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>స్వయంచాలకం(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>ద్విసంఖ్యా(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>ఇంజనీరింగ్(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>చివరి సున్నాలను తీసివేయి(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>స్థిర బిందువు(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>షోడశాంశ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>అష్టాంశ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>అకరణీయ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>శాస్త్రీయ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>దీర్ఘచతురస్ర(&amp;R)</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>ఘాతాంక రూపం</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>త్రికోణమితీయ</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>ఫేజర్</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>షష్ట్యంశ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>ఘాతాంక (m·s⁻¹)(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>భిన్న (m/s)(&amp;F)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>వినియోగదారు మాన్యువల్(&amp;M)</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>నవీకరణల కోసం తనిఖీ చేయి(&amp;U)</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>సమస్యలు మరియు అభిప్రాయం(&amp;F)</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>సంఘం</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>సోర్స్ కోడ్</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>విరాళం(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>Quarkulator గురించి(&amp;A)</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>యాప్ నిర్ధారణ(&amp;N)</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>సందర్భ సహాయం</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>గణన %1 నుండి మళ్లీ గణించలేకపోయింది: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>చరిత్ర పరిమాణ పరిమితిని చేరుకుంది</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>ఈ గణన చివరి అందుబాటులో ఉన్న చరిత్ర స్థానాన్ని నింపుతుంది. ఇకపై గణనలు చరిత్ర నుండి అత్యంత పాత గణనను తీసివేస్తాయి. సెషన్ &gt; చరిత్ర పరిమాణ పరిమితి నుండి పరిమితిని పెంచవచ్చు.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>చెల్లని పునర్గణన ప్రారంభ సూచిక</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>గణనను సవరిస్తోంది. రద్దు చేయడానికి Esc ను రెండుసార్లు నొక్కండి.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>ప్రస్తుత విలువ: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>చరిత్రను తుడిచివేయి</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>ఈ సెషన్ గణనలు మరియు పూర్తికాని వ్యక్తీకరణను తుడిచివేయాలా?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>సెషన్ చరరాశులు, ప్రమేయాలు, ప్రమాణాలు ఉంచబడతాయి.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>రీసెట్ చేయి</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>ఈ సెషన్ గణనలు, పూర్తికాని వ్యక్తీకరణ, చరరాశులు, ప్రమేయాలు, ప్రమాణాలను రీసెట్ చేయాలా?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>గ్లోబల్ వినియోగదారు నిర్వచనాలు ఉంచబడతాయి.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>గణన సెట్టింగ్‌లు</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>పరీక్ష ఫలితాలు</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>ఫలితాలను వర్తింపజేయి</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>వినియోగదారు నిర్వచనాలు సేవ్ చేయబడ్డాయి.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>వినియోగదారు నిర్వచనాలు</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>వినియోగదారు నిర్వచనాల ఫైల్‌ను వ్రాయలేకపోయింది.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>స్థిరాంకాలు</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>ప్రమేయాలు</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>వినియోగదారు చరరాశులు</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>వినియోగదారు ప్రమేయాలు</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>వినియోగదారు ప్రమాణాలు</translation>
    </message>
    <message>
        <source>History</source>
        <translation>చరిత్ర</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>సెషన్‌ను దిగుమతి చేయి</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON ఫైల్ (*.json);;ఏదైనా ఫైల్ (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>ఫైల్ %1 నుండి చదవలేకపోయింది</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>ఎంచుకున్న ఫైల్ చెల్లుబాటు అయ్యే JSON కాదు: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>ఎంచుకున్న ఫైల్ Quarkulator సెషన్ JSON ఫైల్ కాదు.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>ఈ ఫైల్ పాతబడిన Quarkulator సెషన్ ఆకృతిని ఉపయోగిస్తుంది, దిగుమతి చేయలేము.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>ఎంచుకున్న JSON ఫైల్‌లో అవసరమైన $schema ఫీల్డ్ లేదు.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>ఎంచుకున్న JSON ఫైల్ మద్దతు లేని JSON స్కీమాను ఉపయోగిస్తుంది: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>ఎంచుకున్న JSON ఫైల్‌లో Quarkulator సెషన్ స్కీమా గుర్తింపుదారు ($id) లేదు.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>ఎంచుకున్న JSON ఫైల్ మద్దతు లేని Quarkulator సెషన్ ఆకృతిని ఉపయోగిస్తుంది: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>ఎంచుకున్న JSON ఫైల్‌లో అవసరమైన సెషన్ పేరు లేదు.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>ఎంచుకున్న JSON ఫైల్ సెషన్ పేరు ఖాళీగా ఉంది.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>ఎంచుకున్న JSON ఫైల్‌లో చెల్లని లేదా అసంపూర్ణ Quarkulator సెషన్ డేటా ఉంది.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>సెషన్‌ను %1 కు సేవ్ చేయలేకపోయింది: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>సెషన్‌ను HTML గా ఎగుమతి చేయి</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML ఫైల్ (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>సెషన్‌ను JSON గా ఎగుమతి చేయి</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>సెషన్‌ను సాదా పాఠ్యంగా ఎగుమతి చేయి</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>పాఠ్య ఫైల్ (*.txt);;ఏదైనా ఫైల్ (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>దోషం</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>ఫైల్ %1 కు వ్రాయలేకపోయింది</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>సెషన్‌ల ఫోల్డర్‌ను తెరువు</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>సెషన్‌ల ఫోల్డర్‌ను సృష్టించలేకపోయింది: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>సెషన్‌ల ఫోల్డర్‌ను తెరవలేకపోయింది: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>ప్రివ్యూను మూసివేయి</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
ప్రైవేట్ సెషన్: మూసివేసినప్పుడు విషయాలు తొలగించబడతాయి.
సాధారణ సెషన్‌గా మార్చడానికి సెషన్ &gt; ఉంచు ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [ప్రైవేట్]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>అన్ని సెట్టింగ్‌లను రీసెట్ చేయి</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>అన్ని సెట్టింగ్‌లను వాటి డిఫాల్ట్ విలువలకు రీసెట్ చేయాలా?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>ఇందులో రూపం, సవరణ, ఫలిత ఆకృతులు, కీబోర్డ్ షార్ట్‌కట్‌లు, విండో ప్రాధాన్యతలు ఉంటాయి. మీ గణనలు, తెరిచిన సెషన్‌లు, వినియోగదారు నిర్వచనాలు ఉంచబడతాయి.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>సెట్టింగ్‌ల ఫైల్‌ను వ్రాయలేకపోయింది.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>సెట్టింగ్‌లను %1 కు సేవ్ చేయలేకపోయింది: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>అనుకూల ఖచ్చితత్వం</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>భిన్న అంకెలు:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>చరిత్ర పరిమాణ పరిమితి</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>ఈ సెషన్ కోసం గరిష్ఠ చరిత్ర నమోదుల సంఖ్య (0 = అపరిమితం):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>అనుకూలం</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>దశాంశ స్థానాలు:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>సెషన్ పేరు:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>సెషన్‌ను తెరువు</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>సెషన్ ఫైల్ %1 ను తెరవలేకపోయింది.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>సెషన్‌ను తొలగించు</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>సెషన్ పేరు మార్చు</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>%1 అనే పేరుతో సెషన్ ఇప్పటికే ఉంది.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>సెషన్ ఫైల్ %1 ను సేవ్ చేయలేకపోయింది.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>సెషన్ ఫైల్ %1 ను తొలగించలేకపోయింది.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>సెషన్‌ను క్లోన్ చేయి</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>సెషన్ ఫైల్ %1 ను వ్రాయలేకపోయింది.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>సెషన్‌ను ప్రైవేట్‌గా మార్చు</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>సేవ్ చేసిన సెషన్ %1 తొలగించబడుతుంది. దాని విషయాలు ప్రైవేట్ సెషన్‌లో తెరిచే ఉంటాయి; ఆ సెషన్ మూసివేసినప్పుడు లేదా Quarkulator నిష్క్రమించినప్పుడు తొలగించబడతాయి.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>ప్రైవేట్‌గా మార్చు</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>సేవ్ చేసిన సెషన్ %1 ను తొలగించలేకపోయింది.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>సెషన్‌ను ఉంచు</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>సెషన్‌ను సేవ్ చేయలేకపోయింది. అది ప్రైవేట్‌గానే ఉంటుంది.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>పేరు మార్చు...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>క్లోన్...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>ట్యాబ్‌ను మూసివేయి</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>కొత్త ట్యాబ్</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>కొత్త ప్రైవేట్ ట్యాబ్</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>తెరువు...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>మూసిన ట్యాబ్‌ను మళ్లీ తెరువు</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>విభజించు</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ఎడమ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>కుడి</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>పైకి</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>కిందికి</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>పేన్‌ను మూసివేయి</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>కోణ మోడ్:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>సంకేతం:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>ఖచ్చితత్వం:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>రేడియన్</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>గ్రేడియన్</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>మలుపు</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>పరిభ్రమణం</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>డిగ్రీ</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>స్వయంచాలక దశాంశం</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>స్థిర బిందువు దశాంశం</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>శాస్త్రీయ దశాంశం</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>ఇంజనీరింగ్ దశాంశం</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>అకరణీయ</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>ద్విసంఖ్యా</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>అష్టాంశ</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>షోడశాంశ</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>షష్ట్యంశ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>స్వయంచాలకం</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>సెషన్‌ను మూసివేయి</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>సెషన్(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>సవరణ(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>వీక్షణ(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>కీప్యాడ్(&amp;K)</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>విభజన(&amp;P)</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>సెట్టింగ్‌లు(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>రూపం(&amp;A)</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>శైలి ప్రీసెట్‌లు(&amp;P)</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>సిస్టమ్ రంగు మోడ్(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>మెనూలు(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>డాక్‌లు(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>ఇన్‌పుట్ మరియు ఫలితాలు(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>జూమ్(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>సవరించడం(&amp;E)</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>స్వయంపూర్తి(&amp;U)</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>పైకి/కిందికి బాణం చరిత్ర</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>ఫలితాలు(&amp;R)</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>రౌండింగ్ మోడ్</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>సంకీర్ణ రూపం(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>కల్పిత ప్రమాణం(&amp;I)</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>ప్రమాణ సంకేతం</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>కోణ మోడ్(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>విండో(&amp;W)</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>తదుపరి ప్రారంభాలలో</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>సంకేతం(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>దశాంశం(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>ఖచ్చితత్వం(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>సహాయం(&amp;H)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>థీమ్</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>రంగులు</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>లేత థీమ్‌లు</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>ముదురు థీమ్‌లు</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ప్రివ్యూ</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>దిగుమతి...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>ఎగుమతి...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>%1 కోసం రంగును ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>థీమ్‌ను దిగుమతి చేయండి</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>థీమ్ ఫైల్ (*.json);;అన్ని ఫైళ్లు (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>థీమ్‌ను ఓవర్‌రైట్ చేయండి</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>థీమ్‌ను ఎగుమతి చేయండి</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>చెల్లని థీమ్ ఫైల్.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>&quot;%1&quot; థీమ్‌ను దిగుమతి చేయలేము, ఎందుకంటే అది అంతర్నిర్మిత థీమ్‌తో విభేదిస్తుంది.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>వ్రాయగలిగే థీమ్ ఫోల్డర్ కనుగొనబడలేదు.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>థీమ్ ఫైల్ %1 ను ఓవర్‌రైట్ చేయలేము</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>థీమ్ ఫైల్‌ను %1 కు కాపీ చేయలేము</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>&quot;%1&quot; పేరుతో అనుకూల థీమ్ ఇప్పటికే ఉంది. దాన్ని ఓవర్‌రైట్ చేయాలనుకుంటున్నారా?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>థీమ్‌ను &quot;%1&quot; గా ఎగుమతి చేయలేము, ఎందుకంటే అది అంతర్నిర్మిత థీమ్‌తో విభేదిస్తుంది.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>సిస్టమ్ డిఫాల్ట్</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>భాష</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>భాషను ఎంచుకోండి:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>ఎడిటర్ మరియు ఫలితాల ఫాంట్</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>ఎగుమతి(&amp;X)</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>టూల్‌టిప్‌లు(&amp;O)</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>చెల్లుబాటు అయ్యే నిర్వచనం కాదు</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>దోషాలు ఉన్న వినియోగదారు నిర్వచనాలు: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>సేవ్ కాని సెషన్‌లను ఎగుమతి చేయి</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>థీమ్ ఫైల్ %1 ను దిగుమతి చేయలేము, ఎందుకంటే దాని పేరు ఖాళీగా ఉంది లేదా చుక్కతో మొదలవుతుంది.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>థీమ్ ఫైల్ %1 ను ఎగుమతి చేయలేము, ఎందుకంటే దాని పేరు ఖాళీగా ఉంది లేదా చుక్కతో మొదలవుతుంది.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>సెషన్ ఫైల్ %1 ను చదవలేకపోయింది: %2; అది మార్చబడకుండా ఉంచబడింది</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>&quot;%1&quot; సెషన్‌ను, దాని ఫైల్‌ను తొలగించాలా?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>సేవ్ చేసిన లేఅవుట్‌ను పునరుద్ధరించడానికి సరళీకరించారు; ప్రతి ట్యాబ్ ఉంచబడింది.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>సెషన్‌ను %1 కు ఎగుమతి చేస్తోంది...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>సెషన్ %1 కు ఎగుమతి చేయబడింది.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator మాన్యువల్</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator మాన్యువల్</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>మాన్యువల్‌ను తెరవడం సాధ్యం కాదు.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>సంఖ్యా ఆకృతి</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;ఫలితాల సంఖ్యా ఆకృతిని మరియు ఇన్‌పుట్ అంకెల సమూహీకరణను ఎంచుకోండి.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;గమనిక: ఇన్‌పుట్ సంఖ్యలకు, ఎంచుకున్న ప్రదర్శన ఆకృతికి భిన్నంగా ఉన్నా స్పష్టమైన ఆకృతులు ఆమోదించబడతాయి.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>స్వయంచాలక దశాంశం</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>స్థిర బిందువు దశాంశం</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>ఇంజనీరింగ్ దశాంశం</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>శాస్త్రీయ దశాంశం</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>అకరణీయ</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>ద్విసంఖ్యా</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>అష్టాంశ</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>షోడశాంశ</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>షష్ట్యంశ</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>పాఠ్యాన్ని చొప్పించు</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>బ్యాక్‌స్పేస్</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>వ్యక్తీకరణను తుడిచివేయి</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>వ్యక్తీకరణను గణించు</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulator ను ప్రారంభించలేము</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator నడుస్తున్న ఇన్‌స్టాన్స్‌ను సంప్రదించలేకపోయింది లేదా దాని స్థానిక సర్వర్‌ను ప్రారంభించలేకపోయింది. కొద్దిసేపు ఆగి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>వ్రాయడం విఫలమైంది</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>వ్రాయడం రద్దు చేయబడింది</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>Quarkulator సెషన్ ఫైల్ కాదు</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator ఇప్పటికే డేటా ఫోల్డర్ %1 తో నడుస్తోంది.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>వెబ్ పేజీని తెరవలేకపోయింది: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>ప్రైవేట్ సెషన్‌ను మూసివేయి</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>&quot;%1&quot; ప్రైవేట్ సెషన్‌ను మూసివేయాలా? దాని గణనలను తిరిగి పొందలేరు.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>మరొక వినియోగదారు డేటా ఫోల్డర్ లాక్‌ను పట్టుకుని ఉన్నారు.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>ఇది మీకు మాత్రమే చెందిన ఫైల్ కాదు</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>ఇది మీకు మాత్రమే చెందిన ఫోల్డర్ కాదు</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 ను ఉపయోగించలేము: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator యొక్క రెండవ నకలు డేటా ఫోల్డర్ %1 ను ఉపయోగించడం లేదని Quarkulator నిర్ధారించలేకపోయింది.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>ఈ లాక్‌లలో ఒకదానికి అడ్డుగా ఉన్నదాన్ని తీసివేయండి లేదా సరిచేయండి, ఆపై Quarkulator ను మళ్లీ ప్రారంభించండి.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>చదువుతున్నప్పుడు ఫైల్ మారింది</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>సేవ్ కాని గణనలు</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>మళ్లీ ప్రయత్నించు</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>ఎగుమతి...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>అయినా నిష్క్రమించు</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>ఈ ఫైల్‌లను సేవ్ చేయలేకపోయింది:
%1

మళ్లీ ప్రయత్నించండి, సెషన్‌లను మరో ఫోల్డర్‌కు ఎగుమతి చేయండి, లేదా వాటిని సేవ్ చేయకుండానే నిష్క్రమించండి.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>సెట్టింగ్‌లను సేవ్ చేయలేకపోయింది:
%1

అన్ని సెషన్‌లు సేవ్ అయ్యాయి. ఫైల్‌ను రాయగలిగినప్పుడు మళ్లీ ప్రయత్నించండి, లేదా సెట్టింగ్‌లను సేవ్ చేయకుండానే నిష్క్రమించండి.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>ఈ సెషన్‌లను మరియు సెట్టింగ్‌లను సేవ్ చేయలేకపోయింది:
%1

మళ్లీ ప్రయత్నించండి, సెషన్‌లను మరో ఫోల్డర్‌కు ఎగుమతి చేయండి, లేదా వాటిని సేవ్ చేయకుండానే నిష్క్రమించండి. ఎగుమతిలో సెషన్‌లు మాత్రమే ఉంటాయి: సెట్టింగ్‌లు మళ్లీ ప్రయత్నించడం ద్వారానే సేవ్ అవుతాయి.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>సవరణను రద్దు చేయి</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>ఫలితాన్ని కాపీ చేయి</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>వ్యక్తీకరణను సవరించు</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>సెట్టింగ్‌లను మార్చు</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>గణనను తీసివేయి</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>కాపీ చేయి</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>ఎంపిక</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>వ్యక్తీకరణ</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>ఫలితం</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>గణన</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>ఒకే పంక్తిగా గణన</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>అన్నీ ఎంచుకో</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>వ్యక్తీకరణను సవరించు</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>సెట్టింగ్‌లను మార్చు</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>తీసివేయి</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>ఈ గణన</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>పైనున్న అన్ని గణనలు</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>కిందనున్న అన్ని గణనలు</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>కొత్త ట్యాబ్</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>కొత్త ప్రైవేట్ ట్యాబ్</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>సెషన్</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>తెరువు...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>దిగుమతి(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>ఎగుమతి(&amp;E)</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>సాదా పాఠ్యం(&amp;T)</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>క్లోన్...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>పేరు మార్చు...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>ఉంచు</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>ప్రైవేట్‌గా మార్చు...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>చరిత్రను తుడిచివేయి</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>మూసివేయి</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>విభజించు</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ఎడమ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>కుడి</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>పైకి</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>కిందికి</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>పేన్‌ను మూసివేయి</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>ప్రధాన మెనూ</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>కిందికి స్క్రోల్ చేయి</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>ఫలితాలు</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>ప్రధాన పంక్తి</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>అదనపు పంక్తి #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>అదనపు పంక్తి #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>అదనపు పంక్తి #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>అదనపు పంక్తి #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>సంకేతం &amp; ఖచ్చితత్వం</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>ఫలిత పంక్తి</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>ప్రారంభించబడింది</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>సంకేతం</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>దశాంశ స్థానాలు</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>స్వయంచాలకం</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>సెట్టింగ్‌ల ఫైల్ యొక్క పని ప్రతిని సృష్టించడం సాధ్యపడలేదు</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>సెట్టింగ్‌లను వ్రాయడం సాధ్యపడలేదు</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>సెట్టింగ్‌లను పూర్తిగా వ్రాయడం సాధ్యపడలేదు</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>సెట్టింగ్‌ల ఫోల్డర్‌ను సృష్టించడం సాధ్యపడలేదు</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>సేవ్ కాని ఫైల్‌లు: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>వినియోగదారు నిర్వచనాలు</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>ఈ నిర్వచనాలు గ్లోబల్, ప్రతి సెషన్‌లోకి లోడ్ అవుతాయి.
సెషన్‌లలో వీటిని మార్చలేరు, సెషన్ ఎడిటర్‌లోని అదే పేరు నిర్వచనాలను ఇవి భర్తీ చేస్తాయి.
ఒక్కో పంక్తికి ఒక నిర్వచనాన్ని నమోదు చేయండి.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>ఉదాహరణలు:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>వర్తింపజేయి</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>ధృవీకరించు</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ఏదీ లేదు</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>దిగుమతైన చరరాశులు: %1
దిగుమతైన ప్రమేయాలు: %2
దిగుమతైన ప్రమాణాలు: %3
దోషాలు ఉన్న పంక్తి సంఖ్యలు: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>పంక్తి %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>ఈ పంక్తుల్లో దోషాలు ఉన్నాయి:
%1

అయినా నిర్వచనాలను సేవ్ చేయాలా?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>విలువ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>వివరణ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>వెతుకు</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>సరిపోలేవీ లేవు</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>చొప్పించు</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>సవరించు</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>అన్నీ తొలగించు</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>వినియోగదారు ప్రమేయాలు</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>విలువ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>వివరణ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>వెతుకు</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>సరిపోలేవీ లేవు</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>చొప్పించు</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>సవరించు</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>అన్నీ తొలగించు</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>వినియోగదారు ప్రమాణాలు</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>విలువ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>వివరణ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>వెతుకు</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>సరిపోలేవీ లేవు</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>చొప్పించు</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>సవరించు</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>అన్నీ తొలగించు</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>వినియోగదారు చరరాశులు</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>నవీకరణల కోసం తనిఖీ చేయి</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>కనెక్టివిటీ లేదు. దయచేసి మీ ఇంటర్నెట్ కనెక్షన్‌ను తనిఖీ చేసి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>అందుబాటులో ఉన్న తాజా వెర్షన్‌ను ధృవీకరించలేకపోయింది.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 తాజాగా ఉంది.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>నవీకరణ అందుబాటులో ఉంది</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>కొత్త వెర్షన్ (%1) అందుబాటులో ఉంది.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;డౌన్‌లోడ్ చేయడానికి వెబ్‌సైట్‌ను సందర్శించండి.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
