<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Quarkulator के बारे में</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator टीम</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>मुख्य लेखक | लोगो | अनुरक्षक</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>मुख्य डेवलपर</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>मूल लेखक</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>गणित इंजन</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>आभार</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>वे सभी जिन्होंने कोई समस्या बताई, किसी रिलीज़ का परीक्षण किया या प्रोग्राम का अनुवाद किया</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>कॉपीराइट © 2026 Quarkulator टीम</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator मुक्त सॉफ़्टवेयर है: आप इसके स्रोत कोड के साथ प्रकाशित लाइसेंस की शर्तों के अंतर्गत इसका उपयोग, प्रतिलिपि, परिवर्तन और साझा कर सकते हैं।</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>इसे इस आशा से वितरित किया जाता है कि यह उपयोगी होगा, परंतु बिना किसी वारंटी के; यहाँ तक कि व्यापारिकता या किसी विशेष प्रयोजन के लिए उपयुक्तता की निहित वारंटी के बिना भी।</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>बिटों को शून्य पर रीसेट करें</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>बिटों को उलटें</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>बिटों को बाएँ खिसकाएँ</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>बिटों को दाएँ खिसकाएँ</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>अनुक्रमणिका</translation>
    </message>
    <message>
        <source>area</source>
        <translation>क्षेत्रफल</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>परिमाप</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>व्यास</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>त्रिज्या</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>आयतन</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>पृष्ठीय क्षेत्रफल</translation>
    </message>
    <message>
        <source>height</source>
        <translation>ऊँचाई</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>तिर्यक ऊँचाई</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>फलक विकर्ण</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>आकाशीय विकर्ण</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>कोर की लंबाई</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>चाप की लंबाई</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>केंद्रीय कोण (डिग्री में)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>प्रतिरोध</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>वोल्टता</translation>
    </message>
    <message>
        <source>current</source>
        <translation>धारा</translation>
    </message>
    <message>
        <source>power</source>
        <translation>शक्ति</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>प्रेरणिक प्रतिघात</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>धारितीय प्रतिघात</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>प्रेरकत्व</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>धारिता</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>आवृत्ति</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>अनुनाद आवृत्ति</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>परावैद्युत स्थिरांक</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>बाहरी चालक का भीतरी व्यास</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>भीतरी चालक का बाहरी व्यास</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>प्रकाश की चाल</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>निवेश शक्ति</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>परावर्तित शक्ति</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>संचरित शक्ति</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>प्रतिलाभ हानि</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>परावर्तन गुणांक</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>अप्रगामी तरंग अनुपात</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>प्रसामान्यीकृत प्रतिबाधा</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>आवृत्ति (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>वृत्त</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>शंकु</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>घन</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>बेलन</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>त्रिज्यखंड</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>गोला</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>द्विघात समीकरण</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>लघुगणक का आधार परिवर्तन</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>ओम का नियम</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>शक्ति</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>प्रतिघात</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>अनुनाद</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>रेडियो आवृत्ति</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>अभिलाक्षणिक प्रतिबाधा (समाक्षीय केबल)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>संचरण वेग (समाक्षीय केबल)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>अप्रगामी तरंग अनुपात और प्रतिलाभ हानि</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>मुक्त आकाश तरंगदैर्ध्य</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>ऐंटेना</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>बीजगणित</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>ज्यामिति</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>इलेक्ट्रॉनिकी</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>सूत्र पुस्तिका</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>नियतांक खोजें</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>कोई मिलान नहीं मिला</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>गणित</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>भौतिकी (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>रसायन विज्ञान (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>खगोल विज्ञान</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>अवर्गीकृत</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>सार्वत्रिक</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>विद्युतचुंबकीय</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>भौतिक-रासायनिक</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>परमाणु और नाभिकीय — सामान्य</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>परमाणु और नाभिकीय — विद्युत-दुर्बल</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>परमाणु और नाभिकीय — इलेक्ट्रॉन</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>परमाणु और नाभिकीय — म्यूऑन</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>परमाणु और नाभिकीय — टाउ</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>परमाणु और नाभिकीय — प्रोटॉन</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>परमाणु और नाभिकीय — न्यूट्रॉन</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>परमाणु और नाभिकीय — ड्यूट्रॉन</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>परमाणु और नाभिकीय — ट्राइटॉन</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>परमाणु और नाभिकीय — हीलियन</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>परमाणु और नाभिकीय — ऐल्फ़ा कण</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>परमाणु और नाभिकीय — परमाणु इकाइयाँ</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>परमाणु और नाभिकीय — ऊर्जा रूपांतरण संबंध</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>परमाणु और नाभिकीय — X-किरण इकाइयाँ</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>परमाणु और नाभिकीय — चुंबकीय परिरक्षण संशोधन</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>द्रव्यमान</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>आयुकाल</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>मोलर द्रव्यमान</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>विद्युतऋणात्मकता</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>आयनन ऊर्जा</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>अभिहित नियतांक (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>वर्तमान सर्वोत्तम अनुमान (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>निर्वात की अभिलाक्षणिक प्रतिबाधा (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>समानीत प्लांक नियतांक (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>निर्वात की विद्युत विद्युतशीलता (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>न्यूटन का गुरुत्वाकर्षण नियतांक (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>निर्वात की चुंबकीय पारगम्यता (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>प्लांक नियतांक (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>निर्वात में प्रकाश की चाल (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>गुरुत्वीय त्वरण का मानक मान (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>न्यूटन का गुरुत्वाकर्षण नियतांक बटा h-bar c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>प्लांक लंबाई</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>eV/Hz में प्लांक नियतांक (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>प्लांक द्रव्यमान</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>GeV में प्लांक द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>प्लांक ताप</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>प्लांक समय</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>eV·s में समानीत प्लांक नियतांक (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>MeV·fm में समानीत प्लांक नियतांक गुणा c</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>बोर मैग्नेटॉन</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>चालकता क्वांटम (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>कूलॉम नियतांक (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>मूल आवेश (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>मूल आवेश बटा h-bar</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>जोसेफ़सन नियतांक का परंपरागत मान</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>जोसेफ़सन नियतांक</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>ऐम्पियर-90 का परंपरागत मान</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>कूलॉम-90 का परंपरागत मान</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>फ़ैरड-90 का परंपरागत मान</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>हेनरी-90 का परंपरागत मान</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>ओम-90 का परंपरागत मान</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>वोल्ट-90 का परंपरागत मान</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>वाट-90 का परंपरागत मान</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>चुंबकीय फ़्लक्स क्वांटम (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>नाभिकीय मैग्नेटॉन</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>चालकता क्वांटम का व्युत्क्रम</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>फ़ॉन क्लिट्ज़िंग नियतांक का परंपरागत मान</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>फ़ॉन क्लिट्ज़िंग नियतांक</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>चुंबकीय द्विध्रुव आघूर्ण की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>चुंबकीय फ़्लक्स घनत्व की परमाणु इकाई</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>eV/T में बोर मैग्नेटॉन</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Hz/T में बोर मैग्नेटॉन</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>व्युत्क्रम मीटर प्रति टेस्ला में बोर मैग्नेटॉन</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>K/T में बोर मैग्नेटॉन</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>eV/T में नाभिकीय मैग्नेटॉन</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>व्युत्क्रम मीटर प्रति टेस्ला में नाभिकीय मैग्नेटॉन</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>K/T में नाभिकीय मैग्नेटॉन</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>MHz/T में नाभिकीय मैग्नेटॉन</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>बोर त्रिज्या (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>सूक्ष्म-संरचना नियतांक (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>हार्ट्री ऊर्जा (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>eV में हार्ट्री ऊर्जा</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>परिसंचरण क्वांटम</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>परिसंचरण क्वांटम गुणा 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>रिडबर्ग नियतांक (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>परमाणु द्रव्यमान इकाई-हार्ट्री संबंध</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>परमाणु द्रव्यमान इकाई-हर्ट्ज़ संबंध</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>परमाणु द्रव्यमान इकाई-व्युत्क्रम मीटर संबंध</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>परमाणु द्रव्यमान इकाई-जूल संबंध</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>परमाणु द्रव्यमान इकाई-केल्विन संबंध</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>परमाणु द्रव्यमान इकाई-किलोग्राम संबंध</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>प्रथम अति-ध्रुवणीयता की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>द्वितीय अति-ध्रुवणीयता की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>आवेश की परमाणु इकाई (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>आवेश घनत्व की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>धारा की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>विद्युत द्विध्रुव आघूर्ण की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>विद्युत क्षेत्र की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>विद्युत क्षेत्र प्रवणता की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>विद्युत ध्रुवणीयता की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>विद्युत विभव की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>विद्युत चतुर्ध्रुव आघूर्ण की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>क्रिया की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>ऊर्जा की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>बल की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>लंबाई की परमाणु इकाई</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>हर्ट्ज़-परमाणु द्रव्यमान इकाई संबंध</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>हर्ट्ज़-इलेक्ट्रॉन-वोल्ट संबंध</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>हर्ट्ज़-हार्ट्री संबंध</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>हर्ट्ज़-व्युत्क्रम मीटर संबंध</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>हर्ट्ज़-जूल संबंध</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>हर्ट्ज़-केल्विन संबंध</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>हर्ट्ज़-किलोग्राम संबंध</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>Cs-133 की अतिसूक्ष्म संक्रमण आवृत्ति</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>सूक्ष्म-संरचना नियतांक का व्युत्क्रम (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>व्युत्क्रम मीटर-परमाणु द्रव्यमान इकाई संबंध</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>व्युत्क्रम मीटर-इलेक्ट्रॉन-वोल्ट संबंध</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>व्युत्क्रम मीटर-हार्ट्री संबंध</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>व्युत्क्रम मीटर-हर्ट्ज़ संबंध</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>व्युत्क्रम मीटर-जूल संबंध</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>व्युत्क्रम मीटर-केल्विन संबंध</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>व्युत्क्रम मीटर-किलोग्राम संबंध</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>जूल-परमाणु द्रव्यमान इकाई संबंध</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>जूल-इलेक्ट्रॉन-वोल्ट संबंध</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>जूल-हर्ट्ज़ संबंध</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>जूल-हार्ट्री संबंध</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>जूल-व्युत्क्रम मीटर संबंध</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>जूल-केल्विन संबंध</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>जूल-किलोग्राम संबंध</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>केल्विन-परमाणु द्रव्यमान इकाई संबंध</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>केल्विन-इलेक्ट्रॉन-वोल्ट संबंध</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>केल्विन-हर्ट्ज़ संबंध</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>केल्विन-हार्ट्री संबंध</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>केल्विन-व्युत्क्रम मीटर संबंध</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>केल्विन-जूल संबंध</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>केल्विन-किलोग्राम संबंध</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>किलोग्राम-परमाणु द्रव्यमान इकाई संबंध</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>किलोग्राम-इलेक्ट्रॉन-वोल्ट संबंध</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>किलोग्राम-हर्ट्ज़ संबंध</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>किलोग्राम-हार्ट्री संबंध</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>किलोग्राम-व्युत्क्रम मीटर संबंध</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>किलोग्राम-जूल संबंध</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>किलोग्राम-केल्विन संबंध</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>सिलिकॉन का जालक प्राचल (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>दीप्त प्रभाविता</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>ऊर्जा की प्राकृतिक इकाई</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>MeV में ऊर्जा की प्राकृतिक इकाई</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>क्रिया की प्राकृतिक इकाई (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>eV·s में क्रिया की प्राकृतिक इकाई</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>लंबाई की प्राकृतिक इकाई</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>द्रव्यमान की प्राकृतिक इकाई</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>संवेग की प्राकृतिक इकाई</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>MeV/c में संवेग की प्राकृतिक इकाई</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>समय की प्राकृतिक इकाई</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>वेग की प्राकृतिक इकाई</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Hz में रिडबर्ग नियतांक गुणा c</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>eV में रिडबर्ग नियतांक गुणा hc</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>J में रिडबर्ग नियतांक गुणा hc</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>फ़र्मी युग्मन नियतांक</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>दुर्बल मिश्रण कोण</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W और Z द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>टॉमसन प्रकीर्णन अनुप्रस्थ काट (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>इलेक्ट्रॉन द्रव्यमान (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>u में इलेक्ट्रॉन द्रव्यमान</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>इलेक्ट्रॉन द्रव्यमान का ऊर्जा तुल्यांक (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>MeV में इलेक्ट्रॉन द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>कॉम्पटन तरंगदैर्ध्य</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>समानीत कॉम्पटन तरंगदैर्ध्य</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>चिरसम्मत इलेक्ट्रॉन त्रिज्या (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>इलेक्ट्रॉन का आवेश-द्रव्यमान भागफल</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>इलेक्ट्रॉन-ड्यूट्रॉन चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>इलेक्ट्रॉन-ड्यूट्रॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>इलेक्ट्रॉन g गुणक (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>इलेक्ट्रॉन घूर्णचुंबकीय अनुपात (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T में इलेक्ट्रॉन घूर्णचुंबकीय अनुपात</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>इलेक्ट्रॉन-हीलियन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>इलेक्ट्रॉन चुंबकीय आघूर्ण (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>इलेक्ट्रॉन चुंबकीय आघूर्ण विसंगति (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>इलेक्ट्रॉन चुंबकीय आघूर्ण और बोर मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>इलेक्ट्रॉन चुंबकीय आघूर्ण और नाभिकीय मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>इलेक्ट्रॉन मोलर द्रव्यमान (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>इलेक्ट्रॉन-म्यूऑन चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>इलेक्ट्रॉन-म्यूऑन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>इलेक्ट्रॉन-न्यूट्रॉन चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>इलेक्ट्रॉन-न्यूट्रॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>इलेक्ट्रॉन-प्रोटॉन चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>इलेक्ट्रॉन-प्रोटॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>इलेक्ट्रॉन आपेक्षिक परमाणु द्रव्यमान (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>इलेक्ट्रॉन-टाउ द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>इलेक्ट्रॉन और ऐल्फ़ा कण का द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>इलेक्ट्रॉन और परिरक्षित हीलियन का चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>इलेक्ट्रॉन और परिरक्षित प्रोटॉन का चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>इलेक्ट्रॉन-ट्राइटॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>इलेक्ट्रॉन-वोल्ट-परमाणु द्रव्यमान इकाई संबंध</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>इलेक्ट्रॉन-वोल्ट-हार्ट्री संबंध</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>इलेक्ट्रॉन-वोल्ट-हर्ट्ज़ संबंध</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>इलेक्ट्रॉन-वोल्ट-व्युत्क्रम मीटर संबंध</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>इलेक्ट्रॉन-वोल्ट-जूल संबंध</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>इलेक्ट्रॉन-वोल्ट-केल्विन संबंध</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>इलेक्ट्रॉन-वोल्ट-किलोग्राम संबंध</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>हार्ट्री-परमाणु द्रव्यमान इकाई संबंध</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>हार्ट्री-इलेक्ट्रॉन-वोल्ट संबंध</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>म्यूऑन कॉम्पटन तरंगदैर्ध्य</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>म्यूऑन-इलेक्ट्रॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>म्यूऑन g गुणक</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>म्यूऑन चुंबकीय आघूर्ण</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>म्यूऑन चुंबकीय आघूर्ण विसंगति</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>म्यूऑन चुंबकीय आघूर्ण और बोर मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>म्यूऑन चुंबकीय आघूर्ण और नाभिकीय मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>म्यूऑन द्रव्यमान</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>म्यूऑन द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>MeV में म्यूऑन द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>u में म्यूऑन द्रव्यमान</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>म्यूऑन मोलर द्रव्यमान</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>म्यूऑन-न्यूट्रॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>म्यूऑन-प्रोटॉन चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>म्यूऑन-प्रोटॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>म्यूऑन-टाउ द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>समानीत म्यूऑन कॉम्पटन तरंगदैर्ध्य</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>समानीत टाउ कॉम्पटन तरंगदैर्ध्य</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>टाउ कॉम्पटन तरंगदैर्ध्य</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>टाउ-इलेक्ट्रॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>टाउ द्रव्यमान</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>टाउ द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>u में टाउ द्रव्यमान</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>टाउ मोलर द्रव्यमान</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>टाउ-म्यूऑन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>टाउ-न्यूट्रॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>टाउ-प्रोटॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>प्रोटॉन का आवेश-द्रव्यमान भागफल</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>प्रोटॉन कॉम्पटन तरंगदैर्ध्य</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>प्रोटॉन-इलेक्ट्रॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>प्रोटॉन g गुणक (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>प्रोटॉन घूर्णचुंबकीय अनुपात (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T में प्रोटॉन घूर्णचुंबकीय अनुपात</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>प्रोटॉन चुंबकीय आघूर्ण (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>प्रोटॉन चुंबकीय आघूर्ण और बोर मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>प्रोटॉन चुंबकीय आघूर्ण और नाभिकीय मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>प्रोटॉन चुंबकीय परिरक्षण संशोधन</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>प्रोटॉन द्रव्यमान (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>प्रोटॉन द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>MeV में प्रोटॉन द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>u में प्रोटॉन द्रव्यमान</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>प्रोटॉन मोलर द्रव्यमान (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>प्रोटॉन-म्यूऑन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>प्रोटॉन-न्यूट्रॉन चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>प्रोटॉन-न्यूट्रॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>प्रोटॉन आपेक्षिक परमाणु द्रव्यमान (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>प्रोटॉन rms आवेश त्रिज्या</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>प्रोटॉन-टाउ द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>समानीत प्रोटॉन कॉम्पटन तरंगदैर्ध्य</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>परिरक्षित प्रोटॉन घूर्णचुंबकीय अनुपात</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T में परिरक्षित प्रोटॉन घूर्णचुंबकीय अनुपात</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>परिरक्षित प्रोटॉन चुंबकीय आघूर्ण</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>परिरक्षित प्रोटॉन चुंबकीय आघूर्ण और बोर मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>परिरक्षित प्रोटॉन चुंबकीय आघूर्ण और नाभिकीय मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>न्यूट्रॉन कॉम्पटन तरंगदैर्ध्य</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>न्यूट्रॉन-इलेक्ट्रॉन चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>न्यूट्रॉन-इलेक्ट्रॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>न्यूट्रॉन g गुणक (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>न्यूट्रॉन घूर्णचुंबकीय अनुपात (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T में न्यूट्रॉन घूर्णचुंबकीय अनुपात</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>न्यूट्रॉन चुंबकीय आघूर्ण (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>न्यूट्रॉन चुंबकीय आघूर्ण और बोर मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>न्यूट्रॉन चुंबकीय आघूर्ण और नाभिकीय मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>न्यूट्रॉन द्रव्यमान (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>न्यूट्रॉन द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>MeV में न्यूट्रॉन द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>u में न्यूट्रॉन द्रव्यमान</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>न्यूट्रॉन मोलर द्रव्यमान (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>न्यूट्रॉन-म्यूऑन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>न्यूट्रॉन-प्रोटॉन चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>न्यूट्रॉन-प्रोटॉन द्रव्यमान अंतर</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>न्यूट्रॉन-प्रोटॉन द्रव्यमान अंतर का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>MeV में न्यूट्रॉन-प्रोटॉन द्रव्यमान अंतर का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>u में न्यूट्रॉन-प्रोटॉन द्रव्यमान अंतर</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>न्यूट्रॉन-प्रोटॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>न्यूट्रॉन आपेक्षिक परमाणु द्रव्यमान (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>न्यूट्रॉन-टाउ द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>न्यूट्रॉन और परिरक्षित प्रोटॉन का चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>समानीत न्यूट्रॉन कॉम्पटन तरंगदैर्ध्य</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>ड्यूट्रॉन-इलेक्ट्रॉन चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>ड्यूट्रॉन-इलेक्ट्रॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>ड्यूट्रॉन g गुणक</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>ड्यूट्रॉन चुंबकीय आघूर्ण</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>ड्यूट्रॉन चुंबकीय आघूर्ण और बोर मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>ड्यूट्रॉन चुंबकीय आघूर्ण और नाभिकीय मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>ड्यूट्रॉन द्रव्यमान</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>ड्यूट्रॉन द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>MeV में ड्यूट्रॉन द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>u में ड्यूट्रॉन द्रव्यमान</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>ड्यूट्रॉन मोलर द्रव्यमान</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>ड्यूट्रॉन-न्यूट्रॉन चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>ड्यूट्रॉन-प्रोटॉन चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>ड्यूट्रॉन-प्रोटॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>ड्यूट्रॉन आपेक्षिक परमाणु द्रव्यमान (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>ड्यूट्रॉन rms आवेश त्रिज्या</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>ट्राइटॉन-इलेक्ट्रॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>ट्राइटॉन g गुणक (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>ट्राइटॉन चुंबकीय आघूर्ण (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>ट्राइटॉन चुंबकीय आघूर्ण और बोर मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>ट्राइटॉन चुंबकीय आघूर्ण और नाभिकीय मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>ट्राइटॉन द्रव्यमान (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>ट्राइटॉन द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>MeV में ट्राइटॉन द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>u में ट्राइटॉन द्रव्यमान</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>ट्राइटॉन मोलर द्रव्यमान (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>ट्राइटॉन-प्रोटॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>ट्राइटॉन आपेक्षिक परमाणु द्रव्यमान (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>ट्राइटॉन और प्रोटॉन का चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>हीलियन-इलेक्ट्रॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>हीलियन g गुणक (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>हीलियन चुंबकीय आघूर्ण (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>हीलियन चुंबकीय आघूर्ण और बोर मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>हीलियन चुंबकीय आघूर्ण और नाभिकीय मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>हीलियन द्रव्यमान (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>हीलियन द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>MeV में हीलियन द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>u में हीलियन द्रव्यमान</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>हीलियन मोलर द्रव्यमान (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>हीलियन-प्रोटॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>हीलियन आपेक्षिक परमाणु द्रव्यमान (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>हीलियन परिरक्षण विस्थापन</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>परिरक्षित हीलियन घूर्णचुंबकीय अनुपात</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T में परिरक्षित हीलियन घूर्णचुंबकीय अनुपात</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>परिरक्षित हीलियन चुंबकीय आघूर्ण</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>परिरक्षित हीलियन चुंबकीय आघूर्ण और बोर मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>परिरक्षित हीलियन चुंबकीय आघूर्ण और नाभिकीय मैग्नेटॉन का अनुपात</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>परिरक्षित हीलियन और प्रोटॉन का चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>परिरक्षित हीलियन और परिरक्षित प्रोटॉन का चुंबकीय आघूर्ण अनुपात</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>ऐल्फ़ा कण द्रव्यमान</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>u में ऐल्फ़ा कण द्रव्यमान</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>ऐल्फ़ा कण द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>MeV में ऐल्फ़ा कण द्रव्यमान का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>ऐल्फ़ा कण-इलेक्ट्रॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>ऐल्फ़ा कण-प्रोटॉन द्रव्यमान अनुपात</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>ऐल्फ़ा कण rms आवेश त्रिज्या</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>ऐल्फ़ा कण मोलर द्रव्यमान</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>ऐल्फ़ा कण आपेक्षिक परमाणु द्रव्यमान (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>परमाणु द्रव्यमान नियतांक (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>आवोगाद्रो नियतांक</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>बोल्ट्ज़मान नियतांक (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>eV/K में बोल्ट्ज़मान नियतांक</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Hz/K में बोल्ट्ज़मान नियतांक</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>व्युत्क्रम मीटर प्रति केल्विन में बोल्ट्ज़मान नियतांक</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>इलेक्ट्रॉन-वोल्ट (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>फ़ैराडे नियतांक (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>प्रथम विकिरण नियतांक (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>स्पेक्ट्रमी विकिरणता के लिए प्रथम विकिरण नियतांक</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>मोलर गैस नियतांक (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>लॉश्मिट नियतांक (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>लॉश्मिट नियतांक (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>मोलर प्लांक नियतांक</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>द्वितीय विकिरण नियतांक (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>स्टीफ़न-बोल्ट्ज़मान नियतांक (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>आदर्श Si का जालक अंतराल (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>परमाणु द्रव्यमान नियतांक का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>MeV में परमाणु द्रव्यमान नियतांक का ऊर्जा तुल्यांक</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>परमाणु द्रव्यमान इकाई-इलेक्ट्रॉन-वोल्ट संबंध</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>मोलर द्रव्यमान नियतांक (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>कार्बन-12 का मोलर द्रव्यमान</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>आदर्श गैस का मोलर आयतन (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>आदर्श गैस का मोलर आयतन (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>सिलिकॉन का मोलर आयतन</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>साकुर-टेट्रोड नियतांक (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>साकुर-टेट्रोड नियतांक (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>वीन आवृत्ति विस्थापन नियम नियतांक</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>वीन तरंगदैर्ध्य विस्थापन नियम नियतांक</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>मानक वायुमंडल (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>मानक-अवस्था दाब (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>ऐंग्स्ट्रॉम स्टार (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>ताँबे की x इकाई</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>मॉलिब्डेनम की x इकाई</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>चुंबकनशीलता की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>द्रव्यमान की परमाणु इकाई (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>संवेग की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>विद्युतशीलता की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>समय की परमाणु इकाई</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>वेग की परमाणु इकाई</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>हार्ट्री-हर्ट्ज़ संबंध</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>हार्ट्री-व्युत्क्रम मीटर संबंध</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>हार्ट्री-जूल संबंध</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>हार्ट्री-केल्विन संबंध</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>हार्ट्री-किलोग्राम संबंध</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>HD में d और p का परिरक्षण अंतर</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>HT में t और p का परिरक्षण अंतर</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>पाई (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>ऑयलर संख्या (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>स्वर्णिम अनुपात (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>ऑयलर-मैस्केरोनी नियतांक (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>अभिहित सौर त्रिज्या</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>अभिहित कुल सौर किरणन</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>अभिहित सौर ज्योति</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>अभिहित सौर प्रभावी ताप</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>अभिहित सौर द्रव्यमान प्राचल</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>अभिहित पार्थिव विषुवतीय त्रिज्या</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>अभिहित पार्थिव ध्रुवीय त्रिज्या</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>अभिहित पार्थिव द्रव्यमान प्राचल</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>अभिहित बृहस्पति विषुवतीय त्रिज्या</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>अभिहित बृहस्पति ध्रुवीय त्रिज्या</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>अभिहित बृहस्पति द्रव्यमान प्राचल</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>एक में से TCB के सापेक्ष TCG की दर घटाने का औसत मान</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>सौर द्रव्यमान प्राचल (TCB-संगत)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>सौर द्रव्यमान प्राचल (TDB-संगत)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>पृथ्वी की विषुवतीय त्रिज्या (TT-संगत)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>पृथ्वी का गतिक आकृति गुणक</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>पृथ्वी के गतिक आकृति गुणक में परिवर्तन की समय-दर</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>भूकेंद्रीय गुरुत्वीय नियतांक (TCB-संगत)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>भूकेंद्रीय गुरुत्वीय नियतांक (TT-संगत)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>भूकेंद्रीय गुरुत्वीय नियतांक (TDB-संगत)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>भू-आभ का विभव</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>पृथ्वी का अभिहित माध्य कोणीय वेग (TT-संगत)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>चंद्रमा और पृथ्वी के द्रव्यमान का अनुपात</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>सूर्य और बुध के द्रव्यमान का अनुपात</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>सूर्य और शुक्र के द्रव्यमान का अनुपात</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>सूर्य और मंगल के द्रव्यमान का अनुपात</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>सूर्य और बृहस्पति के द्रव्यमान का अनुपात</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>सूर्य और शनि के द्रव्यमान का अनुपात</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>सूर्य और अरुण के द्रव्यमान का अनुपात</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>सूर्य और वरुण के द्रव्यमान का अनुपात</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>सूर्य और (134340) प्लूटो के द्रव्यमान का अनुपात</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>सूर्य और (136199) एरिस के द्रव्यमान का अनुपात</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>(1) सेरेस और सूर्य के द्रव्यमान का अनुपात</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>(2) पैलस और सूर्य के द्रव्यमान का अनुपात</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>(4) वेस्टा और सूर्य के द्रव्यमान का अनुपात</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>J2000.0 पर क्रांतिवृत्त का माध्य तिर्यक्त्व</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>क्षेत्र</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>उपक्षेत्र</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>कोई मिलान नहीं मिला</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>इकाई</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>नियतांक</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>मूल</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>वैज्ञानिक (चौड़ा)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>वैज्ञानिक (संकरा)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>कस्टम कीपैड</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>प्रीसेट की प्रतिलिपि बनाएँ</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>पंक्तियाँ:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>स्तंभ:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>प्रीसेट:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>पंक्ति</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>स्तंभ</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>लेबल</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>व्यवहार</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>पाठ</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>चुने गए लेआउट से तालिका बदलने के लिए &quot;प्रीसेट की प्रतिलिपि बनाएँ&quot; पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>किसी लेबल या पाठ सेल को संपादित करने के लिए उस पर डबल-क्लिक करें। लेबल बटन पर दिखता है। पाठ व्यंजक में डाला जाता है।</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>ऐप निदान</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>क्लिपबोर्ड पर कॉपी करें</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>सेकंड</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>मीटर</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>किलोग्राम</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>ऐम्पियर</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>केल्विन</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>मोल</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>कैंडेला</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>रेडियन</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>स्टेरेडियन</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>हर्ट्ज़</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>न्यूटन</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>पास्कल</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>जूल</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>वाट</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>कूलॉम</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>वोल्ट</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>फ़ैरड</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>ओम</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>सीमेंस</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>वेबर</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>टेस्ला</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>हेनरी</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>डिग्री सेल्सियस</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>ल्यूमेन</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>लक्स</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>बेकरेल</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>ग्रे</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>सीवर्ट</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>कैटल</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>घन मीटर</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>घन मिलीमीटर</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>घन सेंटीमीटर</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>घन डेसीमीटर</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>घन किलोमीटर</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>वर्ग मिलीमीटर</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>वर्ग किलोमीटर</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>वर्ग मीटर</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>मिनट</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>घंटा</translation>
    </message>
    <message>
        <source>day</source>
        <translation>दिन</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>खगोलीय इकाई</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>डिग्री</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>चाप मिनट</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>चाप सेकंड</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>मिली चाप सेकंड</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>माइक्रो चाप सेकंड</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>हेक्टेयर</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>लीटर</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>टन</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>डाल्टन</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>इलेक्ट्रॉन-वोल्ट</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>एकड़</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>ऐंग्स्ट्रॉम</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>वायुमंडल</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>परमाणु द्रव्यमान इकाई</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>बार</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>बिट</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>ब्रिटिश थर्मल यूनिट</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>बाइट</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>कैलोरी</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>कैरेट</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>कप</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>कप (इंपीरियल)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>कप (जापानी)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>कप (अमेरिकी)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>डिग्री फ़ारेनहाइट</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>फ़ैदम</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>फ़्लूइड आउंस (इंपीरियल)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>फ़्लूइड आउंस (अमेरिकी)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>फ़्लूइड ड्राम (इंपीरियल)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>फ़्लूइड ड्राम (अमेरिकी)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>फ़ुट</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>वर्ग फ़ुट</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>घन फ़ुट</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>फ़र्लांग</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>गैलन (इंपीरियल)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>गैलन (अमेरिकी)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>गिल (इंपीरियल)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>गिल (अमेरिकी)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>ग्रेडियन</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>ग्रेन</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>ग्राम</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>हार्टले</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>हार्ट्री ऊर्जा इकाई</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>अश्वशक्ति</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>इंच</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>वर्ग इंच</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>घन इंच</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>कैरट (सोने की शुद्धता)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>नॉट</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>प्रकाश मिनट</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>प्रकाश सेकंड</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>प्रकाश वर्ष</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>लंबा टन</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>मील</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>वर्ग मील</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>घन मील</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>मील प्रति घंटा</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>किलोमीटर प्रति घंटा</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>नैट</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>समुद्री मील</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>आउंस</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>पारसेक</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>पाइंट (इंपीरियल)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>पाइंट (अमेरिकी)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>पाउंड</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>पाउंड प्रति वर्ग इंच</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>क्वार्ट (इंपीरियल)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>क्वार्ट (अमेरिकी)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>तेल बैरल</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>बीयर बैरल (अमेरिकी)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>रॉड</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>वर्ग गज़</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>घन गज़</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>छोटा टन</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>स्टोन</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>बड़ा चम्मच</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>बड़ा चम्मच (ऑस्ट्रेलियाई)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>बड़ा चम्मच (इंपीरियल)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>बड़ा चम्मच (अमेरिकी)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>मिठाई चम्मच</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>छोटा चम्मच</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>छोटा चम्मच (इंपीरियल)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>छोटा चम्मच (अमेरिकी)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>टॉर</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>घूर्णन</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>पूर्ण कोण</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>चक्कर प्रति मिनट</translation>
    </message>
    <message>
        <source>week</source>
        <translation>सप्ताह</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>किलोवाट घंटा</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>पारे का मिलीमीटर</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>क्वाड</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>गज़</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>जूलियन शताब्दी</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>जूलियन वर्ष</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>नाक्षत्र वर्ष</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>उष्णकटिबंधीय वर्ष</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>वर्तमान परिणाम:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>चयन का परिणाम: लागू नहीं</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>चयन का परिणाम:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>चयन का परिणाम: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>उपयोगकर्ता इकाई</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>इकाई</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>उपयोगकर्ता फलन</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>तर्क</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>व्यंजक</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 एक आरक्षित नाम है, कृपया कोई दूसरा चुनें</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 एक वैश्विक उपयोगकर्ता परिभाषा है और इस सत्र में इसे बदला नहीं जा सकता।</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 एक चर का नाम है, कृपया कोई दूसरा चुनें या चर को हटाएँ</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>तर्क %1 एक से अधिक बार प्रयुक्त हुआ है</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 एक अंतर्निहित इकाई का नाम है, कृपया कोई दूसरा चुनें</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>इकाई शून्य नहीं होनी चाहिए</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 एक उपयोगकर्ता फलन का नाम है, कृपया कोई दूसरा चुनें या फलन को हटाएँ</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>वाक्य-रचना त्रुटि</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>NaN पर संक्रिया नहीं की जा सकती</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>गणना रद्द की गई - संख्यात्मक अस्थिरता मिली</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>अधःप्रवाह - अत्यंत छोटा परिणाम Quarkulator की संख्या-सीमा से बाहर है</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>अतिप्रवाह - अत्यंत बड़ा परिणाम Quarkulator की संख्या-सीमा से बाहर है</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>शून्य से भाग</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>अतिप्रवाह - तार्किक परिणाम 256 बिट की अधिकतम सीमा से अधिक है</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>अतिप्रवाह - पूर्णांक परिणाम पूर्णांकों की अधिकतम सीमा से अधिक है</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>बहुत अधिक समय लेने वाला - गणना अस्वीकार की गई</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>विमा बेमेल - भिन्न विमाओं वाली राशियों की तुलना, योग आदि नहीं किया जा सकता</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>अमान्य विमा - संक्रिया के लिए विमाहीन तर्क आवश्यक हो सकते हैं</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>इन तर्कों के लिए संक्रिया परिभाषित नहीं है</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>NaN को तर्क के रूप में स्वीकार नहीं करता</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>तर्क के प्रांत में अपरिभाषित</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>परिणाम सीमा से बाहर</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>आंतरिक त्रुटि, कृपया बग की रिपोर्ट करें</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>गणना बहुत महँगी है</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>तर्कों की संख्या गलत है</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>अमान्य विमा - फलन के लिए विमाहीन तर्क आवश्यक हो सकते हैं</translation>
    </message>
    <message>
        <source>error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>अमान्य व्यंजक</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>अज्ञात इकाई</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>अज्ञात फलन या चर</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>पुनरावर्तन समर्थित नहीं है</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>संग्रहीत परिभाषा क्षतिग्रस्त है; कृपया फलन को फिर से परिभाषित करें</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>रूपांतरण का लक्ष्य एक इकाई होना चाहिए</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>रूपांतरण विफल - विमा बेमेल</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON दस्तावेज़</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>सादा पाठ दस्तावेज़</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML दस्तावेज़</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>अधिकतम</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>न्यूनतम</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>गुणनफल</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>योगफल</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>संकलन</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>गिनती</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>सूची शाब्दिक</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>चाप की डिग्री</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>चाप के ग्रेडियन</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>रेडियन</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>घूर्णन</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>निरपेक्ष मान</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>घनमूल</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>ऊपर की ओर पूर्णांकन (सीलिंग)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>नीचे की ओर पूर्णांकन (फ़्लोर)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>भिन्नात्मक भाग</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>पूर्णांक भाग</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>आधे को शून्य से दूर पूर्णांकित करें</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; परिशुद्धता]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>आधे को सम की ओर पूर्णांकित करें</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>चिह्न फलन</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>n-वाँ मूल</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>वर्गमूल</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>शून्य की ओर पूर्णांकन (छंटाई)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>द्विआधारी निरूपण में बदलें</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>पैडिंग सहित द्विआधारी निरूपण में बदलें</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>दशमलव निरूपण में बदलें</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>षोडशआधारी निरूपण में बदलें</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>पैडिंग सहित षोडशआधारी निरूपण में बदलें</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>अष्टआधारी निरूपण में बदलें</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>पैडिंग सहित अष्टआधारी निरूपण में बदलें</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>तार्किक AND</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>बिट आकार तक मास्क करें</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>तार्किक NOT</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>तार्किक OR</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>सेट बिट गणना (हैमिंग भार)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>अंकगणितीय बायाँ शिफ़्ट</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>अंकगणितीय दायाँ शिफ़्ट</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>किसी मान का चिह्न-विस्तार करें</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>तार्किक XOR</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>पदार्थ का द्रव्यमान</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>मोलरता</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>मोलर द्रव्यमान</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>संचय (द्विपद गुणांक)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>क्रमचय (विन्यास)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>सम्मिश्र संयुग्मी</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>काल्पनिक भाग</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>सम्मिश्र संख्या की कला</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>वास्तविक भाग</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>आयताकार सम्मिश्र रूप में बदलें</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>त्रिकोणमितीय सम्मिश्र रूप में बदलें</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>घातांकी सम्मिश्र रूप में बदलें</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>cis सम्मिश्र रूप में बदलें</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>फ़ेज़र सम्मिश्र रूप में बदलें</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Unix टाइमस्टैम्प को तिथि में बदलें</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_टाइमस्टैम्प; GMT से x घंटे का अंतर</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>तिथि को Unix टाइमस्टैम्प में बदलें</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; GMT से x घंटे का अंतर</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>चरघातांकी फलन</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>प्राकृतिक लघुगणक</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>स्वेच्छ आधार पर लघुगणक</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>आधार; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>साधारण लघुगणक</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>द्विआधारी लघुगणक</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>IEEE-754 द्विआधारी मान को डिकोड करें</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; घातांक_बिट; अपूर्णांश_बिट [; घातांक_अभिनति]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>64-बिट द्वि-परिशुद्धता मान को डिकोड करें</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>64-बिट द्वि-परिशुद्धता मान को एनकोड करें</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64-बिट द्वि-परिशुद्धता पूर्णांकन का शेष</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>IEEE-754 द्विआधारी मान को एनकोड करें</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32-बिट एकल-परिशुद्धता पूर्णांकन का शेष</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>16-बिट अर्ध-परिशुद्धता मान को डिकोड करें</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>16-बिट अर्ध-परिशुद्धता मान को एनकोड करें</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16-बिट अर्ध-परिशुद्धता पूर्णांकन का शेष</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>128-बिट चतुर्-परिशुद्धता मान को डिकोड करें</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>128-बिट चतुर्-परिशुद्धता मान को एनकोड करें</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128-बिट चतुर्-परिशुद्धता पूर्णांकन का शेष</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>64-बिट द्वि-परिशुद्धता मान तक पूर्णांकित करें</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>32-बिट एकल-परिशुद्धता मान तक पूर्णांकित करें</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>16-बिट अर्ध-परिशुद्धता मान तक पूर्णांकित करें</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>128-बिट चतुर्-परिशुद्धता मान तक पूर्णांकित करें</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>32-बिट एकल-परिशुद्धता मान को डिकोड करें</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>32-बिट एकल-परिशुद्धता मान को एनकोड करें</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>यूक्लिडीय मॉड्यूलो</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>मान; मापांक</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>महत्तम समापवर्तक</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>पूर्णांक भागफल</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>भाज्य; भाजक</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>लघुत्तम समापवर्त्य</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>मॉड्यूलो</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>मॉड्यूलर घातांकन</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>आधार; घातांक; मापांक</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>षष्टिक संकेतन में बदलें</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>इंजीनियरी संकेतन में बदलें</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>परिमेय निरूपण में बदलें</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>वैज्ञानिक संकेतन में बदलें</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>राशि का संख्यात्मक मान</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>द्विपद संचयी बंटन फलन</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>अधिकतम; परीक्षण; प्रायिकता</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>द्विपद बंटन का माध्य</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>परीक्षण; प्रायिकता</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>द्विपद प्रायिकता द्रव्यमान फलन</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>सफलताएँ; परीक्षण; प्रायिकता</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>द्विपद बंटन का प्रसरण</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>अतिगुणोत्तर संचयी बंटन फलन</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>अधिकतम; कुल; सफलताएँ; परीक्षण</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>अतिगुणोत्तर बंटन का माध्य</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>कुल; सफलताएँ; परीक्षण</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>अतिगुणोत्तर प्रायिकता द्रव्यमान फलन</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>गिनती; कुल; सफलताएँ; परीक्षण</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>अतिगुणोत्तर बंटन का प्रसरण</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>प्वासों संचयी बंटन फलन</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>घटनाएँ; औसत_घटनाएँ</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>प्वासों बंटन का माध्य</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>औसत_घटनाएँ</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>प्वासों प्रायिकता द्रव्यमान फलन</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>प्वासों बंटन का प्रसरण</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>यादृच्छिक दशमलव संख्या</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[अंक]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>यादृच्छिक पूर्णांक संख्या</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>अधिकतम [; न्यूनतम]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>त्रुटि फलन</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>पूरक त्रुटि फलन</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>क्रमगुणित का विस्तार [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>निरपेक्ष विचलन</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>औसत (समांतर माध्य)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>माध्य</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>गुणोत्तर माध्य</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>माध्यिका निरपेक्ष विचलन</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>माध्यिका (50वाँ शततमक)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>समष्टि मानक विचलन (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>प्रतिदर्श मानक विचलन (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>समष्टि प्रसरण (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>प्रतिदर्श प्रसरण (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>आव्यूह के स्तंभों की संख्या</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>समष्टि सहसंबंध आव्यूह (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>प्रतिदर्श सहसंबंध आव्यूह (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>समष्टि सहप्रसरण आव्यूह (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>प्रतिदर्श सहप्रसरण आव्यूह (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>सदिश गुणनफल</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>सारणिक</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>अदिश गुणनफल</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>आव्यूह को समतल करें</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>व्युत्क्रम आव्यूह</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>सदिश या आव्यूह का मानक</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>आव्यूह की कोटि</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>आव्यूह की पंक्तियों की संख्या</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>सूची या आव्यूह का आकार</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>आव्यूह का अनुरेख</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>आव्यूह का परिवर्त</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>प्रतिलोम कोज्या</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>प्रतिलोम अतिपरवलयिक कोज्या</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>प्रतिलोम ज्या</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>प्रतिलोम स्पर्शज्या</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>दो तर्कों वाली प्रतिलोम स्पर्शज्या</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>प्रतिलोम अतिपरवलयिक ज्या</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>प्रतिलोम अतिपरवलयिक स्पर्शज्या</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>कोज्या</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>अतिपरवलयिक कोज्या</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>कोज्या धन i गुणा ज्या</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>कोटिस्पर्शज्या</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>व्युत्क्रमज्या</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>व्युत्कोज्या</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>ज्या</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>अतिपरवलयिक ज्या</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>स्पर्शज्या</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>अतिपरवलयिक स्पर्शज्या</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>अंकगणित</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>रसायन विज्ञान</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>सम्मिश्र संख्याएँ</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>संचय विज्ञान</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>प्रायिकता</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>सांख्यिकी</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>समुच्चयन</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>यादृच्छिक संख्याएँ</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>आधार रूपांतरण</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>संख्या स्वरूपण</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>पूर्णांक अंकगणित</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>विशेष फलन</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>चरघातांकी और लघुगणकीय</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>कोण रूपांतरण</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>त्रिकोणमिति</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>बिटवार</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>फ़्लोटिंग पॉइंट</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>तिथि और समय</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>रैखिक बीजगणित</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>पहचानकर्ता</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>क्षेत्र</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>कोई मिलान नहीं मिला</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>फलन</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>ऊपर की सभी गणनाएँ हटाएँ</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>यह गणना हटाएँ</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>नीचे की सभी गणनाएँ हटाएँ</translation>
    </message>
    <message>
        <source>History</source>
        <translation>इतिहास</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>व्यंजक संपादक</translation>
    </message>
    <message>
        <source>View</source>
        <translation>दृश्य</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>परिणामों को स्क्रॉल करना</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>नियतांक खोजें</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>इतिहास का पिछला व्यंजक</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>इतिहास का अगला व्यंजक</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ज़ूम इन</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ज़ूम आउट</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>परिणामों को एक पृष्ठ ऊपर स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>परिणामों को एक पृष्ठ नीचे स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>परिणामों को एक पंक्ति ऊपर स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>परिणामों को एक पंक्ति नीचे स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>पहले परिणाम तक स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>अंतिम परिणाम तक स्क्रॉल करें</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>कीबोर्ड शॉर्टकट</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>क्रियाएँ खोजें(&amp;S):</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>क्रिया, श्रेणी या शॉर्टकट से खोजें</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>क्रिया</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>कस्टम</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>किसी बॉक्स पर क्लिक करें और शॉर्टकट दबाएँ। इसे अक्षम करने या डिफ़ॉल्ट बहाल करने के लिए पंक्ति मेनू का उपयोग करें।</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>सभी डिफ़ॉल्ट बहाल करें</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>किसी कस्टम बॉक्स पर क्लिक करें और अपना शॉर्टकट दबाएँ। किसी शॉर्टकट को अक्षम करने या उसका डिफ़ॉल्ट बहाल करने के लिए पंक्ति मेनू का उपयोग करें। अनुक्रमों में अधिकतम चार कुंजी संयोजन हो सकते हैं।</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>%1 के लिए कस्टम शॉर्टकट</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>%1 के लिए शॉर्टकट विकल्प</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>शॉर्टकट अक्षम करें</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>डिफ़ॉल्ट बहाल करें</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>यह शॉर्टकट अक्षम है।</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>कस्टम शॉर्टकट: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>डिफ़ॉल्ट शॉर्टकट का उपयोग करता है: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>व्यंजक संपादक में काम करता है।</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>सक्रिय Quarkulator विंडो में काम करता है।</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>शॉर्टकट रिकॉर्ड करने से मौजूदा विकल्प बदल जाते हैं।</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>सिस्टम शॉर्टकट Quarkulator तक पहुँचने से पहले ही पकड़े जा सकते हैं।</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>शॉर्टकट दबाएँ...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>अक्षम</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>डिफ़ॉल्ट का उपयोग करें</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>अमान्य शॉर्टकट</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>निर्दिष्ट करने के लिए कोई कुंजी संयोजन चुनें।</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>आरक्षित कुंजी</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter और Return व्यंजकों का मूल्यांकन करते हैं। Escape पॉपअप बंद करता है, और Tab फ़ोकस आगे ले जाता है। कोई दूसरा शॉर्टकट चुनें।</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>शॉर्टकट पहले से निर्दिष्ट है</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>यह शॉर्टकट इनसे टकराता है:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>इसे फिर से निर्दिष्ट करें और टकराने वाले बंधन हटाएँ? छोटा अनुक्रम उन अनुक्रमों से भी टकराता है जो उन्हीं कुंजियों से शुरू होते हैं।</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>फिर से निर्दिष्ट करें</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>व्यंजक का मूल्यांकन करें</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>योग</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>व्यवकलन</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>गुणन</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>भाग</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>दशमलव विभाजक</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>व्यंजक साफ़ करें</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>वैज्ञानिक संकेतन</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>बायाँ कोष्ठक</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>दायाँ कोष्ठक</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>घात</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>वर्गमूल</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>n-वाँ मूल</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>साधारण लघुगणक</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>मॉड्यूलो</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>बैकस्पेस</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>संदर्भगत प्रतिशत</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>क्रमगुणित</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>पाई</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>अंतिम परिणाम</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>वर्ग</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>तर्क विभाजक</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>चरघातांकी फलन</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>प्राकृतिक लघुगणक</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>ज्या</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>प्रतिलोम ज्या</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>कोज्या</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>प्रतिलोम कोज्या</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>स्पर्शज्या</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>प्रतिलोम स्पर्शज्या</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>वैश्विक उपयोगकर्ता चर</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>वैश्विक उपयोगकर्ता फलन</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>वैश्विक उपयोगकर्ता इकाई</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>रखें</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>निजी बनाएँ...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>अक्षम(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>अक्षम करें(&amp;D)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>अक्षम करें</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>नेविगेशन</translation>
    </message>
    <message>
        <source>View</source>
        <translation>दृश्य</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>सादा पाठ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>आयात करें(&amp;I)...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>उपयोगकर्ता परिभाषाएँ(&amp;D)...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>नया टैब(&amp;T)</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>नया निजी टैब(&amp;P)</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>नई विंडो(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>खोलें(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>नाम बदलें(&amp;R)...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>क्लोन करें(&amp;N)...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>इतिहास साफ़ करें(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>टैब बंद करें(&amp;C)</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>बंद किया गया टैब फिर से खोलें(&amp;S)</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>सत्र फ़ोल्डर खोलें(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>बाहर निकलें(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करें(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>फिर से करें(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>काटें(&amp;T)</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>व्यंजक साफ़ करें(&amp;X)</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>रीसेट करें(&amp;E)</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>अंतिम परिणाम कॉपी करें(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करें(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिपकाएँ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>व्यंजक चुनें(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>कोष्ठक में घेरें(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>नियतांक(&amp;C)</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>पूर्ण स्क्रीन मोड(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>फलन(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>इतिहास(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>मूल(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>वैज्ञानिक (चौड़ा)(&amp;S)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>वैज्ञानिक (संकरा)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>कस्टम(&amp;C)</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>सूत्र पुस्तिका(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>स्थिति पट्टी(&amp;S)</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>मुख्य मेनू(&amp;M)</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>उपयोगकर्ता चर(&amp;V)</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>बिटफ़ील्ड</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>बाएँ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>दाएँ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>ऊपर(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>नीचे(&amp;D)</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>फलक बंद करें(&amp;N)</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>उपयोगकर्ता फलन(&amp;R)</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>उपयोगकर्ता इकाइयाँ(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>डिग्री(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>रेडियन(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>ग्रेडियन(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>घूर्णन(&amp;T)</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>पूर्ण कोण(&amp;V)</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>हमेशा ऊपर(&amp;T)</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>स्टार्टअप पर निजी टैब खोलें</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>जब भी Quarkulator शुरू हो, एक नया निजी टैब खोलें और उस पर फ़ोकस करें।</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>मौजूदा विंडो सक्रिय करें</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>नई विंडो खोलें</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>नया टैब खोलें</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>ans स्वतः डालें(&amp;N)</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>यदि नया व्यंजक +, -, * या / से शुरू होता है, तो Quarkulator पहले &quot;ans&quot; डालता है।</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>स्वतः पूर्णता(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>Enter से स्वीकारें(&amp;A)</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>स्वतः पूर्णता का वर्तमान सुझाव तीर कुंजियों से पहले चुने बिना Enter से स्वीकार करें।</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>अंतर्निहित फलन(&amp;B)</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>अंतर्निहित चर(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>इकाइयाँ(&amp;U)</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>उपयोगकर्ता फलन(&amp;F)</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>उपयोगकर्ता चर(&amp;R)</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>मूल्यांकन के बाद व्यंजक रखें</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Enter दबाने के बाद, दर्ज किया गया व्यंजक संपादक में चयनित रहे।</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>संख्या स्वरूप...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>सभी सेटिंग्स रीसेट करें...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>कीबोर्ड शॉर्टकट(&amp;K)...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>कस्टम कीपैड संपादित करें(&amp;C)...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>ज़ूम इन(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>ज़ूम आउट(&amp;O)</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>सत्र का अगला टैब या फलक</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>सत्र का पिछला टैब या फलक</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>अगले नियंत्रण पर फ़ोकस करें</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>पिछले नियंत्रण पर फ़ोकस करें</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>संकेतन &amp;&amp; परिशुद्धता...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>कभी नहीं</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>हमेशा</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>केवल एक-पंक्ति व्यंजकों के लिए</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>परिणाम का लाइव पूर्वावलोकन दिखाएँ(&amp;P)</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>बाहर निकलते समय विंडो की स्थिति सहेजें(&amp;W)</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>वाक्य-रचना हाइलाइटिंग(&amp;H)</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>इनपुट में अंकों का समूहन(&amp;I)</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>चुने गए संख्या स्वरूप के अनुसार इनपुट के अंकों का समूहन करें।</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>स्वचालित इनपुट समायोजन(&amp;A)</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>संकारकों, रिक्ति, कोष्ठकों और घातों को स्वतः समायोजित करें, और इनपुट को मान्य वर्णों तक सीमित रखें।</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>टिमटिमाता कर्सर(&amp;B)</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>व्यंजक संपादक में कर्सर टिमटिमाए।</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>Escape संपादक साफ़ करता है(&amp;E)</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>कोई पॉपअप या पूर्वावलोकन बंद करने के बाद Escape से फ़ोकस वाला व्यंजक संपादक साफ़ करें।</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>होवर पर हाइलाइटिंग</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>अक्षम</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>छोटी रिक्ति</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>मध्यम रिक्ति</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>बड़ी रिक्ति</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>केवल पूर्णांक भाग का समूहन</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>नए परिणाम स्वतः कॉपी करें</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>इतिहास साफ़ करने की पुष्टि छोड़ें</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>प्रदर्शित व्यंजकों को सरल करें</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>इतिहास आकार सीमा(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>फ़ॉन्ट(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>थीम(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>क्लासिक(&amp;C)</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Quarkulator 0.12 जैसे रूप का उपयोग करें</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>आधुनिक(&amp;M)</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>विंडो के सभी भागों में Quarkulator थीम का उपयोग करें</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>हाइब्रिड(&amp;H)</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Quarkulator थीम वाले डॉक के साथ क्लासिक रूप का उपयोग करें</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>कस्टम(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>सिस्टम के अनुसार(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>हल्का(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>गहरा(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>सिस्टम(&amp;S)</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator थीम(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>भाषा(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>अल्पविराम(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>सिस्टम डिफ़ॉल्ट(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>बिंदु(&amp;D)</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>बिंदु और अल्पविराम(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>0 अंक(&amp;0)</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>15 अंक(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>2 अंक(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>3 अंक(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>50 अंक(&amp;5)</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>8 अंक(&amp;8)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>कस्टम(&amp;C)...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>निकटतम, आधा शून्य से दूर (round)(&amp;A)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>निकटतम, आधा सम की ओर (roundeven)(&amp;E)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>शून्य की ओर (trunc)(&amp;Z)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>ऊपर की ओर पूर्णांकन (ceil)(&amp;C)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>नीचे की ओर पूर्णांकन (floor)(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>स्वचालित(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>द्विआधारी(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>इंजीनियरी(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>अनुगामी शून्य हटाएँ(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>नियत-बिंदु(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>षोडशआधारी(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>अष्टआधारी(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>परिमेय(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>वैज्ञानिक(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>आयताकार(&amp;R)</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>घातांकी</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>त्रिकोणमितीय</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>फ़ेज़र</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>षष्टिक(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>घातांकी (m·s⁻¹)(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>भिन्नात्मक (m/s)(&amp;F)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>उपयोगकर्ता पुस्तिका(&amp;M)</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>अपडेट जाँचें(&amp;U)</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>समस्याएँ और प्रतिक्रिया(&amp;F)</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>समुदाय</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>स्रोत कोड</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>दान करें(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>Quarkulator के बारे में(&amp;A)</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>ऐप निदान(&amp;N)</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>संदर्भ सहायता</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>गणना %1 से पुनर्गणना नहीं हो सकी: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>इतिहास आकार सीमा पहुँच गई</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>यह गणना इतिहास का अंतिम उपलब्ध स्थान भर देती है। आगे की गणनाएँ इतिहास से सबसे पुरानी गणना हटा देंगी। आप सत्र &gt; इतिहास आकार सीमा से सीमा बढ़ा सकते हैं।</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>अमान्य पुनर्गणना आरंभ सूचकांक</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>गणना संपादित हो रही है। रद्द करने के लिए Esc दो बार दबाएँ।</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>वर्तमान मान: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>इतिहास साफ़ करें</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>इस सत्र की गणनाएँ और अधूरा व्यंजक साफ़ करें?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>सत्र के चर, फलन और इकाइयाँ रखी जाती हैं।</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>इस सत्र की गणनाएँ, अधूरा व्यंजक, चर, फलन और इकाइयाँ रीसेट करें?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>वैश्विक उपयोगकर्ता परिभाषाएँ रखी जाती हैं।</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>गणना सेटिंग्स</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>परिणामों का परीक्षण करें</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>परिणाम लागू करें</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>उपयोगकर्ता परिभाषाएँ सहेजी गईं।</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>उपयोगकर्ता परिभाषाएँ</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>उपयोगकर्ता परिभाषाओं की फ़ाइल लिखी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>नियतांक</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>फलन</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>उपयोगकर्ता चर</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>उपयोगकर्ता फलन</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>उपयोगकर्ता इकाइयाँ</translation>
    </message>
    <message>
        <source>History</source>
        <translation>इतिहास</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>सत्र आयात करें</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON फ़ाइल (*.json);;कोई भी फ़ाइल (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>फ़ाइल %1 से पढ़ा नहीं जा सकता</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>चुनी गई फ़ाइल मान्य JSON नहीं है: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>चुनी गई फ़ाइल Quarkulator सत्र की JSON फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>यह फ़ाइल Quarkulator सत्र के अप्रचलित स्वरूप का उपयोग करती है और आयात नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>चुनी गई JSON फ़ाइल में आवश्यक $schema फ़ील्ड नहीं है।</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>चुनी गई JSON फ़ाइल असमर्थित JSON स्कीमा का उपयोग करती है: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>चुनी गई JSON फ़ाइल में Quarkulator सत्र स्कीमा पहचानकर्ता ($id) नहीं है।</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>चुनी गई JSON फ़ाइल Quarkulator सत्र के असमर्थित स्वरूप का उपयोग करती है: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>चुनी गई JSON फ़ाइल में आवश्यक सत्र नाम नहीं है।</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>चुनी गई JSON फ़ाइल में सत्र का नाम खाली है।</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>चुनी गई JSON फ़ाइल में Quarkulator सत्र का डेटा अमान्य या अधूरा है।</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>सत्र को %1 में सहेजा नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>सत्र को HTML के रूप में निर्यात करें</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML फ़ाइल (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>सत्र को JSON के रूप में निर्यात करें</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>सत्र को सादे पाठ के रूप में निर्यात करें</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>पाठ फ़ाइल (*.txt);;कोई भी फ़ाइल (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>फ़ाइल %1 में लिखा नहीं जा सकता</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>सत्र फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>सत्र फ़ोल्डर नहीं बनाया जा सका: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>सत्र फ़ोल्डर नहीं खोला जा सका: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>पूर्वावलोकन बंद करें</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
निजी सत्र: बंद करने पर सामग्री हटा दी जाती है।
इसे सामान्य सत्र बनाने के लिए सत्र &gt; रखें चुनें।</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [निजी]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>सभी सेटिंग्स रीसेट करें</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>सभी सेटिंग्स को उनके डिफ़ॉल्ट मानों पर रीसेट करें?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>इसमें रूप, संपादन, परिणाम स्वरूप, कीबोर्ड शॉर्टकट और विंडो वरीयताएँ शामिल हैं। आपकी गणनाएँ, खुले सत्र और उपयोगकर्ता परिभाषाएँ रखी जाएँगी।</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>सेटिंग्स फ़ाइल लिखी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>सेटिंग्स को %1 में सहेजा नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>कस्टम परिशुद्धता</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>भिन्नात्मक अंक:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>इतिहास आकार सीमा</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>इस सत्र के लिए इतिहास प्रविष्टियों की अधिकतम संख्या (0 = असीमित):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>कस्टम</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>दशमलव स्थान:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>सत्र का नाम:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>सत्र खोलें</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>सत्र फ़ाइल %1 खोली नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>सत्र हटाएँ</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>सत्र का नाम बदलें</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>%1 नाम का सत्र पहले से मौजूद है।</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>सत्र फ़ाइल %1 सहेजी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>सत्र फ़ाइल %1 हटाई नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>सत्र का क्लोन बनाएँ</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>सत्र फ़ाइल %1 लिखी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>सत्र को निजी बनाएँ</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>सहेजा गया सत्र %1 हटा दिया जाएगा। इसकी सामग्री एक निजी सत्र में खुली रहेगी और वह सत्र बंद होने या Quarkulator से बाहर निकलने पर हटा दी जाएगी।</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>निजी बनाएँ</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>सहेजा गया सत्र %1 हटाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>सत्र रखें</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>सत्र सहेजा नहीं जा सका। यह निजी ही रहेगा।</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>नाम बदलें...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>क्लोन करें...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>टैब बंद करें</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>नया टैब</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>नया निजी टैब</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>खोलें...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>बंद किया गया टैब फिर से खोलें</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>विभाजन</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>बाएँ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>दाएँ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>फलक बंद करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>कोण मोड:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>संकेतन:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>परिशुद्धता:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>रेडियन</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>ग्रेडियन</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>घूर्णन</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>पूर्ण कोण</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>डिग्री</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>स्वचालित दशमलव</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>नियत-बिंदु दशमलव</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>वैज्ञानिक दशमलव</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>इंजीनियरी दशमलव</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>परिमेय</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>द्विआधारी</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>अष्टआधारी</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>षोडशआधारी</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>षष्टिक</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>सत्र बंद करें</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>सत्र(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>संपादन(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>दृश्य(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>कीपैड(&amp;K)</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>विभाजन(&amp;P)</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>सेटिंग्स(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>रूप(&amp;A)</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>शैली प्रीसेट(&amp;P)</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>सिस्टम रंग मोड(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>मेनू(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>डॉक(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>इनपुट और परिणाम(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>ज़ूम(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>संपादन विकल्प(&amp;E)</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>स्वतः पूर्णता(&amp;U)</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>ऊपर/नीचे तीर से इतिहास</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>परिणाम(&amp;R)</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>पूर्णांकन विधि</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>सम्मिश्र रूप(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>काल्पनिक इकाई(&amp;I)</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>इकाई संकेतन</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>कोण मोड(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>विंडो(&amp;W)</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>अगली बार शुरू होने पर</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>संकेतन(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>दशमलव(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>परिशुद्धता(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता(&amp;H)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>थीम</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>हल्की थीम</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>गहरी थीम</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>आयात करें...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>निर्यात...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>%1 के लिए रंग चुनें</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>थीम आयात करें</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>थीम फ़ाइल (*.json);;सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>थीम अधिलेखित करें</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>थीम निर्यात करें</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>अमान्य थीम फ़ाइल।</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>थीम &quot;%1&quot; आयात नहीं की जा सकती, क्योंकि यह किसी अंतर्निहित थीम से टकराती है।</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>लिखने योग्य थीम फ़ोल्डर नहीं मिल सका।</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>थीम फ़ाइल %1 अधिलेखित नहीं की जा सकती</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>थीम फ़ाइल की प्रतिलिपि %1 में नहीं बनाई जा सकती</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>&quot;%1&quot; नाम की कस्टम थीम पहले से मौजूद है। क्या आप इसे अधिलेखित करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>थीम को &quot;%1&quot; नाम से निर्यात नहीं किया जा सकता, क्योंकि यह नाम किसी अंतर्निहित थीम से टकराता है।</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>सिस्टम डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>भाषा चुनें:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>संपादक और परिणामों का फ़ॉन्ट</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>निर्यात(&amp;X)</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>टूलटिप(&amp;O)</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>मान्य परिभाषा नहीं है</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>त्रुटि वाली उपयोगकर्ता परिभाषाएँ: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>न सहेजे गए सत्र निर्यात करें</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>थीम फ़ाइल %1 आयात नहीं की जा सकती, क्योंकि उसका नाम खाली है या बिंदु से शुरू होता है।</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>थीम फ़ाइल %1 निर्यात नहीं की जा सकती, क्योंकि उसका नाम खाली है या बिंदु से शुरू होता है।</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>सत्र फ़ाइल %1 पढ़ी नहीं जा सकी: %2; इसे अपरिवर्तित छोड़ दिया गया</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>सत्र &quot;%1&quot; और उसकी फ़ाइल हटाएँ?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>सहेजा गया लेआउट पुनर्स्थापित करने के लिए सरल किया गया; हर टैब रखा गया।</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>सत्र %1 में निर्यात किया जा रहा है...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>सत्र %1 में निर्यात किया गया।</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator पुस्तिका</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator पुस्तिका</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>पुस्तिका नहीं खोली जा सकती।</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>संख्या स्वरूप</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;परिणामों और इनपुट अंकों के समूहन के लिए संख्या स्वरूप चुनें।&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;ध्यान दें: इनपुट संख्याओं के लिए स्पष्ट स्वरूप स्वीकार किए जाते हैं, भले ही वे चुने गए प्रदर्शन स्वरूप से भिन्न हों।&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>स्वचालित दशमलव</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>नियत-बिंदु दशमलव</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>इंजीनियरी दशमलव</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>वैज्ञानिक दशमलव</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>परिमेय</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>द्विआधारी</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>अष्टआधारी</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>षोडशआधारी</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>षष्टिक</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>पाठ डालें</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>बैकस्पेस</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>व्यंजक साफ़ करें</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>व्यंजक का मूल्यांकन करें</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulator शुरू नहीं हो सकता</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator चल रहे इंस्टेंस से संपर्क नहीं कर पा रहा या अपना स्थानीय सर्वर शुरू नहीं कर पा रहा। थोड़ी देर रुकें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>लिखना विफल रहा</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>लिखना रद्द किया गया</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>Quarkulator सत्र फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator पहले से ही डेटा फ़ोल्डर %1 के साथ चल रहा है।</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>वेब पेज नहीं खोला जा सका: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>निजी सत्र बंद करें</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>निजी सत्र &quot;%1&quot; बंद करें? इसकी गणनाएँ वापस नहीं लाई जा सकतीं।</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>किसी दूसरे उपयोगकर्ता ने डेटा फ़ोल्डर का लॉक ले रखा है।</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>यह केवल आपकी अपनी फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>यह केवल आपका अपना फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 का उपयोग नहीं किया जा सकता: %2।</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator यह सुनिश्चित नहीं कर सकता कि उसकी कोई दूसरी प्रति डेटा फ़ोल्डर %1 का उपयोग नहीं कर रही है।</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>इनमें से किसी एक लॉक के रास्ते में जो बाधा है उसे हटाएँ या ठीक करें, फिर Quarkulator को दोबारा शुरू करें।</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>पढ़ते समय फ़ाइल बदल गई</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>न सहेजी गई गणनाएँ</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>फिर से प्रयास करें</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>निर्यात...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>फिर भी बाहर निकलें</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>ये फ़ाइलें सहेजी नहीं जा सकीं:
%1

फिर से प्रयास करें, सत्रों को किसी दूसरे फ़ोल्डर में निर्यात करें, या उन्हें सहेजे बिना बाहर निकलें।</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>सेटिंग्स सहेजी नहीं जा सकीं:
%1

सभी सत्र सहेजे जा चुके हैं। फ़ाइल लिखी जा सकने पर फिर से प्रयास करें, या सेटिंग्स सहेजे बिना बाहर निकलें।</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>ये सत्र और सेटिंग्स सहेजी नहीं जा सकीं:
%1

फिर से प्रयास करें, सत्रों को किसी दूसरे फ़ोल्डर में निर्यात करें, या उन्हें सहेजे बिना बाहर निकलें। निर्यात में केवल सत्र शामिल होते हैं: सेटिंग्स केवल फिर से प्रयास करने पर ही सहेजी जाती हैं।</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>संपादन रद्द करें</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>परिणाम कॉपी करें</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>व्यंजक संपादित करें</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>सेटिंग्स बदलें</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>गणना हटाएँ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>चयन</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>व्यंजक</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>गणना</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>एक पंक्ति के रूप में गणना</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>व्यंजक संपादित करें</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>सेटिंग्स बदलें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>यह गणना</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>ऊपर की सभी गणनाएँ</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>नीचे की सभी गणनाएँ</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>नया टैब</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>नया निजी टैब</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>सत्र</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>खोलें...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>आयात करें(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>निर्यात करें(&amp;E)</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>सादा पाठ(&amp;T)</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>क्लोन करें...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>नाम बदलें...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>रखें</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>निजी बनाएँ...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>इतिहास साफ़ करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>विभाजन</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>बाएँ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>दाएँ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>फलक बंद करें</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>मुख्य मेनू</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>नीचे तक स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>परिणाम</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>मुख्य पंक्ति</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>अतिरिक्त पंक्ति #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>अतिरिक्त पंक्ति #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>अतिरिक्त पंक्ति #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>अतिरिक्त पंक्ति #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>संकेतन और परिशुद्धता</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>परिणाम पंक्ति</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>सक्षम</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>संकेतन</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>दशमलव स्थान</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>स्वतः</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>सेटिंग्स फ़ाइल की कार्यशील प्रति नहीं बनाई जा सकी</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>सेटिंग्स लिखी नहीं जा सकीं</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>सेटिंग्स पूरी तरह लिखी नहीं जा सकीं</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>सेटिंग्स फ़ोल्डर नहीं बनाया जा सका</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>न सहेजी गई फ़ाइलें: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>उपयोगकर्ता परिभाषाएँ</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>ये परिभाषाएँ वैश्विक हैं और हर सत्र में लोड की जाती हैं।
सत्रों के लिए ये अपरिवर्तनीय हैं और सत्र संपादक की समान नाम वाली परिभाषाओं पर प्राथमिकता रखती हैं।
प्रति पंक्ति एक परिभाषा दर्ज करें।</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>उदाहरण:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>सत्यापित करें</translation>
    </message>
    <message>
        <source>none</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>आयात किए गए चर: %1
आयात किए गए फलन: %2
आयात की गई इकाइयाँ: %3
त्रुटि वाली पंक्तियों की संख्याएँ: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>पंक्ति %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>इन पंक्तियों में त्रुटियाँ हैं:
%1

क्या परिभाषाएँ फिर भी सहेजें?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>कोई मिलान नहीं मिला</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>डालें</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>सभी हटाएँ</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>उपयोगकर्ता फलन</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>कोई मिलान नहीं मिला</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>डालें</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>सभी हटाएँ</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>उपयोगकर्ता इकाइयाँ</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>कोई मिलान नहीं मिला</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>डालें</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>सभी हटाएँ</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>उपयोगकर्ता चर</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>अपडेट जाँचें</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>कोई कनेक्टिविटी नहीं। कृपया अपना इंटरनेट कनेक्शन जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>नवीनतम उपलब्ध संस्करण की पुष्टि नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 अद्यतन है।</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>अपडेट उपलब्ध है</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>एक नया संस्करण (%1) उपलब्ध है।&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;डाउनलोड करने के लिए वेबसाइट पर जाएँ।&lt;/a&gt;</translation>
    </message>
</context>
</TS>
